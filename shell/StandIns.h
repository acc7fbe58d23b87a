#pragma once
// The shell's windows that are not built yet: the organisational-unit window.

#include "shell/StandInForm.h"

STAND_IN_FORM(Torgjed, "Organizacione jedinice");
