/*
 * Sets up the health-care tests' database once and reads it back through a separate session, both
 * reached by the same database name.
 */
#include "zdrdb.h"

#include "../programdb/programdb.h"
#include "codelists/DMLijecnici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMZdrUstanove.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "healthcare/DMBolovanje.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/testkit/testdb.h"
#include "platform/ui/app.h"
#include "shell/ZajednickeFje.h"

namespace zdrdb {

namespace {

const char *const Baza = "healthcare";

}  // namespace

void spoji()
{
    // The static's initialiser runs on the first call only; if it throws, the next call runs it
    // all again, fixture included.
    static const bool spojeno = [] {
        testkit::execSql(programdb::spoji(Baza), programdb::izvornaDatoteka("tests/healthcare/fixture.sql"));
        // Unit and language are set after the fixture's rows are in and before any module is
        // constructed.
        SifraOrgJedinice = "10902";
        JezikKorisnika = 1;
        CreateComponent(DMMedEvid, Application);
        CreateComponent(DMBolovanja, Application);
        CreateComponent(DMNaziviSifri, Application);
        CreateComponent(DMZdrUstanove, Application);
        CreateComponent(DMLijecnici, Application);
        CreateComponent(DMFinance, Application);
        CreateComponent(DMFakture, Application);
        return true;
    }();
    (void)spojeno;
}

dbtest::Session &baza()
{
    // Opened at the first call and shared afterwards; it loads no fixture, so those rows need
    // spoji() first.
    static dbtest::Session session = dbtest::superuser(programdb::spoji(Baza));
    return session;
}

std::string vrijednost(const std::string &sql) { return baza().value(sql); }

std::string tekstLoga() { return programdb::tekstLoga(); }

}  // namespace zdrdb
