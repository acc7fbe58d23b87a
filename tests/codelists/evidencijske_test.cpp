// The record-keeping lists: each opens from its menu's entry point over its own table, and the
// lists with number fields refuse what the fund can not use.

#include "modal.h"
#include "okvir.h"
#include "prozor.h"
#include "sifdb.h"

#include "codelists/Drzave.h"
#include "codelists/EntryPoints.h"
#include "codelists/GrupeBol.h"
#include "codelists/Kantoni.h"
#include "codelists/OblikLijeka.h"
#include "codelists/Pomagala.h"
#include "codelists/Proizlijekova.h"
#include "codelists/Specijalnosti.h"
#include "codelists/UzrokNesposob.h"
#include "codelists/Valute.h"
#include "codelists/dijagnoze.h"
#include "codelists/opcine.h"
#include "codelists/zipkod.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/EntryPoints.h"
#include "codelists/Pretrazivanje.h"

#include <gtest/gtest.h>

namespace {

// Drives the record-keeping list windows as a clerk would and compares what they show with counts
// taken straight from the tables. A window test calls a list's opener, fetches the window through
// otvoreni(), works its controls or its dataset, and closes it with zatvori(). Since otvoreni()
// returns the first list window on the screen, or null if there is none, one window must be closed
// before the next is opened. The last test needs no window: it checks the text of the search
// condition that the filter tests rely on.
TSifarnikForm *otvoreni()
{
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto *f = dynamic_cast<TSifarnikForm *>(Screen->Forms(i)))
            return f;
    return nullptr;
}

class EvidencijskeTest : public ::testing::Test {
protected:
    // Runs once for the suite. The entry points must be registered before a test can start a list
    // by its routine name.
    static void SetUpTestSuite()
    {
        glavniProzor();
        sifdb::spoji();
        RegisterCodeListEntryPoints();
    }
    void SetUp() override
    {
        // Globals outlive a test, and the typed-key test ends with another user name, so both are
        // set afresh before each test.
        KorisnickoIme = "DEVELOPER";
        JezikKorisnika = 0;
    }
};

