/*
 * Builds the controls of windows that are laid out in code, with one small factory function for
 * each kind of control. A factory creates its control with an owner, which frees it, puts it on a
 * parent, which shows it, then sets place, texts and data binding and returns a plain pointer that
 * the owner keeps. Bound controls reach their field through a data source, which NoviIzvor can
 * make. The functions keep no state between calls, but named controls share their owner's set of
 * names, so a name can be used once per owner.
 */
#include "shell/GradnjaFormi.h"

#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/NovaKontrola.h"

void NoviProzorFiksneVelicine(TForm *form, const char *name, const String &caption, int clientWidth, int clientHeight)
{
    form->SetName(name);
    form->SetCaption(caption);
    form->SetFormStyle(fsMDIChild);
    form->SetBorderStyle(bsSingle);
    form->SetBorderIcons({biSystemMenu, biMinimize});
    form->SetPosition(poScreenCenter);
    form->Font()->SetName("Arial");
    form->Font()->SetSize(8);
    // The client size comes after the border style, which decides how much frame lies around it.
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(clientHeight);
}

TPanel *NoviPanel(TComponent *owner, TWinControl *parent, TAlign align, int height, int top)
{
    auto *panel = new TPanel(owner);
    panel->SetParent(parent);
    // The top must be set before the alignment: aligning places the panel among its siblings at
    // once, and the top decides whether it lands above or below them.
    panel->SetTop(top);
    panel->SetAlign(align);
    panel->SetHeight(height);
    panel->SetCaption("");
    return panel;
}

TGroupBox *NovaGrupa(TComponent *owner, TWinControl *parent, const String &caption, int left, int top, int width,
                     int height)
{
    auto *group = new TGroupBox(owner);
    group->SetParent(parent);
    group->SetBounds(left, top, width, height);
    group->SetCaption(caption);
    return group;
}

TRadioButton *NoviRadio(TComponent *owner, TWinControl *parent, const char *name, const String &caption, int left,
                        int top)
{
    // Radio buttons on the same parent exclude one another, so separate questions need separate
    // parents, such as boxes from NovaGrupa.
    auto *radio = NovaKontrola<TRadioButton>(owner, parent, name, left, top, 84, 18);
    radio->SetCaption(caption);
    return radio;
}

TRadioGroup *NovaGrupaRadio(TComponent *owner, TWinControl *parent, const char *name, const String &caption, int left,
                            int top, int width, int height, std::initializer_list<const char *> items)
{
    auto *group = NovaKontrola<TRadioGroup>(owner, parent, name, left, top, width, height);
    group->SetCaption(caption);
    // The order of the list gives each button its index, counted from 0. Reordering the items
    // changes what an index means to code that reads the group.
    for (const char *item : items)
        group->Items()->Add(item);
    return group;
}

TBitBtn *NovoDugme(TComponent *owner, TWinControl *parent, const String &caption, int left)
{
    auto *button = new TBitBtn(owner);
    button->SetParent(parent);
    // Only the left edge varies, so the caller spaces the row: a button at 8 ends at 100, and the
    // next must start beyond that.
    button->SetBounds(left, 4, 92, 26);
    button->SetCaption(caption);
    return button;
}

TBitBtn *NovoDugmeNa(TComponent *owner, TWinControl *parent, const char *name, const String &caption, const char *hint,
                     int left, int top, int width)
{
    auto *button = NovaKontrola<TBitBtn>(owner, parent, name, left, top, width, 25);
    button->SetCaption(caption);
    // A null hint leaves both hint properties at their defaults.
    if (hint) {
        button->SetHint(hint);
        button->SetShowHint(true);
    }
    return button;
}

TDBCheckBox *NovaKvacica(TComponent *owner, TWinControl *parent, TDataSource *source, const char *name,
                         const String &caption, const char *field, const char *da, const char *ne, int left, int top,
                         int width, TKvacica vrsta)
{
    auto *box = NovaKontrola<TDBCheckBox>(owner, parent, name, left, top, width, 18);
    box->SetCaption(caption);
    box->SetDataSource(source);
    box->SetDataField(field);
    // Ticking the box writes `da` to the field and clearing it writes `ne`, so both must be values
    // that the column accepts.
    box->SetValueChecked(da);
    box->SetValueUnchecked(ne);
    if (vrsta == TKvacica::ZaPrikaz) {
        box->SetReadOnly(true);
        box->SetTabStop(false);
    }
    return box;
}

TDataSource *NoviIzvor(TComponent *owner, const char *name, TDataSet *dataSet, bool autoEdit)
{
    auto *source = new TDataSource(owner);
    source->SetName(name);
    source->SetDataSet(dataSet);
    // With false, the code behind the window must put the data set into edit or insert state
    // itself before its controls accept typing.
    source->SetAutoEdit(autoEdit);
    return source;
}

