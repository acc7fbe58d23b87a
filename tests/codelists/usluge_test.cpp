// The health services: a service's amount is its points at its point type's value, the last
// level lists the services by name, under the group two above when need be, and the codes,
// points, group and note are checked before a post.

#include "modal.h"
#include "nivoi.h"
#include "okvir.h"
#include "sifdb.h"

#include "codelists/Usluge.h"
#include "codelists/bodovi.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"

#include <gtest/gtest.h>

namespace {

// Point types worth 0,5, 1,1 and an inactive one, with a service of each.
class UslugeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        glavniProzor();
        sifdb::spoji();
        sifdb::exec("insert into developer.bodovi (bod_id, bod_opis_b, bod_opis_h, bod_vri, bod_status) values "
                    "('95', 'Pola', 'Pola', 0.5, '1'), ('96', 'Jedan i deset', 'Jedan i deset', 1.1, '1'), "
                    "('97', 'Stari bod', 'Stari bod', 2, '0')");
        sifdb::exec("insert into developer.zdrusluge (zdrusl_id, zdrusl_nazivb, zdrusl_nazivh, zdrusl_brbodova, "
                    "bodovi_bod_id, zdrusl_status) values "
                    "('9', 'Probna grupa', 'Probna grupa', null, null, '1'), "
                    "('901', 'Probne usluge', 'Probne usluge', null, null, '1'), "
                    "('9011', 'Probni pregledi', 'Probni pregledi', null, null, '1'), "
                    "('9019', 'Ostale probne usluge', 'Ostale probne usluge', null, null, '1'), "
                    "('901101', 'Pregled po pola boda', 'Pregled po pola boda', 12, '95', '1'), "
                    "('901102', 'Analiza', 'Analiza', 7, '96', '1'), "
                    "('901103', 'Stara usluga', 'Stara usluga', 5, '97', '1'), "
                    "('901104', 'Usluga bez bodova', 'Usluga bez bodova', null, '95', '1')");
    }
    static void TearDownTestSuite()
    {
        sifdb::exec("delete from developer.zdrusluge where zdrusl_id like '9%'");
        sifdb::exec("delete from developer.bodovi where bod_id in ('95', '96', '97')");
    }
    void SetUp() override
    {
        KorisnickoIme = "DEVELOPER";
        JezikKorisnika = 0;
    }
    TUslugeForm *otvori()
    {
        EXPECT_TRUE(UslugeAzuriranje());
        testkit::pump();
        return UslugeForm;
    }
    static void zatvori(TUslugeForm *f)
    {
        f->Close();
        testkit::pump();
    }
};

TEST_F(UslugeTest, TheAmountIsThePointsAtTheirValue)
{
    TUslugeForm *f = otvori();
    struct Red {
        const char *sifra;
        const char *iznos;
        const char *opis;
    };
    for (const Red &r : {Red{"901101", "6", "Pola"}, Red{"901102", "7,7", "Jedan i deset"}, Red{"901103", "0", ""},
                         Red{"901104", "", "Pola"}}) {
        SCOPED_TRACE(r.sifra);
        ASSERT_TRUE(f->Upit()->Locate("zdrusl_id", Variant(String(r.sifra)), {}));
        EXPECT_EQ(f->IznosEdBox->Text(), r.iznos);
        EXPECT_EQ(f->OpisVrBodaEdBox->Text(), r.opis);
    }
    testkit::screenshot(f, "usluge");

    // what the operator is typing never raises: the amount waits for a number
    ASSERT_TRUE(f->Upit()->Locate("zdrusl_id", Variant(String("901102")), {}));
    navigator(f, nbEdit);
    ASSERT_EQ(f->Upit()->State(), dsEdit);
    for (auto [tekst, iznos] :
         {std::pair{"-", ""}, {"1,", "1,1"}, {"a", ""}, {"", ""}, {"2,5", "2,75"}, {"10", "11"}}) {
        SCOPED_TRACE(tekst);
        EXPECT_NO_THROW(f->BrojBodovaEdBox->SetText(tekst));
        EXPECT_EQ(f->IznosEdBox->Text(), iznos);
    }
    // a change of the point type wants whole points
    f->BrojBodovaEdBox->SetText("2,5");
    f->VrstaBodaEdBox->SetText("95");
    EXPECT_EQ(f->IznosEdBox->Text(), "");
    f->BrojBodovaEdBox->SetText("12");
    EXPECT_EQ(f->IznosEdBox->Text(), "6");
    f->VrstaBodaEdBox->SetText("97");
    EXPECT_EQ(f->IznosEdBox->Text(), "0");
    EXPECT_EQ(f->OpisVrBodaEdBox->Text(), "");
    navigator(f, nbCancel);
    zatvori(f);
}

// What the post's check says, every other field being right.
TEST_F(UslugeTest, ChecksBeforePosting)
{
    const char *sifra = "Šifra zdravstvene usluge nije ispravno unešena!";
    const char *bodovi = "Niste ispravno unijeli broj bodova. Broj bodova ne može biti negativan i decimalni broj!";
    const char *vrsta = "Morate unijeti aktivnu vrstu boda !";
    const TSlucajProvjere slucajevi[] = {
        {"SifraEdBox", "9", ""},           {"SifraEdBox", "909", ""},
        {"SifraEdBox", "9099", ""},        {"SifraEdBox", "909999", ""},
        {"SifraEdBox", "30", sifra},       {"SifraEdBox", "30110", sifra},
        {"SifraEdBox", "9A9", sifra},      {"VrstaBodaEdBox", "", vrsta},
        {"VrstaBodaEdBox", "97", vrsta},   {"VrstaBodaEdBox", "99", vrsta},
        {"BrojBodovaEdBox", "", ""},       {"BrojBodovaEdBox", "2,5", bodovi},
        {"BrojBodovaEdBox", "-1", bodovi}, {"NapomenaEdBox", "-5", "Niste ispravno unijeli napomenu !"},
        {"NapomenaEdBox", "999", ""},      {"GrupaEdBox", "0", ""},
    };
    TUslugeForm *f = otvori();
    for (const TSlucajProvjere &s : slucajevi) {
        navigator(f, nbInsert);
        f->SifraEdBox->SetText("909");
        f->NazivBosanskiEdBox->SetText("Usluga");
        f->NAzivHrvatskiEdBox->SetText("Usluga");
        f->VrstaBodaEdBox->SetText("95");
        f->BrojBodovaEdBox->SetText("3");
        provjeri(f, s);
        navigator(f, nbCancel);
    }
    zatvori(f);
}

