/*
 * Gives the forms their text and number conversions, free of any state of their own except the
 * global format settings they read. Results come back through reference parameters, and the
 * readers that return bool set a fallback value before they report failure. The JMBG routines
 * first drop blanks and then work on fixed positions; the date and sex readers do not test the
 * check digit, so a caller that needs it must call JMBGIspravan as well.
 */
#include "shell/StringFje.h"

#include "platform/core/formatsettings.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"

#include <cmath>

namespace {

bool isWordDelimiter(char16_t c)
{
    static const std::u16string delimiters = u" .,:;-#'+*?=)(/&%$§\"!{[]}\\~<>|";
    return delimiters.find(c) != std::u16string::npos;
}

String withoutBlanks(const String &s)
{
    String out;
    for (char16_t c : s.utf16())
        if (c != u' ')
            out += c;
    return out;
}

int digit(char16_t c) { return c >= u'0' && c <= u'9' ? c - u'0' : 0; }

// Strict number of the digits at 1-based index, count characters long; -1 when not a number.
int numberAt(const String &s, int index, int count)
{
    int value = 0;
    return TryStrToInt(Copy(s, index, count), value) ? value : -1;
}

String dotDecimal(const String &text)
{
    const char16_t sep = FormatSettings().DecimalSeparator;
    return sep == u'.' ? text : StringReplace(text, String(1, sep), ".", rfReplaceAll);
}

}  // namespace

// Searches in work, which is upper-cased unless case matters, and copies from rest, which keeps
// the original letters; both are cut by the same length so that positions agree. Replaced text
// goes to output and is not searched again, so replacing "a" with "aa" ends. Removing "&" from
// "A&B&C" moves "A", then "B" to output and leaves "C" in rest.
void ZamijeniTekst(String &text, const String &find, const String &replacement, int flags)
{
    if (find.IsEmpty())
        return;
    const bool caseSensitive = flags & ztVelikaMalaSlova;
    String work = caseSensitive ? text : AnsiUpperCase(text);
    const String sought = caseSensitive ? find : AnsiUpperCase(find);
    String rest = text;
    String output;
    int at = Pos(sought, work);
    while (at > 0) {
        output += Copy(rest, 1, at - 1);
        const String matched = Copy(rest, at, sought.Length());
        Delete(rest, 1, at - 1 + sought.Length());
        Delete(work, 1, at - 1 + sought.Length());
        // rest already starts after the match here; the end of the text counts as a delimiter.
        const bool wholeWord = rest.IsEmpty() || isWordDelimiter(rest[1]);
        if ((flags & ztCijelaRijec) && !wholeWord)
            output += matched;
        else
            output += replacement;
        if (!(flags & ztSvaPojavljivanja))
            break;
        at = Pos(sought, work);
    }
    text = output + rest;
}

void DopuniTekst(const String &text, char16_t fill, int length, String &result, bool atEnd)
{
    result = text;
    if (text.IsEmpty() || text.Length() >= length)
        return;
    const String padding(length - text.Length(), fill);
    result = atEnd ? text + padding : padding + text;
}

bool TekstUCijeliBroj(const String &text, int &value)
{
    value = 0;
    if (TryStrToInt(dotDecimal(text), value))
        return true;
    // Cleared again so that a failed conversion leaves 0 whatever it wrote.
    value = 0;
    return false;
}

bool TekstUDecimalniBroj(const String &text, double &value)
{
    value = 0;
    // Must run before the separator is changed below: dotDecimal looks for the locale's separator,
    // and with "." already set it would leave "7,25" as it is.
    const String dotted = dotDecimal(text);
    ScopedFormatSettings scope;
    FormatSettings().DecimalSeparator = u'.';
    double read = 0;
    if (!TryStrToFloat(dotted, read) || std::abs(read) > 1.7e38)
        return false;
    value = RoundToReal48(read);
    return true;
}

// A result of 0 can mean either a typed zero or a failed reading; TekstUDecimalniBroj tells them
// apart.
double TekstUBroj(const String &text)
{
    double read = 0;
    if (!TryStrToFloat(text, read) || std::abs(read) > 1.7e38)
        return 0;
    return RoundToReal48(read);
}

