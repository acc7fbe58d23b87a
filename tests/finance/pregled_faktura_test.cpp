// The invoice browser: the pick of the header windows lists its caller's kind until the clerk
// searches, a search narrows by kind, client, account, number and dates (the period without its
// end days, the account whole), the client and account picks follow the kind, and Cancel picks
// nothing. From the menu it is a window of its own.
#include "findb.h"

#include "codelists/PregledZdrUstanova.h"
#include "dataaccess/OciQuery.h"
#include "finance/PregledFaktura.h"
#include "finance/PregledKomitenata.h"
#include "finance/TransRacuni.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/ZajednickeFje.h"
#include "tests/codelists/modal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Kljucevi = std::set<int>;

// Invoices of every kind of the list (and BI, which it has no entry for), with their dates,
// accounts and numbers.
const char *const Fakture = R"(
    insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, dok_dospjecedatum,
      dok_knjizenjedatum, orgjedinice_org_id, komitenti_kom_id, dok_transracun, dok_iznos)
    values (9601, 'PF-101', 'BB', '2024-03-01', '2024-04-01', '2024-03-01', '10902', '0691201', '123', 10),
           (9602, 'PF-102', 'BB', '2024-03-02', '2024-04-02', '2024-03-02', '10902', '0691201', '1234', 20),
           (9603, 'PF-201', 'BA', '2024-03-30', null, '2024-03-30', '10902', '0690501', null, 30),
           (9604, 'PF-301', 'BD', '2024-03-31', null, '2024-03-31', '10902', '0691201', null, 40),
           (9605, 'PF-401', 'BC', '2024-02-29', null, '2024-02-29', '10902', 'K0001', '123', 50),
           (9606, 'PF-501', 'BI', '2024-03-15', null, '2024-03-15', '10902', 'K0004', null, 60),
           (9607, 'PF-601', 'BH', '2024-03-15', null, '2024-03-15', '10902', 'K0002', null, 70),
           (9608, 'PF-701', 'CA', '2024-04-01', null, '2024-04-01', '10902', 'K0003', null, 80);)";

// The browser's rows among the invoices above.
Kljucevi prikazano(TPregledFakturaForm *f)
{
    // The walk moves the data set's cursor to its end, so a test that needs a current row must
    // Locate it afterwards. A set also makes the comparison independent of the list's sort order.
    Kljucevi k;
    TDataSet *lista = f->QueryPregledFaktura;
    // Only keys 9601 to 9699 count, so other invoices in the database cannot upset the expected
    // sets.
    for (lista->First(); !lista->Eof(); lista->Next())
        if (const int id = lista->FieldByName("DOK_ID")->AsInteger(); id > 9600 && id < 9700)
            k.insert(id);
    return k;
}

// The invoices are inserted once for the suite and the tests only read them, so the order of the
// tests does not matter. Each test gets its own dialog script.
class PregledFaktura : public ::testing::Test {
protected:
    // The connection comes first, because the rows are inserted through it.
    static void SetUpTestSuite()
    {
        findb::spoji();
        findb::prozori();
        findb::baza().rows(Fakture);
    }
    // A message box that no test step asked for fails the test here, even when its own
    // expectations held.
    void TearDown() override { EXPECT_EQ(dialogs_.unexpected(), 0); }

    // FakturaIzbor from a header of the kind, with the step run in the dialog.
    static bool izaberi(const char *vrsta, double &kljuc, const std::function<void(TPregledFakturaForm *)> &korak)
    {
        // The step has to be registered before the call, because FakturaIzbor returns only once
        // its dialog is closed. The step therefore has to end the dialog itself, by OK or Cancel.
        WhenModal<TPregledFakturaForm> kada(korak);
        return FakturaIzbor(vrsta, kljuc);
    }

    testkit::DialogScript dialogs_;
};

