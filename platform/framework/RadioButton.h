#pragma once

#include "Control.h"

// A round button of a group of choices.
class RadioButton : public Control
{
public:
    explicit RadioButton(Window &parent);
};
