#pragma once

#include "Control.h"

// A plain framed rectangle that may hold other controls.
class Rectangle : public Control
{
public:
    explicit Rectangle(Window &parent);
};
