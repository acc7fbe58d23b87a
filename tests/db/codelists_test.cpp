// The code lists: every table with its key, the links between lists, the seed rows the windows
// show, and the two rules every table follows (empty string stored as NULL, a stable row address).
#include "pq.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dbtest::Session;

// The strings are spliced into SQL as they stand, without quoting, so each must be a plain
// lower-case identifier in the developer schema.
struct CodeList {
    const char *table;
    // Compared as text with the catalogue's column names joined by a bare comma, so a composite
    // key takes no space after it, as in "lij_atcid,lij_id".
    const char *key;     // primary-key columns, in order
    // Where this is nullptr, as for strucne_spreme, the whole table is counted instead of its
    // active rows.
    const char *status;  // the active flag, or nullptr
};

// Two tests loop over this array, so a list added here must have the named key, the audit columns,
// the row address, the trigger and at least five active rows.
const CodeList kCodeLists[] = {
    {"statusosig", "sta_id", "sta_status"},      {"srodstva", "sro_id", "sro_status"},
    {"osnovezdro", "osn_id", "osn_status"},      {"vrsteobv", "vob_id", "vob_status"},
    {"vrstaust", "vust_id", "vust_status"},      {"vrstedok", "dokv_id", "dokv_status"},
    {"bodovi", "bod_id", "bod_status"},          {"banke", "ban_id", "ban_status"},
    {"esencijalnost", "ese_id", "ese_status"},   {"nacinprimjene", "nacp_id", "nacp_status"},
    {"vrsteprihoda", "prv_id", "prv_status"},    {"vrstepot", "potv_id", "potv_status"},
    {"budzorg", "budz_id", "budz_status"},       {"vrstetroskova", "trov_id", "trov_status"},
    {"odjeljenja", "odj_id", "odj_status"},      {"strucne_spreme", "id", nullptr},
    {"drzave", "drz_id", "drz_status"},          {"kantoni", "kan_id", "kan_status"},
    {"opcine", "opc_id", "opc_status"},          {"zip", "zip_id", "zip_status"},
    {"valute", "val_id", "val_status"},          {"proizlijekova", "pro_id", "pro_status"},
    {"obliklijeka", "obl_id", "obl_status"},     {"grupebol", "gbol_id", "gbol_status"},
    {"bolesti", "bol_id", "bol_status"},         {"specijalnosti", "spe_id", "spe_status"},
    {"ortpomagala", "pom_id", "pom_status"},     {"uzroknesposob", "uzr_id", "uzr_status"},
    {"djelatnosti", "dje_id", "dje_status"},     {"zanimanja", "zan_id", "zan_status"},
    {"zdrusluge", "zdrusl_id", "zdrusl_status"}, {"lijekovi", "lij_atcid,lij_id", "lij_status"},
};

class CodeLists : public ::testing::Test {
protected:
    // Runs once, before the first fixture object exists, which is why the name it sets is static.
    // The tests share this one database, so a row that one of them commits is there for the next.
    static void SetUpTestSuite() { database_ = testkit::freshDatabase("db_codelists"); }
    // GoogleTest builds a new fixture for each test, so each gets its own session, opened after
    // SetUpTestSuite has filled in the name.
    Session db_ = dbtest::superuser(database_);
    static std::string database_;
};
std::string CodeLists::database_;

TEST_F(CodeLists, EveryListHasItsKeyAuditColumnsAndActiveRows)
{
    for (const auto &list : kCodeLists) {
        SCOPED_TRACE(list.table);
        // The cast turns the name into the table's oid, and a table that does not exist makes the
        // query itself fail rather than match no rows.
        const std::string rel = "'developer." + std::string(list.table) + "'::regclass";
        // conkey holds column numbers in key order. The ordinality column keeps that order through
        // the joins, so a key on (lij_id, lij_atcid) would not pass for "lij_atcid,lij_id".
        EXPECT_EQ(db_.value("select string_agg(a.attname, ',' order by k.n) from pg_constraint c "
                            "cross join unnest(c.conkey) with ordinality k(attnum, n) "
                            "join pg_attribute a on a.attrelid = c.conrelid and a.attnum = k.attnum "
                            "where c.contype = 'p' and c.conrelid = " +
                            rel),
                  list.key);
        EXPECT_EQ(db_.value("select count(*) from pg_attribute where attrelid = " + rel +
                            " and attname in ('korisnik', 'sysdatum') and not attisdropped"),
                  "2");
        // The role's name is stored in upper case and compared as text, so "developer" would not
        // match.
        EXPECT_EQ(db_.value("select pg_get_userbyid(relowner) from pg_class where oid = " + rel), "DEVELOPER");
        // For statusosig this gives " where sta_status = '1'"; without a flag it is empty and the
        // query ends at the table's name.
        const std::string active = list.status ? std::string(" where ") + list.status + " = '1'" : "";
        // A lower bound, so lists may grow without a change here; exact counts belong to
        // SeedRowsAreTheRealLists.
        EXPECT_GE(std::stoi(db_.value("select count(*) from developer." + std::string(list.table) + active)), 5);
    }
}

