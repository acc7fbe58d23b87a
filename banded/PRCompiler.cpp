/*
 * Translates a designed TPRReport into a report the engine can print. The constructor sets up the
 * page, connects the dataset through Source and Pipeline, then walks the bands in print order,
 * turning bands, controls and frames into engine bands, components and lines. Pixels become
 * thousandths of a millimetre on the way. Layout is copied once, but the handlers and counters are
 * still reached through the design, so the design must outlive the compiled report.
 */
#include "banded/PRCompiler.h"

#include "banded/PRBands.h"
#include "banded/PRControls.h"
#include "banded/PRCounter.h"
#include "banded/PRExpression.h"
#include "banded/PRPrinted.h"
#include "banded/PRReport.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "reportengine/repBands.h"
#include "reportengine/repCache.h"
#include "reportengine/repEngine.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repGroup.h"
#include "reportengine/repMemo.h"

#include <algorithm>
#include <cmath>

namespace {

// An engine text of class T; through the expression's OnPrint when it has one.
template <typename T>
T *textFor(TComponent *owner, TPRExpr *expr)
{
    // Decided when the report is compiled: a handler given later to an expression that had none is
    // not called.
    if (expr && expr->OnPrint)
        return new TPRPrinted<T>(owner, expr);
    return new T(owner);
}

// A number as written ("0", "0.", "12.5"), printed in the format or as a plain number.
String numberText(const String &written, const String &format)
{
    String local = written;
    // TryStrToFloat expects the local decimal separator: where that is a comma, "12.5" is read as
    // "12,5". The parameter stays untouched, to be returned if the text is no number.
    for (char16_t &c : local.utf16())
        if (c == u'.')
            c = FormatSettings().DecimalSeparator;
    double value = 0;
    if (!TryStrToFloat(local, value))
        return written;
    return FormatFloat(format.IsEmpty() ? String("0.##########") : format, value);
}

// The engine prints column headers only in reports of several columns; in a report of one column
// the column header prints at the top of every page, right after the page header.
TRepBand *engineBand(TPRBandType type, TComponent *owner, int columns)
{
    switch (type) {
    case rbTitle: return new TRepTitleBand(owner);
    case rbPageHeader: return new TRepHeaderBand(owner);
    case rbColumnHeader:
        if (columns > 1)
            return new TRepColumnHeaderBand(owner);
        return new TRepHeaderBand(owner);
    case rbDetail: return new TRepDetailBand(owner);
    case rbSummary: return new TRepSummaryBand(owner);
    case rbPageFooter: return new TRepFooterBand(owner);
    // Sub-detail and overlay bands end here as well; compileBands passes over a band that gets no
    // engine counterpart.
    default: return nullptr;  // group bands go with their group, child bands with their parent
    }
}

}  // namespace

int MMThousandthsOf(double Pixels)
{
    // Far beyond any page; a value out of an int's range would be no length at all.
    constexpr double Limit = 1e9;
    // An inch is 96 pixels or 25400 thousandths of a millimetre, so 10 pixels give 2645.83,
    // rounded to 2646. Clamping comes before the conversion to int, which could not hold a larger
    // value.
    return int(std::lround(std::clamp(Pixels * 25400.0 / 96, -Limit, Limit)));
}

TPRCompiledReport::TPRCompiledReport(TPRReport *From) : TRepReport(nullptr), from_(From)
{
    // Has to precede compileBands, which reads the column count and the band width that follow
    // from the page.
    setPage();
    if (From->DataSet()) {
        Source.SetDataSet(From->DataSet());
        Pipeline.SetDataSource(&Source);
        // With PrintIfEmpty off, a dataset without records prints nothing.
        Pipeline.SetSkipWhenNoRecords(!From->Options.PrintIfEmpty);
        SetDataPipeline(&Pipeline);
    }
    compileBands();
    // AfterPreview is looked up when the preview closes, so a handler assigned after compiling
    // still runs.
    OnPreviewFormClose = [From](TObject *) {
        if (From->AfterPreview)
            From->AfterPreview(From);
    };
}

