// The units' data module against the real schema: defaults and display settings, the log lines
// of posts and post errors, the accounts of a unit, and the name lookups with their MODRADA rule.
#include "orgdb.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "platform/db/fields.h"
#include "shell/DMOrgJedinice.h"
#include "shell/ModulSaQueryima.h"

#include <gtest/gtest.h>

namespace {

// The data module lives on after a test, so a row left half inserted or a set left open would be
// met by the next one. The tear-down therefore resets the two data sets these tests post through.
class DMOrgJedTest : public ::testing::Test {
protected:
    void SetUp() override { orgdb::spoji(); }
    void TearDown() override
    {
        // Cancel goes first because a test may end in dsInsert, as the post-error test does on
        // purpose; the pending row is dropped and the set is then closed.
        for (TOCIQuery *q : {DMOrgJed->OrgJed, DMOrgJed->TransRacunOrgjedQuery}) {
            q->Cancel();
            q->Close();
        }
    }
};

TEST_F(DMOrgJedTest, NewUnitStartsActiveWithActivity753AndIsLoggedWhenPosted)
{
    TOCIQuery *q = DMOrgJed->OrgJed;
    q->Open();
    EXPECT_EQ(q->FieldByName("ZIP_ZIP_ID")->Alignment(), taLeftJustify);
    EXPECT_EQ(q->FieldByName("ORGJED_TEL")->ValidChars().Chars(), String("0123456789,"));

    // The two defaults are read straight after Insert, before the test assigns a field, so they
    // are set in the program before anything is sent to the server.
    q->Insert();
    EXPECT_EQ(q->FieldByName("ORGJED_STATUS")->AsString(), String("1"));
    EXPECT_EQ(q->FieldByName("DJELATNOSTI_DJE_ID")->AsString(), String("753"));
    q->FieldByName("ORGJED_ID")->SetAsString("10905");
    q->FieldByName("ORGJED_NAZIV")->SetAsString("Područni ured Vogošća");
    q->FieldByName("OPCINE_OPC_ID")->SetAsString("073");
    q->FieldByName("ZIP_ZIP_ID")->SetAsInteger(8);
    q->Post();
    // orgdb::baza() is a different session and sees the row only once this transaction is
    // committed; without the commit the select below would return no rows.
    DMOrgJed->TMOrgJed->Commit();

    EXPECT_EQ(orgdb::baza().rows("select orgjed_status, djelatnosti_dje_id, opcine_opc_id from developer.orgjedinice "
                                 "where orgjed_id = '10905'"),
              (dbtest::Rows{{"1", "753", "073"}}));
    const std::string log = orgdb::tekstLoga();  // in the log's code page
    // Only plain ASCII fragments are searched for, because the name with its Croatian letters is
    // not UTF-8 in the log. The second fragment also fixes the order of the two fields: activity,
    // then status.
    EXPECT_NE(log.find("ORGJED_ID=10905, "), std::string::npos);
    EXPECT_NE(log.find("DJELATNOSTI_DJE_ID=753, ORGJED_STATUS=1"), std::string::npos);
}

TEST_F(DMOrgJedTest, PostErrorIsLoggedAndTakesItsCourse)
{
    TOCIQuery *q = DMOrgJed->OrgJed;
    q->Open();
    q->Insert();
    q->FieldByName("ORGJED_ID")->SetAsString("10000");
    q->FieldByName("ORGJED_NAZIV")->SetAsString("Drugi zavod");
    // FAIL() returns from the test without throwing, so a post that wrongly succeeds does not end
    // up in the catch below. Pos gives a 1-based position and 0 for text not found, hence the
    // comparison with 0.
    try {
        q->Post();
        FAIL() << "a second unit 10000 was posted";
    } catch (const EOCINativeError &e) {
        EXPECT_NE(Pos("ORA-00001", e.Message), 0);
    }
    // A refused post keeps the typed row: the set is still in dsInsert, so an operator could
    // correct the code and post again. The fixture's Cancel discards it here.
    EXPECT_EQ(q->State(), dsInsert);
    const std::string log = orgdb::tekstLoga();
    EXPECT_NE(log.find("Unit: DMOrgJedinice, Procedura: OrgJedPostError, (Greska: "), std::string::npos);
    EXPECT_NE(log.find("ORA-00001"), std::string::npos);
    EXPECT_NE(log.find("PODACI: DataSet = OrgJed"), std::string::npos);
}

TEST_F(DMOrgJedTest, AccountsOfAUnitNewestFirstWithTheirBank)
{
    TOCIQuery *q = DMOrgJed->TransRacunOrgjedQuery;
    q->Open();
    EXPECT_EQ(q->FieldByName("ZAVTR_RACUN")->ValidChars().Chars(), String("0123456789"));
    q->Insert();
    EXPECT_EQ(q->FieldByName("ZAVTR_VRSTA")->AsString(), String("0"));
    // The id is drawn before the post and assigned by hand. A result below 100 would mean that the
    // sequence could collide with ids already stored.
    const double id = DMOrgJed->STransRacunOrgjed->GetNextValue();
    EXPECT_GE(id, 100);  // past the seeded accounts
    q->FieldByName("ZAVTR_ID")->SetAsFloat(id);
    q->FieldByName("ZAVTR_RACUN")->SetAsString("1340100000123456");
    q->FieldByName("BANKE_BAN_ID")->SetAsString("134");
    q->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString("10300");
    q->FieldByName("SYSDATUM")->SetAsDateTime(EncodeDate(2025, 2, 1));
    q->Post();
    // Accounts are committed on the shared module's transaction, unlike units, which go through
    // TMOrgJed. The check skips the commit when no transaction is open after the post.
    if (DataModule1->TMZozizoviv->InTransaction())
        DataModule1->TMZozizoviv->Commit();
    DMOrgJed->STransRacunOrgjed->Refresh();  // the value is used: the next row draws another

    TOCIQuery *racuni = DMOrgJed->RacunJedneOrgJedQuery;
    // Closed before the parameter changes, so that Open runs the query afresh for unit 10300.
    racuni->Close();
    racuni->ParamByName("parZAVID")->SetAsString("10300");
    racuni->Open();
    std::vector<String> shown;
    for (; !racuni->Eof(); racuni->Next())
        shown.push_back(racuni->FieldByName("RACUN")->AsString());
    racuni->Close();
    // The whole list is compared, so a missing, extra or misplaced row fails. Each label is the
    // number, two spaces and the bank in brackets: bank 134 gives "1340100000123456  (ASA Banka
    // d.d. Sarajevo)".
    EXPECT_EQ(shown, (std::vector<String>{"1340100000123456  (ASA Banka d.d. Sarajevo)",
                                          "1990490000541200  (Sparkasse Bank d.d. Bosna i Hercegovina)",
                                          "1321100300208853  (NLB Banka d.d. Sarajevo)"}));
    EXPECT_NE(orgdb::tekstLoga().find("ZAVTR_RACUN=1340100000123456"), std::string::npos);
}

// A unit points at existing code-list rows, and an account at an existing unit and bank.
TEST(OrgJediniceSchema, RefusesRowsThatPointNowhereOrBreakTheirRules)
{
    // A plain TEST has no fixture to connect for it, so it does so itself.
    orgdb::spoji();
    // The states are PostgreSQL's: 23503 for a reference to a missing row, 23514 for a broken
    // check, 23505 for a duplicate. Since a refused insert stores nothing, the cases can share the
    // codes 19001 and 90.
    const struct {
        const char *sql, *state;
    } cases[] = {
        {"insert into developer.orgjedinice (orgjed_id, orgjed_naziv, opcine_opc_id) values ('19001', 'X', '9999')",
         "23503"},
        {"insert into developer.orgjedinice (orgjed_id, orgjed_naziv, zip_zip_id) values ('19001', 'X', 999)", "23503"},
        {"insert into developer.orgjedinice (orgjed_id, orgjed_naziv, djelatnosti_dje_id) values ('19001', 'X', '999')",
         "23503"},
        {"insert into developer.orgjedinice (orgjed_id, orgjed_naziv, orgjed_tel) values ('19001', 'X', '033-1')",
         "23514"},
        {"insert into developer.orgjedinice (orgjed_id, orgjed_naziv, orgjed_status) values ('19001', 'X', '2')",
         "23514"},
        {"insert into developer.zavtransracuni (zavtr_id, zavtr_racun, orgjedinice_orgjed_id) values (90, '1', '19999')",
         "23503"},
        {"insert into developer.zavtransracuni (zavtr_id, zavtr_racun, banke_ban_id, orgjedinice_orgjed_id) "
         "values (90, '1', '999', '10000')",
         "23503"},
        {"insert into developer.zavtransracuni (zavtr_id, zavtr_racun, orgjedinice_orgjed_id) values (90, '10-2', '10000')",
         "23514"},
        {"insert into developer.zavtransracuni (zavtr_id, zavtr_racun, orgjedinice_orgjed_id) "
         "values (90, '1020500000106698', '10100')",
         "23505"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(orgdb::baza().errorState(c.sql), c.state) << c.sql;
}

// Each lookup finds an inactive row only in MODRADA 1 (the asking form browses).
TEST_F(DMOrgJedTest, LookupsFindInactiveRowsOnlyWhileBrowsing)
{
    struct Lookup {
        // A pointer to member lets one loop drive different queries of the module; it is resolved
        // against DMOrgJed inside the loop.
        TOCIQuery *TDMOrgJed::*query;
        const char *param;
        Variant value;
        const char *column;
        const char *activeOnly;  // the result with MODRADA 0
        const char *any;         // with MODRADA 1
    };
    // An empty string stands for "no row". Unit 10304 gives "" with MODRADA 0 and its name with 1,
    // so it is inactive; 10301 gives the same name both times.
    const Lookup lookups[] = {
        {&TDMOrgJed::OrgJedNaziv, "PARORGID", "10304", "ORGJED_NAZIV", "", "Područni ured Srebrenik"},
        {&TDMOrgJed::OrgJedNaziv, "PARORGID", "10301", "ORGJED_NAZIV", "Područni ured Tuzla", "Područni ured Tuzla"},
        {&TDMOrgJed::NazivBankeQuery, "PARBID", "189", "BAN_NAZIV", "", "Vakufska banka d.d. Sarajevo"},
        {&TDMOrgJed::ZIPbyIDQuery, "PARZIPID", 48.0, "ZIP_KOD", "", "71001"},
        {&TDMOrgJed::ZipByKODQuery, "PARZIPKOD", "75000", "ZIP_POSTA", "Tuzla", "Tuzla"},
        {&TDMOrgJed::OpcinaQuery, "PAROPCID", "065", "OPC_NAZIV", "Centar Sarajevo", "Centar Sarajevo"},
    };
    for (const Lookup &l : lookups) {
        SCOPED_TRACE(std::string(l.param) + "=" + l.value.AsString().toUtf8());
        TOCIQuery *q = DMOrgJed->*l.query;
        for (int modRada : {0, 1}) {
            q->Close();
            q->ParamByName(l.param)->SetValue(l.value);
            q->ParamByName("MODRADA")->SetAsInteger(modRada);
            q->Open();
            // The empty result is tested before the field is read and turned into an empty string,
            // which makes it comparable with the table's "".
            EXPECT_EQ(q->IsEmpty() ? String() : q->FieldByName(l.column)->AsString(),
                      String(modRada == 0 ? l.activeOnly : l.any));
            q->Close();
        }
    }

    // The activity's name in the operator's language: 2 Croatian, otherwise Bosnian.
    TOCIQuery *q = DMOrgJed->DjelatnostQuery;
    // This query stays out of the table because it takes a third parameter, parJEZIK. Language 3
    // is tried to show that a value other than 2 gives the same name as 1.
    for (auto [jezik, naziv] : {std::pair{1, "Apoteke"}, std::pair{2, "Ljekarne"}, std::pair{3, "Apoteke"}}) {
        q->Close();
        q->ParamByName("parJEZIK")->SetAsInteger(jezik);
        q->ParamByName("PARDJEID")->SetAsString("47730");
        q->ParamByName("MODRADA")->SetAsInteger(0);
        q->Open();
        EXPECT_EQ(q->FieldByName("DJE_NAZIV")->AsString(), String(naziv));
        q->Close();
    }
}

}  // namespace
