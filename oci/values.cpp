#include "oci/values.h"

#include "oci/binary.h"
#include "oci/numbers.h"
#include "oci/pgtypes.h"
#include "oci/oraerror.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace oci {

namespace {

using namespace pgtype;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string decodeBytea(const char *t, int n)
{
    std::string out;
    if (n >= 2 && t[0] == '\\' && t[1] == 'x') {
        out.reserve((n - 2) / 2);
        for (int i = 2; i + 1 < n; i += 2)
            out += static_cast<char>(hexDigit(t[i]) * 16 + hexDigit(t[i + 1]));
    } else {
        out.assign(t, n);
    }
    return out;
}

// A plain decimal text ("-1234.56") of at most 15 digits as the nearest double; false for
// anything else.
bool plainDecimal(const char *t, const char *end, double &d)
{
    const bool negative = t < end && *t == '-';
    long long digits = 0;
    int count = 0, scale = 0;
    bool point = false;
    for (t += negative; t < end; ++t) {
        if (*t >= '0' && *t <= '9') {
            digits = digits * 10 + (*t - '0');
            scale += point;
            if (++count > 15)
                return false;
        } else if (*t == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    d = shortDecimal(digits, scale, negative);
    return true;
}

// The value in text form: a binary one's made in `text`, but for a text, whose bytes are the
// same either way.
PgValue textual(const PgValue &v, std::string &text)
{
    if (!v.binary || v.null || v.kind == PgKind::Text)
        return PgValue{v.text, v.length, v.null, v.kind, false};
    text = binaryText(v);
    return PgValue{text.data(), static_cast<int>(text.size()), false, v.kind, false};
}

// The 7-byte DATE of a value; false when it is none.
bool dateOf(const PgValue &v, unsigned char out[7])
{
    if (v.binary && (v.kind == PgKind::Date || v.kind == PgKind::Timestamp))
        return binaryDate(v, out);
    std::string text;
    const PgValue t = textual(v, text);
    return toOracleDate(t.text, t.length, out);
}

// A number from the value's text; Bool counts as 1 / 0.
double numberOf(const PgValue &v)
{
    if (v.kind == PgKind::Bool)
        return (v.binary ? v.text[0] != 0 : v.text[0] == 't') ? 1 : 0;
    if (double d = 0; binaryNumber(v, d))
        return d;
    if (v.binary) {
        std::string text;
        return numberOf(textual(v, text));
    }
    // The server's own number texts are read where they lie; an integer as an integer.
    const char *end = v.text + v.length;
    if (v.kind == PgKind::Integer) {
        long long n = 0;
        if (std::from_chars(v.text, end, n).ptr == end)
            return static_cast<double>(n);
    } else if (v.kind != PgKind::Text) {
        double d = 0;
        if (plainDecimal(v.text, end, d) || std::from_chars(v.text, end, d).ptr == end)
            return d;
    }
    std::string s(v.text, v.length);
    // a decimal comma, as the clerks write numbers
    if (v.kind == PgKind::Text)
        for (auto &c : s)
            if (c == ',')
                c = '.';
    // from_chars: the process locale (a Qt program sets it, with a decimal comma) plays no part
    const auto first = s.find_first_not_of(" +");
    const auto last = s.find_last_not_of(' ');
    double d = 0;
    if (first == std::string::npos ||
        std::from_chars(s.data() + first, s.data() + last + 1, d).ptr != s.data() + last + 1)
        raise(Ora::InvalidNumber);
    return d;
}

[[noreturn]] void badSize() { raise(Ora::UnsupportedDatatype); }

void setLength(const Element &e, size_t n)
{
    if (e.length)
        *e.length = static_cast<ub2>(std::min<size_t>(n, 65535));
}

// The type PostgreSQL gives the whole number `digits` written as a literal.
Oid literalType(const std::string &digits)
{
    const char *begin = digits.data(), *end = begin + digits.size();
    int integer = 0;
    long long big = 0;
    if (const auto r = std::from_chars(begin, end, integer); r.ec == std::errc() && r.ptr == end)
        return kInt4;
    if (const auto r = std::from_chars(begin, end, big); r.ec == std::errc() && r.ptr == end)
        return kInt8;
    return kNumeric;
}

// The type a text bound is read as where a number is wanted (an operand of arithmetic, a number
// function's argument), as Oracle converts it there: that of its digits when it is a number as
// Oracle writes one (blanks around it, a sign, a point, an exponent: ' 2.5', '-1e3'), else 0, a
// text the server refuses as a number where it meets one.
Oid textNumberType(std::string_view text)
{
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, last - first + 1);
    size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    const auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    size_t mantissa = digits();
    const bool point = i < text.size() && text[i] == '.';
    if (point) {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return 0;
    const bool exponent = i < text.size() && (text[i] == 'e' || text[i] == 'E');
    if (exponent) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return 0;
    }
    if (i != text.size())
        return 0;
    if (point || exponent)
        return kNumeric;
    return literalType(std::string(text.substr(text[0] == '+' ? 1 : 0)));
}

// A bound whole number of the width of Signed, read as signed or unsigned. Each reading keeps
// its own type up to the text: a signed and an unsigned int met in one expression become
// unsigned, and -1 would reach the server as 4294967295.
template <typename Signed>
std::string integerText(const char *in, bool isUnsigned)
{
    if (isUnsigned) {
        std::make_unsigned_t<Signed> x;
        std::memcpy(&x, in, sizeof x);
        return std::to_string(x);
    }
    Signed x;
    std::memcpy(&x, in, sizeof x);
    return std::to_string(x);
}

// "YYYY-MM-DD HH:MI:SS" of a date of our era, written digit by digit: an array insert makes
// one for every row and date column.
std::string dateText(int year, const unsigned char *b)
{
    std::string out = "0000-00-00 00:00:00";
    auto put = [&out](size_t at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            out[at + size_t(i)] = static_cast<char>('0' + value % 10);
    };
    put(0, year, 4);
    put(5, b[2], 2);
    put(8, b[3], 2);
    put(11, b[4] - 1, 2);
    put(14, b[5] - 1, 2);
    put(17, b[6] - 1, 2);
    return out;
}

}  // namespace

PgKind pgKind(Oid type)
{
    switch (type) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return PgKind::Integer;
    case kNumeric: return PgKind::Numeric;
    case kFloat4:
    case kFloat8: return PgKind::Float;
    case kBool: return PgKind::Bool;
    case kDate: return PgKind::Date;
    case kTimestamp:
    case kTimestampTz: return PgKind::Timestamp;
    case kBytea: return PgKind::Bytea;
    default: return PgKind::Text;
    }
}

