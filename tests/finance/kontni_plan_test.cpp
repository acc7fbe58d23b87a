// The chart of accounts: the account windows and their picks, the pairing window with its side
// buttons and code picks, and the automatic-posting scheme with its picks of the pairings of a
// kind and side. Saved and deleted rows are checked from a second connection: the session keeps
// a transaction open from its connection on, so only a commit makes them seen.
#include "findb.h"
#include "prozor.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "finance/AutoKnjiz.h"
#include "finance/DMFinansije.h"
#include "finance/KontSpajanje.h"
#include "finance/Konto.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_navigator.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "tests/codelists/modal.h"

#include <string>

namespace {

class KontniPlan : public ProzorTest {
protected:
    void SetUp() override
    {
        findb::spoji();
        findb::prozori();
    }
    void TearDown() override
    {
        for (int i = Screen->FormCount() - 1; i >= 0; --i)
            if (dynamic_cast<TKontniPlanForm *>(Screen->Forms(i)) || dynamic_cast<TAutoKnjizForm *>(Screen->Forms(i)))
                delete Screen->Forms(i);
        for (TOCIQuery *skup : {DMFinance->QueryKontSint, DMFinance->QueryKontAnalitik, DMFinance->QuerySpajKonta,
                                DMFinance->QueryAutoKnj}) {
            skup->Cancel();
            skup->SetFiltered(false);
            skup->Close();
        }
        EXPECT_EQ(dialogs_.unexpected(), 0);
    }

    // A new window of the class, as its menu item opens it.
    template <typename T>
    static T *otvori()
    {
        T *forma = nullptr;
        Localisation->CreateLocalisedForm(forma);
        forma->Show();
        testkit::pump();
        return forma;
    }
};

TEST_F(KontniPlan, AccountWindowsSaveAndDeleteRowsThroughThePlainNavigatorForAllToSee)
{
    const struct {
        TKontoForm *(*otvori)();
        const char *naslov, *tabela, *sifra, *opis, *status, *slika;
    } slucajevi[] = {
        {[]() -> TKontoForm * { return otvori<TKontoSint>(); }, "Konto sinteticki", "kontosint", "KONT_ID", "KONT_OPIS",
         "kont_status", "konto_sinteticki"},
        {[]() -> TKontoForm * { return otvori<TKontoAnalitik>(); }, "Konto analiticki", "konvrpet", "KONP_ID",
         "KONP_OPIS", "konp_status", "konto_analiticki"},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.tabela);
        TKontoForm *f = s.otvori();
        EXPECT_EQ(f->Caption(), String(s.naslov));
        EXPECT_EQ(f->FormStyle(), fsMDIChild);
        EXPECT_EQ(f->DBNavigator1->VisibleButtons(), AllNavigatorButtons);
        pritisni(f, nbInsert);
        f->Redovi()->FieldByName(s.sifra)->SetAsString("777");
        f->Redovi()->FieldByName(s.opis)->SetAsString("Novi konto");
        pritisni(f, nbPost);
        const std::string red = "from " + std::string(s.tabela) + " where " + s.sifra + " = '777'";
        EXPECT_EQ(findb::vrijednost("select " + std::string(s.status) + " || ' ' || (sysdatum is not null) " + red),
                  "1 true");
        testkit::screenshot(f, s.slika);
        dialogs_.answer(mrOk);
        pritisni(f, nbDelete);
        EXPECT_EQ(findb::vrijednost("select count(*) " + red), "0");
        f->Close();
        testkit::pump();
    }
}

TEST_F(KontniPlan, AccountPickReturnsTheCurrentCodeOnPrihvatiAndKeepsTheValueOnPonisti)
{
    String sifra = "staro";
    WhenModal<TKontoSint> prihvati([](TKontoSint *d) {
        EXPECT_NE(d->FormStyle(), fsMDIChild);
        ASSERT_TRUE(d->Redovi()->Locate("KONT_ID", "431", {}));
        d->btnPrihvati->Click();
    });
    KontoSintIzbor(sifra);
    EXPECT_EQ(sifra, String("431"));

    WhenModal<TKontoAnalitik> ponisti([](TKontoAnalitik *d) { d->btnPonisti->Click(); });
    KontoAnalitikIzbor(sifra);
    EXPECT_EQ(sifra, String("431"));
    EXPECT_EQ(NadjiFormu<TKontoAnalitik>(), nullptr);
}

