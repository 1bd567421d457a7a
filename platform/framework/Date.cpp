#include "Date.h"

Date::Date() : value(QDateTime::currentDateTime()) {}
Date::Date(const QDateTime &dateTime) : value(dateTime) {}
Date::Date(int, int, int, int, int, int) {}
double Date::TotalSeconds() const { return 0; }
void Date::SetTotalSeconds(double) {}
int Date::Year() const { return 0; }
int Date::Month() const { return 0; }
int Date::Day() const { return 0; }
int Date::Hour() const { return 0; }
int Date::Minute() const { return 0; }
int Date::Second() const { return 0; }
int Date::DayOfWeek() const { return 0; }
QString Date::SQLDate() const { return {}; }
QString Date::SQLDateTime() const { return {}; }
QString Date::ShortDate() const { return {}; }
QString Date::LongDate() const { return {}; }
QString Date::ShortTime() const { return {}; }
QDateTime Date::ToQDateTime() const { return value; }
