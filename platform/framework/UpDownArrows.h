#pragma once

#include "Control.h"

#include <functional>

class QToolButton;

// A pair of small arrow buttons, one above the other. Pressing one raises Up or Down, and
// holding it repeats the event. The pair never takes the keyboard focus.
class UpDownArrows : public Control
{
public:
    explicit UpDownArrows(Window &parent);

    virtual void Up();
    virtual void Down();
    std::function<void()> OnUp;
    std::function<void()> OnDown;

    QToolButton *UpButton() const { return upButton; }
    QToolButton *DownButton() const { return downButton; }

private:
    QToolButton *upButton;
    QToolButton *downButton;
};
