// The engine makes pages: one or two passes, the pages a request asks for, page and column
// breaks, and the errors that stop a run.
#include "generating.h"

#include "platform/testkit/uiapp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 277000 of printable height: two of these fit a page.
constexpr int HalfPage = 138500;

// The pointers returned lead into the static names, so they hold only until the next call clears
// that list. With a count of 3 they read R1, R2, R3; a count of 0 gives an empty list.
std::vector<const char *> numbered(int count)
{
    static std::vector<std::string> names;
    names.clear();
    for (int i = 1; i <= count; ++i)
        names.push_back("R" + std::to_string(i));
    // The pointers are taken in a second loop, once names has stopped growing. A push_back can
    // move the strings, and a short string keeps its characters inside itself, so a pointer taken
    // earlier could be left dangling.
    std::vector<const char *> result;
    for (const std::string &name : names)
        result.push_back(name.c_str());
    return result;
}

// A report of two records a page.
struct TwoAPage : Generating {
    // Two bands of 138500 fill the 277000 exactly, so every third record opens a page: 5 records
    // give 3 pages, the last with R5 alone. The parameter hides the member of the same name, hence
    // this-> below.
    explicit TwoAPage(int records)
    {
        for (const char *value : numbered(records))
            this->records.data.AppendRecord({value});
        this->records.data.First();
        usePipeline();
        bandWith<TRepDetailBand>(HalfPage);
    }
};

// Answers an empty string when the run ends without an EPrintError, so a comparison with an
// expected message fails then too. Exceptions of other types pass through to the test runner.
std::string messageOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const EPrintError &e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Engine, AReportWithoutRecordsToSkipMakesNoPage)
{
    // A pipeline with no records differs from no pipeline at all: here even the title, which needs
    // no data, stays unprinted, while the same bands without a pipeline would make a page.
    Generating empty;
    empty.usePipeline();
    empty.bandWith<TRepDetailBand>(10000);
    empty.bandWith<TRepTitleBand>(10000, "", "Naslov");
    empty.print();
    EXPECT_TRUE(empty.log.pages.empty());
}

TEST(Engine, WithoutPipelineEveryBandPrintsOnce)
{
    // With no pipeline there is nothing to step through, so the detail band prints a single time
    // between title and summary, and the one page made is already marked as the last.
    Generating plain;
    plain.bandWith<TRepTitleBand>(10000, "", "Naslov");
    plain.bandWith<TRepDetailBand>(10000, "", "Stavka");
    plain.bandWith<TRepSummaryBand>(10000, "", "Ukupno");
    plain.print();
    ASSERT_EQ(plain.log.pages.size(), 1u);
    EXPECT_EQ(plain.log.pages[0].lines(), (std::vector<String>{"Naslov", "Stavka", "Ukupno"}));
    EXPECT_TRUE(plain.log.pages[0].last);
}

TEST(Engine, AReportWithoutDetailPrintsItsBandsOnceAlsoOverARecordSet)
{
    // Only a detail band steps through the records. Without one, the two records must not repeat
    // the header or add a page, so both rounds expect the same three lines.
    for (const bool withPipeline : {false, true}) {
        Generating report({"R1", "R2"});
        if (withPipeline)
            report.usePipeline();
        report.bandWith<TRepTitleBand>(10000, "", "Naslov");
        report.bandWith<TRepHeaderBand>(10000, "", "Zaglavlje");
        report.bandWith<TRepSummaryBand>(10000, "", "Ukupno");
        report.print();
        ASSERT_EQ(report.log.pages.size(), 1u) << withPipeline;
        EXPECT_EQ(report.log.pages[0].lines(), (std::vector<String>{"Naslov", "Zaglavlje", "Ukupno"}));
        EXPECT_TRUE(report.log.pages[0].last);
    }
}