TEST_F(PregledFaktura, TheCallersKindUntilASearchThenTheChosenInvoice)
{
    double kljuc = 0;
    EXPECT_TRUE(izaberi("BB", kljuc, [](TPregledFakturaForm *f) {
        EXPECT_EQ(f->Caption(), String("Pregled Faktura"));
        EXPECT_FALSE(f->Panel1->Visible());  // no "Izlaz" in the pick
        EXPECT_EQ(prikazano(f), (Kljucevi{9601, 9602}));
        // The search with empty boxes drops the caller's "BB" too: the two invoices become all
        // eight, including 9606 of kind BI, which the kind list cannot choose.
        testkit::click(f->BitBtnTrazi);
        EXPECT_EQ(prikazano(f), (Kljucevi{9601, 9602, 9603, 9604, 9605, 9606, 9607, 9608}));
        // OK takes the current row, so the row is located after prikazano has moved the cursor.
        ASSERT_TRUE(f->QueryPregledFaktura->Locate("DOK_ID", 9606, {}));
        EXPECT_EQ(f->QueryPregledFaktura->FieldByName("NAZIVKOM")->AsString(), String("Medicus"));
        EXPECT_EQ(f->EBrDok->Text(), String("PF-501"));  // the collapsed number follows the row
        // Compared with the record count and not with 8, since the list may hold invoices other
        // than those of this test.
        EXPECT_EQ(f->stBrojslogova->Caption(), IntToStr(f->QueryPregledFaktura->RecordCount()));
        testkit::screenshot(f, "pregled_faktura");
        f->btnOK->Click();
    }));
    // The key returned is that of a BI invoice although the caller asked for BB: after a search
    // the pick is not held to the caller's kind.
    EXPECT_EQ(kljuc, 9606);
    EXPECT_EQ(NadjiFormu<TPregledFakturaForm>(), nullptr);

    // A value that is no invoice of the test shows that Cancel leaves the caller's variable
    // untouched instead of zeroing it.
    kljuc = 7;
    EXPECT_FALSE(izaberi("BB", kljuc, [](TPregledFakturaForm *f) { f->btnCancel->Click(); }));
    EXPECT_EQ(kljuc, 7);
}

// Each search box narrows; a void one narrows nothing.
TEST_F(PregledFaktura, TheSearchNarrowsByEachBox)
{
    double kljuc = 0;
    izaberi("", kljuc, [](TPregledFakturaForm *f) {
        // Opening the large search panel turns the number box from a display of the current row
        // into an empty, editable search box.
        testkit::click(f->SpdBtnSve);
        EXPECT_TRUE(f->PSearchBig->Height() > 200);
        EXPECT_FALSE(f->EBrDok->ReadOnly());
        EXPECT_EQ(f->EBrDok->Text(), String());
        // Each case fills its boxes and names the invoices left. For the period 1 to 31 March,
        // 9601 and 9604 lie on the end days and drop out, while 9602, 9603, 9606 and 9607 stay.
        // Account "123" finds 9601 and 9605 but not 9602, whose account is "1234".
        const struct {
            const char *opis;
            std::function<void()> postavi;
            Kljucevi nadjeno;
        } slucajevi[] = {
            {"the period leaves out its end days",
             [f] {
                 f->RadioButton2->SetChecked(true);
                 f->EDatumOd->SetDate(EncodeDate(2024, 3, 1));
                 f->EDatumDo->SetDate(EncodeDate(2024, 3, 31));
             },
             {9602, 9603, 9606, 9607}},
            {"a day", [f] { f->Edit11->SetDate(EncodeDate(2024, 3, 15)); }, {9606, 9607}},
            {"the account whole", [f] { f->ERacun->SetText("123"); }, {9601, 9605}},
            {"the number's beginning", [f] { f->EBrDok->SetText("PF-1"); }, {9601, 9602}},
            {"the due date", [f] { f->EDatDosp->SetDate(EncodeDate(2024, 4, 2)); }, {9602}},
            {"the booking date", [f] { f->EDatKnjiz->SetDate(EncodeDate(2024, 3, 31)); }, {9604}},
            {"the kind",
             [f] {
                 // The handler is called by hand after the index is set, so that the choice takes
                 // effect as it would for the clerk. Only 9608, of kind CA, is left.
                 f->ComboBox1->SetItemIndex(7);  // "Izlazne fakture"
                 f->ComboBox1->OnChange(f->ComboBox1);
             },
             {9608}},
            {"the client and the kind",
             [f] {
                 // Client 0691201 also has 9604, but that is of kind BD, so the kind has to narrow
                 // the result to 9601 and 9602.
                 f->ComboBox1->SetItemIndex(2);
                 f->ComboBox1->OnChange(f->ComboBox1);
                 f->EKomitent->SetText("0691201");
             },
             {9601, 9602}},
        };
        for (const auto &s : slucajevi) {
            // Boxes are cleared before each case, otherwise the conditions would add up from case
            // to case.
            testkit::click(f->BitBtnObrisi);
            // The first case switches to the period with the other radio button; this takes the
            // choice back for the cases after it.
            f->RadioButton1->SetChecked(true);
            s.postavi();
            testkit::click(f->BitBtnTrazi);
            EXPECT_EQ(prikazano(f), s.nadjeno) << s.opis;
        }
        // The last case typed only the client's code; the name beside it was filled in by the
        // window.
        EXPECT_EQ(f->Edit5->Text(), String("Poliklinika Novi Grad"));
        testkit::screenshot(f, "pregled_faktura_pretraga");

        // "Obriši polja" empties the boxes and chooses "Svi" again; the list stays until searched
        testkit::click(f->BitBtnObrisi);
        EXPECT_EQ(f->ComboBox1->ItemIndex(), 0);
        // The kind searched for is a static member, shared by all windows of this class, so
        // clearing has to reset it as well as the combo box.
        EXPECT_EQ(TPregledFakturaForm::VrstaPretrage, String());
        EXPECT_EQ(f->EKomitent->Text() + f->EBrDok->Text(), String());
        // Without a kind there is no telling which pick to open, so the client button is disabled.
        EXPECT_FALSE(f->SpdBtnKomitent->Enabled());
        // Still the result of the last case, because no search has run since the boxes were
        // cleared.
        EXPECT_EQ(prikazano(f), (Kljucevi{9601, 9602}));
        testkit::click(f->SpeedButton2);
        EXPECT_TRUE(f->EBrDok->ReadOnly());
        f->btnCancel->Click();
    });
}

