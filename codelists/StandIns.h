#pragma once
// The code lists whose windows are not built yet, with their maintenance openers.

#include "platform/core/datetime.h"
#include "shell/StandInForm.h"

STAND_IN_FORM(TDijagnozeForm, "Dijagnoze (bolesti)");
STAND_IN_FORM(TDjelatnostiForm, "Djelatnosti");
STAND_IN_FORM(TZanimanjaForm, "Zanimanja");
STAND_IN_FORM(TUslugeForm, "Nomenklatura usluga");
STAND_IN_FORM(TLijekoviForm, "Šifrarnik lijekova");

// Each shows the list's window; true.
bool DijagnozeAzuriranje();
bool DjelatnostiAzuriranje();
bool ZanimanjaAzuriranje();
bool UslugeAzuriranje();
bool LijekoviAzuriranje();

// The picks of those lists: a dialog says that the list is not built yet; nothing is picked.
bool DjelatnostiIzbor(String &dje_id, String &dje_naziv_b, String &dje_naziv_h, TDateTime &sysdatum);
bool ZanimanjaIzbor(String &zan_id, String &zan_naziv_b, String &zan_naziv_h, TDateTime &sysdatum);
