// Bands in a report: their height and what it does to their components, what placing a component
// does to them, their order in the report, their names, old layouts, and who frees whom.
#include "layout.h"

#include "platform/core/rtti.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repMemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(Band, ANewBandIsFiftyScreenPixelsHigh)
{
    TRepDetailBand detail(nullptr);
    // 50 pixels at 96 to the inch are 50 × 25400 / 96 = 13229 thousandths of a millimetre. Group
    // headers and column footers start at 0 instead.
    EXPECT_EQ(detail.mmHeight(), 13229);
    TRepGroupHeaderBand groupHeader(nullptr);
    TRepColumnFooterBand columnFooter(nullptr);
    EXPECT_EQ(groupHeader.mmHeight(), 0);
    EXPECT_EQ(columnFooter.mmHeight(), 0);
}

TEST(Band, ComponentsBelowANewBottomMoveWithIt)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    band->SetmmHeight(20000);
    TRepComponent *low = layout.component(band);
    // Reaches from 12000 to 17000, so it starts above the new bottom of 15000 but ends below it.
    low->SetBounds(0, 12000, 1000, 5000);
    TRepComponent *high = layout.component(band);
    high->SetBounds(0, 0, 1000, 5000);

    band->SetmmHeight(15000);
    EXPECT_EQ(band->mmHeight(), 15000);
    // Moved up by the 5000 the band lost, 12000 − 5000, and not just until it touches the new
    // bottom, which would give 10000. The other component ends at 5000 and stays.
    EXPECT_EQ(low->mmTop(), 7000);
    EXPECT_EQ(high->mmTop(), 0);
}

TEST(Band, AHeightThatCannotHoldItsComponentsOrExceedsThePageIsRefused)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    band->SetmmHeight(20000);
    // The component is what rules out a height of 0: the band without one, at the end of the test,
    // accepts it.
    layout.component(band);
    for (int refused : {0, -5, PrintableHeight + 1}) {
        band->SetmmHeight(refused);
        EXPECT_EQ(band->mmHeight(), 20000) << refused;
    }
    // The printable height itself is still allowed; one thousandth more was refused above.
    band->SetmmHeight(PrintableHeight);
    EXPECT_EQ(band->mmHeight(), PrintableHeight);

    TRepDetailBand alone(nullptr);  // no report, no components
    alone.SetmmHeight(0);
    EXPECT_EQ(alone.mmHeight(), 0);
}

TEST(Band, DynamicBandsOfOldLayoutsGetTheSpaceBelowTheirComponentsAsBottomOffset)
{
    struct Case {
        int version;
        TRepPrintHeightType printHeight;
        int bottomOffset;
    };
    // The offset is the band's height less the lowest bottom among its components: 12000 − (4000 +
    // 6000) = 2000. The other component, ending at 2000, must not decide it. A static band, or a
    // layout of version 3000, keeps 0.
    const Case cases[] = {{2500, phDynamic, 2000}, {2500, phStatic, 0}, {3000, phDynamic, 0}};
    for (const Case &c : cases) {
        Layout layout;
        auto *band = layout.band<TRepDetailBand>();
        band->SetmmHeight(12000);
        band->SetPrintHeight(c.printHeight);
        layout.component(band)->SetBounds(0, 4000, 1000, 6000);
        layout.component(band)->SetBounds(0, 0, 1000, 2000);
        band->ConvertFromVersion(c.version);
        EXPECT_EQ(band->mmBottomOffset(), c.bottomOffset) << c.version << " " << c.printHeight;
    }

    // Before 2097 the height was in screen pixels; a layout without version is of the oldest,
    // and the report converts its bands when it has been loaded.
    Layout layout;
    auto *band = layout.band<TRepTitleBand>();
    // The height has to be set between BeginLoad and EndLoad, as reading a layout does: EndLoad
    // then converts the 50 pixels to 13229.
    layout.form.BeginLoad();
    band->SetHeight(50);
    layout.form.EndLoad();
    EXPECT_EQ(band->mmHeight(), 13229);
}

