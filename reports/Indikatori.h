#pragma once
// "Indikatori": the stored values of the indicators (the latest of each kind, or all of them),
// and their generation, at most once a day per organisational unit, in three steps: the kinds
// are listed ("&Nove vrijednosti"), each kind's SQL computes its new value ("&Generiši", which
// "Prek&ini" stops between two kinds), and the values are stored per unit and day
// ("&Prihvati"). Until they are stored the new values live only in the list of kinds: a run that
// is stopped, refused with "P&oništi", ended by an error or left with the window leaves nothing
// behind, and "&Prihvati" writes the kinds' values and the stored values in one transaction.

#include "platform/ui/form.h"

class TBitBtn;
class TCheckBox;
class TDataSet;
class TDataSource;
class TDBGrid;
class TDBLookupComboBox;
class TIsticanjeFokusa;
class TOCIQuery;
class TPanel;
class TProgressBar;

class TIndikatoriForm : public TForm {
public:
    explicit TIndikatoriForm(TComponent *AOwner);
    ~TIndikatoriForm() override;

    // One entry per indicator name (its smallest kind).
    TOCIQuery *VInd;
    // Every kind, active or not, whose rows keep the new values until they are stored.
    TOCIQuery *IndGen;
    // One kind's SQL.
    TOCIQuery *TempGen;
    // The latest date of the unit's values of the kinds to be generated.
    TOCIQuery *ZadnjaGeneracija;
    TDataSource *DSIndik;
    TDataSource *DSVInd;
    TDataSource *DSIndGen;

    TPanel *ListaPanel;
    TDBGrid *DBGrid1;
    TCheckBox *CheckBox2;  // "Samo &zadnja vrijednost"
    TCheckBox *CheckBox1;  // "&Izaberi indikator"
    TDBLookupComboBox *dbcboVInd;
    TBitBtn *btnGenerisi;
    TBitBtn *btnVrsteind;
    TPanel *GenPanel;
    TDBGrid *DBGrid2;
    TProgressBar *ProgressBar1;
    TBitBtn *Button2;  // "&Generiši"
    TBitBtn *btnPrekini;
    TBitBtn *btnPrihvat;
    TBitBtn *Button1;  // "P&oništi"

    // A generation loop runs; a cancellation was asked for.
    bool GenerisanjeUToku = false;
    bool ZahtjevZaPrekid = false;

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void CheckBox1Click(TObject *Sender);
    void CheckBox2Click(TObject *Sender);
    void dbcboVIndKeyUp(TObject *Sender, WORD &Key, TShiftState Shift);
    void btnGenerisiClick(TObject *Sender);
    void btnVrsteindClick(TObject *Sender);
    void Button2Click(TObject *Sender);
    void btnPrekiniClick(TObject *Sender);
    void btnPrihvatClick(TObject *Sender);
    void Button1Click(TObject *Sender);

private:
    // The chosen indicator's rows only, while "&Izaberi indikator" is ticked.
    void filtriraj(TDataSet *dataSet);
    // True when a value of the kinds to be generated is dated today already (or later).
    bool generisanoDanas();
    // Each kind's SQL into its row, until the last kind or a cancellation.
    void generisi();
    // The computed values and a stored value of each kind, in one transaction.
    void upisi();
    // The list again; new values not stored are dropped.
    void naListu();

    TIsticanjeFokusa *isticanje_;
};
