#pragma once
// The items of invoices for medical aids: every item one orthopaedic aid that a supplier issued
// to an insured person on an approval of kind AC, with its quantity, the approved amount per
// unit and the patient's participation in percent. The approval's number brings the person,
// doctor, diagnosis, aid, its date and note; the fund pays the approved amount less the
// participation, per unit, times the quantity.

#include "finance/StavkeFakture.h"

const TOpisStavki &IzdataPomagala();

class TIzdPomForm : public TStavkeFaktureForm {
public:
    explicit TIzdPomForm(TComponent *AOwner);

protected:
    TIzdPomForm(TComponent *AOwner, const TOpisStavki &opis);

    // The quantity, the approved amount or the participation give the fund's amount.
    void IznosPromijenjen(const TPoljeStavke &polje) override;
};
