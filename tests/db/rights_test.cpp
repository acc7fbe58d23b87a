// A clerk (OPERATER, through the operators' role) has on each business table the rights its
// windows need and no more, does a clerk's work through the client library, and can neither
// change the schema nor touch what belongs to the schema owner.
#include "business.h"
#include "pq.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dbtest::Rows;

// The rights are compared as one whole string, so a right too many fails the test just as a right
// too few does.
struct Rights {
    const char *table;
    const char *rights;  // as privilegije lists them, in order
};

// The words stand in alphabetical order with one space between, because the test sorts the
// privileges before it joins them; "SELECT INSERT" would never match.
const char *const kAll = "DELETE INSERT SELECT UPDATE";
const char *const kWrite = "INSERT SELECT UPDATE";
const char *const kAdd = "INSERT SELECT";
const char *const kRead = "SELECT";

// Table names are in upper case because they are compared as text with privilegije.table_name, not
// resolved as identifiers.
const Rights kRights[] = {
    {"OSIGURANICI", kWrite},
    {"TRAJANJE_OSIGURANJA", kWrite},
    {"OSIGURANICI_PROMJENE", kAdd},
    {"BOLESNICKILIST", kWrite},
    {"LEGITIMACIJE", kAll},
    {"OVJERELEGITIMACIJA", kAll},
    {"UPLATE_PO_OSIGURANICIMA", kRead},
    {"CLANOVI_PRIVREMENI", kAll},
    {"STUDPOTVRDE", kWrite},
    {"OBITELJSKA", kWrite},
    {"SVIOSIGURANICI", kRead},
    {"OBVEZNICI", kWrite},
    {"OBVEZNICI_PROMJENE", kAdd},
    {"TRAJANJA_OBVEZNIKA", kWrite},
    {"OBVTRANSRACUNI", kAll},
    {"RAS_FILE_T", kAll},
    {"RAS_FILE_S", kAll},
    {"RAS_FILE_P", kAll},
    {"RAS_SPORNO_HEAD", kAll},
    {"RAS_SPORNO_STAVKE", kAll},
    {"IZVOD_HEAD", kAll},
    {"IZVOD_STAVKE", kAll},
    {"OSNOVICE", kRead},
    {"DUG", kRead},
    {"UPLATE_OBVEZNIKA", kRead},
    {"SVIOBVEZNICI", kRead},
    {"ZDRUSTANOVE", kWrite},
    {"ZDRUTRANSRACUNI", kAll},
    {"LIJECNICI", kWrite},
    {"LIJTIM", kWrite},
    {"LIJECNICI_LIJTIM", kAll},
    {"POTVRDE", kWrite},
    {"BOLOVANJA", kAll},
    {"BOLOVANJA_STAVKE", kAll},
    {"REFUNDACIJEBOL", kAll},
    {"OSTALITROSKOVI", kAll},
    {"OPSTEPOTVRDE", kWrite},
    {"NOVCANEPOMOCI", kAll},
    {"KOMITENTI", kWrite},
    {"KOMTRANSRACUNI", kAll},
    {"DOKUMENTI", kAll},
    {"UPUTNICE", kAll},
    {"RECEPTI", kAll},
    {"IZDATAPOMAGALA", kAll},
    {"INOUPUTNICE", kAll},
    {"IZLFAKTURE_STAVKE", kAll},
    {"UGOVORSTAVKE", kAll},
    {"KONTOSINT", kAll},
    {"KONVRPET", kAll},
    {"UPARIVANJA", kAll},
    {"AUTOKNJIZENJA", kAll},
    {"ZAVTRANSRACUNI", kAll},
    {"VRSTEINDIKATORA", kWrite},
    {"INDIKATORI", kAdd},
};

