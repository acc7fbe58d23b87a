/*
 * Builds a bar with a field list, a value box, a filter toggle and a calendar button, and narrows
 * a grid's rows through the filter of its data set. The constructor makes the controls and wires
 * their events, but the bar has no effect until PopuniPolja binds a grid. Choosing a field stores
 * its type in tip_, and PromjenaFiltera later builds the condition from that type, the value and
 * the toggle. The entries of the list and polja_ are kept in step, so an index in one finds the
 * field name in the other.
 */
#include "shell/FilterPoPolju.h"

#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/UvjetFiltera.h"
#include "shell/kalendar.h"

namespace {

TLabel *labela(TComponent *owner, TWinControl *parent, const char *caption, int left, int width)
{
    auto *label = new TLabel(owner);
    label->SetParent(parent);
    label->SetCaption(caption);
    label->SetBounds(left, 2, width, 16);
    return label;
}

bool jeDatum(TFieldType type) { return type == ftDate || type == ftDateTime; }

}  // namespace

TFilterPoPolju::TFilterPoPolju(TComponent *owner, TWinControl *panel, bool biloGdje, TModalniKorak modalno)
    : biloGdje_(biloGdje), modalno_(std::move(modalno))
{
    lblPolje = labela(owner, panel, "Polje", 8, 140);
    cmboPolje = new TComboBox(owner);
    cmboPolje->SetName("cmboPolje");
    cmboPolje->SetParent(panel);
    cmboPolje->SetStyle(csDropDownList);
    cmboPolje->SetBounds(8, 18, 170, 22);
    cmboPolje->SetDropDownCount(10);
    lblVrijednost = labela(owner, panel, "Vrijednost", 184, 140);
    editVrijednost = new TEdit(owner);
    editVrijednost->SetName("editVrijednost");
    editVrijednost->SetParent(panel);
    editVrijednost->SetBounds(184, 18, 220, 22);
    editVrijednost->SetHint("Vrijednost koju tražite");
    editVrijednost->SetShowHint(true);
    spbtnFilter = NovoBrzoDugme(owner, panel, "spbtnFilter", "Filter", "Pregled po određenom polju", 440, 16, 60, 26);
    spbtnFilter->Tag = 999;  // the main window's F2
    // A nonzero group keeps the speed button down after a click, and allowing all up lets a second
    // click release it; PromjenaFiltera reads that state from Down.
    spbtnFilter->SetGroupIndex(1);
    spbtnFilter->SetAllowAllUp(true);
    spbtnDatum = NovoBrzoDugme(owner, panel, "spbtnDatum", "...", "Kalendar", 408, 16, 28, 26);
    spbtnDatum->SetVisible(false);

    cmboPolje->OnChange = [this](TObject *) { cmboPoljeChange(); };
    editVrijednost->OnChange = [this](TObject *) { PromjenaFiltera(); };
    spbtnFilter->OnClick = [this](TObject *) { spbtnFilterClick(); };
    spbtnDatum->OnClick = [this](TObject *) { spbtnDatumClick(); };
}

void TFilterPoPolju::PopuniPolja(TDBGrid *grid)
{
    grid_ = grid;
    // Both lists are emptied and refilled together, and a skipped column is left out of both: with
    // the columns SYSDATUM, A, B, entry 0 and polja_[0] both stand for A.
    polja_.clear();
    cmboPolje->Items()->Clear();
    for (int i = 0; i < grid->Columns()->Count(); ++i) {
        TColumn *column = grid->Columns()->Items(i);
        const String field = AnsiUpperCase(column->FieldName());
        if (field == String("SYSDATUM") || field == String("KORISNIK"))
            continue;
        cmboPolje->Items()->Add(column->Title()->Caption());
        polja_.push_back(column->FieldName());
    }
}

String TFilterPoPolju::Polje() const
{
    const int index = cmboPolje->ItemIndex();
    // ItemIndex is -1 while nothing is chosen; the range is tested before the access, so that case
    // gives an empty name.
    return index < 0 || size_t(index) >= polja_.size() ? String() : polja_[size_t(index)];
}

bool TFilterPoPolju::DatumskoPolje() const { return jeDatum(tip_); }

void TFilterPoPolju::cmboPoljeChange()
{
    const String polje = Polje();
    if (!grid_ || polje.IsEmpty())
        return;
    TField *field = grid_->DataSource()->DataSet()->FieldByName(polje);
    tip_ = TipPodatkaPolja(field);
    editVrijednost->SetMaxLength(field->DisplayWidth());
    // A date comes only from the calendar.
    spbtnDatum->SetVisible(jeDatum(tip_));
    editVrijednost->SetReadOnly(jeDatum(tip_));
}

void TFilterPoPolju::spbtnFilterClick()
{
    PromjenaFiltera();
    if (cmboPolje->CanFocus())
        cmboPolje->SetFocus();
}

void TFilterPoPolju::spbtnDatumClick()
{
    TDateTime date = Now();
    // The calendar starts at the current moment; when the step returns false, the value stays as
    // it was.
    if (modalno_([&] { return IzaberiDatum(date); }))
        editVrijednost->SetText(DateTimeToStr(date));
}

void TFilterPoPolju::PromjenaFiltera()
{
    if (!grid_)
        return;
    TDataSet *list = grid_->DataSource()->DataSet();
    const String polje = Polje();
    const String value = editVrijednost->Text();
    // Filtering goes off first, so the early return below leaves every row visible, and a new
    // condition is set while the old one is not in force.
    list->SetFiltered(false);
    if (polje.IsEmpty() || !spbtnFilter->Down() || value.IsEmpty())
        return;
    list->SetFilter(UvjetFilteraPolja(polje, tip_, value, biloGdje_));
    list->SetFiltered(true);
}
