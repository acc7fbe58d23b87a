// Sub-reports: a report of its own printed inside a band as a growing block, as a fixed box or as
// pages of its own between the parent's; drill-down in the preview; pages made again from the
// cache; a section printed as a job of its own on the test scheduler's queue; the stored layout,
// the design menu and the registration; the designer's window reaching the child reports;
// layouts that would nest templates or make pages without end.
#include "commandlog.h"
#include "previewing.h"
#include "printing.h"
#include "stretching.h"

#include "platform/core/files.h"
#include "platform/testkit/temproots.h"
#include "platform/testkit/testcups.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/menus.h"
#include "reportengine/repCmpReg.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repLang.h"
#include "reportengine/repRegion.h"
#include "reportengine/repSubRpt.h"
#include "reportengine/repViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int SubRowHeight = 10000;

// A parent over its records (NAZIV) whose detail band holds the record's name and, below it, a
// sub-report whose child lists rows r1 … rN of its own records, a row 10 mm high.
struct WithSubReport : Generating {
    WithSubReport(std::initializer_list<const char *> parentRows, int childRows, TRepPrintBehaviorType behavior)
        : Generating(parentRows), childRecords(std::initializer_list<const char *>{})
    {
        for (int i = 1; i <= childRows; ++i)
            childRecords.data.AppendRecord(std::vector<Variant>{Variant(String("r" + IntToStr(i)))});
        childRecords.data.First();
        usePipeline();
        detail = band<TRepDetailBand>();
        detail->SetmmHeight(10000);
        detail->SetPrintHeight(phDynamic);
        // A data text of the engine's own, which goes on to the next page when it does not fit.
        name = component<TRepDBText>(detail, "Naziv");
        name->SetBounds(0, 0, 50000, 5000);
        name->SetDataPipeline(&records.pipeline);
        name->SetDataField("NAZIV");
        sub = component<TRepSubReport>(detail, "Podizvjestaj");
        sub->SetPrintBehavior(behavior);
        sub->SetBounds(0, 5000, 190000, 5000);
        child = sub->Report();
        child->SetDataPipeline(&childRecords.pipeline);
        childDetail = childBand<TRepDetailBand>(SubRowHeight);
        auto *row = new DataText(&form);
        row->SetBand(childDetail);
        row->SetBounds(20000, 0, 50000, SubRowHeight);
        row->SetDataPipeline(&childRecords.pipeline);
        row->SetDataField("NAZIV");
    }

    template <typename Band>
    Band *childBand(int height, const String &caption = String())
    {
        auto *b = new Band(&form);
        b->SetReport(child);
        b->SetmmHeight(height);
        if (!caption.IsEmpty()) {
            auto *t = new DataText(&form);
            t->SetBand(b);
            t->SetBounds(0, 0, 100000, height);
            t->SetText(caption);
        }
        return b;
    }

    Records childRecords;
    TRepDetailBand *detail;
    TRepDBText *name;
    TRepSubReport *sub;
    TRepChildReport *child;
    TRepDetailBand *childDetail;
};

std::vector<String> subRows(int from, int to) { return numbered("r", from, to); }

std::vector<String> operator+(std::vector<String> a, const std::vector<String> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- child ------------------------------------------------------------------------------------

TEST(SubReportChild, GrowsDownItsBandAndGoesOnOnTheNextPageWithTheChildsNextPage)
{
    WithSubReport layout({"A", "B"}, 40, pbChild);
    // A child that grows inside its parent's pages prints no page bands of its own.
    layout.childBand<TRepHeaderBand>(5000, "Zaglavlje dijela");
    layout.print();

    const auto pages = layout.log.output();
    ASSERT_EQ(pages.size(), 3u);
    std::vector<String> all;
    for (const PageSeen &page : pages)
        all = all + page.lines();
    EXPECT_EQ(all, std::vector<String>{"A"} + subRows(1, 40) + std::vector<String>{"B"} + subRows(1, 40));
    // The rows stand under the record's name, one after another, and start at the top of the
    // next page where the child goes on.
    const PageSeen &first = pages[0];
    ASSERT_GE(first.texts.size(), 3u);
    EXPECT_EQ(first.texts[1].top, PageTop + 5000);
    EXPECT_EQ(first.texts[1].left, 20000 + 10000);
    EXPECT_EQ(first.texts[2].top, PageTop + 5000 + SubRowHeight);
    EXPECT_EQ(first.lines().back(), "r27");
    EXPECT_EQ(pages[1].texts[0].text, "r28");
    EXPECT_EQ(pages[1].texts[0].top, PageTop);
    for (const PageSeen &page : pages)
        for (const PrintedText &t : page.texts)
            EXPECT_LE(t.top + SubRowHeight, PageTop + PrintableHeight) << t.text.toUtf8();
}

TEST(SubReportChild, AChildThatCannotPrintEndsItselfAndTheParentPrintsOn)
{
    WithSubReport layout({"A", "B"}, 3, pbChild);
    // A print position below any page the child can have: the child's engine fails at once.
    layout.childDetail->SetmmPrintPosition(400000);
    // Where the child would go on over endless pages, the parent stops at five.
    layout.report->SetPageLimit(5);
    layout.print();
    const auto pages = layout.log.output();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines(), (std::vector<String>{"A", "B"}));
}

