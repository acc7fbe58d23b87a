#pragma once
// The items of the foreign-currency invoices for detached workers (BH) and for children treated
// abroad (BI): services with a payment status ("Priznato", "Osporeno", "Plaćeno") and a rate of
// their own, which a new item takes from its header to six decimals and the clerk may change;
// the amounts follow it. A detached worker's item names no approval and is saved only on Post;
// a child's item names an approval of any kind, which gives it the child, the diagnosis and the
// date of issue, and the fast entry saves it.

#include "finance/InoUputnice.h"

class TDBRadioGroup;

const TOpisStavki &InoUputniceDetasiranih();
const TOpisStavki &InoUputniceDjece();

class TInoUputnice_DetasForm : public TInoUputniceForm {
public:
    explicit TInoUputnice_DetasForm(TComponent *AOwner);

    // "Status plaćanja"
    TDBRadioGroup *DBRadioGroup1;

protected:
    TInoUputnice_DetasForm(TComponent *AOwner, const TOpisStavki &opis);

    // The item's rate typed becomes the window's, and the amounts follow it.
    void IznosPromijenjen(const TPoljeStavke &polje) override;
    // A new item is an accepted service in the window's currency, at its rate to six decimals.
    void Prenesi() override;
};

class TInoUputnice_DjecaForm : public TInoUputnice_DetasForm {
public:
    explicit TInoUputnice_DjecaForm(TComponent *AOwner);
};
