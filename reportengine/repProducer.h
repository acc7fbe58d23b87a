#pragma once
// TRepProducer: what a report is to the devices and dialogs that print it. It owns the report's
// publisher, to which the preview's screen device and the printer device attach, and its page
// setup; it says whether pages are being made and takes the request to cancel them. How a
// print runs (preview, print dialog, devices, progress) is its descendants' Print.

#include "reportengine/repComm.h"
#include "reportengine/repPrinterSetup.h"
#include "reportengine/repPublisher.h"

// Where Print sends the report.
enum TRepDeviceType : int { dvPrinter, dvScreen, dvFile, dvArchive };

class TRepProducer : public TRepCommunicator {
public:
    explicit TRepProducer(TComponent *AOwner);
    ~TRepProducer() override;

    TRepPublisher *Publisher() { return &publisher_; }
    TRepPrinterSetup *PrinterSetup() { return &printerSetup_; }
    TRepDeviceType Device() const { return device_; }
    void SetDevice(TRepDeviceType Value) { device_ = Value; }
    // The page the preview shows when printing starts from it.
    int PreviewPageNo = 1;

    // Pages are being made.
    bool Generating() const { return generating_; }
    void SetGenerating(bool Value) { generating_ = Value; }
    bool Cancelled() const { return cancelled_; }
    // Asks the pages being made to stop.
    virtual void Cancel() { cancelled_ = true; }

    virtual void Print() = 0;

protected:
    void SetCancelled(bool Value) { cancelled_ = Value; }

private:
    TRepPublisher publisher_{nullptr};
    TRepPrinterSetup printerSetup_;
    TRepDeviceType device_ = dvScreen;
    bool generating_ = false;
    bool cancelled_ = false;
};
