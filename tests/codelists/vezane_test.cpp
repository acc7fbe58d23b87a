// The linked lists: a municipality names its canton and a place its municipality, each picked
// from the other list and shown by name; the picks list in their own order from then on.

#include "modal.h"
#include "okvir.h"
#include "prozor.h"
#include "sifdb.h"

#include "codelists/EntryPoints.h"
#include "codelists/GrupeBol.h"
#include "codelists/Kantoni.h"
#include "codelists/Specijalnosti.h"
#include "codelists/opcine.h"
#include "codelists/zipkod.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"

#include <gtest/gtest.h>

namespace {

// The messages shown while `korak` ran, in order.
std::vector<String> poruke(const std::function<void()> &korak)
{
    testkit::DialogScript dialogs;
    for (int i = 0; i < 4; ++i)
        dialogs.answer(mrOk);
    korak();
    std::vector<String> rekle;
    for (const auto &r : dialogs.requests())
        rekle.push_back(r.text);
    return rekle;
}

class VezaneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        glavniProzor();
        sifdb::spoji();
        sifdb::exec("insert into developer.kantoni (kan_id, kan_naziv, kan_pozivnabroj, kan_status) values "
                    "('11', 'Ukinuti kanton', '099', '0') on conflict do nothing");
        sifdb::exec("insert into developer.opcine (opc_id, opc_naziv, kantoni_kan_id, opc_status) values "
                    "('901', 'Ukinuta općina', '09', '0') on conflict do nothing");
    }
    void SetUp() override
    {
        KorisnickoIme = "DEVELOPER";
        JezikKorisnika = 0;
    }
};

// A linked window, the field that names the other list's row and the grey name beside it.
struct Veza {
    const char *snimak;  // the screenshot's name
    bool (*azuriranje)();
    TSifarnikForm *(*forma)();
    const char *polje;
    TDBEdit *(*sifra)(TSifarnikForm *);
    TDBEdit *(*naziv)(TSifarnikForm *);
    const char *aktivna, *imeAktivne;
    const char *neaktivna;
    const char *poruka;
    // the other fields of a new row, by component name
    std::vector<std::pair<const char *, const char *>> ostalo;
    const char *upisano;    // the saved row as the database reads it ...
    const char *ocekivano;  // ... and what it must read
};

const Veza veze[] = {
    {"opcine",
     OpcineAzuriranje,
     []() -> TSifarnikForm * { return opcineForm; },
     "kantoni_kan_id",
     [](TSifarnikForm *f) { return static_cast<TopcineForm *>(f)->Kanton_SifraEdBox; },
     [](TSifarnikForm *f) { return static_cast<TopcineForm *>(f)->NazivKantonaEdBox; },
     "09",
     "Kanton Sarajevo",
     "11",
     "Morate unijeti ispravnu šifru kantona !",
     {{"SifraEdBox", "950"}, {"NazivEdBox", "Općina za provjeru"}},
     "select opc_naziv || '/' || kantoni_kan_id || '/' || opc_status || '/' || korisnik from developer.opcine "
     "where opc_id = '950'",
     "Općina za provjeru/09/1/DEVELOPER"},
    {"zip-kodovi",
     ZipKodoviAzuriranje,
     []() -> TSifarnikForm * { return ZipForm; },
     "opcine_opc_id",
     [](TSifarnikForm *f) { return static_cast<TZipForm *>(f)->Opcina_SifraEdBox; },
     [](TSifarnikForm *f) { return static_cast<TZipForm *>(f)->NazivOpcineEdBox; },
     "065",
     "Centar Sarajevo",
     "901",
     "Morate unijeti važeću opštinu !",
     {{"IDEdBox", "950"}, {"SifraEdBox", "71123"}, {"NazivEdBox", "Mjesto za provjeru"}},
     "select zip_posta || '/' || opcine_opc_id || '/' || zip_status || zip_entitet || '/' || korisnik "
     "from developer.zip where zip_id = 950",
     "Mjesto za provjeru/065/11/DEVELOPER"},
};

// Typing the code shows the other row's name at once; an inactive or missing one shows none and
// stops the post; an active one lets the row be saved.
TEST_F(VezaneTest, TheCodeShowsItsNameAndOnlyAnActiveOnePasses)
{
    for (const Veza &v : veze) {
        SCOPED_TRACE(v.polje);
        ASSERT_TRUE(v.azuriranje());
        TSifarnikForm *f = v.forma();
        testkit::pump();
        TDBEdit *sifra = v.sifra(f);
        TDBEdit *naziv = v.naziv(f);
        EXPECT_NE(naziv->Text(), "") << "the browsed row's";
        klik(f, nbInsert);
        EXPECT_EQ(naziv->Text(), "") << "a new row names nothing";
        for (auto [ime, tekst] : v.ostalo)
            static_cast<TDBEdit *>(f->FindComponent(ime))->SetText(tekst);
        for (auto [kod, ime] : {std::pair{v.aktivna, v.imeAktivne}, std::pair{v.neaktivna, ""}, std::pair{"x'y", ""}}) {
            sifra->SetText(kod);
            EXPECT_EQ(naziv->Text(), ime) << kod;
        }
        EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{v.poruka});
        testkit::screenshot(f, v.snimak);
        EXPECT_EQ(f->Upit()->State(), dsInsert);
        EXPECT_EQ(f->ActiveControl(), sifra);
        sifra->SetText(v.aktivna);
        EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{});
        EXPECT_EQ(f->Upit()->State(), dsBrowse);
        EXPECT_EQ(naziv->Text(), v.imeAktivne) << "the saved row keeps its name";
        testkit::screenshot(f, std::string(v.snimak) + "-pregled");
        zatvori(f);
        EXPECT_EQ(sifdb::scalar(v.upisano), v.ocekivano);
    }
    sifdb::exec("delete from developer.zip where zip_id = 950; delete from developer.opcine where opc_id = '950'");
}

