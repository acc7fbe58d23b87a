// "Zdravstvene ustanove" as an operator works it: a new institution's code composed from its
// municipality, kind and the next ordinal, the checks before a save, a duplicate code, the save
// before a move, the codes' names by the data set's mode, the postal place, the newest account
// and the account editor, and the picks.
#include "prozor.h"

#include "codelists/DMZdrUstanove.h"
#include "codelists/PregledZdrUstanova.h"
#include "codelists/VrstUstanove.h"
#include "codelists/zipkod.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "finance/TransRacuni.h"
#include "healthcare/ZdrUstanove.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

namespace {

using prozor::poruke;

class Ustanove : public MaticniProzor {
protected:
    void TearDown() override
    {
        if (Tzdusta *f = NadjiFormu<Tzdusta>()) {
            if (ustanove()->State() != dsBrowse)
                klik(f, nbCancel);
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<Tzdusta>(), nullptr) << "closing frees the window";
        EXPECT_FALSE(ustanove()->Active()) << "and closes its data sets";
    }

    static TDataSet *ustanove() { return DMZdrUstanove->ZdrUstQuery; }
    static void klik(Tzdusta *f, TNavigateBtn button) { prozor::klik(f->DBNavigator, button); }

    // The window as the menu opens it, on the institution with the code.
    static Tzdusta *otvori(const char *sifra = "0690501")
    {
        auto *f = PrikaziFormu<Tzdusta>("", true);
        testkit::pump();
        EXPECT_TRUE(ustanove()->Locate("ZDRU_ID", sifra, {}));
        return f;
    }

    // A new institution of that municipality and kind, named.
    static void nova(Tzdusta *f, const char *opcina, const char *vrsta)
    {
        klik(f, nbInsert);
        f->dbeOpcina->SetText(opcina);
        f->dbeVrsta->SetText(vrsta);
        f->dbeNaziv->SetText("Nova ustanova");
    }

