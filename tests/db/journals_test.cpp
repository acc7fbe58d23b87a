// The change journals are only added to, by every login: neither the administrator, who holds
// UPDATE and DELETE on them to pass on, nor the schema owner changes who wrote a row, when or
// what, or deletes one; a person's or payer's number may still be carried through them.
#include "business.h"
#include "pq.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dbtest::Rows;

const char *const Journals =
    "select (select string_agg(concat_ws(' ', obv_stari_id, obv_novi_id, obv_vrstapromjene, obv_opispromjene, "
    "sysdatum, korisnik), '; ' order by obv_promid) from developer.obveznici_promjene), "
    "(select string_agg(concat_ws(' ', osig_stari_id, osig_novi_id, osig_vrstapromjene, osig_opispromjene, "
    "osig_ime, osig_prezime, sysdatum, korisnik), '; ' order by osig_promjena_id) from developer.osiguranici_promjene)";

dbtest::Session login(const std::string &user)
{
    auto info = testkit::cluster();
    info.user = user;
    info.password = user;
    dbtest::Session s(info.conninfo(dbtest::businessDatabase()));
    if (s.ok())
        s.rows("set search_path = developer, oracle, pg_catalog, public");
    return s;
}

TEST(Journals, NoLoginChangesWhoWroteARowWhenOrWhatNorDeletesOne)
{
    dbtest::Session db = dbtest::superuser(dbtest::businessDatabase());
    const Rows before = db.rows(Journals);
    ASSERT_NE(before[0][0], "") << "the fixture has a row in each journal";
    ASSERT_NE(before[0][1], "");
    const char *const refused[] = {
        "update osiguranici_promjene set korisnik = 'DRUGI'",
        "update osiguranici_promjene set sysdatum = sysdatum - 1",
        "update osiguranici_promjene set osig_opispromjene = 'IZMIJENJENO'",
        "update osiguranici_promjene set osig_prezime = 'Drugi'",
        "update osiguranici_promjene set osig_novi_id = '0203010175003', korisnik = 'ADMIN'",
        "update obveznici_promjene set korisnik = 'DEVELOPER', sysdatum = sysdatum + 1",
        "update obveznici_promjene set obv_vrstapromjene = '11'",
        "delete from obveznici_promjene",
        "delete from osiguranici_promjene where osig_novi_id = '1505980170011'",
        "truncate obveznici_promjene",
        "truncate osiguranici_promjene",
    };
    for (const char *user : {"ADMIN", "DEVELOPER"}) {
        dbtest::Session s = login(user);
        ASSERT_TRUE(s.ok()) << s.connectError();
        for (const char *sql : refused)
            EXPECT_EQ(s.errorState(sql), "42501") << user << ": " << sql;
        EXPECT_EQ(db.rows(Journals), before) << user;

        // A number moved by hand is carried through both journals.
        s.rows("begin");
        EXPECT_EQ(s.errorState("update osiguranici_promjene set osig_stari_id = '0000000000001', "
                               "osig_novi_id = '0000000000001' where osig_novi_id = '1505980170011'"),
                  "")
            << user;
        EXPECT_EQ(s.errorState("update obveznici_promjene set obv_novi_id = '4200000000009' "
                               "where obv_novi_id = '4200000000001'"),
                  "")
            << user;
        EXPECT_EQ(s.value("select count(*) from osiguranici_promjene where osig_novi_id = '0000000000001'"), "1");
        s.rows("rollback");
    }
}

}  // namespace
