// Float text: FloatToStr(F) with the platform's rules, and StrToFloat.

#include "platform/core/text.h"

#include "platform/core/convert.h"
#include "platform/core/decimal.h"
#include "platform/core/formatsettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::u16string ascii(const std::string &s) { return std::u16string(s.begin(), s.end()); }

// The integer digits of a rounded decimal, with thousands separators when asked.
std::u16string integerPart(const Decimal &d, bool thousands)
{
    // A Decimal's exponent is the number of digits before the point: 123.45 has digits "12345" and
    // exponent 3, while 0.05 has "5" and -1. Zero or less means there is no integer digit, and a
    // single "0" stands in.
    if (d.exponent <= 0)
        return u"0";
    std::u16string out;
    for (int i = 0; i < d.exponent; ++i) {
        out += char16_t(d.digitAt(i));
        // Counts the integer digits still to come; a separator follows when they form whole
        // groups. In 1234567 that is after the 1 (6 left) and after the 4 (3 left).
        const int left = d.exponent - 1 - i;
        if (thousands && left > 0 && left % 3 == 0)
            out += FormatSettings().ThousandSeparator;
    }
    return out;
}

std::u16string exponentText(int exponent, int minDigits, bool plusSign)
{
    std::string digits = std::to_string(std::abs(exponent));
    // minDigits only pads, so a longer exponent is written in full: -5 with two digits gives
    // "E-05".
    if (int(digits.size()) < minDigits)
        digits.insert(0, size_t(minDigits) - digits.size(), '0');
    std::u16string out = u"E";
    if (exponent < 0)
        out += u'-';
    else if (plusSign)
        out += u'+';
    return out + ascii(digits);
}

// ffGeneral: the shortest of fixed and scientific form; d is rounded already.
std::u16string generalText(const Decimal &d, int precision, int expDigits)
{
    // Zero leaves early because the code below reads the first stored digit and the exponent of a
    // real number.
    if (d.isZero())
        return u"0";
    const char16_t point = FormatSettings().DecimalSeparator;
    // With precision 15, 1e15 has exponent 16 and becomes "1E15", while 999999999999999 has 15 and
    // stays fixed. At the small end 0.00001 has exponent -4 and stays fixed; 0.000001 has -5 and
    // becomes "1E-6".
    if (d.exponent > precision || d.exponent < -4) {
        std::u16string out(1, char16_t(d.digits[0]));
        if (d.digits.size() > 1)
            out += point + ascii(d.digits.substr(1));
        return out + exponentText(d.exponent - 1, expDigits, false);
    }
    // The negative exponent is the number of zeros after the point: 0.05 has exponent -1, so one
    // zero comes before the 5.
    if (d.exponent <= 0)
        return u"0" + std::u16string(1, point) + std::u16string(size_t(-d.exponent), u'0') + ascii(d.digits);
    std::u16string out = integerPart(d, false);
    // Stored digits beyond the integer part form the fraction. Without them the point is left out
    // too.
    if (int(d.digits.size()) > d.exponent)
        out += point + ascii(d.digits.substr(size_t(d.exponent)));
    return out;
}

// ffExponent: d.ddd (precision digits) E±xx; d is rounded already.
std::u16string exponentForm(const Decimal &d, int precision, int expDigits)
{
    std::u16string out(1, char16_t(d.digitAt(0)));
    out += FormatSettings().DecimalSeparator;
    for (int i = 1; i < precision; ++i)
        out += char16_t(d.digitAt(i));
    // One digit stands before the point, hence the exponent less one: 1234.5 at precision 3 with
    // three exponent digits gives 1.23E+003. Zero has no meaningful exponent and is written with
    // 0.
    return out + exponentText(d.isZero() ? 0 : d.exponent - 1, expDigits, true);
}

// ffFixed/ffNumber: d is rounded to `decimals` places already.
std::u16string fixedText(const Decimal &d, int decimals, bool thousands)
{
    std::u16string out = integerPart(d, thousands);
    if (decimals > 0) {
        out += FormatSettings().DecimalSeparator;
        // Counting starts at the exponent, the index of the first decimal. 12.5 with two decimals
        // reads indexes 2 and 3, giving "50"; for 0.05 the index starts at -1, so digitAt has to
        // give "0" outside the stored digits.
        for (int i = 0; i < decimals; ++i)
            out += char16_t(d.digitAt(d.exponent + i));
    }
    return out;
}

// number comes without a sign; the sign, brackets and currency string are placed here by the two
// settings, one for amounts that are not negative and one for negative ones.
std::u16string currencyText(const std::u16string &number, bool negative)
{
    const TFormatSettings &fs = FormatSettings();
    const std::u16string cur = fs.CurrencyString.utf16();
    if (!negative) {
        switch (fs.CurrencyFormat) {
        case 0: return cur + number;
        case 1: return number + cur;
        case 2: return cur + u" " + number;
        default: return number + u" " + cur;
        }
    }
    // Value 8 has no case of its own: it shares the default layout, minus, number, space,
    // currency, with values outside 0 to 15.
    switch (fs.NegCurrFormat) {
    case 0: return u"(" + cur + number + u")";
    case 1: return u"-" + cur + number;
    case 2: return cur + u"-" + number;
    case 3: return cur + number + u"-";
    case 4: return u"(" + number + cur + u")";
    case 5: return u"-" + number + cur;
    case 6: return number + u"-" + cur;
    case 7: return number + cur + u"-";
    case 9: return u"-" + cur + u" " + number;
    case 10: return number + u" " + cur + u"-";
    case 11: return cur + u" " + number + u"-";
    case 12: return cur + u" -" + number;
    case 13: return number + u"- " + cur;
    case 14: return u"(" + cur + u" " + number + u")";
    case 15: return u"(" + number + u" " + cur + u")";
    default: return u"-" + number + u" " + cur;
    }
}

}  // namespace

