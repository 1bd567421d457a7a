#pragma once

#include "WindowControl.h"

#include <functional>
#include <memory>

class QTimer;

// A timer on the event loop. Mode 0 off, 1 fires once and then switches
// itself off, 2 fires every Period milliseconds. Action runs on the main
// thread; an exception it raises goes to the application's UnhandledException.
// A timer made for a window is one of the window's (non-visual) controls.
class Timer : public WindowControl
{
public:
    enum { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    Timer();
    explicit Timer(Window &parent);
    ~Timer() override;

    int Mode() const { return mode; }
    void SetMode(int value);
    int Period() const { return period; }
    void SetPeriod(int milliseconds);
    // Starts the countdown of the period anew.
    void Reset();

    virtual void Action();
    std::function<void()> OnAction;

private:
    explicit Timer(Window *parent);
    void restart();
    void fire();
    std::unique_ptr<QTimer> timer;
    int mode = ModeOff;
    int period = 1000;
};
