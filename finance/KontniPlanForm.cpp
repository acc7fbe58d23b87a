/*
 * Builds the frame of the account windows and holds the helpers for their navigator, kind list,
 * keys and commits. One window class has two lives, told apart by its form style: an MDI child
 * frees itself on closing, while a picker, after PostaviIzbor, outlives its closing until Izabrano
 * has read the chosen row. The helpers that save share the one transaction TMZozizoviv, so a
 * commit for one window also commits what others have pending in it.
 */
#include "finance/KontniPlanForm.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciSequence.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/dbui/db_navigator.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"

namespace {

constexpr int VisinaNavigatora = 34;
constexpr int VisinaDna = 68;

}  // namespace

TKontniPlanForm::TKontniPlanForm(TComponent *AOwner, const char *ime, const String &naslov, int sirina, int visina,
                                 const char *poljeIzbora)
    : TForm(AOwner), poljeIzbora_(poljeIzbora)
{
    ImenujProzor(this, ime);
    SetCaption(naslov);
    SetFormStyle(fsMDIChild);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(sirina);
    SetClientHeight(visina);

    DSRedovi = NoviIzvor(this, "DSRedovi", nullptr, true);

    DBNavigator1 = NoviNavigator(this, this, DSRedovi);
    // The start position of 34 places the entry panel under the navigator panel, as both are
    // aligned to the top. Its height is 0 until the derived window sets one.
    UnosPanel = NoviPanel(this, this, alTop, 0, VisinaNavigatora);

    DnoPanel = NoviPanel(this, this, alBottom, VisinaDna);
    NovaLabela(this, DnoPanel, "Broj slogova: ####", 8, 10, 140);
    // The three buttons stand 96 apart, counted from the right edge: in a window 560 wide they
    // start at 268, 364 and 460.
    btnExport = NovoDugme(this, DnoPanel, "Export", sirina - 3 * 96 - 4);
    btnImport = NovoDugme(this, DnoPanel, "Import", sirina - 2 * 96 - 4);
    btnIzvjestaji = NovoDugme(this, DnoPanel, "Izvještaji", sirina - 96 - 4);
    // The pair sits around the middle, at 184 and 284 for a width of 560. OnResize repeats the
    // same two formulas, so a change here belongs there too.
    btnPrihvati = NovoDugme(this, DnoPanel, "Prihvati", sirina / 2 - 96);
    btnPonisti = NovoDugme(this, DnoPanel, "Poništi", sirina / 2 + 4);
    for (TBitBtn *dugme : {btnPrihvati, btnPonisti})
        dugme->SetTop(36);

    DBGrid1 = NovaTabela(this, this, DSRedovi, {});
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetAlign(alClient);

    btnPrihvati->OnClick = [this](TObject *s) { btnPrihvatiClick(s); };
    btnPonisti->OnClick = [this](TObject *) { Close(); };
    OnResize = [this](TObject *) {
        btnPrihvati->SetLeft(ClientWidth() / 2 - 96);
        btnPonisti->SetLeft(ClientWidth() / 2 + 4);
    };
    // A picker must not free itself: IzborKontnogPlana still reads the row after ShowModal and
    // then deletes the form through its unique_ptr.
    OnClose = [this](TObject *, TCloseAction &Action) {
        if (!UIzboru())
            Action = caFree;
    };
}

TDataSet *TKontniPlanForm::Redovi() const { return DSRedovi->DataSet(); }

void TKontniPlanForm::PostaviIzbor()
{
    // The change of style is also what makes UIzboru() true, and with it the behaviour of
    // "Prihvati" and of OnClose. The form is hidden because ShowModal shows it itself.
    SetFormStyle(fsNormal);
    SetVisible(false);
    SetPosition(poScreenCenter);
}

bool TKontniPlanForm::Izabrano(String &vrijednost) const
{
    TDataSet *redovi = Redovi();
    // With no data set, a closed one or no rows there is nothing to hand back, and vrijednost
    // stays unchanged.
    if (!redovi || !redovi->Active() || redovi->IsEmpty())
        return false;
    vrijednost = redovi->FieldByName(poljeIzbora_)->AsString();
    return true;
}

