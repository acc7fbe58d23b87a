// A banded report over records in memory, printed through the engine: the page header from page
// 2 on, groups with a new page each and their counts, the summary's functions, a child band under
// each record, texts printed as written, frames and band colours; and the numbers that print-time
// handlers count stay right when the engine makes pages again. In the designer the report is a
// control whose bands and controls can be found under the mouse; a control of an automatic size
// is as wide as its text, one aligned to its band stays where its alignment puts it, a memo
// that does not break its lines prints each of them whole, and a transparent control shows what
// lies beneath it.
#include "banded/PRCompiler.h"
#include "banded/PRControls.h"
#include "banded/PRCounter.h"
#include "banded/PRReport.h"
#include "tests/banded/printedpdf.h"

#include "platform/core/text.h"
#include "platform/db/memdataset.h"
#include "platform/gfx/canvas.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/control_p.h"
#include "platform/ui/form.h"
#include "platform/ui/misc.h"
#include "reportengine/repBands.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repPage.h"
#include "reportengine/repScreenDevice.h"
#include "reportengine/repPrvDlg.h"
#include "reportengine/repViewer.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

struct Row {
    const char *Opcina, *Ime;
    double Iznos;
};
const Row Rows[] = {{"Centar", "Ana", 100.5},  {"Centar", "Edo", 200.25}, {"Mostar", "Ivo", 300},
                    {"Mostar", "Mia", 400.75}, {"Mostar", "Ned", 33},     {"Tuzla", "Zana", 200}};

// The report of the tests: each band and control placed in pixels as the readers place them.
class Report {
public:
    Report()
    {
        data.FieldDefs().Add("OPCINA", ftString, 10);
        data.FieldDefs().Add("IME", ftString, 10);
        data.FieldDefs().Add("IZNOS", ftFloat);
        data.Open();
        for (const Row &row : Rows)
            data.AppendRecord({Variant(row.Opcina), Variant(row.Ime), Variant(row.Iznos)});
        data.First();
        report.SetDataSet(&data);
        rows = report.AddCounter();
        sections = report.AddCounter();
        pages = report.AddCounter();

        TPRBand *header = band(rbPageHeader, 30);
        label(header, "Zaglavlje", 10, 5);
        header->BeforePrint = [this](TObject *, bool &print) { print = report.PageNumber() > 1; };
        label(band(rbTitle, 40), "Naslov", 10, 5);
        expr(report.BandOfType(rbTitle), "Korisnik :PERO", 300, 5);
        label(band(rbColumnHeader, 20), "Ime", 60, 2);

        auto *group = new TPRGroup(&report);
        group->SetParent(&report);
        group->SetHeight(25);
        group->SetExpression("OPCINA");
        group->ForceNewPage = true;
        group->Master = &report;
        field(group, "OPCINA", 60, 5);
        // The section's ordinal; the rows of each section count from 1.
        expr(group, "", 10, 5)->OnPrint = [this](TObject *, String &value) {
            value = IntToStr(++sections->Value) + ".";
            rows->Value = 0;
        };
        TPRBand *footer = band(rbGroupFooter, 25);
        group->SetFooterBand(footer);
        expr(footer, "COUNT", 10, 5)->ResetAfterPrint = true;
        expr(footer, "SUM(IZNOS)", 100, 5)->ResetAfterPrint = true;

        TPRBand *detail = band(rbDetail, 20);
        expr(detail, "0", 10, 2)->OnPrint = [this](TObject *, String &value) { value = IntToStr(++rows->Value) + "."; };
        field(detail, "IME", 60, 2);
        field(detail, "IZNOS", 200, 2);
        detail->SetHasChild(true);
        detail->ChildBand()->SetHeight(15);
        label(detail->ChildBand(), "ispod", 60, 0);

        TPRBand *summary = band(rbSummary, 120);
        const char *functions[] = {"COUNT",      "SUM(IZNOS)", "AVERAGE(IZNOS)",
                                   "MIN(IZNOS)", "MAX(IZNOS)", "FORMATNUMERIC('###.###.##0,00', SUM(IZNOS))"};
        for (int i = 0; i < 6; ++i)
            expr(summary, functions[i], 10, 2 + 18 * i);

        TPRBand *footerOfPage = band(rbPageFooter, 20);
        expr(footerOfPage, "PAGENO", 10, 2);
        // At the band's right edge whatever its Left says.
        TPRLabel *kraj = label(footerOfPage, "Kraj", 0, 2);
        kraj->SetAlignToBand(true);
        kraj->SetAlignment(taRightJustify);
        expr(footerOfPage, "", 400, 2)->OnPrint = [this](TObject *, String &value) {
            value = "Strana " + IntToStr(++pages->Value);
        };
    }

