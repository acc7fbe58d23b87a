// Date and time text with the platform's format letters and the process-wide settings.

#include "platform/core/datetime.h"

#include "platform/core/convert.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

#include <cmath>
#include <ostream>

namespace {

// Folds only ASCII a to z. Any other letter passes unchanged, so in the comparisons below an
// accented letter has to match in the same case.
char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// Pads with zeros on the left up to `width` but never cuts: 7 with width 2 gives "07", 123 with
// width 2 stays "123".
std::u16string number(int v, int width)
{
    std::string s = std::to_string(v);
    if (int(s.size()) < width)
        s.insert(0, size_t(width) - s.size(), '0');
    return std::u16string(s.begin(), s.end());
}

// Compares without regard to ASCII case. Text that would run past the end of `f` counts as a
// mismatch, so callers may probe at any position.
bool startsWithText(const std::u16string &f, size_t i, const char16_t *what)
{
    for (size_t k = 0; what[k]; ++k)
        if (i + k >= f.size() || upper(f[i + k]) != upper(what[k]))
            return false;
    return true;
}

// Whether the format holds an AM/PM marker, which makes hours count to 12.
bool usesTwelveHours(const std::u16string &f)
{
    // The quote character that opened the current literal, or 0 outside one; a marker inside
    // quoted text is to be printed, not obeyed. The whole format is scanned before any output
    // because the marker normally stands after the hours it affects.
    char16_t quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        if (quote) {
            if (f[i] == quote)
                quote = 0;
        } else if (f[i] == u'"' || f[i] == u'\'') {
            quote = f[i];
        } else if (startsWithText(f, i, u"am/pm") || startsWithText(f, i, u"a/p") || startsWithText(f, i, u"ampm")) {
            return true;
        }
    }
    return false;
}

// Walks the format in runs of one repeated letter and appends the text for each run to `out`.
// Letters that stand for a whole format from the settings (c, t, ddddd, dddddd) call this method
// again with that format and a greater depth.
void formatInto(std::u16string &out, const std::u16string &f, TDateTime d, int depth)
{
    // A settings format may itself contain c, t or ddddd and so lead back to itself. The caller's
    // format and two nested levels are expanded; anything deeper writes nothing, which ends the
    // recursion.
    if (depth > 2)
        return;
    const TFormatSettings &fs = FormatSettings();
    int year, month, day, hour, min, sec, msec;
    DecodeDate(d, year, month, day);
    DecodeTime(d, hour, min, sec, msec);
    // Decided from this format alone: a nested settings format looks for its own marker, so the
    // outer and the inner text may count hours differently.
    const bool twelve = usesTwelveHours(f);
    char16_t lastToken = 0;
    size_t i = 0;
    while (i < f.size()) {
        const char16_t start = f[i];
        char16_t token = upper(start);
        if (token >= u'A' && token <= u'Z') {
            // An m whose last preceding format letter was h means minutes: in "hh:mm" the colon
            // leaves `lastToken` alone, so mm becomes N. That N is then remembered, so a later m
            // is the month again.
            if (token == u'M' && lastToken == u'H')
                token = u'N';
            lastToken = token;
        }
        // Counted against the character as written, not `token`, because an m taken as minutes
        // still has to count the m's after it.
        size_t run = 1;
        while (i + run < f.size() && upper(f[i + run]) == upper(start))
            ++run;
        switch (token) {
        // One or two letters give the last two digits of the year (2005 is "05"), three or more
        // give four digits.
        case u'Y': out += run <= 2 ? number(year % 100, 2) : number(year, 4); break;
        case u'M':
            // One or two letters give the number padded to that width, three the short name, four
            // or more the long name. The name lists start at 0, hence month - 1.
            if (run <= 2)
                out += number(month, int(run));
            else
                out += (run == 3 ? fs.ShortMonthNames : fs.LongMonthNames)[size_t(month - 1)].utf16();
            break;
        case u'D':
            // Up to two letters give the day's number, three or four its name; five expand the
            // short date format and six or more the long one.
            if (run <= 2)
                out += number(day, int(run));
            else if (run <= 4)
                out += (run == 3 ? fs.ShortDayNames : fs.LongDayNames)[size_t(DayOfWeek(d) - 1)].utf16();
            else
                formatInto(out, (run == 5 ? fs.ShortDateFormat : fs.LongDateFormat).utf16(), d, depth + 1);
            break;
        case u'H': {
            int h = hour;
            // On the 12-hour clock both 0 and 12 leave remainder 0 and are shown as 12, while 13
            // becomes 1.
            if (twelve) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += number(h, run >= 2 ? 2 : 1);
            break;
        }
        case u'N': out += number(min, run >= 2 ? 2 : 1); break;
        case u'S': out += number(sec, run >= 2 ? 2 : 1); break;
        // A single z is not padded and two or more give three digits: 7 ms is "7" or "007".
        case u'Z': out += number(msec, run >= 2 ? 3 : 1); break;
        case u'T': formatInto(out, (run == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat).utf16(), d, depth + 1); break;
        case u'C':
            formatInto(out, fs.ShortDateFormat.utf16(), d, depth + 1);
            // At exactly midnight the time and the blank before it are left out, so a pure date
            // prints as a date alone.
            if (hour || min || sec || msec) {
                out += u' ';
                formatInto(out, fs.LongTimeFormat.utf16(), d, depth + 1);
            }
            // Each c is expanded by itself, whatever number of them was counted as the run.
            run = 1;
            break;
        case u'A':
            if (startsWithText(f, i, u"am/pm")) {
                // The case of the marker's first letter decides the case of the output: "am/pm"
                // writes "pm", "AM/PM" writes "PM".
                const bool lower = f[i] == u'a';
                std::u16string s = hour < 12 ? u"am" : u"pm";
                if (!lower)
                    s = hour < 12 ? u"AM" : u"PM";
                out += s;
                // The counted run covers just the a, so it is replaced by the marker's full
                // length; otherwise the rest of the marker would be read as format letters.
                run = 5;
            } else if (startsWithText(f, i, u"a/p")) {
                out += char16_t(f[i] == u'a' ? (hour < 12 ? u'a' : u'p') : (hour < 12 ? u'A' : u'P'));
                run = 3;
            } else if (startsWithText(f, i, u"ampm")) {
                out += (hour < 12 ? fs.TimeAMString : fs.TimePMString).utf16();
                run = 4;
            } else {
                // An a that opens no marker is plain text.
                out += start;
                run = 1;
            }
            break;
        case u'/':
            // The slash stands for the date separator of the settings; a real slash has to be
            // quoted in the format. The colon below works the same way for times.
            out += fs.DateSeparator;
            run = 1;
            break;
        case u':':
            out += fs.TimeSeparator;
            run = 1;
            break;
        case u'"':
        case u'\'': {
            // Copies the text up to the matching quote and drops both quotes. Without a closing
            // quote the literal reaches the end of the format, and `run` then moves `i` one past
            // the end, which stops the loop.
            size_t j = i + 1;
            while (j < f.size() && f[j] != start)
                out += f[j++];
            run = j + 1 - i;
            break;
        }
        default: out += start; run = 1;
        }
        i += run;
    }
}

