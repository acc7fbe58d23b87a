// The foreign-insured card: its tabs and keys, a person found whatever his registrations but
// shown only with his foreign ones, the institution's name and the certificates' banner; a
// certificate's end a year after its start, and the end of insurance it sets.
#include "prijavedb.h"
#include "prozorprijave.h"

#include "dataaccess/OciQuery.h"
#include "codelists/DMLijecnici.h"
#include "insured/DMOsigLica.h"
#include "insured/DMZaKartonInoOsiguranika.h"
#include "insured/KartonInoOsiguranika.h"
#include "insured/KartonPotvrde.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "shell/FSDBNav.h"
#include "platform/db/dataset.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/app.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace kartonino {

using prijavedb::KrankKasa;
using prijavedb::Obveznik;
using prijavedb::redovi;
using prozor::dodajPrijavu;
using prozor::ispravan;

const std::string Radnik = ispravan("150570017001");  // insured abroad
const std::string Kcerka = ispravan("010105017502");

std::string txt(const String &s) { return s.toUtf8(); }

class KartonIno : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prozor::okruzenje();
        if (!DMKartonInoOsiguranika)
            DMKartonInoOsiguranika = new TDMKartonInoOsiguranika(nullptr);
        // the chosen doctor's tab keeps him on the domestic card's module
        if (!DMOsiguranaLica)
            DMOsiguranaLica = new TDMOsiguranaLica(nullptr);
        if (!DMLijecnici)
            DMLijecnici = new TDMLijecnici(nullptr);
    }

    void SetUp() override
    {
        prijavedb::pocetak();
        Application->Restore();
        f = PrikaziFormu<TKartonInoOsiguranikaForm>("", false);
        testkit::pump();
        ASSERT_TRUE(f);
    }

    void TearDown() override
    {
        if (NadjiFormu<TKartonInoOsiguranikaForm>()) {
            f->Close();
            testkit::pump();
        }
        prozor::bezNeocekivanihPoruka(poruke);
    }

    void ucitaj(const std::string &jmbg)
    {
        f->PrikaziOsobu(String(jmbg.c_str()));
        testkit::pump();
    }

    void stranica(char tipka)
    {
        testkit::pressKey(WORD(tipka), {ssAlt});
        testkit::pump();
    }

    // The holder abroad and his daughter on the institution's registration in force.
    void porodica()
    {
        for (const std::string &jmbg : {Radnik, Kcerka})
            prijavedb::osoba(jmbg);
        for (const std::string &lice : {Radnik, Kcerka})
            dodajPrijavu(KrankKasa, Radnik, lice, "current_date - 30", "current_date - 30", "null", "null",
                         "INO OSIGURANO LICE");
    }

    void klik(TFSDBNavigator *navigator, TNavigateBtn dugme)
    {
        Application->SafeCall(navigator, [&] { navigator->BtnClick(dugme); });
        testkit::pump();
    }

    TKartonInoOsiguranikaForm *f = nullptr;
    testkit::DialogScript poruke;
};

TEST_F(KartonIno, SixteenTabsEachKeySelectsItsOwnAndTheDoctorsHasNone)
{
    ASSERT_EQ(f->PageControl1->PageCount(), 16);
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 2);
    EXPECT_FALSE(f->LabelStarost->Visible());
    const std::vector<std::pair<char, int>> tipke = {{'1', 0}, {'9', 8}, {'A', 9}, {'E', 13}, {'F', 14}};
    for (const auto &[tipka, indeks] : tipke) {
        stranica(tipka);
        EXPECT_EQ(f->PageControl1->ActivePageIndex(), indeks) << tipka;
    }
    EXPECT_EQ(txt(f->PageControl1->Pages(14)->Caption()), "&F - Promjene podataka");
    stranica('G');
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 14) << "G - Obiteljski liječnik has no key";
}

