// Float text: FloatToStr(F) and FormatFloat with the platform's rules, StrToFloat.

#include "platform/core/text.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// --- floats --------------------------------------------------------------------------------

namespace {

// A float as decimal digits: value = 0.digits × 10^exponent; no digits means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    bool special = false;  // NaN or infinite; digits then hold the text
};

void stripTrailingZeros(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

// Seventeen significant digits: every double, and long doubles closely enough.
Decimal toDecimal(long double v)
{
    Decimal d;
    if (std::isnan(v)) {
        d.special = true;
        d.digits = "NAN";
        return d;
    }
    if (std::isinf(v)) {
        d.special = true;
        d.digits = v < 0 ? "-INF" : "INF";
        return d;
    }
    d.negative = std::signbit(v);
    if (v == 0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16Le", std::fabs(v));
    d.digits = std::string(1, buf[0]) + std::string(buf + 2, 16);
    d.exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    stripTrailingZeros(d);
    return d;
}

// Keeps `keep` significant digits, rounding the last half up, as the platform's float text does.
void roundDigits(Decimal &d, int keep)
{
    if (d.special || int(d.digits.size()) <= keep)
        return;
    if (keep < 0) {
        d.digits.clear();
    } else {
        const bool up = d.digits[size_t(keep)] >= '5';
        d.digits.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digits[size_t(i)] == '9')
                d.digits[size_t(i--)] = '0';
            if (i >= 0) {
                ++d.digits[size_t(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                d.digits.resize(size_t(std::max(keep, 1)));
                ++d.exponent;
            }
        }
    }
    stripTrailingZeros(d);
}

// Rounds to `decimals` places after the point, within `precision` significant digits.
void roundDecimals(Decimal &d, int precision, int decimals)
{
    roundDigits(d, precision);
    roundDigits(d, d.exponent + decimals);
}

char digitAt(const Decimal &d, int i)
{
    return i >= 0 && i < int(d.digits.size()) ? d.digits[size_t(i)] : '0';
}

std::u16string ascii(const std::string &s)
{
    return std::u16string(s.begin(), s.end());
}

// The integer digits, with thousands separators when asked.
std::u16string integerPart(const Decimal &d, bool thousands)
{
    if (d.exponent <= 0)
        return u"0";
    std::u16string out;
    for (int i = 0; i < d.exponent; ++i) {
        out += char16_t(digitAt(d, i));
        const int left = d.exponent - 1 - i;
        if (thousands && left > 0 && left % 3 == 0)
            out += FormatSettings().ThousandSeparator;
    }
    return out;
}

std::u16string fractionPart(const Decimal &d, int decimals)
{
    std::u16string out;
    for (int i = 0; i < decimals; ++i)
        out += char16_t(digitAt(d, d.exponent + i));
    return out;
}

std::u16string exponentText(int exponent, int minDigits, bool plusSign)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (int(digits.size()) < minDigits)
        digits.insert(0, size_t(minDigits) - digits.size(), '0');
    std::u16string out = u"E";
    if (exponent < 0)
        out += u'-';
    else if (plusSign)
        out += u'+';
    return out + ascii(digits);
}

std::u16string generalText(Decimal d, int precision, int expDigits)
{
    roundDigits(d, precision);
    if (d.digits.empty())
        return u"0";
    const char16_t point = FormatSettings().DecimalSeparator;
    std::u16string out;
    if (d.exponent > precision || d.exponent < -4) {
        out += char16_t(d.digits[0]);
        if (d.digits.size() > 1)
            out += point + ascii(d.digits.substr(1));
        return out + exponentText(d.exponent - 1, expDigits, false);
    }
    if (d.exponent <= 0)
        return u"0" + std::u16string(1, point) + std::u16string(size_t(-d.exponent), u'0') + ascii(d.digits);
    out = integerPart(d, false);
    if (int(d.digits.size()) > d.exponent)
        out += point + ascii(d.digits.substr(size_t(d.exponent)));
    return out;
}

std::u16string exponentForm(Decimal d, int precision, int expDigits)
{
    roundDigits(d, precision);
    std::u16string out(1, char16_t(digitAt(d, 0)));
    out += FormatSettings().DecimalSeparator;
    for (int i = 1; i < precision; ++i)
        out += char16_t(digitAt(d, i));
    return out + exponentText(d.digits.empty() ? 0 : d.exponent - 1, expDigits, true);
}

std::u16string fixedText(Decimal d, int precision, int decimals, bool thousands)
{
    roundDecimals(d, precision, decimals);
    std::u16string out = integerPart(d, thousands);
    if (decimals > 0)
        out += FormatSettings().DecimalSeparator + fractionPart(d, decimals);
    return out;
}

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
    Decimal d = toDecimal(v);
    if (d.special)
        return String(d.digits);
    precision = std::clamp(precision, 1, 18);
    std::u16string body;
    switch (format) {
    case ffGeneral:
        body = generalText(d, precision, std::clamp(digits, 0, 4));
        break;
    case ffExponent:
        body = exponentForm(d, precision, std::clamp(digits, 0, 4));
        break;
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
        Decimal rounded = d;
        roundDigits(rounded, precision);
        if (rounded.exponent > precision) {
            body = generalText(d, precision, 0);
            break;
        }
        digits = std::clamp(digits, 0, 18);
        body = fixedText(d, precision, digits, format != ffFixed);
        roundDecimals(d, precision, digits);
        if (format == ffCurrency)
            return String(currencyText(body, d.negative && !d.digits.empty()));
        break;
    }
    }
    // A value that rounds to zero is written without a sign.
    Decimal check = toDecimal(v);
    roundDigits(check, precision);
    const bool zero = body.find_first_not_of(u"0,.E+-") == std::u16string::npos;
    if (d.negative && !check.digits.empty() && !zero)
        body.insert(body.begin(), u'-');
    return String(std::move(body));
}

