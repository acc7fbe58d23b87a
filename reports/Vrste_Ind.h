#pragma once
// "Vrste indikatora": the indicator kinds, each with the SQL that computes its value. Kinds are
// added and changed as far as the operator's rights on the table allow and never deleted (they
// are deactivated); a kind's SQL must pass the test before it is saved, and is saved on one line.

#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

class TBitBtn;
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBText;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TOCIQuery;
class TPanel;
class TRadioButton;

class TVrstIndikForm : public TForm {
public:
    explicit TVrstIndikForm(TComponent *AOwner);
    ~TVrstIndikForm() override;

    TDataSource *DSVrsteIndik;
    TDataSource *DSBrojSlogova;
    TOCIQuery *BrojSlogova;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TRadioButton *RadioButton1;  // "Aktivni podaci"
    TRadioButton *RadioButton2;  // "Svi podaci"
    TPanel *UnosPanel;
    TDBEdit *DBEditSifra;
    TDBEdit *DBEditNaziv;
    TDBEdit *DBEditStavka;
    TDBCheckBox *DBCheckSlogAktivan;
    TDBMemo *DBMemoUpit;
    TBitBtn *btnTest;
    TDBGrid *DBGrid1;
    TDBText *BrojSlogovaLbl;

    TDataSet *Vrste() const;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void DSVrsteIndikStateChange(TObject *Sender);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void RadioButton1Click(TObject *Sender);
    void RadioButton2Click(TObject *Sender);
    void btnTestClick(TObject *Sender);

    // The name given and the SQL passing the test; false once the operator was told which not.
    bool CheckFields();
    // True when the text runs as a query that only reads; false for an empty text.
    static bool TestirajUpit(const String &upit);

private:
    // The active kinds or all of them, with the counter to match.
    void prikazi(bool aktivni);

    TIsticanjeFokusa *isticanje_;
};
