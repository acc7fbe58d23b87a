// "Pregled uplata doprinosa" over the fixture's payments of March 2004 (fixture.sql), as the
// clerk searches them and as the RAS statements pick one: O'Neil Trade paid 100 on the 5th at
// midnight and 21 on the 4th at 23:59:59, Obrt Oaza 61 on the 5th at 23:59 (to the fund's other
// account) and 31 on the 6th.

#include "prozor.h"

#include "../codelists/modal.h"

#include "dataaccess/OciQuery.h"
#include "payers/DMZiroRacun.h"
#include "payers/PregledUplDopr.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <map>
#include <set>
#include <string>

using platioci::baza;
using platioci::jedno;

namespace {

using Iznosi = std::multiset<double>;
using Polja = std::map<std::string, std::string>;

// The amounts of the fixture's payments that the grid shows, and how many other rows it shows.
struct Prikaz {
    Iznosi iznosi;
    int ostalih = 0;
    bool operator==(const Prikaz &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Prikaz &p)
{
    for (double iznos : p.iznosi)
        out << iznos << " ";
    return out << "+ " << p.ostalih << " more";
}

Prikaz prikazano(TPregledUplDoprForm *f)
{
    Prikaz p;
    TDataSet *lista = f->Prikazano();
    for (lista->First(); !lista->Eof(); lista->Next())
        if (lista->FieldByName("izv_id")->AsInteger() / 100 == 9908)
            p.iznosi.insert(lista->FieldByName("Potrazno")->AsFloat());
        else
            ++p.ostalih;
    return p;
}

class PregledUplata : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platioci::pripremi(); }

    void SetUp() override
    {
        f = CreateComponent(PregledUplDoprForm, Application);
        f->PrikaziSveUplate();
        f->Show();
        testkit::pump();
    }

    void TearDown() override
    {
        ZatvoriDataSetove(f);
        delete f;
        PregledUplDoprForm = nullptr;
    }

    void trazi(const Polja &polja)
    {
        f->bitbtnObrisi->Click();
        (polja.count("Edit9") || polja.count("Edit10") ? f->RadioButton2 : f->RadioButton1)->SetChecked(true);
        for (const auto &[ime, vrijednost] : polja)
            f->Polje(ime)->SetText(vrijednost);
        f->bitbtnTrazi->Click();
        testkit::pump();
    }

    TPregledUplDoprForm *f = nullptr;
};

TEST_F(PregledUplata, EachFieldNarrowsTheSearch)
{
    f->spbtnPrikaziSearch->Click();
    const int sveUplate = std::stoi(jedno("select count(*) from izvod_stavke where vrstedok_dokv_id = 'AA'"));
    const struct {
        Polja polja;
        Prikaz ocekivano;
    } slucajevi[] = {
        {{}, {{100, 21, 31, 61}, sveUplate - 4}},
        {{{"Edit11", "05.03.2004"}}, {{100, 61}}},
        {{{"Edit9", "04.03.2004"}, {"Edit10", "05.03.2004"}}, {{21, 100, 61}}},
        {{{"Edit9", "05.03.2004"}, {"Edit10", "06.03.2004"}}, {{100, 61, 31}}},
        {{{"Edit1", "BAN065"}}, {{100, 61}}},
        {{{"Edit2", "1830"}, {"Edit9", "01.03.2004"}}, {{61}}},
        {{{"ESkomitenta", "4299800000001"}}, {{100, 21}}},
        {{{"ESkomitenta", "429980000000"}}, {{100, 21, 31, 61}}},
        {{{"Edit5", "1610000000000002"}}, {{31, 61}}},
        {{{"Edit7", "712132"}}, {{31}}},
        {{{"Edit7", "7121"}}, {}},
        {{{"Edit8", "065"}, {"Edit10", "31.03.2004"}, {"Edit9", "01.03.2004"}}, {{31, 61}}},
        {{{"Edit8", "06"}}, {}},
    };
    for (const auto &s : slucajevi) {
        trazi(s.polja);
        EXPECT_EQ(f->Prikazano(), f->QuerySearchUD);
        std::string opis;
        for (const auto &[ime, vrijednost] : s.polja)
            opis += ime + "=" + vrijednost + " ";
        EXPECT_EQ(prikazano(f), s.ocekivano) << opis;
    }

    // "&Poništi" shows every payment again.
    f->BitBtnPonisti->Click();
    EXPECT_EQ(f->Prikazano(), DMZrRacun->QueryPregUplDopr);
    EXPECT_EQ(prikazano(f), (Prikaz{{100, 21, 31, 61}, sveUplate - 4}));

    // "Za dan " puts the day in place of the period and empties the period; "Za period" the
    // other way round.
    trazi({{"Edit9", "06.03.2004"}, {"Edit10", "06.03.2004"}});
    EXPECT_EQ(prikazano(f), (Prikaz{{31}}));
    f->Polje("ESkomitenta")->SetText("4299800000002");
    f->RadioButton1->SetChecked(true);
    EXPECT_FALSE(f->Polje("Edit9")->Visible() || f->Polje("Edit10")->Visible());
    EXPECT_TRUE(f->Polje("Edit11")->Visible());
    f->Polje("Edit11")->SetText("05.03.2004");
    f->bitbtnTrazi->Click();
    EXPECT_EQ(prikazano(f), (Prikaz{{61}}));
    f->RadioButton2->SetChecked(true);
    EXPECT_FALSE(f->Polje("Edit11")->Visible());
    f->bitbtnTrazi->Click();
    EXPECT_EQ(prikazano(f), (Prikaz{{31, 61}}));
}