// Owner of the report whose handler counts its calls, so that the test sees whether the event was
// really connected.
class OldForm : public TComponent {
public:
    using TComponent::TComponent;
    void DetailBeforePrint(TObject *) { ++calls; }
    int calls = 0;
};

TEST(Band, TheHandlerAnOldLayoutNamedBecomesBeforePrint)
{
    // The old layout holds the handler only as text, so the method must be registered under that
    // name before the conversion can find it.
    PublishMethod<OldForm>("DetailBeforePrint", &OldForm::DetailBeforePrint);
    OldForm form(nullptr);
    auto *report = new TRepCustomReport(&form);
    auto *band = new TRepDetailBand(&form);
    band->SetReport(report);
    band->LegacyOnPrint = "DetailBeforePrint";
    band->ConvertFromVersion(1269);
    band->FireBeforePrint();
    EXPECT_EQ(form.calls, 1);
}

TEST(Band, AStretchingComponentPlacedInAStaticBandMakesItDynamic)
{
    // Stretching alone is not enough: the band must not be a footer, nor be loading, when placing
    // would leave its print height as it is.
    const struct {
        const char *what;
        bool stretch;
        bool footer;
        bool reading;
        TRepPrintHeightType expected;
    } cases[] = {
        {"stretching", true, false, false, phDynamic},
        {"not stretching", false, false, false, phStatic},
        {"in a footer, which stays static", true, true, false, phStatic},
        {"while the band is read", true, false, true, phStatic},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Layout layout;
        TRepBand *band = c.footer ? static_cast<TRepBand *>(layout.band<TRepFooterBand>())
                                  : static_cast<TRepBand *>(layout.band<TRepDetailBand>());
        auto *memo = new TRepMemo(&layout.form);
        memo->SetStretch(c.stretch);
        // Loading has to begin before SetBand, because placing the memo is the moment the band
        // would turn dynamic. Stretch is set earlier for the same reason.
        if (c.reading)
            band->BeginLoad();
        memo->SetBand(band);
        if (c.reading)
            band->EndLoad();
        EXPECT_EQ(band->PrintHeight(), c.expected);
    }
}

TEST(Band, TextsPlacedWithSaveJoinItsExportedTextsInTheOrderPlaced)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    std::vector<TRepLabel *> labels;
    // The text in the middle is not saved, so the orders show that only saved texts are numbered:
    // 0, -1, 1.
    for (const bool save : {true, false, true}) {
        auto *label = new TRepLabel(&layout.form);
        label->SetSave(save);
        label->SetBand(band);
        labels.push_back(label);
    }
    EXPECT_EQ(band->SavedCount(), 2);
    EXPECT_EQ(labels[0]->SaveOrder(), 0);
    EXPECT_EQ(labels[1]->SaveOrder(), -1);
    EXPECT_EQ(labels[2]->SaveOrder(), 1);
    // Freeing a saved text closes the gap it leaves, and the third label moves from 1 to 0.
    delete labels[0];
    EXPECT_EQ(labels[2]->SaveOrder(), 0);
}

