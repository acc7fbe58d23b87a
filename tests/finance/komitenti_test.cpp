// The client pick and the client register. The pick: the active clients, searched by one column (text anywhere in any letter case),
// the five values of the accepted client, and nothing returned on Cancel or from an empty list.
#include "findb.h"
#include "../codelists/okvir.h"
#include "../programdb/odbijanje.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciDBTransaction.h"
#include "finance/DMFinansije.h"
#include "finance/Komitenti.h"
#include "finance/PregledKomitenata.h"
#include "finance/TransRacuni.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/keyboard.h"
#include "shell/FSDBNav.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"
#include "tests/codelists/modal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Sifre = std::vector<std::string>;

// The strings start as one-letter markers, so a pick that writes nothing can be told from one that
// writes empty texts.
struct Komitent {
    bool ok;
    String sifra = "s", naziv = "n", adresa = "a", grad = "g", drzava = "d";
};

// Runs the client pick from call to return. Each test hands izaberi() a step that works the open
// dialog; afterwards TearDown checks that the pick left no form, no open list and no message box
// behind.
class IzborKomitenta : public ::testing::Test {
protected:
    void SetUp() override { findb::spoji(); }
    void TearDown() override
    {
        EXPECT_EQ(PregKomForm, nullptr);
        EXPECT_FALSE(TPregKomForm::OpisPregleda().Lista()->Active());
        EXPECT_EQ(dialogs_.requests().size(), 0u);
    }

    // KomitentIzbor returns after the dialog has closed, so the step is registered before the call
    // and has to close the dialog itself, by Cancel, OK or a double click.
    static Komitent izaberi(const std::function<void(TPregKomForm *)> &korak)
    {
        WhenModal<TPregKomForm> kada(korak);
        Komitent k{};
        k.ok = KomitentIzbor(k.sifra, k.naziv, k.adresa, k.grad, k.drzava);
        return k;
    }

    // The clients of the fixture the list shows: other tests add clients of their own.
    static Sifre prikazano(TPregKomForm *dialog)
    {
        static const Sifre izFixturea = {"K0001", "K0002", "K0003", "K0004", "K0009"};
        Sifre sifre;
        TDataSet *lista = dialog->Lista();
        // Walks the list in its own order, so comparing the result checks the order of the rows
        // too. The cursor ends past the last row; a test that needs a certain row has to position
        // it again.
        for (lista->First(); !lista->Eof(); lista->Next()) {
            const std::string sifra = lista->FieldByName("KOM_ID")->AsString().toUtf8();
            if (std::find(izFixturea.begin(), izFixturea.end(), sifra) != izFixturea.end())
                sifre.push_back(sifra);
        }
        return sifre;
    }

    static void trazi(TPregKomForm *dialog, const char *polje, const char *vrijednost)
    {
        dialog->cmboPolje->SetItemIndex(dialog->cmboPolje->Items()->IndexOf(polje));
        dialog->cmboPolje->OnChange(dialog->cmboPolje);
        // The filter button stays down between searches and a second click would release it. In a
        // run of searches the first one presses it and the later ones leave it alone.
        if (!dialog->spbtnFilter->Down())
            testkit::click(dialog->spbtnFilter);
        dialog->editVrijednost->SetText(vrijednost);
    }

    testkit::DialogScript dialogs_;
};

