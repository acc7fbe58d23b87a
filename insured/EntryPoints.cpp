#include "insured/EntryPoints.h"

#include "insured/BrzaPrijava.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMZaPrijavuOsigLica_Detas.h"
#include "insured/FPregledPrijava.h"
#include "insured/InoOsigLica.h"
#include "insured/KartonInoOsiguranika.h"
#include "insured/KartonLicaSaBolListom.h"
#include "insured/PrijavaDetasiranihLica.h"
#include "insured/PrijavaInoOsiguranika.h"
#include "insured/PrijavaLicaSBolListom.h"
#include "insured/PrijavaOsigLica.h"
#include "insured/kartice.h"
#include "insured/StandIns.h"
#include "insured/sviosig.h"
#include "insured/UnosInoOsigLica.h"
#include "shell/EntryPoints.h"

// The registration windows are one class and its subclasses: a window of the family is found
// again by its own class only, so that the domestic window's item never shows another kind's.
void RegisterInsuredEntryPoints()
{
    using namespace EntryPoints;
    RegisterForm<Tlickart>();
    RegisterForm<TPrijavaOsigLicaForm>(TKlasaForme::Tacno);
    RegisterForm<TPrijavaDetasiranihLicaForm>(TKlasaForme::Tacno);
    RegisterForm<TPrijavaInoOsiguranikaForm>(TKlasaForme::Tacno);
    RegisterForm<TKartonInoOsiguranikaForm>();
    RegisterForm<TPrijavaInoOsigForm>(TKlasaForme::Tacno);
    RegisterForm<TInoOsigForm>();
    RegisterForm<TPrijavaLicaSBolListomForm>(TKlasaForme::Tacno);
    RegisterForm<TKartonLicaSaBolListomForm>();
    RegisterForm<Tsviosig>();
    EntryPoints::BrzaPrijavaOsiguranika.Register(::BrzaPrijavaOsiguranika);
    EntryPoints::IzaberiPrijavuOsiguranika.Register(::IzaberiPrijavuOsiguranika);
    // the module is created at start-up, after the entry points
    EntryPoints::PrijavaDetasiranog.Register([] { return DMZaPrijavuOsiguranja_Detas->PrijavaQuery; });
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
