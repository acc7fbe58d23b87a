/*
 * A number as Oracle writes it without a format (ora_text.c): TO_CHAR(n), TO_CHAR(n, 'TM'), and in
 * scientific notation as TO_CHAR(n, 'TME') writes it.
 */
#ifndef ZEPIK_ORA_TEXT_H
#define ZEPIK_ORA_TEXT_H

#include "postgres.h"

#include "utils/numeric.h"

text *number_text(Numeric num);
text *scientific_text(Numeric num);

#endif