TEST_F(IzborKomitenta, SearchFindsTheValueAnywhereInAnyLetterCaseAmongActiveClients)
{
    const Komitent k = izaberi([](TPregKomForm *dialog) {
        EXPECT_EQ(dialog->Caption(), String("Pregled komitenata"));
        std::vector<String> naslovi;
        for (int i = 0; i < dialog->cmboPolje->Items()->Count(); ++i)
            naslovi.push_back(dialog->cmboPolje->Items()->Strings(i));
        EXPECT_EQ(naslovi,
                  (std::vector<String>{"Šifra komitenta", "Naziv komitenta", "Adresa", "Grad", "Šifra države"}));
        EXPECT_TRUE(dialog->cmboPolje->Focused());
        EXPECT_EQ(prikazano(dialog), (Sifre{"K0001", "K0002", "K0003", "K0004"}));  // not the closed K0009

        // With letter case ignored, "PED" is in both "Ortoped d.o.o." and "ORTOPEDIJA Plus", while
        // "iJa p" spans the space in the second and finds K0002 alone. The value with quotes and
        // an "or" has to be compared as text; read as a condition it would let rows through.
        struct Slucaj {
            const char *polje, *vrijednost;
            Sifre nadjeno;
        } slucajevi[] = {
            {"Naziv komitenta", "PED", {"K0001", "K0002"}},
            {"Naziv komitenta", "iJa p", {"K0002"}},
            {"Naziv komitenta", "d'o", {"K0003"}},  // the quote is a letter of the value
            {"Naziv komitenta", "x') or ('1' = '1", {}},
            {"Grad", "ünch", {"K0004"}},
            {"Šifra države", "9", {"K0003"}},
            {"Naziv komitenta", "komitent", {}},  // the closed client is never offered
        };
        for (const Slucaj &s : slucajevi) {
            trazi(dialog, s.polje, s.vrijednost);
            EXPECT_EQ(prikazano(dialog), s.nadjeno) << s.polje << " " << s.vrijednost;
        }
        // every active client
        EXPECT_EQ(dialog->BrojSlogovaLbl->Caption().toUtf8(),
                  findb::vrijednost("select count(*) from komitenti where kom_status = '1'"));

        trazi(dialog, "Naziv komitenta", "plus");
        dialog->DBGrid1->OnDblClick(dialog->DBGrid1);
    });
    EXPECT_TRUE(k.ok);
    EXPECT_EQ(k.sifra, String("K0002"));
    EXPECT_EQ(k.naziv, String("ORTOPEDIJA Plus"));
    EXPECT_EQ(k.adresa, String("Zmaja od Bosne 5"));
    EXPECT_EQ(k.grad, String("Tuzla"));
    EXPECT_EQ(k.drzava, String("070"));
}

TEST_F(IzborKomitenta, CancelOrAnEmptyListReturnsNothing)
{
    // The first pass cancels while there are rows to pick; the second presses OK when the search
    // has left no row to accept. Both must end the same way.
    for (const bool prazno : {false, true}) {
        const Komitent k = izaberi([prazno](TPregKomForm *dialog) {
            if (!prazno) {
                dialog->btnCancel->Click();
                return;
            }
            trazi(dialog, "Naziv komitenta", "nema takvog");
            EXPECT_TRUE(dialog->Lista()->IsEmpty());
            dialog->btnOK->Click();
        });
        EXPECT_FALSE(k.ok) << prazno;
        // The markers joined in order, s, n, a, g and d, show that none of the five values was
        // written.
        EXPECT_EQ(k.sifra + k.naziv + k.adresa + k.grad + k.drzava, String("snagd")) << prazno;
    }
}

// The window below keeps its focus highlight: the pick clears it while it is up and puts it back.
TEST_F(IzborKomitenta, PutsBackTheFocusHookOfTheWindowBelow)
{
    // The handler refers to this local variable, so the hook has to be emptied before the test
    // returns; a later focus change would otherwise write to a variable that is gone.
    int pozvano = 0;
    Screen->OnActiveControlChange = [&pozvano](TObject *) { ++pozvano; };
    izaberi([](TPregKomForm *dialog) {
        EXPECT_FALSE(static_cast<bool>(Screen->OnActiveControlChange));
        testkit::screenshot(dialog, "izbor_komitenta");
        dialog->btnCancel->Click();
    });
    ASSERT_TRUE(static_cast<bool>(Screen->OnActiveControlChange));
    // Calling the hook directly shows that the handler put back is the same one: the count goes
    // from 0 to 1. A 2 would mean it had also run at some other moment.
    Screen->OnActiveControlChange(nullptr);
    EXPECT_EQ(pozvano, 1);
    Screen->OnActiveControlChange = nullptr;
}