TEST(Engine, ErrorsStopTheRunWithTheirMessage)
{
    testkit::uiApplication();
    {
        Generating noBands;
        EXPECT_EQ(messageOf([&] { noBands.print(); }), "No bands for this report.");
    }
    {
        Generating tall;
        tall.bandWith<TRepDetailBand>(200000);
        // The band of 200000 would fit the usual 277000. Raising the top margin from 10000 to
        // 100000 leaves 297000 - 100000 - 10000 = 187000, which is too little.
        tall.report->PageDef()->mmMarginTop = 100000;
        EXPECT_EQ(messageOf([&] { tall.print(); }), "Band height cannot exceed page height.");
    }
    {
        // Opening this pipeline throws an EDataError. The caller must see an EPrintError with the
        // engine's own message instead, and the text "closed" does not come through.
        class Unopenable : public TRepDSPipeline {
        public:
            using TRepDSPipeline::TRepDSPipeline;
            void InternalOpen() override { throw EDataError("closed"); }
        } pipeline(nullptr);
        // Declared after the pipeline and so destroyed before it: the report holds a pointer to
        // the pipeline and must not outlive it.
        Generating failing;
        failing.bandWith<TRepDetailBand>(10000, "", "x");
        failing.report->SetDataPipeline(&pipeline);
        EXPECT_EQ(messageOf([&] { failing.print(); }), "Could not open DataSet.");
    }
    {
        // A column holds two bands of half a page, so the third record needs column 2, but the
        // position list below has an entry for column 1 only.
        Generating columns({"a", "b", "c"});
        columns.usePipeline();
        columns.report->SetColumns(2);
        columns.bandWith<TRepDetailBand>(HalfPage);
        TStringList positions;
        positions.Add("0");
        columns.report->SetUnits(utMMThousandths);
        columns.report->SetColumnPositions(&positions);
        EXPECT_EQ(messageOf([&] { columns.print(); }), "Unable to find position for column 2.");
    }
    {
        Generating positioned({"a"});
        positioned.usePipeline();
        auto *detail = positioned.bandWith<TRepDetailBand>(10000);
        // The position lies 10000 below the printable height, so a fresh page would have no room
        // for it either, and breaking the page could not help.
        detail->SetmmPrintPosition(PrintableHeight + 10000);
        EXPECT_EQ(messageOf([&] { positioned.print(); }), "PrintPosition exceeds available page space.");
    }
}

