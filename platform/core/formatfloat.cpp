// FormatFloat: number masks with up to three sections "positive;negative;zero".

#include "platform/core/text.h"

#include "platform/core/decimal.h"
#include "platform/core/formatsettings.h"

#include <algorithm>
#include <vector>

namespace {

// One piece of a mask section.
struct Token {
    enum Kind { Literal, Digit, Point, Exponent } kind;
    std::u16string text;    // Literal: the text; Exponent: "E" or "e"
    bool required = false;  // Digit: "0" rather than "#"
    bool plusSign = false;  // Exponent: "+" rather than "-"
    int expDigits = 0;      // Exponent: the "0"s after the sign
};

// A mask section taken apart once; the counts say how to round and pad.
struct Section {
    // For "#,##0.00" the counts come out as four integer placeholders with one required digit, two
    // decimals both required, and thousands on.
    std::vector<Token> tokens;
    int intPlaceholders = 0;
    int intMinDigits = 0;  // placeholders from the first "0" to the point
    int fracPlaceholders = 0;
    int fracMinDigits = 0;  // up to the last "0" after the point
    bool thousands = false;
    bool scientific = false;

    explicit Section(const std::u16string &text);
};

Section::Section(const std::u16string &text)
{
    bool afterPoint = false;
    bool zeroSeen = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'"' || c == u'\'') {
            const size_t close = text.find(c, i + 1);
            // An unclosed quote runs to the end of the section. The loop's own step then moves
            // past the closing quote.
            const size_t end = close == std::u16string::npos ? text.size() : close;
            tokens.push_back({Token::Literal, text.substr(i + 1, end - i - 1)});
            i = end;
        } else if (c == u'0' || c == u'#') {
            Token digit{Token::Digit, {}};
            digit.required = c == u'0';
            tokens.push_back(digit);
            if (afterPoint) {
                ++fracPlaceholders;
                if (digit.required)
                    fracMinDigits = fracPlaceholders;
            } else {
                ++intPlaceholders;
                zeroSeen = zeroSeen || digit.required;
                // Once a "0" was seen, later "#" places count as required too, so "0##" writes 5
                // as "005".
                if (zeroSeen)
                    ++intMinDigits;
            }
        } else if (c == u'.') {
            // Only the first point makes a token; further ones are dropped.
            if (!afterPoint)
                tokens.push_back({Token::Point, {}});
            afterPoint = true;
        } else if (c == u',') {
            // A comma anywhere before the point turns grouping on and writes nothing at its own
            // place. After the point it has no effect.
            thousands = thousands || !afterPoint;
        } else if ((c == u'E' || c == u'e') && i + 1 < text.size() && (text[i + 1] == u'+' || text[i + 1] == u'-')) {
            Token exponent{Token::Exponent, std::u16string(1, c)};
            exponent.plusSign = text[i + 1] == u'+';
            for (i += 2; i < text.size() && text[i] == u'0'; ++i)
                ++exponent.expDigits;
            // The inner loop stopped on the first character after the zeros; stepping back lets
            // the outer loop's increment land on it.
            --i;
            tokens.push_back(exponent);
            scientific = true;
        } else {
            tokens.push_back({Token::Literal, std::u16string(1, c)});
        }
    }
}

// Semicolons inside quotes do not split. The quotes stay in the text because Section needs them to
// recognise literals, and the result has at least one section, so sections[0] exists.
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

// Rounds d as the section shows it; returns the exponent a scientific section writes.
int roundFor(const Section &m, Decimal &d)
{
    if (!m.scientific) {
        d.roundDecimals(18, m.fracPlaceholders);
        return 0;
    }
    // A scientific section keeps at least one integer digit, even when the mask has no place for
    // it.
    const int intDigits = std::max(m.intPlaceholders, 1);
    d.roundDigits(intDigits + m.fracPlaceholders);
    if (d.isZero())
        return 0;
    // Moves the point so that intDigits digits stand before it. For 1234.5 and "0.00E+00" the
    // value is rounded to 1230 with exponent 4; the written exponent is 4 - 1 = 3 and the result
    // reads 1.23E+03.
    const int exponent = d.exponent - intDigits;
    d.exponent = intDigits;
    return exponent;
}

