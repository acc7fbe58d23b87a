#pragma once
// "Osiguravajuće institucije iz inostranstva": the register of the sickness funds abroad (payers
// of kind IOS) over TDMKrankKase. One institution at a time with its activity period; operators
// with rights add institutions and change them, every change journalled field by field, and
// register and deregister them (KrankKaseAktivnost.cpp). Five read-only tabs list its payments,
// change history, periods and insured, filled when shown.
//
// A save, a registration and a deregistration are each one transaction of TMKrankKase with the
// journal rows and statuses the registration service writes for them; a failure rolls all of it
// back and is told once the rollback is done.

#include "payers/PanelPerioda.h"
#include "payers/SifraINaziv.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

#include <vector>

class TBitBtn;
class TComboBox;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDataSet;
class TDataSource;
class TEdit;
class TField;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TLabel;
class TOCIQuery;
class TPageControl;
class TSpeedButton;

class TKrankKaseForm : public TForm {
public:
    explicit TKrankKaseForm(TComponent *AOwner);
    ~TKrankKaseForm() override;

    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TPageControl *PC;
    TDataSource *DSKrankKase;
    TDataSource *DSTrajanje;

    // --- tab 1: the institution ---
    TDBEdit *dbeOrgJedinica;
    TEdit *dbeNazivOrgJedinice;
    TDBEdit *dbeIDBrojKrankKase;
    TSpeedButton *SpeedButton4;
    TDBCheckBox *ckboxStatusSloga;
    TDBEdit *dbeNazivKrankKase;
    TDBEdit *dbeSkraceniNazivKKase;
    TDBEdit *dbeUlicaiBroj;
    TDBEdit *dbeGradSaZIPkodom;
    TDBEdit *dbeDrzava;
    TSpeedButton *spbtnDrzava;
    TEdit *dbeNazivDrzave;
    TLabel *lblKodDrzave;
    TComboBox *cmboTransRacun;
    TSpeedButton *SpeedButton16;
    TDBEdit *dbeSifraDjelatnosti;
    TSpeedButton *SpeedButton6;
    TEdit *dbeNazivDjelatnosti;
    TDBEdit *dbePotpis;

    // --- the activity period ---
    TBitBtn *bitbtnPrijava;
    TBitBtn *bitbtnOdjava;
    TPanelPerioda Period;

    // --- tabs 2 to 6 ---
    TDBGrid *dbgUplate;
    TDBGrid *dbgPromjene;
    TDBGrid *dbgSvePrijave;
    TDBGrid *dbgAktivni;
    TDBGrid *dbgOdjavljeni;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void DSKrankKaseDataChange(TObject *Sender, TField *Field);
    void DSKrankKaseStateChange(TObject *Sender);
    void DSTrajanjeStateChange(TObject *Sender);
    void PCChange(TObject *Sender);
    bool CheckFields();
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void SpeedButton4Click(TObject *Sender);
    void SpeedButton16Click(TObject *Sender);

    // --- KrankKaseAktivnost.cpp ---
    void bitbtnPrijavaClick(TObject *Sender);
    void bitbtnOdjavaClick(TObject *Sender);
    void spbtnOKClick(TObject *Sender);
    void spbtnOK2Click(TObject *Sender);
    void spbtnCancelClick(TObject *Sender);
    // Back from a registration or deregistration: the panel shut, the period read again.
    void InicijalizujPanelZaPrijavu();
    bool PanelSeUredjuje() const;

private:
    void gradiPodatke();
    void gradiListe();
    TEdit *naziv(const char *ime, int left, int top, int width);
    TSpeedButton *dugmeIzbora(const char *ime, const char *hint, TDBEdit *polje);
    void prikaziNaziv(const TSifraINaziv &s);
    void prikaziNazive();
    void prikaziKrankKasu();
    void prikaziRacune();
    void izaberiSifru(TSpeedButton *dugme);
    void snimi(TNavigateBtn Button);
    void ponovoProcitaj(const String &broj);
    String broj() const;
    // The unit its log lines name and the payer's data set, for both of its source files.
    static constexpr const char *Jedinica = "KrankKase";
    static TOCIQuery *KrankKase();

    // --- KrankKaseAktivnost.cpp ---
    void stanjeDugmadi();
    bool zapocni(bool prijava);
    void prihvatOdjave(bool odjaviOsobe);
    std::vector<String> aktivneOsobe();

    std::vector<TSifraINaziv> sifre_;
    std::vector<TOCIQuery *> liste_;  // the list of each tab, none on the first
    bool pravoUnosa_ = false;
    bool prijava_ = false;  // the open period entry is a registration, else a deregistration
    String prikazaniBroj_;
    TIsticanjeFokusa *isticanje_;
};
