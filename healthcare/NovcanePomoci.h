#pragma once
// "Novčane pomoći": the fund's decisions on one-off cash benefits to insured persons. A decision
// is a row of the general certificates' table with a kind beginning with "N", entered in the
// certificates window's twin: the same navigator, checks, soft deletion and restore, with the
// person as holder, whether the benefit is approved, the rulebook's article and the amount
// approved. Below it the payments made on the decision and their total; "Unos isplata " opens
// the payments for entry.

#include "healthcare/OpstePotvrde.h"
#include "platform/core/numeric.h"

class TBitBtn;
class TDBGrid;
class TDBLookupComboBox;
class TRadioGroup;

class TNovcanePomociForm : public TOpstPotForm {
public:
    explicit TNovcanePomociForm(TComponent *AOwner);

    TRadioGroup *RadioGroup1;  // "Odobreno": 0 "NE", 1 "DA"
    TDBLookupComboBox *DBLCBClanak;
    TDBEdit *DBEIznos;
    // The articles already stored on decisions; the payments grid's rows; their total.
    TOCIQuery *QueryClanak, *QueryNovcanePomoci, *OCIQuery1;
    TDataSource *DSClanak, *DSNovcanePomoci;
    TDBGrid *DBGrid1;
    TEdit *EUkupno;    // "Ukupan iznos isplata"
    TBitBtn *Button2;  // "Unos isplata "
    TBitBtn *Button3;  // "IZLAZ"

    void FormCreate(TObject *Sender) override;
    void FormActivate(TObject *Sender) override;
    void DBNavigator1Click(TObject *Sender, TNavigateBtn Button) override;
    void RadioGroup1Click(TObject *Sender);
    void Button2Click(TObject *Sender);
    void Button3Click(TObject *Sender);

private:
    void gradi();
    void novaOdluka();
    // The current decision's approval, payments and total.
    void prikaziOdluku();
    void prikaziOdobreno();
    void prikaziIsplate();
    void prikaziUkupno();
    // The current decision's number (empty without one).
    String brojOdluke() const;
};

// The total as the window shows it: two decimals after a point, at least six characters.
String TekstUkupno(Currency ukupno);
