#pragma once
// "Ino-Obrasci": form BH/HR 12 of the agreement with Croatia, the flat-rate months claimed from
// each Croatian carrier for the family members of persons employed in Croatia, or for pensioners
// and their family members, in a chosen period, for the whole canton or one unit. The close box
// leaves the window open; "Izlaz" closes it.

#include "platform/core/datetime.h"
#include "platform/ui/form.h"

class TBitBtn;
class TCustomDateEdit;
class TDataSource;
class TEdit;
class TGroupBox;
class TIsticanjeFokusa;
class TOCIQuery;
class TPanel;
class TRadioGroup;
class TRepDSPipeline;
class TRepReport;
class TSpeedButton;

class TFRMObrasci : public TForm {
public:
    explicit TFRMObrasci(TComponent *AOwner);
    ~TFRMObrasci() override;

    TRadioGroup *RadioGroup1;  // "Konvencija sa R Hrvatskom"
    TGroupBox *GroupBox1;      // "Period"
    TCustomDateEdit *DatumOd;
    TCustomDateEdit *DatumDo;
    TRadioGroup *RadioGroup2;  // "Osnov osiguranja"
    TGroupBox *GroupBox2;      // "Org. Jedinice"
    TRadioGroup *RadioGroup3;
    TGroupBox *GroupBox3;
    TEdit *EdSifraorgjedinice;
    TSpeedButton *spbtnSifraorgjedinice;
    TEdit *dbeOrganizacionajedinica;
    TBitBtn *Button1;  // "Štampa"
    TBitBtn *Button2;  // "Izlaz"

    TOCIQuery *OCIQuery1;  // basis "LH"
    TOCIQuery *OCIQuery2;  // basis "PH"
    TDataSource *DataSource1;
    TRepDSPipeline *repDSPipeline1;
    TRepReport *repReport1 = nullptr;  // BH/HR 12

    TDateTime PocetakPerioda = 0;
    TDateTime KrajPerioda = 0;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RadioGroup1Click(TObject *Sender);
    void RadioGroup3Click(TObject *Sender);
    void DatumOdChange(TObject *Sender);
    void DatumDoChange(TObject *Sender);
    void EdSifraorgjediniceChange(TObject *Sender);
    void spbtnSifraorgjediniceClick(TObject *Sender);
    void Button1Click(TObject *Sender);
    void Button2Click(TObject *Sender);

private:
    TIsticanjeFokusa *isticanje_;
};
