/*
 * Prepares one database per process for the lookup tests: the first spoji loads the fixture, sets
 * the shell's globals and then creates the three data modules. baza opens a separate superuser
 * session on the same database name, and stupac reads through it.
 */
#include "lookupdb.h"

#include "tests/programdb/programdb.h"
#include "codelists/DMLijecnici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMZdrUstanove.h"
#include "platform/testkit/testdb.h"
#include "shell/ZajednickeFje.h"

namespace lookupdb {

namespace {

const char *const Baza = "lookups";

}  // namespace

void spoji()
{
    // A function-local static is initialised once, so each fixture's SetUp may call this freely.
    static const bool spojeno = [] {
        testkit::execSql(programdb::spoji(Baza), programdb::izvornaDatoteka("tests/lookups/fixture.sql"));
        SifraOrgJedinice = "10902";
        JezikKorisnika = 1;
        DMNaziviSifri = new TDMNaziviSifri(nullptr);
        DMZdrUstanove = new TDMZdrUstanove(nullptr);
        DMLijecnici = new TDMLijecnici(nullptr);
        return true;
    }();
    (void)spojeno;
}

dbtest::Session &baza()
{
    static dbtest::Session session = dbtest::superuser(programdb::spoji(Baza));
    return session;
}

std::vector<std::string> stupac(const std::string &sql)
{
    std::vector<std::string> values;
    for (const auto &row : baza().rows(sql))
        values.push_back(row.at(0));
    return values;
}

std::string tekstLoga() { return programdb::tekstLoga(); }

}  // namespace lookupdb
