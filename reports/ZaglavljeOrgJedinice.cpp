/*
 * Builds the heading line by line from shared settings, with the unit's level deciding how many
 * lines follow the first two. The canton's name comes from a query that the caller makes with the
 * first function and hands to the second.
 */
#include "reports/ZaglavljeOrgJedinice.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

TOCIQuery *NoviImeKantonaQuery(TComponent *owner)
{
    return NoviUpit(owner, "ImeKantonaQuery",
                    {"select K.kan_naziv", "from kantoni K, opcine O, orgjedinice OJ", "where OJ.orgjed_id = :mojaorg",
                     "and O.opc_id = OJ.opcine_opc_id", "and K.kan_id = O.kantoni_kan_id"},
                    {{"mojaorg"}});
}

std::vector<String> ZaglavljeOrgJedinice(TOCIQuery *ImeKantonaQuery)
{
    std::vector<String> linije{"BOSNA I HERCEGOVINA", "DOLMARK"};
    // The federal level returns here, before the canton query is read.
    if (NivoOrgJedinice == "FED") {
        linije.push_back(NazivFederalneJedinice);
        return linije;
    }
    String kanton;
    ProcitajNazive(ImeKantonaQuery, {Variant(SifraOrgJedinice)}, {{"kan_naziv", &kanton}});
    // A name ending "SKI(A)" becomes "SKI KANTON" for language 1 and "SKA ŽUPANIJA" for the
    // others.
    kanton =
        StringReplace(kanton, "I(A)", JezikKorisnika == 1 ? "I KANTON" : "A ŽUPANIJA", rfReplaceAll | rfIgnoreCase);
    if (!kanton.IsEmpty())
        linije.push_back(kanton);
    linije.push_back(NazivKantonalneJedinice);
    if (NivoOrgJedinice == "OPC")
        linije.push_back(NazivOrgJedinice);
    return linije;
}
