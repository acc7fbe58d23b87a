/*
 * Builds an MDI child window in which a navigator, an entry panel and a grid work on one data
 * source over the finance module's QueryAutoKnj. Those rows are shared with other open windows of
 * this class, while the list of document kinds is the window's own query. The constructor creates
 * the controls and wires the events, FormCreate opens the data, and the two pick buttons write
 * chosen accounts into the current row. DMFinance must exist before the window is constructed,
 * since its data set is attached there.
 */
#include "finance/AutoKnjiz.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/KontSpajanje.h"
#include "finance/KontniPlanForm.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/dbui/db_navigator.h"
#include "platform/ui/app.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

namespace {

// Another scheme window still shows the module's rows.
bool drugiProzorSeme(const TAutoKnjizForm *ovaj)
{
    // The window itself is skipped by address, so it does not count even while Screen still lists
    // it. With two windows open, closing the first finds the second and gives true; closing the
    // second gives false.
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i) != ovaj && dynamic_cast<TAutoKnjizForm *>(Screen->Forms(i)))
            return true;
    return false;
}

}  // namespace

TAutoKnjizForm::TAutoKnjizForm(TComponent *AOwner) : TForm(AOwner)
{
    ImenujProzor(this, "AutoKnjizForm");
    SetCaption("Uparivanje kontnog plana za auto knjiženje");
    SetFormStyle(fsMDIChild);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(600);
    SetClientHeight(400);

    QueryVrsteDok = NoviUpit(this, "QueryVrsteDok", {"select dokv_naziv, dokv_id from vrstedok"});
    DSVrsteDok = NoviIzvor(this, "DSVrsteDok", QueryVrsteDok, true);
    // The source belongs to this window but the data set to the module, so windows open at once
    // share one current row.
    DSAutoKnj = NoviIzvor(this, "DSAutoKnj", DMFinance->QueryAutoKnj, true);

    DBNavigator1 = NoviNavigator(this, this, DSAutoKnj);

    TPanel *unos = NoviPanel(this, this, alTop, 92, 34);
    DBLCBVrstaDok = NovaVrstaDokumenta(this, unos, DSAutoKnj, DSVrsteDok);
    DBEKontoPot = NovoPolje(this, unos, "DBEKontoPot", DSAutoKnj, "auto_pot", 150, 36, 120);
    NovaLabela(this, unos, "Konto potražni", 8, 39, 138)->SetFocusControl(DBEKontoPot);
    SpdBtnKontoPot = DugmeIzbora(this, unos, "Izbor potražnog konta", 272, 36, 0, "SpdBtnKontoPot");
    DBEKontoDug = NovoPolje(this, unos, "DBEKontoDug", DSAutoKnj, "Auto_dug", 150, 62, 120);
    NovaLabela(this, unos, "Konto dugovni", 8, 65, 138)->SetFocusControl(DBEKontoDug);
    SpdBtnKontoDug = DugmeIzbora(this, unos, "Izbor dugovnog konta", 272, 62, 0, "SpdBtnKontoDug");

    DBGrid1 = NovaTabela(this, this, DSAutoKnj,
                         {{"auto_id", "Redni broj", 70},
                          {"vrstedok_dokv_id", "Vrsta dokumenta", 100},
                          {"auto_pot", "Konto potražni", 100},
                          {"auto_dug", "Konto dugovni", 100},
                          {"sysdatum", "Vrijeme zadnje promjene", 150}});
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetAlign(alClient);

    SpdBtnKontoPot->OnClick = [this](TObject *s) { SpdBtnKontoPotClick(s); };
    SpdBtnKontoDug->OnClick = [this](TObject *s) { SpdBtnKontoDugClick(s); };
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    DBNavigator1->OnClick = [](TObject *, TNavigateBtn b) { PotvrdiNakon(b, {nbDelete}); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    // caFree has the form destroyed on closing, which is what brings FormDestroy and its closing
    // of the queries.
    OnClose = [](TObject *, TCloseAction &Action) { Action = caFree; };
}

TDataSet *TAutoKnjizForm::Redovi() const { return DMFinance->QueryAutoKnj; }

void TAutoKnjizForm::FormCreate(TObject *) { OtvoriSaVrstama(DSAutoKnj, DSVrsteDok); }

// Closing the module's scheme under another open scheme window would drop the row it is
// entering, so the last window closes it.
void TAutoKnjizForm::FormDestroy(TObject *)
{
    if (!drugiProzorSeme(this))
        Redovi()->Close();
    QueryVrsteDok->Close();
    // The module's rows may stay open for another window, so this window's source stops following
    // them here.
    DSAutoKnj->SetEnabled(false);
    DSVrsteDok->SetEnabled(false);
}

// The kind is read from the row's field, not from the combo box, so it must already be in the row
// when the button is pressed.
void TAutoKnjizForm::izaberiKonta(int strana, const char *polje)
{
    String konta;
    UparivanjeKontaIzbor(strana, Redovi()->FieldByName("vrstedok_dokv_id")->AsString(), konta);
    Redovi()->FieldByName(polje)->SetAsString(konta);
}

// Side 1 is the credit account, side 0 the debit one. The edit binds "auto_pot" and this asks for
// "Auto_Pot", so the field lookup must not mind case.
void TAutoKnjizForm::SpdBtnKontoPotClick(TObject *) { izaberiKonta(1, "Auto_Pot"); }

void TAutoKnjizForm::SpdBtnKontoDugClick(TObject *) { izaberiKonta(0, "Auto_Dug"); }

void TAutoKnjizForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    // The entry panel has no control for auto_id; the key field and its sequence are handed over
    // together here, before the navigator acts.
    PrijeAkcijeSKljucem(Button, Redovi(), DMFinance->SeqAutoKnjizenja, "auto_id", DBGrid1, DBLCBVrstaDok);
}
