#pragma once
// The windows of health care and benefits that are not built yet.

#include "shell/StandInForm.h"

STAND_IN_FORM(TReceptiPregledForm, "Pregled realizovanih recepata");
STAND_IN_FORM(TUputnicePregledForm, "Pregled realizovanih uputnica");
STAND_IN_FORM(TPregPomForm, "Pregled izdatih ortopedskih pomagala");
STAND_IN_FORM(TOstTrosForm, "Ostali troškovi");
STAND_IN_FORM(TNovcanePomociForm, "Novčane pomoći");
