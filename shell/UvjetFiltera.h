#pragma once
// The conditions that the lists' field filters give the client-side filter. A typed value that
// stands in a text literal has its quotes doubled, so it cannot end the literal.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"
#include "platform/db/dbcommon.h"

// The value with its quotes doubled, to stand between the quotes of a text literal.
String TekstZaNavodnike(const String &value);

// Text fields: the value anywhere in the field (or at its start when `biloGdje` is false), case
// ignored. Date fields: the rows after the
// day written "dd.mm.yyyy". Any other field: the field's text begins with the value.
String UvjetFilteraPolja(const String &field, TFieldType type, const String &value, bool biloGdje = true);

// How a browse matches a text field: from its start, with or without regard to letter case.
enum class TPoredjenjeTeksta { BezVelicineSlova, SVelicinomSlova };

// The condition of a browse's field filter. Text fields: the field begins with the value. Date
// fields: the whole day written "dd.mm.yyyy". Any other field: equal to the value as typed, so
// a value that is no number is refused by the filter.
String UvjetPregleda(const String &field, TFieldType type, const String &value, TPoredjenjeTeksta tekst);

// A browse's period on a date field: from the first day's midnight to the last day's midnight,
// so a row of the last day with a time of day falls outside.
String UvjetPerioda(const String &field, TDateTime from, TDateTime to);
