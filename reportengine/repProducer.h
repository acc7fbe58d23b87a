#pragma once
// TRepProducer: the base of the report, and what a report is to those who print it. It owns the
// report's publisher, to which the devices attach, and its page setup; it keeps the output
// settings (device, dialogs, file names, language, icon) and runs the print: Print either opens
// the preview, whose viewer attaches a screen device, or asks for printer, pages and copies and
// sends the pages to the printer, a text file or an archive file under the progress dialog.
//
// The pages themselves are the descendant's to make, when the publisher asks (PageRequested);
// while it makes them, Generating is set and the settings below do not change.

#include "platform/core/events.h"
#include "platform/gfx/graphic.h"
#include "reportengine/repComm.h"
#include "reportengine/repPrinterSetup.h"
#include "reportengine/repPublisher.h"
#include "reportengine/repTextFileDevice.h"

#include <exception>
#include <functional>
#include <memory>

class TRepCustomCancelDialog;
class TRepCustomPreviewer;
class TRepCustomPrintDialog;
class TRepPrinter;
class TRepPrinterDevice;

// Where Print sends the report.
enum TRepDeviceType : int { dvPrinter, dvScreen, dvFile, dvArchive };

// The engine's version, stored with every layout; layouts of older versions are converted when
// they are loaded.
inline constexpr char RepVersion[] = "3.1";

// Each text of a text export, which the handler may change.
using TRepSaveTextEvent = std::function<void(TObject *Sender, String &Text)>;

class TRepProducer : public TRepCommunicator {
public:
    explicit TRepProducer(TComponent *AOwner);
    // Frees an open preview or progress dialog first.
    ~TRepProducer() override;

    // --- output settings; while Generating, new values are ignored ---
    bool AllowPrintToArchive() const { return allowPrintToArchive_; }
    void SetAllowPrintToArchive(bool Value);
    bool AllowPrintToFile() const { return allowPrintToFile_; }
    void SetAllowPrintToFile(bool Value);
    const String &ArchiveFileName() const { return archiveFileName_; }
    // Resets the report and every device of its publisher.
    void SetArchiveFileName(const String &Value);
    TRepDeviceType Device() const { return device_; }
    virtual void SetDevice(TRepDeviceType Value);
    // The icon of the preview and the dialogs; none while it is empty.
    TIcon *Icon() { return &icon_; }
    void SetIcon(TIcon *Value);
    TRepLanguageType Language() const { return language_; }
    void SetLanguage(TRepLanguageType Value);
    // The first message number of the language's block.
    int LanguageIndex() const { return languageIndex_; }
    bool ModalCancelDialog() const { return modalCancelDialog_; }
    void SetModalCancelDialog(bool Value);
    bool ModalPreview() const { return modalPreview_; }
    void SetModalPreview(bool Value);
    bool ShowCancelDialog() const { return showCancelDialog_; }
    void SetShowCancelDialog(bool Value);
    bool ShowPrintDialog() const { return showPrintDialog_; }
    void SetShowPrintDialog(bool Value);
    const String &TextFileName() const { return textFileName_; }
    void SetTextFileName(const String &Value);
    TRepFileType TextFileType() const { return textFileType_; }
    void SetTextFileType(TRepFileType Value);
    // Copies chosen in the print dialog stay in PrinterSetup after the print.
    bool SavePrinterSetup = false;
    // The page the preview shows when printing starts from it.
    int PreviewPageNo = 1;

    TRepPrinterSetup *PrinterSetup() { return &printerSetup_; }
    // Takes the value's settings.
    void SetPrinterSetup(TRepPrinterSetup *Value);
    TRepPublisher *Publisher() { return &publisher_; }
    // The shared printer with the report's setup; none while the workstation has no printer.
    TRepPrinter *GetPrinter();

    // --- the print that runs ---
    // Set by Print; cleared when the print to devices ends or the preview closes.
    bool Printing() const { return printing_; }
    // The report has been produced since the last Reset: later prints use the pages kept.
    bool Produced() const { return produced_; }
    bool Cancelled() const { return cancelled_; }
    // Pages are being made (set by the report).
    bool Generating() const { return generating_; }
    void SetGenerating(bool Value) { generating_ = Value; }
    TRepCustomPreviewer *PreviewForm() const { return previewForm_; }
    TRepCustomCancelDialog *CancelDialog() const { return cancelDialog_; }
    TRepPrinterDevice *PrinterDevice() const { return printerDevice_; }
    TRepFileDevice *FileDevice() const { return fileDevice_; }

    // --- the version of the engine that stored the layout ---
    const String &Version() const { return version_; }
    int VersionNo() const { return versionNo_; }
    // The layout was stored by an older version and has been converted.
    bool Converted() const { return converted_; }