void TPRCompiledReport::GetCacheableObjects(std::vector<TRepCacheable *> &Objects)
{
    TRepReport::GetCacheableObjects(Objects);
    // The counters belong to the design, not to this report, so the engine's own collection would
    // miss them.
    Objects.insert(Objects.end(), from_->Counters().begin(), from_->Counters().end());
}

void TPRCompiledReport::EnginePageEnded()
{
    TRepReport::EnginePageEnded();
    const int page = Engine()->PageNo;
    // Counters are stored only for a page the cache has reached: with 3 as the highest saved page,
    // the end of page 4 stores nothing.
    if (CacheManager()->HighestSavedPage() >= page)
        for (TPRCounter *counter : from_->Counters())
            counter->SaveToCache(page);
}

void TPRCompiledReport::setPage()
{
    const TPRPage &page = from_->Page();
    // Comes before the paper size and margins, which are given in millimetres.
    SetUnits(utMillimeters);
    TRepPrinterSetup *setup = PrinterSetup();
    setup->SetDocumentName(from_->ReportTitle);
    setup->SetOrientation(poPortrait);
    const bool landscape = page.Orientation == poLandscape;
    // The size is handed over in portrait form, while the setup is still portrait, and the real
    // orientation follows. A landscape page 297 wide and 210 high is entered as 210 by 297 and
    // then turned.
    setup->SetPaperWidth(float(landscape ? page.Height() : page.Width()));
    setup->SetPaperHeight(float(landscape ? page.Width() : page.Height()));
    setup->SetOrientation(page.Orientation);
    setup->SetMarginTop(float(page.TopMargin));
    setup->SetMarginBottom(float(page.BottomMargin));
    setup->SetMarginLeft(float(page.LeftMargin));
    setup->SetMarginRight(float(page.RightMargin));
    SetColumns(page.Columns);
}

void TPRCompiledReport::compileBands()
{
    for (TPRBand *band : from_->PrintOrder()) {
        if (auto *header = dynamic_cast<TPRGroup *>(band)) {
            auto *group = new TRepGroup(this);
            group->SetHeaderBand(new TRepGroupHeaderBand(this));
            group->SetFooterBand(new TRepGroupFooterBand(this));
            group->SetBreakName(header->Expression());
            group->SetDataPipeline(DataPipeline());
            group->SetNewPage(header->ForceNewPage);
            group->SetNewColumn(header->ForceNewColumn);
            group->SetReport(this);
            compileBand(header, group->HeaderBand());
            // Only the footer is compiled with the group, so that its totals can start afresh for
            // the next group. The engine group has a footer band in either case; without a
            // designed one it takes no height.
            if (header->FooterBand())
                compileBand(header->FooterBand(), group->FooterBand(), group);
            else
                group->FooterBand()->SetmmHeight(0);
            continue;
        }
        TRepBand *target = engineBand(band->BandType(), this, Columns());
        if (!target)
            continue;
        target->SetReport(this);
        if (auto *page = dynamic_cast<TRepPageBand *>(target)) {
            // The design's kind is tested, not the engine's class: in a one-column report the
            // column header is a TRepHeaderBand too, and FirstPageHeader must not hide it.
            page->SetPrintOnFirstPage(band->BandType() != rbPageHeader || from_->Options.FirstPageHeader);
            page->SetPrintOnLastPage(band->BandType() != rbPageFooter || from_->Options.LastPageFooter);
        }
        if (auto *once = dynamic_cast<TRepReportBand *>(target))
            once->SetNewPage(band->ForceNewPage);
        compileBand(band, target);
    }
}

void TPRCompiledReport::compileBand(TPRBand *Band, TRepBand *Target, TRepGroup *ResetGroup)
{
    const TPRBand *child = Band->ChildBand();
    // A child band prints as the lower part of its parent's engine band. The pixels are added
    // before rounding: 25 and 13 give 10054, where rounding each first would give 10055.
    Target->SetmmHeight(MMThousandthsOf(double(Band->Height()) + (child ? child->Height() : 0)));
    compileStrip(Band, Target, 0, ResetGroup);
    if (child)
        compileStrip(Band->ChildBand(), Target, Band->Height(), ResetGroup);
    Target->BeforePrint = [Band, Target](TObject *) {
        // Starts as true at every print, so a band refused for one record comes back for the next
        // unless the handler refuses again. The answer covers the child's strip too, which shares
        // the engine band.
        bool print = true;
        if (Band->BeforePrint)
            Band->BeforePrint(Band, print);
        if (Target->Visible() != print)
            Target->SetVisible(print);
    };
}

