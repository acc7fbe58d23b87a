/*
 * Oracle's quotient of two NUMBERs (ora_div.c): twenty base-100 digits, rounded half away from
 * zero. What else divides as Oracle does (the spread of values, ora_variance.c) divides with it.
 */
#ifndef ZEPIK_ORA_DIV_H
#define ZEPIK_ORA_DIV_H

#include "postgres.h"

#include "utils/numeric.h"

Datum ora_divide(Numeric a, Numeric b);

#endif
