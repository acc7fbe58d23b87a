/*
 * Saves a master-data row from a navigator button, with the window's own rules supplied as
 * callbacks. The row is flushed, checked, completed, stamped, posted and committed in that order,
 * and a silent abort is what stops the button.
 */
#include "healthcare/SnimanjeMaticnihPodataka.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"
#include "shell/DBFje.h"
#include "shell/ModulSaQueryima.h"
#include "shell/OdbijenoSnimanje.h"
#include "shell/ZajednickeFje.h"

namespace {

void zigosaj(const TOpisSnimanja &opis, bool korisnik)
{
    TDataSet *slog = opis.Slog;
    slog->FieldByName("SYSDATUM")->SetAsDateTime(opis.VrijemeServera ? DatumIVrijemeServera() : Now());
    if (korisnik)
        slog->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
}

}  // namespace

void SnimiMaticniSlog(const TOpisSnimanja &opis, TNavigateBtn Button)
{
    TDataSet *slog = opis.Slog;
    // Read once up front, so the later steps know whether the save began as an insert.
    const TDataSetState stanje = slog->State();
    if (!uUnosu(slog) || opis.Prolaze.Contains(Button))
        return;
    try {
        // Text still pending in the controls must reach the row before Provjera and Modified()
        // look at it.
        slog->UpdateRecord();
        if (!opis.Provjera())
            Abort();
        if (stanje == dsInsert) {
            if (!opis.NoviSlog())
                Abort();
            zigosaj(opis, opis.KorisnikNaUnosu);
        } else if (slog->Modified()) {
            zigosaj(opis, true);
        }
        slog->Post();
        opis.Transakcija->Commit();
    } catch (const EAbort &) {
        // A refusal has already been explained to the operator; caught here, it skips the failure
        // message of the general handler below.
        throw;
    } catch (const EOCINativeError &e) {
        // the data module's post-error handler has logged it
        PrikaziOdbijenoSnimanje(e, opis.PorukaDuplikata());
        Abort();
    } catch (const Exception &) {
        MessageDlg(opis.PorukaNeuspjeha(), mtError, {mbOK});
        Abort();
    }
    if (Button == nbPost)
        Abort();  // the row is saved already
}
