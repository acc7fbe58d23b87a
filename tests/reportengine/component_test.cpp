// Printable objects and components in bands: their size and place, the data they show, the
// draw command they put on a page, and old stored layouts.
#include "layout.h"
#include "records.h"

#include "reportengine/repPage.h"

#include <gtest/gtest.h>

#include <memory>

// At 96 pixels to the inch, 65 pixels are 65 * 25400 / 96 = 17197.9 thousandths of a millimetre,
// kept as 17198, and 17 pixels become 4498. The plain Width goes through the current unit: 17198 /
// 25400 = 0.677 inches, and later 20.5 millimetres give 20500.
TEST(Printable, ANewObjectIs65By17ScreenPixels)
{
    TRepComponent component(nullptr);
    EXPECT_EQ(component.mmWidth(), 17198);
    EXPECT_EQ(component.mmHeight(), 4498);
    EXPECT_NEAR(component.Width(), 0.677, 0.001);  // inches
    component.SetUnits(utMillimeters);
    component.SetWidth(20.5f);
    EXPECT_EQ(component.mmWidth(), 20500);
}

// Each setter clears the other flag, so the later call wins. Both orders are tried, because a
// single order would also pass if just one of the two setters did the clearing.
TEST(Printable, ShiftingAndStretchingWithTheParentExcludeEachOther)
{
    TRepComponent component(nullptr);
    component.SetStretchWithParent(true);
    component.SetShiftWithParent(true);
    EXPECT_TRUE(component.ShiftWithParent());
    EXPECT_FALSE(component.StretchWithParent());
    component.SetStretchWithParent(true);
    EXPECT_TRUE(component.StretchWithParent());
    EXPECT_FALSE(component.ShiftWithParent());
}

// Without a pipeline a data object shows the name of its field, and with the field emptied it
// falls back to its own name. A plain component drops the field name it is given.
TEST(Printable, ADataFieldIsTakenOnlyByDataAwareObjects)
{
    TComponent form(nullptr);
    auto *text = new DataText(&form);
    text->SetName("DataText1");
    text->SetDataField("NAZIV");
    EXPECT_EQ(text->Caption(), "NAZIV");  // no data to show
    text->SetDataField("");
    EXPECT_EQ(text->Caption(), "DataText1");

    TRepComponent label(nullptr);
    label.SetDataField("NAZIV");
    EXPECT_EQ(label.DataField(), "");
}

TEST(Printable, OldLayoutsAreConvertedByTheirVersion)
{
    // One stored layout is read under three versions that lie on both sides of the changes. The
    // first takes the legacy field and scales pixels, the second scales alone (10 pixels * 25400 /
    // 96 = 2646), and the third keeps the numbers as they are.
    struct Case {
        int version;
        int left, top, width, height;
        const char *field;
    };
    const Case cases[] = {
        {1269, 2646, 5292, 17198, 4498, "NAZIV"},  // field in its old place, geometry in pixels
        {2096, 2646, 5292, 17198, 4498, ""},
        {2097, 10, 20, 65, 17, ""},  // already in thousandths
    };
    for (const Case &c : cases) {
        TComponent form(nullptr);
        auto *text = new DataText(&form);
        // Between BeginLoad and EndLoad the setters keep the bare numbers. Taken as inches, a left
        // of 10 would become 254000, and the conversion below would start from the wrong value.
        form.BeginLoad();
        text->SetLeft(10);
        text->SetTop(20);
        text->SetWidth(65);
        text->SetHeight(17);
        text->LegacyReportField = "NAZIV";
        form.EndLoad();
        text->ConvertFromVersion(c.version);
        EXPECT_EQ(text->mmLeft(), c.left) << c.version;
        EXPECT_EQ(text->mmTop(), c.top) << c.version;
        EXPECT_EQ(text->mmWidth(), c.width) << c.version;
        EXPECT_EQ(text->mmHeight(), c.height) << c.version;
        EXPECT_EQ(text->DataField(), c.field) << c.version;
    }
}

