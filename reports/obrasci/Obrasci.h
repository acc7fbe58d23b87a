#pragma once
// The agreement forms of each partner country, in the order of its window's reports.

#include "reports/UpitiZaPrint.h"
#include "reports/obrasci/Obrazac.h"

#include <vector>

// None for a country whose forms are not described yet.
const std::vector<TOpisObrasca> &ObrasciClanice(TClanica clanica);

// The descriptions of each country, one file each.
const std::vector<TOpisObrasca> &ObrasciHrvatska();
const std::vector<TOpisObrasca> &ObrasciNjemacka();
const std::vector<TOpisObrasca> &ObrasciItalija();
const std::vector<TOpisObrasca> &ObrasciBelgija();
const std::vector<TOpisObrasca> &ObrasciSlovenija();
const std::vector<TOpisObrasca> &ObrasciAustrija();
const std::vector<TOpisObrasca> &ObrasciCrnaGora();
const std::vector<TOpisObrasca> &ObrasciSrbija();
const std::vector<TOpisObrasca> &ObrasciHolandija();
const std::vector<TOpisObrasca> &ObrasciTurska();
