/*
 * Gives the template-list entry a defaulted, out-of-line destructor.
 */
#include "cButtonPreview.h"

cButtonPreview::~cButtonPreview() = default;
