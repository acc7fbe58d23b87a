// The transaction-account windows: the account's checks, the bank code starting the account,
// inactive banks, saving on another navigator button, the row an opener starts, closing with a
// row half entered, and the picker.
#include "findb.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMObv.h"
#include "codelists/DMZdrUstanove.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "finance/TransRacuni.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/std_controls.h"
#include "shell/DMOrgJedinice.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "tests/codelists/modal.h"

#include "../programdb/odbijanje.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TransRacuni : public ::testing::Test {
protected:
    void SetUp() override { findb::spoji(); }
    void TearDown() override
    {
        forma_.reset();
        for (TDataSet *skup : std::initializer_list<TDataSet *>{
                 DMZdrUstanove->TransRacunZdrUstQuery, DMObv->TransRacunQuery, DMOrgJed->TransRacunOrgjedQuery}) {
            skup->Cancel();
            skup->SetFiltered(false);
            skup->Close();
        }
        EXPECT_EQ(dialogs_.unexpected(), 0);
    }

    // An editor shown as its opener shows it: with a new row for the owner (and the account).
    template <typename T = TTRZdrUstForm>
    TTransRacuniForm *urednik(const char *vlasnik = "0691201", const char *racun = "")
    {
        forma_ = std::unique_ptr<TTransRacuniForm>(Construct<T>(Application));
        forma_->SifraVlasnika = vlasnik;
        forma_->Racun = racun;
        forma_->Show();
        testkit::pump();
        return forma_.get();
    }

    static void upisi(TTransRacuniForm *f, const char *banka, const char *racun)
    {
        f->Redovi()->FieldByName("BANKE_BAN_ID")->SetAsString(banka);
        f->Redovi()->FieldByName("ZDRUTR_RACUN")->SetAsString(racun);
    }

    std::unique_ptr<TTransRacuniForm> forma_;
    testkit::DialogScript dialogs_;
};

TEST_F(TransRacuni, AccountMustHaveSixteenDigitsBeginningWithTheBankCode)
{
    TTransRacuniForm *f = urednik();
    ASSERT_EQ(f->Redovi()->State(), dsInsert);
    EXPECT_EQ(f->Redovi()->FieldByName("ZDRUSTANOVE_ZDRU_ID")->AsString(), String("0691201"));
    const String pogresan = "Vrijednost u polju TRANSAKCIONI RAČUN nije ispravna !!";
    struct Slucaj {
        const char *racun;
        bool ispravan;
    } slucajevi[] = {{"1010000000000001", true}, {"101000000000001", false}, {"1020000000000001", false}};
    for (const Slucaj &s : slucajevi) {
        upisi(f, "101", s.racun);
        const size_t prije = dialogs_.requests().size();
        if (!s.ispravan)
            dialogs_.answer(mrOk);
        EXPECT_EQ(f->CheckFields(), s.ispravan) << s.racun;
        EXPECT_EQ(dialogs_.requests().size(), prije + (s.ispravan ? 0 : 1)) << s.racun;
        if (s.ispravan)
            continue;
        ASSERT_FALSE(dialogs_.requests().empty());
        EXPECT_EQ(dialogs_.requests().back().text, pogresan) << s.racun;
        EXPECT_TRUE(f->dbeTrRacun->Focused()) << s.racun;
    }
}

TEST_F(TransRacuni, TypingABankCodeStartsAnAccountThatDoesNotBeginWithIt)
{
    TTransRacuniForm *f = urednik();
    TField *racun = f->Redovi()->FieldByName("ZDRUTR_RACUN");
    for (const auto &[prije, poslije] :
         {std::pair{"", "101"}, std::pair{"5550000000000001", "101"}, std::pair{"1019999", "1019999"}}) {
        f->Redovi()->FieldByName("BANKE_BAN_ID")->SetAsString("");
        racun->SetAsString(prije);
        f->Redovi()->FieldByName("BANKE_BAN_ID")->SetAsString("101");
        EXPECT_EQ(racun->AsString(), String(poslije)) << prije;
    }
}

