// The pages a request asks for: which page the engine makes next, when it is done, and which
// of the pages it makes are output rather than only laid out.
#include "reportengine/repEngine.h"

#include "platform/core/text.h"
#include "reportengine/repCustomReport.h"

#include <algorithm>

int TRepEngine::cachedPages()
{
    // Without a cache the run goes on from the pages made so far.
    if (!LastCachedPageHook)
        return std::max(PageNo, 0);
    DoGetLastCachedPage();
    return std::max(LastCachedPage, 0);
}

void TRepEngine::lowerAimToCache()
{
    // Generation always goes on from the end of the cached pages.
    PageNo = std::min(PageNo, cachedPages() + 1);
}

void TRepEngine::firstRequestedPage()
{
    listIndex_ = 0;
    switch (kind_) {
    case psAllPages:
    case psFirstPage: PageNo = 1; break;
    case psPageList: nextListedPage(); break;
    case psSinglePage:
        if ((pageCountKnown_ && PageCount < requestedPage_) || requestedPage_ <= 0)
            Done = true;
        else
            PageNo = requestedPage_;
        break;
    case psLastPage: PageNo = pageCountKnown_ ? PageCount : cachedPages() + 1; break;
    }
    lowerAimToCache();
}

void TRepEngine::nextRequestedPage()
{
    if (regenerateLastPage_) {
        // The last page once more, with the page count known.
        DataExhausted = false;
        Done = false;
        return;
    }
    switch (kind_) {
    case psAllPages:
    case psLastPage:
        if (LastPage)
            Done = true;
        else
            ++PageNo;
        break;
    case psPageList: nextListedPage(); break;
    case psSinglePage:
        if (PageNo < requestedPage_)
            ++PageNo;
        else
            Done = true;
        break;
    case psFirstPage: Done = true; break;
    }
    if (!Done)
        lowerAimToCache();
}

void TRepEngine::nextListedPage()
{
    const int made = cachedPages();
    for (; listIndex_ < pageList_.Count(); ++listIndex_) {
        const int entry = StrToIntDef(pageList_[listIndex_], 0);
        const bool usable = entry > 0 && (!pageCountKnown_ || entry <= PageCount);
        if (!usable)
            continue;
        listedPage_ = entry;
        if (entry <= made + 1) {
            ++listIndex_;
            PageNo = entry;
        } else {
            PageNo = made + 1;
        }
        return;
    }
    Done = true;
}

void TRepEngine::decidePageOutput()
{
    TRepCustomReport *main = Report()->GetMainReport() ? Report()->GetMainReport() : Report();
    // A report's own counting pass only lays its pages out: the second pass makes every
    // requested page again with the count known, so a page output now would reach the devices
    // twice, the first time incomplete.
    const bool counting = main->PassSetting() == psTwoPass && !(GenerationState & gsSecondPass);
    bool output = !counting || (main != Report() && PageNo == requestedPage_);
    if (!output || !main->Publisher()->CachePages()) {
        switch (kind_) {
        case psPageList: output = PageNo == listedPage_; break;
        case psSinglePage: output = PageNo == requestedPage_; break;
        case psFirstPage: output = PageNo == 1; break;
        case psLastPage: output = pageCountKnown_ && PageNo == PageCount; break;
        case psAllPages: break;
        }
    }
    pageOutput_ = output;
}
