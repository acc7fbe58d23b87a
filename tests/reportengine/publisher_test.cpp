// The publisher: requests merged from several devices, answered from the cache or by the
// report, pages handed on, exclusive devices taking turns.
#include "publishing.h"

#include "platform/core/text.h"

#include <gtest/gtest.h>

namespace {

using Numbers = std::vector<int>;
using Texts = std::vector<String>;

// What one device asks for. The list counts only with psPageList, and the page number only with
// psSinglePage.
struct Request {
    TRepPageSettingType setting;
    int pageNo;
    Numbers list;
};

TEST(Publisher, RequestsOfSeveralDevicesMerge)
{
    struct Case {
        const char *what;
        Request first, second;
        TRepPageSettingType merged;
        Texts list;
    };
    // Pairs are tried in the order in which the devices are attached, so all pages with a single
    // page stands here both ways round. The first page counts as page 1 in a list: with page 4 it
    // gives 1 and 4.
    const Case cases[] = {
        {"two single pages make a list", {psSinglePage, 2, {}}, {psSinglePage, 5, {}}, psPageList, {"2", "5"}},
        {"all pages and one page make all pages", {psAllPages, 1, {}}, {psSinglePage, 3, {}}, psAllPages, {}},
        {"one page and all pages make all pages", {psSinglePage, 3, {}}, {psAllPages, 1, {}}, psAllPages, {}},
        {"the first page and page 4 make a list", {psFirstPage, 1, {}}, {psSinglePage, 4, {}}, psPageList, {"1", "4"}},
        {"the same page twice stays one page", {psSinglePage, 2, {}}, {psSinglePage, 2, {}}, psSinglePage, {}},
        {"a list gains a page it lacks", {psPageList, 1, {1, 3}}, {psSinglePage, 5, {}}, psPageList, {"1", "3", "5"}},
        {"the last page does not change", {psLastPage, 1, {}}, {psSinglePage, 2, {}}, psLastPage, {}},
    };
    for (const Case &c : cases) {
        MiniReport report;
        RecordingDevice one(nullptr), two(nullptr);
        one.ask(c.first.setting, c.first.pageNo, c.first.list);
        two.ask(c.second.setting, c.second.pageNo, c.second.list);
        one.SetPublisher(&report.publisher);
        two.SetPublisher(&report.publisher);
        report.publisher.Publish();
        EXPECT_EQ(report.lastSetting, c.merged) << c.what;
        // The list means something only when the merged request is a list.
        if (c.merged == psPageList) {
            EXPECT_EQ(report.lastList, c.list) << c.what;
        }
    }
}

TEST(Publisher, ASecondRunOfAllPagesComesFromTheCache)
{
    MiniReport report;
    // Caching has to be on before the first run, or the second one would have nothing to draw on.
    report.publisher.SetCachePages(true);
    RecordingDevice device(nullptr);
    device.SetPublisher(&report.publisher);
    report.publisher.Publish();
    EXPECT_EQ(report.requests, 1);
    EXPECT_TRUE(report.publisher.LastPageKnown());
    EXPECT_EQ(report.publisher.LastPageNo(), 3);

    // Cleared so that the numbers below belong to the second run alone; `jobs` is not cleared and
    // therefore counts both.
    device.received.clear();
    report.publisher.Publish();
    // Still one request: the report was not asked again, yet the device got every page.
    EXPECT_EQ(report.requests, 1);
    EXPECT_EQ(device.received, (Numbers{1, 2, 3}));
    EXPECT_EQ(device.jobs, 2);
}

TEST(Publisher, APageListTheCacheLacksAPageOfIsMadeWhole)
{
    MiniReport report;
    report.pages = 5;
    report.publisher.SetCachePages(true);
    RecordingDevice device(nullptr);
    device.SetPublisher(&report.publisher);
    device.ask(psSinglePage, 2);
    report.publisher.Publish();  // pages 1 and 2 are made and cached
    device.drawn.clear();
    // Page 2 is in the cache and page 4 is not. The cache does not answer in part: the report is
    // asked a second time, and the device draws both pages from that run.
    device.ask(psPageList, 1, {2, 4});
    device.RequestPages();
    EXPECT_EQ(report.requests, 2);
    EXPECT_EQ(device.drawn, (Numbers{2, 4}));
}

TEST(Publisher, CachedPagesLearnTheFinalPageCount)
{
    MiniReport report;
    report.pages = 9;
    // Pages 1 to 8 believe that there are 8 pages, and only page 9 knows of 9. The cached copies
    // of the earlier pages have to be corrected once the last one arrives.
    report.countOf = [](int page) { return page < 9 ? 8 : 9; };
    report.publisher.SetCachePages(true);
    RecordingDevice device(nullptr);
    device.SetPublisher(&report.publisher);
    report.publisher.Publish();
    // Stops here if a page is missing, because the loop uses each cached page without a null
    // check.
    ASSERT_EQ(report.publisher.CachedPageCount(), 9);
    for (int n = 1; n <= 9; ++n) {
        TRepPage *cached = report.publisher.CachedPage(n);
        EXPECT_EQ(cached->AbsolutePageCount, 9) << n;
        EXPECT_EQ(cached->PageCount, 9) << n;
        // The correction reaches the text already laid out on the page, not just the page's
        // counters.
        EXPECT_EQ(dynamic_cast<TRepDrawText *>(cached->DrawCommands(0))->Text, "Page " + IntToStr(n) + " of 9");
    }
}

TEST(Publisher, PagesMadeOnlyToCountReachTheDevicesButAreNeitherDrawnNorCached)
{
    MiniReport report;
    report.publisher.SetCachePages(true);
    // Marks page 2 alone as made for counting, with drawn pages on either side of it.
    report.adjust = [](TRepPage &page) { page.Calculating = page.AbsolutePageNo == 2; };
    RecordingDevice device(nullptr);
    device.SetPublisher(&report.publisher);
    report.publisher.Publish();
    EXPECT_EQ(device.received, (Numbers{1, 2, 3}));
    EXPECT_EQ(device.drawn, (Numbers{1, 3}));
    EXPECT_EQ(report.publisher.CachedPage(2), nullptr);
    EXPECT_NE(report.publisher.CachedPage(3), nullptr);
}

TEST(Publisher, ADeviceDrawsTheListedPagesWithinThePage)
{
    MiniReport report;
    report.pages = 4;
    RecordingDevice device(nullptr);
    device.ask(psPageList, 1, {1, 3});
    device.SetPublisher(&report.publisher);
    report.publisher.Publish();
    // The device is handed all four pages and picks out the listed ones itself.
    EXPECT_EQ(device.received, (Numbers{1, 2, 3, 4}));
    EXPECT_EQ(device.drawn, (Numbers{1, 3}));
    // The command beyond the page's width is not drawn.
    EXPECT_EQ(device.commandsDrawnAt, (Numbers{1000, 1000}));
    // Drawing does not use the list up; the request stands for a later run.
    EXPECT_EQ(device.PageList()->Count(), 2);
    EXPECT_TRUE(device.RequestOpen());
}

TEST(Publisher, APagePublishedTwiceIsCachedOnce)
{
    TRepPublisher publisher(nullptr);
    publisher.SetCachePages(true);
    for (int i = 0; i < 2; ++i) {
        // Each round publishes a new page object with the same number, so the cache must recognise
        // a page by its number and not by its address.
        TRepPage page(nullptr);
        fillPage(page, 7, 7, true);
        publisher.PublishPage(&page);
    }
    EXPECT_EQ(publisher.CachedPageCount(), 1);
}

TEST(Publisher, ExclusiveDevicesOfAGroupTakeTurns)
{
    TRepPublisher publisher(nullptr);
    RecordingDevice first(nullptr), second(nullptr), other(nullptr);
    first.SetExclusiveInGroup(true);
    second.SetExclusiveInGroup(true);
    first.SetPublisher(&publisher);
    other.SetPublisher(&publisher);
    second.SetPublisher(&publisher);
    // Attaching `second` pushed `first` out, as both are exclusive in the same group; `other` is
    // not exclusive and stays.
    EXPECT_EQ(publisher.Devices(), (std::vector<TRepDevice *>{&other, &second}));
    second.SetPublisher(nullptr);
    // When `second` leaves, `first` gets its turn back and joins at the end of the list.
    EXPECT_EQ(publisher.Devices(), (std::vector<TRepDevice *>{&other, &first}));
    // Group settings do not change while the device has a publisher.
    first.SetGroupName("printers");
    EXPECT_EQ(first.GroupName(), "");
}

TEST(Publisher, DevicesAndPublishersLetGoOfEachOther)
{
    // On the heap, so that the publisher can be destroyed while `kept` lives on.
    auto publisher = std::make_unique<TRepPublisher>(nullptr);
    RecordingDevice kept(nullptr);
    int changes = 0;
    kept.OnPublisherChange = [&](TObject *) { ++changes; };
    kept.SetPublisher(publisher.get());
    {
        // Goes at the end of the block while still attached, and has to take itself off the
        // publisher's list.
        RecordingDevice gone(nullptr);
        gone.SetPublisher(publisher.get());
    }
    EXPECT_EQ(publisher->Devices(), (std::vector<TRepDevice *>{&kept}));
    publisher.reset();
    EXPECT_EQ(kept.Publisher(), nullptr);
    // One change for attaching and one for the publisher's end.
    EXPECT_EQ(changes, 2);
}

TEST(Publisher, AFailedCycleLeavesThePublisherReadyForTheNext)
{
    MiniReport report;
    RecordingDevice device(nullptr);
    device.SetPublisher(&report.publisher);
    // Breaks the cycle in the middle, while the first page is being made.
    report.adjust = [](TRepPage &) { throw EPrintError("disk full"); };
    EXPECT_THROW(report.publisher.Publish(), EPrintError);
    report.adjust = nullptr;
    report.publisher.Publish();
    // The second Publish() asks the report anew instead of taking the broken cycle for one still
    // running.
    EXPECT_EQ(report.requests, 2);
    // Nothing from the failed cycle was drawn, so the pages appear once each.
    EXPECT_EQ(device.drawn, (Numbers{1, 2, 3}));
}

}  // namespace