// Each of the first three DrawToPage calls lacks one condition: pending, visible, or a command
// class. The page has to be empty after all three before the complete case is tried.
TEST(Printable, OnlyAPendingVisibleObjectWithACommandClassDrawsOnThePage)
{
    TRepPage page(nullptr);
    TComponent form(nullptr);
    auto *text = new DataText(&form);
    text->Tag = 42;
    TObject *clickedBy = nullptr;
    TRepDrawCommand *created = nullptr;
    // Both handlers are set before any drawing, as the creation handler runs while DrawToPage
    // makes the command.
    text->OnDrawCommandCreate = [&](TObject *, TRepDrawCommand *command) { created = command; };
    text->OnDrawCommandClick = [&](TObject *sender, TRepDrawCommand *) { clickedBy = sender; };

    text->DrawToPage(&page);  // not pending
    text->BeginPrint();
    text->SetVisible(false);
    text->DrawToPage(&page);
    text->SetVisible(true);
    text->DrawCommandClass = nullptr;
    text->DrawToPage(&page);
    EXPECT_EQ(page.DrawCommandCount(), 0);

    text->DrawCommandClass = NewDrawCommand<TRepDrawText>;
    text->DrawToPage(&page);
    ASSERT_EQ(page.DrawCommandCount(), 1);
    TRepDrawCommand *command = page.DrawCommands(0);
    EXPECT_EQ(created, command);
    EXPECT_EQ(command->Tag, 42);
    // The click is raised on the command, but the handler gets the printable as its sender, so the
    // command passes the event back to the object that drew it.
    command->OnClick(command);
    EXPECT_EQ(clickedBy, text);

    // Printed in full: no longer pending.
    text->Printed = true;
    text->EndPrint();
    EXPECT_FALSE(text->PrintPending);
}

// Setters clamp and do not refuse: a left past the right edge becomes the printable width, and a
// negative top or width becomes 0.
TEST(Component, ItsPlaceStaysInsideTheBand)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    band->SetmmHeight(20000);
    TRepComponent *c = layout.component(band);

    c->SetmmLeft(PrintableWidth + 5000);
    EXPECT_EQ(c->mmLeft(), PrintableWidth);  // the right edge
    c->SetTop(-5);
    EXPECT_EQ(c->mmTop(), 0);
    c->SetmmWidth(-1);
    EXPECT_EQ(c->mmWidth(), 0);
    // Below the band only in a designer is the top kept within the band.
    c->SetmmTop(30000);
    EXPECT_EQ(c->mmTop(), 30000);
    layout.report->IncludeState(rsDesigning);
    c->SetmmTop(40000);
    EXPECT_EQ(c->mmTop(), 20000);
    // SetBounds keeps the same limits as the single setters while designing: left -10 becomes 0,
    // and top 50000 becomes the band's height of 20000.
    c->SetBounds(-10, 50000, 100, 100);
    EXPECT_EQ(c->mmLeft(), 0);
    EXPECT_EQ(c->mmTop(), 20000);
}

// With ParentWidth on, left is held at 0 and width at the band's width, so the later SetmmLeft and
// SetWidth leave no trace. The top is independent of it and stays at 1000 until ParentHeight takes
// it.
TEST(Component, TheParentsWidthAndHeightAreFollowed)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    band->SetmmHeight(20000);
    TRepComponent *c = layout.component(band);
    c->SetmmLeft(3000);
    c->SetmmTop(1000);
    c->SetParentWidth(true);
    EXPECT_EQ(c->mmLeft(), 0);
    EXPECT_EQ(c->mmWidth(), PrintableWidth);
    EXPECT_EQ(c->mmTop(), 1000);
    c->SetmmLeft(500);
    c->SetWidth(1);
    EXPECT_EQ(c->mmLeft(), 0);
    EXPECT_EQ(c->mmWidth(), PrintableWidth);

    layout.report->SetColumns(2);  // a column is half the printable width
    EXPECT_EQ(c->mmWidth(), PrintableWidth / 2);

    c->SetParentHeight(true);
    // The band changes after the flag is set, which shows that the component follows later changes
    // and does not just copy the height once.
    band->SetmmHeight(15000);
    EXPECT_EQ(c->mmTop(), 0);
    EXPECT_EQ(c->mmHeight(), 15000);
}

// Groups are numbered from 0 in the order they are added, so OPCINA, the second, gives 1. A
// component in a band that belongs to no group answers -1.
TEST(Component, ItKnowsTheKindOfItsBandAndTheGroupOfIt)
{
    Layout layout;
    layout.group("KANTON");
    TRepGroup *inner = layout.group("OPCINA");
    TRepComponent *c = layout.component(inner->FooterBand());
    EXPECT_EQ(c->BandType(), bkGroupFooter);
    EXPECT_EQ(c->GroupNo(), 1);

    // Read from a stream before its band is known, it keeps what was stored; placed, it
    // takes its band's.
    auto *stored = new TRepComponent(&layout.form);
    stored->SetBandType(bkGroupFooter);
    stored->SetGroupNo(1);
    EXPECT_EQ(stored->BandType(), bkGroupFooter);
    stored->SetBand(layout.band<TRepDetailBand>());
    EXPECT_EQ(stored->BandType(), bkDetail);
    EXPECT_EQ(stored->GroupNo(), -1);
    stored->SetBandType(bkTitle);  // a band is known: not taken
    EXPECT_EQ(stored->BandType(), bkDetail);
}

