#pragma once
// "Karton obveznika plaćanja doprinosa": everything the fund knows of one contribution payer, a
// foreign insurance institution excepted, across the numbers it had before. The clerk types
// (completed from the active payers), picks or steps to a payer's number; the card lists it
// with its earlier numbers from the payer journal, shows the selected number's payer row with
// its codes named, and fills the tab shown (its payments from bank statements and from the tax
// office's returns, its journal, its activity periods, its insured in force, ended and
// registered in advance) and the two counts over that number, or over every payer sharing its
// first nine digits. Tab 2 checks quickly what the payer should have paid for a period against
// what it paid. The only thing the card writes is the control note on the payer row.
//
// Parts: KartonObveznika.cpp (lifecycle, keys, numbers, tabs, the control note),
// KartonObveznikaIzgled.cpp (controls), KartonObveznikaZaduzenje.cpp (the assessment check),
// ProvjeraZaduzenja.h (its arithmetic).

#include "insured/Dopunjavanje.h"
#include "platform/core/ansistring.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/form.h"

#include <utility>
#include <vector>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TCustomDateEdit;
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBMemo;
class TDMNaziviSifri;
class TEdit;
class TField;
class TFSDBNavigator;
class TIsticanjeFokusa;
class TOCIQuery;
class TPageControl;
class TPanel;
class TSpeedButton;
class TStrings;
class TTabSheet;

class TMainForm1 : public TForm {
public:
    explicit TMainForm1(TComponent *AOwner);
    ~TMainForm1() override;

    TDataSource *DSMB;        // MBQuery: the navigator's payers
    TDataSource *DSObv;       // ObvPoMBQuery: the selected number's payer
    TDataSource *DSBrojOsig;  // the two counts
    TDataSource *DSBrojZaposlenih;

    // --- header ---
    TPanel *Panel1;
    TEdit *dbeMaticniBroj;
    TSpeedButton *SpeedButton4;
    TFSDBNavigator *DBNavigator1;
    TComboBox *cmboxSviMBObveznika;
    TCheckBox *chboxPrvih9cifara;
    TDBEdit *dbeSifraVrstobv;
    TEdit *editVrstaObveznika;
    TDBEdit *dbeRegBroj;
    TDBMemo *dbmNazivObveznika;
    TDBEdit *dbeBrojOsig;
    TDBEdit *dbeBrojZaposlenih;
    TBitBtn *bitbtnStanjeUplata;

    TPageControl *PC;

    // --- tab 1: the payer ---
    TDBEdit *dbeKraciNaziv;
    TDBEdit *dbeUlicaiBroj;
    TEdit *editZIPkod;
    TEdit *editPosta;
    TDBEdit *dbeOpcina;
    TEdit *editNazivOpcine;
    TDBEdit *dbeNaselje;
    TDBEdit *dbeTelefon;
    TDBEdit *dbeDatumDjelatnosti;
    TDBEdit *dbeDrzava;
    TEdit *editNazivDrzave;
    TComboBox *cmboTransRacun;
    TDBEdit *dbeZiroRacun;
    TDBEdit *dbeSifraDjelatnosti;
    TEdit *editNazivDjelatnosti;
    TDBEdit *dbeKorisnik;
    TDBEdit *dbeOrgJedinica;
    TEdit *editNazivOrgJedinice;
    TDBCheckBox *ckboxStatus;

    // --- tab 2: payments, the assessment check and the control note ---
    TDBGrid *dbgUplate;
    TCustomDateEdit *cdePeriodOd;
    TCustomDateEdit *cdePeriodDo;
    TSpeedButton *spbtnPeriodOd;
    TSpeedButton *spbtnPeriodDo;
    TEdit *editBrOsig;
    TEdit *editMjesPoOsig;
    TEdit *editZaduzenje;
    TEdit *editUplaceno;
    TEdit *editRazlika;
    TBitBtn *bitbtnRacZaduzenje;
    TDBEdit *dbeKontrola;
    TSpeedButton *spbtnKontrola;
    TSpeedButton *spbtnKontrolaOK;
    TSpeedButton *spbtnKontrolaOtkazi;

    // --- tabs 3 to 8 ---
    TDBGrid *dbgUplatePU;
    TDBGrid *dbgPromjene;
    TDBGrid *dbgSvePrijave;
    TDBGrid *dbgAktivni;
    TDBGrid *dbgOdjavljeni;
    TDBGrid *dbgUnaprijed;

