// The card's tab of certificates: a certificate's checks and its unique number; the end of
// insurance it sets on the person's row that needs certificates, together with it or not at all,
// never on a row a deregistration ended; a changed certificate's new key.
#include "kartica.h"

#include "insured/KartonPotvrde.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"

namespace {

using dbtest::Rows;
using namespace kartica;
using prijavedb::redovi;
using prijavedb::vrijednost;
using prozor::tekstovi;

class Potvrde : public Kartica {
protected:
    void otvoriTab(const std::string &jmbg)
    {
        p = naStranici<TPotvrdeKartona>(jmbg, '6', 5);
        ASSERT_TRUE(p);
    }
    // "Nova pot." with the number, the kind and the dates typed (no end when zero).
    void nova(const std::string &broj, TDateTime pocetak, TDateTime kraj = TDateTime(0))
    {
        klik(p->DBNavigatorPot, nbInsert);
        p->dbeBrojPotvrde->SetText(S(broj));
        potvrde()->FieldByName("VRSTEPOT_POTV_ID")->SetAsString("BA");
        if (pocetak.Value != 0)
            p->dbePocpotvrde->SetDate(pocetak);
        if (kraj.Value != 0)
            p->dbeKrajpotvrde->SetDate(kraj);
    }
    void prihvatiPotvrdu() { klik(p->DBNavigatorPot, nbPost); }
    TDataSet *potvrde() const { return p->Izvor()->DataSet(); }

    // The end of insurance of each of the person's rows, oldest received first.
    static Rows krajevi(const std::string &jmbg)
    {
        return redovi("select coalesce(to_char(tra_osig_krajosigdatum, 'YYYY-MM-DD'), '-') from trajanje_osiguranja"
                      " where osiguranici_osig_lice = '" +
                      jmbg + "' order by tra_osig_prijavadatum");
    }

