#pragma once
// LOB locators over bytea (BLOB) and text (CLOB) values. The locator carries the value into the
// client; reads, writes, trims and appends work on that copy, and every change is also written
// to the row the locator stands for, in the session's transaction. A locator stands for a row
// when the row's address came with it: a "*" select, one that names ROWID, a SELECT ... FOR
// UPDATE (which brings the addresses of the rows it locks), or an INSERT or UPDATE ... RETURNING.
// A change through a locator that stands for no row fails as in Oracle (ORA-22920), never
// kept only in the client: the locator keeps the value it had. A locator bound to an INSERT or
// UPDATE supplies its value. A BLOB's offsets and amounts count bytes; a CLOB's count
// characters, as Oracle's do, and its text crosses as UTF-8, so that no read or write splits a
// letter.

#include "oci/handles.h"

#include <cstdint>
#include <string_view>

namespace oci {

// Fills a locator from field `field` of row `row` and remembers the row it stands for.
void fillLocator(OCILobLocator *lob, const PGresult *r, int row, int field);

// The byte of `value` that lies `units` units (characters of a CLOB's UTF-8, bytes of a BLOB)
// on from byte `from`, or the end of the whole units that fit in `room` bytes from there, or the
// value's end, whichever comes first.
size_t unitEnd(const OCILobLocator &lob, std::string_view value, size_t from, size_t units, size_t room = SIZE_MAX);

// The units of `value`.
size_t unitCount(const OCILobLocator &lob, std::string_view value);

// Writes `value` to the locator's row; throws when it stands for none.
void writeThrough(const OCILobLocator &lob, const std::string &value, Connection &connection);

}  // namespace oci
