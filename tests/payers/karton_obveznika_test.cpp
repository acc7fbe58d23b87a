// The payer card as a clerk works it: a payer found by its number with its earlier numbers, the
// payer row, the counts and the tabs over the number or its first nine digits, the quick check of
// a period's assessment against its payments, the control note, the keys, the row colours and
// the windows the card opens.
//
// Fixture (fixture.sql): Mlin Zrno 4299530000001 was re-registered from Mlin Novi 4299520000001,
// and that from Mlin Stari 4299510000001; its branch 4299530000002 shares its first nine digits;
// the journal of 4299540000001 and 4299550000001 goes round.

#include "prozor.h"

#include "../codelists/modal.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/DMLijecnici.h"
#include "codelists/DMObv.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMOsigLica.h"
#include "insured/kartice.h"
#include "payers/KartonObveznika.h"
#include "payers/PregZaduzUplata.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

#include <map>

using platioci::jedno;
using platioci::kolona;

namespace {

// Zrno and Poslovnica share the first nine digits 429953000, while Novi begins 429952000 and Stari
// 429951000. A search by nine digits therefore takes in the branch but not the earlier numbers.
const char *const Stari = "4299510000001", *const Novi = "4299520000001", *const Zrno = "4299530000001",
                  *const Poslovnica = "4299530000002";

std::string txt(const String &s) { return s.toUtf8(); }

// Opens the card anew for each test and closes it afterwards with the windows opened from it. The
// steps work the form's own controls and mostly pump before returning; the readers join several
// fields into one text, so that one comparison covers them all.
class KartonObveznika : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platioci::pripremi();
        // The modules are created only when absent, so one already made in this process is kept.
        if (!DMOsiguranaLica)
            DMOsiguranaLica = new TDMOsiguranaLica(nullptr);
        if (!DMLijecnici)  // the insured's card keeps the chosen doctor on it
            DMLijecnici = new TDMLijecnici(nullptr);
    }

    void SetUp() override
    {
        KorisnickoIme = "OPERATER";
        Application->Restore();
        f = PrikaziFormu<TMainForm1>("", false);
        testkit::pump();
        // A fatal failure in SetUp keeps the test body from running, which would otherwise use a
        // null f. TearDown still runs, and it looks the windows up instead of using f.
        ASSERT_TRUE(f);
    }

    void TearDown() override
    {
        // The card is closed last, after the windows opened from it.
        for (TCustomForm *p : {static_cast<TCustomForm *>(NadjiFormu<Tlickart>()),
                               static_cast<TCustomForm *>(NadjiFormu<TPregZaduz_UplataForm>()),
                               static_cast<TCustomForm *>(NadjiFormu<TMainForm1>())})
            if (p)
                p->Close();
        testkit::pump();
        EXPECT_EQ(poruke.unexpected(), 0);
    }

    // The number typed and left, as the clerk looks a payer up.
    void nadji(const char *broj)
    {
        f->dbeMaticniBroj->SetFocus();
        f->dbeMaticniBroj->SetText(broj);
        // The look-up belongs to leaving the number field, so the focus has to move on to another
        // control.
        f->PC->SetFocus();
        testkit::pump();
    }
    void izaberiRaniji(int i)
    {
        // In the VCL, setting ItemIndex from code does not raise OnChange, so the handler is
        // called by hand. Index 0 is the number typed and 1 the number before it, so after Zrno
        // index 1 is Novi.
        f->cmboxSviMBObveznika->SetItemIndex(i);
        f->cmboxSviMBObveznika->OnChange(f->cmboxSviMBObveznika);
    }
    void tipka(WORD key, TShiftState shift = {})
    {
        testkit::pressKey(key, shift);
        testkit::pump();
    }
    // The numbers in the order of the list, the typed one first and each earlier one after it,
    // separated by a space. An empty list gives an empty text.
    std::string brojevi() const
    {
        std::string s;
        for (int i = 0; i < f->cmboxSviMBObveznika->Items()->Count(); ++i)
            s += (s.empty() ? "" : " ") + txt(f->cmboxSviMBObveznika->Items()->Strings(i));
        return s;
    }
    std::string brojke() const { return txt(f->dbeBrojOsig->Text()) + " / " + txt(f->dbeBrojZaposlenih->Text()); }
    // The rows are read through the grid's own data source, so a test sees what that grid is bound
    // to at the moment.
    TDataSet *lista(TDBGrid *g) const { return g->DataSource()->DataSet(); }
    // Fills the period fields as typed dates and presses "Računaj".
    void racunaj(const char *od, const char *do_)
    {
        f->cdePeriodOd->SetText(od);
        f->cdePeriodDo->SetText(do_);
        f->bitbtnRacZaduzenje->Click();
    }
    // The fields of the check in the order count, monthly amount per insured, assessment, paid and
    // difference. "2 / 52,50 / 105,00 / 20,00 / -85,00" for one month reads 2 × 52,50 = 105,00 and
    // 20,00 − 105,00 = −85,00.
    std::string provjera() const
    {
        std::string s;
        for (TEdit *e : {f->editBrOsig, f->editMjesPoOsig, f->editZaduzenje, f->editUplaceno, f->editRazlika})
            s += (s.empty() ? "" : " / ") + txt(e->Text());
        return s;
    }
    std::string period() const { return txt(f->cdePeriodOd->Text()) + " - " + txt(f->cdePeriodDo->Text()); }

    testkit::DialogScript poruke;
    TMainForm1 *f = nullptr;
};

