// Records and group breaks as the printout shows them: which record each header and footer
// shows, masters without details, and the data set left where it stood.
#include "generating.h"

#include "platform/db/fields.h"

#include <gtest/gtest.h>

namespace {

// Each kind of band prints at its own left edge, so that a page reads as "band:record".
struct Grouped : Generating {
    Grouped()
        : Generating({"GRUPA", "PODGRUPA", "NAZIV"},
                     {{"A", "x", "a1"}, {"A", "x", "a2"}, {"A", "y", "a3"}, {"B", "y", "b1"}, {"B", "y", "b2"}})
    {
        // The outer group is created before the inner one, and the expected printouts nest them in
        // that order: H1 before H2 on the way in, F2 before F1 on the way out.
        outer = group("GRUPA");
        inner = group("PODGRUPA");
        usePipeline();
        // The left edges are steps of 20000 in the order of the names table in printed(). A new
        // band needs both the next step here and an entry there.
        place(outer->HeaderBand(), 0);
        place(inner->HeaderBand(), 20000);
        place(band<TRepDetailBand>(), 40000);
        place(inner->FooterBand(), 60000);
        place(outer->FooterBand(), 80000);
    }

    // Gives the band the height of its one text and moves that text to the edge that identifies
    // the band. The text shows NAZIV, so each printed line also names the record current at that
    // moment.
    void place(TRepBand *b, int left)
    {
        b->SetmmHeight(5000);
        text(b, 0, 5000, "NAZIV")->SetmmLeft(left);
    }

    std::vector<String> printed() const
    {
        static const char *names[] = {"H1", "H2", "D", "F2", "F1"};
        std::vector<String> result;
        // Turns a position back into a band name. Printed edges lie 10000 to the right of those
        // given to place(), so the detail text placed at 40000 is seen at 50000, and (50000 -
        // 10000) / 20000 = 2 gives "D".
        for (const PageSeen &page : log.output())
            for (const PrintedText &t : page.texts)
                result.push_back(String(names[(t.left - 10000) / 20000]) + ":" + t.text);
        return result;
    }

    TRepGroup *outer;
    TRepGroup *inner;
};

}  // namespace

// A break is noticed only when the next record differs, yet the footer must still show the record
// before it. At the change from a2 to a3 the inner footer prints a2 and the new inner header a3.
TEST(Traversal, FootersShowTheLastRecordOfTheirGroupAndHeadersTheFirstOfTheNext)
{
    Grouped report;
    report.print();
    // The inner group breaks with the outer one, though its value stays "y".
    EXPECT_EQ(report.printed(),
              (std::vector<String>{"H1:a1", "H2:a1", "D:a1", "D:a2", "F2:a2", "H2:a3", "D:a3", "F2:a3", "F1:a3",
                                   "H1:b1", "H2:b1", "D:b1", "D:b2", "F2:b2", "F1:b2"}));
    // Two outer groups, A and B, and three inner ones: A/x, A/y and B/y. Counting changes of
    // PODGRUPA alone would give only two inner groups.
    EXPECT_EQ(report.outer->BreakNo, 2);
    EXPECT_EQ(report.inner->BreakNo, 3);
}

TEST(Traversal, TheDataSetStandsWhereItStoodBeforePrinting)
{
    Grouped report;
    // Moves to the third record, a3. Printing then runs through all five, so finding a3 again
    // shows that the position was restored and not left at either end.
    report.records.data.MoveBy(2);
    report.print();
    EXPECT_EQ(report.records.data.FieldByName("NAZIV")->AsString(), "a3");
}

TEST(Traversal, APageFooterShowsTheLastRecordPrintedOnItsPage)
{
    Generating report({"R1", "R2", "R3", "R4", "R5"});
    report.usePipeline();
    // Two bands of 130000 and the footer of 10000 share a page, so five records fall 2, 2 and 1 on
    // three pages. The last line of each page is the footer's, repeating the record above it and
    // not the one that opens the next page.
    report.bandWith<TRepDetailBand>(130000);
    report.bandWith<TRepFooterBand>(10000);
    report.print();
    ASSERT_EQ(report.log.pages.size(), 3u);
    EXPECT_EQ(report.log.pages[0].lines(), (std::vector<String>{"R1", "R2", "R2"}));
    EXPECT_EQ(report.log.pages[1].lines(), (std::vector<String>{"R3", "R4", "R4"}));
    EXPECT_EQ(report.log.pages[2].lines(), (std::vector<String>{"R5", "R5"}));
}

