// The search panel of the contribution bases: two criteria, each a column of the list and a
// value, narrow the rows already read; nothing goes to the database.
#include "payers/AzurirOsnoviZadu.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/UvjetFiltera.h"

void TAzurirOsnoviZaduForm::spbtnFilterClick(TObject *)
{
    if (spbtnFilter->Down()) {
        QueryOsnovice->Cancel();
        for (TWinControl *c :
             std::initializer_list<TWinControl *>{CmboPolje, editVrijednost, cmboPolje1, editVrijednost1})
            c->SetEnabled(true);
        return;
    }
    QueryOsnovice->DisableControls();
    CmboPolje->SetEnabled(false);
    cmboPolje1->SetEnabled(false);
    bezPolja();
    for (TEdit *vrijednost : {editVrijednost, editVrijednost1}) {
        vrijednost->SetEnabled(false);
        vrijednost->SetText("");
    }
    // what was searched for goes with the values
    uvjet_ = uvjet1_ = String();
    QueryOsnovice->SetFiltered(false);
    QueryOsnovice->EnableControls();
}

void TAzurirOsnoviZaduForm::bezPolja()
{
    for (TComboBox *lista : {CmboPolje, cmboPolje1}) {
        lista->SetItemIndex(-1);
        lista->SetText("- Izaberi polje -");
    }
}

// The list has no date column, so a value is always typed.
void TAzurirOsnoviZaduForm::CmboPoljeChange(TObject *) { editVrijednost->SetText(""); }
void TAzurirOsnoviZaduForm::cmboPolje1Change(TObject *) { editVrijednost1->SetText(""); }

void TAzurirOsnoviZaduForm::editVrijednostChange(TObject *) { primijeniKriterij(CmboPolje, editVrijednost, uvjet_); }
void TAzurirOsnoviZaduForm::editVrijednost1Change(TObject *)
{
    primijeniKriterij(cmboPolje1, editVrijednost1, uvjet1_);
}

void TAzurirOsnoviZaduForm::primijeniKriterij(TComboBox *polje, TEdit *vrijednost, String &uvjet)
{
    const int i = polje->ItemIndex();
    if (!spbtnFilter->Down() || vrijednost->Text().IsEmpty() || i < 0)
        return;  // an emptied value leaves the filter as it was
    TField *f = DBGrid1->Columns()->Items(i)->Field();
    uvjet = UvjetFilteraPolja(f->FieldName(), TipPodatkaPolja(f), vrijednost->Text());
    const String &drugi = &uvjet == &uvjet_ ? uvjet1_ : uvjet_;
    QueryOsnovice->DisableControls();
    QueryOsnovice->SetFilter(drugi.IsEmpty() ? uvjet : uvjet + " and " + drugi);
    QueryOsnovice->SetFiltered(true);
    QueryOsnovice->EnableControls();
}
