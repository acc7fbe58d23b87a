// Labels and data texts on real pages: what a field prints, values that repeat, where a text is
// placed and when it no longer fits, its place in the text export, and a label that follows a
// rename.
#include "generating.h"

#include "reportengine/repCtrls.h"

#include <gtest/gtest.h>

namespace {

// A report over records of typed fields: a number, a text and a truth value.
struct TypedRecords : Generating {
    TypedRecords()
    {
        data.SetName("qryIznosi");
        data.FieldDefs().Add("IZNOS", ftFloat);
        data.FieldDefs().Add("NAZIV", ftString, 10);
        data.FieldDefs().Add("AKTIVAN", ftBoolean);
        data.Open();
        data.AppendRecord({Variant(0.0), Variant(), Variant(true)});
        data.AppendRecord({Variant(12.0), Variant("abc"), Variant(false)});
        data.First();
        source.SetDataSet(&data);
        pipeline.SetDataSource(&source);
        report->SetDataPipeline(&pipeline);
        detail = band<TRepDetailBand>();
        detail->SetmmHeight(5000);
    }

    TRepDBText *dbText(const String &field)
    {
        auto *t = component<TRepDBText>(detail);
        t->SetBounds(0, 0, 50000, 5000);
        t->SetDataPipeline(&pipeline);
        t->SetDataField(field);
        return t;
    }

