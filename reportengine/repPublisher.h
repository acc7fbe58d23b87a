#pragma once
// TRepPublisher: between the engine that makes pages and the devices that take them. In each
// publishing cycle it starts the devices' jobs, merges what they ask for into one request,
// answers it from its cache of pages or asks the report for the pages (OnPageRequest), hands
// every page published to the devices that still want pages, and ends the jobs.

#include "platform/core/lists.h"
#include "reportengine/repComm.h"
#include "reportengine/repDevice.h"

#include <map>
#include <memory>
#include <vector>

class TRepPage;

class TRepPublisher : public TRepCommunicator {
public:
    explicit TRepPublisher(TComponent *AOwner);
    ~TRepPublisher() override;

    // The number of the report's last page, once a complete last page was published.
    int LastPageNo() const { return lastPageNo_; }
    bool LastPageKnown() const { return lastPageKnown_; }
    // Keep copies of the pages published.
    bool CachePages() const { return cachePages_; }
    void SetCachePages(bool Value) { cachePages_ = Value; }

    // The active devices, in the order they joined.
    const std::vector<TRepDevice *> &Devices() const { return devices_; }
    TRepPageRequestEvent OnPageRequest;

    // The merged request of the cycle.
    TRepPageSettingType PageSetting() const { return pageSetting_; }
    int PageNo() const { return pageNo_; }
    TStrings *PageList() { return &pageList_; }
    bool RequestSatisfied() const { return requestSatisfied_; }

    // Called by TRepDevice::SetPublisher. A device already in one of the groups is refused.
    void AddDevice(TRepDevice *Device);
    void RemoveDevice(TRepDevice *Device);

    // One publishing cycle.
    void Publish();
    // The report hands over every page it finished.
    void PublishPage(TRepPage *Page);
    // Merges a device's request into the cycle's.
    void AddRequest(TRepPageSettingType PageSetting, int PageNo, TStrings *PageList);
    // Forgets the last page, the request and the cache.
    void Reset();
    void ResetDevices();
    // Cancels the jobs of the devices that still want pages.
    void CancelJobs();

    // The cached copy of a page; null when it is not cached.
    TRepPage *CachedPage(int AbsolutePageNo) const;
    int CachedPageCount() const { return int(pageCache_.size()); }

private:
    struct Group {
        String name;
        std::vector<TRepDevice *> devices;  // the most recent first
    };

    bool inGroup(TRepDevice *device) const;
    bool active(TRepDevice *device) const;
    void clearRequest();
    void fulfilRequest();
    bool publishFromCache();
    void publishCached(int pageNo, bool &published);
    void cache(TRepPage *page);
    void checkRequest(TRepPage *page);

    int lastPageNo_ = 0;
    bool lastPageKnown_ = false;
    bool cachePages_ = false;
    std::vector<TRepDevice *> devices_;
    std::vector<Group> groups_;
    std::map<int, std::unique_ptr<TRepPage>> pageCache_;  // by absolute page number

    TRepPageSettingType pageSetting_ = psAllPages;
    int pageNo_ = 0;
    TStringList pageList_;
    bool firstRequest_ = true;
    bool requestSatisfied_ = false;
    bool publishingCache_ = false;
    bool startingJob_ = false;
    bool requesting_ = false;
};
