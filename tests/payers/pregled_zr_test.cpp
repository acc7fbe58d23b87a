// "Pregled stanja žiro računa" over the fixture's statements of March 2004 (fixture.sql), as the
// clerk browses them by kind of client and narrows them by a field, and as the typed-in
// statements pick one.

#include "prozor.h"

#include "../codelists/modal.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "payers/DMZiroRacun.h"
#include "payers/PregledZR.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/ZajednickeFje.h"

#include <set>
#include <string>

namespace {

// The statements of the fixture's items the grid shows, their kinds, and how many other rows.
struct Prikaz {
    std::multiset<std::string> vrste;
    std::set<int> izvodi;
    int ostalih = 0;
};

Prikaz prikazano(TPregledZRForm *f)
{
    Prikaz p;
    TDataSet *lista = f->Prikazano();
    for (lista->First(); !lista->Eof(); lista->Next()) {
        const int izvod = lista->FieldByName("izv_id")->AsInteger();
        if (izvod / 100 != 9908) {
            ++p.ostalih;
            continue;
        }
        p.vrste.insert(lista->FieldByName("Vrsta_dokumenta")->AsString().toUtf8());
        p.izvodi.insert(izvod);
    }
    return p;
}

class PregledZR : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platioci::pripremi(); }

    void SetUp() override
    {
        f = PrikaziFormu<TPregledZRForm>("", false);
        testkit::pump();
        ASSERT_TRUE(f);
    }

    void TearDown() override
    {
        ZatvoriDataSetove(f);
        delete f;
        PregledZRForm = nullptr;
    }

    void vrsta(const char *tekst)
    {
        f->CBVrstaKomitenta->SetText(tekst);
        f->CBVrstaKomitenta->OnChange(f->CBVrstaKomitenta);
    }

    // The field by its title, then the value, as the clerk chooses and types them.
    void filtriraj(const char *polje, const char *vrijednost)
    {
        TFilterPoPolju &filter = f->Filter();
        filter.cmboPolje->SetItemIndex(filter.cmboPolje->Items()->IndexOf(polje));
        filter.cmboPolje->OnChange(filter.cmboPolje);
        filter.editVrijednost->SetText(vrijednost);
        testkit::pump();
    }

    // The main window's F2: the button of Tag 999 goes down or up and is pressed.
    void f2()
    {
        TSpeedButton *dugme = NadjiDugmePoTagu(f, 999);
        ASSERT_EQ(dugme, f->Filter().spbtnFilter);
        dugme->SetDown(!dugme->Down());
        dugme->Click();
        testkit::pump();
    }

    // the counter fills when the count comes (counted aside)
    std::string brojSlogova() const
    {
        testkit::pumpUntil([this] { return !f->stBrojslogova->Caption().IsEmpty(); });
        return f->stBrojslogova->Caption().toUtf8();
    }

    TPregledZRForm *f = nullptr;
};

// Every kind of client lists the items typed in and made from RAS files of its kind; "Prikazi
// sve" lists them all; a typed kind that is no entry only closes the lists.
TEST_F(PregledZR, EachKindListsItsItems)
{
    EXPECT_EQ(f->CBVrstaKomitenta->Text(), String("Izaberi vrstu"));
    EXPECT_EQ(f->Prikazano(), DMFinance->QueryPregledZR);
    const struct {
        const char *vrsta;
        std::multiset<std::string> vrste;
        TOCIQuery *skup;
    } slucajevi[] = {
        {"Zdravstvena ustanova", {"AB", "EB"}, DMZrRacun->QueryPZRZdrustanova},
        {"Obveznik", {"AA", "AA", "AA", "AA", "EA"}, DMZrRacun->QueryPZRObveznici},
        {"Organizaciona jedinica", {"AC", "EC"}, DMZrRacun->QueryPZROrgJedinice},
        {"Komitent", {"AE", "EE"}, DMZrRacun->QueryPZRKomitent},
        {"Osiguranik", {"AD", "ED", "ED"}, DMZrRacun->QueryPZROsiguranici},
        {"Prikazi sve",
         {"AA", "AA", "AA", "AA", "AB", "AC", "AD", "AE", "EA", "EB", "EC", "ED", "ED", "EE"},
         DMFinance->QueryPregledZR},
    };
    for (const auto &s : slucajevi) {
        vrsta(s.vrsta);
        EXPECT_EQ(f->Prikazano(), s.skup) << s.vrsta;
        EXPECT_EQ(prikazano(f).vrste, s.vrste) << s.vrsta;
        EXPECT_EQ(brojSlogova(), std::to_string(f->Prikazano()->RecordCount())) << s.vrsta;
    }
    vrsta("Obv");
    for (const auto &s : slucajevi)
        EXPECT_FALSE(s.skup->Active()) << s.vrsta;
}

