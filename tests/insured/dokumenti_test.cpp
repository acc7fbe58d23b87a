// The card's lists of what the rest of the fund records about the person: the payments of all his
// payers and of the payer in force (statement items and contributions per insured person), his
// referrals, treatment abroad, prescriptions, aids, general certificates, change journal and
// sick leaves; the issuing buttons; a tab whose list cannot be read.
#include "dokumentidb.h"
#include "kartica.h"

#include "dataaccess/OciQuery.h"
#include "insured/DMOsigLica.h"
#include "insured/KartonDokumenti.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using dbtest::Rows;
using prijavedb::Obveznik;
using prijavedb::Obveznik2;
using prijavedb::redovi;
using prozor::dodajPrijavu;

using kartica::Dijete;
using kartica::Nosilac;
using kartica::S;
using kartica::Supruga;
using kartica::txt;

class DokumentiKartona : public kartica::Kartica {
protected:
    void SetUp() override
    {
        prijavedb::spoji();
        redovi(dokumentidb::Isprazni);
        Kartica::SetUp();
        for (const std::string &jmbg : {Nosilac, Supruga, Dijete})
            prijavedb::osoba(jmbg);
        dodajPrijavu(Obveznik, Nosilac, Nosilac, "current_date - 400", "current_date - 400", "current_date - 200");
        dodajPrijavu(Obveznik, Nosilac, Nosilac, "current_date - 150", "current_date - 150", "null");
        dodajPrijavu(Obveznik2, Nosilac, Nosilac, "current_date - 1000", "current_date - 1000", "current_date - 800");
        // the wife's registration has ended: none in force
        dodajPrijavu(Obveznik, Supruga, Supruga, "current_date - 400", "current_date - 400", "current_date - 200");
        redovi(dokumentidb::zaOsobe(dokumentidb::PodaciOsobe, Nosilac, Supruga));
    }

    void TearDown() override
    {
        Kartica::TearDown();
        JezikKorisnika = 1;
        redovi(dokumentidb::Isprazni);
    }

    // The list's column for each row, in the order shown.
    static Rows kolona(TDBGrid *tabela, const char *polje)
    {
        Rows r;
        TDataSet *d = tabela->DataSource()->DataSet();
        if (!d->Active())
            return r;
        for (d->First(); !d->Eof(); d->Next())
            r.push_back({txt(d->FieldByName(polje)->DisplayText())});
        return r;
    }

    template <typename T>
    T *dio(int stranica)
    {
        return dynamic_cast<T *>(f->Dio(stranica));
    }

    TDBGrid *tabela(const char *ime) { return dynamic_cast<TDBGrid *>(f->FindComponent(ime)); }
};

// Each payment of the payers he was registered with once, within his insurance and never a
// cancelled one; amounts in KM; 0 drawn green, a negative one red.
TEST_F(DokumentiKartona, AllPaymentsEachOnceWithinHisInsuranceNeverACancelledOne)
{
    ucitaj(Nosilac);
    stranica('7');
    TDBGrid *g = tabela("DBGrid3");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(kolona(g, "OPIS"), (Rows{{"povrat"}, {"nula"}, {"u obje prijave"}}));
    EXPECT_EQ(kolona(g, "IZNOS"), (Rows{{"-20,00 KM"}, {"0,00 KM"}, {"300,00 KM"}}));

    std::map<std::string, TColor> boje;
    const TDrawColumnCellEvent crtaj = g->OnDrawColumnCell;
    g->OnDrawColumnCell = [&](TObject *s, const TRect &r, int c, TColumn *k, TGridDrawState st) {
        crtaj(s, r, c, k, st);
        if (!st.Contains(gdFocused))
            boje[txt(g->DataSource()->DataSet()->FieldByName("OPIS")->AsString())] = g->Canvas()->Brush()->Color();
    };
    g->DataSource()->DataSet()->Last();  // the rows checked are not the focused one
    testkit::screenshot(f, "karton-sve-uplate");
    g->OnDrawColumnCell = crtaj;
    EXPECT_EQ(boje["nula"], TColor(0x00D7F4DF));
    EXPECT_EQ(boje["povrat"], TColor(0x00E1E1FF));
}

