#pragma once
// A report assembled in code on a form: an A4 page with 10 mm margins (a printable area of
// 190000 by 277000 thousandths of a millimetre), bands and groups added as a test needs them,
// and the demo's text, which prints its field (or its own text) where its band puts it.

#include "platform/testkit/uiapp.h"
#include "reportengine/repBands.h"
#include "reportengine/repComponent.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repGroup.h"
#include "reportengine/repReport.h"
#include "reportengine/tools/demotext.h"

inline constexpr int PrintableWidth = 190000;
inline constexpr int PrintableHeight = 277000;

using DataText = TDemoText;

// A total that starts again at each break of its group.
class GroupTotal : public DataText {
public:
    using DataText::DataText;
    bool UsesResetGroup() override { return true; }
};

struct Layout {
    Layout()
    {
        report->SetName("repReport1");
        TRepPageDef *page = report->PageDef();
        page->mmWidth = 210000;
        page->mmHeight = 297000;
        page->mmMarginLeft = page->mmMarginRight = page->mmMarginTop = page->mmMarginBottom = 10000;
    }

    template <typename Band>
    Band *band()
    {
        auto *b = new Band(&form);
        b->SetReport(report);
        return b;
    }

    // A group with its header and footer band, breaking on a field.
    TRepGroup *group(const String &breakName)
    {
        auto *g = new TRepGroup(&form);
        g->SetHeaderBand(new TRepGroupHeaderBand(&form));
        g->SetFooterBand(new TRepGroupFooterBand(&form));
        g->SetBreakName(breakName);
        g->SetReport(report);
        return g;
    }

    template <typename Component = TRepComponent>
    Component *component(TRepBand *band, const String &name = String())
    {
        auto *c = new Component(&form);
        if (!name.IsEmpty())
            c->SetName(name);
        c->SetBand(band);
        return c;
    }

    // Fonts and labels measure with the application's.
    TApplication *application = testkit::uiApplication();
    TComponent form{nullptr};
    TRepReport *report = new TRepReport(&form);
};
