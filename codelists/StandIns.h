#pragma once
// The code lists whose windows are not built yet, with their maintenance openers.

#include "platform/core/datetime.h"
#include "shell/StandInForm.h"

STAND_IN_FORM(TLijekoviForm, "Šifrarnik lijekova");

// Each shows the list's window; true.
bool LijekoviAzuriranje();
