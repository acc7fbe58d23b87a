// The registration search and pick: the rows in force and the others per kind (the sick lists
// beside the sick-list registrations), each box narrowing the search with its value bound,
// sorting by a column title, and what the two picks give back.
#include "../codelists/modal.h"
#include "prijavedb.h"

#include "insured/FPregledPrijava.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using prijavedb::baza;

// These texts serve both as the kind stored in atribut1 and as the kind passed to the pick, so the
// two must match exactly.
const char *const BH = "BH OSIGURANO LICE";
const char *const INO = "INO OSIGURANO LICE";
const char *const BOL = "LICE S BOLESNICKIM LISTOM";

// Inserts one registration. The three dates are SQL expressions pasted unquoted, so null can stand
// for a missing one. The user name is built from the number, AB1 giving OPERATERAB1, so a search
// by user can single out one row.
void red(const std::string &obveznik, const std::string &nosioc, const std::string &lice, const std::string &prijavljen,
         const std::string &pocetak, const std::string &kraj, const std::string &vrsta, const std::string &broj)
{
    baza().rows("insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
                " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum, atribut1,"
                " tra_osig_brojprijave, korisnik_prijava) values ('" +
                obveznik + "', '" + nosioc + "', '" + lice + "', " + prijavljen + ", " + pocetak + ", " + kraj + ", '" +
                vrsta + "', '" + broj + "', 'OPERATER" + broj + "')");
}

// Persons named by their last two digits: 01 holds a registration in force with 02 as its
// member, 03 (O'Neil) one that ended, 04 one without a start; 05 is insured abroad; 06 has a
// sick list without a start, 07 a sick-list registration without one and 08 one that ended.
class PregledPrijavaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prijavedb::pocetak();
        // Eleven fixed digits and two for the counter make a 13-digit id: 3 gives 9902000000003.
        // osobe relies on this length when it cuts the ids down.
        for (int i = 1; i <= 8; ++i)
            prijavedb::osoba("99020000000" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        // The doubled apostrophe is SQL's way of writing a single one. The stored O'Neil lets a
        // search prove that a quote in a box does no harm to the statement.
        baza().rows(
            "update osiguranici set osig_prezime = 'O''Neil', osig_inoid = 'IE77' where osig_id = '9902000000003'");
        const std::string obv = prijavedb::Obveznik, obv2 = prijavedb::Obveznik2, kk = prijavedb::KrankKasa;
        red(obv, "9902000000001", "9902000000001", "date '2020-01-02'", "date '2020-01-02'", "null", BH, "AB1");
        // Person 02 is insured through 01, so the holder and the insured person differ in this
        // row. The pick and display tests depend on that difference.
        red(obv, "9902000000001", "9902000000002", "date '2020-01-02'", "date '2020-01-02'", "null", BH, "AB2");
        red(obv2, "9902000000003", "9902000000003", "date '2000-01-01'", "date '2000-01-01'", "date '2001-12-31'", BH,
            "XY3");
        red(obv, "9902000000004", "9902000000004", "date '2021-01-01'", "null", "null", BH, "AB4");
        red(kk, "9902000000005", "9902000000005", "date '2020-01-01'", "date '2020-01-01'", "null", INO, "IN5");
        // Person 06 exists only in the sick-list table and has no row in trajanje_osiguranja, so
        // finding 06 proves that the search reads both tables.
        baza().rows("insert into bolesnickilist (lis_id, krank_kasa_id, osiguranici_osig_inoid, atribut1, atribut2,"
                    " korisnik) values ('BL6', '" +
                    kk + "', '9902000000006', '" + BOL + "', '01.03.2021', 'OPERATER')");
        red(kk, "9902000000007", "9902000000007", "date '2021-04-01'", "null", "null", BOL, "BL7");
        red(kk, "9902000000008", "9902000000008", "date '2010-01-01'", "date '2010-01-01'", "date '2011-01-01'", BOL,
            "BL8");
    }
    void TearDown() override
    {
        // Every scripted answer must have been used, and the dialog must be gone both from its
        // global pointer and from the list of forms, so that nothing leaks into the next test.
        EXPECT_EQ(dialogs_.pending(), 0);
        EXPECT_EQ(frmPregledPrijava, nullptr);
        EXPECT_EQ(NadjiFormu<TfrmPregledPrijava>(), nullptr);
    }

    testkit::DialogScript dialogs_;
};

