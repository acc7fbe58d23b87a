/*
 * Runs a save given as a function and turns its failures, except an abort, into a message and
 * false.
 */
#include "finance/SnimanjeUProzoru.h"

#include "dataaccess/OciErrors.h"
#include "platform/ui/dialogs.h"
#include "shell/OdbijenoSnimanje.h"

bool SnimiUProzoru(const std::function<void()> &snimanje, const char *porukaDuplikat, TDataSet *slog)
{
    try {
        snimanje();
        return true;
    } catch (const EOCINativeError &e) {
        PrikaziOdbijenoSnimanje(e, porukaDuplikat, slog);
    } catch (const EAbort &) {
        // Must stand before Exception, its base class, which would otherwise show it.
        throw;
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
    return false;
}