TEST_F(KartonObveznika, OpensOnTheFirstPayerAndStepsThroughThePayers)
{
    ASSERT_TRUE(DMObv->MBQuery->Active());
    EXPECT_EQ(f->dbeMaticniBroj->Text(), DMObv->MBQuery->FieldByName("OBV_ID")->AsString());
    EXPECT_EQ(f->IzabraniBroj(), f->dbeMaticniBroj->Text());
    EXPECT_EQ(f->editMjesPoOsig->Text(), String("52,50"));
    // Here no number is typed: moving MBQuery to another row has to be enough for the card and its
    // chain of numbers to follow.
    ASSERT_TRUE(DMObv->MBQuery->Locate("OBV_ID", Variant(String(Zrno)), {}));
    testkit::pump();
    EXPECT_EQ(txt(f->dbeMaticniBroj->Text()), Zrno);
    EXPECT_EQ(brojevi(), std::string(Zrno) + " " + Novi + " " + Stari);
    // The memo's text may run on after the name, if only by a line break, so just the 14
    // characters of the name are compared.
    EXPECT_EQ(txt(f->dbmNazivObveznika->Lines()->Text()).substr(0, 14), "Mlin Zrno d.d.");
}

// The chain of numbers, a payer's row with its codes named, its accounts and counts; an earlier
// number shows its own row, counts and tabs, while the accounts stay those of the number typed.
TEST_F(KartonObveznika, AnEarlierNumberShowsItsOwnPayerWhileTheAccountsStayThoseTyped)
{
    nadji(Zrno);
    EXPECT_EQ(brojevi(), std::string(Zrno) + " " + Novi + " " + Stari);
    EXPECT_EQ(txt(f->IzabraniBroj()), Zrno);
    EXPECT_EQ(txt(f->dbeKraciNaziv->Text()), "MLIN ZRNO");
    EXPECT_EQ(txt(f->editVrstaObveznika->Text()), jedno("select vob_naziv_b from vrsteobv where vob_id = 'PRL'"));
    EXPECT_EQ(txt(f->editNazivDjelatnosti->Text()),
              jedno("select dje_naziv_b from djelatnosti where dje_id = '41200'"));
    EXPECT_EQ(txt(f->editZIPkod->Text() + " " + f->editPosta->Text()),
              jedno("select zip_kod || ' ' || zip_posta from zip where zip_id = 1"));
    EXPECT_EQ(txt(f->editNazivOpcine->Text()), jedno("select opc_naziv from opcine where opc_id = '065'"));
    EXPECT_FALSE(f->editNazivOrgJedinice->Text().IsEmpty());
    EXPECT_EQ(brojke(), "2 / 10");
    ASSERT_EQ(f->cmboTransRacun->Items()->Count(), 1);
    EXPECT_EQ(f->cmboTransRacun->ItemIndex(), 0);
    // Kept for the comparison after an earlier number is chosen. Pos gives 1 when the text begins
    // with the account number, and whatever follows the number is left open.
    const String racunZrna = f->cmboTransRacun->Text();
    EXPECT_EQ(Pos("1610000099999901", racunZrna), 1);

    // The tab is shown before the earlier number is chosen, so its list, already filled for Zrno,
    // has to be filled again for Novi.
    tipka('5', {ssAlt});
    izaberiRaniji(1);
    EXPECT_EQ(txt(f->IzabraniBroj()), Novi);
    EXPECT_EQ(txt(f->dbeKraciNaziv->Text()), "MLIN NOVI");
    EXPECT_EQ(brojke(), "1 / 7");
    EXPECT_EQ(kolona(lista(f->dbgSvePrijave), "OBVEZNICI_OBV_ID"), Novi);
    EXPECT_EQ(f->cmboTransRacun->Text(), racunZrna) << "the accounts of the number typed";

    // a journal that goes round ends; a number without a payer shows none
    nadji("4299550000001");
    // The two numbers lead back to each other. The chain stops at a number it already holds, so
    // each is listed once.
    EXPECT_EQ(brojevi(), "4299550000001 4299540000001");
    nadji("4299599999999");
    // The number typed stays in the list although it has no payer row, which the empty query below
    // shows.
    EXPECT_EQ(brojevi(), "4299599999999");
    EXPECT_TRUE(DMObv->ObvPoMBQuery->IsEmpty());
    EXPECT_TRUE(f->dbeKraciNaziv->Text().IsEmpty() && f->editVrstaObveznika->Text().IsEmpty());
    EXPECT_EQ(f->cmboTransRacun->Items()->Count(), 0);
    nadji("");
    EXPECT_EQ(f->cmboxSviMBObveznika->Items()->Count(), 0);
    // Both queries have to be closed: one still open is enough to fail this.
    EXPECT_FALSE(DMObv->Ukupan_broj_osig->Active() || DMObv->SvePrijaveObveznika->Active())
        << "nothing without a number";
}

