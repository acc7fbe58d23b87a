#pragma once
// What the entry checks of the windows share: the messages of a refused field, in the two
// wordings the windows use, and the test for a box left empty.

#include "platform/core/ansistring.h"

// "Polje <polje> morate unijeti !!"
String obavezno(const char *polje);
// "Vrijednost u polju <polje> nije ispravna !!"
String neispravno(const char *polje);
// "Polje <polje> mora imati vrijednost!"
String moraImatiVrijednost(const char *polje);
// "Greska - vrijednost u polju <polje> nije validna!"
String nijeValidna(const char *polje);
// Empty, or only blanks.
bool prazno(const String &tekst);
