/*
 * Joins one query to a read-only grid, a filter bar and a row counter, and reopens the query when
 * other rows are asked for. The constructor takes the query from the description and wires the
 * controls; FormCreate fills the field list and may do the first read. Rows are fetched in two
 * ways: ProcitajRedove binds parameters between closing and opening, filtriraj changes the filter
 * there. Neither touches the other's part, so a filter outlasts a fresh read. The counter's label
 * is written in IzvorDataChange, which runs on data changes and when a late count arrives.
 */
#include "shell/PregledSFilterom.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/FilterDat.h"
#include "shell/GradnjaFormi.h"

#include <utility>

// The description is kept by reference and read by handlers later on, so it must outlive the
// window.
TPregledSFilteromForm::TPregledSFilteromForm(TComponent *AOwner, const TOpisPregledaSFilterom &opis)
    : TIzborForm(AOwner, opis.Prozor), opis_(opis)
{
    Upit = opis.Upit(this);
    Upit->RecordCountMode = cmExactOnOpen;  // the counter counts the rows the filter lets through
    // over many rows the count takes seconds, the first page milliseconds: it is shown as it comes
    Upit->CountAside = true;
    // The count may come after Open has returned, when no row change is due to refresh the label,
    // so the handler is called by hand. A disabled source, or one showing another data set, is
    // skipped.
    Upit->OnRecordCountArrived = [this](TDataSet *upit) {
        if (Izvor->Enabled() && Izvor->DataSet() == upit)  // as a change of the rows shown would
            IzvorDataChange(nullptr, nullptr);
    };
    Izvor = NoviIzvor(this, opis.ImeIzvora, Upit, false);
    Izvor->SetEnabled(opis.IzvorUkljucen);
    Izvor->OnDataChange = [this](TObject *s, TField *f) { IzvorDataChange(s, f); };
    Prikazi(Izvor);

    gradiFilter();
    lblBrojSlogova = NovaLabela(this, NavigatorPanel, "Broj slogova: ", 320, 14, 78);
    stBrojslogova = NovaLabela(this, NavigatorPanel, "", 400, 14, 80);
    stBrojslogova->SetName("stBrojslogova");

    // The filter panel is created after the base window's own panels, so the Tab order from top to
    // bottom is set explicitly.
    FilterPanel->SetTabOrder(0);
    DBGrid1->SetTabOrder(1);
    NavigatorPanel->SetTabOrder(2);
    OKCancelPanel->SetTabOrder(3);
    // a module's query outlives the browse
    OnDestroy = [this, upit = Upit](TObject *) {
        // The count handler holds a pointer to this window; left on the query, it would run on a
        // destroyed form when a count came late.
        upit->CountAside = false;
        upit->OnRecordCountArrived = nullptr;
        ZatvoriDataSetove(this);
    };
}

// The bar of the pick windows, and "Datum od - do"; the browse reacts to the value and the
// toggle by reopening its query.
void TPregledSFilteromForm::gradiFilter()
{
    FilterPanel = NoviPanel(this, this, alTop, 46);
    FilterPanel->SetName("FilterPanel");
    filter_ = std::make_unique<TFilterPoPolju>(this, FilterPanel, false, [this](const std::function<bool()> &korak) {
        istici(false);
        const bool izabrano = korak();
        istici(true);
        return izabrano;
    });
    filter_->cmboPolje->SetHint("Izbor polja za pregled");
    filter_->cmboPolje->SetShowHint(true);
    filter_->spbtnFilter->Tag = opis_.TagFiltera;
    // The hints must be real strings, empty for none: the first character is read to decide
    // whether the hint is shown.
    for (auto [kontrola, hint] : {std::pair<TControl *, const char *>{filter_->editVrijednost, opis_.HintVrijednosti},
                                  {filter_->spbtnFilter, opis_.HintFiltera}}) {
        kontrola->SetHint(hint);
        kontrola->SetShowHint(*hint != 0);
    }
    filter_->cmboPolje->OnChange = [this](TObject *s) { cmboPoljeChange(s); };

    BtnDatOdDo = NovoDugme(this, FilterPanel, "Datum od - do", 506);
    BtnDatOdDo->SetName("BtnDatOdDo");
    BtnDatOdDo->SetTop(16);
    BtnDatOdDo->SetVisible(false);

    // Without these three handlers the bar merely holds the field and value for the window's own
    // search to read; choosing a field still goes through cmboPoljeChange.
    if (!opis_.FiltrirajOdmah)
        return;
    filter_->editVrijednost->OnChange = [this](TObject *s) { editVrijednostChange(s); };
    filter_->spbtnFilter->OnClick = [this](TObject *s) { spbtnFilterClick(s); };
    BtnDatOdDo->OnClick = [this](TObject *s) { BtnDatOdDoClick(s); };
}

TBitBtn *TPregledSFilteromForm::NovoTrazi(TWinControl *panel, const char *ime, int left, TNotifyEvent trazi)
{
    TBitBtn *dugme = NovoDugme(this, panel, "Traži", left);
    dugme->SetName(ime);
    if (panel == FilterPanel)
        dugme->SetTop(16);
    dugme->OnClick = std::move(trazi);
    return dugme;
}

// The database named by the query must be one FindDatabase can find, as its result is used
// directly.
bool TPregledSFilteromForm::Spojeno() const { return TOCIDatabase::FindDatabase(Upit->DatabaseName())->GetConnected(); }

TDataSet *TPregledSFilteromForm::Izabrano() const { return Izvor->Enabled() ? TIzborForm::Izabrano() : nullptr; }

