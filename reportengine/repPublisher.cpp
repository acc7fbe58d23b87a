/*
 * Runs the publishing cycle between the report and its devices. Publish starts the jobs, merges
 * the open requests into one and has fulfilRequest answer it from the cache or through
 * OnPageRequest; the pages come back through PublishPage, which caches them, hands them out and
 * checks whether the request is met. Calls to devices may change the list of devices, so Publish
 * and PublishPage walk a copy of it and test active before each call. The cache and the known last
 * page outlive a cycle and last until Reset.
 */
#include "reportengine/repPublisher.h"

#include "platform/core/text.h"
#include "reportengine/repPage.h"

#include <algorithm>

namespace {

// Sets a flag for a scope, and clears it on the way out, also when an exception passes.
class Flag {
public:
    // The flag ends as false, not as its earlier value, so two scopes on the same flag must not
    // nest.
    explicit Flag(bool &flag) : flag_(flag) { flag_ = true; }
    ~Flag() { flag_ = false; }
    Flag(const Flag &) = delete;
    Flag &operator=(const Flag &) = delete;

private:
    bool &flag_;
};

}  // namespace

TRepPublisher::TRepPublisher(TComponent *AOwner) : TRepCommunicator(AOwner) {}

TRepPublisher::~TRepPublisher()
{
    pageCache_.clear();
    // The lists are emptied before the devices are told, so that a device which removes itself
    // then finds nothing to change. An active exclusive device stands in both lists and comes up
    // twice; the Publisher test passes over it once its link is cut.
    std::vector<TRepDevice *> linked = devices_;
    for (const Group &group : groups_)
        linked.insert(linked.end(), group.devices.begin(), group.devices.end());
    devices_.clear();
    groups_.clear();
    for (TRepDevice *device : linked)
        if (device->Publisher() == this)
            device->publisherGone();
}

bool TRepPublisher::active(TRepDevice *device) const
{
    // Compares pointers without reading the device, so the loops can ask about one that has left
    // meanwhile.
    return std::find(devices_.begin(), devices_.end(), device) != devices_.end();
}

bool TRepPublisher::inGroup(TRepDevice *device) const
{
    return std::any_of(groups_.begin(), groups_.end(), [device](const Group &g) {
        return std::find(g.devices.begin(), g.devices.end(), device) != g.devices.end();
    });
}

void TRepPublisher::AddDevice(TRepDevice *Device)
{
    if (inGroup(Device))
        return;
    // The front of a group is its active member; the others wait outside devices_. When A and then
    // B join one group, the group holds B, A and devices_ only B; when B is removed, A is active
    // again.
    if (Device->ExclusiveInGroup()) {
        auto group =
            std::find_if(groups_.begin(), groups_.end(), [&](const Group &g) { return g.name == Device->GroupName(); });
        if (group == groups_.end())
            group = groups_.insert(groups_.end(), Group{Device->GroupName(), {}});
        if (!group->devices.empty())
            devices_.erase(std::remove(devices_.begin(), devices_.end(), group->devices.front()), devices_.end());
        group->devices.insert(group->devices.begin(), Device);
    }
    devices_.push_back(Device);
    AddLink(Device);
}

void TRepPublisher::RemoveDevice(TRepDevice *Device)
{
    devices_.erase(std::remove(devices_.begin(), devices_.end(), Device), devices_.end());
    for (auto group = groups_.begin(); group != groups_.end(); ++group) {
        auto &members = group->devices;
        const auto found = std::find(members.begin(), members.end(), Device);
        if (found == members.end())
            continue;
        // Asked before the erase, which makes the iterator invalid.
        const bool wasActive = found == members.begin();
        members.erase(found);
        if (wasActive && !members.empty())
            devices_.push_back(members.front());
        if (members.empty())
            groups_.erase(group);
        // The erase above may have made the group iterator invalid, so the loop must end here;
        // AddDevice lets a device into one group at most.
        break;
    }
    RemoveLink(Device);
}