// Tab 8 lists the statement items and tab 10 the contributions of the payer in force by his
// first 13 digits, or 9 while the box is ticked; without a registration in force "a" finds none.
TEST_F(DokumentiKartona, PaymentsOfThePayerInForceByThirteenOrNineDigitsAndNoneWithoutARegistration)
{
    struct Slucaj {
        char tipka;
        int stranica;
        const char *polje;
        Rows trinaest, devet;
    };
    const Slucaj slucajevi[] = {
        {'8',
         7,
         "IZNOS",
         {{"300,00 KM"}, {"100,00 KM"}, {"0,00 KM"}, {"-20,00 KM"}},
         {{"300,00 KM"}, {"100,00 KM"}, {"0,00 KM"}, {"-20,00 KM"}, {"70,00 KM"}}},
        {0, 9, "IZNOS", {{"41"}, {"40"}}, {{"42"}, {"41"}, {"40"}}},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.stranica);
        ucitaj(Nosilac);
        if (s.tipka)
            stranica(s.tipka);
        else {
            f->PageControl1->SetActivePageIndex(s.stranica);
            f->PageControl1Change(f->PageControl1);
        }
        auto *d = dio<TUplateVazecihObveznika>(s.stranica);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(txt(d->Prefiks()), "4200000000001");
        Rows redovi = kolona(d->Tabela, s.polje);
        std::sort(redovi.begin(), redovi.end());
        Rows ocekivani = s.trinaest;
        std::sort(ocekivani.begin(), ocekivani.end());
        EXPECT_EQ(redovi, ocekivani);

        d->Kvacica->SetChecked(true);  // reloads at once
        EXPECT_EQ(txt(d->Prefiks()), "420000000");
        redovi = kolona(d->Tabela, s.polje);
        std::sort(redovi.begin(), redovi.end());
        ocekivani = s.devet;
        std::sort(ocekivani.begin(), ocekivani.end());
        EXPECT_EQ(redovi, ocekivani);

        ucitaj(Supruga);  // fills the tab again, for nobody's payer
        EXPECT_EQ(txt(d->Prefiks()), "a");
        EXPECT_EQ(kolona(d->Tabela, s.polje), Rows{});
        d->Kvacica->SetChecked(false);
    }
    testkit::screenshot(f, "karton-uplate-vazecih-js");
}

// With nobody loaded, or the number typed but not loaded, every list is empty.
TEST_F(DokumentiKartona, EveryTabIsEmptyWithoutAPerson)
{
    for (int stranica = 6; stranica <= 17; ++stranica) {
        SCOPED_TRACE(stranica);
        f->PageControl1->SetActivePageIndex(stranica);
        f->PageControl1Change(f->PageControl1);
        auto *d = dynamic_cast<TListeDokumenata *>(f->Dio(stranica));
        ASSERT_NE(d, nullptr);
        int liste = 0;
        for (int i = 0; i < f->ComponentCount(); ++i)
            if (auto *g = dynamic_cast<TDBGrid *>(f->Components(i)))
                if (g->Parent() && (g->Parent() == f->PageControl1->Pages(stranica) ||
                                    g->Parent()->Parent() == f->PageControl1->Pages(stranica))) {
                    ++liste;
                    EXPECT_TRUE(g->DataSource()->DataSet()->Active()) << txt(g->Name());
                    EXPECT_TRUE(g->DataSource()->DataSet()->IsEmpty()) << txt(g->Name());
                }
        EXPECT_GE(liste, 1);
    }
}

