#pragma once

#include "MenuItem.h"

// The Quit item: choosing it runs the application's quit command.
class QuitMenuItem : public MenuItem
{
public:
    QuitMenuItem() = default;
    // Quitting is always possible.
    void EnableMenu() override { SetEnabled(true); }
    bool HasEnableMenu() const override { return true; }
    bool Action() override;
};
