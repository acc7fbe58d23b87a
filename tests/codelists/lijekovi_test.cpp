// The medicines: the ATC tree walked through the level boxes, group rows kept out of the pick,
// the price from points at the point type's value, a health service taken over, and the checks
// before a post.

#include "modal.h"
#include "nivoi.h"
#include "okvir.h"
#include "sifdb.h"

#include "codelists/Lijekovi.h"
#include "codelists/Usluge.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"

#include <gtest/gtest.h>

namespace {

// Point types worth 2, 0,5 and an inactive one; a service of 15 points of the first; a small
// ATC tree with a group of no medicines and a medicine whose supplementary code is "000".
class LijekoviTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        glavniProzor();
        sifdb::spoji();
        sifdb::exec("insert into developer.bodovi (bod_id, bod_opis_b, bod_opis_h, bod_vri, bod_status) values "
                    "('92', 'Dva', 'Dva', 2, '1'), ('93', 'Pola', 'Pola', 0.5, '1'), ('94', 'Stari', 'Stari', 3, "
                    "'0')");
        sifdb::exec("insert into developer.zdrusluge (zdrusl_id, zdrusl_nazivb, zdrusl_nazivh, zdrusl_brbodova, "
                    "bodovi_bod_id, zdrusl_status) values ('801101', 'Priprema infuzije', 'Priprava infuzije', 15, "
                    "'92', '1')");
        sifdb::exec("insert into developer.lijekovi (lij_atcid, lij_id, lij_nazivg, lij_status) values "
                    "('X', '000', 'Probna grupa', '1'), ('X01', '000', 'Probna podgrupa', '1'), "
                    "('X01AA', '000', 'Probni lijekovi', '1'), ('X01AB', '000', 'Jos bez lijekova', '1'), "
                    "('X01AA01', '001', 'Probal', '1'), ('X01AA01', '002', 'Probal forte', '1'), "
                    "('X01AA02', '000', 'Probal bez dopunske', '1'), ('X01AC01', '001', 'Drugi probal', '1'), "
                    "('X01AC02', '001', 'Ukinuti probal', '0')");
    }
    static void TearDownTestSuite()
    {
        sifdb::exec("delete from developer.lijekovi where lij_atcid like 'X%'");
        sifdb::exec("delete from developer.zdrusluge where zdrusl_id = '801101'");
        sifdb::exec("delete from developer.bodovi where bod_id in ('92', '93', '94')");
    }
    void SetUp() override
    {
        KorisnickoIme = "DEVELOPER";
        JezikKorisnika = 1;
    }
    static TLijekoviForm *otvori()
    {
        EXPECT_TRUE(LijekoviAzuriranje());
        testkit::pump();
        return LijekoviForm;
    }
    static void zatvori(TLijekoviForm *f)
    {
        f->Close();
        testkit::pump();
    }
    static void novi(TLijekoviForm *f)
    {
        navigator(f, nbInsert);
        f->SifraEdBox->SetText("X01AA09");
        f->DopSifraDBEdit->SetText("001");
        f->NazivBosanskiEdBox->SetText("Novi probal");
    }
};

// A group's ATC code takes the supplementary code "000" and locks it; a medicine's opens it.
TEST_F(LijekoviTest, AGroupCodeTakesTheSupplementaryCode000)
{
    TLijekoviForm *f = otvori();
    navigator(f, nbInsert);
    for (auto [atc, zakljucana] : {std::pair{"X", true}, {"X01", true}, {"X01AD", true}, {"X01AD01", false}}) {
        SCOPED_TRACE(atc);
        f->Upit()->FieldByName("lij_id")->SetAsString("");
        f->SifraEdBox->SetText(atc);
        EXPECT_EQ(f->DopSifraDBEdit->ReadOnly(), zakljucana);
        EXPECT_EQ(f->Upit()->FieldByName("lij_id")->AsString(), zakljucana ? "000" : "");
    }
    navigator(f, nbCancel);
    zatvori(f);
}