    // --- lifecycle and keys ---
    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);

    // --- the number and its earlier numbers ---
    void dbeMaticniBrojChange(TObject *Sender);
    void dbeMaticniBrojKeyPress(TObject *Sender, char16_t &Key);
    void dbeMaticniBrojEnter(TObject *Sender);
    void dbeMaticniBrojExit(TObject *Sender);
    void SpeedButton4Click(TObject *Sender);
    void DSMBDataChange(TObject *Sender, TField *Field);
    // The number field's text with its earlier numbers into the list, the first selected and
    // loaded. The chain ends at a number with no earlier one, at a number already listed (a
    // journal that goes round) and at a look-up that fails (logged).
    void IzaberiBroj();
    // The selected number's payer, the counts and the tab shown.
    void UcitajIzabraniBroj();
    void cmboxSviMBObveznikaChange(TObject *Sender);
    void chboxPrvih9cifaraClick(TObject *Sender);
    void DSObvDataChange(TObject *Sender, TField *Field);
    void DSObvStateChange(TObject *Sender);
    void bitbtnStanjeUplataClick(TObject *Sender);

    // --- tabs ---
    void PCChanging(TObject *Sender, bool &AllowChange);
    void PCChange(TObject *Sender);
    // The selected number; empty when the list has none.
    String IzabraniBroj() const;
    // Its first 13 characters, or 9 while the box is ticked.
    String Prefiks() const;
    void dbgUplateDrawColumnCell(TObject *Sender, const TRect &Rect, int DataCol, TColumn *Column,
                                 TGridDrawState State);
    void dbgSvePrijaveDrawColumnCell(TObject *Sender, const TRect &Rect, int DataCol, TColumn *Column,
                                     TGridDrawState State);
    // Tabs 6 to 8: the domestic insured-person card on the row's person.
    void OsiguraniciDblClick(TObject *Sender);

    // --- the control note ---
    void spbtnKontrolaClick(TObject *Sender);
    void spbtnKontrolaOKClick(TObject *Sender);
    void spbtnKontrolaOtkaziClick(TObject *Sender);

    // --- the assessment check (KartonObveznikaZaduzenje.cpp) ---
    void bitbtnRacZaduzenjeClick(TObject *Sender);
    void editBrOsigChange(TObject *Sender);
    void editZaduzenjeChange(TObject *Sender);
    void BrojKeyPress(TObject *Sender, char16_t &Key);
    void spbtnPeriodOdClick(TObject *Sender);
    void spbtnPeriodDoClick(TObject *Sender);
    void DSUplateDataChange(TObject *Sender, TField *Field);

private:
    // A column of the payer row holding a code, the look-up of its names (bound with the
    // operator's language first where it has one, then the code and browsing's mode) and the
    // boxes its named columns go into.
    struct TNazivSifre {
        const char *Kolona;
        TOCIQuery *TDMNaziviSifri::*Upit;
        bool Jezik;
        std::vector<std::pair<const char *, TEdit *>> Nazivi;
    };

    // --- KartonObveznikaIzgled.cpp ---
    void gradiZaglavlje();
    void gradiPodatke(TTabSheet *stranica);
    void gradiUplate(TTabSheet *stranica);
    void gradiProvjeru(TPanel *panel);
    void gradiListe();
    void poveziDogadjaje();

    // --- KartonObveznika.cpp ---
    TDataSet *obveznik() const;
    bool uredjujeKontrolu() const;
    void postaviBroj(const String &broj);
    String raniji(const String &broj, const TStrings *vecNavedeni);
    void prikaziNazive();
    void prikaziRacune();
    void otvoriBrojeve();
    void zapisiGresku(const char *procedura, const String &greska, const String &podaci);

    std::vector<TNazivSifre> sifre_;
    // The list shown on each tab (none on the first) and whether it takes the language.
    struct TListaStranice {
        TOCIQuery *Upit;
        bool Jezik;
    };
    std::vector<TListaStranice> liste_;
    TDopunjavanje dopuna_;
    // Set while the number field is written from code: no completion then.
    bool postavljaBroj_ = false;
    int duzinaPrefiksa_ = 13;
    TIsticanjeFokusa *isticanje_ = nullptr;
};

extern TMainForm1 *MainForm1;
