#pragma once
// The condition that a list's field filter gives the client-side filter: the typed value is a
// text literal inside it, so its quotes are doubled and no value can break the condition.

#include "platform/core/ansistring.h"
#include "platform/db/dbcommon.h"

// The value with its quotes doubled, to stand between the quotes of a text literal.
String TekstZaNavodnike(const String &value);

// Text fields: the value anywhere in the field (or at its start when `biloGdje` is false), case
// ignored. Date fields: the rows after the
// day written "dd.mm.yyyy". Any other field: the field's text begins with the value.
String UvjetFilteraPolja(const String &field, TFieldType type, const String &value, bool biloGdje = true);