TEST_F(EvidencijskeTest, EachListOpensFromItsEntryPoint)
{
    struct Clan {
        const char *rutina;
        // A function rather than a value, so that the test can compare the address of the
        // description it returns.
        const TOpisSifarnika &(*opis)();
        const char *naslov;
        const char *kolone;  // the grid's fields, blank-separated
    };
    // Captions and field names are compared exactly: the trailing blank in "Zip kodovi " and the
    // capitals in "Kan_PozivNaBroj" count, and so does the order of the columns.
    const Clan clanovi[] = {
        {"DrzaveAzuriranje", Tdrzavaform::OpisListe, "Države",
         "drz_id drz_kod_a3 drz_kod_a2 drz_naziv drz_status korisnik sysdatum"},
        {"KantoniAzuriranje", TKantoniForm::OpisListe, "Kantoni/županije Dolmark",
         "kan_id kan_naziv Kan_PozivNaBroj kan_status korisnik sysdatum"},
        {"OpcineAzuriranje", TopcineForm::OpisListe, "Opcine",
         "opc_id opc_naziv opc_status kantoni_kan_id korisnik sysdatum"},
        {"ZipKodoviAzuriranje", TZipForm::OpisListe, "Zip kodovi ",
         "zip_id zip_kod zip_posta opcine_opc_id zip_entitet zip_status korisnik sysdatum"},
        {"ValuteAzuriranje", TValuteForm::OpisListe, "Valute",
         "val_id val_naziv val_skrn val_status korisnik sysdatum"},
        {"ProizvodjaciLijekovaAzuriranje", TProizlijekovaForm::OpisListe, "Šifarnik Proizvođača Lijekova",
         "pro_id pro_naziv pro_status korisnik sysdatum"},
        {"OblikLijekaAzuriranje", TOblikLijekaForm::OpisListe, "Oblik lijeka",
         "obl_id obl_opis_b obl_opis_h obl_status korisnik sysdatum"},
        {"SpecijalnostiAzuriranje", TSpecijalnostiForm::OpisListe, "Komisije",
         "spe_id spe_naziv_b spe_naziv_h spe_status korisnik sysdatum"},
        {"UzrociNesposobnostiAzuriranje", TUzrokNesposobForm::OpisListe, "Uzroci nesposobnosti za rad",
         "uzr_id uzr_opis_b uzr_opis_h uzr_postotak atribut1 uzr_status korisnik sysdatum"},
        {"PomagalaAzuriranje", TPomagalaForm::OpisListe, "Pomagala",
         "pom_id pom_naziv_b pom_naziv_h pom_trajanje atribut1 pom_participacija pom_status korisnik sysdatum"},
        {"GrupeBolestiAzuriranje", TGrupeBolForm::OpisListe, "Grupe bolesti",
         "gbol_id gbol_naziv_b gbol_naziv_h gbol_opseg gbol_status korisnik sysdatum"},
        {"DijagnozeAzuriranje", TDijagnozeForm::OpisListe, "Dijagnoze (bolesti)",
         "bol_id grupebol_gbol_id bol_naziv_b bol_naziv_h bol_domen bol_napomena bol_ukljucuje bol_iskljucuje "
         "bol_status korisnik sysdatum"},
    };
    for (const Clan &c : clanovi) {
        SCOPED_TRACE(c.naslov);
        EntryPoints::Run(c.rutina);
        TSifarnikForm *f = otvoreni();
        ASSERT_NE(f, nullptr);
        // Compares addresses, not contents: the window must work from this very description, which
        // also proves that the routine opened the right list.
        ASSERT_EQ(&f->Opis(), &c.opis());
        EXPECT_EQ(f->Caption(), c.naslov);
        EXPECT_FALSE(f->Upit()->IsEmpty()) << "seeded rows";
        String kolone;
        for (int i = 0; i < f->DBGrid1->Columns()->Count(); ++i) {
            TColumn *kolona = f->DBGrid1->Columns()->Items(i);
            // A column without a field would still contribute its name to the text below, so the
            // link to the dataset is checked separately.
            EXPECT_NE(kolona->Field(), nullptr) << kolona->FieldName().toUtf8();
            // The blank goes before each name but the first, which gives the same form as the
            // table above, such as "val_id val_naziv val_skrn".
            kolone += (i ? " " : "") + kolona->FieldName();
        }
        EXPECT_EQ(kolone, c.kolone);
        const std::string status = f->Opis().StatusPolje.toUtf8();
        // The label must count active rows only. The table and its status column come from the
        // list's own description, so the query needs no case for each list.
        EXPECT_EQ(f->BrojSlogovaLbl->Caption(),
                  String(sifdb::scalar("select count(*) from developer." + std::string(f->Opis().Tabela.toUtf8()) +
                                       " where " + status + " = '1'")));
        zatvori(f);
    }
}

