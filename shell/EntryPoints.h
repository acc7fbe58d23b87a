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

class TCustomForm;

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
void RegisterForm()
{
    RegisterForm(ClassNameOf(typeid(FormClass)),
                 {[](bool restore) -> TCustomForm * { return PrikaziFormu<FormClass>("", restore); },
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

// VratiNazivOrgJedinice of the invoices' module: the name of the organisational unit with the
// code (mode 1 finds inactive units too), empty for a code no unit has.
using TNazivOrgJedinice = std::function<void(const String &sifra, int mod, String &naziv)>;
void RegisterOrgUnitName(TNazivOrgJedinice lookup);

bool IsRegistered(const String &name);

// Each raises an Exception naming what is missing when nothing is registered under the name.
TCustomForm *ShowForm(const String &className, bool restore);
TCustomForm *ShowNewForm(const String &className);
void Run(const String &routine);
bool ShowReports(const String &category);
const TDnevniciPromjena &ChangeJournals();
void VratiNazivOrgJedinice(const String &sifra, int mod, String &naziv);

}  // namespace EntryPoints
