/*
 * Oracle's division of NUMBERs, on the server (the library "zepik_oci" that db/01_base_superuser.sql binds
 * zepik_oci.ora_div to). A NUMBER carries twenty base-100 digits, so Oracle rounds a quotient
 * (half away from zero) after 38 - 2 * floor(e / 2) decimals, e its decimal exponent
 * (10^e <= |q| < 10^(e + 1)): 1/3 is .3333333333333333333333333333333333333333, not the twenty
 * digits of PostgreSQL's numeric division.
 *
 * The exponent comes from the operands' own digits, without dividing; PostgreSQL then divides
 * once, rounding at its dividend's or divisor's scale, which we set to the decimals Oracle keeps.
 * That is what makes it quick: one division carried to forty digits, where a condition or a
 * sum over a million rows would otherwise divide twice or go through text.
 */
#include "ora_div.h"
#include "numeric_digits.h"

#include "fmgr.h"
#include "utils/fmgrprotos.h"

PG_MODULE_MAGIC;

/* The decimal digit of |x| at 10^p. */
static int digit_at(const NumericHeader *h, int p)
{
    int group = floor_div(p, 4);
    int i = h->weight - group;
    int d;

    if (i < 0 || i >= h->ndigits)
        return 0;
    d = h->digits[i];
    for (int k = p - group * 4; k > 0; --k)
        d /= 10;
    return d % 10;
}

/* Whether |a| / 10^ea < |b| / 10^eb: their digits compared from the first. */
static bool mantissa_below(const NumericHeader *a, int ea, const NumericHeader *b, int eb)
{
    int lowest_a = (a->weight - a->ndigits + 1) * 4;
    int lowest_b = (b->weight - b->ndigits + 1) * 4;

    for (int k = 0; ea - k >= lowest_a || eb - k >= lowest_b; ++k) {
        int da = digit_at(a, ea - k);
        int db = digit_at(b, eb - k);

        if (da != db)
            return da < db;
    }
    return false;
}

static Datum power_of_ten(int exponent)
{
    char text[24];

    snprintf(text, sizeof(text), "1e%d", exponent);
    return DirectFunctionCall3(numeric_in, CStringGetDatum(text), ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1));
}

Datum ora_divide(Numeric a, Numeric b)
{
    NumericHeader ha = read_numeric_header(a);
    NumericHeader hb = read_numeric_header(b);
    int ea, eb, e, decimals;
    Datum quotient;

    /* NaN, infinities and a zero divisor as PostgreSQL has them (the last is an error) */
    if (ha.special || hb.special || hb.ndigits == 0)
        return DirectFunctionCall2(numeric_div, NumericGetDatum(a), NumericGetDatum(b));
    if (ha.ndigits == 0)
        return NumericGetDatum(int64_to_numeric(0));

    ea = decimal_exponent(&ha);
    eb = decimal_exponent(&hb);
    e = ea - eb - (mantissa_below(&ha, ea, &hb, eb) ? 1 : 0);
    /* below what PostgreSQL's own division can show, a quotient is nothing, as there */
    if (e < -NUMERIC_MAX_DISPLAY_SCALE)
        return NumericGetDatum(int64_to_numeric(0));
    decimals = 38 - 2 * floor_div(e, 2);

    if (decimals >= 0 && decimals <= NUMERIC_MAX_DISPLAY_SCALE && ha.dscale <= decimals && hb.dscale <= decimals) {
        /*
         * PostgreSQL rounds a quotient after the larger of its operands' scales and the twenty
         * or so digits it carries itself, which are fewer than Oracle's: the divisor written
         * with the decimals kept (its value unchanged) makes the whole division.
         */
        Datum divisor = DirectFunctionCall2(numeric_round, NumericGetDatum(b), Int32GetDatum(decimals));

        quotient = DirectFunctionCall2(numeric_div, NumericGetDatum(a), divisor);
    } else {
        /*
         * A quotient of 1e40 or more, a tiny one, or operands with more decimals than it keeps:
         * the quotient truncated one decimal past those kept, exactly, then rounded. A large
         * quotient scales its divisor up rather than its dividend down, which would need more
         * decimals than a numeric has.
         */
        int shift = decimals + 1;
        Datum truncated =
            shift >= 0
                ? DirectFunctionCall2(numeric_div_trunc,
                                      DirectFunctionCall2(numeric_mul, NumericGetDatum(a), power_of_ten(shift)),
                                      NumericGetDatum(b))
                : DirectFunctionCall2(numeric_div_trunc, NumericGetDatum(a),
                                      DirectFunctionCall2(numeric_mul, NumericGetDatum(b), power_of_ten(-shift)));
        Datum rounded = DirectFunctionCall2(numeric_round, truncated, Int32GetDatum(-1));

        quotient = DirectFunctionCall2(numeric_mul, rounded, power_of_ten(-shift));
    }
    return DirectFunctionCall1(numeric_trim_scale, quotient);
}

PG_FUNCTION_INFO_V1(ora_div_numeric);
Datum ora_div_numeric(PG_FUNCTION_ARGS) { return ora_divide(PG_GETARG_NUMERIC(0), PG_GETARG_NUMERIC(1)); }

/* Integers are NUMBERs too (smallints arrive as integers). */
PG_FUNCTION_INFO_V1(ora_div_int4);
Datum ora_div_int4(PG_FUNCTION_ARGS)
{
    return ora_divide(int64_to_numeric(PG_GETARG_INT32(0)), int64_to_numeric(PG_GETARG_INT32(1)));
}

PG_FUNCTION_INFO_V1(ora_div_int8);
Datum ora_div_int8(PG_FUNCTION_ARGS)
{
    return ora_divide(int64_to_numeric(PG_GETARG_INT64(0)), int64_to_numeric(PG_GETARG_INT64(1)));
}