// Each test logs on anew as the clerk and leaves its work uncommitted. The rollback in TearDown
// takes the inserted rows back, so a test must not commit.
class ClerkRights : public ::testing::Test {
protected:
    void SetUp() override
    {
        clerk = dbtest::logon("OPERATER", dbtest::businessDatabase());
        // A fatal failure here skips the test body, but gtest still calls TearDown, which uses
        // clerk.
        ASSERT_TRUE(clerk->ok()) << clerk->error();
    }
    void TearDown() override { clerk->rollback(); }
    // A failed statement is recorded and the test goes on, so later steps that build on it may
    // fail as well; the first failure is the one to read.
    void ok(const std::string &sql) { EXPECT_EQ(clerk->run(sql), OCI_SUCCESS) << sql << ": " << clerk->error(); }
    std::unique_ptr<ocitest::Session> clerk;
};

TEST_F(ClerkRights, AreWhatTheWindowsNeedAsTheProgramReadsThem)
{
    for (const auto &r : kRights) {
        std::string rights;
        // The rows arrive one privilege each and sorted, so INSERT and SELECT become "INSERT
        // SELECT". A table with no rights gives an empty string, which matches none of the four
        // constants.
        for (const auto &row : clerk->rows("select privilege from privilegije where grantee = 'OPERATER' and "
                                           "table_name = '" +
                                           std::string(r.table) + "' order by 1"))
            rights += (rights.empty() ? "" : " ") + row[0];
        EXPECT_EQ(rights, r.rights) << r.table;
    }
}

TEST_F(ClerkRights, ReachAClerksDailyWork)
{
    // A new person registered with a payer, the journal row, a change and the pending list emptied.
    ok("insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_spol, osig_status, korisnik, sysdatum) "
       "values ('2711990175001', 'Amar', 'Begić', 'M', '1', user, SYSDATE)");
    // The person inserted above is both the holder and the insured here, and the payer
    // 4200000000001 must already be in the database.
    ok("insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, "
       "tra_osig_prijavadatum, tra_osig_pocosigdatum, statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id, "
       "korisnik_prijava, sysdatum, atribut1) values ('4200000000001', '2711990175001', '2711990175001', "
       "TRUNC(SYSDATE), TRUNC(SYSDATE), 1, 'A', '10900', user, SYSDATE, 'BH OSIGURANO LICE')");
    // The number is drawn first and pasted into the insert below, as a separate round trip. The
    // size check that follows guards next[0][0] when the query fails or gives no row.
    const auto next = clerk->rows("select S_OSIGURANICI_PROMJENE.NEXTVAL from dual");
    ASSERT_EQ(next.size(), 1u) << clerk->error();
    ok("insert into osiguranici_promjene (osig_promjena_id, osig_stari_id, osig_novi_id, osig_vrstapromjene, "
       "osig_opispromjene, sysdatum, korisnik) values (" +
       next[0][0] +
       ", '2711990175001', '2711990175001', '01', "
       "'KREIRANJE I UNOS NOVOG SLOGA', SYSDATE, user)");
    ok("update osiguranici set osig_ulicaibr = 'Ferhadija 1' where osig_id = '2711990175001'");
    // This asks for the right to delete, so it need not find a row.
    ok("delete from clanovi_privremeni where UPPER(korisnik) = UPPER('OPERATER')");
    // An invoice with an item, and its deletion (items first).
    ok("insert into dokumenti (dok_id, dok_broj, vrstedok_dokv_id, valute_val_id, dok_kurs, dok_iznos, "
       "dok_likvidiran, dok_storno) values (900000, 'F-1', 'BB', 4, 1, 10, 0, 'N')");
    ok("insert into uputnice (upu_id, dokumenti_dok_id, upu_kol, upu_placazavod) values (900000, 900000, 1, 10)");
    ok("Update dokumenti set dok_likvidiran = 1 where dok_id = 900000");
    ok("delete from uputnice where DOKUMENTI_DOK_ID = 900000");
    ok("delete from dokumenti where dok_id = 900000");
    // The searches over all persons and payers and the assessments are read.
    EXPECT_EQ(clerk->rows("select count(*) from sviosiguranici where osig_id = '2711990175001'"), (Rows{{"1"}}));
    // The count must be exactly one, so the view may show this payer in one row only.
    EXPECT_EQ(clerk->rows("select count(*) from sviobveznici where obvu_id = '4200000000001'"), (Rows{{"1"}}));
    // This relies on the database holding a single assessment; a second one in the test data would
    // change the expected count.
    EXPECT_EQ(clerk->rows("select count(*) from dug"), (Rows{{"1"}}));
}