// The "..." button picks from the other list only while the row is edited, and writes the
// chosen code; with the other list open for maintenance the pick refuses and nothing changes.
TEST_F(VezaneTest, TheLinkedPickWritesTheChosenCode)
{
    ASSERT_TRUE(OpcineAzuriranje());
    TopcineForm *f = opcineForm;
    testkit::pump();
    ASSERT_TRUE(f->Upit()->Locate("opc_id", "001", {}));
    EXPECT_FALSE(f->SpeedButton1->Enabled()) << "browsing";
    {
        WhenModal<TKantoniForm> nikad([](TKantoniForm *k) {
            ADD_FAILURE() << "no pick while browsing";
            k->btnCancel->Click();
        });
        f->Button5Click(f->SpeedButton1);
        testkit::pump();
    }
    klik(f, nbEdit);
    EXPECT_TRUE(f->SpeedButton1->Enabled()) << "editing";
    WhenModal<TKantoniForm> izaberi([](TKantoniForm *k) {
        EXPECT_EQ(Screen->OnActiveControlChange != nullptr, true) << "the pick highlights its own fields";
        ASSERT_TRUE(k->Upit()->Locate("kan_id", "04", {}));
        k->btnOK->Click();
    });
    f->SpeedButton1->Click();
    EXPECT_EQ(f->Upit()->FieldByName("kantoni_kan_id")->AsString(), "04");
    EXPECT_EQ(f->NazivKantonaEdBox->Text(), "Zeničko-dobojski kanton");
    EXPECT_TRUE(bool(Screen->OnActiveControlChange)) << "the window's highlighting is back";
    klik(f, nbCancel);

    ASSERT_TRUE(KantoniAzuriranje());
    f->SetFocus();
    klik(f, nbEdit);
    EXPECT_EQ(poruke([&] { f->SpeedButton1->Click(); }),
              std::vector<String>{"Morate prethodno zatvoriti traženi šifarnik, koji je otvoren za ažuriranje !"});
    EXPECT_EQ(f->Upit()->FieldByName("kantoni_kan_id")->AsString(), "01");
    klik(f, nbCancel);
    zatvori(KantoniForm);
    zatvori(f);
}

// The picks list in their own order, and a maintenance window opened later keeps it; the
// accepted row comes back with the other list's name.
TEST_F(VezaneTest, PicksListInTheirOwnOrderFromThenOn)
{
    {
        std::vector<String> kantoni;
        WhenModal<TopcineForm> korak([&](TopcineForm *f) {
            for (f->Upit()->First(); !f->Upit()->Eof(); f->Upit()->Next())
                kantoni.push_back(f->Upit()->FieldByName("kantoni_kan_id")->AsString());
            ASSERT_TRUE(f->Upit()->Locate("opc_id", "019", {}));
            f->btnOK->Click();
        });
        String id, naziv, kanton, nazivKantona;
        TDateTime datum;
        ASSERT_TRUE(OpcineIzbor(id, naziv, kanton, nazivKantona, datum));
        EXPECT_TRUE(std::is_sorted(kantoni.begin(), kantoni.end()));
        EXPECT_EQ(id + "/" + naziv + "/" + kanton + "/" + nazivKantona, "019/Lukavac/03/Tuzlanski kanton");
        EXPECT_GT(double(datum), 0);
    }
    {
        std::vector<String> entitet;
        WhenModal<TZipForm> korak([&](TZipForm *f) {
            for (f->Upit()->First(); !f->Upit()->Eof(); f->Upit()->Next())
                entitet.push_back(f->Upit()->FieldByName("zip_entitet")->AsString());
            ASSERT_TRUE(f->Upit()->Locate("zip_id", 30, {}));
            f->btnOK->Click();
        });
        int id = 0;
        String kod, posta, opcina, nazivOpcine;
        TDateTime datum;
        ASSERT_TRUE(ZipKodoviIzbor(id, kod, posta, opcina, nazivOpcine, datum));
        EXPECT_TRUE(std::is_sorted(entitet.rbegin(), entitet.rend())) << "the entity's places first";
        EXPECT_EQ(String(IntToStr(id)) + "/" + kod + "/" + posta + "/" + opcina + "/" + nazivOpcine,
                  "30/88000/Mostar/056/Mostar");
    }
    ASSERT_TRUE(OpcineAzuriranje());
    EXPECT_NE(Pos("order by kantoni_kan_id", sifdb::tekstUpita(DMNomenkl->QueryOpcine)), 0);
    zatvori(opcineForm);
    ASSERT_TRUE(ZipKodoviAzuriranje());
    EXPECT_NE(Pos("order by zip_entitet desc", sifdb::tekstUpita(DMNomenkl->QueryZip)), 0);
    zatvori(ZipForm);
}