TEST(SubReportChild, PagesMadeAgainFromTheCacheEqualTheFirstMakingCommandByCommand)
{
    WithSubReport layout({"A", "B"}, 40, pbChild);
    CommandLog log(nullptr);
    log.SetPublisher(layout.report->Publisher());
    layout.print();
    const auto first = log.pages;
    ASSERT_EQ(first.size(), 3u);
    // As the preview asks for them going back: each page alone, from the state the page before
    // left in the cache.
    for (int page : {3, 2, 1, 2}) {
        SCOPED_TRACE(page);
        log.pages.clear();
        log.SetPageSetting(psSinglePage);
        log.SetPageNo(page);
        layout.print(psSinglePage, page);
        ASSERT_EQ(log.pages.size(), 1u);
        EXPECT_EQ(log.pages[0], first[size_t(page - 1)]);
    }
}

// --- fixed ------------------------------------------------------------------------------------

TEST(SubReportFixed, ShowsTheFirstPageOfItsChildCutToItsSizeAndMovesWhenItDoesNotFit)
{
    WithSubReport layout({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"}, 10, pbFixed);
    layout.sub->SetBounds(0, 5000, 190000, 15000);
    // A box shows a page as it is: with its header.
    layout.childBand<TRepHeaderBand>(5000, "Zaglavlje");
    layout.print();

    const auto pages = layout.log.output();
    ASSERT_EQ(pages.size(), 2u);
    // A record takes 20 mm: 13 fit on 277 mm; the 14th name still fits, its box goes on.
    const std::vector<String> box{"Zaglavlje", "r1"};
    std::vector<String> firstPage;
    for (const char *name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"})
        firstPage = firstPage + std::vector<String>{name} + box;
    EXPECT_EQ(pages[0].lines(), firstPage + std::vector<String>{"N"});
    EXPECT_EQ(pages[1].lines(), box);
    // The box is 15 mm: the header and one row; the second row lies beyond it.
    EXPECT_EQ(pages[1].texts[0].top, PageTop);
    EXPECT_EQ(pages[1].texts[1].top, PageTop + 5000);
}

TEST(SubReportFixed, PutIntoARegionItBecomesFixedAndTakesNoOtherBehaviour)
{
    WithSubReport layout({"A"}, 3, pbChild);
    auto *region = layout.component<TRepRegion>(layout.detail);
    layout.sub->SetRegion(region);
    EXPECT_EQ(layout.sub->PrintBehavior(), pbFixed);
    EXPECT_FALSE(layout.sub->Stretch());
    EXPECT_FALSE(region->Stretch());
    for (TRepPrintBehaviorType behavior : {pbChild, pbSection}) {
        layout.sub->SetPrintBehavior(behavior);
        EXPECT_EQ(layout.sub->PrintBehavior(), pbFixed);
    }
}

TEST(SubReportFixed, ABoxTallerThanAnyPageIsCutOnThePageItMovedToInsteadOfMovingOnWithoutEnd)
{
    // The box, and a shape of the same height, which goes the same way.
    for (bool shape : {false, true}) {
        SCOPED_TRACE(shape ? "shape" : "sub-report");
        WithSubReport layout({"A"}, 40, pbFixed);
        TRepComponent *box = layout.sub;
        if (shape) {
            delete layout.sub;
            box = layout.component<TRepShape>(layout.detail);
        }
        box->SetBounds(0, 5000, 190000, PrintableHeight + 20000);
        layout.report->SetPageLimit(10);
        layout.print();
        const auto pages = layout.log.output();
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0].lines(), std::vector<String>{"A"});
        if (!shape) {
            // The child's first page down to the page's bottom: 27 rows of 10 mm in 277 mm.
            EXPECT_EQ(pages[1].lines(), subRows(1, 27));
            EXPECT_EQ(pages[1].texts.front().top, PageTop);
        }
    }
}

// --- section ----------------------------------------------------------------------------------

struct SubReportSectionLayout : WithSubReport {
    explicit SubReportSectionLayout(std::initializer_list<const char *> parentRows = {"A", "B"})
        : WithSubReport(parentRows, 40, pbSection)
    {
        parentBand<TRepHeaderBand>("Zaglavlje roditelja");
        parentBand<TRepTitleBand>("Naslov");
        parentBand<TRepFooterBand>("Podnozje roditelja");
        childBand<TRepHeaderBand>(5000, "Zaglavlje dijela");
        childBand<TRepFooterBand>(5000, "Podnozje dijela");
    }

    template <typename Band>
    void parentBand(const String &caption)
    {
        bandWith<Band>(5000, String(), caption);
    }

    // The section's pages: its header, 26 rows, its footer; then the last 14 rows.
    static std::vector<std::vector<String>> sectionPages()
    {
        const std::vector<String> header{"Zaglavlje dijela"}, footer{"Podnozje dijela"};
        return {header + subRows(1, 26) + footer, header + subRows(27, 40) + footer};
    }
};

TEST(SubReportSection, StartsOnAFreshPageWithItsOwnPageBandsAndTheParentResumesAfterIt)
{
    SubReportSectionLayout layout;
    layout.print();

    const auto pages = layout.log.output();
    ASSERT_EQ(pages.size(), 6u);
    const std::vector<String> parentFooter{"Podnozje roditelja"};
    EXPECT_EQ(pages[0].lines(), (std::vector<String>{"Naslov", "Zaglavlje roditelja", "A"} + parentFooter));
    const auto section = SubReportSectionLayout::sectionPages();
    EXPECT_EQ(pages[1].lines(), section[0]);
    EXPECT_EQ(pages[2].lines(), section[1]);
    EXPECT_EQ(pages[3].lines(), (std::vector<String>{"Zaglavlje roditelja", "B"} + parentFooter));
    EXPECT_EQ(pages[4].lines(), section[0]);
    EXPECT_EQ(pages[5].lines(), section[1]);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pages[size_t(i)].no, i + 1);
    EXPECT_TRUE(pages[5].last);
    // Numbered from 1 within the section.
    EXPECT_EQ(pages[1].pageNo, 1);
    EXPECT_EQ(pages[2].pageNo, 2);
}