TEST(Band, TheReportOrdersItsBandsForGeneration)
{
    Layout layout;
    // Made in a scrambled order, so that the report's own sorting and not the order of creation
    // gives the result.
    layout.band<TRepSummaryBand>();
    layout.band<TRepFooterBand>();
    layout.band<TRepDetailBand>();
    TRepGroup *outer = layout.group("KANTON");
    TRepGroup *inner = layout.group("OPCINA");
    layout.band<TRepColumnFooterBand>();
    layout.band<TRepHeaderBand>();
    layout.band<TRepColumnHeaderBand>();
    layout.band<TRepTitleBand>();

    // Group headers run from the outer group to the inner one and footers the other way round, so
    // the groups nest around the detail. Seven single bands and two for each group make eleven.
    std::vector<TRepBand *> expected = {layout.report->GetBand(bkTitle, 0),
                                        layout.report->GetBand(bkHeader, 0),
                                        layout.report->GetBand(bkColumnHeader, 0),
                                        outer->HeaderBand(),
                                        inner->HeaderBand(),
                                        layout.report->GetBand(bkDetail, 0),
                                        inner->FooterBand(),
                                        outer->FooterBand(),
                                        layout.report->GetBand(bkColumnFooter, 0),
                                        layout.report->GetBand(bkFooter, 0),
                                        layout.report->GetBand(bkSummary, 0)};
    // Ends the test on a wrong count, since the loop would otherwise read past the expected list.
    ASSERT_EQ(layout.report->BandCount(), int(expected.size()));
    for (int i = 0; i < layout.report->BandCount(); ++i)
        EXPECT_EQ(layout.report->GetBandByIndex(i), expected[size_t(i)]) << i;
    // The index is the group's number, counted from the outermost, not the place in print order,
    // where the inner footer comes first. A number without a group gives null.
    EXPECT_EQ(layout.report->GetBand(bkGroupFooter, 1), inner->FooterBand());
    EXPECT_EQ(layout.report->GetBand(bkGroupFooter, 2), nullptr);

    // Without its outer group the inner one is first.
    delete outer;
    // Index 3 follows title, header and column header. The inner group's number drops from 2 to 1,
    // and its caption follows.
    EXPECT_EQ(layout.report->GetBandByIndex(3), inner->HeaderBand());
    EXPECT_EQ(inner->HeaderBand()->DesignCaption(), "1. Group Header: OPCINA");
}

TEST(Band, BandsAreNamedByTheirKindAndGroup)
{
    Layout layout;
    EXPECT_EQ(layout.band<TRepDetailBand>()->GetDescription(), "Detail");
    EXPECT_EQ(layout.band<TRepColumnFooterBand>()->DesignCaption(), "Column Footer");
    layout.group("KANTON");
    // Without a field name the caption carries a notice instead, worded after the group's break
    // type.
    TRepGroup *second = layout.group("");
    EXPECT_EQ(layout.report->GetBand(bkGroupHeader, 0)->GetDescription(), "1. Group Header: KANTON");
    EXPECT_EQ(second->FooterBand()->GetDescription(), "2. Group Footer: No DataField Assigned.");
    second->SetBreakType(btCustomField);
    EXPECT_EQ(second->FooterBand()->GetDescription(), "2. Group Footer: No CustomField Assigned.");
}

TEST(Band, PrintModeAndStateFollowTheBandAndItsReport)
{
    Layout layout;
    auto *detail = layout.band<TRepDetailBand>();
    auto *title = layout.band<TRepTitleBand>();
    EXPECT_EQ(title->PrintMode(), 1);
    EXPECT_EQ(detail->PrintMode(), 2);
    // A print count is what takes the detail band from mode 2 to mode 3.
    detail->SetPrintCount(10);
    EXPECT_EQ(detail->PrintMode(), 3);

    TRepComponent *c = layout.component(detail);
    // The report passes a state down to components already placed in its bands, and withdraws it
    // the same way.
    layout.report->IncludeState(rsShowData);
    EXPECT_TRUE(c->States() & rsShowData);
    auto *late = layout.component(detail);  // takes the band's state when placed
    EXPECT_TRUE(late->States() & rsShowData);
    layout.report->ExcludeState(rsShowData);
    EXPECT_FALSE(c->States() & rsShowData);

    // Footers keep a static height.
    auto *footer = layout.band<TRepFooterBand>();
    footer->SetPrintHeight(phDynamic);
    EXPECT_EQ(footer->PrintHeight(), phStatic);
    detail->SetPrintHeight(phDynamic);
    EXPECT_EQ(detail->PrintHeight(), phDynamic);
}

