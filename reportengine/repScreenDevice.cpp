/*
 * Renders one report page into a bitmap and moves between pages on request. FirstPage, LastPage
 * and GotoPage go through ask, and the pages come back through ReceivePage, which copies a page in
 * range into page_ and calls LayoutPage. LayoutPage has to set the page's size, origin and scale
 * before it draws, because ComputeDrawRect places the commands by them. Pages out of range only
 * feed the status text and the page count. The viewer is optional: without one the zoom is 100 per
 * cent and the bitmap's own size stands in for the view.
 */
#include "reportengine/repScreenDevice.h"

#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/app.h"
#include "reportengine/repProducer.h"
#include "reportengine/repRaster.h"
#include "reportengine/repUnits.h"
#include "reportengine/repViewer.h"

#include <algorithm>

namespace {

int screenPixels(int thousandths, bool vertical)
{
    return int(Trunc(MMThousandthsToUnits(thousandths, utScreenPixels, vertical, nullptr)));
}

// Parts of an inch in screen pixels.
int inches(double part) { return int(Round(ScreenPixelsPerInch * part)); }

}  // namespace

TRepScreenDevice::TRepScreenDevice(TComponent *AOwner)
    : TRepRasterDevice(AOwner), viewer_(dynamic_cast<TRepViewer *>(AOwner))
{
    // Any other owner leaves viewer_ null and the bitmap without a size.
    if (viewer_)
        bitmap_.SetSize(viewer_->Width(), viewer_->Height());
    SetPageSetting(psFirstPage);
    SetPageNo(1);
}

TRepScreenDevice::~TRepScreenDevice() = default;

void TRepScreenDevice::Reset()
{
    TRepRasterDevice::Reset();
    ClearPage();
    SetPageSetting(psFirstPage);
    SetPageNo(1);
}

void TRepScreenDevice::publisherGone()
{
    TRepRasterDevice::publisherGone();
    // The viewer lets go of the report before Reset, because ClearPage asks the viewer's report
    // for its printer setup.
    if (viewer_)
        viewer_->SetReport(nullptr);
    Reset();
}

void TRepScreenDevice::ClearPage()
{
    page_.ClearDrawCommands();
    // Page number 0 means that no page is shown: takePageCount then ignores counts, and FirstPage
    // asks for page 1 again.
    page_.AbsolutePageNo = page_.AbsolutePageCount = page_.PageNo = page_.PageCount = 0;
    page_.FirstPage = page_.LastPage = false;
    bitmap_.SetSize(0, 0);
    if (!viewer_)
        return;
    // The report's setup gives the empty page its size; with no report the page keeps the size it
    // had.
    if (TRepProducer *report = viewer_->Report())
        page_.SetPrinterSetup(report->PrinterSetup());
    bitmap_.SetSize(viewer_->Width(), viewer_->Height());
    LayoutPage();
    viewer_->PaintBox()->Invalidate();
}

// Sets the page's size in pixels, the bitmap's size and the zoom in per cent. It divides by the
// page's size, so LayoutPage turns away a page without width or height first.
void TRepScreenDevice::ComputeZoom()
{
    const int a = inches(0.125), b = inches(0.25), c = inches(0.5), s = inches(0.1458);
    const TRepPageDef *def = page_.PageDef();
    const int w100 = screenPixels(def->mmWidth, false);
    const int h100 = screenPixels(def->mmHeight, true);
    const int boxWidth = viewer_ ? viewer_->ScrollBox()->Width() : bitmap_.Width();
    const int boxHeight = viewer_ ? viewer_->ScrollBox()->Height() : bitmap_.Height();
    const TRepZoomSettingType setting = viewer_ ? viewer_->ZoomSetting() : zs100Percent;
    int width = 0, height = 0;
    switch (setting) {
    case zs100Percent:
        pageWidthPx_ = w100;
        pageHeightPx_ = h100;
        // the grey reaches the view's edges also when the page is smaller than the view
        width = std::max(boxWidth, w100 + 2 * b);
        height = std::max(boxHeight, h100 + 2 * b);
        break;
    case zsWholePage:
        width = boxWidth;
        height = boxHeight;
        // LayoutPage centres the page, which splits the quarter inch into an eighth above and an
        // eighth below. The width follows from the page's proportions. With 96 pixels an inch, a
        // page of 816 by 1056 in a view 400 wide and 624 high starts at 464 by 600; the steps
        // below take 24 off the height until 389 by 504 fits.
        pageHeightPx_ = boxHeight - b;
        pageWidthPx_ = int(Round(double(pageHeightPx_) * w100 / h100));
        // A narrow viewer shows the page smaller, a quarter inch at a time.
        if (width > c && height > c)
            while (pageWidthPx_ >= width && pageHeightPx_ > b) {
                pageHeightPx_ -= b;
                pageWidthPx_ = int(Round(double(pageHeightPx_) * w100 / h100));
            }
        break;
    case zsPageWidth:
        // Room is left for a vertical scroll bar.
        pageWidthPx_ = boxWidth - 2 * a - s;
        // Dividing by width over height keeps the page's proportions.
        pageHeightPx_ = int(Round(pageWidthPx_ / (double(w100) / h100)));
        width = 2 * a + pageWidthPx_;
        height = std::max(2 * a + pageHeightPx_, boxHeight);
        break;
    case zsPercentage: {
        const double zoom = (viewer_ ? viewer_->ZoomPercentage() : 100) * 0.01;
        pageHeightPx_ = int(Round(h100 * zoom));
        pageWidthPx_ = int(Round(zoom * w100));
        width = std::max(boxWidth, pageWidthPx_ + 2 * b);
        height = std::max(boxHeight, pageHeightPx_ + 2 * b);
        break;
    }
    }
    // A view narrower than the room kept for the scroll bar makes the page-width result negative,
    // and the bitmap then gets no width.
    bitmap_.SetSize(std::max(0, width), std::max(0, height));
    // Worked out from the rounded height, so the fitted settings have a percentage too: 504 of
    // 1056 pixels gives 48.
    zoomPercent_ = int(Round(double(pageHeightPx_) / h100 * 100));
}

