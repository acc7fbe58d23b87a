#pragma once
// The items of the foreign-currency invoices for detached workers (BH) and for children treated
// abroad (BI): services with a payment status ("Priznato", "Osporeno", "Plaćeno") and a rate of
// their own, which a new item takes from its header to six decimals and the clerk may change;
// the amounts follow it. A detached worker's item names no approval and is saved only on Post;
// the worker comes with his registration number from the registration search, and the service
// date is checked against the registration's period, told but never refused. A child's item
// names an approval of any kind, which gives it the child, the diagnosis and the date of issue,
// and the fast entry saves it.

#include "finance/InoUputnice.h"

#include "platform/core/datetime.h"

class TDBRadioGroup;

const TOpisStavki &InoUputniceDetasiranih();
const TOpisStavki &InoUputniceDjece();

class TInoUputnice_DetasForm : public TInoUputniceForm {
public:
    explicit TInoUputnice_DetasForm(TComponent *AOwner);

    // "Status plaćanja"
    TDBRadioGroup *DBRadioGroup1;
    // The insurance period of a registration by its number and person.
    TOCIQuery *OCIQueryPocetakKrajOsiguranja;
    TDataSource *DSPocKrajOsig;
    // The registration the search shows behind itself; no control shows it.
    TDataSource *DSUnosPrijave;

    // The search's display of the registration of the payer, holder and date received.
    void PronadjiPrijavu(const String &Obveznik, const String &Nosioc, TDateTime DatumPrijave);
    // While the item is edited: the worker and his registration number from the registration
    // search, checked against the registration's period.
    void SpeedButton6Click(TObject *Sender);

protected:
    // What the period check tells: a registration without an end (none: the period is open), and
    // a service date outside the period or a registration number and person without a period.
    struct TPorukePerioda {
        const char *BezKraja;
        const char *IzvanPerioda;
    };
    TInoUputnice_DetasForm(TComponent *AOwner, const TOpisStavki &opis, TPorukePerioda poruke);

    // The item's rate typed becomes the window's, and the amounts follow it.
    void IznosPromijenjen(const TPoljeStavke &polje) override;
    // A new item is an accepted service in the window's currency, at its rate to six decimals.
    void Prenesi() override;

private:
    // Tells, without stopping anything, when the service date is not in the registration's period.
    void provjeriPeriod(const String &broj, const String &osoba);

    TPorukePerioda poruke_;
};

// The child comes from the approval: the person's button is disabled and entering the JMBG does
// nothing, so the registration search opens only by F9 on the JMBG.
class TInoUputnice_DjecaForm : public TInoUputnice_DetasForm {
public:
    explicit TInoUputnice_DjecaForm(TComponent *AOwner);
};
