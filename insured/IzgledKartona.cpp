/*
 * Adds the cards' own conventions to the plain controls of `polja`. An edit comes with its
 * caption, a display box carries the tag for display-only fields, and a navigator gets its look,
 * buttons and captions in one call.
 */
#include "insured/IzgledKartona.h"

#include "insured/GradnjaPolja.h"
#include "platform/core/lists.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"

TDBEdit *PoljeSaNatpisom(TComponent *owner, TWinControl *parent, const char *natpis, int lijevoNatpisa, const char *ime,
                         TDataSource *izvor, const char *kolona, int left, int top, int width, int tag)
{
    // The edit is made first because the caption needs it as its focus target. With the caption at
    // 10 and the edit at 100, the caption is 86 wide and ends 4 pixels before the edit.
    TDBEdit *edit = polja::dbPolje(owner, parent, ime, izvor, kolona, left, top, width, tag);
    polja::natpis(owner, parent, natpis, lijevoNatpisa, top, left - lijevoNatpisa - 4, edit);
    return edit;
}

TEdit *NazivKartona(TComponent *owner, TWinControl *parent, const char *ime, int left, int top, int width)
{
    TEdit *edit = polja::naziv(owner, parent, ime, left, top, width);
    edit->Tag = TagPrikaza;
    return edit;
}

TFSDBNavigator *NavigatorKartona(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor,
                                 TButtonSet gumbi, int left, int top, int width,
                                 std::initializer_list<const char *> natpisi)
{
    auto *navigator = new TFSDBNavigator(owner);
    navigator->SetName(ime);
    navigator->SetParent(parent);
    navigator->SetFlat(true);
    navigator->SetLayout(blGlyphTop);
    navigator->SetDataSource(izvor);
    navigator->SetVisibleButtons(gumbi);
    navigator->SetBounds(left, top, width, 36);
    // Without captions the navigator keeps those it was created with.
    if (natpisi.size() > 0) {
        TStringList lista;
        for (const char *natpis : natpisi)
            lista.Add(natpis);
        navigator->SetCaptions(&lista);
    }
    return navigator;
}
