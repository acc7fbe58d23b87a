#pragma once
// Writing a report file: the model's lines in the file's order, their bytes (code page 1250,
// every line ended by CR LF) and the file itself, replaced in one step.

#include "reports/IzvjestajModel.h"

#include <string>
#include <vector>

std::vector<String> LinijeIzvjestaja(const TIzvjestaj &izvjestaj);
// Raises Exception for what the file cannot hold: more than five sections, a line break in a
// value, a character that code page 1250 lacks.
std::string BajtoviIzvjestaja(const TIzvjestaj &izvjestaj);
// Writes the file in one step: when anything fails (the texts or the disk), an existing file
// stays as it was.
void SnimiIzvjestaj(const String &datoteka, const TIzvjestaj &izvjestaj);
