#pragma once
// What the entry checks of the insured persons' windows share: the two messages of a refused
// field and the test for a box left empty.

#include "platform/core/ansistring.h"

// "Polje <polje> morate unijeti !!"
String obavezno(const char *polje);
// "Vrijednost u polju <polje> nije ispravna !!"
String neispravno(const char *polje);
// Empty, or only blanks.
bool prazno(const String &tekst);
