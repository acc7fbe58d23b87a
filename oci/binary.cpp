#include "oci/binary.h"

#include "oci/numbers.h"
#include "oci/pgtypes.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>

namespace oci {

namespace {

// Days from 1970-01-01 to 2000-01-01, where the server counts dates and times from.
constexpr std::int64_t kEpochDays = 10957;
constexpr std::int64_t kMicrosPerDay = 86'400'000'000;

std::int64_t bigEndian(const char *data, int bytes)
{
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | static_cast<unsigned char>(data[i]);
    const int unused = 64 - 8 * bytes;  // sign-extended from its own width
    return unused ? static_cast<std::int64_t>(v << unused) >> unused : static_cast<std::int64_t>(v);
}

// `n` (not negative) in at least `width` digits, with leading zeros.
void appendPadded(std::string &out, std::int64_t n, int width)
{
    char buf[24];
    const char *end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    out.append(static_cast<size_t>(std::max<std::ptrdiff_t>(width - (end - buf), 0)), '0');
    out.append(buf, static_cast<size_t>(end - buf));
}

// A numeric's parts: base-10000 digits, the weight of the first, sign and display scale.
struct Numeric {
    const char *data;
    int length;
    int ndigits, weight, dscale;
    std::uint16_t sign;

    Numeric(const char *d, int n) : data(d), length(n)
    {
        const bool whole = n >= 8;
        // unsigned: the largest numerics have more than 32767 digits
        ndigits = whole ? static_cast<int>(static_cast<std::uint16_t>(bigEndian(d, 2))) : 0;
        weight = whole ? static_cast<int>(bigEndian(d + 2, 2)) : 0;
        sign = whole ? static_cast<std::uint16_t>(bigEndian(d + 4, 2)) : 0;
        dscale = whole ? static_cast<int>(bigEndian(d + 6, 2)) : 0;
    }
    bool special() const { return sign != 0x0000 && sign != 0x4000; }  // NaN, the infinities
    bool negative() const { return sign == 0x4000; }
    // The base-10000 digit at `i` (counted from the first), 0 outside those sent.
    int digit(int i) const
    {
        return i >= 0 && i < ndigits && 8 + 2 * i + 2 <= length ? static_cast<int>(bigEndian(data + 8 + 2 * i, 2)) : 0;
    }
    // The decimal digit `k` places after the point.
    int fractionDigit(int k) const
    {
        static constexpr int place[] = {1000, 100, 10, 1};
        return digit(weight + 1 + k / 4) / place[k % 4] % 10;
    }
    // The digits of its text before the point: at least one.
    int integerDigits() const
    {
        if (weight < 0)
            return 1;
        const int first = digit(0);
        return 4 * weight + (first >= 1000 ? 4 : first >= 100 ? 3 : first >= 10 ? 2 : 1);
    }
};

// The server's text of a numeric: the digits before the point (at least "0"), then exactly its
// display scale of digits after it.
std::string numericText(const Numeric &n)
{
    switch (n.sign) {
    case 0xC000: return "NaN";
    case 0xD000: return "Infinity";
    case 0xF000: return "-Infinity";
    default: break;
    }
    std::string out;
    if (n.negative())
        out += '-';
    out += std::to_string(n.weight < 0 ? 0 : n.digit(0));
    for (int i = 1; i <= n.weight; ++i)
        appendPadded(out, n.digit(i), 4);
    if (n.dscale > 0) {
        out += '.';
        for (int k = 0; k < n.dscale; ++k)
            out += static_cast<char>('0' + n.fractionDigit(k));
    }
    return out;
}

struct Civil {
    std::int64_t year, month, day;  // the year astronomical: 0 is 1 BC
};

// The proleptic Gregorian date of a day counted from 2000-01-01 (Hinnant's civil_from_days).
Civil civil(std::int64_t days)
{
    const std::int64_t z = days + kEpochDays + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (month <= 2), month, doy - (153 * mp + 2) / 5 + 1};
}

// A date or timestamp as days from 2000-01-01 and microseconds into its day; false for the
// infinities.
bool dayAndTime(const PgValue &v, std::int64_t &days, std::int64_t &micros)
{
    if (v.kind == PgKind::Date) {
        days = bigEndian(v.text, 4);
        micros = 0;
        return days != INT32_MIN && days != INT32_MAX;
    }
    const std::int64_t at = bigEndian(v.text, 8);
    if (at == INT64_MIN || at == INT64_MAX)
        return false;
    days = at / kMicrosPerDay;
    micros = at - days * kMicrosPerDay;
    if (micros < 0) {
        micros += kMicrosPerDay;
        --days;
    }
    return true;
}

// "YYYY-MM-DD[ HH:MM:SS[.ffffff]][ BC]", the fraction without its trailing zeros.
std::string dateTimeText(const PgValue &v)
{
    std::int64_t days = 0, micros = 0;
    if (!dayAndTime(v, days, micros))
        return bigEndian(v.text, v.kind == PgKind::Date ? 4 : 8) > 0 ? "infinity" : "-infinity";
    const Civil d = civil(days);
    std::string out;
    appendPadded(out, d.year > 0 ? d.year : 1 - d.year, 4);
    out += '-';
    appendPadded(out, d.month, 2);
    out += '-';
    appendPadded(out, d.day, 2);
    if (v.kind == PgKind::Timestamp) {
        const std::int64_t seconds = micros / 1'000'000;
        out += ' ';
        appendPadded(out, seconds / 3600, 2);
        out += ':';
        appendPadded(out, seconds / 60 % 60, 2);
        out += ':';
        appendPadded(out, seconds % 60, 2);
        if (const std::int64_t fraction = micros % 1'000'000) {
            out += '.';
            appendPadded(out, fraction, 6);
            out.erase(out.find_last_not_of('0') + 1);
        }
    }
    if (d.year <= 0)
        out += " BC";
    return out;
}

}  // namespace