// A cancelled pick writes an empty code: the row's code is cleared.
TEST_F(KontniPlan, PairingCodePicksFillTheRowAndACancelledPickEmptiesIt)
{
    TKontSpajanjeForm *f = otvori<TKontSpajanjeForm>();
    pritisni(f, nbInsert);
    WhenModal<TKontoSint> sintetika([](TKontoSint *d) {
        d->Redovi()->Locate("KONT_ID", "200", {});
        d->btnPrihvati->Click();
    });
    f->SpdBtnKontoSint->Click();
    EXPECT_EQ(f->Redovi()->FieldByName("kontosint_ksin_id")->AsString(), String("200"));

    f->Redovi()->FieldByName("kontovrpet_konp_id")->SetAsString("02");
    WhenModal<TKontoAnalitik> ponisti([](TKontoAnalitik *d) { d->btnPonisti->Click(); });
    f->SpdBtnKontoAnalitik->Click();
    EXPECT_TRUE(f->Redovi()->FieldByName("kontovrpet_konp_id")->IsNull());
}

TEST_F(KontniPlan, SideButtonsShowTheRowsSideAndGiveTheNextNewRowItsSide)
{
    TKontSpajanjeForm *f = otvori<TKontSpajanjeForm>();
    TDataSet *redovi = f->Redovi();
    ASSERT_TRUE(redovi->Locate("upa_id", 9001, {}));
    EXPECT_TRUE(f->RBPotrazna->Checked());
    ASSERT_TRUE(redovi->Locate("upa_id", 9002, {}));
    EXPECT_TRUE(f->RBDugovna->Checked());

    // chosen while browsing: the row keeps its side, the next new row takes the chosen one
    testkit::click(f->RBPotrazna);
    EXPECT_TRUE(f->RBPotrazna->Checked());
    EXPECT_EQ(redovi->State(), dsBrowse);
    EXPECT_EQ(redovi->FieldByName("upa_upis")->AsInteger(), 0);
    pritisni(f, nbInsert);
    EXPECT_EQ(redovi->FieldByName("upa_upis")->AsInteger(), 1);

    // chosen while entering: the row takes it; saving draws the key and commits
    testkit::click(f->RBDugovna);
    EXPECT_EQ(redovi->FieldByName("upa_upis")->AsInteger(), 0);
    redovi->FieldByName("vrstedok_dokv_id")->SetAsString("BA");
    redovi->FieldByName("kontosint_ksin_id")->SetAsString("431");
    testkit::screenshot(f, "spajanje_konta");
    pritisni(f, nbPost);
    EXPECT_EQ(redovi->State(), dsBrowse);
    const std::string kljuc = findb::vrijednost("select last_value from developer.s_uparivanja");
    EXPECT_EQ(findb::vrijednost("select vrstedok_dokv_id || kontosint_ksin_id || '/' || upa_upis from uparivanja "
                                "where upa_id = " +
                                kljuc),
              "BA431/0");
    findb::baza().rows("delete from uparivanja where upa_id = " + kljuc);
}

// "Spajanje konta" opens a window of its own at every command: a second one, opened on the rows
// the first shows, shows the current row's side at once.
TEST_F(KontniPlan, ASecondPairingWindowShowsTheCurrentRowsSide)
{
    TKontSpajanjeForm *prva = otvori<TKontSpajanjeForm>();
    ASSERT_TRUE(prva->Redovi()->Locate("upa_id", 9001, {}));
    TKontSpajanjeForm *druga = otvori<TKontSpajanjeForm>();
    EXPECT_TRUE(druga->RBPotrazna->Checked());
    EXPECT_FALSE(druga->RBDugovna->Checked());
}

TEST_F(KontniPlan, APairingSavedWithNoSideChosenStoresNoSide)
{
    DMFinance->QuerySpajKonta->SetFilter("upa_id = 0");
    DMFinance->QuerySpajKonta->SetFiltered(true);
    TKontSpajanjeForm *f = otvori<TKontSpajanjeForm>();
    ASSERT_FALSE(f->RBPotrazna->Checked() || f->RBDugovna->Checked());
    pritisni(f, nbInsert);
    f->Redovi()->FieldByName("vrstedok_dokv_id")->SetAsString("BB");
    pritisni(f, nbPost);
    const std::string kljuc = findb::vrijednost("select last_value from developer.s_uparivanja");
    EXPECT_EQ(
        findb::vrijednost("select coalesce(upa_upis::text, 'bez strane') from uparivanja where upa_id = " + kljuc),
        "bez strane");
    findb::baza().rows("delete from uparivanja where upa_id = " + kljuc);
}

