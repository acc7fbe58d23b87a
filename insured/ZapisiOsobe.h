#pragma once
// The components of the records a card keeps of the person, built into the card's data module
// under the names every card uses: his health insurance cards with their validations, and his
// certificates with the end of insurance they set. All write through the module's manager.

#include "insured/UpitiKartona.h"

class TComponent;
class TOCIUpdateSQL;

struct TZapisiOsobe {
    TUpitiLegitimacija Legitimacije;
    TOCIUpdateSQL *UpdateLegitimacija;
    TUpitiPotvrda Potvrde;
    TOCIUpdateSQL *UpdatePotvrde;
};

// `krajSaVremenom`: the end of insurance a certificate sets stamps the row with the server's
// time as well.
TZapisiOsobe NoviZapisiOsobe(TComponent *modul, TOCITransactionManager *tm, bool krajSaVremenom);
