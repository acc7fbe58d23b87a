// Loading a report into a runner window, apart from the window: the localised creation of forms
// and the banded report classes do not meet in one source.
#include "platform/core/files.h"
#include "platform/ui/std_controls.h"
#include "reports/CitanjeIzvjestaja.h"
#include "reports/stampanje.h"
#include "shell/Localise.h"

bool PokreniIzvjestaj(const String &Putanja)
{
    if (!FileExists(Putanja))
        return false;
    const TIzvjestaj izvjestaj = UcitajIzvjestaj(Putanja);
    TStampanjeForm *forma = nullptr;
    Localisation->CreateLocalisedForm(forma);
    forma->Putanja = Putanja;
    forma->editNaslov->SetText(izvjestaj.Naslov);
    forma->Upit = izvjestaj.Upit;
    for (const TParametarIzvjestaja &p : izvjestaj.Parametri) {
        TParametar parametar = p.Parametar;
        parametar.Vrijednost = parametar.Default;
        forma->Parametri.push_back(parametar);
        forma->lboxParametri->Items()->Add(parametar.Naziv + " = " + parametar.Default);
    }
    if (!forma->Parametri.empty()) {
        forma->lboxParametri->SetItemIndex(0);
        forma->lboxParametriClick(forma->lboxParametri);
    }
    forma->Show();
    return true;
}
