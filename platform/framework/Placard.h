#pragma once

#include "Control.h"

// A raised panel, as behind a status text.
class Placard : public Control
{
public:
    explicit Placard(Window &parent);
};
