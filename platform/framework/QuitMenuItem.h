#pragma once

#include "MenuItem.h"

// The Quit item: choosing it runs the application's quit command.
class QuitMenuItem : public MenuItem
{
public:
    QuitMenuItem() = default;
    bool Action() override;
};
