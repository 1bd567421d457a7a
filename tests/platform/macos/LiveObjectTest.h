#pragma once

#include "CFRuntime.h"

#include <gtest/gtest.h>

// Every test of the Core Foundation layer ends with as many live objects as it began with:
// a leak shows here, a double release stops the program in the stand-in.
class LiveObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { liveAtStart = CFLiveObjectCount(); }
    void TearDown() override
    {
        EXPECT_EQ(CFLiveObjectCount(), liveAtStart) << "Core Foundation objects left alive";
    }

    long liveAtStart = 0;
};
