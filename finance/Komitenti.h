#pragma once
// The client register "Komitenti": one client at a time under the navigator, with its country's
// name, the list of its transaction accounts and the button that opens a new account for it.

#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TOCIQuery;
class TPanel;
class TSpeedButton;

class TKontoKomitent : public TForm {
public:
    explicit TKontoKomitent(TComponent *AOwner);
    ~TKontoKomitent() override;

    TDataSource *DSKomitent, *DSBrojSlogova, *DSTransRacun, *DSDrzave;
    // The window's own: the client's accounts, its country's name, and the count of all clients.
    TOCIQuery *QueryTransRacun, *QueryDrzave, *QueryKomitent;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TPanel *PodaciPanel;
    TDBEdit *DBESifraKom, *DBENaziv, *DBEAdresa, *DBEGrad, *DBESifDrzave, *DBEDrzava, *DBETelefon;
    TDBCheckBox *DBCheckBox1;
    TDBLookupComboBox *DBLCBTransRacun;
    TSpeedButton *SpdBtnKomit, *SpeedButton8, *SpeedButton1;

    TDataSet *Komitenti() const;

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    bool CheckFields();
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DBNavigator1Click(TObject *Sender, TNavigateBtn Button);
    void DSKomitentStateChange(TObject *Sender);
    void DBESifraKomChange(TObject *Sender);
    void DBESifDrzaveChange(TObject *Sender);
    void SpeedButton8Click(TObject *Sender);
    void SpeedButton1Click(TObject *Sender);
    void SpdBtnKomitClick(TObject *Sender);

private:
    TDBEdit *polje(const char *labela, const char *ime, const char *kolona, int top, int width, int left = 150);
    TSpeedButton *dugme(const char *ime, const char *hint, int left, int top, int tag);

    TIsticanjeFokusa *isticanje_;
};
