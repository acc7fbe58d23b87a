#pragma once
// The medical aids of a refund of treatment costs (kind DD): every item one orthopaedic aid that
// the insured person bought, on an approval of kind AC of the refund's own person, found while
// entering only when it is active. The fund pays the approved amount per unit less the
// person's participation, times the quantity, to the cent.

#include "finance/IzdataPomagala.h"

const TOpisStavki &RefundiranaPomagala();

class TIzdataPomForm : public TIzdPomForm {
public:
    explicit TIzdataPomForm(TComponent *AOwner);

    // "Unos nove potvrde": the approvals window with a new AC approval of the refund's person.
    void SpeedButton1Click(TObject *Sender);
};
