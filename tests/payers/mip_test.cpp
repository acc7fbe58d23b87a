// "Uplate doprinosa po osiguranicima(MIP)" over five reported payments of persons 99020000000NN
// (named by NN below), imported on five days of October 2026, newest first: 99 (a person the
// fund does not know) on the 22nd, 12 Begić Haris on the 21st, 11 Begić Emina on the 20th, 01
// Hodžić Amir (with a payer unknown here) on the 19th and 98 O'Neil on the 18th. Every payer
// but 01's is Pekara Žito (fixture.sql).
#include "prozor.h"

#include "../programdb/programdb.h"

#include "dataaccess/OciQuery.h"
#include "payers/MIPjmbg.h"
#include "platform/core/errors.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <map>
#include <string>

using platioci::jedno;
using platioci::kolona;

namespace {

using Polja = std::map<std::string, std::string>;

class MIPPregled : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platioci::pripremi();
        platioci::baza().rows(
            "insert into osiguranici (osig_id, osig_ime, osig_prezime) values ('9902000000098', 'Ena', 'O''Neil');"
            "insert into uplate_po_osiguranicima (osiguranici_osig_id, obveznici_obv_id, porezni_period,"
            " isplata_za_mjesec, isplata_za_godinu, datum_isplate, iznos_doprinosa, iznos_doprinosa_obv, sysdatum)"
            " values"
            " ('9902000000099', '4299000000003', '09.2026', '09', '2026', date '2026-10-12', 1061.25, 19.60,"
            "  timestamp '2026-10-22 09:00:00'),"
            " ('9902000000012', '4299000000003', '09.2026', '09', '2026', date '2026-10-12', 1234.56, 395.06,"
            "  timestamp '2026-10-21 09:00:00'),"
            " ('9902000000011', '4299000000003', '09.2026', '09', '2026', date '2026-10-10', 12.50, 4.00,"
            "  timestamp '2026-10-20 09:00:00'),"
            " ('9902000000001', '4298999999999', '09.2026', '09', '2026', date '2026-10-12', 12.50, 4.00,"
            "  timestamp '2026-10-19 09:00:00'),"
            " ('9902000000098', '4299000000003', '08.2026', '08', '2026', date '2026-09-10', 10.00, 3.20,"
            "  timestamp '2026-10-18 09:00:00')");
    }

    void SetUp() override
    {
        f = new TfrmMIPjmbg(Application);
        f->Show();
        testkit::pump();
    }

    void TearDown() override
    {
        ZatvoriDataSetove(f);
        delete f;
    }

    void upisi(const Polja &polja)
    {
        f->bitbtnObrisi->Click();
        for (const auto &[ime, vrijednost] : polja)
            f->Polje(ime)->SetText(vrijednost);
    }

    // The persons shown by the last two digits of their numbers, in the grid's order.
    std::string osobe() const
    {
        std::string out;
        for (const std::string &jmbg : split(kolona(f->SearchQuery, "OSIGURANICI_OSIG_ID")))
            out += (out.empty() ? "" : " ") + jmbg.substr(11);
        return out;
    }

    static std::vector<std::string> split(const std::string &s)
    {
        std::vector<std::string> out;
        for (size_t from = 0; from < s.size();) {
            const size_t to = std::min(s.find(' ', from), s.size());
            out.push_back(s.substr(from, to - from));
            from = to + 1;
        }
        return out;
    }

    std::string ukupno() const
    {
        return (f->editBrojSlogova->Text() + " / " + f->editUkupnoOsig->Text() + " / " + f->editUkupnoObv->Text() +
                " / " + f->editUkupno->Text())
            .toUtf8();
    }

    TfrmMIPjmbg *f = nullptr;
};

// Creating and closing the window are traced, the closing line in the window's own spelling.
TEST_F(MIPPregled, CreatingAndClosingAreTraced)
{
    const size_t prije = programdb::tekstLoga().size();
    auto *drugi = Construct<TfrmMIPjmbg>(Application);
    drugi->Show();
    testkit::pump();
    drugi->Close();  // freed as it closes
    testkit::pump();
    const std::string log = programdb::tekstLoga().substr(prije);
    for (const char *linija : {"Forma TfrmMIPjmbg je kreirana.", "Forma TfrmMIPJMBG je zatvorena."})
        EXPECT_NE(log.find(linija), std::string::npos) << linija << "\n" << log;
}

