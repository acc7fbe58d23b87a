/*
 * Registers the forms of this area by type, and two functions as callable entry points, through
 * the shell's EntryPoints. Registration has to run before anything asks for one of these windows.
 */
#include "healthcare/EntryPoints.h"

#include "healthcare/Bolovanje.h"
#include "healthcare/LijecTim.h"
#include "healthcare/Lijecnici.h"
#include "healthcare/NovcanePomoci.h"
#include "healthcare/OpstePotvrde.h"
#include "healthcare/OstaliTroskovi.h"
#include "healthcare/PotvrdePregled.h"
#include "healthcare/Potvrde.h"
#include "healthcare/PregledBolovanja.h"
#include "healthcare/PregledRefundacija.h"
#include "healthcare/RealizovaniPregledi.h"
#include "healthcare/Refundacija.h"
#include "healthcare/ZdrUstanove.h"
#include "shell/EntryPoints.h"

void RegisterHealthcareEntryPoints()
{
    using namespace EntryPoints;
    RegisterForm<Tzdusta>();
    RegisterForm<Tlijecnici>();
    RegisterForm<TLijtim>();
    RegisterForm<TBolovanjeForm>();
    RegisterForm<TIzdPotvrdeForm>();
    RegisterForm<TOpstPotForm>();
    RegisterForm<TReceptiPregledForm>();
    RegisterForm<TUputnicePregledForm>();
    RegisterForm<TPregPomForm>();
    RegisterForm<TPregledBolForm>();
    RegisterForm<TPotvrdePregled1Form>();
    RegisterForm<TPregledRefForm>();
    RegisterForm<TOstTrosForm>();
    RegisterForm<TRefundacijaForm>();
    RegisterForm<TNovcanePomociForm>();
    // The qualifiers are needed: with the using directive above, the plain name would be ambiguous
    // between the entry point in the namespace and the global function it is given.
    EntryPoints::PotvrdaIzbor.Register(::PotvrdaIzbor);
    EntryPoints::IzdajNovuPotvrdu.Register(::IzdajNovuPotvrdu);
}
