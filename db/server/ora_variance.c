/*
 * VARIANCE, STDDEV and their sample and population forms as Oracle's aggregates of NUMBERs: with
 * a NUMBER's digits (twenty base-100 digits, as Oracle's division gives them, where PostgreSQL's
 * keep sixteen), and VARIANCE and STDDEV of a single value 0, where PostgreSQL's are NULL
 * (VAR_SAMP and STDDEV_SAMP of one value are NULL in both, every one of them NULL of none).
 *
 * The sums are exact: the count, the sum and the sum of squares, kept as integers of the values
 * scaled to the most decimals one had (128 bits for the sum, 256 for the squares: as quick as
 * PostgreSQL's own sums), and as numerics where a value or a sum goes past them. The variance is (n * sum of squares - sum * sum) /
 * (n * (n - 1)), over n * n for the population, divided once as Oracle divides; the deviation is
 * its exact square root, rounded as Oracle's square root of a NUMBER is. A double counts in the
 * digits that write it, as the client library reads it. A window that moves takes values out of
 * the sums as exactly as it put them in; a NaN or an infinity in it makes the answer NaN, as in
 * PostgreSQL, and leaves nothing behind once it has left.
 */
#include "numeric_digits.h"
#include "ora_div.h"

#include "catalog/pg_type_d.h"
#include "common/shortest_dec.h"
#include "fmgr.h"
#include "utils/builtins.h"
#include "utils/fmgrprotos.h"

#include <math.h>
#include <stdlib.h>

typedef enum Kind { FINITE, NOT_A_NUMBER, INFINITE } Kind;

/* A finite value as digits times a power of ten, or the numeric it is where it has too many. */
typedef struct Value {
    int128 digits;
    int exponent;
    Numeric number; /* of a value the digits cannot hold */
} Value;

/* An integer of 256 bits: high * 2^128 + low. */
typedef struct Wide {
    int128 high;
    uint128 low;
} Wide;

/* The sums: what integers of the values scaled to `scale` decimals hold, and what went past them
 * (a value with too many digits, or sums that would have overflowed) as numerics. */
typedef struct Sums {
    int64 count; /* of the values, NaN and infinities among them */
    int64 nans, infinities;
    int scale; /* sum * 10^scale, squares * 10^(2 * scale) */
    int128 sum;
    Wide squares;
    Numeric carried_sum, carried_squares; /* NULL while nothing went past */
} Sums;

typedef enum Spread { SAMPLE, SAMPLE_OF_ONE_ZERO, POPULATION } Spread;

#define MOST_SCALE 30  /* of the integer sums; a value scaled past 128 bits is carried */
#define ROOT_DIGITS 50 /* of a square root, before it is rounded as Oracle rounds it */

static Numeric add(Numeric a, Numeric b, int sign)
{
    return DatumGetNumeric(
        DirectFunctionCall2(sign > 0 ? numeric_add : numeric_sub, NumericGetDatum(a), NumericGetDatum(b)));
}

static Numeric multiply(Numeric a, Numeric b)
{
    return DatumGetNumeric(DirectFunctionCall2(numeric_mul, NumericGetDatum(a), NumericGetDatum(b)));
}