TEST(SubReportSection, WithoutResetPageNoItsPagesTakeTheParentsNumbers)
{
    SubReportSectionLayout layout({"A"});
    layout.sub->SetResetPageNo(false);
    layout.print();
    const auto pages = layout.log.output();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].pageNo, 2);
    EXPECT_EQ(pages[2].pageNo, 3);
    EXPECT_EQ(pages[1].lines(), SubReportSectionLayout::sectionPages()[0]);
}

TEST(SubReportSection, WithNewPrintJobItsPagesComeOutAsAJobOfTheirOwnOnThePrinter)
{
    testkit::uiApplication();
    SubReportSectionLayout layout({"A"});
    layout.sub->SetNewPrintJob(true);
    layout.log.SetPublisher(nullptr);
    layout.report->SetShowPrintDialog(false);
    layout.report->SetShowCancelDialog(false);
    layout.report->SetDevice(dvPrinter);
    const testkit::PrintQueue &queue = testkit::printQueue();
    const testkit::PrintQueue::Hold hold(queue);
    const size_t before = queue.arrived().size();
    layout.report->Print();
    const auto jobs = queue.waitForJobs(before + 2);
    ASSERT_EQ(jobs.size(), before + 2);
    // The section's job is sent when the section ends, the parent's when the whole report has
    // printed: the queue numbers them in that order.
    const std::vector<std::string> section = pdfPageTexts(jobs[before].document);
    const std::vector<std::string> parent = pdfPageTexts(jobs[before + 1].document);
    ASSERT_EQ(parent.size(), 1u);
    EXPECT_NE(parent[0].find("Naslov"), std::string::npos);
    ASSERT_EQ(section.size(), 2u);
    EXPECT_EQ(section[0].find("Zaglavlje dijela r1 r2"), 0u) << section[0];
    EXPECT_NE(section[1].find("r40 Podnozje dijela"), std::string::npos) << section[1];
}

