#pragma once
// A stored report of the runner's tests: the persons of izvtest by municipality, sections and rows
// numbered, under the unit's heading, with a text and a date parameter; and what a preview shows.

#include "reports/IzvjestajModel.h"

#include <functional>
#include <string>

class TPRReport;

TIzvjestaj Pregled();

// The texts of the first page of the report's preview, which `pokreni` opens, in the order they
// are drawn (a memo's lines one by one, each text followed by a blank); the preview is saved as
// the screenshot `slika` and closed.
std::string TekstPregleda(TPRReport *report, const std::function<void()> &pokreni, const std::string &slika);
