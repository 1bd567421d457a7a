#pragma once

#include "Control.h"

// A sunken frame that shows a picture.
class ImageWell : public Control
{
public:
    explicit ImageWell(Window &parent);
};
