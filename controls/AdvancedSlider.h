#pragma once

#include "Slider.h"

// A slider that tells the user's changes from the program's quiet ones: every value change
// raises UserValueChanged and then ValueChanged, except one made by SetValueNoValueChanged or
// by a change of the range, which raises ValueChanged alone.
class AdvancedSlider : public Slider
{
public:
    explicit AdvancedSlider(Window &parent);

    // True only while SetValueNoValueChanged runs.
    bool DontFire = false;

    // Sets the value raising ValueChanged but not UserValueChanged.
    void SetValueNoValueChanged(int value);

    std::function<void()> OnUserValueChanged;

    // The framework's event, handled here and raised again to the holder.
    void ValueChanged() override;
};
