// Memos on real pages: what fits, what goes on over pages and where, memos that print below
// other memos, the gaps kept below and above them, the texts of their band that reprint or move
// below them, memos of a field, and what a layout keeps of them.
#include "stretching.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/stream/componentwriter.h"
#include "reportengine/repClasUt.h"
#include "reportengine/repCmpReg.h"
#include "reportengine/repCtrls.h"
#include "streamed.h"

#include <gtest/gtest.h>

namespace {

// How many lines of the memo fit a height.
int linesIn(TRepCustomMemo *m, int height)
{
    // The count comes from the engine's own measuring with the memo's font, leading and printer,
    // so the page breaks expected below follow the font in use and are not fixed numbers.
    int pitch = 0;
    return LinesFittingHeight(m->Font(), m->mmLeading(), height, pitch, m->GetPrinter());
}

TEST(Memo, WithoutStretchPrintsTheLinesItsHeightHolds)
{
    Stretching layout;
    TRepMemo *m = layout.memo("R", 5);
    m->SetStretch(false);
    const int h = Stretching::lineHeight(m);
    m->SetmmHeight(3 * h + h / 2);
    layout.print();
    ASSERT_EQ(layout.pages.size(), 1u);
    const Drawn *drawn = Stretching::find(layout.pages[0], "R1");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->lines, numbered("R", 1, 3));
    EXPECT_EQ(drawn->rect.Height(), 3 * h + h / 2);
}

TEST(Memo, AStretchingMemoGoesOnOverPagesWhereEachStopped)
{
    // A layout of its own measures the lines per page first, because the cases are built from that
    // number.
    Stretching probe;
    const int perPage = linesIn(probe.memo("R", 1), PrintableHeight);
    struct Case {
        int lines;
        std::vector<int> perPageLines;
    };
    // Two and a half pages; exactly one page makes no empty continuation.
    for (const Case &c : {Case{2 * perPage + perPage / 2, {perPage, perPage, perPage / 2}}, Case{perPage, {perPage}}}) {
        Stretching layout;
        TRepMemo *m = layout.memo("R", c.lines);
        const int h = Stretching::lineHeight(m);
        layout.print();
        ASSERT_EQ(layout.pages.size(), c.perPageLines.size()) << c.lines;
        int first = 1;
        for (size_t p = 0; p < layout.pages.size(); ++p) {
            ASSERT_EQ(layout.pages[p].size(), 1u);
            const Drawn &d = layout.pages[p][0];
            // If a page held 50 lines, the first case would have 125, split 50, 50 and 25: first
            // would run 1, 51, 101 and last 50, 100, 125. A line lost or repeated at a page break
            // would shift the numbers.
            const int last = first + c.perPageLines[p] - 1;
            EXPECT_EQ(d.lines, numbered("R", first, last)) << "page " << p + 1;
            EXPECT_EQ(d.rect.Top, PageTop);
            // The drawn height is that of the lines printed on this page, so the piece on the last
            // page ends with its text and does not fill the page.
            EXPECT_EQ(d.rect.Height(), c.perPageLines[p] * h);
            first = last + 1;
        }
    }
}

TEST(Memo, ALaterPageMadeAgainGoesOnWhereItsPageBeforeStopped)
{
    Stretching layout;
    // 600 lines are meant to be more than two pages hold; the assertion on the page count guards
    // the access to the third page below.
    const int perPage = linesIn(layout.memo("R", 3 * 200), PrintableHeight);
    layout.print();
    ASSERT_GE(layout.pages.size(), 3u);
    // Copied, because the pages are cleared before the report prints again.
    const std::vector<String> third = layout.pages[2][0].lines;
    EXPECT_EQ(third.front(), "R" + IntToStr(2 * perPage + 1));
    layout.pages.clear();
    layout.print(psSinglePage, 3);
    ASSERT_EQ(layout.pages.size(), 1u);
    EXPECT_EQ(layout.pages[0][0].lines, third);
}

