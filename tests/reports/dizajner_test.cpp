// "Konačan izgled izvještaja": a new report's layout, the controls a query makes and unmakes,
// selection and dragging with the snapping step, sections, saving and opening again, the
// preview's numbering and errors, and the frame editor.
#include "pregled.h"
#include "stampdb.h"
#include "tests/reports/izvfixture.h"

#include "banded/PRReport.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/gfx/canvas.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/std_controls.h"
#include "reports/LayoutDizajn.h"
#include "reports/PROkvir.h"
#include "reports/SnimanjeIzvjestaja.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

const std::vector<String> UpitIzvtest = {"SELECT",
                                         "      T.opcina AS \"OPCINA\",",
                                         "      T.ime AS \"IME\",",
                                         "      T.iznos AS \"IZNOS\"",
                                         "FROM",
                                         "      izvtest T",
                                         "ORDER BY",
                                         "      T.opcina, T.ime"};

// Copies the items out so that a whole list, its order included, is compared in one EXPECT_EQ and
// printed when it differs.
std::vector<String> stavke(TStrings *s)
{
    std::vector<String> v;
    for (int i = 0; i < s->Count(); ++i)
        v.push_back(s->Strings(i));
    return v;
}

// Each test starts with a newly made designer for the unit in a reports folder of its own. The
// fixture doesn't own f: TearDown finds the open designers through Screen, so a test may open a
// second one or point f at another.
class Dizajner : public ::testing::Test {
protected:
    static void SetUpTestSuite() { stampdb::spoji(); }
    void SetUp() override
    {
        stampdb::postaviJedinicu();
        DirektorijIzvjestaja = dat.Putanja("Izvjestaji");
        f = NoviIzvjestaj();
        testkit::pump();
    }
    void TearDown() override
    {
        // The override is global and stays as the last pritisni or pomjeri left it, so without
        // this a held Shift would reach the next test.
        Keyboard::SetShiftStateOverride(std::nullopt);
        // Going down from the last form keeps the indexes still to be visited valid when a closed
        // form drops out of the list. Every designer is closed, also one left open by a test that
        // stopped at an ASSERT; the pump then lets the closing finish.
        for (int i = Screen->FormCount() - 1; i >= 0; --i)
            if (auto *d = dynamic_cast<TLayoutForm *>(Screen->Forms(i)))
                d->Close();
        testkit::pump();
    }
    // Looks through the bands rather than the form's lists, so a control is found wherever it was
    // moved. Null means that no band holds the name, which the tests use to show that a control
    // was removed; where it must exist, the result is used without a check.
    TPRCustomControl *kontrola(const String &ime)
    {
        for (TPRBand *band : f->PR->Bands())
            for (TPRCustomControl *k : band->PRControls())
                if (k->Name() == ime)
                    return k;
        return nullptr;
    }
    // A press on the control through its band, as the main window passes it.
    bool pritisni(TPRCustomControl *k, int x = 3, int y = 3, TShiftState shift = {})
    {
        // x and y count from the control's corner and are turned into band coordinates here. The
        // shift state stays set after the call, so a release that follows sees it too.
        Keyboard::SetShiftStateOverride(shift);
        return f->LeftButtonDown(k->Band(), k->Left() + x, k->Top() + y);
    }
    // x and y are the cursor's place on the band, not the control's. A control held at the default
    // offset of 3 therefore needs its wanted left edge plus 3.
    bool pomjeri(TPRBand *band, int x, int y, TShiftState shift = {})
    {
        Keyboard::SetShiftStateOverride(shift);
        return f->LeftMouseMove(band, x, y);
    }

    IzvDatoteke dat;
    TLayoutForm *f = nullptr;
};

