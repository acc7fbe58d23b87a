#pragma once
// "Spajanje konta": the pairing of a synthetic with an analytic account for a document kind and
// a side of the booking. The two side buttons show the current row's side and choose the side
// of the next new row; the two "..." buttons pick the codes. As the scheme's picker it lists
// only the pairings of one kind and side and hands back their joined codes.

#include "finance/KontniPlanForm.h"

class TDataSource;
class TDBEdit;
class TDBLookupComboBox;
class TField;
class TOCIQuery;
class TRadioButton;
class TSpeedButton;

class TKontSpajanjeForm : public TKontniPlanForm {
public:
    explicit TKontSpajanjeForm(TComponent *AOwner);

    TOCIQuery *QueryVrsteDok, *QueryVratiKonto;
    TDataSource *DSVrsteDok;
    TDBLookupComboBox *DBLCBVrstaDok;
    TDBEdit *DBEKontoSint, *DBEKontoAnalitik;
    TSpeedButton *SpdBtnKontoSint, *SpdBtnKontoAnalitik;
    TRadioButton *RBPotrazna, *RBDugovna;

    // Binds the window to the pairings of the kind on the side (1 credit, 0 debit).
    void PostaviIzborUparivanja(int strana, const String &vrsta);

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void SpdBtnKontoSintClick(TObject *Sender);
    void SpdBtnKontoAnalitikClick(TObject *Sender);
    void StranaMouseDown(int strana);
    void DSRedoviDataChange(TObject *Sender, TField *Field);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);

private:
    void stranaIzabrana(int strana);
};

// The pick of a pairing of the kind on the side (1 credit, 0 debit): on "Prihvati" `konta` gets
// the current row's synthetic code followed by its analytic code, otherwise it keeps its value.
void UparivanjeKontaIzbor(int strana, const String &vrsta, String &konta);
