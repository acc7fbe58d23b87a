/*
 * TO_DATE as Oracle reads a text with a format. RR puts a two-digit year into the century that
 * brings it nearest the current year, RRRR takes four digits as they stand and two as RR does;
 * YY, YYY and Y complete the year from the current one (YY in the current century), and YY or RR
 * given three or four digits that no number follows in the format read them as a whole year. A
 * format without the month takes the current month, without the day the first, without the year
 * the current year. "The current" is the date passed in: the session's SYSDATE
 * (db/02_compat_superuser.sql). PostgreSQL's to_timestamp has no RR, puts YY near 2020 and takes
 * January and the year 1 for what the format lacks.
 *
 * Outside FX, as in Oracle: a separator of the format matches any run of characters that are no
 * letters or digits (or none), a number may have fewer digits than its element, MONTH and MON
 * take either name of a month and MM a name too, blanks before a value are skipped, and time
 * fields at the end of the format may be missing from the text. Every fault is Oracle's error.
 */
#include "date_format.h"

#include "fmgr.h"
#include "utils/datetime.h"
#include "utils/timestamp.h"

#include <ctype.h>
#include <string.h>

typedef enum Field {
    F_YEAR,
    F_MONTH,
    F_DAY,
    F_DAY_OF_YEAR,
    F_JULIAN,
    F_WEEKDAY,
    F_HOUR,
    F_MINUTE,
    F_SECOND,
    F_SECONDS_OF_DAY,
    F_MERIDIAN,
    F_ERA,
    FIELD_COUNT
} Field;

/* What the format gives each field (DE_LITERAL: nothing) and what the text gave it. */
typedef struct Fields {
    DateElement element[FIELD_COUNT];
    int value[FIELD_COUNT]; /* a year of its era; a weekday from 0 for a Sunday; 1 for PM, for BC */
    bool signed_bc;         /* SYYYY read a negative year */
} Fields;

typedef struct Reading {
    const char *text;
    int length;
    int at;
    bool exact; /* FX */
    bool fill;  /* FM */
} Reading;

static const char *const meridians[] = {"A.M.", "P.M.", "AM", "PM"};
static const char *const eras[] = {"A.D.", "B.C.", "AD", "BC"};

pg_attribute_noreturn() static void bad_format(const char *words)
{
    date_format_error(ERRCODE_INVALID_DATETIME_FORMAT, words);
}

pg_attribute_noreturn() static void bad_value(const char *words)
{
    date_format_error(ERRCODE_DATETIME_FIELD_OVERFLOW, words);
}

static Field field_of(DateElement element)
{
    switch (element) {
    case DE_MM:
    case DE_MON:
    case DE_MONTH:
    case DE_RM: return F_MONTH;
    case DE_DD: return F_DAY;
    case DE_DDD: return F_DAY_OF_YEAR;
    case DE_J: return F_JULIAN;
    case DE_D:
    case DE_DY:
    case DE_DAY: return F_WEEKDAY;
    case DE_HH:
    case DE_HH12:
    case DE_HH24: return F_HOUR;
    case DE_MI: return F_MINUTE;
    case DE_SS: return F_SECOND;
    case DE_SSSSS: return F_SECONDS_OF_DAY;
    case DE_AM:
    case DE_AM_DOTS:
    case DE_PM:
    case DE_PM_DOTS: return F_MERIDIAN;
    case DE_AD:
    case DE_AD_DOTS:
    case DE_BC:
    case DE_BC_DOTS: return F_ERA;
    default: return F_YEAR;
    }
}

/* AM and PM are one format code, as are AD and BC. */
static DateElement code_of(DateElement element)
{
    switch (element) {
    case DE_PM: return DE_AM;
    case DE_PM_DOTS: return DE_AM_DOTS;
    case DE_BC: return DE_AD;
    case DE_BC_DOTS: return DE_AD_DOTS;
    default: return element;
    }
}

static bool given(const Fields *f, Field field) { return f->element[field] != DE_LITERAL; }

