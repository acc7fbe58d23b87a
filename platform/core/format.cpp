// Format: the platform's printf-like formatting of an argument list.

#include "platform/core/text.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/core/variant.h"

#include <algorithm>
#include <vector>

namespace {

std::u16string ascii(const std::string &s) { return std::u16string(s.begin(), s.end()); }

}  // namespace

// Reduces a Variant to the kinds Format tells apart. Booleans become integers and so suit %d;
// types not listed become text and suit only %s.
TVarRec::TVarRec(const Variant &v)
{
    switch (VarType(v)) {
    case varSmallint:
    case varInteger:
    case varBoolean: v_ = Int64(v.AsInteger()); break;
    case varDouble:
    case varDate: v_ = (long double)v.AsFloat(); break;
    case varCurrency: v_ = v.AsCurrency(); break;
    default: v_ = v.AsString();
    }
}

// Copies plain text and replaces each specifier with the next argument. A missing argument, one of
// the wrong kind or an unknown type letter raises EConvertError; surplus arguments are ignored.
String Format(const String &format, std::initializer_list<TVarRec> args)
{
    const std::u16string &f = format.utf16();
    const std::vector<TVarRec> list(args);
    std::u16string out;
    size_t next = 0;
    // The message is built by Format itself, so PlatformText::InvalidFormat must be a valid format
    // for one string argument; otherwise this would call itself without end.
    auto invalid = [&]() { return EConvertError(Format(PlatformText::InvalidFormat, {format})); };
    auto takeArg = [&]() -> const TVarRec & {
        if (next >= list.size())
            throw invalid();
        return list[next++];
    };
    // Reads a number at i and moves i past it, or takes it from the next argument for "*". Without
    // digits the result is -1, which keeps "not given" apart from 0.
    auto number = [&](size_t &i) {
        if (i < f.size() && f[i] == u'*') {
            ++i;
            const TVarRec &a = takeArg();
            if (!std::holds_alternative<Int64>(a.v_))
                throw invalid();
            return int(std::get<Int64>(a.v_));
        }
        int n = -1;
        while (i < f.size() && f[i] >= u'0' && f[i] <= u'9')
            n = std::max(n, 0) * 10 + (f[i++] - u'0');
        return n;
    };
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != u'%') {
            out += f[i];
            continue;
        }
        if (++i >= f.size())
            throw invalid();
        if (f[i] == u'%') {
            out += u'%';
            continue;
        }
        // [index:][-][width][.precision]type
        size_t save = i;
        // The first number may be an index or a width, and only a following ":" tells which. In
        // "%5d" there is none, so i goes back and the 5 is read again as the width.
        int index = number(i);
        if (i < f.size() && f[i] == u':' && index >= 0) {
            // Arguments count from 0, and later specifiers go on from here: "%1:s %s" takes
            // arguments 1 and 2.
            next = size_t(index);
            ++i;
        } else {
            i = save;
        }
        bool left = false;
        if (i < f.size() && f[i] == u'-') {
            left = true;
            ++i;
        }
        const int width = number(i);
        int precision = -1;
        if (i < f.size() && f[i] == u'.') {
            ++i;
            // A point without digits means precision 0, not the default.
            precision = std::max(number(i), 0);
        }
        if (i >= f.size())
            throw invalid();
        const char16_t type = f[i] >= u'A' && f[i] <= u'Z' ? char16_t(f[i] + 32) : f[i];
        // The value is taken after width and precision, because the arguments for "*" come before
        // it in the list.
        const TVarRec &arg = takeArg();
        const auto *integer = std::get_if<Int64>(&arg.v_);
        const auto *real = std::get_if<long double>(&arg.v_);
        const auto *money = std::get_if<Currency>(&arg.v_);
        const auto *text = std::get_if<String>(&arg.v_);
        // The 0 is just a filler for other kinds: the floating-point cases raise an error unless
        // the argument is a real or a Currency, so an integer is refused there.
        long double floatValue = real ? *real : money ? (long double)money->toDouble() : 0;
        std::u16string piece;
        switch (type) {
        case u'd':
        case u'u':
        case u'x': {
            if (!integer)
                throw invalid();
            const Int64 v = *integer;
            // Only %d shows a sign; %u reads the same bits as unsigned, so -1 gives
            // 18446744073709551615. The magnitude for %d is negated as unsigned, which also works
            // for the lowest Int64.
            const bool negative = v < 0 && type == u'd';
            std::string digits;
            if (type == u'x')
                digits = IntToHex(v, 0).toUtf8();
            else if (type == u'u')
                digits = std::to_string(static_cast<unsigned long long>(v));
            else
                digits = std::to_string(negative ? 0 - static_cast<unsigned long long>(v)
                                                 : static_cast<unsigned long long>(v));
            // For integers the precision is a least number of digits, and the sign is added
            // afterwards: "%.3d" with -7 gives "-007".
            if (precision > int(digits.size()))
                digits.insert(0, size_t(precision) - digits.size(), '0');
            piece = ascii((negative ? "-" : "") + digits);
            break;
        }
        case u'e':
        case u'f':
        case u'g':
        case u'n':
        case u'm': {
            if (!real && !money)
                throw invalid();
            // e and g count significant digits, the others decimals.
            const TFloatFormat form = type == u'e'   ? ffExponent
                                      : type == u'g' ? ffGeneral
                                      : type == u'f' ? ffFixed
                                      : type == u'n' ? ffNumber
                                                     : ffCurrency;
            if (form == ffExponent || form == ffGeneral) {
                // Fifteen significant digits apply when no precision is given; the 3 is the least
                // number of exponent digits.
                piece = FloatToStrF(floatValue, form, precision < 0 ? 15 : precision, 3).utf16();
            } else {
                const int decimals = form == ffCurrency ? FormatSettings().CurrencyDecimals : 2;
                // The given precision becomes the number of decimals, while 18 significant digits,
                // the limit in FloatToStrF, leave room for the integer part.
                piece = FloatToStrF(floatValue, form, 18, precision < 0 ? decimals : precision).utf16();
            }
            break;
        }
        case u'p': {
            const auto *p = std::get_if<const void *>(&arg.v_);
            if (!p)
                throw invalid();
            piece = IntToHex(Int64(reinterpret_cast<intptr_t>(*p)), 16).utf16();
            break;
        }
        case u's':
            if (!text)
                throw invalid();
            piece = text->utf16();
            // For text the precision is an upper limit: "%.3s" with "abcdef" gives "abc".
            if (precision >= 0 && int(piece.size()) > precision)
                piece.resize(size_t(precision));
            break;
        default: throw invalid();
        }
        // Width only pads and does not cut a longer piece. An absent width is -1 and so has no
        // effect; without "-" the spaces go in front.
        if (width > int(piece.size())) {
            const std::u16string pad(size_t(width) - piece.size(), u' ');
            piece = left ? piece + pad : pad + piece;
        }
        out += piece;
    }
    return String(std::move(out));
}
