/*
 * Oracle stores an empty string as NULL: the trigger every table gets (db/01_base_superuser.sql) does so
 * before a row is inserted or updated, for each column of a variable-width character type (text,
 * varchar, orafce's varchar2 and nvarchar2, a domain over one). A dropped column, which stays in
 * the row's description for good, is passed over; so is a fixed-width one such as `name`, whose
 * value is not a text and is never empty; a char(n) comes padded, as orafce's trigger finds it.
 * A NULL must pass what the column's domain refuses, which the server checks only where a value is
 * made the domain's, before this trigger: so an empty string fails as a NULL would.
 */
#include "postgres.h"

#include "access/htup_details.h"
#include "catalog/pg_type.h"
#include "commands/trigger.h"
#include "fmgr.h"
#include "parser/parse_coerce.h"
#include "utils/builtins.h"
#include "utils/lsyscache.h"
#include "utils/rel.h"
#include "utils/syscache.h"

/* Refuses a NULL for the column as its domain does: a NOT NULL of the domain, or of one it is
 * made from, in the words the server has for a column's own; a check, in the domain's. */
static void domain_takes_null(Relation relation, Form_pg_attribute column)
{
    Oid type = column->atttypid;

    if (get_typtype(type) != TYPTYPE_DOMAIN)
        return;
    while (OidIsValid(type)) {
        HeapTuple tuple = SearchSysCache1(TYPEOID, ObjectIdGetDatum(type));
        Form_pg_type form;
        bool refused;

        if (!HeapTupleIsValid(tuple))
            elog(ERROR, "cache lookup failed for type %u", type);
        form = (Form_pg_type)GETSTRUCT(tuple);
        refused = form->typnotnull;
        type = form->typbasetype; /* none past the domains */
        ReleaseSysCache(tuple);
        if (refused)
            ereport(ERROR, (errcode(ERRCODE_NOT_NULL_VIOLATION),
                            errmsg("null value in column \"%s\" of relation \"%s\" violates not-null constraint",
                                   NameStr(column->attname), RelationGetRelationName(relation)),
                            errtablecol(relation, column->attnum)));
    }
    domain_check((Datum)0, true, column->atttypid, NULL, CurrentMemoryContext);
}

PG_FUNCTION_INFO_V1(null_empty_strings);
Datum null_empty_strings(PG_FUNCTION_ARGS)
{
    TriggerData *trigger = (TriggerData *)fcinfo->context;
    HeapTuple row;
    TupleDesc description;
    int *columns = NULL;
    int count = 0;

    if (!CALLED_AS_TRIGGER(fcinfo) || !TRIGGER_FIRED_BEFORE(trigger->tg_event) ||
        !TRIGGER_FIRED_FOR_ROW(trigger->tg_event) || TRIGGER_FIRED_BY_DELETE(trigger->tg_event))
        ereport(ERROR, (errcode(ERRCODE_E_R_I_E_TRIGGER_PROTOCOL_VIOLATED),
                        errmsg("null_empty_strings: only a row trigger before an insert or an update")));

    row = TRIGGER_FIRED_BY_UPDATE(trigger->tg_event) ? trigger->tg_newtuple : trigger->tg_trigtuple;
    description = RelationGetDescr(trigger->tg_relation);
    for (int i = 0; i < description->natts; i++) {
        Form_pg_attribute column = TupleDescAttr(description, i);
        bool null;
        Datum value;

        if (column->attisdropped || column->attlen != -1)
            continue;
        value = heap_getattr(row, i + 1, description, &null);
        /* a stored (toasted) value is never empty, so its size is read as it is */
        if (null || VARSIZE_ANY_EXHDR(DatumGetPointer(value)) != 0 ||
            TypeCategory(column->atttypid) != TYPCATEGORY_STRING)
            continue;
        domain_takes_null(trigger->tg_relation, column);
        if (!columns)
            columns = palloc(description->natts * sizeof(int));
        columns[count++] = i + 1;
    }
    if (count > 0) {
        Datum *values = palloc0(count * sizeof(Datum));
        bool *nulls = palloc(count * sizeof(bool));

        memset(nulls, true, count * sizeof(bool));
        row = heap_modify_tuple_by_cols(row, description, count, columns, values, nulls);
    }
    return PointerGetDatum(row);
}