// A day the database cannot read fails the search with its error; the grid keeps the payments
// it showed, and the cursor is the normal one again.
TEST_F(PregledUplata, AFailedSearchLeavesTheListShown)
{
    f->spbtnPrikaziSearch->Click();
    f->Polje("Edit11")->SetText("31.02.2004");
    EXPECT_THROW(f->bitbtnTraziClick(f->bitbtnTrazi), Exception);
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(f->Prikazano(), DMZrRacun->QueryPregUplDopr);
    EXPECT_EQ(prikazano(f).iznosi, (Iznosi{100, 21, 31, 61}));
}

// Collapsed, the number follows the current row and is read-only; expanded it is empty and
// typed; collapsing again reads the list anew.
TEST_F(PregledUplata, CollapsingShowsTheRowsNumberAndReadsTheListAgain)
{
    TCustomEdit *broj = f->Polje("Edit1");
    TDataSet *uplate = f->Prikazano();
    ASSERT_TRUE(uplate->Locate("izv_id", 990806, {}));
    EXPECT_TRUE(broj->ReadOnly());
    EXPECT_EQ(broj->Text(), String("BAN06505.ras"));
    EXPECT_EQ(f->pnlSearch->Height(), 32);

    f->spbtnPrikaziSearch->Click();
    EXPECT_EQ(f->pnlSearch->Height(), 217);
    EXPECT_FALSE(broj->ReadOnly());
    EXPECT_TRUE(broj->Text().IsEmpty());
    testkit::screenshot(f, "pregled_uplata_doprinosa");
    f->RadioButton2->SetChecked(true);
    testkit::screenshot(f, "pregled_uplata_doprinosa_period");
    f->RadioButton1->SetChecked(true);

    baza().rows(
        "insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_iznospot,"
        " stav_iznosdug) values (990862, 990806, 'AA', '4299800000001', 62, 0)");
    f->spbtnSakrijSearch->Click();
    EXPECT_EQ(f->pnlSearch->Height(), 32);
    EXPECT_TRUE(broj->ReadOnly());
    EXPECT_EQ(broj->Text(), uplate->FieldByName("izv_broj")->AsString());
    EXPECT_TRUE(uplate->Locate("Potrazno", 62, {}));
    baza().rows("delete from izvod_stavke where stav_id = 990862");
}

// A payer's number shows its name, an inactive payer's too; a municipality's code its name.
TEST_F(PregledUplata, CodesShowTheirNames)
{
    f->spbtnPrikaziSearch->Click();
    f->Polje("ESkomitenta")->SetText("4299800000002");
    EXPECT_EQ(f->NazivPolja("ESkomitenta")->Text(), String("Obrt Oaza"));
    f->Polje("ESkomitenta")->SetText("42998");
    EXPECT_TRUE(f->NazivPolja("ESkomitenta")->Text().IsEmpty());
    f->Polje("Edit8")->SetText("077");
    EXPECT_EQ(f->NazivPolja("Edit8")->Text().toUtf8(), jedno("select opc_naziv from opcine where opc_id = '077'"));
}

TEST(UplateDoprinosaIzbor, ReturnsTheStatementOfTheRowChosenInTheSearch)
{
    platioci::pripremi();
    double izvod = 0;
    WhenModal<TPregledUplDoprForm> pretraga([](TPregledUplDoprForm *f) {
        EXPECT_FALSE(f->Panel1->Visible());  // no "Izlaz" in the pick
        EXPECT_FALSE(f->Prikazano()->IsEmpty());
        f->spbtnPrikaziSearch->Click();
        f->Polje("ESkomitenta")->SetText("4299800000002");
        f->bitbtnTrazi->Click();
        ASSERT_TRUE(f->Prikazano()->Locate("Potrazno", 61, {}));
        f->btnOK->Click();
    });
    EXPECT_TRUE(UplateDoprinosaIzbor(izvod));
    EXPECT_EQ(izvod, 990806);
    EXPECT_EQ(NadjiFormu<TPregledUplDoprForm>(), nullptr);

    izvod = 7;
    WhenModal<TPregledUplDoprForm> odustani([](TPregledUplDoprForm *f) { f->btnCancel->Click(); });
    EXPECT_FALSE(UplateDoprinosaIzbor(izvod));
    EXPECT_EQ(izvod, 7);
}

TEST(PrikaziUplateDoprinosa, ShowsAllPaymentsUntilIzlaz)
{
    platioci::pripremi();
    WhenModal<TPregledUplDoprForm> izlaz([](TPregledUplDoprForm *f) {
        EXPECT_TRUE(f->Panel1->Visible());
        EXPECT_EQ(f->Prikazano(), DMZrRacun->QueryPregUplDopr);
        EXPECT_TRUE(f->Prikazano()->Locate("izv_id", 990806, {}));
        f->Button1->Click();
    });
    PrikaziUplateDoprinosa();
    EXPECT_EQ(NadjiFormu<TPregledUplDoprForm>(), nullptr);
    EXPECT_FALSE(DMZrRacun->QueryPregUplDopr->Active());
}

}  // namespace