// The catalogue shows that every list has the column and the trigger; what they do is then tried
// on statusosig alone, as one example.
TEST_F(CodeLists, EveryListStoresEmptyStringsAsNullAndKeepsItsRowAddress)
{
    for (const auto &list : kCodeLists) {
        SCOPED_TRACE(list.table);
        const std::string rel = "'developer." + std::string(list.table) + "'::regclass";
        EXPECT_EQ(db_.value("select count(*) from pg_attribute where attrelid = " + rel +
                            " and attname = 'ora_rowid' and attnotnull"),
                  "1");
        EXPECT_EQ(db_.value("select count(*) from pg_trigger where tgname = 'ora_empty_strings' and tgrelid = " + rel),
                  "1");
    }
    // The key 90 must stay free in the seed rows, or the insert breaks the primary key and the
    // checks below read another row.
    db_.rows("insert into developer.statusosig (sta_id, sta_naziv_b, sta_naziv_h) values (90, '', 'Probni')");
    // The coalesce tells the two outcomes apart: a stored NULL reads as "<null>", while an empty
    // string left as it was would read as "".
    EXPECT_EQ(db_.value("select coalesce(sta_naziv_b, '<null>') from developer.statusosig where sta_id = 90"),
              "<null>");
    const auto address = db_.value("select ora_rowid from developer.statusosig where sta_id = 90");
    // PostgreSQL writes a new row version on update, so the physical ctid moves; ora_rowid has to
    // come through the same update unchanged.
    db_.rows("update developer.statusosig set sta_naziv_b = 'Probni', sta_status = '0' where sta_id = 90");
    EXPECT_EQ(db_.value("select ora_rowid from developer.statusosig where sta_id = 90"), address);
}

// Reads each link from the catalogue first, then tries inserts on opcine and bolesti to see the
// constraints at work.
TEST_F(CodeLists, LinkedListsPointAtExistingRows)
{
    struct Link {
        const char *table, *column, *target;
    };
    const Link links[] = {
        {"opcine", "kantoni_kan_id", "kantoni"},
        {"zip", "opcine_opc_id", "opcine"},
        {"bolesti", "grupebol_gbol_id", "grupebol"},
        {"vrstedok", "vrsteprihoda_id", "vrsteprihoda"},
        {"zdrusluge", "bodovi_bod_id", "bodovi"},
        {"lijekovi", "bodovi_bod_id", "bodovi"},
        {"lijekovi", "proizlijekova_pro_id", "proizlijekova"},
        {"lijekovi", "obliklijeka_obl_id", "obliklijeka"},
        {"lijekovi", "nacinprimjene_nacp_id", "nacinprimjene"},
        {"lijekovi", "esencijalnost_ese_id", "esencijalnost"},
    };
    for (const auto &link : links) {
        SCOPED_TRACE(std::string(link.table) + "." + link.column);
        // Only the first column of a foreign key is looked at, through conkey[1]. The count must
        // be exactly one, so a missing key (0) fails and so does the same link declared twice (2).
        EXPECT_EQ(db_.value(std::string("select count(*) from pg_constraint c join pg_attribute a "
                                        "on a.attrelid = c.conrelid and a.attnum = c.conkey[1] "
                                        "where c.contype = 'f' and c.conrelid = 'developer.") +
                            link.table + "'::regclass and a.attname = '" + link.column +
                            "' and c.confrelid = 'developer." + link.target + "'::regclass"),
                  "1");
    }
    // A municipality of an unknown canton, and a diagnosis whose group is only the lower-case
    // beginning of a group's code, are refused; the unknown code is not stored.
    EXPECT_EQ(db_.errorState("insert into developer.opcine (opc_id, opc_naziv, kantoni_kan_id) "
                             "values ('9999', 'Nepostojeća', '99')"),
              "23503");
    // The code I99 has an accepted form, as the last insert of this test shows, so the group 'i'
    // is what gets this row refused.
    EXPECT_EQ(db_.errorState("insert into developer.bolesti (bol_id, grupebol_gbol_id, bol_naziv_b) "
                             "values ('I99', 'i', 'Probna')"),
              "23503");
    // 23514 is a check violation. No group is given, so the foreign key has nothing to check, and
    // the two-character code is what is refused.
    EXPECT_EQ(db_.errorState("insert into developer.bolesti (bol_id, bol_naziv_b) values ('I9', 'Kratka')"), "23514");
    // An empty state means the insert succeeded: a NULL group is not checked by the foreign key.
    // It also shows that the refused insert of I99 above left no row, since a second one would
    // break the primary key.
    EXPECT_EQ(db_.errorState("insert into developer.bolesti (bol_id, bol_naziv_b) values ('I99', 'Bez grupe')"), "");
}