TEST(Memo, AContinuationPageTooLowForALinePrintsNothingTwice)
{
    // The page header fills page 2 all but less than a line.
    Stretching layout;
    auto *header = layout.band<TRepHeaderBand>();
    // The header has to grow with its filler; with a fixed height the lines added on page 2 would
    // not push the detail down.
    header->SetPrintHeight(phDynamic);
    auto *filler = layout.component<TRepDBMemo>(header);
    filler->SetBounds(0, 0, 80000, 1000);
    filler->SetStretch(true);
    const int perPage = linesIn(filler, PrintableHeight);
    // The handler is asked anew for each page's header and answers by the page number, so the
    // header is full on page 2 and has no text on the others.
    filler->OnGetMemo = [&](TObject *, TStrings *lines) {
        if (layout.report->GetAbsolutePageNo() == 2)
            for (int i = 0; i < perPage; ++i)
                lines->Add("Z");
    };
    layout.memo("R", perPage + 5);
    layout.print();
    // Page 2 has no room for a line of R, so the rest moves on to a third page.
    ASSERT_EQ(layout.pages.size(), 3u);
    std::vector<String> memoLines;
    for (const String &line : layout.allLines())
        if (line != "Z")
            memoLines.push_back(line);
    // Without the filler's lines the sequence must be unbroken: a line counted as printed on page
    // 2 would be missing here, and one taken twice would show up twice.
    EXPECT_EQ(memoLines, numbered("R", 1, perPage + 5));
}

TEST(Memo, AShiftingMemoPrintsDirectlyBelowItsAnchorAndFollowsItOver)
{
    Stretching probe;
    const int perPage = linesIn(probe.memo("R", 1), PrintableHeight);
    // Two lines keep A on the first page; one and a half pages carry it over, and B has to follow
    // to the page where A ends.
    for (const int aLines : {2, perPage + perPage / 2}) {
        Stretching layout;
        TRepMemo *a = layout.memo("A", aLines);
        // B is designed at 15000, but once it has an anchor that position no longer counts: its
        // top is expected exactly at the bottom of A's last piece.
        TRepMemo *b = layout.memo("B", 3, 15000);
        b->SetShiftRelativeTo(a);
        layout.print();
        const auto &last = layout.pages.back();
        const Drawn *lastOfA = Stretching::find(last, "A" + IntToStr(aLines));
        const Drawn *firstOfB = Stretching::find(last, "B1");
        ASSERT_TRUE(lastOfA && firstOfB) << aLines;
        EXPECT_EQ(firstOfB->rect.Top, lastOfA->rect.Bottom) << aLines;
        EXPECT_EQ(firstOfB->lines, numbered("B", 1, 3));
        EXPECT_EQ(layout.pages.size(), aLines > perPage ? 2u : 1u);
        // The total shows that nothing is lost or printed twice: 2 lines of A and 3 of B make 5.
        EXPECT_EQ(layout.allLines().size(), size_t(aLines + 3));
    }
}

TEST(Memo, AnAnchorThatWouldCloseALoopIsRefused)
{
    Stretching layout;
    TRepMemo *a = layout.memo("A", 1);
    TRepMemo *b = layout.memo("B", 1);
    // B now takes its place from A. If A also took its place from B, neither position could be
    // worked out first.
    b->SetShiftRelativeTo(a);
    try {
        a->SetShiftRelativeTo(b);
        FAIL() << "a loop of anchors was accepted";
    } catch (const EInvalidPropertyError &e) {
        EXPECT_EQ(e.Message, "Cyclic assignment of ShiftRelativeTo property.");
    }
    // The refusal leaves both memos as they were: A still has no anchor, and B keeps the one it
    // had.
    EXPECT_EQ(a->ShiftRelativeTo(), nullptr);
    EXPECT_EQ(b->ShiftRelativeTo(), a);
    // The band leaves B to its anchor; gone, the anchor is forgotten.
    delete a;
    // B holds a plain pointer to its anchor, so it has to be cleared when the anchor is destroyed,
    // or the next print would follow it to freed memory.
    EXPECT_EQ(b->ShiftRelativeTo(), nullptr);
}

