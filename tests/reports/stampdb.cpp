/*
 * Gives the runner's tests their shared state: the database session with its rows, the operator's
 * global settings and the search for an open window.
 */
#include "stampdb.h"

#include "inddb.h"

#include "../programdb/programdb.h"
#include "codelists/DMNomenklature.h"
#include "reports/stampanje.h"
#include "shell/ZajednickeFje.h"

namespace stampdb {

void spoji()
{
    // The static's initialiser runs once, so later calls neither load the rows again nor replace
    // `DMNomenkl`.
    static const bool spojeno = [] {
        inddb::spoji();
        inddb::izvrsi(programdb::izvornaDatoteka("tests/reports/stampanje.sql"));
        DMNomenkl = new TDMNomenkl(nullptr);
        return true;
    }();
    (void)spojeno;
}

void postaviJedinicu()
{
    KorisnickoIme = "OPERATER";
    NivoOrgJedinice = "KAN";
    SifraOrgJedinice = "99900";
    JezikKorisnika = 1;
    NazivKantonalneJedinice = "Kantonalni zavod";
    NazivOrgJedinice = "Probni ured";
    NazivFederalneJedinice = "Federalni zavod";
}

TStampanjeForm *otvoreniIzvjestaj() { return NadjiFormu<TStampanjeForm>(); }

}  // namespace stampdb
