#pragma once
// "Evidencija refundacije bolovanja": the refund of sick-leave pay to the employer, one per
// doctor's note, for the days from the 43rd day of the sick leave on. A new refund takes its note
// from the sick-leave window (UnesiRefundaciju) or from the note picker; it proposes the pay and
// hours of the sick leave's latest refund and the percentage of the note's cause, and computes
// the hourly base and the compensation. Saving a refund marks its note "D", deleting it marks
// the note "N" again, each in the one transaction of the save or the deletion.

#include "healthcare/ProzorSIsticanjem.h"
#include "platform/core/datetime.h"
#include "platform/dbui/nav_buttons.h"

#include <functional>

class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBRadioGroup;
class TEdit;
class TField;
class TFSDBNavigator;
class TImage;
class TLabel;
class TOCIQuery;
class TPanel;
class TSpeedButton;

class TRefundacijaForm : public TProzorSIsticanjem {
public:
    explicit TRefundacijaForm(TComponent *AOwner);
    ~TRefundacijaForm() override;

    TDataSource *DSRefundacija, *DSDoznaka, *DSOsiguranik, *DSObveznik, *DSUzrok;
    // The note's refund flag set to "D" and back to "N".
    TOCIQuery *QueryUpdateBol, *QueryUpdateBol1;

    TFSDBNavigator *FSDBNavigator1;
    TImage *ImageStanje;
    // --- the note, read-only ---
    TEdit *EObveznik;
    TDBEdit *DBENazivObveznika, *DBEJMBG, *DBEImeOsiguranika, *DBEBrDoznake, *DBEDatDoznake, *DBEdit4, *DBEdit2,
        *DBEZadnjiDanDoznake, *DBEdit11, *DBENazivUzroka;
    TSpeedButton *SpdBtnDoznaka, *SpdBtnRefundacija;
    // --- the last pay before the sick leave ---
    TDBEdit *DBEdit16, *DBEdit17;
    // --- the refund ---
    TDBDateEdit *DBEdit5, *DBEdit6;
    TSpeedButton *SpeedButton1, *SpeedButton2;
    TDBEdit *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10;
    TLabel *LPoruka;
    TDBDateEdit *DBEdit14;
    TSpeedButton *SpeedButton3;
    TDBRadioGroup *DBRadioGroup1;
    TDBCheckBox *DBCheckBox1;

    // The mode the menu sets (published as "Mod").
    int Mod = 0;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action) override;
    void FormDestroy(TObject *Sender);
    void DSRefundacijaDataChange(TObject *Sender, TField *Field);
    void DSRefundacijaStateChange(TObject *Sender);
    void FSDBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void FSDBNavigator1Click(TObject *Sender, TNavigateBtn Button);
    void DBEdit4Change(TObject *Sender);
    void DBEdit11Change(TObject *Sender);
    void DBEdit16Change(TObject *Sender);
    void DBEdit7Exit(TObject *Sender);
    void DBEdit7KeyPress(TObject *Sender, char16_t &Key);
    void DBEdit5Exit(TObject *Sender);
    void DBEdit6Exit(TObject *Sender);
    void SpdBtnDoznakaClick(TObject *Sender);
    void SpdBtnRefundacijaClick(TObject *Sender);

    // A new refund of the note, with its keys, defaults and refunded period.
    void NovaRefundacija(const String &jmbg, const String &brojDoznake, TDateTime prviDanBolovanja,
                         TDateTime prviDanDoznake);
    // The refunded period of the refund being entered: from the sick leave's day n + 1, or from
    // the note's first day when that is later, to the note's last day. A note within the first n
    // days is told and keeps its own days.
    void UpisiPeriodRef(int n);
    // The refund's mandatory fields; the first failure is told and focused.
    bool CheckFields();

private:
    void gradi();
    void gradiRefundaciju(TPanel *p);
    void gradiDoznaku(TPanel *p);
    void povezi();
    TDataSet *refundacija() const;
    // The note's first and last day (0 without a note).
    TDateTime prviDanDoznake() const;
    TDateTime zadnjiDanDoznake() const;
    // Binds the current refund's note to one of the flag statements.
    void veziDoznaku(TOCIQuery *upit) const;
    void snimi();
    void obrisi();
    void kalendar(TDBDateEdit *polje);
    bool izbor(const std::function<bool()> &izbor);

    bool racunam_ = false;
};

extern TRefundacijaForm *RefundacijaForm;

// Shows the refund window and starts a new refund of the note there; the payer is shown.
void UnesiRefundaciju(const String &obveznik, const String &jmbg, const String &brojDoznake, TDateTime prviDanBolovanja,
                      TDateTime prviDanDoznake);
