#pragma once
// A report in miniature for repdemo and the tests of the devices, dialogs and the print flow:
// page 1 is the demo page, every further page carries its number ("Page 3 of 5"). It makes its
// pages when the publisher asks, as a real report's engine does, and prints through the
// producer's flow.

#include "reportengine/repProducer.h"

#include <functional>
#include <vector>

class TRepPage;

class TDemoProducer : public TRepProducer {
public:
    TDemoProducer(TComponent *AOwner, int Pages);

    int Pages;
    // Two passes: the pages are counted first, so every page knows the count.
    TRepPassSettingType PassSetting = psOnePass;
    // Pages made, in order.
    std::vector<int> Made;
    // A change to each page made (a test's).
    std::function<void(TRepPage &)> Adjust;

    // From the first page on, until the request is met or the pages are cancelled.
    void PageRequested(TObject *Sender, TRepPageSettingType aPageSetting, int aPageNo, TStrings *aPageList) override;
    void Cancel() override;

private:
    void makePage(TRepPage &page, int number, int count, bool calculating);

    bool stop_ = false;
};
