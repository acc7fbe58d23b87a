#include "payers/StandIns.h"

#include "dataaccess/OciDB.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

void PrikaziUplateDoprinosa()
{
    TPregledUplDoprForm *form = NadjiFormu<TPregledUplDoprForm>();
    if (!form)
        Localisation->CreateLocalisedForm(form);
    form->ShowModal();  // it frees itself when it closes
}

bool PrikaziAzuriranjeOsnovica()
{
    if (NadjiFormu<TAzurirOsnoviZaduForm>() || !DataModule1 || !DataModule1->DBZozizoviv->GetConnected())
        return false;
    TAzurirOsnoviZaduForm *form = nullptr;
    Localisation->CreateLocalisedForm(form);
    form->Show();
    return true;
}

void PrikaziZaduzenjaIUplate(const String &)
{
    TPregZaduz_UplataForm *form = nullptr;
    Localisation->CreateLocalisedForm(form);
    form->Show();
}
