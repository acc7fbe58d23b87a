#pragma once
// The calendar dialog: a month grid with year and month steps and, when asked for, a time of
// day. IzaberiDatum and IzaberiDatumIVrijeme each show a fresh instance modally.

#include "platform/core/datetime.h"
#include "platform/ui/form.h"

class TBitBtn;
class TLabel;
class TMaskEdit;
class TMonthCalendar;
class TPanel;
class TSpeedButton;

class TKalendarForm : public TForm {
public:
    explicit TKalendarForm(TComponent *AOwner);

    TPanel *DatumPanel;
    TLabel *Datum;
    TSpeedButton *SpeedButton1;
    TSpeedButton *SpeedButton2;
    TSpeedButton *SpeedButton3;
    TSpeedButton *SpeedButton4;
    TPanel *VrijemePanel;
    TLabel *VrijemeLabel;
    TMaskEdit *FS1;
    TMaskEdit *FS2;
    TMonthCalendar *Cal1;
    TPanel *OKCancelPanel;
    TPanel *LeteciPanel;
    TBitBtn *btnOK;
    TBitBtn *btnCancel;
    // "hh:nn", collected from the two time edits when the dialog closes.
    String Vrijeme;

    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormResize(TObject *Sender);
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void Cal1Change(TObject *Sender);
    void Cal1DblClick(TObject *Sender);
    void SpeedButton1Click(TObject *Sender);
    void SpeedButton2Click(TObject *Sender);
    void SpeedButton3Click(TObject *Sender);
    void SpeedButton4Click(TObject *Sender);
    void FS2Exit(TObject *Sender);

private:
    void pomakni(int months);
};

extern TKalendarForm *KalendarForm;

bool IzaberiDatum(TDateTime &date);
bool IzaberiDatumIVrijeme(TDateTime &dateTime);
