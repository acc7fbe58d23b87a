// Rich text: the reader of rich text format (code pages, Unicode, what prints and what it skips,
// how deep it lets groups nest), the layout of a range of characters in a rectangle, and rich
// texts on real pages: clipped to their height, going on over pages where the page before
// stopped, from a field, and printed into a PDF whose letters read back where they stand.
#include "commands.h"
#include "pdfwords.h"
#include "printing.h"
#include "stretching.h"

#include "platform/core/codepage.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/stream/componentwriter.h"
#include "platform/ui/form.h"
#include "reportengine/repCmpReg.h"
#include "reportengine/repExport.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repRichTx.h"
#include "reportengine/repViewer.h"
#include "streamed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

fs::path outputFolder()
{
    const fs::path folder = fs::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine" / "richtext";
    fs::create_directories(folder);
    return folder;
}

void load(TRichEdit &edit, const std::string &bytes)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), Int64(bytes.size()));
    stream.SetPosition(0);
    edit.LoadFromStream(&stream);
}

// A document of numbered paragraphs "Red 1" ... "Red n", 10 points.
std::string numberedDocument(int count, bool closingMark = false)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial CE;}}\\f0\\fs20 ";
    for (int i = 1; i <= count; ++i)
        rtf += "Red " + std::to_string(i) + (i < count || closingMark ? "\\par " : "");
    return rtf + "}";
}

int positionOf(const TRichEdit &edit, const String &text) { return Pos(text, edit.Text()) - 1; }

TEST(RichTextReader, ReadsTheLettersOfEachCodePageAndSkipsWhatDoesNotPrint)
{
    testkit::uiApplication();
    const struct {
        std::string bytes;
        const char16_t *text;
    } cases[] = {
        {R"({\rtf1\ansi\ansicpg1250 Osigurani\'9a ro\'f0en\par})", u"Osiguraniš rođen\r\n"},
        {R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset238 Arial CE;}{\f1\fcharset204 Arial;}}\f0 \'9a \f1 \'80\'ee\'f0\'90\'e5})",
         u"š Ђорђе"},
        {R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset162 Arial;}}\f0 \'fe \'f0 \'dd})", u"ş ğ İ"},
        {R"({\rtf1\uc1 \u1044?\u1072? x\uc0 \u269 y})", u"Да xčy"},
        {R"({\rtf1{\*\generator Writer;}{\info{\title T}}{\pict 0a0b}{\stylesheet{\s1 H;}}A\unknownword7 B\{\}\\})",
         u"AB{}\\"},
        {R"({\rtf1 a\tab b\line c\par d\bin3 }}}e})", u"a\tb\u2028c\r\nde"},
        {R"({\rtf1 A\cell B\cell\row C})", u"A\tB\t\r\nC"},
        // Not rich text: plain text in the system's code page.
        {"Obi\xe8ni tekst\r\ndrugi red", u"Obični tekst\r\ndrugi red"},
    };
    for (const auto &c : cases) {
        TRichEdit edit(nullptr);
        load(edit, c.bytes);
        EXPECT_EQ(edit.Text(), String(c.text)) << c.bytes;
        EXPECT_EQ(edit.TextLength(), edit.Text().Length()) << c.bytes;
        // It keeps the document as it was read.
        TMemoryStream saved;
        edit.SaveToStream(&saved);
        EXPECT_EQ(std::string(static_cast<const char *>(saved.Memory()), size_t(saved.Size())), c.bytes);
    }
}

TEST(RichTextReader, GroupsNestedTooDeeplyAreRefusedWithoutExhaustingTheStack)
{
    testkit::uiApplication();
    TRichEdit edit(nullptr);
    const auto nested = [](int depth) {
        return "{\\rtf1 " + std::string(size_t(depth), '{') + "x" + std::string(size_t(depth), '}') + "}";
    };
    load(edit, nested(100));
    EXPECT_EQ(edit.Text(), "x");
    EXPECT_THROW(load(edit, nested(100000)), ERichTextError);
    EXPECT_EQ(edit.TextLength(), 0);
    EXPECT_EQ(edit.LineCount(), 0);
}

// At 600 pixels an inch, as the test printer measures.
constexpr TPoint Resolution{600, 600};

