// A stored report that uses every section, written, read back and built on a banded report in
// runner mode, then printed to PDF: each control's text stands where the file places it (pixels
// at 96 per inch from the page's margins). In designer mode the same file gives every control its
// tab's caption and an entry in the designer's list. A name the platform refuses leaves nothing
// built.
#include "reports/GradnjaIzvjestaja.h"
#include "reports/SnimanjeIzvjestaja.h"
#include "tests/reports/izvfixture.h"
#include "tests/banded/printedpdf.h"

#include "banded/PRCounter.h"
#include "platform/core/text.h"
#include "platform/db/memdataset.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/std_controls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TKontrola kontrola(const char *naziv, const char *labela, const char *izraz, const String &band, int lijevo, int vrh)
{
    TKontrola k;
    k.Naziv = naziv;
    k.Labela = labela;
    k.Izraz = izraz;
    k.Band = band;
    k.Lijevo = lijevo;
    k.Vrh = vrh;
    k.Sirina = 120;
    k.Visina = 17;
    k.Font = {"Arial", 10, clBlack, {}};
    return k;
}

// Every section of the file, one or more controls each, at places of their own.
TIzvjestaj izvjestaj()
{
    TIzvjestaj iz;
    iz.Naslov = "Uplate";
    const String naslov = NaziviBandova[vbNaslov], kolone = NaziviBandova[vbZaglavljeKolona],
                 detalji = NaziviBandova[vbDetalji], sazetak = NaziviBandova[vbSazetak],
                 dno = NaziviBandova[vbDnoStranice];
    TParametarIzvjestaja od;
    od.Parametar = {"DATOD", tpDatum, 0, 10, "01.01.2001", "Od kojeg datuma?", "Od:", "01.01.2001"};
    od.Band = naslov;
    od.Lijevo = 30;
    od.Vrh = 60;
    od.Sirina = 150;
    od.Visina = 17;
    iz.Parametri = {od};
    TSekcija opcina;
    opcina.Naziv = "OPCINA";
    opcina.Zaglavlje.Visina = 24;
    opcina.Sazetak.Visina = 24;
    iz.Sekcije = {opcina};
    iz.TekstPolja = {kontrola("", "Pregled", "", naslov, 40, 6)};
    iz.Labele = {kontrola("IME", "Prezime", "", kolone, 60, 4)};
    iz.PosebnaPolja = {kontrola("RedniBroj", "", "", detalji, 6, 2),
                       kontrola("ImeKorisnika", "", "", naslov, 300, 30),
                       kontrola("BrojStranice", "", "", dno, 200, 0),
                       kontrola("UkupanBroj", "", "", sazetak, 20, 4),
                       kontrola("RedniBrojGrupeOPCINA", "", "", "OPCINA - zaglavlje", 6, 3),
                       kontrola("BrojSlogovaGrupeOPCINA", "", "", "OPCINA - sažetak", 250, 3)};
    iz.SumarnaPolja = {kontrola("IZNOS", "", "FORMATNUMERIC('###.###.##0,00', SUM(IZNOS))", sazetak, 350, 4)};
    iz.Polja = {kontrola("IME", "", "", detalji, 60, 2), kontrola("OPCINA", "", "", "OPCINA - zaglavlje", 60, 3)};
    return iz;
}

class Gradnja : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::uiApplication(); }

    void SetUp() override
    {
        data.FieldDefs().Add("OPCINA", ftString, 10);
        data.FieldDefs().Add("IME", ftString, 10);
        data.FieldDefs().Add("IZNOS", ftFloat);
        data.Open();
        data.AppendRecord({Variant("Centar"), Variant("Ana"), Variant(1000.5)});
        data.AppendRecord({Variant("Centar"), Variant("Edo"), Variant(234)});
        data.AppendRecord({Variant("Tuzla"), Variant("Zana"), Variant(0)});
        data.First();
        report.SetDataSet(&data);
        g.Report = &report;
        g.Forma = &forma;
    }

    // Writes the report to a file and reads it back, as the runner does.
    TIzvjestaj izFajla(const TIzvjestaj &iz)
    {
        datoteka = dat.Putanja("uplate.izv");
        SnimiIzvjestaj(datoteka, iz);
        return UcitajIzvjestaj(datoteka);
    }

    IzvDatoteke dat;
    String datoteka;
    TMemDataSet data;
    TComponent forma{nullptr};
    TPRReport report{nullptr};
    TGradnja g;
};

