#include "AdvancedSlider.h"

AdvancedSlider::AdvancedSlider(Window &parent) : Slider(parent)
{
}

void AdvancedSlider::SetValueNoValueChanged(int value)
{
    DontFire = true;
    SetValue(value);
    DontFire = false;
}

void AdvancedSlider::ValueChanged()
{
    if (!DontFire && !ChangingRange() && OnUserValueChanged)
        OnUserValueChanged();
    Slider::ValueChanged();
}
