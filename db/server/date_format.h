/*
 * Oracle's date format models, read item by item: what TO_CHAR of a date writes (ora_to_char.c) and
 * TO_DATE reads (ora_to_date.c). An element is matched without regard to case, the longest first
 * (DDD before DD, MONTH before MON); the case it is written in decides that of the words it writes
 * (MONTH, Month, month). A run of other characters than letters and digits, or text in double
 * quotes, is a literal. What is neither is refused as Oracle refuses it.
 */
#ifndef ZEPIK_DATE_FORMAT_H
#define ZEPIK_DATE_FORMAT_H

#include "postgres.h"

#include "fmgr.h"

typedef enum DateElement {
    DE_LITERAL,
    DE_FM, /* fill mode, on until the next FM */
    DE_FX, /* exact matching, on until the next FX */
    DE_AD,
    DE_AD_DOTS, /* A.D. */
    DE_BC,
    DE_BC_DOTS,
    DE_AM,
    DE_AM_DOTS,
    DE_PM,
    DE_PM_DOTS,
    DE_CC,
    DE_SCC, /* CC with the era's sign */
    DE_D,
    DE_DAY,
    DE_DD,
    DE_DDD,
    DE_DY,
    DE_HH,
    DE_HH12,
    DE_HH24,
    DE_I,
    DE_IW,
    DE_IY,
    DE_IYY,
    DE_IYYY,
    DE_J,
    DE_MI,
    DE_MM,
    DE_MON,
    DE_MONTH,
    DE_Q,
    DE_RM,
    DE_RR,
    DE_RRRR,
    DE_SS,
    DE_SSSSS,
    DE_SYYYY, /* YYYY with the era's sign */
    DE_W,
    DE_WW,
    DE_X,
    DE_Y,
    DE_YY,
    DE_YYY,
    DE_YYYY,
    DE_Y_YYY, /* Y,YYY */
    /* Oracle's, but not a DATE's (ORA-01821) */
    DE_FF,
    DE_TZD,
    DE_TZH,
    DE_TZM,
    DE_TZR,
    /* Oracle's, written in words of a language or a calendar this database does not have */
    DE_YEAR,
    DE_SYEAR,
    DE_E,
    DE_EE,
    DE_DL,
    DE_DS,
    DE_TS,
} DateElement;

typedef enum LetterCase { LC_UPPER, LC_CAPITALIZED, LC_LOWER } LetterCase;

typedef enum NumberSuffix {
    NS_NONE,
    NS_TH,    /* an ordinal: 15TH */
    NS_SPELL, /* SP, SPTH, THSP: the number in words */
} NumberSuffix;

typedef struct FormatItem {
    DateElement element;
    const char *name;    /* the element as Oracle names it */
    LetterCase letters;  /* of the element as written */
    const char *literal; /* a literal's characters (quoted text without its quotes) */
    int length;
    bool quoted;
    NumberSuffix suffix;
    LetterCase suffix_letters;
} FormatItem;

/* The English names, in upper case: January first, Sunday first. */
extern const char *const month_names[12];
extern const char *const day_names[7];

/* A format read into its items. */
typedef struct DateFormat {
    int count;
    FormatItem *items;
} DateFormat;

/* The items of the format a function is called with: read at its first call and kept for the next
 * calls while they bring the same format. */
const DateFormat *read_date_format(FmgrInfo *call, text *format);

/* How many digits the number an element stands for has at most (a year four), 0 for an element
 * that is no number. Only a number takes a suffix. */
int element_digits(DateElement element);

/* Oracle's error, raised in Oracle's own words, by which the client library knows it
 * (oci/pgerror.cpp), under `sqlstate`: a format that does not fit, or a value out of range. */
pg_attribute_noreturn() void date_format_error(int sqlstate, const char *oracle_words);

/* A date format element that is Oracle's but not this database's (ORA-03001). */
pg_attribute_noreturn() void unimplemented_element(const char *name);

#endif
