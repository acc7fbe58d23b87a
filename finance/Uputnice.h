#pragma once
// The items of institution invoices: every item one service or medicine that an institution
// delivered on a referral to an insured person, with quantity, unit price and what the fund
// pays. The institutions of the canton (BB) enter them with the person and diagnosis carried
// from one item to the next; those of another canton (BD) name an approval for each item.
// Both price a service by the nomenclature and a medicine by its price, margin, tax and the
// fund's share, and compute the fund's amount from the quantity.

#include "finance/StavkeFakture.h"
#include "platform/core/datetime.h"
#include "platform/core/numeric.h"

const TOpisStavki &UputniceUnutarKantona();
const TOpisStavki &UputniceDrugogKantona();

// The services whose nomenclature price the fast entry carries to the next item.
bool UslugaSPrijenosomCijene(const String &sifra);

class TUputniceForm : public TStavkeFaktureForm {
public:
    explicit TUputniceForm(TComponent *AOwner);

    // Double click on the person's name: the quick registration of the person.
    void Edit4DblClick(TObject *Sender);

protected:
    TUputniceForm(TComponent *AOwner, const TOpisStavki &opis);

    void SifraPromijenjena(const TPoljeStavke &polje) override;
    // A service is priced by the nomenclature, a medicine by its price, margin and tax.
    void SifraUnesena(const TPoljeStavke &polje) override;
    // The fund's unit price follows the unit price, the fund's amount the quantity.
    void IznosPromijenjen(const TPoljeStavke &polje) override;
    void ZapamtiPrijenos(bool provjerena) override;
    void Prenesi() override;

    // What the fast entry carries to the next item.
    struct TPrijenos {
        TDateTime Datum;
        String JMBG, Dijagnoza, Usluga;
        Currency Cijena;
    } prijenos_;

private:
    void postaviIznos(const char *kolona, Currency iznos);
    // The service of the line's code: its name and value.
    struct TUsluga {
        String Naziv;
        double Vrijednost = 0;
    };
    TUsluga usluga(const TPoljeStavke &polje);
};

class TUputDrKantForm : public TUputniceForm {
public:
    explicit TUputDrKantForm(TComponent *AOwner);

protected:
    // The approval's number and the date are carried, and the service only for the kind.
    void ZapamtiPrijenos(bool provjerena) override;
    void Prenesi() override;

private:
    String brojPotvrde_;
};
