/*
 * Creates a form's report with the institution from the settings, arranges how its preview opens
 * and prints it from the start each time.
 */
#include "reports/StampaObrasca.h"

#include "reportengine/repPrvDlg.h"
#include "reportengine/repReport.h"
#include "reportengine/repViewer.h"
#include "reports/obrasci/Obrazac.h"
#include "reports/obrasci/UstanovaObrasca.h"

TRepReport *NoviIzvjestajObrasca(TComponent *owner, const TOpisObrasca &opis, TRepDataPipeline *pipeline,
                                 const char *ime)
{
    TRepReport *report = NapraviObrazac(owner, opis, pipeline, UstanovaIzPostavki(), FolderObrazaca());
    report->SetName(ime);
    MaksimiziranPregled(report, true);
    return report;
}

// The preview window does not exist yet, so its look is set in a handler that runs once it is
// created. A later call replaces the handler, and without a viewer the zoom is skipped.
void MaksimiziranPregled(TRepReport *report, bool cijelaStrana)
{
    report->OnPreviewFormCreate = [report, cijelaStrana](TObject *) {
        TRepCustomPreviewer *preview = report->PreviewForm();
        preview->SetWindowState(wsMaximized);
        if (TRepViewer *viewer = preview->GetViewer())
            viewer->SetZoomSetting(cijelaStrana ? zsWholePage : zs100Percent);
    };
}

void StampajObrazac(TRepReport *report)
{
    report->Reset();
    report->Print();
}
