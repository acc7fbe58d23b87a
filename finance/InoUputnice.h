#pragma once
// The items of invoices of foreign institutions in their currency: every item one service or
// medicine that the institution charged for an insured person on a medical approval of kind AA
// or AG, with the quantity, the unit prices in the currency, and what the fund pays in the
// currency and in KM. The window works on the document, client, currency and rate its header
// handed over when it opened it, and keeps them while the header moves on; a header opens a new
// window at every "Unos stavki".
//
// The fund's amount in the currency is the quantity times the fund's unit price, and in KM that
// amount times the window's rate; both follow the typing unrounded. Post computes them again; the
// fast entry keeps what the item holds, an amount the clerk typed over the product too. Either
// save stores the amount in the currency to the cent and the amount in KM as the item's rate
// times the unrounded amount in the currency, rounded once to the cent.

#include "finance/StavkeFakture.h"

const TOpisStavki &InoUputnice();

class TInoUputniceForm : public TStavkeFaktureForm {
public:
    explicit TInoUputniceForm(TComponent *AOwner);

    // Handed over by the header, with the document and the client: the currency and the rate,
    // kept as the six-byte real of the amounts.
    int Valuta = 0;
    void SetKurs(double kurs);
    double Kurs() const { return kurs_; }

protected:
    TInoUputniceForm(TComponent *AOwner, const TOpisStavki &opis);

    // A negative quantity or unit price is warned of; the amounts follow.
    void IznosPromijenjen(const TPoljeStavke &polje) override;
    // A new item is a medicine in the window's currency and rate.
    void Prenesi() override;
    // On Post: both amounts computed again; a typed value its field refuses stops the save.
    bool PrijeSnimanja() override;
    // The amount in KM from the unrounded amount in the currency, then both to the cent.
    void ZaokruziIznose() override;

    // The amount in the currency and in KM from the quantity and the fund's unit price.
    void Izracunaj();
    // Writes what the edits hold into the item; a value its field refuses is told, naming the
    // field the clerk is in, and the item keeps what it held. False when one was refused.
    bool UpisiUnesene();

private:
    double kurs_ = 0;
};
