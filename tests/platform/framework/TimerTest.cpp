/*
 * Checks the single and repeating modes of a timer by waiting on the Qt event loop and counting
 * OnAction calls.
 */
#include "Timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

TEST(TimerTest, SingleModeFiresOnceAndSwitchesOffAndResetRestartsTheCountdown)
{
    Timer timer;
    int fired = 0;
    timer.OnAction = [&] { ++fired; };
    timer.SetPeriod(60);
    timer.SetMode(Timer::ModeSingle);
    // Re-arming before the period has run out defers the action.
    for (int i = 0; i < 4; ++i) {
        // Four resets 30 ms apart keep the 60 ms countdown from ever running out, so about 120 ms
        // pass with nothing fired.
        QTest::qWait(30);
        timer.Reset();
    }
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 1000));
    EXPECT_EQ(timer.Mode(), Timer::ModeOff);
    QTest::qWait(100);
    EXPECT_EQ(fired, 1);
}

TEST(TimerTest, MultipleModeRepeatsUntilSwitchedOff)
{
    Timer timer;
    int fired = 0;
    timer.OnAction = [&] {
        if (++fired == 3)
            timer.SetMode(Timer::ModeOff);
    };
    timer.SetPeriod(5);
    timer.SetMode(Timer::ModeMultiple);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 3; }, 1000));
    QTest::qWait(40);
    EXPECT_EQ(fired, 3);
}
