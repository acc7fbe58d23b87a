/*
 * Turns calendar dates and times of day into TDateTime values and back, and keeps the clock that
 * tells the current time. Whole days pass through a day count from 1970, shifted by UnixDateDelta;
 * the time of day passes through whole milliseconds. The Try encoders check the ranges, and the
 * raising forms and IncMonth build on them. Now asks the installed clock, or the system when there
 * is none, and Date and Time cut their part out of its answer.
 */
#include "platform/core/datetime.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"

#include "platform/core/qtdatetime_p.h"

#include <QDateTime>

#include <cmath>

namespace {

constexpr double MSecsPerDay = 86400000.0;
constexpr int UnixDateDelta = 25569;  // 1.1.1970 as a TDateTime

// Days since 1.1.1970 of a civil date, and back (proleptic Gregorian calendar).
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    // Years are counted from March, so that the leap day falls at the end; January and February
    // belong to the year before.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Gives the days before a month counted from March: 0 for March, 31 for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years always have 146097 days; 719468 is the distance from 1.3.0000 to 1.1.1970.
    return era * 146097 + doe - 719468;
}

void civilFromDays(long long z, int &year, int &month, int &day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

// Milliseconds since midnight; the time part of a negative date counts forward as well.
int timeMsecs(TDateTime d)
{
    const double frac = std::fabs(d.Value - std::trunc(d.Value));
    // Rounding in the last half millisecond of a day would give 24:00, so the result is held at
    // 23:59:59.999.
    return int(std::min(std::round(frac * MSecsPerDay), MSecsPerDay - 1));
}

TClock &installedClock()
{
    static TClock c;
    return c;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; TryEncodeDate tests it before calling
    // here.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime &result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    result = TDateTime(double(daysFromCivil(year, unsigned(month), unsigned(day)) + UnixDateDelta));
    return true;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime &result)
{
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
        return false;
    result = TDateTime((hour * 3600000.0 + min * 60000.0 + sec * 1000.0 + msec) / MSecsPerDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime d;
    if (!TryEncodeDate(year, month, day, d))
        throw EConvertError(PlatformText::DateEncodeError);
    return d;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    TDateTime t;
    if (!TryEncodeTime(hour, min, sec, msec, t))
        throw EConvertError(PlatformText::TimeEncodeError);
    return t;
}

void DecodeDate(TDateTime d, int &year, int &month, int &day)
{
    // Truncates toward zero, matching timeMsecs: -1.25 is day -1 at 6:00.
    civilFromDays((long long)std::trunc(d.Value) - UnixDateDelta, year, month, day);
}

void DecodeTime(TDateTime d, int &hour, int &min, int &sec, int &msec)
{
    int ms = timeMsecs(d);
    hour = ms / 3600000;
    ms %= 3600000;
    min = ms / 60000;
    ms %= 60000;
    sec = ms / 1000;
    msec = ms % 1000;
}

void DecodeDate(TDateTime d, Word &year, Word &month, Word &day)
{
    int y, m, dd;
    DecodeDate(d, y, m, dd);
    year = Word(y);
    month = Word(m);
    day = Word(dd);
}

void DecodeTime(TDateTime d, Word &hour, Word &min, Word &sec, Word &msec)
{
    int h, m, s, ms;
    DecodeTime(d, h, m, s, ms);
    hour = Word(h);
    min = Word(m);
    sec = Word(s);
    msec = Word(ms);
}

int DayOfWeek(TDateTime d)
{
    const long long days = (long long)std::trunc(d.Value);
    // Adding 13 keeps the sum positive for days before the epoch, where % gives down to -6. Day 0
    // gives 7 (Saturday), day 1 gives 1, day -1 gives 6.
    return int(((days % 7) + 13) % 7) + 1;  // 30.12.1899 was a Saturday
}

TDateTime IncMonth(TDateTime d, int months)
{
    int year, month, day;
    DecodeDate(d, year, month, day);
    // Months are counted in one number, so carrying into another year needs no special case:
    // 31.12.2023 plus 2 months is month 1 of 2024 counted from 0, cut to 29.2.2024.
    const int total = year * 12 + (month - 1) + months;
    year = total / 12;
    month = total % 12 + 1;
    day = std::min(day, DaysInMonth(year, month));
    const double time = d.Value - std::trunc(d.Value);
    return EncodeDate(year, month, day) + time;
}

// Returns the previous clock so that the caller can put it back.
TClock SetClock(TClock c)
{
    TClock old = std::move(installedClock());
    installedClock() = std::move(c);
    return old;
}

TDateTime Now() { return installedClock() ? installedClock()() : fromQDateTime(QDateTime::currentDateTime()); }

TDateTime Date() { return TDateTime(std::trunc(Now().Value)); }

TDateTime Time()
{
    const TDateTime now = Now();
    return TDateTime(now.Value - std::trunc(now.Value));
}
