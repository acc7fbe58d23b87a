// Calculated texts on real pages: counts, sums, minimums, maximums and averages that start again
// at each group, page numbers and counts, and the custom value an application sets; a page made
// again from the cache prints what it printed the first time.
#include "generating.h"

#include "reportengine/repCalc.h"

#include <gtest/gtest.h>

namespace {

// Amounts in two groups: A with 2, 4 and 9, B with 6 and 8.
struct Amounts : Generating {
    explicit Amounts(
        const std::vector<Records::Row> &rows = {{"A", "2"}, {"A", "4"}, {"A", "9"}, {"B", "6"}, {"B", "8"}})
        : Generating({"GRUPA", "IZNOS"}, rows)
    {
        usePipeline();
        bandWith<TRepDetailBand>(5000, "IZNOS");
        grupa = group("GRUPA");
        grupa->SetDataPipeline(&records.pipeline);
        grupa->FooterBand()->SetmmHeight(5000);
    }

    TRepDBCalc *calc(TRepDBCalcType type, const String &field = "IZNOS")
    {
        auto *c = component<TRepDBCalc>(grupa->FooterBand());
        c->SetBounds(20000, 0, 20000, 5000);
        c->SetDataPipeline(&records.pipeline);
        c->SetDataField(field);
        c->SetDBCalcType(type);
        c->SetResetGroup(grupa);
        return c;
    }

