#pragma once
// LOB locators over bytea (BLOB) and text (CLOB) values. The locator carries the value into the
// client; reads, writes, trims and appends work on that copy, and every change is also written
// to the row the locator stands for, in the session's transaction. A locator stands for a row
// when the row's address came with it: a "*" select, one that names ROWID, a SELECT ... FOR
// UPDATE (which brings the addresses of the rows it locks), or an INSERT or UPDATE ... RETURNING.
// A change through a locator that stands for no row fails as in Oracle (ORA-22920), never
// kept only in the client. A locator bound to an INSERT or UPDATE supplies its value. Offsets
// and amounts count bytes.

#include "oci/handles.h"

namespace oci {

// Fills a locator from field `field` of row `row` and remembers the row it stands for.
void fillLocator(OCILobLocator *lob, const PGresult *r, int row, int field);

// Writes the locator's value to its row; throws when it stands for none.
void writeThrough(OCILobLocator &lob, Connection &connection);

}  // namespace oci