TEST(Memo, GapsBelowAndOnTheNextPage)
{
    // BottomOffset: the second record's memo starts 5 mm below the first's last line.
    {
        // Two records print the detail band twice, which gives the second memo something to keep
        // its distance from.
        Stretching layout({"x", "y"});
        TRepMemo *m = layout.memo("R", 2);
        m->SetmmBottomOffset(5000);
        const int h = Stretching::lineHeight(m);
        layout.print();
        ASSERT_EQ(layout.pages.size(), 1u);
        ASSERT_EQ(layout.pages[0].size(), 2u);
        // The offset is not part of the memo's own rectangle, which still ends with its second
        // line; the 5000 show only in where the next record begins.
        EXPECT_EQ(layout.pages[0][0].rect.Bottom, PageTop + 2 * h);
        EXPECT_EQ(layout.pages[0][1].rect.Top, PageTop + 2 * h + 5000);
    }
    // OverFlowOffset: the continuation starts 4 mm below the top of the page's band.
    {
        Stretching layout;
        TRepMemo *m = layout.memo("R", 1);
        m->SetmmOverFlowOffset(4000);
        const int perPage = linesIn(m, PrintableHeight);
        // Filled after measuring, because the number of lines per page depends on the memo's own
        // font. Two lines more than a page force a short continuation.
        Stretching::fill(m, "R", perPage + 2);
        layout.print();
        ASSERT_EQ(layout.pages.size(), 2u);
        // The first piece starts at the very top; the offset applies to the continuation.
        EXPECT_EQ(layout.pages[0][0].rect.Top, PageTop);
        EXPECT_EQ(layout.pages[1][0].rect.Top, PageTop + 4000);
        EXPECT_EQ(layout.pages[1][0].lines, numbered("R", perPage + 1, perPage + 2));
    }
}

TEST(Memo, TextsOfItsBandReprintOnEachPageOrMoveBelowIt)
{
    Stretching layout;
    const auto label = [&](const String &caption, int top) {
        auto *l = layout.component<TRepLabel>(layout.detail);
        // With automatic sizing off the label keeps the 5000 height given below, which the
        // position of the continued memo depends on.
        l->SetAutoSize(false);
        l->SetCaption(caption);
        l->SetBounds(0, top, 30000, 5000);
        return l;
    };
    label("Naslov", 0)->SetReprintOnOverFlow(true);
    TRepMemo *m = layout.memo("R", 1, 6000);
    // The label is designed at 17000, which is 1000 below the memo's designed bottom at 16000.
    // That distance is what must survive the stretching.
    label("Kraj", 17000)->SetShiftWithParent(true);
    // On the first page the memo starts at 6000, so it has that much less height for its lines.
    const int perPage = linesIn(m, PrintableHeight - 6000);
    Stretching::fill(m, "R", perPage + 3);
    layout.print();
    ASSERT_EQ(layout.pages.size(), 2u);
    for (const auto &page : layout.pages) {
        const Drawn *title = Stretching::find(page, "Naslov");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->rect.Top, PageTop);
    }
    // The closing label waits for the end of the memo, so it is missing on page 1 although its
    // designed place lies well within that page.
    EXPECT_EQ(Stretching::find(layout.pages[0], "Kraj"), nullptr);
    const Drawn *rest = Stretching::find(layout.pages[1], "R" + IntToStr(perPage + 1));
    const Drawn *end = Stretching::find(layout.pages[1], "Kraj");
    ASSERT_TRUE(rest && end);
    // The continuation starts right under the reprinted title, which is 5000 high, and not at the
    // memo's designed top of 6000.
    EXPECT_EQ(rest->rect.Top, PageTop + 5000);
    // The designed distance: 1 mm below the memo's designed bottom.
    EXPECT_EQ(end->rect.Top, rest->rect.Bottom + 1000);
}

