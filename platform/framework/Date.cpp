/*
 * Wraps a local QDateTime. It converts to and from a count of wall-clock seconds since the 1904
 * origin, as whole days from the origin plus the time of day. It formats the date in fixed SQL
 * forms or in the current QLocale's formats.
 */
#include "Date.h"

#include <QLocale>

#include <cmath>

namespace {
// The framework counts wall-clock seconds from 1 January 1904 00:00, so a date's
// TotalSeconds does not move with daylight saving.
const QDate kOrigin(1904, 1, 1);
}

Date::Date() : value(QDateTime::currentDateTime()) {}

// Converted to local time, so every field reads local wall-clock values.
Date::Date(const QDateTime &dateTime) : value(dateTime.toLocalTime()) {}

Date::Date(int year, int month, int day, int hour, int minute, int second)
    : value(QDate(year, month, day), QTime(hour, minute, second))
{
}

double Date::TotalSeconds() const
{
    // For example, 2 January 1904 at 00:01:30 gives 1 * 86400 + 90 = 86490; milliseconds stay as a
    // fraction.
    return double(kOrigin.daysTo(value.date())) * 86400.0 + value.time().msecsSinceStartOfDay() / 1000.0;
}

void Date::SetTotalSeconds(double seconds)
{
    // Floor rather than truncation puts negative counts before the origin: -1 gives days -1 and
    // rest 86399, which is 31 December 1903 at 23:59:59.
    const double days = std::floor(seconds / 86400.0);
    const double rest = seconds - days * 86400.0;
    value = QDateTime(kOrigin.addDays(qint64(days)), QTime::fromMSecsSinceStartOfDay(int(std::llround(rest * 1000.0))));
}

int Date::Year() const { return value.date().year(); }
int Date::Month() const { return value.date().month(); }
int Date::Day() const { return value.date().day(); }
int Date::Hour() const { return value.time().hour(); }
int Date::Minute() const { return value.time().minute(); }
int Date::Second() const { return value.time().second(); }

int Date::DayOfWeek() const
{
    // Qt numbers days 1 for Monday to 7 for Sunday; % 7 + 1 turns Sunday's 7 into 1 and Monday's 1
    // into 2.
    return value.date().dayOfWeek() % 7 + 1;
}

QString Date::SQLDate() const
{
    // A fixed format, the same in every locale.
    return value.date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString Date::SQLDateTime() const
{
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString Date::ShortDate() const
{
    return QLocale().toString(value.date(), QLocale::ShortFormat);
}

QString Date::LongDate() const
{
    return QLocale().toString(value.date(), QLocale::LongFormat);
}

QString Date::ShortTime() const
{
    return QLocale().toString(value.time(), QLocale::ShortFormat);
}

QDateTime Date::ToQDateTime() const
{
    return value;
}
