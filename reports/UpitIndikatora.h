#pragma once
// The SQL of an indicator kind is any text an operator stored, run on the program's session: it
// may only read. It runs as one query (the client refuses any other statement and a second one
// after a semicolon) inside a read-only transaction of its query's manager, which the server
// holds to (a function that writes, a sequence drawn, rows locked all fail there) and which is
// rolled back afterwards, so nothing it did outlives it.

#include "platform/core/ansistring.h"

class TOCIQuery;

// Runs the text in the query (whose manager must not hold a transaction of the session's that
// the caller wants kept) and returns the first column of its first row as text, empty when it
// has none. The query is closed again; its errors are raised.
String VrijednostUpita(TOCIQuery *upit, const String &sql);
