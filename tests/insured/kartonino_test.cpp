// The foreign-insured card: its tabs and keys, a person found whatever his registrations but
// shown only with his foreign ones, the institution's name and the certificates' banner; a
// certificate's end a year after its start, and the end of insurance it sets. The card of family
// members of workers abroad: its members and certificates, which its holder may not keep.
#include "prijavedb.h"
#include "prozorprijave.h"

#include "dataaccess/OciQuery.h"
#include "codelists/DMLijecnici.h"
#include "insured/DMOsigLica.h"
#include "insured/DMKartonInoOsigLica.h"
#include "insured/DMZaKartonInoOsiguranika.h"
#include "insured/InoOsigLica.h"
#include "insured/KartonInoOsiguranika.h"
#include "insured/KartonLegitimacija.h"
#include "insured/KartonPotvrde.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "shell/DatumFje.h"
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

// A card of a foreign registration, opened on nobody.
template <typename Forma>
class InoKarton : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prozor::okruzenje();
        if (!DMKartonInoOsiguranika)
            DMKartonInoOsiguranika = new TDMKartonInoOsiguranika(nullptr);
        if (!DMInoKarton)
            DMInoKarton = new TDMInoKarton(nullptr);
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
        f = PrikaziFormu<Forma>("", false);
        testkit::pump();
        ASSERT_TRUE(f);
    }

    void TearDown() override
    {
        if (NadjiFormu<Forma>()) {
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

    // The holder abroad and his daughter on the institution's registration in force, of the kind.
    void porodica(const std::string &vrsta = "INO OSIGURANO LICE")
    {
        for (const std::string &jmbg : {Radnik, Kcerka})
            prijavedb::osoba(jmbg);
        for (const std::string &lice : {Radnik, Kcerka})
            dodajPrijavu(KrankKasa, Radnik, lice, "current_date - 30", "current_date - 30", "null", "null", vrsta);
    }

    void klik(TFSDBNavigator *navigator, TNavigateBtn dugme)
    {
        Application->SafeCall(navigator, [&] { navigator->BtnClick(dugme); });
        testkit::pump();
    }

    Forma *f = nullptr;
    testkit::DialogScript poruke;
};

class KartonIno : public InoKarton<TKartonInoOsiguranikaForm> {};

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

TEST_F(KartonIno, ACorrectionStartsFromThePersonalNumberAndTheRegistrationsInForceFollowThePersonsStateOnly)
{
    porodica();
    ucitaj(Kcerka);
    ASSERT_EQ(txt(f->stxtBrojPrijava->Caption()), "1");
    f->dbeJMBG->SetFocus();  // the correction starts from the personal number too
    testkit::pressKey('I', {ssShift, ssCtrl});
    testkit::pump();
    ASSERT_EQ(f->Osoba()->State(), dsEdit);
    dodajPrijavu(KrankKasa, Kcerka, Kcerka, "current_date - 10", "current_date - 10", "null", "null",
                 "INO OSIGURANO LICE");
    f->Osoba()->FieldByName("OSIG_IME")->SetAsString("Ana");
    testkit::pump();
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "1");
    f->Osoba()->Cancel();
    testkit::pump();
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "2");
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


class InoOsig : public InoKarton<TInoOsigForm> {
protected:
    static constexpr const char *Clan = "CLAN PORODICE ZAPOSLENOG U INO";

    TPotvrdeKartona *potvrde() const { return dynamic_cast<TPotvrdeKartona *>(f->Dio(5)); }
    TLegitimacijeKartona *legitimacije() const { return dynamic_cast<TLegitimacijeKartona *>(f->Dio(3)); }
};

TEST_F(InoOsig, AMemberNeedingCertificatesOpensOnThemAndACertificateMovesHisEndOfInsurance)
{
    porodica(Clan);
    redovi("update trajanje_osiguranja set atribut2 = 'DA', tra_osig_krajosigdatum = current_date + 5"
           " where osiguranici_osig_lice = '" + Kcerka + "'");
    ucitaj(Kcerka);
    EXPECT_EQ(txt(f->lblTrebaPotvrdu->Caption()), "OSOBA TREBA POTVRDU !");
    ASSERT_EQ(f->PageControl1->ActivePageIndex(), 5);
    TPotvrdeKartona *p = potvrde();
    ASSERT_TRUE(p);
    TDataSet *d = p->Izvor()->DataSet();
    klik(p->DBNavigatorPot, nbInsert);
    ASSERT_EQ(d->State(), dsInsert);
    p->dbeBrojPotvrde->SetText("P-9");
    d->FieldByName("VRSTEPOT_POTV_ID")->SetAsString("BA");
    d->FieldByName("STU_POCDATUM")->SetAsDateTime(Date() - 3);
    EXPECT_EQ(d->FieldByName("STU_KRAJDATUM")->AsDateTime(), AddYears(1, Date() - 3));
    d->FieldByName("STU_KRAJDATUM")->SetAsDateTime(Date() + 100);
    klik(p->DBNavigatorPot, nbPost);
    EXPECT_EQ(d->State(), dsBrowse);
    EXPECT_EQ(redovi("select tra_osig_krajosigdatum = current_date + 100 from trajanje_osiguranja"
                     " where osiguranici_osig_lice = '" + Kcerka + "'"),
              (dbtest::Rows{{"t"}}));
    EXPECT_EQ(redovi("select stu_poslovnica is null from studpotvrde"), (dbtest::Rows{{"t"}}));
}

TEST_F(InoOsig, TheHolderSeesButCannotKeepCardsOrCertificates)
{
    porodica(Clan);
    for (const auto &[jmbg, smije] : {std::pair{Radnik, false}, std::pair{Kcerka, true}}) {
        SCOPED_TRACE(jmbg);
        ucitaj(jmbg);
        stranica('4');
        ASSERT_TRUE(legitimacije());
        EXPECT_EQ(legitimacije()->DBNavigatorLeg->Enabled(), smije);
        stranica('6');
        ASSERT_TRUE(potvrde());
        EXPECT_EQ(potvrde()->DBNavigatorPot->Enabled(), smije);
        EXPECT_TRUE(potvrde()->Izvor()->DataSet()->Active());
    }
}

TEST_F(InoOsig, TwoRegistrationsInForceShowTheNavigatorAndTheirCountAndTheMembersOfTheShownOne)
{
    porodica(Clan);
    dodajPrijavu(KrankKasa, Kcerka, Kcerka, "current_date - 10", "current_date - 10", "null", "null", Clan);
    ucitaj(Kcerka);
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "2");
    EXPECT_TRUE(f->DBNavigator2->Visible());
    f->VazecePrijave()->First();
    const String nosilac = f->VazecePrijave()->FieldByName("OSIGURANICI_NOSIOCOSIG")->AsString();
    stranica('5');
    TDataSet *clanovi = DMInoKarton->ClanoviPorodiceQuery;
    ASSERT_TRUE(clanovi->Active());
    EXPECT_EQ(clanovi->RecordCount(), txt(nosilac) == Radnik ? 1 : 0);
    stranica('2');
    testkit::screenshot(f, "karton_ino_osig");
}

}  // namespace kartonino
