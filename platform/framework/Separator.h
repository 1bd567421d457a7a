#pragma once

#include "Control.h"

// A horizontal line that separates parts of a window.
class Separator : public Control
{
public:
    explicit Separator(Window &parent);
};
