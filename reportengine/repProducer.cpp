/*
 * Runs a report's print job from the settings to the finished output. Print branches on the chosen
 * device: the screen path opens a preview form, the other path sets up a printer, text file or
 * archive device, optionally asking in a print dialog first. Both paths meet in Produce, which has
 * the publisher make the pages. The device pointers, the form pointers and the printing, produced
 * and cancelled flags are shared between these steps, and the close and destroy handlers of the
 * forms keep them current. Cancelling only sets a flag, which Produce acts on once publishing
 * returns.
 */
#include "reportengine/repProducer.h"

#include "platform/core/filer.h"
#include "platform/core/rtti.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "reportengine/repArchiveDevice.h"
#include "reportengine/repCDlg.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repPDlg.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repPrinterDevice.h"
#include "reportengine/repPrinterList.h"
#include "reportengine/repPrvDlg.h"

namespace {

// The print flow finds its three windows through the dialog registry. Layouts keep the page
// setup with the report.
const bool repProducerRegistered = [] {
    // The constant exists to run this block during static initialisation, so that the forms are
    // registered by the time createRegistered asks for them by name.
    PublishProperties<TRepProducer>().object("PrinterSetup",
                                             [](TRepProducer *p) -> TPersistent * { return p->PrinterSetup(); });
    RegisterClass<TRepProducer>();
    RegisterClass<TRepPrinterSetup>();
    RegisterForm<TRepCustomPreviewer, TRepPrintPreview>();
    RegisterForm<TRepCustomPrintDialog, TRepPrintDialog>();
    RegisterForm<TRepCustomCancelDialog, TRepCancelDialog>();
    return true;
}();

// A form registered under the name but of another type is deleted, and the result is null, just as
// when no form was made. Callers have to cope with null.
template <typename Form>
Form *createRegistered(const char *kind, TComponent *owner)
{
    TRepForm *form = CreateRegisteredForm(kind, owner);
    if (auto *made = dynamic_cast<Form *>(form))
        return made;
    delete form;
    return nullptr;
}

}  // namespace

TRepProducer::TRepProducer(TComponent *AOwner)
    : TRepCommunicator(AOwner), languageIndex_(LanguageBlockBase(lgEnglish)), printerSetup_(this)
{
    // The setup and the publisher are members of this object, so handlers that capture this cannot
    // outlive it.
    printerSetup_.OnGetPrinter = [this](TObject *, TRepPrinter *&Printer) { Printer = GetPrinter(); };
    printerSetup_.OnValidatePageDef = [this](TObject *Sender, TRepPageDef *PageDef, bool &Accept) {
        PageDefChanging(Sender, PageDef, Accept);
    };
    printerSetup_.OnPageDefChange = [this](TObject *) { PageDefChanged(); };
    printerSetup_.OnChange = [this](TObject *) { PrinterSettingsChanged(); };
    publisher_.OnPageRequest = [this](TObject *Sender, TRepPageSettingType Setting, int PageNo, TStrings *List) {
        PageRequested(Sender, Setting, PageNo, List);
    };
}

TRepProducer::~TRepProducer()
{
    // The forms hear nothing more from this report and leave it.
    for (TRepForm *form : {static_cast<TRepForm *>(previewForm_), static_cast<TRepForm *>(cancelDialog_)}) {
        if (!form)
            continue;
        // The handlers are removed before the delete. Otherwise closing or destroying the form
        // would fire the report's events and write to its members in the middle of destruction.
        form->OnFormClose = nullptr;
        form->OnFormDestroy = nullptr;
        form->SetReport(nullptr);
        delete form;
    }
    freeDevices();
}

// --- settings ---------------------------------------------------------------------------------

void TRepProducer::SetAllowPrintToArchive(bool Value) { setUnlessGenerating(allowPrintToArchive_, Value); }
void TRepProducer::SetAllowPrintToFile(bool Value) { setUnlessGenerating(allowPrintToFile_, Value); }
void TRepProducer::SetDevice(TRepDeviceType Value) { setUnlessGenerating(device_, Value); }
void TRepProducer::SetModalCancelDialog(bool Value) { setUnlessGenerating(modalCancelDialog_, Value); }
void TRepProducer::SetModalPreview(bool Value) { setUnlessGenerating(modalPreview_, Value); }
void TRepProducer::SetShowCancelDialog(bool Value) { setUnlessGenerating(showCancelDialog_, Value); }
void TRepProducer::SetShowPrintDialog(bool Value) { setUnlessGenerating(showPrintDialog_, Value); }
void TRepProducer::SetTextFileName(const String &Value) { setUnlessGenerating(textFileName_, Value); }
void TRepProducer::SetTextFileType(TRepFileType Value) { setUnlessGenerating(textFileType_, Value); }

