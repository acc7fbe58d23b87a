#pragma once
// A float as decimal digits, rounded the way the platform's float text rounds: the last kept
// digit goes up on a half (12.5 with two digits is 13), unlike Round, which goes to even.

#include <string>

struct Decimal {
    bool negative = false;
    std::string digits;  // value = 0.digits × 10^exponent; no digits means zero
    int exponent = 0;
    bool special = false;  // NaN or infinite; digits then hold the text

    // Seventeen significant digits: every double, and long doubles closely enough.
    static Decimal of(long double v);

    bool isZero() const { return digits.empty(); }
    // The i-th digit (0-based), "0" outside the digits.
    char digitAt(int i) const { return i >= 0 && i < int(digits.size()) ? digits[size_t(i)] : '0'; }
    // Keeps `keep` significant digits.
    void roundDigits(int keep);
    // Rounds to `decimals` places after the point, within `precision` significant digits.
    void roundDecimals(int precision, int decimals);
};