// The journal cannot be read: the chain ends at the number typed, which the card still shows.
TEST_F(KartonObveznika, AFailedLookUpEndsTheChain)
{
    // With the table under another name the read of the journal fails on the server. The name is
    // given back before anything is checked, since the other tests read the same table.
    platioci::baza().rows("alter table obveznici_promjene rename to obveznici_promjene_x");
    nadji(Zrno);
    platioci::baza().rows("alter table obveznici_promjene_x rename to obveznici_promjene");
    EXPECT_EQ(brojevi(), Zrno);
    EXPECT_EQ(txt(f->dbeKraciNaziv->Text()), "MLIN ZRNO");
    // The failed read is silent: the clerk gets a shorter chain and no message.
    EXPECT_EQ(poruke.requests().size(), 0u);
}

TEST_F(KartonObveznika, TypedDigitsCompleteFromTheActivePayersAndThePickFillsTheNumber)
{
    f->dbeMaticniBroj->SetFocus();
    f->dbeMaticniBroj->SetText("");
    // The digits are typed key by key, because completion answers to typing. Zrno and its branch
    // differ only in the last digit, so 12 digits are compared and either may be the one offered.
    testkit::typeText("4299530");
    EXPECT_EQ(txt(f->dbeMaticniBroj->Text()).substr(0, 12), "429953000000");
    // The caret stays after the seven digits typed, so that the next key goes on from there and
    // not from the end of the completed number.
    EXPECT_EQ(f->dbeMaticniBroj->SelStart(), 7);
    tipka(VK_BACK);
    EXPECT_EQ(txt(f->dbeMaticniBroj->Text()).substr(0, 6), "429953");
    f->dbeMaticniBroj->SetText("");
    // These eight digits begin the number of Stari. With nothing offered, the text stays exactly
    // as long as it was typed.
    testkit::typeText("42995100");
    EXPECT_EQ(txt(f->dbeMaticniBroj->Text()), "42995100") << "an inactive payer is not offered";

    // The step is made ready before the click, because the click runs the modal window and comes
    // back only when that is closed.
    WhenModal<TPregledobvForm> izbor([](TPregledobvForm *d) {
        d->Prikazano()->Locate("OBV_ID", Variant(String(Novi)), {});
        d->btnOK->Click();
    });
    f->SpeedButton4->Click();
    testkit::pump();
    EXPECT_EQ(txt(f->dbeMaticniBroj->Text()), Novi);
    // The chain runs backwards only: from Novi it holds Stari, but not Zrno, the number that came
    // later.
    EXPECT_EQ(brojevi(), std::string(Novi) + " " + Stari);
}