void TRepProducer::SetIcon(TIcon *Value)
{
    if (!generating_)
        icon_.Assign(Value);
}

void TRepProducer::SetArchiveFileName(const String &Value)
{
    if (generating_)
        return;
    archiveFileName_ = Value;
    // A new archive makes the earlier pages worthless. Reset clears produced_ and cancelled_, so
    // that the next Produce resets the publisher as well.
    Reset();
    publisher_.ResetDevices();
}

void TRepProducer::SetLanguage(TRepLanguageType Value)
{
    if (generating_)
        return;
    language_ = Value;
    // languageIndex_ is the base that message offsets are added to, as in languageIndex_ + 8, and
    // must change together with language_.
    languageIndex_ = LanguageBlockBase(Value);
    LanguageChanged();
}

// The settings are copied in, so the caller keeps its own object; printToDevices relies on this
// when it passes a local one.
void TRepProducer::SetPrinterSetup(TRepPrinterSetup *Value)
{
    printerSetup_.Assign(Value);
    PrinterSetupChanged();
}

TRepPrinter *TRepProducer::GetPrinter()
{
    TRepPrinter *printer = SharedPrinter();
    // The setup is assigned on each call, so the printer handed out carries this report's settings
    // at that moment. The result is null if there is no shared printer.
    if (printer)
        printer->AssignSetup(&printerSetup_);
    return printer;
}

void TRepProducer::SetSaveTextHandlerByName(const String &MethodName)
{
    // The handler is looked up among the owner's methods. Without an owner, OnSaveText keeps its
    // present value.
    if (Owner())
        OnSaveText = MethodAddress<void(TObject *, String &)>(Owner(), MethodName);
}

// --- events -----------------------------------------------------------------------------------

void TRepProducer::SaveText(TObject *Sender, TComponent *, String &Text) { DoOnSaveText(Sender, Text); }
void TRepProducer::DoBeforePrint() { fire(BeforePrint, this); }
void TRepProducer::DoAfterPrint() { fire(AfterPrint, this); }
void TRepProducer::DoOnCancel() { fire(OnCancel, this); }
void TRepProducer::DoOnCancelDialogCreate() { fire(OnCancelDialogCreate, this); }
void TRepProducer::DoOnCancelDialogClose() { fire(OnCancelDialogClose, this); }
void TRepProducer::DoOnPrintDialogCreate() { fire(OnPrintDialogCreate, this); }
void TRepProducer::DoOnPrintDialogClose() { fire(OnPrintDialogClose, this); }
void TRepProducer::DoOnPrintingComplete() { fire(OnPrintingComplete, this); }
void TRepProducer::DoOnSaveText(TObject *Sender, String &Text) { fire(OnSaveText, Sender, Text); }

void TRepProducer::DoOnPageRequest(TObject *Sender, TRepPageSettingType aPageSetting, int aPageNo, TStrings *aPageList)
{
    fire(OnPageRequest, Sender, aPageSetting, aPageNo, aPageList);
}

void TRepProducer::DoOnPreviewFormCreate()
{
    // Language and icon are set before the event, so a handler has the last word on both.
    previewForm_->SetLanguageIndex(languageIndex_);
    if (!icon_.Empty())
        previewForm_->SetIcon(&icon_);
    fire(OnPreviewFormCreate, this);
}

void TRepProducer::DoOnPreviewFormClose()
{
    // Closing the preview while pages are still being made stops the run. Cancel must come before
    // the event, so that handlers find the request already made.
    if (generating_)
        Cancel();
    fire(OnPreviewFormClose, this);
}

void TRepProducer::PageDefChanged() { PrinterSetupChanged(); }
void TRepProducer::PrinterSettingsChanged() { PrinterSetupChanged(); }

void TRepProducer::PageRequested(TObject *Sender, TRepPageSettingType aPageSetting, int aPageNo, TStrings *aPageList)
{
    DoOnPageRequest(Sender, aPageSetting, aPageNo, aPageList);
}

// Nothing is stopped here. Produce reads the flag after Publish returns and then cancels the jobs,
// whereas CancelDevices cancels them directly.
void TRepProducer::Cancel() { cancelled_ = true; }

void TRepProducer::CancelDevices(const std::exception &) { publisher_.CancelJobs(); }

void TRepProducer::Reset()
{
    produced_ = false;
    cancelled_ = false;
}