    static String sastavljeno(Tzdusta *f)
    {
        return f->editOpcinaSifre->Text() + "+" + f->editVrstaSifre->Text() + "+" + f->editRedniBroj->Text();
    }
};

// The operator's rights decide the buttons; browsing shows an institution with its codes' names,
// its postal place and its newest account, everything read-only.
TEST_F(Ustanove, BrowsingShowsTheInstitutionByName)
{
    Tzdusta *f = otvori("0690501");
    EXPECT_EQ(f->Caption(), "Zdravstvene ustanove");
    EXPECT_EQ(f->DBNavigator->VisibleButtons(),
              (TButtonSet{nbFirst, nbPrior, nbNext, nbLast, nbRefresh, nbInsert, nbEdit, nbPost, nbCancel}))
        << "OPERATER may add and change institutions, never delete one";
    EXPECT_EQ(f->dbeNaziv->Text(), "Apoteka Novi Grad");
    EXPECT_EQ(f->editNazivVrste->Text(), "Apoteka");
    EXPECT_EQ(f->editNazivOpcine->Text(), "Novi Grad Sarajevo");
    EXPECT_EQ(f->editNazivDjelatnosti->Text(), "Djelatnosti zdravstvene zaštite");
    EXPECT_NE(f->editNazivOrgJed->Text(), "");
    EXPECT_EQ(f->editZIPkod->Text(), "71000");
    EXPECT_EQ(f->editMjesto->Text(), "Sarajevo - Novi Grad");
    EXPECT_EQ(f->dbcboTrRacun->KeyValue().AsInteger(), 9002) << "the newest account";
    EXPECT_NE(Pos("1610000000009002", f->dbcboTrRacun->Text()), 0);
    EXPECT_FALSE(f->SifraPanel->Visible());
    EXPECT_TRUE(f->DBNavigator->Enabled());
    EXPECT_TRUE(f->dbeNaziv->ReadOnly());
    EXPECT_TRUE(f->editZIPkod->ReadOnly());
    EXPECT_TRUE(f->spbtnSifra->Enabled());
    EXPECT_TRUE(f->spbtnTrRacuni->Enabled());
    testkit::screenshot(f, "zdravstvene_ustanove");

    ASSERT_TRUE(ustanove()->Locate("ZDRU_ID", "0770", {}));
    EXPECT_EQ(f->editZIPkod->Text(), "") << "an institution without a place";
    EXPECT_EQ(f->dbcboTrRacun->Text(), "") << "nor accounts";
}

// The code follows the municipality and the kind while the row is new, and never afterwards.
TEST_F(Ustanove, ANewInstitutionIsComposedAndSaved)
{
    Tzdusta *f = otvori();
    klik(f, nbInsert);
    ASSERT_EQ(ustanove()->State(), dsInsert);
    EXPECT_TRUE(f->SifraPanel->Visible());
    EXPECT_TRUE(f->dbcbStatus->Checked());
    EXPECT_EQ(f->dbeDjelatnost->Text(), "851");
    EXPECT_EQ(f->dbeOrgJed->Text(), "10902");
    EXPECT_TRUE(f->dbeSifra->ReadOnly());
    EXPECT_TRUE(f->dbeOrgJed->ReadOnly());
    EXPECT_FALSE(f->spbtnOrgJed->Enabled());
    EXPECT_FALSE(f->spbtnSifra->Enabled());
    EXPECT_FALSE(f->spbtnTrRacuni->Enabled());
    EXPECT_FALSE(DMZdrUstanove->RacunJedneZdrUstQuery->Active());
    EXPECT_EQ(f->ActiveControl(), f->dbeNaziv);

    f->dbeOpcina->SetText("77");
    f->dbeVrsta->SetText("5");
    EXPECT_EQ(sastavljeno(f), "077+05+01");
    EXPECT_EQ(f->dbeSifra->Text(), "0770501");
    f->dbeVrsta->SetText("1");
    EXPECT_EQ(f->dbeSifra->Text(), "0770101") << "recomposed";
    f->dbeVrsta->SetText("5");
    f->dbeNaziv->SetText("Apoteka Sedamdeset sedam");
    f->editZIPkod->SetText("71380");
    EXPECT_EQ(f->editMjesto->Text(), "Ilijaš");
    testkit::screenshot(f, "zdravstvene_ustanove_nova");
    EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{});
    EXPECT_EQ(ustanove()->State(), dsBrowse);
    EXPECT_FALSE(f->SifraPanel->Visible());
    EXPECT_EQ(zdrdb::baza().rows("select zdru_naziv, vrstaust_vust_id::text, opcine_opc_id, zip_zip_id::text, "
                                 "djelatnosti_dje_id, zdru_status, orgjedinice_orgjed_id, korisnik, "
                                 "(sysdatum > now() - interval '1 day')::text from developer.zdrustanove "
                                 "where zdru_id = '0770501'"),
              (dbtest::Rows{{"Apoteka Sedamdeset sedam", "5", "77", "7", "851", "1", "10902", "OPERATER", "true"}}));

    klik(f, nbEdit);
    EXPECT_FALSE(f->SifraPanel->Visible());
    f->dbeVrsta->SetText("1");
    EXPECT_EQ(f->dbeSifra->Text(), "0770501") << "a stored code is never recomposed";
    klik(f, nbCancel);
}

// The ordinal is the highest under the prefix plus one; past 99 it is cut to two places, names
// an institution that exists and the save is refused as a duplicate.
TEST_F(Ustanove, OrdinalsUnderThePrefixAndTheDuplicatePast99)
{
    Tzdusta *f = otvori();
    for (const auto &[opcina, vrsta, ocekivano] :
         {std::tuple{"069", "5", "069+05+04"},  // after 01 and 03
          std::tuple{"065", "7", "065+07+01"}, std::tuple{"023", "5", "023+05+10"}}) {
        SCOPED_TRACE(ocekivano);
        nova(f, opcina, vrsta);
        EXPECT_EQ(sastavljeno(f), ocekivano);
        klik(f, nbCancel);
    }
    nova(f, "023", "5");
    EXPECT_EQ(
        poruke([&] { klik(f, nbPost); }),
        std::vector<String>{"Zdravstvena ustanova 0230510 već postoji !! \r\n(promijenite redni broj zdr.ustanove)"});
    EXPECT_EQ(ustanove()->State(), dsInsert);
}

