#pragma once
// The windows of invoices and bookkeeping that are not built yet.

#include "shell/StandInForm.h"

STAND_IN_FORM(TDokumentDevForm, "Faktura iz ino zdravstvene ustanove");
STAND_IN_FORM(TDokumentDev_DetasForm, "Faktura za detaširane radnike");
STAND_IN_FORM(TdokumentDev_DjecaForm, "Troškovi liječenja djece u inozemstvu");
STAND_IN_FORM(TFakturaForm, "Ulazna faktura");
STAND_IN_FORM(TIzlFakturaForm, "Izlazna faktura");
STAND_IN_FORM(TUgovoriForm, "Evidencija ugovora sa zdravstvenim ustanovama");
STAND_IN_FORM(TMedRefuForm, "Refundacije troškova liječenja");
STAND_IN_FORM(TKontoAnalitik, "Konto analiticki");
STAND_IN_FORM(TKontoSint, "Konto sinteticki");
STAND_IN_FORM(TAutoKnjizForm, "Uparivanje kontnog plana za auto knjiženje");
STAND_IN_FORM(TKontSpajanjeForm, "Spajanje konta");

// An item window takes from its header, by published property, the document's key
// ("Dokument"), its party ("Komitent") and the approval-pick switch ("Mod").
class TStandInStavkeForm : public TStandInForm {
public:
    TStandInStavkeForm(TComponent *AOwner, const String &caption);
    int Dokument = 0;
    String Komitent;
};

#define STAND_IN_ITEMS(Class, Caption)                                                                 \
    class Class : public TStandInStavkeForm {                                                          \
    public:                                                                                            \
        explicit Class(TComponent *AOwner) : TStandInStavkeForm(AOwner, Caption) {}                     \
    }
STAND_IN_ITEMS(TReceptiForm, "Recepti");
STAND_IN_ITEMS(TIzdPomForm, "Izdata pomagala");
