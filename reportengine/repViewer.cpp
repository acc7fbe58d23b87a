/*
 * Puts a paint box inside a scroll box on a panel and routes the paint box's events. Painting
 * copies from the screen device's canvas, while mouse moves and clicks ask the device which draw
 * command lies under the point. The device holds the rendered page and this class holds the zoom;
 * after a new layout the scroll bars must be refreshed, since their ranges come from the device's
 * bitmap. SetReport ties the device to a report's publisher, and printing unties it for the length
 * of the print.
 */
#include "reportengine/repViewer.h"

#include "platform/core/rtti.h"
#include "platform/gfx/canvas.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repProducer.h"

namespace {

// Runs during static initialisation, so both classes are registered without a call from elsewhere.
const bool repViewerRegistered = [] {
    RegisterClass<TRepViewer>();
    RegisterClass<TRepScreenDevice>();
    return true;
}();

}  // namespace

TRepViewer::TRepViewer(TComponent *AOwner) : TCustomPanel(AOwner)
{
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);
    Font()->SetColor(clBtnShadow);
    SetColor(clBtnShadow);
    SetBevelOuter(bvNone);
    SetBounds(Left(), Top(), 320, 120);
    device_ = new TRepScreenDevice(this);
    const TNotifyEvent stateChanged = [this](TObject *) { fire(OnPrintStateChange, this); };
    device_->OnStartJob = device_->OnEndJob = device_->OnCancelJob = stateChanged;

    scrollBox_ = new TScrollBox(this);
    scrollBox_->Hide();
    scrollBox_->SetParent(this);
    scrollBox_->SetAlign(alClient);
    scrollBox_->SetBorderStyle(bsNone);
    paintBox_ = new TPaintBox(this);
    paintBox_->SetParent(scrollBox_);
    paintBox_->SetAlign(alClient);
    paintBox_->SetColor(clBtnShadow);
    paintBox_->OnPaint = [this](TObject *) { paintPage(); };
    paintBox_->OnClick = [this](TObject *) { clicked(); };
    paintBox_->OnMouseMove = [this](TObject *, TShiftState, int X, int Y) { hover(X, Y); };
    paintBox_->OnMouseDown = [this](TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        fire(OnMouseDown, Sender, Button, Shift, X, Y);
    };
    paintBox_->OnMouseUp = [this](TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        // clicked() tests this stored point, because OnClick carries no position.
        mouse_ = {X, Y};
        fire(OnMouseUp, Sender, Button, Shift, X, Y);
    };
    paintBox_->OnDblClick = [this](TObject *Sender) { fire(OnDblClick, Sender); };
    scrollBox_->Show();
}

// The report is not owned and may outlive the viewer, so the device has to leave its publisher
// first.
TRepViewer::~TRepViewer() { device_->SetPublisher(nullptr); }

void TRepViewer::SetReport(TRepProducer *Value)
{
    report_ = Value;
    device_->SetPublisher(report_ ? report_->Publisher() : nullptr);
}

void TRepViewer::SetZoomSetting(TRepZoomSettingType Value)
{
    zoomSetting_ = Value;
    if (!Visible()) {
        Invalidate();
        return;
    }
    paintBox_->Hide();
    device_->LayoutPage();
    // Must be set before UpdateScrollBars, which reads and clears it; a mere resize leaves the
    // scroll position alone.
    resetScroll_ = true;
    UpdateScrollBars();
    paintBox_->Show();
}

void TRepViewer::SetZoomPercentage(int Value)
{
    // Stored before SetZoomSetting, which may lay the page out at once; 400 becomes 250, 80 stays
    // 80.
    zoomPercentage_ = std::min(Value, 250);
    SetZoomSetting(zsPercentage);
}

void TRepViewer::UpdateScrollBars()
{
    TBitmap *bitmap = device_->Bitmap();
    TControlScrollBar *horizontal = scrollBox_->HorzScrollBar();
    TControlScrollBar *vertical = scrollBox_->VertScrollBar();
    // In an area 320 wide, a bitmap of 500 gives a range of 500 and a bar; one of 320 or less
    // gives no bar.
    const bool wide = scrollBox_->Width() < bitmap->Width();
    horizontal->SetRange(wide ? bitmap->Width() : ClientWidth());
    horizontal->SetVisible(wide);
    const bool tall = scrollBox_->Height() < bitmap->Height();
    vertical->SetRange(tall ? bitmap->Height() : ClientHeight());
    vertical->SetVisible(tall);
    if (resetScroll_) {
        horizontal->SetPosition(0);
        vertical->SetPosition(0);
        resetScroll_ = false;
    }
}

void TRepViewer::boundsChanged(bool resized)
{
    TCustomPanel::boundsChanged(resized);
    // The constructor's SetBounds can lead here before the device and the boxes exist; paintBox_
    // is made last, so once it is set they all are.
    if (!resized || IsDestroying() || !paintBox_)
        return;
    device_->LayoutPage();
    UpdateScrollBars();
    fire(OnPageChange, this);
}

void TRepViewer::paintPage()
{
    const TRect clip = paintBox_->ClipRect();
    paintBox_->Canvas()->CopyRect(clip, device_->Canvas(), clip);
}

void TRepViewer::clicked()
{
    TRepDrawCommand *command = nullptr;
    if (device_->CommandAt(mouse_.X, mouse_.Y, command)) {
        command->OnClick(command);
        if (command->Redraw) {
            // Cleared before the request, so that the command is not touched once the page is
            // being remade.
            command->Redraw = false;
            // The page is made again with what the handler changed.
            device_->SetPageSetting(psSinglePage);
            device_->SetPageNo(device_->CurrentPageNo());
            device_->RequestPages();
        }
    }
    fire(OnClick, this);
}

void TRepViewer::hover(int x, int y)
{
    TRepDrawCommand *command = nullptr;
    paintBox_->SetCursor(device_->CommandAt(x, y, command) ? crHandPoint : Cursor());
}

void TRepViewer::SetCursor(TCursor Value)
{
    TCustomPanel::SetCursor(Value);
    paintBox_->SetCursor(Value);
}

void TRepViewer::PrintReport()
{
    if (!report_)
        return;
    TRepProducer *report = report_;
    device_->SetPublisher(nullptr);
    report->PreviewPageNo = CurrentPageNo() > 0 ? CurrentPageNo() : 1;
    const TRepDeviceType device = report->Device();
    report->SetDevice(dvPrinter);
    // Runs after success and failure alike: the report gets its former device back before the
    // screen joins the publisher again.
    const auto back = [&] {
        report->SetDevice(device);
        device_->SetPublisher(report->Publisher());
    };
    try {
        report->Print();
    } catch (...) {
        back();
        throw;
    }
    back();
}
