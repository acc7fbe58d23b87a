/*
 * A sequence's NEXTVAL as Oracle gives it: once for a row, however often the row names it, and
 * its CURRVAL in that row the same value. The client library writes each NEXTVAL and CURRVAL of
 * a sequence that a statement steps and names more than once as zepik_oci.nextval(s)
 * (db/02_compat_superuser.sql). The executor computes a row's values in memory of that row, which
 * it empties before the next row: the first call in that memory steps the sequence, the others
 * there give its value, until the memory is emptied.
 */
#include "postgres.h"

#include "catalog/pg_class_d.h"
#include "commands/sequence.h"
#include "fmgr.h"
#include "utils/lsyscache.h"
#include "utils/memutils.h"

typedef struct RowValue {
    struct RowValue *next;
    MemoryContext row;
    Oid sequence;
    int64 value;
    MemoryContextCallback emptied;
} RowValue;

/* The values of the rows being computed, each kept in its row's memory. */
static RowValue *values = NULL;

static void forget(void *arg)
{
    RowValue **at = &values;

    while (*at && *at != arg)
        at = &(*at)->next;
    if (*at)
        *at = (*at)->next;
}

PG_FUNCTION_INFO_V1(row_nextval);
Datum row_nextval(PG_FUNCTION_ARGS)
{
    const Oid sequence = PG_GETARG_OID(0);
    RowValue *v;

    for (v = values; v; v = v->next)
        if (v->row == CurrentMemoryContext && v->sequence == sequence)
            PG_RETURN_INT64(v->value);
    /* what names no sequence refused in the words of nextval's own refusals, not as a lost relation */
    if (get_rel_relkind(sequence) != RELKIND_SEQUENCE) {
        if (!get_rel_name(sequence))
            ereport(ERROR, (errcode(ERRCODE_UNDEFINED_TABLE), errmsg("relation with OID %u does not exist", sequence)));
        ereport(ERROR,
                (errcode(ERRCODE_WRONG_OBJECT_TYPE), errmsg("\"%s\" is not a sequence", get_rel_name(sequence))));
    }
    v = MemoryContextAlloc(CurrentMemoryContext, sizeof(RowValue));
    v->row = CurrentMemoryContext;
    v->sequence = sequence;
    v->value = nextval_internal(sequence, true);
    v->emptied.func = forget;
    v->emptied.arg = v;
    MemoryContextRegisterResetCallback(CurrentMemoryContext, &v->emptied);
    v->next = values;
    values = v;
    PG_RETURN_INT64(v->value);
}
