#pragma once
// A report in miniature for repdemo and the tests of the devices and dialogs: page 1 is the
// demo page, every further page carries its number ("Page 3 of 5"); it previews and prints
// them through the engine's registered windows, as the print flow of a real report will.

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

    // dvScreen: the preview, modal; dvPrinter: the print dialog, then the pages on the printer
    // under the progress dialog.
    void Print() override;

private:
    void pageRequested(TRepPageSettingType setting, int pageNo, TStrings *list);
    void makePage(TRepPage &page, int number, int count, bool calculating);
    void preview();
    void printOnPrinter();
};