TEST_F(CodeLists, SeedRowsAreTheRealLists)
{
    // Each query returns a single value compared as text, so several columns are joined into one
    // string, as in "Mostar/07", and a numeric keeps its scale, as in "1.0000".
    struct Check {
        const char *sql, *expected;
    };
    const Check checks[] = {
        {"select count(*) from developer.kantoni", "10"},
        {"select kan_naziv || '/' || kan_pozivnabroj from developer.kantoni where kan_id = '09'",
         "Kanton Sarajevo/033"},
        {"select count(*) from developer.opcine", "79"},
        {"select count(*) from developer.opcine where kantoni_kan_id is null", "0"},
        {"select o.opc_naziv || '/' || o.kantoni_kan_id from developer.zip z join developer.opcine o "
         "on o.opc_id = z.opcine_opc_id where z.zip_kod = '88000'",
         "Mostar/07"},
        {"select count(*) from developer.zip where zip_kod = '71000' and zip_status = '1'", "4"},
        {"select val_skrn from developer.valute where val_id = 4", "KM"},
        {"select drz_kod_a2 || drz_kod_a3 || drz_naziv from developer.drzave where drz_id = '070'",
         "BABIHBosna i Hercegovina"},
        {"select count(*) from developer.vrsteobv where vob_id = 'IOS'", "1"},
        {"select count(*) from developer.grupebol", "22"},
        {"select gbol_opseg from developer.grupebol where gbol_id = 'IX'", "I00-I99"},
        {"select sta_naziv_b || '/' || sta_naziv_h from developer.statusosig where sta_id = 2",
         "Član porodice/Član obitelji"},
        {"select count(*) from developer.osnovezdro where osn_id in ('ZH', 'ZHO', 'VT', 'ZC', 'NO')", "5"},
        {"select count(*) from developer.vrstedok where dokv_id in ('AA', 'BA', 'BB', 'BD', 'CA', 'GA')", "6"},
        {"select count(*) from developer.vrstedok where dokv_id like 'E%'", "6"},
        {"select count(*) from developer.lijekovi where length(lij_atcid) < 7 and lij_id <> '000'", "0"},
        {"select bod_vri from developer.bodovi where bod_id = '5'", "1.0000"},
    };
    for (const auto &check : checks)
        EXPECT_EQ(db_.value(check.sql), check.expected) << check.sql;
}

// The hierarchical windows find a row's parent by the code's leading characters; every seeded row
// below the top level has one.
TEST_F(CodeLists, HierarchiesHaveNoOrphans)
{
    // Each query counts the rows whose parent code is missing, and the lengths differ by list. In
    // djelatnosti a code of three characters looks for its first two, a longer one for its first
    // three. In zanimanja a code of six looks for four, one of three for two. In zdrusluge five
    // looks for four, four for three and three for one. In lijekovi a code of seven looks for
    // five, and the parent must be a row with lij_id '000'.
    const char *orphans[] = {
        "select count(*) from developer.djelatnosti d where length(dje_id) > 2 and not exists ("
        "select 1 from developer.djelatnosti p where p.dje_id = substr(d.dje_id, 1, "
        "case length(d.dje_id) when 3 then 2 else 3 end))",
        "select count(*) from developer.zanimanja z where length(zan_id) > 1 and not exists ("
        "select 1 from developer.zanimanja p where p.zan_id = substr(z.zan_id, 1, "
        "case when length(z.zan_id) > 4 then 4 else length(z.zan_id) - 1 end))",
        "select count(*) from developer.zdrusluge u where length(zdrusl_id) > 1 and not exists ("
        "select 1 from developer.zdrusluge p where p.zdrusl_id = substr(u.zdrusl_id, 1, "
        "case length(u.zdrusl_id) when 3 then 1 when 4 then 3 else 4 end))",
        "select count(*) from developer.lijekovi l where length(lij_atcid) > 1 and not exists ("
        "select 1 from developer.lijekovi p where p.lij_id = '000' and p.lij_atcid = substr(l.lij_atcid, 1, "
        "length(l.lij_atcid) - 2))",
    };
    // An empty table would also give "0"; that these four hold rows is checked by the count in
    // EveryListHasItsKeyAuditColumnsAndActiveRows.
    for (const char *sql : orphans)
        EXPECT_EQ(db_.value(sql), "0") << sql;
}

}  // namespace
