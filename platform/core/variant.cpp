/*
 * Converts, compares and prints values held in one std::variant, whose active alternative is the
 * value's kind. Numeric conversions run through numeric(), with direct routes for kinds that would
 * lose something on the way through double or that are read differently. VarCompare picks a common
 * kind for its two operands and then uses those same conversions, while equality deals with arrays
 * itself before calling it. Copies of an array share one element vector until the writing index
 * operator detaches them.
 */
#include "platform/core/variant.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"

#include <climits>
#include <cmath>
#include <ostream>

namespace {

// Joins several lambdas into one visitor with an overload for each kind. std::visit must find a
// match for every alternative, so a new kind that no lambda accepts stops the build at each visit.
template <class... Ts>
struct overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
overloaded(Ts...) -> overloaded<Ts...>;

// The casts select the int and double constructors; passing v on as it is would call the long long
// constructor, which comes back here without end. 3000000000 does not fit an int and becomes a
// double, which is exact for whole numbers up to 2^53.
Variant fromInt64(long long v)
{
    if (v >= INT_MIN && v <= INT_MAX)
        return Variant(int(v));
    return Variant(double(v));
}

int sign(double d) { return (d > 0) - (d < 0); }

}  // namespace

Variant::Variant(long v) : Variant(fromInt64(v)) {}
Variant::Variant(long long v) : Variant(fromInt64(v)) {}
Variant::Variant(std::vector<Variant> items) : v_(std::make_shared<std::vector<Variant>>(std::move(items))) {}

// Being declared noreturn, this lets the lambdas for Null and arrays promise a String or double
// without returning one.
void Variant::castError() const { throw EVariantError(PlatformText::InvalidVarCast); }

int Variant::VarType() const
{
    // std::visit requires one common return type, hence the cast of each enumerator to int; the
    // combined array code is an int already.
    return std::visit(overloaded{
                          [](std::monostate) { return int(varEmpty); },
                          [](NullTag) { return int(varNull); },
                          [](std::int16_t) { return int(varSmallint); },
                          [](std::int32_t) { return int(varInteger); },
                          [](double) { return int(varDouble); },
                          [](Currency) { return int(varCurrency); },
                          [](TDateTime) { return int(varDate); },
                          [](bool) { return int(varBoolean); },
                          [](const String &) { return int(varString); },
                          [](const Array &) { return int(varArray | varVariant); },
                      },
                      v_);
}

// Null raises here; VarToStr is the variant that turns it into "".
String Variant::AsString() const
{
    return std::visit(overloaded{
                          [](std::monostate) { return String(); },
                          [this](NullTag) -> String { castError(); },
                          [](std::int16_t v) { return IntToStr(v); },
                          [](std::int32_t v) { return IntToStr(v); },
                          [](double v) { return FloatToStr(v); },
                          [](Currency v) { return CurrToStr(v); },
                          [](TDateTime v) { return DateTimeToStr(v); },
                          [](bool v) { return String(v ? "True" : "False"); },
                          [](const String &v) { return v; },
                          [this](const Array &) -> String { castError(); },
                      },
                      v_);
}

// The value as a number; strings by the process-wide settings, Boolean True as -1.
double Variant::numeric() const
{
    return std::visit(overloaded{
                          [](std::monostate) { return 0.0; },
                          [this](NullTag) -> double { castError(); },
                          [](std::int16_t v) { return double(v); },
                          [](std::int32_t v) { return double(v); },
                          [](double v) { return v; },
                          [](Currency v) { return v.toDouble(); },
                          [](TDateTime v) { return v.Value; },
                          [](bool v) { return v ? -1.0 : 0.0; },
                          [this](const String &v) {
                              // d is set only when the parse succeeds, and castError never
                              // returns, so no unset value gets out.
                              double d;
                              if (!TryStrToFloat(v, d))
                                  castError();
                              return d;
                          },
                          [this](const Array &) -> double { castError(); },
                      },
                      v_);
}

int Variant::AsInteger() const
{
    const double d = numeric();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(d >= INT_MIN - 0.5 && d <= INT_MAX + 0.5))
        throw EVariantError(PlatformText::InvalidVarCast);
    return int(Round(d));
}

double Variant::AsFloat() const { return numeric(); }

bool Variant::AsBoolean() const
{
    // The words are matched in any letter case before numbers are tried. Other strings must be
    // numeric: "5" gives True, "abc" raises.
    if (const String *s = std::get_if<String>(&v_)) {
        if (SameText(*s, "True"))
            return true;
        if (SameText(*s, "False"))
            return false;
    }
    return numeric() != 0;
}

Currency Variant::AsCurrency() const
{
    // A stored currency is returned as it is, sparing it the detour through double.
    if (const Currency *c = std::get_if<Currency>(&v_))
        return *c;
    return Currency(numeric());
}

TDateTime Variant::AsDateTime() const
{
    // Strings are read as date text, not as a number of days; the remaining kinds supply the day
    // value through numeric().
    if (const String *s = std::get_if<String>(&v_)) {
        TDateTime d;
        if (!TryStrToDateTime(*s, d))
            castError();
        return d;
    }
    return TDateTime(numeric());
}

// Gives 0 for a value that is not an array, so loops over the elements need no test of the kind.
int Variant::Count() const
{
    const Array *a = std::get_if<Array>(&v_);
    return a ? int((*a)->size()) : 0;
}

const Variant &Variant::operator[](int i) const
{
    const Array *a = std::get_if<Array>(&v_);
    if (!a || i < 0 || i >= int((*a)->size()))
        throw EVariantError(PlatformText::VarArrayBounds);
    return (**a)[size_t(i)];
}

