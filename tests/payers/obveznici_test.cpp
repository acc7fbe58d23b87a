// The payer register window on the demo payers: names of codes, the checks before a save, the
// save with its field journal and the duplicate number.

#include "../db/pq.h"
#include "../programdb/programdb.h"
#include "../codelists/okvir.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMObv.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMPromjeneOsig.h"
#include "payers/Obveznici.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/Localise.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

const char *const Baza = "payers";
const char *const Pekara = "4200000000999";

dbtest::Session &baza()
{
    static dbtest::Session session = [] {
        dbtest::Session s = dbtest::superuser(programdb::spoji(Baza));
        s.rows("set search_path = developer, oracle, pg_catalog, public");
        return s;
    }();
    return session;
}

std::string jedno(const std::string &sql) { return baza().value(sql); }

class ObvezniciTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        glavniProzor();
        if (!Localisation)
            CreateComponent(Localisation, Application);
        const std::string &b = programdb::spoji(Baza);
        testkit::execSql(b, programdb::izvornaDatoteka("db/demo/data.sql"));
        // an activity no longer in use, and the operator's rights on the payers
        baza().rows("insert into djelatnosti (dje_id, dje_naziv_b, dje_naziv_h, dje_status) values"
                    " ('99990', 'Ugašena djelatnost', 'Ugašena djelatnost', '0');"
                    "update obveznici set djelatnosti_dje_id = '99990' where obv_id = '4200000000999'");
        SifraOrgJedinice = "10900";
        JezikKorisnika = 1;
        DMNaziviSifri = new TDMNaziviSifri(nullptr);
        DMObv = new TDMObv(nullptr);
        DMPromjeneOsigLica = new TDMPromjeneOsigLica(nullptr);
    }

    void SetUp() override
    {
        KorisnickoIme = "OPERATER";
        f = PrikaziFormu<TObvezniciForm>("", false);
        testkit::pump();
        ASSERT_TRUE(f);
    }

    void TearDown() override
    {
        f->Close();
        testkit::pump();
    }

    TDataSet *obveznici() const { return DMObv->ObvezniciQuery; }

    void nadji(const char *broj)
    {
        ASSERT_TRUE(obveznici()->Locate("OBV_ID", Variant(String(broj)), {}));
        testkit::pump();
    }

    // Presses a navigator button as the operator does; the handlers' abort stays silent.
    void klik(TNavigateBtn dugme)
    {
        Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(dugme); });
        testkit::pump();
    }

    void upisi(TCustomEdit *edit, const String &tekst)
    {
        edit->SetText(tekst);
        testkit::pump();
    }

    void noviObveznik(const String &broj)
    {
        klik(nbInsert);
        ASSERT_EQ(obveznici()->State(), dsInsert);
        upisi(f->dbeSifraVrstobv, "PRL");
        upisi(f->dbeMaticniBroj, broj);
        upisi(f->dbeNazivObveznika, "Stolarija Hrast d.o.o.");
        upisi(f->dbeKraciNaziv, "HRAST");
        upisi(f->dbeSifraDjelatnosti, "41200");
    }

    TObvezniciForm *f = nullptr;
};

TEST_F(ObvezniciTest, BrowsedPayerShowsNamesAndAccountsAndAnInactiveActivityIsRefusedInEntry)
{
    nadji(Pekara);
    EXPECT_EQ(f->dbeNazivDjelatnosti->Text(), String("Ugašena djelatnost")) << "browsing finds inactive rows too";
    EXPECT_FALSE(f->dbeVrstaObveznika->Text().IsEmpty());
    EXPECT_FALSE(f->dbeNazivDrzave->Text().IsEmpty());
    EXPECT_EQ(f->editZIPkod->Text(), String("71000"));
    EXPECT_EQ(f->dbeNaselje->Text(), String("Sarajevo"));
    EXPECT_EQ(f->cmboTransRacun->Items()->Count(),
              std::stoi(jedno("select count(*) from obvtransracuni where obveznici_obv_id = '4200000000999'")));

    klik(nbEdit);
    EXPECT_TRUE(f->dbeNazivDjelatnosti->Text().IsEmpty()) << "entry finds active rows only";
    EXPECT_TRUE(f->dbeMaticniBroj->ReadOnly()) << "the number of an existing payer never changes";
    testkit::DialogScript poruke;
    poruke.answer(mrOk);
    klik(nbPost);
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(poruke.requests()[0].text, String("Vrijednost u polju DJELATNOST nije ispravna !!"));
    EXPECT_EQ(obveznici()->State(), dsEdit);
    klik(nbCancel);
}