TEST(Band, WhateverGoesFirstNothingIsFreedTwice)
{
    // The owner frees the last made first: here the report goes before its bands and groups.
    {
        // The check here is the end of the block: destroying the form must not free again what
        // went with another object.
        TComponent form(nullptr);
        auto *detail = new TRepDetailBand(&form);
        auto *group = new TRepGroup(&form);
        group->SetHeaderBand(new TRepGroupHeaderBand(&form));
        group->SetFooterBand(new TRepGroupFooterBand(&form));
        (new TRepComponent(&form))->SetBand(detail);
        auto *report = new TRepCustomReport(&form);
        detail->SetReport(report);
        group->SetReport(report);
    }
    // Here the bands go before the group that owns them, and a band takes its components.
    {
        TComponent form(nullptr);
        auto *report = new TRepCustomReport(&form);
        auto *group = new TRepGroup(&form);
        group->SetReport(report);
        group->SetHeaderBand(new TRepGroupHeaderBand(&form));
        group->SetFooterBand(new TRepGroupFooterBand(&form));
        auto *detail = new TRepDetailBand(&form);
        detail->SetReport(report);
        auto *c = new TRepComponent(&form);
        c->SetBand(detail);
        delete detail;
        // Six objects were made: the report, the group, its two bands, the detail and its
        // component. Deleting the detail takes two of them.
        EXPECT_EQ(form.ComponentCount(), 4);  // the component went with its band
        delete group->HeaderBand();
        // The group has to forget a band deleted elsewhere, or it would free it again when it goes
        // itself.
        EXPECT_EQ(group->HeaderBand(), nullptr);
        EXPECT_EQ(report->BandCount(), 1);
        delete report;  // frees the group, which frees its footer
        EXPECT_EQ(form.ComponentCount(), 0);
    }
}

TEST(Band, EachKindPublishesItsProperties)
{
    // Takes over the band and frees it, so that a new one can be passed directly. A space follows
    // each name, which is why the expected lists end in one.
    const auto names = [](TRepBand *band) {
        String list;
        for (const TPropInfo *info : GetPropList(band))
            list += info->Name + " ";
        delete band;
        return list;
    };
    // Order matters in the comparison: the common properties, then those of placement, then the
    // kind's own.
    const String common = "AfterGenerate AfterPrint BeforeGenerate BeforePrint Height Save Visible ";
    const String placement = "BottomOffset PrintHeight PrintPosition ";
    EXPECT_EQ(names(new TRepDetailBand(nullptr)), common + placement + "DataPipeline PrintCount ");
    EXPECT_EQ(names(new TRepHeaderBand(nullptr)), common + placement + "PrintOnFirstPage PrintOnLastPage ");
    // Page and column footers offer PrintHeight but neither BottomOffset nor PrintPosition, unlike
    // the group footer.
    EXPECT_EQ(names(new TRepFooterBand(nullptr)), common + "PrintHeight PrintOnFirstPage PrintOnLastPage ");
    EXPECT_EQ(names(new TRepTitleBand(nullptr)), common + placement + "NewPage ");
    EXPECT_EQ(names(new TRepSummaryBand(nullptr)), common + placement + "NewPage ");
    EXPECT_EQ(names(new TRepColumnHeaderBand(nullptr)), common + placement);
    EXPECT_EQ(names(new TRepColumnFooterBand(nullptr)), common + "PrintHeight ");
    EXPECT_EQ(names(new TRepGroupHeaderBand(nullptr)), common + placement);
    EXPECT_EQ(names(new TRepGroupFooterBand(nullptr)), common + placement);

    TRepHeaderBand header(nullptr);
    // The property is found whatever the case of its name.
    GetPropInfo(&header, "printonfirstpage")->Set(&header, Variant(false));
    EXPECT_FALSE(header.PrintOnFirstPage());
}