void TRepPublisher::Publish()
{
    const std::vector<TRepDevice *> starting = devices_;
    for (TRepDevice *device : starting)
        if (active(device))
            device->StartJob();
    {
        // While this flag is set, AddRequest merges and fulfilRequest does nothing. Resetting
        // firstRequest_ makes the first device's request replace whatever an earlier cycle left
        // behind. A device's OnPageRequest fires before its settings are read, so the handler can
        // still change them.
        Flag collecting(startingJob_);
        firstRequest_ = true;
        const std::vector<TRepDevice *> asking = devices_;
        for (TRepDevice *device : asking)
            if (active(device) && device->RequestOpen()) {
                fire(device->OnPageRequest, device);
                AddRequest(device->PageSetting(), device->PageNo(), device->PageList());
            }
    }
    {
        // A request added while the pages are being made is merged into this one instead of
        // starting a new one.
        Flag requesting(requesting_);
        fulfilRequest();
    }
    const std::vector<TRepDevice *> ending = devices_;
    for (TRepDevice *device : ending)
        if (active(device))
            device->EndJob();
    clearRequest();
}

void TRepPublisher::clearRequest()
{
    // requestSatisfied_ is left alone, so it can still be read after the cycle.
    firstRequest_ = true;
    pageSetting_ = psAllPages;
    pageNo_ = 0;
    pageList_.Clear();
}

void TRepPublisher::AddRequest(TRepPageSettingType PageSetting, int PageNo, TStrings *PageList)
{
    // Outside a cycle a new request replaces the one before.
    if (!firstRequest_ && !startingJob_ && !requesting_)
        firstRequest_ = true;
    requestSatisfied_ = false;
    if (firstRequest_) {
        pageSetting_ = PageSetting;
        pageNo_ = PageNo;
        pageList_.Clear();
        if (PageList)
            pageList_.Assign(PageList);
        firstRequest_ = false;
        return;
    }
    if (pageSetting_ == psAllPages)
        return;
    // A further request for a list, the last page or all pages is not merged in detail; it widens
    // the whole request to all pages.
    if (PageSetting != psSinglePage && PageSetting != psFirstPage) {
        pageSetting_ = psAllPages;
        return;
    }
    // Single pages 3 and 5 become the list 3, 5; a request for the first page then adds 1 at its
    // end. A page already asked for changes nothing.
    const int page = PageSetting == psFirstPage ? 1 : PageNo;
    const auto makeList = [&](int first) {
        pageSetting_ = psPageList;
        pageList_.Clear();
        pageList_.Add(IntToStr(first));
        pageList_.Add(IntToStr(page));
    };
    if (pageSetting_ == psSinglePage && page != pageNo_)
        makeList(pageNo_);
    else if (pageSetting_ == psFirstPage && page != 1)
        makeList(1);
    else if (pageSetting_ == psPageList && pageList_.IndexOf(IntToStr(page)) < 0)
        pageList_.Add(IntToStr(page));
}

void TRepPublisher::fulfilRequest()
{
    if (startingJob_ || requestSatisfied_)
        return;
    requestSatisfied_ = publishFromCache();
    if (!requestSatisfied_)
        fire(OnPageRequest, this, pageSetting_, pageNo_, &pageList_);
}

TRepPage *TRepPublisher::CachedPage(int AbsolutePageNo) const
{
    // A lookup with [] would insert an empty entry and raise CachedPageCount.
    const auto found = pageCache_.find(AbsolutePageNo);
    return found == pageCache_.end() ? nullptr : found->second.get();
}

void TRepPublisher::publishCached(int pageNo, bool &published)
{
    if (TRepPage *page = CachedPage(pageNo)) {
        PublishPage(page);
        published = true;
    }
}