// A section of one row "S" in a band of its own kind; the parent lists its records.
struct SubReportSectionIn : Generating {
    explicit SubReportSectionIn(TRepBand *holder = nullptr) : Generating({"A", "B"})
    {
        usePipeline();
        bandWith<TRepDetailBand>(10000);
        report->SetPageLimit(20);
        if (holder)
            holdIn(holder);
    }

    void holdIn(TRepBand *holder)
    {
        holder->SetmmHeight(10000);
        auto *section = component<TRepSubReport>(holder, "Sekcija");
        section->SetPrintBehavior(pbSection);
        auto *row = new TRepDetailBand(&form);
        row->SetReport(section->Report());
        row->SetmmHeight(10000);
        text(row, 0, 10000, String(), "S");
    }

    std::vector<std::vector<String>> pageLines()
    {
        print();
        std::vector<std::vector<String>> lines;
        for (const PageSeen &page : log.output())
            lines.push_back(page.lines());
        return lines;
    }
};

TEST(SubReportSection, InABandPrintedOnEveryPageItDoesNotStartAgainOnEachPage)
{
    {
        SubReportSectionIn layout;
        layout.holdIn(layout.band<TRepHeaderBand>());
        EXPECT_EQ(layout.pageLines(), (std::vector<std::vector<String>>{{"A", "B"}}));
    }
    {
        // A group header that reprints on the next page prints its section at the break only.
        SubReportSectionIn layout;
        TRepGroup *group = layout.group("NAZIV");
        group->SetDataPipeline(&layout.records.pipeline);
        group->SetReprintOnSubsequentPage(true);
        layout.holdIn(group->HeaderBand());
        EXPECT_EQ(layout.pageLines(), (std::vector<std::vector<String>>{{"S"}, {"A"}, {"S"}, {"B"}}));
    }
}

// --- drill-down in the preview ----------------------------------------------------------------

class SubReportDrillDown : public ::testing::Test, protected Previewing {
protected:
    void SetUp() override
    {
        layout.sub->SetDrillDownComponent(layout.name);
        layout.log.SetPublisher(nullptr);
        viewer->SetReport(layout.report);
        layout.report->Publisher()->Publish();
    }

    std::vector<String> shown()
    {
        std::vector<String> lines;
        TRepPage *page = viewer->ScreenDevice()->Page();
        for (int i = 0; i < page->DrawCommandCount(); ++i)
            if (auto *text = dynamic_cast<TRepDrawText *>(page->DrawCommands(i)))
                lines.push_back(text->Text);
        return lines;
    }

    // Clicks the shown text in the preview.
    void click(const String &caption)
    {
        TRepPage *page = viewer->ScreenDevice()->Page();
        for (int i = 0; i < page->ClickableCommandCount(); ++i)
            if (auto *text = dynamic_cast<TRepDrawText *>(page->ClickableCommands(i)); text && text->Text == caption) {
                const int x = (text->DrawLeft + text->DrawRight) / 2, y = (text->DrawTop + text->DrawBottom) / 2;
                testkit::mouse(viewer->PaintBox(), WM_LBUTTONDOWN, x, y);
                testkit::mouse(viewer->PaintBox(), WM_LBUTTONUP, x, y);
                return;
            }
        ADD_FAILURE() << "no clickable " << caption.toUtf8();
    }

    WithSubReport layout{{"A", "B"}, 3, pbChild};
};