// Referrals of kind BB on tab A, BD on tab B with the institution's canton, treatment abroad with
// its amounts as text, prescriptions; names in the operator's language, the prescriptions'
// disease always in Bosnian.
TEST_F(DokumentiKartona, ReferralsByKindWithNamesInTheOperatorsLanguage)
{
    struct Slucaj {
        int jezik;
        const char *bolest, *usluga;
    };
    for (const Slucaj &s : {Slucaj{1, "Maligna neoplazma bronha i pluća", "Porodična medicina"},
                            Slucaj{2, "Zloćudna novotvorina dušnica i pluća", "Obiteljska medicina"}}) {
        SCOPED_TRACE(s.jezik);
        JezikKorisnika = s.jezik;
        ucitaj(Nosilac);
        stranica('A');
        TDBGrid *a = tabela("dbgridUnutarKantona");
        EXPECT_EQ(kolona(a, "UPU_POTBROJ"), Rows{{"U-BB"}});
        EXPECT_EQ(kolona(a, "NAZIVBOL"), Rows{{s.bolest}});
        EXPECT_EQ(kolona(a, "USLNAZIV"), Rows{{s.usluga}});
        EXPECT_EQ(kolona(a, "LIJEK"), Rows{{"T99TE01 001"}});
        EXPECT_EQ(kolona(a, "LIJEC_IMEPREZIME"), Rows{{"Dr. Amra Hodžić"}});
        EXPECT_EQ(kolona(a, "CIJENA"), Rows{{"10,50 KM"}});
        EXPECT_EQ(kolona(a, "PLACAZAVOD"), Rows{{"8,00 KM"}});

        stranica('B');
        TDBGrid *b = tabela("dbgridIzvanKantona");
        EXPECT_EQ(kolona(b, "UPU_POTBROJ"), Rows{{"U-BD"}});
        EXPECT_EQ(kolona(b, "KANTONI_KAN_ID"), Rows{{"04"}});
        EXPECT_EQ(kolona(b, "ZDRU_NAZIV"), Rows{{"Kantonalna bolnica Zenica"}});
        EXPECT_EQ(kolona(b, "NAZIVBOL"), Rows{{s.bolest}});
        EXPECT_EQ(kolona(b, "LIJEK"), Rows{{" "}}) << "a service names no medicine";
        EXPECT_EQ(kolona(b, "CIJENA"), Rows{{"0,00 KM"}});

        stranica('C');
        TDBGrid *c = tabela("dbgridInoUputnice");
        EXPECT_EQ(kolona(c, "IZNOSDEV"), Rows{{"1.234,50"}});
        EXPECT_EQ(kolona(c, "KURS"), Rows{{"1,96"}});
        EXPECT_EQ(kolona(c, "PLACAZAVOD"), Rows{{"2.414,48 KM"}});
        EXPECT_EQ(kolona(c, "VALUTA"), Rows{{"EUR"}});
        EXPECT_EQ(kolona(c, "DRZ_KOD_A3"), Rows{{"HRV"}});
        EXPECT_EQ(kolona(c, "KOM_OPIS"), Rows{{"KBC Zagreb"}});
        EXPECT_EQ(kolona(c, "NAZIVBOL"), Rows{{s.bolest}});

        stranica('D');
        TDBGrid *d = tabela("dbgridLijekovi");
        EXPECT_EQ(kolona(d, "REC_BROJ"), Rows{{"R-1"}});
        EXPECT_EQ(kolona(d, "NAZIVBOL"), Rows{{"Maligna neoplazma bronha i pluća"}});
        EXPECT_EQ(kolona(d, "CIJENA"), Rows{{"12,40 KM"}});
        EXPECT_EQ(kolona(d, "PLACAZAVOD"), Rows{{"9,30 KM"}});
        if (s.jezik == 2)
            testkit::screenshot(f, "karton-lijekovi");
    }
}

// Tab E: approvals for aids of kind AC in force and the aids issued; tab F: general certificates
// of the person in force, the oldest first; tab G: his journal, the newest first.
TEST_F(DokumentiKartona, AidsCertificatesAndJournalInTheirOrder)
{
    JezikKorisnika = 2;
    ucitaj(Nosilac);
    stranica('E');
    EXPECT_EQ(kolona(tabela("dbgridPomPotvrde"), "POT_BROJ"), Rows{{"AC-1"}});
    EXPECT_EQ(kolona(tabela("dbgridPomPotvrde"), "POM_NAZIV"), Rows{{"Štaka"}});
    EXPECT_EQ(kolona(tabela("dbgridPomPotvrde"), "ATRIBUT1"), Rows{{"1 par"}});
    EXPECT_EQ(kolona(tabela("dbgridPomagala"), "IPOM_POTBROJ"), Rows{{"AC-1"}});
    EXPECT_EQ(kolona(tabela("dbgridPomagala"), "POM_NAZIV"), Rows{{"Štaka"}});
    EXPECT_EQ(kolona(tabela("dbgridPomagala"), "CIJENA"), Rows{{"40,00 KM"}});
    testkit::screenshot(f, "karton-pomagala");

    stranica('F');
    EXPECT_EQ(kolona(tabela("dbgridOpstePotvrde"), "OPP_POTBROJ"), (Rows{{"OP-STARA"}, {"OP-NOVA"}}));
    testkit::screenshot(f, "karton-opste-potvrde");

    stranica('G');
    EXPECT_EQ(kolona(tabela("dbgridPromjene"), "OSIG_OPISPROMJENE"), (Rows{{"novija"}, {"starija"}}));
}

