#pragma once

#include "Control.h"

class QSlider;

// A horizontal slider. Assigning Value by code raises ValueChanged before it returns; the
// user's moves (mouse or keyboard) raise it as well, once per value they pass through.
class Slider : public Control
{
public:
    explicit Slider(Window &parent);

    int Value() const;
    // The value limited to the range; raises ValueChanged when the value changes.
    void SetValue(int value);
    int Minimum() const;
    int Maximum() const;
    // A range that leaves the value outside moves the value in and raises ValueChanged.
    void SetMinimum(int value);
    void SetMaximum(int value);
    int LineStep() const;
    void SetLineStep(int value);
    int PageStep() const;
    void SetPageStep(int value);
    // True: ValueChanged follows the thumb while it is dragged; False: only at its release.
    bool LiveScroll() const;
    void SetLiveScroll(bool value);

    virtual void ValueChanged();
    std::function<void()> OnValueChanged;

protected:
    // True while a change of the range moves the value (no one set the value itself).
    bool ChangingRange() const { return changingRange; }

private:
    QSlider *slider() const;
    bool changingRange = false;
};
