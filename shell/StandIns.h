#pragma once
// The shell's windows that are not built yet: the operator and role administration, the
// password change, the organisational-unit window and the key-change tool.

#include "shell/StandInForm.h"

STAND_IN_FORM(TKorisniciForm, "Administrator operatera");
STAND_IN_FORM(TAdminRole, "Administrator privilegija nad tabelama");
STAND_IN_FORM(Torgjed, "Organizacione jedinice");

STAND_IN_DIALOG(TPromLozinForm, "Promjena lozinke");
extern TPromLozinForm *PromLozinForm;
void PrikaziPromjenuLozinke();

// The key change and deletion tool; its opener sets the column label, the mode and the caption.
class TPromjIDForm : public TStandInForm {
public:
    explicit TPromjIDForm(TComponent *AOwner);
    TLabel *Label1;
    String ModPromjene;  // "PROMJENA" or "BRISANJE"
};
