/*
 * Prepares one shared database and the program's global state for the pick tests, and gives them a
 * second, superuser session to look at the data from outside. Both sessions use the database name
 * that programdb returns.
 */
#include "picksdb.h"

#include "../programdb/programdb.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMNomenklature.h"
#include "codelists/DMObv.h"
#include "dataaccess/OciQuery.h"
#include "platform/testkit/testdb.h"
#include "shell/ZajednickeFje.h"

namespace picksdb {

namespace {

const char *const Baza = "picks";

}  // namespace

void spoji()
{
    // The static's initialiser runs on the first call only. The demo data is loaded before the
    // fixture, and the unit and language are set before the modules are created.
    static const bool spojeno = [] {
        const std::string &baza = programdb::spoji(Baza);
        testkit::execSql(baza, programdb::izvornaDatoteka("db/demo/data.sql"));
        testkit::execSql(baza, programdb::izvornaDatoteka("tests/picks/fixture.sql"));
        SifraOrgJedinice = "10900";
        JezikKorisnika = 1;
        DMNomenkl = new TDMNomenkl(nullptr);
        DMNaziviSifri = new TDMNaziviSifri(nullptr);
        DMObv = new TDMObv(nullptr);
        return true;
    }();
    (void)spojeno;
}

dbtest::Session &baza()
{
    // Opened on first use and kept until the process ends.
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

String zadnjiRed(TOCIQuery *query) { return query->SQL().Strings(query->SQL().Count() - 1); }

}  // namespace picksdb
