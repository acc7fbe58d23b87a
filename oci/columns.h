#pragma once
// Describes a result's columns the way Oracle does: Oracle types and sizes, upper-case names
// (a name PostgreSQL kept with capitals was quoted in the SQL and stays as written), NUMBER with
// its precision and scale or 0 / -127, DATE, LONG, RAW, ROWID, CLOB, BLOB. The row address
// column ora_rowid is never shown; a column named ROWID of an integer type is a ROWID.

#include "oci/handles.h"

namespace oci {

void describeColumns(OCIStmt &statement, const PGresult *result, Connection &connection);

// The Oracle type, size, precision and scale of a PostgreSQL type (`origin` may be null).
void describeType(OCIParam &p, Oid type, int mod, const ColumnOrigin *origin);

}  // namespace oci
