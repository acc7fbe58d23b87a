/*
 * Makes demo pages on request and hands them one at a time to the publisher. PageRequested runs
 * the passes, fills a temporary page through makePage, publishes it and lets the application
 * handle events. Cancel can run during that event handling; it sets stop_, which ends both loops
 * before the next page.
 */
#include "reportengine/tools/demoproducer.h"

#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repPage.h"
#include "reportengine/tools/demopage.h"

TDemoProducer::TDemoProducer(TComponent *AOwner, int Pages) : TRepProducer(AOwner), Pages(Pages)
{
    PrinterSetup()->SetPaperName("A5");
    PrinterSetup()->SetDocumentName("repdemo");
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
    // Must follow BuildDemoPage, which marks its page as 1 of 1. The calculated texts are updated
    // after this, and Adjust then sees the finished page.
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

void TDemoProducer::PageRequested(TObject *Sender, TRepPageSettingType aPageSetting, int aPageNo, TStrings *aPageList)
{
    TRepProducer::PageRequested(Sender, aPageSetting, aPageNo, aPageList);
    SetGenerating(true);
    stop_ = false;
    const bool twoPass = PassSetting == psTwoPass;
    // A single pass starts at 1. With two passes and three pages, pass 0 publishes three
    // calculating pages and pass 1 three final ones, unless stopped; Made records the final ones.
    for (int pass = twoPass ? 0 : 1; pass < 2 && !stop_; ++pass)
        for (int n = 1; n <= Pages && !stop_; ++n) {
            TRepPage page(nullptr);
            // One pass doesn't know the total, so page 2 counts as 2 of 2; with two passes and
            // five pages it is 2 of 5.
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

void TDemoProducer::Cancel()
{
    TRepProducer::Cancel();
    stop_ = true;
}
