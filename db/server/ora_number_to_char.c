/*
 * TO_CHAR of a number with a format model, as Oracle writes it. Without FM the text has the model's
 * width: a place for the sign before the number (unless S, MI or PR places it), leading zeros as
 * blanks up to the first 0 of the model, a zero integer part as 0 only where no fraction follows;
 * the sign, $ and the currency float to the first digit; a number the model cannot hold is a row
 * of #. FM drops the blanks and the fraction's trailing zeros that 9s stand for (123. of 123 by
 * FM999.99). EEEE writes E; D, G and L take the NLS argument's characters. A double counts in the
 * digits that write it. PostgreSQL's to_char writes e, puts $ where it stands and the locale's
 * currency for L, and has no NLS argument.
 */
#include "number_format.h"
#include "numeric_digits.h"
#include "ora_text.h"

#include "catalog/pg_type_d.h"
#include "common/shortest_dec.h"
#include "fmgr.h"
#include "lib/stringinfo.h"
#include "miscadmin.h"
#include "utils/builtins.h"
#include "utils/fmgrprotos.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#define ROMAN_WIDTH 15
#define MOST_DECIMALS 0x3FFF /* of a numeric */

static Numeric numeric_from_text(const char *digits)
{
    return DatumGetNumeric(
        DirectFunctionCall3(numeric_in, CStringGetDatum(digits), ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1)));
}

static Numeric power_of_ten(int exponent)
{
    char text[24];

    snprintf(text, sizeof(text), "1e%d", exponent);
    return numeric_from_text(text);
}

static Numeric times(Numeric a, Numeric b)
{
    return DatumGetNumeric(DirectFunctionCall2(numeric_mul, NumericGetDatum(a), NumericGetDatum(b)));
}

static Numeric rounded(Numeric n, int decimals)
{
    return DatumGetNumeric(DirectFunctionCall2(numeric_round, NumericGetDatum(n), Int32GetDatum(decimals)));
}

static Numeric absolute(Numeric n) { return DatumGetNumeric(DirectFunctionCall1(numeric_abs, NumericGetDatum(n))); }

/* The number TO_CHAR is given, of whatever type of number. */
static Numeric argument_number(FunctionCallInfo fcinfo)
{
    Datum value = PG_GETARG_DATUM(0);
    char text[32];
    double d;

    switch (get_fn_expr_argtype(fcinfo->flinfo, 0)) {
    case INT2OID: return int64_to_numeric(DatumGetInt16(value));
    case INT4OID: return int64_to_numeric(DatumGetInt32(value));
    case INT8OID: return int64_to_numeric(DatumGetInt64(value));
    case FLOAT4OID:
    case FLOAT8OID:
        d = get_fn_expr_argtype(fcinfo->flinfo, 0) == FLOAT4OID ? DatumGetFloat4(value) : DatumGetFloat8(value);
        if (isnan(d))
            return numeric_from_text("NaN");
        if (isinf(d))
            return numeric_from_text(d > 0 ? "Infinity" : "-Infinity");
        if (get_fn_expr_argtype(fcinfo->flinfo, 0) == FLOAT4OID)
            float_to_shortest_decimal_buf((float)d, text);
        else
            double_to_shortest_decimal_buf(d, text);
        return numeric_from_text(text);
    default: return PG_GETARG_NUMERIC(0);
    }
}

static void append_repeated(StringInfo out, char c, int count)
{
    for (int k = 0; k < count; ++k)
        appendStringInfoChar(out, c);
}

static text *hashes(int width)
{
    StringInfoData out;

    initStringInfo(&out);
    append_repeated(&out, '#', width);
    return cstring_to_text_with_len(out.data, out.len);
}

static text *roman(Numeric number, const NumberModel *m)
{
    static const struct {
        int value;
        const char *letters;
    } numerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    StringInfoData letters;
    int value;

    if (read_numeric_header(number).special)
        return hashes(ROMAN_WIDTH);
    number = rounded(number, 0);
    if (DatumGetInt32(DirectFunctionCall2(numeric_cmp, NumericGetDatum(number), NumericGetDatum(int64_to_numeric(1)))) <
            0 ||
        DatumGetInt32(
            DirectFunctionCall2(numeric_cmp, NumericGetDatum(number), NumericGetDatum(int64_to_numeric(3999)))) > 0)
        return hashes(ROMAN_WIDTH);
    value = DatumGetInt32(DirectFunctionCall1(numeric_int4, NumericGetDatum(number)));
    initStringInfo(&letters);
    for (size_t k = 0; k < lengthof(numerals); ++k)
        for (; value >= numerals[k].value; value -= numerals[k].value)
            for (const char *c = numerals[k].letters; *c; ++c)
                appendStringInfoChar(&letters, m->lower ? pg_ascii_tolower((unsigned char)*c) : *c);
    return cstring_to_text(m->fill ? letters.data : psprintf("%*s", ROMAN_WIDTH, letters.data));
}

