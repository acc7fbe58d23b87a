#pragma once
// "Pregled zaduženja i uplata doprinosa za obveznike obračuna i uplate doprinosa": a payer's
// assessments (what the assessment run computed per year, month and basis) beside its
// contribution payments from bank statements, with the totals and the balance, paid minus
// assessed, green when nothing is owed and red otherwise. An empty search field sets no
// condition; the total paid is the sum of the payments the list shows.

#include "platform/ui/form.h"

class TButton;
class TComboBox;
class TDBEdit;
class TDBGrid;
class TDataSource;
class TEdit;
class TIsticanjeFokusa;
class TOCIQuery;
class TSpeedButton;

class TPregZaduz_UplataForm : public TForm {
public:
    explicit TPregZaduz_UplataForm(TComponent *AOwner);
    ~TPregZaduz_UplataForm() override;

    TOCIQuery *OCIQuery1;  // the assessments summed per payer, year, month and basis
    TOCIQuery *OCIQuery2;  // their total
    TOCIQuery *OCIQuery3;  // the payments
    TOCIQuery *OCIQuery4;  // their total
    TOCIQuery *QueryObveznik;
    TOCIQuery *QueryPrihodi;
    TDataSource *DataSource1, *DataSource2, *DataSource3, *DataSource4, *DSObveznik, *DSPrihodi;

    TEdit *Edit1;  // "Obveznik:"
    TSpeedButton *spbtnObveznik;
    TDBEdit *dbeNazivObveznika;
    TEdit *Edit4;  // "Za mjesec:", from ComboBox1
    TComboBox *ComboBox1;
    TEdit *Edit5;  // "Za godinu:", from ComboBox2
    TComboBox *ComboBox2;
    TEdit *Edit6;  // the two bases of the holder
    TSpeedButton *spbtnOsnovOsig;
    TEdit *Edit7;
    TSpeedButton *spbtnVrstaObv;
    TEdit *Edit2;  // payments from ...
    TEdit *Edit3;  // ... to
    TEdit *Edit8;  // "Vrsta prihoda:"
    TSpeedButton *spbtnPrihod;
    TDBEdit *dbeNazivPrihoda;
    TDBGrid *DBGrid1;  // assessments
    TDBGrid *DBGrid2;  // payments
    TDBEdit *dbeUkupnaObaveza;
    TDBEdit *dbeUkupnoUplaceno;
    TEdit *Edit9;  // "Stanje:"
    TButton *Button1;
    TButton *Button3;
    TButton *Button2;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);
    // The search: both lists and both totals read afresh, then the balance.
    void Button1Click(TObject *Sender);
    void Button2Click(TObject *Sender);
    // Empties the eight search fields; the month and year lists keep their choice.
    void Button3Click(TObject *Sender);
    void ComboBox1Change(TObject *Sender);
    void ComboBox2Change(TObject *Sender);
    // A change of the month or the year sets the payments' dates to that month or year.
    void Edit4Change(TObject *Sender);
    void Edit5Change(TObject *Sender);
    void Edit1Change(TObject *Sender);
    void Edit8Change(TObject *Sender);
    void spbtnObveznikClick(TObject *Sender);
    void spbtnOsnovOsigClick(TObject *Sender);
    void spbtnVrstaObvClick(TObject *Sender);
    void spbtnPrihodClick(TObject *Sender);

private:
    void datumiIzMjesecaIGodine(bool promjenaGodine);
    void osnovIzSifarnika(TEdit *polje);

    TIsticanjeFokusa *isticanje_;
};

// A new window on every call, for the payer and the current year, searched at once.
void PrikaziZaduzenjaIUplate(const String &obveznik);
