#pragma once
// The modal pick dialog of the organisational units: every unit in a read-only grid, narrowed
// by a filter on one chosen column, and IzaberiOrgJedinicu, which opens it on a given code and
// returns the accepted unit.

#include "platform/db/dbcommon.h"
#include "platform/ui/form.h"

#include <vector>

class TBitBtn;
class TComboBox;
class TDataSource;
class TDBGrid;
class TDBText;
class TEdit;
class TFSDBNavigator;
class TLabel;
class TPanel;
class TSpeedButton;

class Tpregledorgjedform : public TForm {
public:
    explicit Tpregledorgjedform(TComponent *AOwner);

    TDataSource *DSPregledOrgJed;
    TDataSource *DSBrojSlogova;
    TPanel *KomandePanel;
    TFSDBNavigator *DBNavigator1;
    TLabel *lblPolje;
    TComboBox *cmboPolje;
    TLabel *lblVrijednost;
    TEdit *editVrijednost;
    TSpeedButton *spbtnFilter;
    TDBGrid *DBGrid1;
    TPanel *BrojSlogovaPanel;
    TLabel *BrojSlogovaNaslov;
    TDBText *BrojSlogovaLbl;
    TPanel *OKCancelPanel;
    TPanel *LeteciPanel;
    TBitBtn *btnOK;
    TBitBtn *btnCancel;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormResize(TObject *Sender);
    void DBGrid1DblClick(TObject *Sender);
    void DBGrid1KeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void cmboPoljeChange(TObject *Sender);
    void editVrijednostChange(TObject *Sender);
    void spbtnFilterClick(TObject *Sender);
    void PromjenaFiltera();

private:
    // The field behind each entry of cmboPolje, and the data type of the chosen one.
    std::vector<String> poljaFiltera_;
    TFieldType tipPolja_ = ftUnknown;
};

extern Tpregledorgjedform *pregledorgjedform;

// Opens the dialog on the first unit whose code begins with `code` (case ignored); on OK fills
// the three arguments from the chosen unit and returns true, otherwise leaves them alone.
bool IzaberiOrgJedinicu(String &code, String &name, String &shortName);
