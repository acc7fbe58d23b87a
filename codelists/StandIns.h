#pragma once
// The code lists whose windows are not built yet, with their maintenance openers.

#include "platform/core/datetime.h"
#include "shell/StandInForm.h"

STAND_IN_FORM(Tdrzavaform, "Države");
STAND_IN_FORM(TKantoniForm, "Kantoni/županije Dolmark");
STAND_IN_FORM(TopcineForm, "Opcine");
STAND_IN_FORM(TZipForm, "Zip kodovi ");
STAND_IN_FORM(TValuteForm, "Valute");
STAND_IN_FORM(TProizlijekovaForm, "Šifarnik Proizvođača Lijekova");
STAND_IN_FORM(TOblikLijekaForm, "Oblik lijeka");
STAND_IN_FORM(TGrupeBolForm, "Grupe bolesti");
STAND_IN_FORM(TDijagnozeForm, "Dijagnoze (bolesti)");
STAND_IN_FORM(TSpecijalnostiForm, "Komisije");
STAND_IN_FORM(TPomagalaForm, "Pomagala");
STAND_IN_FORM(TUzrokNesposobForm, "Uzroci nesposobnosti za rad");
STAND_IN_FORM(TDjelatnostiForm, "Djelatnosti");
STAND_IN_FORM(TZanimanjaForm, "Zanimanja");
STAND_IN_FORM(TUslugeForm, "Nomenklatura usluga");
STAND_IN_FORM(TLijekoviForm, "Šifrarnik lijekova");

// Each shows the list's window; true.
bool DrzaveAzuriranje();
bool KantoniAzuriranje();
bool OpcineAzuriranje();
bool ZipKodoviAzuriranje();
bool ValuteAzuriranje();
bool ProizvodjaciLijekovaAzuriranje();
bool OblikLijekaAzuriranje();
bool GrupeBolestiAzuriranje();
bool DijagnozeAzuriranje();
bool SpecijalnostiAzuriranje();
bool PomagalaAzuriranje();
bool UzrociNesposobnostiAzuriranje();
bool DjelatnostiAzuriranje();
bool ZanimanjaAzuriranje();
bool UslugeAzuriranje();
bool LijekoviAzuriranje();

// The picks of those lists: a dialog says that the list is not built yet; nothing is picked.
bool DrzaveIzbor(String &drz_id, String &drz_naziv, String &drz_kod_a2, String &drz_kod_a3, TDateTime &sysdatum);
bool OpcineIzbor(String &opc_id, String &opc_naziv, String &kantoni_kan_id, String &kan_naziv, TDateTime &sysdatum);
bool ZipKodoviIzbor(int &zip_id, String &zip_kod, String &zip_posta, String &opcine_opc_id, String &opc_naziv,
                    TDateTime &sysdatum);
bool DjelatnostiIzbor(String &dje_id, String &dje_naziv_b, String &dje_naziv_h, TDateTime &sysdatum);
bool ZanimanjaIzbor(String &zan_id, String &zan_naziv_b, String &zan_naziv_h, TDateTime &sysdatum);
