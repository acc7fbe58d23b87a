#pragma once
// The SQL of an indicator kind is any text an operator stored, run on the program's session: it
// may only read. It runs as one query (the client refuses any other statement and a second one
// after a semicolon) inside a read-only transaction of its query's manager, which the server
// holds to (a function that writes, a sequence drawn, rows locked all fail there) and which is
// rolled back afterwards, so nothing it did outlives it. Nor may it run without end: the server
// stops it at the time limit of the settings.

#include "platform/core/ansistring.h"

class TOCIQuery;

// The longest an indicator's query may run, in seconds: the value "TrajanjeUpita" of the key
// "Indikatori" of the program's settings (HKEY_CURRENT_USER), 300 where it is missing or not a
// positive number.
int TrajanjeUpitaIndikatora();

// Runs the text in the query (whose manager must not hold a transaction of the session's that
// the caller wants kept) and returns the first column of its first row as text, empty when it
// has none. The query is closed again; its errors are raised, a query stopped at the time limit
// as a message saying so.
String VrijednostUpita(TOCIQuery *upit, const String &sql);
