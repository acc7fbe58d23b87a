#pragma once
// "Obveznici osiguranja": the register of contribution payers but the foreign insurance
// institutions. One payer at a time over TDMObv's payer list; operators with rights add payers
// and change them, every change of an existing payer journalled field by field. The activity
// panel below the payer registers, deregisters and re-registers the payer and changes the
// weekly hours of its insured (ObvezniciAktivnost.cpp).
//
// Every action writes in one transaction of TMObveznici: a save with its field journal (and, in
// a re-registration, the closed and the new period, the status flags and the journal row), a
// registration, a deregistration with the end of its insured's registrations, a change of hours
// with its journal row. A failure rolls all of it back and is told once the rollback is done;
// no message waits for the clerk while a transaction holds its rows. The offer to register the
// former insured again follows the commit, in a transaction of its own (PreregOsig.h).

#include "payers/PanelPerioda.h"
#include "payers/SifraINaziv.h"
#include "platform/core/datetime.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

#include <optional>
#include <vector>

class TBitBtn;
class TComboBox;
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDataSet;
class TDataSource;
class TEdit;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TLabel;
class TOCIQuery;
class TPanel;
class TSpeedButton;

// The window's working mode: set by the activity buttons, back to none after the payer
// navigator's next action.
enum TRezimRada { rrNista, rrPrijava, rrOdjava, rrPreregistracija };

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
    TSpeedButton *SpeedButton1;
    TDBEdit *dbeSifraVrstobv;
    TEdit *dbeVrstaObveznika;
    TSpeedButton *SpeedButton3;
    TDBEdit *dbeMaticniBroj;
    TSpeedButton *SpeedButton4;
    TDBEdit *dbeRegBroj;
    TDBEdit *dbeNazivObveznika;
    TDBEdit *dbeKraciNaziv;
    TDBCheckBox *ckboxStatusSloga;
    TDBEdit *dbeUlicaiBroj;
    TDBEdit *dbeZIPid;
    TEdit *editZIPkod;
    TSpeedButton *SpeedButton2;
    TEdit *dbeNaselje;
    TDBEdit *dbeDrzava;
    TSpeedButton *spbtnDrzava;
    TEdit *dbeNazivDrzave;
    TComboBox *cmboTransRacun;
    TSpeedButton *SpeedButton16;
    TDBEdit *dbeZiroRacun;
    TDBEdit *dbeKorisnik;
    TDBEdit *dbeSifraDjelatnosti;
    TSpeedButton *SpeedButton6;
    TEdit *dbeNazivDjelatnosti;
    TDBEdit *DBEdit1;
    TDBCheckBox *DBCheckBox1;
    TDataSource *DSObveznici;

    // --- the activity panel ---
    TPanel *AktivnostPanel;
    TBitBtn *bitbtnPrijava;
    TBitBtn *bitbtnOdjava;
    TBitBtn *bitbtnPreregistracija;
    TBitBtn *bitbtnPromRadVr;
    TLabel *lblNijePrijavljen;
    TPanel *PrijavaPanel;
    TLabel *lblDatumPrijave;
    TDBDateEdit *dbeDatumPrijave;
    TSpeedButton *spbtnDatumPrijave;
    TLabel *lblPocRada;
    TDBDateEdit *dbePocRada;
    TSpeedButton *spbtnPocRada;
    TPanel *PrihvatPrijavePanel;
    TSpeedButton *spbtnOK;
    TSpeedButton *spbtnCancel;
    TPanel *PrihvatOdjavePanel;
    TSpeedButton *spbtnOK2;
    TBitBtn *BitBtn2;
    TDataSource *DSTrajanje;

    TRezimRada Rezim = rrNista;
    // The payer number when a registration, deregistration or re-registration began.
    String PocetniBroj;
    // The payer number read back after the last save.
    String PrihvaceniBroj;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void DSObvezniciStateChange(TObject *Sender);
    void dbeMaticniBrojChange(TObject *Sender);
    void dbeMaticniBrojExit(TObject *Sender);
    void dbeMaticniBrojKeyPress(TObject *Sender, char16_t &Key);
    void editZIPkodChange(TObject *Sender);
    void dbeZIPidChange(TObject *Sender);
    bool CheckFields();
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    // The payer pick while browsing; the insured-person pick (F9 in the number) while entering.
    void SpeedButton4Click(TObject *Sender);
    void SpeedButton16Click(TObject *Sender);

    // --- the activity panel (ObvezniciAktivnost.cpp) ---
    void bitbtnPrijavaClick(TObject *Sender);
    void bitbtnOdjavaClick(TObject *Sender);
    void bitbtnPreregistracijaClick(TObject *Sender);
    void bitbtnPromRadVrClick(TObject *Sender);
    void spbtnOKClick(TObject *Sender);
    void spbtnOK2Click(TObject *Sender);
    void spbtnCancelClick(TObject *Sender);
    // Sets the four activity buttons from the payer's active period.
    void StanjeDugmadiAktivnosti();
    void InicijalizujPanelZaPrijavu();
    bool PanelSeUredjuje() const;

private:
    // What a saved period offers to register again: the payer whose insured are listed, the
    // payer of the new registrations, and the end and deregistration dates of the ended period.
    struct TPonovnaPrijava {
        String ListaniObveznik, NoviObveznik;
        TDateTime Kraj, Odjava;
    };
    void gradiPodatke();
    void gradiAktivnost();
    TDBEdit *polje(const String &labela, const String &ime, const String &kolona, int left, int top, int width,
                   int tag = 0);
    TEdit *naziv(const String &ime, int left, int top, int width);
    TSpeedButton *dugmeIzbora(const String &ime, const String &hint, TControl *polje);
    int modRada() const;
    void prikaziNaziv(const TSifraINaziv &s);
    void prikaziNazive();
    void prikaziRacune();
    void postaviPolje(const char *polje, const String &vrijednost);
    void izaberiSifru(TSpeedButton *dugme);
    // The unit its log lines name and the payers' data set, for both of its source files.
    static constexpr const char *Jedinica = "ObvezniciUnit";
    static TOCIQuery *Obveznici();

    // --- the save and the activity accepts (ObvezniciAktivnost.cpp) ---
    void snimi(TNavigateBtn Button);
    bool provjeraPreregistracije();
    void prihvatiPreregistracijuObveznika();
    // The steps of the accepts, inside the caller's transaction: a failed statement raises with
    // what the clerk is to be told; warnings wait in `upozorenja` until the commit.
    void preregistracija(std::optional<TPonovnaPrijava> &ponuda, std::vector<String> &upozorenja);
    void prihvatPrijave(std::optional<TPonovnaPrijava> &ponuda, std::vector<String> &upozorenja);
    void prihvatOdjave();
    bool datumiOdjaveIspravni();
    String pitanjeOdjave();
    void azurirajMZZOStatus(const String &obveznik, const String &vrijednost, std::vector<String> &upozorenja);
    bool zapocni(TRezimRada rezim);
    void vezi(TRezimRada rezim);
    void zapocniUnosPerioda(TDateTime datum);
    void ponudiPonovnuPrijavu(const std::optional<TPonovnaPrijava> &ponuda);
    void ponovoProcitajObveznike(const String &broj);

    TPanelPerioda period_{};
    std::vector<TSifraINaziv> sifre_;
    bool unosZipa_ = false;
    bool pravoUnosa_ = false;
    TIsticanjeFokusa *isticanje_;
};

// Weekly hours as the clerk types them, with a decimal point or the locale's comma: a number from 0
// to 40.
std::optional<double> BrojRadnihSati(const String &tekst);