// A scanner over the text being parsed.
struct Scanner {
    // A reference, not a copy: the text has to outlive the scanner.
    const std::u16string &s;
    size_t pos = 0;

    void skipBlanks()
    {
        while (pos < s.size() && s[pos] == u' ')
            ++pos;
    }
    bool atEnd()
    {
        skipBlanks();
        return pos >= s.size();
    }
    // Takes at most nine digits, so the value always fits an int; a tenth digit stays unread and
    // makes the next step fail. `digits` lets the caller tell "30" from "0030".
    bool number(int &value, int &digits)
    {
        skipBlanks();
        value = 0;
        digits = 0;
        while (pos < s.size() && s[pos] >= u'0' && s[pos] <= u'9' && digits < 9) {
            value = value * 10 + (s[pos++] - u'0');
            ++digits;
        }
        return digits > 0;
    }
    // On a mismatch only blanks have been consumed, so the caller can try something else at the
    // same place.
    bool character(char16_t c)
    {
        skipBlanks();
        if (pos < s.size() && upper(s[pos]) == upper(c)) {
            ++pos;
            return true;
        }
        return false;
    }
    bool text(const String &t)
    {
        skipBlanks();
        const std::u16string &u = t.utf16();
        // An empty marker from the settings must not match, or it would be found everywhere
        // without consuming anything.
        if (u.empty() || s.size() - pos < u.size())
            return false;
        for (size_t k = 0; k < u.size(); ++k)
            if (upper(s[pos + k]) != upper(u[k]))
                return false;
        pos += u.size();
        return true;
    }
};

enum class DateOrder { DMY, MDY, YMD };

// The first d, m or y in the short date format settles the order: "yyyy-mm-dd" gives YMD. A format
// with none of them counts as DMY.
DateOrder shortDateOrder()
{
    for (char16_t c : FormatSettings().ShortDateFormat.utf16()) {
        switch (upper(c)) {
        case u'D': return DateOrder::DMY;
        case u'M': return DateOrder::MDY;
        case u'Y': return DateOrder::YMD;
        default: break;
        }
    }
    return DateOrder::DMY;
}

