/*
 * Closes a window in fixed steps, ending with the close action that frees it.
 */
#include "healthcare/ZatvaranjeProzora.h"

#include "platform/core/errors.h"
#include "platform/db/dataset.h"
#include "platform/ui/app.h"
#include "shell/DBFje.h"
#include "shell/IsticanjeFokusa.h"

void ZatvoriProzor(TForm *forma, TIsticanjeFokusa *isticanje, TCloseAction &Action,
                   std::initializer_list<TDataSet *> ostali)
{
    isticanje->Ukloni();
    Screen->SetCursor(crDefault);
    try {
        ZatvoriDataSetove(forma);
        // The first error leaves the loop, so later sets in `ostali` are not closed here, yet the
        // action below is still set.
        for (TDataSet *d : ostali)
            d->Close();
    } catch (const Exception &) {
        // the window closes all the same
    }
    Action = caFree;
}