// The checks in their order, each on its field; the row stays in edit. A closed kind is named
// while browsing and wrong while editing.
TEST_F(Ustanove, ChecksBeforeTheSave)
{
    Tzdusta *f = otvori("0691201");
    EXPECT_EQ(f->editNazivVrste->Text(), "Poliklinika");
    klik(f, nbEdit);
    EXPECT_EQ(f->editNazivVrste->Text(), "");
    struct Slucaj {
        std::function<void()> upisi;
        const char *poruka;
        TWinControl *fokus;
    };
    const Slucaj slucajevi[] = {
        {[] {}, "Vrijednost u polju VRSTA USTANOVE nije ispravna !!", f->dbeVrsta},
        {[&] { f->dbeNaziv->SetText(""); }, "Polje NAZIV morate unijeti !!", f->dbeNaziv},
        {[&] {
             f->dbeNaziv->SetText("Poliklinika Novi Grad");
             f->dbeVrsta->SetText("");
         },
         "Polje VRSTA USTANOVE morate unijeti !!", f->dbeVrsta},
        {[&] {
             f->dbeVrsta->SetText("1");
             f->dbeOpcina->SetText("");
         },
         "Polje OPĆINA morate unijeti !!", f->dbeOpcina},
        {[&] { f->dbeOpcina->SetText("999"); }, "Vrijednost u polju OPĆINA nije ispravna !!", f->dbeOpcina},
        {[&] {
             f->dbeOpcina->SetText("069");
             f->editZIPkod->SetText("99999");
         },
         "Vrijednost u polju MJESTO nije ispravna !!", f->editZIPkod},
        {[&] {
             f->editZIPkod->SetText("71000");
             f->dbeDjelatnost->SetText("99");
         },
         "Vrijednost u polju DJELATNOST nije ispravna !!", f->dbeDjelatnost},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        s.upisi();
        EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{s.poruka});
        EXPECT_EQ(f->ActiveControl(), s.fokus);
        EXPECT_EQ(ustanove()->State(), dsEdit);
    }
    EXPECT_EQ(f->editMjesto->Text(), "Sarajevo") << "the first place of the postal number";
    EXPECT_EQ(ustanove()->FieldByName("ZIP_ZIP_ID")->AsInteger(), 1);
}

// Next while editing saves first and then moves; a row its checks refuse stays where it is.
// A refusal of the server other than a duplicate is shown, logged, and keeps the row in edit as
// typed.
TEST_F(Ustanove, NextWhileEditingSavesFirst)
{
    Tzdusta *f = otvori("0690501");
    klik(f, nbEdit);
    f->dbeNaziv->SetText("");
    EXPECT_EQ(poruke([&] { klik(f, nbNext); }), std::vector<String>{"Polje NAZIV morate unijeti !!"});
    EXPECT_EQ(ustanove()->FieldByName("ZDRU_ID")->AsString(), "0690501");
    EXPECT_EQ(ustanove()->State(), dsEdit);

    f->dbeNaziv->SetText("Apoteka Novi Grad (izmijenjena)");
    EXPECT_EQ(poruke([&] { klik(f, nbNext); }), std::vector<String>{});
    EXPECT_EQ(ustanove()->State(), dsBrowse);
    EXPECT_NE(ustanove()->FieldByName("ZDRU_ID")->AsString(), "0690501") << "moved on";
    EXPECT_EQ(zdrdb::vrijednost("select zdru_naziv || ' / ' || korisnik from developer.zdrustanove "
                                "where zdru_id = '0690501'"),
              "Apoteka Novi Grad (izmijenjena) / OPERATER");

    klik(f, nbEdit);
    f->dbeNaziv->SetText("Apoteka Novi Grad (odbijena)");
    prozor::odbijeno("developer.zdrustanove", [f] { klik(f, nbPost); });
    EXPECT_EQ(ustanove()->State(), dsEdit);
    EXPECT_EQ(f->dbeNaziv->Text(), "Apoteka Novi Grad (odbijena)");
    EXPECT_NE(zdrdb::tekstLoga().find("Unit: DMZdrUst, Procedura: ZdrUstQueryPostError"), std::string::npos);
    EXPECT_EQ(zdrdb::vrijednost("select zdru_naziv from developer.zdrustanove where zdru_id = '0690501'"),
              "Apoteka Novi Grad (izmijenjena)");
    zdrdb::baza().rows("update developer.zdrustanove set zdru_naziv = 'Apoteka Novi Grad' where zdru_id = '0690501'");
}

