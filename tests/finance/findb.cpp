/*
 * Prepares one finance database for the tests and gives two ways into it: the program's own
 * connection with its data modules, made by spoji(), and a separate superuser session, made by
 * baza(), that reads back what the program wrote. Both take their database from programdb::spoji
 * with the same name, are set up on first use and are kept afterwards. Tests that open windows
 * also call prozori().
 */
#include "findb.h"

#include "../codelists/okvir.h"
#include "../programdb/programdb.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMObv.h"
#include "codelists/DMZdrUstanove.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/testkit/testdb.h"
#include "platform/ui/app.h"
#include "shell/DMOrgJedinice.h"
#include "shell/Localise.h"
#include "shell/ZajednickeFje.h"

namespace findb {

namespace {

// A program of its own that links more windows names its copy of the database apart.
#ifdef FINDB_BAZA
const char *const Baza = FINDB_BAZA;
#else
const char *const Baza = "finance";
#endif

}  // namespace

void spoji()
{
    // The lambda runs on the first call only, so a fixture can call this in each SetUp without
    // loading fixture.sql or creating the modules again.
    static const bool spojeno = [] {
        testkit::execSql(programdb::spoji(Baza), programdb::izvornaDatoteka("tests/finance/fixture.sql"));
        SifraOrgJedinice = "10902";
        JezikKorisnika = 1;
        CreateComponent(DMFinance, Application);
        CreateComponent(DMFakture, Application);
        CreateComponent(DMNaziviSifri, Application);
        CreateComponent(DMZdrUstanove, Application);
        CreateComponent(DMObv, Application);
        CreateComponent(DMOrgJed, Application);
        CreateComponent(DMMedEvid, Application);
        return true;
    }();
    (void)spojeno;
}

void prozori()
{
    glavniProzor();
    if (!Localisation)
        CreateComponent(Localisation, Application);
}

dbtest::Session &baza()
{
    static dbtest::Session session = [] {
        dbtest::Session s = dbtest::superuser(programdb::spoji(Baza));
        s.rows("set search_path = developer, oracle, pg_catalog, public");  // as the program's sessions
        return s;
    }();
    return session;
}

std::string vrijednost(const std::string &sql) { return baza().value(sql); }

std::string tekstLoga() { return programdb::tekstLoga(); }

}  // namespace findb
