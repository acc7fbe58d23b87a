#include "insured/EntryPoints.h"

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
}
