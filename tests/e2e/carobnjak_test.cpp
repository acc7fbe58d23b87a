// The query wizard as a report author works it: "&Novi izvještaj", "Upit (master)", the persons'
// table and two of its columns, a condition and a sort; the generated SQL and its rows looked at
// and closed with Escape, "Prihvati"; the designer shows the two fields, the report is saved and
// runs in the runner, whose preview shows its rows.
#include "reports.h"

#include "reports/CitanjeIzvjestaja.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace e2e;

namespace {

constexpr auto StrpljenjeCarobnjaka = 60s;

// The wizard's pages' tabs, left to right, and where a page's own coordinates begin.
const int TabCarobnjaka[8] = {28, 81, 147, 224, 288, 342, 405, 492};
constexpr int LijevoStranice = 2;
constexpr int VrhStranice = 25;

// Opens page i; a second click is harmless and makes sure a slow first one is not lost.
void stranicaCarobnjaka(Window w, int i)
{
    for (int k = 0; k < 2; ++k) {
        click(w, TabCarobnjaka[i], 12);
        settle();
    }
}

// A window the wizard's button at x, y opens, looked at and closed with Escape, the wizard given
// the keyboard again; whether it showed.
bool pogledajProzorCarobnjaka(long pid, Window w, int x, int y, const std::string &naslov, const std::string &snimak)
{
    click(w, x, y);
    const Window prozor = expectWindow(pid, naslov);
    if (!prozor)
        return false;
    screenshot(snimak, prozor);
    focus(prozor);
    keys({"Escape"});
    EXPECT_TRUE(waitForNoWindow(pid, naslov, StrpljenjeCarobnjaka));
    focus(w);
    return true;
}

TEST(Carobnjak, AnAuthorChoosesAReportsQueryInTheWizard)
{
    User user("carobnjak");
    const std::filesystem::path kategorija = payersReports(user);
    letTheOperatorMakeReports();
    scalar("insert into developer.osiguranici (osig_id, osig_ime, osig_prezime) "
           "values ('9000000000011', 'Amra', 'Čarobnjak'), ('9000000000012', 'Izet', 'Čarobnjak') "
           "on conflict (osig_id) do nothing; select 1");

    Zepik program(user);
    const Window main = startWithNewReport(program);
    ASSERT_TRUE(main);
    type("Osigurana lica");
    settle();
    click(main, 723, 141);  // "Upit (master)"
    const Window w = expectWindow(program.pid(), "^Dizajner izvještaja$");
    ASSERT_TRUE(w);
    screenshot("carobnjak-tabele", w);

    // The persons' table, found by typing its name in the list.
    type("OSIGURANICI");
    settle();
    click(w, LijevoStranice + 316 + 75, VrhStranice + 60 + 12);  // "Dodaj novu tabelu"
    settle();
    screenshot("carobnjak-tabela-dodana", w);

    stranicaCarobnjaka(w, 1);  // "Veze"
    screenshot("carobnjak-veze", w);
    stranicaCarobnjaka(w, 2);                                // "Polja (baza)"
    click(w, LijevoStranice + 8 + 40, VrhStranice + 8 + 8);  // the table's node
    keys({"Right", "Down"});
    settle();
    click(w, LijevoStranice + 256 + 80, VrhStranice + 92 + 12);  // "Dodaj kao novi red": OSIG_ID
    click(w, LijevoStranice + 8 + 40, VrhStranice + 8 + 8);
    keys({"Down", "Down"});
    settle();
    click(w, LijevoStranice + 256 + 80, VrhStranice + 92 + 12);  // OSIG_IME
    settle();
    screenshot("carobnjak-polja", w);
    stranicaCarobnjaka(w, 3);  // "Parametri"
    screenshot("carobnjak-parametri", w);

    stranicaCarobnjaka(w, 4);  // "Uslovi"
    click(w, LijevoStranice + 8 + 100, VrhStranice + 24 + 10);
    type("OSIGURANICI.OSIG_PREZIME = 'Čarobnjak'");
    click(w, LijevoStranice + 190 + 75, VrhStranice + 51 + 12);  // "Dodaj kao novi uslov"
    settle();
    screenshot("carobnjak-uslovi", w);
    stranicaCarobnjaka(w, 5);  // "Grupe"
    screenshot("carobnjak-grupe", w);
    stranicaCarobnjaka(w, 6);                                     // "Sortiranje"
    click(w, LijevoStranice + 8 + 60, VrhStranice + 24 + 8);      // the first label
    click(w, LijevoStranice + 336 + 40, VrhStranice + 100 + 12);  // "Dodaj  >>"
    settle();
    screenshot("carobnjak-sortiranje", w);
    stranicaCarobnjaka(w, 7);  // "Polja (sumarna)"
    screenshot("carobnjak-sumarna", w);

    ASSERT_TRUE(pogledajProzorCarobnjaka(program.pid(), w, 544 + 50, 382 + 12,  // "SQL upit"
                                         "^Generisani SQL upit$", "carobnjak-sql"));
    ASSERT_TRUE(pogledajProzorCarobnjaka(program.pid(), w, 650 + 50, 382 + 12,  // "Rezultat upita"
                                         "^Rezultati generisanog SQL upita$", "carobnjak-rezultat"));
    click(w, 544 + 50, 486 + 12);  // "Prihvati"
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^Dizajner izvještaja$", StrpljenjeCarobnjaka));
    focus(main);
    settle();
    screenshot("carobnjak-dizajner", main);

    click(main, 229, 982);  // "Snimi u datoteku"
    expectWindow(program.pid(), "^Definišite naziv datoteke sa izvještajem$");
    keys({"Return"});
    const std::filesystem::path datoteka = kategorija / "Osigurana lica.IZV";
    ASSERT_TRUE(pumpUntil([&] { return std::filesystem::exists(datoteka); }, StrpljenjeCarobnjaka));
    settle();
    const TIzvjestaj sacuvan = UcitajIzvjestaj(String(datoteka.string()));
    ASSERT_EQ(sacuvan.Polja.size(), 2u);
    EXPECT_EQ(sacuvan.Polja[0].Naziv, "OSIG_ID");
    EXPECT_EQ(sacuvan.Polja[1].Naziv, "OSIG_IME");
    EXPECT_NE(std::find(sacuvan.Upit.begin(), sacuvan.Upit.end(), "      (OSIGURANICI.OSIG_PREZIME = 'Čarobnjak')"),
              sacuvan.Upit.end());

    // The report runs: the category's first report, to the screen.
    openPayersReports(main);
    keysOneByOne({"Tab"});
    keys({"Return"});
    settle();
    keys({"alt+e"});  // "Izlaz na &ekran"
    const Window pregled = expectWindow(program.pid(), "^Pregled prije štampe$");
    ASSERT_TRUE(pregled);
    settle();
    screenshot("carobnjak-pregled", pregled);
    // "Zatvori" once the preview has its pages.
    EXPECT_TRUE(pumpUntil(
        [&] {
            click(pregled, 364, 15);
            return waitForNoWindow(program.pid(), "^Pregled prije štampe$", 5s);
        },
        StrpljenjeCarobnjaka));
    focus(main);
    exitThroughTheMenu(main);
    EXPECT_TRUE(program.waitForExit());
}

}  // namespace