// What the post's check says of a value typed into a number field: nothing (""), its warning,
// or the conversion's error ("!").
TEST_F(EvidencijskeTest, NumberFieldsAreChecked)
{
    // One window and one typed text. The message also settles the result expected of provjera():
    // true for an empty one, false for a warning, an exception for "!".
    struct Slucaj {
        bool (*azuriranje)();
        const char *kontrola;
        const char *tekst;
        const char *poruka;
    };
    const char *pozivni = "Pozivni tel. broj nije dobro unešen !";
    const char *postotak = "Nepravilno unešena vrijednost postotka naknade !";
    const char *participacija = "Iznos participacije zavoda nije korektno unešen !";
    // The lists treat an empty value differently: the dialling code demands one, while the
    // percentage and the participation accept none. "1,2,3" is no number at all, so it ends in the
    // conversion's exception, whereas "-0,5" converts and is then refused with the warning.
    const Slucaj slucajevi[] = {
        {KantoniAzuriranje, "PozBrojEdBox", "033", ""},
        {KantoniAzuriranje, "PozBrojEdBox", "03 3", pozivni},
        {KantoniAzuriranje, "PozBrojEdBox", "3a", pozivni},
        {KantoniAzuriranje, "PozBrojEdBox", "", "Morate unijeti pozivni broj kantona !"},
        {UzrociNesposobnostiAzuriranje, "VrijednostEdBox", "100", ""},
        {UzrociNesposobnostiAzuriranje, "VrijednostEdBox", "0", ""},
        {UzrociNesposobnostiAzuriranje, "VrijednostEdBox", "", ""},
        {UzrociNesposobnostiAzuriranje, "VrijednostEdBox", "100,5", postotak},
        {UzrociNesposobnostiAzuriranje, "VrijednostEdBox", "-1", postotak},
        {UzrociNesposobnostiAzuriranje, "VrijednostEdBox", "1e1", postotak},
        {UzrociNesposobnostiAzuriranje, "VrijednostEdBox", "1,2,3", "!"},
        {PomagalaAzuriranje, "ParticipacijaEdBox", "0", ""},
        {PomagalaAzuriranje, "ParticipacijaEdBox", "", ""},
        {PomagalaAzuriranje, "ParticipacijaEdBox", "-0,5", participacija},
        {PomagalaAzuriranje, "ParticipacijaEdBox", "1e2", participacija},
        {PomagalaAzuriranje, "ParticipacijaEdBox", "1E2", ""},
        {PomagalaAzuriranje, "ParticipacijaEdBox", "1,2,3", "!"},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(std::string(s.kontrola) + " '" + s.tekst + "'");
        ASSERT_TRUE(s.azuriranje());
        TSifarnikForm *f = otvoreni();
        ASSERT_NE(f, nullptr);
        testkit::pump();
        // The check runs on a new row that is never posted; the Cancel at the end of the round
        // discards it.
        f->Upit()->Append();
        // every other field filled, so only the one under test can fail
        for (TDBEdit *edit : {f->SifraEdBox, f->NazivBosanskiEdBox, f->NAzivHrvatskiEdBox})
            if (edit)
                edit->SetText("9");
        // The three edits filled above keep their "9". The field under test gets "1" here like its
        // neighbours and is overwritten below, so this pass must come before the value is typed.
        for (int i = 0; i < f->UnosPanel->ControlCount(); ++i) {
            auto *edit = dynamic_cast<TDBEdit *>(f->UnosPanel->Controls(i));
            if (edit && edit != f->SifraEdBox && edit != f->NazivBosanskiEdBox && edit != f->NAzivHrvatskiEdBox)
                edit->SetText("1");
        }
        auto *edit = dynamic_cast<TDBEdit *>(f->FindComponent(s.kontrola));
        ASSERT_NE(edit, nullptr);
        edit->SetText(s.tekst);
        // Focus leaves the field under test, as when a clerk moves on, before the check looks at
        // the row.
        f->NazivBosanskiEdBox->SetFocus();
        // The script must exist before provjera() runs, so that a warning finds its answer ready
        // instead of waiting for a click.
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk);
        if (String(s.poruka) == "!") {
            EXPECT_THROW(f->provjera(), Exception);
        } else {
            // The return value and the message are tied together: true goes with an empty message,
            // false with a warning.
            EXPECT_EQ(f->provjera(), String(s.poruka).IsEmpty());
            // With no dialog shown the text stays empty, which is what an accepted value expects,
            // so one comparison serves both outcomes.
            const String rekla = dialogs.requests().empty() ? String() : dialogs.requests()[0].text;
            EXPECT_EQ(rekla, s.poruka);
        }
        f->Upit()->Cancel();
        zatvori(f);
    }
}

