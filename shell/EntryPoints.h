#pragma once
// The windows and routines of the subsystems above the shell, reached by name. The main menu
// opens them through here, as the shell cannot depend on the subsystems that depend on it.
// Each subsystem registers its own entry points once at start (its Register...EntryPoints,
// called by the program block); a window that replaces its stand-in is registered under the
// same class name, so the menu item behind it does not change.
//
// Windows are registered by class. The menu calls the published method "FormShow" of some of
// them again after showing (it must be safe on a shown window), and sets the published integer
// property "Mod" of the invoice and refund windows.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"
#include "platform/core/object.h"
#include "shell/Localise.h"
#include "shell/ZajednickeFje.h"

#include <functional>
#include <vector>

class TCustomForm;
class TOCIQuery;

namespace EntryPoints {

struct TFormClass {
    // PrikaziFormu with an empty caption: the open form of the class, else a new one.
    std::function<TCustomForm *(bool restore)> Show;
    // A new form of the class every time, shown.
    std::function<TCustomForm *()> ShowNew;
};

// Registering a name again replaces the earlier entry.
void RegisterForm(const String &className, TFormClass formClass);
template <typename FormClass>
void RegisterForm(TKlasaForme klasa = TKlasaForme::IliIzvedena)
{
    RegisterForm(ClassNameOf(typeid(FormClass)),
                 {[klasa](bool restore) -> TCustomForm * { return PrikaziFormu<FormClass>("", restore, klasa); },
                  []() -> TCustomForm * {
                      FormClass *form = nullptr;
                      Localisation->CreateLocalisedForm(form);
                      form->Show();
                      return form;
                  }});
}
void RegisterRoutine(const String &name, std::function<void()> routine);
// PrikaziIzvjestaje of the reports: the report chooser on a category.
void RegisterReportChooser(std::function<bool(const String &category)> chooser);

// The registration service's change journals of payers and persons, which the key change
// writes; neither raises (a failed journal row is logged).
struct TDnevniciPromjena {
    std::function<void(const String &StariID, const String &NoviID, const String &Opis, int VrstaPromjene,
                       const String &StariRB, TDateTime Datum)>
        ZapamtiPromjenuObveznika;
    std::function<void(const String &JMBG, const String &Opis, int VrstaPromjene, TDateTime Datum)> ZapamtiPromjenu;
};
void RegisterChangeJournals(TDnevniciPromjena journals);

// Raises the Exception that names what is not built into the program.
[[noreturn]] void Missing(const String &name);

// A routine of a subsystem above that the shell's windows call, by its own signature. The
// subsystem registers it at start; calling it before raises, naming it.
template <typename Signature>
class TRoutine;
template <typename R, typename... Args>
class TRoutine<R(Args...)> {
public:
    explicit TRoutine(const char *name) : name_(name) {}
    void Register(std::function<R(Args...)> routine) { routine_ = std::move(routine); }
    R operator()(Args... args) const
    {
        if (!routine_)
            Missing(name_);
        return routine_(std::forward<Args>(args)...);
    }

private:
    const char *name_;
    std::function<R(Args...)> routine_;
};

// The organisational-unit window's picks (code lists) and its account editor (finance).
extern TRoutine<bool(String &opc_id, String &opc_naziv, String &kantoni_kan_id, String &kan_naziv, TDateTime &sysdatum)>
    OpcineIzbor;
extern TRoutine<bool(int &ZIP_id, String &zip_kod, String &zip_posta, String &opcine_opc_id, String &opc_naziv,
                     TDateTime &sysdatum)>
    ZipKodoviIzbor;
extern TRoutine<bool(String &dje_id, String &dje_naziv_b, String &dje_naziv_h, TDateTime &sysdatum)> DjelatnostiIzbor;
extern TRoutine<bool(const String &sifra, const String &racun)> PrikaziTransRacuneOrgJedinice;
// The health-institution window's account editor (finance), which sits above health care.
extern TRoutine<bool(const String &sifra, const String &racun)> PrikaziTransRacuneZdrUstanove;
// The invoices' module's name of the unit with the code (mode 1 finds inactive units too), empty
// for a code no unit has.
extern TRoutine<void(const String &sifra, int mod, String &naziv)> VratiNazivOrgJedinice;
// A payer's assessments against its payments (payers) in a new window on every call, for the
// current year; the insured-person card opens it for the person's payer.
extern TRoutine<void(const String &obveznik)> PrikaziZaduzenjaIUplate;

// The quick registration of one person (insured), which the medical documents' windows call
// from their JMBG field with ModPrijave set: the JMBG written in the argument; false when the
// window was already open.
extern TRoutine<bool(String &JMBG)> BrzaPrijavaOsiguranika;

// The medical approvals (health care), which the invoice and refund items and the insured
// person's card reach: the pick of an approval (kind, then the chosen approval's key, number,
// commission, institution, country, person, diagnosis and date of issue), and the approvals
// window with a new approval for the person.
extern TRoutine<bool(const String &vrsta, double &pot_id, String &pot_broj, String &lijtim, String &ustanova,
                     String &drzava, String &osiguranik, String &bolest, TDateTime &datum)>
    PotvrdaIzbor;
extern TRoutine<void(const String &JMBG)> IzdajNovuPotvrdu;

// The registration search of insured persons (insured) for one kind of registration: the chosen
// row's payer, person, registration number and date received, true when one was chosen. While
// its display option is ticked, every row the search moves to is shown to the caller by payer,
// holder and date received.
using TPrikazPrijave = std::function<void(const String &obveznik, const String &nosioc, TDateTime datum)>;
extern TRoutine<bool(String &obveznik, String &osiguranik, String &broj, TDateTime &datum, const String &vrsta,
                     const TPrikazPrijave &prikazi)>
    IzaberiPrijavuOsiguranika;
// The rows of one detached worker's registration (insured), by :obveznik, :nosioc and
// :prijavadatum.
extern TRoutine<TOCIQuery *()> PrijavaDetasiranog;

bool IsRegistered(const String &name);

// Each raises an Exception naming what is missing when nothing is registered under the name.
TCustomForm *ShowForm(const String &className, bool restore);
TCustomForm *ShowNewForm(const String &className);
// The class names of the registered windows, in name order.
std::vector<String> FormNames();
void Run(const String &routine);
bool ShowReports(const String &category);
const TDnevniciPromjena &ChangeJournals();

}  // namespace EntryPoints
