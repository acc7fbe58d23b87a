#pragma once
// TRepScreenDevice: the preview's device. It asks its publisher for the page the viewer is to
// show (first, last, a number), keeps a copy of the page it received and renders it at the
// viewer's zoom into a bitmap with a grey surround, which the viewer paints. It also turns the
// engine's progress into status texts, redraws the page-count texts of the shown page as the
// count grows, and finds the command under a click.

#include "platform/gfx/graphic.h"
#include "reportengine/repDevice.h"
#include "reportengine/repPage.h"

#include <memory>

class TCanvas;
class TRepViewer;

enum TRepZoomSettingType : int { zsWholePage, zsPageWidth, zs100Percent, zsPercentage };

class TRepScreenDevice : public TRepRasterDevice {
public:
    explicit TRepScreenDevice(TComponent *AOwner);
    ~TRepScreenDevice() override;

    // The zoom the page is shown at: its shown height against its height at 100 per cent.
    int ZoomPercent() const { return zoomPercent_; }
    TCanvas *Canvas() { return bitmap_.Canvas(); }
    // A copy of the page shown.
    TRepPage *Page() { return &page_; }
    TBitmap *Bitmap() { return &bitmap_; }
    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }
    int PageWidthPx() const { return pageWidthPx_; }
    int PageHeightPx() const { return pageHeightPx_; }
    double ScaleX() const { return scaleX_; }
    double ScaleY() const { return scaleY_; }
    bool ShowStatus = true;
    const String &StatusText() const { return statusText_; }
    // The owner, when it is a viewer.
    TRepViewer *Viewer() const { return viewer_; }

    void CancelJob() override;
    bool DrawCommand(TRepDrawCommand *Command) override;
    TRepRasterTarget CommandTarget(TRepDrawCommand *Command) override;
    // Draws a command whose text changed over the old one and puts it on the screen at once.
    bool DrawPageListCommand(TRepDrawCommand *Command) override;
    // The screen shows pages that are not final too.
    bool WantsFinalPagesOnly() override { return false; }
    void ReceivePage(TRepPage *Page) override;
    // Back to the first page, nothing shown.
    void Reset() override;

    // Forgets the page shown and renders an empty one.
    void ClearPage();
    // Renders the shown page anew at the viewer's zoom.
    void LayoutPage();
    void ComputeDrawRect(TRepDrawCommand *Command);
    void SetStatus(const String &Text);

    void FirstPage();
    void LastPage();
    // Nothing while the device is busy or the page is shown.
    void GotoPage(int PageNo);
    int CurrentPageNo() const { return page_.AbsolutePageNo; }
    void CancelReport();
    // The first clickable command of the shown page under the point of the bitmap; false when
    // there is none.
    bool CommandAt(int X, int Y, TRepDrawCommand *&Command);

protected:
    // The viewer forgets the report whose publisher goes, and the device starts afresh.
    void publisherGone() override;

private:
    void ComputeZoom();
    void ask(TRepPageSettingType setting, int pageNo);
    // A page that is not shown may bring a larger page count.
    void takePageCount(TRepPage *page);

    int zoomPercent_ = 100;
    TRepPage page_{nullptr};
    TBitmap bitmap_;
    int originX_ = 0;
    int originY_ = 0;
    int pageHeightPx_ = 0;
    int pageWidthPx_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    String statusText_;
    TRepViewer *viewer_ = nullptr;
};