TEST_F(KartonObveznika, TabsFillWhenShownAndAltSevenAndEightChooseNone)
{
    nadji(Zrno);
    // The grids are given as pointers to members, so one loop can apply each row of the table to
    // the card of this test. The field redovi holds the expected values of one column, in the
    // order of the list.
    const struct {
        char tipka;
        TDBGrid *TMainForm1::*lista;
        const char *kolona, *redovi;
    } stranice[] = {
        {'2', &TMainForm1::dbgUplate, "IZNOS", "20 -20 500 1000 100"},
        {'3', &TMainForm1::dbgUplatePU, "ID", "990502 990501"},
        {'4', &TMainForm1::dbgPromjene, "OBV_STARI_ID", "4299520000001 4299530000001"},
        {'5', &TMainForm1::dbgSvePrijave, "TRA_OBV_POCDATUM", "01.01.2020 01.01.2015"},
        {'6', &TMainForm1::dbgAktivni, "OSIG_ID", "9905000000001 9905000000004"},
    };
    for (const auto &s : stranice) {
        tipka(WORD(s.tipka), {ssAlt});
        // Pages count from 0 and the keys from 1, so Alt+2 gives '2' - '1' = 1.
        EXPECT_EQ(f->PC->ActivePageIndex(), s.tipka - '1');
        EXPECT_EQ(kolona(lista(f->*s.lista), s.kolona), s.redovi) << "Alt+" << s.tipka;
        if (s.tipka >= '4') {  // Tab leaves the list instead of stepping through its cells
            (f->*s.lista)->SetFocus();
            tipka(VK_TAB);
            EXPECT_NE(f->ActiveControl(), f->*s.lista) << "Alt+" << s.tipka;
        }
    }
    EXPECT_EQ(txt(lista(f->dbgAktivni)->FieldByName("PUNOIME")->AsString()), "Alić Kemal");
    // The loop ended on Alt+6, page index 5, and neither of these keys may move the card away from
    // it.
    tipka('7', {ssAlt});
    tipka('8', {ssAlt});
    EXPECT_EQ(f->PC->ActivePageIndex(), 5) << "tabs 7 and 8 only by mouse";
    // In the VCL, changing the page from code does not raise OnChange, so PCChange is called by
    // hand. Without it the list of the page would not be filled.
    f->PC->SetActivePageIndex(6);
    f->PCChange(f->PC);
    EXPECT_EQ(kolona(lista(f->dbgOdjavljeni), "OSIG_ID"), "9905000000002 9905000000003");
    EXPECT_EQ(txt(lista(f->dbgOdjavljeni)->FieldByName("KORISNIK_ODJAVA")->AsString()), "ODJAVIO");
    f->PC->SetActivePageIndex(7);
    f->PCChange(f->PC);
    EXPECT_EQ(kolona(lista(f->dbgUnaprijed), "OSIG_ID"), "9905000000005");
    testkit::screenshot(f, "karton-obveznika-unaprijed");
}

