/*
 * Turns a floating-point number into decimal digits and rounds them as text. Decimal::of takes
 * seventeen significant digits, and the rounding methods then shorten them in place, carrying
 * upward where needed. Trailing zeros are stripped after each step, so zero always ends up with no
 * digits and exponent 0.
 */
#include "platform/core/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void stripTrailingZeros(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

}  // namespace

Decimal Decimal::of(long double v)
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
    // A value a double holds exactly (nearly every value there is to show) takes the exact
    // conversion of doubles, which writes the same digits as printf's of long doubles in a
    // fraction of its time.
    if (const double exact = double(std::fabs(v)); exact == std::fabs(v))
        *std::to_chars(buf, buf + sizeof buf - 1, exact, std::chars_format::scientific, 16).ptr = '\0';
    else
        std::snprintf(buf, sizeof buf, "%.16Le", std::fabs(v));
    d.digits = std::string(1, buf[0]) + std::string(buf + 2, 16);
    // Scientific text has one digit before the point while `digits` starts after it, hence the +
    // 1: 1.25e+01 becomes "125" with exponent 2.
    d.exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    stripTrailingZeros(d);
    return d;
}

void Decimal::roundDigits(int keep)
{
    if (special || int(digits.size()) <= keep)
        return;
    // The number lies wholly below the place before the rounding position, so it becomes zero.
    if (keep < 0) {
        digits.clear();
    } else {
        const bool up = digits[size_t(keep)] >= '5';
        digits.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[size_t(i)] == '9')
                digits[size_t(i--)] = '0';
            if (i >= 0) {
                ++digits[size_t(i)];
            } else {
                // All kept digits were nines, or none were kept: 9.99 to two digits turns "99"
                // into "00", then "10" with exponent 2.
                digits.insert(digits.begin(), '1');
                digits.resize(size_t(std::max(keep, 1)));
                ++exponent;
            }
        }
    }
    stripTrailingZeros(*this);
}

void Decimal::roundDecimals(int precision, int decimals)
{
    roundDigits(precision);
    // `exponent` digits stand before the point: 0.125 to two decimals keeps 0 + 2 digits and gives
    // 0.13.
    roundDigits(exponent + decimals);
}