void TPRCompiledReport::compileStrip(TPRBand *Band, TRepBand *Target, int Top, TRepGroup *ResetGroup)
{
    const TRect strip = Bounds(0, MMThousandthsOf(Top), Target->GetBandWidth(), MMThousandthsOf(Band->Height()));
    // White is the colour a new band has, so it needs no shape. Any other colour is laid down
    // before the controls, which would otherwise be covered.
    if (Band->Color() != clWhite && Band->Color() != clNone) {
        auto *colour = new TRepShape(this);
        colour->SetBand(Target);
        colour->SetBounds(strip.Left, strip.Top, strip.Width(), strip.Height());
        colour->Brush()->SetColor(Band->Color());
        colour->Pen()->SetStyle(psClear);
    }
    for (TPRCustomControl *control : Band->PRControls())
        if (control->Visible())
            compileControl(control, Target, Top, ResetGroup);
    frameLines(Band->Frame(), Target, strip);
}

void TPRCompiledReport::compileControl(TPRCustomControl *Control, TRepBand *Target, int Top, TRepGroup *ResetGroup)
{
    TRepComponent *component = nullptr;
    String format;
    if (auto *label = dynamic_cast<TPRLabel *>(Control)) {
        auto *text = new TRepLabel(this);
        text->SetCaption(label->Caption());
        component = text;
    } else if (auto *field = dynamic_cast<TPRDBText *>(Control)) {
        auto *text = new TRepDBText(this);
        text->SetDataPipeline(&Pipeline);
        text->SetDataField(field->DataField());
        component = text;
    } else if (auto *memo = dynamic_cast<TPRMemo *>(Control)) {
        auto *lines = new TRepMemo(this);
        lines->SetLines(memo->Lines());
        lines->SetWordWrap(memo->WordWrap);
        lines->SetStretch(memo->AutoStretch);
        component = lines;
    } else if (auto *expr = dynamic_cast<TPRExpr *>(Control)) {
        // The parser cannot know the dataset, so isColumn tells it which names are columns.
        const TPRExpression e =
            ParseExpression(expr->Expression(), [this](const String &name) { return isColumn(name); });
        TRepCustomText *text = nullptr;
        switch (e.Kind) {
        case TPRExpression::ekPageNo: {
            auto *calc = textFor<TRepCalc>(this, expr);
            calc->SetCalcType(ctPageNo);
            text = calc;
            break;
        }
        case TPRExpression::ekAggregate: {
            auto *calc = textFor<TRepDBCalc>(this, expr);
            calc->SetDataPipeline(&Pipeline);
            calc->SetDataField(e.Text);
            calc->SetDBCalcType(e.Aggregate);
            // Outside a group footer ResetGroup is null, and the total runs on without a group to
            // reset it.
            if (expr->ResetAfterPrint && ResetGroup)
                calc->SetResetGroup(ResetGroup);
            text = calc;
            break;
        }
        case TPRExpression::ekColumn: {
            auto *data = textFor<TRepDBText>(this, expr);
            data->SetDataPipeline(&Pipeline);
            data->SetDataField(e.Text);
            text = data;
            break;
        }
        case TPRExpression::ekNumber:
        case TPRExpression::ekText: {
            auto *fixed = textFor<TRepLabel>(this, expr);
            fixed->SetCaption(e.Kind == TPRExpression::ekNumber ? numberText(e.Text, e.Format) : e.Text);
            text = fixed;
            break;
        }
        }
        // A number already had its format applied in numberText, so its caption is finished text.
        if (e.Kind != TPRExpression::ekNumber)
            text->SetDisplayFormat(e.Format);
        component = text;
    }
    // A control of none of the four kinds above is left out, its frame included.
    if (!component)
        return;
    component->SetBand(Target);
    // Sized as placed; an automatic size is measured once the text and font are set.
    component->SetAutoSize(false);
    // Top shifts a child band's controls below the parent's strip: with a parent 40 pixels high, a
    // control at 5 lands at 45 pixels, or 11906.
    component->SetBounds(MMThousandthsOf(Control->Left()), MMThousandthsOf(double(Top) + Control->Top()),
                         MMThousandthsOf(Control->Width()), MMThousandthsOf(Control->Height()));
    component->SetFont(Control->Font());
    component->SetColor(Control->Color());
    component->SetTransparent(Control->Transparent());
    component->SetAlignment(Control->Alignment());
    component->SetAutoSize(Control->AutoSize());
    if (Control->AlignToBand()) {
        // Measured after the automatic size is applied, since that may change the width. In a band
        // 190000 wide, a control of 30000 goes to 160000 when right-justified, 80000 when centred
        // and 0 otherwise.
        const int room = Target->GetBandWidth() - component->mmWidth();
        component->SetmmLeft(Control->Alignment() == taRightJustify ? room
                             : Control->Alignment() == taCenter     ? room / 2
                                                                    : 0);
    }
    if (auto *memo = dynamic_cast<TPRMemo *>(Control); memo && !memo->WordWrap)
        widenToBand(component, Target, Control->Alignment());
    // Takes the component's final box, so the frame follows any automatic size, alignment to the
    // band or widening.
    frameLines(Control->Frame(), Target,
               Bounds(component->mmLeft(), component->mmTop(), component->mmWidth(), component->mmHeight()));
}