String FloatToStrF(long double v, TFloatFormat format, int precision, int digits)
{
    Decimal d = Decimal::of(v);
    // For a special value the digits hold the finished text, so it must not reach the rounding and
    // layout below.
    if (d.special)
        return String(d.digits);
    precision = std::clamp(precision, 1, 18);
    Decimal rounded = d;
    // Rounding comes before the test for the fallback because it can add an integer digit: 99999.9
    // at precision 5 becomes 100000 with exponent 6, and is then written as "1E5" when digits is
    // 0.
    rounded.roundDigits(precision);
    // Fixed forms fall back to the general form when the integer part needs more digits.
    if (format != ffGeneral && format != ffExponent && rounded.exponent > precision)
        format = ffGeneral;
    std::u16string body;
    switch (format) {
    // Here and in ffExponent, digits is the least number of exponent digits; in the fixed forms
    // below it is the number of decimals.
    case ffGeneral: body = generalText(rounded, precision, std::clamp(digits, 0, 4)); break;
    case ffExponent: body = exponentForm(rounded, precision, std::clamp(digits, 0, 4)); break;
    default:
        digits = std::clamp(digits, 0, 18);
        rounded.roundDecimals(precision, digits);
        body = fixedText(rounded, digits, format != ffFixed);
    }
    // A value that rounds to zero is written without a sign.
    const bool negative = d.negative && !rounded.isZero();
    // After the fallback format is ffGeneral, so an amount too long for the precision is written
    // without the currency string.
    if (format == ffCurrency)
        return String(currencyText(body, negative));
    return String(negative ? u"-" + body : body);
}

// Fifteen digits hide the noise of binary fractions: the double sum of 0.1 and 0.2 shows as 0.3,
// with the separator from the settings.
String FloatToStr(long double v) { return FloatToStrF(v, ffGeneral, 15, 0); }

String CurrToStr(Currency v)
{
    // Exact from the scaled integer: a double would show 12345.6789 as 12345,678900000001.
    const int64_t raw = v.raw();
    // The negation is done in unsigned arithmetic, because the lowest int64_t has no positive
    // counterpart and negating it directly would overflow.
    const uint64_t magnitude = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    std::string text = std::to_string(magnitude / 10000);
    // Adding 10000 and dropping the first character keeps the fraction's leading zeros: 12.05 is
    // raw 120500, the remainder 500 becomes "10500", then "0500", and loses its trailing zeros to
    // give "05".
    std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += '.' + fraction;
    String result(raw < 0 ? "-" + text : text);
    // The point is replaced in the finished String because the separator is a UTF-16 character and
    // text holds bytes. Positions count from 1: "12.05" has length 5 and fraction 2, so position 3
    // is replaced.
    if (!fraction.empty())
        result[Length(result) - int(fraction.size())] = FormatSettings().DecimalSeparator;
    return result;
}

bool TryStrToFloat(const String &s, long double &v)
{
    const String t = Trim(s);
    const char16_t point = FormatSettings().DecimalSeparator;
    // Collects the number in the form strtold reads, with "." for the configured separator. Other
    // characters, thousands separators among them, make the text invalid.
    std::string ascii;
    bool digits = false;
    bool seenPoint = false;
    bool seenExp = false;
    const auto &u = t.utf16();
    for (size_t i = 0; i < u.size(); ++i) {
        const char16_t c = u[i];
        if (c >= u'0' && c <= u'9') {
            digits = true;
            ascii += char(c);
        } else if (c == point && !seenPoint && !seenExp) {
            seenPoint = true;
            ascii += '.';
        } else if ((c == u'+' || c == u'-') && (i == 0 || ((u[i - 1] == u'e' || u[i - 1] == u'E') && seenExp))) {
            ascii += char(c);
        } else if ((c == u'e' || c == u'E') && digits && !seenExp) {
            seenExp = true;
            ascii += 'e';
            if (i + 1 == u.size())
                return false;
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    char *end = nullptr;
    // v is written before the final check, so it may have changed even when the result is false.
    v = std::strtold(ascii.c_str(), &end);
    // Text left unread, as in "1e+" where strtold stops before the "e", makes the conversion fail,
    // and so does a number so large that it becomes infinite.
    return end && *end == 0 && std::isfinite(v);
}

bool TryStrToFloat(const String &s, double &v)
{
    long double w;
    if (!TryStrToFloat(s, w))
        return false;
    v = double(w);
    return true;
}

long double StrToFloat(const String &s)
{
    // The lambda picks the long double version; the bare name of an overloaded function could not
    // be passed here.
    return convertOrRaise<long double>(
        s, [](const String &text, long double &v) { return TryStrToFloat(text, v); }, PlatformText::InvalidFloat);
}

long double StrToFloatDef(const String &s, long double def)
{
    long double v;
    return TryStrToFloat(s, v) ? v : def;
}

Currency StrToCurr(const String &s) { return Currency(double(StrToFloat(s))); }