static text *hexadecimal(Numeric number, const NumberModel *m)
{
    const bool zeros = m->first_zero == 0;
    const int width = m->integer_digits + (zeros ? 0 : 1);
    StringInfoData digits, out;
    Numeric sixteen = int64_to_numeric(16);
    NumericHeader h = read_numeric_header(number);

    /* 10^e >= 16^n where e > 1.205 n: too large for the model, told without dividing it */
    if (h.special || h.negative || (h.ndigits > 0 && decimal_exponent(&h) > (int64)m->integer_digits * 1205 / 1000))
        return hashes(width);
    number = rounded(number, 0);
    initStringInfo(&digits);
    /* the digits from the last, as many as the model has and one more where the number is larger */
    while (read_numeric_header(number).ndigits > 0 && digits.len <= m->integer_digits) {
        int digit = DatumGetInt32(DirectFunctionCall1(
            numeric_int4, DirectFunctionCall2(numeric_mod, NumericGetDatum(number), NumericGetDatum(sixteen))));

        CHECK_FOR_INTERRUPTS();
        appendStringInfoChar(&digits, (m->lower ? "0123456789abcdef" : "0123456789ABCDEF")[digit]);
        number =
            DatumGetNumeric(DirectFunctionCall2(numeric_div_trunc, NumericGetDatum(number), NumericGetDatum(sixteen)));
    }
    if (digits.len > m->integer_digits)
        return hashes(width);
    if (digits.len == 0)
        appendStringInfoChar(&digits, '0');
    initStringInfo(&out);
    if (!m->fill)
        append_repeated(&out, zeros ? '0' : ' ', width - digits.len);
    else if (zeros)
        append_repeated(&out, '0', m->integer_digits - digits.len);
    for (int k = digits.len - 1; k >= 0; --k)
        appendStringInfoChar(&out, digits.data[k]);
    return cstring_to_text_with_len(out.data, out.len);
}

/* The width of the text a model of digits writes without FM, with an exponent of so many digits. */
static int model_width(const NumberModel *m, int exponent_digits)
{
    int sign = m->sign == SIGN_PR ? 2 : 1;

    return sign + m->dollar + m->integer_digits + m->groups + m->point + m->fraction_digits +
           (m->exponent ? 2 + exponent_digits : 0);
}

/* The rounded number's digits: before the point without leading zeros ("" for none), after it as many
 * as the model has; false where it has more before the point than the model. */
static bool number_digits(Numeric magnitude, const NumberModel *m, char **integer, char **fraction, int *exponent)
{
    NumericHeader h = read_numeric_header(magnitude);
    char *text, *point;
    int decimals = Min(m->fraction_digits, MOST_DECIMALS);

    *exponent = 0;
    if (m->exponent && h.ndigits > 0) {
        /* d.ddde+x: the mantissa rounded, carried to the next power of ten where it must be */
        char *e;

        text = numeric_out_sci(magnitude, decimals);
        e = strchr(text, 'e');
        *exponent = atoi(e + 1);
        *e = '\0';
        /* a mantissa rounded up to 10: 1 of the next power, its decimals zeros */
        if (strncmp(text, "10", 2) == 0) {
            text[1] = decimals > 0 ? '.' : '\0';
            if (decimals > 0) {
                memset(text + 2, '0', decimals);
                text[2 + decimals] = '\0';
            }
            ++*exponent;
        }
    } else if (h.ndigits > 0 && decimal_exponent(&h) >= m->integer_digits) {
        return false;
    } else {
        text = DatumGetCString(DirectFunctionCall1(numeric_out, NumericGetDatum(rounded(magnitude, decimals))));
    }
    point = strchr(text, '.');
    if (point)
        *point = '\0';
    *integer = strcmp(text, "0") == 0 ? "" : text;
    *fraction = palloc(m->fraction_digits + 1);
    for (int k = 0, from = point ? 1 : 0; k < m->fraction_digits; ++k) {
        (*fraction)[k] = from && point[from] ? point[from++] : '0';
    }
    (*fraction)[m->fraction_digits] = '\0';
    return (int)strlen(*integer) <= m->integer_digits;
}