// The last level falls back to the group two above and lists medicines by code; the PICK never
// shows a row with the supplementary code "000", the maintenance window does.
TEST_F(LijekoviTest, LevelsAndThePickKeepGroupRowsApart)
{
    TLijekoviForm *f = otvori();
    auto &k = f->Nivoi->Kutije;
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[3].Sifra->Name(), "DBLookupComboBox9");
    EXPECT_EQ(k[3].Naziv->Name(), "DBLookupComboBox10");
    izaberi(k[0].Sifra, "X");
    izaberi(k[1].Naziv, "Probna podgrupa");
    izaberi(k[2].Sifra, "X01AA");
    EXPECT_EQ(sifre(DMNomenkl->testQuery, "id"), "X01AA01  001 X01AA01  002 X01AA02  000");
    izaberi(k[2].Sifra, "X01AB");
    EXPECT_EQ(sifre(DMNomenkl->testQuery, "id"), "X01AA01  001 X01AA01  002 X01AA02  000 X01AC01  001")
        << "every medicine of X01";
    izaberi(k[3].Naziv, "Probal forte");
    EXPECT_EQ(VarToStr(k[3].Sifra->KeyValue()), "X01AA01  002");
    EXPECT_EQ(f->Upit()->FieldByName("id")->AsString(), "X01AA01  002");
    zatvori(f);

    WhenModal<TLijekoviForm> izbor([](TLijekoviForm *f) {
        EXPECT_FALSE(f->KomandePanel->Visible());
        EXPECT_FALSE(f->SpeedButton6->Enabled());
        auto &k = f->Nivoi->Kutije;
        izaberi(k[0].Sifra, "X");
        izaberi(k[1].Sifra, "X01");
        izaberi(k[2].Sifra, "X01AA");
        EXPECT_EQ(sifre(DMNomenkl->testQuery, "id"), "X01AA01  001 X01AA01  002");
        f->RadioButton2->SetChecked(true);
        for (f->Upit()->First(); !f->Upit()->Eof(); f->Upit()->Next())
            ASSERT_NE(f->Upit()->FieldByName("lij_id")->AsString(), "000");
        f->btnCancel->Click();
    });
    String atc, dop, g, z, pro;
    Variant partic, zavod, cijena, kol;
    TDateTime datum;
    EXPECT_FALSE(LijekoviIzbor(atc, dop, g, z, pro, partic, zavod, cijena, kol, datum));

    f = otvori();
    EXPECT_TRUE(f->Upit()->Locate("id", Variant(String("X01AA02  000")), {})) << "maintenance shows every row";
    zatvori(f);
}

// The price is the points at the point type's value on either trigger, a value with decimals
// included; while the points are being typed there is no price and no error.
TEST_F(LijekoviTest, ThePriceFollowsThePointsAndTheType)
{
    TLijekoviForm *f = otvori();
    TField *cijena = f->Upit()->FieldByName("lij_cijena");
    novi(f);
    f->BrojBodDBEdit->SetText("20");
    f->VrstaBodDBEdit->SetText("92");
    EXPECT_EQ(f->VrijBodaDBEdit->Text(), "2");
    EXPECT_EQ(cijena->AsString(), "40") << "after the type";
    f->BrojBodDBEdit->SetText("21");
    f->BrojBodDBEdit->SetText("20");
    EXPECT_EQ(cijena->AsString(), "40") << "after the points";
    f->VrstaBodDBEdit->SetText("93");
    EXPECT_EQ(cijena->AsString(), "10") << "0,5 after the type";
    f->BrojBodDBEdit->SetText("20");
    EXPECT_EQ(cijena->AsString(), "10") << "0,5 after the points";
    for (const char *tekst : {"-", "a", "1e"}) {
        SCOPED_TRACE(tekst);
        EXPECT_NO_THROW(f->BrojBodDBEdit->SetText(tekst));
        EXPECT_TRUE(cijena->IsNull());
    }
    f->BrojBodDBEdit->SetText("");
    EXPECT_EQ(cijena->AsString(), "0");
    f->VrstaBodDBEdit->SetText("94");
    EXPECT_EQ(f->VrijBodaDBEdit->Text(), "") << "an inactive type has no value";
    navigator(f, nbCancel);
    zatvori(f);
}

// Taking a service over sets its points, its point type and the price, and names it; the pick
// buttons do nothing while the list is only browsed.
TEST_F(LijekoviTest, AServiceIsTakenOver)
{
    TLijekoviForm *f = otvori();
    for (TSpeedButton *dugme :
         {f->SpeedButton1, f->SpeedButton2, f->SpeedButton3, f->SpeedButton4, f->SpeedButton5, f->SpeedButton6})
        EXPECT_FALSE(dugme->Enabled());
    f->SpeedButton6Click(f->SpeedButton6);  // browsing: no pick opens
    novi(f);
    EXPECT_TRUE(f->SpeedButton6->Enabled());
    EXPECT_TRUE(f->spbtnDatum1->Visible());
    WhenModal<TUslugeForm> izbor([](TUslugeForm *u) {
        ASSERT_TRUE(u->Upit()->Locate("zdrusl_id", Variant(String("801101")), {}));
        u->btnOK->Click();
    });
    f->SpeedButton6->Click();
    TDataSet *red = f->Upit();
    EXPECT_EQ(red->FieldByName("lij_brbodova")->AsString(), "15");
    EXPECT_EQ(red->FieldByName("bodovi_bod_id")->AsString(), "92");
    EXPECT_EQ(red->FieldByName("lij_cijena")->AsString(), "30");
    EXPECT_EQ(f->Opis_bodaEdit->Text(), "Priprema infuzije");
    EXPECT_EQ(f->VrstaBodOpisDBEdit->Text(), "Dva");

    // posted as typed, the computed id and the row id left to the server
    navigator(f, nbPost);
    EXPECT_EQ(red->State(), dsBrowse);
    EXPECT_EQ(sifdb::scalar("select lij_cijena::float || ' ' || korisnik from developer.lijekovi "
                            "where lij_atcid = 'X01AA09' and lij_id = '001'"),
              "30 DEVELOPER");
    zatvori(f);
}