TEST(RichTextLayout, ARangeStopsAtTheFirstLineThatDoesNotFitAndGoesOnFromThere)
{
    testkit::uiApplication();
    TRichEdit edit(nullptr);
    load(edit, numberedDocument(10));
    const int length = edit.TextLength();
    // The height of a line: the least in which the first line fits.
    int line = 1;
    while (line < 1000 && RichTextRender(&edit, nullptr, Resolution, false, {0, length}, Rect(0, 0, 2000, line),
                                         Rect(0, 0, 2000, line)) < positionOf(edit, "Red 2"))
        ++line;
    // 10 points at 600 pixels an inch, with the font's leading.
    ASSERT_GT(line, 83);
    ASSERT_LT(line, 110);

    // Three and a half lines: "Red 4" starts the rest; the last character that fitted is the
    // line feed before it.
    int next = 0, height = 0;
    EXPECT_FALSE(RichTextMeasure(&edit, Resolution, {0, length}, Rect(0, 0, 2000, line * 7 / 2), next, height));
    EXPECT_EQ(next, positionOf(edit, "Red 4") - 1);
    EXPECT_EQ(height, line * 7 / 2);
    // Going on from there, the seven lines left fit and take about seven lines' height.
    EXPECT_TRUE(RichTextMeasure(&edit, Resolution, {next + 1, length}, Rect(0, 0, 2000, 20 * line), next, height));
    EXPECT_NEAR(height, 7 * line, line);
    // Not even the first line fits.
    EXPECT_FALSE(RichTextMeasure(&edit, Resolution, {0, length}, Rect(0, 0, 2000, line / 2), next, height));
    EXPECT_EQ(next, -1);

    // What is left after the last line is only the closing paragraph's mark: it fits.
    load(edit, numberedDocument(2, true));
    ASSERT_EQ(Copy(edit.Text(), edit.TextLength() - 1, 2), "\r\n");
    EXPECT_TRUE(
        RichTextMeasure(&edit, Resolution, {0, edit.TextLength()}, Rect(0, 0, 2000, line * 5 / 2), next, height));

    // A page break ends what fits, however much room is left.
    load(edit, R"({\rtf1 Prva\par\page Druga})");
    EXPECT_EQ(edit.FormatRange(0, edit.TextLength(), 10000, 10000), positionOf(edit, "Druga"));
}

TEST(RichTextLayout, TheFirstParagraphKeepsItsSpaceBeforeAndAnEmptyParagraphIsAsHighAsItsMark)
{
    testkit::uiApplication();
    TRichEdit edit(nullptr);
    // An inch before the first line: in 1000 twips nothing fits.
    load(edit, R"({\rtf1\pard\sb1440\fs20 Prvi\par\pard Drugi})");
    EXPECT_EQ(edit.FormatRange(0, edit.TextLength(), 10000, 1000), 0);
    EXPECT_EQ(edit.FormatRange(0, edit.TextLength(), 10000, 1800), positionOf(edit, "Drugi"));

    // Two lines of 10 points (about 230 twips each) with an empty paragraph of 2 points between
    // them fit in 560 twips; with one of 10 points they do not.
    for (const auto &[rtf, fits] : {std::pair{R"({\rtf1\fs20 A\par\fs4\par\fs20 B})", true},
                                    std::pair{R"({\rtf1\fs20 A\par\pard\fs4\par\pard\fs20 B})", true},
                                    std::pair{R"({\rtf1\fs20 A\par\par B})", false}}) {
        load(edit, rtf);
        EXPECT_EQ(edit.FormatRange(0, edit.TextLength(), 10000, 560) == edit.TextLength(), fits) << rtf;
    }
}

// Paragraphs "Red 1 ..." to "Red n ...", each of some fifty characters.
std::string richLongDocument(int count)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1250\\f0\\fs20 ";
    for (int i = 1; i <= count; ++i)
        rtf += "Red " + std::to_string(i) + " teksta obrasca koji je dovoljno dug\\par ";
    return rtf + "}";
}

TEST(RichTextLayout, ALongDocumentIsLaidOutToItsLastLine)
{
    testkit::uiApplication();
    TRichEdit edit(nullptr);
    load(edit, richLongDocument(150));
    ASSERT_GT(edit.TextLength(), 6000);
    // Lines of about 230 twips: in 23000 twips some hundred lines fit, and the ones after them
    // do not, thousands of characters into the document.
    const int next = edit.FormatRange(0, edit.TextLength(), 10000, 23000);
    EXPECT_GT(next, positionOf(edit, "Red 90 "));
    EXPECT_LT(next, positionOf(edit, "Red 110 "));
}