TEST_F(SubReportDrillDown, PrintsNothingUntilClickedOpensThatPrintAndASecondClickClosesIt)
{
    EXPECT_EQ(shown(), (std::vector<String>{"A", "B"}));
    click("B");
    EXPECT_EQ(shown(), (std::vector<String>{"A", "B"} + subRows(1, 3)));
    click("A");
    EXPECT_EQ(shown(), (std::vector<String>{"A"} + subRows(1, 3) + std::vector<String>{"B"} + subRows(1, 3)));
    click("B");
    EXPECT_EQ(shown(), (std::vector<String>{"A"} + subRows(1, 3) + std::vector<String>{"B"}));
    const std::string picture = testkit::screenshot(form.get(), "subreport-drilldown");
    EXPECT_FALSE(picture.empty());
}

// --- the layout -------------------------------------------------------------------------------

// A report of labels with a section in its summary: the child has its own header and title.
struct SavedSection : Layout {
    SavedSection()
    {
        label(band<TRepTitleBand>(), "Naslov", "Pregled");
        auto *summary = band<TRepSummaryBand>();
        summary->SetmmHeight(10000);
        sub = component<TRepSubReport>(summary, "Podizvjestaj");
        sub->SetPrintBehavior(pbSection);
        sub->SetNewPrintJob(true);
        sub->SetResetPageNo(false);
        sub->SetCaption("Clanovi");
        for (auto *b :
             {static_cast<TRepBand *>(new TRepHeaderBand(&form)), static_cast<TRepBand *>(new TRepTitleBand(&form))})
            b->SetReport(sub->Report());
        label(sub->Report()->GetBandByIndex(0), "DioZaglavlje", "Zaglavlje dijela");
        label(sub->Report()->GetBandByIndex(1), "DioNaslov", "Clanovi porodice");
    }

    void label(TRepBand *b, const String &name, const String &caption)
    {
        b->SetmmHeight(8000);
        auto *l = new TRepLabel(&form);
        l->SetName(name);
        l->SetBand(b);
        l->SetCaption(caption);
    }

    std::vector<std::vector<std::string>> pages()
    {
        CommandLog log(nullptr);
        log.SetPublisher(report->Publisher());
        report->Produce();
        log.SetPublisher(nullptr);
        return log.pages;
    }

    TRepSubReport *sub;
};