void TRepScreenDevice::LayoutPage()
{
    const TRepPageDef *def = page_.PageDef();
    if (def->mmWidth == 0 || def->mmHeight == 0)
        return;
    // This resizes the bitmap, so it comes before the fill and the origin, which both read the
    // bitmap's size.
    ComputeZoom();
    TCanvas *canvas = bitmap_.Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnShadow);
    canvas->FillRect(Rect(0, 0, bitmap_.Width(), bitmap_.Height()));
    // Centres the page in the bitmap: 400 wide with a page of 389 puts the left edge at 5.
    originX_ = (bitmap_.Width() - pageWidthPx_) / 2;
    originY_ = (bitmap_.Height() - pageHeightPx_) / 2;
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetColor(clWhite);
    canvas->Rectangle(originX_, originY_, originX_ + pageWidthPx_, originY_ + pageHeightPx_);
    // The scales come from the rounded page size and may differ a little between the directions:
    // 389 / 816 is 0.4767, 504 / 1056 is 0.4773. One scale for both would miss the edge of the
    // white page.
    scaleX_ = double(pageWidthPx_) / screenPixels(def->mmWidth, false);
    scaleY_ = double(pageHeightPx_) / screenPixels(def->mmHeight, true);
    DrawPage(&page_);
}

void TRepScreenDevice::ComputeDrawRect(TRepDrawCommand *Command)
{
    const int a = screenPixels(Command->Left, false);
    const int b = screenPixels(Command->Top, true);
    const int c = screenPixels(Command->Width, false);
    const int d = screenPixels(Command->Height, true);
    // Right and bottom are rounded from the scaled sum, not from a scaled width, so that
    // neighbours meet. At scale 0.4 a command at 4 with width 4 runs from 2 to 3, and the next
    // one, at 8, starts at 3; a width rounded by itself would end at 4.
    Command->DrawLeft = int(Round(a * scaleX_)) + originX_;
    Command->DrawTop = int(Round(b * scaleY_)) + originY_;
    Command->DrawRight = int(Round((a + c) * scaleX_)) + originX_;
    Command->DrawBottom = int(Round((b + d) * scaleY_)) + originY_;
}

bool TRepScreenDevice::DrawCommand(TRepDrawCommand *Command)
{
    return RasterDrawCommand(Command, CommandTarget(Command));
}

TRepRasterTarget TRepScreenDevice::CommandTarget(TRepDrawCommand *Command)
{
    // Stores the rectangle in the command as well, where DrawPageListCommand and CommandAt read it
    // later.
    ComputeDrawRect(Command);
    TRepRasterTarget target;
    target.Canvas = bitmap_.Canvas();
    target.Screen = true;
    target.ZoomX = scaleX_;
    target.ZoomY = scaleY_;
    return target;
}