    TPRBand *band(TPRBandType type, int height)
    {
        auto *made = new TPRBand(&report);
        made->SetBandType(type);
        made->SetParent(&report);
        made->SetHeight(height);
        return made;
    }
    template <typename Control>
    Control *place(TPRBand *band, int left, int top)
    {
        auto *control = new Control(band);
        control->SetParent(band);
        control->SetBounds(left, top, 80, 17);
        control->Font()->SetName("Arial");
        control->Font()->SetSize(10);
        return control;
    }
    TPRLabel *label(TPRBand *band, const char *caption, int left, int top)
    {
        TPRLabel *made = place<TPRLabel>(band, left, top);
        made->SetCaption(caption);
        return made;
    }
    TPRDBText *field(TPRBand *band, const char *column, int left, int top)
    {
        TPRDBText *made = place<TPRDBText>(band, left, top);
        made->SetDataSet(&data);
        made->SetDataField(column);
        return made;
    }
    TPRExpr *expr(TPRBand *band, const char *expression, int left, int top)
    {
        TPRExpr *made = place<TPRExpr>(band, left, top);
        made->SetExpression(expression);
        made->SetWidth(200);
        made->Master = &report;
        return made;
    }

    TMemDataSet data;
    TPRReport report{nullptr};
    TPRCounter *rows, *sections, *pages;
};

class Banded : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        std::filesystem::create_directories(folder);
    }

    // Prints the report to a PDF and answers the words of each page.
    std::vector<std::vector<PdfWord>> printed(Report &r)
    {
        return PrintedPages(r.report, (folder / "izvjestaj.pdf").string());
    }

    const std::filesystem::path folder =
        std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "banded";
};

std::vector<std::string> textsOf(const std::vector<PdfWord> &words)
{
    std::vector<std::string> texts;
    for (const PdfWord &w : words)
        texts.push_back(w.text);
    return texts;
}

const PdfWord *find(const std::vector<PdfWord> &words, const std::string &text)
{
    const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == text; });
    return found == words.end() ? nullptr : &*found;
}

// The texts the engine drew on a page, in drawing order.
std::vector<std::string> textsOf(TRepPage *page)
{
    std::vector<std::string> texts;
    for (int i = 0; i < page->DrawCommandCount(); ++i)
        if (auto *text = dynamic_cast<TRepDrawText *>(page->DrawCommands(i)))
            texts.push_back(text->Text.toUtf8());
    return texts;
}

TEST_F(Banded, PrintsItsBandsGroupsAndFunctions)
{
    Report r;
    const std::vector<std::vector<PdfWord>> pages = printed(r);
    ASSERT_EQ(pages.size(), 3u) << "a new page for each municipality";
    for (size_t n = 0; n < pages.size(); ++n) {
        const std::vector<PdfWord> &words = pages[n];
        const std::string number = std::to_string(n + 1);
        // The page header from page 2 on; the page's number from PAGENO and from the handler.
        EXPECT_EQ(find(words, "Zaglavlje") != nullptr, n > 0) << "page " << number;
        const PdfWord *strana = find(words, "Strana");
        ASSERT_TRUE(strana) << "page " << number;
        EXPECT_EQ((strana + 1)->text, number);
        EXPECT_TRUE(find(words, number)) << "page " << number;
        const PdfWord *kraj = find(words, "Kraj");
        ASSERT_TRUE(kraj) << "page " << number;
        EXPECT_NEAR(kraj->xMax, points(200), 1.5) << "page " << number;
    }
    const std::vector<std::string> first = textsOf(pages[0]);
    // On the first page the title comes first and the column header right below it.
    ASSERT_TRUE(find(pages[0], "Naslov") && find(pages[0], "Ime"));
    EXPECT_NEAR(find(pages[0], "Ime")->yMin - find(pages[0], "Naslov")->yMin, points(25.4 * (40 + 2 - 5) / 96), 1);
    // Text that is no expression prints as written, once, in the title.
    const std::vector<std::string> korisnik = {"Korisnik", ":PERO"};
    EXPECT_NE(std::search(first.begin(), first.end(), korisnik.begin(), korisnik.end()), first.end());
    // The column header on every page; sections numbered on, the rows of each from 1; each
    // group's count and sum in its footer.
    const std::vector<std::vector<std::string>> expected = {
        {"Ime", "1.", "Centar", "1.", "Ana", "2.", "Edo", "2", "300,75"},
        {"Ime", "2.", "Mostar", "1.", "Ivo", "2.", "Mia", "3.", "Ned", "3", "733,75"},
        {"Ime", "3.", "Tuzla", "1.", "Zana", "1", "200"}};
    for (size_t n = 0; n < pages.size(); ++n) {
        std::vector<std::string> texts = textsOf(pages[n]);
        for (const std::string &want : expected[n]) {
            const auto at = std::find(texts.begin(), texts.end(), want);
            ASSERT_NE(at, texts.end()) << "page " << n + 1 << ": " << want;
            texts.erase(at);
        }
    }
    // The summary: COUNT equals the rows; SUM, AVERAGE, MIN, MAX, and the sum with the fund's
    // separators.
    const std::vector<std::string> last = textsOf(pages[2]);
    const std::vector<std::string> summary = {"6", "1234,5", "205,75", "33", "400,75", "1.234,50"};
    EXPECT_NE(std::search(last.begin(), last.end(), summary.begin(), summary.end()), last.end());

    // The child band prints right below its parent, after each record.
    const std::vector<PdfWord> &mostar = pages[1];
    for (const char *name : {"Ivo", "Mia", "Ned"}) {
        const PdfWord *row = find(mostar, name);
        ASSERT_TRUE(row);
        const auto below = std::find_if(mostar.begin(), mostar.end(), [&](const PdfWord &w) {
            return w.text == "ispod" && w.yMin > row->yMin && w.yMin - row->yMin < points(25.4 * 21 / 96);
        });
        EXPECT_NE(below, mostar.end()) << name;
    }
}