TEST_F(Dizajner, ANewReportHasSixBandsTheTitleTextsAndSevenSpecialFields)
{
    // Hint and height are joined into one string, so a single comparison checks the names, the
    // heights and the order of the bands.
    std::vector<String> bandovi;
    for (TPRBand *band : f->PR->Bands())
        bandovi.push_back(band->Hint() + ":" + IntToStr(band->Height()));
    EXPECT_EQ(bandovi,
              (std::vector<String>{"Zaglavlje pojedine stranice izvještaja:18", "Zaglavlje (naslov) izvještaja:120",
                                   "Zaglavlje se nazivima kolona:28", "Detalji sa podacima:30",
                                   "Sažetak (summary) izvještaja:30", "Dno (footer) pojedine stranice izvještaja:16"}));
    EXPECT_EQ(stavke(f->cboxSegmentizapolja->Items()).size(), 6u);
    EXPECT_EQ(stavke(f->lboxPosebnapolja->Items()),
              (std::vector<String>{"RedniBroj", "UkupanBroj", "BrojStranice", "ZaglavljeIzvjestaja", "ImeKorisnika",
                                   "DatumIVrijeme", "PeriodPromjena"}));
    // TekstPolje1 is the title between "- " and " -"; with a title still empty the two blanks
    // meet, which gives "-  -".
    EXPECT_EQ(kontrola("TekstPolje1")->Band(), f->Band(vbZaglavljeStranice));
    EXPECT_EQ(kontrola("TekstPolje1")->Caption(), "-  -");
    EXPECT_EQ(kontrola("BrojStranice")->Band(), f->Band(vbDnoStranice));
    EXPECT_EQ(kontrola("ImeKorisnika")->Left(), f->Band(vbNaslov)->Width() - 190);

    f->editnaslov->SetText("Osiguranici");
    EXPECT_EQ(kontrola("TekstPolje0")->Caption(), "Osiguranici");
    EXPECT_EQ(kontrola("TekstPolje0")->Band(), f->Band(vbNaslov));
    EXPECT_EQ(stavke(f->lboxTekstpolja->Items()), (std::vector<String>{"Osiguranici", "- Osiguranici -"}));
    EXPECT_EQ(kontrola("TekstPolje1")->Caption(), "- Osiguranici -");
    // The title centred on its band, clear of the heading's placeholder, which shows whole, as
    // the user's name and the time do.
    TPRCustomControl *naslov = kontrola("TekstPolje0"), *zaglavlje = kontrola("ZaglavljeIzvjestaja");
    EXPECT_EQ(naslov->Left(), (f->Band(vbNaslov)->Width() - naslov->Width()) / 2);
    EXPECT_GT(naslov->Left(), zaglavlje->Left() + zaglavlje->Width());
    TCanvas canvas;
    for (const char *ime : {"ZaglavljeIzvjestaja", "ImeKorisnika", "DatumIVrijeme", "PeriodPromjena"}) {
        // The width is measured in the field's own font, on the expression text that the designer
        // shows in place of a value. The cast relies on these four being TPRExpr.
        auto *polje = static_cast<TPRExpr *>(kontrola(ime));
        canvas.Font()->Assign(polje->Font());
        EXPECT_EQ(polje->Width(), canvas.TextWidth(polje->Expression())) << ime;
    }
    testkit::screenshot(f, "dizajner-novi");
}

TEST(KoloneUpita, TheAliasesBetweenSelectAndFrom)
{
    // The second case has keywords in lower case, an empty line and a bare "*", and an alias after
    // "from" that doesn't count. In the third an alias before SELECT doesn't count either, and the
    // commas inside NVL(...) and inside the quotes don't split the column. Without a SELECT there
    // are no columns.
    const std::vector<std::pair<std::vector<String>, std::vector<String>>> slucajevi = {
        {{"SELECT", "      t.ime AS \"Ime\",", "FROM", "      osiguranici t"}, {"Ime"}},
        {{"select distinct", "  a.x AS \"X\"", "", "*", "from", "  y AS \"Y\""}, {"X"}},
        {{"  t.z AS \"Z\",", "SELECT", "      NVL(t.a, 0) AS \"Iznos, KM\"", "FROM"}, {"Iznos, KM"}},
        {{"WHERE", "  t.z AS \"Z\""}, {}},
    };
    for (const auto &[sql, kolone] : slucajevi)
        EXPECT_EQ(KoloneUpita(sql), kolone) << sql.front();
}

