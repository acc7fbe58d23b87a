// "Organizacione jedinice" as an operator works it: the navigator by his rights, a unit shown
// with the names of its codes and its newest account, a new unit typed in and saved, the checks
// before a save, a duplicate and another refusal of the server, the picks of the codes, and the
// account editor behind its button.
#include "tests/codelists/modal.h"
#include "tests/codelists/okvir.h"
#include "orgdb.h"

#include "codelists/DMNomenklature.h"
#include "codelists/Djelatnosti.h"
#include "codelists/EntryPoints.h"
#include "codelists/opcine.h"
#include "codelists/zipkod.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciShowException.h"
#include "finance/EntryPoints.h"
#include "finance/TransRacuni.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DMOrgJedinice.h"
#include "shell/FSDBNav.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/Orgjedinica.h"
#include "shell/ZajednickeFje.h"
#include "shell/pergledorgjed.h"

#include <gtest/gtest.h>

namespace {

// The click runs inside SafeCall with the navigator as sender, so the tests judge a refused save
// by its messages and the data set's state and need no catch around the call.
void klik(Torgjed *f, TNavigateBtn button)
{
    Application->SafeCall(f->DBNavigator, [&] { f->DBNavigator->BtnClick(button); });
}

// The tests share one database and one data module. A test that commits a change to a unit another
// test reads has to put it back, and each test must leave the window closed or let the tear-down
// close it.
class Prozor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        glavniProzor();
        // Localisation and DMNomenkl are created only while still null, so this suite can also run
        // in a process where another one has already made them.
        if (!Localisation)
            CreateComponent(Localisation, Application);
        orgdb::spoji();
        if (!DMNomenkl)
            DMNomenkl = new TDMNomenkl(nullptr);
        RegisterCodeListEntryPoints();
        RegisterFinanceEntryPoints();
    }
    void SetUp() override
    {
        // Set anew for each test because the rights test switches the operator and would otherwise
        // leave the next one without editing buttons.
        KorisnickoIme = "OPERATER";
        JezikKorisnika = 1;
    }
    void TearDown() override
    {
        // This also runs after an ASSERT has cut a test short with the window still open. The
        // queued messages are pumped before the checks, so that what Close left pending is done by
        // then.
        if (Torgjed *f = NadjiFormu<Torgjed>()) {
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<Torgjed>(), nullptr) << "closing frees the window";
        EXPECT_FALSE(DMOrgJed->OrgJed->Active()) << "and closes its data sets";
    }

    // The window from the menu's way of opening it, on the unit with the code.
    static Torgjed *otvori(const char *sifra = "10101")
    {
        auto *f = static_cast<Torgjed *>(PrikaziFormu<Torgjed>("", true));
        testkit::pump();
        // ASSERT cannot be used in a function that returns a value, so a code that is not found is
        // recorded as a failure and the window is still returned, on whatever row it stands.
        EXPECT_TRUE(DMOrgJed->OrgJed->Locate("ORGJED_ID", sifra, {}));
        return f;
    }

    // The messages shown while `korak` ran.
    static std::vector<String> poruke(const std::function<void()> &korak)
    {
        testkit::DialogScript dialogs;
        // Up to three messages are answered with OK, and unused answers do no harm. Callers
        // compare the whole list, so a surplus message fails the test and an empty list means that
        // nothing was said.
        for (int i = 0; i < 3; ++i)
            dialogs.answer(mrOk);
        korak();
        std::vector<String> rekle;
        for (const auto &r : dialogs.requests())
            rekle.push_back(r.text);
        return rekle;
    }
};

