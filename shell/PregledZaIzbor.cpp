/*
 * Puts two queries from a description, a list and its counter, into one pick window. The
 * constructor binds each to a data source of its own and builds the filter bar, the counter panel
 * and, if the description has a caption for it, a check box. Neither query is opened here; a step
 * given to uListuIBrojac reaches both, which keeps the count in line with the rows. For
 * descriptions that ask for it, the list's data source is switched on and off with the window's
 * activation.
 */
#include "shell/PregledZaIzbor.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"

namespace {

TLabel *labela(TComponent *owner, TWinControl *parent, const char *caption, int left, int top, int width)
{
    auto *label = new TLabel(owner);
    label->SetParent(parent);
    label->SetCaption(caption);
    label->SetBounds(left, top, width, 16);
    return label;
}

}  // namespace

// The description is kept by reference and must outlive the window. Its Lista and Brojac are
// called here, so both queries have to be obtainable by now.
TPregledZaIzborForm::TPregledZaIzborForm(TComponent *AOwner, const TOpisPregleda &opis)
    : TIzborForm(AOwner, opis.Prozor), opis_(opis)
{
    DSPregled = new TDataSource(this);
    DSPregled->SetName("DSPregled");
    DSPregled->SetDataSet(opis.Lista());
    DSBrojSlogova = new TDataSource(this);
    DSBrojSlogova->SetName("DSBrojSlogova");
    DSBrojSlogova->SetDataSet(opis.Brojac());
    Prikazi(DSPregled);

    gradiFilter();
    gradiBrojac();
    FilterPanel->SetTabOrder(0);
    DBGrid1->SetTabOrder(1);
    NavigatorPanel->SetTabOrder(2);
    OKCancelPanel->SetTabOrder(3);
}

// The filter bar on top: field, value, the toggle and the calendar for a date field.
void TPregledZaIzborForm::gradiFilter()
{
    FilterPanel = NoviPanel(this, this, alTop, 46);
    FilterPanel->SetName("FilterPanel");
    filter_ = std::make_unique<TFilterPoPolju>(this, FilterPanel, true, [this](const std::function<bool()> &korak) {
        istici(false);
        const bool izabrano = korak();
        istici(true);
        return izabrano;
    });
    // Copies of the bar's pointers: filter_ is private, and derived windows and callers reach the
    // controls through these.
    lblPolje = filter_->lblPolje;
    cmboPolje = filter_->cmboPolje;
    lblVrijednost = filter_->lblVrijednost;
    editVrijednost = filter_->editVrijednost;
    spbtnFilter = filter_->spbtnFilter;
    spbtnDatum = filter_->spbtnDatum;
}

// The record counter between OK/Cancel and the navigator, and the check box beside the
// navigator.
void TPregledZaIzborForm::gradiBrojac()
{
    BrojSlogovaPanel = NoviPanel(this, this, alBottom, 20);
    BrojSlogovaPanel->SetName("BrojSlogovaPanel");
    BrojSlogovaPanel->SetBevelOuter(bvNone);
    NavigatorPanel->SetTop(0);  // back above the counter
    BrojSlogovaNaslov = labela(this, BrojSlogovaPanel, opis_.NaslovBrojaca, 8, 3, 84);
    BrojSlogovaLbl = new TDBText(this);
    BrojSlogovaLbl->SetName("BrojSlogovaLbl");
    BrojSlogovaLbl->SetParent(BrojSlogovaPanel);
    BrojSlogovaLbl->SetBounds(94, 3, 80, 16);
    BrojSlogovaLbl->SetDataSource(DSBrojSlogova);
    // The counter query must return a column of this name.
    BrojSlogovaLbl->SetDataField("brojslogova");

    // With an empty caption CheckBox1 stays null, so code shared by several windows has to test it
    // first.
    if (opis_.NaslovKvacice[0]) {
        CheckBox1 = new TCheckBox(this);
        CheckBox1->SetName("CheckBox1");
        CheckBox1->SetParent(NavigatorPanel);
        CheckBox1->SetBounds(304, 13, 300, 20);
        CheckBox1->SetCaption(opis_.NaslovKvacice);
        CheckBox1->SetHint(opis_.HintKvacice);
        CheckBox1->SetShowHint(opis_.HintKvacice[0] != 0);
        CheckBox1->SetChecked(true);  // before its handler: the pick routine decides the first list
        CheckBox1->OnClick = [this](TObject *s) { CheckBox1Click(s); };
    }
}

// Read from the data source, not the description, so it is the data set the grid is bound to now.
TDataSet *TPregledZaIzborForm::Lista() const { return DSPregled->DataSet(); }

void TPregledZaIzborForm::FormCreate(TObject *Sender)
{
    TIzborForm::FormCreate(Sender);
    filter_->PopuniPolja(DBGrid1);
}

void TPregledZaIzborForm::FormShow(TObject *Sender)
{
    if (opis_.FokusNaPoljeIzvorDokJeAktivan && cmboPolje->CanFocus())
        cmboPolje->SetFocus();
    TIzborForm::FormShow(Sender);
}

void TPregledZaIzborForm::FormActivate(TObject *Sender)
{
    // Enabled before the base handler, which thus finds the list connected. FormDeactivate goes
    // the other way round: base handler first, then the source is disabled. In between activations
    // the list can move without the grid following.
    if (opis_.FokusNaPoljeIzvorDokJeAktivan)
        DSPregled->SetEnabled(true);
    TIzborForm::FormActivate(Sender);
}

void TPregledZaIzborForm::FormDeactivate(TObject *Sender)
{
    TIzborForm::FormDeactivate(Sender);
    if (opis_.FokusNaPoljeIzvorDokJeAktivan)
        DSPregled->SetEnabled(false);
}

namespace pregled {

void uListuIBrojac(const TOpisPregleda &opis, const std::function<void(TOCIQuery *upit)> &step)
{
    // If the step throws on the list, the counter query is left untouched.
    step(opis.Lista());
    step(opis.Brojac());
}

}  // namespace pregled