/* (-1)^negative * magnitude * 10^exponent as a numeric, written out and read. */
static Numeric numeric_of_magnitude(uint128 magnitude, bool negative, int exponent)
{
    char reversed[48], text[64];
    int n = 0;

    do {
        reversed[n++] = (char)('0' + (int)(magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    text[0] = '-';
    for (int k = 0; k < n; ++k)
        text[1 + k] = reversed[n - 1 - k];
    snprintf(text + 1 + n, sizeof(text) - 1 - n, "e%d", exponent);
    return DatumGetNumeric(DirectFunctionCall3(numeric_in, CStringGetDatum(negative ? text : text + 1),
                                               ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1)));
}

static Numeric numeric_of(int128 digits, int exponent)
{
    return numeric_of_magnitude(digits < 0 ? -(uint128)digits : (uint128)digits, digits < 0, exponent);
}

static Numeric numeric_of_wide(Wide w, int exponent)
{
    static const char *const two_to_128 = "340282366920938463463374607431768211456";
    Numeric power = DatumGetNumeric(
        DirectFunctionCall3(numeric_in, CStringGetDatum(two_to_128), ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1)));

    return add(multiply(numeric_of(w.high, exponent), power), numeric_of_magnitude(w.low, false, exponent), 1);
}

/* x * x of a 128-bit x, in 256 bits. */
static Wide square_of(int128 x)
{
    uint128 m = x < 0 ? -(uint128)x : (uint128)x;
    uint64 a1 = (uint64)(m >> 64), a0 = (uint64)m;
    uint128 low = (uint128)a0 * a0, middle = (uint128)a1 * a0, shifted = middle << 65;
    Wide w = {(int128)((uint128)a1 * a1 + (middle >> 63)), low + shifted};

    w.high += w.low < low; /* the carry of the low half */
    return w;
}

/* a + sign * b; false where 256 bits do not hold it. */
static bool add_wide(Wide *a, Wide b, int sign)
{
    Wide r;

    if (sign > 0) {
        r.low = a->low + b.low;
        if (__builtin_add_overflow(a->high, b.high, &r.high) || __builtin_add_overflow(r.high, r.low < a->low, &r.high))
            return false;
    } else {
        r.low = a->low - b.low;
        if (__builtin_sub_overflow(a->high, b.high, &r.high) || __builtin_sub_overflow(r.high, r.low > a->low, &r.high))
            return false;
    }
    *a = r;
    return true;
}

/* value * 10^power, false where 128 bits do not hold it */
static bool scaled(int128 value, int power, int128 *result)
{
    static int128 powers[39]; /* 10^0 .. 10^38, the last that 128 bits hold */

    if (powers[0] == 0)
        for (int k = 0; k < (int)lengthof(powers); ++k)
            powers[k] = k == 0 ? 1 : powers[k - 1] * 10;
    if (power >= (int)lengthof(powers)) {
        *result = 0;
        return value == 0;
    }
    return !__builtin_mul_overflow(value, powers[power], result);
}

/* The digits of a numeric, without its trailing zeros. */
static Kind value_of_numeric(Numeric number, Value *v)
{
    NumericHeader h = read_numeric_header(number);

    if (h.special)
        return h.nan ? NOT_A_NUMBER : INFINITE;
    v->digits = 0;
    v->exponent = (h.weight - h.ndigits + 1) * 4;
    v->number = NULL;
    for (int k = 0; k < h.ndigits && !v->number; ++k)
        if (__builtin_mul_overflow(v->digits, 10000, &v->digits) ||
            __builtin_add_overflow(v->digits, h.digits[k], &v->digits))
            v->number = number;
    for (; !v->number && v->digits != 0 && v->digits % 10 == 0; ++v->exponent)
        v->digits /= 10;
    if (h.negative)
        v->digits = -v->digits;
    return FINITE;
}

/* A double in the digits that write it: 1.5e-07, 123.25, -1e+308. */
static Kind value_of_double(double d, bool single, Value *v)
{
    char text[32];
    char *end;
    int64 digits = 0;
    int decimals = 0;
    bool point = false;

    if (isnan(d) || isinf(d))
        return isnan(d) ? NOT_A_NUMBER : INFINITE;
    if (single)
        float_to_shortest_decimal_buf((float)d, text);
    else
        double_to_shortest_decimal_buf(d, text);
    for (end = text + (text[0] == '-'); *end && *end != 'e'; ++end) {
        if (*end == '.')
            point = true;
        else
            digits = digits * 10 + (*end - '0'), decimals += point;
    }
    v->digits = text[0] == '-' ? -digits : digits;
    v->exponent = (*end == 'e' ? atoi(end + 1) : 0) - decimals;
    v->number = NULL;
    return FINITE;
}

/* The value of the aggregate's argument, whose type the call keeps after the first. */
static Kind value_of(FunctionCallInfo fcinfo, Value *v)
{
    Datum value = PG_GETARG_DATUM(1);

    if (!fcinfo->flinfo->fn_extra)
        fcinfo->flinfo->fn_extra = (void *)(uintptr_t)get_fn_expr_argtype(fcinfo->flinfo, 1);
    switch ((Oid)(uintptr_t)fcinfo->flinfo->fn_extra) {
    case INT2OID: *v = (Value){DatumGetInt16(value), 0, NULL}; return FINITE;
    case INT4OID: *v = (Value){DatumGetInt32(value), 0, NULL}; return FINITE;
    case INT8OID: *v = (Value){DatumGetInt64(value), 0, NULL}; return FINITE;
    case FLOAT4OID: return value_of_double(DatumGetFloat4(value), true, v);
    case FLOAT8OID: return value_of_double(DatumGetFloat8(value), false, v);
    default: return value_of_numeric(PG_GETARG_NUMERIC(1), v);
    }
}

/* A value and its square added to the carried sums (sign 1) or taken out (-1), in the aggregate's memory. */
static void carry(Sums *sums, Numeric value, Numeric square, int sign, MemoryContext aggregate)
{
    MemoryContext caller = MemoryContextSwitchTo(aggregate);
    Numeric sum, squares;

    if (!sums->carried_sum) {
        sums->carried_sum = int64_to_numeric(0);
        sums->carried_squares = int64_to_numeric(0);
    }
    sum = add(sums->carried_sum, value, sign);
    squares = add(sums->carried_squares, square, sign);
    MemoryContextSwitchTo(caller);
    pfree(sums->carried_sum);
    pfree(sums->carried_squares);
    sums->carried_sum = sum;
    sums->carried_squares = squares;
}

/* The 128-bit sums moved to the carried ones, which leaves them empty. */
static void flush(Sums *sums, MemoryContext aggregate)
{
    if (sums->sum == 0 && sums->squares.high == 0 && sums->squares.low == 0)
        return;
    carry(sums, numeric_of(sums->sum, -sums->scale), numeric_of_wide(sums->squares, -2 * sums->scale), 1, aggregate);
    sums->sum = 0;
    sums->squares = (Wide){0, 0};
}

/* The value added to the sums (sign 1) or taken out (-1): as a 128-bit integer where it fits. */
static void add_value(Sums *sums, const Value *v, int sign, MemoryContext aggregate)
{
    int needed = Max(0, -v->exponent);
    int128 x, sum;

    if (!v->number && needed <= MOST_SCALE) {
        if (needed > sums->scale) {
            flush(sums, aggregate);
            sums->scale = needed;
        }
        if (scaled(v->digits, v->exponent + sums->scale, &x)) {
            Wide square = square_of(x), squares = sums->squares;

            if (__builtin_add_overflow(sums->sum, sign * x, &sum) || !add_wide(&squares, square, sign)) {
                flush(sums, aggregate);
                sum = sign * x;
                squares = (Wide){0, 0};
                add_wide(&squares, square, sign);
            }
            sums->sum = sum;
            sums->squares = squares;
            return;
        }
    }
    {
        Numeric value = v->number ? v->number : numeric_of(v->digits, v->exponent);

        carry(sums, value, multiply(value, value), sign, aggregate);
    }
}

/* The sums with the value added (sign 1) or taken out (-1); a NULL counts for nothing. */
static Datum accumulate(FunctionCallInfo fcinfo, int sign)
{
    MemoryContext aggregate;
    Sums *sums = PG_ARGISNULL(0) ? NULL : (Sums *)PG_GETARG_POINTER(0);
    Value v;

    if (!AggCheckCallContext(fcinfo, &aggregate))
        elog(ERROR, "the sums of a variance taken outside an aggregate");
    if (!sums)
        sums = MemoryContextAllocZero(aggregate, sizeof(Sums));
    if (PG_ARGISNULL(1))
        PG_RETURN_POINTER(sums);
    sums->count += sign;
    switch (value_of(fcinfo, &v)) {
    case NOT_A_NUMBER: sums->nans += sign; PG_RETURN_POINTER(sums);
    case INFINITE: sums->infinities += sign; PG_RETURN_POINTER(sums);
    case FINITE: break;
    }
    add_value(sums, &v, sign, aggregate);
    PG_RETURN_POINTER(sums);
}

PG_FUNCTION_INFO_V1(ora_sums_add);
Datum ora_sums_add(PG_FUNCTION_ARGS) { return accumulate(fcinfo, 1); }

PG_FUNCTION_INFO_V1(ora_sums_remove);
Datum ora_sums_remove(PG_FUNCTION_ARGS) { return accumulate(fcinfo, -1); }

/* x with at least so many decimals: its value as it is, its scale padded */
static Numeric padded(Numeric x, int decimals)
{
    if (read_numeric_header(x).dscale >= decimals)
        return x;
    return DatumGetNumeric(DirectFunctionCall2(numeric_round, NumericGetDatum(x), Int32GetDatum(decimals)));
}

/*
 * The square root of a / b as Oracle's square root of a NUMBER gives it: rounded after
 * 38 - 2 * ceil(e / 2) decimals, e its decimal exponent (1.41421356237309504880168872420969807857,
 * 7.0710678118654752440084436210484903928E-65). The root of a * b, to ROOT_DIGITS digits of the
 * quotient, divided by b.
 */
static Datum root_of_quotient(Numeric a, Numeric b)
{
    Numeric product = multiply(a, b), root;
    NumericHeader hp = read_numeric_header(product), hb = read_numeric_header(b), hr;
    int decimals, e;

    if (hp.special) /* NaN, infinity */
        return DirectFunctionCall1(numeric_sqrt, NumericGetDatum(product));
    if (hp.ndigits == 0)
        return NumericGetDatum(int64_to_numeric(0));
    /* the quotient's decimal exponent is at least this: so many decimals give it ROOT_DIGITS digits */
    e = floor_div(decimal_exponent(&hp), 2) - decimal_exponent(&hb) - 1;
    decimals = Max(0, Min(ROOT_DIGITS - e, NUMERIC_MAX_DISPLAY_SCALE));
    root = DatumGetNumeric(DirectFunctionCall1(numeric_sqrt, NumericGetDatum(padded(product, decimals))));
    root =
        DatumGetNumeric(DirectFunctionCall2(numeric_div, NumericGetDatum(padded(root, decimals)), NumericGetDatum(b)));
    hr = read_numeric_header(root);
    if (hr.ndigits == 0)
        return NumericGetDatum(root);
    e = decimal_exponent(&hr);
    return DirectFunctionCall1(numeric_trim_scale, DirectFunctionCall2(numeric_round, NumericGetDatum(root),
                                                                       Int32GetDatum(38 - 2 * -floor_div(-e, 2))));
}

static Datum spread(FunctionCallInfo fcinfo, Spread kind, bool root)
{
    Sums *sums = PG_ARGISNULL(0) ? NULL : (Sums *)PG_GETARG_POINTER(0);
    Numeric n, sum, squares, numerator, denominator;

    if (!sums || sums->count == 0)
        PG_RETURN_NULL();
    if (sums->nans > 0 || sums->infinities > 0)
        return DirectFunctionCall3(numeric_in, CStringGetDatum("NaN"), ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1));
    if (sums->count == 1 && kind == SAMPLE)
        PG_RETURN_NULL();
    if (sums->count == 1)
        return NumericGetDatum(int64_to_numeric(0));
    n = int64_to_numeric(sums->count);
    sum = numeric_of(sums->sum, -sums->scale);
    squares = numeric_of_wide(sums->squares, -2 * sums->scale);
    if (sums->carried_sum) {
        sum = add(sum, sums->carried_sum, 1);
        squares = add(squares, sums->carried_squares, 1);
    }
    numerator = add(multiply(n, squares), multiply(sum, sum), -1);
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
