#include "payers/StandIns.h"

#include "shell/Localise.h"
#include "shell/ZajednickeFje.h"

void PrikaziUplateDoprinosa()
{
    TPregledUplDoprForm *form = NadjiFormu<TPregledUplDoprForm>();
    if (!form)
        Localisation->CreateLocalisedForm(form);
    form->ShowModal();  // it frees itself when it closes
}