// The operator's rights on the table decide the buttons; there is never a Delete.
TEST_F(Prozor, NavigatorByRightsAndTheAccountButtonForEveryone)
{
    struct Slucaj {
        const char *korisnik;
        TButtonSet gumbi;
    };
    // The sets are compared for equality and none contains nbDelete, so a Delete button would fail
    // each of the three cases. The editing cases add four buttons to these five.
    const TButtonSet pregled{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
    for (const Slucaj &s : {Slucaj{"OPERATER", pregled + TButtonSet{nbInsert, nbEdit, nbPost, nbCancel}},
                            Slucaj{"DEVELOPER", pregled + TButtonSet{nbInsert, nbEdit, nbPost, nbCancel}},
                            Slucaj{"NEPOZNATI", pregled}}) {
        SCOPED_TRACE(s.korisnik);
        // The operator is changed before the window opens, and the window is closed at the end of
        // the round, so each case judges a freshly opened one.
        KorisnickoIme = s.korisnik;
        Torgjed *f = otvori();
        EXPECT_EQ(f->DBNavigator->VisibleButtons(), s.gumbi);
        EXPECT_TRUE(f->spbtnDodajTrRacOrgJed->Enabled());
        EXPECT_TRUE(f->spbtnSifraOrgjed->Enabled());
        EXPECT_FALSE(f->spbtnSifraopcine->Enabled()) << "browsing";
        EXPECT_TRUE(f->dbeNazivorgjed->ReadOnly());
        f->Close();
        testkit::pump();
    }
    KorisnickoIme = "NEPOZNATI";
    Torgjed *f = otvori("10300");
    // The checks on the editor run in a callback. Were the editor never opened they would be
    // skipped silently, so the flag proves that the callback ran.
    bool otvoren = false;
    WhenModal<TTROrgJedForm> urednik([&](TTROrgJedForm *u) {
        otvoren = true;
        EXPECT_EQ(u->Redovi()->FieldByName("ORGJEDINICE_ORGJED_ID")->AsString(), "10300");
        u->Close();
    });
    f->spbtnDodajTrRacOrgJed->Click();
    EXPECT_TRUE(otvoren) << "the account button works without rights on the units";
}

// A unit shows the names of its municipality, activity and place, and its newest account.
TEST_F(Prozor, AUnitShowsItsNamesAndNewestAccount)
{
    // The window starts on a unit without accounts and then moves to 10300, so the names and the
    // account below must follow the current row and not just the opening.
    Torgjed *f = otvori("10101");
    EXPECT_EQ(f->dbcboTrRacuniOrgjed->Text(), "") << "a unit without accounts";
    ASSERT_TRUE(DMOrgJed->OrgJed->Locate("ORGJED_ID", "10300", {}));
    EXPECT_EQ(f->Caption(), "Organizacione jedinice");
    EXPECT_EQ(f->dbeNazivorgjed->Text(), "Zavod zdravstvenog osiguranja Tuzlanskog kantona");
    EXPECT_EQ(f->dbeNazivopcine->Text(), "Tuzla");
    EXPECT_EQ(f->dbeDjelatnost->Text(), "Obavezno socijalno osiguranje");
    EXPECT_EQ(f->editZIPkod->Text(), "75000");
    EXPECT_EQ(f->dbeNaselje->Text(), "Tuzla");
    // The expected account is read from the database instead of being written out, so the test
    // still holds when another account has become the newest. The label is built just as the combo
    // shows it: number, two spaces, bank in brackets.
    const dbtest::Rows najnoviji = orgdb::baza().rows(
        "select r.zavtr_id::text, r.zavtr_racun || '  (' || b.ban_naziv || ')' from developer.zavtransracuni r "
        "join developer.banke b on b.ban_id = r.banke_ban_id where r.orgjedinice_orgjed_id = '10300' "
        "order by r.sysdatum desc limit 1");
    ASSERT_EQ(najnoviji.size(), 1u);
    EXPECT_EQ(f->dbcboTrRacuniOrgjed->KeyValue().AsString(), String(najnoviji[0][0])) << "the newest account";
    EXPECT_EQ(f->dbcboTrRacuniOrgjed->Text(), String(najnoviji[0][1]));
    testkit::screenshot(f, "orgjedinice");
}

// A new unit is active with activity 753 and opens on its code; the typed postal number finds
// its place; the save writes the operator and commits.
TEST_F(Prozor, ANewUnitIsTypedInAndSaved)
{
    Torgjed *f = otvori();
    klik(f, nbInsert);
    ASSERT_EQ(DMOrgJed->OrgJed->State(), dsInsert);
    EXPECT_TRUE(f->dbcboStatussloga->Checked());
    EXPECT_EQ(f->dbeSIfradjelatnosti->Text(), "753");
    EXPECT_EQ(f->dbeDjelatnost->Text(), "Obavezno socijalno osiguranje");
    EXPECT_EQ(f->ActiveControl(), f->dbeSifraorgjed);
    EXPECT_FALSE(f->dbeSifraorgjed->ReadOnly());
    EXPECT_EQ(f->editZIPkod->Text(), "");
    EXPECT_FALSE(f->editZIPkod->ReadOnly());
    // An account has to refer to a stored unit, and this one is not stored yet; the unit pick
    // would leave the row being typed. The code picks, in contrast, become available.
    EXPECT_FALSE(f->spbtnDodajTrRacOrgJed->Enabled());
    EXPECT_FALSE(f->spbtnSifraOrgjed->Enabled());
    EXPECT_TRUE(f->spbtnSifraopcine->Enabled());
    EXPECT_FALSE(DMOrgJed->RacunJedneOrgJedQuery->Active()) << "no accounts yet";

    // The code has to be unused. The saved row is not removed afterwards, so other tests must not
    // count on 10906 being free.
    f->dbeSifraorgjed->SetText("10906");
    f->dbeNazivorgjed->SetText("Područni ured Ilijaš");
    f->dbeSifraopcine->SetText("068");
    EXPECT_EQ(f->dbeNazivopcine->Text(), "Ilijaš");
    // The operator types a postal number but the unit stores the id of the place: 71380 finds
    // Ilijaš and puts 7 into ZIP_ZIP_ID, the same 7 that the saved row shows below.
    f->editZIPkod->SetText("71380");
    EXPECT_EQ(f->dbeNaselje->Text(), "Ilijaš");
    EXPECT_EQ(DMOrgJed->OrgJed->FieldByName("ZIP_ZIP_ID")->AsInteger(), 7);
    f->dbeTelefon->SetText("033400100");
    EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{});
    EXPECT_EQ(DMOrgJed->OrgJed->State(), dsBrowse);
    // Once saved, the code is locked again; it could be typed only while the unit was new.
    EXPECT_TRUE(f->dbeSifraorgjed->ReadOnly());
    EXPECT_EQ(orgdb::baza().rows("select orgjed_naziv, opcine_opc_id, zip_zip_id::text, djelatnosti_dje_id, "
                                 "orgjed_status, korisnik from developer.orgjedinice where orgjed_id = '10906'"),
              (dbtest::Rows{{"Područni ured Ilijaš", "068", "7", "753", "1", "OPERATER"}}));
    EXPECT_EQ(f->dbeKorisnik->Text(), "OPERATER");
}

