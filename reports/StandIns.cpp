/*
 * Opens the print selection dialogs, each opener passing its dialog type to one template that
 * creates and shows the form.
 */
#include "reports/StandIns.h"

#include "shell/Localise.h"

namespace {

// The type cannot be deduced, as there is no argument, so every opener names it. A new dialog is
// created on each call, and no choice is returned to the caller.
template <typename Dialog>
void prikaziIzbor()
{
    Dialog *dialog = nullptr;
    Localisation->CreateLocalisedForm(dialog);
    dialog->ShowModal();  // it frees itself when it closes
}

}  // namespace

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