TEST_F(Dizajner, TheQueryMakesFieldsAndLabelsAndAgainUnmakesOnlyWhatLeft)
{
    // The column, the function and the format are what the sum's expression is put together from:
    // SUM over IZNOS inside FORMATNUMERIC with '###.##0,00'.
    TSumPolje suma{"Ukupno", "", "IZNOS", "SUM", "###.##0,00"};
    TParametar ime{"IME", tpTekst, 0, 10, "*", "Koje ime?", "Ime:", ""};
    f->PrimijeniUpit(UpitIzvtest, {suma}, {ime});
    EXPECT_EQ(stavke(f->lboxPoljaizvjestaja->Items()), (std::vector<String>{"OPCINA", "IME", "IZNOS"}));
    EXPECT_EQ(stavke(f->lboxLabelepolja->Items()), (std::vector<String>{"OPCINA", "IME", "IZNOS"}));
    EXPECT_EQ(stavke(f->cboxPoljazasekcije->Items()), (std::vector<String>{"OPCINA", "IME", "IZNOS"}));
    EXPECT_EQ(kontrola("PoljeIME")->Band(), f->Band(vbDetalji));
    EXPECT_EQ(kontrola("LabelaIME")->Band(), f->Band(vbZaglavljeKolona));
    EXPECT_EQ(kontrola("LabelaIME")->Left(), kontrola("PoljeIME")->Left());
    // Each field as wide as what its column holds (a name of thirty letters, an amount of ten
    // digits), its label as wide, the next one after it.
    TCanvas canvas;
    canvas.Font()->Assign(kontrola("PoljeIME")->Font());
    EXPECT_GE(kontrola("PoljeIME")->Width(), canvas.TextWidth(String(30, u'a')));
    EXPECT_LT(kontrola("PoljeIZNOS")->Width(), kontrola("PoljeIME")->Width());
    for (const char *kolona : {"OPCINA", "IME", "IZNOS"})
        EXPECT_EQ(kontrola(String("Labela") + kolona)->Width(), kontrola(String("Polje") + kolona)->Width()) << kolona;
    EXPECT_GT(kontrola("PoljeIME")->Left(), kontrola("PoljeOPCINA")->Left() + kontrola("PoljeOPCINA")->Width());
    EXPECT_GT(kontrola("LabelaIZNOS")->Left(), kontrola("LabelaIME")->Left() + kontrola("LabelaIME")->Width());
    EXPECT_EQ(static_cast<TPRExpr *>(kontrola("SumPoljeUkupno"))->Expression(),
              "FORMATNUMERIC('###.##0,00', SUM(IZNOS))");
    // While designing, the label is followed by the parameter's name. Once the report is saved and
    // opened again the value takes that place, as in "Ime:*" further down.
    EXPECT_EQ(kontrola("ParamIME")->Caption(), "Ime: IME");
    EXPECT_EQ(kontrola("ParamIME")->Band(), f->Band(vbNaslov));

    // Moved and renamed by the operator; the label still belongs to its column.
    kontrola("PoljeIZNOS")->SetLeft(400);
    // Index 1 is IME, since the list follows the columns. The click chooses the label that the
    // edit box and the button then work on, so it comes before the new text.
    f->lboxLabelepolja->SetItemIndex(1);
    f->ListaClick(f->lboxLabelepolja);
    f->editLabela->SetText("Ime osiguranika");
    f->btnZapamtiLabeluClick(nullptr);
    EXPECT_EQ(kontrola("LabelaIME")->Caption(), "Ime osiguranika");

    // DATUM takes the place of IME in the query, yet it goes to the end of the lists: columns that
    // stay keep their places and new ones are added after them. The sum is passed again and stays,
    // while the empty parameter list takes ParamIME away.
    std::vector<String> bezImena = UpitIzvtest;
    bezImena[2] = "      T.datum AS \"DATUM\",";
    f->PrimijeniUpit(bezImena, {suma}, {});
    EXPECT_EQ(stavke(f->lboxPoljaizvjestaja->Items()), (std::vector<String>{"OPCINA", "IZNOS", "DATUM"}));
    EXPECT_EQ(stavke(f->lboxLabelepolja->Items()), (std::vector<String>{"OPCINA", "IZNOS", "DATUM"}));
    EXPECT_EQ(kontrola("PoljeIME"), nullptr);
    EXPECT_EQ(kontrola("LabelaIME"), nullptr) << "its caption no longer names it";
    EXPECT_EQ(kontrola("ParamIME"), nullptr);
    EXPECT_EQ(kontrola("PoljeIZNOS")->Left(), 400) << "kept where the operator put it";
    EXPECT_NE(kontrola("PoljeDATUM"), nullptr);
    EXPECT_EQ(stavke(f->lboxSumpolja->Items()), std::vector<String>{"Ukupno"});
}

TEST(PolozajPoSidru, TheAnchorPointLandsOnAMultipleOfTheStep)
{
    // The position itself drops to a step first, then the anchor point does. Here 101 drops to 96,
    // the right edge 96 + 50 = 146 drops to 144, and 144 - 50 = 94. Snapping the edge of 151
    // directly would give 144 as well, so this case alone doesn't tell the two ways apart.
    EXPECT_EQ(PolozajPoSidru(3, 101, 0, 50, 20, 8, 1).X, 94);  // right edge 144
    // Mode 5 anchors the centre: 96 + 25 = 121 drops to 120, one pixel back, and 32 + 10 = 42
    // drops to 40, two back.
    EXPECT_EQ(PolozajPoSidru(5, 101, 37, 50, 20, 8, 8), TPoint(96 - 1, 32 - 2));
    // Mode 9 anchors the bottom right corner, and the left edge may become negative: 0 + 50 drops
    // to 48, so X is -2. For Y, 37 drops to 32 and 32 + 20 = 52 to 48, which gives 28; snapping 37
    // + 20 = 57 directly would give 36.
    EXPECT_EQ(PolozajPoSidru(9, 0, 37, 50, 20, 8, 8), TPoint(-2, 32 - 4));
    for (int mod = 1; mod <= 9; ++mod)
        EXPECT_EQ(PolozajPoSidru(mod, 101, 37, 50, 21, 1, 1), TPoint(101, 37)) << "pixel by pixel, mode " << mod;
}

