// The report as a structure: the bands a report gets when it has none, its columns, and its
// name passed on to what it holds.
#include "layout.h"

#include "platform/core/rtti.h"
#include "platform/core/variant.h"
#include "platform/testkit/uiapp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Names come in the order of the band index, so a comparison checks the order of the bands as well
// as their names.
std::vector<String> bandNames(TRepCustomReport *report)
{
    std::vector<String> names;
    for (int i = 0; i < report->BandCount(); ++i)
        names.push_back(report->GetBandByIndex(i)->Name());
    return names;
}

}  // namespace

// Beginning and ending a load with nothing between stands for reading a layout without bands; the
// defaults are there once the load has ended. The form owns them, not the report.
TEST(Report, ALoadedReportWithoutBandsGetsDefaultBandsNamedAfterIt)
{
    Layout plain;
    plain.form.BeginLoad();
    plain.form.EndLoad();
    EXPECT_EQ(bandNames(plain.report),
              (std::vector<String>{"repReport1HeaderBand1", "repReport1DetailBand1", "repReport1FooterBand1"}));
    EXPECT_EQ(plain.report->GetBandByIndex(0)->Owner(), &plain.form);

    Layout columns;
    columns.form.BeginLoad();
    // Set while loading, so the column count is known when the default bands are made. The column
    // header and footer then stand directly around the detail band.
    columns.report->SetColumns(3);
    columns.form.EndLoad();
    EXPECT_EQ(bandNames(columns.report),
              (std::vector<String>{"repReport1HeaderBand1", "repReport1ColumnHeaderBand1", "repReport1DetailBand1",
                                   "repReport1ColumnFooterBand1", "repReport1FooterBand1"}));

    Layout withBands;  // a report that has a band keeps what it has
    withBands.band<TRepDetailBand>();
    withBands.form.BeginLoad();
    withBands.form.EndLoad();
    EXPECT_EQ(withBands.report->BandCount(), 1);
}

TEST(Report, ColumnsShareThePrintableWidth)
{
    Layout layout;
    // With these units the widths below are thousandths of a millimetre, so 60000 means 60 mm.
    layout.report->SetUnits(utMMThousandths);
    // A count of zero is raised to one column.
    layout.report->SetColumns(0);
    EXPECT_EQ(layout.report->Columns(), 1);
    layout.report->SetColumns(2);
    EXPECT_EQ(layout.report->mmColumnWidth(), PrintableWidth / 2);

    layout.report->SetColumns(4);
    // A given width decides the number of columns over the four asked for: three take 180000,
    // which the printable width holds, while four would need 240000.
    layout.report->SetColumnWidth(60000);  // fits three times
    EXPECT_EQ(layout.report->Columns(), 3);
    EXPECT_EQ(layout.report->mmColumnWidth(), 60000);
    // Width zero gives up the fixed width and returns the report to a single column.
    layout.report->SetColumnWidth(0);
    EXPECT_EQ(layout.report->Columns(), 1);
}

TEST(Report, ARunningReportGetsColumnBandsWhenItGoesFromOneColumnToMore)
{
    Layout layout;
    layout.band<TRepDetailBand>();
    // The step from one column to two adds a column header and a column footer beside the detail
    // band, which makes the three bands counted at the end.
    layout.report->SetColumns(2);
    EXPECT_NE(layout.report->GetBand(bkColumnHeader, 0), nullptr);
    EXPECT_NE(layout.report->GetBand(bkColumnFooter, 0), nullptr);
    layout.report->SetColumns(3);  // from 2: no second pair
    EXPECT_EQ(layout.report->BandCount(), 3);
}

