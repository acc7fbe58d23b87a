/*
 * Gives its derived windows one way to light up and to close. The constructor ties the form's
 * events to the three methods, of which FormActivate and FormClose are virtual, so a derived
 * window's override is the one that runs. The highlight object is used without a null check, so a
 * derived window must set isticanje_ before it is first activated or closed.
 */
#include "healthcare/ProzorSIsticanjem.h"

#include "platform/core/errors.h"
#include "platform/db/dataset.h"
#include "platform/ui/app.h"
#include "shell/DBFje.h"
#include "shell/IsticanjeFokusa.h"

TProzorSIsticanjem::TProzorSIsticanjem(TComponent *AOwner) : TForm(AOwner)
{
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

void TProzorSIsticanjem::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TProzorSIsticanjem::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TProzorSIsticanjem::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    try {
        ZatvoriDataSetove(this);
        for (TDataSet *d : ostali_)
            d->Close();
    } catch (const Exception &) {
        // the window closes all the same
    }
    Action = caFree;
}
