#pragma once
// A report that fills every part of the file, and a folder for the files of one test.

#include "reports/IzvjestajModel.h"

#include "platform/testkit/temproots.h"

#include <string>
#include <vector>

// Parameters, child bands on a band and on a section's header and footer, every kind of
// control, diacritics, "=" in values, leading blanks and a "~" in the SQL text.
TIzvjestaj PunIzvjestaj();

// The same report as a reader gives it back: no description, child flags off.
TIzvjestaj KakoSeCita(TIzvjestaj izvjestaj);

// The text's bytes in code page 1250.
std::string Cp(const char *tekst);
std::string Sadrzaj(const String &datoteka);
void Zapisi(const String &datoteka, const std::string &bajtovi);
std::vector<std::string> Redovi(const std::string &bajtovi);  // split at CR LF
std::string Spoji(const std::vector<std::string> &redovi);
// n lines from the index od on; fewer where the lines end.
std::vector<std::string> Isjecak(const std::vector<std::string> &redovi, int od, size_t n);
// The index of the first line equal to red; -1 when there is none.
int Red(const std::vector<std::string> &redovi, const std::string &red);

class IzvDatoteke {
public:
    String Putanja(const String &ime) const { return korijen_.DataFolder() + "/" + ime; }

private:
    testkit::TempRoots korijen_;
};
