#pragma once
// The services and referral medicines of a refund of treatment costs (kind DD): every item one
// service or medicine that the insured person paid for, named by an issued medical approval of
// kind AB (of any person, in any state), whose date, person and diagnosis the item takes. A
// service is priced by the nomenclature, a medicine by its price, margin and tax with the
// medicine's participation as what the fund pays per unit; the quantity gives the fund's amount.

#include "finance/Uputnice.h"

const TOpisStavki &RefundiraneUsluge();

class TUpuRefForm : public TUputniceForm {
public:
    explicit TUpuRefForm(TComponent *AOwner);

protected:
    // A medicine's participation is what the fund pays per unit.
    void SifraUnesena(const TPoljeStavke &polje) override;
    // The fund's amount follows the quantity and the amount per unit; a unit price typed
    // changes nothing else.
    void IznosPromijenjen(const TPoljeStavke &polje) override;
    // The fast entry carries nothing over: every new item starts as a medicine.
    void ZapamtiPrijenos(bool) override {}
    void Prenesi() override;
};