TEST_F(Banded, CountersStayRightWhenPagesAreMadeAgain)
{
    // The last page of a one-pass report is made twice: its page number is still 3.
    Report r;
    const std::vector<std::vector<PdfWord>> pages = printed(r);
    ASSERT_EQ(pages.size(), 3u);
    // The preview at the last page, then back two pages and on: every page made again from the
    // cache prints the section, row and page numbers it printed the first time.
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    form->SetBounds(0, 0, 900, 1200);
    auto *viewer = new TRepViewer(form.get());
    viewer->SetParent(form.get());
    viewer->SetAlign(alClient);
    form->Show();
    testkit::pump();
    Report again;
    TRepReport *compiled = again.report.Compile();
    viewer->SetReport(compiled);
    compiled->Publisher()->Publish();
    testkit::pump();
    viewer->LastPage();
    testkit::pump();
    ASSERT_EQ(viewer->CurrentPageNo(), 3);
    std::vector<std::vector<std::string>> seen(4);
    seen[3] = textsOf(viewer->ScreenDevice()->Page());
    viewer->GotoPage(1);
    for (int n = 1; n <= 3; ++n) {
        testkit::pump();
        ASSERT_EQ(viewer->CurrentPageNo(), n);
        const std::vector<std::string> texts = textsOf(viewer->ScreenDevice()->Page());
        if (n == 3) {
            EXPECT_EQ(texts, seen[3]);
        }
        // The section's ordinal and the page's number, as printed to the PDF.
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(n) + "."), texts.end()) << "page " << n;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Strana " + std::to_string(n)), texts.end()) << "page " << n;
        viewer->NextPage();
    }
}

TEST_F(Banded, FramesAndBandColoursBecomeRulesAndBoxes)
{
    Report r;
    TPRBand *title = r.report.BandOfType(rbTitle);
    title->SetColor(clYellow);
    TPRLabel *framed = r.label(title, "Okvir", 10, 20);
    const TPenStyle styles[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame};
    for (const TPenStyle style : styles) {
        TPRFrame frame;
        frame.Style = style;
        frame.Color = clRed;
        frame.Width = 2;
        frame.DrawTop = frame.DrawLeft = true;
        frame.DrawBottom = style == psDash;
        frame.DrawRight = style == psDot;
        framed->SetFrame(frame);
        TRepReport *compiled = r.report.Compile();
        TRepBand *band = nullptr;
        for (int i = 0; i < compiled->BandCount(); ++i)
            if (compiled->GetBandByIndex(i)->BandKind() == bkTitle)
                band = compiled->GetBandByIndex(i);
        ASSERT_TRUE(band);
        std::vector<TRepLinePositionType> sides;
        const TRepShape *colour = nullptr;
        for (int i = 0; i < band->ComponentCount(); ++i) {
            if (auto *line = dynamic_cast<TRepLine *>(band->GetComponent(i))) {
                sides.push_back(line->Position());
                EXPECT_EQ(line->Pen()->Style(), style == psInsideFrame ? psSolid : style);
                EXPECT_EQ(line->Pen()->Color(), clRed);
                EXPECT_EQ(line->Pen()->Width(), 2);
            }
            if (auto *shape = dynamic_cast<TRepShape *>(band->GetComponent(i)))
                colour = shape;
        }
        std::vector<TRepLinePositionType> want;
        if (style != psClear) {
            want = {lpTop};
            if (style == psDash)
                want.push_back(lpBottom);
            want.push_back(lpLeft);
            if (style == psDot)
                want.push_back(lpRight);
        }
        EXPECT_EQ(sides, want) << int(style);
        ASSERT_TRUE(colour);
        EXPECT_EQ(const_cast<TRepShape *>(colour)->Brush()->Color(), clYellow);
        EXPECT_EQ(colour->mmHeight(), MMThousandthsOf(40));
    }
}

