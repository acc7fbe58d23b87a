/*
 * Tracks what a device asks of its publisher and decides, page by page, what it draws.
 * RequestPages opens the request and hands control to the publisher's Publish. ReceivePage sets
 * the range and skip flags for each page and closes the request once a final page meets it, and
 * DrawPage replays a page's commands on the device. The events fire after the state they report
 * has changed, so a handler reads the new values.
 */
#include "reportengine/repDevice.h"

#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "reportengine/repCDlg.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repPage.h"
#include "reportengine/repPublisher.h"

TRepDevice::TRepDevice(TComponent *AOwner) : TRepCommunicator(AOwner) {}

TRepDevice::~TRepDevice() { SetPublisher(nullptr); }

void TRepDevice::SetPublisher(TRepPublisher *Value)
{
    if (Value == publisher_)
        return;
    if (publisher_)
        publisher_->RemoveDevice(this);
    // The old publisher is left while publisher_ still points to it, and the new one is joined
    // once the pointer is set.
    publisher_ = Value;
    if (publisher_)
        publisher_->AddDevice(this);
    fire(OnPublisherChange, this);
}

void TRepDevice::publisherGone()
{
    // Unlike SetPublisher(nullptr), this does not call RemoveDevice, because the publisher itself
    // is leaving.
    publisher_ = nullptr;
    fire(OnPublisherChange, this);
}

void TRepDevice::SetExclusiveInGroup(bool Value)
{
    // Otherwise the value is dropped silently, so set it before SetPublisher.
    if (!publisher_ && !busy_)
        exclusiveInGroup_ = Value;
}

void TRepDevice::SetGroupName(const String &Value)
{
    if (!publisher_ && !busy_)
        groupName_ = Value;
}

void TRepDevice::CancelJob()
{
    busy_ = false;
    fire(OnCancelJob, this);
}

bool TRepDevice::DrawCommand(TRepDrawCommand *) { return false; }

bool TRepDevice::DrawPageListCommand(TRepDrawCommand *) { return false; }

void TRepDevice::EndJob()
{
    busy_ = false;
    requestOpen_ = true;
    fire(OnEndJob, this);
}

void TRepDevice::StartJob()
{
    busy_ = true;
    fire(OnStartJob, this);
}

void TRepDevice::Reset()
{
    pageList_.Clear();
    pageNo_ = 1;
    pageSetting_ = psAllPages;
    requestOpen_ = true;
}

void TRepDevice::ReceivePage(TRepPage *Page)
{
    switch (pageSetting_) {
    case psAllPages: pageInRange_ = true; break;
    // The match is by text: page 7 is found as "7", not as "07".
    case psPageList: pageInRange_ = pageList_.IndexOf(IntToStr(Page->AbsolutePageNo)) >= 0; break;
    case psSinglePage: pageInRange_ = Page->AbsolutePageNo == pageNo_; break;
    case psFirstPage: pageInRange_ = Page->FirstPage; break;
    case psLastPage: pageInRange_ = Page->LastPage; break;
    }
    skipDrawing_ = Page->Calculating || (!Page->Complete && WantsFinalPagesOnly());
    fire(OnReceivePage, this, Page);
    // Passes that only calculate, and unfinished pages, must not use up the request.
    if (!requestOpen_ || !Page->Complete || Page->Calculating)
        return;
    // A page list stays open to the end of the job: each collated copy asks for it again.
    switch (pageSetting_) {
    case psAllPages:
    case psLastPage: requestOpen_ = !Page->LastPage; break;
    // With pageNo_ 3, final pages 1 and 2 leave the request open and page 3 closes it.
    case psSinglePage: requestOpen_ = Page->AbsolutePageNo != pageNo_; break;
    case psFirstPage: requestOpen_ = !Page->FirstPage; break;
    case psPageList: break;
    }
}

void TRepDevice::RequestPages()
{
    if (!publisher_)
        return;
    requestOpen_ = true;
    publisher_->Publish();
}

void TRepDevice::DrawPage(TRepPage *Page)
{
    const TRepPageDef *page = Page->PageDef();
    for (int i = 0; i < Page->DrawCommandCount(); ++i) {
        TRepDrawCommand *command = Page->DrawCommands(i);
        // A command starting exactly on the edge is still drawn.
        if (command->Left <= page->mmWidth && command->Top <= page->mmHeight)
            command->Draw(this);
    }
}

namespace {

String progressText(TRepDevice *device, TRepPage *page, const String &target)
{
    if (!page)
        return LanguageText(device->LanguageIndex + 2);
    const TRepPublisher *publisher = device->Publisher();
    // Returning the text already shown makes ShowProgress do nothing while pages are skipped.
    if (device->SkipDrawing() && !(publisher && publisher->LastPageKnown()))
        return device->CancelDialog ? device->CancelDialog->StatusText() : String();
    // The page count is known while printing every page of a two-pass report.
    const bool counted = device->PageSetting() == psAllPages && page->PassSetting == psTwoPass;
    // The counted message takes four arguments, the other three, so each text must match its
    // Format call below.
    const String message = MessageToFormat(LanguageText(page->LanguageIndex + (counted ? 28 : 27)));
    if (counted)
        return Format(message,
                      {IntToStr(page->AbsolutePageNo), IntToStr(page->AbsolutePageCount), page->DocumentName, target});
    return Format(message, {IntToStr(page->AbsolutePageNo), page->DocumentName, target});
}

}  // namespace

void TRepDevice::ShowProgress(TRepPage *Page, const String &Target)
{
    const String text = progressText(this, Page, Target);
    if (!CancelDialog || CancelDialog->StatusText() == text)
        return;
    CancelDialog->SetStatusText(text);
    // Handlers run inside this call, so Busy() may have changed when it returns.
    Application->ProcessMessages();
}