// The fields are written directly, so neither the generating check nor LanguageChanged takes part;
// that is why languageIndex_ is copied along with language_. Only the printer setup goes through
// its setter, which announces the change.
void TRepProducer::CopySettings(TRepProducer *Source)
{
    allowPrintToArchive_ = Source->allowPrintToArchive_;
    allowPrintToFile_ = Source->allowPrintToFile_;
    archiveFileName_ = Source->archiveFileName_;
    converted_ = Source->converted_;
    device_ = Source->device_;
    icon_.Assign(&Source->icon_);
    language_ = Source->language_;
    languageIndex_ = Source->languageIndex_;
    modalCancelDialog_ = Source->modalCancelDialog_;
    // Layouts store these too; a layout read from a template keeps them.
    modalPreview_ = Source->modalPreview_;
    SavePrinterSetup = Source->SavePrinterSetup;
    showCancelDialog_ = Source->showCancelDialog_;
    showPrintDialog_ = Source->showPrintDialog_;
    textFileName_ = Source->textFileName_;
    textFileType_ = Source->textFileType_;
    version_ = Source->version_;
    versionNo_ = Source->versionNo_;
    SetPrinterSetup(Source->PrinterSetup());
    AfterPrint = Source->AfterPrint;
    BeforePrint = Source->BeforePrint;
    OnCancel = Source->OnCancel;
    OnCancelDialogCreate = Source->OnCancelDialogCreate;
    OnCancelDialogClose = Source->OnCancelDialogClose;
    OnPreviewFormCreate = Source->OnPreviewFormCreate;
    OnPreviewFormClose = Source->OnPreviewFormClose;
    OnPrintDialogCreate = Source->OnPrintDialogCreate;
    OnPrintDialogClose = Source->OnPrintDialogClose;
    OnSaveText = Source->OnSaveText;
    OnPrintingComplete = Source->OnPrintingComplete;
}

// --- version ----------------------------------------------------------------------------------

void TRepProducer::DefineProperties(TFiler *Filer)
{
    TRepCommunicator::DefineProperties(Filer);
    // Reading goes through setVersion so that the number follows the text. Writing stores
    // RepVersion and not version_, since Loaded has brought the report up to the current version.
    const auto read = [this](TReader &Reader) { setVersion(Reader.ReadString()); };
    const auto write = [](TWriter &Writer) { Writer.WriteString(RepVersion); };
    // The version is left out when the filer has another producer as its ancestor.
    Filer->DefineProperty("Version", read, write, !dynamic_cast<TRepProducer *>(Filer->Ancestor()));
}

void TRepProducer::setVersion(const String &text)
{
    version_ = text;
    versionNo_ = VersionNumberOf(text);
}

void TRepProducer::Loaded()
{
    TRepCommunicator::Loaded();
    // Conversion needs the version number as it was read, so setVersion(RepVersion) may only come
    // afterwards. Once it has run, a further Loaded finds the numbers equal and converts nothing.
    if (versionNo_ < VersionNumberOf(RepVersion)) {
        ConvertFromVersion(versionNo_);
        converted_ = true;
    }
    setVersion(RepVersion);
}

// --- printing ---------------------------------------------------------------------------------

void TRepProducer::Print()
{
    // The flag is cleared by freeDevices on the device path, and on the screen path by the
    // preview's close handler or when no form can be made.
    printing_ = true;
    if (device_ == dvScreen)
        preview();
    else
        printToDevices();
}

void TRepProducer::Produce()
{
    DoBeforePrint();
    // The first run after Reset finds both flags false and resets the publisher. A second run
    // finds produced_ true and publishes without that reset.
    if (!produced_ && !cancelled_)
        publisher_.Reset();
    produced_ = true;
    // Cleared ahead of Publish, so that the test after it sees only a cancel made during this run.
    cancelled_ = false;
    publisher_.Publish();
    if (cancelled_)
        publisher_.CancelJobs();
    // For the screen the job is not over yet: the preview's close handler calls DoAfterPrint
    // instead.
    if (device_ != dvScreen) {
        DoAfterPrint();
        DoOnPrintingComplete();
    }
}

