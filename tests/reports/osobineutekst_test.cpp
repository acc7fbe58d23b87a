/*
 * Checks the conversions between report properties and their text form: key lines, colours, fonts,
 * frames, pen styles and page settings. Most are tested in both directions, and where writing and
 * reading differ the tests fix which spellings are accepted, which fall back to a default and
 * which throw EConvertError. The expected decimals use a comma, except where a test sets the
 * separator to a point.
 */
#include "reports/OsobineUTekst.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"

#include <gtest/gtest.h>

namespace {

TEST(OsobineUTekst, KeyLinesSplitAtTheFirstEquals)
{
    EXPECT_EQ(NazivKljuca("Izraz=SUM(A)=B"), String("Izraz"));
    EXPECT_EQ(VrijednostKljuca("Izraz=SUM(A)=B"), String("SUM(A)=B"));
    // A line in brackets is a section heading and has no key, even with an equals sign inside it.
    EXPECT_EQ(NazivKljuca("[Band0]"), String());
    EXPECT_EQ(NazivKljuca("[A=B]"), String());
    EXPECT_EQ(VrijednostKljuca("bez znaka"), String());

    // Spaces before the number are skipped and $ marks hexadecimal, so $1F is 31. Text that is no
    // number gives 0 instead of an error.
    EXPECT_EQ(VrijednostKljucaBroj("Visina= 30"), 30);
    EXPECT_EQ(VrijednostKljucaBroj("Visina=-4"), -4);
    EXPECT_EQ(VrijednostKljucaBroj("Visina=$1F"), 31);
    EXPECT_EQ(VrijednostKljucaBroj("Visina=3x"), 0);
    EXPECT_EQ(VrijednostKljucaBroj("Visina="), 0);

    EXPECT_TRUE(VrijednostKljucaLogicka("Vidljivo=1"));
    // Even "ne" counts as true here, so this reading must not be swapped for the stricter one
    // below, where "da" and "2" are false.
    EXPECT_TRUE(VrijednostKljucaLogicka("Vidljivo=ne"));
    EXPECT_FALSE(VrijednostKljucaLogicka("Vidljivo=0"));
    // Frame sides are stricter.
    for (const char *tekst : {"1", "true", "TRUE", "t", "T"})
        EXPECT_TRUE(TekstULogicku(tekst)) << tekst;
    for (const char *tekst : {"0", "", "da", "2", "tr"})
        EXPECT_FALSE(TekstULogicku(tekst)) << tekst;
}

TEST(OsobineUTekst, ColoursAreNamesOrEightLowerCaseHexDigits)
{
    // RGB keeps red in the lowest byte, so F4, F5, C2 is written in reverse order as $00c2f5f4.
    const std::pair<TColor, const char *> boje[] = {
        {clBlack, "clBlack"},
        {clWhite, "clWhite"},
        {clScrollBar, "clScrollBar"},
        {clWindowText, "clWindowText"},
        {clInfoBk, "clInfoBk"},
        {clNone, "clNone"},
        {RGB(0xF4, 0xF5, 0xC2), "$00c2f5f4"},
        {clMoneyGreen, "$00c0dcc0"},  // a platform name the file does not know
        {TColor(0x80000019), "$80000019"},
    };
    for (const auto &[boja, tekst] : boje) {
        EXPECT_EQ(BojaUTekst(boja), String(tekst)) << tekst;
        EXPECT_EQ(TekstUBoju(tekst), boja) << tekst;
    }
    // 12776948 is C2F5F4 in hexadecimal, so plain decimal numbers are read as well. Names are
    // matched without regard to case.
    EXPECT_EQ(TekstUBoju("12776948"), RGB(0xF4, 0xF5, 0xC2));
    EXPECT_EQ(TekstUBoju("clred"), clRed);
    // The last text has nine hexadecimal digits, one more than 32 bits can hold.
    for (const char *tekst : {"Arial;10;clWindowText;[]", "", "clCrvena", "$100000000"})
        EXPECT_THROW(TekstUBoju(tekst), EConvertError) << tekst;
}

TEST(OsobineUTekst, FontsWriteAllPartsAndReadAsFarAsTheTextGoes)
{
    TFontIzvjestaja font{"Arial", 10, clWindowText, {fsBold}};
    EXPECT_EQ(FontUTekst(font), String("Arial;10;clWindowText;[fsBold]"));
    // The styles are a set, so they come out in one fixed order whatever order they were given in.
    EXPECT_EQ(StilFontaUTekst({fsStrikeOut, fsUnderline, fsBold, fsItalic}),
              String("[fsItalic,fsBold,fsUnderline,fsStrikeout]"));
    EXPECT_EQ(StilFontaUTekst({}), String("[]"));

    TFontIzvjestaja procitan;
    TekstUFont("Times New Roman;18;clNavy;[fsItalic,fsStrikeout]", procitan);
    EXPECT_EQ(procitan, (TFontIzvjestaja{"Times New Roman", 18, clNavy, {fsItalic, fsStrikeOut}}));

    // A text that ends directly after a ";" keeps the parts after it.
    TekstUFont("Arial;8;", procitan);
    // The colour and styles are left from the read before, so these calls depend on their order
    // and on sharing one variable.
    EXPECT_EQ(procitan, (TFontIzvjestaja{"Arial", 8, clNavy, {fsItalic, fsStrikeOut}}));
    TekstUFont("Courier", procitan);
    EXPECT_EQ(procitan.Naziv, String("Courier"));
    EXPECT_EQ(procitan.Velicina, 8);

    // Style names are picked out wherever they stand, and the words around them are ignored.
    EXPECT_EQ(TekstUStilFonta("fsUnderline i fsBold bilo gdje"), TFontStyles({fsBold, fsUnderline}));
    EXPECT_THROW(TekstUFont("Arial;deset;clBlack;[]", procitan), EConvertError);
    EXPECT_THROW(TekstUFont("Arial;10;Arial;[]", procitan), EConvertError);
}

TEST(OsobineUTekst, FramesAndPenStyles)
{
    TOkvir okvir;
    okvir.Dno = true;
    // The four sides stand in the order top, bottom, left, right, so a lone bottom edge is
    // 0,1,0,0.
    EXPECT_EQ(OkvirUTekst(okvir), String("psSolid;clBlack;0,1,0,0;1"));

    TOkvir procitan;
    TekstUOkvir("psDashDotDot;clRed;1,0,true,T;3", procitan);
    EXPECT_EQ(procitan.Stil, psDashDotDot);
    EXPECT_EQ(procitan.Boja, clRed);
    EXPECT_TRUE(procitan.Vrh && !procitan.Dno && procitan.Lijevo && procitan.Desno);
    EXPECT_EQ(procitan.Debljina, 3);

    const char *stilovi[] = {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"};
    // The cast ties the list to the enumeration: its names must stay in the order of the TPenStyle
    // values.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(StilOlovkeUTekst(TPenStyle(i)), String(stilovi[i]));
        EXPECT_EQ(TekstUStilOlovke(stilovi[i]), TPenStyle(i));
    }
    // Unlike colours, pen styles are matched by exact case, and an unknown name gives a solid line
    // instead of an error.
    for (const char *nepoznat : {"psDashdot", "Dash", ""})
        EXPECT_EQ(TekstUStilOlovke(nepoznat), psSolid) << nepoznat;

    EXPECT_EQ(TekstUPoravnanje("taRightJustify"), taRightJustify);
    EXPECT_EQ(TekstUPoravnanje("taCenter"), taCenter);
    EXPECT_EQ(TekstUPoravnanje("centar"), taLeftJustify);
    EXPECT_EQ(PoravnanjeUTekst(taCenter), String("taCenter"));
}

TEST(OsobineUTekst, PageTexts)
{
    EXPECT_EQ(StranicaUTekst(TStranica{}), String("A4;poPortrait;10,10,10,10;1"));
    TStranica stranica{PapirA4, TOrijentacijaStranice::poLandscape, 10, 10, 7.5, 12.5, 2};
    // The decimal comma is also the separator between margins, so 7.5 adds a fifth part to the
    // four. 12.5 is rounded to 13 and adds none.
    EXPECT_EQ(StranicaUTekst(stranica), String("A4;poLandscape;10,10,7,5,13;2"));

    struct Slucaj {
        const char *tekst;
        double vrh, dno, lijevo, desno;
    } slucajevi[] = {
        {"A4;poPortrait;10,10,7,5,10;1", 10, 10, 7.5, 10},
        {"A4;poPortrait;10,10,10,13;1", 10, 10, 10, 13},
        {"A4;poPortrait;05,10,00,10;1", 5, 10, 0, 10},
        // One-digit whole margins, and a decimal after one of them.
        {"A4;poPortrait;5,10,10,10;1", 5, 10, 10, 10},
        {"A4;poPortrait;7,5,5,10,10;1", 7.5, 5, 10, 10},
        {"A4;poPortrait;0,25,10,10,7,5;1", 0.25, 10, 10, 7.5},
        {"A4;poPortrait;10.5,10,10,10;1", 10.5, 10, 10, 10},
        {"A4;poPortrait;1,5E2,10,10,10;1", 150, 10, 10, 10},
    };
    // With more than four parts the reader must decide which commas are decimal. In "7,5,5,10,10"
    // the five parts become 7.5, 5, 10, 10, while "5,10,10,10" already has four and joins nothing.
    for (const Slucaj &s : slucajevi) {
        const TStranica procitana = TekstUStranicu(s.tekst);
        EXPECT_EQ(procitana.Vrh, s.vrh) << s.tekst;
        EXPECT_EQ(procitana.Dno, s.dno) << s.tekst;
        EXPECT_EQ(procitana.Lijevo, s.lijevo) << s.tekst;
        EXPECT_EQ(procitana.Desno, s.desno) << s.tekst;
    }

    const TStranica procitana = TekstUStranicu("Letter;poLandscape;10,10,10,10;3");
    EXPECT_EQ(procitana.Papir, 1);
    EXPECT_EQ(procitana.Orijentacija, TOrijentacijaStranice::poLandscape);
    EXPECT_EQ(procitana.Kolone, 3);
    // An unknown paper name gives 0 and an unknown orientation gives portrait, without an error.
    EXPECT_EQ(TekstUStranicu("A5x;Landscape;10,10,10,10;1").Papir, 0);
    EXPECT_EQ(TekstUStranicu("A5x;Landscape;10,10,10,10;1").Orijentacija, TOrijentacijaStranice::poPortrait);
    EXPECT_EQ(FormatPapiraUTekst(27), String("Custom"));
    EXPECT_EQ(TekstUFormatPapira("ESheet"), 26);

    // In turn: three margins, six two-digit ones that cannot be joined, a part that is no number,
    // an empty column count, missing parts, and a number beyond the range of a double.
    for (const char *los :
         {"A4;poPortrait;10,10,10;1", "A4;poPortrait;10,10,10,10,10,10;1", "A4;poPortrait;10,x,10,10;1",
          "A4;poPortrait;10,10,10,10;", "A4;poPortrait", "A4;poPortrait;1E999,10,10,10;1"})
        EXPECT_THROW(TekstUStranicu(los), EConvertError) << los;
}

TEST(OsobineUTekst, MarginsKeepTwoDigitsAndNeverStandAlone)
{
    // A one-digit whole margin gets a leading zero, so 5 becomes "05" and cannot be taken for the
    // start of a decimal such as 5,10.
    const std::pair<double, const char *> margine[] = {{10, "10"}, {7.5, "7,5"},   {12.5, "13"},  {5, "05"},
                                                       {0, "00"},  {0.25, "0,25"}, {150, "1,5E2"}};
    for (const auto &[mm, tekst] : margine)
        EXPECT_EQ(MarginaUTekst(mm), String(tekst)) << tekst;

    // Puts the settings back when the test ends, so the point does not leak into tests that expect
    // a comma.
    ScopedFormatSettings tacka;
    FormatSettings().DecimalSeparator = u'.';
    EXPECT_EQ(MarginaUTekst(7.5), String("7.5"));
    EXPECT_EQ(TekstUStranicu("A4;poPortrait;10,10,7.5,10;1").Lijevo, 7.5);
    // A file written where the separator is a comma.
    EXPECT_EQ(TekstUStranicu("A4;poPortrait;10,10,7,5,10;1").Lijevo, 7.5);
}

}  // namespace
