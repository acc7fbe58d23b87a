/*
 * Function-local statics set up the connection, the units' module and a separate superuser session
 * once, on first use; the tests work through the first two and verify committed rows through the
 * third.
 */
#include "orgdb.h"

#include "tests/programdb/programdb.h"
#include "shell/DMOrgJedinice.h"

namespace orgdb {

void spoji()
{
    static const bool spojeno = [] {
        programdb::spoji("orgunits");
        DMOrgJed = new TDMOrgJed(nullptr);
        return true;
    }();
    (void)spojeno;
}

dbtest::Session &baza()
{
    static dbtest::Session session = dbtest::superuser(programdb::spoji("orgunits"));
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

}  // namespace orgdb
