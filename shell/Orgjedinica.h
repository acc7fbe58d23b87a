#pragma once
// "Organizacione jedinice": the fund's units, one at a time over TDMOrgJed's unit table. With
// the rights on the table, operators add units and change them (a unit is deactivated, never
// deleted); the unit's municipality, postal code and activity are picked from their lists and
// shown by name, and its transaction accounts are kept in their own editor.

#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TDataSource;
class TEdit;
class TField;
class TFSDBNavigator;
class TGroupBox;
class TImage;
class TIsticanjeFokusa;
class TOCIQuery;
class TPanel;
class TSpeedButton;

class Torgjed : public TForm {
public:
    explicit Torgjed(TComponent *AOwner);
    ~Torgjed() override;

    TDataSource *DSOrgJed;
    TDataSource *DSNazivopcine;
    TDataSource *DSNazivdjelatnosti;
    TDataSource *DSTrRacOrgJed;
    TFSDBNavigator *DBNavigator;
    TImage *ImageStanje;
    TPanel *PodaciPanel;
    TDBEdit *dbeSifraorgjed;
    TSpeedButton *spbtnSifraOrgjed;
    TDBEdit *dbeNazivorgjed;
    TDBEdit *dbeSkraceninaziv;
    TDBEdit *dbeMaticnoBroj;
    TDBEdit *dbeSifraopcine;
    TSpeedButton *spbtnSifraopcine;
    TDBEdit *dbeNazivopcine;
    TDBEdit *dbeSIfradjelatnosti;
    TSpeedButton *spbtnSifradjelatnosti;
    TDBEdit *dbeDjelatnost;
    TDBLookupComboBox *dbcboTrRacuniOrgjed;
    TSpeedButton *spbtnDodajTrRacOrgJed;
    TGroupBox *AdresaGroupBox;
    TDBEdit *dbeUlicaibroj;
    TEdit *editZIPkod;
    TSpeedButton *spbtnZIPkod;
    TEdit *dbeNaselje;
    TDBEdit *dbeZipid;
    TDBEdit *dbeBrojTelefona;
    TGroupBox *ServerGroupBox;
    TDBEdit *dbeIPadr;
    TDBEdit *dbeUsername;
    TDBEdit *dbeDomain;
    TDBEdit *dbeTelefon;
    TDBCheckBox *dbcboStatussloga;
    TDBEdit *dbeKorisnik;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void DSOrgJedStateChange(TObject *Sender);
    void DSOrgJedDataChange(TObject *Sender, TField *Field);
    // The required fields and the codes' names, in order; false after the first failure, which
    // is shown with the focus on its field.
    bool CheckFields();
    // Any button but Cancel saves a unit being edited first; Post does nothing more.
    void DBNavigatorBeforeAction(TObject *Sender, TNavigateBtn Button);
    void dbeSifraopcineChange(TObject *Sender);
    void dbeZipidChange(TObject *Sender);
    void dbeSIfradjelatnostiChange(TObject *Sender);
    void editZIPkodChange(TObject *Sender);
    void spbtnSifraOrgjedClick(TObject *Sender);
    void spbtnSifraopcineClick(TObject *Sender);
    void spbtnZIPkodClick(TObject *Sender);
    void spbtnSifradjelatnostiClick(TObject *Sender);
    void spbtnDodajTrRacOrgJedClick(TObject *Sender);

private:
    // The lookup read afresh; a failure is logged under the procedure's name and raised.
    void otvoriNaziv(TOCIQuery *upit, const char *procedura);
    void prikaziRacune();

    TIsticanjeFokusa *isticanje_;
    TCursor kursor_ = crDefault;
};