// The account button (or Alt+T) opens the institution's account editor on a new account; the
// account saved there is the one the drop-down shows afterwards.
TEST_F(Ustanove, TheAccountButtonOpensTheInstitutionsAccounts)
{
    Tzdusta *f = otvori("0690503");
    EXPECT_EQ(f->dbcboTrRacun->Text(), "");
    WhenModal<TTRZdrUstForm> urednik([](TTRZdrUstForm *u) {
        TDataSet *red = u->Redovi();
        ASSERT_EQ(red->State(), dsInsert);
        EXPECT_EQ(red->FieldByName("ZDRUSTANOVE_ZDRU_ID")->AsString(), "0690503");
        red->FieldByName("BANKE_BAN_ID")->SetAsString("161");
        red->FieldByName("ZDRUTR_RACUN")->SetAsString("1610000000000503");
        red->FieldByName("ZDRUTR_VRSTA")->SetAsString("0");
        Application->SafeCall(u->DBNavigator, [&] { u->DBNavigator->BtnClick(nbPost); });
        EXPECT_EQ(red->State(), dsBrowse);
        u->Close();
    });
    WORD alt = 'T';
    EXPECT_EQ(poruke([&] { f->FormKeyDown(f, alt, TShiftState{ssAlt}); }), std::vector<String>{});
    EXPECT_EQ(alt, 0);
    EXPECT_EQ(ustanove()->FieldByName("ZDRU_ID")->AsString(), "0690503");
    EXPECT_NE(Pos("1610000000000503", f->dbcboTrRacun->Text()), 0);
}

// The institution pick finds the chosen institution in the list; the kind's pick writes its
// number and recomposes a new code; the postal pick keeps the chosen place even where several
// places share its number.
TEST_F(Ustanove, PicksOfTheCodes)
{
    Tzdusta *f = otvori("0690501");
    {
        WhenModal<TPregZdrUstForm> pick([](TPregZdrUstForm *d) {
            ASSERT_TRUE(d->Lista()->Locate("ZDRU_ID", "0691201", {}));
            d->SetModalResult(mrOk);
        });
        f->spbtnSifra->Click();
        EXPECT_EQ(ustanove()->FieldByName("ZDRU_ID")->AsString(), "0691201");
    }
    klik(f, nbInsert);
    f->dbeOpcina->SetText("069");
    {
        WhenModal<TVrstUstanForm> pick([](TVrstUstanForm *d) {
            ASSERT_TRUE(d->Upit()->Locate("vust_id", 5, {}));
            d->btnOK->Click();
        });
        f->spbtnVrsta->Click();
        EXPECT_EQ(f->dbeVrsta->Text(), "5");
        EXPECT_EQ(f->editNazivVrste->Text(), "Apoteka");
        EXPECT_EQ(f->dbeSifra->Text(), "0690504");
    }
    {
        WhenModal<TZipForm> pick([](TZipForm *z) {
            ASSERT_TRUE(z->Upit()->Locate("zip_id", 3, {}));
            z->btnOK->Click();
        });
        f->spbtnZIPkod->Click();
        EXPECT_EQ(f->editZIPkod->Text(), "71000");
        EXPECT_EQ(f->editMjesto->Text(), "Sarajevo - Novi Grad");
        EXPECT_EQ(ustanove()->FieldByName("ZIP_ZIP_ID")->AsInteger(), 3);
    }
    EXPECT_TRUE(bool(Screen->OnActiveControlChange) || !f->Active()) << "the focus highlight is back";
}

}  // namespace