// "Faktura za detaširane" picks among clients and their accounts; the institution kinds among
// institutions.
TEST_F(PregledFaktura, ThePicksFollowTheKind)
{
    double kljuc = 0;
    izaberi("", kljuc, [](TPregledFakturaForm *f) {
        testkit::click(f->SpdBtnSve);
        f->ComboBox1->SetItemIndex(8);
        f->ComboBox1->OnChange(f->ComboBox1);
        EXPECT_EQ(TPregledFakturaForm::VrstaPretrage, String("BH"));
        // The handler stays registered until the end of the enclosing step, so it is in place when
        // the button below opens the modal pick.
        WhenModal<TPregKomForm> komitent([](TPregKomForm *d) {
            ASSERT_TRUE(d->Lista()->Locate("KOM_ID", "K0002", {}));
            d->btnOK->Click();
        });
        f->SpdBtnKomitentClick(f->SpdBtnKomitent);
        EXPECT_EQ(f->EKomitent->Text(), String("K0002"));
        EXPECT_EQ(f->Edit5->Text(), String("ORTOPEDIJA Plus"));
        // The class name is copied out while the dialog is open and checked after it has closed.
        String vlasnik;
        WhenModal<TTransRacuniForm> racun([&vlasnik](TTransRacuniForm *d) {
            vlasnik = d->Opis().Klasa;
            d->SetModalResult(mrCancel);
        });
        f->SpeedButton3Click(f->SpeedButton3);
        EXPECT_EQ(vlasnik, String("TTRKomitForm"));

        f->ComboBox1->SetItemIndex(1);
        f->ComboBox1->OnChange(f->ComboBox1);
        // A client chosen under one kind may not belong to the next, so changing the kind empties
        // the box.
        EXPECT_EQ(f->EKomitent->Text(), String());
        WhenModal<TPregZdrUstForm> ustanova([](TPregZdrUstForm *d) { d->btnCancel->Click(); });
        f->SpdBtnKomitentClick(f->SpdBtnKomitent);
        f->btnCancel->Click();
    });
}

TEST_F(PregledFaktura, FromTheMenuAWindowWithIzlaz)
{
    // Shown without blocking, unlike the pick, so the test drives the window directly and needs no
    // modal step.
    auto *f = PrikaziFormu<TPregledFakturaForm>("", true);
    testkit::pump();
    EXPECT_TRUE(f->Panel1->Visible());
    EXPECT_EQ(f->Button1->Caption(), String("Izlaz"));
    testkit::click(f->Button1);
    // Messages are pumped before the window is looked up, so that its closing is complete; f must
    // not be used from here on.
    testkit::pump();
    EXPECT_EQ(NadjiFormu<TPregledFakturaForm>(), nullptr);
}

}  // namespace
