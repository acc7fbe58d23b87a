#pragma once
// Numbers as Oracle hands them to a caller's buffer: as text, and as a whole number for an
// integer buffer.

#include <string>
#include <string_view>

namespace oci {

// Oracle's text of a number given as decimal text ("-123.4500", "1e+125"): at most 40
// significant digits (rounded half away from zero), no leading zero before the point and no
// trailing zeros after it (".5", "-12.25", "100"), and in scientific notation ("1E+125",
// "-1.5E-130") when the fixed form would be longer than 64 characters. A text that is no such
// number (NaN, Infinity) is returned as it is.
std::string oracleNumberText(std::string_view decimal);

// The decimal `digits` / 10^`scale`, negated when `negative`, as the nearest double: at most 15
// digits and a scale of at most 15, so that both are exact doubles and one division rounds as a
// full decimal reader would.
double shortDecimal(long long digits, int scale, bool negative);

// A number rounded to a whole one (half away from zero), by sign and magnitude.
struct WholeNumber {
    bool negative = false;
    unsigned long long magnitude = 0;
    bool tooLarge = false;  // beyond 2^64 - 1 either way

    // Whether it fits an integer of `bytes` bytes (1, 2, 4 or 8), signed or unsigned.
    bool fits(int bytes, bool isUnsigned) const;
    // Its two's complement in `bytes` bytes at `out`, in the machine's order; it must fit.
    void store(void *out, int bytes) const;
};

// The whole number of a plain decimal text ("-12", "2.5"), exactly; false for any other text.
bool wholeNumberOf(std::string_view decimal, WholeNumber &n);
// The whole number nearest to `d`; too large for NaN and the infinities.
WholeNumber wholeNumberOf(double d);

}  // namespace oci
