#pragma once
// A stored report of the runner's tests: the persons of izvtest by municipality, sections and rows
// numbered, under the unit's heading, with a text and a date parameter.

#include "reports/IzvjestajModel.h"

TIzvjestaj Pregled();
