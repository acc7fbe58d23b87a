// The layout designer as an operator works it: from a category "&Novi izvještaj" opens a new
// report with its six bands; a title is typed; a special field chosen from its list shows in the
// marker colour; dragged with Alt it snaps to the step; Shift adds a second control; "Snimi u
// datoteku" through the save dialog writes the file with the snapped position; "Promjeni
// &izgled" opens it again; "Prikaz na ekranu" previews a report with a query; the frame editor
// opens from a frame sample and closes on a click elsewhere; font and colour dialogs are worked
// by keyboard.
#include "reports.h"

#include "reports/CitanjeIzvjestaja.h"
#include "reports/SnimanjeIzvjestaja.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

using namespace e2e;

namespace {

constexpr auto Strpljenje = 60s;

// The rectangles of the marker colour C2F5F4 in a look of the screen, top to bottom.
std::vector<QRect> markeri(const QImage &slika)
{
    const QRgb marker = qRgb(0xF4, 0xF5, 0xC2);
    std::vector<QRect> nadjeni;
    for (int y = 0; y < slika.height(); ++y)
        for (int x = 0; x < slika.width(); ++x) {
            if (slika.pixel(x, y) != marker)
                continue;
            const QPoint p(x, y);
            bool poznat = false;
            for (QRect &r : nadjeni)
                if (r.adjusted(-2, -2, 2, 2).contains(p)) {
                    r = r.united(QRect(p, QSize(1, 1)));
                    poznat = true;
                    break;
                }
            if (!poznat)
                nadjeni.emplace_back(p, QSize(1, 1));
        }
    return nadjeni;
}

// The municipalities: a report with a query, for the preview.
TIzvjestaj opcine()
{
    TIzvjestaj iz;
    iz.Naslov = "Općine";
    iz.Upit = {"SELECT",
               "      O.opc_id AS \"SIFRA\",",
               "      O.opc_naziv AS \"NAZIV\"",
               "FROM",
               "      opcine O",
               "ORDER BY",
               "      O.opc_id"};
    TKontrola naziv;
    naziv.Naziv = "NAZIV";
    naziv.Band = NaziviBandova[vbDetalji];
    naziv.Lijevo = 40;
    naziv.Sirina = 200;
    naziv.Visina = 17;
    naziv.Font = {"Arial", 10, clBlack, {}};
    iz.Polja = {naziv};
    return iz;
}

TEST(Dizajner, AnOperatorLaysOutAReportSavesItAndOpensItAgain)
{
    User user("dizajner");
    const std::filesystem::path kategorija = payersReports(user);
    SnimiIzvjestaj(String((kategorija / "opcine.izv").string()), opcine());
    letTheOperatorMakeReports();

    Zepik program(user);
    const Window main = startWithNewReport(program);
    ASSERT_TRUE(main);
    screenshot("dizajner-novi", main);
    type("Pregled obveznika");
    settle();

    // The report's font from the font dialog, by keyboard: the size, then OK.
    click(main, 194, 56);  // "Format"
    settle();
    click(main, 167, 87);  // the font sample
    expectWindow(program.pid(), "^Font$");
    keys({"alt+v", "ctrl+a"});  // "Veličina"
    type("14");
    settle();
    screenshot("dizajner-font");
    keys({"Return"});
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^Font$", Strpljenje));
    focus(main);
    settle();

    // The report's frame from its sample: dashed, three wide, its left edge, by keyboard; a click
    // elsewhere closes the frame editor and keeps them.
    click(main, 167, 113);  // the frame sample
    ASSERT_TRUE(expectWindow(program.pid(), "^Dizajn okvira$"));
    keys({"Down", "Tab", "ctrl+a"});  // "Stil" from Solid to Dash, then "Debljina"
    type("3");
    keys({"Tab", "space"});  // "Lijevo"
    settle();
    screenshot("dizajner-okvir");
    click(main, 300, 190);  // the format page below the margins
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^Dizajn okvira$", Strpljenje));
    settle();

    // The heading field from its list, in the marker colour.
    click(main, 957, 56);  // "Posebna polja"
    settle();
    screenshot("dizajner-posebna-polja", main);
    click(main, 40, 124);  // its fourth entry, "ZaglavljeIzvjestaja"
    settle();
    screenshot("dizajner-izbor", main);
    const std::vector<QRect> izabrani = markeri(screen(main));
    ASSERT_EQ(izabrani.size(), 1u);
    const QRect r = izabrani.front();
    const QPoint band = r.topLeft() - QPoint(2, 4);  // the title band; the field is at 2, 4

    // Dragged with Alt: across it lands on the step of 8, down pixel by pixel.
    drag(main, r.left() + 10, r.top() + 5, r.left() + 10 + 37, r.top() + 5 + 10, {"alt"});
    settle();
    // Shift adds the user's name, at the right of the title band.
    clickWith(main, band.x() + 718 - 190 + 10, band.y() + 25, {"shift"});
    settle();
    screenshot("dizajner-prenos", main);
    const std::vector<QRect> prenos = markeri(screen(main));
    ASSERT_EQ(prenos.size(), 2u);
    EXPECT_EQ(prenos.front().topLeft(), band + QPoint(32, 14));

    // The colour the selected controls take when deselected, from the colour dialog by keyboard.
    click(main, 374, 112);  // the colour sample
    expectWindow(program.pid(), "^Color$");
    screenshot("dizajner-boja");
    keys({"Return"});
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^Color$", Strpljenje));
    focus(main);
    settle();

    click(main, 229, 982);  // "Snimi u datoteku"
    expectWindow(program.pid(), "^Definišite naziv datoteke sa izvještajem$");
    screenshot("dizajner-snimanje");
    keys({"Return"});
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^Definišite naziv datoteke sa izvještajem$", Strpljenje));
    const std::filesystem::path datoteka = kategorija / "Pregled obveznika.IZV";
    ASSERT_TRUE(pumpUntil([&] { return std::filesystem::exists(datoteka); }, Strpljenje));
    settle();
    const TIzvjestaj sacuvan = UcitajIzvjestaj(String(datoteka.string()));
    EXPECT_EQ(sacuvan.Naslov, "Pregled obveznika");
    EXPECT_EQ(sacuvan.Font.Velicina, 14);
    EXPECT_EQ(sacuvan.Font.Naziv, "Arial") << "only the size was changed";
    EXPECT_EQ(sacuvan.Okvir.Stil, psDash);
    EXPECT_EQ(sacuvan.Okvir.Debljina, 3);
    EXPECT_TRUE(sacuvan.Okvir.Lijevo);
    EXPECT_FALSE(sacuvan.Okvir.Vrh);
    ASSERT_EQ(sacuvan.PosebnaPolja.size(), 7u);
    EXPECT_EQ(sacuvan.PosebnaPolja[3].Naziv, "ZaglavljeIzvjestaja");
    EXPECT_EQ(sacuvan.PosebnaPolja[3].Lijevo, 32);
    EXPECT_EQ(sacuvan.PosebnaPolja[3].Vrh, 14);

    // "Promjeni &izgled" on the saved report, the second of the category, then on the
    // municipalities, its first, which the category shows chosen, for the preview.
    openPayersReports(main);
    keysOneByOne({"Tab", "Down"});
    keysOneByOne({"alt+i"});
    settle();
    screenshot("dizajner-otvoren", main);
    EXPECT_TRUE(markeri(screen(main)).empty());
    openPayersReports(main);
    keysOneByOne({"alt+i"});
    settle();
    click(main, 81, 982);  // "Prikaz na ekranu"
    const Window pregled = expectWindow(program.pid(), "^Pregled prije štampe$");
    ASSERT_TRUE(pregled);
    screenshot("dizajner-pregled");
    click(pregled, 380, 15);
    EXPECT_TRUE(waitForNoWindow(program.pid(), "^Pregled prije štampe$", Strpljenje));
    focus(main);
    settle();

    focus(main);
    exitThroughTheMenu(main);
    EXPECT_TRUE(program.waitForExit());
}

}  // namespace