namespace {

// `count` digits at `t` as a number; -1 when one of them is no digit.
int fixedDigits(const char *t, int count)
{
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (t[i] < '0' || t[i] > '9')
            return -1;
        n = n * 10 + (t[i] - '0');
    }
    return n;
}

// The text the server writes for a date or timestamp in ISO style: "YYYY-MM-DD", optionally
// followed by " HH:MM:SS" and a fraction or a time zone. Anything else (another style, a
// text value, a date before Christ) is left to the general reader.
bool isoDate(const char *t, int n, int parts[6])
{
    if (n < 10 || t[4] != '-' || t[7] != '-')
        return false;
    parts[0] = fixedDigits(t, 4);
    parts[1] = fixedDigits(t + 5, 2);
    parts[2] = fixedDigits(t + 8, 2);
    parts[3] = parts[4] = parts[5] = 0;
    if (n > 10) {
        if (n < 19 || t[10] != ' ' || t[13] != ':' || t[16] != ':')
            return false;
        parts[3] = fixedDigits(t + 11, 2);
        parts[4] = fixedDigits(t + 14, 2);
        parts[5] = fixedDigits(t + 17, 2);
        for (int i = 19; i < n; ++i)
            if ((t[i] < '0' || t[i] > '9') && t[i] != '.' && t[i] != ':' && t[i] != '+' && t[i] != '-')
                return false;
    }
    return parts[0] >= 0 && parts[1] >= 0 && parts[2] >= 0 && parts[3] >= 0 && parts[4] >= 0 && parts[5] >= 0;
}

}  // namespace

bool toOracleDate(const char *text, int length, unsigned char out[7])
{
    int p[6];
    if (!isoDate(text, length, p)) {
        p[3] = p[4] = p[5] = 0;
        std::string t(text, length);
        if (std::sscanf(t.c_str(), "%d-%d-%d %d:%d:%d", &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]) < 3 &&
            std::sscanf(t.c_str(), "%d.%d.%d %d:%d:%d", &p[2], &p[1], &p[0], &p[3], &p[4], &p[5]) < 3)
            return false;
        if (t.size() > 3 && t.compare(t.size() - 3, 3, " BC") == 0)
            p[0] = 1 - p[0];
    }
    const int y = p[0], mo = p[1], d = p[2];
    if (y < -4712 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31)
        return false;
    out[0] = static_cast<unsigned char>(y / 100 + 100);
    out[1] = static_cast<unsigned char>(y % 100 + 100);
    out[2] = static_cast<unsigned char>(mo);
    out[3] = static_cast<unsigned char>(d);
    out[4] = static_cast<unsigned char>(p[3] + 1);
    out[5] = static_cast<unsigned char>(p[4] + 1);
    out[6] = static_cast<unsigned char>(p[5] + 1);
    return true;
}

