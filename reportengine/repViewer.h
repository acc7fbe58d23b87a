#pragma once
// TRepViewer: the panel of the preview that shows one page of a report at a time, at a chosen
// zoom, in a scrolling area. Its screen device attaches to the report's publisher and asks for
// the pages; the viewer paints what the device rendered, moves between pages, and lets the
// user click the commands that have a click handler (the cursor becomes a hand over them).

#include "platform/ui/containers.h"
#include "platform/ui/paintbox.h"
#include "platform/ui/scrollbox.h"
#include "reportengine/repScreenDevice.h"

class TRepProducer;

class TRepViewer : public TCustomPanel {
public:
    explicit TRepViewer(TComponent *AOwner);
    ~TRepViewer() override;

    TRepProducer *Report() const { return report_; }
    // The device leaves the old report's publisher and joins the new one's.
    void SetReport(TRepProducer *Value);
    TRepZoomSettingType ZoomSetting() const { return zoomSetting_; }
    // Lays the page out anew at the zoom, the scroll position back at the top left.
    void SetZoomSetting(TRepZoomSettingType Value);
    int ZoomPercentage() const { return zoomPercentage_; }
    // At most 250; the zoom becomes zsPercentage.
    void SetZoomPercentage(int Value);

    TNotifyEvent OnPageChange;
    TNotifyEvent OnPrintStateChange;
    TNotifyEvent OnStatusChange;

    void GotoPage(int PageNo) { device_->GotoPage(PageNo); }
    void NextPage() { device_->GotoPage(device_->CurrentPageNo() + 1); }
    void PriorPage() { device_->GotoPage(device_->CurrentPageNo() - 1); }
    void FirstPage() { device_->FirstPage(); }
    void LastPage() { device_->LastPage(); }
    int CurrentPageNo() const { return device_->CurrentPageNo(); }
    int ZoomPercent() const { return device_->ZoomPercent(); }
    const String &StatusText() const { return device_->StatusText(); }
    bool Busy() const { return device_->Busy(); }
    void Cancel() { device_->CancelReport(); }
    // Prints the report from the preview: the screen leaves the publisher for one print to
    // the printer, which is offered the page shown as the current page, and comes back after.
    void PrintReport();

    // The page area takes the cursor too; over a clickable command it stays the hand.
    void SetCursor(TCursor Value);

    TRepScreenDevice *ScreenDevice() const { return device_; }
    TScrollBox *ScrollBox() const { return scrollBox_; }
    TPaintBox *PaintBox() const { return paintBox_; }
    // The bars show where the page is larger than the area.
    void UpdateScrollBars();

protected:
    void boundsChanged(bool resized) override;

private:
    void paintPage();
    void clicked();
    void hover(int x, int y);

    TRepProducer *report_ = nullptr;
    TRepZoomSettingType zoomSetting_ = zsWholePage;
    int zoomPercentage_ = 100;
    TRepScreenDevice *device_ = nullptr;
    TScrollBox *scrollBox_ = nullptr;
    TPaintBox *paintBox_ = nullptr;
    bool resetScroll_ = false;
    TPoint mouse_;  // where the last click on the page area went
};
