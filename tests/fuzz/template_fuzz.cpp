// A report template on any bytes: loaded into a report that holds a component of every kind, it
// either loads, and the report then makes its first page, or it is refused and the report keeps
// the layout it had. Whatever the stream holds that the report cannot take is answered
// "Ignore All", as a user who wants to see what loads would.

#include "scratch.h"

#include "platform/core/files.h"
#include "platform/ui/app.h"
#include "reportengine/repBands.h"
#include "reportengine/repBarCode.h"
#include "reportengine/repCalc.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repDevice.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repGroup.h"
#include "reportengine/repImage.h"
#include "reportengine/repMemo.h"
#include "reportengine/repRegion.h"
#include "reportengine/repReport.h"
#include "reportengine/repSubRpt.h"
#include "reportengine/repTmEDlg.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

// The font library keeps what it loads once for the whole program; the leak checker of a real run
// is told so.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

class IgnoringAll : public TRepTemplateErrorDialog {
public:
    explicit IgnoringAll(TComponent *owner) : TRepTemplateErrorDialog(owner)
    {
        OnActivation = [this](TObject *) { SetModalResult(mrAll); };
    }
};

// Takes the pages and shows them nowhere.
class Nowhere : public TRepDevice {
public:
    using TRepDevice::TRepDevice;
};

// A report with a band of every kind but the group bands, a group, and every component kind; a
// sub-report of each behaviour, whose child reports hold a band and a label of their own.
struct EveryKind {
    EveryKind()
    {
        report->SetName("repReport1");
        TRepBand *detail = nullptr;
        TRepBand *summary = nullptr;
        for (TRepBand *band : std::initializer_list<TRepBand *>{
                 new TRepTitleBand(&form), new TRepHeaderBand(&form), new TRepColumnHeaderBand(&form),
                 detail = new TRepDetailBand(&form), new TRepColumnFooterBand(&form), new TRepFooterBand(&form),
                 summary = new TRepSummaryBand(&form)})
            band->SetReport(report);
        auto *group = new TRepGroup(&form);
        group->SetHeaderBand(new TRepGroupHeaderBand(&form));
        group->SetFooterBand(new TRepGroupFooterBand(&form));
        group->SetReport(report);
        for (TRepComponent *component : std::initializer_list<TRepComponent *>{
                 new TRepLabel(&form), new TRepMemo(&form), new TRepCalc(&form), new TRepImage(&form),
                 new TRepShape(&form), new TRepLine(&form), new TRepBarCode(&form), new TRepDBText(&form),
                 new TRepDBMemo(&form), new TRepDBCalc(&form), new TRepDBImage(&form), new TRepDBBarCode(&form),
                 new TRepRegion(&form)})
            component->SetBand(detail);
        auto *child = new TRepSubReport(&form);
        child->SetBand(detail);
        auto *section = new TRepSubReport(&form);
        section->SetBand(summary);
        section->SetPrintBehavior(pbSection);
        auto *fixed = new TRepSubReport(&form);
        fixed->SetBand(summary);
        fixed->SetPrintBehavior(pbFixed);
        for (TRepSubReport *sub : {child, section, fixed}) {
            auto *band = new TRepDetailBand(&form);
            band->SetReport(sub->Report());
            (new TRepLabel(&form))->SetBand(band);
        }
    }

    // What the report holds, to compare after a refused load.
    std::string shape() const
    {
        std::string text;
        for (int b = 0; b < report->BandCount(); ++b) {
            TRepBand *band = report->GetBandByIndex(b);
            text += band->ClassName().toUtf8() + ":" + std::to_string(band->mmHeight()) + ":";
            for (int c = 0; c < band->ComponentCount(); ++c)
                text += band->GetComponent(c)->ClassName().toUtf8() + ",";
        }
        return text + std::to_string(report->GroupCount()) + ":" + std::to_string(form.ComponentCount());
    }

    TComponent form{nullptr};
    TRepReport *report = new TRepReport(&form);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_template";
    static char *argv[] = {name, nullptr};
    if (!Application) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        TApplication::Initialize(argc, argv);
        RegisterForm<TRepCustomTemplateErrorDialog, IgnoringAll>();
    }
    static const std::string file = (fuzzScratchFolder("template") / "predlozak.rtm").string();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    }
    EveryKind layout;
    const std::string before = layout.shape();
    layout.report->Template()->SetFileName(file);
    try {
        layout.report->Template()->LoadFromFile();
    } catch (const Exception &) {
        if (const std::string after = layout.shape(); after != before) {
            std::fprintf(stderr, "a refused template changed the report:\n%s\n%s\n", before.c_str(), after.c_str());
            std::abort();
        }
        return 0;
    }
    Nowhere nowhere(nullptr);
    nowhere.SetPublisher(layout.report->Publisher());
    nowhere.SetPageSetting(psSinglePage);
    nowhere.SetPageNo(1);
    try {
        layout.report->Produce();
    } catch (const Exception &) {
        // A layout may be one the engine refuses to print; it says so with its own error.
    }
    nowhere.SetPublisher(nullptr);
    return 0;
}