// The sick leaves in force, the latest first, with the refunds of the one shown; moving to
// another reads only its refunds.
TEST_F(DokumentiKartona, MovingToAnotherSickLeaveReloadsOnlyItsRefunds)
{
    ucitaj(Nosilac);
    stranica('H');
    auto *d = dio<TBolovanjaKartona>(17);
    ASSERT_NE(d, nullptr);
    TDataSet *bolovanja = d->DSBolovanja->DataSet();
    EXPECT_EQ(bolovanja->RecordCount(), 2) << "a closed-off one is not listed";
    EXPECT_EQ(kolona(d->TabelaRefundacija, "IZNOSNAKNADE"), Rows{{"150,00 KM"}});

    int citanja = 0;
    TDataSet *refundacije = d->TabelaRefundacija->DataSource()->DataSet();
    const TDataSetNotifyEvent prije = refundacije->AfterOpen;
    refundacije->AfterOpen = [&](TDataSet *s) {
        ++citanja;
        prije(s);
    };
    bolovanja->Next();
    refundacije->AfterOpen = prije;
    EXPECT_EQ(citanja, 1);
    EXPECT_EQ(kolona(d->TabelaRefundacija, "IZNOSNAKNADE"), (Rows{{"200,00 KM"}, {"300,00 KM"}}));
    EXPECT_EQ(kolona(d->TabelaRefundacija, "OSNOVICA"), (Rows{{"5,25 KM"}, {"5,25 KM"}}));
    testkit::screenshot(f, "karton-bolovanja");
}

// The buttons issue nothing without a registration in force; the approvals' button follows the
// clerk's right on approvals.
TEST_F(DokumentiKartona, IssuingButtonsNeedARegistrationInForceAndTheApprovalsRight)
{
    ucitaj(Nosilac);
    stranica('E');
    auto *pomagala = dio<TPomagalaKartona>(14);
    EXPECT_TRUE(pomagala->spbtnUnosPotvrde->Enabled());
    EXPECT_EQ(txt(pomagala->spbtnUnosPotvrde->Hint()), "Izdaj novu potvrdu");

    ucitaj(Supruga);
    EXPECT_FALSE(pomagala->spbtnUnosPotvrde->Enabled());
    const int prozora = Screen->FormCount();
    pomagala->spbtnUnosPotvrde->Click();
    stranica('F');
    dio<TOpstePotvrdeKartona>(15)->SpeedButtMarkice->Click();
    testkit::pump();
    EXPECT_EQ(Screen->FormCount(), prozora) << "no window opens without a registration";

    zatvori();
    KorisnickoIme = "BEZ_PRAVA";
    otvori();
    KorisnickoIme = "OPERATER";
    ucitaj(Nosilac);
    EXPECT_FALSE(dio<TPomagalaKartona>(14)->spbtnUnosPotvrde->Enabled());
}

// A list the server refuses to read: the error line names the tab, and the error is shown.
TEST_F(DokumentiKartona, ATabThatCannotBeReadIsLoggedWithItsPage)
{
    struct Vrati {
        ~Vrati() { redovi("grant select on recepti to \"OSNOVNA\""); }
    } vrati;
    redovi("revoke select on recepti from \"OSNOVNA\"");
    ucitaj(Nosilac);
    poruke.answer(mrOk);
    stranica('D');
    const std::vector<std::string> rekle = prozor::tekstovi(poruke);
    ASSERT_EQ(rekle.size(), 1u);
    EXPECT_NE(rekle[0].find("ORA-01031"), std::string::npos) << rekle[0];
    EXPECT_NE(prijavedb::tekstLoga().find("Unit: Kartice, Procedura: PageControl1Change"), std::string::npos);
    EXPECT_NE(prijavedb::tekstLoga().find("PODACI: tab 13"), std::string::npos);
}

}  // namespace
