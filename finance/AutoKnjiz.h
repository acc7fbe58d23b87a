#pragma once
// "Uparivanje kontnog plana za auto knjiženje": the automatic-posting scheme, which names per
// document kind the paired accounts of the credit and of the debit side. It is only kept here;
// nothing posts from it. The accounts are picked from the pairings of the row's kind.

#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBNavigator;
class TOCIQuery;
class TSpeedButton;

class TAutoKnjizForm : public TForm {
public:
    explicit TAutoKnjizForm(TComponent *AOwner);

    TOCIQuery *QueryVrsteDok;
    TDataSource *DSAutoKnj, *DSVrsteDok;
    TDBNavigator *DBNavigator1;
    TDBLookupComboBox *DBLCBVrstaDok;
    TDBEdit *DBEKontoPot, *DBEKontoDug;
    TSpeedButton *SpdBtnKontoPot, *SpdBtnKontoDug;
    TDBGrid *DBGrid1;

    TDataSet *Redovi() const;

    void FormCreate(TObject *Sender);
    void FormDestroy(TObject *Sender);
    void SpdBtnKontoPotClick(TObject *Sender);
    void SpdBtnKontoDugClick(TObject *Sender);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);

private:
    void izaberiKonta(int strana, const char *polje);
};