TEST_F(Dizajner, PressesSelectDragsSnapAndShiftDeselects)
{
    f->PrimijeniUpit(UpitIzvtest, {}, {});
    TPRBand *detalji = f->Band(vbDetalji);
    TPRCustomControl *a = kontrola("PoljeOPCINA"), *b = kontrola("PoljeIME"), *c = kontrola("RedniBroj");
    // One saved colour serves for both a and b below, as the data fields start out alike. It has
    // to be read before the first press, which paints the control in BojaMarkera.
    const TColor boja = a->Color();
    ASSERT_TRUE(pritisni(a));
    EXPECT_EQ(f->Selekcija, std::vector<TPRCustomControl *>{a});
    EXPECT_EQ(a->Color(), BojaMarkera);
    EXPECT_EQ(f->TC->TabIndex(), 4) << "its list";
    EXPECT_EQ(f->lboxPoljaizvjestaja->ItemIndex(), 0);
    ASSERT_TRUE(pritisni(b, 3, 3, {ssShift}));
    ASSERT_TRUE(pritisni(c, 3, 3, {ssShift}));
    ASSERT_EQ(f->Selekcija.size(), 3u);

    // Without Alt and Ctrl the three follow the cursor pixel by pixel and keep their distances,
    // in every anchor mode.
    for (int mod = 1; mod <= 9; ++mod) {
        // The anchor mode is kept in the Tag of GB1, from 1 to 9. Each pass presses again because
        // the release at its end finishes the drag.
        f->GB1->Tag = mod;
        ASSERT_TRUE(pritisni(a));  // on a selected control: all of them go
        const int ax = a->Left(), bx = b->Left(), cx = c->Left(), cy = c->Top();
        // The cursor's starting point: pritisni took hold of a at 3, 3. Moving to x + 5, y + 1 is
        // thus a shift of 5 and 1 pixels, whatever place the previous pass left the controls in.
        const int x = a->Left() + 3, y = a->Top() + 3;
        ASSERT_TRUE(pomjeri(detalji, x + 5, y + 1));
        EXPECT_EQ(b->Left() - a->Left(), bx - ax) << mod;
        EXPECT_EQ(c->Left() - a->Left(), cx - ax) << mod;
        EXPECT_EQ(c->Top(), cy + 1) << mod;
        // LeftButtonUp answers true when it ends a drag and false when none was under way, as
        // after the Shift press below.
        EXPECT_TRUE(f->LeftButtonUp(nullptr, 0, 0));
    }
    EXPECT_EQ(f->Selekcija.size(), 3u);

    // A Shift press on a selected control deselects it in the saved colours, and starts no drag.
    ASSERT_TRUE(pritisni(b, 3, 3, {ssShift}));
    EXPECT_EQ(f->Selekcija.size(), 2u);
    EXPECT_EQ(b->Color(), boja);
    EXPECT_FALSE(pomjeri(detalji, 200, 10));
    EXPECT_FALSE(f->LeftButtonUp(nullptr, 0, 0));

    // Alone, with anchor 3, step 8 and Alt: X = 101 gives 94.
    ASSERT_TRUE(pritisni(b));
    ASSERT_EQ(f->Selekcija, std::vector<TPRCustomControl *>{b});
    EXPECT_EQ(a->Color(), boja) << "deselected";
    f->GB1->Tag = 3;
    // The width from the PolozajPoSidru case, so that the same numbers hold here.
    b->SetWidth(50);
    const int y = b->Top() + 3;
    ASSERT_TRUE(pomjeri(detalji, 101 + 3, y, {ssAlt}));
    EXPECT_EQ(b->Left(), 94);
    EXPECT_EQ(f->seLijevo->Value(), 94);
    // 103 is the last position that drops to 96, so the result is 94 again. From 104 on, 104 + 50
    // = 154 would drop to 152 and the control would jump to 102.
    ASSERT_TRUE(pomjeri(detalji, 103 + 3, y, {ssAlt}));
    EXPECT_EQ(b->Left(), 94) << "within the same step";
    EXPECT_TRUE(f->LeftButtonUp(nullptr, 0, 0));

    // A press on a band shows the band's tab; on the report the format tab.
    EXPECT_TRUE(f->LeftButtonDown(detalji, detalji->Width() - 2, detalji->Height() - 2));
    EXPECT_EQ(f->TC->TabIndex(), 2);
    EXPECT_EQ(f->cboxSegment->Text(), "Detalji sa podacima");
    EXPECT_TRUE(f->Selekcija.empty());
    // A sender that is neither a band, the report nor one of its controls isn't taken, so its
    // press is left to the form.
    EXPECT_FALSE(f->LeftButtonDown(f->editnaslov, 1, 1));
}

