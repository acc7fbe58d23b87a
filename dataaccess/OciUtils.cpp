/*
 * Stateless helpers that pack version texts into numbers, match masks, search text backwards and
 * compare variants with tolerance. They share no data and can be called in any order. Only mask
 * matching has two stages: MatchMask settles the trivial cases and folds case, then Matcher walks
 * value and mask side by side, calling itself to try later positions after a wildcard.
 */
#include "dataaccess/OciUtils.h"

#include "platform/core/text.h"
#include "platform/core/variant.h"

#include <cmath>

int VersionToNumber(const String &text)
{
    String rest = text;
    int result = 0;
    for (int step = 0; step < 5; ++step) {
        // The shift happens even when no text is left, so "8.1.7" gives 801070000 and compares
        // correctly with full five-group versions. Groups after the fifth are ignored.
        result *= 100;
        if (rest.IsEmpty())
            continue;
        const int dot = Pos(".", rest);
        const String part = dot > 0 ? Copy(rest, 1, dot - 1) : rest;
        result += StrToInt(Trim(part));
        rest = dot > 0 ? Copy(rest, dot + 1, rest.Length()) : String();
    }
    return result;
}

namespace {

struct Matcher {
    const String &value;
    const String &mask;
    char16_t anyString, anyChar, escape;

    // Positions are 1-based; a position past the end means that text has ended.
    bool match(int v, int m) const
    {
        const int vLen = value.Length(), mLen = mask.Length();
        while (v <= vLen && m <= mLen) {
            const char16_t mc = mask[m];
            if (mc == escape) {
                // an escaped character matches only itself, never as a wildcard
                ++m;
                if (m > mLen || mask[m] != value[v])
                    return false;
            } else if (mc != anyChar && (mc == anyString || mc != value[v])) {
                break;
            }
            ++v;
            ++m;
        }
        // A literal mismatch also ends the loop above. It gets past this test to the final return,
        // which fails because mask text remains.
        if (m <= mLen && mask[m] == anyString) {
            for (; m <= mLen && (mask[m] == anyString || mask[m] == anyChar); ++m) {
                if (mask[m] == anyChar) {
                    if (v > vLen)
                        return false;
                    ++v;
                }
            }
            if (m > mLen)
                return true;
            // An escaped character is compared as itself, not as the escape.
            const char16_t next = mask[m] == escape && m < mLen ? mask[m + 1] : mask[m];
            // Each place where the next literal occurs is tried in turn. For "abcbd" and "a%bd",
            // with % as anyString, the b at 2 fails on c, then the b at 4 succeeds.
            for (; v <= vLen; ++v)
                if (value[v] == next && match(v, m))
                    return true;
            return false;
        }
        return v > vLen && m > mLen;
    }
};

}  // namespace

bool MatchMask(const String &value, const String &mask, bool ignoreCase, char16_t anyString, char16_t anyChar,
               char16_t escape)
{
    // Tested first because a lone anyString accepts even an empty value, which the next check
    // rejects.
    if (mask == String(1, anyString))
        return true;
    if (mask.IsEmpty() || value.IsEmpty())
        return false;
    if (ignoreCase) {
        // Matcher keeps references, so the folded copies need names that outlive the match.
        const String v = AnsiUpperCase(value), m = AnsiUpperCase(mask);
        return Matcher{v, m, anyString, anyChar, escape}.match(1, 1);
    }
    return Matcher{value, mask, anyString, anyChar, escape}.match(1, 1);
}

int LastPos(const String &text, const String &sub)
{
    if (text.IsEmpty() || sub.IsEmpty())
        return 0;
    const auto pos = text.utf16().rfind(sub.utf16());
    return pos == std::u16string::npos ? 0 : int(pos) + 1;
}

bool VariantsEqual(const Variant &a, const Variant &b)
{
    // The array and by-reference flags do not count.
    constexpr int typeMask = 0x0FFF;
    const int typeA = VarType(a) & typeMask, typeB = VarType(b) & typeMask;
    if (typeA != typeB)
        return false;
    switch (typeA) {
    // The tolerance is one second as a fraction of a day, 1/86400.
    case varDate: return std::fabs(double(a.AsDateTime()) - double(b.AsDateTime())) <= 1.1574074074074073e-05;
    case varDouble: return std::fabs(a.AsFloat() - b.AsFloat()) <= 1e-10;
    case varEmpty:
    case varNull: return true;
    default: return a == b;
    }
}
