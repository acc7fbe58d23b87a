#pragma once
// Rows stored into a table by position (ocisql::TableFill): an INSERT without a column list, an
// INSERT or CREATE TABLE ... AS of a query that selects `*`. Oracle puts each value into the
// table's columns in their order, and `*` gives the columns of Oracle's; here every table also
// carries its row address ora_rowid, which PostgreSQL puts among the columns where it was added
// (columns added later come after it) and which `*` gives too. So the insert names the target's
// columns but the row address, and the query's row addresses are left out of its columns: no
// value lands in a row address or in the column after the one it was meant for, the new rows get
// addresses of their own, and too few or too many values are refused as Oracle refuses them.

namespace oci {
class Connection;
}
struct OCIStmt;

namespace oci {

// Writes the statement's first text for the tables as the catalog shows them, once for each
// state of it (Connection::catalogGeneration): the target's columns from the catalog (cached by
// the connection), a query with `*` described by the server. A target the catalog lacks, or a
// query the server cannot describe, leaves the text as the translator wrote it, for the server
// to say what is wrong.
void placeFill(OCIStmt &s, Connection &c);

}  // namespace oci