Variant &Variant::operator[](int i)
{
    Array *a = std::get_if<Array>(&v_);
    // Indexing something that is not an array raises the same bounds error as a bad index.
    if (!a || i < 0 || i >= int((*a)->size()))
        throw EVariantError(PlatformText::VarArrayBounds);
    if (a->use_count() > 1)  // copies share elements until one of them writes
        *a = std::make_shared<std::vector<Variant>>(**a);
    // Only the outer vector was copied above; nested arrays stay shared until they are indexed for
    // writing themselves. Do not keep this reference across a copy of the variant, as a write
    // through it would then show in both.
    return (**a)[size_t(i)];
}

int VarCompare(const Variant &a, const Variant &b)
{
    // Null is settled before the array test, so Null against an array gives an order instead of
    // raising.
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull() ? 0 : a.IsNull() ? -1 : 1;
    if (a.IsArray() || b.IsArray())
        throw EVariantError(PlatformText::InvalidVarOp);
    const int ta = a.VarType();
    const int tb = b.VarType();
    if (ta == varString && tb == varString)
        return AnsiCompareStr(std::get<String>(a.v_), std::get<String>(b.v_));
    // Empty against a string is the empty string.
    if ((ta == varString && tb == varEmpty) || (ta == varEmpty && tb == varString))
        return AnsiCompareStr(a.AsString(), b.AsString());
    // One date is enough to make the other side a date: a string is parsed as date text, empty
    // counts as 0. This has to come before the numeric comparison, which would read the string as
    // a plain number.
    if (ta == varDate || tb == varDate)
        return sign(a.AsDateTime() - b.AsDateTime());
    // Two currencies are compared in their own type; a currency against another number goes
    // through double below.
    if (ta == varCurrency && tb == varCurrency) {
        const Currency x = a.AsCurrency(), y = b.AsCurrency();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Booleans count as -1 and 0 here, so True sorts before False. A string that is not a number
    // raises.
    return sign(a.numeric() - b.numeric());
}

bool operator==(const Variant &a, const Variant &b)
{
    // Elements are compared with this same operator, so nested arrays work, and an element pair
    // that VarCompare cannot convert raises.
    if (a.IsArray() && b.IsArray()) {
        if (a.Count() != b.Count())
            return false;
        for (int i = 0; i < a.Count(); ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    }
    // VarCompare raises on arrays, so an array against any other kind is answered here as unequal.
    if (a.IsArray() || b.IsArray())
        return false;
    return VarCompare(a, b) == 0;
}

int VarType(const Variant &v) { return v.VarType(); }
bool VarIsNull(const Variant &v) { return v.IsNull(); }
bool VarIsEmpty(const Variant &v) { return v.IsEmpty(); }
bool VarIsClear(const Variant &v) { return v.IsEmpty(); }
bool VarIsNullOrEmpty(const Variant &v) { return v.IsNull() || v.IsEmpty(); }
bool VarIsArray(const Variant &v) { return v.IsArray(); }

String VarToStr(const Variant &v) { return v.IsNull() ? String() : v.AsString(); }

String VarToStrDef(const Variant &v, const String &def) { return VarIsNullOrEmpty(v) ? def : v.AsString(); }

Variant VarArrayOf(std::initializer_list<Variant> items) { return Variant(std::vector<Variant>(items)); }

Variant VarArrayOf(std::vector<Variant> items) { return Variant(std::move(items)); }

// The dimension argument is ignored, as arrays have just one.
int VarArrayLowBound(const Variant &v, int)
{
    if (!v.IsArray())
        throw EVariantError(PlatformText::InvalidVarCast);
    return 0;
}

int VarArrayHighBound(const Variant &v, int)
{
    if (!v.IsArray())
        throw EVariantError(PlatformText::InvalidVarCast);
    // An empty array gives -1, so a loop from low to high bound does not run.
    return v.Count() - 1;
}

Variant VarAsType(const Variant &v, int type)
{
    // Null stays Null whatever type is asked for, where the As methods would raise. Returning a
    // matching type early also lets an array pass when its own type code is requested.
    if (v.IsNull() || type == v.VarType())
        return v;
    switch (type) {
    case varEmpty: return Unassigned;
    case varNull: return Null;
    case varSmallint: return Variant(std::int16_t(v.AsInteger()));
    case varInteger: return Variant(v.AsInteger());
    case varDouble: return Variant(v.AsFloat());
    case varCurrency: return Variant(v.AsCurrency());
    case varDate: return Variant(v.AsDateTime());
    case varBoolean: return Variant(v.AsBoolean());
    case varString: return Variant(v.AsString());
    default: throw EVariantError(PlatformText::InvalidVarCast);
    }
}

std::ostream &operator<<(std::ostream &out, const Variant &v)
{
    switch (VarType(v)) {
    case varEmpty: return out << "Unassigned";
    case varNull: return out << "Null";
    case varSmallint: return out << "Smallint(" << v.AsString() << ")";
    case varInteger: return out << "Integer(" << v.AsString() << ")";
    case varDouble: return out << "Double(" << v.AsString() << ")";
    case varCurrency: return out << "Currency(" << v.AsString() << ")";
    case varDate: return out << "Date(" << v.AsString() << ")";
    case varBoolean: return out << "Boolean(" << v.AsString() << ")";
    case varString: return out << "String(" << v.AsString() << ")";
    // Only arrays get here, as the other codes VarType returns have a case. Elements print through
    // this same operator, giving for example Array(Integer(1), Null).
    default:
        out << "Array(";
        for (int i = 0; i < v.Count(); ++i)
            out << (i ? ", " : "") << v[i];
        return out << ")";
    }
}
