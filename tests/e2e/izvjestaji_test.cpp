// The operators' own reports as a clerk runs them: the category from the "Izvještaji" menu, its
// first report run with Return, a report of the municipalities of a canton picked from the
// cantons' list, "Izlaz na &ekran", the preview, and the report printed from it on the
// workstation's printer (the test scheduler's queue), whose PDF holds the canton's municipalities
// only, under the unit's heading with each of its lines whole; Escape closes the preview and the
// report's window goes with it. A new category made in "Nova kategorija izvještaja" is a folder
// of the reports folder. A report whose window stayed open (its print not sent) closes from
// "Zatvori sve" and runs again. On a fresh install the menu's categories hold the demo's reports:
// one with a parameter picked from its code list runs to the screen again and again, each window
// gone with its preview, and "Zatvori sve" after it brings none of them back.
#include "printout.h"
#include "reports.h"

#include "reports/SnimanjeIzvjestaja.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace e2e;

namespace {

constexpr auto IzvjestajiPatience = 60s;

// The municipalities of the canton the parameter names; all of them at its default.
TIzvjestaj opcineKantona()
{
    TIzvjestaj iz;
    iz.Naslov = "Općine kantona";
    iz.Upit = {"SELECT",
               "      O.opc_id AS \"SIFRA\",",
               "      O.opc_naziv AS \"NAZIV\"",
               "FROM",
               "      opcine O",
               "WHERE",
               "      ((:defKANTON) OR (O.kantoni_kan_id = :KANTON))",
               "ORDER BY",
               "      O.opc_id"};
    TParametarIzvjestaja kanton;
    kanton.Parametar = {"KANTON", tpTekst, 8, 2, "*", "Koji kanton?", "Kanton: ", "*"};
    kanton.Band = NaziviBandova[vbNaslov];
    kanton.Lijevo = 20;
    kanton.Vrh = 40;
    kanton.Sirina = 200;
    kanton.Visina = 17;
    iz.Parametri = {kanton};
    const auto polje = [](const char *naziv, const char *labela, int band, int lijevo) {
        TKontrola k;
        k.Naziv = naziv;
        k.Labela = labela;
        k.Band = NaziviBandova[band];
        k.Lijevo = lijevo;
        k.Sirina = 200;
        k.Visina = 17;
        k.Font = {"Arial", 10, clBlack, {}};
        return k;
    };
    iz.TekstPolja = {polje("", "Općine kantona", vbNaslov, 20)};
    // The unit's heading, as the designer places it: a field of an automatic size.
    TKontrola zaglavlje = polje("ZaglavljeIzvjestaja", "", vbNaslov, 300);
    zaglavlje.Vrh = 4;
    zaglavlje.Visina = 16;
    zaglavlje.AutoSize = true;
    zaglavlje.Font.Velicina = 8;
    iz.PosebnaPolja = {polje("RedniBroj", "", vbDetalji, 4), zaglavlje};
    iz.Polja = {polje("SIFRA", "", vbDetalji, 40), polje("NAZIV", "", vbDetalji, 120)};
    return iz;
}

// The runner's first parameter from its list: F9 in the value, Return takes the list's first
// row, Return accepts it.
void pickTheFirst(const Zepik &program, Window main, const std::string &list, const std::string &shot)
{
    keys({"Tab", "F9"});
    expectWindow(program.pid(), list);
    screenshot(shot);
    keys({"Return"});
    EXPECT_TRUE(waitForNoWindow(program.pid(), list, IzvjestajiPatience));
    focus(main);
    settle();
    keys({"Return"});
    settle();
}

TEST(Izvjestaji, AClerkRunsAReportWithAPickedParameterAndPrintsItFromThePreview)
{
    User user("izvjestaji");
    const std::filesystem::path kategorija = payersReports(user);
    SnimiIzvjestaj(String((kategorija / "opcine.izv").string()), opcineKantona());

    const testkit::PrintQueue &queue = testkit::printQueue();
    const testkit::PrintQueue::Hold hold(queue);
    const Printout printed(queue);
    Zepik program(user);
    const Window main = startAtPayersReports(program);
    ASSERT_TRUE(main);
    screenshot("izvjestaji-izbor-kategorije");
    keysOneByOne({"Tab"});  // to the category's reports, the first one chosen
    settle();
    screenshot("izvjestaji");
    keys({"Return"});  // runs it
    settle();
    screenshot("izvjestaj-stampanje");

    pickTheFirst(program, main, "^Kantoni", "izvjestaj-izbor-kantona");
    screenshot("izvjestaj-parametar");
    // Alt+S is the window's own "Printer &setup", not the main menu's "&Sistemski poslovi": the
    // printer's set-up opens, and Escape leaves the report as it was.
    keys({"alt+s"});
    const Window postavke = expectWindow(program.pid(), "^(Podešavanje štampača|Print Setup)$");
    ASSERT_TRUE(postavke);
    screenshot("izvjestaj-printer-setup");
    focus(postavke);
    keys({"Escape"});
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^(Podešavanje štampača|Print Setup)$", IzvjestajiPatience));
    focus(main);
    settle();
    screenshot("izvjestaj-printer-setup-zatvoren");
    keys({"alt+e"});  // "Izlaz na &ekran"
    const Window preview = expectWindow(program.pid(), "^Pregled prije štampe$");
    ASSERT_TRUE(preview);
    screenshot("izvjestaj-pregled");

    click(preview, 15, 15);  // the print button
    const Window stampa = expectWindow(program.pid(), "^Štampa$");
    settle();
    screenshot("izvjestaj-stampa", stampa);
    keys({"Return"});  // every page on the default printer
    const std::optional<std::string> tekst = printed.read("-layout", IzvjestajiPatience);
    ASSERT_TRUE(tekst);
    // Every heading line whole, the cantonal unit's long name too.
    for (const char *ocekivano : {"Općine kantona", "Bihać", "Velika Kladuša",
                                  "Zavod zdravstvenog osiguranja Unsko-sanskog kantona", "Područni ured Bihać"})
        EXPECT_NE(tekst->find(ocekivano), std::string::npos) << ocekivano << " in " << *tekst;
    EXPECT_EQ(tekst->find("Tuzla"), std::string::npos) << "another canton's";
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^Štampanje$", IzvjestajiPatience));

    // Escape closes the preview, the runner goes with it; the chooser stays.
    settle();
    focus(preview);
    keys({"Escape"});
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^Pregled prije štampe$", IzvjestajiPatience));
    focus(main);
    settle();
    screenshot("izvjestaj-zatvoren");

    // "Nova kategorija izvještaja" from the chooser's Alt+T.
    keysOneByOne({"alt+t"});
    settle();
    screenshot("izvjestaji-kategorija");
    keysOneByOne({"ctrl+a"});
    type("Mjesecni pregledi");
    settle();
    keys({"Tab", "space"});                         // "Prihvati"
    expectWindow(program.pid(), InformationTitle);  // "Nova kategorija izvještaja je kreirana."
    screenshot("izvjestaji-nova-kategorija");
    keys({"Return"});
    EXPECT_TRUE(waitForNoWindow(program.pid(), InformationTitle, IzvjestajiPatience));
    EXPECT_TRUE(std::filesystem::is_directory(reportsFolder(user) / "Mjesecni pregledi"));

    // "Izlaz na &printer" and the print not sent: the window stays with its output spent, and
    // its Alt+P, no longer its own, opens "&Prozori", whose "&Zatvori sve" closes every window.
    focus(main);
    openPayersReports(main);
    keysOneByOne({"Tab"});
    keys({"Return"});
    settle();
    keys({"alt+p"});
    expectWindow(program.pid(), "^Štampa$");
    keys({"Escape"});
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^Štampa$", IzvjestajiPatience));
    focus(main);
    settle();
    screenshot("izvjestaj-ostao");
    keysOneByOne({"alt+p", "z"});
    settle();
    screenshot("izvjestaji-zatvoreni");

    // The report runs again, to the screen, and its window closes with the preview.
    openPayersReports(main);
    keysOneByOne({"Tab"});
    keys({"Return"});
    settle();
    EXPECT_TRUE(windows(program.pid(), ErrorTitle).empty()) << "no complaint about the earlier window";
    screenshot("izvjestaj-ponovo");
    keys({"alt+e"});
    const Window drugiPregled = expectWindow(program.pid(), "^Pregled prije štampe$");
    ASSERT_TRUE(drugiPregled);
    settle();
    focus(drugiPregled);
    keys({"Escape"});
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^Pregled prije štampe$", IzvjestajiPatience));
    focus(main);
    settle();
    screenshot("izvjestaj-ponovo-zatvoren");
    exitThroughTheMenu(main);
    EXPECT_TRUE(program.waitForExit());
}

TEST(Izvjestaji, AShippedReportRunsAgainAndAgainAndItsWindowsStayClosed)
{
    User user("izvjestaji-demo");
    Zepik program(user);
    const Window main = startToMainWindow(program, "OPERATER", "OPERATER");
    ASSERT_TRUE(main);
    settle();
    for (int put = 0; put < 3; ++put) {
        SCOPED_TRACE(put);
        openReports(main, "IzvjestajiSifarnici1");  // "Izvjestaji o šifarnicima"
        if (put == 0)
            screenshot("izvjestaji-demo");
        keysOneByOne({"Tab"});  // its report, chosen
        keys({"Return"});
        settle();
        if (put == 0) {
            pickTheFirst(program, main, "^Grupe bolesti", "izvjestaj-izbor-grupe");
            screenshot("izvjestaj-demo-parametar");
        }
        keys({"alt+e"});
        const Window pregled = expectWindow(program.pid(), "^Pregled prije štampe$");
        ASSERT_TRUE(pregled);
        settle();
        if (put == 0)
            screenshot("izvjestaj-demo-pregled");
        focus(pregled);
        keys({"Escape"});
        EXPECT_TRUE(waitForNoWindow(program.pid(), "^Pregled prije štampe$", IzvjestajiPatience));
        EXPECT_TRUE(windows(program.pid(), ErrorTitle).empty());
        focus(main);
        settle();
        // "&Prozori", "&Zatvori sve": the chooser goes, no report window comes back.
        keysOneByOne({"alt+p", "z"});
        settle();
        if (put == 0)
            screenshot("izvjestaji-demo-zatvoreni");
    }
}

}  // namespace
