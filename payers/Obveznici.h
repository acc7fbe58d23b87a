#pragma once
// "Obveznici osiguranja": the register of contribution payers but the foreign insurance
// institutions. One payer at a time over TDMObv's payer list; operators with rights add payers
// and change them, every change of an existing payer journalled field by field.

#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

#include <vector>

class TCheckBox;
class TComboBox;
class TDMNaziviSifri;
class TDBCheckBox;
class TDBEdit;
class TDataSource;
class TEdit;
class TFSDBNavigator;
class TImage;
class TLabel;
class TOCIQuery;
class TPanel;

class TObvezniciForm : public TForm {
public:
    explicit TObvezniciForm(TComponent *AOwner);
    ~TObvezniciForm() override;

    TPanel *KomandePanel;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TPanel *PodaciPanel;
    TDBEdit *dbeOrgJedinica;
    TEdit *dbeOrganizacionajedinica;
    TDBEdit *dbeSifraVrstobv;
    TEdit *dbeVrstaObveznika;
    TDBEdit *dbeMaticniBroj;
    TDBEdit *dbeRegBroj;
    TDBEdit *dbeNazivObveznika;
    TDBEdit *dbeKraciNaziv;
    TDBCheckBox *ckboxStatusSloga;
    TDBEdit *dbeUlicaiBroj;
    TDBEdit *dbeZIPid;
    TEdit *editZIPkod;
    TEdit *dbeNaselje;
    TDBEdit *dbeDrzava;
    TEdit *dbeNazivDrzave;
    TComboBox *cmboTransRacun;
    TDBEdit *dbeZiroRacun;
    TDBEdit *dbeKorisnik;
    TDBEdit *dbeSifraDjelatnosti;
    TEdit *dbeNazivDjelatnosti;
    TDBEdit *DBEdit1;
    TDBCheckBox *DBCheckBox1;
    TDataSource *DSObveznici;

    // The payer number read back after the last save.
    String PrihvaceniBroj;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void DSObvezniciStateChange(TObject *Sender);
    void dbeMaticniBrojChange(TObject *Sender);
    void dbeMaticniBrojExit(TObject *Sender);
    void dbeMaticniBrojKeyPress(TObject *Sender, char16_t &Key);
    void editZIPkodChange(TObject *Sender);
    void dbeZIPidChange(TObject *Sender);
    bool CheckFields();
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);

private:
    // A code field, the name beside it and the lookup that finds the name.
    struct TSifraINaziv {
        TDBEdit *Sifra;
        TEdit *Naziv;
        TOCIQuery *TDMNaziviSifri::*Upit;
        const char *Parametar;
        const char *Kolona;
        bool Jezik;
    };

    TDBEdit *polje(const String &labela, const String &ime, const String &kolona, int left, int top, int width);
    TEdit *naziv(const String &ime, int left, int top, int width);
    // The name of a code through its lookup: 1 while browsing (inactive rows too), else 0.
    String nazivSifre(TOCIQuery *upit, const String &parametar, const String &sifra, const String &kolona,
                      bool jezik = true);
    int modRada() const;
    void prikaziNaziv(const TSifraINaziv &s);
    void prikaziNazive();
    void prikaziRacune();
    bool pogresno(TWinControl *kontrola, const String &poruka);
    void pokaziStanje();
    std::vector<TSifraINaziv> sifre_;
    bool unosZipa_ = false;
};