// The client register: the checks before a save, the save and its duplicate, the code typed only
// into a new client, the country's name, the account list and Alt+T, and the client pick.
class RegistarKomitenata : public ::testing::Test {
protected:
    void SetUp() override
    {
        findb::spoji();
        glavniProzor();
        if (!Localisation)
            CreateComponent(Localisation, Application);
        // a window another test closed while active leaves none active: focus and keys need one
        Application->Restore();
        f = PrikaziFormu<TKontoKomitent>("", false);
        testkit::pump();
        ASSERT_TRUE(f);
    }
    void TearDown() override
    {
        f->Close();
        testkit::pump();
        EXPECT_EQ(NadjiFormu<TKontoKomitent>(), nullptr);
        EXPECT_FALSE(DMFinance->QueryKomitent->Active());  // closed with the window
        // A test that stops halfway can leave a transaction open on the shared connection. Rolling
        // it back keeps its rows and locks away from the next test.
        if (DataModule1->TMZozizoviv->InTransaction())
            DataModule1->TMZozizoviv->RollbackAll();
        EXPECT_EQ(dialogs_.unexpected(), 0);
    }

    TDataSet *komitenti() const { return f->Komitenti(); }
    void pritisni(TNavigateBtn dugme)
    {
        try {
            f->DBNavigator1->BtnClick(dugme);
        } catch (const EAbort &) {
            // the window stops the navigator's own Post once it has saved the row, or refused it
        }
    }
    // Leaves the client in insert with two fields set; nothing is saved until the test presses a
    // button that saves.
    void novi(const char *sifra, const char *naziv)
    {
        pritisni(nbInsert);
        komitenti()->FieldByName("kom_id")->SetAsString(sifra);
        komitenti()->FieldByName("kom_opis")->SetAsString(naziv);
    }
    std::string poruka() const { return dialogs_.requests().back().text.toUtf8(); }

    TKontoKomitent *f = nullptr;
    testkit::DialogScript dialogs_;
};

TEST_F(RegistarKomitenata, ACodeAndANameAreRequired)
{
    // Each case fills one of the two required fields and gives the message and the box that must
    // take the focus. The box is a pointer to member, applied to the open window f in the loop.
    struct Slucaj {
        const char *sifra, *naziv, *poruka;
        TDBEdit *TKontoKomitent::*fokus;
    } slucajevi[] = {
        {"K0101", "", "Polje NAZIV KOMITENTA mora imati vrijednost", &TKontoKomitent::DBENaziv},
        {"", "Bez šifre", "Polje ŠIFRA KOMITENTA mora imati vrijednost", &TKontoKomitent::DBESifraKom},
    };
    for (const Slucaj &s : slucajevi) {
        novi(s.sifra, s.naziv);
        // Queued before the press, because the message box opens inside pritisni() and needs its
        // answer there.
        dialogs_.answer(mrOk);
        pritisni(nbPost);
        EXPECT_EQ(poruka(), s.poruka);
        EXPECT_EQ(komitenti()->State(), dsInsert) << s.poruka;
        EXPECT_TRUE((f->*s.fokus)->Focused()) << s.poruka;
        // Drops the refused row, so that the next case does not start from a half-entered client.
        pritisni(nbCancel);
    }
    EXPECT_EQ(findb::vrijednost("select count(*) from komitenti where kom_id = 'K0101'"), "0");
}

