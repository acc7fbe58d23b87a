#include "reportengine/tools/demoproducer.h"

#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "reportengine/repCDlg.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repPDlg.h"
#include "reportengine/repPage.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repPrinterDevice.h"
#include "reportengine/repPrvDlg.h"
#include "reportengine/tools/demopage.h"

#include <memory>

TDemoProducer::TDemoProducer(TComponent *AOwner, int Pages) : TRepProducer(AOwner), Pages(Pages)
{
    PrinterSetup()->SetPaperName("A5");
    PrinterSetup()->SetDocumentName("repdemo");
    Publisher()->OnPageRequest = [this](TObject *, TRepPageSettingType setting, int pageNo, TStrings *list) {
        pageRequested(setting, pageNo, list);
    };
}

void TDemoProducer::makePage(TRepPage &page, int number, int count, bool calculating)
{
    page.SetPrinterSetup(PrinterSetup());
    if (number == 1) {
        BuildDemoPage(page);
    } else {
        auto *counter = new TRepDrawCalc(&page);
        counter->CalcType = ctPageSetDesc;
        counter->Left = counter->Top = 20000;
        counter->Width = 108000;
        counter->Height = 8000;
        counter->Transparent = true;
        counter->Font()->SetSize(12);
        counter->SetPage(&page);
    }
    page.AbsolutePageNo = page.PageNo = number;
    page.AbsolutePageCount = page.PageCount = count;
    page.FirstPage = number == 1;
    page.LastPage = number == Pages;
    page.Complete = true;
    page.Calculating = calculating;
    page.PassSetting = PassSetting;
    page.DocumentName = PrinterSetup()->DocumentName();
    page.UpdateCalcCommands(nullptr);
    if (Adjust)
        Adjust(page);
}

// From the first page on, until the request is met; a first pass counts the pages.
void TDemoProducer::pageRequested(TRepPageSettingType, int, TStrings *)
{
    SetGenerating(true);
    SetCancelled(false);
    const bool twoPass = PassSetting == psTwoPass;
    for (int pass = twoPass ? 0 : 1; pass < 2 && !Cancelled(); ++pass)
        for (int n = 1; n <= Pages && !Cancelled(); ++n) {
            TRepPage page(nullptr);
            makePage(page, n, twoPass ? Pages : n, pass == 0);
            if (pass == 1)
                Made.push_back(n);
            Publisher()->PublishPage(&page);
            Application->ProcessMessages();
            if (pass == 1 && Publisher()->RequestSatisfied())
                break;
        }
    SetGenerating(false);
}

void TDemoProducer::Print()
{
    if (Device() == dvScreen)
        preview();
    else if (Device() == dvPrinter)
        printOnPrinter();
}

void TDemoProducer::preview()
{
    auto *form = dynamic_cast<TRepCustomPreviewer *>(CreateRegisteredForm("TRepCustomPreviewer", this));
    if (!form)
        return;
    form->SetReport(this);
    // Each activation publishes what the screen asks for.
    form->OnActivation = [this](TObject *) {
        if (!Generating())
            Publisher()->Publish();
    };
    form->ShowModal();
}

void TDemoProducer::printOnPrinter()
{
    TRepPrinterDevice device(nullptr);
    device.SetExclusiveInGroup(true);
    device.Printer()->AssignSetup(PrinterSetup());
    std::unique_ptr<TRepCustomPrintDialog> dialog(
        dynamic_cast<TRepCustomPrintDialog *>(CreateRegisteredForm("TRepCustomPrintDialog", Application)));
    if (!dialog)
        return;
    dialog->SetReport(this);
    dialog->PageNo = PreviewPageNo;
    dialog->Printer = device.Printer();
    if (dialog->ShowModal() != mrOk)
        return;
    device.SetPageSetting(dialog->PageSetting);
    device.SetPageNo(dialog->PageNo);
    device.SetPageList(dialog->PageList());
    dialog.reset();
    PrinterSetup()->Assign(device.Printer()->ReadSetup());
    device.SetPublisher(Publisher());

    auto *cancel = dynamic_cast<TRepCustomCancelDialog *>(CreateRegisteredForm("TRepCustomCancelDialog", Application));
    if (cancel) {
        cancel->SetReport(this);
        cancel->AllowCancel = true;
        cancel->OnCancel = [this](TObject *) { Cancel(); };
        cancel->OnFormDestroy = [&device](TObject *) { device.CancelDialog = nullptr; };
        device.CancelDialog = cancel;
        bool started = false;
        cancel->OnActivation = [this, cancel, &started](TObject *) {
            if (started)
                return;
            started = true;
            Publisher()->Publish();
            if (Cancelled())
                Publisher()->CancelJobs();
            cancel->StartCloseTimer();
        };
        cancel->ShowModalDialog();
        // The dialog frees itself once the program is back in its loop, after the device.
        cancel->OnFormDestroy = nullptr;
        device.CancelDialog = nullptr;
    } else {
        Publisher()->Publish();
    }
    device.SetPublisher(nullptr);
}