// The checks in their order, each with its field focused; the unit stays in edit.
TEST_F(Prozor, ChecksBeforeTheSave)
{
    Torgjed *f = otvori("10101");
    klik(f, nbEdit);
    struct Slucaj {
        std::function<void()> upisi;
        const char *poruka;
        TWinControl *fokus;
    };
    // The cases build on each other and must keep their order: each mends what the one before
    // broke, so a single field is wrong at a time. The municipality goes from empty ("morate
    // unijeti") to 999, which does not exist ("nije ispravna"), and then to 001, where the postal
    // number takes over as the wrong one.
    const Slucaj slucajevi[] = {
        {[&] { f->dbeNazivorgjed->SetText(""); }, "Polje NAZIV ORG.JEDINICE morate unijeti !!", f->dbeNazivorgjed},
        {[&] {
             f->dbeNazivorgjed->SetText("Područni ured Bihać");
             f->dbeSifraopcine->SetText("");
         },
         "Polje OPĆINA morate unijeti !!", f->dbeSifraopcine},
        {[&] { f->dbeSifraopcine->SetText("999"); }, "Vrijednost u polju OPĆINA nije ispravna !!", f->dbeSifraopcine},
        {[&] {
             f->dbeSifraopcine->SetText("001");
             f->editZIPkod->SetText("99999");
         },
         "Vrijednost u polju MJESTO nije ispravna !!", f->editZIPkod},
        {[&] {
             f->editZIPkod->SetText("77000");
             f->dbeSIfradjelatnosti->SetText("99");
         },
         "Vrijednost u polju DJELATNOST nije ispravna !!", f->dbeSIfradjelatnosti},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        s.upisi();
        // Exactly one message is expected, then the focus on the field at fault and a data set
        // still in dsEdit, which the next case needs to go on typing.
        EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{s.poruka});
        EXPECT_EQ(f->ActiveControl(), s.fokus);
        EXPECT_EQ(DMOrgJed->OrgJed->State(), dsEdit);
    }
    // Cancel throws away the edits of all the cases, so unit 10101 stays as stored. In the new
    // unit the code, name and municipality are all empty, yet just the code is reported: the
    // checks stop at the first failure.
    klik(f, nbCancel);
    klik(f, nbInsert);
    EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{"Polje ŠIFRA morate unijeti !!"});
    EXPECT_EQ(f->ActiveControl(), f->dbeSifraorgjed);
}

