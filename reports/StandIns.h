#pragma once
// The windows of reports and printed forms that are not built yet, and their openers.

#include "shell/StandInForm.h"

STAND_IN_FORM(TFRMObrasci, "Ino-Obrasci");

// The print selections of the agreement forms, one per partner country; each opener shows a
// new one modally, and it frees itself when it closes.
STAND_IN_DIALOG(TStampa_izborFORM, "Izbor podataka za štampu");
STAND_IN_DIALOG(TStampa_izbor_njemFORM, "Izbor podataka za štampu");
STAND_IN_DIALOG(TStampa_izborItFORM, "Izbor podataka za štampu");
STAND_IN_DIALOG(TStampa_izborBeFORM, "Izbor podataka za štampu");
STAND_IN_DIALOG(TStampa_izborSlFORM, "Izbor podataka za štampu");
STAND_IN_DIALOG(TStampa_IzborAuForm, "Stampa_IzborAuForm");
STAND_IN_DIALOG(TStampa_izborCGFORM, "Stampa_izborCGFORM");
STAND_IN_DIALOG(TStampa_izborSrFORM, "Stampa_izborSrFORM");
STAND_IN_DIALOG(TStampa_izborHolaFORM, "Stampa_izborHolaFORM");
STAND_IN_DIALOG(TStampa_izborTURform, "Stampa_izborTURform");
void PrikaziIzborZaPrint();
void PrikaziIzborZaPrintN();
void PrikaziIzborZaPrintIt();
void PrikaziIzborZaPrintBE();
void PrikaziIzborZaPrintSl();
void PrikaziIzborZaPrintAU();
void PrikaziIzborZaPrintCG();
void PrikaziIzborZaPrintSB();
void PrikaziIzborZaPrintHOL();
void PrikaziIzborZaPrintTUR();