    TNotifyEvent AfterPrint;
    TNotifyEvent BeforePrint;
    TNotifyEvent OnCancel;
    TNotifyEvent OnCancelDialogCreate;
    TNotifyEvent OnCancelDialogClose;
    TRepPageRequestEvent OnPageRequest;
    TNotifyEvent OnPreviewFormCreate;
    TNotifyEvent OnPreviewFormClose;
    TNotifyEvent OnPrintDialogCreate;
    TNotifyEvent OnPrintDialogClose;
    TRepSaveTextEvent OnSaveText;
    TNotifyEvent OnPrintingComplete;

    // The text file device's hook for each exported text.
    virtual void SaveText(TObject *Sender, TComponent *Component, String &Text);
    virtual void DoBeforePrint();
    virtual void DoAfterPrint();
    virtual void DoOnCancel();
    virtual void DoOnCancelDialogCreate();
    virtual void DoOnCancelDialogClose();
    // The device chosen for a print to devices has joined the publisher.
    virtual void DeviceCreated(TRepDevice *) {}
    virtual void DoOnPageRequest(TObject *Sender, TRepPageSettingType aPageSetting, int aPageNo, TStrings *aPageList);
    // Gives the preview the language and the icon, then tells OnPreviewFormCreate.
    virtual void DoOnPreviewFormCreate();
    // Cancels pages still being made, then tells OnPreviewFormClose.
    virtual void DoOnPreviewFormClose();
    virtual void DoOnPrintDialogCreate();
    virtual void DoOnPrintDialogClose();
    virtual void DoOnPrintingComplete();
    virtual void DoOnSaveText(TObject *Sender, String &Text);
    virtual void LanguageChanged() {}
    virtual void PrinterSetupChanged() {}
    // The printer setup asks before its page changes, and tells after.
    virtual void PageDefChanging(TObject *, TRepPageDef *, bool &) {}
    virtual void PageDefChanged();
    virtual void PrinterSettingsChanged();
    // Asks the pages being made to stop.
    virtual void Cancel();
    // Converts a layout stored by an older version (VersionNo as VersionNumberOf gives it).
    virtual void ConvertFromVersion(int) {}
    // Previews, or prints on the devices, as Device says.
    virtual void Print();
    // Publishes the report to the devices attached (one publishing cycle).
    virtual void Produce();
    // The publisher asks for pages; the report makes them.
    virtual void PageRequested(TObject *Sender, TRepPageSettingType aPageSetting, int aPageNo, TStrings *aPageList);
    // Making the pages failed: the jobs of the devices are cancelled.
    virtual void CancelDevices(const std::exception &Error);
    // The next print makes the pages afresh.
    virtual void Reset();
    // Takes another producer's settings, printer setup and events (but its page requests).
    virtual void CopySettings(TRepProducer *Source);

    // OnSaveText becomes the owner's published method of that name (none when it has none).
    void SetSaveTextHandlerByName(const String &MethodName);

protected:
    // A layout stored by an older version is converted; then the version is the engine's.
    void Loaded() override;
    // Stores the engine's version as "Version" (unless written against another producer).
    void DefineProperties(TFiler *Filer) override;

private:
    void preview();
    void printToDevices();
    // Asks for printer, pages and copies; false when the print is not to go on.
    bool askPrintDialog(std::unique_ptr<TRepCustomPrintDialog> &dialog);
    // Creates the device the dialog or Device chose; none when the print is not to go on.
    TRepDevice *chooseDevice(TRepCustomPrintDialog *dialog);
    void makeCancelDialog(TRepDevice *device);
    // Produce under the progress dialog (when there is one).
    void produceUnderCancelDialog();
    void freeDevices();
    void setVersion(const String &text);
    // Stores a setting unless pages are being made.
    template <typename T>
    void setUnlessGenerating(T &field, const T &value)
    {
        if (!generating_)
            field = value;
    }

    bool allowPrintToArchive_ = false;
    bool allowPrintToFile_ = false;
    String archiveFileName_;
    TRepCustomCancelDialog *cancelDialog_ = nullptr;
    bool converted_ = false;
    TRepDeviceType device_ = dvScreen;
    TRepFileDevice *fileDevice_ = nullptr;
    TIcon icon_;
    bool produced_ = false;
    TRepLanguageType language_ = lgEnglish;
    int languageIndex_;
    bool modalCancelDialog_ = true;
    bool modalPreview_ = true;
    TRepCustomPreviewer *previewForm_ = nullptr;
    bool cancelled_ = false;
    TRepPrinterDevice *printerDevice_ = nullptr;
    TRepPrinterSetup printerSetup_;
    bool generating_ = false;
    bool printing_ = false;
    TRepPublisher publisher_{nullptr};
    bool showCancelDialog_ = true;
    bool showPrintDialog_ = true;
    String textFileName_;
    TRepFileType textFileType_ = ftComma;
    String version_ = "1.0";
    int versionNo_ = 1000;
};
