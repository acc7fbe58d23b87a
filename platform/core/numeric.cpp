#include "platform/core/numeric.h"

#include "platform/core/errors.h"

#include <cmath>

namespace {

// Past ±2^63 a long double holds whole numbers only, so a value within these bounds stays
// within them when it is rounded.
void checkInt64(long double x)
{
    if (!std::isfinite(x) || x >= 9223372036854775808.0L || x < -9223372036854775808.0L)
        throw EInvalidOp("Invalid floating point operation");
}

}  // namespace

// Both convert with llrintl, which rounds in the current rounding mode (to nearest, ties to even,
// as rintl does): a cast of a long double truncates by switching the x87 rounding mode and back,
// which costs more than the rest of the conversion, and the report engine converts every
// coordinate it draws.
Int64 Round(long double x)
{
    checkInt64(x);
    return std::llrintl(x);
}

Int64 Trunc(long double x)
{
    checkInt64(x);
    const Int64 nearest = std::llrintl(x);
    return x >= 0 ? nearest - (nearest > x) : nearest + (nearest < x);
}

double Frac(double x) { return x - std::trunc(x); }

double Int(double x) { return std::trunc(x); }

double RoundToReal48(long double x)
{
    if (x == 0 || !std::isfinite(x))
        return double(x);
    int exponent = 0;
    const long double m = std::frexp(x, &exponent);  // 0.5 <= |m| < 1
    return double(std::ldexp(std::nearbyintl(std::ldexp(m, 40)), exponent - 40));
}

Currency::Currency(double v) : raw_(Round((long double)v * Scale)) {}
