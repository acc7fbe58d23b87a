#pragma once
// "Sporne uplate doprinosa": the payments of RAS files that failed the import checks and were set
// aside when their file became a bank statement. One header per file (ras_sporno_head), its
// disputed payments below (ras_sporno_stavke), with the names beside the codes. The window only
// shows them: its navigators move and refresh, typing starts no edit.

#include "platform/ui/form.h"

class TDataSource;
class TDBEdit;
class TDBGrid;
class TEdit;
class TField;
class TFSDBNavigator;
class TGroupBox;
class TIsticanjeFokusa;
class TLabel;
class TOCIQuery;
class TWinControl;

class TUplatDop1Form : public TForm {
public:
    explicit TUplatDop1Form(TComponent *AOwner);
    ~TUplatDop1Form() override;

    // DMFinance's headers and the current header's payments.
    TOCIQuery *Zaglavlje() const;
    TOCIQuery *Stavke() const;

    TDataSource *DSIzvodHead, *DSStavkeIzvod;
    TFSDBNavigator *DBNavigator3, *DBNStavke2;

    // --- the header ---
    TDBEdit *DBSifOrgJed, *DBEBrIzvoda, *DBEDatumIzvoda, *DBEUplatniRacun, *DBENaTeret, *DBEUKorist;
    TDBEdit *DBEStavUkupno, *DBEStavUplate, *DBEStavIsplate;
    TEdit *EditOrgJed, *EditBanka;
    // --- the payments ---
    TDBEdit *DBSifObv, *DBENazivObv, *DBEPeriodOd, *DBEPeriodDo, *DBEPotrazuje, *DBEDuguje, *DBEPozNaBroj;
    TDBEdit *DBEVrstaPrihoda, *DBESifOpcina, *DBEBudzOrgan, *DBERacunObv;
    TEdit *EditObveznik, *EditOpcina, *EditBankaObv;
    TLabel *LabelBrojStavki;
    TDBGrid *DBGrid1;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);
    // Another header became current: its payments.
    void DBEBrIzvodaChange(TObject *Sender);
    void DSStavkeIzvodDataChange(TObject *Sender, TField *Field);
    void DBSifOrgJedChange(TObject *Sender);
    void DBEUplatniRacunChange(TObject *Sender);
    void DBSifObvChange(TObject *Sender);
    void DBESifOpcinaChange(TObject *Sender);
    void DBERacunObvChange(TObject *Sender);

private:
    void gradiZaglavlje();
    void gradiStavke();
    TDBEdit *polje(TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime, const char *kolona,
                   int left, int top, int width);
    TEdit *naziv(TWinControl *parent, const char *ime, int left, int top, int width);

    TIsticanjeFokusa *isticanje_;
};