TEST_F(TransRacuni, InactiveBankIsNamedWhileBrowsingAndRefusedWhileEntering)
{
    forma_ = std::unique_ptr<TTransRacuniForm>(Construct<TTRZdrUstForm>(Application));
    forma_->Show();
    testkit::pump();
    ASSERT_TRUE(forma_->Redovi()->Locate("ZDRUTR_ID", 900, {}));
    EXPECT_EQ(forma_->editNazivBanke->Text(), String("Ugašena banka"));
    forma_.reset();

    TTransRacuniForm *f = urednik();
    upisi(f, "998", "9980000000000002");
    EXPECT_EQ(f->editNazivBanke->Text(), String());
    dialogs_.answer(mrOk);
    EXPECT_FALSE(f->CheckFields());
    EXPECT_EQ(dialogs_.requests().back().text, String("Vrijednost u polju BANKA nije ispravna !!"));
}

// A saved new row stands after the rows read from the server, so Next then finds the end and
// Prior the row before it.
TEST_F(TransRacuni, NextWhileEnteringSavesCommitsThenMovesPostSavesAndStays)
{
    for (const auto &[dugme, racun] : {std::pair{nbNext, "1010000000000011"}, std::pair{nbPrior, "1010000000000013"},
                                       std::pair{nbPost, "1010000000000012"}}) {
        TTransRacuniForm *f = urednik();
        upisi(f, "101", racun);
        f->Redovi()->FieldByName("ZDRUTR_OPIS")->SetAsString("Redovni");
        try {
            f->DBNavigator->BtnClick(dugme);
        } catch (const EAbort &) {
            // Post stops the navigator's own post once the window has saved the row
        }
        EXPECT_EQ(f->Redovi()->State(), dsBrowse) << racun;
        EXPECT_FALSE(DMZdrUstanove->TMZdrUst->InTransaction()) << racun;
        EXPECT_EQ(
            findb::vrijednost(std::string("select korisnik from zdrutransracuni where zdrutr_racun = '") + racun + "'"),
            "OPERATER");
        EXPECT_EQ(f->Redovi()->FieldByName("ZDRUTR_RACUN")->AsString() == String(racun), dugme != nbPrior) << racun;
        EXPECT_EQ(f->Redovi()->Eof(), dugme == nbNext) << racun;
        forma_.reset();
    }
}

// The clients' window too checks a row being entered before another button leaves it.
TEST_F(TransRacuni, AClientsAccountIsCheckedBeforeAnotherButtonLeavesIt)
{
    TTransRacuniForm *f = urednik<TTRKomitForm>("K0001");
    TDataSet *d = f->Redovi();
    ASSERT_EQ(d->State(), dsInsert);
    d->FieldByName("BANKE_BAN_ID")->SetAsString("101");
    d->FieldByName("KOMTR_RACUN")->SetAsString("1010000000000051");
    const auto pritisni = [f](TNavigateBtn dugme) {
        try {
            f->DBNavigator->BtnClick(dugme);
        } catch (const EAbort &) {
            // a refused check, or Post once the window has saved the row
        }
    };
    pritisni(nbFirst);
    ASSERT_EQ(d->State(), dsBrowse);
    ASSERT_TRUE(d->Locate("KOMTR_RACUN", "1010000000000051", {}));
    pritisni(nbEdit);
    d->FieldByName("KOMTR_RACUN")->SetAsString("12");
    dialogs_.answer(mrOk);
    pritisni(nbFirst);
    ASSERT_FALSE(dialogs_.requests().empty()) << "saved unchecked";
    EXPECT_EQ(dialogs_.requests().back().text, String("Vrijednost u polju TRANSAKCIONI RAČUN nije validna!"));
    EXPECT_EQ(d->State(), dsEdit);
    pritisni(nbCancel);
    EXPECT_EQ(findb::vrijednost("select count(*) from komtransracuni where komtr_racun = '12'"), "0");
}