// A follower takes the pipeline of its band when that pipeline has its field, and otherwise has
// none. Setting a pipeline directly on a component ends the following, while a change that comes
// from the band leaves the flag on.
TEST(Component, DataComponentsFollowThePipelineOfTheirBand)
{
    Layout layout;
    Records first({"a"}), second({"b"}), own({"c"});
    auto *detail = layout.band<TRepDetailBand>();
    auto *follower = layout.component<DataText>(detail);
    follower->SetDataField("NAZIV");
    auto *elsewhere = layout.component<DataText>(detail);
    elsewhere->SetDataField("GRAD");
    auto *independent = layout.component<DataText>(detail);
    independent->SetDataPipeline(&own.pipeline);
    EXPECT_FALSE(independent->ParentDataPipeline());

    layout.report->SetDataPipeline(&first.pipeline);
    EXPECT_EQ(follower->DataPipeline(), &first.pipeline);
    EXPECT_EQ(elsewhere->DataPipeline(), nullptr);  // the pipeline has no GRAD
    EXPECT_EQ(independent->DataPipeline(), &own.pipeline);

    layout.report->SetDataPipeline(&second.pipeline);
    EXPECT_EQ(follower->DataPipeline(), &second.pipeline);
    EXPECT_TRUE(follower->ParentDataPipeline());

    // A detail band with a pipeline of its own takes its followers along, and back.
    detail->SetDataPipeline(&first.pipeline);
    EXPECT_EQ(follower->DataPipeline(), &first.pipeline);
    // Null gives the detail band back to the report's pipeline, which by now is the second one,
    // not the one the follower began with.
    detail->SetDataPipeline(nullptr);
    EXPECT_EQ(follower->DataPipeline(), &second.pipeline);
    EXPECT_TRUE(follower->ParentDataPipeline());

    // Asked to follow again, it takes the band's.
    independent->SetParentDataPipeline(true);
    EXPECT_EQ(independent->DataPipeline(), &second.pipeline);
}

TEST(Component, DataIsAvailableFromAnOpenPipelineWithRecords)
{
    Layout layout;
    Records records({"a"}), none({});
    auto *text = layout.component<DataText>(layout.band<TRepDetailBand>());
    text->SetDataField("NAZIV");
    text->SetDataPipeline(&records.pipeline);
    // Closed explicitly, so that the first check meets a pipeline that has records but is not
    // open.
    records.data.Close();
    EXPECT_FALSE(text->IsDataAvailable());
    records.pipeline.Open();
    records.pipeline.First();
    EXPECT_TRUE(text->IsDataAvailable());
    // In a designer, only when it shows data.
    layout.report->IncludeState(rsDesigning);
    EXPECT_FALSE(text->IsDataAvailable());
    layout.report->IncludeState(rsShowData);
    EXPECT_TRUE(text->IsDataAvailable());

    // The report is still designing with data shown, so the lack of records alone makes the answer
    // false here.
    text->SetDataPipeline(&none.pipeline);
    none.pipeline.Open();
    none.pipeline.First();
    EXPECT_FALSE(text->IsDataAvailable());
}

TEST(Component, APipelineThatGoesAwayIsForgottenByEveryoneWhoUsedIt)
{
    Layout layout;
    // Held by pointer so that the records can be destroyed while the layout still lives.
    auto records = std::make_unique<Records>(std::initializer_list<const char *>{"a"});
    auto *detail = layout.band<TRepDetailBand>();
    auto *text = layout.component<DataText>(detail);
    TRepGroup *group = layout.group("NAZIV");
    layout.report->SetDataPipeline(&records->pipeline);
    detail->SetDataPipeline(&records->pipeline);
    text->SetDataPipeline(&records->pipeline);
    group->SetDataPipeline(&records->pipeline);
    // The report, the band, the component and the group all point to this pipeline at this moment.
    // Each must let go of it as it is destroyed, or the getters below would return a dangling
    // pointer.
    records.reset();
    EXPECT_EQ(layout.report->DataPipeline(), nullptr);
    EXPECT_EQ(detail->DataPipeline(), nullptr);
    EXPECT_EQ(text->DataPipeline(), nullptr);
    EXPECT_EQ(group->DataPipeline(), nullptr);
}