TEST_F(Gradnja, AStoredReportPrintsEachControlWhereTheFilePlacesIt)
{
    // The runner's print handlers, counting in counters kept with the pages.
    TPRCounter *red = report.AddCounter(), *sekcija = report.AddCounter(), *strana = report.AddCounter();
    g.Posebna.RedniBroj = [&](TObject *, String &v) { v = IntToStr(++red->Value) + "."; };
    g.Posebna.RedniBrojSekcije = [&](TObject *, String &v) {
        v = IntToStr(++sekcija->Value) + ".";
        red->Value = 0;
    };
    g.Posebna.BrojStranice = [&](TObject *, String &v) { v = IntToStr(++strana->Value); };
    g.Posebna.Korisnik = "pero";
    g.Parametri = {TParametar{}};
    g.Parametri[0].Vrijednost = "01.01.2001";
    IzgradiIzvjestaj(izFajla(izvjestaj()), datoteka, g);

    const std::vector<std::vector<PdfWord>> pages = PrintedPages(report, dat.Putanja("uplate.pdf").toUtf8());
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PdfWord> &words = pages[0];

    // Left edges: the margin and the stored pixels × 25.4 / 96 mm.
    const auto x = [](int pixels) { return points(10 + pixels * 25.4 / 96); };
    const struct {
        const char *Text;
        int Left;
        int Count;
    } expected[] = {{"Pregled", 40, 1}, {"Od:01.01.2001", 30, 1}, {"Korisnik", 300, 1}, {":PERO", -1, 1},
                    {"Prezime", 60, 1}, {"Centar", 60, 1},        {"Tuzla", 60, 1},     {"Ana", 60, 1},
                    {"Zana", 60, 1},    {"1.234,50", -1, 1},      {"3", 20, 1},         {"2", 250, 1}};
    for (const auto &e : expected) {
        const auto count =
            std::count_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == e.Text; });
        EXPECT_EQ(count, e.Count) << e.Text;
        const auto word = std::find_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == e.Text; });
        if (word != words.end() && e.Left >= 0) {
            EXPECT_NEAR(word->xMin, x(e.Left), 1.0) << e.Text;
        }
    }
    // The title opens the first page at the top margin: its texts at their tops.
    const double naslov = 10;
    for (const auto &[text, top] :
         {std::pair{"Pregled", 6}, std::pair{"Korisnik", 30}, std::pair{"Od:01.01.2001", 60}}) {
        const auto word =
            std::find_if(words.begin(), words.end(), [&, text = text](const PdfWord &w) { return w.text == text; });
        ASSERT_NE(word, words.end()) << text;
        EXPECT_NEAR(word->yMin, points(naslov + top * 25.4 / 96), 1.5) << text;
    }
    // Sections numbered, the rows of each from 1, the page's number from its handler.
    std::vector<std::string> texts;
    for (const PdfWord &w : words)
        texts.push_back(w.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1."), 3) << "Centar, Ana and Zana";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2."), 2) << "Tuzla and Edo";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1"), 2) << "Tuzla's count and the page number";
}

TEST_F(Gradnja, InDesignerModeEveryControlHasItsTabAndEntry)
{
    TCheckListBox lista(nullptr);
    g.Lista = &lista;
    IzgradiIzvjestaj(izFajla(izvjestaj()), datoteka, g);
    EXPECT_EQ(lista.Items()->Count(), 12);
    ASSERT_EQ(g.Parametri.size(), 1u);
    EXPECT_EQ(g.Parametri[0].Vrijednost, String("01.01.2001"));
    ASSERT_EQ(g.SumPolja.size(), 1u);
    EXPECT_EQ(g.SumPolja[0].Naziv, String("IZNOS"));
    TPRBand *naslov = NadjiBandPoNazivu(&report, NaziviBandova[vbNaslov]);
    ASSERT_TRUE(naslov);
    std::vector<String> hints;
    for (TPRCustomControl *k : naslov->PRControls())
        hints.push_back(k->Hint());
    EXPECT_EQ(hints, (std::vector<String>{"Tekst polja", "Posebna polja", "Parametri"}));
}

TEST_F(Gradnja, TextFieldsAreNamedByTheirPlaceInTheFile)
{
    // Blocks numbered 0 and 2 (one lost) become text fields 0 and 1.
    TIzvjestaj iz = izvjestaj();
    iz.TekstPolja.push_back(kontrola("", "Drugi", "", NaziviBandova[vbNaslov], 200, 6));
    datoteka = dat.Putanja("uplate.izv");
    SnimiIzvjestaj(datoteka, iz);
    std::string bajtovi = Sadrzaj(datoteka);
    bajtovi.replace(bajtovi.find("[TekstPolje1]"), 13, "[TekstPolje2]");
    Zapisi(datoteka, bajtovi);
    IzgradiIzvjestaj(UcitajIzvjestaj(datoteka), datoteka, g);
    std::vector<String> imena;
    for (TPRCustomControl *k : NadjiBandPoNazivu(&report, NaziviBandova[vbNaslov])->PRControls())
        if (Pos("TekstPolje", k->Name()) == 1)
            imena.push_back(k->Name() + "=" + k->Caption());
    EXPECT_EQ(imena, (std::vector<String>{"TekstPolje0=Pregled", "TekstPolje1=Drugi"}));
}

TEST_F(Gradnja, ANameThePlatformRefusesLeavesNothingBuilt)
{
    TIzvjestaj iz = izvjestaj();
    iz.Bandovi[vbNaslov].Child = TOsobineBanda{};
    iz.Bandovi[vbNaslov].Child->Visina = 12;
    // Made before the refused one: a data field and a text field whose band is missing.
    iz.Polja.push_back(kontrola("PREZIME", "", "", "nema", 200, 2));
    iz.TekstPolja.push_back(kontrola("", "Bez banda", "", "nema", 200, 2));
    iz.Polja.push_back(kontrola("Općina", "", "", NaziviBandova[vbDetalji], 200, 2));
    try {
        IzgradiIzvjestaj(izFajla(iz), datoteka, g);
        FAIL() << "a column with a letter outside A-Z was taken as a name";
    } catch (const ENeispravanIzvjestaj &e) {
        EXPECT_EQ(e.Datoteka, datoteka);
        EXPECT_NE(Pos("PoljeOpćina", e.Message), 0);
    }
    EXPECT_TRUE(report.Bands().empty());
    EXPECT_EQ(forma.ComponentCount(), 0);
    EXPECT_EQ(report.ComponentCount(), 0);
}

}  // namespace
