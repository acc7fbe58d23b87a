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
#include "postgres.h"

#include "fmgr.h"
#include "utils/fmgrprotos.h"
#include "utils/numeric.h"

PG_MODULE_MAGIC;

/*
 * What a numeric says of itself. Its stored form (PostgreSQL's on-disk format, kept as it is
 * from release to release) is a length word, then either a short header of one 16-bit word
 * (sign, display scale and weight) or a long one of two (sign and display scale, then the
 * weight), or a single word marking NaN or an infinity, then the base-10000 digits, the first
 * of them at 10000^weight.
 */
typedef struct Header {
    bool special; /* NaN or an infinity */
    int weight;
    int dscale;
    int ndigits;
    const int16 *digits;
} Header;

#define SIGN_BITS 0xC000
#define SHORT_FORM 0x8000
#define SPECIAL 0xC000
#define SHORT_DSCALE_MASK 0x1F80
#define SHORT_DSCALE_SHIFT 7
#define SHORT_WEIGHT_SIGN 0x0040
#define SHORT_WEIGHT_MASK 0x003F
#define LONG_DSCALE_MASK 0x3FFF

static Header read_header(Numeric n)
{
    Header h = {0};
    const uint16 *words = (const uint16 *)VARDATA(n);
    int words_in_all = (VARSIZE(n) - VARHDRSZ) / sizeof(uint16);
    int header_words;

    if (words_in_all < 1 || (words[0] & SIGN_BITS) == SPECIAL) {
        h.special = true;
        return h;
    }
    if ((words[0] & SIGN_BITS) == SHORT_FORM) {
        h.dscale = (words[0] & SHORT_DSCALE_MASK) >> SHORT_DSCALE_SHIFT;
        h.weight = (words[0] & SHORT_WEIGHT_MASK) - ((words[0] & SHORT_WEIGHT_SIGN) ? SHORT_WEIGHT_MASK + 1 : 0);
        header_words = 1;
    } else {
        if (words_in_all < 2) {
            h.special = true;
            return h;
        }
        h.dscale = words[0] & LONG_DSCALE_MASK;
        h.weight = (int16)words[1];
        header_words = 2;
    }
    h.digits = (const int16 *)(words + header_words);
    h.ndigits = words_in_all - header_words;
    /* stored numerics carry no leading zero digit; one made otherwise is read past it */
    while (h.ndigits > 0 && h.digits[0] == 0) {
        h.digits++;
        h.ndigits--;
        h.weight--;
    }
    return h;
}

static int floor_div(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

/* The decimal exponent of a number that is not zero: 10^e <= |x| < 10^(e + 1). */
static int decimal_exponent(const Header *h)
{
    int first = h->digits[0];

    return h->weight * 4 + (first >= 1000 ? 3 : first >= 100 ? 2 : first >= 10 ? 1 : 0);
}

/* The decimal digit of |x| at 10^p. */
static int digit_at(const Header *h, int p)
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
static bool mantissa_below(const Header *a, int ea, const Header *b, int eb)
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

static Datum divide(Numeric a, Numeric b)
{
    Header ha = read_header(a);
    Header hb = read_header(b);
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
Datum ora_div_numeric(PG_FUNCTION_ARGS) { return divide(PG_GETARG_NUMERIC(0), PG_GETARG_NUMERIC(1)); }

/* Integers are NUMBERs too (smallints arrive as integers). */
PG_FUNCTION_INFO_V1(ora_div_int4);
Datum ora_div_int4(PG_FUNCTION_ARGS)
{
    return divide(int64_to_numeric(PG_GETARG_INT32(0)), int64_to_numeric(PG_GETARG_INT32(1)));
}

PG_FUNCTION_INFO_V1(ora_div_int8);
Datum ora_div_int8(PG_FUNCTION_ARGS)
{
    return divide(int64_to_numeric(PG_GETARG_INT64(0)), int64_to_numeric(PG_GETARG_INT64(1)));
}
