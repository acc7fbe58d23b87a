/*
 * The modifier of a type as SQL writes it (the precision and scale of numeric(5,1), the length of
 * varchar(20)), in the form the catalogs keep beside a column's type: what ALTER TABLE ... MODIFY
 * compares with the column it changes (sys.ora_check_modify, db/04_oracle_ddl_superuser.sql).
 * -1 for a type without one.
 */
#include "postgres.h"

#include "fmgr.h"
#include "parser/parse_type.h"
#include "utils/builtins.h"

PG_FUNCTION_INFO_V1(type_modifier);
Datum type_modifier(PG_FUNCTION_ARGS)
{
    Oid type;
    int32 modifier;

    parseTypeString(text_to_cstring(PG_GETARG_TEXT_PP(0)), &type, &modifier, false);
    PG_RETURN_INT32(modifier);
}
