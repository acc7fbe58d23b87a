#include "platform/core/numeric.h"

#include "platform/core/errors.h"

#include <cfenv>
#include <cmath>

namespace {

Int64 checkedInt64(long double r)
{
    if (!std::isfinite(r) || r >= 9223372036854775808.0L || r < -9223372036854775808.0L)
        throw EInvalidOp("Invalid floating point operation");
    return Int64(r);
}

}  // namespace

Int64 Round(long double x)
{
    // Round-to-nearest is the default rounding mode, which ties to even. rintl rounds as
    // nearbyintl does, without saving and restoring the floating-point state around it.
    return checkedInt64(std::rintl(x));
}

Int64 Trunc(long double x) { return checkedInt64(std::truncl(x)); }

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

Currency::Currency(double v) : raw_(checkedInt64(std::nearbyintl((long double)v * Scale))) {}
