// repdemo preview: the demo report in the engine's preview, on the screen; its print button
// prints it on a printer of the workstation through the print and progress dialogs.

#include "reportengine/tools/demoproducer.h"
#include "reportengine/tools/repdemo.h"

#include "platform/core/text.h"

int DemoPreview(const DemoArgs &args)
{
    int pages = 3;
    TRepPassSettingType pass = psOnePass;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--pages" && i + 1 < args.size()) {
            if (!TryStrToInt(String(args[++i]), pages) || pages < 1 || pages > 9999)
                return DemoUsageError("not a page count: " + args[i]);
        } else if (args[i] == "--two-pass") {
            pass = psTwoPass;
        } else {
            return DemoUsageError("not an option: " + args[i]);
        }
    }
    TDemoProducer report(nullptr, pages);
    report.PassSetting = pass;
    report.SetDevice(dvScreen);
    report.Print();
    return 0;
}
