#pragma once
// "Administrator privilegija nad tabelama": the administrator creates and drops roles (the
// roles he holds with the admin option) and grants a role, or revokes from it, INSERT, DELETE
// or UPDATE on a table of the schema DEVELOPER. Table rights go to roles, never to operators.

#include "platform/ui/form.h"

class TBitBtn;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TField;
class TFSDBNavigator;
class TIsticanjeFokusa;
class TLabel;
class TListBox;
class TOCIQuery;
class TPanel;

class TAdminRole : public TForm {
public:
    explicit TAdminRole(TComponent *AOwner);

    TPanel *PanelRola;
    TLabel *LabelRola;
    TDBEdit *DBEdit1;
    TFSDBNavigator *FSDBNavigator1;
    TBitBtn *BtnNovRola, *BtnObrisiRolu;
    TPanel *PanelTabele;
    TDBGrid *DBGrid1;
    TPanel *PanelPrivilegija;
    TLabel *LabelPrivilegija;
    TListBox *LBPrivilegija;
    TPanel *Panel9;
    TPanel *PDugmadi;
    TBitBtn *BtnDodajPravo, *BtnOduzmiPravo;
    TPanel *PanelPridruzene;
    TDBGrid *DBGrid2;
    TDataSource *DSSveRole, *DSobjekti, *DSPridPriv;
    TOCIQuery *QueryPridruzivanje;
    TOCIQuery *QueryNewRole;
    TIsticanjeFokusa *Isticanje;

    void FormCreate(TObject *Sender);
    void FormResize(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void DSSveRoleDataChange(TObject *Sender, TField *Field);
    void DSPridPrivDataChange(TObject *Sender, TField *Field);
    void BtnNovRolaClick(TObject *Sender);
    void BtnObrisiRoluClick(TObject *Sender);
    void BtnDodajPravoClick(TObject *Sender);
    void BtnOduzmiPravoClick(TObject *Sender);

private:
    String tekucaRola() const;
};
