// Bands on pages: where each kind prints, when it moves to the next page, and how a band whose
// content does not fit goes on.
#include "generating.h"

#include <gtest/gtest.h>

namespace {

constexpr int Top = 10000;  // the top margin

std::vector<int> tops(const PageSeen &page)
{
    std::vector<int> result;
    for (const PrintedText &t : page.texts)
        result.push_back(t.top);
    return result;
}

std::vector<size_t> textsPerPage(const PageLog &log)
{
    std::vector<size_t> result;
    for (const PageSeen &page : log.output())
        result.push_back(page.texts.size());
    return result;
}

// A detail band that puts a text of its own at its top, as a band's own drawing would.
class Underlay : public TRepDetailBand {
public:
    using TRepDetailBand::TRepDetailBand;

protected:
    void DrawBandToPage(TRepPage *Page) override
    {
        auto *text = new TRepDrawText(nullptr);
        text->Text = "Podloga";
        text->Top = BandPrintRect().Top;
        text->SetPage(Page);
    }
};

}  // namespace

TEST(BandGeneration, ABandDrawsWhatIsItsOwnBeforeItsComponents)
{
    Generating report({"a", "b"});
    report.usePipeline();
    auto *detail = report.band<Underlay>();
    detail->SetmmHeight(5000);
    report.text(detail, 0, 5000, "NAZIV");
    report.print();
    ASSERT_EQ(report.log.output().size(), 1u);
    EXPECT_EQ(report.log.output()[0].lines(), (std::vector<String>{"Podloga", "a", "Podloga", "b"}));
}

TEST(BandGeneration, AStaticBandThatDoesNotFitStartsTheNextPage)
{
    Generating report({"a", "b"});
    report.usePipeline();
    report.bandWith<TRepTitleBand>(200000, "", "Naslov");
    report.bandWith<TRepDetailBand>(100000);
    report.print();
    ASSERT_EQ(report.log.pages.size(), 2u);
    EXPECT_EQ(report.log.pages[0].lines(), std::vector<String>{"Naslov"});
    EXPECT_EQ(report.log.pages[1].lines(), (std::vector<String>{"a", "b"}));
    EXPECT_EQ(tops(report.log.pages[1]), (std::vector<int>{Top, Top + 100000}));
}

TEST(BandGeneration, PrintCountPutsAtMostSoManyRecordsOnAPage)
{
    std::vector<Records::Row> rows(25, Records::Row{"x"});
    Generating report({"NAZIV"}, rows);
    report.usePipeline();
    report.bandWith<TRepDetailBand>(5000)->SetPrintCount(10);
    report.print();
    EXPECT_EQ(textsPerPage(report.log), (std::vector<size_t>{10, 10, 5}));
}

TEST(BandGeneration, ADetailPrintPositionPlacesTheFirstDetailOfEachPage)
{
    // Below the current position: the first detail of every page moves down to it.
    Generating below({"a", "b", "c"});
    below.usePipeline();
    below.bandWith<TRepDetailBand>(100000)->SetmmPrintPosition(50000);
    below.print();
    ASSERT_EQ(below.log.pages.size(), 2u);
    EXPECT_EQ(tops(below.log.pages[0]), (std::vector<int>{50000, 150000}));
    EXPECT_EQ(tops(below.log.pages[1]), std::vector<int>{50000});

    // Above it: the detail goes to the next page and prints at the position there.
    Generating above({"a"});
    above.usePipeline();
    above.bandWith<TRepTitleBand>(60000, "", "Naslov");
    above.bandWith<TRepDetailBand>(10000)->SetmmPrintPosition(30000);
    above.print();
    ASSERT_EQ(above.log.pages.size(), 2u);
    EXPECT_EQ(above.log.pages[0].lines(), std::vector<String>{"Naslov"});
    EXPECT_EQ(tops(above.log.pages[1]), std::vector<int>{30000});

    // Above it on the next page too: there it prints where it stands.
    Generating again({"a"});
    again.usePipeline();
    again.bandWith<TRepTitleBand>(60000, "", "Naslov");
    again.bandWith<TRepHeaderBand>(40000, "", "Zaglavlje");
    again.bandWith<TRepDetailBand>(10000)->SetmmPrintPosition(30000);
    again.print();
    ASSERT_EQ(again.log.pages.size(), 2u);
    EXPECT_EQ(tops(again.log.pages[1]), (std::vector<int>{Top, Top + 40000}));
}

