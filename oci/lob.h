#pragma once
// LOB locators over bytea (BLOB) and text (CLOB) values. The locator carries the value into the
// client; reads, writes, trims and appends work on that copy, and when the locator was fetched
// from a table row (the row's ora_rowid came with it, as with "select *"), every change is also
// written to that row in the session's transaction. A locator bound to an INSERT or UPDATE
// supplies its value. Offsets and amounts count bytes.

#include "oci/handles.h"

namespace oci {

// Fills a locator from a fetched value and remembers the row it came from.
void fillLocator(OCILobLocator *lob, const PgValue &v, Oid table, int column,
                 const std::string &rowid);

// Writes the locator's value back to its row, when it has one.
void writeThrough(OCILobLocator &lob, Connection &connection);

}  // namespace oci
