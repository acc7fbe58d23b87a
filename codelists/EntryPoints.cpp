/*
 * Publishes the code-list windows to the shell's registry, so that they can be opened without the
 * shell including their headers. The maintenance functions share one signature and go through a
 * table as named routines. Three pick functions, which return values through reference parameters,
 * are registered one by one on entry points of their own.
 */
#include "codelists/EntryPoints.h"

#include "codelists/Djelatnosti.h"
#include "codelists/Drzave.h"
#include "codelists/GrupeBol.h"
#include "codelists/Kantoni.h"
#include "codelists/Lijekovi.h"
#include "codelists/OblikLijeka.h"
#include "codelists/Pomagala.h"
#include "codelists/Proizlijekova.h"
#include "codelists/Specijalnosti.h"
#include "codelists/Usluge.h"
#include "codelists/UzrokNesposob.h"
#include "codelists/Valute.h"
#include "codelists/BudzOrg.h"
#include "codelists/Esencijalnost.h"
#include "codelists/NacinPrimjene.h"
#include "codelists/Odjeljenja.h"
#include "codelists/SrodOsig.h"
#include "codelists/StatOsig.h"
#include "codelists/Strucne_Spreme.h"
#include "codelists/VrstDok.h"
#include "codelists/VrstUstanove.h"
#include "codelists/VrstaObv.h"
#include "codelists/VrstePot.h"
#include "codelists/VrstePrihoda.h"
#include "codelists/banke.h"
#include "codelists/bodovi.h"
#include "codelists/osnov_osig.h"
#include "codelists/vrSTETroSkOVa.h"
#include "codelists/dijagnoze.h"
#include "codelists/opcine.h"
#include "codelists/zipkod.h"
#include "codelists/Zanimanja.h"
#include "shell/EntryPoints.h"

#include <utility>

// Has to run before a routine is looked up by its name, since the registrations for these lists
// are made here.
void RegisterCodeListEntryPoints()
{
    // The text is the key under which a list is found, and the compiler does not compare it with
    // the function beside it. A new list needs its header above and a row here; a changed key must
    // also change wherever it is asked for.
    const std::pair<const char *, bool (*)()> lists[] = {
        {"DrzaveAzuriranje", DrzaveAzuriranje},
        {"KantoniAzuriranje", KantoniAzuriranje},
        {"OpcineAzuriranje", OpcineAzuriranje},
        {"ZipKodoviAzuriranje", ZipKodoviAzuriranje},
        {"DjelatnostiAzuriranje", DjelatnostiAzuriranje},
        {"StrucneSpremeAzuriranje", StrucneSpremeAzuriranje},
        {"ZanimanjaAzuriranje", ZanimanjaAzuriranje},
        {"BodoviAzuriranje", BodoviAzuriranje},
        {"UslugeAzuriranje", UslugeAzuriranje},
        {"LijekoviAzuriranje", LijekoviAzuriranje},
        {"ProizvodjaciLijekovaAzuriranje", ProizvodjaciLijekovaAzuriranje},
        {"OblikLijekaAzuriranje", OblikLijekaAzuriranje},
        {"NaciniPrimjeneAzuriranje", NaciniPrimjeneAzuriranje},
        {"EsencijalnostAzuriranje", EsencijalnostAzuriranje},
        {"DijagnozeAzuriranje", DijagnozeAzuriranje},
        {"GrupeBolestiAzuriranje", GrupeBolestiAzuriranje},
        {"PomagalaAzuriranje", PomagalaAzuriranje},
        {"UzrociNesposobnostiAzuriranje", UzrociNesposobnostiAzuriranje},
        {"SpecijalnostiAzuriranje", SpecijalnostiAzuriranje},
        {"OdjeljenjaAzuriranje", OdjeljenjaAzuriranje},
        {"BankeAzuriranje", BankeAzuriranje},
        {"ValuteAzuriranje", ValuteAzuriranje},
        {"SrodstvoAzuriranje", SrodstvoAzuriranje},
        {"OsnovOsiguranjaAzuriranje", OsnovOsiguranjaAzuriranje},
        {"StatusOsiguranikaAzuriranje", StatusOsiguranikaAzuriranje},
        {"VrstaObveznikaAzuriranje", VrstaObveznikaAzuriranje},
        {"VrstaUstanoveAzuriranje", VrstaUstanoveAzuriranje},
        {"VrstaDokumentaAzuriranje", VrstaDokumentaAzuriranje},
        {"VrstePotvrdaAzuriranje", VrstePotvrdaAzuriranje},
        {"VrsteTroskovaAzuriranje", VrsteTroskovaAzuriranje},
        {"BudzetskeOrganizacijeAzuriranje", BudzetskeOrganizacijeAzuriranje},
        {"VrstePrihodaAzuriranje", VrstePrihodaAzuriranje},
    };
    // The function pointer is copied into the lambda because the table is local and gone once this
    // function returns, while the routine is called later. The opener's bool result is dropped: a
    // menu command has no use for it.
    for (const auto &[name, opener] : lists)
        EntryPoints::RegisterRoutine(name, [opener = opener] { opener(); });
    // The leading :: names the global function of the list's own header, as distinct from the
    // entry point of the same name inside EntryPoints. The parameter lists of the two have to
    // agree, so changing a pick function's outputs means changing its entry point too.
    EntryPoints::OpcineIzbor.Register(::OpcineIzbor);
    EntryPoints::ZipKodoviIzbor.Register(::ZipKodoviIzbor);
    EntryPoints::DjelatnostiIzbor.Register(::DjelatnostiIzbor);
}
