/*
 * Turns decimal text into Oracle's spelling of a number, and text or doubles into whole numbers
 * for integer buffers. The text path reduces a number to its significant digits and a point
 * position, rounds, drops trailing zeros and then picks the fixed or the scientific form. On the
 * integer path a wholeNumberOf overload fills in sign, magnitude and overflow flag; `fits` has to
 * accept the target size before `store` writes. No state is kept between calls.
 */
#include "oci/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace oci {

namespace {

constexpr size_t kSignificantDigits = 40;
constexpr long kFixedWidth = 64;

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Rounds the digits to `keep`, half away from zero; a carry out of the first digit moves the
// point one place on.
void roundDigits(std::string &digits, long &point, size_t keep)
{
    if (digits.size() <= keep)
        return;
    // One digit decides: whatever follows it cannot change a rounding of halves away from zero.
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up)
        return;
    for (size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    // Reached when all kept digits were 9: "999" kept to 2 becomes "00", then "100", then "10",
    // and 0.999 reads as 0.10 × 10^1.
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++point;
}

template <typename T>
void storeBits(void *out, unsigned long long bits)
{
    const auto x = static_cast<T>(bits);
    std::memcpy(out, &x, sizeof x);
}

}  // namespace

double shortDecimal(long long digits, int scale, bool negative)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // `scale` indexes the table directly, so it must be 0 to 15. The sign is applied last, so a
    // negative zero gives -0.0.
    const double d = static_cast<double>(digits) / powers[scale];
    return negative ? -d : d;
}

std::string oracleNumberText(std::string_view t)
{
    // The value is 0.<digits> × 10^point, the digits without leading zeros.
    size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    std::string digits;
    long point = 0;
    bool any = false, pastPoint = false;
    for (; i < t.size(); ++i) {
        if (isDecimalDigit(t[i])) {
            any = true;
            // Leading zeros are dropped, but those after the point still count: "0.05" gives
            // digits "5" and point -1, that is 0.5 × 10^-1.
            if (digits.empty() && t[i] == '0') {
                point -= pastPoint;
                continue;
            }
            digits += t[i];
            point += !pastPoint;
        } else if (t[i] == '.' && !pastPoint) {
            pastPoint = true;
        } else {
            break;
        }
    }
    if (!any)
        return std::string(t);
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E')
            return std::string(t);
        const char *from = t.data() + i + 1, *end = t.data() + t.size();
        // std::from_chars accepts a minus sign but no plus, so the plus is skipped here.
        if (from < end && *from == '+')
            ++from;
        int exponent = 0;
        const auto read = std::from_chars(from, end, exponent);
        if (read.ec != std::errc{} || read.ptr != end)
            return std::string(t);
        point += exponent;
    }
    roundDigits(digits, point, kSignificantDigits);
    // Trimming follows the rounding because a carry can leave new zeros. `point` stays, so "100"
    // is held as "1" with point 3 and gets its zeros back below.
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return "0";  // no negative zero

    const long n = long(digits.size());
    // Length of the fixed form, sign included: "-123.45" has n = 5 and point = 3, so 1 + 6 = 7.
    const long fixedWidth = negative + (point >= n ? point : point > 0 ? n + 1 : n + 1 - point);
    std::string out = negative ? "-" : "";
    if (fixedWidth <= kFixedWidth) {
        if (point >= n) {
            out += digits;
            out.append(size_t(point - n), '0');
        } else if (point > 0) {
            out.append(digits, 0, size_t(point));
            out += '.';
            out.append(digits, size_t(point));
        } else {
            out += '.';
            out.append(size_t(-point), '0');
            out += digits;
        }
        return out;
    }
    out += digits[0];
    if (n > 1) {
        out += '.';
        out.append(digits, 1);
    }
    // The mantissa shows one digit before the point where 0.<digits> has none, hence one less.
    const long exponent = point - 1;
    out += exponent < 0 ? "E-" : "E+";
    const std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (e.size() < 2)
        out += '0';
    out += e;
    return out;
}

bool WholeNumber::fits(int bytes, bool isUnsigned) const
{
    if (tooLarge)
        return false;
    const int bits = 8 * bytes;
    // Shifting a 64-bit value by 64 is undefined, so eight bytes take the constant.
    const unsigned long long top = bits >= 64 ? ULLONG_MAX : (1ull << bits) - 1;
    // "-0.4" rounds to magnitude 0 with `negative` set, and still fits an unsigned integer.
    if (isUnsigned)
        return magnitude == 0 || (!negative && magnitude <= top);
    const unsigned long long high = top >> 1;
    // The negative side reaches one further: in one byte `high` is 127, yet -128 fits.
    return negative ? magnitude <= high + 1 : magnitude <= high;
}

void WholeNumber::store(void *out, int bytes) const
{
    // Unsigned subtraction wraps modulo 2^64, and the low bytes are the two's complement at each
    // width: -5 in one byte is 251.
    const unsigned long long bits = negative ? 0ull - magnitude : magnitude;
    switch (bytes) {
    case 1: storeBits<std::uint8_t>(out, bits); break;
    case 2: storeBits<std::uint16_t>(out, bits); break;
    case 4: storeBits<std::uint32_t>(out, bits); break;
    default: storeBits<std::uint64_t>(out, bits); break;
    }
}

bool wholeNumberOf(std::string_view t, WholeNumber &n)
{
    n = WholeNumber{};
    size_t i = 0;
    if (i < t.size() && t[i] == '-') {
        n.negative = true;
        ++i;
    }
    const size_t whole = i;
    for (; i < t.size() && isDecimalDigit(t[i]); ++i) {
        const unsigned d = unsigned(t[i] - '0');
        // Tests before multiplying, so the magnitude never wraps. After an overflow the loop goes
        // on, because the rest of the text must still be checked.
        if (n.magnitude > (ULLONG_MAX - d) / 10)
            n.tooLarge = true;
        else
            n.magnitude = n.magnitude * 10 + d;
    }
    bool any = i > whole;
    if (i < t.size() && t[i] == '.') {
        const size_t fraction = ++i;
        while (i < t.size() && isDecimalDigit(t[i]))
            ++i;
        any = any || i > fraction;
        // The first fraction digit is enough: "2.5" gives 3, "2.49" gives 2.
        if (i > fraction && t[fraction] >= '5') {
            if (n.magnitude == ULLONG_MAX)
                n.tooLarge = true;
            else
                ++n.magnitude;
        }
    }
    return any && i == t.size();
}

WholeNumber wholeNumberOf(double d)
{
    WholeNumber n;
    n.negative = d < 0;
    const double m = std::round(std::fabs(d));
    // Converting a double outside the target's range is undefined, so the bound is tested first.
    if (m < 18446744073709551616.0)  // 2^64; false for NaN
        n.magnitude = static_cast<unsigned long long>(m);
    else
        n.tooLarge = true;
    return n;
}

}  // namespace oci