// Next while editing saves first: with the name emptied it stops on the row with the message.
TEST_F(Prozor, NextWhileEditingChecksFirst)
{
    Torgjed *f = otvori("10101");
    klik(f, nbEdit);
    f->dbeNazivorgjed->SetText("");
    EXPECT_EQ(poruke([&] { klik(f, nbNext); }), std::vector<String>{"Polje NAZIV ORG.JEDINICE morate unijeti !!"});
    EXPECT_EQ(DMOrgJed->OrgJed->State(), dsEdit);
    EXPECT_EQ(DMOrgJed->OrgJed->FieldByName("ORGJED_ID")->AsString(), "10101");
    f->dbeNazivorgjed->SetText("Područni ured Bihać (novi naziv)");
    // With a name typed in, the same click saves without a message and moves on. The separate
    // session reads the new name, so the save was also committed.
    EXPECT_EQ(poruke([&] { klik(f, nbNext); }), std::vector<String>{});
    EXPECT_EQ(orgdb::baza().value("select orgjed_naziv from developer.orgjedinice where orgjed_id = '10101'"),
              "Područni ured Bihać (novi naziv)");
    EXPECT_EQ(DMOrgJed->OrgJed->State(), dsBrowse);
    EXPECT_NE(DMOrgJed->OrgJed->FieldByName("ORGJED_ID")->AsString(), "10101") << "and then moved on";
    // The old name is put back because the test of closing with a pending change expects to find
    // it in unit 10101.
    orgdb::baza().rows(
        "update developer.orgjedinice set orgjed_naziv = 'Područni ured Bihać' where orgjed_id = '10101'");
}

