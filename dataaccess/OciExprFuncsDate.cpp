// The date and conversion functions of the expression engine.

#include "dataaccess/OciExprRoutines.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

#include <cstdint>

namespace OciExprRoutines {

namespace {

// Computes the date functions and the conversions between text, numbers and dates, writing each
// answer to the result Variant. A TDateTime counts days in its whole part and the time of day in
// its fraction, so LastDay and FirstDay build a new day and add the old fraction back. The
// conversions that take a format lean on the shared FormatSettings, which ToDate changes only for
// the length of its call.
TDateTime dateArg(const Variant &v) { return v.AsDateTime(); }

// The time of day of d, to carry over to another day.
double timeOfDay(TDateTime d) { return Frac(d.Value); }

}  // namespace

template <TDatePart Part>
void DatePart(const Args &a, TOCIExpression *, Variant &r)
{
    // The TDatePart value serves as the index into parts; the seventh slot only takes the
    // milliseconds that DecodeTime also returns.
    const TDateTime d = dateArg(a[0]);
    int parts[7];
    DecodeDate(d, parts[dpYear], parts[dpMonth], parts[dpDay]);
    DecodeTime(d, parts[dpHour], parts[dpMinute], parts[dpSecond], parts[6]);
    r = std::int16_t(parts[Part]);
}

template void DatePart<dpYear>(const Args &, TOCIExpression *, Variant &);
template void DatePart<dpMonth>(const Args &, TOCIExpression *, Variant &);
template void DatePart<dpDay>(const Args &, TOCIExpression *, Variant &);
template void DatePart<dpHour>(const Args &, TOCIExpression *, Variant &);
template void DatePart<dpMinute>(const Args &, TOCIExpression *, Variant &);
template void DatePart<dpSecond>(const Args &, TOCIExpression *, Variant &);

void Today(const Args &, TOCIExpression *, Variant &r) { r = Date(); }

void DateOnly(const Args &a, TOCIExpression *, Variant &r) { r = TDateTime(Int(dateArg(a[0]).Value)); }

void TimeOnly(const Args &a, TOCIExpression *, Variant &r) { r = TDateTime(timeOfDay(dateArg(a[0]))); }

void AddMonths(const Args &a, TOCIExpression *, Variant &r)
{
    int year, month, day;
    DecodeDate(dateArg(a[0]), year, month, day);
    // Years outside 1..9999 fail in EncodeDate instead of wrapping round.
    const int total = year * 12 - 12 + month + WholeArg(a[1]) - 1;
    // Months count from January of year 1, so November 2026 plus 3 gives 24313, that is year 2027,
    // month 2. Division truncates toward zero, so without the test a total of -1 would give year
    // 1.
    const int newYear = total >= 0 ? total / 12 + 1 : 0;
    r = EncodeDate(newYear, total % 12 + 1, day);
}

void MonthsBetween(const Args &a, TOCIExpression *, Variant &r)
{
    int y1, m1, d1, y2, m2, d2;
    DecodeDate(dateArg(a[0]), y1, m1, d1);
    DecodeDate(dateArg(a[1]), y2, m2, d2);
    // A month counts as 31 days and a year as 372, so equal days of the month give a whole number:
    // 15 March against 15 January is 62 / 31.0 = 2. The time of day is ignored.
    r = ((y1 * 372 + m1 * 31 + d1) - (y2 * 372 + m2 * 31 + d2)) / 31.0;
}

void LastDay(const Args &a, TOCIExpression *, Variant &r)
{
    const TDateTime d = dateArg(a[0]);
    int year, month, day;
    DecodeDate(d, year, month, day);
    r = EncodeDate(year, month, DaysInMonth(year, month)) + timeOfDay(d);
}

void FirstDay(const Args &a, TOCIExpression *, Variant &r)
{
    const TDateTime d = dateArg(a[0]);
    int year, month, day;
    DecodeDate(d, year, month, day);
    r = EncodeDate(year, month, 1) + timeOfDay(d);
}

void NextDay(const Args &a, TOCIExpression *, Variant &r)
{
    const TDateTime d = dateArg(a[0]);
    const String name = VarToStr(a[1]);
    r = Null;
    // Starting at 1 moves a date already on that weekday a full week ahead. An abbreviated name
    // matches by its leading letters, and no match leaves Null.
    for (int i = 1; i <= 7; ++i) {
        const String dayName = FormatSettings().LongDayNames[size_t(DayOfWeek(d + i) - 1)];
        if (AnsiSameText(Copy(dayName, 1, name.Length()), name)) {
            r = d + i;
            return;
        }
    }
}

void ToChar(const Args &a, TOCIExpression *, Variant &r)
{
    if (!Given(a, 1)) {
        r = VarToStr(a[0]);
        return;
    }
    const String format = VarToStr(a[1]);
    // The type of the first argument picks the formatter; text has none and ignores the format.
    switch (a[0].VarType()) {
    case varSmallint:
    case varInteger:
    case varDouble:
    case varCurrency: r = FormatFloat(format, a[0].AsFloat()); break;
    case varDate: r = FormatDateTime(format, a[0].AsDateTime()); break;
    default: r = VarToStr(a[0]);
    }
}

void ToDate(const Args &a, TOCIExpression *, Variant &r)
{
    // The format stands in for the short date format during the conversion only.
    ScopedFormatSettings saved;
    if (Given(a, 1))
        FormatSettings().ShortDateFormat = VarToStr(a[1]);
    r = StrToDate(VarToStr(a[0]));
}

void ToNumber(const Args &a, TOCIExpression *, Variant &r) { r = a[0].AsFloat(); }

}  // namespace OciExprRoutines
