/*
 * Builds an A4 list report from a data set and a list of field names, all in the constructor. It
 * links the data through Source to Pipeline, then adds the header and detail bands, the optional
 * group and the page footer. Each field gets a label in the header and a data text in the detail
 * at the same left and width, so names stand above their values.
 */
#include "reportengine/tools/listreport.h"

#include "reportengine/repBands.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repGroup.h"
#include "reportengine/tools/pagetotals.h"

namespace {

constexpr int Margin = 10000;
constexpr int TextHeight = 5000;

// The height is already in thousandths of a millimetre and is passed on unchanged.
template <typename Band>
Band *band(TComponent *owner, TRepCustomReport *report, int height)
{
    auto *made = new Band(owner);
    made->SetReport(report);
    made->SetmmHeight(height);
    return made;
}

// The box runs from 500 to 5500, which fits the 6000 of a detail band. Automatic sizing is off so
// that the width given is kept.
TRepLabel *label(TRepBand *band, int left, int width, const String &caption)
{
    auto *text = new TRepLabel(band->Owner());
    text->SetBand(band);
    text->SetAutoSize(false);
    text->SetCaption(caption);
    text->SetBounds(left, 500, width, TextHeight);
    return text;
}

TRepDBText *dbText(TRepBand *band, int left, int width, TRepDataPipeline *pipeline, const String &field)
{
    auto *text = new TRepDBText(band->Owner());
    text->SetBand(band);
    text->SetDataPipeline(pipeline);
    text->SetDataField(field);
    text->SetBounds(left, 500, width, TextHeight);
    return text;
}

}  // namespace

TListReport::TListReport(TDataSet *Data, const String &Title, const std::vector<String> &Fields,
                         const String &GroupField, const String &SumField)
    : TComponent(nullptr), Report(new TRepReport(this))
{
    Source.SetDataSet(Data);
    Pipeline.SetDataSource(&Source);
    Report->SetName("rptLista");
    // Counted first, so that every page knows the number of pages.
    Report->SetPassSetting(psTwoPass);
    Report->PrinterSetup()->SetPaperName("A4");
    Report->PrinterSetup()->SetDocumentName(Title);
    TRepPageDef *page = Report->PageDef();
    // On A4, 210000 wide, two margins of 10000 leave the 190000 of PrintableWidth; change them
    // together.
    page->mmMarginLeft = page->mmMarginRight = page->mmMarginTop = page->mmMarginBottom = Margin;

    // The page header holds the title and, below it, the names of the columns.
    auto *header = band<TRepHeaderBand>(this, Report, 17000);
    TRepLabel *title = label(header, 0, PrintableWidth, Title);
    title->Font()->SetSize(14);
    title->Font()->SetStyle(fsBold);

    // At least one, so that an empty field list doesn't divide by zero; the loop then adds no
    // columns.
    const int columns = std::max(int(Fields.size()), 1);
    // The division drops the remainder: seven fields get 27142 each and leave 6 unused at the
    // right.
    const int width = PrintableWidth / columns;
    auto *detail = band<TRepDetailBand>(this, Report, DetailHeight);
    for (int i = 0; i < int(Fields.size()); ++i) {
        TRepLabel *name = label(header, i * width, width, Fields[size_t(i)]);
        // Moves the name from 500 to 11000, below the title, which ends at 5500. It ends at 16000,
        // inside the 17000 band.
        name->SetmmTop(11000);
        name->Font()->SetStyle(fsBold);
        dbText(detail, i * width, width, &Pipeline, Fields[size_t(i)]);
    }

    // Without a group field SumField is ignored. Nothing here sorts the records, so those of one
    // group must arrive together.
    if (!GroupField.IsEmpty()) {
        auto *group = new TRepGroup(this);
        group->SetHeaderBand(new TRepGroupHeaderBand(this));
        group->SetFooterBand(new TRepGroupFooterBand(this));
        group->SetBreakName(GroupField);
        group->SetReport(Report);
        group->HeaderBand()->SetmmHeight(GroupHeaderHeight);
        dbText(group->HeaderBand(), 0, PrintableWidth, &Pipeline, GroupField)->Font()->SetStyle(fsBold);
        group->FooterBand()->SetmmHeight(GroupFooterHeight);
        label(group->FooterBand(), 0, 20000, "Broj:");
        GroupTotal(group, &Pipeline, dcCount, String(), Bounds(20000, 500, 30000, TextHeight));
        if (!SumField.IsEmpty()) {
            label(group->FooterBand(), 60000, 40000, "Zbir " + SumField + ":");
            // The sum fills 100000 to 130000, starting where its label ends.
            GroupTotal(group, &Pipeline, dcSum, SumField, Bounds(100000, 500, 30000, TextHeight));
        }
    }

    auto *footer = band<TRepFooterBand>(this, Report, 8000);
    label(footer, 0, 90000, Title)->Font()->SetSize(8);
    PageCalc(footer, ctPrintDateTime, Bounds(90000, 500, 50000, TextHeight));
    // Starts at 140000, where the date's box ends, and reaches the right edge of the printable
    // width.
    PageCalc(footer, ctPageSetDesc, Bounds(PrintableWidth - 50000, 500, 50000, TextHeight));

    Report->SetDataPipeline(&Pipeline);
}