// What the post's check says, every other field being right.
TEST_F(LijekoviTest, ChecksBeforePosting)
{
    const char *vrsta = "Izaberite postojeću vrstu boda ili polje za vrstu boda ostavite prazno !";
    const char *bodovi = "Niste ispravno unijeli broj bodova !";
    const TSlucajProvjere slucajevi[] = {
        {"SifraEdBox", "X01A", "ATC šifra nije ispravno unešena!"},
        {"SifraEdBox", "", "ATC šifra nije ispravno unešena!"},
        {"DopSifraDBEdit", "01", "Dopunska šifra nije ispravno unešena !"},
        {"GenericDBEdit", "", "Morate unijeti generički naziv lijeka !"},
        {"VrstaBodDBEdit", "94", vrsta},
        {"VrstaBodDBEdit", "99", vrsta},
        {"VrstaBodDBEdit", "", ""},
        {"PorezDBEdit", "100", ""},
        {"PorezDBEdit", "100,5", "Niste ispravno unijeli procentualni iznos poreza !"},
        {"MarzaDBEdit", "", ""},
        {"MarzaDBEdit", "-1", "Niste ispravno unijeli procenat marže !"},
        {"UcesceDBEdit", "101", "Niste ispravno unijeli procenat učešća zavoda !"},
        {"BrojBodDBEdit", "1e3", bodovi},
        {"BrojBodDBEdit", "-2", bodovi},
        {"CijenalijDBEdit", "-0,5", "Niste ispravno unijeli nabavnu cijenu!"},
        {"PorezDBEdit", "x", "!"},
    };
    TLijekoviForm *f = otvori();
    for (const TSlucajProvjere &s : slucajevi) {
        novi(f);
        provjeri(f, s);
        navigator(f, nbCancel);
    }
    zatvori(f);
}

// The pick returns a medicine's ten values and refuses an inactive one with a word.
TEST_F(LijekoviTest, PickReturnsActiveMedicines)
{
    sifdb::exec("update developer.lijekovi set lij_nazivz = 'Probal 5', proizlijekova_pro_id = 1, lij_cijena = 4.2, "
                "lij_participacija = 1 where lij_atcid = 'X01AA01' and lij_id = '002'");
    String atc, dop, g, z, pro;
    Variant partic, zavod, cijena, kol;
    TDateTime datum;
    for (auto [id, izabran] : {std::pair{"X01AA01  002", true}, {"X01AC02  001", false}}) {
        SCOPED_TRACE(id);
        const String kljuc = id;
        WhenModal<TLijekoviForm> izbor([kljuc](TLijekoviForm *f) {
            f->RadioButton2->SetChecked(true);
            ASSERT_TRUE(f->Upit()->Locate("id", Variant(kljuc), {}));
            f->DBGrid1DblClick(f->DBGrid1);
        });
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk);
        EXPECT_EQ(LijekoviIzbor(atc, dop, g, z, pro, partic, zavod, cijena, kol, datum), izabran);
        EXPECT_EQ(dialogs.requests().size(), izabran ? 0u : 1u);
    }
    EXPECT_EQ(atc + " " + dop + " " + g + " / " + z + " / " + pro, "X01AA01 002 Probal forte / Probal 5 / 1");
    EXPECT_EQ(VarToStr(cijena), "4,2");
    EXPECT_EQ(VarToStr(partic), "1");
    EXPECT_TRUE(VarIsNull(zavod));
    EXPECT_TRUE(VarIsNull(kol));
}

// The window as the operator meets it: a medicine with its links named.
TEST_F(LijekoviTest, Screenshot)
{
    TLijekoviForm *f = otvori();
    auto &k = f->Nivoi->Kutije;
    izaberi(k[0].Naziv, "Probavni sistem i metabolizam");
    izaberi(k[1].Sifra, "A02");
    izaberi(k[2].Sifra, "A02BC");
    izaberi(k[3].Naziv, "Omeprazol");
    EXPECT_EQ(f->Upit()->FieldByName("id")->AsString(), "A02BC01  001");
    EXPECT_NE(f->ProizvNazivDBEdit->Text(), "");
    EXPECT_NE(f->OblikOpisDBEdit->Text(), "");
    testkit::screenshot(f, "lijekovi");
    zatvori(f);
}

}  // namespace