// The scheme's credit pick offers the credit pairings of the row's kind as their joined codes;
// the debit pick does not offer them, and cancelling it empties the account.
TEST_F(KontniPlan, SchemePicksOfferThePairingsOfTheRowsKindAndSide)
{
    TAutoKnjizForm *f = otvori<TAutoKnjizForm>();
    TDataSet *redovi = f->Redovi();
    pritisni(f, nbInsert);
    redovi->FieldByName("vrstedok_dokv_id")->SetAsString("BB");
    WhenModal<TKontSpajanjeForm> potrazni([](TKontSpajanjeForm *d) {
        EXPECT_EQ(d->Redovi(), static_cast<TDataSet *>(d->QueryVratiKonto));
        EXPECT_EQ(d->Redovi()->RecordCount(), 1);
        EXPECT_EQ(d->Redovi()->FieldByName("konta")->AsString(), String("20001"));
        EXPECT_EQ(d->DBNavigator1->VisibleButtons(), TButtonSet({nbFirst, nbPrior, nbNext, nbLast, nbRefresh}));
        testkit::screenshot(d, "uparivanje_konta_izbor");
        d->btnPrihvati->Click();
    });
    f->SpdBtnKontoPot->Click();
    EXPECT_EQ(redovi->FieldByName("auto_pot")->AsString(), String("20001"));

    redovi->FieldByName("auto_dug")->SetAsString("staro");
    WhenModal<TKontSpajanjeForm> dugovni([](TKontSpajanjeForm *d) {
        EXPECT_FALSE(d->Redovi()->Locate("konta", "20001", {}));
        EXPECT_TRUE(d->Redovi()->Locate("konta", "43102", {}));
        d->btnPonisti->Click();
    });
    f->SpdBtnKontoDug->Click();
    EXPECT_TRUE(redovi->FieldByName("auto_dug")->IsNull());

    pritisni(f, nbPost);
    const std::string kljuc = findb::vrijednost("select last_value from developer.s_autoknjizenja");
    EXPECT_EQ(findb::vrijednost("select vrstedok_dokv_id || ' ' || auto_pot || ' ' || coalesce(auto_dug, '-') "
                                "from autoknjizenja where auto_id = " +
                                kljuc),
              "BB 20001 -");
    testkit::screenshot(f, "auto_knjizenje");
}

TEST_F(KontniPlan, AnEditedPairingOrSchemeRowIsSeenFromAnotherConnectionOncePosted)
{
    findb::baza().rows("insert into autoknjizenja (auto_id, vrstedok_dokv_id, auto_pot, sysdatum) "
                       "values (9101, 'BB', '20001', '2024-01-02')");
    TKontSpajanjeForm *spajanje = otvori<TKontSpajanjeForm>();
    ASSERT_TRUE(spajanje->Redovi()->Locate("upa_id", 9002, {}));
    pritisni(spajanje, nbEdit);
    spajanje->Redovi()->FieldByName("kontovrpet_konp_id")->SetAsString("01");
    pritisni(spajanje, nbPost);
    EXPECT_EQ(findb::vrijednost("select kontovrpet_konp_id from uparivanja where upa_id = 9002"), "01");

    TAutoKnjizForm *sema = otvori<TAutoKnjizForm>();
    ASSERT_TRUE(sema->Redovi()->Locate("auto_id", 9101, {}));
    pritisni(sema, nbEdit);
    sema->Redovi()->FieldByName("auto_dug")->SetAsString("43101");
    pritisni(sema, nbPost);
    // the time of the change is the edit's
    EXPECT_EQ(findb::vrijednost("select auto_dug || ' ' || (sysdatum > date '2024-01-02') from autoknjizenja "
                                "where auto_id = 9101"),
              "43101 true");
    findb::baza().rows("update uparivanja set kontovrpet_konp_id = '02' where upa_id = 9002");
    findb::baza().rows("delete from autoknjizenja where auto_id = 9101");
}

// Every menu command opens a scheme window of its own over the module's rows: closing one leaves
// the row another is entering.
TEST_F(KontniPlan, ClosingOneSchemeWindowKeepsTheRowAnotherIsEntering)
{
    TAutoKnjizForm *prvi = otvori<TAutoKnjizForm>();
    TAutoKnjizForm *drugi = otvori<TAutoKnjizForm>();
    pritisni(drugi, nbInsert);
    prvi->Close();
    testkit::pump();
    EXPECT_EQ(drugi->Redovi()->State(), dsInsert);
    drugi->Close();
    testkit::pump();
    EXPECT_FALSE(DMFinance->QueryAutoKnj->Active());
}

}  // namespace