// Reads two or three numbers with the date separator between them. A failure leaves the scanner
// where it stopped, so a caller that wants to try another reading has to set `pos` back.
bool scanDate(Scanner &sc, TDateTime &result)
{
    const char16_t sep = FormatSettings().DateSeparator;
    int n[3] = {0, 0, 0};
    int len[3] = {0, 0, 0};
    if (!sc.number(n[0], len[0]) || !sc.character(sep) || !sc.number(n[1], len[1]))
        return false;
    int count = 2;
    // The third number is optional, but a second separator demands it: with a dot as separator
    // "5.3" is accepted and "5.3." is not.
    if (sc.character(sep)) {
        if (!sc.number(n[2], len[2]))
            return false;
        count = 3;
    }
    int currentYear, m, d;
    // Today comes from the installed clock, so a fixed clock also fixes the year that is filled in
    // here.
    DecodeDate(Date(), currentYear, m, d);
    int year, month, day, yearDigits = 4;
    const DateOrder order = shortDateOrder();
    if (count == 2) {
        year = currentYear;
        // Without a year, YMD leaves month before day, just as MDY does.
        if (order == DateOrder::MDY || order == DateOrder::YMD) {
            month = n[0];
            day = n[1];
        } else {
            day = n[0];
            month = n[1];
        }
    } else {
        switch (order) {
        case DateOrder::MDY:
            month = n[0];
            day = n[1];
            year = n[2];
            yearDigits = len[2];
            break;
        case DateOrder::YMD:
            year = n[0];
            month = n[1];
            day = n[2];
            yearDigits = len[0];
            break;
        default:
            day = n[0];
            month = n[1];
            year = n[2];
            yearDigits = len[2];
            break;
        }
    }
    // Only a year typed with one or two digits is moved into the window. With current year 2024
    // and window 50, `base` is 1974: 80 becomes 1980, while 30 first becomes 1930, lies before the
    // base and ends as 2030. With window 0 the current century is used.
    if (year <= 99 && yearDigits <= 2) {
        const int window = FormatSettings().TwoDigitYearCenturyWindow;
        const int base = currentYear - window;
        year += base / 100 * 100;
        if (window > 0 && year < base)
            year += 100;
    }
    return TryEncodeDate(year, month, day, result);
}

bool scanTime(Scanner &sc, TDateTime &result)
{
    const TFormatSettings &fs = FormatSettings();
    int hour, min = 0, sec = 0, msec = 0, digits;
    if (!sc.number(hour, digits))
        return false;
    bool separated = false;
    if (sc.character(fs.TimeSeparator)) {
        separated = true;
        if (!sc.number(min, digits))
            return false;
        if (sc.character(fs.TimeSeparator)) {
            if (!sc.number(sec, digits))
                return false;
            // The number after the decimal separator is a count of milliseconds, not a fraction:
            // ".5" is 5 ms, ".500" is 500 ms.
            if (sc.character(fs.DecimalSeparator) && !sc.number(msec, digits))
                return false;
        }
    }
    int half = -1;  // 0 AM, 1 PM
    // The settings' markers are tried first, then the English ones, which are accepted under any
    // settings.
    if (sc.text(fs.TimeAMString) || sc.text("AM"))
        half = 0;
    else if (sc.text(fs.TimePMString) || sc.text("PM"))
        half = 1;
    // A bare number such as "7" is no time; it takes a separator or a marker, as in "7:00" or "7
    // PM".
    if (!separated && half < 0)
        return false;
    if (half >= 0) {
        if (hour == 0 || hour > 12)
            return false;
        // 12 AM becomes 0, 12 PM stays 12 and 7 PM becomes 19.
        hour = hour % 12 + (half == 1 ? 12 : 0);
    }
    return TryEncodeTime(hour, min, sec, msec, result);
}

}  // namespace

String FormatDateTime(const String &format, TDateTime d)
{
    std::u16string out;
    formatInto(out, format.IsEmpty() ? std::u16string(u"c") : format.utf16(), d, 0);
    return String(std::move(out));
}

String DateToStr(TDateTime d) { return FormatDateTime(FormatSettings().ShortDateFormat, d); }

String TimeToStr(TDateTime d) { return FormatDateTime(FormatSettings().LongTimeFormat, d); }

String DateTimeToStr(TDateTime d) { return FormatDateTime("c", d); }

bool TryStrToDate(const String &s, TDateTime &result)
{
    Scanner sc{s.utf16()};
    // Text left over after the date makes the whole conversion fail, though `result` may have been
    // written by then.
    return scanDate(sc, result) && sc.atEnd();
}

bool TryStrToTime(const String &s, TDateTime &result)
{
    Scanner sc{s.utf16()};
    return scanTime(sc, result) && sc.atEnd();
}

bool TryStrToDateTime(const String &s, TDateTime &result)
{
    Scanner sc{s.utf16()};
    TDateTime date;
    const size_t start = sc.pos;
    if (!scanDate(sc, date)) {
        // What does not begin with a date is read again from the start as a time alone.
        sc.pos = start;
        return scanTime(sc, result) && sc.atEnd();
    }
    TDateTime time;
    if (!sc.atEnd() && !(scanTime(sc, time) && sc.atEnd()))
        return false;
    // In a negative value the fraction still counts forward from midnight, so it has to be
    // subtracted: day -1 at 6:00 is -1.25, not -0.75.
    result = date.Value < 0 ? date - time.Value : date + time.Value;
    return true;
}

TDateTime StrToDate(const String &s) { return convertOrRaise<TDateTime>(s, TryStrToDate, PlatformText::InvalidDate); }

TDateTime StrToTime(const String &s) { return convertOrRaise<TDateTime>(s, TryStrToTime, PlatformText::InvalidTime); }

TDateTime StrToDateTime(const String &s)
{
    return convertOrRaise<TDateTime>(s, TryStrToDateTime, PlatformText::InvalidDateTime);
}

std::ostream &operator<<(std::ostream &out, TDateTime d) { return out << FormatDateTime("dd.mm.yyyy hh:nn:ss.zzz", d); }