// The last level lists the services by their Croatian names; a group of the level above without
// services of its own lists those of the group two above.
TEST_F(UslugeTest, TheLastLevelFallsBackToTheGroupTwoAbove)
{
    TUslugeForm *f = otvori();
    auto &k = f->Nivoi->Kutije;
    ASSERT_EQ(k.size(), 4u);
    izaberi(k[0].Sifra, "9");
    izaberi(k[1].Sifra, "901");
    EXPECT_EQ(VarToStr(k[2].Sifra->KeyValue()), "9011");
    const std::string poImenu =
        sifdb::scalar("select string_agg(zdrusl_id, ' ' order by zdrusl_nazivh) from "
                      "developer.zdrusluge where length(zdrusl_id) = 6 and zdrusl_id like '9011%'");
    EXPECT_EQ(sifre(DMNomenkl->QueryUslugeNivo4, "zdrusl_id"), poImenu);
    EXPECT_EQ(poImenu, "901102 901101 901103 901104") << "by name, not by code";

    izaberi(k[2].Naziv, "Ostale probne usluge");
    EXPECT_EQ(sifre(DMNomenkl->QueryUslugeNivo4, "zdrusl_id"), poImenu) << "every service of 901";
    EXPECT_EQ(VarToStr(k[3].Sifra->KeyValue()), "901102");
    izaberi(k[3].Naziv, "Stara usluga");
    EXPECT_EQ(f->Upit()->FieldByName("zdrusl_id")->AsString(), "901103");
    zatvori(f);
}

// The point-type pick does nothing while the list is browsed; in an edit it fills the code, and
// with it the description and the amount.
TEST_F(UslugeTest, PointTypePickFillsTheRowBeingEdited)
{
    TUslugeForm *f = otvori();
    ASSERT_TRUE(f->Upit()->Locate("zdrusl_id", Variant(String("901101")), {}));
    EXPECT_FALSE(f->SpeedButton1->Enabled());
    f->SpeedButton1Click(f->SpeedButton1);  // no pick opens: none is expected
    navigator(f, nbEdit);
    EXPECT_TRUE(f->SpeedButton1->Enabled());
    WhenModal<TBodoviForm> izbor([](TBodoviForm *b) {
        ASSERT_TRUE(b->Upit()->Locate("bod_id", Variant(String("96")), {}));
        b->btnOK->Click();
    });
    f->SpeedButton1->Click();
    EXPECT_EQ(f->Upit()->FieldByName("bodovi_bod_id")->AsString(), "96");
    EXPECT_EQ(f->OpisVrBodaEdBox->Text(), "Jedan i deset");
    EXPECT_EQ(f->IznosEdBox->Text(), "13,2");
    navigator(f, nbCancel);
    zatvori(f);
}

// The pick returns the service with its points and point value; the value is Null when the
// point type is not active, and an inactive service is refused with a word.
TEST_F(UslugeTest, PickReturnsThePointsAndTheirValue)
{
    struct Slucaj {
        const char *sifra;
        bool izabrana;
        const char *vrijednost;
    };
    sifdb::exec("insert into developer.zdrusluge (zdrusl_id, zdrusl_nazivb, zdrusl_nazivh, zdrusl_brbodova, "
                "bodovi_bod_id, zdrusl_status) values ('901199', 'Ukinuta', 'Ukinuta', 3, '95', '0')");
    for (const Slucaj &s :
         {Slucaj{"901102", true, "1,1"}, Slucaj{"901103", true, "Null"}, Slucaj{"901199", false, ""}}) {
        SCOPED_TRACE(s.sifra);
        String id, b, h, bod;
        Variant bodovi, vrijednost;
        TDateTime datum;
        const String sifra = s.sifra;
        WhenModal<TUslugeForm> izbor([sifra](TUslugeForm *f) {
            EXPECT_FALSE(f->DBCheckSlogAktivan->Enabled());
            f->RadioButton2->SetChecked(true);
            ASSERT_TRUE(f->Upit()->Locate("zdrusl_id", Variant(sifra), {}));
            f->btnOK->Click();
        });
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk);
        EXPECT_EQ(UslugeIzbor(id, b, h, bod, bodovi, vrijednost, datum), s.izabrana);
        if (!s.izabrana) {
            EXPECT_EQ(dialogs.requests().at(0).text, "Izabrani slog je proglašen neaktivnim i ne može se odabrati !");
            continue;
        }
        EXPECT_EQ(id, sifra);
        EXPECT_FALSE(VarIsNull(bodovi));
        EXPECT_EQ(VarIsNull(vrijednost) ? String("Null") : VarToStr(vrijednost), s.vrijednost);
    }
    sifdb::exec("delete from developer.zdrusluge where zdrusl_id = '901199'");
}

}  // namespace
