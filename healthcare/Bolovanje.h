#pragma once
// "Evidencija bolovanja": an employee's sick leave, one per person and first day, with the
// doctor's notes that extend it one after another. The upper navigator keeps the sick leaves,
// the lower one the current sick leave's notes (both by the operator's rights on BOLOVANJA).
// Leaving the first day of a new sick leave saves it once it is checked and starts its first
// note; a further note starts on the day after the last stored one. "Zaključi bolovanje" closes
// the sick leave on its last note's last day, after which neither it nor its notes change.
// "Unos Refundacije" starts the refund of the current note's pay (Refundacija.h), or shows the
// refunds when the note has one. Each save is one transaction.

#include "healthcare/ProzorSIsticanjem.h"
#include "platform/core/datetime.h"
#include "platform/dbui/nav_buttons.h"

#include <functional>

class TBitBtn;
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TField;
class TFSDBNavigator;
class TGroupBox;
class TImage;
class TOCIQuery;
class TSpeedButton;

class TBolovanjeForm : public TProzorSIsticanjem {
public:
    explicit TBolovanjeForm(TComponent *AOwner);
    ~TBolovanjeForm() override;

    TDataSource *DSBolovanja, *DSBolovStavke;
    // The lookups' rows beside the codes.
    TDataSource *DSOrgJed, *DSObveznik, *DSOsiguranik, *DSLijecnik, *DSBolest, *DSUzrok;
    // The window's own statements: the last day of the stored notes, and the closing.
    TOCIQuery *QueryKrajBol, *UpdateBolovanja;

    // --- the sick leave ---
    TGroupBox *GroupBox1;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje1;
    TDBEdit *DBESifOrgJed, *DBENazivOrgJed;
    TSpeedButton *SpeedButton4;
    TDBEdit *DBEdit1, *DBENazivObv, *DBEDjelatnost;
    TSpeedButton *SpeedButton11;
    TDBEdit *DBEMaticnibroj, *DBEImePrezime, *DBEDatRodjenja, *DBEAdresa;
    TSpeedButton *SpeedButton1;
    TDBDateEdit *DBEPrviDanDoz;
    TSpeedButton *SpeedButton2;
    TDBDateEdit *DBEZadDanDoz;
    TDBCheckBox *DBCheckBox1;
    TBitBtn *BtnZakljuci;

    // --- its notes ---
    TGroupBox *GroupBox2;
    TFSDBNavigator *DBNavigator2;
    TImage *ImageStanje2;
    TDBEdit *DBEBrDoznake;
    TSpeedButton *SpdBtnDoznaka;
    TDBCheckBox *DBCheckBox2;
    TDBDateEdit *DBEDatDoznake, *DBEDatZaprimanja;
    TSpeedButton *SpeedButton10, *SpeedButton12;
    TDBEdit *DBESifLijecnika, *DBEImeLijec, *DBEUstanova;
    TSpeedButton *SpeedButton9;
    TDBEdit *DBESifBol, *DBENazBol;
    TSpeedButton *SpeedButton8;
    TDBEdit *DBESifUzroka, *DBENazUzroka;
    TSpeedButton *SpeedButton5;
    TDBDateEdit *DBEDatPoc, *DBEDatKraja;
    TSpeedButton *SpeedButton6, *SpeedButton7;
    TBitBtn *BtnRef;
    TDBGrid *DBGrid1;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action) override;
    void FormDestroy(TObject *Sender);
    void DSBolovanjaDataChange(TObject *Sender, TField *Field);
    void DSBolovanjaStateChange(TObject *Sender);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DBNavigator1Click(TObject *Sender, TNavigateBtn Button);
    void DBNavigator2BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DBNavigator2Click(TObject *Sender, TNavigateBtn Button);
    void DBEMaticnibrojChange(TObject *Sender);
    void DBEPrviDanDozExit(TObject *Sender);
    void BtnZakljuciClick(TObject *Sender);
    void SpdBtnDoznakaClick(TObject *Sender);
    void BtnRefClick(TObject *Sender);

    // A new sick leave of a person and first day that exist already: told, the insert cancelled
    // and the existing one made current; true then (and for a first day that is no date).
    bool ProvjeraBolovanja();
    // The sick leave's and the note's mandatory fields; the first failure is told and focused.
    bool CheckFields();
    bool CheckFields2();
    // The first day of a new note: the day after the last stored note, or the sick leave's first.
    TDateTime VratiDatum();

private:
    void gradiBolovanje();
    void gradiDoznaku();
    void povezi();
    TDataSet *bolovanje() const;
    TDataSet *doznaka() const;
    bool zakljuceno() const;
    void osvjeziDugmad();
    void prikaziOsiguranika();
    // The checked save of the sick leave or the note, in one transaction; true when it is saved.
    bool snimiBolovanje();
    bool snimiDoznaku();
    // Runs a pick or calendar with the focus highlight resting meanwhile, only while the data
    // set is being entered; its result.
    bool izbor(TDataSet *slog, const std::function<bool()> &izbor);
    void kalendar(TDataSet *slog, TDBDateEdit *polje);
    void kalendarPocetka();
    void kalendarKraja();
    void izaberiOrgJedinicu();
    void izaberiObveznika();
    void izaberiOsiguranika();
    void izaberiLijecnika();
    void izaberiDijagnozu();
    void izaberiUzrok();

    bool snimam_ = false;
};