// The aid pick lists by code, and so does the maintenance window opened after it.
TEST_F(EvidencijskeTest, AidPickListsByCodeFromThenOn)
{
    // Has to be set up before the pick is called: PomagalaIzbor shows its window modally, so the
    // cancelling click must already be waiting.
    WhenModal<TPomagalaForm> odustani([](TPomagalaForm *f) { f->btnCancel->Click(); });
    int id = 0, trajanje = 0;
    String b, h;
    double participacija = 0;
    TDateTime datum;
    // A cancelled pick returns false, yet it has already changed the order of the list, which is
    // what the rest of the test looks for.
    EXPECT_FALSE(PomagalaIzbor(id, trajanje, b, h, participacija, datum));
    ASSERT_TRUE(PomagalaAzuriranje());
    // Pos counts from 1 and returns 0 when the text is absent, so anything but 0 means that the
    // order is in the query.
    EXPECT_NE(Pos("order by pom_id", sifdb::tekstUpita(DMNomenkl->QueryPomagala)), 0);
    TDataSet *upit = PomagalaForm->Upit();
    upit->First();
    // Starts below the codes from 0 up, so the first row passes; the strict comparison then
    // refuses a repeated code as well as a falling one.
    int prethodni = -1;
    for (; !upit->Eof(); upit->Next()) {
        EXPECT_LT(prethodni, upit->FieldByName("pom_id")->AsInteger());
        prethodni = upit->FieldByName("pom_id")->AsInteger();
    }
    zatvori(PomagalaForm);
}

// Turns a count's text into a number; stoi throws when the text does not start with one, and the
// test then fails.
int broj(const std::string &sql) { return std::stoi(sifdb::scalar(sql)); }

// Each step types a value with the search on and compares the rows shown with the table's own.
TEST_F(EvidencijskeTest, FieldFilterNarrowsTheFetchedRows)
{
    // Row 996 is inactive, so "bo" may find it only with all data selected. Row 997 is active and
    // its stored name, D'Arcyjeva zemlja, carries a single quote; the doubled one belongs to the
    // SQL text.
    sifdb::exec("insert into developer.drzave (drz_id, drz_naziv, drz_kod_a2, drz_kod_a3, drz_status, korisnik)"
                " values ('996', 'Bocvana (stara)', 'XB', 'XBO', '0', 'TEST'),"
                " ('997', 'D''Arcyjeva zemlja', 'XD', 'XDA', '1', 'TEST')");
    struct Korak {
        bool (*azuriranje)();
        bool svi;            // "Svi podaci" selected
        const char *kolona;  // the field list's item
        const char *tekst;   // typed; "" keeps the last condition
        const char *sql;     // the rows that must show
    };
    // "select 1" is the expected count itself, one row. "1,5" in the currency code yields no
    // condition, so all the active rows stay, while "15" finds one row. The date step wants rows
    // stamped after midnight on 1 March 2024.
    const Korak koraci[] = {
        {DrzaveAzuriranje, false, "Država", "bo",
         "select count(*) from developer.drzave where upper(drz_naziv) like 'BO%' and drz_status = '1'"},
        {DrzaveAzuriranje, true, "Država", "bo",
         "select count(*) from developer.drzave where upper(drz_naziv) like 'BO%'"},
        {DrzaveAzuriranje, false, "Država", "d'a", "select 1"},
        {ValuteAzuriranje, false, "Šifra", "5", "select 1"},  // inactive, shown all the same
        {ValuteAzuriranje, false, "Šifra", "1,5", "select count(*) from developer.valute where val_status = '1'"},
        {ValuteAzuriranje, false, "Šifra", "15", "select 1"},
        {OblikLijekaAzuriranje, false, "Oblik lijeka (bosanski)", "tab",
         "select count(*) from developer.obliklijeka where obl_opis_b ilike '%tab%' and obl_status = '1'"},
        {PomagalaAzuriranje, false, "Zadnja izmjena", "01.03.2024",
         "select count(*) from developer.ortpomagala where sysdatum > timestamp '2024-03-01'"},
    };
    for (const Korak &k : koraci) {
        SCOPED_TRACE(std::string(k.kolona) + " '" + k.tekst + "'");
        ASSERT_TRUE(k.azuriranje());
        TSifarnikForm *f = otvoreni();
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->Pretrazivanje, nullptr);
        TPretrazivanje &p = *f->Pretrazivanje;
        // Chosen before the search is switched on, because a radio button lifts a condition
        // already set.
        if (k.svi)
            f->RadioButton2->SetChecked(true);
        // SetDown only gives the switch its position; Click then runs its handler. The same pair
        // with false switches the search off.
        p.spbtnFilter->SetDown(true);
        p.spbtnFilter->Click();
        p.cmboPolje->SetItemIndex(p.cmboPolje->Items()->IndexOf(k.kolona));
        // IndexOf gives -1 for a caption the list does not offer, so a misspelt name stops here
        // instead of searching with no field.
        ASSERT_GE(p.cmboPolje->ItemIndex(), 0);
        // Runs the field list's change handler for the new choice before a value is typed.
        p.CmboPoljeChange();
        p.editVrijednost->SetText(k.tekst);
        // The shown rows are compared by number with the table's own count; on failure the filter
        // text is printed to explain the difference.
        EXPECT_EQ(vidljivi(f->Upit()), broj(k.sql)) << f->Upit()->Filter().toUtf8();
        zatvori(f);
    }
    // Removes the two added rows, since other tests here count the countries too.
    sifdb::exec("delete from developer.drzave where drz_id in ('996', '997')");
}