    TMemDataSet data;
    TDataSource source;
    TRepDSPipeline pipeline{nullptr};
    TRepDetailBand *detail;
};

TEST(DBText, PrintsTheFieldFormattedBlankAtZeroOnlyWhenAsked)
{
    struct Case {
        const char *field;
        bool blankWhenZero;
        std::vector<String> printed;
    };
    const Case cases[] = {
        {"IZNOS", false, {"0", "12"}},
        {"IZNOS", true, {"", "12"}},
        {"NAZIV", false, {"", "abc"}},
        // A text that is no number counts as not zero, and the print goes on.
        {"NAZIV", true, {"", "abc"}},
    };
    for (const Case &c : cases) {
        TypedRecords layout;
        layout.dbText(c.field)->SetBlankWhenZero(c.blankWhenZero);
        layout.print();
        ASSERT_EQ(layout.log.pages.size(), 1u) << c.field;
        EXPECT_EQ(layout.log.pages[0].lines(), c.printed) << c.field << " " << c.blankWhenZero;
    }
}

TEST(DBText, ABooleanPrintsThePipelinesStringAndOnFormatDecidesTheText)
{
    TypedRecords layout;
    layout.data.First();
    const String yes = layout.pipeline.GetFieldAsString("AKTIVAN");
    layout.data.Next();
    const String no = layout.pipeline.GetFieldAsString("AKTIVAN");
    layout.dbText("AKTIVAN");
    TRepDBText *amount = layout.dbText("IZNOS");
    amount->SetDisplayFormat("#,##0.00");
    std::vector<String> seen;
    amount->OnFormat = [&](TObject *, const String &format, TRepDataType type, const Variant &, String &text) {
        seen.push_back(format + "|" + text + "|" + IntToStr(type));
        text = "KM " + text;
    };
    layout.print();
    ASSERT_EQ(layout.log.pages.size(), 1u);
    EXPECT_EQ(layout.log.pages[0].lines(), (std::vector<String>{yes, "KM 0", no, "KM 12"}));
    // The value comes unformatted; the event has the display format.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "#,##0.00|12|" + IntToStr(dtDouble));
}

// A data text over the records that suppresses repeated values, in a band of the height.
struct Repeats : Generating {
    Repeats(std::initializer_list<const char *> values, int bandHeight, bool reprint) : Generating(values)
    {
        usePipeline();
        auto *detail = band<TRepDetailBand>();
        detail->SetmmHeight(bandHeight);
        detail->SetPrintHeight(phDynamic);
        text = component<TRepDBText>(detail);
        text->SetBounds(0, 0, 50000, bandHeight);
        text->SetDataPipeline(&records.pipeline);
        text->SetDataField("NAZIV");
        text->SetSuppressRepeatedValues(true);
        text->SetReprintOnSubsequent(reprint);
    }
    TRepDBText *text;
};

TEST(DBText, ARepeatedValuePrintsAtItsFirstRecordAndTakesNoRoomAfter)
{
    Repeats layout({"A", "A", "A", "B", "B", "A"}, 5000, false);
    layout.print();
    ASSERT_EQ(layout.log.pages.size(), 1u);
    const PageSeen &page = layout.log.pages[0];
    EXPECT_EQ(page.lines(), (std::vector<String>{"A", "B", "A"}));
    // The suppressed records took no height: each change prints a band below the last.
    EXPECT_EQ(page.texts[1].top - page.texts[0].top, 5000);
    EXPECT_EQ(page.texts[2].top - page.texts[1].top, 5000);
}

TEST(DBText, ARepeatedValuePrintsAgainOnLaterPagesOnlyWithReprintOnSubsequent)
{
    // Bands of 100 mm, but a suppressed one takes no room: a static band of the height keeps
    // two records a page.
    for (const bool reprint : {false, true}) {
        Repeats layout({"A", "A", "A", "A", "A"}, 100000, reprint);
        layout.report->GetBandByIndex(0)->SetPrintHeight(phStatic);
        layout.print();
        ASSERT_EQ(layout.log.pages.size(), 3u);
        std::vector<std::vector<String>> pages;
        for (const PageSeen &page : layout.log.pages)
            pages.push_back(page.lines());
        const std::vector<std::vector<String>> expected = reprint
                                                              ? std::vector<std::vector<String>>{{"A"}, {"A"}, {"A"}}
                                                              : std::vector<std::vector<String>>{{"A"}, {}, {}};
        EXPECT_EQ(pages, expected) << "reprint " << reprint;
    }
}

TEST(CustomComponent, EndingMoreThanAThousandthBelowTheLimitMovesToTheNextPage)
{
    // A title fills the page but 7 mm; a dynamic detail band's text of 7.001 mm still fits.
    for (const auto &[height, page] : {std::pair{7001, 1}, std::pair{7002, 2}}) {
        Generating layout({"x"});
        layout.usePipeline();
        layout.band<TRepTitleBand>()->SetmmHeight(PrintableHeight - 7000);
        auto *detail = layout.band<TRepDetailBand>();
        detail->SetPrintHeight(phDynamic);
        auto *label = layout.component<TRepLabel>(detail);
        label->SetAutoSize(false);
        label->SetCaption("tekst");
        label->SetBounds(0, 0, 20000, height);
        layout.print();
        ASSERT_EQ(int(layout.log.pages.size()), page) << height;
        EXPECT_EQ(layout.log.pages.back().lines(), std::vector<String>{"tekst"}) << height;
    }
}

TEST(CustomText, SaveOrderStaysWithinTheBandsExportedTexts)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    TRepLabel *labels[3];
    for (TRepLabel *&label : labels) {
        label = layout.component<TRepLabel>(band);
        label->SetSave(true);
    }
    const std::pair<int, int> cases[] = {{99, 2}, {-5, 0}, {1, 1}};
    for (const auto &[asked, got] : cases) {
        labels[1]->SetSaveOrder(asked);
        EXPECT_EQ(labels[1]->SaveOrder(), got) << asked;
        EXPECT_EQ(band->SavedCount(), 3);
    }
    labels[1]->SetSave(false);
    EXPECT_EQ(labels[1]->SaveOrder(), -1);
}

TEST(Label, ACaptionThatIsItsNameFollowsARename)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    auto *named = layout.component<TRepLabel>(band, "lblNaziv");
    named->SetCaption("lblNaziv");
    auto *own = layout.component<TRepLabel>(band, "lblDatum");
    own->SetCaption("Datum:");
    named->SetName("lblIme");
    own->SetName("lblDan");
    EXPECT_EQ(named->Caption(), "lblIme");
    EXPECT_EQ(own->Caption(), "Datum:");
    EXPECT_EQ(named->GetDescription(), "lblIme: lblIme");
}

}  // namespace
