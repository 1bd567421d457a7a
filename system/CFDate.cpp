#include "CFDate.h"

#include "Date.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {
// Milliseconds from Unix time 0 that QDateTime still answers dates for (about 292 million years).
constexpr double kDateLimit = 9.2e18;

CFAbsoluteTime absoluteTimeOf(const Date &date)
{
    return double(date.ToQDateTime().toMSecsSinceEpoch()) / 1000.0 - kCFAbsoluteTimeIntervalSince1970;
}
}

CFDate::CFDate(CFTypeRef ref, bool retain) : CFObject(OfType(ref, CFDateGetTypeID(), "CFDate"), retain)
{
}

CFDate::CFDate(const Date &date) : CFObject(CFDateCreate(kCFAllocatorDefault, absoluteTimeOf(date)), Created{"CFDate"})
{
}

Date CFDate::Operator_Convert() const
{
    AssertValidObject(QStringLiteral("Operator_Convert"), QStringLiteral("CFDate"));
    double milliseconds = std::round((CFDateGetAbsoluteTime(static_cast<CFDateRef>(pCFObjectRef)) +
                                      kCFAbsoluteTimeIntervalSince1970) * 1000.0);
    // A time the framework cannot show saturates; NaN stands for the reference date.
    if (std::isnan(milliseconds))
        milliseconds = kCFAbsoluteTimeIntervalSince1970 * 1000.0;
    milliseconds = std::clamp(milliseconds, -kDateLimit, kDateLimit);
    return Date(QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC));
}
