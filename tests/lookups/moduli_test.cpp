// The institution and doctor data modules against the real schema: the defaults of new rows,
// the next serial of a composed code, posting with the record and error lines of the log, and
// an institution's accounts.
#include "lookupdb.h"

#include "codelists/DMLijecnici.h"
#include "codelists/DMZdrUstanove.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// The data modules live as long as the process, so a test hands its state on to the next. TearDown
// therefore puts the queries and transactions back, also when a failed assertion ended the test
// early.
class Moduli : public ::testing::Test {
protected:
    void SetUp() override { lookupdb::spoji(); }
    void TearDown() override
    {
        for (TOCIQuery *q :
             {DMZdrUstanove->ZdrUstQuery, DMZdrUstanove->TransRacunZdrUstQuery, DMLijecnici->KomisijeQuery,
              DMLijecnici->LijecniciQuery, DMLijecnici->LijecnikKomisijaQuery}) {
            // Cancel drops a row still being inserted before its query is closed; the transactions
            // are rolled back only after all the queries are closed.
            q->Cancel();
            q->Close();
        }
        for (TOCITransactionManager *tm : {DMZdrUstanove->TMZdrUst, DMLijecnici->TMLijecnici})
            if (tm->InTransaction())
                tm->Rollback();
    }
};

// Works for either module, because both serial queries take the parameter sifra and return the
// field sljedeci. The query is closed before binding, so that opening it runs it with the new
// prefix.
String sljedeci(TOCIQuery *query, const char *prefix)
{
    query->Close();
    query->ParamByName("sifra")->SetAsString(prefix);
    query->Open();
    const String next = query->FieldByName("sljedeci")->AsString();
    query->Close();
    return next;
}

TEST_F(Moduli, NextSerialOfACode)
{
    // Institution serials have two digits: 0690501 and 0690502 are taken, so the prefix 06905
    // gives 03. The doctors' serials below have three digits.
    EXPECT_EQ(sljedeci(DMZdrUstanove->RedniBrojZaSifru, "06905"), String("03"));
    EXPECT_EQ(sljedeci(DMZdrUstanove->RedniBrojZaSifru, "06912"), String("02"));
    EXPECT_EQ(sljedeci(DMZdrUstanove->RedniBrojZaSifru, "99999"), String(""));  // the window takes "01"
    EXPECT_EQ(sljedeci(DMLijecnici->RedniBrojZaSifru, "065010"), String("103"));
    EXPECT_EQ(sljedeci(DMLijecnici->RedniBrojZaSifru, "069120"), String("102"));
    EXPECT_EQ(sljedeci(DMLijecnici->RedniBrojZaSifru, "999999"), String(""));
}

