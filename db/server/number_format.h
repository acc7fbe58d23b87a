/*
 * Oracle's number format models, read element by element: what TO_CHAR of a number writes
 * (ora_number_to_char.c) and TO_NUMBER reads (ora_to_number.c), and the NLS argument both take.
 * Letters are matched without regard to case; what Oracle refuses is refused with its error
 * (ORA-01481), what it answers and this database does not is refused naming it (ORA-03001).
 */
#ifndef ZEPIK_NUMBER_FORMAT_H
#define ZEPIK_NUMBER_FORMAT_H

#include "postgres.h"

typedef enum ModelKind {
    MODEL_DIGITS,     /* 9, 0, separators, signs, currencies, EEEE, V */
    MODEL_HEX,        /* XXXX, 0XXX */
    MODEL_ROMAN,      /* RN */
    MODEL_TEXT,       /* TM, TM9: as TO_CHAR writes a number without a format */
    MODEL_SCIENTIFIC, /* TME */
} ModelKind;

typedef enum SignKind {
    SIGN_MINUS,   /* a minus, or a blank, before the number */
    SIGN_S_FIRST, /* + or - before it */
    SIGN_S_LAST,  /* + or - after it */
    SIGN_MI,      /* - or a blank after it */
    SIGN_PR,      /* <negative> */
} SignKind;

typedef struct NumberModel {
    ModelKind kind;
    bool fill;           /* FM */
    bool lower;          /* rn, xx */
    bool blank_zero;     /* B */
    bool dollar;         /* $ */
    char currency;       /* L, C or U; 0 for none */
    bool currency_last;  /* written after the number */
    SignKind sign;       /* of MODEL_DIGITS */
    bool exponent;       /* EEEE */
    bool nls_separators; /* D and G, not . and , */
    bool point;          /* a decimal point */
    int integer_digits;  /* 0 and 9 before the point or V; 0 and X of a hex model */
    int first_zero;      /* the first of them that is 0 (integer_digits where none is) */
    int fraction_digits; /* 0 and 9 after the point or V */
    int last_zero;       /* one past the last of them that is 0 (0 where none is) */
    int shift;           /* the digits after V, which multiply the number by 10^shift */
    bool *group_after;   /* [integer_digits]: a group separator follows that digit */
    int groups;
} NumberModel;

/* The characters an NLS argument gives, else the session's (Oracle's defaults). */
typedef struct NumberNls {
    char decimal, group;
    char currency[41];     /* NLS_CURRENCY, at most ten characters */
    char iso_currency[4];  /* of NLS_ISO_CURRENCY's territory */
    char dual_currency[2]; /* NLS_DUAL_CURRENCY */
} NumberNls;

NumberModel read_number_model(text *format);

/* The defaults with what `nls` sets (NULL: none); a setting Oracle does not know is ORA-12702. */
NumberNls read_number_nls(text *nls);

/* The currency symbol a model's L, C or U writes. */
const char *currency_symbol(const NumberModel *m, const NumberNls *nls);

pg_attribute_noreturn() void invalid_number_model(void);
pg_attribute_noreturn() void unimplemented_number_model(const char *what);

#endif
