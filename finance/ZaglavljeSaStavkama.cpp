/*
 * Lets a document's items be edited in the header's own window, through a second navigator,
 * instead of in a separate item window. Saving an item is guarded at two levels: the navigator's
 * handler checks and posts explicitly, while handlers hooked onto the shared item query check,
 * complete and commit every post, including one caused by moving to another row. Header and items
 * exclude each other: the item navigator is off while the header is edited, and approval and
 * cancellation wait until neither is being edited. The hooks live from construction to
 * destruction, when the query's previous handlers return.
 */
#include "finance/ZaglavljeSaStavkama.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/SnimanjeUProzoru.h"
#include "platform/core/errors.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ProvjerePolja.h"

namespace {

const TButtonSet SamoPregled{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};

}  // namespace

TZaglavljeSaStavkamaForm::TZaglavljeSaStavkamaForm(TComponent *AOwner, const TOpisZaglavlja &zaglavlje,
                                                   const TOpisStavkiNaProzoru &stavke)
    : TZaglavljeDokumentaForm(AOwner, zaglavlje), stavke_(stavke)
{
    sakrij(Button5);  // the items are here, not in a window of their own
    StavkePanel = NoviPanel(this, this, alBottom, 44);
    NavigatorStavki = new TFSDBNavigator(this);
    NavigatorStavki->SetName(stavke.ImeNavigatora);
    NavigatorStavki->SetParent(StavkePanel);
    NavigatorStavki->SetAlign(alClient);
    NavigatorStavki->SetFlat(true);
    NavigatorStavki->SetLayout(blGlyphTop);
    NavigatorStavki->SetDataSource(DSUputnice);
    NavigatorStavki->Tag = 1;  // Shift with the navigator's keys
    NavigatorStavki->BeforeAction = [this](TObject *s, TNavigateBtn b) { NavigatorStavkiBeforeAction(s, b); };

    // These handlers have to call FormCreate and FormDestroy themselves, as stvori and unisti do.
    OnCreate = [this](TObject *s) { stvori(s); };
    OnDestroy = [this](TObject *s) { unisti(s); };
    DSUputnice->OnStateChange = [this](TObject *) { stanjeStavki(); };
    // The total is of the stored items: it is read again when the items move or are stored.
    DSUputnice->OnDataChange = [this](TObject *, TField *polje) {
        if (!polje)
            ProcitajUkupno();
    };

    // Every post of an item, the navigator's or a move's, is checked, completed and committed.
    TOCIQuery *s = Stavke();
    // The earlier handlers are kept both to be called first on each post and to be put back in
    // unisti.
    prijeSnimanja_ = s->BeforePost;
    nakonSnimanja_ = s->AfterPost;
    s->BeforePost = [this](TDataSet *d) {
        if (prijeSnimanja_)
            prijeSnimanja_(d);
        // Abort here stops the post silently and leaves the row in edit.
        if (!CheckFields2())
            Abort();
        // Noted now because after the post the state is no longer dsInsert, and AfterPost could
        // not tell a new item from a changed one.
        novaStavka_ = d->State() == dsInsert;
        if (novaStavka_)
            pripremiNovuStavku();
    };
    s->AfterPost = [this](TDataSet *d) {
        if (nakonSnimanja_)
            nakonSnimanja_(d);
        if (DataModule1->TMZozizoviv->InTransaction())
            DataModule1->TMZozizoviv->Commit();
        // The flag is cleared before the hook runs, so the hook never sees it still set.
        if (std::exchange(novaStavka_, false))
            novaStavkaSnimljena();
    };
}

void TZaglavljeSaStavkamaForm::stvori(TObject *Sender)
{
    try {
        FormCreate(Sender);
        // Offline only browsing is offered; online the rights on the named table decide, and with
        // no table named the navigator keeps the buttons it has.
        NavigatorStavki->SetVisibleButtons(!spojeno()            ? SamoPregled
                                           : stavke_.TabelaPrava ? GumbiPoPravima(stavke_.TabelaPrava)
                                                                 : NavigatorStavki->VisibleButtons());
    } catch (const Exception &e) {
        // EAbort is a silent stop and is passed on even when the description asks for opening
        // errors to be shown. After a shown error the window stays open, for browsing only.
        if (!stavke_.PrikaziGreskuOtvaranja || dynamic_cast<const EAbort *>(&e))
            throw;
        MessageDlg(e.Message, mtError, {mbOK});
        DBNavigator1->SetVisibleButtons(SamoPregled);
        NavigatorStavki->SetVisibleButtons(SamoPregled);
    }
    // Must follow FormCreate, which sets the family's own minimum size.
    SetMinTrackSize(stavke_.MinSirina, stavke_.MinVisina);
}

// The item set's handlers are given back before the family closes the window's data sets.
void TZaglavljeSaStavkamaForm::unisti(TObject *Sender)
{
    // The hooked handlers capture this window, so leaving them on the query would make a later
    // post call into a destroyed form.
    TOCIQuery *s = Stavke();
    s->BeforePost = prijeSnimanja_;
    s->AfterPost = nakonSnimanja_;
    FormDestroy(Sender);
}

void TZaglavljeSaStavkamaForm::upisiStavku()
{
    try {
        Stavke()->UpdateRecord();
    } catch (const Exception &) {
        // the item check tells what is wrong
    }
}

void TZaglavljeSaStavkamaForm::sakrij(TControl *kontrola)
{
    // A label is found by the control it gives focus to, so it disappears together with its box.
    kontrola->SetVisible(false);
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto *labela = dynamic_cast<TLabel *>(Components(i)); labela && labela->FocusControl() == kontrola)
            labela->SetVisible(false);
}

void TZaglavljeSaStavkamaForm::DSFaktZaglavljeStateChange(TObject *Sender)
{
    TZaglavljeDokumentaForm::DSFaktZaglavljeStateChange(Sender);
    // The state may change before the item navigator exists.
    if (!NavigatorStavki)
        return;
    NavigatorStavki->SetEnabled(!uUnosu(Zaglavlje()));
    stanjeStavki();
}

void TZaglavljeSaStavkamaForm::stanjeStavki()
{
    // The base class enables these buttons by the header's state alone; this narrows it, so an
    // item in edit also disables them.
    const bool moze = !uUnosu(Zaglavlje()) && !uUnosu(Stavke());
    Button1->SetEnabled(moze);
    BBStorno->SetEnabled(moze);
}

void TZaglavljeSaStavkamaForm::NavigatorStavkiBeforeAction(TObject *, TNavigateBtn Button)
{
    if ((Button == nbInsert || Button == nbDelete || Button == nbEdit) && DBCBLikvidiran->Checked()) {
        MessageDlg(PorukaLikvidiranDokument, mtInformation, {mbOK});
        Abort();
    }
    // With the switch on, Next pressed during an edit saves the item and does not move; with it
    // off, only Post is taken over, and a save caused by moving is checked in BeforePost.
    if (stavke_.SnimiPrijeDrugogDugmeta ? SnimaPrvo(Button, Stavke()) : Button == nbPost) {
        snimiStavku();
        Abort();
    }
    dugmeStavki(Button);
}

void TZaglavljeSaStavkamaForm::snimiStavku()
{
    if (!uUnosu(Stavke()))
        return;
    upisiStavku();
    // BeforePost checks again; checking here first keeps a refused item from reaching the save at
    // all.
    if (!CheckFields2())
        return;
    SnimiUProzoru([this] { Stavke()->Post(); }, stavke_.PorukaDuplikat, Stavke());
}
