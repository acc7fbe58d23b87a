#pragma once
// The code lists whose windows are not built yet, with their maintenance openers.

#include "platform/core/datetime.h"
#include "shell/StandInForm.h"

STAND_IN_FORM(TopcineForm, "Opcine");
STAND_IN_FORM(TZipForm, "Zip kodovi ");
STAND_IN_FORM(TDijagnozeForm, "Dijagnoze (bolesti)");
STAND_IN_FORM(TDjelatnostiForm, "Djelatnosti");
STAND_IN_FORM(TZanimanjaForm, "Zanimanja");
STAND_IN_FORM(TUslugeForm, "Nomenklatura usluga");
STAND_IN_FORM(TLijekoviForm, "Šifrarnik lijekova");

// Each shows the list's window; true.
bool OpcineAzuriranje();
bool ZipKodoviAzuriranje();
bool DijagnozeAzuriranje();
bool DjelatnostiAzuriranje();
bool ZanimanjaAzuriranje();
bool UslugeAzuriranje();
bool LijekoviAzuriranje();

// The picks of those lists: a dialog says that the list is not built yet; nothing is picked.
bool OpcineIzbor(String &opc_id, String &opc_naziv, String &kantoni_kan_id, String &kan_naziv, TDateTime &sysdatum);
bool ZipKodoviIzbor(int &zip_id, String &zip_kod, String &zip_posta, String &opcine_opc_id, String &opc_naziv,
                    TDateTime &sysdatum);
bool DjelatnostiIzbor(String &dje_id, String &dje_naziv_b, String &dje_naziv_h, TDateTime &sysdatum);
bool ZanimanjaIzbor(String &zan_id, String &zan_naziv_b, String &zan_naziv_h, TDateTime &sysdatum);