/* The field an element gives, refused where the format gives it already. */
static void claim(Fields *f, Field field, DateElement element)
{
    DateElement before = f->element[field];

    if (before != DE_LITERAL && code_of(before) == code_of(element))
        bad_format("format code appears twice");
    if (before != DE_LITERAL) {
        switch (field) {
        case F_YEAR: bad_format("year may only be specified once");
        case F_MONTH: bad_format("month may only be specified once");
        case F_HOUR: bad_format("hour may only be specified once");
        case F_WEEKDAY: bad_format("day of week may only be specified once");
        case F_MERIDIAN: bad_format("AM/PM conflicts with use of A.M./P.M.");
        case F_ERA: bad_format("BC/AD conflicts with use of B.C./A.D.");
        default: bad_format("format code appears twice");
        }
    }
    f->element[field] = element;
}

/* The fields the format gives, each once; what it may not give refused. */
static void read_format(const DateFormat *format, Fields *f)
{
    for (int k = 0; k < FIELD_COUNT; ++k)
        f->element[k] = DE_LITERAL;
    for (int k = 0; k < format->count; ++k) {
        const FormatItem *item = &format->items[k];

        switch (item->element) {
        case DE_LITERAL:
        case DE_FM:
        case DE_FX:
        case DE_X: continue;
        case DE_FF:
        case DE_TZD:
        case DE_TZH:
        case DE_TZM:
        case DE_TZR: bad_format("date format not recognized");
        case DE_E:
        case DE_EE:
        case DE_DL:
        case DE_DS:
        case DE_TS: unimplemented_element(item->name);
        case DE_CC:
        case DE_SCC:
        case DE_I:
        case DE_IW:
        case DE_IY:
        case DE_IYY:
        case DE_IYYY:
        case DE_Q:
        case DE_W:
        case DE_WW:
        case DE_YEAR:
        case DE_SYEAR: bad_format("format code cannot appear in date input format");
        default: break;
        }
        if (item->suffix != NS_NONE)
            bad_format("format code cannot appear in date input format");
        claim(f, field_of(item->element), item->element);
        /* the day of the year gives the month and the day of the month */
        if (item->element == DE_DDD) {
            claim(f, F_MONTH, DE_DDD);
            claim(f, F_DAY, DE_DDD);
        }
    }
    if (given(f, F_JULIAN) && given(f, F_DAY_OF_YEAR))
        bad_format("Julian date precludes use of day of year");
    if (f->element[F_HOUR] == DE_HH24 && given(f, F_MERIDIAN))
        bad_format("'HH24' precludes use of meridian indicator");
    if (f->element[F_YEAR] == DE_SYYYY && given(f, F_ERA))
        bad_format("signed year precludes use of BC/AD");
}

static void skip_blanks(Reading *r)
{
    if (!r->exact)
        while (r->at < r->length && isspace((unsigned char)r->text[r->at]))
            ++r->at;
}

static bool letter_or_digit(char c) { return isalnum((unsigned char)c) || IS_HIGHBIT_SET(c); }

/* A number of at most `digits` digits, in FX of exactly as many unless FM; *count: how many. */
static int read_number(Reading *r, int digits, int *count)
{
    int value = 0, n = 0;

    skip_blanks(r);
    for (; n < digits && r->at < r->length && isdigit((unsigned char)r->text[r->at]); ++n)
        value = value * 10 + (r->text[r->at++] - '0');
    if (n == 0)
        bad_format("a non-numeric character was found where a numeric was expected");
    if (r->exact && !r->fill && n != digits)
        bad_format("the numeric value does not match the length of the format item");
    if (count)
        *count = n;
    return value;
}

/* The index of the first of `count` words that the text begins with (its first `chars` letters
 * when chars > 0), past which it moves; -1 when none. */
static int read_word(Reading *r, const char *const *words, int count, int chars)
{
    skip_blanks(r);
    for (int k = 0; k < count; ++k) {
        int n = chars > 0 ? chars : (int)strlen(words[k]);

        if (r->length - r->at >= n && pg_strncasecmp(r->text + r->at, words[k], n) == 0) {
            r->at += n;
            return k;
        }
    }
    return -1;
}