TEST(BandGeneration, GroupsStartNewPagesByChoiceOrWhenTooLittleSpaceIsLeft)
{
    const std::vector<Records::Row> rows{{"A", "a1"}, {"A", "a2"}, {"B", "b1"}, {"C", "c1"}};
    Generating newPage({"GRUPA", "NAZIV"}, rows);
    TRepGroup *group = newPage.group("GRUPA");
    group->SetNewPage(true);
    newPage.usePipeline();
    newPage.bandWith<TRepDetailBand>(10000);
    newPage.print();
    ASSERT_EQ(newPage.log.pages.size(), 3u);
    EXPECT_EQ(newPage.log.pages[0].lines(), (std::vector<String>{"a1", "a2"}));
    EXPECT_EQ(newPage.log.pages[1].lines(), std::vector<String>{"b1"});

    // Details of 100000: after two of them 77000 is left, less than the threshold.
    Generating threshold({"GRUPA", "NAZIV"}, rows);
    TRepGroup *tight = threshold.group("GRUPA");
    threshold.report->SetUnits(utMMThousandths);
    tight->SetNewPageThreshold(80000);
    threshold.usePipeline();
    threshold.bandWith<TRepDetailBand>(100000);
    threshold.print();
    ASSERT_EQ(threshold.log.pages.size(), 2u);
    EXPECT_EQ(threshold.log.pages[0].lines(), (std::vector<String>{"a1", "a2"}));
    EXPECT_EQ(threshold.log.pages[1].lines(), (std::vector<String>{"b1", "c1"}));
}

TEST(BandGeneration, PageAndReportBandsKeepToTheirPages)
{
    Generating report({"a", "b", "c", "d", "e"});
    report.usePipeline();
    auto *title = report.bandWith<TRepTitleBand>(10000, "", "Naslov");
    title->SetNewPage(true);
    report.bandWith<TRepHeaderBand>(10000, "", "Zaglavlje")->SetPrintOnFirstPage(false);
    report.bandWith<TRepDetailBand>(130000);
    report.bandWith<TRepSummaryBand>(10000, "", "Ukupno");
    report.print();
    ASSERT_EQ(report.log.pages.size(), 4u);
    EXPECT_EQ(report.log.pages[0].lines(), std::vector<String>{"Naslov"});
    EXPECT_EQ(report.log.pages[1].lines(), (std::vector<String>{"Zaglavlje", "a", "b"}));
    EXPECT_EQ(report.log.pages[3].lines(), (std::vector<String>{"Zaglavlje", "e", "Ukupno"}));
}

TEST(BandGeneration, ABandWhoseContentDoesNotFitGoesOnOnTheNextPages)
{
    Generating report;
    auto *detail = report.band<TRepDetailBand>();
    detail->SetmmHeight(20000);
    auto *label = report.text(detail, 0, 5000, "", "Opis");
    label->SetReprintOnOverFlow(true);
    report.text(detail, 0, 5000, "", "Jednom")->SetmmLeft(50000);
    detail->SetPrintHeight(phDynamic);
    auto *lines = new Lines(&report.form, 120, 5000);
    lines->SetBounds(0, 5000, 10000, 5000);
    lines->SetBand(detail);
    report.print();
    ASSERT_EQ(report.log.pages.size(), 3u);
    EXPECT_EQ(report.log.pages[0].lines(), (std::vector<String>{"Opis", "Jednom", "1-54"}));
    EXPECT_EQ(report.log.pages[1].lines(), (std::vector<String>{"Opis", "55-109"}));
    EXPECT_EQ(report.log.pages[2].lines(), (std::vector<String>{"Opis", "110-120"}));
}