TEST_F(MIPPregled, EachCriterionNarrowsNewestImportFirst)
{
    const struct {
        Polja polja;
        const char *ocekivano;
    } slucajevi[] = {
        // seven digits of a JMBG find every JMBG beginning with them
        {{}, "99 12 11 01 98"},
        {{{"editPrezime", "beg"}}, "12 11"},
        {{{"editPrezime", "O'Neil"}}, "98"},
        {{{"editIme", "HAR"}}, "12"},
        {{{"editJIB", "4298999"}}, "01"},
        {{{"editNazivObveznika", "pekara"}}, "99 12 11 98"},
        {{{"editPorezniPeriod", "08."}}, "98"},
        {{{"dtmDatumIsplate", "10.10.2026"}}, "11"},
        {{{"dtmDatumImporta", "21.10.2026"}}, "12"},
        {{{"editMjesec", "09"}, {"editGodina", "20"}}, "99 12 11 01"},
        // an amount in the system's format, compared as a number
        {{{"editIznos", "12,50"}}, "11 01"},
        {{{"editIznos", "12,5"}}, "11 01"},
        {{{"editIznosObv", "395,06"}}, "12"},
    };
    for (const auto &s : slucajevi) {
        Polja polja = s.polja;
        polja["editJMBG"] = "9902000";
        upisi(polja);
        f->bitbtnTrazi->Click();
        std::string opis;
        for (const auto &[ime, vrijednost] : s.polja)
            opis += ime + "=" + vrijednost + " ";
        EXPECT_EQ(osobe(), s.ocekivano) << opis;
    }
    EXPECT_EQ(f->DBGrid1->Columns()->Items(11)->Title()->Color(), clWhite);
    EXPECT_EQ(f->Caption(), String("Izbor uplata"));
}

TEST_F(MIPPregled, CountsAndTotalsExactly)
{
    upisi({{"editJMBG", "9902000"}});
    f->bitbtnTrazi->Click();
    EXPECT_EQ(ukupno(), "5 / 2330,81 / 425,86 / 2756,67");

    upisi({{"editJMBG", "0000000"}});
    f->bitbtnTrazi->Click();
    EXPECT_EQ(ukupno(), "0 / 0,00 / 0,00 / 0,00");

    // no criterion: nothing is listed, and no totals stand beside the empty grid
    upisi({{"editJMBG", "9902000"}});
    f->bitbtnTrazi->Click();
    f->Polje("editJMBG")->SetText("");
    f->bitbtnTrazi->Click();
    EXPECT_FALSE(f->SearchQuery->Active());
    EXPECT_EQ(f->Prikazano(), f->SearchQuery);
    EXPECT_EQ(ukupno(), " /  /  / ");
}

TEST_F(MIPPregled, UnpairedPaymentsLackTheirPersonOrPayer)
{
    f->BitBtn1->Click();
    EXPECT_EQ(kolona(f->SearchQuery, "OSIGURANICI_OSIG_ID"),
              jedno("select string_agg(osiguranici_osig_id, ' ' order by sysdatum desc) from"
                    " developer.uplate_po_osiguranicima u where not exists (select 1 from developer.osiguranici o"
                    " where o.osig_id = u.osiguranici_osig_id) or not exists (select 1 from developer.obveznici b"
                    " where b.obv_id = u.obveznici_obv_id)"));
    EXPECT_EQ(f->DBGrid1->Columns()->Items(1)->Title()->Color(), clWhite);
    EXPECT_NE(f->DBGrid1->Columns()->Items(11)->Title()->Color(), clWhite);

    upisi({{"editJMBG", "9902000"}});
    f->BitBtn1->Click();
    EXPECT_EQ(osobe(), "99 01");
    // the amounts shown grouped, the totals summed from the numbers
    EXPECT_EQ(f->SearchQuery->FieldByName("IZNOS_DOPRINOSA")->DisplayText(), String("1.061,25"));
    EXPECT_EQ(ukupno(), "2 / 1073,75 / 23,60 / 1097,35");

    // "&Traži" lists all payments again, amounts as they are
    f->bitbtnTrazi->Click();
    EXPECT_EQ(osobe(), "99 12 11 01 98");
    EXPECT_EQ(f->SearchQuery->FieldByName("IZNOS_DOPRINOSA")->DisplayText(), String("1061,25"));
}

TEST_F(MIPPregled, AnAmountThatIsNoNumberStopsTheSearch)
{
    upisi({{"editJMBG", "9902000"}, {"editIznos", "12,5x"}});
    EXPECT_THROW(f->bitbtnTraziClick(f), Exception);
    EXPECT_FALSE(f->SearchQuery->Active());

    f->bitbtnObrisi->Click();
    EXPECT_EQ(f->Polje("editIznos")->Text(), String());
    EXPECT_EQ(ukupno(), " /  /  / ");
}

}  // namespace
