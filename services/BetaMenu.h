#pragma once

#include "MenuItem.h"

// The Help menu's "Submit Feedback" item: always enabled, and it opens the feedback
// window by itself.
class BetaMenu : public MenuItem
{
public:
    BetaMenu();

    void EnableMenu() override;
    bool HasEnableMenu() const override { return true; }
    // Shows the feedback window (the open one, or a new one); answers False.
    bool Action() override;

    // Makes the menu bar build its "HelpSubmitFeedback" item as a BetaMenu. Call it before
    // the menu bar is first built.
    static void Register();
};
