// Values of the expression engine: blank tests, the type classes of the typing rules,
// retyping of constants and the evaluator's variant arithmetic.

#include "dataaccess/OciExpr.h"

#include "platform/core/errors.h"

namespace {

// Only these two type codes take the 64-bit whole-number path below; other numeric operands are
// worked out as doubles.
bool isIntegral(const Variant &v)
{
    const int t = v.VarType();
    return t == varSmallint || t == varInteger;
}

// A date operand's day number; a text beside a date is read as a date.
double dayNumber(const Variant &v) { return v.VarType() == varString ? v.AsDateTime().Value : v.AsFloat(); }

}  // namespace

// Zero and a text of spaces are not blank; only a zero-length text is.
bool OCIVarIsBlank(const Variant &value)
{
    return value.IsEmpty() || value.IsNull() || (value.VarType() == varString && value.AsString().IsEmpty());
}

bool OCIIsNumericType(TFieldType type)
{
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftFloat:
    case ftCurrency:
    case ftBCD: return true;
    default: return false;
    }
}

// Wider than the date test in ServerCondition, which leaves ftTime out.
bool OCIIsDateType(TFieldType type) { return type == ftDateTime || type == ftDate || type == ftTime; }

Variant OCIVarAsFieldType(const Variant &value, TFieldType type)
{
    // A missing value stays missing under every type, so it never becomes an empty text or a zero
    // date.
    if (value.IsNull() || value.IsEmpty())
        return value;
    if (type == ftString || type == ftMemo || type == ftFmtMemo)
        return value.AsString();
    if (OCIIsDateType(type))
        return value.AsDateTime();
    if (type == ftBoolean)
        return value.AsBoolean();
    // Numbers keep their fraction, so that "id = 1.5" never matches 2.
    if (OCIIsNumericType(type) && value.VarType() == varString)
        return value.AsFloat();
    // A value that is not text keeps its own type under a numeric field type: 1.5 stays 1.5 even
    // for ftInteger.
    return value;
}

Variant OCIVarAdd(const Variant &a, const Variant &b)
{
    if (a.IsNull() || b.IsNull())
        return Null;
    const int ta = a.VarType(), tb = b.VarType();
    // Must come before the numeric paths: "2" + "3" gives "23", while "2" + 3 falls through to the
    // double sum and gives 5.
    if ((ta == varString || ta == varEmpty) && (tb == varString || tb == varEmpty))
        return a.AsString() + b.AsString();
    if (ta == varDate || tb == varDate)
        return TDateTime(dayNumber(a) + dayNumber(b));
    // Widening the left operand first keeps the sum from overflowing an int: 2147483647 + 1 gives
    // 2147483648.
    if (isIntegral(a) && isIntegral(b))
        return (long long)a.AsInteger() + b.AsInteger();
    return a.AsFloat() + b.AsFloat();
}

Variant OCIVarSub(const Variant &a, const Variant &b)
{
    if (a.IsNull() || b.IsNull())
        return Null;
    const int ta = a.VarType(), tb = b.VarType();
    if (ta == varDate || tb == varDate) {
        const double days = dayNumber(a) - dayNumber(b);
        // One side is a date here, so a text on the other side was read as a date too. Two dates
        // 36 hours apart give the number 1.5; a date minus the number 2 gives a date two days
        // earlier.
        const bool bothDates = (ta == varDate || ta == varString) && (tb == varDate || tb == varString);
        if (bothDates)
            return days;
        return TDateTime(days);
    }
    if (isIntegral(a) && isIntegral(b))
        return (long long)a.AsInteger() - b.AsInteger();
    return a.AsFloat() - b.AsFloat();
}

Variant OCIVarMul(const Variant &a, const Variant &b)
{
    if (a.IsNull() || b.IsNull())
        return Null;
    if (isIntegral(a) && isIntegral(b))
        return (long long)a.AsInteger() * b.AsInteger();
    return a.AsFloat() * b.AsFloat();
}

// The quotient is a double even for whole operands: 7 / 2 gives 3.5. Null is tested before the
// divisor, so Null / 0 is Null and does not raise.
Variant OCIVarDiv(const Variant &a, const Variant &b)
{
    if (a.IsNull() || b.IsNull())
        return Null;
    const double divisor = b.AsFloat();
    if (divisor == 0)
        throw EZeroDivide("Floating point division by zero");
    return a.AsFloat() / divisor;
}
