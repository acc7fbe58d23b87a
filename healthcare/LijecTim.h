#pragma once
// "Ljekarske komisije": the doctors' commissions of the fund's units, one at a time over
// DMLijecnici's table. A new commission's code is its unit's code and its kind's, two places; its
// kind and unit are shown by name. The commission's members of today are shown on demand in place
// of its data, and new members are entered in the membership window.

#include "healthcare/MaticniProzor.h"

class TBitBtn;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDataSource;
class TEdit;
class TField;
class TPanel;
class TSpeedButton;

class TLijtim : public TMaticniProzor {
public:
    explicit TLijtim(TComponent *AOwner);

    TDataSource *DSKomisija;
    TDataSource *DSClanovi;
    TDBEdit *dbeSifra;
    TSpeedButton *spbtnSifra;
    TDBCheckBox *dbcbStatus;
    TDBEdit *dbeOpis;
    TDBEdit *dbeVrsta;
    TSpeedButton *spbtnVrsta;
    TEdit *editNazivVrste;
    TDBEdit *dbeOrgJed;
    TSpeedButton *spbtnOrgJed;
    TEdit *editNazivOrgJed;
    TDBEdit *dbeKorisnik;
    // Today's members, shown in place of the data panel.
    TPanel *ClanoviPanel;
    TSpeedButton *spbtnDodajClana;
    TDBGrid *DBGridClanovi;
    TBitBtn *btnClanovi;

    void FormCreate(TObject *Sender) override;
    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action) override;
    void DSKomisijaStateChange(TObject *Sender);
    void DSKomisijaDataChange(TObject *Sender, TField *Field);
    // The required fields and the codes' names, in order; false after the first failure.
    bool CheckFields();
    // A new commission's LTIM_ID: its unit's code and its kind's, two places.
    void SastaviSifru();
    void dbeVrstaChange(TObject *Sender);
    void dbeOrgJedChange(TObject *Sender);
    void btnClanoviClick(TObject *Sender);
    void spbtnSifraClick(TObject *Sender);
    void spbtnVrstaClick(TObject *Sender);
    void spbtnDodajClanaClick(TObject *Sender);

private:
    void prikaziClanove(bool prikazi);
    void otvoriClanove();

    bool pravoUnosa_ = false;
    bool sastavljanje_ = false;
};