// The engine's memo breaks every line wider than its box, and the printer measures a line at its
// own resolution, a little wider than the screen's hinted font may have: a memo that does not
// break its lines takes the band's width beside it, on the sides its alignment lets its text
// grow, so that its text stays where it was placed.
void TPRCompiledReport::widenToBand(TRepComponent *Component, TRepBand *Target, TAlignment Alignment)
{
    const int band = Target->GetBandWidth(), left = Component->mmLeft(), right = left + Component->mmWidth();
    const int before = Alignment == taLeftJustify ? 0 : std::max(0, left);
    const int after = Alignment == taRightJustify ? 0 : std::max(0, band - right);
    // A centred text may grow only by the smaller side, equally both ways, or its middle would
    // shift. In a band of 190000, a box from 20000 to 70000 becomes 0 to 90000 centred, 20000 to
    // 190000 left-justified, and 0 to 70000 right-justified.
    const int grow = Alignment == taCenter ? std::min(before, after) : std::max(before, after);
    // The box already reaches the band's edge on a side it would need to grow to, or sticks out
    // beyond it.
    if (grow <= 0)
        return;
    const int from = Alignment == taLeftJustify ? left : left - grow;
    const int to = Alignment == taRightJustify ? right : right + grow;
    Component->SetmmLeft(from);
    Component->SetmmWidth(to - from);
}

void TPRCompiledReport::frameLines(const TPRFrame &Frame, TRepBand *Target, const TRect &Box)
{
    if (!Frame.Drawn())
        return;
    const struct {
        bool Drawn;
        TRepLinePositionType Position;
    } sides[] = {
        {Frame.DrawTop, lpTop}, {Frame.DrawBottom, lpBottom}, {Frame.DrawLeft, lpLeft}, {Frame.DrawRight, lpRight}};
    for (const auto &side : sides) {
        if (!side.Drawn)
            continue;
        auto *line = new TRepLine(this);
        line->SetBand(Target);
        // Each side's line gets the whole box as its bounds; the position then picks the edge it
        // is drawn on.
        line->SetBounds(Box.Left, Box.Top, Box.Width(), Box.Height());
        line->SetPosition(side.Position);
        line->Pen()->SetColor(Frame.Color);
        // Inside-frame is a style for outlines of shapes, so a single line is drawn solid instead.
        line->Pen()->SetStyle(Frame.Style == psInsideFrame ? psSolid : Frame.Style);
        line->Pen()->SetWidth(Frame.Width);
        line->GraphicChanged();
    }
}

bool TPRCompiledReport::isColumn(const String &Name) const
{
    TDataSet *data = from_->DataSet();
    // A field definition is enough, so a column is recognised even when no field object exists for
    // it. Without a dataset no name is a column.
    return data && (data->FindField(Name) || data->FieldDefs().IndexOf(Name) >= 0);
}
