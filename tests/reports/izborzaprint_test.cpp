// The print selection windows of the agreement forms over the print queries' fixture: the
// payer's ID completed as typed, the dates and holders of the chosen kind, the scope, and the
// form each kind prints through its maximised preview; the payer, date and holder printed are
// always those on screen.
#include "izborzaprint.h"

#include "../programdb/programdb.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "reports/Izbor_za_print.h"
#include "reports/obrasci/Obrasci.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const char *const IzborObveznik = "4209300000001";  // a holder alone and a family, per country

// Each test works on one window, held in `prozor`, and is deleted with it in TearDown. The dialog
// script lives as long as the test and is given no answers: a message the program shows at any
// point is a failure, reported with its text.
class IzborZaPrint : public ::testing::Test {
protected:
    static void SetUpTestSuite() { izborzaprint::spoji(); }
    void TearDown() override
    {
        // The window goes first and pending events are run, so messages shown while it closes are
        // still among the requests read below.
        delete prozor;
        prozor = nullptr;
        testkit::pump();
        for (const DialogRequest &r : poruke.requests())
            ADD_FAILURE() << r.text.toUtf8();
    }

    TStampa_izbor *otvori(TClanica clanica)
    {
        // Overwrites the pointer without deleting the window it held, so a test that opens several
        // must delete each one before the next. The window is not shown; tests that use the
        // keyboard or mouse call Show() themselves.
        prozor = izborzaprint::otvori(clanica);
        return prozor;
    }

    // The persons list's JMBGs in order.
    std::vector<std::string> osobe() const
    {
        std::vector<std::string> jmbg;
        TDataSet *d = prozor->DataSourceOsoba->DataSet();
        for (d->First(); !d->Eof(); d->Next())
            jmbg.push_back(d->FieldByName("osiguranici_osig_lice")->AsString().toUtf8());
        // The walk leaves the dataset at its end; going back to the first row puts the window's
        // list on a holder again.
        d->First();
        return jmbg;
    }

    TStampa_izbor *prozor = nullptr;
    testkit::DialogScript poruke;
};

TEST_F(IzborZaPrint, TheTypedPrefixCompletesToTheFirstPayerAndBackspaceShortensThePrefix)
{
    otvori(TClanica::Hrvatska);
    prozor->Show();
    testkit::pump();
    prozor->Edit1->SetFocus();
    // Five characters are typed and the window adds the rest of the first match, "23", as the
    // selection: it starts at 5 and is 2 long, so the next key typed would replace it.
    testkit::typeText("96001");
    EXPECT_EQ(prozor->Edit1->Text(), String("9600123"));
    EXPECT_EQ(prozor->Edit1->SelStart(), 5);
    EXPECT_EQ(prozor->Edit1->SelLength(), 2);
    EXPECT_EQ(prozor->UkucaniTekst, String("96001"));
    EXPECT_EQ(prozor->DBEdit3->Text(), String("Prva firma d.o.o."));

    // Backspace takes a character off the typed prefix, not just the selected completion: "96001"
    // becomes "9600". The search then completes to the same payer, with the selection now starting
    // at 4.
    testkit::pressKey(VK_BACK);
    EXPECT_EQ(prozor->UkucaniTekst, String("9600"));
    EXPECT_EQ(prozor->Edit1->Text(), String("9600123"));
    EXPECT_EQ(prozor->Edit1->SelStart(), 4);
    testkit::screenshot(prozor, "izbor-za-print-dopuna");
}

TEST_F(IzborZaPrint, APayerFoundShowsItsNewestDateAndItsHoldersAndOneWithoutRegistrationsShowsNone)
{
    otvori(TClanica::Hrvatska);
    EXPECT_EQ(prozor->EDNosioc->Text(), String("SVI OSIGURANICI"));
    EXPECT_EQ(prozor->EdIzabraniObrazac->Text(), String("BH/HR-1"));
    // No payer has been entered yet, so there is nothing to print.
    EXPECT_FALSE(prozor->Button1->Enabled());

    // Setting the text directly runs the same payer search as typing, without the window being
    // shown.
    prozor->Edit1->SetText(IzborObveznik);
    EXPECT_EQ(prozor->DBEdit3->Text(), String("Detašman d.o.o."));
    EXPECT_EQ(prozor->EDPrijava_datum->Text(), DateToStr(EncodeDate(2026, 3, 2)));
    EXPECT_EQ(prozor->EDOdjava_datum->Text(), String());
    // the newest first
    EXPECT_EQ(prozor->DataSourceDatum->DataSet()->FieldByName("TRA_OSIG_PRIJAVADATUM")->AsDateTime(),
              EncodeDate(2026, 3, 2));
    EXPECT_EQ(osobe(), (std::vector<std::string>{"9301100000000", "9301200000000", "9312100000000"}));
    EXPECT_TRUE(prozor->Button1->Enabled());
    testkit::screenshot(prozor, "izbor-za-print-obveznik");

    // a deregistration kind lists the deregistration dates
    prozor->RadioGroup2->SetItemIndex(2);
    // The date moves from one field to the other with the kind: the registration field is emptied
    // when the deregistration field is filled, so only the date that applies is on screen.
    EXPECT_EQ(prozor->EdIzabraniObrazac->Text(), String("BH/HR-6"));
    EXPECT_EQ(prozor->EDOdjava_datum->Text(), DateToStr(EncodeDate(2026, 9, 30)));
    EXPECT_EQ(prozor->EDPrijava_datum->Text(), String());

    prozor->Edit1->SetText("9600123");  // registered on the German bases only
    // The payer itself is found, so the name shows; it is the missing dates and holders that
    // disable the button.
    EXPECT_EQ(prozor->DBEdit3->Text(), String("Prva firma d.o.o."));
    EXPECT_EQ(prozor->EDPrijava_datum->Text(), String());
    EXPECT_EQ(prozor->EDOdjava_datum->Text(), String());
    EXPECT_TRUE(osobe().empty());
    EXPECT_FALSE(prozor->Button1->Enabled());
}

