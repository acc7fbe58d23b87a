#pragma once
// The heading of the fund's unit that a report prints at the place of its special field
// "ZaglavljeIzvjestaja": the state, the fund, and by the unit's level its canton and cantonal
// unit (and the own unit at a municipal office), or the federal unit.

#include "platform/core/ansistring.h"

#include <vector>

class TComponent;
class TOCIQuery;

// The canton's name of the unit :mojaorg.
TOCIQuery *NoviImeKantonaQuery(TComponent *owner);
// From the operator's settings; the canton's ending "I(A)" is read in the operator's language.
std::vector<String> ZaglavljeOrgJedinice(TOCIQuery *ImeKantonaQuery);
