/*
 * Wraps an owned QTimer that restarts whenever the mode changes, or the period changes while the
 * timer is on. Each timeout goes through fire, which switches a single-shot timer off and then
 * runs Action under RunGuarded.
 */
#include "Timer.h"

#include "UnhandledExceptionGuard.h"

#include <QTimer>

Timer::Timer() : Timer(nullptr)
{
}

Timer::Timer(Window &parent) : Timer(&parent)
{
}

Timer::Timer(Window *parent) : WindowControl(parent), timer(std::make_unique<QTimer>())
{
    timer->setSingleShot(true);
    // The QTimer is the connection's context, so the connection ends when the Timer destroys its
    // QTimer.
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this] { fire(); });
}

Timer::~Timer() = default;

void Timer::SetMode(int value)
{
    mode = value;
    restart();
}

void Timer::SetPeriod(int milliseconds)
{
    // A negative period is stored as 0.
    period = std::max(0, milliseconds);
    if (mode != ModeOff)
        restart();
}

void Timer::Reset()
{
    restart();
}

void Timer::restart()
{
    // Any pending countdown is dropped first, so an off mode leaves the timer stopped.
    timer->stop();
    if (mode == ModeOff)
        return;
    timer->setSingleShot(mode == ModeSingle);
    timer->start(period);
}

void Timer::fire()
{
    // A single-shot timer is off before its Action runs, so the Action may re-arm it.
    if (mode == ModeSingle)
        mode = ModeOff;
    RunGuarded([this] { Action(); });
}

void Timer::Action()
{
    if (OnAction)
        OnAction();
}
