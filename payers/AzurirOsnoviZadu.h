#pragma once
// "Ažuriranje osnovica i obaveze uplate po min. osnovicama": the minimum contribution base per
// year, month and insurance basis, and the assessment run that computes from them, in the
// database, what every payer owes. Only the schema owner DEVELOPER edits bases and starts the
// run; every other operator looks, and may sort the list by a column title. Two criteria of the
// search panel narrow the rows already read (AzurirOsnoviZaduPretraga.cpp).

#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

class TBitBtn;
class TColumn;
class TComboBox;
class TDBEdit;
class TDBGrid;
class TDBText;
class TDataSet;
class TDataSource;
class TEdit;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TOCIQuery;
class TOCIStoredProc;
class TPanel;
class TSpeedButton;

class TAzurirOsnoviZaduForm : public TForm {
public:
    explicit TAzurirOsnoviZaduForm(TComponent *AOwner);
    ~TAzurirOsnoviZaduForm() override;

    TOCIQuery *QueryOsnovice;
    TOCIQuery *QueryOsnoviceBrojac;
    TOCIQuery *QueryOsnov;
    TOCIStoredProc *PokreniProceduru;
    TDataSource *DataSource1;  // the bases
    TDataSource *DataSource2;  // their count
    TDataSource *DataSource3;  // the name of the basis typed

    TPanel *KomandePanel;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TPanel *UnosPanel;
    TDBEdit *GodinaEdBox;
    TDBEdit *MjesecEdBox;
    TDBEdit *OsnovEdBox;
    TSpeedButton *spbtnOsnovosiguranja;
    TDBEdit *NazivOsnovaEdBox;
    TDBEdit *IznosEdBox;
    TDBEdit *NapomenaEdBox;
    TBitBtn *Button1;
    TPanel *PretragaPanel;
    TSpeedButton *spbtnFilter;
    TComboBox *CmboPolje;
    TEdit *editVrijednost;
    TComboBox *cmboPolje1;
    TEdit *editVrijednost1;
    TPanel *TabelaPanel;
    TDBGrid *DBGrid1;
    TDBText *BrojSlogovaLbl;
    TPanel *OKCancelPanel;
    TPanel *LeteciPanel;
    TBitBtn *btnOK;
    TBitBtn *btnCancel;
    TPanel *PanelIzlaz;
    TBitBtn *ButtonIzlaz;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);
    void FormResize(TObject *Sender);
    void ButtonIzlazClick(TObject *Sender);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DataSource1StateChange(TObject *Sender);
    void QueryOsnoviceAfterPost(TDataSet *DataSet);
    void OsnovEdBoxChange(TObject *Sender);
    void spbtnOsnovosiguranjaClick(TObject *Sender);
    void Button1Click(TObject *Sender);
    void DBGrid1TitleClick(TColumn *Column);
    // The entry's checks in order; false after the first failure, told with the focus on its
    // field. A text that is no number at all in the amount raises the conversion error.
    bool ProvjeriUnosOsnovice();

    // --- the search panel (AzurirOsnoviZaduPretraga.cpp) ---
    void spbtnFilterClick(TObject *Sender);
    void CmboPoljeChange(TObject *Sender);
    void cmboPolje1Change(TObject *Sender);
    void editVrijednostChange(TObject *Sender);
    void editVrijednost1Change(TObject *Sender);

    // The opening's steps after the window is created: the basis name in the operator's
    // language, the lists read, the buttons by the operator.
    void Pripremi();

private:
    bool developer() const;
    // Saves the row being entered; false, the row still in entry, when it is refused.
    bool sacuvaj();
    // Both field lists back to "- Izaberi polje -".
    void bezPolja();
    // The criterion's value changed: its condition rebuilt and the filter joined anew.
    void primijeniKriterij(TComboBox *polje, TEdit *vrijednost, String &uvjet);

    TIsticanjeFokusa *isticanje_;
    String uvjet_;   // of the first criterion, as last built
    String uvjet1_;  // of the second
};

// Opens the window as a child; false, showing nothing, when it is open already or the session
// is not connected.
bool PrikaziAzuriranjeOsnovica();
