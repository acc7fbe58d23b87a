/*
 * Turns a number model into counts and positions of its digits plus flags, and an NLS argument
 * into the characters to use. read_number_model takes off a leading FM, offers the rest to
 * read_whole_form, and otherwise walks through it element by element, with a phase that says what
 * may still follow. Rules that need the whole model are tested after the walk. read_number_nls
 * starts from defaults and overwrites them setting by setting; currency_symbol then brings both
 * results together. Errors leave through ereport, so a caller gets no half-read result.
 */
#include "number_format.h"

#include "lib/stringinfo.h"
#include "mb/pg_wchar.h"
#include "utils/builtins.h"

#include <ctype.h>
#include <string.h>

void invalid_number_model(void)
{
    ereport(ERROR, (errcode(ERRCODE_INVALID_PARAMETER_VALUE), errmsg("invalid number format model")));
}

void unimplemented_number_model(const char *what)
{
    ereport(ERROR,
            (errcode(ERRCODE_FEATURE_NOT_SUPPORTED), errmsg("unimplemented feature: the number format %s", what)));
}

pg_attribute_noreturn() static void invalid_nls(void)
{
    ereport(ERROR,
            (errcode(ERRCODE_INVALID_PARAMETER_VALUE), errmsg("invalid NLS parameter string used in SQL function")));
}

/* Whether `s` (of `length` characters) begins with `word`, whatever the case of its letters. */
static bool begins_with(const char *s, int length, const char *word)
{
    int n = (int)strlen(word);

    /* The length is tested first because `s` need not end in a zero byte. */
    return n <= length && pg_strncasecmp(s, word, n) == 0;
}

/* Whether only a sign that ends a model follows: S, MI or PR, or nothing. */
static bool only_sign_follows(const char *rest, int left)
{
    return left == 0 || (left == 1 && (*rest == 'S' || *rest == 's')) ||
           (left == 2 && (begins_with(rest, left, "MI") || begins_with(rest, left, "PR")));
}

/* The model as a whole where it is one of the forms that stand alone: RN, TM, XXXX. */
static bool read_whole_form(const char *f, int length, NumberModel *m)
{
    int zeros = 0, xs = 0;

    if (length == 2 && begins_with(f, length, "RN")) {
        m->kind = MODEL_ROMAN;
        m->lower = f[0] == 'r';
        return true;
    }
    /* TM followed by anything else falls through to the element loop, which refuses the T. */
    if (begins_with(f, length, "TM") && (length == 2 || (length == 3 && (f[2] == '9' || f[2] == 'e' || f[2] == 'E')))) {
        if (m->fill)
            invalid_number_model();
        m->kind = length == 3 && f[2] != '9' ? MODEL_SCIENTIFIC : MODEL_TEXT;
        return true;
    }
    while (zeros < length && f[zeros] == '0')
        ++zeros;
    while (zeros + xs < length && (f[zeros + xs] == 'X' || f[zeros + xs] == 'x'))
        ++xs;
    /* Nothing in the model has been changed yet, so zeros without an X, as in 0099, go on to the
       element loop. */
    if (xs == 0)
        return false;
    if (zeros + xs < length)
        invalid_number_model(); /* X takes nothing but 0 before it and FM */
    m->kind = MODEL_HEX;
    m->lower = f[zeros] == 'x';
    /* 00XX gives 4 digits with first_zero 0, while XXXX gives 4 digits with first_zero 4, which
       means none. The first X alone decides the case of the letters. */
    m->integer_digits = zeros + xs;
    m->first_zero = zeros > 0 ? 0 : m->integer_digits;
    return true;
}

