#pragma once
// Reading a report file into the model. Section headers are found by whole lines in any letter
// case, the values after them by their position (the writer's order), the control keys by
// name. The description ([OPIS]) and the two flags of child bands are not read back. A file
// that cannot be read whole is refused with ENeispravanIzvjestaj naming the file and the line:
// nothing of it is returned.

#include "platform/core/errors.h"
#include "reports/IzvjestajModel.h"

#include <string>

class ENeispravanIzvjestaj : public Exception {
public:
    ENeispravanIzvjestaj(const String &datoteka, int red, const String &razlog);
    String Datoteka;
    int Red;  // the file's line from 1; 0 when the fault lies in no line
    String Razlog;
};

// Raises ENeispravanIzvjestaj also when the file cannot be read.
TIzvjestaj UcitajIzvjestaj(const String &datoteka);
// The file's bytes; datoteka names the file in messages.
TIzvjestaj ProcitajIzvjestaj(const std::string &bajtovi, const String &datoteka);