// A journal row names who wrote it and when as the server knows them: a clerk cannot write one
// in another's name or at another time; he dates the event as the program does.
TEST_F(ClerkRights, WriteJournalRowsOnlyInTheirOwnNameAndTime)
{
    // Each insert claims to be by ADMIN and from 2001, and it must succeed, not be refused. The
    // check finds the row by the code 'LAZNI' rather than by its key.
    const struct {
        const char *insert, *check;
    } journals[] = {
        {"insert into osiguranici_promjene (osig_promjena_id, osig_novi_id, osig_vrstapromjene, sysdatum, korisnik, "
         "upisano) values (S_OSIGURANICI_PROMJENE.NEXTVAL, 'LAZNI', '02', to_date('01.01.2001', 'dd.mm.yyyy'), "
         "'ADMIN', to_date('01.01.2001', 'dd.mm.yyyy'))",
         "select korisnik, to_char(sysdatum, 'dd.mm.yyyy'), to_char(upisano, 'dd.mm.yyyy') from osiguranici_promjene "
         "where osig_novi_id = 'LAZNI'"},
        {"insert into obveznici_promjene (obv_promid, obv_novi_id, obv_vrstapromjene, sysdatum, korisnik, upisano) "
         "values (1, 'LAZNI', '02', to_date('01.01.2001', 'dd.mm.yyyy'), 'ADMIN', to_date('01.01.2001', 'dd.mm.yyyy'))",
         "select korisnik, to_char(sysdatum, 'dd.mm.yyyy'), to_char(upisano, 'dd.mm.yyyy') from obveznici_promjene "
         "where obv_novi_id = 'LAZNI'"},
    };
    // Today's date comes from the server in the format the checks use, so the test does not depend
    // on the clock or time zone of the machine it runs on.
    const std::string today = clerk->rows("select to_char(SYSDATE, 'dd.mm.yyyy') from dual").at(0).at(0);
    for (const auto &j : journals) {
        ok(j.insert);
        // The name and upisano are replaced by the server's own values, while sysdatum keeps the
        // date that was sent.
        EXPECT_EQ(clerk->rows(j.check), (Rows{{"OPERATER", "01.01.2001", today}})) << j.insert;
    }
}

TEST_F(ClerkRights, NeverChangeTheSchemaOrWhatBelongsToItsOwner)
{
    // The list covers schema changes, deletes from tables where the clerk may only add and change,
    // writes to tables he may only read, and a procedure of the owner.
    const char *const refused[] = {
        "drop table osiguranici",
        "alter table osiguranici add osig_nesto varchar2(10)",
        "create table nova_tabela (id number)",
        "truncate table trajanje_osiguranja",
        "drop view sviosiguranici",
        "drop sequence s_dokumenti",
        "create index osig_ime_i on osiguranici (osig_ime)",
        "delete from osiguranici where osig_id = '1505980170011'",
        "delete from obveznici where obv_id = '4200000000001'",
        "update osnovice set osnovica_iznos = 0",
        "delete from dug",
        "update korisnici set kor_jezik = 1",
        "begin DEVELOPER.ZADUZENJE; end;",
    };
    // PostgreSQL blocks the rest of a transaction after an error, yet every statement here must
    // report its own refusal, so the client library has to recover between them.
    for (const char *sql : refused) {
        EXPECT_EQ(clerk->run(sql), OCI_ERROR) << sql;
        // Code 1031 is Oracle's "insufficient privileges". Checking it tells a refusal from other
        // errors, such as a misspelt table name, which would also return OCI_ERROR.
        EXPECT_EQ(clerk->errorCode(), 1031) << sql << ": " << clerk->error();
    }
}

}  // namespace
