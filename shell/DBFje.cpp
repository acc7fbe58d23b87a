/*
 * Helpers that let a window follow the state of its data set. The state is turned into a picture
 * index or a lookup mode, and the edit switch walks the control tree from the form down, setting
 * each control bound to the given source. For edits that have a pick button, the switch calls the
 * tag search, which starts again from the form, so the button may sit on another panel than its
 * edit. Nothing is remembered between calls: a window calls the switch again whenever the state
 * changes.
 */
#include "shell/DBFje.h"

#include "platform/core/formatsettings.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"

// The platform's navigator; in a file of its own because its button names clash with those
// of our navigator.
bool dbNavigatorEnabled(TControl *control, TDataSource *source, bool editable);

namespace {

// Sets ReadOnly of a control of class C bound to the source; true when the control is one.
template <typename C>
bool setReadOnly(TControl *control, TDataSource *source, bool editable, bool &bound)
{
    auto *c = dynamic_cast<C *>(control);
    if (!c)
        return false;
    // A control of this class bound to another source is left as it is, yet the result is still
    // true. The caller then stops trying other kinds, and bound stays false so that no button is
    // touched.
    if (c->DataSource() == source) {
        c->SetReadOnly(!editable);
        bound = true;
    }
    return true;
}

template <typename C>
bool setEnabled(TControl *control, TDataSource *source, bool editable)
{
    auto *c = dynamic_cast<C *>(control);
    if (!c)
        return false;
    if (c->DataSource() == source)
        c->SetEnabled(editable);
    return true;
}

// Every data-aware kind that takes input follows the switch. A TDBText only shows, and a grid is
// left alone: whether it takes typing is its window's choice, not the edit state's.
void switchEditing(TCustomForm *form, TWinControl *parent, TDataSource *source, bool editable)
{
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl *control = parent->Controls(i);
        bool bound = false;
        // Edits with a pick button: the button with the edit's Tag follows the edit.
        if (setReadOnly<TDBEdit>(control, source, editable, bound) ||
            setReadOnly<TDBListBox>(control, source, editable, bound) ||
            setReadOnly<TDBLookupListBox>(control, source, editable, bound)) {
            // Tag 0 means no button, since 0 is what a control has until a tag is given.
            if (bound && control->Tag != 0)
                if (TSpeedButton *button = NadjiDugmePoTagu(form, int(control->Tag)))
                    button->SetEnabled(editable);
            continue;
        }
        if (setReadOnly<TDBDateEdit>(control, source, editable, bound) ||
            setReadOnly<TDBMemo>(control, source, editable, bound) ||
            setReadOnly<TDBRadioGroup>(control, source, editable, bound) ||
            setReadOnly<TDBCheckBox>(control, source, editable, bound) ||
            setReadOnly<TDBComboBox>(control, source, editable, bound) ||
            setReadOnly<TDBLookupComboBox>(control, source, editable, bound) ||
            dbNavigatorEnabled(control, source, editable) || setEnabled<TFSDBNavigator>(control, source, editable))
            continue;
        // Panels, pages and other containers get here, and their children are walked with the same
        // form as the root for button searches.
        if (auto *windowed = dynamic_cast<TWinControl *>(control))
            switchEditing(form, windowed, source, editable);
    }
}

}  // namespace

int IndeksSlikeStanja(TDataSet *dataSet)
{
    if (!dataSet)
        return 0;
    switch (dataSet->State()) {
    case dsInactive: return 3;
    case dsBrowse: return 0;
    case dsEdit: return 1;
    case dsInsert: return 2;
    default: return 4;
    }
}

int ModRada(TDataSet *dataSet)
{
    // The numbers are not those of IndeksSlikeStanja: a browsing set gives 1 here and 0 there, an
    // inactive one 2 here and 3 there. Without a data set the lookups behave as during entry, so
    // inactive rows stay hidden.
    if (!dataSet)
        return 0;
    switch (dataSet->State()) {
    case dsInactive: return 2;
    case dsBrowse: return 1;
    case dsEdit:
    case dsInsert: return 0;
    default: return 4;
    }
}

TFieldType TipPodatkaPolja(TField *field) { return field->DataType(); }

bool uUnosu(TDataSet *dataSet) { return dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert); }

TSpeedButton *NadjiDugmePoTagu(TWinControl *root, int tag)
{
    // Depth first in control order, so the first match wins. With an edit and its button both
    // tagged 5, the edit is passed over and the search goes on to the button.
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl *control = root->Controls(i);
        if (control->Tag == tag) {
            // The exact type is asked for, so a class derived from TSpeedButton is not a hit.
            if (typeid(*control) == typeid(TSpeedButton))
                return static_cast<TSpeedButton *>(control);
            continue;
        }
        if (auto *windowed = dynamic_cast<TWinControl *>(control))
            if (TSpeedButton *found = NadjiDugmePoTagu(windowed, tag))
                return found;
    }
    return nullptr;
}

bool OmoguciUredjivanje(TCustomForm *form, TDataSource *dataSource)
{
    // The form is given twice: as the root for button searches and as the parent where the walk
    // starts.
    switchEditing(form, form, dataSource, true);
    return false;
}

bool OnemoguciUredjivanje(TCustomForm *form, TDataSource *dataSource)
{
    switchEditing(form, form, dataSource, false);
    return false;
}

void PrikaziIznose(TDataSet *DataSet, const std::vector<const char *> &polja)
{
    // The symbol belongs to the shared format settings and stays "KM" after the call. Fields of a
    // type other than TFloatField are passed over below.
    FormatSettings().CurrencyString = "KM";
    for (const char *polje : polja)
        if (auto *iznos = dynamic_cast<TFloatField *>(DataSet->FieldByName(polje)))
            iznos->SetCurrency(true);
}

void ZatvoriDataSetove(TCustomForm *form)
{
    // Goes by the components the form owns, not by its controls. A data set living in a data
    // module is closed too when a source of the form points at it.
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto *source = dynamic_cast<TDataSource *>(form->Components(i)))
            if (source->DataSet())
                source->DataSet()->Close();
}