TEST(Memo, StretchAndTheFlagsThatExcludeIt)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    auto *anchor = layout.component<TRepMemo>(band);
    auto *m = layout.component<TRepMemo>(band);
    ASSERT_EQ(band->PrintHeight(), phStatic);
    m->SetShiftWithParent(true);
    m->SetStretch(true);
    // A memo that grows needs a band that grows with it, so turning on Stretch also changes the
    // band's print height. It clears ShiftWithParent as well.
    EXPECT_EQ(band->PrintHeight(), phDynamic);
    EXPECT_FALSE(m->ShiftWithParent());
    using Setter = void (TRepStretchable::*)(bool);
    // Turning on one of these flags switches off Stretch and drops the anchor, since a memo cannot
    // follow both rules at once.
    for (const Setter setter : {&TRepStretchable::SetReprintOnOverFlow, &TRepStretchable::SetShiftWithParent,
                                &TRepStretchable::SetStretchWithParent}) {
        // Set again in each pass, because the setter tried before has cleared both the stretching
        // and the anchor.
        m->SetStretch(true);
        m->SetShiftRelativeTo(anchor);
        (m->*setter)(true);
        EXPECT_FALSE(m->Stretch());
        EXPECT_EQ(m->ShiftRelativeTo(), nullptr);
        (m->*setter)(false);
    }
    m->SetReprintOnOverFlow(true);
    m->SetShiftRelativeTo(anchor);
    // The exclusion works the other way too: giving the memo an anchor takes the reprint flag off.
    EXPECT_FALSE(m->ReprintOnOverFlow());
}

TEST(DBMemo, PrintsItsFieldOrWhatOnGetMemoGivesAndNothingWhenEmpty)
{
    struct Case {
        const char *value;
        bool onGetMemo;
        std::vector<String> printed;
    };
    // Three outcomes: an empty field prints nothing, a filled field prints its text, and lines
    // given by OnGetMemo take the place of the field's text.
    for (const Case &c : {Case{"", false, {}}, Case{"Mostar", false, {"Mostar"}}, Case{"Mostar", true, {"Napomena"}}}) {
        Stretching layout({c.value});
        auto *m = layout.component<TRepDBMemo>(layout.detail);
        m->SetDataPipeline(&layout.records.pipeline);
        m->SetDataField("NAZIV");
        m->SetStretch(true);
        if (c.onGetMemo)
            m->OnGetMemo = [](TObject *, TStrings *lines) { lines->Add("Napomena"); };
        layout.print();
        // The page is made even when the memo has nothing to print, so an empty field shows up as
        // an empty page and not as a missing one.
        ASSERT_EQ(layout.pages.size(), 1u) << c.value;
        EXPECT_EQ(layout.allLines(), c.printed) << c.value;
        // Nothing to print is no command at all.
        EXPECT_EQ(layout.pages[0].empty(), c.printed.empty());
    }
}

TEST(DBMemo, AFieldThatCannotBeReadGivesTheErrorInItsLinesAndPrintsNothing)
{
    // A cursor field holds no text.
    Stretching layout;
    // The memo reads from a data set of its own, while the layout's own records still drive the
    // detail band. The band therefore prints, and the field is really asked for.
    TMemDataSet data;
    data.FieldDefs().Add("KURSOR", ftCursor);
    data.Open();
    data.AppendRecord({Variant()});
    TDataSource source;
    source.SetDataSet(&data);
    TRepDSPipeline pipeline(nullptr);
    pipeline.SetDataSource(&source);
    auto *m = layout.component<TRepDBMemo>(layout.detail);
    m->SetDataPipeline(&pipeline);
    m->SetDataField("KURSOR");
    m->SetStretch(true);
    layout.print();
    EXPECT_TRUE(layout.allLines().empty());
    // Opened so that the memo can be asked for its field outside a print. The message stands in
    // Lines, while GetMemoText stays empty, which keeps the error off the paper.
    pipeline.Open();
    EXPECT_EQ(m->Lines()->Text(), "Error loading memo.\r\n");
    EXPECT_EQ(m->GetMemoText(), "");
}

