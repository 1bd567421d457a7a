#pragma once

#include "MenuItem.h"

// The Preferences item. Its command goes to the handler bound under its name.
class PrefsMenuItem : public MenuItem
{
public:
    PrefsMenuItem() = default;
};
