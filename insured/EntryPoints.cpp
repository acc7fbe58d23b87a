#include "insured/EntryPoints.h"

#include "insured/DMPromjeneOsig.h"
#include "insured/PrijavaOsigLica.h"
#include "insured/kartice.h"
#include "insured/StandIns.h"
#include "shell/EntryPoints.h"

void RegisterInsuredEntryPoints()
{
    using namespace EntryPoints;
    RegisterForm<Tlickart>();
    RegisterForm<TPrijavaOsigLicaForm>();
    RegisterForm<TPrijavaDetasiranihLicaForm>();
    RegisterForm<TPrijavaInoOsiguranikaForm>();
    RegisterForm<TKartonInoOsiguranikaForm>();
    RegisterForm<TPrijavaInoOsigForm>();
    RegisterForm<TInoOsigForm>();
    RegisterForm<TPrijavaLicaSBolListomForm>();
    RegisterForm<TKartonLicaSaBolListomForm>();
    RegisterForm<Tsviosig>();
    // The shared service is created at start-up, after the entry points.
    RegisterChangeJournals({[](const String &StariID, const String &NoviID, const String &Opis, int VrstaPromjene,
                               const String &StariRB, TDateTime Datum) {
                                DMPromjeneOsigLica->ZapamtiPromjenuObveznika(StariID, NoviID, Opis, VrstaPromjene,
                                                                             StariRB, Datum);
                            },
                            [](const String &JMBG, const String &Opis, int VrstaPromjene, TDateTime Datum) {
                                DMPromjeneOsigLica->ZapamtiPromjenu(JMBG, Opis, VrstaPromjene, Datum);
                            }});
}