TEST(SubReportLayout, ASavedReportWithASectionLoadsBackWithItsChildAndPrintsTheSamePages)
{
    testkit::TempRoots roots;
    SavedSection original;
    const auto pages = original.pages();
    ASSERT_EQ(pages.size(), 2u);
    const String file = IncludeTrailingBackslash(GetTempPath()) + "podizvjestaj.rtm";
    original.report->Template()->SetFileName(file);
    original.report->Template()->SaveToFile();

    Layout loaded;
    loaded.report->Template()->SetFileName(file);
    loaded.report->Template()->LoadFromFile();
    auto *sub = dynamic_cast<TRepSubReport *>(loaded.form.FindComponent("Podizvjestaj"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->PrintBehavior(), pbSection);
    EXPECT_TRUE(sub->NewPrintJob());
    EXPECT_FALSE(sub->ResetPageNo());
    EXPECT_FALSE(sub->Stretch());
    EXPECT_EQ(sub->Caption(), "Clanovi");
    ASSERT_NE(sub->Report(), nullptr);
    EXPECT_EQ(sub->Report()->SubReport, sub);
    EXPECT_EQ(sub->Report()->BandCount(), 2);
    EXPECT_EQ(loaded.form.ComponentCount(), original.form.ComponentCount());
    CommandLog log(nullptr);
    log.SetPublisher(loaded.report->Publisher());
    loaded.report->Produce();
    EXPECT_EQ(log.pages, pages);
}

TEST(SubReportLayout, ItsSettingsKeepToTheirBehaviour)
{
    WithSubReport layout({"A"}, 1, pbChild);
    TRepSubReport *sub = layout.sub;
    EXPECT_TRUE(sub->Stretch());
    EXPECT_FALSE(sub->ResetPageNo());
    sub->SetResetPageNo(true);
    EXPECT_FALSE(sub->ResetPageNo());
    sub->SetDrillDownComponent(layout.name);
    // Another sub-report of the band takes the component over.
    auto *other = layout.component<TRepSubReport>(layout.detail);
    other->SetDrillDownComponent(layout.name);
    EXPECT_EQ(sub->DrillDownComponent(), nullptr);
    EXPECT_EQ(other->DrillDownComponent(), layout.name);
    // A job of its own makes a section: the band's width, no drill-down, no stretching.
    other->SetParentWidth(false);
    other->SetNewPrintJob(true);
    EXPECT_EQ(other->PrintBehavior(), pbSection);
    EXPECT_FALSE(other->Stretch());
    EXPECT_EQ(other->DrillDownComponent(), nullptr);
    EXPECT_TRUE(other->ParentWidth());
    other->SetParentWidth(false);
    EXPECT_TRUE(other->ParentWidth());
    other->SetDrillDownComponent(layout.name);
    EXPECT_EQ(other->DrillDownComponent(), nullptr);
    // Back to a child: neither a job of its own nor numbers of its own.
    other->SetPrintBehavior(pbChild);
    EXPECT_FALSE(other->NewPrintJob());
    EXPECT_TRUE(other->Stretch());
    // A component that goes is forgotten.
    sub->SetDrillDownComponent(layout.name);
    delete layout.name;
    EXPECT_EQ(sub->DrillDownComponent(), nullptr);
}

TEST(SubReportLayout, TheChildTakesTheMainPrinterSetupUntilItGetsOneOfItsOwn)
{
    WithSubReport layout({"A"}, 1, pbSection);
    TRepPrinterSetup *main = layout.report->PrinterSetup();
    main->SetOrientation(poLandscape);
    EXPECT_EQ(layout.child->PrinterSetup()->Orientation(), poLandscape);
    TRepPrinterSetup own;
    own.Assign(main);
    own.SetOrientation(poPortrait);
    layout.child->SetPrinterSetup(&own);
    EXPECT_FALSE(layout.sub->ParentPrinterSetup());
    main->SetOrientation(poPortrait);
    main->SetOrientation(poLandscape);
    EXPECT_EQ(layout.child->PrinterSetup()->Orientation(), poPortrait);
    layout.sub->SetParentPrinterSetup(true);
    EXPECT_EQ(layout.child->PrinterSetup()->Orientation(), poLandscape);
}

// --- the design window ------------------------------------------------------------------------

// A designer's window that notes which notice it heard about which object.
struct SubReportWindow : TRepDesignWindow {
    std::vector<std::pair<int, std::intptr_t>> heard;
    void Perform(int Message, int, std::intptr_t LParam) override { heard.emplace_back(Message, LParam); }
    void PostMessage(int, int, std::intptr_t) override {}
    bool told(int message, const void *object) const
    {
        return std::find(heard.begin(), heard.end(), std::pair(message, reinterpret_cast<std::intptr_t>(object))) !=
               heard.end();
    }
};

// Sub-reports in a detail band and in a group header; the first holds one more in its child.
struct SubReportNest : Layout {
    SubReportNest()
    {
        outer = component<TRepSubReport>(band<TRepDetailBand>(), "Vanjski");
        auto *innerBand = new TRepDetailBand(&form);
        innerBand->SetReport(outer->Report());
        inner = component<TRepSubReport>(innerBand, "Unutarnji");
        grouped = component<TRepSubReport>(group(String())->HeaderBand(), "UGrupi");
    }

    std::vector<TRepChildReport *> children() const { return {outer->Report(), inner->Report(), grouped->Report()}; }

    void expectWindow(TRepDesignWindow *window) const
    {
        for (TRepChildReport *child : children()) {
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->DesignWindow(), window) << child->Name().toUtf8();
        }
    }

    TRepSubReport *outer, *inner, *grouped;
};

TEST(SubReportDesignWindow, TheReportsWindowReachesEveryChildReportDownTheNest)
{
    SubReportWindow first, second;
    SubReportNest nest;
    nest.report->SetDesignWindow(&first);
    nest.expectWindow(&first);
    nest.report->SetDesignWindow(&second);
    EXPECT_TRUE(first.told(dnDesignWindowReplacing, nest.report));
    EXPECT_TRUE(second.told(dnDesignWindowReplaced, nest.report));
    nest.expectWindow(&second);
    // A designer that closes leaves no child report speaking to its window.
    nest.report->SetDesignWindow(nullptr);
    nest.expectWindow(nullptr);
}

// A label that counts what its report tells it of a new language.
class Listening : public TRepLabel {
public:
    using TRepLabel::TRepLabel;
    void LanguageChanged() override { ++told; }
    int told = 0;
};

