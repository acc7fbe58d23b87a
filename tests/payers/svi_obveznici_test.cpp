// "Pregled svih obveznika" over five payers of its own, 4298000000001..5: Nova radnja never
// registered, Stara radnja registered on 05.01.2004 and deregistered on 04.04.2005, Pekara and
// Apoteka registered in 2020 and 2021 and still active, Štamparija registered for both periods.

#include "prozor.h"

#include "dataaccess/OciQuery.h"
#include "payers/SviObv.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <map>
#include <string>
#include <vector>

using platioci::jedno;
using platioci::kolona;

namespace {

using Polja = std::map<std::string, std::string>;

// The five payers are inserted once and only read by the tests; the window is new for each test.
// Searches go through trazi, and fixture then tells which of the five are shown.
class SviObveznici : public ::testing::Test {
protected:
    // A period of registration is a row of its own in trajanja_obveznika: payer 1 has none, and
    // payer 5 has two, which is why a 5 can appear twice in the expected texts.
    static void SetUpTestSuite()
    {
        platioci::pripremi();
        platioci::baza().rows(
            "insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, orgjedinice_orgjed_id,"
            " obv_status) values"
            " ('4298000000001', '4298000001', 'Nova radnja d.o.o.', 'NOVA', 'PRL', '10100', '1'),"
            " ('4298000000002', '4298000002', 'Stara radnja d.o.o.', 'STARA', 'SAM', '10900', '0'),"
            " ('4298000000003', '4298000003', 'Pekara Žito', 'ŽITO', 'PRL', '10900', '1'),"
            " ('4298000000004', '4298000004', 'Apoteka Kamilica', 'KAMILICA', 'PRL', '10100', '1'),"
            " ('4298000000005', '4298000005', 'Štamparija Slovo', 'SLOVO', 'SAM', '10900', '1');"
            "insert into trajanja_obveznika (obveznici_obv_id, tra_obv_rb, tra_obv_prijavadatum, tra_obv_pocdatum,"
            " tra_obv_odjavadatum) values"
            " ('4298000000002', '4298000002', date '2004-01-05', date '2004-01-05', date '2005-04-04'),"
            " ('4298000000003', '4298000003', date '2020-01-02', date '2020-01-02', null),"
            " ('4298000000004', '4298000004', date '2021-03-01', date '2021-03-01', null),"
            " ('4298000000005', '4298000005', date '2004-01-05', date '2004-01-05', date '2005-04-04'),"
            " ('4298000000005', '4298000005', date '2021-03-01', date '2021-03-01', null)");
    }

    void SetUp() override
    {
        f = new TSviObvForm(Application);
        f->Show();
        testkit::pump();
    }

    // The data sets are closed while the window still exists, and only then is it deleted.
    void TearDown() override
    {
        ZatvoriDataSetove(f);
        delete f;
    }

    // Clears the boxes first, so that a criterion of the search before does not narrow this one.
    // An empty map therefore searches with no criterion at all.
    void trazi(const Polja &polja)
    {
        f->bitbtnObrisi->Click();
        for (const auto &[ime, vrijednost] : polja)
            f->Polje(ime)->SetText(vrijednost);
        f->bitbtnTrazi->Click();
        testkit::pump();
    }

    // The last digit of each own payer's number shown, in the grid's order.
    std::string fixture() const
    {
        // Walks the rows shown and keeps those whose number starts with the twelve digits common
        // to the five, so the demo's payers do not disturb the expected text. The cursor ends on
        // the first row again. It needs an open result: after bitbtnPonisti there is none to walk.
        std::string out;
        TDataSet *rows = f->Prikazano();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const std::string id = rows->FieldByName("OBVU_ID")->AsString().toUtf8();
            if (id.rfind("429800000000", 0) == 0)
                out += id.back();
        }
        rows->First();
        return out;
    }

    TSviObvForm *f = nullptr;
};

TEST_F(SviObveznici, OpensWithTheKeyboardInTheFirstBox) { EXPECT_EQ(f->ActiveControl(), f->Polje("editObvID")); }

// Only the kind's pick is hinted, in the words the window was given.
TEST_F(SviObveznici, ThePickButtonsHints)
{
    std::vector<std::string> hintovi;
    for (const char *polje : {"editVrstaObv", "editOrgjed"})
        hintovi.push_back(f->DugmePolja(polje)->Hint().toUtf8());
    EXPECT_EQ(hintovi, (std::vector<std::string>{"Izbor iz šifarnika osiguranih lica", ""}));
}