TEST_F(KartonObveznika, NineDigitsWidenTheTabsAndBothCounts)
{
    nadji(Zrno);
    tipka('6', {ssAlt});
    // The box is ticked while tab 6 is showing, so the list on screen has to be filled again
    // together with the counts.
    f->chboxPrvih9cifara->SetChecked(true);
    testkit::pump();
    // Up from "2 / 10": the other numbers with the same nine digits add 1 to the first count and 5
    // to the second.
    EXPECT_EQ(brojke(), "3 / 15");
    EXPECT_EQ(kolona(lista(f->dbgAktivni), "OSIG_ID"), "9905000000001 9905000000004 9905000000007");
    tipka('2', {ssAlt});
    EXPECT_EQ(kolona(lista(f->dbgUplate), "KOMITENTI_KOM_ID").find(Poslovnica) != std::string::npos, true);
    // Unticking has to narrow the list shown now, tab 2, as well as the counts.
    f->chboxPrvih9cifara->SetChecked(false);
    testkit::pump();
    EXPECT_EQ(brojke(), "2 / 10");
    EXPECT_EQ(kolona(lista(f->dbgUplate), "KOMITENTI_KOM_ID").find(Poslovnica), std::string::npos);
}

// 3 insured × 52,50 over 01.01.–31.03.2023 (89 days, 3 months) against 500,00 paid; the count is
// of the selected number's own holders, the paid sum over the prefix.
TEST_F(KartonObveznika, TheCheckSetsTheAssessmentOfThePeriodAgainstWhatWasPaid)
{
    nadji(Zrno);
    tipka('2', {ssAlt});
    racunaj("01.01.2023", "31.03.2023");
    EXPECT_EQ(provjera(), "3 / 52,50 / 472,50 / 500,00 / 27,50");
    // The button is not pressed again: the new amount alone recomputes the sums, 3 × 50 × 3 months
    // = 450,00 and 500,00 − 450,00 = 50,00.
    f->editMjesPoOsig->SetText("50");
    EXPECT_EQ(provjera(), "3 / 50 / 450,00 / 500,00 / 50,00");
    f->editZaduzenje->SetText("x");
    EXPECT_EQ(txt(f->editRazlika->Text()), "500,00") << "an unreadable assessment counts 0";
    // The sums that follow are worked with 52,50, so the amount is put back.
    f->editMjesPoOsig->SetText("52,50");

    f->chboxPrvih9cifara->SetChecked(true);  // the tab filled again checks its first row's period
    racunaj("01.01.2023", "31.03.2023");
    // The paid sum grows by 50,00 to 550,00 while the count stays 3, so the assessment stays
    // 472,50 and the difference becomes 550,00 − 472,50 = 77,50.
    EXPECT_EQ(provjera(), "3 / 52,50 / 472,50 / 550,00 / 77,50") << "the branch's payment, not its holder";
    f->chboxPrvih9cifara->SetChecked(false);

    racunaj("01.01.2031", "31.01.2031");
    // One month with two insured and nothing paid: 2 × 52,50 = 105,00, and the difference is
    // negative.
    EXPECT_EQ(provjera(), "2 / 52,50 / 105,00 / 0,00 / -105,00");

    // A date counts as missing both when the field is empty and when it holds only the dots of the
    // date mask.
    for (const auto &[od, do_] : {std::pair{"", "31.03.2023"}, std::pair{"01.01.2023", "  .  .    "}}) {
        poruke.answer(mrOk);
        racunaj(od, do_);
        // The test has to stop here if no message came, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(poruke.requests().empty());
        EXPECT_EQ(txt(poruke.requests().back().text), "Provjerite datumska polja - nisu uneseni svi potrebni podaci!");
        EXPECT_EQ(poruke.requests().back().type, mtWarning);
    }
    nadji("");
    poruke.answer(mrOk);
    racunaj("01.01.2023", "31.03.2023");
    // Two messages come from the loop above and the third from this attempt.
    EXPECT_EQ(poruke.requests().size(), 3u) << "nor without a number";
    // The paid sum is still that of January 2031, so a refused check leaves the fields as they
    // were.
    EXPECT_EQ(txt(f->editUplaceno->Text()), "0,00") << "the last check stands";
}

