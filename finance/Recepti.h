#pragma once
// The items of pharmacy invoices: every item one medicine that a pharmacy issued on a doctor's
// prescription to an insured person, with its quantity, purchase price, margin, tax, the fund's
// share and the patient's participation. The fund pays the quantity times the price with margin
// and tax, its share of that less the participation, in steps of 0,05 KM. A medicine chosen
// brings its prices; an amount out of range is warned of and kept.

#include "finance/StavkeFakture.h"

const TOpisStavki &ReceptiApoteke();

class TReceptiForm : public TStavkeFaktureForm {
public:
    explicit TReceptiForm(TComponent *AOwner);

protected:
    TReceptiForm(TComponent *AOwner, const TOpisStavki &opis);

    // The medicine's name, and its largest quantity remembered.
    void SifraPromijenjena(const TPoljeStavke &polje) override;
    // A medicine fills its price, participation, margin, tax and the fund's share.
    void SifraUnesena(const TPoljeStavke &polje) override;
    // Warnings of the amount and of the fund's share, then the fund's amount.
    void IznosPromijenjen(const TPoljeStavke &polje) override;

    // The largest quantity of the medicine looked up last; 0 for none.
    int maxKolicina_ = 0;
};