bool TRepScreenDevice::DrawPageListCommand(TRepDrawCommand *Command)
{
    // The new text is painted over the old one.
    auto *text = dynamic_cast<TRepDrawText *>(Command);
    const bool transparent = text && text->Transparent;
    // Painted opaque, the text wipes out the old one beneath it. The flag is put back afterwards,
    // since the command stays in the page and is drawn again by later layouts.
    if (text)
        text->Transparent = false;
    const bool drawn = DrawCommand(Command);
    if (text)
        text->Transparent = transparent;
    if (drawn && viewer_)
        viewer_->PaintBox()->RepaintRect(Command->GetDrawRect());
    return drawn;
}

void TRepScreenDevice::ReceivePage(TRepPage *Page)
{
    TRepRasterDevice::ReceivePage(Page);
    if (PageInRange()) {
        SetStatus(Format(MessageToFormat(LanguageText(Page->LanguageIndex + 10)),
                         {IntToStr(Page->AbsolutePageNo), IntToStr(Page->AbsolutePageCount), Page->DocumentName}));
        // The shown page and its bitmap stay as they are; only the status text has changed.
        if (SkipDrawing())
            return;
        page_.Assign(Page);
        LayoutPage();
        if (viewer_) {
            // The scroll bars follow the bitmap's size, which LayoutPage has just set.
            viewer_->UpdateScrollBars();
            viewer_->PaintBox()->Invalidate();
        }
        SetStatus(page_.GetPageText());
        // Fired last, so that a handler finds the new page, bitmap and status text in place.
        if (viewer_)
            fire(viewer_->OnPageChange, viewer_);
        return;
    }
    if (Page->Calculating)
        SetStatus(Format(MessageToFormat(LanguageText(Page->LanguageIndex + 4)),
                         {IntToStr(Page->AbsolutePageNo), Page->DocumentName}));
    takePageCount(Page);
}

void TRepScreenDevice::takePageCount(TRepPage *page)
{
    // Only a count that grew: a page made again on the way to another one knows fewer pages.
    if (page_.AbsolutePageNo == 0 || page->AbsolutePageCount <= page_.AbsolutePageCount)
        return;
    page_.AbsolutePageCount = page->AbsolutePageCount;
    // PageCount is taken over only from a page with the same ControlGroupBreakNo, as pages after
    // another break count for themselves. AbsolutePageCount covers the whole report and is taken
    // in either case.
    if (page_.ControlGroupBreakNo == page->ControlGroupBreakNo)
        page_.PageCount = page->PageCount;
    if (!page_.HasCalcCommands())
        return;
    page_.UpdateCalcCommands(this);
    Application->ProcessMessages();
}

void TRepScreenDevice::CancelJob()
{
    TRepRasterDevice::CancelJob();
    SetStatus(page_.GetPageText());
}

void TRepScreenDevice::SetStatus(const String &Text)
{
    // With ShowStatus off the old text stays, no event fires and no messages are handled.
    if (!ShowStatus)
        return;
    statusText_ = Text;
    if (viewer_)
        fire(viewer_->OnStatusChange, viewer_);
    // Lets the new status appear while the report is still being made. Other waiting messages are
    // handled here too, so a caller must expect event handlers to have run when this returns.
    Application->ProcessMessages();
}

void TRepScreenDevice::ask(TRepPageSettingType setting, int pageNo)
{
    // Both settings have to be in place before RequestPages, which starts the work.
    SetPageSetting(setting);
    SetPageNo(pageNo);
    RequestPages();
}

void TRepScreenDevice::FirstPage()
{
    if (page_.AbsolutePageNo != 1)
        ask(psFirstPage, 1);
}

void TRepScreenDevice::LastPage()
{
    if (!page_.LastPage)
        ask(psLastPage, PageNo());
}

void TRepScreenDevice::GotoPage(int PageNo)
{
    // Before the first page there is none: asking for it would make the whole report.
    if (!Busy() && PageNo >= 1 && PageNo != page_.AbsolutePageNo)
        ask(psSinglePage, PageNo);
}

void TRepScreenDevice::CancelReport()
{
    if (viewer_ && viewer_->Report())
        viewer_->Report()->Cancel();
}

bool TRepScreenDevice::CommandAt(int X, int Y, TRepDrawCommand *&Command)
{
    for (int i = 0; i < page_.ClickableCommandCount(); ++i) {
        TRepDrawCommand *candidate = page_.ClickableCommands(i);
        // The rectangles are those of the last drawing, in bitmap pixels, edges included. Where
        // commands overlap, the earlier in the list wins, and one without a click handler is
        // passed over.
        if (candidate->OnClick && X >= candidate->DrawLeft && X <= candidate->DrawRight && Y >= candidate->DrawTop &&
            Y <= candidate->DrawBottom) {
            Command = candidate;
            return true;
        }
    }
    Command = nullptr;
    return false;
}
