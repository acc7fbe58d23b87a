#include "shell/StandIns.h"

#include "shell/Localise.h"

TPromLozinForm *PromLozinForm = nullptr;

void PrikaziPromjenuLozinke()
{
    // The dialog frees itself when it closes.
    Localisation->CreateLocalisedForm(PromLozinForm);
    PromLozinForm->ShowModal();
    PromLozinForm = nullptr;
}
