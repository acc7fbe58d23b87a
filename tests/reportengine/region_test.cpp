// Regions on real pages: a framed area that grows with what it holds and goes on with it over
// pages, seen in the draw commands and in the PDF printed from them; and regions in a layout:
// children that follow the region, regions that stay out of regions.
#include "commands.h"
#include "pdfwords.h"
#include "printing.h"
#include "stretching.h"

#include "reportengine/repClasUt.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repExport.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repRegion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A region 5 mm down the band, 2 mm in, with a memo 2 mm inside it, which keeps 2 mm free above
// and below it on every page.
struct Framed : Stretching {
    Framed()
    {
        region = component<TRepRegion>(detail);
        region->SetParentWidth(false);
        region->SetBounds(2000, 5000, 100000, 20000);
        region->SetStretch(true);
    }

    // Its lines run ten lines onto a second page; answers how many.
    int memoOverTwoPages()
    {
        TRepMemo *m = memo("R", 1, 7000);
        m->SetBounds(4000, 7000, 90000, 10000);
        m->SetmmOverFlowOffset(2000);
        m->SetmmBottomOffset(2000);
        m->SetRegion(region);
        const int lines = PrintableHeight / lineHeight(m) + 10;
        fill(m, "R", lines);
        return lines;
    }

    TRepRegion *region;
};

const Drawn *frameOf(const std::vector<Drawn> &page)
{
    for (const Drawn &d : page)
        if (d.frame)
            return &d;
    return nullptr;
}

TEST(Region, GrowsWithItsMemoAndItsFrameEnclosesItOnEveryPage)
{
    Framed layout;
    const int lines = layout.memoOverTwoPages();
    const fs::path folder = fs::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine";
    fs::create_directories(folder);
    const fs::path file = folder / "region.pdf";
    // Printed as the report's printer prints, at its resolution.
    TRepExportDevice pdf(nullptr);
    pdf.SetResolution(layout.report->GetPrinter()->GetPixelsPerInch().Y);
    pdf.SetFileName(String(file.string()));
    pdf.SetPublisher(layout.report->Publisher());
    layout.print();

    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_EQ(layout.allLines(), numbered("R", 1, lines));
    for (const auto &page : layout.pages) {
        const Drawn *frame = frameOf(page);
        ASSERT_NE(frame, nullptr);
        const Drawn &memo = page.back();
        EXPECT_NEAR(frame->rect.Left, memo.rect.Left - 2000, 200);
        EXPECT_NEAR(frame->rect.Top, memo.rect.Top - 2000, 200);
        EXPECT_GE(frame->rect.Right, memo.rect.Right);
        EXPECT_NEAR(frame->rect.Bottom, memo.rect.Bottom + 2000, 200);
    }
    // The first frame starts at the region's place, the continuation's at the page's top.
    EXPECT_NEAR(frameOf(layout.pages[0])->rect.Top, PageTop + 5000, 200);
    EXPECT_NEAR(frameOf(layout.pages[1])->rect.Top, PageTop, 200);

    // In the PDF each page's words lie between the frame's top and bottom lines, drawn dark.
    const CommandResult bbox = runCommand("pdftotext -bbox " + file.string() + " -");
    ASSERT_EQ(bbox.code, 0) << "pdftotext (poppler-utils) is needed: scripts/setup installs it";
    const auto words = pagesOf(bbox.output);
    ASSERT_EQ(words.size(), 2u);
    for (size_t p = 0; p < words.size(); ++p) {
        ASSERT_FALSE(words[p].empty());
        EXPECT_EQ(String(words[p].front().text.c_str()), layout.pages[p].back().lines.front());
        const Drawn &frame = *frameOf(layout.pages[p]);
        const double top = points(frame.rect.Top / 1000.0), bottom = points(frame.rect.Bottom / 1000.0);
        EXPECT_LT(top, words[p].front().yMin);
        EXPECT_GT(bottom, words[p].back().yMax);
        // A pixel a point.
        TBitmap picture;
        picture.LoadFromFile(String(pdfPagePicture(file.string(), int(p) + 1, 72, folder)));
        const int x = int(points(frame.rect.Left / 1000.0 + 1));
        const auto darkAround = [&](double y) {
            for (int dy = -1; dy <= 1; ++dy)
                if (grey(picture.Canvas()->Pixel(x, int(y) + dy)) < 128)
                    return true;
            return false;
        };
        EXPECT_TRUE(darkAround(top)) << "page " << p + 1;
        EXPECT_TRUE(darkAround(bottom)) << "page " << p + 1;
        EXPECT_FALSE(darkAround((top + words[p].front().yMin) / 2)) << "page " << p + 1;
    }
}