TEST_F(IzborZaPrint, AClickedPersonIsTheOneHolderAndAllHoldersShowAgainWithTheScope)
{
    otvori(TClanica::Hrvatska);
    prozor->Edit1->SetText(IzborObveznik);
    prozor->Show();
    testkit::pump();
    // The click is aimed a few pixels inside the cell, and is sent as a press and a release so
    // that the grid sees a complete click.
    const TRect red = prozor->DBGrid2->CellRect(0, 1);  // the second holder
    testkit::mouse(prozor->DBGrid2, WM_LBUTTONDOWN, red.Left + 5, red.Top + 3);
    testkit::mouse(prozor->DBGrid2, WM_LBUTTONUP, red.Left + 5, red.Top + 3);
    testkit::pump();
    // the clicked row's holder
    const String jmbg = prozor->DataSourceOsoba->DataSet()->FieldByName("osiguranici_osig_lice")->AsString();
    // Clicking a person switches the scope to one holder without the radio group being touched.
    EXPECT_EQ(prozor->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(prozor->EDNosioc->Text(), jmbg);
    EXPECT_EQ(TStampa_izbor::Stanje(TClanica::Hrvatska).IzabraniNosilac, jmbg);
    testkit::screenshot(prozor, "izbor-za-print-osoba");

    prozor->RadioGroup1->SetItemIndex(0);
    EXPECT_EQ(prozor->EDNosioc->Text(), String("SVI OSIGURANICI"));
    // Only the displayed text changes with the scope; the holder clicked earlier stays in the
    // country's state.
    EXPECT_EQ(TStampa_izbor::Stanje(TClanica::Hrvatska).IzabraniNosilac, jmbg);
}

// The window prints what it shows: a payer ID that finds no payer leaves nothing of the payer
// found before (nor its date) to print.
TEST_F(IzborZaPrint, AnIdThatFindsNoPayerForgetsThePayerAndDatesFoundBefore)
{
    otvori(TClanica::Njemacka);
    prozor->Edit1->SetText(IzborObveznik);
    // A reference to the country's state, so the later checks see what each new payer ID changed
    // in it.
    const TStanjeIzbora &s = TStampa_izbor::Stanje(TClanica::Njemacka);
    EXPECT_EQ(s.IzabraniObveznik, String(IzborObveznik));
    EXPECT_EQ(s.DatumPrijave, EncodeDate(2026, 3, 2));
    EXPECT_TRUE(prozor->Button1->Enabled());

    prozor->Edit1->SetText("42093");  // part of an ID: no payer
    EXPECT_EQ(prozor->DBEdit3->Text(), String());
    EXPECT_EQ(s.IzabraniObveznik, String());
    // Zero stands for no date here; the date of the payer found before must not survive the failed
    // search.
    EXPECT_EQ(s.DatumPrijave, TDateTime(0));
    EXPECT_FALSE(prozor->Button1->Enabled());

    // one holder: only while the list has one
    prozor->Edit1->SetText(IzborObveznik);
    // With holders in the list the first scope change keeps printing possible. The next payer has
    // none, so the stored holder is cleared and the button is disabled although the scope is still
    // one holder.
    prozor->RadioGroup1->SetItemIndex(1);
    EXPECT_TRUE(prozor->Button1->Enabled());
    prozor->Edit1->SetText("9600129");  // no registrations
    EXPECT_EQ(s.IzabraniNosilac, String());
    EXPECT_FALSE(prozor->Button1->Enabled());
}

TEST_F(IzborZaPrint, TheOneHolderScopePrintsEachHoldersOwnFormInAMaximisedWholePagePreview)
{
    otvori(TClanica::Hrvatska);
    prozor->Edit1->SetText(IzborObveznik);
    TDataSet *lista = prozor->DataSourceOsoba->DataSet();
    // Two holders of the same payer are printed one after the other from the same window, so a
    // holder left over from the first pass would show in the second.
    for (const auto &[nosilac, prezime] : {std::pair{"9301100000000", "SamH"}, {"9301200000000", "PorodicaH"}}) {
        ASSERT_TRUE(lista->Locate("osiguranici_osig_lice", String(nosilac), {}));
        // Calls the grid's click handler directly on the row just located, which selects the
        // holder without mouse events or a visible window.
        prozor->DBGrid2CellClick(prozor->DBGrid2);
        // The click that prints is passed as a function because the preview is modal: the click
        // returns only after pregled() has read the pages and closed it.
        const izborzaprint::Pregled p = izborzaprint::pregled(
            prozor->Izvjestaj(prozor->Opis().Vrste[0]), [&] { prozor->Button1->Click(); },
            std::string("izbor-za-print-pregled-") + prezime);
        EXPECT_TRUE(p.otvoren);
        EXPECT_TRUE(p.maksimiziran);
        EXPECT_TRUE(p.cijelaStrana);
        EXPECT_NE(p.tekst.find(prezime), std::string::npos) << nosilac << ": " << p.tekst;
        // The other holder's surname must be absent: in the pass for SamH the page may not contain
        // PorodicaH, and the reverse.
        EXPECT_EQ(p.tekst.find(std::string(prezime) == "SamH" ? "PorodicaH" : "SamH"), std::string::npos) << p.tekst;
        // Kind 0 in the one-holder scope must be bound to query 1.
        EXPECT_EQ(prozor->DataSource1->DataSet(), prozor->UpitiZaPrint.at(1));
    }
}

// Each country's kinds: the report each prints (a form the country describes), the query of
// each scope, and the kinds that print nothing.
TEST_F(IzborZaPrint, EveryCountrysKindsPrintTheirFormsFromTheirQueries)
{
    // One kind of one country: `vrsta` is its index both in the radio group and in the country's
    // list of kinds, `svi` and `jedan` are the keys of its queries for all holders and for one.
    struct Slucaj {
        TClanica clanica;
        const char *caption;
        int vrsta;
        int svi, jedan;  // 0: nothing printed, and no query for the separator
        bool stampa;
    };
    // The keys follow no common order: kind 2 of Hrvatska uses query 4 for all holders and 3 for
    // one, while kind 3 of CrnaGora uses 5 and 6.
    const Slucaj slucajevi[] = {
        {TClanica::Hrvatska, "Izbor podataka za štampu", 2, 4, 3, true},
        {TClanica::Njemacka, "Izbor podataka za štampu", 1, 2, 1, true},
        {TClanica::Italija, "Izbor podataka za štampu", 0, 2, 1, true},
        {TClanica::Belgija, "Izbor podataka za štampu", 2, 4, 3, true},
        {TClanica::Slovenija, "Izbor podataka za štampu", 0, 2, 1, false},
        {TClanica::Austrija, "Stampa_IzborAuForm", 2, 0, 0, false},
        {TClanica::CrnaGora, "Stampa_izborCGFORM", 3, 5, 6, true},
        {TClanica::Srbija, "Stampa_izborSrFORM", 3, 4, 3, true},
        {TClanica::Holandija, "Stampa_izborHolaFORM", 0, 2, 1, false},
        {TClanica::Turska, "Stampa_izborTURform", 2, 4, 3, true},
    };
    for (const Slucaj &c : slucajevi) {
        otvori(c.clanica);
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(prozor->Caption(), String(c.caption));
        prozor->Edit1->SetText(IzborObveznik);
        prozor->RadioGroup2->SetItemIndex(c.vrsta);
        const TVrstaZaPrint &v = prozor->Opis().Vrste[size_t(c.vrsta)];
        for (int opseg : {0, 1}) {
            prozor->RadioGroup1->SetItemIndex(opseg);
            // Unbinds the query of the previous pass, so what is bound afterwards comes from this
            // click; where the table has 0 it must still be null.
            prozor->DataSource1->SetDataSet(nullptr);
            const izborzaprint::Pregled p = izborzaprint::pregled(
                prozor->Izvjestaj(v), [&] { prozor->Button1->Click(); }, "");
            const int upit = opseg ? c.jedan : c.svi;
            EXPECT_EQ(prozor->DataSource1->DataSet(), upit ? prozor->UpitiZaPrint.at(upit) : nullptr) << opseg;
            // a form prints where the country describes one
            bool opisan = false;
            // A kind with a null report name matches no description; testing it first also keeps
            // the null out of the string comparison.
            for (const TOpisObrasca &o : ObrasciClanice(c.clanica))
                opisan = opisan || (v.Izvjestaj && std::string(o.Izvjestaj) == v.Izvjestaj);
            if (opseg == 0) {
                // A bound query must return rows, otherwise the opened preview would prove little;
                // a kind with no query passes.
                EXPECT_FALSE(prozor->DataSource1->DataSet() && prozor->DataSource1->DataSet()->IsEmpty());
                EXPECT_EQ(p.otvoren, c.stampa && opisan);
            } else if (!(c.stampa && opisan)) {
                // For one holder only the negative is checked: a kind that prints nothing must
                // open no preview in this scope either.
                EXPECT_FALSE(p.otvoren);
            }
        }
        // Frees this country's window before the next replaces the pointer; the null keeps
        // TearDown from deleting it again.
        delete prozor;
        prozor = nullptr;
    }
}

}  // namespace