/* A month or a weekday by its name: outside FX the full name or its first three letters. */
static int read_name(Reading *r, const char *const *names, int count, bool abbreviated)
{
    int found = -1;

    if (!r->exact || !abbreviated)
        found = read_word(r, names, count, 0);
    if (found < 0 && (!r->exact || abbreviated))
        found = read_word(r, names, count, 3);
    return found;
}

static int read_month(Reading *r, DateElement element)
{
    static const char *const longest_first[] = {"VIII", "III", "VII", "XII", "II", "IV",
                                                "IX",   "VI",  "XI",  "I",   "V",  "X"};
    static const int roman_values[] = {8, 3, 7, 12, 2, 4, 9, 6, 11, 1, 5, 10};
    int month;

    skip_blanks(r);
    if (element == DE_RM) {
        int k = read_word(r, longest_first, lengthof(longest_first), 0);

        month = k < 0 ? 0 : roman_values[k];
    } else if (element == DE_MM && (r->exact || (r->at < r->length && !isalpha((unsigned char)r->text[r->at])))) {
        month = read_number(r, 2, NULL);
    } else {
        month = read_name(r, month_names, 12, element == DE_MON) + 1;
    }
    if (month < 1 || month > 12)
        bad_value("not a valid month");
    return month;
}

/* Quoted text, matched without regard to case, a blank in it matching any blanks; a separator
 * outside FX matches any characters that are no letters or digits. */
static void read_literal(Reading *r, const FormatItem *item)
{
    if (!r->exact && !item->quoted) {
        while (r->at < r->length && !letter_or_digit(r->text[r->at]))
            ++r->at;
        return;
    }
    for (int k = 0; k < item->length; ++k) {
        char c = item->literal[k];

        if (!r->exact && isspace((unsigned char)c)) {
            skip_blanks(r);
            continue;
        }
        if (r->at >= r->length || pg_ascii_toupper((unsigned char)r->text[r->at]) != pg_ascii_toupper((unsigned char)c))
            bad_format("literal does not match format string");
        ++r->at;
    }
}

/* The year a two-digit RR stands for: of the century that puts it nearest the current year. */
static int rr_year(int two_digits, int current)
{
    int century = current / 100 * 100;

    if (two_digits < 50 && current % 100 >= 50)
        return century + 100 + two_digits;
    if (two_digits >= 50 && current % 100 < 50)
        return century - 100 + two_digits;
    return century + two_digits;
}

/* YY and RR read a whole year of three or four digits where no number follows in the format. */
static int read_year(Reading *r, const FormatItem *item, bool number_follows, int current)
{
    int digits = 0, year;
    bool short_year = item->element == DE_YY || item->element == DE_RR;
    bool sign = false;

    skip_blanks(r);
    if (item->element == DE_SYYYY && r->at < r->length && (r->text[r->at] == '-' || r->text[r->at] == '+'))
        sign = r->text[r->at++] == '-';
    switch (item->element) {
    case DE_Y: year = current / 10 * 10 + read_number(r, 1, NULL); break;
    case DE_YYY: year = current / 1000 * 1000 + read_number(r, 3, NULL); break;
    case DE_Y_YYY:
        year = read_number(r, 4, &digits);
        if (digits == 1 && r->at < r->length && r->text[r->at] == ',') {
            ++r->at;
            year = year * 1000 + read_number(r, 3, NULL);
        }
        break;
    default:
        year = read_number(r, short_year && (r->exact || number_follows) ? 2 : 4, &digits);
        if (digits <= 2 && item->element != DE_YYYY && item->element != DE_SYYYY)
            year = item->element == DE_YY ? current / 100 * 100 + year : rr_year(year, current);
        break;
    }
    if (year == 0 || (sign && year > 4713))
        bad_value("(full) year must be between -4713 and +9999, and not be 0");
    return sign ? -year : year;
}

/* Which of two words the text gives, with dots or without (A.M., PM): 0 or 1. */
static int read_pair(Reading *r, const char *const words[4], const char *error)
{
    int k = read_word(r, words, 4, 0);

    if (k < 0)
        bad_value(error);
    return k % 2;
}