NumberModel read_number_model(text *format)
{
    const char *f = VARDATA_ANY(format);
    int length = VARSIZE_ANY_EXHDR(format);
    NumberModel m = {0};
    /* The order of the phases matters: tests such as phase > INTEGER refuse an element once the
       fraction, the exponent or the end has been reached. */
    enum { BEFORE, INTEGER, FRACTION, EXPONENT, END } phase = BEFORE;
    /* `shifting` is set once V has been read, and `first` holds for the first element after FM,
       the one place where a leading S is taken. */
    bool shifting = false, plain_separators = false, first = true;

    if (begins_with(f, length, "FM")) {
        m.fill = true;
        f += 2;
        length -= 2;
    }
    /* Each digit takes a character, so the length bounds the index; the extra entry keeps the size
       above zero for an empty format. */
    m.group_after = palloc0(sizeof(bool) * (length + 1));
    if (read_whole_form(f, length, &m))
        return m;
    m.first_zero = -1;
    for (int i = 0; i < length; first = false) {
        const char *at = f + i;
        int left = length - i;
        char c = pg_ascii_toupper((unsigned char)*at);

        if (phase == END)
            invalid_number_model(); /* nothing follows MI, PR or a trailing S */
        if (c == '0' || c == '9') {
            if (phase == EXPONENT)
                invalid_number_model();
            /* 990.90 ends with integer_digits 3, first_zero 2, fraction_digits 2 and last_zero 2. */
            if (phase == FRACTION && !shifting) {
                ++m.fraction_digits;
                if (c == '0')
                    m.last_zero = m.fraction_digits;
            } else {
                if (c == '0' && m.first_zero < 0)
                    m.first_zero = m.integer_digits;
                /* Digits after V are counted here too, although the phase is then FRACTION: 99V99
                   gives integer_digits 4 and shift 2. */
                ++m.integer_digits;
                m.shift += shifting;
                phase = phase == BEFORE ? INTEGER : phase;
            }
            ++i;
        } else if (c == ',' || c == 'G') {
            if (phase != INTEGER || shifting)
                invalid_number_model();
            /* The phase becomes INTEGER only by reading a digit, so the index is at least 0. In
               9,999 the entry for digit 0 is set. */
            m.group_after[m.integer_digits - 1] = true;
            ++m.groups;
            plain_separators |= c == ',';
            m.nls_separators |= c == 'G';
            ++i;
        } else if (c == '.' || c == 'D') {
            if (m.point || shifting || phase > INTEGER)
                invalid_number_model();
            m.point = true;
            plain_separators |= c == '.';
            m.nls_separators |= c == 'D';
            phase = FRACTION;
            ++i;
        } else if (c == 'V') {
            if (m.point || shifting || phase > INTEGER)
                invalid_number_model();
            shifting = true;
            phase = FRACTION;
            ++i;
        } else if (begins_with(at, left, "EEEE")) {
            if (phase != INTEGER && phase != FRACTION)
                invalid_number_model();
            m.exponent = true;
            phase = EXPONENT;
            i += 4;
        } else if (c == '$' || c == 'B') {
            /* Both may stand among the digits and leave the phase alone, but each is taken once
               and not after EEEE. */
            if (phase == EXPONENT || (c == '$' ? m.dollar : m.blank_zero))
                invalid_number_model();
            if (c == '$')
                m.dollar = true;
            else
                m.blank_zero = true;
            ++i;
        } else if (c == 'L' || c == 'C' || c == 'U') {
            /* before the digits, or after them at the end (before a sign that ends it) */
            if (m.currency || (phase != BEFORE && !only_sign_follows(at + 1, left - 1)))
                invalid_number_model();
            /* Kept in upper case, the form in which currency_symbol compares it. */
            m.currency = c;
            m.currency_last = phase != BEFORE;
            ++i;
        } else if (c == 'S' && (first || i + 1 == length) && m.sign == SIGN_MINUS) {
            /* SIGN_MINUS is the zero value and so means that no sign was read yet, which limits a
               model to one. A leading S leaves the phase open for digits; a trailing one closes
               the model. */
            m.sign = first ? SIGN_S_FIRST : SIGN_S_LAST;
            phase = first ? phase : END;
            ++i;
        } else if ((begins_with(at, left, "MI") || begins_with(at, left, "PR")) && left == 2 && m.sign == SIGN_MINUS) {
            m.sign = c == 'M' ? SIGN_MI : SIGN_PR;
            phase = END;
            i += 2;
        } else {
            invalid_number_model();
        }
    }
    /* Separators may not be mixed, so 9,999D99 is refused, as is a model without digits. These
       tests come before the unimplemented cases below, so that an invalid model is reported as
       invalid. */
    if (m.integer_digits + m.fraction_digits == 0 || (plain_separators && m.nls_separators) ||
        (m.exponent && (m.groups > 0 || m.shift > 0)))
        invalid_number_model();
    /* Replaces the -1 of the walk by the value that stands for no zero. */
    if (m.first_zero < 0)
        m.first_zero = m.integer_digits;
    if (m.exponent && m.integer_digits != 1)
        unimplemented_number_model("EEEE with other than one digit before the point");
    if (m.currency && !m.fill)
        unimplemented_number_model(m.currency == 'L'   ? "element L without FM"
                                   : m.currency == 'C' ? "element C without FM"
                                                       : "element U without FM");
    /* The struct is copied out, but group_after still points to memory of the context that was
       current during the call. */
    return m;
}

