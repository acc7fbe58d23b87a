#pragma once
// Number types and rounding with the platform's rules: Round takes halves to the even
// neighbour, Trunc cuts toward zero, Currency is a 64-bit integer of ten-thousandths,
// and the 6-byte real keeps a 40-bit significand.

#include <compare>
#include <cstdint>

using Extended = long double;
using Int64 = std::int64_t;
using Word = std::uint16_t;

// Half to even: Round(2.5) = 2, Round(3.5) = 4, Round(-2.5) = -2.
Int64 Round(long double x);
// Toward zero.
Int64 Trunc(long double x);
// The fractional part, with the sign of x.
double Frac(double x);
// The integer part as a float, with the sign of x.
double Int(double x);

// x rounded to the precision of the platform's 6-byte real (40-bit significand, halves to even).
double RoundToReal48(long double x);

// The 6-byte real: every value stored in it is rounded to its precision.
class Real48 {
public:
    Real48() = default;
    Real48(double v) : v_(RoundToReal48(v)) {}
    operator double() const { return v_; }

private:
    double v_ = 0;
};

// Fixed-point money: value × 10000 in 64 bits.
class Currency {
public:
    static constexpr Int64 Scale = 10000;

    constexpr Currency() = default;
    Currency(double v);  // rounds to the nearest ten-thousandth, halves to even
    constexpr Currency(int v) : raw_(Int64(v) * Scale) {}

    static constexpr Currency fromRaw(Int64 raw)
    {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    constexpr Int64 raw() const { return raw_; }
    double toDouble() const { return double(raw_) / Scale; }
    explicit operator double() const { return toDouble(); }

    friend constexpr Currency operator+(Currency a, Currency b) { return fromRaw(a.raw_ + b.raw_); }
    friend constexpr Currency operator-(Currency a, Currency b) { return fromRaw(a.raw_ - b.raw_); }
    friend constexpr Currency operator-(Currency a) { return fromRaw(-a.raw_); }
    friend Currency operator*(Currency a, double f) { return Currency(a.toDouble() * f); }
    friend Currency operator/(Currency a, double f) { return Currency(a.toDouble() / f); }
    Currency &operator+=(Currency o)
    {
        raw_ += o.raw_;
        return *this;
    }
    Currency &operator-=(Currency o)
    {
        raw_ -= o.raw_;
        return *this;
    }
    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) { return a.raw_ <=> b.raw_; }

private:
    Int64 raw_ = 0;
};
