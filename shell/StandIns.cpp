#include "shell/StandIns.h"

#include "platform/ui/std_controls.h"
#include "shell/Localise.h"

TPromLozinForm *PromLozinForm = nullptr;

void PrikaziPromjenuLozinke()
{
    // The dialog frees itself when it closes.
    Localisation->CreateLocalisedForm(PromLozinForm);
    PromLozinForm->ShowModal();
    PromLozinForm = nullptr;
}

TPromjIDForm::TPromjIDForm(TComponent *AOwner) : TStandInForm(AOwner, "Promjena vrijednosti ključa u tabeli", Dialog)
{
    Label1 = new TLabel(this);
    Label1->SetName("Label1");
    Label1->SetParent(this);
    Label1->SetBounds(20, 96, 300, 14);
}