// The field list shows its prompt, in the list's words, until a field is chosen; the prompt is
// no field.
TEST_F(EvidencijskeTest, TheFieldListPromptsForAFieldUntilOneIsChosen)
{
    const std::pair<bool (*)(), const char *> liste[] = {
        {DrzaveAzuriranje, "- Izaberi polje -"},
        {PomagalaAzuriranje, "- Izaberi polje -"},
        {ProizvodjaciLijekovaAzuriranje, "- Izaberi polje za pretragu -"}};
    for (const auto &[otvori, tekst] : liste) {
        SCOPED_TRACE(tekst);
        ASSERT_TRUE(otvori());
        TSifarnikForm *f = otvoreni();
        ASSERT_NE(f, nullptr);
        TComboBox *polja = f->Pretrazivanje->cmboPolje;
        // Index -1 means that nothing is chosen yet, and only then is the hint on view.
        EXPECT_EQ(polja->ItemIndex(), -1);
        EXPECT_EQ(polja->TextHint(), String(tekst));
        // The prompt must be a hint and not an item, or the clerk could pick it as a field to
        // search.
        EXPECT_EQ(polja->Items()->IndexOf(tekst), -1);
        if (f == ProizlijekovaForm)
            testkit::screenshot(f, "proizvodjaci-lijekova-polje");
        zatvori(f);
    }
}

// The aids and the medicine producers keep their controls editable while a row is browsed, yet a
// key typed there starts no edit, whatever the operator's rights.
TEST_F(EvidencijskeTest, ATypedKeyPutsNoBrowsedAidOrProducerIntoEdit)
{
    for (const char *korisnik : {"DEVELOPER", "BEZ_PRAVA"})
        for (bool (*otvori)() : {PomagalaAzuriranje, ProizvodjaciLijekovaAzuriranje}) {
            // Set before the window opens, so that the whole round, opening included, runs under
            // this user.
            KorisnickoIme = korisnik;
            ASSERT_TRUE(otvori());
            TSifarnikForm *f = otvoreni();
            ASSERT_NE(f, nullptr);
            SCOPED_TRACE(std::string(korisnik) + " " + f->Caption().toUtf8());
            testkit::pump();
            // The row must be in browse before the key is typed, or the same check afterwards
            // would prove nothing.
            ASSERT_EQ(f->Upit()->State(), dsBrowse);
            TDBEdit *naziv = f->NazivBosanskiEdBox;
            EXPECT_FALSE(naziv->ReadOnly()) << "editable while browsing";
            const String prije = naziv->Text();
            naziv->SetFocus();
            testkit::pump();
            testkit::typeText("x");
            EXPECT_EQ(f->Upit()->State(), dsBrowse);
            // The text is checked besides the state, since a control could show the typed letter
            // without the dataset entering edit.
            EXPECT_EQ(naziv->Text(), prije);
            zatvori(f);
        }
}

