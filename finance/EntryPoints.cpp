/*
 * Makes the finance windows and three finance functions known to the shell's entry points, through
 * which they can be reached without including their headers. Everything is done in one call, which
 * has to come before the first use of these entries.
 */
#include "finance/EntryPoints.h"

#include "finance/AutoKnjiz.h"
#include "finance/DMFaktura.h"
#include "finance/DokumentDev.h"
#include "finance/IzdataPomRef.h"
#include "finance/DokumentDevDetas.h"
#include "finance/IzdataPomagala.h"
#include "finance/IzlFaktura.h"
#include "finance/Komitenti.h"
#include "finance/KontSpajanje.h"
#include "finance/Konto.h"
#include "finance/MedRefu.h"
#include "finance/PregledFaktura.h"
#include "finance/Recepti.h"
#include "finance/ReceptiRef.h"
#include "finance/StandIns.h"
#include "finance/TransRacuni.h"
#include "finance/Ugovori.h"
#include "finance/UpuRef.h"
#include "finance/Uputnice.h"
#include "finance/UlazneFakture.h"
#include "shell/EntryPoints.h"

void RegisterFinanceEntryPoints()
{
    using namespace EntryPoints;
    RegisterForm<TFaktZdrUstaForm>();
    RegisterForm<TFaktDrKZDruForm>();
    RegisterForm<TFaktApoteForm>();
    RegisterForm<TFaktPomForm>();
    // The three foreign-currency windows derive from one another, but each is registered by its
    // own type.
    RegisterForm<TDokumentDevForm>();
    RegisterForm<TDokumentDev_DetasForm>();
    RegisterForm<TdokumentDev_DjecaForm>();
    RegisterForm<TFakturaForm>();
    RegisterForm<TPregledFakturaForm>();
    RegisterForm<TIzlFakturaForm>();
    RegisterForm<TUgovoriForm>();
    RegisterForm<TMedRefuForm>();
    RegisterForm<TKontoKomitent>();
    RegisterForm<TKontoAnalitik>();
    RegisterForm<TKontoSint>();
    RegisterForm<TAutoKnjizForm>();
    RegisterForm<TKontSpajanjeForm>();
    RegisterForm<TUputniceForm>();
    RegisterForm<TUputDrKantForm>();
    RegisterForm<TReceptiForm>();
    RegisterForm<TIzdPomForm>();
    RegisterForm<TUpuRefForm>();
    RegisterForm<TReceptiRefForm>();
    RegisterForm<TIzdataPomForm>();
    // Both qualifiers are needed: the using directive brings in entries with the same names as the
    // global functions, so a bare name would be ambiguous. The entry stands on the left, the
    // function it will call on the right.
    EntryPoints::VratiNazivOrgJedinice.Register(::VratiNazivOrgJedinice);
    EntryPoints::PrikaziTransRacuneOrgJedinice.Register(::PrikaziTransRacuneOrgJedinice);
    EntryPoints::PrikaziTransRacuneZdrUstanove.Register(::PrikaziTransRacuneZdrUstanove);
}