TEST(SubReportDesignWindow, ANewLanguageReachesEveryChildReportAndItsComponents)
{
    SubReportWindow window;
    SubReportNest nest;
    auto *deepBand = new TRepDetailBand(&nest.form);
    deepBand->SetReport(nest.inner->Report());
    std::vector<Listening *> labels{nest.component<Listening>(nest.outer->Band()), nest.component<Listening>(deepBand)};
    nest.report->SetDesignWindow(&window);
    window.heard.clear();

    nest.report->SetLanguage(lgGerman);
    for (TRepChildReport *child : nest.children()) {
        EXPECT_EQ(child->Language(), lgGerman) << child->Name().toUtf8();
        EXPECT_EQ(child->LanguageIndex(), LanguageBlockBase(lgGerman));
    }
    for (const Listening *label : labels)
        EXPECT_EQ(label->told, 1);
    EXPECT_EQ(nest.report->Template()->LanguageIndex, LanguageBlockBase(lgGerman));
    // The window hears it with 0, from the report and from each child report it shows.
    EXPECT_EQ(std::count(window.heard.begin(), window.heard.end(), std::pair<int, std::intptr_t>(dnLanguageChanged, 0)),
              4);

    // A sub-report placed later prints its child in the report's language too.
    auto *later = nest.component<TRepSubReport>(nest.outer->Band(), "Kasniji");
    ASSERT_NE(later->Report(), nullptr);
    EXPECT_EQ(later->Report()->Language(), lgGerman);
}

TEST(SubReportDesignWindow, AReportTakingAnothersBandsGivesTheirChildReportsItsWindow)
{
    SubReportWindow sourceWindow, window;
    SubReportNest source;
    source.report->SetDesignWindow(&sourceWindow);
    auto *target = new TRepReport(&source.form);
    target->SetDesignWindow(&window);
    target->CopySettings(source.report);
    EXPECT_EQ(source.report->BandCount(), 0);
    EXPECT_EQ(source.report->GroupCount(), 0);
    source.expectWindow(&window);
    EXPECT_EQ(source.inner->Report()->GetMainReport(), target);
    EXPECT_EQ(source.grouped->Report()->GetMainReport(), target);
}

TEST(SubReportDesignWindow, ALoadedTemplatesChildReportsShowInTheWindowAndARefusedOneLeavesThemAsTheyWere)
{
    testkit::TempRoots roots;
    const String file = IncludeTrailingBackslash(GetTempPath()) + "gnijezdo.rtm";
    {
        SubReportNest saved;
        saved.report->Template()->SetFileName(file);
        saved.report->Template()->SaveToFile();
    }
    SubReportWindow window;
    Layout loaded;
    loaded.report->SetDesignWindow(&window);
    loaded.report->Template()->SetFileName(file);
    loaded.report->Template()->LoadFromFile();
    std::vector<TRepChildReport *> children;
    for (const char *name : {"Vanjski", "Unutarnji", "UGrupi"}) {
        auto *sub = dynamic_cast<TRepSubReport *>(loaded.form.FindComponent(name));
        ASSERT_NE(sub, nullptr) << name;
        ASSERT_NE(sub->Report(), nullptr) << name;
        EXPECT_EQ(sub->Report()->DesignWindow(), &window) << name;
        children.push_back(sub->Report());
    }

    ReplaceFileContents(file, "nije predlozak");
    EXPECT_THROW(loaded.report->Template()->LoadFromFile(), EInvalidTemplateError);
    for (const char *name : {"Vanjski", "Unutarnji", "UGrupi"}) {
        auto *sub = dynamic_cast<TRepSubReport *>(loaded.form.FindComponent(name));
        ASSERT_NE(sub, nullptr) << name;
        EXPECT_EQ(sub->Report()->DesignWindow(), &window) << name;
        EXPECT_EQ(sub->Report()->SubReport, sub);
    }
    EXPECT_EQ(dynamic_cast<TRepSubReport *>(loaded.form.FindComponent("Vanjski"))->Report(), children[0]);
    EXPECT_EQ(children[0]->BandCount(), 1);
    loaded.report->SetDesignWindow(nullptr);
    for (TRepChildReport *child : children)
        EXPECT_EQ(child->DesignWindow(), nullptr);
}

// --- layouts read from files ------------------------------------------------------------------

