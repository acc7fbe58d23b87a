/*
 * TO_CHAR of a date with a format, as Oracle writes it: RR and RRRR are the year's last two and
 * four digits, FM holds for the rest of the format until a second FM turns it off again (without
 * it, numbers keep their leading zeros and words their trailing blanks), the names are English.
 * A timestamp with a time zone is written as the session's time of day. PostgreSQL's own to_char
 * writes RR as it stands and takes FM for the next element only.
 */
#include "date_format.h"

#include "fmgr.h"
#include "lib/stringinfo.h"
#include "utils/builtins.h"
#include "utils/datetime.h"
#include "utils/fmgrprotos.h"
#include "utils/timestamp.h"

static const char *const roman_months[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

#define LONGEST_NAME 9 /* SEPTEMBER, WEDNESDAY: the width of MONTH and DAY without FM */

/* A word (upper case in the tables) in the element's case: the first `chars` of it, padded with
 * blanks to `width`. */
static void append_word(StringInfo out, const char *word, int chars, LetterCase letters, int width)
{
    int written = 0;

    for (; word[written] && written < chars; ++written) {
        char c = word[written];

        if (letters == LC_LOWER || (letters == LC_CAPITALIZED && written > 0))
            c = pg_ascii_tolower((unsigned char)c);
        appendStringInfoChar(out, c);
    }
    for (; written < width; ++written)
        appendStringInfoChar(out, ' ');
}

/* A number is never negative: a year is one of its era, its sign an element of its own. */
static void append_number(StringInfo out, uint64 value, int digits, bool fill, NumberSuffix suffix,
                          LetterCase suffix_letters)
{
    static const char *const ordinals[] = {"TH", "ST", "ND", "RD"};
    int last = (int)(value % 10);

    appendStringInfo(out, "%0*llu", fill ? 1 : digits, (unsigned long long)value);
    if (suffix == NS_TH)
        append_word(out, (value % 100) / 10 == 1 || last > 3 ? ordinals[0] : ordinals[last], 2,
                    suffix_letters == LC_UPPER ? LC_UPPER : LC_LOWER, 0);
}

/* The last `digits` digits of a year (all of them for four). */
static uint64 last_digits(uint64 year, int digits)
{
    uint64 power = 1;

    while (digits-- > 0)
        power *= 10;
    return year % power;
}

/* PostgreSQL's year (1 BC is 0, 2 BC -1) as the year of its era. */
static int era_year(int year) { return year <= 0 ? 1 - year : year; }

/* The date's fields as Oracle reads them: the year of the era, the weekday, the day of the year. */
typedef struct DateParts {
    struct pg_tm tm;
    int year; /* 2020; 44 for 44 BC */
    bool bc;
    int weekday;     /* 0 for a Sunday */
    int day_of_year; /* from 1 */
} DateParts;

static void append_element(StringInfo out, const FormatItem *item, const DateParts *p, bool fill)
{
    const struct pg_tm *tm = &p->tm;
    int digits = element_digits(item->element);
    uint64 number;

    if (item->suffix == NS_SPELL)
        unimplemented_element("SP");
    switch (item->element) {
    case DE_AD:
    case DE_BC: append_word(out, p->bc ? "BC" : "AD", 2, item->letters, 0); return;
    case DE_AD_DOTS:
    case DE_BC_DOTS: append_word(out, p->bc ? "B.C." : "A.D.", 4, item->letters, 0); return;
    case DE_AM:
    case DE_PM: append_word(out, tm->tm_hour < 12 ? "AM" : "PM", 2, item->letters, 0); return;
    case DE_AM_DOTS:
    case DE_PM_DOTS: append_word(out, tm->tm_hour < 12 ? "A.M." : "P.M.", 4, item->letters, 0); return;
    case DE_DAY: append_word(out, day_names[p->weekday], LONGEST_NAME, item->letters, fill ? 0 : LONGEST_NAME); return;
    case DE_DY: append_word(out, day_names[p->weekday], 3, item->letters, 0); return;
    case DE_MONTH:
        append_word(out, month_names[tm->tm_mon - 1], LONGEST_NAME, item->letters, fill ? 0 : LONGEST_NAME);
        return;
    case DE_MON: append_word(out, month_names[tm->tm_mon - 1], 3, item->letters, 0); return;
    case DE_RM: append_word(out, roman_months[tm->tm_mon - 1], 4, item->letters, fill ? 0 : 4); return;
    case DE_X: appendStringInfoChar(out, '.'); return;
    case DE_Y_YYY: appendStringInfo(out, "%d,%03d", p->year / 1000, p->year % 1000); return;
    case DE_FF:
    case DE_TZD:
    case DE_TZH:
    case DE_TZM:
    case DE_TZR: date_format_error(ERRCODE_INVALID_DATETIME_FORMAT, "date format not recognized");
    case DE_SCC:
    case DE_SYYYY:
        /* the sign of the era: a minus before BC, a blank before AD (none in fill mode) */
        if (p->bc || !fill)
            appendStringInfoChar(out, p->bc ? '-' : ' ');
        break;
    case DE_YEAR:
    case DE_SYEAR:
    case DE_E:
    case DE_EE:
    case DE_DL:
    case DE_DS:
    case DE_TS: unimplemented_element(item->name);
    default: break;
    }
    switch (item->element) {
    case DE_CC:
    case DE_SCC: number = (p->year + 99) / 100; break;
    case DE_D: number = p->weekday + 1; break;
    case DE_DD: number = tm->tm_mday; break;
    case DE_DDD: number = p->day_of_year; break;
    case DE_HH:
    case DE_HH12: number = tm->tm_hour % 12 == 0 ? 12 : tm->tm_hour % 12; break;
    case DE_HH24: number = tm->tm_hour; break;
    case DE_I:
    case DE_IY:
    case DE_IYY:
    case DE_IYYY: number = last_digits(era_year(date2isoyear(tm->tm_year, tm->tm_mon, tm->tm_mday)), digits); break;
    case DE_IW: number = date2isoweek(tm->tm_year, tm->tm_mon, tm->tm_mday); break;
    case DE_J: number = date2j(tm->tm_year, tm->tm_mon, tm->tm_mday); break;
    case DE_MI: number = tm->tm_min; break;
    case DE_MM: number = tm->tm_mon; break;
    case DE_Q: number = (tm->tm_mon + 2) / 3; break;
    case DE_SS: number = tm->tm_sec; break;
    case DE_SSSSS: number = (tm->tm_hour * 60 + tm->tm_min) * 60 + tm->tm_sec; break;
    case DE_W: number = (tm->tm_mday - 1) / 7 + 1; break;
    case DE_WW: number = (p->day_of_year - 1) / 7 + 1; break;
    default: /* Y, YY, YYY, YYYY, SYYYY, RR, RRRR */ number = last_digits(p->year, digits); break;
    }
    append_number(out, number, digits, fill, item->suffix, item->suffix_letters);
}

static text *date_to_char(Timestamp value, const DateFormat *format)
{
    StringInfoData out;
    DateParts p;
    fsec_t fraction;
    bool fill = false;
    int julian;

    if (timestamp2tm(value, NULL, &p.tm, &fraction, NULL, NULL) != 0)
        ereport(ERROR, (errcode(ERRCODE_DATETIME_VALUE_OUT_OF_RANGE), errmsg("timestamp out of range")));
    /* a date past Oracle's last year, which date arithmetic here reaches where Oracle's refuses */
    if (p.tm.tm_year > 9999)
        date_format_error(ERRCODE_DATETIME_FIELD_OVERFLOW, "(full) year must be between -4713 and +9999, and not be 0");
    p.bc = p.tm.tm_year <= 0;
    p.year = era_year(p.tm.tm_year);
    julian = date2j(p.tm.tm_year, p.tm.tm_mon, p.tm.tm_mday);
    p.weekday = (julian + 1) % 7;
    p.day_of_year = julian - date2j(p.tm.tm_year, 1, 1) + 1;

    initStringInfo(&out);
    for (int k = 0; k < format->count; ++k) {
        const FormatItem *item = &format->items[k];

        if (item->element == DE_LITERAL)
            appendBinaryStringInfo(&out, item->literal, item->length);
        else if (item->element == DE_FM)
            fill = !fill;
        else if (item->element != DE_FX)
            append_element(&out, item, &p, fill);
    }
    /* Oracle has no empty text */
    return out.len == 0 ? NULL : cstring_to_text_with_len(out.data, out.len);
}

/* An infinite timestamp, which no Oracle DATE is, has no text, as in PostgreSQL's to_char. */
static Datum to_char_or_null(FunctionCallInfo fcinfo, Timestamp value)
{
    text *result = TIMESTAMP_NOT_FINITE(value)
                       ? NULL
                       : date_to_char(value, read_date_format(fcinfo->flinfo, PG_GETARG_TEXT_PP(1)));

    if (!result)
        PG_RETURN_NULL();
    PG_RETURN_TEXT_P(result);
}

PG_FUNCTION_INFO_V1(ora_to_char_timestamp);
Datum ora_to_char_timestamp(PG_FUNCTION_ARGS) { return to_char_or_null(fcinfo, PG_GETARG_TIMESTAMP(0)); }

PG_FUNCTION_INFO_V1(ora_to_char_timestamptz);
Datum ora_to_char_timestamptz(PG_FUNCTION_ARGS)
{
    return to_char_or_null(fcinfo, DatumGetTimestamp(DirectFunctionCall1(timestamptz_timestamp, PG_GETARG_DATUM(0))));
}
