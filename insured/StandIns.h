#pragma once
// The windows of insured persons that are not built yet.

#include "shell/StandInForm.h"

STAND_IN_FORM(TKartonLicaSaBolListomForm, "Karton za lica sa bolesničkim listom");