TEST_F(SviObveznici, EachCriterionNarrowsByPrefix)
{
    // Expected digits stand in the order of the rows, one for each row and not for each payer:
    // "sa" finds payer 2 once and payer 5 twice, giving 255. The dates are compared period by
    // period. A search from the day payer 4 registered gives 45, with only the second period of
    // payer 5, and one up to the day of deregistration gives 25, with only the first. A day
    // earlier gives nothing.
    const struct {
        Polja polja;
        const char *ocekivano;
    } slucajevi[] = {
        {{}, "123455"},
        {{{"editObvID", "4298000000003"}}, "3"},
        {{{"editObvRB", "4298000002"}}, "2"},
        // a prefix in any case, never a part of the name
        {{{"editNaziv", "nova R"}}, "1"},
        {{{"editNaziv", "radnja"}}, ""},
        {{{"editSkrNaziv", "sta"}}, "2"},
        {{{"editVrstaObv", "sa"}}, "255"},
        {{{"editOrgjed", "109"}, {"editNaziv", "s"}}, "2"},
        // registered on or after the date
        {{{"dtmPrijava", "01.03.2021"}}, "45"},
        // only payers deregistered by the date: none without a deregistration
        {{{"dtmOdjava", "04.04.2005"}}, "25"},
        {{{"dtmOdjava", "03.04.2005"}}, ""},
        // a quote is a character of the criterion
        {{{"editNaziv", "O'"}}, ""},
    };
    // The criteria are gathered into the failure message, since the cases share one check.
    for (const auto &s : slucajevi) {
        trazi(s.polja);
        std::string opis;
        for (const auto &[ime, vrijednost] : s.polja)
            opis += ime + "=" + vrijednost + " ";
        EXPECT_EQ(fixture(), s.ocekivano) << opis;
    }
    // With no criterion the window must show the whole view, demo payers included, in the order of
    // the numbers; a row too many, too few or out of place fails.
    trazi({});
    EXPECT_EQ(kolona(f->Prikazano(), "OBVU_ID"),
              jedno("select string_agg(obvu_id, ' ' order by obvu_id) from developer.sviobveznici"));
}

TEST_F(SviObveznici, TitlesSortAndPonistiEmptiesTheGrid)
{
    trazi({{"editObvID", "429800000000"}});
    // The name's column; the same index is what KolonaSortiranja must give after the clicks.
    TColumn *naziv = f->DBGrid1->Columns()->Items(2);
    f->DBGrid1TitleClick(naziv);
    EXPECT_EQ(fixture(), "552314");  // Štamparija, Stara, Pekara, Nova, Apoteka
    // The first click sorted the names downwards; a second one on the same title turns the order
    // round.
    f->DBGrid1TitleClick(naziv);
    EXPECT_EQ(fixture(), "413255");
    EXPECT_EQ(f->KolonaSortiranja(), 2);

    // Besides emptying the boxes, this drops the result itself: Prikazano gives null, not an empty
    // data set.
    f->bitbtnPonisti->Click();
    EXPECT_EQ(f->Prikazano(), nullptr);
    EXPECT_EQ(f->Polje("editObvID")->Text(), String());
}

TEST_F(SviObveznici, HiddenSearchFollowsTheRowsNumbers)
{
    // The search leaves one payer, so the row that the boxes must follow is known.
    trazi({{"editObvID", "4298000000002"}});
    WORD key = VK_UP;
    // Ctrl+Up hides the search and turns the boxes into a read-only display of the current row.
    // The second number was not typed, so it can only come from that row.
    f->FormKeyDown(f, key, TShiftState{ssCtrl});
    ASSERT_TRUE(f->PretragaSkrivena());
    EXPECT_TRUE(f->Polje("editObvRB")->ReadOnly());
    EXPECT_EQ(f->Polje("editObvID")->Text(), String("4298000000002"));
    EXPECT_EQ(f->Polje("editObvRB")->Text(), String("4298000002"));

    key = VK_DOWN;
    // Ctrl+Down brings the search back with empty boxes: neither the row's number nor the
    // criterion typed before stays in them.
    f->FormKeyDown(f, key, TShiftState{ssCtrl});
    EXPECT_FALSE(f->PretragaSkrivena());
    EXPECT_EQ(f->Polje("editObvID")->Text(), String());
    EXPECT_FALSE(f->Polje("editObvRB")->ReadOnly());
}

}  // namespace
