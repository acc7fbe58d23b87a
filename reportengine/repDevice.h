#pragma once
// TRepDevice: where published pages go: the printer, the preview, a file. A device asks for
// pages (all of them, a list, one, the first or the last), receives every page its publisher
// publishes, and draws those it asked for, once they are final. Each publishing cycle is one
// job of the device: StartJob, the pages, EndJob (or CancelJob).
//
// Devices of one exclusive group take turns: only the one that joined its publisher last is
// active, and the one before comes back when it leaves.

#include "platform/core/events.h"
#include "platform/core/lists.h"
#include "reportengine/repComm.h"
#include "reportengine/repRaster.h"
#include "reportengine/repLang.h"

#include <functional>

class TRepCustomCancelDialog;
class TRepDrawCommand;
class TRepPage;
class TRepPublisher;

// What a device asks for.
enum TRepPageSettingType : int { psAllPages, psPageList, psSinglePage, psFirstPage, psLastPage };

using TRepReceivePageEvent = std::function<void(TObject *Sender, TRepPage *Page)>;
using TRepPageRequestEvent =
    std::function<void(TObject *Sender, TRepPageSettingType aPageSetting, int aPageNo, TStrings *aPageList)>;

class TRepDevice : public TRepCommunicator {
public:
    explicit TRepDevice(TComponent *AOwner);
    ~TRepDevice() override;

    bool Busy() const { return busy_; }
    // Worked out for each page received.
    bool SkipDrawing() const { return skipDrawing_; }
    bool PageInRange() const { return pageInRange_; }
    int LanguageIndex = EnglishLanguageBase;
    // Shows the device's progress while it prints; none without a dialog.
    TRepCustomCancelDialog *CancelDialog = nullptr;

    TNotifyEvent OnCancelJob;
    TNotifyEvent OnPageRequest;
    TRepReceivePageEvent OnReceivePage;
    TNotifyEvent OnStartJob;
    TNotifyEvent OnEndJob;
    TNotifyEvent OnPublisherChange;

    // The device's own request. Page numbers are plain decimal texts.
    TStrings *PageList() { return &pageList_; }
    void SetPageList(TStrings *Value) { pageList_.Assign(Value); }
    int PageNo() const { return pageNo_; }
    void SetPageNo(int Value) { pageNo_ = Value; }
    TRepPageSettingType PageSetting() const { return pageSetting_; }
    void SetPageSetting(TRepPageSettingType Value) { pageSetting_ = Value; }
    // The device still wants pages of its request.
    bool RequestOpen() const { return requestOpen_; }

    TRepPublisher *Publisher() const { return publisher_; }
    // Leaves the old publisher, joins the new one.
    void SetPublisher(TRepPublisher *Value);
    bool ExclusiveInGroup() const { return exclusiveInGroup_; }
    const String &GroupName() const { return groupName_; }
    // Group settings change only while the device is idle and has no publisher.
    virtual void SetExclusiveInGroup(bool Value);
    virtual void SetGroupName(const String &Value);

    virtual void CancelJob();
    // Draws one command on the device's surface; answers whether it did.
    virtual bool DrawCommand(TRepDrawCommand *Command);
    // Redraws a command whose page-count text changed; answers whether it did.
    virtual bool DrawPageListCommand(TRepDrawCommand *Command);
    virtual void EndJob();
    // Whether the device takes only final pages; one that does not is also given pages that
    // are not complete.
    virtual bool WantsFinalPagesOnly() { return true; }
    // Works out PageInRange and SkipDrawing, tells OnReceivePage, and closes the request when
    // the page meets it. Descendants draw the page after, when Busy, in range and not skipped.
    virtual void ReceivePage(TRepPage *Page);
    // Back to all pages, from page 1, request open.
    virtual void Reset();
    virtual void StartJob();

    // Asks the publisher for the request's pages (one publishing cycle).
    void RequestPages();
    // Draws each command that starts within the page.
    void DrawPage(TRepPage *Page);

protected:
    // Tells the cancel dialog, when there is one, how far the print is (before the first page:
    // none) and lets the program handle what is pending, so that Cancel can be pressed. Target
    // is the printer or file that the pages go to.
    void ShowProgress(TRepPage *Page, const String &Target);
    // The publisher is going away.
    virtual void publisherGone();
    friend class TRepPublisher;

private:
    bool busy_ = false;
    bool skipDrawing_ = false;
    bool pageInRange_ = false;
    TStringList pageList_;
    int pageNo_ = 1;
    TRepPageSettingType pageSetting_ = psAllPages;
    TRepPublisher *publisher_ = nullptr;
    bool exclusiveInGroup_ = false;
    String groupName_;
    bool requestOpen_ = true;
};

// The base of the devices that draw: printer and screen.
class TRepRasterDevice : public TRepDevice {
public:
    using TRepDevice::TRepDevice;

    // Sets the command's rectangle in the device's pixels and answers what the device draws
    // with, for commands that draw themselves; no canvas where the device has no surface.
    virtual TRepRasterTarget CommandTarget(TRepDrawCommand *) { return {}; }
};
