#pragma once
// "Isplate novčanih pomoći": the payments made on one cash-benefit decision, entered one by one
// and committed at each save. A payment takes the decision's number, the day of entry and the
// operator; its date, amount and note are the clerk's and may stay empty.

#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

class TBitBtn;
class TDataSet;
class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TFSDBNavigator;
class TImage;
class TOCIQuery;

class TNovcane_pomoci_FRM : public TForm {
public:
    explicit TNovcane_pomoci_FRM(TComponent *AOwner);

    TOCIQuery *QueryNovcanePomoci;
    TDataSource *DataSource1;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TDBEdit *DBEBroj, *DBEIznos, *DBENapomena;
    TDBDateEdit *DBEDatum;
    TDBGrid *DBGrid1;
    TBitBtn *Button1;  // "IZLAZ"

    void FormCreate(TObject *Sender);
    void DataSource1StateChange(TObject *Sender);
    void DBNavigator1Click(TObject *Sender, TNavigateBtn Button);
    void QueryNovcanePomociBeforePost(TDataSet *DataSet);
    void QueryNovcanePomociAfterPost(TDataSet *DataSet);
};

// The payments of the decision, shown modally; always true.
bool PrikaziIsplateNovcanePomoci(const String &brojRjesenja);
