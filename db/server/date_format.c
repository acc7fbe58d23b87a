/*
 * Splits a date format into a list of items and keeps that list with the calling function for
 * reuse. read_date_format calls next_format_item until the text runs out; that tries a literal
 * first, then the longest element name, then a suffix if the element is a number. The position
 * `at` is shared by these readers, and each moves it past what it has taken. Literals point into a
 * private copy of the format, so the items hold good only as long as that copy is kept.
 */
#include "date_format.h"

#include <ctype.h>
#include <string.h>

typedef struct ElementName {
    const char *name;
    DateElement element;
} ElementName;

/* The names must be in upper case, because begins_with raises the case of the format's letters
   alone. Their order is free: next_format_item goes through the whole table and takes the longest
   match. */
static const ElementName element_names[] = {
    {"FM", DE_FM},        {"FX", DE_FX},       {"AD", DE_AD},        {"A.D.", DE_AD_DOTS}, {"BC", DE_BC},
    {"B.C.", DE_BC_DOTS}, {"AM", DE_AM},       {"A.M.", DE_AM_DOTS}, {"PM", DE_PM},        {"P.M.", DE_PM_DOTS},
    {"CC", DE_CC},        {"SCC", DE_SCC},     {"D", DE_D},          {"DAY", DE_DAY},      {"DD", DE_DD},
    {"DDD", DE_DDD},      {"DY", DE_DY},       {"DL", DE_DL},        {"DS", DE_DS},        {"E", DE_E},
    {"EE", DE_EE},        {"FF", DE_FF},       {"HH", DE_HH},        {"HH12", DE_HH12},    {"HH24", DE_HH24},
    {"I", DE_I},          {"IW", DE_IW},       {"IY", DE_IY},        {"IYY", DE_IYY},      {"IYYY", DE_IYYY},
    {"J", DE_J},          {"MI", DE_MI},       {"MM", DE_MM},        {"MON", DE_MON},      {"MONTH", DE_MONTH},
    {"Q", DE_Q},          {"RM", DE_RM},       {"RR", DE_RR},        {"RRRR", DE_RRRR},    {"SS", DE_SS},
    {"SSSSS", DE_SSSSS},  {"SYYYY", DE_SYYYY}, {"SYEAR", DE_SYEAR},  {"TS", DE_TS},        {"TZD", DE_TZD},
    {"TZH", DE_TZH},      {"TZM", DE_TZM},     {"TZR", DE_TZR},      {"W", DE_W},          {"WW", DE_WW},
    {"X", DE_X},          {"Y", DE_Y},         {"YY", DE_YY},        {"YYY", DE_YYY},      {"YYYY", DE_YYYY},
    {"Y,YYY", DE_Y_YYY},  {"YEAR", DE_YEAR},
};

const char *const month_names[12] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                     "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char *const day_names[7] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};

void date_format_error(int sqlstate, const char *oracle_words)
{
    ereport(ERROR, (errcode(sqlstate), errmsg("%s", oracle_words)));
}

void unimplemented_element(const char *name)
{
    ereport(ERROR, (errcode(ERRCODE_FEATURE_NOT_SUPPORTED),
                    errmsg("unimplemented feature: the date format element %s", name)));
}

int element_digits(DateElement element)
{
    static const int8 widths[] = {
        [DE_CC] = 2,   [DE_SCC] = 2,  [DE_D] = 1,     [DE_DD] = 2,    [DE_DDD] = 3,   [DE_HH] = 2,
        [DE_HH12] = 2, [DE_HH24] = 2, [DE_I] = 1,     [DE_IW] = 2,    [DE_IY] = 2,    [DE_IYY] = 3,
        [DE_IYYY] = 4, [DE_J] = 7,    [DE_MI] = 2,    [DE_MM] = 2,    [DE_Q] = 1,     [DE_RR] = 2,
        [DE_RRRR] = 4, [DE_SS] = 2,   [DE_SSSSS] = 5, [DE_SYYYY] = 4, [DE_W] = 1,     [DE_WW] = 2,
        [DE_Y] = 1,    [DE_YY] = 2,   [DE_YYY] = 3,   [DE_YYYY] = 4,  [DE_Y_YYY] = 4,
    };

    /* Elements the table leaves out hold 0, and those the enum puts after DE_Y_YYY lie beyond its
       end, so the bound is tested before the read. */
    return (size_t)element < lengthof(widths) ? widths[element] : 0;
}

/* Whether `text` begins with `name`, whatever the case of its letters. */
static bool begins_with(const char *text, int length, const char *name)
{
    int n = (int)strlen(name);

    /* The text comes with a length and need not end in a zero byte, so this test keeps the loop
       inside it. */
    if (n > length)
        return false;
    for (int i = 0; i < n; ++i)
        if (pg_ascii_toupper((unsigned char)text[i]) != name[i])
            return false;
    return true;
}

