#pragma once
// Variant: the platform's tagged value. Kinds: empty (unassigned), Null, small integer,
// integer, double, currency, date, string, Boolean and one-dimensional arrays of variants.
//
// Conversions (As*): empty gives 0, "" or False; Null raises EVariantError; strings convert by
// the process-wide settings; doubles go to integers with halves to even; Boolean True is -1.
// Comparison: Null equals only Null and sorts before everything; empty compares as 0 or "";
// a string against a number or a date is converted to that kind first; two strings compare
// case-sensitively in the system's language order.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"
#include "platform/core/numeric.h"

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <variant>
#include <vector>

// The platform's type codes, as VarType returns them.
enum TVarType : int {
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varDouble = 0x0005,
    varCurrency = 0x0006,
    varDate = 0x0007,
    varBoolean = 0x000B,
    varVariant = 0x000C,
    varString = 0x0100,
    varArray = 0x2000,
};

class Variant {
public:
    struct NullTag {};

    Variant() = default;
    Variant(NullTag) : v_(NullTag{}) {}
    Variant(std::int16_t v) : v_(v) {}
    Variant(int v) : v_(std::int32_t(v)) {}
    Variant(long v);       // integer when it fits, else double
    Variant(long long v);  // integer when it fits, else double
    Variant(unsigned v) : Variant((long long)v) {}
    Variant(unsigned long v) : Variant((long long)v) {}
    Variant(double v) : v_(v) {}
    Variant(long double v) : v_(double(v)) {}
    Variant(Currency v) : v_(v) {}
    Variant(TDateTime v) : v_(v) {}
    Variant(bool v) : v_(v) {}
    Variant(const String &v) : v_(v) {}
    Variant(const char *v) : v_(String(v)) {}
    Variant(const char16_t *v) : v_(String(v)) {}
    Variant(const std::string &v) : v_(String(v)) {}
    Variant(std::vector<Variant> items);

    int VarType() const;
    bool IsNull() const { return std::holds_alternative<NullTag>(v_); }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsArray() const { return std::holds_alternative<Array>(v_); }

    String AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;
    Currency AsCurrency() const;
    TDateTime AsDateTime() const;

    // Array elements, 0-based as VarArrayOf creates them; out of range raises EVariantError.
    int Count() const;
    const Variant &operator[](int i) const;
    Variant &operator[](int i);

    // -1, 0 or 1 by the rules above; arrays only compare for equality.
    friend int VarCompare(const Variant &a, const Variant &b);
    friend bool operator==(const Variant &a, const Variant &b);
    friend bool operator<(const Variant &a, const Variant &b) { return VarCompare(a, b) < 0; }
    friend bool operator>(const Variant &a, const Variant &b) { return VarCompare(a, b) > 0; }
    friend bool operator<=(const Variant &a, const Variant &b) { return VarCompare(a, b) <= 0; }
    friend bool operator>=(const Variant &a, const Variant &b) { return VarCompare(a, b) >= 0; }

private:
    using Array = std::shared_ptr<std::vector<Variant>>;
    std::variant<std::monostate, NullTag, std::int16_t, std::int32_t, double, Currency, TDateTime, bool, String, Array>
        v_;

    [[noreturn]] void castError() const;
    double numeric() const;
};

// The Null and unassigned values.
inline const Variant Null{Variant::NullTag{}};
inline const Variant Unassigned{};

// Writes the kind and the text, as Integer(5) or Null (for test failures and logs).
std::ostream &operator<<(std::ostream &out, const Variant &v);

int VarType(const Variant &v);
bool VarIsNull(const Variant &v);
bool VarIsEmpty(const Variant &v);
bool VarIsClear(const Variant &v);  // empty
bool VarIsNullOrEmpty(const Variant &v);
bool VarIsArray(const Variant &v);
String VarToStr(const Variant &v);  // Null and empty give ""
String VarToStrDef(const Variant &v, const String &def);
Variant VarArrayOf(std::initializer_list<Variant> items);
Variant VarArrayOf(std::vector<Variant> items);
int VarArrayLowBound(const Variant &v, int dim);
int VarArrayHighBound(const Variant &v, int dim);
// The value converted to the kind of `type` (varString, varInteger, varDouble ...).
Variant VarAsType(const Variant &v, int type);