// A new place starts active and in the entity, on its code; an existing place keeps its code
// and opens on its postal number. The checks go code, postal number, place, municipality.
TEST_F(VezaneTest, PostalCodeInsertEditAndChecks)
{
    ASSERT_TRUE(ZipKodoviAzuriranje());
    TZipForm *f = ZipForm;
    testkit::pump();
    klik(f, nbInsert);
    EXPECT_EQ(f->Upit()->FieldByName("zip_status")->AsString(), "1");
    EXPECT_EQ(f->Upit()->FieldByName("zip_entitet")->AsString(), "1");
    EXPECT_TRUE(f->DBCheckDolmark->Checked());
    EXPECT_FALSE(f->Upit()->FieldByName("sysdatum")->IsNull());
    EXPECT_EQ(f->ActiveControl(), f->SifraEdBox) << "the code, component IDEdBox";
    EXPECT_EQ(f->SifraEdBox->Name(), "IDEdBox");
    struct Korak {
        const char *kontrola, *tekst, *poruka, *fokus;
    };
    const Korak koraci[] = {
        {"IDEdBox", "", "Morate unijeti šifru mjesta !", "IDEdBox"},
        {"IDEdBox", "951", "Morate unijeti broj pošte (ZIP broj) !", "SifraEdBox"},
        {"SifraEdBox", "71000", "Morate unijeti naziv mjesta !", "NazivEdBox"},
        {"NazivEdBox", "Mjesto", "Morate unijeti važeću opštinu !", "Opcina_SifraEdBox"},
    };
    for (const Korak &k : koraci) {
        SCOPED_TRACE(k.poruka);
        static_cast<TDBEdit *>(f->FindComponent(k.kontrola))->SetText(k.tekst);
        EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{k.poruka});
        EXPECT_EQ(f->ActiveControl(), f->FindComponent(k.fokus));
    }
    klik(f, nbCancel);
    ASSERT_TRUE(f->Upit()->Locate("zip_id", 30, {}));
    klik(f, nbEdit);
    EXPECT_TRUE(f->SifraEdBox->ReadOnly()) << "the code";
    EXPECT_EQ(f->ActiveControl(), f->FindComponent("SifraEdBox")) << "the postal number";
    klik(f, nbCancel);
    zatvori(f);
}

// Tab leaves the postal codes' grid for the next control, Shift+Tab for the one before.
TEST_F(VezaneTest, TabLeavesThePostalCodeGrid)
{
    ASSERT_TRUE(ZipKodoviAzuriranje());
    TZipForm *f = ZipForm;
    Application->MainForm()->BringToFront();
    f->BringToFront();
    testkit::pump();
    for (bool nazad : {false, true}) {
        f->DBGrid1->SetFocus();
        testkit::pump();
        ASSERT_EQ(Screen->ActiveControl(), f->DBGrid1);
        testkit::pressKey(VK_TAB, nazad ? TShiftState{ssShift} : TShiftState{});
        testkit::pump();
        EXPECT_NE(Screen->ActiveControl(), f->DBGrid1) << (nazad ? "Shift+Tab" : "Tab");
        EXPECT_EQ(Screen->ActiveForm(), f);
    }
    zatvori(f);
}

// Commission kinds and disease groups check a row whenever it is written, so moving off an
// edited row with a name emptied stops with the check's message and writes nothing.
TEST_F(VezaneTest, MovingOffAnEditedRowIsCheckedToo)
{
    struct Slucaj {
        bool (*azuriranje)();
        TSifarnikForm *(*forma)();
        const char *poruka;
        const char *sql;
    };
    const Slucaj slucajevi[] = {
        {SpecijalnostiAzuriranje, []() -> TSifarnikForm * { return SpecijalnostiForm; },
         "Morate unijeti naziv komisije na hrvatskom jeziku !",
         "select count(*) from developer.specijalnosti where spe_naziv_h is null"},
        {GrupeBolestiAzuriranje, []() -> TSifarnikForm * { return GrupeBolForm; },
         "Morate unijeti opis grupa bolesti na hrvatskom jeziku !",
         "select count(*) from developer.grupebol where gbol_naziv_h is null"},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        ASSERT_TRUE(s.azuriranje());
        TSifarnikForm *f = s.forma();
        testkit::pump();
        f->Upit()->First();
        klik(f, nbEdit);
        f->NAzivHrvatskiEdBox->SetText("");
        EXPECT_EQ(poruke([&] { klik(f, nbNext); }), std::vector<String>{s.poruka});
        EXPECT_EQ(f->Upit()->State(), dsEdit);
        EXPECT_EQ(sifdb::scalar(s.sql), "0");
        klik(f, nbCancel);
        zatvori(f);
    }
}

}  // namespace