// A rich text in the detail band of a report that makes its pages, each page's rich-text
// commands kept.
struct RichPages : Stretching {
    RichPages()
    {
        rich = component<TRepRichText>(detail);
        rich->SetBounds(0, 0, 120000, 30000);
        log.OnReceivePage = [this](TObject *, TRepPage *page) {
            if (page->Calculating)
                return;
            std::vector<TRepDrawRichText *> kept;
            for (int i = 0; i < page->DrawCommandCount(); ++i)
                if (auto *c = dynamic_cast<TRepDrawRichText *>(page->DrawCommands(i))) {
                    auto *copy = new TRepDrawRichText(&form);
                    copy->Assign(c);
                    kept.push_back(copy);
                }
            commands.push_back(kept);
        };
    }

    void setDocument(const std::string &rtf) { rich->SetRichText(FromCp1250(rtf)); }

    // Prints into a PDF at the report printer's resolution; answers its file.
    std::string printPdf(const std::string &name)
    {
        const fs::path file = outputFolder() / (name + ".pdf");
        TRepExportDevice pdf(nullptr);
        pdf.SetResolution(report->GetPrinter()->GetPixelsPerInch().Y);
        pdf.SetFileName(String(file.string()));
        pdf.SetPublisher(report->Publisher());
        print();
        return file.string();
    }

    TRepRichText *rich;
    std::vector<std::vector<TRepDrawRichText *>> commands;
};

TEST(RichText, WithoutStretchItPrintsItsWholeDocumentClippedToItsHeightOnOnePage)
{
    RichPages layout;
    layout.setDocument(numberedDocument(200));
    layout.print();
    ASSERT_EQ(layout.commands.size(), 1u);
    ASSERT_EQ(layout.commands[0].size(), 1u);
    const TRepDrawRichText *c = layout.commands[0][0];
    EXPECT_EQ(c->StartCharPos, 0);
    EXPECT_EQ(c->EndCharPos, layout.rich->RichEdit()->TextLength());
    EXPECT_EQ(c->Height, 30000);
}

TEST(RichText, AStretchingOneGoesOnOnTheNextPageAtTheFirstCharacterThatDidNotFit)
{
    RichPages layout;
    layout.rich->SetStretch(true);
    // About a page and a half of lines of 10 points.
    layout.setDocument(numberedDocument(90));
    layout.print();
    ASSERT_EQ(layout.commands.size(), 2u);
    const TRepDrawRichText *first = layout.commands[0][0], *second = layout.commands[1][0];
    const TRichEdit *edit = layout.rich->RichEdit();
    EXPECT_EQ(first->StartCharPos, 0);
    EXPECT_EQ(second->StartCharPos, first->EndCharPos + 1);
    EXPECT_EQ(second->EndCharPos, edit->TextLength());
    // The second page starts a paragraph "Red n", the first ended on the line feed before it.
    const String rest = Copy(edit->Text(), second->StartCharPos + 1, 8);
    EXPECT_EQ(Copy(rest, 1, 4), "Red ");
    EXPECT_EQ(Copy(edit->Text(), first->EndCharPos + 1, 1), "\n");
    // The first page is full, the second as high as its lines.
    EXPECT_GT(first->Top + first->Height, PageTop + PrintableHeight - 6000);
    EXPECT_LT(second->Height, first->Height);

    // A later page made again goes on where its page before stopped.
    const int start = second->StartCharPos;
    layout.commands.clear();
    layout.print(psSinglePage, 2);
    ASSERT_EQ(layout.commands.size(), 1u);
    EXPECT_EQ(layout.commands[0][0]->StartCharPos, start);
}

// The rows of the picture, from top to bottom, in which a dark pixel lies between the columns:
// the lines of text there, counted as runs of such rows.
int textLines(TBitmap &picture, int left, int right, int top, int bottom)
{
    int lines = 0;
    bool inLine = false;
    for (int y = top; y < bottom; ++y) {
        bool dark = false;
        for (int x = left; x < right && !dark; ++x)
            dark = grey(picture.Canvas()->Pixel(x, y)) < 128;
        lines += dark && !inLine ? 1 : 0;
        inLine = dark;
    }
    return lines;
}

