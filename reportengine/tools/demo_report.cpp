// repdemo report: the grouped report of the insured persons of three cantons, made by the
// engine from records in memory and printed to NAME.pdf. It lists what each page holds, so that
// a reader of the file can check where the groups and pages broke.

#include "reportengine/tools/demoreport.h"
#include "reportengine/tools/repdemo.h"

#include "reportengine/repDrwCmd.h"
#include "reportengine/repExport.h"
#include "reportengine/repPage.h"

#include <iostream>
#include <vector>

namespace {

// Keeps the texts of every page it receives.
class PageListing : public TRepDevice {
public:
    using TRepDevice::TRepDevice;
    std::vector<std::vector<String>> pages;

    void ReceivePage(TRepPage *Page) override
    {
        TRepDevice::ReceivePage(Page);
        if (Page->Calculating)
            return;
        std::vector<String> texts;
        for (int i = 0; i < Page->DrawCommandCount(); ++i)
            if (auto *text = dynamic_cast<TRepDrawText *>(Page->DrawCommands(i)))
                texts.push_back(text->Text);
        pages.push_back(texts);
    }
};

}  // namespace

int DemoReport(const DemoArgs &args)
{
    std::string base;
    TRepPassSettingType pass = psOnePass;
    for (const std::string &arg : args) {
        if (arg == "--two-pass")
            pass = psTwoPass;
        else if (base.empty() && arg.rfind("--", 0) != 0)
            base = arg;
        else
            return DemoUsageError("not an option: " + arg);
    }
    if (base.empty())
        return DemoUsageError("report takes the name of its file");

    TDemoReport demo;
    demo.Report->SetPassSetting(pass);
    TRepExportDevice pdf(nullptr);
    pdf.SetFileName(String(base + ".pdf"));
    pdf.SetPublisher(demo.Report->Publisher());
    PageListing listing(nullptr);
    listing.SetPublisher(demo.Report->Publisher());
    demo.Report->Produce();

    std::cout << base << ".pdf\n";
    for (size_t n = 0; n < listing.pages.size(); ++n) {
        std::cout << "--- page " << n + 1 << " of " << listing.pages.size() << '\n';
        for (const String &text : listing.pages[n])
            std::cout << text.toUtf8() << '\n';
    }
    return 0;
}
