#pragma once

#include "MenuItem.h"

// The root of a menu tree: its children are the menus.
class MenuBar : public MenuItem
{
public:
    MenuBar() = default;
};