void TKontniPlanForm::NovaKolona(const char *polje, const String &naslov, int sirina)
{
    TColumn *kolona = DBGrid1->Columns()->Add();
    if (polje)
        kolona->SetFieldName(polje);
    kolona->Title()->SetCaption(naslov);
    kolona->SetWidth(sirina);
}

void TKontniPlanForm::btnPrihvatiClick(TObject *)
{
    // mrOk ends the modal loop and tells IzborKontnogPlana to take the row. "Poništi" only closes,
    // so the caller keeps its value.
    if (UIzboru())
        SetModalResult(mrOk);
    else
        Close();
}

void ImenujProzor(TForm *forma, const String &ime)
{
    String slobodno = ime;
    // Component names must be unique within one owner: the first window is KontoSint, the next
    // KontoSint_1, then KontoSint_2. A form without an owner takes the name as it is.
    for (int i = 1; forma->Owner() && forma->Owner()->FindComponent(slobodno); ++i)
        slobodno = ime + "_" + IntToStr(i);
    forma->SetName(slobodno);
}

TDBNavigator *NoviNavigator(TComponent *owner, TWinControl *parent, TDataSource *redovi)
{
    auto *navigator = new TDBNavigator(owner);
    navigator->SetName("DBNavigator1");
    navigator->SetParent(NoviPanel(owner, parent, alTop, VisinaNavigatora, 0));
    navigator->SetBounds(8, 5, 240, 25);
    navigator->SetDataSource(redovi);
    return navigator;
}

TDBLookupComboBox *NovaVrstaDokumenta(TComponent *owner, TWinControl *parent, TDataSource *redovi, TDataSource *vrste)
{
    auto *vrsta = new TDBLookupComboBox(owner);
    vrsta->SetName("DBLCBVrstaDok");
    vrsta->SetParent(parent);
    vrsta->SetBounds(150, 8, 250, 21);
    // The row stores dokv_id in vrstedok_dokv_id, while the user sees and picks dokv_naziv from
    // the list.
    vrsta->SetDataSource(redovi);
    vrsta->SetDataField("vrstedok_dokv_id");
    vrsta->SetListSource(vrste);
    vrsta->SetKeyField("dokv_id");
    vrsta->SetListField("dokv_naziv");
    NovaLabela(owner, parent, "Vrsta dokumenta", 8, 11, 138)->SetFocusControl(vrsta);
    return vrsta;
}

void PrijeAkcijeSKljucem(TNavigateBtn Button, TDataSet *redovi, TOCISequence *sekvenca, const char *kljuc,
                         TDBGrid *tabela, TWinControl *fokus)
{
    if (tabela->Focused() && fokus->CanFocus())
        fokus->SetFocus();
    if (Button != nbPost)
        return;
    if (redovi->State() == dsInsert) {
        // The key has to be in the row before Post, and the commit follows Post so that it covers
        // the new row. If Post raises an exception, neither the commit nor Abort is reached. Abort
        // raises the silent exception that keeps the navigator from posting the same row again, so
        // nothing may be added after it.
        redovi->FieldByName(kljuc)->SetAsFloat(sekvenca->GetNextValue());
        sekvenca->Refresh();
        redovi->Post();
        DataModule1->TMZozizoviv->Commit();
        Abort();
    }
    DataModule1->TMZozizoviv->Commit();
}

void OtvoriSaVrstama(TDataSource *redovi, TDataSource *vrste)
{
    // Without a connection the data sets are not opened, but the sources are still enabled.
    if (DataModule1->DBZozizoviv->GetConnected())
        for (TDataSource *izvor : {redovi, vrste})
            izvor->DataSet()->Open();
    for (TDataSource *izvor : {redovi, vrste})
        izvor->SetEnabled(true);
}

void PotvrdiNakon(TNavigateBtn Button, TButtonSet dugmad)
{
    if (dugmad.Contains(Button))
        DataModule1->TMZozizoviv->Commit();
}
