/*
 * Publishes properties of the controls, menu items and status panels for access by name. Each
 * registration ties a property name to a getter and setter, or an item list to a function that
 * returns the list object. Two small templates cover the repeated cases of a plain Caption or
 * Text.
 */
#include "platform/ui/properties.h"

#include "platform/core/rtti.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/menus.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"

namespace {

// C has to offer both Caption and SetCaption, or the instantiation does not compile; Parent is the
// class that C is published under.
template <typename C, typename Parent>
void publishCaption()
{
    PublishProperties<C, Parent>().string("Caption", &C::Caption, &C::SetCaption);
}

template <typename C, typename Parent>
void publishText()
{
    PublishProperties<C, Parent>().string("Text", &C::Text, &C::SetText);
}

}  // namespace

void RegisterControlProperties()
{
    PublishProperties<TControl>().string("Hint", &TControl::Hint, &TControl::SetHint);
    // These two lines add no property, only the link to TControl, under which Hint is registered;
    // the classes below name one of them as their parent.
    PublishProperties<TWinControl, TControl>();
    PublishProperties<TGraphicControl, TControl>();

    publishCaption<TCustomForm, TWinControl>();
    publishCaption<TLabel, TGraphicControl>();
    publishCaption<TButton, TWinControl>();
    publishCaption<TSpeedButton, TGraphicControl>();
    publishCaption<TCheckBox, TWinControl>();
    publishCaption<TRadioButton, TWinControl>();
    publishCaption<TGroupBox, TWinControl>();
    publishCaption<TCustomPanel, TWinControl>();
    publishCaption<TTabSheet, TWinControl>();
    publishText<TCustomEdit, TWinControl>();
    publishText<TComboBox, TWinControl>();

    // TMemo is published under TWinControl and not under TCustomEdit, so its Text is registered
    // here along with Lines.
    PublishProperties<TMemo, TWinControl>()
        .string("Text", &TMemo::Text, &TMemo::SetText)
        .object("Lines", [](TMemo *m) -> TPersistent * { return m->Lines(); });
    // TComboBox comes up twice, with Text above and Items here, both times under the same parent.
    PublishProperties<TComboBox, TWinControl>().object("Items",
                                                       [](TComboBox *c) -> TPersistent * { return c->Items(); });
    PublishProperties<TCustomListBox, TWinControl>().object(
        "Items", [](TCustomListBox *l) -> TPersistent * { return l->Items(); });
    // TRadioGroup is published under TGroupBox, which has its Caption registered above, so only
    // Items is named here.
    PublishProperties<TRadioGroup, TGroupBox>().object("Items",
                                                       [](TRadioGroup *g) -> TPersistent * { return g->Items(); });
    PublishProperties<TTreeView, TWinControl>().object("Items",
                                                       [](TTreeView *t) -> TPersistent * { return t->Items(); });
    PublishProperties<TTabControl, TWinControl>().object("Tabs",
                                                         [](TTabControl *t) -> TPersistent * { return t->Tabs(); });
    PublishProperties<TStatusBar, TWinControl>()
        .string("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText)
        .object("Panels", [](TStatusBar *s) -> TPersistent * { return s->PanelsCollection(); });
    // The status bar gives out its panels as one collection, so the text of a single panel is
    // registered on the panel's own class.
    PublishProperties<TStatusPanel>().string("Text", &TStatusPanel::Text, &TStatusPanel::SetText);
    PublishProperties<TMenuItem>().string("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
}