static text *digits_model(Numeric number, const NumberModel *m, const NumberNls *nls)
{
    const char point_char = m->nls_separators ? nls->decimal : '.';
    const char group_char = m->nls_separators ? nls->group : ',';
    NumericHeader h = read_numeric_header(number);
    bool negative = h.negative, zero;
    char *integer, *fraction;
    int exponent, length, printed = 0, fraction_kept = m->fraction_digits;
    StringInfoData field, out;

    if (h.special)
        return hashes(model_width(m, 2));
    number = absolute(number);
    if (m->shift > 0)
        number = times(number, power_of_ten(m->shift));
    if (!number_digits(number, m, &integer, &fraction, &exponent))
        return hashes(model_width(m, 2));
    zero = integer[0] == '\0' && strspn(fraction, "0") == strlen(fraction);
    if (zero && m->blank_zero)
        return m->fill ? NULL : cstring_to_text(psprintf("%*s", model_width(m, 2), ""));

    /* the integer places: a digit, a 0 the model forces, or nothing */
    initStringInfo(&field);
    length = (int)strlen(integer);
    for (int p = 0; p < m->integer_digits; ++p) {
        int d = p - (m->integer_digits - length);
        bool last_of_zero = length == 0 && p == m->integer_digits - 1 && m->fraction_digits == 0;
        char c = d >= 0                                              ? integer[d]
                 : m->blank_zero && length == 0                      ? ' '
                 : p >= m->first_zero || last_of_zero || m->exponent ? '0'
                                                                     : ' ';

        appendStringInfoChar(&field, c);
        printed += c != ' ';
        if (m->group_after[p])
            appendStringInfoChar(&field, c != ' ' ? group_char : ' ');
    }
    /* FM drops the fraction's trailing zeros that 9s stand for, and writes 0 for a number of nothing else */
    if (m->fill && !m->exponent)
        while (fraction_kept > m->last_zero && fraction[fraction_kept - 1] == '0')
            --fraction_kept;
    initStringInfo(&out);
    if (m->fill && printed == 0 && fraction_kept == 0)
        appendStringInfoChar(&field, '0');
    /* the floating sign and currencies, then the digits */
    if (m->sign == SIGN_MINUS && negative)
        appendStringInfoChar(&out, '-');
    else if (m->sign == SIGN_S_FIRST)
        appendStringInfoChar(&out, negative ? '-' : '+');
    else if (m->sign == SIGN_PR && negative)
        appendStringInfoChar(&out, '<');
    if (m->currency && !m->currency_last)
        appendStringInfoString(&out, currency_symbol(m, nls));
    if (m->dollar)
        appendStringInfoChar(&out, '$');
    appendStringInfoString(&out, field.data + strspn(field.data, " "));
    if (m->point)
        appendStringInfoChar(&out, point_char);
    appendBinaryStringInfo(&out, fraction, fraction_kept);
    if (m->exponent)
        appendStringInfo(&out, "E%c%02d", exponent < 0 ? '-' : '+', Abs(exponent));
    if (m->currency && m->currency_last)
        appendStringInfoString(&out, currency_symbol(m, nls));
    if (m->sign == SIGN_S_LAST)
        appendStringInfoChar(&out, negative ? '-' : '+');
    else if ((m->sign == SIGN_MI && negative) || (m->sign == SIGN_PR && negative))
        appendStringInfoChar(&out, m->sign == SIGN_MI ? '-' : '>');
    else if ((m->sign == SIGN_MI || m->sign == SIGN_PR) && !m->fill)
        appendStringInfoChar(&out, ' ');
    if (m->fill)
        return out.len == 0 ? NULL : cstring_to_text_with_len(out.data, out.len);
    return cstring_to_text(psprintf("%*s", model_width(m, Abs(exponent) >= 100 ? 3 : 2), out.data));
}

/* to_char(number, format[, nls]) of any type of number. */
PG_FUNCTION_INFO_V1(ora_number_to_char);
Datum ora_number_to_char(PG_FUNCTION_ARGS)
{
    Numeric number = argument_number(fcinfo);
    NumberModel m = read_number_model(PG_GETARG_TEXT_PP(1));
    NumberNls nls = read_number_nls(PG_NARGS() > 2 ? PG_GETARG_TEXT_PP(2) : NULL);
    text *result;

    switch (m.kind) {
    case MODEL_TEXT: result = number_text(number); break;
    case MODEL_SCIENTIFIC: result = scientific_text(number); break;
    case MODEL_ROMAN: result = roman(number, &m); break;
    case MODEL_HEX: result = hexadecimal(number, &m); break;
    default: result = digits_model(number, &m, &nls); break;
    }
    if (!result)
        PG_RETURN_NULL();
    PG_RETURN_TEXT_P(result);
}
