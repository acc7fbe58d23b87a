#include "finance/SnimanjeUProzoru.h"

#include "dataaccess/OciErrors.h"
#include "platform/core/text.h"
#include "platform/ui/dialogs.h"

bool SnimiUProzoru(const std::function<void()> &snimanje, const char *porukaDuplikat)
{
    try {
        snimanje();
        return true;
    } catch (const EOCINativeError &e) {
        if (Pos("ORA-00001", e.Message) > 0)
            MessageDlg(porukaDuplikat, mtError, {mbOK});
    } catch (const EAbort &) {
        throw;
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
    return false;
}