bool TRepPublisher::publishFromCache()
{
    if (!cachePages_)
        return false;
    // Keeps PublishPage from caching the page again, which would replace, and so free, the very
    // copy being handed out.
    Flag publishing(publishingCache_);
    bool published = false;
    switch (pageSetting_) {
    case psAllPages:
        // Until the last page is known, nobody can tell whether the cache holds the whole report.
        if (!lastPageKnown_)
            return false;
        for (int n = 1; n <= CachedPageCount(); ++n)
            publishCached(n, published);
        return true;
    case psPageList: {
        // Only a list the cache holds whole: a page missing from it is made with the others,
        // and none is published twice.
        for (int i = 0; i < pageList_.Count(); ++i) {
            // A number past the known last page does not spoil the list: with 4 pages and the list
            // 2, 9, page 2 comes from the cache and 9 is dropped. An entry that is no number
            // becomes 0, and the list goes to the report.
            const int n = StrToIntDef(pageList_[i], 0);
            if (!CachedPage(n) && !(lastPageKnown_ && n > lastPageNo_))
                return false;
        }
        for (int i = 0; i < pageList_.Count(); ++i)
            publishCached(StrToIntDef(pageList_[i], 0), published);
        return published;
    }
    case psSinglePage: publishCached(pageNo_, published); return published;
    case psFirstPage: publishCached(1, published); return published;
    case psLastPage:
        if (lastPageKnown_)
            publishCached(lastPageNo_, published);
        return published;
    }
    return false;
}

void TRepPublisher::cache(TRepPage *page)
{
    auto copy = std::make_unique<TRepPage>(nullptr);
    copy->Assign(page);
    copy->Calculating = false;
    pageCache_[page->AbsolutePageNo] = std::move(copy);
    if (pageCache_.size() < 2)
        return;
    // The page count can grow while the report is made, so copies cached with a lower count are
    // raised to the new page's: when page 4 arrives with a count of 4, pages cached with 3 get 4.
    // PageCount rises only within the same control group break. UpdateCalcCommands comes last, to
    // work with the new counts.
    for (auto &[number, cached] : pageCache_) {
        if (cached->AbsolutePageCount >= page->AbsolutePageCount)
            continue;
        cached->AbsolutePageCount = page->AbsolutePageCount;
        if (cached->ControlGroupBreakNo == page->ControlGroupBreakNo && cached->PageCount < page->PageCount)
            cached->PageCount = page->PageCount;
        cached->UpdateCalcCommands(nullptr);
    }
}

void TRepPublisher::checkRequest(TRepPage *page)
{
    // A page list is not marked as met here, whichever of its pages arrive.
    switch (pageSetting_) {
    case psAllPages:
    case psLastPage:
        if (page->LastPage)
            requestSatisfied_ = true;
        break;
    case psSinglePage:
        if (page->AbsolutePageNo == pageNo_)
            requestSatisfied_ = true;
        break;
    case psFirstPage:
        if (page->AbsolutePageNo == 1)
            requestSatisfied_ = true;
        break;
    case psPageList: break;
    }
}

void TRepPublisher::PublishPage(TRepPage *Page)
{
    // Pages still incomplete or in a calculating pass go to the devices but are not kept.
    if (cachePages_ && !publishingCache_ && Page->Complete && !Page->Calculating)
        cache(Page);
    const std::vector<TRepDevice *> receiving = devices_;
    for (TRepDevice *device : receiving)
        if (active(device) && device->RequestOpen())
            device->ReceivePage(Page);
    checkRequest(Page);
    if (!lastPageKnown_ && Page->LastPage && Page->Complete && !Page->Calculating) {
        lastPageKnown_ = true;
        lastPageNo_ = Page->AbsolutePageNo;
    }
}

void TRepPublisher::Reset()
{
    lastPageKnown_ = false;
    lastPageNo_ = 0;
    clearRequest();
    requestSatisfied_ = false;
    pageCache_.clear();
}

void TRepPublisher::ResetDevices()
{
    const std::vector<TRepDevice *> devices = devices_;
    for (TRepDevice *device : devices)
        device->Reset();
}

void TRepPublisher::CancelJobs()
{
    const std::vector<TRepDevice *> devices = devices_;
    for (TRepDevice *device : devices)
        if (device->RequestOpen())
            device->CancelJob();
}