TEST(SubReportFromFile, AChildWhoseLayoutLivesInATemplateThatHoldsItIsLoadedOnce)
{
    testkit::TempRoots roots;
    const String folder = IncludeTrailingBackslash(GetTempPath());
    // Each file's sub-report keeps its child's layout in the file named next: itself, or the
    // other of two that name each other.
    const std::vector<std::vector<String>> cycles{{"sam.rtm"}, {"prvi.rtm", "drugi.rtm"}};
    for (const auto &cycle : cycles) {
        SCOPED_TRACE(cycle[0].toUtf8());
        for (size_t i = 0; i < cycle.size(); ++i) {
            WithSubReport saved({"A"}, 1, pbChild);
            saved.child->SaveAsTemplate = true;
            saved.child->Template()->SetFileName(folder + cycle[(i + 1) % cycle.size()]);
            saved.report->Template()->SetFileName(folder + cycle[i]);
            saved.report->Template()->SaveToFile();
        }
        Layout loaded;
        loaded.report->Template()->SetFileName(folder + cycle[0]);
        loaded.report->Template()->LoadFromFile();
        // A file's child loads the next file unless that is loading already: then it keeps what
        // it was stored with. One sub-report for each file of the cycle.
        auto *sub = dynamic_cast<TRepSubReport *>(loaded.form.FindComponent("Podizvjestaj"));
        ASSERT_NE(sub, nullptr);
        ASSERT_NE(sub->Report(), nullptr);
        std::vector<std::pair<String, TRepChildReport *>> children;
        loaded.report->CollectSubReports(children);
        EXPECT_EQ(children.size(), cycle.size());
    }
}

TEST(SubReportLayout, IsRegisteredAsAnAdvancedComponentWithItsMenu)
{
    TRepRegComponentClassList *list = GetRegisteredComponents();
    const int index = list->IndexOf("TRepSubReport");
    ASSERT_GE(index, 0);
    auto *record = static_cast<TRepRegComponent *>(list->Objects(index));
    EXPECT_EQ(record->ToolbarName, "Advanced Components");
    EXPECT_EQ(record->ToolbarPosition, 1);
    EXPECT_EQ(record->HintIndex, 369);

    WithSubReport layout({"A"}, 1, pbChild);
    TPopupMenu *menu = nullptr;
    layout.sub->BuildDesignMenu(&layout.form, menu);
    ASSERT_NE(menu, nullptr);
    std::vector<String> names, captions;
    for (int i = 0; i < menu->Items()->Count(); ++i) {
        names.push_back(menu->Items()->Items(i)->Name());
        captions.push_back(menu->Items()->Items(i)->Caption());
    }
    EXPECT_EQ(names, (std::vector<String>{"mniBringToFront", "mniSendToBack", "mniLine1", "mniChild", "mniSection",
                                          "mniFixed", "mniLine2", "mniDrillDown", "mniNewPrintJob",
                                          "mniParentPrinterSetup", "mniParentWidth", "mniPosition", "mniResetPageNo",
                                          "mniShiftRelativeTo", "mniMemoVisible"}));
    EXPECT_EQ(captions[7], "Drill Down...");
    EXPECT_EQ(captions[3], "Child");
    const auto item = [&](const char *name) {
        for (int i = 0; i < menu->Items()->Count(); ++i)
            if (menu->Items()->Items(i)->Name() == name)
                return menu->Items()->Items(i);
        return static_cast<TMenuItem *>(nullptr);
    };
    layout.sub->UpdateDesignMenu(menu);
    EXPECT_TRUE(item("mniChild")->Checked());
    EXPECT_FALSE(item("mniNewPrintJob")->Enabled());
    EXPECT_TRUE(item("mniDrillDown")->Enabled());
    item("mniSection")->Click();
    layout.sub->UpdateDesignMenu(menu);
    EXPECT_EQ(layout.sub->PrintBehavior(), pbSection);
    EXPECT_TRUE(item("mniSection")->Checked());
    EXPECT_TRUE(item("mniNewPrintJob")->Enabled());
    EXPECT_TRUE(item("mniResetPageNo")->Enabled());
    EXPECT_FALSE(item("mniDrillDown")->Enabled());
    EXPECT_FALSE(item("mniParentWidth")->Enabled());
    EXPECT_FALSE(item("mniShiftRelativeTo")->Enabled());
    delete menu;
}

}  // namespace
