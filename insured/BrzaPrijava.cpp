/*
 * Opens the registration window modally for one person, after connecting its second database with
 * settings taken from the current user's registry. The reader starts from built-in defaults and
 * lets a registry value that exists replace its own default, so a partly filled key works. The
 * connection opens before the window is shown, so an exception there ends the call with JMBG
 * unchanged.
 */
#include "insured/BrzaPrijava.h"

#include "dataaccess/OciDB.h"
#include "insured/FormPrijava.h"
#include "platform/core/errors.h"
#include "platform/core/registry.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <memory>
#include <utility>

TPostavkePrijaveJS ProcitajPostavkePrijaveJS()
{
    TPostavkePrijaveJS postavke{"localhost", "JS", "PRIJAVEJS", "PRIJAVEJS"};
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKeyReadOnly(RegistryPutanja + "\\PrijaveJS"))
        return postavke;
    // Each pair holds a pointer into postavke, so the loop writes straight to the result. A value
    // that exists but is empty still replaces its default.
    for (auto [ime, vrijednost] : {std::pair{"Server", &postavke.Server}, std::pair{"Servis", &postavke.Servis},
                                   std::pair{"Korisnik", &postavke.Korisnik}, std::pair{"Lozinka", &postavke.Lozinka}})
        if (registry.ValueExists(ime))
            *vrijednost = registry.ReadString(ime);
    return postavke;
}

namespace {

// The account and the descriptor each on its own, so that a password with "@" or "/" in it
// stays a password; server and service only as names.
void spoji(TOCIDatabase *baza)
{
    const TPostavkePrijaveJS p = ProcitajPostavkePrijaveJS();
    // Both names are pasted into the descriptor below, where a stray parenthesis would change its
    // structure, so they are checked before anything is set on the connection.
    if (!IspravnoImeServera(p.Server) || !IspravnoImeServera(p.Servis))
        throw Exception("Neispravno ime servera ili servisa druge baze: " + p.Server + ", " + p.Servis);
    baza->SetUserName(p.Korisnik);
    baza->SetPassword(p.Lozinka);
    baza->SetServerName("(DESCRIPTION=(ADDRESS_LIST=(ADDRESS=(PROTOCOL=TCP)(HOST=" + p.Server +
                        ")(PORT=1521)))(CONNECT_DATA=(SERVICE_NAME=" + p.Servis + ")))");
    baza->SetConnected(true);
}

}  // namespace

bool BrzaPrijavaOsiguranika(String &JMBG)
{
    if (NadjiFormu<TFormPrijava>()) {
        MessageDlg("Morate prethodno zatvoriti traženi ekran !", mtWarning, {mbOK});
        return false;
    }
    Localisation->CreateLocalisedForm(FormPrijava);
    // Owns the window from here on, so it is freed also when spoji raises.
    std::unique_ptr<TFormPrijava> forma(FormPrijava);
    spoji(forma->PrijaveJS);
    forma->ShowModal();
    JMBG = JMBGPrijave;
    return true;
}
