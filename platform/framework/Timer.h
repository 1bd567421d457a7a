#pragma once

#include <functional>
#include <memory>

class QTimer;

// A timer on the event loop. Mode 0 off, 1 fires once and then switches
// itself off, 2 fires every Period milliseconds. Action runs on the main
// thread; an exception it raises goes to the application's UnhandledException.
class Timer
{
public:
    enum { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    Timer();
    virtual ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    int Mode() const { return mode; }
    void SetMode(int value);
    int Period() const { return period; }
    void SetPeriod(int milliseconds);
    // Starts the countdown of the period anew.
    void Reset();

    virtual void Action();
    std::function<void()> OnAction;

private:
    void restart();
    void fire();
    std::unique_ptr<QTimer> timer;
    int mode = ModeOff;
    int period = 1000;
};