// Any other refusal of the server is shown and logged by the data module; the account stays
// entered as typed.
TEST_F(TransRacuni, AnotherRefusalOfTheServerIsShownAndTheAccountKeptAsTyped)
{
    TTransRacuniForm *f = urednik();
    upisi(f, "101", "1010000000000014");
    {
        programdb::OdbijanjeServera odbijanje(findb::baza(), "developer.zdrutransracuni");
        try {
            f->DBNavigator->BtnClick(nbPost);
        } catch (const EAbort &) {
            // the window stops the navigator's own post
        }
        EXPECT_TRUE(dialogs_.requests().empty());
        odbijanje.ocekujPrikazanoIZapisano();
        EXPECT_EQ(f->Redovi()->State(), dsInsert);
        EXPECT_EQ(f->dbeTrRacun->Text(), "1010000000000014");
    }
    EXPECT_EQ(findb::vrijednost("select count(*) from zdrutransracuni where zdrutr_racun = '1010000000000014'"), "0");
}

// The payer editor opened with a payer and an account (the payment-file review does so) starts
// the row complete up to its description; a unit's editor without an account waits for the bank.
TEST_F(TransRacuni, AnOwnersAccountStartsItsRowWithItsBankCode)
{
    TTransRacuniForm *f = urednik<TTrRacObvForm>("4200000000999", "1540000000000077");
    TDataSet *red = f->Redovi();
    ASSERT_EQ(red->State(), dsInsert);
    EXPECT_EQ(red->FieldByName("OBVEZNICI_OBV_ID")->AsString(), String("4200000000999"));
    EXPECT_EQ(red->FieldByName("BANKE_BAN_ID")->AsString(), String("154"));
    EXPECT_EQ(red->FieldByName("OBVTR_RACUN")->AsString(), String("1540000000000077"));
    EXPECT_EQ(red->FieldByName("OBVTR_VRSTA")->AsString(), String("0"));
    EXPECT_TRUE(f->dbeOpis->Focused());

    f = urednik<TTROrgJedForm>("10902");
    ASSERT_EQ(f->Redovi()->State(), dsInsert);
    EXPECT_EQ(f->Redovi()->FieldByName("ORGJEDINICE_ORGJED_ID")->AsString(), String("10902"));
    EXPECT_TRUE(f->Redovi()->FieldByName("ZAVTR_RACUN")->IsNull());
    EXPECT_TRUE(f->dbeBanka->Focused());
}

// Closing drops a half-entered row without a question (a question would be an unexpected box).
TEST_F(TransRacuni, ClosingDropsAHalfEnteredRowQuietly)
{
    TTransRacuniForm *f = urednik();
    upisi(f, "101", "1010000000000041");
    f->Close();
    testkit::pump();
    EXPECT_NE(f->Redovi()->State(), dsInsert);
    EXPECT_EQ(findb::vrijednost("select count(*) from zdrutransracuni where zdrutr_racun = '1010000000000041'"), "0");
}

TEST_F(TransRacuni, PickerReturnsTheChosenAccountAndRefusesAnEmptyList)
{
    String racun = "staro";
    WhenModal<TTransRacuniForm> prihvati([](TTransRacuniForm *d) {
        EXPECT_FALSE(d->pnlBankairacun->Visible());
        d->SetModalResult(mrOk);
    });
    EXPECT_TRUE(TransRacunZdrUstanoveIzbor(racun, "0691201"));
    EXPECT_EQ(racun, String("9980000000000001"));

    racun = "staro";
    WhenModal<TTransRacuniForm> prazno([](TTransRacuniForm *d) {
        d->Redovi()->SetFilter("ZDRUTR_RACUN = 'nema'");
        d->Redovi()->SetFiltered(true);
        d->SetModalResult(mrOk);
    });
    EXPECT_FALSE(TransRacunZdrUstanoveIzbor(racun, ""));
    EXPECT_EQ(racun, String("staro"));
}