TEST_F(KartonObveznika, MovingOntoAPaymentChecksItsPeriodOneWithoutLeavesItAlone)
{
    nadji(Zrno);
    tipka('2', {ssAlt});
    // Filling the tab puts the list on its first row, which already counts as moving onto a
    // payment.
    EXPECT_EQ(period(), "01.03.2023 - 31.03.2023") << "the first row's, as the tab is filled";
    EXPECT_EQ(provjera(), "2 / 52,50 / 105,00 / 20,00 / -85,00");
    TDataSet *uplate = lista(f->dbgUplate);
    // The last payment, 100, has no period, so the fields keep the dates of March.
    uplate->Last();
    testkit::pump();
    EXPECT_EQ(period(), "01.03.2023 - 31.03.2023");
    // Two steps back from the last row pass 1000 and come to rest on 500, the payment for January.
    // The check then gives 500,00 − 105,00 = 395,00.
    uplate->Prior();
    uplate->Prior();
    testkit::pump();
    EXPECT_EQ(period(), "01.01.2023 - 31.01.2023");
    EXPECT_EQ(provjera(), "2 / 52,50 / 105,00 / 500,00 / 395,00");
}

TEST_F(KartonObveznika, PickingTheStartSetsTheEndAMonthLaterLessADay)
{
    // The end is emptied so that the date checked below can only come from picking the start.
    f->cdePeriodDo->SetText("");
    // The order of the rows matters, because the fields carry over from one to the next. 15.01.
    // plus a month is 15.02., less a day 14.02.; 01.02.2024 gives 01.03. less a day, the 29th in a
    // leap year. The third row picks the end and has to leave the start of the second row alone.
    const struct {
        TSpeedButton *TMainForm1::*dugme;
        TDateTime datum;
        const char *period;
    } izbori[] = {
        {&TMainForm1::spbtnPeriodOd, EncodeDate(2023, 1, 15), "15.01.2023 - 14.02.2023"},
        {&TMainForm1::spbtnPeriodOd, EncodeDate(2024, 2, 1), "01.02.2024 - 29.02.2024"},
        {&TMainForm1::spbtnPeriodDo, EncodeDate(2024, 6, 30), "01.02.2024 - 30.06.2024"},
    };
    for (const auto &i : izbori) {
        WhenModal<TKalendarForm> kalendar([&](TKalendarForm *k) {
            k->Cal1->SetDate(i.datum);
            k->btnOK->Click();
        });
        (f->*i.dugme)->Click();
        testkit::pump();
        EXPECT_EQ(period(), i.period);
    }
}

TEST_F(KartonObveznika, NumberFieldsTakeDigitsAndOneCommaAsTyped)
{
    // The fields lie on this page, and a control on a hidden page cannot take the focus.
    f->PC->SetActivePageIndex(1);
    f->editBrOsig->SetFocus();
    f->editBrOsig->SetText("");
    // The second comma and the letter are dropped and the digits around them kept, which leaves
    // "1,23".
    testkit::typeText("1,2,a3");
    EXPECT_EQ(txt(f->editBrOsig->Text()), "1,23");
    f->editZaduzenje->SetFocus();
    // SetText fills the field with 16 characters, and the seventeenth, typed as a key, is not
    // taken.
    f->editZaduzenje->SetText("1234567890123456");
    testkit::typeText("7");
    EXPECT_EQ(f->editZaduzenje->Text().Length(), 16);
}