TEST(Engine, OnePassMakesTheLastPageAgainWithTheCountKnown)
{
    // Page 3 is started twice, first when the records run out on it and again once the count of 3
    // is known. That makes four starts for three pages, while the log holds page 3 just once.
    TwoAPage report(5);
    int started = 0;
    report.report->OnStartPage = [&](TObject *) { ++started; };
    report.print();
    EXPECT_EQ(report.log.numbers(false), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(started, 4);
    const PageSeen &last = report.log.pages.back();
    EXPECT_TRUE(last.last);
    EXPECT_EQ(last.count, 3);
    EXPECT_EQ(last.lines(), std::vector<String>{"R5"});
    EXPECT_EQ(report.log.pages[0].count, 1);  // the count grows as pages are made
}

TEST(Engine, TwoPassesCountThePagesFirst)
{
    // Seven records fill four pages, and page 3 holds R5 and R6. The log therefore has four pages
    // from the counting pass and a fifth entry for the page asked for.
    TwoAPage report(7);
    report.report->SetPassSetting(psTwoPass);
    report.print(psSinglePage, 3);
    // The counting pass lays out every page; then page 3 is made with the count known.
    EXPECT_EQ(report.log.numbers(false), (std::vector<int>{1, 2, 3, 4, 3}));
    const PageSeen &made = report.log.pages.back();
    EXPECT_TRUE(made.complete);
    EXPECT_FALSE(made.calculating);
    EXPECT_EQ(made.count, 4);
    EXPECT_EQ(made.lines(), (std::vector<String>{"R5", "R6"}));
    // Stops one short of the end, because the last entry is the finished page 3; the entries
    // before it come from the counting pass and must not be complete.
    for (size_t i = 0; i + 1 < report.log.pages.size(); ++i)
        EXPECT_FALSE(report.log.pages[i].complete) << i;
}

TEST(Engine, TheCountingPassOutputsNoPage)
{
    // Pages of the counting pass are left out of the output list. Page 1 already carries the count
    // of 3 here, whereas in a single pass it would carry 1.
    TwoAPage report(5);
    report.report->SetPassSetting(psTwoPass);
    report.print();
    EXPECT_EQ(report.log.numbers(true), (std::vector<int>{1, 2, 3}));
    for (const PageSeen &page : report.log.output()) {
        EXPECT_TRUE(page.complete) << page.no;
        EXPECT_EQ(page.count, 3) << page.no;
    }
}

TEST(Engine, APageListMakesThePagesUpToItsLastAndOutputsTheListedOnes)
{
    // Twenty-four records give twelve pages, so the 20 in the list matches no page and is passed
    // over without an error. Pages 2 and 4 are still made, since the records on them must be gone
    // through to reach later ones, but they are not output.
    TwoAPage report(24);
    report.print(psPageList, 0, {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 20});
    std::vector<int> made;
    for (const PageSeen &page : report.log.pages)
        made.push_back(page.no);
    EXPECT_EQ(made, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(report.log.numbers(true), (std::vector<int>{1, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(Engine, APageLimitEndsTheRun)
{
    // Ten records would fill five pages. The limit ends the run after the second, and OnEndPage
    // firing exactly twice shows that no page is made again afterwards.
    TwoAPage report(10);
    report.report->SetPageLimit(2);
    int ended = 0;
    report.report->OnEndPage = [&](TObject *) { ++ended; };
    report.print();
    EXPECT_EQ(report.log.numbers(true), (std::vector<int>{1, 2}));
    EXPECT_EQ(ended, 2);
}

TEST(Engine, ColumnsThatDoNotFitTheWidthBreakThePage)
{
    TwoAPage report(10);
    report.report->SetColumns(3);
    report.report->PageDef()->mmMarginRight += 50000;  // room for two
    report.print();
    // Two columns of two records put four on a page, so ten records take three pages of 4, 4 and
    // 2.
    ASSERT_EQ(report.log.pages.size(), 3u);
    const PageSeen &first = report.log.pages[0];
    EXPECT_EQ(first.lines(), (std::vector<String>{"R1", "R2", "R3", "R4"}));
    // Records run down a column before moving across: R1 and R2 share a left edge, and R3 stands
    // one column width to the right.
    EXPECT_EQ(first.texts[0].left, first.texts[1].left);
    EXPECT_EQ(first.texts[2].left - first.texts[0].left, report.report->mmColumnWidth());
}

TEST(Engine, AFooterKeptOffTheLastPageLeavesItsSpaceOnlyThere)
{
    // The footer takes 20000 of the 277000, and the 257000 left hold one band of 138500 instead of
    // two, so three records need three pages.
    TwoAPage report(3);
    auto *footer = report.bandWith<TRepFooterBand>(20000, "", "Podnožje");
    footer->SetPrintOnLastPage(false);
    TRepEngine *engine = report.engine();
    const int bottom = 297000 - 10000;
    EXPECT_EQ(engine->GetPageBottom(), bottom - 20000);
    // The engine's state is set by hand here. The footer's space is given up only when LastPage is
    // set and PageNo has reached PageCount: page 2 of 3 ends at 267000, page 3 at 287000.
    engine->LastPage = true;
    engine->PageNo = 2;
    engine->PageCount = 3;
    EXPECT_EQ(engine->GetPageBottom(), bottom - 20000);  // not yet known to be the last
    engine->PageNo = 3;
    EXPECT_EQ(engine->GetPageBottom(), bottom);
    // Cleared before the real run, which has to find the last page for itself.
    engine->LastPage = false;

    // While the pages are laid out none is known to be the last; the last one, made again
    // with the count known, goes without the footer.
    report.print();
    ASSERT_EQ(report.log.pages.size(), 3u);
    EXPECT_EQ(report.log.pages[1].lines(), (std::vector<String>{"R2", "Podnožje"}));
    EXPECT_EQ(report.log.pages[2].lines(), (std::vector<String>{"R3"}));
}

TEST(Engine, APageMadeAgainFromTheCacheIsTheSame)
{
    TwoAPage report(12);
    report.print();
    // A copy, not a reference, because the log is cleared on the next line. Index 3 is page 4,
    // with R7 and R8.
    const PageSeen first = report.log.pages[3];
    report.log.pages.clear();
    report.print(psSinglePage, 4);
    ASSERT_FALSE(report.log.pages.empty());
    const PageSeen again = report.log.pages.back();
    EXPECT_EQ(again.no, 4);
    ASSERT_EQ(again.texts.size(), first.texts.size());
    for (size_t i = 0; i < first.texts.size(); ++i) {
        EXPECT_EQ(again.texts[i].text, first.texts[i].text) << i;
        EXPECT_EQ(again.texts[i].top, first.texts[i].top) << i;
        EXPECT_EQ(again.texts[i].left, first.texts[i].left) << i;
    }
}

TEST(Engine, ACancelStopsTheRunAtTheNextBandAndTheNextRequestStartsAfresh)
{
    // The cancel comes from R3, the first band of page 2. Page 1 is already out by then, page 2
    // never gets there, and R4 is not printed.
    TwoAPage report(10);
    int printed = 0;
    report.report->GetBand(bkDetail, 0)->AfterPrint = [&](TObject *) {
        if (++printed == 3)
            report.report->Cancel();
    };
    report.print();
    EXPECT_EQ(printed, 3);
    EXPECT_EQ(report.log.numbers(true), std::vector<int>{1});
    // With the started state gone, the next print begins again at R1 instead of carrying on after
    // R3, which is why it gives all five pages.
    EXPECT_FALSE(report.engine()->GenerationState & gsReportStarted);

    report.report->GetBand(bkDetail, 0)->AfterPrint = nullptr;
    report.log.pages.clear();
    report.print();
    EXPECT_EQ(report.log.numbers(true), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Engine, PagesFromACutInTheCacheAreMadeAfresh)
{
    // The first run leaves five pages in the cache. Cutting at page 3 keeps 1 and 2, so a request
    // for page 5 makes 3, 4 and 5 again and outputs only the last of them.
    TwoAPage report(10);
    report.print();
    report.log.pages.clear();
    report.report->RegenerateFromPage(3);
    report.print(psSinglePage, 5);
    EXPECT_EQ(report.log.numbers(false), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(report.log.numbers(true), std::vector<int>{5});
    EXPECT_EQ(report.log.pages.back().lines(), (std::vector<String>{"R9", "R10"}));
}

TEST(Engine, AGroupThatStartsNewPagesCanNumberThemAfresh)
{
    // Group A fills page 1 and half of page 2. The change to B opens page 3 although b1 would
    // still fit on page 2, and the numbering starts again at 1.
    Generating report({"GRUPA", "NAZIV"}, {{"A", "a1"}, {"A", "a2"}, {"A", "a3"}, {"B", "b1"}});
    TRepGroup *group = report.group("GRUPA");
    group->SetNewPage(true);
    group->ResetPageNo = true;
    report.usePipeline();
    report.bandWith<TRepDetailBand>(HalfPage);
    report.print();
    ASSERT_EQ(report.log.pages.size(), 3u);
    EXPECT_EQ(report.log.pages[0].pageNo, 1);
    EXPECT_EQ(report.log.pages[1].pageNo, 2);
    EXPECT_EQ(report.log.pages[2].pageNo, 1);
    EXPECT_EQ(report.log.pages[2].lines(), std::vector<String>{"b1"});
    // The page number alone no longer tells pages apart, as the first and third are both 1; the
    // group break number changes with the new group.
    EXPECT_NE(report.log.pages[2].groupBreakNo, report.log.pages[1].groupBreakNo);
}