namespace {

// Records of two groups, A and B, in a report that gives up after ten pages.
struct PageFaultGroups : Generating {
    PageFaultGroups() : Generating({"GRUPA", "NAZIV"}, {{"A", "a1"}, {"B", "b1"}})
    {
        group = this->Generating::group("GRUPA");
        usePipeline();
        log.OnReceivePage = [this](TObject *, TRepPage *) {
            if (log.pages.size() >= 10)
                report->Cancel();
        };
    }

    // The group's header with its value, the detail, and the footer of the height with "Kraj"
    // at its top.
    void bands(int headerHeight, int footerHeight)
    {
        group->HeaderBand()->SetmmHeight(headerHeight);
        text(group->HeaderBand(), 0, 10000, "GRUPA");
        bandWith<TRepDetailBand>(10000);
        group->FooterBand()->SetmmHeight(footerHeight);
        text(group->FooterBand(), 0, 10000, "", "Kraj");
    }

    std::vector<std::vector<String>> pageLines() const
    {
        std::vector<std::vector<String>> result;
        for (const PageSeen &page : log.output())
            result.push_back(page.lines());
        return result;
    }

    TRepGroup *group;
};

}  // namespace

TEST(BandGeneration, AGroupOnANewPageStartsRightAfterAPageItsFooterFilled)
{
    // The footer fills the page to its bottom, or leaves less room than the next header needs:
    // either way the next group's page is the very next one.
    for (const int footer : {167000, 160000}) {
        PageFaultGroups report;
        report.group->SetNewPage(true);
        report.bands(100000, footer);
        report.print();
        EXPECT_EQ(report.pageLines(), (std::vector<std::vector<String>>{{"A", "a1", "Kraj"}, {"B", "b1", "Kraj"}}))
            << footer;
    }
}

TEST(BandGeneration, ABandThatKeepsItsHeightButNeverFitsPrintsOnceCutAtThePagesBottom)
{
    // 270 mm below a page header of 20 mm and the group's header of 10 mm: 247 mm is all any
    // page has. Its text at 260 mm is cut off; the rest of the report prints.
    PageFaultGroups report;
    report.bandWith<TRepHeaderBand>(20000, "", "Zaglavlje");
    report.bands(10000, 270000);
    report.text(report.group->FooterBand(), 260000, 10000, "", "Dno");
    report.print();
    EXPECT_EQ(report.pageLines(), (std::vector<std::vector<String>>{{"Zaglavlje", "A", "a1"},
                                                                    {"Zaglavlje", "A", "Kraj"},
                                                                    {"Zaglavlje", "B", "b1"},
                                                                    {"Zaglavlje", "B", "Kraj"}}));
    EXPECT_EQ(tops(report.log.output()[1]), (std::vector<int>{Top, Top + 20000, Top + 30000}));
}

TEST(BandGeneration, AGroupHeaderWhosePositionThePageHeaderPassedMovesOnOnceThenPrintsWhereItStands)
{
    // Its position, 30 mm, lies within the page header's 40 mm on every page: it goes on to the
    // next page once and prints there below the page header, group after group.
    for (const bool reprint : {false, true}) {
        PageFaultGroups report;
        report.group->SetReprintOnSubsequentPage(reprint);
        report.bandWith<TRepHeaderBand>(40000, "", "Zaglavlje");
        report.bands(10000, 10000);
        report.group->HeaderBand()->SetmmPrintPosition(30000);
        report.print();
        EXPECT_EQ(report.pageLines(),
                  (std::vector<std::vector<String>>{
                      {"Zaglavlje"}, {"Zaglavlje", "A", "a1", "Kraj"}, {"Zaglavlje", "B", "b1", "Kraj"}}))
            << reprint;
    }
}
