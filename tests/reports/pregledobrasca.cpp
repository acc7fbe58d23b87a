/*
 * Drives a report's preview without an operator and reads back the texts drawn on its pages.
 * `pregled` arms a timer before it calls the caller's `pokreni`, so the window can be examined and
 * closed even while that call is still running. `straneIzvjestaja` needs no window: it takes the
 * pages from a device attached to the report's publisher. Both turn a page into text with
 * `procitaj`.
 */
#include "izborzaprint.h"

#include "platform/testkit/uiapp.h"
#include "platform/ui/misc.h"
#include "reportengine/repDevice.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repPage.h"
#include "reportengine/repPrvDlg.h"
#include "reportengine/repReport.h"
#include "reportengine/repScreenDevice.h"
#include "reportengine/repViewer.h"

namespace izborzaprint {

namespace {

// A null page gives an empty result; draw commands other than texts are skipped.
Strana procitaj(TRepPage *page)
{
    Strana s;
    if (!page)
        return s;
    s.broj = page->PageNo;  // within its list
    for (int i = 0; i < page->DrawCommandCount(); ++i)
        if (auto *t = dynamic_cast<TRepDrawText *>(page->DrawCommands(i)))
            s.tekst += t->Text.toUtf8() + " ";
    return s;
}

}  // namespace

Pregled pregled(TRepReport *report, const std::function<void()> &pokreni, const std::string &slika,
                const std::vector<int> &strane)
{
    Pregled p;
    TTimer timer(nullptr);
    timer.SetInterval(100);
    int cekanja = 0;
    timer.OnTimer = [&](TObject *) {
        TRepCustomPreviewer *preview = report ? report->PreviewForm() : nullptr;
        if (!preview)
            return;
        p.otvoren = true;
        TRepViewer *viewer = preview->GetViewer();
        TRepPage *prva = viewer->ScreenDevice()->Page();
        // An empty page gets up to 20 ticks; on the 20th the reading goes on with whatever is
        // there. Ticks without a preview do not count.
        if ((!prva || prva->DrawCommandCount() == 0) && ++cekanja < 20)
            return;
        // Stopped before the pumping below, which could let the timer enter this handler again.
        timer.SetEnabled(false);
        p.maksimiziran = preview->WindowState() == wsMaximized;
        p.cijelaStrana = viewer->ZoomSetting() == zsWholePage;
        p.sto = viewer->ZoomSetting() == zs100Percent;
        p.tekst = procitaj(viewer->ScreenDevice()->Page()).tekst;
        if (!slika.empty())
            testkit::screenshot(preview, slika);
        for (int broj : strane) {
            // the viewer takes no request while it is busy with the pages before
            for (int i = 0; i < 100 && viewer->ScreenDevice()->Page()->AbsolutePageNo != broj; ++i) {
                viewer->GotoPage(broj);
                testkit::pump(50);
            }
            p.strane.push_back(procitaj(viewer->ScreenDevice()->Page()));
        }
        preview->Close();
    };
    timer.SetEnabled(true);
    pokreni();
    testkit::pump();
    return p;
}

std::vector<Strana> straneIzvjestaja(TRepReport *report, const std::vector<int> &ponovo)
{
    std::vector<Strana> strane;
    TRepDevice uredjaj(nullptr);
    uredjaj.OnReceivePage = [&](TObject *, TRepPage *page) {
        if (!page->Calculating)
            strane.push_back(procitaj(page));
    };
    uredjaj.SetPublisher(report->Publisher());
    report->Produce();
    // Pages asked for again arrive through the same handler, so they follow those of the full run.
    for (int broj : ponovo) {
        uredjaj.SetPageSetting(psSinglePage);
        uredjaj.SetPageNo(broj);
        uredjaj.RequestPages();
    }
    // The device dies on return while the publisher lives on, so they are parted first.
    uredjaj.SetPublisher(nullptr);
    return strane;
}

}  // namespace izborzaprint
