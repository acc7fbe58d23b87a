#pragma once
// The windows of invoices and bookkeeping that are not built yet.

#include "shell/StandInForm.h"

STAND_IN_FORM(TDokumentDev_DetasForm, "Faktura za detaširane radnike");
STAND_IN_FORM(TdokumentDev_DjecaForm, "Troškovi liječenja djece u inozemstvu");