TEST(Region, ContinuedItReprintsItsFixedChildrenThatAskForIt)
{
    Framed layout;
    auto *heading = layout.component<TRepLabel>(layout.detail);
    heading->SetAutoSize(false);
    heading->SetCaption("Naslov");
    heading->SetBounds(4000, 5500, 30000, 1500);
    heading->SetRegion(layout.region);
    heading->SetReprintOnOverFlow(true);
    layout.memoOverTwoPages();
    layout.print();
    ASSERT_EQ(layout.pages.size(), 2u);
    for (const auto &page : layout.pages) {
        const Drawn *frame = frameOf(page);
        const Drawn *title = Stretching::find(page, "Naslov");
        ASSERT_TRUE(frame && title);
        EXPECT_GE(title->rect.Top, frame->rect.Top);
        EXPECT_LE(title->rect.Bottom, frame->rect.Bottom);
        // The memo goes on below it.
        EXPECT_LE(title->rect.Bottom, page.back().rect.Top);
    }
}

TEST(Region, AStretchingMemoPutIntoItMakesItStretch)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    auto *region = layout.component<TRepRegion>(band);
    auto *label = layout.component<TRepLabel>(band);
    label->SetRegion(region);
    EXPECT_FALSE(region->Stretch());
    auto *memo = layout.component<TRepMemo>(band);
    memo->SetStretch(true);
    memo->SetRegion(region);
    EXPECT_TRUE(region->Stretch());
    EXPECT_EQ(band->PrintHeight(), phDynamic);
    // Its children lie behind it in the band's order, and go with it to another band.
    EXPECT_EQ(band->IndexOfComponent(label), band->IndexOfComponent(region) + 1);
    EXPECT_EQ(band->IndexOfComponent(memo), band->IndexOfComponent(region) + 2);
    auto *other = layout.band<TRepSummaryBand>();
    region->SetBand(other);
    EXPECT_EQ(label->Band(), other);
    EXPECT_EQ(memo->Band(), other);
    EXPECT_EQ(region->ChildCount(), 2);
}

TEST(Region, MovingItMovesItsChildrenAndARegionStaysOutOfRegions)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    band->SetmmHeight(60000);
    auto *region = layout.component<TRepRegion>(band);
    region->SetParentWidth(false);
    region->SetBounds(10000, 10000, 50000, 30000);
    auto *label = layout.component<TRepLabel>(band);
    label->SetAutoSize(false);
    label->SetBounds(12000, 15000, 20000, 5000);
    label->SetRegion(region);
    auto *wide = layout.component<TRepLabel>(band);
    wide->SetRegion(region);
    wide->SetParentWidth(true);
    EXPECT_EQ(wide->mmWidth(), 50000);

    region->SetBounds(15000, 12000, 60000, 30000);
    EXPECT_EQ(label->mmLeft(), 17000);
    EXPECT_EQ(label->mmTop(), 17000);
    EXPECT_EQ(label->mmWidth(), 20000);
    EXPECT_EQ(wide->mmLeft(), 15000);
    EXPECT_EQ(wide->mmWidth(), 60000);

    auto *inner = layout.component<TRepRegion>(band);
    inner->SetRegion(region);
    EXPECT_EQ(inner->Region(), nullptr);
    EXPECT_EQ(region->ChildCount(), 2);
    // Nothing in a region is offered for it to shift with.
    auto *memo = layout.component<TRepMemo>(band);
    memo->SetRegion(region);
    EXPECT_FALSE(IsValidShiftReference(region, memo));
    EXPECT_TRUE(IsValidShiftReference(region, inner));
    delete label;
    EXPECT_EQ(region->ChildCount(), 2);
}

}  // namespace