// Expects the defaults to be filled by Insert alone, with nothing posted. The unit 10902 is the
// value spoji put into SifraOrgJedinice.
TEST_F(Moduli, NewRowsTakeTheOperatorsDefaults)
{
    const String today = DateToStr(Date());
    const struct {
        TOCIQuery *query;
        std::map<std::string, String> values;
    } cases[] = {
        {DMZdrUstanove->ZdrUstQuery,
         {{"ORGJEDINICE_ORGJED_ID", "10902"},
          {"ZDRU_STATUS", "1"},
          {"DJELATNOSTI_DJE_ID", "851"},
          {"KORISNIK", "OPERATER"}}},
        {DMZdrUstanove->TransRacunZdrUstQuery, {{"KORISNIK", "OPERATER"}, {"ZDRUTR_VRSTA", "0"}}},
        {DMLijecnici->KomisijeQuery,
         {{"ORGJEDINICE_ORGJED_ID", "10902"}, {"KORISNIK", "OPERATER"}, {"LTIM_STATUS", "1"}}},
        {DMLijecnici->LijecniciQuery, {{"KORISNIK", "OPERATER"}, {"LIJEC_STATUS", "1"}}},
        {DMLijecnici->LijecnikKomisijaQuery, {{"KORISNIK", "OPERATER"}, {"LIJ_TIM_POCDATUM", today}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query->Name().toUtf8());
        c.query->Open();
        // Cancel below discards the new row, so this test leaves nothing in the tables. The
        // queries stay open for the field checks after the loop and are closed by TearDown.
        c.query->Insert();
        for (const auto &[field, value] : c.values)
            EXPECT_EQ(c.query->FieldByName(field.c_str())->AsString(), value) << field;
        c.query->Cancel();
    }
    // what the opened tables let through and how they show
    EXPECT_EQ(DMZdrUstanove->ZdrUstQuery->FieldByName("VRSTAUST_VUST_ID")->Alignment(), taLeftJustify);
    EXPECT_EQ(DMZdrUstanove->ZdrUstQuery->FieldByName("ZIP_ZIP_ID")->Alignment(), taLeftJustify);
    EXPECT_EQ(DMLijecnici->KomisijeQuery->FieldByName("SPECIJALNOSTI_SPE_ID")->Alignment(), taLeftJustify);
    // IsValidChar judges one character at a time: the account field refuses a letter, and the
    // personal number refuses a dash but takes a digit.
    EXPECT_FALSE(DMZdrUstanove->TransRacunZdrUstQuery->FieldByName("ZDRUTR_RACUN")->IsValidChar(u'A'));
    EXPECT_FALSE(DMLijecnici->LijecniciQuery->FieldByName("LIJEC_JMBG")->IsValidChar(u'-'));
    EXPECT_TRUE(DMLijecnici->LijecniciQuery->FieldByName("LIJEC_JMBG")->IsValidChar(u'7'));
}

TEST_F(Moduli, APostedMembershipIsLoggedAndCommittedByTheWindowsManager)
{
    TOCIQuery *q = DMLijecnici->LijecnikKomisijaQuery;
    q->Open();
    q->Insert();
    // The key is not among the defaults checked above, so the test takes it from the sequence and
    // sets it itself.
    const double id = DMLijecnici->SLijecnikKomisija->GetNextValue();
    q->FieldByName("LIJ_TIM_ID")->SetAsFloat(id);
    q->FieldByName("LIJTIM_LTIM_ID")->SetAsString("1090201");
    q->FieldByName("LTIM_JMBGCLANA")->SetAsString("1203975175001");
    q->FieldByName("LTIM_NAZIVCLANA")->SetAsString("Hadžić Amra");
    q->Post();
    // Checked before the commit, so the record's line must have been written by Post.
    EXPECT_NE(lookupdb::tekstLoga().find("LTIM_JMBGCLANA=1203975175001"), std::string::npos);
    DMLijecnici->TMLijecnici->Commit();
    DMLijecnici->SLijecnikKomisija->Refresh();

    // Read through the other session, which sees the row only once it is committed. KORISNIK and
    // the start date were never set by this test, so they also prove that the defaults were
    // stored.
    EXPECT_EQ(lookupdb::baza().rows("select ltim_nazivclana, korisnik, to_char(lij_tim_pocdatum, 'dd.mm.yyyy') "
                                    "from developer.lijecnici_lijtim where lijtim_ltim_id = '1090201'"),
              (dbtest::Rows{{"Hadžić Amra", "OPERATER", DateToStr(Date()).toUtf8()}}));
    TOCIQuery *clan = DMLijecnici->ClanKomisije;
    clan->Close();
    clan->ParamByName("parCLAN")->SetAsString("1203975175001");
    clan->ParamByName("parKOMISIJA")->SetAsString("1090201");
    clan->Open();
    // One link is expected between this person and this commission: the membership just posted.
    EXPECT_EQ(clan->FieldByName("brojveza")->AsInteger(), 1);
    clan->Close();
}

TEST_F(Moduli, PostErrorsAreLoggedAndTakeTheirCourse)
{
    const struct {
        TOCIQuery *query;
        // Sets only the code, to one that other tests use as existing; the remaining fields keep
        // their defaults.
        std::function<void(TDataSet *)> fill;
        const char *procedure;
    } cases[] = {
        {DMZdrUstanove->ZdrUstQuery, [](TDataSet *d) { d->FieldByName("ZDRU_ID")->SetAsString("0690501"); },
         "Unit: DMZdrUst, Procedura: ZdrUstQueryPostError, (Greska: "},
        {DMLijecnici->KomisijeQuery, [](TDataSet *d) { d->FieldByName("LTIM_ID")->SetAsString("1090201"); },
         "Unit: DMLijec, Procedura: KomisijeQueryPostError, (Greska: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query->Name().toUtf8());
        c.query->Open();
        c.query->Insert();
        c.fill(c.query);
        // The handler logs the error but does not swallow it: the exception still reaches the
        // caller of Post.
        EXPECT_THROW(c.query->Post(), EOCINativeError);
        // After a failed post the row is still in insert state, so its values are kept until
        // Cancel drops them.
        EXPECT_EQ(c.query->State(), dsInsert);
        c.query->Cancel();
        const std::string log = lookupdb::tekstLoga();
        EXPECT_NE(log.find(c.procedure), std::string::npos);
        // Besides the procedure and the error, the log must name the data set whose record failed.
        EXPECT_NE(log.find("PODACI: DataSet = " + c.query->Name().toUtf8()), std::string::npos);
    }
}

TEST_F(Moduli, AccountsOfAnInstitutionNewestFirstWithTheirBank)
{
    // Inserted directly, past the module, so that the test controls sysdatum, which decides the
    // order, and can leave one account without a bank.
    lookupdb::baza().rows(
        "insert into developer.zdrutransracuni (zdrutr_id, zdrutr_racun, zdrutr_vrsta, banke_ban_id, zdrustanove_zdru_id, "
        "sysdatum) values (901, '1020000000000011', '0', '102', '0690501', '2024-01-05'), "
        "(902, '1320000000000022', '0', null, '0690501', '2024-06-01')");
    TOCIQuery *racuni = DMZdrUstanove->RacunJedneZdrUstQuery;
    racuni->Close();
    racuni->ParamByName("parZDRUID")->SetAsString("0690501");
    racuni->Open();
    std::vector<String> shown;
    for (; !racuni->Eof(); racuni->Next())
        shown.push_back(racuni->FieldByName("RACUN")->AsString());
    racuni->Close();
    // Account 902 is dated 2024-06-01 and comes before 901 of 2024-01-05. It has no bank, yet its
    // row is kept and shows empty brackets; bank 102 gives the name in the other row.
    EXPECT_EQ(shown, (std::vector<String>{"1320000000000022  ()", "1020000000000011  (Union banka d.d. Sarajevo)"}));
}

}  // namespace