// A code that exists is told by name; any other refusal of the server is shown and logged; the
// unit stays in insert or edit either way.
TEST_F(Prozor, ServerRefusalsAreShown)
{
    Torgjed *f = otvori();
    klik(f, nbInsert);
    // Name and municipality are filled in so that the checks before the save pass and the existing
    // code 10101 is the one thing left to refuse.
    f->dbeSifraorgjed->SetText("10101");
    f->dbeNazivorgjed->SetText("Druga jedinica");
    f->dbeSifraopcine->SetText("001");
    EXPECT_EQ(poruke([&] { klik(f, nbPost); }),
              std::vector<String>{"Organizaciona jedinica 10101 već postoji u bazi !!"});
    EXPECT_EQ(DMOrgJed->OrgJed->State(), dsInsert);
    // The refused row is still pending, so it is cancelled before the window moves to another
    // unit.
    klik(f, nbCancel);

    ASSERT_TRUE(DMOrgJed->OrgJed->Locate("ORGJED_ID", "10101", {}));
    klik(f, nbEdit);
    // Written to the field directly and not through the edit control, so that the letters get as
    // far as the server and its check on the column refuses them.
    DMOrgJed->OrgJed->FieldByName("ORGJED_TEL")->SetAsString("nije broj");  // the column takes digits
    String prikazano;
    // The replacement handler keeps the message for the test, which is why no message box is
    // expected. It refers to a local variable, so the former handler has to be restored before the
    // test ends.
    const TOCIExceptionHandler stari = SetOCIExceptionHandler([&](const Exception &e) { prikazano = e.Message; });
    EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{});
    SetOCIExceptionHandler(stari);
    EXPECT_NE(Pos("ORA-", prikazano), 0) << prikazano.toUtf8();
    EXPECT_EQ(DMOrgJed->OrgJed->State(), dsEdit);
    EXPECT_NE(orgdb::tekstLoga().find("Unit: OrgJedinica, Procedura: DBNavigatorBeforeAction"), std::string::npos);
    klik(f, nbCancel);
}

// Closing with a unit half changed drops the change without a word; without a connection the
// window opens empty.
TEST_F(Prozor, ClosingDropsAPendingChangeAndNoSessionOpensEmpty)
{
    Torgjed *f = otvori("10101");
    klik(f, nbEdit);
    f->dbeNazivorgjed->SetText("Nedovršena promjena");
    EXPECT_EQ(poruke([&] {
                  f->Close();
                  testkit::pump();
              }),
              std::vector<String>{});
    // The stored name is read over the other session, which shows that closing neither posted nor
    // committed the typed text.
    EXPECT_EQ(orgdb::baza().value("select orgjed_naziv from developer.orgjedinice where orgjed_id = '10101'"),
              "Područni ured Bihać");

    TDataModule1 *sesija = DataModule1;
    // The shared module is hidden only while the window opens and is put back before the checks,
    // because later tests need its session. The first window is already closed here, so f can take
    // the new one.
    DataModule1 = nullptr;
    f = static_cast<Torgjed *>(PrikaziFormu<Torgjed>("", true));
    testkit::pump();
    DataModule1 = sesija;
    EXPECT_FALSE(DMOrgJed->OrgJed->Active());
    EXPECT_FALSE(f->DSOrgJed->Enabled());
}

