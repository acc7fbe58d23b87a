#pragma once
// A card that shows the registration in force in fields of its tab 2: its number and dates, the
// payer with his name, the holder and the kinship with their names, the basis with its name, the
// weekly hours and who entered it. Each card places them as its tab shows them and names the
// payer as it does (dbeMatbrobveznikaChange); the number and dates stand alike on every card, and
// the names of the holder, kinship and basis follow their codes alike.

#include "insured/Karton.h"

class TKartonSaPrijavom : public TKartonForm {
public:
    using TKartonForm::TKartonForm;

    TDBEdit *dbeBrojPrijave;
    TDBEdit *dbeDatumPrijave;
    TDBEdit *dbePocOsiguranja;
    TDBEdit *dbeKrajOsiguranja;
    TDBEdit *dbeMatbrobveznika;
    TEdit *editNazivObveznika;
    TDBEdit *dbeNosioc;
    TEdit *editImeNosioca;
    TDBEdit *dbeSrodstvo;
    TEdit *editNazivSrodstva;
    TDBEdit *dbeBrsati;
    TDBEdit *dbeOsnov;
    TEdit *editNazivOsnova;
    TDBEdit *dbeKorisnikPrijava;

    virtual void dbeMatbrobveznikaChange(TObject *Sender) = 0;
    void dbeNosiocChange(TObject *Sender);
    void dbeSrodstvoChange(TObject *Sender);
    // Where the card says so, the basis label shows the name found (with a registration in force).
    void dbeOsnovChange(TObject *Sender);

protected:
    // Tab 2 has two columns: a caption's left and its field's left in each, and the top of a row.
    static constexpr int N1 = 8, L1 = 168, N2 = 470, L2 = 630;
    static int red(int i) { return 44 + i * 25; }
    // The first rows of the first column: the registration's number, the date received, start
    // and end.
    void gradiDatumePrijave();
    // Below them, the payer, captioned `natpisObveznika`, with his name.
    void gradiObveznika(const char *natpisObveznika);
    // The first rows of the second column: the holder, captioned `natpisNosioca`, and the kinship,
    // with their names.
    void gradiNosioca(const char *natpisNosioca);
    // The names follow the codes, once the card built its fields.
    void poveziPrijavu();
};
