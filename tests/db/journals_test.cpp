// The change journals are only added to, by every login: neither the administrator, who holds
// UPDATE and DELETE on them to pass on, nor the schema owner changes who wrote a row, its date,
// when the server wrote it or what, or deletes one; a person's or payer's number may still be
// carried through them. Nor does either switch a journal's triggers off or drop the journal.
#include "business.h"
#include "pq.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dbtest::Rows;

const char *const Journals =
    "select (select string_agg(concat_ws(' ', obv_stari_id, obv_novi_id, obv_vrstapromjene, obv_opispromjene, "
    "sysdatum, korisnik, upisano), '; ' order by obv_promid) from developer.obveznici_promjene), "
    "(select string_agg(concat_ws(' ', osig_stari_id, osig_novi_id, osig_vrstapromjene, osig_opispromjene, "
    "osig_ime, osig_prezime, sysdatum, korisnik, upisano), '; ' order by osig_promjena_id) "
    "from developer.osiguranici_promjene)";

dbtest::Session login(const std::string &user)
{
    dbtest::Session s = dbtest::demoLogin(user, dbtest::businessDatabase());
    if (s.ok())
        s.rows("set search_path = developer, oracle, pg_catalog, public; set client_min_messages = warning");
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
        "update osiguranici_promjene set upisano = upisano - 1",
        "update obveznici_promjene set upisano = null",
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

TEST(Journals, NoLoginSwitchesTheTriggersOffOrDropsAJournal)
{
    dbtest::Session db = dbtest::superuser(dbtest::businessDatabase());
    const std::string triggers =
        "select string_agg(concat_ws(' ', tgrelid::regclass, tgname, tgenabled), '; ' "
        "order by tgrelid::regclass::text, tgname) from pg_trigger where tgname like 'journal%'";
    const Rows before = db.rows(Journals), triggersBefore = db.rows(triggers);
    ASSERT_NE(triggersBefore[0][0], "");
    std::vector<std::string> refused = {
        "alter table obveznici_promjene disable trigger journal_unchanged",
        "alter table osiguranici_promjene disable trigger all",
        "drop trigger journal_stamp on osiguranici_promjene",
        "alter table obveznici_promjene owner to \"DEVELOPER\"",
        "alter table osiguranici_promjene rename to osiguranici_promjene_stari",
        "drop table obveznici_promjene",
        "drop table osiguranici_promjene cascade",
        "drop schema developer cascade",
        "call sys.ora_disable_constraint('developer.obveznici_promjene', 'obv_promjena_pk')",
    };
    // The journals' owner is no one's to become, take or drop; nor UVOZ_DNEVNIKA, whose holder's
    // journal rows keep the writer and time they carry (dropped, it could be made again and held).
    for (const std::string role : {"VLASNIK_DNEVNIKA", "UVOZ_DNEVNIKA"})
        for (const std::string &sql :
             {"set role \"" + role + "\"", "grant \"" + role + "\" to \"DEVELOPER\"",
              "call sys.ora_grant_role('" + role + "', 'ADMIN', false)", "call sys.ora_alter_role('" + role + "')",
              "call sys.ora_drop_role('" + role + "')"})
            refused.push_back(sql);
    db.rows("set client_min_messages = warning; drop role if exists \"DB_T_JOURNAL_VIA\"; "
            "create role \"DB_T_JOURNAL_VIA\" nologin; grant \"UVOZ_DNEVNIKA\" to \"DB_T_JOURNAL_VIA\"");
    for (const char *user : {"ADMIN", "DEVELOPER"}) {
        dbtest::Session s = login(user);
        ASSERT_TRUE(s.ok()) << s.connectError();
        for (const auto &sql : refused) {
            s.rows("begin");
            EXPECT_EQ(s.errorState(sql), "42501") << user << ": " << sql;
            s.rows("rollback");
        }
        EXPECT_EQ(db.rows(triggers), triggersBefore) << user;
        EXPECT_EQ(db.rows(Journals), before) << user;

        // What the program does with a journal is still allowed: a row added with the date it
        // gives, in the login's name and at the server's time, also while the login holds
        // UVOZ_DNEVNIKA through another role (only a login holding it itself, the loader's for the
        // demo, keeps the writer and time it writes).
        db.rows("grant \"DB_T_JOURNAL_VIA\" to \"" + std::string(user) + "\"");
        s.rows("begin");
        EXPECT_EQ(s.rows("insert into obveznici_promjene (obv_novi_id, obv_vrstapromjene, korisnik, sysdatum, upisano) "
                         "values ('4200000000001', '02', 'DRUGI', '2001-01-01 08:00:00', '2001-01-01 08:00:00') "
                         "returning korisnik, sysdatum::text, upisano > '2001-01-02'"),
                  (Rows{{user, "2001-01-01 08:00:00", "t"}}));
        s.rows("rollback");
        db.rows("revoke \"DB_T_JOURNAL_VIA\" from \"" + std::string(user) + "\"");
    }
    db.rows("drop role \"DB_T_JOURNAL_VIA\"");
}

}  // namespace
