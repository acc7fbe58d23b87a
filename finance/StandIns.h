#pragma once
// The windows of invoices and bookkeeping that are not built yet.

#include "shell/StandInForm.h"

STAND_IN_FORM(TDokumentDev_DetasForm, "Faktura za detaširane radnike");
STAND_IN_FORM(TdokumentDev_DjecaForm, "Troškovi liječenja djece u inozemstvu");
STAND_IN_FORM(TFakturaForm, "Ulazna faktura");
STAND_IN_FORM(TIzlFakturaForm, "Izlazna faktura");
STAND_IN_FORM(TUgovoriForm, "Evidencija ugovora sa zdravstvenim ustanovama");
STAND_IN_FORM(TMedRefuForm, "Refundacije troškova liječenja");
