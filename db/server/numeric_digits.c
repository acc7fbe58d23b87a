#include "numeric_digits.h"

/*
 * PostgreSQL's on-disk format, kept as it is from release to release: a length word, then either
 * a short header of one 16-bit word (sign, display scale and weight) or a long one of two (sign
 * and display scale, then the weight), or a single word marking NaN or an infinity, then the
 * base-10000 digits.
 */
#define SIGN_BITS 0xC000
#define SHORT_FORM 0x8000
#define SPECIAL 0xC000
#define NEGATIVE 0x4000
#define SPECIAL_BITS 0xF000
#define NEGATIVE_INFINITY 0xF000
#define SHORT_NEGATIVE 0x2000
#define SHORT_DSCALE_MASK 0x1F80
#define SHORT_DSCALE_SHIFT 7
#define SHORT_WEIGHT_SIGN 0x0040
#define SHORT_WEIGHT_MASK 0x003F
#define LONG_DSCALE_MASK 0x3FFF

NumericHeader read_numeric_header(Numeric n)
{
    NumericHeader h = {0};
    const uint16 *words = (const uint16 *)VARDATA(n);
    int words_in_all = (VARSIZE(n) - VARHDRSZ) / sizeof(uint16);
    int header_words;

    if (words_in_all < 1 || (words[0] & SIGN_BITS) == SPECIAL) {
        h.special = true;
        h.nan = words_in_all < 1 || (words[0] & SPECIAL_BITS) == SPECIAL;
        h.negative = words_in_all >= 1 && (words[0] & SPECIAL_BITS) == NEGATIVE_INFINITY;
        return h;
    }
    if ((words[0] & SIGN_BITS) == SHORT_FORM) {
        h.negative = (words[0] & SHORT_NEGATIVE) != 0;
        h.dscale = (words[0] & SHORT_DSCALE_MASK) >> SHORT_DSCALE_SHIFT;
        h.weight = (words[0] & SHORT_WEIGHT_MASK) - ((words[0] & SHORT_WEIGHT_SIGN) ? SHORT_WEIGHT_MASK + 1 : 0);
        header_words = 1;
    } else {
        if (words_in_all < 2) {
            h.special = true;
            return h;
        }
        h.negative = (words[0] & SIGN_BITS) == NEGATIVE;
        h.dscale = words[0] & LONG_DSCALE_MASK;
        h.weight = (int16)words[1];
        header_words = 2;
    }
    h.digits = (const int16 *)(words + header_words);
    h.ndigits = words_in_all - header_words;
    /* stored numerics carry no leading zero digit; one made otherwise is read past it */
    while (h.ndigits > 0 && h.digits[0] == 0) {
        h.digits++;
        h.ndigits--;
        h.weight--;
    }
    return h;
}

int floor_div(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

int decimal_exponent(const NumericHeader *h)
{
    int first = h->digits[0];

    return h->weight * 4 + (first >= 1000 ? 3 : first >= 100 ? 2 : first >= 10 ? 1 : 0);
}