TEST_F(RegistarKomitenata, SavingCommitsTheClientATakenCodeIsTold)
{
    // Other tests add clients too, so the count after the save is compared with this one and not
    // with a fixed number.
    const int prije = StrToInt(f->QueryKomitent->FieldByName("brojslogova")->AsString());
    novi("K0102", "Novi komitent");
    EXPECT_FALSE(f->SpeedButton1->Enabled());  // no account for a client not yet saved
    f->DBESifDrzave->SetText("191");
    testkit::pump();
    EXPECT_EQ(f->DBEDrzava->Text(), String("Hrvatska"));
    pritisni(nbPost);
    EXPECT_EQ(komitenti()->State(), dsBrowse);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    // current_date compares as midnight, so the last part is true just when sysdatum holds today's
    // date with no time of day.
    EXPECT_EQ(findb::vrijednost("select kom_opis || ' ' || kom_status || ' ' || drzave_drz_id || ' ' || "
                                "(sysdatum::timestamp = current_date) from komitenti where kom_id = 'K0102'"),
              "Novi komitent 1 191 true");
    EXPECT_EQ(StrToInt(f->QueryKomitent->FieldByName("brojslogova")->AsString()), prije + 1);
    EXPECT_TRUE(f->SpeedButton1->Enabled());

    // K0001 is already taken. The refused row must stay in insert, and the name read at the end
    // shows that the existing client was not overwritten.
    novi("K0001", "Drugi s istom šifrom");
    dialogs_.answer(mrOk);
    pritisni(nbPost);
    EXPECT_EQ(poruka(), "Dupli ključ kod unosa komitenta !! ");
    EXPECT_EQ(komitenti()->State(), dsInsert);
    pritisni(nbCancel);
    EXPECT_EQ(findb::vrijednost("select kom_opis from komitenti where kom_id = 'K0001'"), "Ortoped d.o.o.");
}

// Any other refusal of the server is shown and logged; the client stays entered as typed.
TEST_F(RegistarKomitenata, AnotherRefusalOfTheServerIsShownAndTheClientKeptAsTyped)
{
    {
        programdb::OdbijanjeServera odbijanje(findb::baza(), "developer.komitenti");
        novi("K0103", "Odbijeni komitent");
        pritisni(nbPost);
        // This refusal does not come as a dialog the script records, so the requests stay empty;
        // odbijanje checks the display and the log itself.
        EXPECT_TRUE(dialogs_.requests().empty());
        odbijanje.ocekujPrikazanoIZapisano();
        EXPECT_EQ(komitenti()->State(), dsInsert);
        EXPECT_EQ(f->DBENaziv->Text(), "Odbijeni komitent");
    }
    // K0103 also has to stay free because the account list test inserts a client with that code.
    EXPECT_EQ(findb::vrijednost("select count(*) from komitenti where kom_id = 'K0103'"), "0");
}

// Another button leaving a client being entered checks, saves and commits it first, as Post does.
TEST_F(RegistarKomitenata, AnotherButtonSavesTheClientBeingEnteredOnlyPastTheChecks)
{
    ASSERT_TRUE(komitenti()->Locate("kom_id", "K0001", {}));
    pritisni(nbEdit);
    komitenti()->FieldByName("kom_opis")->SetAsString("");
    dialogs_.answer(mrOk);
    pritisni(nbNext);
    // Stops the test if no message came, since poruka() reads the last request and back() on an
    // empty list is undefined.
    ASSERT_FALSE(dialogs_.requests().empty()) << "saved unchecked";
    EXPECT_EQ(poruka(), "Polje NAZIV KOMITENTA mora imati vrijednost");
    EXPECT_EQ(komitenti()->State(), dsEdit);
    pritisni(nbCancel);
    EXPECT_EQ(findb::vrijednost("select kom_opis from komitenti where kom_id = 'K0001'"), "Ortoped d.o.o.");

    // With both fields filled, First saves and commits before it moves. The name is read through
    // the second session, which sees committed rows only.
    novi("K0104", "Sačuvan prije pomaka");
    pritisni(nbFirst);
    EXPECT_EQ(komitenti()->State(), dsBrowse);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(findb::vrijednost("select kom_opis from komitenti where kom_id = 'K0104'"), "Sačuvan prije pomaka");
}