TEST_F(Dizajner, AManySelectionDragsAndADraggedOrdinalKeepsItsSection)
{
    for (int k = 0; k < 230; ++k) {
        f->editTekst->SetText("T" + IntToStr(k));
        // With this flag set the button adds a new text field in the chosen segment. The new names
        // run from TekstPolje2 to TekstPolje231, as 0 and 1 belong to the title.
        f->DodavanjeTekstPolja = true;
        f->cboxSegmentizapolja->SetItemIndex(vbDetalji);
        f->btnZapamtiTekstClick(nullptr);
    }
    // Set by hand because the loop doesn't go through pritisni: it passes each control itself as
    // the sender, with coordinates of its own, instead of a place on the band. pomjeri clears
    // Shift again before the drag.
    Keyboard::SetShiftStateOverride(TShiftState{ssShift});
    for (int k = 2; k < 232; ++k)
        ASSERT_TRUE(f->LeftButtonDown(kontrola("TekstPolje" + IntToStr(k)), 1, 1));
    ASSERT_EQ(f->Selekcija.size(), 230u);
    ASSERT_TRUE(pomjeri(f->Band(vbDetalji), 50, 50));
    EXPECT_TRUE(f->LeftButtonUp(nullptr, 0, 0));

    f->PrimijeniUpit(UpitIzvtest, {}, {});
    f->DodajSekciju("OPCINA");
    f->DodajSekciju("IME");
    // The Tag of this control holds the number of its section, counted from 0. Dragging must leave
    // it alone, or the ordinal would count for another section.
    TPRCustomControl *redni = kontrola("RedniBrojGrupeOPCINA");
    ASSERT_TRUE(pritisni(redni));
    ASSERT_TRUE(pomjeri(redni->Band(), 40, 10));
    ASSERT_TRUE(f->LeftButtonUp(nullptr, 0, 0));
    EXPECT_EQ(redni->Tag, 0) << "still the first section's";
}

TEST_F(Dizajner, AtMostFiveSectionsOnePerColumnAndADeletedOnesControlsGoToTheDetail)
{
    // Six columns, one more than there may be sections.
    f->PrimijeniUpit({"SELECT", "  a AS \"A\",", "  b AS \"B\",", "  c AS \"C\",", "  d AS \"D\",", "  e AS \"E\",",
                      "  g AS \"G\"", "FROM", "  t"},
                     {}, {});
    for (const char *kolona : {"A", "B", "C", "C"})
        f->DodajSekciju(kolona);
    EXPECT_EQ(f->BrojSekcija, 3) << "a column once";
    EXPECT_EQ(stavke(f->lboxSekcijeizvjestaja->Items()), (std::vector<String>{"A", "B", "C"}));
    // Band numbers are fixed by kind: 0 to 5 are the report's own, section headings start at 6 and
    // section summaries at 11, with room for five each. B is section 1, hence 7 and 12, even while
    // only three sections exist.
    EXPECT_EQ(f->Band(7)->Hint(), "B - zaglavlje");
    EXPECT_EQ(f->Band(12)->Hint(), "B - sažetak");
    // The six fixed bands and two for each section: 6 + 2 × 3 here, 6 + 2 × 2 after the deletion.
    EXPECT_EQ(f->cboxSegment->Items()->Count(), 12);

    TPRCustomControl *premjesteno = kontrola("PoljeD");
    // A data field is put into the summary of the section about to go. It must survive in the
    // detail band, while the section's own ordinal and count disappear, from the list of special
    // fields too.
    premjesteno->SetParent(f->Band(12));
    f->IzbrisiSekciju(1);
    EXPECT_EQ(f->BrojSekcija, 2);
    EXPECT_EQ(stavke(f->lboxSekcijeizvjestaja->Items()), (std::vector<String>{"A", "C"}));
    EXPECT_EQ(premjesteno->Band(), f->Band(vbDetalji));
    EXPECT_EQ(kontrola("RedniBrojGrupeB"), nullptr);
    EXPECT_EQ(f->lboxPosebnapolja->Items()->IndexOf("BrojSlogovaGrupeB"), -1);
    EXPECT_EQ(f->Band(7)->Hint(), "C - zaglavlje");
    EXPECT_EQ(kontrola("RedniBrojGrupeC")->Tag, 1) << "counts with its new number";
    EXPECT_EQ(f->cboxSegment->Items()->Count(), 10);

    // With A and C still there, B, D and E make five and G is turned down.
    for (const char *kolona : {"B", "D", "E", "G"})
        f->DodajSekciju(kolona);
    EXPECT_EQ(f->BrojSekcija, 5) << "no sixth";
    f->btnIzbaciSekcije->Click();
    EXPECT_EQ(f->BrojSekcija, 0);
    EXPECT_FALSE(f->btnIzbaciSekcije->Enabled());
    EXPECT_EQ(f->PR->Bands().size(), 6u);
}

