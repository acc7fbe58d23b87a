#pragma once
// TDateTime: days since 30.12.1899 as a double; the fraction is the time of day.
// A struct over double (not a plain double) so that Variant tells a date from a number:
// d + 1 is the next day, d2 - d1 is a count of days, and comparisons work as on numbers.
// Format letters are the platform's (d, m, yy, h, n, s, z, am/pm, c ...), not Qt's.

#include "platform/core/ansistring.h"
#include "platform/core/numeric.h"

#include <compare>
#include <functional>
#include <iosfwd>

struct TDateTime {
    double Value = 0;

    constexpr TDateTime() = default;
    constexpr TDateTime(double v) : Value(v) {}
    constexpr explicit operator double() const { return Value; }

    friend constexpr TDateTime operator+(TDateTime d, double days) { return TDateTime(d.Value + days); }
    // A date plus a time of day (EncodeDate(...) + EncodeTime(...)).
    friend constexpr TDateTime operator+(TDateTime d, TDateTime time) { return TDateTime(d.Value + time.Value); }
    friend constexpr TDateTime operator-(TDateTime d, double days) { return TDateTime(d.Value - days); }
    friend constexpr double operator-(TDateTime a, TDateTime b) { return a.Value - b.Value; }
    TDateTime &operator+=(double days)
    {
        Value += days;
        return *this;
    }
    TDateTime &operator-=(double days)
    {
        Value -= days;
        return *this;
    }
    friend constexpr bool operator==(TDateTime, TDateTime) = default;
    friend constexpr std::partial_ordering operator<=>(TDateTime a, TDateTime b) { return a.Value <=> b.Value; }
};

// Writes "dd.mm.yyyy hh:nn:ss.zzz" (for test failures and logs).
std::ostream &operator<<(std::ostream &out, TDateTime d);

// Encoding and decoding. Invalid parts raise EConvertError "Invalid argument to date encode"
// (or "... time encode").
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime &result);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime &result);
void DecodeDate(TDateTime d, Word &year, Word &month, Word &day);
void DecodeTime(TDateTime d, Word &hour, Word &min, Word &sec, Word &msec);
void DecodeDate(TDateTime d, int &year, int &month, int &day);
void DecodeTime(TDateTime d, int &hour, int &min, int &sec, int &msec);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime d);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Adds months keeping the day, cut to the last day of the target month; keeps the time.
TDateTime IncMonth(TDateTime d, int months = 1);

// The clock behind Date, Now and Time; tests fix it (see platform/testkit/fixedclock.h).
using TClock = std::function<TDateTime()>;
// Installs a clock; an empty function restores the system's local time. Returns the old one.
TClock SetClock(TClock clock);
TDateTime Now();
TDateTime Date();  // today, no time part
TDateTime Time();  // the time of day, no date part

// FormatDateTime with the platform's format letters and the process-wide settings.
String FormatDateTime(const String &format, TDateTime d);
String DateToStr(TDateTime d);      // short date format
String TimeToStr(TDateTime d);      // long time format
String DateTimeToStr(TDateTime d);  // the "c" form: date, and the time unless it is midnight

// Parsing by the order of the short date format and the date separator. A missing year is
// this year; two-digit years fall into the settings' century window. Failures raise
// EConvertError "'%s' is not a valid date" (time / date and time likewise).
TDateTime StrToDate(const String &s);
TDateTime StrToTime(const String &s);
TDateTime StrToDateTime(const String &s);
bool TryStrToDate(const String &s, TDateTime &result);
bool TryStrToTime(const String &s, TDateTime &result);
bool TryStrToDateTime(const String &s, TDateTime &result);
