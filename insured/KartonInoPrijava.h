#pragma once
// The cards of persons registered through a foreign institution or as family of a worker abroad
// show the same registration in force: its number and dates, the institution ("Bol.blagajna")
// with its name, the basis, the hours, the holder and the kinship with their names, and who
// entered it. Both cards derive from this class.

#include "insured/Karton.h"

class TKartonSaInoPrijavom : public TKartonForm {
public:
    TKartonSaInoPrijavom(TComponent *AOwner, const TOpisKartona &opis);

    TDBEdit *dbeBrojPrijave;
    TDBEdit *dbeDatumPrijave;
    TDBEdit *dbePocOsiguranja;
    TDBEdit *dbeKrajOsiguranja;
    TDBEdit *dbeMatbrobveznika;
    TEdit *editNazivObveznika;
    TDBEdit *dbeOsnov;
    TEdit *editNazivOsnova;
    TDBEdit *dbeBrsati;
    TDBEdit *dbeNosioc;
    TEdit *editImeNosioca;
    TDBEdit *dbeSrodstvo;
    TEdit *editNazivSrodstva;
    TDBEdit *dbeKorisnikPrijava;

    // The institution shows only its name.
    void dbeMatbrobveznikaChange(TObject *Sender);
    void dbeNosiocChange(TObject *Sender);
    void dbeSrodstvoChange(TObject *Sender);
    void dbeOsnovChange(TObject *Sender);
};