TEST_F(Dizajner, SavedAndOpenedAgainTheReportIsTheSame)
{
    f->editnaslov->SetText("Pregled čšž");
    f->PrimijeniUpit(UpitIzvtest, {{"Ukupno", "", "IZNOS", "SUM", ""}},
                     {{"IME", tpTekst, 0, 10, "*", "Koje ime?", "Ime:", ""}});
    f->DodajSekciju("OPCINA");
    // The segment is chosen first, because the child band box applies to the segment shown. The
    // handlers are called directly after the values are set.
    f->cboxSegment->SetItemIndex(vbDetalji);
    f->cboxSegmentChange(nullptr);
    f->cboxImaChildBand->SetChecked(true);
    f->cboxImaChildBand->OnClick(nullptr);
    kontrola("PoljeIME")->SetLeft(200);
    const String datoteka = dat.Putanja("pregled.izv");
    {
        // The script answers the dialogs opened while it is in scope, and records them in the
        // order they came. For the file dialog the recorded value is the name the designer
        // offered.
        testkit::DialogScript script;
        script.file(datoteka);
        f->btnSnimi->Click();
        EXPECT_EQ(script.requests().at(0).caption, "Definišite naziv datoteke sa izvještajem");
        EXPECT_NE(Pos("Pregled csz", script.requests().at(0).value), 0) << "the title without its marks";
    }
    ASSERT_TRUE(FileExists(datoteka));
    TIzvjestaj sacuvan = UcitajIzvjestaj(datoteka);
    EXPECT_EQ(sacuvan.Naslov, "Pregled čšž");
    EXPECT_EQ(sacuvan.Sekcije.size(), 1u);
    EXPECT_EQ(sacuvan.Polja.size(), 3u);
    EXPECT_EQ(sacuvan.Polja[1].Lijevo, 200);
    ASSERT_TRUE(sacuvan.Bandovi[vbDetalji].Child);
    EXPECT_EQ(sacuvan.Bandovi[vbDetalji].Child->Naziv, "Detalji sa podacima CHILD");

    TLayoutForm *ponovo = OtvoriIzvjestaj(datoteka);
    ASSERT_NE(ponovo, nullptr);
    testkit::pump();
    const TIzvjestaj procitan = ponovo->Izvjestaj();
    // The same but for the description, line by line; a parameter's label shows its value, and a
    // special field of an automatic size is as wide as what it shows once read (the operator's
    // name, the time), an aligned one placed by that width.
    TIzvjestaj ocekivan = KakoSeCita(f->Izvjestaj());
    // The label as it reads after opening: "Ime:" followed by the default "*", without the blank
    // that the designer puts before a name.
    ocekivan.Parametri.at(0).Labela = "Ime:*";
    ASSERT_EQ(ocekivan.PosebnaPolja.size(), procitan.PosebnaPolja.size());
    for (size_t i = 0; i < ocekivan.PosebnaPolja.size(); ++i)
        if (TKontrola &k = ocekivan.PosebnaPolja[i]; k.AutoSize) {
            k.Sirina = procitan.PosebnaPolja[i].Sirina;
            if (k.PoravnajPremaStranici)
                k.Lijevo = procitan.PosebnaPolja[i].Lijevo;
        }
    const std::vector<String> otvoren = LinijeIzvjestaja(procitan), prvi = LinijeIzvjestaja(ocekivan);
    ASSERT_EQ(otvoren.size(), prvi.size());
    for (size_t i = 0; i < otvoren.size(); ++i)
        EXPECT_EQ(otvoren[i], prvi[i]) << "line " << i + 1;
    EXPECT_EQ(ponovo->editnaslov->Text(), "Pregled čšž");
    EXPECT_EQ(stavke(ponovo->lboxLabelepolja->Items()), (std::vector<String>{"OPCINA", "IME", "IZNOS"}));
    ponovo->Close();

    // Saved over: No keeps the old file; an empty title writes nothing.
    const std::string prije = Sadrzaj(datoteka);
    kontrola("PoljeIME")->SetLeft(300);
    {
        testkit::DialogScript script;
        script.file(datoteka).answer(mrNo);
        f->btnSnimi->Click();
        EXPECT_EQ(script.requests().at(1).text, "Datoteka sa tim imenom već postoji. Želite li je obrisati?");
        // Nothing pending means that the scripted No was really asked for; otherwise the unchanged
        // file could come from a save that never got that far.
        EXPECT_EQ(script.pending(), 0);
    }
    EXPECT_EQ(Sadrzaj(datoteka), prije);
    f->editnaslov->SetText("");
    {
        testkit::DialogScript script;
        script.file(datoteka);
        f->btnSnimi->Click();
        EXPECT_EQ(script.unexpected(), 0) << "no question";
    }
    EXPECT_EQ(Sadrzaj(datoteka), prije);
    // With a title again and Yes to the question, the move to 300 made above reaches the file at
    // last. This also shows that the two refused saves lost nothing in the designer.
    f->editnaslov->SetText("Pregled");
    {
        testkit::DialogScript script;
        script.file(datoteka).answer(mrYes);
        f->btnSnimi->Click();
    }
    EXPECT_EQ(UcitajIzvjestaj(datoteka).Polja[1].Lijevo, 300);
}

