/*
 * An integer key compared with a quotient or a decimal number (id < 10/4, id = 2.5), as the
 * client library writes it with the comparisons of zepik_oci (db/01_base_superuser.sql): the key is
 * compared with the two bigints that bound the whole numbers the comparison holds for, from
 * whole_from(q, op) to whole_to(q, op), so that its index answers it. Where no bigint holds, the
 * bounds cross (from the largest bigint to the smallest). The bounds are constants once the
 * planner knows q, and computing them here costs the planner one call each.
 */
#include "postgres.h"

#include "fmgr.h"
#include "utils/builtins.h"
#include "utils/fmgrprotos.h"
#include "utils/numeric.h"

#include <string.h>

typedef struct Bounds {
    int64 from, to;
} Bounds;

static const Bounds none = {PG_INT64_MAX, PG_INT64_MIN};

/* A whole numeric as a bigint; `side` says whether it lies above (1) or below (-1) them all. */
static int64 as_bigint(Datum whole, int *side)
{
    if (DatumGetInt32(DirectFunctionCall2(numeric_cmp, whole, NumericGetDatum(int64_to_numeric(PG_INT64_MAX)))) > 0)
        *side = 1;
    else if (DatumGetInt32(DirectFunctionCall2(numeric_cmp, whole, NumericGetDatum(int64_to_numeric(PG_INT64_MIN)))) <
             0)
        *side = -1;
    else
        *side = 0;
    return *side ? 0 : DatumGetInt64(DirectFunctionCall1(numeric_int8, whole));
}

/*
 * q, or the first whole number past the bigints where q lies further out than that: its bounds
 * are the same, and the ceiling or floor of q itself could carry past numeric's largest.
 */
static Numeric within_reach(Numeric q)
{
    Datum above = DirectFunctionCall2(numeric_add, NumericGetDatum(int64_to_numeric(PG_INT64_MAX)),
                                      NumericGetDatum(int64_to_numeric(1)));
    Datum below = DirectFunctionCall2(numeric_sub, NumericGetDatum(int64_to_numeric(PG_INT64_MIN)),
                                      NumericGetDatum(int64_to_numeric(1)));

    if (DatumGetInt32(DirectFunctionCall2(numeric_cmp, NumericGetDatum(q), above)) > 0)
        return DatumGetNumeric(above);
    if (DatumGetInt32(DirectFunctionCall2(numeric_cmp, NumericGetDatum(q), below)) < 0)
        return DatumGetNumeric(below);
    return q;
}

static Bounds whole_bounds(Numeric q, const char *op)
{
    const bool equal = strcmp(op, "=") == 0, below = strcmp(op, "<") == 0, at_most = strcmp(op, "<=") == 0;
    const bool above = strcmp(op, ">") == 0, at_least = strcmp(op, ">=") == 0;
    int ceil_side, floor_side;
    int64 ceil, floor;
    Bounds b = {PG_INT64_MIN, PG_INT64_MAX};

    q = within_reach(q);
    ceil = as_bigint(DirectFunctionCall1(numeric_ceil, NumericGetDatum(q)), &ceil_side);
    floor = as_bigint(DirectFunctionCall1(numeric_floor, NumericGetDatum(q)), &floor_side);

    if (equal) {
        if (ceil_side || floor_side || ceil > floor)
            return none;
        b.from = ceil;
        b.to = floor;
    } else if (below || at_most) { /* c < q: c <= ceil(q) - 1; c <= q: c <= floor(q) */
        const int side = below ? ceil_side : floor_side;
        const int64 limit = below ? ceil : floor;

        if (side < 0 || (side == 0 && below && limit == PG_INT64_MIN))
            return none;
        b.to = side > 0 ? PG_INT64_MAX : below ? limit - 1 : limit;
    } else if (above || at_least) { /* c > q: c >= floor(q) + 1; c >= q: c >= ceil(q) */
        const int side = above ? floor_side : ceil_side;
        const int64 limit = above ? floor : ceil;

        if (side > 0 || (side == 0 && above && limit == PG_INT64_MAX))
            return none;
        b.from = side < 0 ? PG_INT64_MIN : above ? limit + 1 : limit;
    } else {
        ereport(ERROR, (errcode(ERRCODE_INVALID_PARAMETER_VALUE), errmsg("no comparison \"%s\"", op)));
    }
    return b;
}

PG_FUNCTION_INFO_V1(whole_from);
Datum whole_from(PG_FUNCTION_ARGS)
{
    PG_RETURN_INT64(whole_bounds(PG_GETARG_NUMERIC(0), text_to_cstring(PG_GETARG_TEXT_PP(1))).from);
}

PG_FUNCTION_INFO_V1(whole_to);
Datum whole_to(PG_FUNCTION_ARGS)
{
    PG_RETURN_INT64(whole_bounds(PG_GETARG_NUMERIC(0), text_to_cstring(PG_GETARG_TEXT_PP(1))).to);
}
