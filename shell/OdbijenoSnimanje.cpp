/*
 * Tells a taken key from other refusals by finding ORA-00001, Oracle's unique constraint error, in
 * the message text, and picks the dialog to show accordingly.
 */
#include "shell/OdbijenoSnimanje.h"

#include "dataaccess/OciErrors.h"
#include "dataaccess/OciShowException.h"
#include "platform/core/text.h"
#include "platform/ui/dialogs.h"
#include "shell/ZajednickeFje.h"

bool DupliKljuc(const EOCINativeError &e) { return Pos("ORA-00001", e.Message) > 0; }

void PrikaziOdbijenoSnimanje(const EOCINativeError &e, const String &porukaDuplikata, TDataSet *slog)
{
    if (DupliKljuc(e)) {
        MessageDlg(porukaDuplikata, mtError, {mbOK});
        return;
    }
    ShowOCIException(e);
    if (slog)
        ZapisiGreskuSlogaULog(slog, e.Message);
}
