// The controls of a stored report made on a banded report, in runner and designer modes: bands
// found by name (the later of two of one name), text fields named by position, parameter labels,
// the print handler a special field gets by its band, a control whose band is missing, and a name
// the platform refuses.
#include "reports/KontroleIzvjestaja.h"

#include "platform/core/text.h"
#include "platform/gfx/canvas.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/std_controls.h"

#include <gtest/gtest.h>

namespace {

class Kontrole : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::uiApplication(); }

    void SetUp() override
    {
        for (const char *naziv : {"Naslov", "Detalji", "Naslov"}) {
            auto *band = new TPRBand(&report);
            band->SetBandType(SameText(naziv, "Detalji") ? rbDetail : rbTitle);
            band->SetParent(&report);
            band->SetHint(naziv);
        }
        c.Report = &report;
        c.Vlasnik = &form;
        c.Datoteka = "test.izv";
    }

    static TKontrola blok(const char *naziv, const char *band, const char *labela = "")
    {
        TKontrola k;
        k.Naziv = naziv;
        k.Band = band;
        k.Labela = labela;
        k.Sirina = 40;
        k.Visina = 17;
        return k;
    }

    TComponent form{nullptr};
    TPRReport report{nullptr};
    TCitanjeKontrola c;
};

TEST_F(Kontrole, FindBandsByNameAndNameControlsAsTheReadersDo)
{
    EXPECT_EQ(NadjiBandPoNazivu(&report, "Naslov"), report.Bands()[2]);
    EXPECT_EQ(NadjiBandPoNazivu(&report, ""), nullptr);
    ASSERT_TRUE(UcitajPolja(c, {blok("IME", "Detalji"), blok("PREZIME", "Nema")}));
    auto *ime = dynamic_cast<TPRDBText *>(form.FindComponent("PoljeIME"));
    ASSERT_TRUE(ime);
    EXPECT_EQ(ime->Band(), report.Bands()[1]);
    EXPECT_EQ(ime->DataField(), String("IME"));
    // A block whose band is missing makes a control that never prints.
    auto *prezime = dynamic_cast<TPRDBText *>(form.FindComponent("PoljePREZIME"));
    ASSERT_TRUE(prezime);
    EXPECT_EQ(prezime->Parent(), nullptr);

    // Text fields by their position: blocks once numbered 0 and 2 become 0 and 1.
    TCheckListBox lista(nullptr);
    c.Lista = &lista;
    ASSERT_TRUE(UcitajTekstPolja(c, {blok("", "Naslov", "Prvi"), blok("", "Naslov", "Drugi")}));
    const std::vector<TPRCustomControl *> naslov = report.Bands()[2]->PRControls();
    ASSERT_EQ(naslov.size(), 2u);
    EXPECT_EQ(naslov[0]->Name(), String("TekstPolje0"));
    EXPECT_EQ(naslov[1]->Name(), String("TekstPolje1"));
    EXPECT_EQ(naslov[1]->Caption(), String("Drugi"));
    EXPECT_EQ(naslov[1]->Hint(), String("Tekst polja"));
    EXPECT_EQ(lista.Items()->Count(), 2);
    EXPECT_TRUE(lista.Checked(1));
}

TEST_F(Kontrole, ParameterLabelsAndSpecialFieldsHandlers)
{
    TParametarIzvjestaja od;
    od.Parametar.Naziv = "DATOD";
    od.Parametar.Ispis = "Od:";
    od.Band = "Naslov";
    std::vector<TParametar> parametri(1);
    parametri[0].Vrijednost = "01.01.2001";
    ASSERT_TRUE(UcitajParametreIzvjestaja(c, {od}, parametri));
    EXPECT_EQ(report.Bands()[2]->PRControls()[0]->Caption(), String("Od:01.01.2001"));

    // "RedniBroj" counts rows in the detail band and sections elsewhere.
    String printed;
    TPosebnaPolja posebna;
    posebna.RedniBroj = [&](TObject *, String &) { printed = "red"; };
    posebna.RedniBrojSekcije = [&](TObject *, String &) { printed = "sekcija"; };
    ASSERT_TRUE(UcitajPosebnaPolja(c, {blok("RedniBroj", "Detalji"), blok("BrojSlogovaGrupeIME", "Naslov")}, posebna));
    auto *redniBroj = dynamic_cast<TPRExpr *>(report.Bands()[1]->PRControls()[0]);
    ASSERT_TRUE(redniBroj);
    String value;
    redniBroj->OnPrint(redniBroj, value);
    EXPECT_EQ(printed, String("red"));
    auto *brojSlogova = dynamic_cast<TPRExpr *>(report.Bands()[2]->PRControls()[1]);
    ASSERT_TRUE(brojSlogova);
    EXPECT_EQ(brojSlogova->Expression(), String("COUNT"));
    EXPECT_TRUE(brojSlogova->ResetAfterPrint);
    EXPECT_FALSE(brojSlogova->OnPrint);

    ASSERT_TRUE(UcitajPosebnaPolja(c, {blok("RedniBroj", "Naslov")}, posebna));
    auto *uNaslovu = dynamic_cast<TPRExpr *>(report.Bands()[2]->PRControls().back());
    ASSERT_TRUE(uNaslovu);
    uNaslovu->OnPrint(uNaslovu, value);
    EXPECT_EQ(printed, String("sekcija"));
}

// The unit's heading has a line for each of its lines, as high as its font needs: a field laid
// out 16 pixels high keeps its last line in a report of 14 points.
TEST_F(Kontrole, TheHeadingKeepsEveryLineInItsFont)
{
    TPosebnaPolja posebna;
    posebna.LinijeZaglavlja = {"BOSNA I HERCEGOVINA", "DOLMARK", "Unsko-sanski kanton",
                               "Zavod zdravstvenog osiguranja Unsko-sanskog kantona", "Područni ured Bihać"};
    for (int velicina : {8, 14, 24}) {
        TKontrola b = blok("ZaglavljeIzvjestaja", "Naslov");
        b.Visina = 16;
        b.Font = {"Arial", velicina, clBlack, {}};
        ASSERT_TRUE(UcitajPosebnaPolja(c, {b}, posebna));
        auto *memo = dynamic_cast<TPRMemo *>(report.Bands()[2]->PRControls().back());
        ASSERT_TRUE(memo);
        EXPECT_EQ(memo->Font()->Size(), velicina);
        TCanvas mjera;
        mjera.Font()->Assign(memo->Font());
        EXPECT_GE(memo->Height(), 5 * mjera.TextHeight("Ag")) << velicina << " points";
    }
}

TEST_F(Kontrole, ANameThePlatformRefusesEndsTheReadingNamingControlAndFile)
{
    try {
        UcitajPolja(c, {blok("IME I PREZIME", "Detalji")});
        FAIL() << "a name with blanks was taken";
    } catch (const ENeispravanIzvjestaj &e) {
        EXPECT_EQ(e.Datoteka, String("test.izv"));
        EXPECT_NE(Pos("PoljeIME I PREZIME", e.Message), 0);
    }
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_TRUE(report.Bands()[1]->PRControls().empty());
}

}  // namespace