// The persons of the result, by their last two digits, in the result's order.
Strings osobe(TfrmPregledPrijava *dialog)
{
    Strings shown;
    TDataSet *rows = dialog->Upit();
    // Walks the result from its first row and leaves the cursor at the end, so a caller that needs
    // a current row has to move it again. Dropping 11 of the 13 digits turns 9902000000003 into
    // "03".
    for (rows->First(); !rows->Eof(); rows->Next())
        shown.push_back(rows->FieldByName("OSIGLICE")->AsString().toUtf8().substr(11));
    return shown;
}

// Selects the list of rows in force or the list of the others, and checks that the button stayed
// down. It does not search; the caller clicks bitbtnTrazi afterwards.
void prikaz(TfrmPregledPrijava *dialog, bool aktivne)
{
    testkit::click(aktivne ? dialog->sbtnAktivne : dialog->sbtnNeaktivne);
    ASSERT_EQ(dialog->sbtnAktivne->Down(), aktivne);
}

// Used where a test cares which persons are found but not in what order, as no sort has been asked
// for.
Strings sortirano(Strings s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// Runs the pick of the kind; `korak` acts in the dialog and must close it.
bool uDijalogu(const char *vrsta, const std::function<void(TfrmPregledPrijava *)> &korak,
               const TPrikaziPrijavu &prikazi = {})
{
    // The step must be registered before the pick is called, because the call does not return
    // until the dialog closes. The picked values are dropped; tests that need them call the pick
    // themselves.
    WhenModal<TfrmPregledPrijava> when(korak);
    String obveznik = "obv", nosioc = "nos";
    TDateTime datum;
    return IzaberiPrijavu(obveznik, nosioc, datum, vrsta, prikazi);
}

// The dialog's trace lines as the fund's log readers know them: created under the window's
// name, closed under its class.
TEST_F(PregledPrijavaTest, TheDialogTracesItsCreationAndClosing)
{
    // The log already holds earlier text, so the search covers only what this one dialog added.
    const size_t prije = prijavedb::tekstLoga().size();
    uDijalogu(BH, [](TfrmPregledPrijava *dialog) { dialog->btnCancel->Click(); });
    const std::string log = prijavedb::tekstLoga().substr(prije);
    const size_t kreirana = log.find("Forma frmPregledPrijava je kreirana.");
    const size_t zatvorena = log.find("Forma TfrmPregledPrijava je zatvorena.");
    ASSERT_NE(kreirana, std::string::npos) << log;
    ASSERT_NE(zatvorena, std::string::npos) << log;
    EXPECT_LT(kreirana, zatvorena);
}

TEST_F(PregledPrijavaTest, EmptyBoxesListTheRowsInForceOrTheOthersOfTheKind)
{
    struct Slucaj {
        const char *vrsta;
        bool aktivne;
        Strings osobe;
    };
    // Start and end decide the list: 03 ended in 2001 and falls among the others. 07 has no start
    // either, yet unlike 04 it is listed as in force, because its kind is the sick-list one.
    const Slucaj slucajevi[] = {
        {BH, true, {"01", "02"}},  {BH, false, {"03"}},  // 04 has no start: in neither
        {INO, true, {"05"}},       {INO, false, {}},
        {BOL, true, {"06", "07"}},  // a sick list without a start counts as started
        {BOL, false, {"08"}},
    };
    for (const Slucaj &s : slucajevi) {
        // The dialog is opened anew for each case, so the check for an empty result also shows
        // that the previous case's rows do not come back.
        uDijalogu(s.vrsta, [&](TfrmPregledPrijava *dialog) {
            EXPECT_FALSE(dialog->Upit()->Active()) << "a call starts with an empty result";
            prikaz(dialog, s.aktivne);
            dialog->bitbtnTrazi->Click();
            EXPECT_EQ(sortirano(osobe(dialog)), s.osobe) << s.vrsta << (s.aktivne ? " Aktivne" : " Neaktivne");
            dialog->btnCancel->Click();
        });
    }
}

TEST_F(PregledPrijavaTest, EachBoxNarrowsBoundAsTyped)
{
    struct Slucaj {
        const char *polje;
        const char *tekst;
        bool aktivne;
        Strings osobe;
    };
    // Each case fills one box. The mixed case of o'nEIL and ab2 shows that letter case is ignored,
    // and IE finding IE77 that a part of the value is enough. O' finds nobody in force because
    // O'Neil's registration ended. The last text would match rows if its quotes became part of the
    // statement; as a bound value it is just a name no payer has.
    const Slucaj slucajevi[] = {
        {"Edit2", "o'nEIL", false, {"03"}},
        {"Edit2", "o'", true, {}},
        {"Edit1", "9902000000002", true, {"02"}},
        {"Edit13", "IE", false, {"03"}},
        {"Edit3", "ime001", true, {"01"}},
        {"Edit5", "02.01.2020", true, {"01", "02"}},
        {"Edit6", "ab2", true, {"02"}},
        {"Edit4", "operaterab1", true, {"01"}},
        {"Edit7", "4200000000002", false, {"03"}},
        {"Edit9", "42000", true, {"01", "02"}},
        {"Edit8", "energo", false, {"03"}},
        {"Edit8", "x' or '1'='1", true, {}},
    };
    for (const Slucaj &s : slucajevi) {
        uDijalogu(BH, [&](TfrmPregledPrijava *dialog) {
            prikaz(dialog, s.aktivne);
            dialog->Polje(s.polje)->SetText(s.tekst);
            dialog->bitbtnTrazi->Click();
            EXPECT_EQ(sortirano(osobe(dialog)), s.osobe) << s.polje << " = " << s.tekst;
            // Clearing is checked over the search's own description of its boxes, so a box added
            // there is covered here without changing the test.
            dialog->bitbtnObrisi->Click();
            for (const TPoljePretrage &polje : TfrmPregledPrijava::OpisPretrage().Polja)
                EXPECT_EQ(dialog->VrijednostPolja(polje), String()) << polje.Ime;
            dialog->btnCancel->Click();
        });
    }
}

TEST_F(PregledPrijavaTest, TitleClicksSortDescendingThenAscendingAndMarkTheTitle)
{
    uDijalogu(BOL, [](TfrmPregledPrijava *dialog) {
        prikaz(dialog, false);
        prikaz(dialog, true);
        // The rows in force of this kind are 06, from the sick lists, and 07, from the
        // registrations, so the sort has to order rows of both tables together.
        dialog->bitbtnTrazi->Click();
        TColumn *osoba = dialog->DBGrid1->Columns()->Items(2);
        dialog->DBGrid1->OnTitleClick(osoba);
        EXPECT_EQ(osobe(dialog), (Strings{"07", "06"}));
        // White marks the sorted column, while the first column, not clicked, keeps the ordinary
        // button colour.
        EXPECT_EQ(osoba->Title()->Color(), clWhite);
        EXPECT_EQ(dialog->DBGrid1->Columns()->Items(0)->Title()->Color(), clBtnFace);
        dialog->DBGrid1->OnTitleClick(osoba);
        EXPECT_EQ(osobe(dialog), (Strings{"06", "07"}));
        dialog->bitbtnTrazi->Click();
        dialog->DBGrid1->OnTitleClick(osoba);
        EXPECT_EQ(osobe(dialog), (Strings{"07", "06"})) << "a search starts the direction again";
        dialog->btnCancel->Click();
    });
}

TEST_F(PregledPrijavaTest, PicksGiveTheRegistrationsIdentity)
{
    // Builds the step that narrows the list to one person and accepts the row. The inner function
    // captures by value because it runs after this one has returned. The count of one makes sure
    // that OK takes the intended row.
    const auto izaberiOsobu = [](const char *jmbg, bool aktivne) {
        return [=](TfrmPregledPrijava *dialog) {
            prikaz(dialog, aktivne);
            dialog->Polje("Edit1")->SetText(jmbg);
            dialog->bitbtnTrazi->Click();
            EXPECT_EQ(dialog->Upit()->RecordCount(), 1);
            dialog->btnOK->Click();
        };
    };
    String obveznik = "obv", nosioc = "nos";
    TDateTime datum;
    {
        // The block ends this handler's life before the next pick registers its own.
        WhenModal<TfrmPregledPrijava> when(izaberiOsobu("9902000000002", true));
        EXPECT_TRUE(IzaberiPrijavu(obveznik, nosioc, datum, BH, {}));
    }
    EXPECT_EQ(obveznik, String(prijavedb::Obveznik.c_str()));
    EXPECT_EQ(nosioc, String("9902000000001")) << "a member's row gives its holder's registration";
    EXPECT_EQ(DateToStr(datum), DateToStr(EncodeDate(2020, 1, 2)));
    // A row in force is accepted without any message.
    EXPECT_TRUE(dialogs_.requests().empty());

    // Person 03's registration ended in 2001, so this pick raises a message, and its answer must
    // be waiting beforehand. The message only informs: the pick still returns true and gives the
    // registration.
    dialogs_.answer(mrOk);
    {
        WhenModal<TfrmPregledPrijava> when(izaberiOsobu("9902000000003", false));
        EXPECT_TRUE(IzaberiPrijavu(obveznik, nosioc, datum, BH, {}));
    }
    ASSERT_EQ(dialogs_.requests().size(), 1u);
    EXPECT_EQ(dialogs_.requests()[0].text, String("Prijava koju ste odabrali nije više aktivna !"));
    EXPECT_EQ(nosioc, String("9902000000003"));

    String osoba, broj;
    {
        // No answer is queued this time, and the count of requests must stay at the one from the
        // pick before.
        WhenModal<TfrmPregledPrijava> when(izaberiOsobu("9902000000003", false));
        EXPECT_TRUE(IzaberiPrijavuOsiguranika(obveznik, osoba, broj, datum, BH, {}));
    }
    EXPECT_EQ(dialogs_.requests().size(), 1u) << "no warning for the insured person's pick";
    EXPECT_EQ(osoba, String("9902000000003"));
    EXPECT_EQ(broj, String("XY3"));
    EXPECT_EQ(obveznik, String(prijavedb::Obveznik2.c_str()));

    {
        // The search runs first so that there are rows to take when Cancel is clicked. The
        // arguments still hold the previous pick, which makes any overwriting visible.
        WhenModal<TfrmPregledPrijava> when([](TfrmPregledPrijava *dialog) {
            dialog->bitbtnTrazi->Click();
            dialog->btnCancel->Click();
        });
        EXPECT_FALSE(IzaberiPrijavuOsiguranika(obveznik, osoba, broj, datum, BH, {}));
    }
    EXPECT_EQ(osoba, String("9902000000003")) << "Cancel leaves the arguments";
}

TEST_F(PregledPrijavaTest, TickedDisplayShowsEachRowBehindTheDialog)
{
    Strings prikazano;
    // Each call is recorded as payer/holder/date, so both the number of calls and their content
    // can be compared at the end.
    const TPrikaziPrijavu prikazi = [&](const String &obveznik, const String &nosioc, TDateTime datum) {
        prikazano.push_back((obveznik + "/" + nosioc + "/" + DateToStr(datum)).toUtf8());
    };
    uDijalogu(
        BH,
        [&](TfrmPregledPrijava *dialog) {
            dialog->bitbtnTrazi->Click();
            EXPECT_TRUE(prikazano.empty()) << "nothing is shown until the box is ticked";
            // Ticking the box shows the current row at once, and moving to the next row shows that
            // one, which makes two calls.
            dialog->chkPrikazPrijave->SetChecked(true);
            dialog->Upit()->Next();
            testkit::screenshot(dialog, "pregled_prijava");
            dialog->btnCancel->Click();
        },
        prikazi);
    // Both entries are the same text although the rows differ: 01 is the holder and 02 a member,
    // and what is displayed is the holder's registration in each case.
    const std::string holder = prijavedb::Obveznik + "/9902000000001/" + DateToStr(EncodeDate(2020, 1, 2)).toUtf8();
    EXPECT_EQ(prikazano, (Strings{holder, holder}));
}

}  // namespace