TEST_F(KartonObveznika, PaymentsAreGreenOrPinkByTheirSignAndPeriodsInForceInTheWindowColour)
{
    nadji(Zrno);
    // Collects the colour each row is painted in. The grid's own handler is kept in crtaj and
    // called first, so the brush read afterwards is the one it chose. The map is keyed by the
    // row's text in the given field, so rows with the same text share one entry, and the cell
    // painted last decides it.
    const auto boje = [](TDBGrid *g, const char *polje, const std::string &slika) {
        std::map<std::string, TColor> nadjene;
        const TDrawColumnCellEvent crtaj = g->OnDrawColumnCell;
        g->OnDrawColumnCell = [&](TObject *s, const TRect &r, int c, TColumn *k, TGridDrawState st) {
            crtaj(s, r, c, k, st);
            nadjene[txt(g->DataSource()->DataSet()->FieldByName(polje)->AsString())] = g->Canvas()->Brush()->Color();
        };
        // Taking the picture makes the grid paint, and only then does the handler run. The grid's
        // own handler is put back afterwards, so later painting no longer reaches the local map.
        testkit::screenshot(g, slika);
        g->OnDrawColumnCell = crtaj;
        return nadjene;
    };
    tipka('2', {ssAlt});
    lista(f->dbgUplate)->Last();  // the rows checked are not the current one
    std::map<std::string, TColor> uplate = boje(f->dbgUplate, "IZNOS", "karton-obveznika-uplate");
    EXPECT_EQ(uplate["-20"], RGB(255, 225, 225));
    EXPECT_EQ(uplate["500"], RGB(223, 244, 215));
    EXPECT_EQ(uplate["20"], RGB(223, 244, 215));
    tipka('5', {ssAlt});
    // The current row has a highlight of its own, so the list stands on 2015 while the colour of
    // 2020 is read, and is then moved to 2020 to read that of 2015.
    lista(f->dbgSvePrijave)->Last();
    std::map<std::string, TColor> periodi = boje(f->dbgSvePrijave, "TRA_OBV_POCDATUM", "karton-obveznika-prijave");
    EXPECT_EQ(periodi["01.01.2020"], clWindow);
    lista(f->dbgSvePrijave)->First();
    periodi = boje(f->dbgSvePrijave, "TRA_OBV_POCDATUM", "karton-obveznika-prijave");
    EXPECT_EQ(periodi["01.01.2015"], clActiveBorder);
}

