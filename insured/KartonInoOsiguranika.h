#pragma once
// "Lični karton za ino osiguranike i članove njihovih porodica": the card of a person
// registered through a foreign institution, or as a member of such a registration. Beside the
// family's header and tabs it shows the person's identifier with the foreign insurer and the
// registration in force with its institution ("Bol.blagajna"); it shows no age.

#include "insured/Karton.h"

class TKartonInoOsiguranikaForm : public TKartonForm {
public:
    explicit TKartonInoOsiguranikaForm(TComponent *AOwner);
    ~TKartonInoOsiguranikaForm() override;

    // --- the registration in force ---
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

private:
    void gradiPrijavu(TTabSheet *p);
};

extern TKartonInoOsiguranikaForm *KartonInoOsiguranikaForm;
