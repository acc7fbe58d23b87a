/*
 * TO_NUMBER of a text with a format model, as Oracle reads it: the text may have fewer digits than
 * the model, blanks before and after, a sign where the model puts one (a minus before the number
 * where it puts none), the currency, $ and the group separators the model has, its decimal
 * character, an exponent for EEEE and hexadecimal digits for X; any other character, or more
 * digits than the model has, is ORA-01722. PostgreSQL's to_number skips what it does not read.
 */
#include "number_format.h"

#include "fmgr.h"
#include "lib/stringinfo.h"
#include "miscadmin.h"
#include "utils/builtins.h"
#include "utils/fmgrprotos.h"
#include "utils/numeric.h"

#include <ctype.h>
#include <string.h>

pg_attribute_noreturn() static void invalid_number(void)
{
    ereport(ERROR, (errcode(ERRCODE_INVALID_TEXT_REPRESENTATION), errmsg("invalid number")));
}

typedef struct Reading {
    const char *at, *end;
} Reading;

static bool take(Reading *r, const char *s)
{
    size_t n = strlen(s);

    if (n == 0 || (size_t)(r->end - r->at) < n || memcmp(r->at, s, n) != 0)
        return false;
    r->at += n;
    return true;
}

static bool take_char(Reading *r, char c)
{
    char s[2] = {c, '\0'};

    return take(r, s);
}

static void skip_blanks(Reading *r)
{
    while (r->at < r->end && *r->at == ' ')
        ++r->at;
}

static Numeric number_from(const char *digits)
{
    return DatumGetNumeric(
        DirectFunctionCall3(numeric_in, CStringGetDatum(digits), ObjectIdGetDatum(InvalidOid), Int32GetDatum(-1)));
}

/* At most `most` digits (and group separators between them where `group` is given). */
static int read_digits(Reading *r, StringInfo into, int most, char group)
{
    int n = 0;

    while (r->at < r->end) {
        if (isdigit((unsigned char)*r->at)) {
            if (++n > most)
                invalid_number();
            appendStringInfoChar(into, *r->at++);
        } else if (group && *r->at == group && n > 0) {
            ++r->at;
        } else {
            break;
        }
    }
    return n;
}

static Numeric hexadecimal(Reading *r, const NumberModel *m)
{
    Numeric value = int64_to_numeric(0), sixteen = int64_to_numeric(16);
    int n = 0;

    for (; r->at < r->end && isxdigit((unsigned char)*r->at); ++r->at, ++n) {
        char c = pg_ascii_tolower((unsigned char)*r->at);

        if (n >= m->integer_digits)
            invalid_number();
        CHECK_FOR_INTERRUPTS();
        value = DatumGetNumeric(DirectFunctionCall2(
            numeric_add, DirectFunctionCall2(numeric_mul, NumericGetDatum(value), NumericGetDatum(sixteen)),
            NumericGetDatum(int64_to_numeric(isdigit((unsigned char)c) ? c - '0' : c - 'a' + 10))));
    }
    if (n == 0)
        invalid_number();
    return value;
}

/* The sign before the number: a minus, or + or - for S. */
static bool read_leading_sign(Reading *r, const NumberModel *m, bool *negative)
{
    if (m->sign == SIGN_MINUS || m->sign == SIGN_S_FIRST) {
        *negative = take_char(r, '-');
        return *negative || (m->sign == SIGN_S_FIRST && take_char(r, '+'));
    }
    *negative = m->sign == SIGN_PR && take_char(r, '<');
    return *negative;
}

static Numeric digits_model(Reading *r, const NumberModel *m, const NumberNls *nls)
{
    const char point = m->nls_separators ? nls->decimal : '.';
    const char group = m->groups > 0 ? (m->nls_separators ? nls->group : ',') : '\0';
    StringInfoData number;
    bool negative = false, signed_before;
    int digits;

    initStringInfo(&number);
    /* the sign and the currencies before the number, in either order */
    signed_before = read_leading_sign(r, m, &negative);
    if (m->currency && !m->currency_last)
        take(r, currency_symbol(m, nls));
    if (m->dollar)
        take_char(r, '$');
    if (!signed_before)
        signed_before = read_leading_sign(r, m, &negative);
    digits = read_digits(r, &number, m->integer_digits, group);
    if (m->point && take_char(r, point)) {
        appendStringInfoChar(&number, '.');
        digits += read_digits(r, &number, m->fraction_digits, '\0');
    }
    if (digits == 0)
        invalid_number();
    if (m->exponent) {
        if (!take_char(r, 'E') && !take_char(r, 'e'))
            invalid_number();
        appendStringInfoChar(&number, 'e');
        if (take_char(r, '-'))
            appendStringInfoChar(&number, '-');
        else
            take_char(r, '+');
        if (read_digits(r, &number, 6, '\0') == 0)
            invalid_number();
    }
    if (m->currency && m->currency_last)
        take(r, currency_symbol(m, nls));
    if (m->sign == SIGN_S_LAST || m->sign == SIGN_MI) {
        if (take_char(r, '-'))
            negative = true;
        else if (m->sign == SIGN_S_LAST)
            take_char(r, '+');
    } else if (m->sign == SIGN_PR && negative && !take_char(r, '>')) {
        invalid_number();
    }
    if (m->shift > 0)
        appendStringInfo(&number, "e-%d", m->shift);
    return DatumGetNumeric(DirectFunctionCall1(
        numeric_trim_scale, negative ? DirectFunctionCall1(numeric_uminus, NumericGetDatum(number_from(number.data)))
                                     : NumericGetDatum(number_from(number.data))));
}

static Datum to_number(FunctionCallInfo fcinfo, text *nls)
{
    text *value = PG_GETARG_TEXT_PP(0);
    NumberModel m = read_number_model(PG_GETARG_TEXT_PP(1));
    NumberNls n = read_number_nls(nls);
    Reading r = {VARDATA_ANY(value), VARDATA_ANY(value) + VARSIZE_ANY_EXHDR(value)};
    Numeric result;

    if (m.kind == MODEL_ROMAN || m.kind == MODEL_TEXT || m.kind == MODEL_SCIENTIFIC)
        unimplemented_number_model(m.kind == MODEL_ROMAN ? "RN in TO_NUMBER" : "TM in TO_NUMBER");
    skip_blanks(&r);
    result = m.kind == MODEL_HEX ? hexadecimal(&r, &m) : digits_model(&r, &m, &n);
    skip_blanks(&r);
    if (r.at != r.end)
        invalid_number();
    PG_RETURN_NUMERIC(result);
}

/* to_number(text, format) */
PG_FUNCTION_INFO_V1(ora_to_number);
Datum ora_to_number(PG_FUNCTION_ARGS) { return to_number(fcinfo, NULL); }

/* to_number(text, format, nls) */
PG_FUNCTION_INFO_V1(ora_to_number_nls);
Datum ora_to_number_nls(PG_FUNCTION_ARGS) { return to_number(fcinfo, PG_GETARG_TEXT_PP(2)); }