TEST_F(Banded, ShowsItsBandsAndControlsInTheDesigner)
{
    Report r;
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    form->SetBounds(0, 0, 900, 700);
    r.report.SetParent(form.get());
    form->Show();
    testkit::pump();
    // Stacked as they print: page header, title, column header, group, detail and its child,
    // the group's footer, summary, page footer; as wide as the page's printable width.
    std::vector<int> heights;
    int top = 0;
    std::vector<TPRBand *> order = {
        r.report.BandOfType(rbPageHeader),  r.report.BandOfType(rbTitle),   r.report.BandOfType(rbColumnHeader),
        r.report.BandOfType(rbGroupHeader), r.report.BandOfType(rbDetail),  r.report.BandOfType(rbDetail)->ChildBand(),
        r.report.BandOfType(rbGroupFooter), r.report.BandOfType(rbSummary), r.report.BandOfType(rbPageFooter)};
    for (TPRBand *band : order) {
        ASSERT_TRUE(band);
        EXPECT_EQ(band->Top(), top);
        EXPECT_EQ(band->Width(), PixelsOf(190));
        top += band->Height();
    }
    EXPECT_EQ(r.report.Height(), top);
    // What lies under the mouse: a control, else its band, else the report.
    TPRBand *detail = r.report.BandOfType(rbDetail);
    EXPECT_EQ(r.report.ControlAt(61, detail->Top() + 3), detail->PRControls()[1]);
    EXPECT_EQ(r.report.ControlAt(500, detail->Top() + 3), detail);
    EXPECT_EQ(r.report.ControlAt(61, detail->Top() + 21), detail->ChildBand()->PRControls()[0]);
    EXPECT_EQ(r.report.ControlAt(PixelsOf(190) + 5, 3), nullptr);
    // A taller band moves those below it.
    detail->SetHeight(50);
    EXPECT_EQ(detail->ChildBand()->Top(), detail->Top() + 50);
    testkit::screenshot(form.get(), "banded-report-design");
    r.report.SetParent(nullptr);
}

TEST_F(Banded, AutomaticSizeAndBandAlignmentPlaceControlsAndAMemoKeepsItsLines)
{
    Report r;
    TPRBand *title = r.report.BandOfType(rbTitle);
    title->SetHeight(110);
    TCanvas canvas;
    // An expression as wide as its text, grown from its right edge when right-aligned.
    TPRExpr *korisnik = r.expr(title, "Korisnik :PERO", 300, 5);
    korisnik->SetAlignment(taRightJustify);
    korisnik->SetAutoSize(true);
    canvas.Font()->Assign(korisnik->Font());
    EXPECT_EQ(korisnik->Width(), canvas.TextWidth("Korisnik :PERO"));
    EXPECT_EQ(korisnik->Left() + korisnik->Width(), 300 + 200) << "its right edge stays";
    // Centred on the band, also when the text and the band's width change.
    TPRLabel *naslov = r.label(title, "Pregled", 0, 20);
    naslov->SetAlignment(taCenter);
    naslov->SetAlignToBand(true);
    EXPECT_EQ(naslov->Left(), (title->Width() - naslov->Width()) / 2);
    naslov->SetAutoSize(true);
    naslov->SetCaption("Pregled po općinama");
    EXPECT_EQ(naslov->Left(), (title->Width() - naslov->Width()) / 2);
    r.report.Page().Orientation = poLandscape;
    r.report.ArrangeBands();
    EXPECT_EQ(title->Width(), PixelsOf(277));
    EXPECT_EQ(naslov->Left(), (title->Width() - naslov->Width()) / 2);

    // A heading whose lines do not break: as wide as its widest line, each printed whole.
    auto *memo = new TPRMemo(title);
    memo->SetParent(title);
    memo->SetAutoSize(true);
    memo->Font()->SetName("Arial");
    memo->Font()->SetSize(8);
    const std::vector<std::string> lines = {
        "BOSNA I HERCEGOVINA", "Zavod zdravstvenog osiguranja Unsko-sanskog kantona", "Područni ured Bihać"};
    for (const std::string &line : lines)
        memo->Lines()->Add(String(line));
    memo->SetBounds(2, 40, memo->Width(), 3 * 20);
    canvas.Font()->Assign(memo->Font());
    EXPECT_EQ(memo->Width(), canvas.TextWidth(String(lines[1])));
    const std::vector<PdfWord> words = printed(r).at(0);
    const PdfWord *zavod = find(words, "Zavod"), *kantona = find(words, "kantona"), *ured = find(words, "ured");
    ASSERT_TRUE(zavod && kantona && ured);
    EXPECT_NEAR(kantona->yMin, zavod->yMin, 0.5) << "the long line whole";
    EXPECT_GT(ured->yMin, zavod->yMin) << "and the last line below it";
}

