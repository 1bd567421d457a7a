#pragma once

#include "Control.h"

// A straight line between two points of the window.
class Line : public Control
{
public:
    explicit Line(Window &parent);
};