TEST_F(ObvezniciTest, ChecksOfANewPayer)
{
    struct Slucaj {
        const char *zip;
        const char *drzava;  // nullptr: the new record's own
        const char *poruka;  // nullptr: saved
    };
    const Slucaj slucajevi[] = {
        {"99999", nullptr, "Vrijednost u polju MJESTO nije ispravna !!"},
        {"", "", "Vrijednost u polju DRŽAVA nije ispravna !!"},
        {"", nullptr, nullptr},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.zip);
        noviObveznik("4299999999001");
        EXPECT_EQ(obveznici()->FieldByName("DRZAVE_DRZ_ID")->AsString(), String("070"));
        upisi(f->editZIPkod, s.zip);
        if (s.drzava)
            upisi(f->dbeDrzava, s.drzava);
        testkit::DialogScript poruke;
        poruke.answer(mrOk);
        klik(nbPost);
        if (s.poruka) {
            ASSERT_EQ(poruke.requests().size(), 1u);
            EXPECT_EQ(poruke.requests()[0].text, String(s.poruka));
            EXPECT_EQ(obveznici()->State(), dsInsert);
            klik(nbCancel);
        } else {
            EXPECT_TRUE(poruke.requests().empty());
            EXPECT_EQ(obveznici()->State(), dsBrowse);
            EXPECT_EQ(f->PrihvaceniBroj, String("4299999999001"));
            EXPECT_EQ(jedno("select obv_skrn || '/' || coalesce(zip_zip_id::text, '-') || '/' || korisnik"
                            " from obveznici where obv_id = '4299999999001'"),
                      "HRAST/-/OPERATER");
            EXPECT_EQ(jedno("select count(*) from obveznici_promjene where obv_novi_id = '4299999999001'"), "0")
                << "a new payer is not journalled";
        }
    }
}

TEST_F(ObvezniciTest, DuplicateNumberIsToldOnLeavingTheFieldAndAtThePost)
{
    noviObveznik(Pekara);
    testkit::DialogScript poruke;
    poruke.answer(mrOk).answer(mrOk);
    f->dbeMaticniBrojExit(f->dbeMaticniBroj);
    klik(nbPost);
    ASSERT_EQ(poruke.requests().size(), 2u);
    EXPECT_EQ(poruke.requests()[0].text, String("Obveznik sa unesenim matičnim brojem već postoji !"));
    EXPECT_EQ(poruke.requests()[1].text, String("Podatak već postoji u bazi !!"));
    EXPECT_EQ(obveznici()->State(), dsInsert);
    klik(nbCancel);
    EXPECT_EQ(jedno("select count(*) from obveznici where obv_id = '4200000000999'"), "1");
}

TEST_F(ObvezniciTest, SaveJournalsEachChangedFieldAndAnUnchangedSaveNone)
{
    nadji("1311111111111");
    const std::string prije = jedno("select count(*) from obveznici_promjene");
    klik(nbEdit);
    klik(nbPost);
    EXPECT_EQ(obveznici()->State(), dsBrowse);
    EXPECT_EQ(jedno("select count(*) from obveznici_promjene"), prije) << "an unchanged save writes no journal";

    klik(nbEdit);
    upisi(f->dbeKraciNaziv, "FBIH");
    upisi(f->DBEdit1, "033 111 222");
    klik(nbNext);  // saves first, then moves on
    EXPECT_EQ(obveznici()->State(), dsBrowse);
    EXPECT_EQ(jedno("select string_agg(obv_opispromjene, ' | ' order by obv_opispromjene) from obveznici_promjene"
                    " where obv_novi_id = '1311111111111' and obv_vrstapromjene = '02'"),
              "OBV_SKRN: BUDŽET FBIH -> FBIH | TELEFON:  -> 033 111 222");
    EXPECT_EQ(jedno("select obv_skrn || '/' || korisnik from obveznici where obv_id = '1311111111111'"), "FBIH/OPERATER");
}

TEST_F(ObvezniciTest, Screenshot)
{
    nadji(Pekara);
    testkit::screenshot(f, "obveznici");
}

}  // namespace