// The code picks write the chosen code; the place picked stays the unit's place even where
// several places share its postal number.
TEST_F(Prozor, PicksOfTheCodes)
{
    Torgjed *f = otvori("10101");
    {
        // Each hook lives in its own block, so it is gone before the next dialog opens.
        WhenModal<Tpregledorgjedform> jedinica([](Tpregledorgjedform *d) {
            ASSERT_TRUE(d->DSPregledOrgJed->DataSet()->Locate("ORGJED_ID", "10300", {}));
            d->SetModalResult(mrOk);
        });
        f->spbtnSifraOrgjed->Click();
        // In browsing, the unit pick changes no data: it moves the window to the chosen unit, so
        // the code picks below work on 10300 and not on 10101.
        EXPECT_EQ(DMOrgJed->OrgJed->FieldByName("ORGJED_ID")->AsString(), "10300");
    }
    // The code picks are disabled while browsing, so the unit goes into edit first.
    klik(f, nbEdit);
    {
        WhenModal<TopcineForm> opcina([](TopcineForm *o) {
            ASSERT_TRUE(o->Upit()->Locate("opc_id", "065", {}));
            o->btnOK->Click();
        });
        f->spbtnSifraopcine->Click();
        EXPECT_EQ(f->dbeSifraopcine->Text(), "065");
        EXPECT_EQ(f->dbeNazivopcine->Text(), "Centar Sarajevo");
    }
    {
        WhenModal<TZipForm> mjesto([](TZipForm *z) {
            // The place is picked by id because 71000 alone does not identify it. Were the unit's
            // place looked up again from the number, it could land on another one; hence the check
            // that ZIP_ZIP_ID is 3 and the name is Novi Grad.
            ASSERT_TRUE(z->Upit()->Locate("zip_id", 3, {}));
            z->btnOK->Click();
        });
        f->spbtnZIPkod->Click();
        EXPECT_EQ(f->editZIPkod->Text(), "71000");
        EXPECT_EQ(f->dbeNaselje->Text(), "Sarajevo - Novi Grad");
        EXPECT_EQ(DMOrgJed->OrgJed->FieldByName("ZIP_ZIP_ID")->AsInteger(), 3);
    }
    {
        WhenModal<TDjelatnostiForm> djelatnost([](TDjelatnostiForm *d) {
            ASSERT_TRUE(d->Upit()->Locate("dje_id", "75", {}));
            d->btnOK->Click();
        });
        f->spbtnSifradjelatnosti->Click();
        EXPECT_EQ(f->dbeSIfradjelatnosti->Text(), "75");
    }
    // The highlight hangs on the screen's focus handler, which is demanded only while the window
    // is active; in an inactive window the check passes without it.
    EXPECT_TRUE(bool(Screen->OnActiveControlChange) || !f->Active()) << "the focus highlight is back";
    // The picked codes are dropped, so unit 10300 keeps its stored ones for the other tests.
    klik(f, nbCancel);
}

// The account button (or Alt+T) opens the unit's account editor on a new account; the account
// saved there is the one the combo shows afterwards.
TEST_F(Prozor, TheAccountButtonOpensTheUnitsAccounts)
{
    Torgjed *f = otvori("10300");
    WhenModal<TTROrgJedForm> urednik([](TTROrgJedForm *u) {
        TDataSet *red = u->Redovi();
        // The editor opens with a new row begun and the unit's code filled in, leaving the bank
        // and the number to be entered.
        ASSERT_EQ(red->State(), dsInsert);
        EXPECT_EQ(red->FieldByName("ORGJEDINICE_ORGJED_ID")->AsString(), "10300");
        red->FieldByName("BANKE_BAN_ID")->SetAsString("161");
        red->FieldByName("ZAVTR_RACUN")->SetAsString("1610000000000077");
        Application->SafeCall(u->DBNavigator, [&] { u->DBNavigator->BtnClick(nbPost); });
        EXPECT_EQ(red->State(), dsBrowse);
        u->Close();
    });
    testkit::DialogScript dialogs;  // the editor saves without a word
    WORD alt = 'T';
    // The key is passed by reference, and 0 afterwards means that the window has used it up. The
    // call returns once the callback has closed the editor, so the account can be looked up right
    // after it.
    f->FormKeyDown(f, alt, TShiftState{ssAlt});
    EXPECT_EQ(alt, 0);
    EXPECT_TRUE(dialogs.requests().empty());
    // The new id is not known beforehand, so it is looked up by account number. Finding it over
    // the separate session also shows that the editor committed the row.
    const String novi = String(
        orgdb::baza().value("select zavtr_id from developer.zavtransracuni where zavtr_racun = '1610000000000077'"));
    ASSERT_FALSE(novi.IsEmpty());
    EXPECT_EQ(f->dbcboTrRacuniOrgjed->KeyValue().AsString(), novi);
    EXPECT_NE(Pos("1610000000000077", f->dbcboTrRacuniOrgjed->Text()), 0);
    // Removed so that unit 10300 has the same accounts as before the test.
    orgdb::baza().rows("delete from developer.zavtransracuni where zavtr_racun = '1610000000000077'");
}

}  // namespace