// A report saved in a font of 14 points and opened again: the unit's heading keeps the font of
// its field and shows every line.
TEST_F(Dizajner, TheUnitsHeadingKeepsItsLastLineInALargeReportFont)
{
    f->PR->Font()->SetSize(14);
    f->editnaslov->SetText("Pregled");
    const String datoteka = dat.Putanja("veliki.izv");
    {
        testkit::DialogScript script;
        script.file(datoteka);
        f->btnSnimi->Click();
    }
    TLayoutForm *ponovo = OtvoriIzvjestaj(datoteka);
    ASSERT_NE(ponovo, nullptr);
    testkit::pump();
    TPRBand *naslov = ponovo->Band(vbNaslov);
    TPRMemo *zaglavlje = nullptr;
    // The heading is looked for by its type: opened again, it is a TPRMemo on the title band,
    // where the new report had an expression field.
    for (TPRCustomControl *k : naslov->PRControls())
        if (auto *memo = dynamic_cast<TPRMemo *>(k))
            zaglavlje = memo;
    ASSERT_NE(zaglavlje, nullptr);
    const int linija = [&] {
        TCanvas canvas;
        canvas.Font()->Assign(zaglavlje->Font());
        return canvas.TextHeight("Ag");
    }();
    const int linije = zaglavlje->Lines()->Count();
    EXPECT_EQ(zaglavlje->Font()->Size(), 8) << "the heading field's, not the report's";
    // At least three lines, so that the height check below can't pass on a heading of a single
    // line.
    EXPECT_GE(linije, 3);
    EXPECT_GE(zaglavlje->Height(), linije * linija);
    testkit::screenshot(ponovo, "dizajner-veliki-font");
    ponovo->Close();
}

// The count follows the report's font: whatever font the clerk chooses, its field holds a line
// of it, in the designer and when the report is opened again.
TEST_F(Dizajner, TheCountIsAsHighAsALineOfTheReportsFont)
{
    const auto visinaLinije = [](TPRCustomControl *k) {
        TCanvas canvas;
        canvas.Font()->Assign(k->Font());
        return canvas.TextHeight("Ag");
    };
    // The sizes build on one another in the same designer, and the last one, 24, is what gets
    // saved and is expected after opening.
    for (int velicina : {8, 14, 24}) {
        {
            testkit::DialogScript script;
            script.font({"Arial", velicina});
            f->Font1->Click();
        }
        TPRCustomControl *broj = kontrola("UkupanBroj");
        ASSERT_NE(broj, nullptr);
        EXPECT_EQ(broj->Font()->Size(), velicina) << "the count follows the report's font";
        EXPECT_GE(broj->Height(), visinaLinije(broj)) << velicina << " points";
        EXPECT_GE(broj->Height(), 16) << "never lower than laid out";
    }
    f->editnaslov->SetText("Brojač");
    const String datoteka = dat.Putanja("brojac.izv");
    {
        testkit::DialogScript script;
        script.file(datoteka);
        f->btnSnimi->Click();
    }
    // f now points at the opened report, so that kontrola looks there. The first designer stays
    // open until TearDown closes it through Screen, which also works if f is null here.
    f = OtvoriIzvjestaj(datoteka);
    ASSERT_NE(f, nullptr);
    testkit::pump();
    TPRCustomControl *broj = kontrola("UkupanBroj");
    ASSERT_NE(broj, nullptr);
    EXPECT_EQ(broj->Font()->Size(), 24);
    EXPECT_GE(broj->Height(), visinaLinije(broj));
}

TEST_F(Dizajner, AFileOfAnotherMakerIsRefused)
{
    const String datoteka = dat.Putanja("tudji.izv");
    // An empty report is written properly and only its fourth line is changed, so the refusal can
    // come from nothing but that line.
    SnimiIzvjestaj(datoteka, TIzvjestaj{});
    std::vector<std::string> redovi = Redovi(Sadrzaj(datoteka));
    redovi[3] = "C3= drugi";
    Zapisi(datoteka, Spoji(redovi));
    testkit::DialogScript script;
    script.answer(mrOk);
    EXPECT_EQ(OtvoriIzvjestaj(datoteka), nullptr);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].text, "Izvještaj koji ste specificirali\r\nnije validan !");
    EXPECT_EQ(OtvoriIzvjestaj(dat.Putanja("nema.izv")), nullptr);
}

