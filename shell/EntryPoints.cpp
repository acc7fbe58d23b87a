/*
 * Holds the registries through which windows, routines, the report chooser and the change journals
 * are reached at run time. The Register functions fill them and the calls below look entries up; a
 * lookup that finds nothing ends in Missing, which throws. Registering therefore has to come
 * before the first use.
 */
#include "shell/EntryPoints.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"

#include <map>

namespace EntryPoints {

namespace {

// Names compare without regard to case, like the platform's class registry.
struct NoCase {
    bool operator()(const String &a, const String &b) const { return CompareText(a, b) < 0; }
};

std::map<String, TFormClass, NoCase> &forms()
{
    // Built at the first call, so an entry can be registered whatever the order in which global
    // objects are constructed; the other registries do the same.
    static std::map<String, TFormClass, NoCase> registered;
    return registered;
}

std::map<String, std::function<void()>, NoCase> &routines()
{
    static std::map<String, std::function<void()>, NoCase> registered;
    return registered;
}

std::function<bool(const String &)> &reportChooser()
{
    static std::function<bool(const String &)> chooser;
    return chooser;
}

TDnevniciPromjena &changeJournals()
{
    static TDnevniciPromjena journals;
    return journals;
}

const TFormClass &formClass(const String &className)
{
    // Looked up with find, because [] would add an empty entry and IsRegistered would then report
    // the name as present.
    const auto found = forms().find(className);
    if (found == forms().end())
        Missing(className);
    return found->second;
}

}  // namespace

void Missing(const String &name)
{
    throw Exception("Prozor ili procedura \"" + name + "\" nije ugrađena u ovaj program.");
}

// decltype takes the signature from the extern declaration in the header, so it is written in one
// place. The string is the name that Missing reports.
decltype(OpcineIzbor) OpcineIzbor("OpcineIzbor");
decltype(ZipKodoviIzbor) ZipKodoviIzbor("ZipKodoviIzbor");
decltype(DjelatnostiIzbor) DjelatnostiIzbor("DjelatnostiIzbor");
decltype(PrikaziTransRacuneOrgJedinice) PrikaziTransRacuneOrgJedinice("PrikaziTransRacuneOrgJedinice");
decltype(PrikaziTransRacuneZdrUstanove) PrikaziTransRacuneZdrUstanove("PrikaziTransRacuneZdrUstanove");
decltype(VratiNazivOrgJedinice) VratiNazivOrgJedinice("VratiNazivOrgJedinice");
decltype(PrikaziZaduzenjaIUplate) PrikaziZaduzenjaIUplate("PrikaziZaduzenjaIUplate");
decltype(BrzaPrijavaOsiguranika) BrzaPrijavaOsiguranika("BrzaPrijavaOsiguranika");
decltype(PotvrdaIzbor) PotvrdaIzbor("PotvrdaIzbor");
decltype(IzdajNovuPotvrdu) IzdajNovuPotvrdu("IzdajNovuPotvrdu");
decltype(IzaberiPrijavuOsiguranika) IzaberiPrijavuOsiguranika("IzaberiPrijavuOsiguranika");
decltype(PrijavaDetasiranog) PrijavaDetasiranog("PrijavaDetasiranog");

// A name that differs only in case replaces the entry but keeps the key's first spelling, which
// FormNames returns.
void RegisterForm(const String &className, TFormClass formClass) { forms()[className] = std::move(formClass); }

void RegisterRoutine(const String &name, std::function<void()> routine) { routines()[name] = std::move(routine); }

void RegisterReportChooser(std::function<bool(const String &)> chooser) { reportChooser() = std::move(chooser); }

void RegisterChangeJournals(TDnevniciPromjena journals) { changeJournals() = std::move(journals); }

// Covers windows and routines only, not the report chooser, the journals or the TRoutine objects.
bool IsRegistered(const String &name) { return forms().count(name) > 0 || routines().count(name) > 0; }

TCustomForm *ShowForm(const String &className, bool restore) { return formClass(className).Show(restore); }

TCustomForm *ShowNewForm(const String &className) { return formClass(className).ShowNew(); }

std::vector<String> FormNames()
{
    std::vector<String> names;
    for (const auto &[name, formClass] : forms())
        names.push_back(name);
    return names;
}

void Run(const String &routine)
{
    const auto found = routines().find(routine);
    if (found == routines().end())
        Missing(routine);
    found->second();
}

bool ShowReports(const String &category)
{
    if (!reportChooser())
        Missing("PrikaziIzvjestaje");
    return reportChooser()(category);
}

const TDnevniciPromjena &ChangeJournals()
{
    // Both functions must be set; a half-filled registration counts as none, so a caller can use
    // either without testing it.
    if (!changeJournals().ZapamtiPromjenu || !changeJournals().ZapamtiPromjenuObveznika)
        Missing("TDMPromjeneOsigLica");
    return changeJournals();
}

}  // namespace EntryPoints
