#pragma once
// "Administrator operatera": the administrator creates operators (a database user and a row of
// korisnici), changes their passwords and data, deletes, locks and unlocks them, grants and
// withdraws their roles, and edits their menu rights as a tree of the main menu.
//
// Korisnici.cpp builds the window and follows the list, KorisniciAkcije.cpp the actions on the
// first page, KorisniciRole.cpp the roles, StabloOpcija.cpp the menu rights.

#include "platform/ui/form.h"

class EOCINativeError;
class TBitBtn;
class TButton;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class TEdit;
class TField;
class TFSDBNavigator;
class TImageList;
class TIsticanjeFokusa;
class TLabel;
class TListBox;
class TMenuItem;
class TOCIQuery;
class TPageControl;
class TPanel;
class TRadioButton;
class TTabSheet;
class TTreeNode;
class TTreeView;

class TKorisniciForm : public TForm {
public:
    explicit TKorisniciForm(TComponent *AOwner);

    // What the window is doing.
    enum TMod { mPregled = 0, mNoviOperater = 1, mPromjenaLozinke = 2, mPromjenaPodataka = 3 };

    TPageControl *PageControl1;
    // "Operateri"
    TTabSheet *TabSheet1;
    TDBGrid *DBGrid1;
    TFSDBNavigator *DBNavigator2;
    TLabel *LabelKorisnik, *LabelLozinka, *LabelPotvrda, *LabelImeIPrezime, *LabelOrgJedinica, *LabelNapomena,
        *LabelDatum;
    TEdit *EKorisnici;
    TEdit *EPassword;
    TEdit *EConPassword;
    TPanel *PanelRada;
    TRadioButton *RadioButton1;  // "Rad dozvoljen"
    TRadioButton *RadioButton2;  // "Rad zabranjen"
    TButton *Button1;            // locks or unlocks at once
    TDBEdit *DBEdit2;            // full name
    TDBEdit *DBEdit5;            // unit code
    TEdit *Edit1;                // unit name
    TDBRadioGroup *DBRadioGroup1;
    TDBEdit *DBEdit3;  // note
    TDBEdit *DBEdit4;  // creation time
    TBitBtn *BtnNewUser, *BtnPromjenaLoz, *BtnPromjenaPodat, *BtnBrisanjeKorisnika, *BtnPrihvati, *BtnOdustani;
    // "Pridružena prava"
    TTabSheet *TabSheet2;
    TDBEdit *DBEdit1;
    TFSDBNavigator *FSDBNavigator1;
    TDBGrid *DBGrid2;
    TLabel *LabelRole;
    TListBox *LBRole;
    TBitBtn *BtnDodajPravo, *BtnOduzmiPravo, *BtnOduzmiSvaPrava;
    // "Dozvoljene opcije"
    TTabSheet *TabSheet3;
    TDBEdit *DBEdit6;
    TFSDBNavigator *FSDBNavigator2;
    TTreeView *tvOpcije;
    TImageList *ImageList1;  // 0: not allowed, 1: allowed
    TBitBtn *btnLoad, *btnSave;

    TDataSource *DSUsers, *DSPodaci, *DSPridRole;
    TOCIQuery *QueryProm, *QueryDropUser, *QueryGrant, *QueryRevoke;
    TIsticanjeFokusa *Isticanje;

    TMod Mod = mPregled;
    // The menu-rights mask the tree is drawn from and saved into.
    String RadnaMaska;

    bool CheckFields(bool flag);
    void PostaviDugmad(bool editing);
    void PrikaziGresku(const EOCINativeError &error);
    void PopuniStabloOpcija();

    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void DSUsersDataChange(TObject *Sender, TField *Field);
    void DSPodaciDataChange(TObject *Sender, TField *Field);
    void DSPridRoleDataChange(TObject *Sender, TField *Field);
    void PageControl1Change(TObject *Sender);
    void DBEdit5Change(TObject *Sender);
    void BtnNewUserClick(TObject *Sender);
    void BtnPromjenaLozClick(TObject *Sender);
    void BtnPromjenaPodatClick(TObject *Sender);
    void BtnPrihvatiClick(TObject *Sender);
    void BtnOdustaniClick(TObject *Sender);
    void BtnBrisanjeKorisnikaClick(TObject *Sender);
    void Button1Click(TObject *Sender);
    void BtnDodajPravoClick(TObject *Sender);
    void BtnOduzmiPravoClick(TObject *Sender);
    void BtnOduzmiSvaPravaClick(TObject *Sender);
    void tvOpcijeClick(TObject *Sender);
    void btnLoadClick(TObject *Sender);
    void btnSaveClick(TObject *Sender);

private:
    // The window back from an action: the list follows again, the edits are read-only.
    void zavrsiAkciju();
    // After an error other than the server's: the action buttons come back, the action stays open.
    void vratiDugmad();
    void postaviPolja(bool novi, bool lozinka);
    // Runs the accepted action; false when a field check stopped it.
    bool prihvati();
    void noviOperater();
    // Withdraws the role of the current row of the operator's roles.
    void oduzmiTekucuRolu();
};
