/*
 * Holds an absolute time as an immutable registered object, which CFDateGetAbsoluteTime reads back
 * after a type check.
 */
#include "CFDateFunctions.h"
#include "CFRuntimeObject.h"

#include <QDateTime>
#include <QHash>

#include <cmath>

struct CFDateObject : CFRuntimeObject
{
    explicit CFDateObject(CFAbsoluteTime at) : CFRuntimeObject(CFTypeIDs::Date), time(at) {}

    bool equals(const CFRuntimeObject &other) const override
    {
        return time == static_cast<const CFDateObject &>(other).time;
    }
    CFHashCode hash() const override { return qHash(time); }
    QString description() const override
    {
        const double seconds = time + kCFAbsoluteTimeIntervalSince1970;
        // For NaN, infinities or anything beyond ±1e14 Unix seconds the raw number is printed,
        // which keeps seconds * 1000 well inside qint64; otherwise time 0 becomes 978307200 Unix
        // seconds, shown in UTC with milliseconds, and the cast cuts off any finer part.
        if (!std::isfinite(seconds) || std::fabs(seconds) > 1e14)
            return QString::number(time, 'g', 17);
        return QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000.0), Qt::UTC).toString(Qt::ISODateWithMs);
    }

    const CFAbsoluteTime time;
};

CFTypeID CFDateGetTypeID()
{
    return CFTypeIDs::Date;
}

CFDateRef CFDateCreate(CFAllocatorRef, CFAbsoluteTime at)
{
    return static_cast<CFDateRef>(CFRegisterObject(std::make_unique<CFDateObject>(at)));
}

CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef date)
{
    return CFObjectOfType<CFDateObject>(date, CFTypeIDs::Date, "CFDateGetAbsoluteTime")->time;
}
