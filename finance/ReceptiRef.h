#pragma once
// The prescriptions of a refund of treatment costs (kind DD): every item one medicine that the
// insured person bought on a prescription, with no approval. The fund pays one unit of the
// purchase price with margin and tax, its share of that less the participation, to the cent,
// whatever the quantity. Percents over 100 and a quantity over the medicine's largest are
// warned of on leaving their boxes, and kept.

#include "finance/Recepti.h"

const TOpisStavki &RefundiraniRecepti();

class TReceptiRefForm : public TReceptiForm {
public:
    explicit TReceptiRefForm(TComponent *AOwner);

    // Leaving the margin, tax or fund's share, and the quantity.
    void ProcentExit(TObject *Sender);
    void DBEdit17Exit(TObject *Sender);

protected:
    // The fund's amount follows the quantity, prices and percents, not itself.
    void IznosPromijenjen(const TPoljeStavke &polje) override;
};
