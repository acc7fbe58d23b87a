#pragma once
// "Prijava/Promjena osiguranika": the quick registration that the medical documents' windows open
// from their JMBG field (BrzaPrijavaOsiguranika). The clerk adds a person the fund does not know
// yet, or corrects one, and gives him one registration without leaving his own window; the
// person's data come from the second database "js" (PrijaveJS), where he may already be insured.
// Everything it writes goes to the main database: the person and his row commit together.

#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

class TBitBtn;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBLookupComboBox;
class TDBNavigator;
class TIsticanjeFokusa;
class TOCIDatabase;
class TOCIQuery;

class TFormPrijava : public TForm {
public:
    explicit TFormPrijava(TComponent *AOwner);
    ~TFormPrijava() override;

    TOCIQuery *QueryOsiguranici;
    TOCIQuery *QueryTrajanje_osiguranja;
    TOCIQuery *QueryMjesto;
    TOCIQuery *QueryKanton;
    TOCIQuery *OCIQueryTraziObveznika;
    TOCIDatabase *PrijaveJS;
    TOCIQuery *QueryJS;
    TDataSource *DataSource1;
    TDataSource *DataSource2;
    TDataSource *DataSource3;
    TDataSource *DataSourceMjesto;
    TDataSource *DataSourceKanton;

    TDBNavigator *DBNavigator1;
    TDBEdit *JMBG;
    TDBEdit *Prezime;
    TDBEdit *Ime;
    TDBEdit *Adresa;
    TDBLookupComboBox *DBLookupComboBox1;
    TDBLookupComboBox *DBLookupComboBox2;
    TDBEdit *DBEdit1;
    TBitBtn *Button1;

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void Button1Click(TObject *Sender);
    void DBNavigator1Click(TObject *Sender, TNavigateBtn Button);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DataSource1StateChange(TObject *Sender);
    void QueryOsiguraniciAfterPost(TDataSet *DataSet);
    void JMBGKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void JMBGChange(TObject *Sender);
    void JMBGExit(TObject *Sender);
    void DBLookupComboBox1Exit(TObject *Sender);

private:
    // The person row and, when he has no registration in force, a row of his own, in one
    // transaction; a failure rolls both back, puts the person back as the clerk left him and
    // is raised again.
    void prihvati();
    void ponisti();
    // The person's fixed values while he is being entered.
    void postaviNovuOsobu();
    void urediIzvore(bool uredjivanje);
    bool imaPrijavuNaSnazi();
    void upisiPrijavu();
    // The registration row's payer, and the one the post will write.
    void postaviObveznika(const String &obveznik);

    TIsticanjeFokusa *isticanje_;
    bool jmbgKucan_ = false;
    bool aktiviran_ = false;
    bool citanjeJS_ = false;
    String zapamceniObveznik_;
    String zapamceniJMBG_;
};

extern TFormPrijava *FormPrijava;