TEST(RichText, ThePreviewShowsTheLinesThePrinterPrintsOnThePage)
{
    RichPages layout;
    layout.rich->SetStretch(true);
    layout.setDocument(numberedDocument(90));
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    form->SetBounds(0, 0, 900, 1250);
    auto *viewer = new TRepViewer(form.get());
    viewer->SetParent(form.get());
    viewer->SetAlign(alClient);
    form->Show();
    testkit::pump();
    viewer->SetReport(layout.report);
    viewer->SetZoomSetting(zs100Percent);
    layout.report->Publisher()->Publish();
    testkit::pump();
    testkit::screenshot(form.get(), "richtext-preview");

    ASSERT_FALSE(layout.commands.empty());
    const TRepDrawRichText *first = layout.commands[0][0];
    const String printed = Copy(layout.rich->RichEdit()->Text(), 1, first->EndCharPos);
    int paragraphs = 0;
    for (int i = 1; i <= printed.Length(); ++i)
        paragraphs += Copy(printed, i, 4) == "Red " ? 1 : 0;
    TRepScreenDevice *screen = viewer->ScreenDevice();
    const auto pixels = [](int thousandths) { return int(thousandths * 96.0 / 25400); };
    const int left = screen->OriginX() + pixels(first->Left), top = screen->OriginY() + pixels(first->Top);
    EXPECT_EQ(textLines(*screen->Bitmap(), left, left + 60, top, top + pixels(first->Height) + 20), paragraphs);
}

TEST(RichText, APlainStringPrintsAsPlainTextOnItsColourAsInTheDesignPicture)
{
    RichPages layout;
    layout.rich->SetRichText("Napomena bez oznaka");
    layout.rich->SetColor(clYellow);
    EXPECT_EQ(layout.rich->RichText(), "Napomena bez oznaka");
    const std::string pdf = layout.printPdf("plain");
    ASSERT_EQ(layout.commands.size(), 1u);
    EXPECT_EQ(layout.commands[0][0]->Color, clYellow);
    ASSERT_EQ(pdfPageTexts(pdf), std::vector<std::string>{"Napomena bez oznaka"});
    // Below the text the printed background is the colour.
    TBitmap page;
    page.LoadFromFile(String(pdfPagePicture(pdf, 1, 72, outputFolder())));
    const int x = int(points(60)), y = int(points(10 + 25));
    EXPECT_EQ(page.Canvas()->Pixel(x, y), clYellow);

    TBitmap design;
    const TRect size = layout.rich->GetDesignBounds();
    design.SetSize(size.Width(), size.Height());
    layout.rich->PaintDesign(design.Canvas());
    EXPECT_EQ(design.Canvas()->Pixel(0, 0), clBlack);  // the frame
    EXPECT_EQ(design.Canvas()->Pixel(size.Width() - 10, size.Height() - 10), clYellow);
}

TEST(RichText, ATabStopIsMeasuredFromTheMarginAndALineRunningPastItsStopPrintsWhole)
{
    RichPages layout;
    layout.rich->SetBounds(0, 0, 190000, 60000);
    layout.setDocument(R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial;}}\f0\fs20)"
                       R"(\pard\li1440\tx4320 Ime\tab Vrijednost\par)"
                       R"(\pard\li1440\tx2880 Naziv du\'9ei od svog tabulatora\tab Iza\par)"
                       R"(\pard Kraj\par})");
    const std::string pdf = layout.printPdf("tabs");
    const auto pages = pagesOf(runCommand("pdftotext -bbox " + pdf + " -").output);
    ASSERT_EQ(pages.size(), 1u);
    std::map<std::string, PdfWord> words;
    for (const PdfWord &w : pages[0])
        words[w.text] = w;
    ASSERT_EQ(words.count("Vrijednost") + words.count("Iza") + words.count("Kraj"), 3u);
    // 4320 twips, three inches from the margin, not from the indent.
    EXPECT_NEAR(words["Vrijednost"].xMin, points(10) + 216, 1);
    EXPECT_NEAR(words["Ime"].xMin, points(10) + 72, 1);
    // Past its stop the text goes on at the next stop, and the lines after it print.
    EXPECT_GT(words["Iza"].xMin, words["tabulatora"].xMax);
    EXPECT_GT(words["Kraj"].yMin, words["Iza"].yMax - 1);
}

