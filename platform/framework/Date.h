#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// A point in time in local time. TotalSeconds counts from 1 January 1904 00:00 local time.
class Date
{
public:
    // Now.
    Date();
    explicit Date(const QDateTime &dateTime);
    Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    double TotalSeconds() const;
    void SetTotalSeconds(double seconds);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 1 for Sunday to 7 for Saturday.
    int DayOfWeek() const;

    // "YYYY-MM-DD".
    QString SQLDate() const;
    // "YYYY-MM-DD HH:MM:SS".
    QString SQLDateTime() const;
    QString ShortDate() const;
    QString LongDate() const;
    QString ShortTime() const;

    QDateTime ToQDateTime() const;

private:
    QDateTime value;
};