// Writes d through one section. d is a copy because roundFor changes it, and the sign is written
// only on request and not for a value rounded to zero.
std::u16string apply(const Section &m, Decimal d, bool withSign)
{
    const TFormatSettings &fs = FormatSettings();
    const int exponent = roundFor(m, d);
    std::string intDigits;
    for (int i = 0; i < d.exponent; ++i)
        intDigits += d.digitAt(i);
    // Below 1 there are no integer digits, so only required places bring zeros: 0.5 gives ".50"
    // with "#.00" but "0.50" with "0.00", using the configured separator.
    if (int(intDigits.size()) < m.intMinDigits)
        intDigits.insert(0, size_t(m.intMinDigits) - intDigits.size(), '0');
    std::string frac;
    for (int i = 0; i < m.fracPlaceholders; ++i)
        frac += d.digitAt(d.exponent + i);
    // Drops trailing zeros down to the required decimals: 1.5 with "0.0#" starts as "50" and ends
    // as "5".
    while (int(frac.size()) > m.fracMinDigits && frac.back() == '0')
        frac.pop_back();

    std::u16string out;
    if (withSign && !d.isZero())
        out += u'-';
    const int len = int(intDigits.size());
    // Integer digits [from, to] with thousands separators between groups.
    auto emitInt = [&](int from, int to) {
        // Bounds are cut to the digits that exist, so a placeholder without a digit writes
        // nothing.
        for (int j = std::max(from, 0); j <= to && j < len; ++j) {
            out += char16_t(intDigits[size_t(j)]);
            const int left = len - 1 - j;
            if (m.thousands && left > 0 && left % 3 == 0)
                out += fs.ThousandSeparator;
        }
    };
    // The first integer placeholder also writes the digits the mask has no room for.
    const int shift = m.intPlaceholders - len;
    int placeholder = 0;
    int fracIndex = 0;
    bool afterPoint = false;
    for (const Token &t : m.tokens) {
        switch (t.kind) {
        case Token::Literal: out += t.text; break;
        case Token::Digit:
            if (afterPoint) {
                if (fracIndex < int(frac.size()))
                    out += char16_t(frac[size_t(fracIndex)]);
                ++fracIndex;
            } else {
                // Lines the digits up with the placeholders from the right. For 12345 and "##-##"
                // shift is 4 - 5 = -1: the first place writes "12", the next ones "3", "4" and
                // "5", giving "123-45". For 7 and "###" shift is 2, and only the third place
                // writes.
                const int to = placeholder - shift;
                emitInt(placeholder == 0 ? 0 : to, to);
                ++placeholder;
            }
            break;
        case Token::Point:
            // A mask such as ".00" has no place for integer digits, so they are written just
            // before the point: 12.5 gives 12.50.
            if (m.intPlaceholders == 0)
                emitInt(0, len - 1);
            afterPoint = true;
            // The point appears only when decimals are left, so 3 with "0.##" is just "3".
            if (!frac.empty())
                out += fs.DecimalSeparator;
            break;
        case Token::Exponent: {
            std::string e = std::to_string(std::abs(exponent));
            if (int(e.size()) < t.expDigits)
                e.insert(0, size_t(t.expDigits) - e.size(), '0');
            out += t.text;
            if (exponent < 0)
                out += u'-';
            else if (t.plusSign)
                out += u'+';
            out += std::u16string(e.begin(), e.end());
            break;
        }
        }
    }
    // A section without integer places and without a point still shows the number, after its
    // literal text.
    if (m.intPlaceholders == 0 && !afterPoint)
        emitInt(0, len - 1);
    return out;
}

}  // namespace

String FormatFloat(const String &format, long double v)
{
    Decimal d = Decimal::of(v);
    if (d.special)
        return String(d.digits);
    const std::vector<std::u16string> sections = splitSections(format.utf16());
    // A mask with nothing in it means the general form, the same as FloatToStr.
    if (std::all_of(sections.begin(), sections.end(), [](const auto &s) { return s.empty(); }))
        return FloatToStrF(v, ffGeneral, 15, 0);
    // A section that is absent or empty counts as not given, and the first one takes its place.
    auto present = [&](size_t i) { return i < sections.size() && !sections[i].empty(); };

    // The section follows the value as the first section rounds it.
    const Section first(sections[0]);
    Decimal shown = d;
    // Only the rounded value matters here, not the returned exponent. With "0.00;-0.00;none",
    // 0.004 rounds to zero and so selects the third section.
    roundFor(first, shown);
    if (shown.isZero())
        return String(apply(present(2) ? Section(sections[2]) : first, Decimal{}, false));
    // The negative section gets no automatic minus and must show the sign itself: "0;(0)" writes
    // -5 as "(5)". Without such a section the first one is used with a minus in front.
    if (d.negative && present(1))
        return String(apply(Section(sections[1]), d, false));
    return String(apply(first, d, d.negative));
}

String FormatCurr(const String &format, Currency v) { return FormatFloat(format, v.toDouble()); }
