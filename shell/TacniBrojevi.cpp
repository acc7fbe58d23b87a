/*
 * Turns typed decimal text into a whole number and a count of decimal places, with no
 * floating-point step in between. With a comma as separator, "12,50" becomes 1250 with two
 * decimals. DesetNa gives the power of ten that such a count stands for.
 */
#include "shell/TacniBrojevi.h"

#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

#include <string>

// Zero or a negative n gives 1. The largest power that fits the type is 10^38, so n must not
// exceed 38.
__int128 DesetNa(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::optional<TDecimalni> ProcitajDecimalni(const String &tekst, int najviseCifara, bool sPredznakom)
{
    const std::u16string s = Trim(tekst).utf16();
    const char16_t separator = FormatSettings().DecimalSeparator;
    TDecimalni broj;
    size_t i = 0;
    bool negativan = false;
    if (sPredznakom && !s.empty() && (s[0] == u'-' || s[0] == u'+')) {
        negativan = s[0] == u'-';
        i = 1;
    }
    bool poslijeSeparatora = false;
    int cifara = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == separator && !poslijeSeparatora) {
            poslijeSeparatora = true;
            continue;
        }
        // Leading zeros count as digits too, and the limit is tested before the digit is added to
        // the value.
        if (s[i] < u'0' || s[i] > u'9' || ++cifara > najviseCifara)
            return std::nullopt;
        broj.vrijednost = broj.vrijednost * 10 + (s[i] - u'0');
        if (poslijeSeparatora)
            ++broj.decimale;
    }
    if (cifara == 0)
        return std::nullopt;
    if (negativan)
        broj.vrijednost = -broj.vrijednost;
    return broj;
}