    TRepGroup *grupa;
};

TEST(DBCalc, EachKindAccumulatesItsGroupAndStartsAgainAtTheBreak)
{
    struct Case {
        TRepDBCalcType type;
        const char *field;
        const char *a, *b;
    };
    // B's minimum and maximum are its own, not those carried over from A.
    const Case cases[] = {
        {dcCount, "", "3", "2"},        {dcCount, "IZNOS", "3", "2"},   {dcSum, "IZNOS", "15", "14"},
        {dcMinimum, "IZNOS", "2", "6"}, {dcMaximum, "IZNOS", "9", "8"}, {dcAverage, "IZNOS", "5", "7"},
    };
    for (const Case &c : cases) {
        Amounts layout;
        layout.calc(c.type, c.field);
        layout.print();
        ASSERT_EQ(layout.log.pages.size(), 1u);
        EXPECT_EQ(layout.log.pages[0].lines(), (std::vector<String>{"2", "4", "9", c.a, "6", "8", c.b}))
            << "kind " << int(c.type);
    }
}

TEST(DBCalc, WithoutAFieldASumPrintsZeroAndIsNeverCalculated)
{
    Amounts layout;
    TRepDBCalc *sum = layout.calc(dcSum, "");
    int calculated = 0;
    sum->OnCalc = [&](TObject *) { ++calculated; };
    layout.print();
    EXPECT_EQ(layout.log.pages.at(0).lines(), (std::vector<String>{"2", "4", "9", "0", "6", "8", "0"}));
    EXPECT_EQ(calculated, 0);

    // Over no record an average is 0; a zero blank when asked.
    TRepDBCalc average(nullptr);
    average.SetDBCalcType(dcAverage);
    EXPECT_EQ(average.GetText(), "0");
    average.SetBlankWhenZero(true);
    EXPECT_EQ(average.GetText(), "");
}

TEST(DBCalc, AZeroSumIsBlankWithBlankWhenZero)
{
    Amounts layout({{"A", "5"}, {"A", "-5"}, {"B", "3"}});
    layout.calc(dcSum)->SetBlankWhenZero(true);
    layout.print();
    EXPECT_EQ(layout.log.pages.at(0).lines(), (std::vector<String>{"5", "-5", "", "3", "3"}));
}

TEST(DBCalc, AnAmountThatIsNoNumberStopsThePrint)
{
    Amounts layout({{"A", "2"}, {"A", "dva"}});
    layout.calc(dcSum);
    EXPECT_THROW(layout.print(), EPrintError);
}

TEST(DBCalc, ItsDescriptionNamesTheKindAndTheField)
{
    TRepDBCalc calc(nullptr);
    calc.SetName("Ukupno");
    EXPECT_EQ(calc.GetDescription(), "Ukupno: Sum(?)");
    calc.SetDBCalcType(dcCount);
    EXPECT_EQ(calc.GetDescription(), "Ukupno: Count(*)");
    // In design the text is the description, while printing the value.
    calc.IncludeState(rsDesigning);
    EXPECT_EQ(calc.GetText(), "Count(*)");
}

// Twenty records of half a page each: ten pages, counted before they print.
struct TenPages : Generating {
    TenPages()
        : Generating(
              {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T"})
    {
        usePipeline();
        report->SetPassSetting(psTwoPass);
        bandWith<TRepDetailBand>(PrintableHeight / 2 - 5000);
        footer = band<TRepFooterBand>();
        footer->SetmmHeight(5000);
    }

    TRepCalc *calc(TRepCalcType type)
    {
        auto *c = component<TRepCalc>(footer);
        c->SetCalcType(type);
        return c;
    }

    TRepFooterBand *footer;
};

TEST(Calc, PageNumbersAndCountsAreThoseOfThePageAndOneOfOneInDesign)
{
    TenPages layout;
    TRepCalc *set = layout.calc(ctPageSetDesc);
    layout.calc(ctPageNo);
    layout.calc(ctPageCount);
    layout.calc(ctPageNoDesc);
    layout.print();
    // The second pass prints the ten pages counted by the first.
    const std::vector<PageSeen> pages = layout.log.output();
    ASSERT_GE(pages.size(), 10u);
    EXPECT_EQ(pages[pages.size() - 8].lines(), (std::vector<String>{"E", "F", "Page 3 of 10", "3", "10", "Page 3"}));

    set->IncludeState(rsDesigning);
    EXPECT_EQ(set->GetText(), "Page 1 of 1");
    EXPECT_EQ(set->GetDescription(), set->Name() + ": PageSetDesc");
}

TEST(Calc, ACustomValueIsTheTextSetOnlyForACustomCalculation)
{
    TenPages layout;
    TRepCalc *custom = layout.calc(ctCustom);
    custom->OnPrint = [&](TObject *) { custom->SetText("1250"); };
    TRepCalc *date = layout.calc(ctDate);
    date->OnPrint = [&](TObject *) { date->SetText("1250"); };
    layout.print(psSinglePage, 1);
    const std::vector<String> printed = layout.log.output().at(0).lines();
    ASSERT_EQ(printed.size(), 4u);
    EXPECT_EQ(printed[2], "1250");
    EXPECT_EQ(printed[3], DateToStr(Date()));
    EXPECT_EQ(date->CustomType(), dtDate);

    // In design a custom value shows as "Custom".
    custom->IncludeState(rsDesigning);
    EXPECT_EQ(custom->GetText(), "Custom");
}

TEST(Calc, ARunningValueOfAPageMadeAgainIsTheOneItHadTheFirstTime)
{
    TenPages layout;
    // A count of the records kept in the custom value, and a sum of them by the engine.
    TRepCalc *custom = layout.calc(ctCustom);
    custom->SetCustomType(dtInteger);
    custom->OnCalc = [&](TObject *) { ++custom->IntegerValue; };
    auto *sum = layout.component<TRepDBCalc>(layout.footer);
    sum->SetDataPipeline(&layout.records.pipeline);
    sum->SetDBCalcType(dcCount);
    layout.print();
    std::vector<PageSeen> first = layout.log.output();
    ASSERT_GE(first.size(), 10u);
    first.erase(first.begin(), first.end() - 10);
    EXPECT_EQ(first[3].lines(), (std::vector<String>{"G", "H", "8", "8"}));

    layout.log.pages.clear();
    layout.report->RegenerateFromPage(3);
    layout.print(psSinglePage, 5);
    EXPECT_EQ(layout.log.output().back().lines(), first[4].lines());
}

TEST(Calc, AnOldLayoutsDataTypeBecomesTheCustomType)
{
    struct Case {
        TFieldType fieldType;
        TRepDataType customType;
    };
    const Case cases[] = {{ftString, dtString},   {ftWord, dtInteger}, {ftBytes, dtInteger}, {ftCurrency, dtDouble},
                          {ftBoolean, dtBoolean}, {ftTime, dtTime},    {ftBlob, dtDouble}};
    for (const Case &c : cases) {
        TRepCalc calc(nullptr);
        calc.SetCalcType(ctCustom);
        calc.SetCustomType(dtDouble);
        SetOrdProp(&calc, "DataType", c.fieldType);
        EXPECT_EQ(calc.CustomType(), c.customType) << int(c.fieldType);
    }
}

}  // namespace
