#pragma once

#include "cButtonTemplate.h"

// A template as an entry of the application's template list.
class cButtonPreview : public cButtonTemplate
{
public:
    ~cButtonPreview() override;
};