/* The case of the first two letters: MONTH, Month, month (a one-letter element as its letter). */
static LetterCase letter_case(const char *text, int length)
{
    int second = 1;

    if (islower((unsigned char)text[0]))
        return LC_LOWER;
    /* Skips what is no letter, so A.m. is judged by its A and m and comes out capitalized. A
       single letter such as D finds no second one and counts as upper case. */
    while (second < length && !isalpha((unsigned char)text[second]))
        ++second;
    return second < length && islower((unsigned char)text[second]) ? LC_CAPITALIZED : LC_UPPER;
}

/* A literal: text in double quotes, or a run of characters that are no ASCII letter or digit. */
static bool read_literal(const char *format, int length, int *at, FormatItem *item)
{
    int i = *at;

    if (format[i] == '"') {
        /* A quote that is the last character leaves nothing to search and fails like any unclosed
           one. An empty pair of quotes gives a literal of length 0 and still moves the position by
           two. */
        const char *close = memchr(format + i + 1, '"', length - i - 1);

        if (!close)
            date_format_error(ERRCODE_INVALID_DATETIME_FORMAT, "date format not recognized");
        item->literal = format + i + 1;
        item->length = (int)(close - item->literal);
        item->quoted = true;
        *at = (int)(close - format) + 1;
        return true;
    }
    /* A byte with its high bit set ends the run, so outside quotes it reaches the element search,
       matches no name and is refused. */
    while (i < length && format[i] != '"' && !isalnum((unsigned char)format[i]) && !IS_HIGHBIT_SET(format[i]))
        ++i;
    if (i == *at)
        return false;
    item->literal = format + *at;
    item->length = i - *at;
    *at = i;
    return true;
}

static void read_suffix(const char *format, int length, int *at, FormatItem *item)
{
    /* SPTH must be tried before SP, and THSP before the plain TH below: the shorter one would
       match too and leave letters behind to be read as the next element. */
    static const char *const spelled[] = {"SPTH", "THSP", "SP"};
    const char *rest = format + *at;
    int left = length - *at;

    for (int k = 0; k < 3; ++k)
        if (begins_with(rest, left, spelled[k])) {
            item->suffix = NS_SPELL;
            *at += (int)strlen(spelled[k]);
            return;
        }
    if (begins_with(rest, left, "TH")) {
        item->suffix = NS_TH;
        /* The suffix has a case of its own: DDth is an upper-case element with a lower-case
           suffix. */
        item->suffix_letters = letter_case(rest, 2);
        *at += 2;
    }
}

static bool next_format_item(const char *format, int length, int *at, FormatItem *item)
{
    const ElementName *found = NULL;
    int found_length = 0;

    /* Zeroing comes before the end test, so the call that finds the end writes to a slot too, and
       the caller's array needs room for one more than the items. */
    memset(item, 0, sizeof(*item));
    if (*at >= length)
        return false;
    item->element = DE_LITERAL;
    if (read_literal(format, length, at, item))
        return true;
    for (size_t k = 0; k < lengthof(element_names); ++k) {
        int n = (int)strlen(element_names[k].name);

        /* For MONTH, MON matches first with 3 letters and MONTH then replaces it with 5. DDDD is
           read as DDD followed by D. */
        if (n > found_length && begins_with(format + *at, length - *at, element_names[k].name)) {
            found = &element_names[k];
            found_length = n;
        }
    }
    if (!found)
        date_format_error(ERRCODE_INVALID_DATETIME_FORMAT, "date format not recognized");
    item->element = found->element;
    item->name = found->name;
    item->letters = letter_case(format + *at, found_length);
    *at += found_length;
    /* FF1 .. FF9: a fraction's digits */
    if (item->element == DE_FF && *at < length && format[*at] >= '1' && format[*at] <= '9')
        ++*at;
    if (element_digits(item->element) > 0)
        read_suffix(format, length, at, item);
    return true;
}

/* The items read, with the format they point into. */
typedef struct ReadFormat {
    DateFormat format;
    int length;
    char text[FLEXIBLE_ARRAY_MEMBER];
} ReadFormat;

const DateFormat *read_date_format(FmgrInfo *call, text *format)
{
    const char *chars = VARDATA_ANY(format);
    int length = VARSIZE_ANY_EXHDR(format);
    ReadFormat *kept = call->fn_extra, *read;
    int at = 0;

    /* Equal lengths are required first, so memcmp stays within the kept text. */
    if (kept && kept->length == length && memcmp(kept->text, chars, length) == 0)
        return &kept->format;
    /* What is kept in fn_extra must live as long as the FmgrInfo, hence its own memory context and
       a copy of the characters. */
    read = MemoryContextAlloc(call->fn_mcxt, offsetof(ReadFormat, text) + length);
    memcpy(read->text, chars, length);
    read->length = length;
    /* an item takes a character at least */
    read->format.items = MemoryContextAlloc(call->fn_mcxt, sizeof(FormatItem) * (length + 1));
    read->format.count = 0;
    while (next_format_item(read->text, length, &at, &read->format.items[read->format.count]))
        ++read->format.count;
    /* The old list goes only after the new one is complete, so an error while reading leaves
       fn_extra pointing to a whole list. A pointer returned earlier ends here: don't hold it
       across a call that brings another format. */
    if (kept) {
        pfree(kept->format.items);
        pfree(kept);
    }
    call->fn_extra = read;
    return &read->format;
}