// The units' window logs a name lookup or an opening that fails before the error goes on, under
// the handler's name; only the institutions' and payers' windows trace their creating and
// closing.
TEST_F(TransRacuni, TheUnitsWindowLogsAFailedReadAndOnlyInstitutionsAndPayersTrace)
{
    struct Tabela {
        std::string ime;
        ~Tabela() { findb::baza().rows("grant select on developer." + ime + " to \"OSNOVNA\""); }
    };
    const auto noviRedovi = [](const std::function<void()> &korak) {
        const size_t prije = findb::tekstLoga().size();
        korak();
        return findb::tekstLoga().substr(prije);
    };
    const struct {
        const char *tabela;
        const char *procedura;
        std::function<void(TTransRacuniForm *)> citaj;
    } citanja[] = {
        {"orgjedinice", "dbeOrgJedChange", [](TTransRacuniForm *f) { f->dbeVlasnik->OnChange(f->dbeVlasnik); }},
        {"banke", "dbeBankaChange", [](TTransRacuniForm *f) { f->dbeBanka->OnChange(f->dbeBanka); }},
        {"zavtransracuni", "FormCreate",
         [this](TTransRacuniForm *) {
             forma_.reset();
             forma_.reset(Construct<TTROrgJedForm>(Application));
         }},
    };
    for (const auto &c : citanja) {
        SCOPED_TRACE(c.procedura);
        forma_.reset();
        forma_.reset(Construct<TTROrgJedForm>(Application));
        TTransRacuniForm *f = forma_.get();
        Tabela vrati{c.tabela};
        findb::baza().rows(std::string("revoke select on developer.") + c.tabela + " from \"OSNOVNA\"");
        const std::string log = noviRedovi([&] { EXPECT_THROW(c.citaj(f), Exception); });
        EXPECT_NE(log.find(std::string("Procedura: ") + c.procedura), std::string::npos) << log;
    }

    const struct {
        std::function<TTransRacuniForm *()> otvori;
        const char *klasa;
        bool tragovi;
    } prozori[] = {
        {[] { return Construct<TTRZdrUstForm>(Application); }, "TTRZdrUstForm", true},
        {[] { return Construct<TTrRacObvForm>(Application); }, "TTrRacObvForm", true},
        {[] { return Construct<TTROrgJedForm>(Application); }, "TTROrgJedForm", false},
        {[] { return Construct<TTRKomitForm>(Application); }, "TTRKomitForm", false},
    };
    for (const auto &p : prozori) {
        SCOPED_TRACE(p.klasa);
        forma_.reset();
        const std::string log = noviRedovi([&] {
            forma_.reset(p.otvori());
            forma_->Show();
            testkit::pump();
            forma_->Close();
            testkit::pump();
        });
        for (const char *radnja : {"kreirana.", "zatvorena."})
            EXPECT_EQ(log.find(std::string("Forma ") + p.klasa + " je " + radnja) != std::string::npos, p.tragovi)
                << log;
    }
}

// Searching or moving in the list saves the row being entered past the window's checks: in every
// window, the clients' too, the search, its toggle and the list rest while a row is entered.
template <typename T>
TTransRacuniForm *novi()
{
    return Construct<T>(Application);
}

TEST_F(TransRacuni, SearchAndListRestWhileARowIsEntered)
{
    for (auto otvori : {novi<TTRZdrUstForm>, novi<TTRKomitForm>, novi<TTrRacObvForm>, novi<TTROrgJedForm>}) {
        forma_.reset(otvori());
        forma_->Show();
        testkit::pump();
        SCOPED_TRACE(forma_->ClassName().toUtf8());
        const auto upotrebljivo = [&](bool da) {
            for (TControl *c :
                 std::initializer_list<TControl *>{forma_->pnlPretraga, forma_->spbtnFilter, forma_->DBGrid1})
                EXPECT_EQ(c->Enabled(), da) << c->Name().toUtf8();
        };
        upotrebljivo(true);
        forma_->DBNavigator->BtnClick(nbInsert);
        upotrebljivo(false);
        forma_->DBNavigator->BtnClick(nbCancel);
        upotrebljivo(true);
    }
}

TEST_F(TransRacuni, EditorLooksAsDesigned)
{
    TTransRacuniForm *f = urednik();
    upisi(f, "101", "1010000000000021");
    testkit::pump();
    const std::string slika = testkit::screenshot(f, "transracuni_zdrustanove");
    EXPECT_FALSE(slika.empty());
}

}  // namespace
