/*
 * INITCAP as Oracle has it: a word is a run of letters and digits, and begins after any other
 * character (O'Brien, A1b C_D); its first letter upper case, the others lower case, in the
 * database's rules for the letters' case. PostgreSQL's, by the database's ICU collation, keeps an
 * apostrophe or an underscore inside a word (O'brien, C_d).
 */
#include "postgres.h"

#include "catalog/pg_collation_d.h"
#include "fmgr.h"
#include "lib/stringinfo.h"
#include "mb/pg_wchar.h"
#include "utils/builtins.h"
#include "utils/formatting.h"

#include <ctype.h>
#include <wctype.h>

static bool letter_or_digit(const char *c, int length)
{
    pg_wchar wide[2];

    if (length == 1)
        return isalnum((unsigned char)*c);
    if (GetDatabaseEncoding() != PG_UTF8)
        return true; /* a character of more than one byte is a letter */
    pg_mb2wchar_with_len(c, wide, length);
    return iswalnum((wint_t)wide[0]);
}

PG_FUNCTION_INFO_V1(ora_initcap);
Datum ora_initcap(PG_FUNCTION_ARGS)
{
    text *in = PG_GETARG_TEXT_PP(0);
    const char *s = VARDATA_ANY(in);
    int length = VARSIZE_ANY_EXHDR(in);
    Oid collation = OidIsValid(PG_GET_COLLATION()) ? PG_GET_COLLATION() : DEFAULT_COLLATION_OID;
    bool in_word = false;
    StringInfoData out;

    initStringInfo(&out);
    for (int at = 0; at < length;) {
        int n = Min(pg_mblen(s + at), length - at);
        bool word = letter_or_digit(s + at, n);

        if (word)
            appendStringInfoString(&out,
                                   in_word ? str_tolower(s + at, n, collation) : str_toupper(s + at, n, collation));
        else
            appendBinaryStringInfo(&out, s + at, n);
        in_word = word;
        at += n;
    }
    PG_RETURN_TEXT_P(cstring_to_text_with_len(out.data, out.len));
}
