#pragma once

#include "MenuItem.h"

// Items that belong to the application menu on other platforms; on Linux they
// stay in the menu that holds them.
class AppleMenuItem : public MenuItem
{
public:
    AppleMenuItem() = default;
};