TEST(RichText, LettersOfEachCodePagePrintWhereTheirParagraphsStand)
{
    RichPages layout;
    layout.rich->SetBounds(20000, 5000, 150000, 60000);
    layout.setDocument(
        R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial CE;}{\f1\fswiss\fcharset204 Arial;}{\f2\fswiss\fcharset162 Arial;}})"
        R"(\pard\qc\b\fs28 SPORAZUM\par\pard\b0\fs20 Osigurani\'9a ro\'f0en\par)"
        R"(\f1 \'80\'ee\'f0\'90\'e5\par\f2 Ki\'fei \'f0 \'dd\'fe\par})");
    const std::string pdf = layout.printPdf("codepages");
    const CommandResult bbox = runCommand("pdftotext -bbox " + pdf + " -");
    ASSERT_EQ(bbox.code, 0) << "pdftotext (poppler-utils) is needed: scripts/setup installs it";
    const auto pages = pagesOf(bbox.output);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> words;
    for (const PdfWord &w : pages[0])
        words.push_back(w.text);
    ASSERT_EQ(words,
              (std::vector<std::string>{"SPORAZUM", "Osigurani\u0161", "ro\u0111en", "\u0402\u043e\u0440\u0452\u0435",
                                        "Ki\u015fi", "\u011f", "\u0130\u015f"}));
    // The heading centred in the rectangle, each paragraph on a line of its own below the one
    // before, all within the rectangle.
    const auto &w = pages[0];
    const double left = points(10 + 20), right = points(10 + 20 + 150), top = points(10 + 5);
    EXPECT_NEAR((w[0].xMin + w[0].xMax) / 2, (left + right) / 2, 3);
    EXPECT_NEAR(w[1].xMin, left, 2);
    EXPECT_GT(w[0].yMin, top);
    EXPECT_GT(w[1].yMin, w[0].yMax - 1);
    EXPECT_GT(w[3].yMin, w[1].yMax - 1);
    EXPECT_GT(w[4].yMin, w[3].yMax - 1);
    EXPECT_NEAR(w[3].xMin, left, 2);
}

TEST(RichText, ALongDocumentPrintsToItsLastLine)
{
    // Past its first thousand or so characters the document is laid out only on demand.
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\\f0\\fs20 ";
    for (int i = 1; i <= 24; ++i)
        rtf += "Red " + std::to_string(i) + " abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij\\par ";
    RichPages layout;
    layout.rich->SetBounds(20000, 5000, 150000, 200000);
    layout.setDocument(rtf + "}");
    const auto pages = pagesOf(runCommand("pdftotext -bbox " + layout.printPdf("long") + " -").output);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> numbers;
    for (size_t i = 0; i + 1 < pages[0].size(); ++i)
        if (pages[0][i].text == "Red")
            numbers.push_back(pages[0][i + 1].text);
    ASSERT_EQ(numbers.size(), 24u);
    EXPECT_EQ(numbers.back(), "24");
}

TEST(RichText, ATabStopStandsFromTheMarginWhateverTheParagraphsIndent)
{
    // Indent 20 mm, tab stop at 50 mm, the two words given in either order.
    for (const char *paragraph :
         {R"(\pard\li1134\tx2835 Lijevo\tab Tab\par)", R"(\pard\tx2835\li1134 Lijevo\tab Tab\par)"}) {
        SCOPED_TRACE(paragraph);
        RichPages layout;
        layout.rich->SetBounds(20000, 5000, 150000, 30000);
        layout.setDocument(
            std::string(R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial;}}\fs20 )") + paragraph +
            "}");
        const auto pages = pagesOf(runCommand("pdftotext -bbox " + layout.printPdf("tabs") + " -").output);
        ASSERT_EQ(pages.size(), 1u);
        ASSERT_EQ(pages[0].size(), 2u);
        EXPECT_NEAR(pages[0][0].xMin, points(10 + 20 + 20), 1);
        EXPECT_NEAR(pages[0][1].xMin, points(10 + 20 + 50), 1);
    }
}

