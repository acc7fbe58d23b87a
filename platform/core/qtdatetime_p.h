/*
 * Converts both ways between TDateTime and Qt's date types, with a day as 1.0 and the time of day
 * as its fraction.
 */
#pragma once
// Conversions between TDateTime and Qt's dates, for platform code only.

#include "platform/core/datetime.h"

#include <QDateTime>

inline TDateTime fromQDate(const QDate &d) { return EncodeDate(d.year(), d.month(), d.day()); }

inline TDateTime fromQDateTime(const QDateTime &t)
{
    // Noon is 43200000 ms, which adds 0.5 to the day.
    return fromQDate(t.date()) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

inline QDate toQDate(TDateTime d)
{
    int year, month, day;
    DecodeDate(d, year, month, day);
    return QDate(year, month, day);
}

inline QDateTime toQDateTime(TDateTime d)
{
    int hour, min, sec, msec;
    DecodeTime(d, hour, min, sec, msec);
    return QDateTime(toQDate(d), QTime(hour, min, sec, msec));
}