TEST(Report, InDesignComponentsBeyondANarrowerColumnGoOnlyWhenTheUserAgrees)
{
    // Takes the notices a report sends to its designer and does nothing with them.
    struct Window : TRepDesignWindow {
        void Perform(int, int, std::intptr_t) override {}
        void PostMessage(int, int, std::intptr_t) override {}
    } window;
    testkit::uiApplication();
    Layout layout;
    layout.report->SetDesignWindow(&window);
    auto *detail = layout.band<TRepDetailBand>();
    TRepComponent *far = layout.component(detail);
    // 120 mm from the left lies beyond a column of half the printable width, so going to two
    // columns puts this component out of reach and raises the question.
    far->SetmmLeft(120000);
    {
        testkit::DialogScript script;
        // The answer is laid down before the call, because the dialog opens and closes inside
        // SetColumns. Refusing keeps both the column count and the component.
        script.cancel();
        layout.report->SetColumns(2);
        EXPECT_EQ(layout.report->Columns(), 1);
        EXPECT_EQ(detail->ComponentCount(), 1);
    }
    // The first script has ended with its block, so this one alone answers the second dialog.
    testkit::DialogScript script;
    script.answer(mrOk);
    layout.report->SetColumns(2);
    EXPECT_EQ(layout.report->Columns(), 2);
    EXPECT_EQ(detail->ComponentCount(), 0);
    EXPECT_EQ(script.unexpected(), 0);
}

TEST(Report, RenamingTheReportRenamesWhatIsNamedAfterItInDesignOnly)
{
    // The same renaming is done once in a running report and once in a designed one; only the
    // component's name may differ between the two.
    for (bool designing : {false, true}) {
        Layout layout;
        auto *detail = layout.band<TRepDetailBand>();
        TRepComponent *text = layout.component(detail, "repReport1DBText3");
        TRepComponent *other = layout.component(detail, "Labela1");
        // The document name equals the report's name, which is why it follows the renaming in both
        // states.
        layout.report->PrinterSetup()->SetDocumentName("repReport1");
        if (designing)
            layout.report->IncludeState(rsDesigning);
        layout.report->SetName("rptList");
        // Only the leading report name is exchanged: repReport1DBText3 becomes rptListDBText3.
        // Labela1 does not start with it and stays as it is.
        EXPECT_EQ(text->Name(), designing ? "rptListDBText3" : "repReport1DBText3");
        EXPECT_EQ(other->Name(), "Labela1");
        EXPECT_EQ(layout.report->PrinterSetup()->DocumentName(), "rptList");
    }
}

TEST(Report, CopyingSettingsMovesTheBandsAndGroupsOver)
{
    Layout source;
    source.report->SetColumns(2);
    source.report->SetPageLimit(4);
    source.report->SetPassSetting(psTwoPass);
    auto *detail = source.band<TRepDetailBand>();
    TRepGroup *group = source.group("NAZIV");
    Layout target;
    // A band of the target's own, to show that copying drops what the target held before.
    target.band<TRepTitleBand>();

    target.report->CopySettings(source.report);
    EXPECT_EQ(target.report->Columns(), 2);
    EXPECT_EQ(target.report->PageLimit(), 4);
    EXPECT_EQ(target.report->PassSetting(), psTwoPass);
    EXPECT_EQ(target.report->GetBand(bkTitle, 0), nullptr);
    // The bands and groups are moved, not duplicated: the pointers taken from the source now
    // answer the target as their report, and the source is left with none.
    EXPECT_EQ(detail->Report(), target.report);
    EXPECT_EQ(group->Report(), target.report);
    EXPECT_EQ(target.report->GetBand(bkGroupHeader, 0), group->HeaderBand());
    EXPECT_EQ(source.report->BandCount(), 0);
    EXPECT_EQ(source.report->GroupCount(), 0);
}

TEST(Report, TheReportKeepsItsOwnTemplateAndTakesTheSettingsOfAnother)
{
    Layout layout;
    TRepReportTemplate other(nullptr);
    other.SaveTo = stDatabase;
    other.DatabaseSettings()->SetName("Obrazac");
    other.SetFileName("obrazac.rtm");
    other.Offset = 16;
    layout.report->SetTemplate(&other);
    TRepReportTemplate *own = layout.report->Template();
    // The report does not adopt the object it is given. It copies the settings into its own
    // template, which still names this report as its report.
    EXPECT_EQ(own->Report(), layout.report);
    // With SaveTo at stDatabase the template name comes from the database settings; the file name
    // is carried over beside it.
    EXPECT_EQ(own->GetTemplateName(), "Obrazac");
    EXPECT_EQ(own->FileName(), "obrazac.rtm");
    EXPECT_EQ(own->Offset, 16);
    // A name alone does not make the database settings complete.
    EXPECT_FALSE(own->DatabaseSettingsComplete());
}