TEST(RichText, ALayoutKeepsTheWholeDocumentAndADesignerOffersBothKinds)
{
    RichPages layout;
    layout.rich->SetName("Naslov");
    layout.setDocument(R"({\rtf1\ansi Naslov\par})");
    TMemoryStream stream;
    TComponentWriter(&stream).WriteRootComponent(layout.rich);
    const std::string bytes(static_cast<const char *>(stream.Memory()), size_t(stream.Size()));
    const StreamedComponent written = StreamReader(bytes, 0).readRoot();
    EXPECT_EQ(written.className, "TRepRichText");
    EXPECT_EQ(written["RichText"], R"('{\rtf1\ansi Naslov\par}')");
    EXPECT_EQ(written["Stretch"], "<absent>");

    for (const auto &[name, position, hint] :
         {std::tuple{"TRepRichText", 2, 351}, std::tuple{"TRepDBRichText", 2, 352}}) {
        TRepRegComponentClassList *list = GetRegisteredComponents();
        const int index = list->IndexOf(name);
        ASSERT_GE(index, 0) << name;
        const auto *record = static_cast<TRepRegComponent *>(list->Objects(index));
        EXPECT_EQ(record->ToolbarPosition, position);
        EXPECT_EQ(record->HintIndex, hint);
    }
}

// One record of one field, POLJE.
struct OneField {
    OneField(TFieldType type, int size, const Variant &value)
    {
        data.FieldDefs().Add("POLJE", type, size);
        data.Open();
        data.AppendRecord({value});
        source.SetDataSet(&data);
        pipeline.SetDataSource(&source);
        pipeline.Open();
    }
    TMemDataSet data;
    TDataSource source;
    TRepDSPipeline pipeline{nullptr};
};

TEST(DBRichText, ReadsItsFieldOrWhatOnGetRichTextGivesAndTheErrorWhenTheFieldCannotBeRead)
{
    Stretching layout;
    OneField field(ftString, 100, Variant(String("{\\rtf1 Mostar\\par}")));
    auto *r = layout.component<TRepDBRichText>(layout.detail);
    r->SetDataPipeline(&field.pipeline);
    r->SetDataField("POLJE");
    EXPECT_EQ(r->RichText(), "{\\rtf1 Mostar\\par}");
    EXPECT_EQ(r->RichEdit()->Text(), "Mostar\r\n");
    r->OnGetRichText = [](TObject *, String &text) { text = "{\\rtf1 Napomena}"; };
    EXPECT_EQ(r->RichText(), "{\\rtf1 Napomena}");

    // A cursor field holds no text: the error is what prints.
    OneField cursor(ftCursor, 0, Variant());
    auto *failing = layout.component<TRepDBRichText>(layout.detail);
    failing->SetDataPipeline(&cursor.pipeline);
    failing->SetDataField("POLJE");
    failing->RichText();
    TRepDrawRichText command(nullptr);
    failing->FillDrawCommand(&command);
    TRichEdit printed(nullptr);
    command.RichTextStream()->SetPosition(0);
    printed.LoadFromStream(command.RichTextStream());
    EXPECT_EQ(printed.Text(), "Error loading rich text.");
}

TEST(RichText, AFreshValueEmptiesAFieldsControlAndKeepsALayoutsOwnDocument)
{
    Stretching layout;
    OneField field(ftString, 100, Variant(String("{\\rtf1 Mostar\\par}")));
    auto *data = layout.component<TRepDBRichText>(layout.detail);
    data->SetDataPipeline(&field.pipeline);
    data->SetDataField("POLJE");
    ASSERT_EQ(data->RichEdit()->Text(), "Mostar\r\n");
    data->ResetPending = true;
    data->ResetValue();
    EXPECT_FALSE(data->ResetPending);
    EXPECT_EQ(data->RichEdit()->Text(), "");
    EXPECT_EQ(data->RichText(), "{\\rtf1 Mostar\\par}");  // read again from its field

    // A layout's document has no other source than its control.
    auto *own = layout.component<TRepRichText>(layout.detail);
    own->SetRichText("{\\rtf1 Naslov\\par}");
    own->ResetValue();
    EXPECT_EQ(own->RichEdit()->Text(), "Naslov\r\n");
}

}  // namespace
