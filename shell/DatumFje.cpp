/*
 * Reads typed text as dates and does calendar arithmetic on TDateTime. TextToDateOk tries two
 * readers in turn: readPositional takes each part from the places its letter has in the format,
 * and readFree, tried when that fails, takes two or three numbers parted by the date separator.
 * Both complete short years through CenturyYear and end in DatePartsValid, so only real calendar
 * dates reach TryEncodeDate. The separator, month names and short date format are read from
 * FormatSettings at the time of the call.
 */
#include "shell/DatumFje.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

#include <cmath>

namespace {

char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int currentYear()
{
    int y, m, d;
    DecodeDate(Date(), y, m, d);
    return y;
}

// Digits only, at most four of them; -1 otherwise.
int partValue(const String &s)
{
    // An empty part is refused, not read as 0. The limit of four digits keeps the result at 9999
    // or below.
    if (s.IsEmpty() || s.Length() > 4)
        return -1;
    int v = 0;
    for (char16_t c : s.utf16()) {
        if (!isDigit(c))
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// The characters of Text standing under Letter in Format; blanks skipped.
String charsUnder(const String &format, const String &text, char16_t letter)
{
    String part;
    // Format and text are matched place by place: "05/11/2024" under "DD/MM/YYYY" gives "05" for D
    // and "2024" for Y. A shorter text leaves the later parts short or empty.
    const int n = std::min(format.Length(), text.Length());
    for (int i = 1; i <= n && part.Length() < 20; ++i)
        if (upper(format[i]) == letter && text[i] != u' ')
            part += text[i];
    return part;
}

bool hasLetter(const String &format, char16_t letter)
{
    for (char16_t c : format.utf16())
        if (upper(c) == letter)
            return true;
    return false;
}

int monthByName(const String &part)
{
    const String p = AnsiLowerCase(part);
    for (int m = 0; m < 12; ++m)
        if (p.Length() == 3 && Copy(AnsiLowerCase(FormatSettings().LongMonthNames[size_t(m)]), 1, 3) == p)
            return m + 1;
    return -1;
}

bool readPositional(const String &format, const String &text, int &y, int &m, int &d)
{
    // Starting values for parts the format lacks: the current year and the first of the month. The
    // month has no default, so a format without M fails in DatePartsValid.
    y = currentYear();
    m = -1;
    d = 1;
    if (text.Length() > format.Length())
        return false;
    const String upperFormat = UpperCase(format);
    // Tested before the single M, because hasLetter finds M in "MMM" too and a month name would
    // then be refused as not being digits.
    if (Pos("MMM", upperFormat) > 0)
        m = monthByName(charsUnder(format, text, u'M'));
    else if (hasLetter(format, u'M'))
        m = partValue(charsUnder(format, text, u'M'));
    if (hasLetter(format, u'D'))
        d = partValue(charsUnder(format, text, u'D'));
    if (hasLetter(format, u'Y')) {
        y = partValue(charsUnder(format, text, u'Y'));
        // A refused year must stay -1; CenturyYear would turn it into a plausible year and the
        // text would pass.
        if (y >= 0)
            y = CenturyYear(y);
    }
    return DatePartsValid(y, m, d);
}

// number sep number [sep number] [sep] with blanks before numbers and separators.
bool readFree(const String &format, const String &text, int &y, int &m, int &d)
{
    const char16_t sep = FormatSettings().DateSeparator;
    int i = 1;
    const int n = text.Length();
    auto skipBlanks = [&] {
        while (i <= n && text[i] == u' ')
            ++i;
    };
    auto number = [&](int &v) {
        skipBlanks();
        const int start = i;
        v = 0;
        // Stops after four digits; a fifth stays unread and makes the next separator or the check
        // for the end of the text fail.
        while (i <= n && isDigit(text[i]) && i - start < 4)
            v = v * 10 + (text[i++] - u'0');
        return i > start;
    };
    auto separator = [&] {
        skipBlanks();
        if (i <= n && text[i] == sep) {
            ++i;
            return true;
        }
        return false;
    };

    int n1, n2, n3 = 0;
    if (!number(n1) || !separator() || !number(n2))
        return false;
    bool three = false;
    // A separator with no number after it is given back, so that the single optional closing
    // separator below can take it. With "." as separator "5.3." is read and "5.3.." is refused.
    const int afterTwo = i;
    if (separator()) {
        if (number(n3))
            three = true;
        else
            i = afterTwo;
    }
    separator();
    skipBlanks();
    if (i <= n)
        return false;

    // Two numbers alone are day and month in the current year; under a year-first format they are
    // month and day, so "3/5" is 5 March when "/" is the separator.
    switch (DateOrder(format)) {
    case TDateOrder::doDMY: d = n1, m = n2, y = three ? CenturyYear(n3) : currentYear(); break;
    case TDateOrder::doMDY: m = n1, d = n2, y = three ? CenturyYear(n3) : currentYear(); break;
    case TDateOrder::doYMD:
        if (three)
            y = CenturyYear(n1), m = n2, d = n3;
        else
            y = currentYear(), m = n1, d = n2;
        break;
    }
    return DatePartsValid(y, m, d);
}

}  // namespace

bool LeapYear(int Year) { return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0; }

int MonthLength(int Year, int Month)
{
    // Month indexes the table unchecked and must be 1 to 12; DatePartsValid tests it before
    // calling here.
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && LeapYear(Year) ? 29 : lengths[Month - 1];
}

bool DatePartsValid(int Year, int Month, int Day)
{
    return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= MonthLength(Year, Month);
}

bool IsValidDate(TDateTime Value)
{
    // Keeps NaN, infinities and values outside the years 1 to 9999 away from DecodeDate. Day
    // 2958465 is 31 December 9999, and the open upper bound lets in its whole day.
    if (!std::isfinite(Value.Value) || Value.Value < -693593 || Value.Value >= 2958466)
        return false;
    int y, m, d;
    DecodeDate(Value, y, m, d);
    return DatePartsValid(y, m, d);
}

TDateTime AddToDate(TDateTime Date, int Days, int Months, int Years)
{
    int y, m, d;
    DecodeDate(Date, y, m, d);
    // % and / round towards zero, so m lands between -10 and 23 and one step of 12 corrects it.
    // January 2024 with -14 months gives m = -1 and y = 2023, then 11 and 2022: November 2022.
    m += Months % 12;
    y += Years + Months / 12;
    if (m < 1) {
        m += 12;
        --y;
    } else if (m > 12) {
        m -= 12;
        ++y;
    }
    // 31 January plus one month becomes 28 February, or 29 in a leap year.
    d = std::min(d, MonthLength(y, m));
    // Below zero the fraction counts away from zero: -1.25 is day -1 at 06:00. The time is
    // therefore taken without its sign and put back with the sign of the new day.
    const double timeOfDay = std::fabs(Frac(Date.Value));
    const TDateTime day = EncodeDate(y, m, d);
    return TDateTime(day.Value + (day.Value < 0 ? -timeOfDay : timeOfDay) + Days);
}

TDateTime AddMonths(int Months, TDateTime Date) { return AddToDate(Date, 0, Months, 0); }
TDateTime AddYears(int Years, TDateTime Date) { return AddToDate(Date, 0, 0, Years); }

TDateOrder DateOrder(const String &Format)
{
    for (char16_t c : Format.utf16()) {
        switch (upper(c)) {
        case u'D': return TDateOrder::doDMY;
        case u'M': return TDateOrder::doMDY;
        case u'Y': return TDateOrder::doYMD;
        }
    }
    return TDateOrder::doDMY;
}

String DefaultDateFormat(bool FourDigits)
{
    const char *year = FourDigits ? "YYYY" : "YY";
    switch (DateOrder(FormatSettings().ShortDateFormat)) {
    case TDateOrder::doMDY: return String("MM/DD/") + year;
    case TDateOrder::doYMD: return String(year) + "/MM/DD";
    case TDateOrder::doDMY: break;
    }
    return String("DD/MM/") + year;
}

String DefaultDateMask(char16_t BlanksChar, bool FourDigits)
{
    String mask = !FourDigits                                                        ? "!99/99/99;1;"
                  : DateOrder(FormatSettings().ShortDateFormat) == TDateOrder::doYMD ? "!9999/99/99;1;"
                                                                                     : "!99/99/9999;1;";
    return mask + BlanksChar;
}

int CenturyYear(int Year)
{
    if (Year >= 100)
        return Year;
    // In 2024 start is 1964: 70 becomes 1970, while 30 gives 1930, lies before start and becomes
    // 2030.
    const int start = currentYear() - 60;
    int y = Year + (start / 100) * 100;
    if (y < start)
        y += 100;
    return y;
}

bool TextToDateOk(const String &Format, const String &Text, TDateTime &Result)
{
    if (Text.IsEmpty()) {
        Result = TDateTime(0);
        return true;
    }
    int y, m, d;
    // "5.3.2024" under "DD/MM/YYYY" fails in the first reader, as "5." stands under DD, and is
    // read by the second when "." is the separator.
    if (!readPositional(Format, Text, y, m, d) && !readFree(Format, Text, y, m, d))
        return false;
    return TryEncodeDate(y, m, d, Result);
}

TDateTime TextToDate(const String &Format, const String &Text)
{
    TDateTime result;
    if (!TextToDateOk(Format, Text, result))
        throw EConvertError(Text + " nije validan datum!");
    return result;
}

TDateTime TextToDateDef(const String &Format, const String &Text, TDateTime Default)
{
    TDateTime result;
    // An empty text counts as read, so it gives the null date and not Default.
    return TextToDateOk(Format, Text, result) ? result : TDateTime(Int(Default.Value));
}

TDateTime PretvoriUDatum(const String &tekst)
{
    TDateTime datum;
    return TryStrToDate(tekst, datum) ? datum : Date();
}
