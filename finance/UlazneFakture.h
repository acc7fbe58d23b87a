#pragma once
// The incoming invoices of domestic providers, each a header window of the document family
// over its kind's description: institutions of the canton (BB), pharmacies (BA), suppliers of
// medical aids (BC) and institutions of another canton (BD).

#include "finance/ZaglavljeDokumenta.h"

// A client as the document's party, its accounts in that data set of DMFakture.
TStrankaDokumenta Komitent(TOCIQuery *(*racuni)());

const TOpisZaglavlja &FaktureZdrUstanove();
const TOpisZaglavlja &FaktureApoteke();
const TOpisZaglavlja &FakturePomagala();
const TOpisZaglavlja &FaktureDrugogKantona();

#define ZAGLAVLJE_FAKTURE(klasa, opis)                                                                                 \
    class klasa : public TZaglavljeDokumentaForm {                                                                     \
    public:                                                                                                            \
        explicit klasa(TComponent *AOwner) : TZaglavljeDokumentaForm(AOwner, opis()) {}                                \
    };
ZAGLAVLJE_FAKTURE(TFaktZdrUstaForm, FaktureZdrUstanove)
ZAGLAVLJE_FAKTURE(TFaktApoteForm, FaktureApoteke)
ZAGLAVLJE_FAKTURE(TFaktPomForm, FakturePomagala)
ZAGLAVLJE_FAKTURE(TFaktDrKZDruForm, FaktureDrugogKantona)
#undef ZAGLAVLJE_FAKTURE