TEST_F(RegistarKomitenata, TheCodeIsTypedOnlyIntoANewClient)
{
    const String sifra = komitenti()->FieldByName("kom_id")->AsString();
    f->DBESifraKom->SetFocus();
    // The box has the focus but the register is in browse, so the key must change neither the
    // state nor the code shown.
    testkit::pressKey('X');  // typing starts no edit
    EXPECT_EQ(komitenti()->State(), dsBrowse);
    EXPECT_EQ(f->DBESifraKom->Text(), sifra);
    pritisni(nbEdit);
    EXPECT_TRUE(f->DBESifraKom->ReadOnly());
    pritisni(nbCancel);
    pritisni(nbInsert);
    EXPECT_FALSE(f->DBESifraKom->ReadOnly());
    EXPECT_TRUE(f->DBESifraKom->Focused());
    EXPECT_EQ(f->DBESifraKom->Color(), BojaAktivnogPolja);  // the focused box is highlighted
    pritisni(nbCancel);
}

TEST_F(RegistarKomitenata, TheAccountListFollowsTheClientAndAltTAddsAnAccount)
{
    // The client is inserted through the second session, past the open window, so the register has
    // to be refreshed before Locate can find it.
    findb::baza().rows(
        "insert into developer.komitenti (kom_id, kom_opis, kom_status) values ('K0103', 'Bez računa', '1')");
    pritisni(nbRefresh);
    ASSERT_TRUE(komitenti()->Locate("kom_id", "K0103", {}));
    EXPECT_EQ(f->DBLCBTransRacun->Items()->Count(), 0);
    EXPECT_EQ(f->DBLCBTransRacun->Text(), String());

    // Registered before Alt+T, since that key opens the account window. The window must already be
    // in insert with the client's code filled in, so the step adds just the bank and the number.
    WhenModal<TTransRacuniForm> racun([](TTransRacuniForm *d) {
        EXPECT_EQ(d->Caption(), String("Transakcioni račun komitenta"));
        TDataSet *redovi = d->Redovi();
        EXPECT_EQ(redovi->State(), dsInsert);
        EXPECT_EQ(redovi->FieldByName("KOMITENTI_KOM_ID")->AsString(), String("K0103"));
        redovi->FieldByName("BANKE_BAN_ID")->SetAsString("101");
        redovi->FieldByName("KOMTR_RACUN")->SetAsString("1010000000000031");
        try {
            d->DBNavigator->BtnClick(nbPost);
        } catch (const EAbort &) {
        }
        EXPECT_EQ(redovi->State(), dsBrowse);
        // The account is already posted, so mrCancel merely closes the window; the new account
        // must still appear in the register's list.
        d->SetModalResult(mrCancel);
    });
    f->SetFocus();
    testkit::pressKey('T', {ssAlt});
    testkit::pump();
    EXPECT_EQ(f->DBLCBTransRacun->Text(), String("1010000000000031  Centralna banka Bosne i Hercegovine"));

    // while a client is entered the button and Alt+T do nothing
    pritisni(nbEdit);
    testkit::pressKey('T', {ssAlt});
    EXPECT_EQ(NadjiFormu<TTransRacuniForm>(), nullptr);
    pritisni(nbCancel);
}

TEST_F(RegistarKomitenata, TheClientPickFindsTheRegisterRow)
{
    WhenModal<TPregKomForm> izbor([](TPregKomForm *d) {
        // A failed ASSERT here leaves the lambda alone, before OK is clicked, and not the test
        // body.
        ASSERT_TRUE(d->Lista()->Locate("kom_id", "K0003", {}));
        d->btnOK->Click();
    });
    testkit::click(f->SpdBtnKomit);
    // After the pick the register itself must stand on the chosen client, with the country's name
    // following the row.
    EXPECT_EQ(komitenti()->FieldByName("kom_id")->AsString(), String("K0003"));
    EXPECT_EQ(f->DBEDrzava->Text(), String("Hrvatska"));
    testkit::screenshot(f, "komitenti");
}

}  // namespace
