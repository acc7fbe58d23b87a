#pragma once
// The invoices whose items are plain text lines typed into the grid of the header window, each
// with its quantity, unit price and amount: the outgoing invoices ("Izlazna faktura", kind CA)
// and the other incoming invoices ("Ulazna faktura", kind BG). One window told apart by its
// description: the kind and its data sets, the items' total, the client's account list, the
// invoice pick, whether leaving the amount's column checks the item, and the grid's colour.
// Approval for payment needs items for CA; a BG invoice without items is approved at 0.
//
// Leaving the quantity or the unit price makes the amount their product, to the cent; the
// operator may overwrite it, and it is computed again only when quantity or price is left.

#include "finance/ZaglavljeSaStavkama.h"

struct TOpisFakture {
    TOpisZaglavlja Zaglavlje;
    TOpisStavkiNaProzoru Stavke;
    const char *HintIzbora;  // of the invoice pick
    // Leaving the amount's column runs the item check, and a failing item stays in it.
    bool ProvjeraNaIzlazuIznosa;
    bool SivaTabela;
};

const TOpisFakture &OpisIzlaznihFaktura();
const TOpisFakture &OpisOstalihFaktura();

class TIzlFakturaForm : public TZaglavljeSaStavkamaForm {
public:
    explicit TIzlFakturaForm(TComponent *AOwner);

    bool CheckFields2() override;
    void DBGrid1ColExit(TObject *Sender);
    void FSDBNavigator2Click(TObject *Sender, TNavigateBtn Button);

protected:
    TIzlFakturaForm(TComponent *AOwner, const TOpisFakture &opis);
    void dugmeStavki(TNavigateBtn Button) override;

private:
    const TOpisFakture &opis_;
    bool fokusiranje_ = false;  // the window itself moves the grid to a column: nothing to compute
};

class TFakturaForm : public TIzlFakturaForm {
public:
    explicit TFakturaForm(TComponent *AOwner) : TIzlFakturaForm(AOwner, OpisOstalihFaktura()) {}
};
