/*
 * Picks a partner country's list of form descriptions, handing out a reference to the list, not a
 * copy.
 */
#include "reports/obrasci/Obrasci.h"

const std::vector<TOpisObrasca> &ObrasciClanice(TClanica clanica)
{
    // Static because a reference to it is returned: a local list would be gone by the time the
    // caller read it.
    static const std::vector<TOpisObrasca> nema;
    switch (clanica) {
    case TClanica::Hrvatska: return ObrasciHrvatska();
    case TClanica::Njemacka: return ObrasciNjemacka();
    case TClanica::Italija: return ObrasciItalija();
    case TClanica::Belgija: return ObrasciBelgija();
    case TClanica::Slovenija: return ObrasciSlovenija();
    case TClanica::Austrija: return ObrasciAustrija();
    case TClanica::CrnaGora: return ObrasciCrnaGora();
    case TClanica::Srbija: return ObrasciSrbija();
    case TClanica::Holandija: return ObrasciHolandija();
    case TClanica::Turska: return ObrasciTurska();
    default: return nema;
    }
}
