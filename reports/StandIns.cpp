#include "reports/StandIns.h"

#include "platform/ui/std_controls.h"
#include "shell/Localise.h"
#include "shell/ZajednickeFje.h"

namespace {

template <typename Dialog>
void prikaziIzbor()
{
    Dialog *dialog = nullptr;
    Localisation->CreateLocalisedForm(dialog);
    dialog->ShowModal();  // it frees itself when it closes
}

}  // namespace

TGlavnaIzvjForm::TGlavnaIzvjForm(TComponent *AOwner) : TStandInForm(AOwner, "Izvještaji")
{
    Kategorija = new TLabel(this);
    Kategorija->SetName("Kategorija");
    Kategorija->SetParent(this);
    Kategorija->SetBounds(20, 96, 300, 14);
    Kategorija->Tag = -1;  // a folder's name
}

bool PrikaziIzvjestaje(const String &kategorija)
{
    TGlavnaIzvjForm *chooser = NadjiFormu<TGlavnaIzvjForm>();
    if (!chooser)
        Localisation->CreateLocalisedForm(chooser);
    chooser->Kategorija->SetCaption(kategorija);
    chooser->Show();
    return true;
}

void PrikaziIzborZaPrint() { prikaziIzbor<TStampa_izborFORM>(); }
void PrikaziIzborZaPrintN() { prikaziIzbor<TStampa_izbor_njemFORM>(); }
void PrikaziIzborZaPrintIt() { prikaziIzbor<TStampa_izborItFORM>(); }
void PrikaziIzborZaPrintBE() { prikaziIzbor<TStampa_izborBeFORM>(); }
void PrikaziIzborZaPrintSl() { prikaziIzbor<TStampa_izborSlFORM>(); }
void PrikaziIzborZaPrintAU() { prikaziIzbor<TStampa_IzborAuForm>(); }
void PrikaziIzborZaPrintCG() { prikaziIzbor<TStampa_izborCGFORM>(); }
void PrikaziIzborZaPrintSB() { prikaziIzbor<TStampa_izborSrFORM>(); }
void PrikaziIzborZaPrintHOL() { prikaziIzbor<TStampa_izborHolaFORM>(); }
void PrikaziIzborZaPrintTUR() { prikaziIzbor<TStampa_izborTURform>(); }
