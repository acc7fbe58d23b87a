/*
 * Hands the payer windows and opening routines to the shell's registry, so that they can be opened
 * without the caller including their headers.
 */
#include "payers/EntryPoints.h"

#include "payers/AzurirOsnoviZadu.h"
#include "payers/ImportRas.h"
#include "payers/KartonObveznika.h"
#include "payers/KrankKase.h"
#include "payers/MIPjmbg.h"
#include "payers/Obveznici.h"
#include "payers/PregZaduzUplata.h"
#include "payers/PregledUplDopr.h"
#include "payers/PregledZR.h"
#include "payers/PrometZr.h"
#include "payers/ProZr.h"
#include "payers/SviObv.h"
#include "payers/UplatDop1.h"
#include "shell/EntryPoints.h"

void RegisterPayerEntryPoints()
{
    using namespace EntryPoints;
    RegisterForm<TObvezniciForm>();
    RegisterForm<TMainForm1>();
    RegisterForm<TKrankKaseForm>();
    RegisterForm<TSviObvForm>();
    RegisterForm<TImportRASFileForm>();
    RegisterForm<TUplatDop1Form>();
    RegisterForm<TProZRForm>();
    RegisterForm<TPrometZRForm>();
    RegisterForm<TPregledZRForm>();
    RegisterForm<TPregZaduz_UplataForm>();
    RegisterForm<TfrmMIPjmbg>();
    RegisterRoutine("PrikaziUplateDoprinosa", PrikaziUplateDoprinosa);
    // The lambda gives the registry something callable without arguments and drops any result.
    RegisterRoutine("PrikaziAzuriranjeOsnovica", [] { PrikaziAzuriranjeOsnovica(); });
    // The routine and its entry point share one name, and the using directive above makes the bare
    // name ambiguous; both qualifiers are needed.
    EntryPoints::PrikaziZaduzenjaIUplate.Register(::PrikaziZaduzenjaIUplate);
}
