/*
 * Registers the two report windows, the report chooser and the print selection openers with the
 * shell's registry. It opens nothing; the registered classes and functions are kept there for
 * later use.
 */
#include "reports/EntryPoints.h"

#include "reports/Indikatori.h"
#include "reports/Izbor_za_print.h"
#include "reports/Obrasci.h"
#include "reports/izvjestaj.h"
#include "shell/EntryPoints.h"

void RegisterReportEntryPoints()
{
    using namespace EntryPoints;
    RegisterForm<TIndikatoriForm>();
    RegisterForm<TFRMObrasci>();
    RegisterReportChooser(PrikaziIzvjestaje);
    // Each opener is registered under a plain string, so renaming a function does not rename its
    // entry; code that looks it up by name depends on the string.
    const std::pair<const char *, void (*)()> printSelections[] = {
        {"PrikaziIzborZaPrint", PrikaziIzborZaPrint},       {"PrikaziIzborZaPrintN", PrikaziIzborZaPrintN},
        {"PrikaziIzborZaPrintIt", PrikaziIzborZaPrintIt},   {"PrikaziIzborZaPrintBE", PrikaziIzborZaPrintBE},
        {"PrikaziIzborZaPrintSl", PrikaziIzborZaPrintSl},   {"PrikaziIzborZaPrintAU", PrikaziIzborZaPrintAU},
        {"PrikaziIzborZaPrintCG", PrikaziIzborZaPrintCG},   {"PrikaziIzborZaPrintSB", PrikaziIzborZaPrintSB},
        {"PrikaziIzborZaPrintHOL", PrikaziIzborZaPrintHOL}, {"PrikaziIzborZaPrintTUR", PrikaziIzborZaPrintTUR},
    };
    for (const auto &[name, opener] : printSelections)
        RegisterRoutine(name, opener);
}
