#pragma once
// The date-range dialog of the browse windows. One instance waits in FilterDatumForm between
// calls until a range is accepted, so a cancelled dialog shows the typed dates again.

#include "platform/core/datetime.h"
#include "platform/ui/form.h"

class TBitBtn;
class TCustomDateEdit;
class TLabel;
class TSpeedButton;

class TFilterDatumForm : public TForm {
public:
    explicit TFilterDatumForm(TComponent *AOwner);

    TLabel *Naslov;
    TLabel *PocDatumLabel;
    TLabel *KrajDatumLabel;
    TCustomDateEdit *PocDatumEdit;
    TCustomDateEdit *KrajDatumEdit;
    TSpeedButton *SpdBtnPocDatum;
    TSpeedButton *SpdBtnKrajDatum;
    TBitBtn *BtnUredu;
    TBitBtn *BtnOdustani;

    void SpdBtnPocDatumClick(TObject *Sender);
    void SpdBtnKrajDatumClick(TObject *Sender);
};

extern TFilterDatumForm *FilterDatumForm;

bool IzaberiPeriod(TDateTime &fromDate, TDateTime &toDate);
