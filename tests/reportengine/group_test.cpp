// Groups: when the break value changes, the components that start again at a break, pages
// counted within a group (also when a page is made again from the cache), and their names.
#include "layout.h"

#include "reportengine/repEngine.h"
#include "records.h"

#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/core/variant.h"
#include "reportengine/repCache.h"
#include "reportengine/repGenerator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Whether the group broke at each record after the first, as the engine checks it.
std::vector<bool> breaksOf(TRepGroup *group, TRepDataPipeline &pipeline)
{
    // InitGroup must run on the first record, whose value is the one the next record is compared
    // with. The end is tested before the check, so n records give n - 1 answers.
    pipeline.Open();
    pipeline.First();
    group->InitGroup();
    std::vector<bool> breaks;
    for (pipeline.Next(); !(pipeline.TraversalState() & tsEndOfRange); pipeline.Next()) {
        // Cleared before each check, or one break would show as a break at every later record too.
        group->BreakPending = false;
        group->CheckBreak();
        breaks.push_back(group->BreakPending);
    }
    return breaks;
}

}  // namespace

// A trailing space and a change of case each count as a new value; only the repeated "ABC" does
// not break.
TEST(Group, BreakValuesCompareByteForByte)
{
    Layout layout;
    Records records({"10", "10 ", "abc", "ABC", "ABC", "10"});
    TRepGroup *group = layout.group("NAZIV");
    group->SetDataPipeline(&records.pipeline);
    EXPECT_EQ(breaksOf(group, records.pipeline), (std::vector<bool>{true, true, true, false, true}));
    // The helper clears only the group's own flag, so the marks that a break leaves on the two
    // bands are still there to see.
    EXPECT_TRUE(group->HeaderBand()->BreakPending);
    EXPECT_TRUE(group->FooterBand()->BreakPending);
}

// The records advance, but the group has no pipeline to read them from, so its value stays empty
// and nothing changes.
TEST(Group, WithoutPipelineOrComponentOnlyOnGetBreakValueMakesBreaks)
{
    Layout layout;
    Records records({"a", "b", "c"});
    TRepGroup *group = layout.group("NAZIV");
    EXPECT_EQ(breaksOf(group, records.pipeline), (std::vector<bool>{false, false}));
    EXPECT_EQ(group->CurrentValue, "");

    int calls = 0;
    // The event runs once for the start and once for each check. Calls 1, 2 and 3 give 1/2 = 0,
    // 2/2 = 1 and 3/2 = 1, hence a break at the second record and none at the third.
    group->OnGetBreakValue = [&](TObject *, String &value) { value = IntToStr(++calls / 2); };
    EXPECT_EQ(breaksOf(group, records.pipeline), (std::vector<bool>{true, false}));
}

TEST(Group, ACustomFieldBreakFollowsItsComponent)
{
    Layout layout;
    Records records({"a", "a", "b"});
    auto *text = layout.component<DataText>(layout.band<TRepDetailBand>(), "DataText1");
    text->SetDataField("NAZIV");
    text->SetDataPipeline(&records.pipeline);
    TRepGroup *group = layout.group("DataText1");
    // From here the break name means a component of the report and not a field, and the group
    // follows that component through a rename and its deletion.
    group->SetBreakType(btCustomField);
    EXPECT_EQ(group->GetBreakComponent(), text);
    EXPECT_EQ(breaksOf(group, records.pipeline), (std::vector<bool>{false, true}));

    text->SetName("Kanton");
    EXPECT_EQ(group->BreakName(), "Kanton");
    EXPECT_EQ(group->GetBreakComponent(), text);
    EXPECT_EQ(group->GetDescription(), "Group 1: Kanton");
    EXPECT_EQ(group->HeaderBand()->DesignCaption(), "1. Group Header: Kanton");

    // Gone, it takes its name from the group; a group on a field of that name keeps it.
    TRepGroup *onField = layout.group("Kanton");
    // Two groups now carry the same break name. Only the one linked to the component may lose it,
    // because for the other it is the name of a field.
    delete text;
    EXPECT_EQ(group->GetBreakComponent(), nullptr);
    EXPECT_EQ(group->BreakName(), "");
    EXPECT_EQ(group->HeaderBand()->DesignCaption(), "1. Group Header: No CustomField Assigned.");
    EXPECT_EQ(onField->BreakName(), "Kanton");

    // So does a text that goes with its band.
    auto *band = layout.band<TRepDetailBand>();
    layout.component<DataText>(band, "Opcina");
    group->SetBreakName("Opcina");
    delete band;
    EXPECT_EQ(group->BreakName(), "");
}