std::string serverText(const PgValue &v)
{
    std::string text;
    const PgValue t = textual(v, text);
    return std::string(t.text, size_t(t.length));
}

std::string characterForm(const PgValue &v)
{
    if (v.binary && v.kind != PgKind::Text) {
        std::string text;
        return characterForm(textual(v, text));
    }
    switch (v.kind) {
    case PgKind::Numeric:
    case PgKind::Float: return oracleNumberText({v.text, size_t(v.length)});
    case PgKind::Bool: return v.text[0] == 't' ? "1" : "0";
    case PgKind::Bytea: {
        static const char digits[] = "0123456789ABCDEF";
        const std::string raw = decodeBytea(v.text, v.length);
        std::string hex;
        hex.reserve(raw.size() * 2);
        for (unsigned char c : raw) {
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        return hex;
    }
    case PgKind::Date:
    case PgKind::Timestamp: {
        unsigned char d[7];
        if (!toOracleDate(v.text, v.length, d))
            return std::string(v.text, v.length);
        char buf[32];
        const int year = (d[0] - 100) * 100 + (d[1] - 100);
        if (d[4] == 1 && d[5] == 1 && d[6] == 1)
            std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d[3], d[2], year);
        else
            std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", d[3], d[2], year, d[4] - 1, d[5] - 1,
                          d[6] - 1);
        return buf;
    }
    default: return std::string(v.text, v.length);
    }
}

std::string binaryForm(const PgValue &v)
{
    // bytea never comes in binary form: oci/binary.h does not read it
    return v.kind == PgKind::Bytea ? decodeBytea(v.text, v.length) : characterForm(v);
}

ub2 storeValue(const PgValue &v, const Element &e)
{
    if (v.null) {
        if (!e.indicator)
            raise(Ora::FetchedNull);
        *e.indicator = -1;
        setLength(e, 0);
        if (e.returnCode)
            *e.returnCode = 1405;
        return 0;
    }
    if (e.indicator)
        *e.indicator = 0;
    ub2 code = 0;
    auto *out = static_cast<char *>(e.data);
    if (!out || e.size <= 0) {  // no room for the value: only its length is told
        setLength(e, 0);
        if (e.returnCode)
            *e.returnCode = 1406;
        return 1406;
    }
    switch (e.type) {
    case SQLT_INT:
    case SQLT_UIN: {
        if (e.size != 1 && e.size != 2 && e.size != 4 && e.size != 8)
            badSize();
        // a plain decimal exactly, anything else through its nearest double
        WholeNumber n;
        std::int64_t whole = 0;
        std::string text;
        if (binaryInteger(v, whole))
            n = WholeNumber{whole < 0, whole < 0 ? 0 - static_cast<unsigned long long>(whole)
                                                 : static_cast<unsigned long long>(whole)};
        else if (const PgValue t = textual(v, text); !wholeNumberOf({t.text, size_t(t.length)}, n))
            n = wholeNumberOf(numberOf(v));
        if (!n.fits(e.size, e.type == SQLT_UIN))
            raise(Ora::IntegerOverflow);
        n.store(out, e.size);
        setLength(e, e.size);
        break;
    }
    case SQLT_FLT: {
        const double d = numberOf(v);
        if (e.size == 4) {
            const auto f = static_cast<float>(d);
            std::memcpy(out, &f, 4);
        } else if (e.size == 8) {
            std::memcpy(out, &d, 8);
        } else {
            badSize();
        }
        setLength(e, e.size);
        break;
    }
    case SQLT_DAT: {
        unsigned char d[7];
        if (e.size < 7)
            badSize();
        if (!dateOf(v, d))
            raise(Ora::LiteralMismatch);
        std::memcpy(out, d, 7);
        setLength(e, 7);
        break;
    }
    case SQLT_BIN:
    case SQLT_LBI: {
        const std::string bytes = binaryForm(v);
        const size_t n = std::min<size_t>(bytes.size(), e.size);
        std::memcpy(out, bytes.data(), n);
        setLength(e, n);
        if (bytes.size() > n)
            code = 1406;
        break;
    }
    case SQLT_CHR:
    case SQLT_LNG:
    case SQLT_AFC:
    case SQLT_AVC:
    case SQLT_STR:
    case SQLT_VCS:
    case SQLT_RID:
    case SQLT_RDD: {
        std::string formed;
        const std::string_view s = v.kind == PgKind::Text ? std::string_view(v.text, size_t(v.length))
                                                          : std::string_view(formed = characterForm(v));
        size_t room = e.size;
        if (e.type == SQLT_STR)
            room = e.size > 0 ? e.size - 1 : 0;
        if (e.type == SQLT_VCS)
            room = e.size > 2 ? e.size - 2 : 0;
        const size_t n = std::min(s.size(), room);
        char *dst = e.type == SQLT_VCS ? out + 2 : out;
        std::memcpy(dst, s.data(), n);
        if (e.type == SQLT_VCS && e.size >= 2) {
            const auto len = static_cast<ub2>(n);
            std::memcpy(out, &len, 2);
        }
        if (e.type == SQLT_STR)
            dst[n] = 0;
        if (e.type == SQLT_AFC || e.type == SQLT_AVC) {
            std::memset(dst + n, ' ', room - n);
            setLength(e, room);
        } else {
            setLength(e, n);
        }
        if (s.size() > n) {
            code = 1406;
            if (e.indicator)
                *e.indicator = s.size() > 32767 ? -2 : static_cast<sb2>(s.size());
        }
        break;
    }
    default: raise(Ora::UnsupportedDatatype);
    }
    if (e.returnCode)
        *e.returnCode = code;
    return code;
}