TEST(Memo, ALayoutKeepsLeadingOffsetsAndTabStopsInThousandths)
{
    Stretching layout;
    TRepMemo *m = layout.memo("R", 1);
    // The setters without the mm prefix take values in the report's unit, so with millimetres a
    // leading of 1 is kept as 1000 and a tab stop of "10" as "10000".
    layout.report->SetUnits(utMillimeters);
    ASSERT_EQ(m->Units(), utMillimeters);
    m->SetLeading(1);
    m->SetBottomOffset(5);
    TStringList stops;
    stops.Add("10");
    stops.Add("20");
    m->SetTabStopPositions(&stops);
    EXPECT_EQ(m->mmLeading(), 1000);
    EXPECT_EQ(m->mmBottomOffset(), 5000);
    EXPECT_EQ(m->TabStopPositions()->Text(), "10\r\n20\r\n");
    EXPECT_EQ(m->mmTabStopPositions()->Text(), "10000\r\n20000\r\n");

    TMemoryStream stream;
    TComponentWriter(&stream).WriteRootComponent(m);
    const std::string bytes(static_cast<const char *>(stream.Memory()), size_t(stream.Size()));
    const StreamedComponent written = StreamReader(bytes, 0).readRoot();
    EXPECT_EQ(written.className, "TRepMemo");
    EXPECT_EQ(written["mmLeading"], "1000");
    EXPECT_EQ(written["mmBottomOffset"], "5000");
    EXPECT_EQ(written["mmOverFlowOffset"], "0");
    EXPECT_EQ(written["TabStopPositions.Strings"], "('10000','20000')");
    EXPECT_EQ(written["Stretch"], "True");
    // The value in report units is not written, just the one in thousandths, so a stored layout
    // means the same whatever unit is chosen later.
    EXPECT_EQ(written["Leading"], "<absent>");

    // The tab stops of every memo take the workstation's decimal separator.
    m->mmTabStopPositions()->Put(0, "10.5");
    // The format settings are shared by the whole program. They have to be saved before the
    // separator changes, and they come back when the test ends.
    const ScopedFormatSettings saved;
    FormatSettings().DecimalSeparator = u',';
    // The report is passed, not the memo: the tab stops are reached through the report's own
    // components.
    FixMemoTabStops(layout.report);
    EXPECT_EQ(m->mmTabStopPositions()->Get(0), "10,5");
}

TEST(Memo, MemosAndRegionsAreRegisteredForADesigner)
{
    struct Case {
        const char *className;
        const char *toolbar;
        int position;
        int hint;
    };
    for (const Case &c :
         {Case{"TRepMemo", "Standard Components", 1, 175}, Case{"TRepDBMemo", "Data Components", 1, 166},
          Case{"TRepRegion", "Advanced Components", 0, 368}}) {
        TRepRegComponentClassList *list = GetRegisteredComponents();
        const int index = list->IndexOf(c.className);
        // IndexOf gives a negative number for a class that is not registered, so the test has to
        // stop here before the index is used.
        ASSERT_GE(index, 0) << c.className;
        // The list pairs a class name with its record under the same index. The cast is not
        // checked, so it relies on the list holding TRepRegComponent objects.
        const auto *record = static_cast<TRepRegComponent *>(list->Objects(index));
        EXPECT_EQ(record->ToolbarName, c.toolbar);
        EXPECT_EQ(record->ToolbarPosition, c.position);
        EXPECT_EQ(record->HintIndex, c.hint);
    }
}

}  // namespace
