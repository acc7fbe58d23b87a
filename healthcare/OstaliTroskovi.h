#pragma once
// "Ostali troškovi": the other compensations the fund pays to insured persons, one row per
// payment: the person, the kind of compensation, the day and the amount. The page
// "Pojedinačno" enters one payment, "Tabelarno" lists them all. The navigator's Post saves the
// checked row with its key, taken from the sequence at the first save, in one transaction.

#include "healthcare/ProzorSIsticanjem.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

#include <functional>

class TDataSet;
class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TEdit;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TOCISequence;
class TPageControl;
class TSpeedButton;
class TTabSheet;

class TOstTrosForm : public TProzorSIsticanjem {
public:
    explicit TOstTrosForm(TComponent *AOwner);

    TDataSource *DSOstTrosk;
    TOCISequence *OCISequence1;
    TFSDBNavigator *FSDBNavigator1;
    TImage *ImageStanje;
    TPageControl *PageControl1;
    TTabSheet *TabSheet1, *TabSheet2;  // "Pojedinačno", "Tabelarno"
    TDBEdit *JMBGOsiguranika;
    TSpeedButton *SpdBtnJMBG;
    TEdit *Edit3;
    TDBEdit *DBESifVrst;
    TSpeedButton *SpeedButton2;
    TEdit *Edit1;
    TDBDateEdit *DBEDatIsplate;
    TSpeedButton *SpeedButton3;
    TDBEdit *DBEIznos, *DBEdit6;
    TDBGrid *DBGrid1;

    void FormCreate(TObject *Sender);
    void DSOstTroskStateChange(TObject *Sender);
    void JMBGOsiguranikaChange(TObject *Sender);
    void DBESifVrstChange(TObject *Sender);
    void SpdBtnJMBGClick(TObject *Sender);
    void SpeedButton2Click(TObject *Sender);
    void SpeedButton3Click(TObject *Sender);
    void FSDBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void FSDBNavigator1Click(TObject *Sender, TNavigateBtn Button);
    void DBEIznosKeyPress(TObject *Sender, char16_t &Key);

    // The payment's checks; the first failure is told and focused.
    bool CheckFields();

private:
    void gradi();
    void povezi();
    TDataSet *troskovi() const;
    bool izbor(const std::function<bool()> &izbor);
    void snimi();
};
