#pragma once

#include "MenuItem.h"

// Edit > Special Characters: enables itself at every menu update and opens
// the desktop's character map, or says what to install when there is none.
class CharacterPaletteMenuItem : public MenuItem
{
public:
    CharacterPaletteMenuItem();
    void EnableMenu() override;
    bool HasEnableMenu() const override { return true; }
    bool Action() override;
};
