/*
 * Gives the indicator tests one setup per process and an SQL session beside the program's own.
 * spoji() loads the fixture before it creates the data modules; baza() opens its session at the
 * first query and keeps it for later ones. poruke() runs a step against scripted answers.
 */
#include "inddb.h"

#include "../codelists/okvir.h"
#include "../programdb/programdb.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "reports/DMIndik.h"
#include "shell/Localise.h"

namespace inddb {

namespace {

const char *const Baza = "reports";

dbtest::Session &baza()
{
    static dbtest::Session session = dbtest::superuser(programdb::spoji(Baza));
    return session;
}

}  // namespace

void spoji()
{
    static const bool spojeno = [] {
        glavniProzor();
        testkit::execSql(programdb::spoji(Baza), programdb::izvornaDatoteka("tests/reports/indikatori.sql"));
        CreateComponent(Localisation, Application);
        CreateComponent(DMIndikatori, Application);
        return true;
    }();
    (void)spojeno;
}

std::string vrijednost(const std::string &sql) { return baza().value(sql); }

void izvrsi(const std::string &sql) { baza().rows(sql); }

std::string tekstLoga() { return programdb::tekstLoga(); }

std::vector<String> poruke(const std::function<void()> &korak, std::vector<int> odgovori)
{
    testkit::DialogScript dialogs;
    // Four spare OKs follow the given answers: {mrYes} becomes Yes, OK, OK, OK, OK.
    odgovori.resize(odgovori.size() + 4, mrOk);
    for (int odgovor : odgovori)
        dialogs.answer(odgovor);
    korak();
    std::vector<String> rekle;
    for (const auto &r : dialogs.requests())
        rekle.push_back(r.text);
    return rekle;
}

}  // namespace inddb