// A name's beginning, with its apostrophe; a day of "Datum uplate", whatever its time, and none
// of the days around; F2 switches the filter off and on; the counter follows.
TEST_F(PregledZR, TheFieldFilterNarrowsTheRowsShown)
{
    vrsta("Prikazi sve");
    const int sve = f->Prikazano()->RecordCount();
    f2();
    filtriraj("Naziv komitenta", "O'Neil");
    Prikaz p = prikazano(f);
    EXPECT_EQ(p.izvodi, (std::set<int>{990801, 990803}));
    EXPECT_EQ(p.ostalih, 0);
    EXPECT_EQ(brojSlogova(), "2");

    filtriraj("Datum uplate", "05.03.2004");
    p = prikazano(f);
    EXPECT_EQ(p.izvodi, (std::set<int>{990801, 990802, 990806}));
    EXPECT_EQ(p.ostalih, 0);
    EXPECT_EQ(brojSlogova(), "12");
    testkit::screenshot(f, "pregled_stanja_ziro_racuna");

    f2();  // up: every row again
    EXPECT_EQ(f->Prikazano()->RecordCount(), sve);
    EXPECT_EQ(brojSlogova(), std::to_string(sve));
    f2();  // down with the value still there
    f->Filter().editVrijednost->SetText("06.03.2004");
    EXPECT_EQ(prikazano(f).izvodi, (std::set<int>{990804}));
}

// With "Komitent" chosen the filter narrows the clients' items.
TEST_F(PregledZR, TheFilterActsOnTheKindShown)
{
    vrsta("Komitent");
    f2();
    filtriraj("Naziv komitenta", "Medicom");
    EXPECT_EQ(f->Prikazano(), DMZrRacun->QueryPZRKomitent);
    EXPECT_TRUE(DMZrRacun->QueryPZRKomitent->Filtered());
    EXPECT_EQ(prikazano(f).vrste, (std::multiset<std::string>{"EE"}));
    EXPECT_EQ(brojSlogova(), "1");
}

// The pick over the window the clerk has open is a second window of its own: the clerk's rows
// stay as they were.
TEST_F(PregledZR, IzvodIzborReturnsTheChosenRowsStatement)
{
    vrsta("Komitent");
    f2();
    filtriraj("Naziv komitenta", "Medicom");

    double izvod = 0;
    WhenModal<TPregledZRForm> izbor([this](TPregledZRForm *d) {
        EXPECT_NE(d, f);
        EXPECT_FALSE(d->Panel1->Visible());  // no "Izlaz" in the pick
        EXPECT_EQ(d->CBVrstaKomitenta->Text(), String("Prikazi sve"));
        ASSERT_TRUE(d->Prikazano()->Locate("Opis", "Nepoznato lice", {}));
        d->btnOK->Click();
    });
    EXPECT_TRUE(IzvodIzbor(izvod));
    EXPECT_EQ(izvod, 990802);
    EXPECT_EQ(prikazano(f).vrste, (std::multiset<std::string>{"EE"}));

    izvod = 7;
    WhenModal<TPregledZRForm> odustani([](TPregledZRForm *d) { d->btnCancel->Click(); });
    EXPECT_FALSE(IzvodIzbor(izvod));
    EXPECT_EQ(izvod, 7);
    EXPECT_EQ(NadjiFormu<TPregledZRForm>(), f);
}

}  // namespace