TLabel *NovaLabela(TComponent *owner, TWinControl *parent, const String &caption, int left, int top, int width)
{
    auto *label = new TLabel(owner);
    label->SetParent(parent);
    label->SetBounds(left, top, width, 14);
    label->SetCaption(caption);
    return label;
}

// Walks the owner's components in order and returns the first match. NovaLabela sets no focus
// control, so its labels are found only after the caller has set one. Pass a real control: null
// would match the first label without a focus control.
TLabel *LabelaZa(TComponent *owner, TControl *kontrola)
{
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto *label = dynamic_cast<TLabel *>(owner->Components(i)); label && label->FocusControl() == kontrola)
            return label;
    return nullptr;
}

TComboBox *PrikazRacuna(TComponent *owner, TWinControl *parent, int left, int top, int width)
{
    auto *racuni = new TComboBox(owner);
    // The name is fixed, so one owner can hold only one such list.
    racuni->SetName("cmboTransRacun");
    racuni->SetParent(parent);
    racuni->SetBounds(left, top, width, 21);
    racuni->SetStyle(csDropDownList);
    racuni->OnKeyPress = [](TObject *, char16_t &Key) {
        if (Key != u'\t')
            Key = 0;
    };
    return racuni;
}

TSpeedButton *NovoBrzoDugme(TComponent *owner, TWinControl *parent, const String &name, const String &caption,
                            const String &hint, int left, int top, int width, int height)
{
    auto *b = new TSpeedButton(owner);
    // Nameless buttons stay unnamed, so one owner can hold many of them; a given name must be
    // unique within the owner.
    if (!name.IsEmpty())
        b->SetName(name);
    b->SetParent(parent);
    b->SetBounds(left, top, width, height);
    b->SetCaption(caption);
    if (!hint.IsEmpty()) {
        b->SetHint(hint);
        b->SetShowHint(true);
    }
    return b;
}

TSpeedButton *DugmeIzbora(TComponent *owner, TWinControl *parent, const char *hint, int left, int top, intptr_t tag,
                          const char *name)
{
    // The height of 21 is that of the edits from NovoPolje and NoviDatum, so a button given the
    // same top lines up with its box.
    TSpeedButton *b = NovoBrzoDugme(owner, parent, name ? name : "", "...", hint, left, top, 23, 21);
    b->Tag = tag;
    return b;
}

// Whether typing in the box starts an edit of the record depends on the AutoEdit setting of the
// source.
TDBEdit *NovoPolje(TComponent *owner, TWinControl *parent, const char *name, TDataSource *source, const char *field,
                   int left, int top, int width)
{
    auto *edit = NovaKontrola<TDBEdit>(owner, parent, name, left, top, width, 21);
    edit->SetDataSource(source);
    edit->SetDataField(field);
    return edit;
}

TDBDateEdit *NoviDatum(TComponent *owner, TWinControl *parent, const char *name, TDataSource *source, const char *field,
                       int left, int top, int tag)
{
    auto *d = NovaKontrola<TDBDateEdit>(owner, parent, name, left, top, 84, 21);
    d->SetDataSource(source);
    d->SetDataField(field);
    d->Tag = tag;
    return d;
}

TStraniceStavki NoveStraniceStavki(TComponent *owner, TWinControl *parent, const char *imePojedinacno,
                                   const char *imeTabelarno)
{
    auto *kontrola = new TPageControl(owner);
    kontrola->SetName("PageControl1");
    kontrola->SetParent(parent);
    kontrola->SetAlign(alClient);
    const auto stranica = [&](const char *ime, const char *naslov) {
        auto *s = new TTabSheet(owner);
        s->SetName(ime);
        s->SetPageControl(kontrola);
        s->SetCaption(naslov);
        return s;
    };
    // A braced list is evaluated from left to right, so the page for one item is created first and
    // becomes the first tab.
    const TStraniceStavki stranice{kontrola, stranica(imePojedinacno, "Pojedinačno"),
                                   stranica(imeTabelarno, "Tabelarno")};
    kontrola->SetActivePage(stranice.Pojedinacno);
    return stranice;
}

TDBGrid *NovaTabela(TComponent *owner, TWinControl *parent, TDataSource *izvor,
                    std::initializer_list<std::tuple<const char *, const char *, int>> kolone)
{
    auto *g = new TDBGrid(owner);
    g->SetParent(parent);
    g->SetReadOnly(true);
    // Without dgEditing the grid opens no cell editor, and dgAlwaysShowSelection keeps the chosen
    // row marked while the focus is elsewhere.
    g->SetOptions({dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect, dgAlwaysShowSelection});
    g->SetDataSource(izvor);
    // Columns appear in the order of the list, and fields left out of it are not shown.
    for (auto [polje, naslov, sirina] : kolone) {
        TColumn *c = g->Columns()->Add();
        c->SetFieldName(polje);
        c->Title()->SetCaption(naslov);
        c->SetWidth(sirina);
    }
    return g;
}
