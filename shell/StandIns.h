#pragma once
// The shell's windows that are not built yet: the operator and role administration, the
// password change and the organisational-unit window.

#include "shell/StandInForm.h"

STAND_IN_FORM(TKorisniciForm, "Administrator operatera");
STAND_IN_FORM(TAdminRole, "Administrator privilegija nad tabelama");
STAND_IN_FORM(Torgjed, "Organizacione jedinice");

STAND_IN_DIALOG(TPromLozinForm, "Promjena lozinke");
extern TPromLozinForm *PromLozinForm;
void PrikaziPromjenuLozinke();
