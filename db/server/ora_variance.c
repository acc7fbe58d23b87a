/*
 * VARIANCE, STDDEV and their sample and population forms as Oracle's aggregates of NUMBERs: with
 * a NUMBER's digits (twenty base-100 digits, as Oracle's division gives them, where PostgreSQL's
 * keep sixteen), and VARIANCE and STDDEV of a single value 0, where PostgreSQL's are NULL
 * (VAR_SAMP and STDDEV_SAMP of one value are NULL in both, every one of them NULL of none).
 *
 * The sums are exact: the count, the sum and the sum of squares. The variance is
 * (n * sum of squares - sum * sum) / (n * (n - 1)), over n * n for the population, divided once
 * as Oracle divides; the deviation is its square root, carried past the digits kept before that
 * one division. A double counts in the digits that write it, as the client library reads it. A
 * window that moves takes values out of the sums as exactly as it put them in.
 */
#include "numeric_digits.h"
#include "ora_div.h"

#include "catalog/pg_type_d.h"
#include "fmgr.h"
#include "utils/builtins.h"
#include "utils/fmgrprotos.h"

typedef struct Sums {
    int64 count;
    Numeric sum;
    Numeric squares;
} Sums;

typedef enum Spread { SAMPLE, SAMPLE_OF_ONE_ZERO, POPULATION } Spread;

#define ROOT_DIGITS 45 /* of a square root, before it is divided as Oracle divides */

static Numeric number_of(Datum value, Oid type)
{
    switch (type) {
    case INT2OID: return int64_to_numeric(DatumGetInt16(value));
    case INT4OID: return int64_to_numeric(DatumGetInt32(value));
    case INT8OID: return int64_to_numeric(DatumGetInt64(value));
    case FLOAT4OID:
        return DatumGetNumeric(DirectFunctionCall3(numeric_in, DirectFunctionCall1(float4out, value),
                                                   ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1)));
    case FLOAT8OID:
        return DatumGetNumeric(DirectFunctionCall3(numeric_in, DirectFunctionCall1(float8out, value),
                                                   ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1)));
    default: return DatumGetNumeric(value);
    }
}

static Numeric add(Numeric a, Numeric b, int sign)
{
    return DatumGetNumeric(
        DirectFunctionCall2(sign > 0 ? numeric_add : numeric_sub, NumericGetDatum(a), NumericGetDatum(b)));
}

static Numeric multiply(Numeric a, Numeric b)
{
    return DatumGetNumeric(DirectFunctionCall2(numeric_mul, NumericGetDatum(a), NumericGetDatum(b)));
}

/* The sums with the value added (sign 1) or taken out (-1); a NULL counts for nothing. */
static Datum accumulate(FunctionCallInfo fcinfo, int sign)
{
    MemoryContext aggregate, caller;
    Sums *sums = PG_ARGISNULL(0) ? NULL : (Sums *)PG_GETARG_POINTER(0);
    Numeric value, square, sum, squares;

    if (!AggCheckCallContext(fcinfo, &aggregate))
        elog(ERROR, "the sums of a variance taken outside an aggregate");
    if (!sums) {
        sums = MemoryContextAllocZero(aggregate, sizeof(Sums));
        caller = MemoryContextSwitchTo(aggregate);
        sums->sum = int64_to_numeric(0);
        sums->squares = int64_to_numeric(0);
        MemoryContextSwitchTo(caller);
    }
    if (PG_ARGISNULL(1))
        PG_RETURN_POINTER(sums);
    value = number_of(PG_GETARG_DATUM(1), get_fn_expr_argtype(fcinfo->flinfo, 1));
    square = multiply(value, value);
    caller = MemoryContextSwitchTo(aggregate);
    sum = add(sums->sum, value, sign);
    squares = add(sums->squares, square, sign);
    MemoryContextSwitchTo(caller);
    pfree(sums->sum);
    pfree(sums->squares);
    sums->sum = sum;
    sums->squares = squares;
    sums->count += sign;
    PG_RETURN_POINTER(sums);
}

PG_FUNCTION_INFO_V1(ora_sums_add);
Datum ora_sums_add(PG_FUNCTION_ARGS) { return accumulate(fcinfo, 1); }

PG_FUNCTION_INFO_V1(ora_sums_remove);
Datum ora_sums_remove(PG_FUNCTION_ARGS) { return accumulate(fcinfo, -1); }

/* The square root of a / b: the root of a * b, to ROOT_DIGITS digits, divided by b as Oracle divides. */
static Datum root_of_quotient(Numeric a, Numeric b)
{
    Numeric product = multiply(a, b);
    NumericHeader h = read_numeric_header(product);
    int decimals;

    if (h.special) /* NaN, infinity */
        return DirectFunctionCall1(numeric_sqrt, NumericGetDatum(product));
    if (h.ndigits == 0)
        return NumericGetDatum(int64_to_numeric(0));
    /* the root's decimal exponent is half the product's: so many decimals give it ROOT_DIGITS digits */
    decimals = Max(0, Min(ROOT_DIGITS - floor_div(decimal_exponent(&h), 2), NUMERIC_MAX_DISPLAY_SCALE));
    product = DatumGetNumeric(DirectFunctionCall2(numeric_round, NumericGetDatum(product), Int32GetDatum(decimals)));
    return ora_divide(DatumGetNumeric(DirectFunctionCall1(numeric_sqrt, NumericGetDatum(product))), b);
}

static Datum spread(FunctionCallInfo fcinfo, Spread kind, bool root)
{
    Sums *sums = PG_ARGISNULL(0) ? NULL : (Sums *)PG_GETARG_POINTER(0);
    Numeric n, numerator, denominator;

    if (!sums || sums->count == 0 || (sums->count == 1 && kind == SAMPLE))
        PG_RETURN_NULL();
    if (sums->count == 1)
        return NumericGetDatum(int64_to_numeric(0));
    n = int64_to_numeric(sums->count);
    numerator = add(multiply(n, sums->squares), multiply(sums->sum, sums->sum), -1);
    denominator = multiply(n, kind == POPULATION ? n : int64_to_numeric(sums->count - 1));
    return root ? root_of_quotient(numerator, denominator) : ora_divide(numerator, denominator);
}

PG_FUNCTION_INFO_V1(ora_variance);
Datum ora_variance(PG_FUNCTION_ARGS) { return spread(fcinfo, SAMPLE_OF_ONE_ZERO, false); }

PG_FUNCTION_INFO_V1(ora_var_samp);
Datum ora_var_samp(PG_FUNCTION_ARGS) { return spread(fcinfo, SAMPLE, false); }

PG_FUNCTION_INFO_V1(ora_var_pop);
Datum ora_var_pop(PG_FUNCTION_ARGS) { return spread(fcinfo, POPULATION, false); }

PG_FUNCTION_INFO_V1(ora_stddev);
Datum ora_stddev(PG_FUNCTION_ARGS) { return spread(fcinfo, SAMPLE_OF_ONE_ZERO, true); }

PG_FUNCTION_INFO_V1(ora_stddev_samp);
Datum ora_stddev_samp(PG_FUNCTION_ARGS) { return spread(fcinfo, SAMPLE, true); }

PG_FUNCTION_INFO_V1(ora_stddev_pop);
Datum ora_stddev_pop(PG_FUNCTION_ARGS) { return spread(fcinfo, POPULATION, true); }