/* A number of an element that is no year, within the element's range, else Oracle's error. */
static int read_within_range(Reading *r, DateElement element)
{
    static const struct {
        DateElement element;
        int low, high;
        const char *error;
    } ranges[] = {
        {DE_DD, 1, 31, "day of month must be between 1 and last day of month"},
        {DE_DDD, 1, 366, "day of year must be between 1 and 365 (366 for leap year)"},
        {DE_J, 1, 5373484, "julian date must be between 1 and 5373484"},
        {DE_D, 1, 7, "not a valid day of the week"},
        {DE_HH, 1, 12, "hour must be between 1 and 12"},
        {DE_HH12, 1, 12, "hour must be between 1 and 12"},
        {DE_HH24, 0, 23, "hour must be between 0 and 23"},
        {DE_MI, 0, 59, "minutes must be between 0 and 59"},
        {DE_SS, 0, 59, "seconds must be between 0 and 59"},
        {DE_SSSSS, 0, 86399, "seconds in day must be between 0 and 86399"},
    };
    int value = read_number(r, element_digits(element), NULL);

    for (size_t k = 0; k < lengthof(ranges); ++k)
        if (ranges[k].element == element && (value < ranges[k].low || value > ranges[k].high))
            bad_value(ranges[k].error);
    return value;
}

static int read_value(Reading *r, const FormatItem *item, bool number_follows, int current_year)
{
    int k;

    switch (item->element) {
    case DE_MM:
    case DE_MON:
    case DE_MONTH:
    case DE_RM: return read_month(r, item->element);
    case DE_DY:
    case DE_DAY:
        k = read_name(r, day_names, 7, item->element == DE_DY);
        if (k < 0)
            bad_value("not a valid day of the week");
        return k;
    case DE_D: return read_within_range(r, DE_D) - 1; /* from 0 for a Sunday */
    case DE_DD:
    case DE_DDD:
    case DE_J:
    case DE_HH:
    case DE_HH12:
    case DE_HH24:
    case DE_MI:
    case DE_SS:
    case DE_SSSSS: return read_within_range(r, item->element);
    case DE_AM:
    case DE_AM_DOTS:
    case DE_PM:
    case DE_PM_DOTS: return read_pair(r, meridians, "AM/A.M. or PM/P.M. required");
    case DE_AD:
    case DE_AD_DOTS:
    case DE_BC:
    case DE_BC_DOTS: return read_pair(r, eras, "BC/B.C. or AD/A.D. required");
    default: return read_year(r, item, number_follows, current_year);
    }
}

static bool time_element(DateElement element)
{
    Field field = field_of(element);

    return element == DE_LITERAL || element == DE_FM || element == DE_FX || element == DE_X || field == F_HOUR ||
           field == F_MINUTE || field == F_SECOND || field == F_SECONDS_OF_DAY || field == F_MERIDIAN;
}

/* Reads the text into the fields; past its end only time fields may be left. */
static void read_text(Reading *r, const DateFormat *format, Fields *f, int current_year)
{
    for (int k = 0; k < format->count; ++k) {
        const FormatItem *item = &format->items[k];
        bool number_follows = k + 1 < format->count && element_digits(format->items[k + 1].element) > 0;

        if (item->element == DE_FM) {
            r->fill = !r->fill;
        } else if (item->element == DE_FX) {
            r->exact = !r->exact;
        } else if (item->element == DE_LITERAL) {
            read_literal(r, item);
        } else if (item->element == DE_X) {
            read_literal(r, &(FormatItem){.element = DE_LITERAL, .literal = ".", .length = 1});
        } else {
            int value;

            skip_blanks(r);
            if (r->at >= r->length) {
                for (; k < format->count; ++k)
                    if (!time_element(format->items[k].element))
                        bad_format("input value not long enough for date format");
                return;
            }
            value = read_value(r, item, number_follows, current_year);
            if (item->element == DE_SYYYY && value < 0)
                f->signed_bc = true, value = -value;
            f->value[field_of(item->element)] = value;
        }
    }
    skip_blanks(r);
    if (r->at < r->length)
        bad_format("date format picture ends before converting entire input string");
}