String FloatToStr(long double v)
{
    return FloatToStrF(v, ffGeneral, 15, 0);
}

String CurrToStr(Currency v)
{
    return FloatToStrF(v.toDouble(), ffGeneral, 19, 0);
}

namespace {

// One section of a FormatFloat mask, taken apart.
struct FloatMask {
    std::u16string text;
    int intPlaceholders = 0;
    int intMinDigits = 0;  // placeholders from the first "0" to the point
    int fracPlaceholders = 0;
    int fracMinDigits = 0;  // up to the last "0" after the point
    bool thousands = false;
    bool scientific = false;
};

std::vector<std::u16string> splitSections(const std::u16string &format)
{
    std::vector<std::u16string> sections(1);
    char16_t quote = 0;
    for (char16_t c : format) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

FloatMask analyse(const std::u16string &text)
{
    FloatMask m;
    m.text = text;
    bool afterPoint = false;
    bool firstZeroSeen = false;
    char16_t quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        switch (c) {
        case u'"':
        case u'\'':
            quote = c;
            break;
        case u'0':
        case u'#':
            if (afterPoint) {
                ++m.fracPlaceholders;
                if (c == u'0')
                    m.fracMinDigits = m.fracPlaceholders;
            } else {
                ++m.intPlaceholders;
                if (c == u'0')
                    firstZeroSeen = true;
                if (firstZeroSeen)
                    ++m.intMinDigits;
            }
            break;
        case u'.':
            afterPoint = true;
            break;
        case u',':
            if (!afterPoint)
                m.thousands = true;
            break;
        case u'E':
        case u'e':
            if (i + 1 < text.size() && (text[i + 1] == u'+' || text[i + 1] == u'-')) {
                m.scientific = true;
                i = text.size();  // the exponent's own placeholders do not count
            }
            break;
        default:
            break;
        }
    }
    return m;
}

std::u16string applyMask(const FloatMask &m, Decimal d, bool withSign)
{
    const TFormatSettings &fs = FormatSettings();
    int exponent = 0;
    if (m.scientific) {
        const int intDigits = std::max(m.intPlaceholders, 1);
        roundDigits(d, intDigits + m.fracPlaceholders);
        if (!d.digits.empty()) {
            exponent = d.exponent - intDigits;
            d.exponent = intDigits;
        }
    } else {
        roundDecimals(d, 18, m.fracPlaceholders);
    }
    // Integer digits, at least intMinDigits of them.
    std::string intDigits;
    for (int i = 0; i < d.exponent; ++i)
        intDigits += digitAt(d, i);
    if (int(intDigits.size()) < m.intMinDigits)
        intDigits.insert(0, size_t(m.intMinDigits) - intDigits.size(), '0');
    // Fraction digits, trailing zeros dropped down to fracMinDigits.
    std::string frac;
    for (int i = 0; i < m.fracPlaceholders; ++i)
        frac += digitAt(d, d.exponent + i);
    while (int(frac.size()) > m.fracMinDigits && frac.back() == '0')
        frac.pop_back();

    std::u16string out;
    if (withSign && (!d.digits.empty()))
        out += u'-';
    const int len = int(intDigits.size());
    const int n = m.intPlaceholders;
    int placeholder = 0;
    int fracIndex = 0;
    bool afterPoint = false;
    auto emitInt = [&](int from, int to) {  // digits [from, to]
        for (int j = std::max(from, 0); j <= to && j < len; ++j) {
            out += char16_t(intDigits[size_t(j)]);
            const int left = len - 1 - j;
            if (m.thousands && left > 0 && left % 3 == 0)
                out += fs.ThousandSeparator;
        }
    };
    char16_t quote = 0;
    const std::u16string &t = m.text;
    for (size_t i = 0; i < t.size(); ++i) {
        const char16_t c = t[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        switch (c) {
        case u'"':
        case u'\'':
            quote = c;
            break;
        case u'0':
        case u'#':
            if (afterPoint) {
                if (fracIndex < int(frac.size()))
                    out += char16_t(frac[size_t(fracIndex)]);
                ++fracIndex;
            } else {
                const int to = placeholder - (n - len);
                emitInt(placeholder == 0 ? 0 : to, to);
                ++placeholder;
            }
            break;
        case u'.':
            if (!afterPoint) {
                if (n == 0)
                    emitInt(0, len - 1);
                afterPoint = true;
                if (!frac.empty())
                    out += fs.DecimalSeparator;
            }
            break;
        case u',':
            break;
        case u'E':
        case u'e':
            if (m.scientific && i + 1 < t.size() && (t[i + 1] == u'+' || t[i + 1] == u'-')) {
                int expDigits = 0;
                size_t j = i + 2;
                while (j < t.size() && t[j] == u'0') {
                    ++expDigits;
                    ++j;
                }
                out += c;
                if (exponent < 0)
                    out += u'-';
                else if (t[i + 1] == u'+')
                    out += u'+';
                std::string e = std::to_string(std::abs(exponent));
                if (int(e.size()) < expDigits)
                    e.insert(0, size_t(expDigits) - e.size(), '0');
                out += ascii(e);
                i = j - 1;
                break;
            }
            out += c;
            break;
        default:
            out += c;
        }
    }
    if (n == 0 && !afterPoint)
        emitInt(0, len - 1);
    return out;
}

bool roundsToZero(const FloatMask &m, Decimal d)
{
    if (m.scientific)
        return d.digits.empty();
    roundDecimals(d, 18, m.fracPlaceholders);
    return d.digits.empty();
}

}  // namespace

String FormatFloat(const String &format, long double v)
{
    Decimal d = toDecimal(v);
    if (d.special)
        return String(d.digits);
    const std::vector<std::u16string> sections = splitSections(format.utf16());
    if (std::all_of(sections.begin(), sections.end(), [](const auto &s) { return s.empty(); }))
        return FloatToStrF(v, ffGeneral, 15, 0);
    auto present = [&](size_t i) { return i < sections.size() && !sections[i].empty(); };

    // The section follows the value as the first section rounds it.
    FloatMask mask = analyse(sections[0]);
    if (roundsToZero(mask, d)) {
        if (present(2))
            return String(applyMask(analyse(sections[2]), Decimal{}, false));
        return String(applyMask(mask, Decimal{}, false));
    }
    if (d.negative && present(1)) {
        d.negative = false;
        return String(applyMask(analyse(sections[1]), d, false));
    }
    return String(applyMask(mask, d, d.negative));
}

String FormatCurr(const String &format, Currency v)
{
    return FormatFloat(format, v.toDouble());
}

bool TryStrToFloat(const String &s, long double &v)
{
    const String t = Trim(s);
    const char16_t point = FormatSettings().DecimalSeparator;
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
        } else if ((c == u'+' || c == u'-') &&
                   (i == 0 || ((u[i - 1] == u'e' || u[i - 1] == u'E') && seenExp))) {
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
    v = std::strtold(ascii.c_str(), &end);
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
    long double v;
    if (!TryStrToFloat(s, v))
        throw EConvertError(Format(PlatformText::InvalidFloat, {s}));
    return v;
}

long double StrToFloatDef(const String &s, long double def)
{
    long double v;
    return TryStrToFloat(s, v) ? v : def;
}

Currency StrToCurr(const String &s)
{
    return Currency(double(StrToFloat(s)));
}