TEST_F(KartonIno, APersonWithOnlyDomesticRegistrationsIsShownWithoutRegistrationsOrMembers)
{
    prijavedb::osoba(Radnik);
    prijavedb::osoba(Kcerka);
    for (const std::string &lice : {Radnik, Kcerka})
        dodajPrijavu(Obveznik, Radnik, lice, "current_date - 30", "current_date - 30", "null");
    ucitaj(Kcerka);
    ASSERT_EQ(f->Osoba()->State(), dsBrowse);
    EXPECT_EQ(txt(f->dbePrezimeosiglica->Text()), "Prezime" + Kcerka.substr(10));
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "0");
    stranica('3');
    EXPECT_TRUE(DMKartonInoOsiguranika->SvePrijaveOsigLicaQuery->IsEmpty());
    stranica('5');
    EXPECT_FALSE(DMKartonInoOsiguranika->PrikazClanovaQuery->Active() &&
                 !DMKartonInoOsiguranika->PrikazClanovaQuery->IsEmpty());
}

TEST_F(KartonIno, TheRegistrationInForceShowsItsInstitutionItsMembersAndTheCertificatesBanner)
{
    porodica();
    redovi("update trajanje_osiguranja set atribut2 = 'DA' where osiguranici_osig_lice = '" + Kcerka + "'");
    ucitaj(Kcerka);
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "1");
    EXPECT_EQ(txt(f->editNazivObveznika->Text()), "AOK Bayern");
    EXPECT_EQ(txt(f->lblTrebaPotvrdu->Caption()), "OSOBA TREBA DONODITI POTVRDE !");
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 5);
    stranica('5');
    TDataSet *clanovi = DMKartonInoOsiguranika->PrikazClanovaQuery;
    ASSERT_TRUE(clanovi->Active());
    ASSERT_EQ(clanovi->RecordCount(), 1);
    EXPECT_EQ(txt(clanovi->FieldByName("OSIG_ID")->AsString()), Radnik);
    testkit::screenshot(f, "karton_ino_osiguranika");
}

TEST_F(KartonIno, ACertificateEndsAYearAfterItsStartAndWithoutAnEndReopensTheInsurance)
{
    porodica();
    redovi("update trajanje_osiguranja set atribut2 = 'DA', tra_osig_krajosigdatum = current_date + 5"
           " where osiguranici_osig_lice = '" + Kcerka + "'");
    ucitaj(Kcerka);
    stranica('6');
    auto *p = dynamic_cast<TPotvrdeKartona *>(f->Dio(5));
    ASSERT_TRUE(p);
    TDataSet *potvrde = p->Izvor()->DataSet();
    klik(p->DBNavigatorPot, nbInsert);
    ASSERT_EQ(potvrde->State(), dsInsert);
    p->dbeBrojPotvrde->SetText("P-7");
    potvrde->FieldByName("VRSTEPOT_POTV_ID")->SetAsString("BA");
    int godina, mjesec, dan;
    DecodeDate(Date(), godina, mjesec, dan);
    --godina;
    potvrde->FieldByName("STU_POCDATUM")->SetAsDateTime(EncodeDate(godina, 3, 15));
    EXPECT_EQ(potvrde->FieldByName("STU_KRAJDATUM")->AsDateTime(), EncodeDate(godina + 1, 3, 15));
    // the clerk may still leave the end open
    potvrde->FieldByName("STU_KRAJDATUM")->Clear();
    klik(p->DBNavigatorPot, nbPost);
    EXPECT_EQ(potvrde->State(), dsBrowse);
    EXPECT_EQ(redovi("select stu_potbroj, stu_krajdatum is null, stu_poslovnica is null from studpotvrde"),
              (dbtest::Rows{{"P-7", "t", "t"}}));
    EXPECT_EQ(redovi("select tra_osig_krajosigdatum is null from trajanje_osiguranja where osiguranici_osig_lice = '" +
                     Kcerka + "'"),
              (dbtest::Rows{{"t"}}));
}

}  // namespace kartonino