/* What the Julian date gives must be what the other fields give. */
static void check_julian(const Fields *f, int given_year)
{
    int year, month, day;

    j2date(f->value[F_JULIAN], &year, &month, &day);
    if (given(f, F_YEAR) && given_year != year)
        bad_value("year conflicts with Julian date");
    if (given(f, F_MONTH) && f->value[F_MONTH] != month)
        bad_value("month conflicts with Julian date");
    if (given(f, F_DAY) && f->value[F_DAY] != day)
        bad_value("day of month conflicts with Julian date");
}

static Timestamp compose(Fields *f, const struct pg_tm *now)
{
    struct pg_tm tm;
    Timestamp result;
    int year = given(f, F_YEAR) ? f->value[F_YEAR] : now->tm_year;
    int julian;

    memset(&tm, 0, sizeof(tm));
    /* PostgreSQL counts 1 BC as the year 0 */
    if (given(f, F_YEAR) && (f->signed_bc || (given(f, F_ERA) && f->value[F_ERA])))
        year = 1 - year;
    if (given(f, F_JULIAN)) {
        check_julian(f, year);
        julian = f->value[F_JULIAN];
    } else if (given(f, F_DAY_OF_YEAR)) {
        if (f->value[F_DAY_OF_YEAR] > (isleap(year) ? 366 : 365))
            bad_value("day of year must be between 1 and 365 (366 for leap year)");
        julian = date2j(year, 1, 1) + f->value[F_DAY_OF_YEAR] - 1;
    } else {
        int month = given(f, F_MONTH) ? f->value[F_MONTH] : now->tm_mon;
        int day = given(f, F_DAY) ? f->value[F_DAY] : 1;

        if (day > day_tab[isleap(year)][month - 1])
            bad_value("date not valid for month specified");
        julian = date2j(year, month, day);
    }
    if (given(f, F_WEEKDAY) && (julian + 1) % 7 != f->value[F_WEEKDAY])
        bad_value("day of week conflicts with Julian date");
    j2date(julian, &tm.tm_year, &tm.tm_mon, &tm.tm_mday);

    tm.tm_hour = f->value[F_HOUR];
    if (f->element[F_HOUR] == DE_HH || f->element[F_HOUR] == DE_HH12)
        tm.tm_hour = tm.tm_hour % 12 + (f->value[F_MERIDIAN] ? 12 : 0);
    tm.tm_min = f->value[F_MINUTE];
    tm.tm_sec = f->value[F_SECOND];
    if (given(f, F_SECONDS_OF_DAY)) {
        int seconds = f->value[F_SECONDS_OF_DAY];

        if (given(f, F_HOUR) && tm.tm_hour != seconds / 3600)
            bad_value("hour conflicts with seconds in day");
        if (given(f, F_MINUTE) && tm.tm_min != seconds / 60 % 60)
            bad_value("minutes of hour conflicts with seconds in day");
        if (given(f, F_SECOND) && tm.tm_sec != seconds % 60)
            bad_value("seconds of minute conflicts with seconds in day");
        tm.tm_hour = seconds / 3600, tm.tm_min = seconds / 60 % 60, tm.tm_sec = seconds % 60;
    }
    if (tm2timestamp(&tm, 0, NULL, &result) != 0)
        bad_value("(full) year must be between -4713 and +9999, and not be 0");
    return result;
}

/* ora_to_date(text, format, now): the date the text names. */
PG_FUNCTION_INFO_V1(ora_to_date);
Datum ora_to_date(PG_FUNCTION_ARGS)
{
    text *value = PG_GETARG_TEXT_PP(0);
    const DateFormat *format = read_date_format(fcinfo->flinfo, PG_GETARG_TEXT_PP(1));
    Reading r = {VARDATA_ANY(value), VARSIZE_ANY_EXHDR(value), 0, false, false};
    struct pg_tm now;
    fsec_t fraction;
    Fields f;

    memset(&f, 0, sizeof(f));
    if (timestamp2tm(PG_GETARG_TIMESTAMP(2), NULL, &now, &fraction, NULL, NULL) != 0)
        ereport(ERROR, (errcode(ERRCODE_DATETIME_VALUE_OUT_OF_RANGE), errmsg("timestamp out of range")));
    read_format(format, &f);
    read_text(&r, format, &f, now.tm_year);
    PG_RETURN_TIMESTAMP(compose(&f, &now));
}