TEST(Report, TheReportPublishesItsLayoutSettings)
{
    Layout layout;
    String names;
    // Each name is followed by a space, so the expected text ends in one too. The comparison fails
    // when a published property is added, removed or moved, as the order counts.
    for (const TPropInfo *info : GetPropList(layout.report))
        names += info->Name + " ";
    EXPECT_EQ(names,
              "PrinterSetup Columns ColumnPositions ColumnWidth DataPipeline OnEndColumn OnEndFirstPass OnEndPage "
              "OnEndSecondPass OnPrintingComplete OnSaveText OnStartColumn OnStartFirstPass OnStartPage "
              "OnStartSecondPass PageLimit PassSetting SaveAsTemplate Template Units AfterPrint "
              "AllowPrintToArchive AllowPrintToFile ArchiveFileName BeforePrint CachePages Device Icon Language "
              "ModalCancelDialog ModalPreview OnCancel OnCancelDialogClose OnCancelDialogCreate OnPageRequest "
              "OnPreviewFormClose OnPreviewFormCreate OnPrintDialogClose OnPrintDialogCreate SavePrinterSetup "
              "ShowCancelDialog ShowPrintDialog TextFileName TextFileType ");
    // Setting the property by its name, with the enumeration given as an integer, reaches the same
    // value as the setter.
    GetPropInfo(layout.report, "PassSetting")->Set(layout.report, Variant(int(psTwoPass)));
    EXPECT_EQ(layout.report->PassSetting(), psTwoPass);
    EXPECT_NE(GetClass("TRepReport"), nullptr);
    EXPECT_NE(GetClass("TRepChildReport"), nullptr);
}

TEST(Report, OldLayoutsGetTheirColumnsInThousandthsAndTwoPasses)
{
    Layout layout;
    TStringList positions;
    // Read as inches: 0.5 times 25400 gives 12700 thousandths of a millimetre. An entry that is no
    // number becomes an empty one and so keeps its place in the list.
    positions.Add("0.5");
    positions.Add("x");
    layout.form.BeginLoad();
    layout.report->SetColumnPositions(&positions);
    layout.form.EndLoad();  // a layout without version is of the oldest
    EXPECT_EQ(layout.report->mmColumnPositions()->Get(0), "12700");
    EXPECT_EQ(layout.report->mmColumnPositions()->Get(1), "");
    // Nothing here sets two passes; they come from the conversion of the old layout, which also
    // marks the report as modified.
    EXPECT_EQ(layout.report->PassSetting(), psTwoPass);
    EXPECT_TRUE(layout.report->Modified());
}

TEST(Report, NoticesThatNameNoObjectCarryZeroAndTheUnitNoticeTheNewUnit)
{
    // Notes every notice, sent or posted, with its second parameter.
    struct Window : TRepDesignWindow {
        std::vector<std::pair<int, std::intptr_t>> heard;
        void Perform(int Message, int, std::intptr_t LParam) override { heard.emplace_back(Message, LParam); }
        void PostMessage(int Message, int, std::intptr_t LParam) override { heard.emplace_back(Message, LParam); }
        // Searches from the newest notice back. A message that never came answers -1, so an
        // expected 0 proves both that the notice arrived and that it carried zero.
        std::intptr_t last(int message) const
        {
            for (auto it = heard.rbegin(); it != heard.rend(); ++it)
                if (it->first == message)
                    return it->second;
            return -1;
        }
    } window;
    testkit::uiApplication();
    Layout layout;
    layout.report->SetDesignWindow(&window);
    layout.report->IncludeState(rsDesigning);

    layout.band<TRepDetailBand>();
    EXPECT_EQ(window.last(dnBandAdded), 0);
    layout.report->SetColumns(2);
    EXPECT_EQ(window.last(dnPageLayoutChanged), 0);
    layout.report->SetUnits(utMillimeters);
    // This notice carries the new unit itself as its second parameter, where the two before it
    // carry zero.
    EXPECT_EQ(window.last(dnUnitsChanged), std::intptr_t(utMillimeters));
}