// Shift+Ctrl+I on tab 2 edits the note alone: the header is off and the tabs stay; F8 saves it
// in a transaction of its own, F7 drops it, and a note the server refuses is told and kept.
TEST_F(KartonObveznika, TheControlNoteIsTheOneFieldItWrites)
{
    // Reads the note from the database and not from the form, so it tells what was really saved.
    // An empty note reads as '-'.
    const std::string napomena =
        std::string("select coalesce(atribut1, '-') from obveznici where obv_id = '") + Zrno + "'";
    // The note typed below has to start from an empty field, whatever the row held before.
    platioci::baza().rows(std::string("update obveznici set atribut1 = null where obv_id = '") + Zrno + "'");
    nadji(Zrno);
    tipka('I', {ssShift, ssCtrl});
    EXPECT_EQ(DMObv->ObvPoMBQuery->State(), dsBrowse) << "only on tab 2";
    tipka('2', {ssAlt});
    tipka('I', {ssShift, ssCtrl});
    ASSERT_EQ(DMObv->ObvPoMBQuery->State(), dsEdit);
    EXPECT_FALSE(f->Panel1->Enabled());
    EXPECT_FALSE(f->dbeKontrola->ReadOnly());
    EXPECT_TRUE(f->dbeKraciNaziv->ReadOnly());
    EXPECT_TRUE(f->spbtnKontrolaOK->Visible() && !f->spbtnKontrola->Visible());
    EXPECT_EQ(f->ActiveControl(), f->dbeKontrola);
    tipka('1', {ssAlt});
    bool dozvoljeno = true;
    // A click on a tab asks OnChanging before the page changes, so the handler is called by hand
    // and has to turn the answer to false. The Alt key above is checked through the page index.
    f->PC->OnChanging(f->PC, dozvoljeno);
    EXPECT_EQ(f->PC->ActivePageIndex(), 1);
    EXPECT_FALSE(dozvoljeno) << "no tab while the note is edited";
    testkit::typeText("Provjereno 03/2023");
    testkit::screenshot(f, "karton-obveznika-kontrola");
    tipka(VK_F8);
    EXPECT_EQ(DMObv->ObvPoMBQuery->State(), dsBrowse);
    EXPECT_EQ(jedno(napomena), "Provjereno 03/2023");
    EXPECT_TRUE(f->Panel1->Enabled() && f->dbeKontrola->ReadOnly());

    f->spbtnKontrola->Click();
    // The text is set but never saved, so after F7 the field has to show the note saved before.
    f->dbeKontrola->SetText("Odbaciti");
    tipka(VK_F7);
    EXPECT_EQ(DMObv->ObvPoMBQuery->State(), dsBrowse);
    EXPECT_EQ(txt(f->dbeKontrola->Text()), "Provjereno 03/2023");

    // The constraint makes the server itself refuse the update. It turns down this one value only;
    // rows with another note or none pass, so it can be added to the filled table.
    platioci::baza().rows("alter table obveznici add constraint test_kontrola check (atribut1 <> 'ODBIJENO')");
    f->spbtnKontrola->Click();
    f->dbeKontrola->SetText("ODBIJENO");
    poruke.answer(mrOk);
    f->spbtnKontrolaOK->Click();
    // Dropped before the checks, because the ASSERT below ends the test at once and would leave
    // the constraint in the database for the tests that follow.
    platioci::baza().rows("alter table obveznici drop constraint test_kontrola");
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(txt(poruke.requests()[0].text), "Promjena podataka nije izvršena !!");
    // After the refusal the row is still being edited and keeps its text, so the clerk can save
    // again without retyping. The second press below does just that.
    EXPECT_EQ(DMObv->ObvPoMBQuery->State(), dsEdit);
    EXPECT_EQ(txt(f->dbeKontrola->Text()), "ODBIJENO");
    EXPECT_EQ(jedno(napomena), "Provjereno 03/2023");
    f->spbtnKontrolaOK->Click();
    EXPECT_EQ(jedno(napomena), "ODBIJENO") << "saved once the server takes it";

    // closing while editing discards the note
    f->spbtnKontrola->Click();
    f->dbeKontrola->SetText("Nesačuvano");
    f->Close();
    testkit::pump();
    EXPECT_EQ(jedno(napomena), "ODBIJENO");
}

TEST_F(KartonObveznika, ADoubleClickOnAnInsuredOpensTheirCardAndTheRedButtonTheAssessments)
{
    nadji(Zrno);
    tipka('6', {ssAlt});
    // The last of the two active insured is chosen, so a card that opened on the first row instead
    // of the current one would be noticed.
    lista(f->dbgAktivni)->Last();
    f->dbgAktivni->OnDblClick(f->dbgAktivni);
    testkit::pump();
    ASSERT_TRUE(NadjiFormu<Tlickart>());
    EXPECT_EQ(txt(NadjiFormu<Tlickart>()->Osoba()->FieldByName("OSIG_ID")->AsString()), "9905000000004");
    // Closed here so that the check below can tell that the double click on an empty list opened
    // no card.
    NadjiFormu<Tlickart>()->Close();
    testkit::pump();

    nadji("4299550000001");  // no insured
    f->PC->SetActivePageIndex(7);
    f->PCChange(f->PC);
    f->dbgUnaprijed->OnDblClick(f->dbgUnaprijed);
    testkit::pump();
    EXPECT_FALSE(NadjiFormu<Tlickart>());

    f->bitbtnStanjeUplata->Click();
    testkit::pump();
    ASSERT_TRUE(NadjiFormu<TPregZaduz_UplataForm>());
    // The window of assessments takes over the number chosen on the card.
    EXPECT_EQ(NadjiFormu<TPregZaduz_UplataForm>()->Edit1->Text(), String("4299550000001"));
}

// Takes pictures only; what they show is not compared here.
TEST_F(KartonObveznika, Screenshot)
{
    nadji(Zrno);
    testkit::screenshot(f, "karton-obveznika");
    tipka('2', {ssAlt});
    testkit::screenshot(f, "karton-obveznika-uplate-provjera");
}

}  // namespace