TEST_F(Dizajner, ThePreviewNumbersSectionsAndRowsAndSaysWhyItFailed)
{
    f->PrimijeniUpit(UpitIzvtest, {}, {});
    f->DodajSekciju("OPCINA");
    f->DodajSekciju("IME");
    // Only the numbers: the data fields and labels out of sight.
    for (const char *ime : {"PoljeOPCINA", "PoljeIME", "PoljeIZNOS", "BrojSlogovaGrupeOPCINA", "BrojSlogovaGrupeIME"})
        kontrola(ime)->SetVisible(false);
    const std::string tekst = TekstPregleda(
        f->PR, [this] { f->btnPrikaz->Click(); }, "dizajner-pregled");
    // Read as place, name, row: "1. 1. 1." is the first place, its first name and that name's row,
    // "2. 1." the second name and its row. Then "2. 1. 1." and "2. 1." repeat this for the second
    // place, so names restart with each place and rows with each name.
    EXPECT_NE(tekst.find("1. 1. 1. 2. 1. 2. 1. 1. 2. 1."), std::string::npos) << tekst;

    // The table is changed in the stored query directly, without PrimijeniUpit, so the fields and
    // sections stay as they are and it is the server that refuses the query.
    f->Upit[5] = "      nema_tabele T";
    testkit::DialogScript script;
    script.answer(mrOk);
    f->btnPrikaz->Click();
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(Pos("Izvještaj nije generisan zbog greške -\r\n", script.requests()[0].text), 1);
    // The opening text with its line break is exactly 40 characters long, so anything above that
    // is the error added after it.
    EXPECT_GT(Length(script.requests()[0].text), 40) << "and the server's error";
}

// A margin typed over the one shown (its box selects it when entered) passes through texts that
// are no number yet ("1 ,  "): they leave the margin as it was and say nothing, and the whole
// number takes.
TEST_F(Dizajner, AMarginTypedTakesOnlyOnceItIsANumber)
{
    f->Show();
    testkit::clickTab(f->TC, 1);
    f->Lijevo1->SetFocus();
    testkit::pump();
    testkit::DialogScript script;
    testkit::typeText("1");
    testkit::pump();
    EXPECT_DOUBLE_EQ(f->PR->Page().LeftMargin, 10) << f->Lijevo1->Text();
    // The mask supplies the comma, so 1 and then 525 read as "15,25", which is 15.25 for the page.
    testkit::typeText("525");
    testkit::pump();
    EXPECT_EQ(script.requests().size(), 0u) << "no message while the number is typed";
    EXPECT_DOUBLE_EQ(f->PR->Page().LeftMargin, 15.25) << f->Lijevo1->Text();
}

TEST_F(Dizajner, TheFrameEditorChangesTheFrameAtOnceAndClosesWhenLeft)
{
    f->Show();
    TPRFrame okvir;
    okvir.Style = psDashDotDot;
    okvir.Width = 3;
    okvir.DrawLeft = okvir.DrawBottom = true;
    // The editor works on okvir itself, with no confirmation step, so the variable must outlive
    // it. The editor is closed further down, before okvir goes out of scope; TearDown closes only
    // designers.
    TPROkvirForm *editor = EditFrame(okvir);
    testkit::pump();
    EXPECT_EQ(Screen->ActiveForm(), editor) << "shown and active";
    EXPECT_EQ(editor->cmboStil->Text(), "DashDotDot");
    EXPECT_TRUE(editor->cbLijevo->Checked() && editor->cbDno->Checked() && !editor->cbVrh->Checked());
    EXPECT_TRUE(okvir.DrawLeft && okvir.DrawBottom && !okvir.DrawTop) << "showing the frame changes none of it";
    editor->Debljina->SetText("");
    EXPECT_EQ(okvir.Width, 3) << "an emptied width keeps the old one";
    editor->Debljina->SetText("5");
    editor->cbVrh->SetChecked(true);
    editor->IviceClick(editor->cbVrh);
    editor->cmboStil->SetItemIndex(1);
    editor->cmboStilChange(editor->cmboStil);
    {
        testkit::DialogScript script;
        script.color(clRed);
        editor->stBojaDblClick(editor->stBoja);
    }
    testkit::screenshot(editor, "okvir");
    EXPECT_EQ(okvir.Width, 5);
    EXPECT_TRUE(okvir.DrawTop);
    EXPECT_EQ(okvir.Style, psDash);
    EXPECT_EQ(okvir.Color, clRed);
    // Leaving the editor is what closes it. The pump lets the closing finish before the open forms
    // are searched for it.
    editor->FormDeactivate(editor);
    testkit::pump();
    bool otvoren = false;
    for (int i = 0; i < Screen->FormCount(); ++i)
        otvoren = otvoren || dynamic_cast<TPROkvirForm *>(Screen->Forms(i));
    EXPECT_FALSE(otvoren);
    EXPECT_EQ(okvir.Width, 5) << "the changes stay";
}

}  // namespace
