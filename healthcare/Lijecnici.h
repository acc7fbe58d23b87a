#pragma once
// "Ljekari": the register of doctors, one at a time over DMLijecnici's table. A new doctor's code
// is composed from the institution's municipality and kind, the doctor's category and the next
// free ordinal under the three; the institution, occupation and department are shown by name, a
// personal number given must be plausible, and the doctor's current commissions are listed, with
// the membership window at hand.

#include "healthcare/MaticniProzor.h"

class TComboBox;
class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TDataSource;
class TEdit;
class TField;
class TOCIQuery;
class TPanel;
class TSpeedButton;

class Tlijecnici : public TMaticniProzor {
public:
    explicit Tlijecnici(TComponent *AOwner);

    TDataSource *DSLijecnici;
    // The doctor's memberships current today, for the drop-down.
    TOCIQuery *KomisijeQuery;
    TDataSource *DSKomisije;
    TDBEdit *dbeSifra;
    TSpeedButton *spbtnSifra;
    TDBCheckBox *dbcbStatus;
    // The code being composed for a new doctor: municipality + kind + category + ordinal.
    TPanel *SifraPanel;
    TEdit *editOpcinaSifre;
    TEdit *editVrstaSifre;
    TComboBox *cmbKategorija;
    TEdit *editRedniBroj;
    TDBEdit *dbeJMBG;
    TDBEdit *dbeImePrezime;
    TDBEdit *dbeUstanova;
    TSpeedButton *spbtnUstanova;
    TEdit *editNazivUstanove;
    TDBEdit *dbeZanimanje;
    TSpeedButton *spbtnZanimanje;
    TEdit *editNazivZanimanja;
    TDBEdit *dbeOdjel;
    TSpeedButton *spbtnOdjel;
    TEdit *editNazivOdjela;
    TDBEdit *dbeTelefon;
    TDBEdit *dbeOpis;
    TDBLookupComboBox *dbcboKomisija;
    TSpeedButton *spbtnKomisije;
    TDBEdit *dbeKorisnik;

    void FormCreate(TObject *Sender) override;
    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action) override;
    void DSLijecniciStateChange(TObject *Sender);
    void DSLijecniciDataChange(TObject *Sender, TField *Field);
    // The personal number, the required fields and the codes' names, in order; false after the
    // first failure.
    bool CheckFields();
    // A new doctor's LIJEC_ID from the institution and category chosen so far.
    void SastaviSifru();
    void dbeUstanovaChange(TObject *Sender);
    void dbeZanimanjeChange(TObject *Sender);
    void dbeOdjelChange(TObject *Sender);
    void spbtnSifraClick(TObject *Sender);
    void spbtnUstanovaClick(TObject *Sender);
    void spbtnZanimanjeClick(TObject *Sender);
    void spbtnOdjelClick(TObject *Sender);
    void spbtnKomisijeClick(TObject *Sender);

private:
    bool sifraPotpuna();
    void prikaziKomisije();

    bool pravoUnosa_ = false;
    bool sastavljanje_ = false;
};