// In the designer a transparent control shows what lies beneath it, as it prints; one that is
// not covers it with its colour.
TEST_F(Banded, ATransparentControlShowsWhatLiesBeneathIt)
{
    Report r;
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    form->SetBounds(0, 0, 900, 700);
    r.report.SetParent(form.get());
    form->Show();
    TPRBand *title = r.report.BandOfType(rbTitle);
    TPRLabel *pokrov = r.label(title, "", 0, 0);  // over "Naslov"
    pokrov->SetBounds(0, 0, 120, 30);
    const auto look = [title] {
        testkit::pump();
        return widgetOf(title)->grab(QRect(0, 0, 120, 30)).toImage();
    };
    pokrov->SetVisible(false);
    const QImage naslov = look();
    pokrov->SetVisible(true);
    pokrov->SetTransparent(true);
    EXPECT_EQ(look(), naslov);
    pokrov->SetTransparent(false);
    EXPECT_NE(look(), naslov);
    r.report.SetParent(nullptr);
}

}  // namespace

namespace {

TEST_F(Banded, PreviewShowsTheCompiledReportAndTellsWhenItCloses)
{
    Report r;
    int before = 0, after = 0;
    r.report.BeforePrint = [&](TObject *, bool &) { ++before; };
    r.report.AfterPreview = [&](TObject *) { ++after; };
    // Once the modal preview shows its first page, it is looked at and closed.
    bool looked = false;
    TTimer timer(nullptr);
    timer.SetInterval(300);
    timer.OnTimer = [&](TObject *) {
        TRepCustomPreviewer *preview = r.report.Compiled() ? r.report.Compiled()->PreviewForm() : nullptr;
        if (!preview)
            return;
        timer.SetEnabled(false);
        looked = true;
        EXPECT_EQ(after, 0);
        testkit::screenshot(preview, "banded-report-preview");
        preview->Close();
    };
    timer.SetEnabled(true);
    r.report.Preview();
    EXPECT_TRUE(looked);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(r.report.Compiled()->PreviewForm(), nullptr);
    // A report whose BeforePrint says no is not shown.
    r.report.BeforePrint = [](TObject *, bool &print) { print = false; };
    looked = false;
    timer.SetEnabled(true);
    r.report.Preview();
    testkit::pump(400);
    EXPECT_FALSE(looked);
    EXPECT_EQ(after, 1);
}

}  // namespace

namespace {

TEST_F(Banded, TheReportsOptionsGoToThePageBandsAndTheData)
{
    for (const bool on : {false, true}) {
        Report r;
        r.report.Options = {on, on, on};
        auto *compiled = dynamic_cast<TPRCompiledReport *>(r.report.Compile());
        ASSERT_TRUE(compiled);
        // The page header is the first header; the column header of one column prints after it.
        EXPECT_EQ(static_cast<TRepPageBand *>(compiled->GetBand(bkHeader, 0))->PrintOnFirstPage(), on);
        EXPECT_EQ(static_cast<TRepPageBand *>(compiled->GetBand(bkFooter, 0))->PrintOnLastPage(), on);
        EXPECT_EQ(compiled->Pipeline.SkipWhenNoRecords(), !on);
    }
    // Over no records, a report that does not print when empty makes no page: no PDF is left.
    Report empty;
    for (empty.data.First(); !empty.data.IsEmpty();)
        empty.data.Delete();
    empty.report.Options.PrintIfEmpty = false;
    const std::filesystem::path pdf = folder / "prazan.pdf";
    std::filesystem::remove(pdf);
    TRepExportDevice device(nullptr);
    device.SetFileName(String(pdf.string()));
    TRepReport *compiled = empty.report.Compile();
    device.SetPublisher(compiled->Publisher());
    compiled->Produce();
    EXPECT_EQ(compiled->GetAbsolutePageCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