    TPotvrdeKartona *p = nullptr;
};

TEST_F(Potvrde, ChecksOfACertificateThenItsNumberKeptUnique)
{
    porodica("null");
    otvoriTab(Dijete);
    nova("", TDateTime(0));
    const std::vector<Provjera> provjere = {
        {[&] { p->dbeBrojPotvrde->SetText("P-1"); }, "Greška - vrijednost u polju BROJ POTVRDE nije validna!",
         p->dbeBrojPotvrde},
        {[&] { p->dbePocpotvrde->SetDate(Date() - 10); },
         "Greška - vrijednost u polju POČETAK TRAJANJA OSIGURANJA nije validna!", p->dbePocpotvrde},
    };
    provjeriRedom(
        provjere, [&] { prihvatiPotvrdu(); }, potvrde());
    prihvatiPotvrdu();
    EXPECT_EQ(potvrde()->State(), dsBrowse);
    EXPECT_EQ(redovi("select osiguranici_osig_id, vrstepot_potv_id, stu_pocdatum = current_date - 10, stu_status,"
                     " korisnik, stu_poslovnica from studpotvrde"),
              (Rows{{Dijete, "BA", "t", "1", "OPERATER", "10900"}}));

    nova("P-1", Date());
    poruke.answer(mrOk);
    prihvatiPotvrdu();
    EXPECT_EQ(tekstovi(poruke).back(), "Unijeli ste broj potvrde koji već postoji !!");
    EXPECT_EQ(potvrde()->State(), dsInsert);
    EXPECT_EQ(vrijednost("select count(*) from studpotvrde"), "1");
}

// Whose end of insurance a certificate sets: the person's row of his registration in force or
// else of the one received last, when it needs certificates ("DA" in any case) and no
// deregistration ended it.
TEST_F(Potvrde, TheEndOfInsuranceFollowsTheCertificateOnlyOnTheRowThatNeedsIt)
{
    const std::string Kraj = "2031-06-30", Stari = "2021-12-31", Odjavljen = "2024-01-31";
    const struct {
        const char *sta;
        std::string atribut2, krajPrijave, odjava, krajPotvrde;
        Rows krajevi;  // the person's older row, then the row of the registration
    } slucajevi[] = {
        {"in force, an end given", "DA", "null", "null", Kraj, {{Stari}, {Kraj}}},
        {"in force, lower case, no end", "da", "date '2099-01-31'", "null", "", {{Stari}, {"-"}}},
        {"no certificates needed", "NE", "null", "null", Kraj, {{Stari}, {"-"}}},
        {"ended: the latest received", "DA", "date '2024-01-31'", "null", "", {{Stari}, {"-"}}},
        {"ended by a deregistration", "DA", "date '2024-01-31'", "date '2024-01-31'", Kraj, {{Stari}, {Odjavljen}}},
    };
    int broj = 0;
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.sta);
        prijavedb::pocetak();
        porodica(s.krajPrijave);
        // an older registration with another payer that the certificate leaves alone
        prozor::dodajPrijavu(prijavedb::Obveznik2, Dijete, Dijete, "date '2020-01-01'", "date '2020-01-01'",
                             "date '" + Stari + "'");
        redovi("update trajanje_osiguranja set atribut2 = 'DA' where obveznici_obv_id = '" + prijavedb::Obveznik2 +
               "'");
        redovi("update trajanje_osiguranja set atribut2 = '" + s.atribut2 + "', tra_osig_odjavadatum = " + s.odjava +
               " where osiguranici_osig_lice = '" + Dijete + "' and obveznici_obv_id = '" + prijavedb::Obveznik + "'");
        const Rows ostali = redovi("select osiguranici_osig_lice, tra_osig_krajosigdatum from trajanje_osiguranja"
                                   " where osiguranici_osig_lice <> '" +
                                   Dijete + "' order by 1");
        otvoriTab(Dijete);
        nova("P-" + std::to_string(++broj), Date() - 30,
             s.krajPotvrde.empty() ? TDateTime(0) : EncodeDate(2031, 6, 30));
        prihvatiPotvrdu();
        EXPECT_EQ(potvrde()->State(), dsBrowse);
        EXPECT_EQ(vrijednost("select count(*) from studpotvrde"), "1");
        EXPECT_EQ(krajevi(Dijete), s.krajevi);
        EXPECT_EQ(redovi("select osiguranici_osig_lice, tra_osig_krajosigdatum from trajanje_osiguranja"
                         " where osiguranici_osig_lice <> '" +
                         Dijete + "' order by 1"),
                  ostali);
    }
}

TEST_F(Potvrde, AFailedEndOfInsuranceLeavesTheCertificateUnsavedAndShown)
{
    porodica("null");
    redovi("update trajanje_osiguranja set atribut2 = 'DA' where osiguranici_osig_lice = '" + Dijete + "'");
    otvoriTab(Dijete);
    kvar("trajanje_osiguranja", "update");
    nova("P-1", Date() - 30, Date() + 300);
    prihvatiPotvrdu();
    ASSERT_EQ(greske.size(), 1u);
    EXPECT_NE(greske[0].find("kvar u testu"), std::string::npos);
    greske.clear();
    EXPECT_EQ(potvrde()->State(), dsInsert);
    EXPECT_EQ(tekst(p->dbeBrojPotvrde), "P-1");
    EXPECT_EQ(vrijednost("select count(*) from studpotvrde"), "0");
    EXPECT_EQ(krajevi(Dijete), Rows{{"-"}});
}

TEST_F(Potvrde, AChangedCertificateGetsANewKey)
{
    porodica("null");
    otvoriTab(Dijete);
    nova("P-1", Date() - 30);
    prihvatiPotvrdu();
    const std::string kljuc = vrijednost("select stu_id from studpotvrde");
    klik(p->DBNavigatorPot, nbEdit);
    ASSERT_EQ(potvrde()->State(), dsEdit);
    p->dbeKrajpotvrde->SetDate(Date() + 100);
    prihvatiPotvrdu();
    EXPECT_EQ(
        redovi("select stu_potbroj, stu_krajdatum = current_date + 100, stu_id <> " + kljuc + " from studpotvrde"),
        (Rows{{"P-1", "t", "t"}}));
    testkit::screenshot(f, "karton_osiguranika_potvrde");
}

}  // namespace