bool JMBGIspravan(const String &jmbg)
{
    const String s = withoutBlanks(jmbg);
    if (s.Length() != 13)
        return false;
    // One element more than the digits, so that the indexes match the 1-based positions.
    int d[14];
    for (int i = 1; i <= 13; ++i)
        d[i] = digit(s[i]);
    int sum = 0;
    // The weights run from 7 down to 2 over digits 1 to 6 and again over 7 to 12, so digits i and
    // i + 6 share the weight 8 - i. A remainder of 4 then asks for 7 as the thirteenth digit.
    for (int i = 1; i <= 6; ++i)
        sum += (8 - i) * (d[i] + d[i + 6]);
    const int m = sum % 11;
    const int check = m <= 1 ? m : 11 - m;
    return check == d[13];
}

bool DatumRodjenjaIzJMBG(const String &jmbg, TDateTime &date)
{
    const String s = withoutBlanks(jmbg);
    date = EncodeDate(1, 1, 1);
    if (s.Length() < 7)
        return false;
    const int day = numberAt(s, 1, 2), month = numberAt(s, 3, 2), year = numberAt(s, 5, 3);
    if (day < 0 || month < 0 || year < 0)
        return false;
    TDateTime result;
    // The year has only three digits: 985 becomes 1985 and 005 becomes 2005. An impossible day or
    // month fails here and leaves the date at 1.1.0001.
    if (!TryEncodeDate(year <= 800 ? year + 2000 : year + 1000, month, day, result))
        return false;
    date = result;
    return true;
}

bool SpolIzJMBG(const String &jmbg, String &sex)
{
    const String s = withoutBlanks(jmbg);
    sex = "?";
    if (s.Length() < 12)
        return false;
    const int serial = numberAt(s, 10, 3);
    if (serial < 0)
        return false;
    // The serial is digits 10 to 12: 499 still gives "M", 500 gives "Z".
    sex = serial < 500 ? "M" : "Z";
    return true;
}

void UkloniKvacice(const String &text, String &result)
{
    // Cleared before text is read, so the two arguments must not be the same string.
    result = String();
    for (char16_t c : text.utf16()) {
        switch (c) {
        case u'ž': result += u'z'; break;
        case u'Ž': result += u'Z'; break;
        case u'š': result += u's'; break;
        case u'Š': result += u'S'; break;
        case u'č':
        case u'ć': result += u'c'; break;
        case u'Č':
        case u'Ć': result += u'C'; break;
        // One letter becomes two, so the result can be longer than the text.
        case u'đ': result += String("dj"); break;
        case u'Đ': result += String("Dj"); break;
        default: result += c;
        }
    }
}

void FormatirajBroj(int intDigits, int fracDigits, String &result, double value)
{
    const double whole = std::trunc(value);
    String intPart, fracPart;
    // The integer part keeps all its digits when it is longer than intDigits.
    if (intDigits >= 1)
        DopuniTekst(IntToStr(Int64(std::abs(whole))), u'0', intDigits, intPart, false);
    // The sign comes from value because the whole part of -0.5 is zero and would lose it; with
    // intDigits below 1 no sign is written.
    if (intDigits >= 1 && value < 0)
        intPart = "-" + intPart;
    if (fracDigits >= 1) {
        // Rounded at one digit beyond the kept ones, so 7.25 stored as 7.2499999 keeps 25.
        const double scaled = std::abs(value - whole) * std::pow(10.0, fracDigits);
        // Further digits are cut, not rounded up: 7.259 with two digits scales to 25.9 and gives
        // 25.
        const Int64 digits = Int64(std::floor(scaled + 1e-6));
        String text;
        // Zeros in front keep the place value: 7.05 gives the digit 5, written as "05".
        DopuniTekst(IntToStr(digits), u'0', fracDigits, text, false);
        fracPart = String(1, FormatSettings().DecimalSeparator) + text;
    }
    result = intPart + fracPart;
}