TEST(Traversal, AMasterWithoutDetailsIsPassedOverAndNotCounted)
{
    Generating report({"M1", "M2", "M3"});
    Records details({"MASTER", "NAZIV"}, {{"M1", "d1"}, {"M1", "d2"}, {"M3", "d3"}});
    TMemDataSet &masters = report.records.data;
    // The filter joins the two sets: a detail row is accepted when its MASTER equals the NAZIV of
    // the master record current at that moment. M1 has two rows, M3 one and M2 none.
    details.data.SetOnFilterRecord([&](TDataSet *, bool &accept) {
        accept = details.data.FieldByName("MASTER")->AsString() == masters.FieldByName("NAZIV")->AsString();
    });
    details.data.SetFiltered(true);
    // The filter depends on the master's position, which the detail set does not watch. Switching
    // it off and on after each move has the rows chosen anew for the new master.
    masters.AfterScroll = [&](TDataSet *) {
        details.data.SetFiltered(false);
        details.data.SetFiltered(true);
    };
    // Two masters in the range: the empty one does not count.
    report.records.pipeline.SetRangeEnd(reCount);
    // With a count of two, M1 and M3 use up the range. If the empty M2 counted, printing would end
    // before M3 and d3 would be absent.
    report.records.pipeline.SetRangeEndCount(2);
    report.usePipeline();
    auto *detail = report.band<TRepDetailBand>();
    detail->SetmmHeight(5000);
    // The report walks the masters while this band and its text take the detail pipeline, so the
    // band repeats for each detail row of the current master.
    detail->SetDataPipeline(&details.pipeline);
    report.text(detail, 0, 5000, "NAZIV")->SetDataPipeline(&details.pipeline);
    report.print();
    ASSERT_EQ(report.log.pages.size(), 1u);
    EXPECT_EQ(report.log.pages[0].lines(), (std::vector<String>{"d1", "d2", "d3"}));
}

TEST(Traversal, AGroupFooterPushedToTheNextPageHasItsGroupHeaderAgain)
{
    Generating report({"GRUPA", "NAZIV"}, {{"A", "a1"}, {"A", "a2"}, {"B", "b1"}});
    TRepGroup *group = report.group("GRUPA");
    report.usePipeline();
    group->HeaderBand()->SetmmHeight(5000);
    report.text(group->HeaderBand(), 0, 5000, "GRUPA");
    // The header of 5000 and two details of 130000 come to 265000, and the footer's 20000 no
    // longer fits below them. It moves to page two, where group A's header is printed again above
    // it, before group B starts.
    report.bandWith<TRepDetailBand>(130000);
    group->FooterBand()->SetmmHeight(20000);
    report.text(group->FooterBand(), 0, 5000, "", "Kraj");
    report.print();
    ASSERT_EQ(report.log.pages.size(), 2u);
    EXPECT_EQ(report.log.pages[0].lines(), (std::vector<String>{"A", "a1", "a2"}));
    EXPECT_EQ(report.log.pages[1].lines(), (std::vector<String>{"A", "Kraj", "B", "b1", "Kraj"}));
}

TEST(Traversal, AFooterWithoutRoomBelowItsGroupsLastRecordEndsTheGroupOnTheNextPage)
{
    // The page layout must be the same whether the report is run in one pass or in two.
    for (const TRepPassSettingType passes : {psOnePass, psTwoPass}) {
        Generating report({"GRUPA", "NAZIV"}, {{"A", "a1"}, {"A", "a2"}, {"B", "b1"}});
        TRepGroup *group = report.group("GRUPA");
        report.usePipeline();
        report.report->SetPassSetting(passes);
        // The page header readies the record for its own texts, as a detail does.
        report.bandWith<TRepHeaderBand>(5000, "", "Zaglavlje");
        group->HeaderBand()->SetmmHeight(5000);
        report.text(group->HeaderBand(), 0, 5000, "GRUPA");
        // Page header, group header and two details come to 270000, which leaves no room for the
        // footer of 20000. Although b1 is the next record by then, page two must open with "A"
        // above the pushed footer, not with "B".
        report.bandWith<TRepDetailBand>(130000);
        group->FooterBand()->SetmmHeight(20000);
        report.text(group->FooterBand(), 0, 5000, "", "Kraj");
        report.print();
        const std::vector<PageSeen> pages = report.log.output();
        ASSERT_EQ(pages.size(), 2u) << passes;
        EXPECT_EQ(pages[0].lines(), (std::vector<String>{"Zaglavlje", "A", "a1", "a2"}));
        EXPECT_EQ(pages[1].lines(), (std::vector<String>{"Zaglavlje", "A", "Kraj", "B", "b1", "Kraj"}));
    }
}
