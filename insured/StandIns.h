#pragma once
// The windows of insured persons that are not built yet.

#include "shell/StandInForm.h"

STAND_IN_FORM(TInoOsigForm, "Karton za članove porodica lica zaposlenih u inostranstvu");
STAND_IN_FORM(TKartonLicaSaBolListomForm, "Karton za lica sa bolesničkim listom");
STAND_IN_FORM(Tsviosig, "Pregled svih osiguranih lica");