ParamValue loadValue(const void *data, sb4 size, ub2 type, bool null, long length, Oid dateType)
{
    ParamValue p;
    if (null || !data) {
        p.numberType = type == SQLT_INT || type == SQLT_UIN ? kInt4 : type == SQLT_FLT ? kNumeric : 0;
        return p;
    }
    const auto *in = static_cast<const char *>(data);
    const size_t n = length >= 0 ? static_cast<size_t>(length) : static_cast<size_t>(std::max(size, 0));
    switch (type) {
    case SQLT_CHR:
    case SQLT_LNG:
    case SQLT_AFC:
    case SQLT_AVC:
    case SQLT_RID:
    case SQLT_RDD:
        p.bytes.assign(in, strnlen(in, n));  // text cannot hold NUL: it ends the value
        p.textNumberType = textNumberType(p.bytes);
        break;
    case SQLT_STR:
        p.bytes.assign(in, strnlen(in, static_cast<size_t>(std::max(size, 0))));
        p.textNumberType = textNumberType(p.bytes);
        break;
    case SQLT_VCS: {
        if (size < 2)
            badSize();
        ub2 len = 0;
        std::memcpy(&len, in, 2);
        p.bytes.assign(in + 2, std::min<size_t>(len, static_cast<size_t>(size) - 2));
        p.textNumberType = textNumberType(p.bytes);
        break;
    }
    case SQLT_INT:
    case SQLT_UIN: {
        const bool isUnsigned = type == SQLT_UIN;
        switch (size) {
        case 1: p.bytes = integerText<signed char>(in, isUnsigned); break;
        case 2: p.bytes = integerText<short>(in, isUnsigned); break;
        case 4: p.bytes = integerText<int>(in, isUnsigned); break;
        case 8: p.bytes = integerText<long long>(in, isUnsigned); break;
        default: badSize();
        }
        p.numberType = literalType(p.bytes);
        break;
    }
    case SQLT_FLT: {
        double d;
        if (size == 4) {
            float f;
            std::memcpy(&f, in, 4);
            d = f;
        } else if (size == 8) {
            std::memcpy(&d, in, 8);
        } else {
            badSize();
        }
        // Oracle takes a double as a NUMBER and writes it so where it meets a text: .5, and
        // 1e20 with all its digits (its digits are those that read back as the same double)
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, d);
        p.bytes = oracleNumberText({buf, static_cast<size_t>(r.ptr - buf)});
        p.numberType = kNumeric;
        p.beyondInteger = std::isfinite(d) && (d != std::trunc(d) || d < -0x1p63 || d >= 0x1p63);
        break;
    }
    case SQLT_DAT: {
        if (size < 7)
            badSize();
        const auto *b = reinterpret_cast<const unsigned char *>(in);
        const int year = (b[0] - 100) * 100 + (b[1] - 100);
        if (b[0] == 0 || b[2] < 1 || b[2] > 12 || b[3] < 1 || b[3] > 31 || b[4] < 1 || b[4] > 24 || b[5] < 1 ||
            b[5] > 60 || b[6] < 1 || b[6] > 60)
            raise(Ora::NotNumeric);
        if (year >= 1 && year <= 9999) {
            p.bytes = dateText(year, b);
        } else {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d%s", year > 0 ? year : 1 - year, b[2], b[3],
                          b[4] - 1, b[5] - 1, b[6] - 1, year > 0 ? "" : " BC");
            p.bytes = buf;
        }
        p.type = dateType;
        break;
    }
    case SQLT_BIN:
    case SQLT_LBI:
        p.bytes.assign(in, n);
        p.type = 17;
        p.format = 1;
        break;
    default: raise(Ora::UnsupportedDatatype);
    }
    p.null = p.bytes.empty();  // Oracle: an empty string is NULL
    return p;
}

}  // namespace oci