const char *currency_symbol(const NumberModel *m, const NumberNls *nls)
{
    /* Whatever is not L or C gets the dual currency, even the 0 of a model without a currency, so
       test m->currency first. The result points into `nls` and lives no longer than it. */
    return m->currency == 'L' ? nls->currency : m->currency == 'C' ? nls->iso_currency : nls->dual_currency;
}

/* The value of one NLS setting: quoted, a quote in it doubled, or a word. */
static char *read_nls_value(const char **at, const char *end)
{
    StringInfoData value;
    const char *s = *at;

    initStringInfo(&value);
    if (s < end && *s == '\'') {
        for (++s;; ++s) {
            if (s >= end)
                invalid_nls();
            /* A quote ends the value unless another follows; of such a pair the first is skipped
               and the second kept, so 'a''b' gives a'b. */
            if (*s == '\'' && !(s + 1 < end && s[1] == '\''))
                break;
            if (*s == '\'')
                ++s;
            appendStringInfoChar(&value, *s);
        }
        ++s;
    } else {
        for (; s < end && !isspace((unsigned char)*s); ++s)
            appendStringInfoChar(&value, *s);
    }
    *at = s;
    return value.data;
}

NumberNls read_number_nls(text *nls)
{
    NumberNls n = {'.', ',', "$", "USD", "$"};
    const char *s, *end;

    if (!nls)
        return n;
    s = VARDATA_ANY(nls);
    end = s + VARSIZE_ANY_EXHDR(nls);
    /* Each turn reads one name, an equals sign and a value; where a name comes twice, the later
       value wins. */
    for (;;) {
        const char *name;
        int name_length;
        char *value;

        while (s < end && isspace((unsigned char)*s))
            ++s;
        if (s == end)
            return n;
        for (name = s; s < end && (isalnum((unsigned char)*s) || *s == '_'); ++s)
            ;
        name_length = (int)(s - name);
        while (s < end && isspace((unsigned char)*s))
            ++s;
        if (name_length == 0 || s == end || *s != '=')
            invalid_nls();
        for (++s; s < end && isspace((unsigned char)*s);)
            ++s;
        value = read_nls_value(&s, end);
        /* The name is not zero-terminated, and comparing 22 characters alone would also accept a
           longer name that begins with these. */
        if (name_length == 22 && pg_strncasecmp(name, "NLS_NUMERIC_CHARACTERS", 22) == 0) {
            /* a decimal character and a group separator: two, different, no digit nor sign */
            if (strlen(value) != 2 || value[0] == value[1] || strpbrk(value, "0123456789+-<>") ||
                IS_HIGHBIT_SET(value[0]) || IS_HIGHBIT_SET(value[1]))
                invalid_nls();
            /* A value of ,. makes the comma the decimal character and the point the group
               separator. */
            n.decimal = value[0];
            n.group = value[1];
        } else if (name_length == 12 && pg_strncasecmp(name, "NLS_CURRENCY", 12) == 0) {
            /* The limit counts characters, not bytes: ten of up to four bytes and the closing zero
               fill the 41 bytes of the field. */
            if (pg_mbstrlen(value) > 10)
                invalid_nls();
            strlcpy(n.currency, value, sizeof(n.currency));
        } else if (name_length == 17 && pg_strncasecmp(name, "NLS_DUAL_CURRENCY", 17) == 0) {
            /* This length is in bytes, as the field holds one byte and the closing zero, so a
               symbol of several bytes is refused as well. */
            if (strlen(value) != 1)
                unimplemented_number_model("NLS_DUAL_CURRENCY of other than one character");
            strlcpy(n.dual_currency, value, sizeof(n.dual_currency));
        } else if (name_length == 16 && pg_strncasecmp(name, "NLS_ISO_CURRENCY", 16) == 0) {
            /* a territory, whose currency this database knows only of America's */
            if (pg_strcasecmp(value, "AMERICA") != 0)
                unimplemented_number_model(psprintf("NLS_ISO_CURRENCY = %s", value));
            strlcpy(n.iso_currency, "USD", sizeof(n.iso_currency));
        } else {
            invalid_nls();
        }
    }
}
