// The function table, the call protocol, and the numeric, conditional, row, sequence and
// aggregate functions.

#include "dataaccess/OciExprFuncs.h"

#include "dataaccess/OciMessages.h"
#include "dataaccess/OciExprRoutines.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"

#include <cmath>
#include <memory>

using namespace OciExprRoutines;

// Lets routines treat an optional argument that is left out and one that is blank alike.
bool OciExprRoutines::Given(const Args &a, size_t index) { return index < a.size() && !OCIVarIsBlank(a[index]); }

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
int OciExprRoutines::WholeArg(const Variant &v) { return int(Trunc(v.AsFloat())); }

namespace {

// Wraps a plain double function in the signature the table needs. Taking F as a template argument
// makes a separate routine for each function, so no extra data has to travel with the call. It
// reads the first argument alone.
template <double (*F)(double)>
void Real(const Args &a, TOCIExpression *, Variant &r)
{
    r = F(a[0].AsFloat());
}

// Like Real, but the result is stored as an integer: CEIL(2.1) is computed as 3.0 and stored as 3.
template <double (*F)(double)>
void Whole(const Args &a, TOCIExpression *, Variant &r)
{
    r = (long long)F(a[0].AsFloat());
}

double absF(double x) { return std::fabs(x); }
double ceilF(double x) { return std::ceil(x); }
double floorF(double x) { return std::floor(x); }
double cosF(double x) { return std::cos(x); }
double coshF(double x) { return std::cosh(x); }
double sinF(double x) { return std::sin(x); }
double sinhF(double x) { return std::sinh(x); }
double tanF(double x) { return std::tan(x); }
double tanhF(double x) { return std::tanh(x); }
double expF(double x) { return std::exp(x); }
double lnF(double x) { return std::log(x); }
double sqrtF(double x) { return std::sqrt(x); }
double roundF(double x) { return double(Round(x)); }
double truncF(double x) { return std::trunc(x); }
double signF(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// The base comes first: LOG(10, 100) is ln 100 / ln 10 = 2.
void Log(const Args &a, TOCIExpression *, Variant &r) { r = std::log(a[1].AsFloat()) / std::log(a[0].AsFloat()); }

void Mod(const Args &a, TOCIExpression *, Variant &r)
{
    const long long x = Trunc(a[0].AsFloat()), y = Trunc(a[1].AsFloat());
    // A zero divisor gives back the dividend, since integer division by zero is undefined in C++.
    // The remainder takes the dividend's sign: MOD(-7, 3) is -1. Fractions are cut before
    // dividing, so MOD(7.9, 3) is 7 % 3 = 1.
    r = y == 0 ? x : x % y;
}

void Power(const Args &a, TOCIExpression *, Variant &r) { r = std::pow(a[0].AsFloat(), a[1].AsFloat()); }

void RowNum(const Args &, TOCIExpression *e, Variant &r) { r = e->DataSet() ? Variant(e->DataSet()->RecNo()) : Null; }

// Aggregates have table entries, so their names and types resolve, but evaluating one raises.
// Their NullArgs of 0 lets a blank argument reach this error instead of turning into Null.
void Aggregate(const Args &, TOCIExpression *, Variant &) { throw Exception(SExprAggregatesNotReady); }

void Decode(const Args &a, TOCIExpression *, Variant &r)
{
    const size_t count = a.size();
    // After the tested value come pairs of search value and result. In DECODE(x, 1, 'A', 2, 'B',
    // 'C') the count is 6, so i takes 1 and 3, and the condition i + 1 < count keeps the lone
    // default at 5 from being read as a pair.
    for (size_t i = 1; i + 1 < count; i += 2) {
        if (a[0] == a[i]) {
            r = a[i + 1];
            return;
        }
    }
    // An even count means a default stands last. With an odd count there is none, and the tested
    // value itself comes back.
    r = count % 2 == 0 ? a[count - 1] : a[0];
}

void Iif(const Args &a, TOCIExpression *, Variant &r) { r = a[0].AsBoolean() ? a[1] : a[2]; }

// Needs NullArgs of 0 in its entry; otherwise OCICallFunction would return Null before the
// substitute could be chosen.
void Nvl(const Args &a, TOCIExpression *, Variant &r) { r = OCIVarIsBlank(a[0]) ? a[1] : a[0]; }

// The first argument that no later one beats (sign 1: greatest, -1: least).
template <int Sign>
void Extreme(const Args &a, TOCIExpression *, Variant &r)
{
    r = a[0];
    // The strict test keeps the earlier of equal values. For LEAST(3, 1) the comparison of 1 with
    // 3 is negative, times -1 it is positive, and 1 replaces 3.
    for (size_t i = 1; i < a.size(); ++i)
        if (VarCompare(a[i], r) * Sign > 0)
            r = a[i];
}

IOCIExprSequence *sequence(TOCIExpression *e, const Variant &name, bool refetchAfterPost)
{
    // The cast also gives null when the expression has no data set, so that case and a foreign
    // data set both end as Null in the callers.
    auto *dataSet = dynamic_cast<IOCIExprDataSet *>(e->DataSet());
    return dataSet ? dataSet->GetSequence(VarToStr(name), refetchAfterPost) : nullptr;
}

void NextVal(const Args &a, TOCIExpression *e, Variant &r)
{
    // With `use` true every evaluation draws a new number; otherwise the same number comes
    // back until the data set's next post.
    const bool use = Given(a, 1) && a[1].AsBoolean();
    // The two modes exclude each other: a number kept for later evaluations needs the refetch
    // after a post, one dropped at once does not.
    IOCIExprSequence *seq = sequence(e, a[0], !use);
    if (!seq) {
        r = Null;
        return;
    }
    r = seq->GetNextValue();
    if (use)
        seq->Invalidate();
}

void CurrVal(const Args &a, TOCIExpression *e, Variant &r)
{
    // Reading the current value passes false, so it asks for no new draw after a post.
    IOCIExprSequence *seq = sequence(e, a[0], false);
    r = seq ? Variant(seq->GetCurrentValue()) : Null;
}

constexpr int Any = TOCIFuncDesc::AnyCount;
// A mark that FunctionTable replaces with minArgs. It cannot be 0, because 0 is a real setting:
// run the routine even when its arguments are blank.
constexpr int Required = -1;  // NullArgs: the required arguments

// One row of the table as written by hand; FunctionTable turns it into a TOCIFuncDesc. Argument
// positions count from 0.
struct Entry {
    const char *name;
    TOCIFuncRoutine routine;
    int minArgs, maxArgs;
    TFieldType type;
    // IIF names 1, its first branch, and DECODE names 2, its first result, since their first
    // argument is merely tested.
    int typeArg;          // with ftUnknown
    TOCIExprScope scope;  // skUnknown: the scope of argument scopeArg
    int scopeArg;
    // How many leading arguments must be non-blank for the routine to run. TRIM has 1, so a blank
    // second argument reaches the routine; NVL and DECODE have 0 because they deal with blanks
    // themselves.
    int nullArgs = Required;
};

// Types: ftUnknown with typeArg names the argument whose type the result takes.
const Entry entries[] = {
    {"UPPER", Upper, 1, 1, ftUnknown, 0, skUnknown, 0},
    {"LOWER", Lower, 1, 1, ftUnknown, 0, skUnknown, 0},
    {"SUBSTRING", Substr, 2, 3, ftUnknown, 0, skUnknown, 0},
    {"TRIM", Trim, 1, 2, ftUnknown, 0, skUnknown, 0, 1},
    {"TRIMLEFT", TrimLeft, 1, 2, ftUnknown, 0, skUnknown, 0, 1},
    {"TRIMRIGHT", TrimRight, 1, 2, ftUnknown, 0, skUnknown, 0, 1},
    {"YEAR", DatePart<dpYear>, 1, 1, ftSmallint, -1, skUnknown, 0},
    {"MONTH", DatePart<dpMonth>, 1, 1, ftSmallint, -1, skUnknown, 0},
    {"DAY", DatePart<dpDay>, 1, 1, ftSmallint, -1, skUnknown, 0},
    {"HOUR", DatePart<dpHour>, 1, 1, ftSmallint, -1, skUnknown, 0},
    {"MINUTE", DatePart<dpMinute>, 1, 1, ftSmallint, -1, skUnknown, 0},
    {"SECOND", DatePart<dpSecond>, 1, 1, ftSmallint, -1, skUnknown, 0},
    {"GETDATE", Today, 0, 0, ftDateTime, -1, skConst, -1},
    {"DATE", DateOnly, 1, 1, ftDateTime, -1, skUnknown, 0},
    {"TIME", TimeOnly, 1, 1, ftDateTime, -1, skUnknown, 0},
    {"SUM", Aggregate, 1, 1, ftFloat, -1, skAgg, -1, 0},
    {"AVG", Aggregate, 1, 1, ftFloat, -1, skAgg, -1, 0},
    {"MIN", Aggregate, 1, 1, ftUnknown, 0, skAgg, -1, 0},
    {"MAX", Aggregate, 1, 1, ftUnknown, 0, skAgg, -1, 0},
    {"COUNT", Aggregate, 0, 0, ftInteger, -1, skAgg, -1, 0},
    {"ABS", Real<absF>, 1, 1, ftFloat, -1, skUnknown, 0},
    {"CEIL", Whole<ceilF>, 1, 1, ftInteger, -1, skUnknown, 0},
    {"COS", Real<cosF>, 1, 1, ftFloat, -1, skUnknown, 0},
    {"COSH", Real<coshF>, 1, 1, ftFloat, -1, skUnknown, 0},
    {"SIN", Real<sinF>, 1, 1, ftFloat, -1, skUnknown, 0},
    {"SINH", Real<sinhF>, 1, 1, ftFloat, -1, skUnknown, 0},
    {"TAN", Real<tanF>, 1, 1, ftFloat, -1, skUnknown, 0},
    {"TANH", Real<tanhF>, 1, 1, ftFloat, -1, skUnknown, 0},
    {"EXP", Real<expF>, 1, 1, ftFloat, -1, skUnknown, 0},
    {"FLOOR", Whole<floorF>, 1, 1, ftInteger, -1, skUnknown, 0},
    {"LN", Real<lnF>, 1, 1, ftFloat, -1, skUnknown, 0},
    {"LOG", Log, 2, 2, ftFloat, -1, skUnknown, 0},
    {"MOD", Mod, 2, 2, ftInteger, -1, skUnknown, 0},
    {"POWER", Power, 2, 2, ftFloat, -1, skUnknown, 0},
    {"ROUND", Real<roundF>, 1, 2, ftFloat, -1, skUnknown, 0, 1},
    {"SIGN", Whole<signF>, 1, 1, ftInteger, -1, skUnknown, 0},
    {"SQRT", Real<sqrtF>, 1, 1, ftFloat, -1, skUnknown, 0},
    {"TRUNC", Real<truncF>, 1, 2, ftFloat, -1, skUnknown, 0, 1},
    {"ROWNUM", RowNum, 0, 0, ftInteger, -1, skField, -1},
    {"CHR", Chr, 1, 1, ftString, -1, skUnknown, 0},
    {"CONCAT", Concat, 2, 2, ftUnknown, 0, skUnknown, 0, 0},
    {"INITCAP", InitCap, 1, 1, ftUnknown, 0, skUnknown, 0},
    {"LPAD", LPad, 2, 3, ftUnknown, 0, skUnknown, 0},
    {"LTRIM", TrimLeft, 1, 2, ftUnknown, 0, skUnknown, 0, 1},
    {"REPLACE", Replace, 2, 3, ftUnknown, 0, skUnknown, 0, 1},
    {"RPAD", RPad, 2, 3, ftUnknown, 0, skUnknown, 0},
    {"RTRIM", TrimRight, 1, 2, ftUnknown, 0, skUnknown, 0, 1},
    {"SOUNDEX", Soundex, 1, 1, ftString, -1, skUnknown, 0},
    {"SUBSTR", Substr, 2, 3, ftUnknown, 0, skUnknown, 0},
    {"TRANSLATE", Translate, 3, 3, ftUnknown, 0, skUnknown, 0},
    {"ASCII", Ascii, 1, 1, ftInteger, -1, skUnknown, 0},
    {"INSTR", InStr, 2, 4, ftInteger, -1, skUnknown, 0, 2},
    {"LENGTH", Length, 1, 1, ftInteger, -1, skUnknown, 0},
    {"ADD_MONTHS", AddMonths, 2, 2, ftDateTime, -1, skUnknown, 0},
    {"MONTHS_BETWEEN", MonthsBetween, 2, 2, ftInteger, -1, skUnknown, 0},
    {"LAST_DAY", LastDay, 1, 1, ftDateTime, -1, skUnknown, 0},
    {"FIRST_DAY", FirstDay, 1, 1, ftDateTime, -1, skUnknown, 0},
    {"NEXT_DAY", NextDay, 2, 2, ftDateTime, -1, skUnknown, 0},
    {"SYSDATE", Today, 0, 0, ftDateTime, -1, skConst, -1},
    {"TO_CHAR", ToChar, 1, 2, ftString, -1, skUnknown, 0, 1},
    {"TO_DATE", ToDate, 1, 2, ftDateTime, -1, skUnknown, 0, 1},
    {"TO_NUMBER", ToNumber, 1, 2, ftFloat, -1, skUnknown, 0, 1},
    {"DECODE", Decode, 3, Any, ftUnknown, 2, skUnknown, 2, 0},
    {"IIF", Iif, 3, 3, ftUnknown, 1, skUnknown, 1, 1},
    {"IF", Iif, 3, 3, ftUnknown, 1, skUnknown, 1, 1},
    {"NVL", Nvl, 2, 2, ftUnknown, 0, skUnknown, 0, 0},
    {"GREATEST", Extreme<1>, 1, Any, ftUnknown, 0, skUnknown, 0, Any},
    {"LEAST", Extreme<-1>, 1, Any, ftUnknown, 0, skUnknown, 0, Any},
    {"NEXTVAL", NextVal, 1, 2, ftFloat, -1, skConst, -1, 1},
    {"CURRVAL", CurrVal, 1, 1, ftFloat, -1, skConst, -1},
    {"TODAY", Today, 0, 0, ftDateTime, -1, skConst, -1},
};

struct FunctionTable {
    FunctionTable()
    {
        names.SetCapacity(100);
        // Set before the first name goes in, because both the lookup by Find and the duplicate
        // check depend on a sorted list. A function name entered twice then raises while the table
        // is being built.
        names.SetSorted(true);
        names.Duplicates = dupError;
        for (const Entry &e : entries) {
            auto desc = std::make_unique<TOCIFuncDesc>();
            desc->Scope = e.scope;
            // The argument position is kept just where the scope is taken from an argument; a
            // fixed scope gets -1. The type below follows the same pattern.
            desc->ScopeArg = e.scope == skUnknown ? e.scopeArg : -1;
            desc->DataType = e.type;
            desc->DataTypeArg = e.type == ftUnknown ? e.typeArg : -1;
            desc->MinArgs = e.minArgs;
            desc->MaxArgs = e.maxArgs;
            desc->Routine = e.routine;
            desc->NullArgs = e.nullArgs == Required ? e.minArgs : e.nullArgs;
            // The list holds a bare pointer and descs owns the object. The pointer must be taken
            // before the move on the next line empties desc; the object itself does not move, so
            // the pointer stays good.
            names.AddObject(e.name, desc.get());
            descs.push_back(std::move(desc));
        }
    }

    TStringList names;
    std::vector<std::unique_ptr<TOCIFuncDesc>> descs;
};

const FunctionTable &table()
{
    // Built on the first call, once even with several threads, so a lookup does not depend on the
    // order in which static objects are initialised.
    static const FunctionTable instance;
    return instance;
}

}  // namespace

const TStringList &OCIFunctionTable() { return table().names; }

// The table's names are in capitals, so the name is raised first and "nvl" finds NVL. The index is
// the place in sorted order, not in entries: adding a function shifts those after it, so an index
// should not be stored beyond the run.
int OCIFindFunction(const String &name)
{
    int index;
    return table().names.Find(UpperCase(name), index) ? index : -1;
}

// Takes an index that OCIFindFunction has found; its -1 for an unknown name has no entry here.
const TOCIFuncDesc &OCIFunction(int index) { return *static_cast<const TOCIFuncDesc *>(table().names.Objects(index)); }

// The shared frame around each routine: blank arguments first, then the call, then the empty
// result. The number of arguments is not tested here, and routines index them directly, so the
// caller must keep to MinArgs and MaxArgs.
Variant OCICallFunction(int index, const std::vector<Variant> &args, TOCIExpression *expression)
{
    const TOCIFuncDesc &desc = OCIFunction(index);
    // The smaller count keeps the loop within the arguments passed. SUBSTR requires 2: a blank
    // among the first two gives Null without a call, while a blank third is left to the routine.
    const size_t required = std::min(args.size(), size_t(desc.NullArgs));
    for (size_t i = 0; i < required; ++i)
        if (OCIVarIsBlank(args[i]))
            return Null;
    Variant result;
    desc.Routine(args, expression, result);
    // An empty string counts as Null, as it does in Oracle, so a function whose text comes out
    // empty agrees with the blank tests elsewhere.
    if (result.VarType() == varString && result.AsString().IsEmpty())
        return Null;
    return result;
}
