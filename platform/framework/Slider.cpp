/*
 * Wraps a horizontal QSlider, passing range, steps and tracking straight to it and turning its
 * valueChanged signal into ValueChanged and OnValueChanged. Range setters set a flag around the Qt
 * call so subclasses can tell a clamped value from one that was set.
 */
#include "Slider.h"

#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QSlider>

Slider::Slider(Window &parent) : Control(parent, new QSlider(Qt::Horizontal, parent.ContentWidget()))
{
    slider()->setFocusPolicy(Qt::StrongFocus);
    // Every valueChanged, whether from the user or from code, reaches ValueChanged through
    // RunGuarded.
    QObject::connect(slider(), &QSlider::valueChanged, slider(), [this](int) { RunGuarded([this] { ValueChanged(); }); });
}

QSlider *Slider::slider() const
{
    return static_cast<QSlider *>(Widget());
}

int Slider::Value() const
{
    return slider()->value();
}

void Slider::SetValue(int value)
{
    // Qt raises valueChanged synchronously inside setValue, only when the value changes.
    slider()->setValue(value);
}

int Slider::Minimum() const
{
    return slider()->minimum();
}

int Slider::Maximum() const
{
    return slider()->maximum();
}

void Slider::SetMinimum(int value)
{
    // Qt clamps the value inside setMinimum and signals at once, e.g. minimum 50 with value 20
    // raises ValueChanged with 50 while ChangingRange is true.
    changingRange = true;
    slider()->setMinimum(value);
    changingRange = false;
}

void Slider::SetMaximum(int value)
{
    changingRange = true;
    slider()->setMaximum(value);
    changingRange = false;
}

int Slider::LineStep() const
{
    return slider()->singleStep();
}

void Slider::SetLineStep(int value)
{
    slider()->setSingleStep(value);
}

int Slider::PageStep() const
{
    return slider()->pageStep();
}

void Slider::SetPageStep(int value)
{
    slider()->setPageStep(value);
}

bool Slider::LiveScroll() const
{
    return slider()->hasTracking();
}

void Slider::SetLiveScroll(bool value)
{
    slider()->setTracking(value);
}

void Slider::ValueChanged()
{
    if (OnValueChanged)
        OnValueChanged();
}
