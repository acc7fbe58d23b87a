/*
 * Starts the application once per test process and finds the windows that tests open in it. The
 * first call of Baza prepares the database, the registry and the main form; later calls return the
 * stored name. OtvoriIzMenija forces that start, resolves a menu path and hands the click to
 * Prikazi, which compares the visible forms before and after. Prikazi and AktivniProzor start
 * nothing themselves, so a caller using them directly must have run PokreniProgram.
 */
#include "program.h"

#include "app/modules.h"
#include "platform/core/registry.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/testloader.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"
#include "tests/programdb/programclient.h"
#include "tests/programdb/programdb.h"

#include <cerrno>  // program_invocation_short_name
#include <set>

namespace kontrole {

namespace {

std::set<TCustomForm *> vidljiviProzori()
{
    std::set<TCustomForm *> vidljivi;
    // The main form is left out, so it can't be taken for a window that a routine showed.
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Visible() && Screen->Forms(i) != GlavnaApForm)
            vidljivi.insert(Screen->Forms(i));
    return vidljivi;
}

// Descends one level per caption, taking the first match: {"A", "B"} finds A among the top items,
// then B among A's. An empty path gives the root item, not null.
TMenuItem *stavka(const std::vector<const char *> &meni)
{
    TMenuItem *s = GlavnaApForm->Menu()->Items();
    for (const char *naslov : meni) {
        TMenuItem *dalje = nullptr;
        for (int i = 0; i < s->Count() && !dalje; ++i)
            if (s->Items(i)->Caption() == String(naslov))
                dalje = s->Items(i);
        if (!dalje)
            return nullptr;
        s = dalje;
    }
    return s;
}

}  // namespace

void PokreniProgram() { (void)Baza(); }

const std::string &Baza()
{
    // A function-local static runs this lambda on the first call only; if it throws, the next call
    // runs it again.
    static const std::string baza = [] {
        // named after the program: each area's table runs beside the others on the one cluster
        const std::string program = program_invocation_short_name;
        const std::string ime = programdb::spoji(program);
        testkit::runLoader({"demo_bootstrap", ime, testkit::scratchFolder(program) + "/BAN33926.ras"});
        programclient::writeCompleteSettings();
        // the demo operator as the login stores him: his name, and his language and script of
        // his row of korisnici
        TRegistry korisnik;
        korisnik.SetRootKey(HKEY_CURRENT_USER);
        korisnik.OpenKey(RegistryPutanja + "\\Korisnik", true);
        korisnik.WriteString("UserName", "OPERATER");
        korisnik.WriteString("ImeiPrezime", "Amra Hodžić");
        korisnik.WriteInteger("Jezik", 0);
        korisnik.WriteInteger("Pismo", 0);
        korisnik.CloseKey();
        // the second database, from which the quick registration reads a person's registrations
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        registry.OpenKey(RegistryPutanja + "\\PrijaveJS", true);
        registry.WriteString("Servis", String(testkit::freshJsDatabase(program + "_js")));
        // Runs after the registry writes above and before CreateModules, so both find those values
        // in place.
        UcitajParametre();
        SifraOrgJedinice = "10101";  // a unit of the code list, which the demo's rows name
        CreateModules();
        GlavnaApForm->SetWindowState(wsNormal);
        GlavnaApForm->SetBounds(0, 0, 1000, 760);
        GlavnaApForm->Show();
        testkit::pump(0);
        return ime;
    }();
    return baza;
}

TCustomForm *AktivniProzor()
{
    TCustomForm *f = Screen->ActiveForm();
    // With an MDI frame active, its child is the window wanted; a frame without children is
    // returned itself.
    if (f && f->FormStyle() == fsMDIForm && f->ActiveMDIChild())
        return f->ActiveMDIChild();
    return f;
}

TCustomForm *OtvoriIzMenija(const std::vector<const char *> &meni)
{
    PokreniProgram();
    TMenuItem *s = stavka(meni);
    return s ? Prikazi([s] { s->Click(); }) : nullptr;
}

TCustomForm *Prikazi(const std::function<void()> &otvori)
{
    // Must be taken before otvori runs, or the new window would count as an old one.
    const std::set<TCustomForm *> vidljivi = vidljiviProzori();
    otvori();
    testkit::pump(0);
    // The fallback when nothing new appears, as when otvori only raises an open window. With
    // several new ones, the last in the set's pointer order wins.
    TCustomForm *otvoren = AktivniProzor();
    for (TCustomForm *f : vidljiviProzori())
        if (!vidljivi.count(f))
            otvoren = f;
    return otvoren;
}

}  // namespace kontrole
