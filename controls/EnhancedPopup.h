#pragma once

#include "PopupMenu.h"

// A popup that tells the user's choices from the program's: a row the user selects, with the
// mouse or the keyboard, raises UserSelected and then Change; a row selected by code raises
// Change alone.
class EnhancedPopup : public PopupMenu
{
public:
    explicit EnhancedPopup(Window &parent);

    // True from a mouse-down until its mouse-up, or until the user's change it brought.
    bool UserMouseDown = false;

    // Selects the first row whose text equals text, ignoring letter case (raising Change);
    // nothing when no row does.
    void SelectText(const QString &text);

    std::function<void()> OnUserSelected;

    // The framework's events, handled here and raised again to the holder.
    void Change() override;
    bool MouseDown(int x, int y) override;
    bool MouseUp(int x, int y) override;
};
