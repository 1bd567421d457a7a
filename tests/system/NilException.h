#pragma once

#include "CFException.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using Names = std::pair<QString, QString>;

// Runs the call and answers the method and class names of the CFNilObjectException it
// raises, or "(none)" when it raises none. The exception never carries a message.
inline Names nilException(const std::function<void()> &call)
{
    try {
        call();
    } catch (const CFNilObjectException &error) {
        EXPECT_TRUE(error.Message.isEmpty());
        return {error.MethodName, error.CFClassName};
    }
    return {QStringLiteral("(none)"), QString()};
}
