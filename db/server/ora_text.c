/*
 * A number as Oracle writes it without a format: TO_CHAR(n), and n joined to a text by || or
 * CONCAT. At most forty significant digits, rounded half away from zero; no zero before the
 * decimal point and none trailing after it (.5, -12.25, 4 for a NUMBER(5,2) holding 4.00); in
 * scientific notation (1E+125, -1.5E-130) when the fixed form would be longer than 64
 * characters. The client library writes a NUMBER it reads the same way (oci/numbers.cpp).
 */
#include "ora_text.h"

#include "numeric_digits.h"

#include "fmgr.h"
#include "utils/builtins.h"
#include "utils/fmgrprotos.h"

#include <stdlib.h>
#include <string.h>

#define ORACLE_DIGITS 40
#define LONGEST_FIXED 64

/* A number's digits written out (`fixed`, as numeric_out writes it), in scientific notation. */
static text *scientific(const char *fixed, int exponent)
{
    char out[ORACLE_DIGITS + 16];
    char digits[ORACLE_DIGITS + 2] = {'0'};
    int n = 0, at = 0;
    const char *c = fixed;

    for (; *c; ++c)
        if (*c >= '0' && *c <= '9' && (n > 0 || *c != '0') && n < ORACLE_DIGITS + 1)
            digits[n++] = *c;
    /* a number too long to be rounded as a numeric comes with a forty-first digit */
    if (n > ORACLE_DIGITS) {
        bool up = digits[ORACLE_DIGITS] >= '5';

        n = ORACLE_DIGITS;
        for (int k = n - 1; up && k >= 0; --k) {
            up = digits[k] == '9';
            digits[k] = up ? '0' : digits[k] + 1;
        }
        if (up) { /* nothing but nines: the next power of ten */
            digits[0] = '1';
            n = 1;
            ++exponent;
        }
    }
    while (n > 1 && digits[n - 1] == '0')
        --n;
    if (fixed[0] == '-')
        out[at++] = '-';
    out[at++] = digits[0];
    if (n > 1) {
        out[at++] = '.';
        memcpy(out + at, digits + 1, n - 1);
        at += n - 1;
    }
    snprintf(out + at, sizeof(out) - at, "E%c%02d", exponent < 0 ? '-' : '+', abs(exponent));
    return cstring_to_text(out);
}

/* numeric_out's text without the zeros after the point that it writes for the display scale */
static void drop_trailing_zeros(char *text)
{
    char *point = strchr(text, '.');
    char *end;

    if (!point)
        return;
    end = point + strlen(point);
    while (end > point + 1 && end[-1] == '0')
        --end;
    if (end == point + 1)
        end = point;
    *end = '\0';
}

text *scientific_text(Numeric num)
{
    NumericHeader h = read_numeric_header(num);

    if (h.special)
        return cstring_to_text(DatumGetCString(DirectFunctionCall1(numeric_out, NumericGetDatum(num))));
    if (h.ndigits == 0)
        return cstring_to_text("0E+00");
    return scientific(DatumGetCString(DirectFunctionCall1(numeric_out, NumericGetDatum(num))), decimal_exponent(&h));
}

text *number_text(Numeric num)
{
    NumericHeader h = read_numeric_header(num);
    char *fixed;
    size_t length;

    if (h.special)
        return cstring_to_text(DatumGetCString(DirectFunctionCall1(numeric_out, NumericGetDatum(num))));
    if (h.ndigits == 0)
        return cstring_to_text("0");
    /*
     * ten base-10000 digits hold no more than forty decimal ones: only a longer number is rounded;
     * one of more than LONGEST_FIXED digits before the point is written in scientific notation,
     * which rounds its own digits, since rounding it here could carry past numeric's largest
     */
    if (h.ndigits > ORACLE_DIGITS / 4 && decimal_exponent(&h) < LONGEST_FIXED) {
        num = DatumGetNumeric(DirectFunctionCall2(numeric_round, NumericGetDatum(num),
                                                  Int32GetDatum(ORACLE_DIGITS - 1 - decimal_exponent(&h))));
        /* rounding may have carried into the next power of ten */
        h = read_numeric_header(num);
    }
    fixed = DatumGetCString(DirectFunctionCall1(numeric_out, NumericGetDatum(num)));
    drop_trailing_zeros(fixed);
    /* 0.5 is .5, -0.5 is -.5 */
    if (fixed[0] == '0' && fixed[1] == '.')
        ++fixed;
    else if (fixed[0] == '-' && fixed[1] == '0' && fixed[2] == '.')
        memmove(fixed + 1, fixed + 2, strlen(fixed + 2) + 1);
    length = strlen(fixed);
    if (length <= LONGEST_FIXED)
        return cstring_to_text_with_len(fixed, (int)length);
    return scientific(fixed, decimal_exponent(&h));
}

PG_FUNCTION_INFO_V1(ora_to_char_numeric);
Datum ora_to_char_numeric(PG_FUNCTION_ARGS) { PG_RETURN_TEXT_P(number_text(PG_GETARG_NUMERIC(0))); }
