#pragma once
// A number that print-time handlers count with (rows, pages, section ordinals). The engine makes
// pages again (the last page of a one-pass report, pages the preview goes back to), running the
// handlers again; a counter kept in the page cache is restored with the page, so the numbers come
// out the same each time.

#include "reportengine/repCache.h"

class TPRCounter : public TRepCacheable {
public:
    explicit TPRCounter(TComponent *AOwner);

    int Value = 0;

    void SaveToCache(int Page) override;
    void RestoreFromCache(int Page) override;
};