// The prefix variant offers every column but the date; an emptied value keeps the last
// condition, and only switching the search off or a radio button lifts it.
TEST_F(EvidencijskeTest, SwitchingTheSearchOffRestoresTheView)
{
    ASSERT_TRUE(DrzaveAzuriranje());
    TSifarnikForm *f = otvoreni();
    ASSERT_NE(f, nullptr);
    TPretrazivanje &p = *f->Pretrazivanje;
    // The countries' grid has seven columns, so six fields are offered; sysdatum is the one left
    // out.
    EXPECT_EQ(p.cmboPolje->Items()->Count(), f->DBGrid1->Columns()->Count() - 1);
    EXPECT_FALSE(p.cmboPolje->Enabled());
    // Both counts come from the table itself: the plain view of active rows, and the active rows
    // whose name begins with B.
    const int aktivne = broj("select count(*) from developer.drzave where drz_status = '1'");
    const int bo = broj("select count(*) from developer.drzave where upper(drz_naziv) like 'B%' and drz_status = '1'");
    p.spbtnFilter->SetDown(true);
    p.spbtnFilter->Click();
    EXPECT_TRUE(p.cmboPolje->Enabled());
    // Counted from 0, index 3 is the grid's fourth column, drz_naziv, the same column the expected
    // count searches.
    p.cmboPolje->SetItemIndex(3);
    p.editVrijednost->SetText("b");
    EXPECT_EQ(vidljivi(f->Upit()), bo);
    p.editVrijednost->SetText("");
    EXPECT_EQ(vidljivi(f->Upit()), bo) << "the emptied value keeps the last condition";
    p.spbtnFilter->SetDown(false);
    p.spbtnFilter->Click();
    EXPECT_EQ(vidljivi(f->Upit()), aktivne);
    EXPECT_FALSE(p.editVrijednost->Enabled());

    // editing a country switches the search off and keeps its condition
    p.spbtnFilter->SetDown(true);
    p.spbtnFilter->Click();
    // The field chosen earlier is still selected, so typing the value alone is enough to bring the
    // condition back.
    p.editVrijednost->SetText("b");
    // Starting an edit releases the switch and empties the value, but the rows stay narrowed:
    // after the Cancel the count is still that of the names in B.
    f->Upit()->Edit();
    EXPECT_FALSE(p.spbtnFilter->Down());
    EXPECT_EQ(p.editVrijednost->Text(), "");
    f->Upit()->Cancel();
    EXPECT_EQ(vidljivi(f->Upit()), bo);
    // Lifts the condition that is left over and brings in the inactive rows as well, hence the
    // count without a status.
    f->RadioButton2->SetChecked(true);
    EXPECT_EQ(vidljivi(f->Upit()), broj("select count(*) from developer.drzave"));
    zatvori(f);
}

// The condition's pieces as the filter layer reads them, the typed quote doubled.
TEST(UvjetPretrageTest, ComposesTheCondition)
{
    struct Slucaj {
        TVrstaPretrage vrsta;
        TFieldType tip;
        const char *vrijednost;
        const char *uvjet;
    };
    // Text searches end with the status condition passed in; date and number searches drop it,
    // which is why an inactive currency is found by its code. For a number even vpPocetak means
    // equality, and "1,5" gives an empty condition, so the search narrows nothing.
    const Slucaj slucajevi[] = {
        {vpPocetak, ftString, "d'a", "UPPER(x) LIKE UPPER('d''a%') and x_status = '1'"},
        {vpSadrzi, ftString, "tab", "UPPER(x) LIKE UPPER('%tab%') and x_status = '1'"},
        {vpSadrzi, ftDateTime, "01.03.2024", "x > TO_DATE('01.03.2024', 'dd.mm.yyyy hh24:mi:sec')"},
        {vpPocetak, ftInteger, "7", "x = 7"},
        {vpPocetak, ftFloat, "15", "x = 15"},
        {vpPocetak, ftFloat, "1,5", ""},
    };
    for (const Slucaj &s : slucajevi)
        EXPECT_EQ(UvjetPretrage(s.vrsta, "x", s.tip, s.vrijednost, "x_status = '1'"), s.uvjet) << s.vrijednost;
}

}  // namespace
