/*
 * What a numeric says of itself, read from its stored form without converting it: the library's
 * division and its text of a number both start from a number's decimal exponent.
 */
#ifndef ZEPIK_NUMERIC_DIGITS_H
#define ZEPIK_NUMERIC_DIGITS_H

#include "postgres.h"

#include "utils/numeric.h"

/* The stored form: a sign, the display scale, the weight and the base-10000 digits. */
typedef struct NumericHeader {
    bool special;  /* NaN or an infinity */
    bool nan;      /* of the special values */
    bool negative; /* an infinity or a number below zero */
    int weight;    /* the first digit stands at 10000^weight */
    int dscale;
    int ndigits; /* none for zero */
    const int16 *digits;
} NumericHeader;

NumericHeader read_numeric_header(Numeric n);

/* a / b rounded towards minus infinity */
int floor_div(int a, int b);

/* The decimal exponent of a number that is not zero: 10^e <= |x| < 10^(e + 1). */
int decimal_exponent(const NumericHeader *h);

#endif
