#include "shell/PregledZaIzbor.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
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
#include "shell/UvjetFiltera.h"
#include "shell/kalendar.h"

namespace {

TLabel *labela(TComponent *owner, TWinControl *parent, const char *caption, int left, int top, int width)
{
    auto *label = new TLabel(owner);
    label->SetParent(parent);
    label->SetCaption(caption);
    label->SetBounds(left, top, width, 16);
    return label;
}

TSpeedButton *dugmeFiltera(TComponent *owner, TWinControl *parent, const char *name, const char *caption,
                           const char *hint, int left, int width)
{
    auto *button = new TSpeedButton(owner);
    button->SetName(name);
    button->SetParent(parent);
    button->SetBounds(left, 16, width, 26);
    button->SetCaption(caption);
    button->SetHint(hint);
    button->SetShowHint(true);
    return button;
}

bool jeDatum(TFieldType type) { return type == ftDate || type == ftDateTime; }

}  // namespace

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

    cmboPolje->OnChange = [this](TObject *s) { cmboPoljeChange(s); };
    editVrijednost->OnChange = [this](TObject *s) { editVrijednostChange(s); };
    spbtnFilter->OnClick = [this](TObject *s) { spbtnFilterClick(s); };
    spbtnDatum->OnClick = [this](TObject *s) { spbtnDatumClick(s); };
}

// The filter bar on top: field, value, the toggle and the calendar for a date field.
void TPregledZaIzborForm::gradiFilter()
{
    FilterPanel = NoviPanel(this, this, alTop, 46);
    FilterPanel->SetName("FilterPanel");
    lblPolje = labela(this, FilterPanel, "Polje", 8, 2, 140);
    cmboPolje = new TComboBox(this);
    cmboPolje->SetName("cmboPolje");
    cmboPolje->SetParent(FilterPanel);
    cmboPolje->SetStyle(csDropDownList);
    cmboPolje->SetBounds(8, 18, 170, 22);
    cmboPolje->SetDropDownCount(10);
    lblVrijednost = labela(this, FilterPanel, "Vrijednost", 184, 2, 140);
    editVrijednost = new TEdit(this);
    editVrijednost->SetName("editVrijednost");
    editVrijednost->SetParent(FilterPanel);
    editVrijednost->SetBounds(184, 18, 220, 22);
    editVrijednost->SetHint("Vrijednost koju tražite");
    editVrijednost->SetShowHint(true);
    spbtnFilter = dugmeFiltera(this, FilterPanel, "spbtnFilter", "Filter", "Pregled po određenom polju", 440, 60);
    spbtnFilter->Tag = 999;  // the main window's F2
    spbtnFilter->SetGroupIndex(1);
    spbtnFilter->SetAllowAllUp(true);
    spbtnDatum = dugmeFiltera(this, FilterPanel, "spbtnDatum", "...", "Kalendar", 408, 28);
    spbtnDatum->SetVisible(false);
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
    BrojSlogovaLbl->SetDataField("brojslogova");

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

TDataSet *TPregledZaIzborForm::Lista() const { return DSPregled->DataSet(); }

void TPregledZaIzborForm::FormCreate(TObject *Sender)
{
    TIzborForm::FormCreate(Sender);
    poljaFiltera_.clear();
    cmboPolje->Items()->Clear();
    for (int i = 0; i < DBGrid1->Columns()->Count(); ++i) {
        TColumn *column = DBGrid1->Columns()->Items(i);
        const String field = AnsiUpperCase(column->FieldName());
        if (field == String("SYSDATUM") || field == String("KORISNIK"))
            continue;
        cmboPolje->Items()->Add(column->Title()->Caption());
        poljaFiltera_.push_back(column->FieldName());
    }
}

void TPregledZaIzborForm::FormShow(TObject *Sender)
{
    if (opis_.FokusNaPoljeIzvorDokJeAktivan && cmboPolje->CanFocus())
        cmboPolje->SetFocus();
    TIzborForm::FormShow(Sender);
}

void TPregledZaIzborForm::FormActivate(TObject *Sender)
{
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

void TPregledZaIzborForm::cmboPoljeChange(TObject *)
{
    const int index = cmboPolje->ItemIndex();
    if (index < 0 || size_t(index) >= poljaFiltera_.size())
        return;
    TField *field = Lista()->FieldByName(poljaFiltera_[size_t(index)]);
    tipPolja_ = TipPodatkaPolja(field);
    editVrijednost->SetMaxLength(field->DisplayWidth());
    // A date comes only from the calendar.
    spbtnDatum->SetVisible(jeDatum(tipPolja_));
    editVrijednost->SetReadOnly(jeDatum(tipPolja_));
}

void TPregledZaIzborForm::editVrijednostChange(TObject *) { PromjenaFiltera(); }

void TPregledZaIzborForm::spbtnFilterClick(TObject *)
{
    PromjenaFiltera();
    if (cmboPolje->CanFocus())
        cmboPolje->SetFocus();
}

void TPregledZaIzborForm::spbtnDatumClick(TObject *)
{
    istici(false);
    TDateTime date = Now();
    const bool chosen = IzaberiDatum(date);
    istici(true);
    if (chosen)
        editVrijednost->SetText(DateTimeToStr(date));
}

void TPregledZaIzborForm::PromjenaFiltera()
{
    TDataSet *list = Lista();
    const int index = cmboPolje->ItemIndex();
    const String value = editVrijednost->Text();
    list->SetFiltered(false);
    if (index < 0 || size_t(index) >= poljaFiltera_.size() || !spbtnFilter->Down() || value.IsEmpty())
        return;
    list->SetFilter(UvjetFilteraPolja(poljaFiltera_[size_t(index)], tipPolja_, value));
    list->SetFiltered(true);
}

namespace pregled {

void uListuIBrojac(const TOpisPregleda &opis, const std::function<void(TOCIQuery *upit)> &step)
{
    step(opis.Lista());
    step(opis.Brojac());
}

}  // namespace pregled