// Without a connection this returns before the query is touched, so rows already on show stay
// there.
void TPregledSFilteromForm::ProcitajRedove(const std::function<void(TOCIQuery *upit)> &vezi)
{
    if (!Spojeno())
        return;
    Upit->Close();
    if (TOciParam *jezik = Upit->Params().FindParam("PARJEZIK"))
        jezik->SetAsInteger(UcitajJezik());
    // Runs after the language is bound, so the caller's step can also replace that value.
    if (vezi)
        vezi(Upit);
    Upit->Open();
    // A grid without columns of its own shows the query's, known only now.
    if (opis_.Prozor.Kolone.empty())
        filter_->PopuniPolja(DBGrid1);
}

void TPregledSFilteromForm::FormCreate(TObject *Sender)
{
    TIzborForm::FormCreate(Sender);
    // For a description without columns this finds none of the query's; ProcitajRedove fills the
    // list again after opening.
    filter_->PopuniPolja(DBGrid1);
    // Saved here and put back in FormClose, so the two handlers must stay paired.
    isticanjeIspod_ = Screen->OnActiveControlChange;
    Screen->OnActiveControlChange = nullptr;
    // With PriKreiranjuIAktiviranju the rows are read here and then again on each activation.
    if (opis_.Citanje != TCitanjeRedova::Nikad)
        ProcitajRedove();
}

void TPregledSFilteromForm::FormShow(TObject *Sender)
{
    if (filter_->cmboPolje->CanFocus())
        filter_->cmboPolje->SetFocus();
    TIzborForm::FormShow(Sender);
}

void TPregledSFilteromForm::FormActivate(TObject *Sender)
{
    TIzborForm::FormActivate(Sender);
    if (opis_.Citanje == TCitanjeRedova::PriKreiranjuIAktiviranju)
        ProcitajRedove();
}

void TPregledSFilteromForm::FormClose(TObject *Sender, TCloseAction &Action)
{
    TIzborForm::FormClose(Sender, Action);
    // Restored whatever Action the base handler has chosen.
    Screen->OnActiveControlChange = isticanjeIspod_;
}

// Choosing a field filters nothing yet.
void TPregledSFilteromForm::cmboPoljeChange(TObject *)
{
    PriPromjeniFiltera(TPromjenaFiltera::Polje);
    filter_->cmboPoljeChange();
    // Asked after the bar has reacted to the new field, since the date button's visibility tells
    // whether the field is a date.
    BtnDatOdDo->SetVisible(opis_.PeriodDatuma && filter_->spbtnDatum->Visible());
    // Lifts whatever limits the bar has put on the value box, so it has to follow the bar's own
    // handler. A maximum length of 0 means no limit.
    if (opis_.SlobodnaVrijednost) {
        filter_->editVrijednost->SetReadOnly(false);
        filter_->editVrijednost->SetMaxLength(0);
    }
}

void TPregledSFilteromForm::editVrijednostChange(TObject *)
{
    PriPromjeniFiltera(TPromjenaFiltera::Vrijednost);
    const String field = filter_->Polje();
    const String value = filter_->editVrijednost->Text();
    // An emptied value leaves the last filter in force.
    if (!Spojeno() || !filter_->spbtnFilter->Down() || value.IsEmpty() || field.IsEmpty())
        return;
    // With the toggle down, typing "Ana" letter by letter reopens the query three times: for "A",
    // "An" and "Ana".
    filtriraj(UvjetPregleda(field, filter_->TipPolja(), value, opis_.Tekst), true);
}

// Down: every row under an empty filter; up: every row unfiltered.
void TPregledSFilteromForm::spbtnFilterClick(TObject *)
{
    PriPromjeniFiltera(TPromjenaFiltera::Prekidac);
    // The value box is not read here: a value typed before the toggle went down starts to filter
    // at its next change.
    if (Spojeno())
        filtriraj(String(), filter_->spbtnFilter->Down());
}

void TPregledSFilteromForm::BtnDatOdDoClick(TObject *)
{
    if (!filter_->spbtnFilter->Down())
        return;
    TDateTime from = 0, to = 0;
    // The period is asked for first, and giving it up leaves the present filter in force. The
    // connection is tested last, so the answer is the one valid just before reopening.
    if (!IzaberiPeriod(from, to) || !filter_->DatumskoPolje() || !Spojeno())
        return;
    // The period replaces the condition made from a typed value; the two are not combined.
    filtriraj(UvjetPerioda(filter_->Polje(), from, to), true);
}

void TPregledSFilteromForm::IzvorDataChange(TObject *, TField *)
{
    // Counting under a filter walks the rows, and the walk tells the data source again.
    if (brojanje_)
        return;
    brojanje_ = true;
    try {
        // Blank while the query is closed or its count is still pending; OnRecordCountArrived
        // calls again with the number.
        stBrojslogova->SetCaption(Upit->Active() && !Upit->CountPending() ? IntToStr(Upit->RecordCount()) : String());
    } catch (...) {
        // Without this a failed count would leave the flag set, and the label would stop changing.
        brojanje_ = false;
        throw;
    }
    brojanje_ = false;
}

void TPregledSFilteromForm::filtriraj(const String &uvjet, bool filtrirano)
{
    Upit->DisableControls();
    try {
        Upit->Close();
        // Text and switch are both set while the query is closed, so one opening applies them
        // together.
        Upit->SetFilter(uvjet);
        Upit->SetFiltered(filtrirano);
        Upit->Open();
    } catch (...) {
        Upit->EnableControls();
        throw;
    }
    Upit->EnableControls();
}