void TRepProducer::preview()
{
    // One preview at a time; a second Print leaves the open form alone.
    if (previewForm_)
        return;
    previewForm_ = createRegistered<TRepCustomPreviewer>("TRepCustomPreviewer", this);
    // No close handler will ever run without a form, so printing_ has to be cleared here.
    if (!previewForm_) {
        printing_ = false;
        return;
    }
    previewForm_->SetReport(this);
    previewForm_->OnFormClose = [this](TObject *) {
        printing_ = false;
        DoAfterPrint();
        DoOnPreviewFormClose();
    };
    // Once the form is gone the pointer must be null, or preview would take it for an open form
    // and refuse to make another.
    previewForm_->OnFormDestroy = [this](TObject *) { previewForm_ = nullptr; };
    DoOnPreviewFormCreate();
    // Show returns at once, so the pages are made here while the form is visible. The form then
    // stays until it is destroyed, at the latest by this object's destructor.
    if (!modalPreview_) {
        previewForm_->Show();
        Produce();
        return;
    }
    // The preview makes its pages each time it becomes the active form; not while a print from
    // it runs, whose devices would take them a second time.
    previewForm_->OnActivation = [this](TObject *) {
        if (!printerDevice_)
            Produce();
    };
    previewForm_->ShowModal();
    // Closed: it goes now, so that AfterPrint has been told when Print returns.
    delete previewForm_;
}

void TRepProducer::printToDevices()
{
    // An existing cancel dialog means that a job is under way, and its devices must not be
    // replaced.
    if (cancelDialog_)
        return;
    // The warning does not end the run: text files and archives can still be written, and
    // chooseDevice checks the printer itself before using it.
    if (PrinterList().Count() == 0)
        MessageDlg(LanguageText(languageIndex_ + 8), mtWarning, {mbOK});
    // The print dialog's choices may be written into printerSetup_ below. This copy brings the
    // former setup back afterwards unless SavePrinterSetup is set.
    TRepPrinterSetup kept;
    kept.Assign(&printerSetup_);
    std::unique_ptr<TRepCustomPrintDialog> dialog;
    try {
        // Made even if the output ends up in a file, because the print dialog works on this
        // device's printer. While it exists, the preview's activation handler makes no pages.
        printerDevice_ = new TRepPrinterDevice(this);
        printerDevice_->SetExclusiveInGroup(true);
        printerDevice_->LanguageIndex = languageIndex_;
        printerDevice_->Printer()->AssignSetup(&printerSetup_);
        if (askPrintDialog(dialog)) {
            // A null device means that the user has already been warned; the method then goes
            // straight on to the clean-up.
            if (TRepDevice *device = chooseDevice(dialog.get())) {
                device->SetPublisher(&publisher_);
                DeviceCreated(device);
                if (device == printerDevice_) {
                    // What the user set in the dialog is read back from the printer before
                    // anything is produced, so that the pages are made for the setup they will be
                    // printed with.
                    printerSetup_.Assign(printerDevice_->Printer()->ReadSetup());
                    PrinterSetupChanged();
                }
                makeCancelDialog(device);
                produceUnderCancelDialog();
            }
        }
    } catch (...) {
        // The same clean-up as on the normal way out, done before the exception goes on to the
        // caller of Print.
        if (!SavePrinterSetup)
            SetPrinterSetup(&kept);
        dialog.reset();
        freeDevices();
        throw;
    }
    if (!SavePrinterSetup)
        SetPrinterSetup(&kept);
    // The dialog goes before the devices because its Printer belongs to printerDevice_.
    dialog.reset();
    freeDevices();
}

bool TRepProducer::askPrintDialog(std::unique_ptr<TRepCustomPrintDialog> &dialog)
{
    // True means go on. When no dialog is wanted, or none could be made, the pointer stays null
    // and chooseDevice falls back on the report's own settings.
    if (!showPrintDialog_ && !(States() & rsAskPrintDialog))
        return true;
    dialog.reset(createRegistered<TRepCustomPrintDialog>("TRepCustomPrintDialog", Application));
    if (!dialog)
        return true;
    dialog->SetReport(this);
    dialog->PageNo = PreviewPageNo;
    dialog->Printer = printerDevice_->Printer();
    dialog->SetLanguageIndex(languageIndex_);
    dialog->AllowPrintToArchive = allowPrintToArchive_;
    dialog->AllowPrintToFile = allowPrintToFile_;
    dialog->ArchiveFileName = archiveFileName_;
    dialog->TextFileName = textFileName_;
    if (!icon_.Empty())
        dialog->SetIcon(&icon_);
    DoOnPrintDialogCreate();
    dialog->OnFormClose = [this](TObject *) { DoOnPrintDialogClose(); };
    return dialog->ShowModal() == mrOk;
}