// Follows the pending flag of a total: InitGroup and a break set it, and ResetValue clears it. The
// value is reset before each step so that a flag seen afterwards can only come from that step.
TEST(Group, ABreakAsksTheGroupsTotalsToStartAgainUnlessTheDataHasEnded)
{
    Layout layout;
    Records records({"a", "b"});
    TRepGroup *group = layout.group("NAZIV");
    group->SetDataPipeline(&records.pipeline);
    auto *detail = layout.band<TRepDetailBand>();
    auto *total = layout.component<GroupTotal>(detail);
    total->SetResetGroup(group);
    auto *other = layout.component<GroupTotal>(detail);  // resets with no group

    records.pipeline.Open();
    records.pipeline.First();
    group->InitGroup();
    ASSERT_NE(group->ResetComponents(), nullptr);
    EXPECT_EQ(*group->ResetComponents(), std::vector<TRepComponent *>{total});
    EXPECT_TRUE(total->ResetPending);
    EXPECT_FALSE(other->ResetPending);

    total->ResetValue();
    records.pipeline.Next();
    group->CheckBreak();
    EXPECT_TRUE(total->ResetPending);

    total->ResetValue();
    // With the data at its end no further group begins, so a break must leave the totals as they
    // are for what is still to print.
    layout.report->Engine()->DataExhausted = true;
    group->BreakOccurred();
    EXPECT_FALSE(total->ResetPending);

    // A total that goes away leaves the list; a group that goes away is forgotten.
    delete total;
    EXPECT_TRUE(group->ResetComponents()->empty());
    // The link is undone from both sides: a deleted total leaves the group's list, and a deleted
    // group leaves null in the total, so neither keeps a pointer to a destroyed object.
    other->SetResetGroup(group);
    delete group;
    EXPECT_EQ(other->ResetGroup(), nullptr);
}

TEST(Group, PagesAreCountedWithinTheGroupAlsoWhenAPageIsMadeAgain)
{
    Layout layout;
    TRepGroup *group = layout.group("NAZIV");
    TRepCustomEngine *engine = layout.report->Engine();
    TRepCacheManager cache(layout.report);
    cache.Reset();

    // Pages 1 and 2 hold the first group, pages 3 to 5 the second. The engine learns where
    // the group ends at the start of each page and saves every page's state at its end.
    for (int page = 1; page <= 5; ++page) {
        engine->PageNo = page;
        if (page == 1 || page == 3) {
            ++group->BreakNo;
            group->GroupStartPage = page;
        }
        // The end is noted before the state is saved, and after the start page has moved on pages
        // 1 and 3.
        group->SetGroupEndPage();
        cache.SavePage(page);
    }
    // The second group runs from page 3 to page 5, so it counts 5 - 3 + 1 pages.
    EXPECT_EQ(group->PageCountInGroup(), 3);

    for (int page : {4, 5}) {
        cache.RestorePage(page - 1);  // the state at the start of the page
        engine->PageNo = page;
        EXPECT_EQ(group->GroupStartPage, 3) << page;
        EXPECT_EQ(group->PageCountInGroup(), 3) << page;
        // Page 4 is the second page of the group that starts at page 3: 4 - 3 + 1 = 2, which is
        // the page number less 2.
        EXPECT_EQ(group->PageNoInGroup(), page - 2) << page;
    }
    // When page 1 was saved, the first group's end on page 2 was still unknown. The count must
    // nevertheless be 2, so it cannot rest on what was known at that moment.
    cache.RestorePage(1);
    EXPECT_EQ(group->PageCountInGroup(), 2);
}

