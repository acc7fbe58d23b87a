#pragma once
// The codes of the master-data windows: the parts they compose for a new institution, doctor or
// commission (padded with zeros in front, the next ordinal under a prefix), and an integer code
// as their name lookups bind it.

#include "platform/core/ansistring.h"

class TOCIQuery;

// The text padded with "0" in front to the length; a longer or empty text stays as it is.
String DioSifre(const String &tekst, int duzina);

// The ordinal the query (its :sifra the prefix, its column "sljedeci") gives after the highest
// one under the prefix; `prvi` when there is none under it or the query fails.
String SljedeciRedniBroj(TOCIQuery *upit, const String &prefiks, const String &prvi);

// The typed integer code; -1 when it is empty. A text that is no whole number raises the
// conversion error.
int CijeliBrojSifre(const String &tekst);