TRepDevice *TRepProducer::chooseDevice(TRepCustomPrintDialog *dialog)
{
    // A dialog overrides device_ completely, and text wins over archive. With both boxes ticked,
    // text is true and archive false; with neither ticked the job goes to the printer, even if
    // device_ is dvFile.
    const bool text = dialog ? dialog->PrintToFile : device_ == dvFile;
    const bool archive = !text && (dialog ? dialog->PrintToArchive : device_ == dvArchive);
    if (text || archive) {
        if (text) {
            auto *device = new TRepTextFileDevice(this);
            device->OnSaveText = [this](TObject *Sender, TComponent *Component, String &Text) {
                SaveText(Sender, Component, Text);
            };
            device->SetFileType(textFileType_);
            fileDevice_ = device;
        } else {
            fileDevice_ = new TRepArchiveDevice(this);
        }
        fileDevice_->LanguageIndex = languageIndex_;
        fileDevice_->SetFileName(text ? (dialog ? dialog->TextFileName : textFileName_)
                                      : (dialog ? dialog->ArchiveFileName : archiveFileName_));
        // Page choices come from the dialog alone; without one the device keeps its own page
        // settings.
        if (dialog) {
            fileDevice_->SetPageSetting(dialog->PageSetting);
            fileDevice_->SetPageNo(dialog->PageNo);
            fileDevice_->SetPageList(dialog->PageList());
        }
        return fileDevice_;
    }
    // Without a handle there is nothing to print on. The null result tells printToDevices to skip
    // production.
    if (!printerDevice_->Printer()->GetHandle()) {
        MessageDlg(LanguageText(languageIndex_ + 459), mtWarning, {mbOK});
        return nullptr;
    }
    if (dialog) {
        printerDevice_->SetPageSetting(dialog->PageSetting);
        printerDevice_->SetPageNo(dialog->PageNo);
        printerDevice_->SetPageList(dialog->PageList());
    }
    return printerDevice_;
}

void TRepProducer::makeCancelDialog(TRepDevice *device)
{
    if (showCancelDialog_)
        cancelDialog_ = createRegistered<TRepCustomCancelDialog>("TRepCustomCancelDialog", Application);
    if (cancelDialog_) {
        cancelDialog_->SetReport(this);
        cancelDialog_->SetLanguageIndex(languageIndex_);
        cancelDialog_->AllowCancel = true;
        // The flag is set before the event, so an OnCancel handler already finds the job
        // cancelled.
        cancelDialog_->OnCancel = [this](TObject *) {
            Cancel();
            DoOnCancel();
        };
        cancelDialog_->OnFormClose = [this](TObject *) { DoOnCancelDialogClose(); };
        // Both devices forget it: the chosen one may be the file device beside the printer's.
        cancelDialog_->OnFormDestroy = [this](TObject *) {
            for (TRepDevice *device :
                 {static_cast<TRepDevice *>(printerDevice_), static_cast<TRepDevice *>(fileDevice_)})
                if (device)
                    device->CancelDialog = nullptr;
            // produceUnderCancelDialog tests this pointer after the job to learn whether the
            // dialog still exists.
            cancelDialog_ = nullptr;
        };
        if (!icon_.Empty())
            cancelDialog_->SetIcon(&icon_);
        device->CancelDialog = cancelDialog_;
    }
    // Fired whether or not a dialog was made, so a handler cannot take one for granted.
    DoOnCancelDialogCreate();
}

void TRepProducer::produceUnderCancelDialog()
{
    if (!cancelDialog_) {
        Produce();
        return;
    }
    if (!modalCancelDialog_) {
        cancelDialog_->Show();
        Produce();
        // The user may have closed the dialog during the job. If it was destroyed, its handler has
        // cleared the pointer and there is nothing left to close or delete.
        if (cancelDialog_) {
            cancelDialog_->Close();
            delete cancelDialog_;
        }
        return;
    }
    // The dialog runs the job once, when it is first active, and closes 10 ms after it. What the
    // job raises ends the dialog too and leaves Print.
    std::exception_ptr failure;
    // A window can become active repeatedly, for instance when the user switches back to it; the
    // flag keeps the job from running again.
    bool started = false;
    cancelDialog_->OnActivation = [this, &failure, &started](TObject *) {
        if (started)
            return;
        started = true;
        try {
            Produce();
        } catch (...) {
            // Held back so that it does not unwind through the modal loop. It is raised again
            // below once the dialog is gone, and the catch block in printToDevices then frees the
            // devices.
            failure = std::current_exception();
        }
        if (cancelDialog_)
            cancelDialog_->StartCloseTimer();
    };
    cancelDialog_->ShowModalDialog();
    if (cancelDialog_) {
        // The handler refers to local variables of this method and is taken off before the dialog
        // is deleted.
        cancelDialog_->OnActivation = nullptr;
        delete cancelDialog_;
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Either pointer may be null, as fileDevice_ is after printing on paper. Setting printerDevice_ to
// null also lets an open modal preview make its pages again when it next becomes active.
void TRepProducer::freeDevices()
{
    FreeAndNil(fileDevice_);
    FreeAndNil(printerDevice_);
    printing_ = false;
}