bool readsBinary(Oid type)
{
    using namespace pgtype;
    switch (type) {
    case kBool:
    case kName:
    case kInt8:
    case kInt2:
    case kInt4:
    case kText:
    case kBpchar:
    case kVarchar:
    case kDate:
    case kTimestamp:
    case kNumeric: return true;
    default: return false;
    }
}

std::string binaryText(const PgValue &v)
{
    switch (v.kind) {
    case PgKind::Bool: return v.length >= 1 && v.text[0] ? "t" : "f";
    case PgKind::Integer: return std::to_string(bigEndian(v.text, v.length));
    case PgKind::Numeric: return numericText(Numeric(v.text, v.length));
    case PgKind::Date:
    case PgKind::Timestamp: return dateTimeText(v);
    default: return std::string(v.text, static_cast<size_t>(v.length));  // text: the same bytes
    }
}

bool binaryInteger(const PgValue &v, std::int64_t &n)
{
    if (!v.binary || v.null || v.kind != PgKind::Integer)
        return false;
    n = bigEndian(v.text, v.length);
    return true;
}

bool binaryNumber(const PgValue &v, double &d)
{
    std::int64_t whole = 0;
    if (binaryInteger(v, whole)) {
        d = static_cast<double>(whole);
        return true;
    }
    if (!v.binary || v.null || v.kind != PgKind::Numeric)
        return false;
    const Numeric n(v.text, v.length);
    // as the text of at most 15 digits reads: all its digits as one whole number and its scale
    if (n.special() || n.integerDigits() + n.dscale > 15)
        return false;
    long long digits = 0;
    for (int i = 0; i <= n.weight; ++i)
        digits = digits * 10000 + n.digit(i);
    for (int k = 0; k < n.dscale; ++k)
        digits = digits * 10 + n.fractionDigit(k);
    d = shortDecimal(digits, n.dscale, n.negative());
    return true;
}

bool binaryDate(const PgValue &v, unsigned char out[7])
{
    std::int64_t days = 0, micros = 0;
    if (!v.binary || v.null || (v.kind != PgKind::Date && v.kind != PgKind::Timestamp) || !dayAndTime(v, days, micros))
        return false;
    const Civil d = civil(days);
    if (d.year < -4712 || d.year > 9999)
        return false;
    const std::int64_t seconds = micros / 1'000'000;
    out[0] = static_cast<unsigned char>(d.year / 100 + 100);
    out[1] = static_cast<unsigned char>(d.year % 100 + 100);
    out[2] = static_cast<unsigned char>(d.month);
    out[3] = static_cast<unsigned char>(d.day);
    out[4] = static_cast<unsigned char>(seconds / 3600 + 1);
    out[5] = static_cast<unsigned char>(seconds / 60 % 60 + 1);
    out[6] = static_cast<unsigned char>(seconds % 60 + 1);
    return true;
}

}  // namespace oci