// The number is the group's place in its report, and a field is shown with the name of its
// pipeline before it. A group outside a report has no number and so gets an empty description.
TEST(Group, AGroupIsNamedByItsNumberAndItsBreak)
{
    Layout layout;
    Records records({"a"});
    layout.group("OPCINA");
    TRepGroup *second = layout.group("Kanton");
    second->SetDataPipeline(&records.pipeline);
    EXPECT_EQ(second->GetDescription(), "Group 2: qryOsig.Kanton");

    TRepGroup loose(nullptr);
    loose.SetBreakName("Kanton");
    EXPECT_EQ(loose.GetDescription(), "");
}

TEST(Group, TheBreakTypeIsKeptWhileTheReportMakesPages)
{
    TRepGroup loose(nullptr);  // not yet in a report: taken
    loose.SetBreakType(btCustomField);
    EXPECT_EQ(loose.BreakType(), btCustomField);

    Layout layout;
    TRepGroup *group = layout.group("NAZIV");
    // While pages are being made the setter leaves the old value without raising an error; the
    // same call succeeds once generation is over.
    layout.report->SetGenerating(true);
    group->SetBreakType(btCustomField);
    EXPECT_EQ(group->BreakType(), btDataField);
    layout.report->SetGenerating(false);
    group->SetBreakType(btCustomField);
    EXPECT_EQ(group->BreakType(), btCustomField);
}

TEST(Group, OldLayoutsTakeTheirFieldAndThresholds)
{
    Layout layout;
    TRepGroup *group = layout.group("");
    layout.form.BeginLoad();
    SetPropValue(group, "NewPageThreshold", Variant(1.5));  // inches, kept as stored
    layout.form.EndLoad();
    group->LegacyFieldName = "KANTON";
    group->LegacyReprintOnSubsequent = false;
    group->SetNewPage(true);
    // Conversion reads the old values, so they must all be in place first. The single settings for
    // pages are carried over to columns as well, and 1.5 inches become 1.5 * 25400 = 38100
    // thousandths of a millimetre for both thresholds.
    group->ConvertFromVersion(1269);
    EXPECT_EQ(group->BreakName(), "KANTON");
    EXPECT_TRUE(group->NewColumn());
    EXPECT_FALSE(group->ReprintOnSubsequentPage());
    EXPECT_FALSE(group->ReprintOnSubsequentColumn());
    EXPECT_EQ(group->mmNewPageThreshold(), 38100);
    EXPECT_EQ(group->mmNewColumnThreshold(), 38100);
}

TEST(Engine, HooksAreCalledOnlyWhenSetAndAbstractWorkRaises)
{
    Layout layout;
    // A second engine beside the report's own, made from the base class, so that the hooks and the
    // abstract methods can be called directly.
    TRepCustomEngine engine(layout.report);
    EXPECT_EQ(engine.Report(), layout.report);
    EXPECT_EQ(engine.PageNo, -1);
    ASSERT_NE(engine.GetPage(), nullptr);

    engine.DoSavePage();  // nothing set: nothing happens
    engine.DoGetLastCachedPage();
    EXPECT_EQ(engine.LastCachedPage, -1);
    std::vector<TObject *> senders;
    engine.SavePageHook = [&](TObject *sender) { senders.push_back(sender); };
    engine.LastCachedPageHook = [](TObject *, int &page) { page = 7; };
    engine.DoSavePage();
    engine.DoGetLastCachedPage();
    EXPECT_EQ(senders, std::vector<TObject *>{&engine});
    EXPECT_EQ(engine.LastCachedPage, 7);

    engine.Done = true;
    // Two flags are set, and Reset must drop only the one for the started report, leaving 2.
    engine.IncludeGenerationState(gsReportStarted | 2);
    engine.Reset();
    EXPECT_FALSE(engine.Done);
    EXPECT_EQ(engine.GenerationState, 2);

    EXPECT_THROW(engine.GeneratePages(psAllPages, 0, nullptr), EAbstractError);
    EXPECT_THROW(engine.GetPageBottom(), EAbstractError);

    // Cancelling goes through the report to its own engine, and counts only while that engine is
    // busy. The flag is set by hand here and put back before the layout is destroyed.
    TRepEngine *reports = layout.report->Engine();
    layout.report->CancelGeneration();  // not busy: no request
    EXPECT_FALSE(reports->CancelRequested());
    reports->Busy = true;
    layout.report->CancelGeneration();
    EXPECT_TRUE(reports->CancelRequested());
    reports->Busy = false;
}
