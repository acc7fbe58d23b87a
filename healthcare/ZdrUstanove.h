#pragma once
// "Zdravstvene ustanove": the register of health institutions, one at a time over
// DMZdrUstanove's table. A new institution's code is composed from its municipality, its kind
// and the next free ordinal under the two; the codes of the kind, municipality, activity and unit
// are shown by name, the postal place is found by its postal number, and the institution's
// transaction accounts are kept in their own editor, the newest shown here.

#include "healthcare/MaticniProzor.h"

class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TDataSource;
class TEdit;
class TField;
class TPanel;
class TSpeedButton;

class Tzdusta : public TMaticniProzor {
public:
    explicit Tzdusta(TComponent *AOwner);

    TDataSource *DSZdrUst;
    TDataSource *DSRacuni;
    TDBEdit *dbeSifra;
    TSpeedButton *spbtnSifra;
    TDBCheckBox *dbcbStatus;
    // The code being composed for a new institution: municipality + kind + ordinal.
    TPanel *SifraPanel;
    TEdit *editOpcinaSifre;
    TEdit *editVrstaSifre;
    TEdit *editRedniBroj;
    TDBEdit *dbeNaziv;
    TDBEdit *dbeVrsta;
    TSpeedButton *spbtnVrsta;
    TEdit *editNazivVrste;
    TDBEdit *dbeOpcina;
    TSpeedButton *spbtnOpcina;
    TEdit *editNazivOpcine;
    TDBEdit *dbeMaticniBroj;
    TDBEdit *dbeUlica;
    TEdit *editZIPkod;
    TSpeedButton *spbtnZIPkod;
    TEdit *editMjesto;
    TDBEdit *dbeZipid;  // hidden: the place's key
    TDBEdit *dbeTelefon;
    TDBEdit *dbeDjelatnost;
    TSpeedButton *spbtnDjelatnost;
    TEdit *editNazivDjelatnosti;
    TDBEdit *dbeOrgJed;
    TSpeedButton *spbtnOrgJed;
    TEdit *editNazivOrgJed;
    TDBLookupComboBox *dbcboTrRacun;
    TSpeedButton *spbtnTrRacuni;
    TDBEdit *dbeKorisnik;

    void FormCreate(TObject *Sender) override;
    void FormShow(TObject *Sender);
    void DSZdrUstStateChange(TObject *Sender);
    void DSZdrUstDataChange(TObject *Sender, TField *Field);
    // The required fields and the codes' names, in order; false after the first failure.
    bool CheckFields();
    // A new institution's ZDRU_ID from the municipality and kind typed so far.
    void SastaviSifru();
    void dbeVrstaChange(TObject *Sender);
    void dbeOpcinaChange(TObject *Sender);
    void dbeDjelatnostChange(TObject *Sender);
    void dbeOrgJedChange(TObject *Sender);
    void dbeZipidChange(TObject *Sender);
    void editZIPkodChange(TObject *Sender);
    void spbtnSifraClick(TObject *Sender);
    void spbtnVrstaClick(TObject *Sender);
    void spbtnOpcinaClick(TObject *Sender);
    void spbtnZIPkodClick(TObject *Sender);
    void spbtnDjelatnostClick(TObject *Sender);
    void spbtnTrRacuniClick(TObject *Sender);

private:
    void prikaziRacune();

    bool sastavljanje_ = false;
};
