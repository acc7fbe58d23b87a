/*
 * Builds single controls for windows laid out by coordinates. Each function creates one control
 * under the given owner, puts it on the given parent, sets its bounds and hands back the pointer
 * for the caller to wire further. The data-aware ones are bound to a data source and a column
 * here, so they follow its current row without more code. Nothing is kept between calls.
 */
#include "insured/GradnjaPolja.h"

#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/GradnjaFormi.h"

namespace polja {

TLabel *natpis(TComponent *owner, TWinControl *parent, const String &tekst, int left, int top, int width,
               TWinControl *polje)
{
    auto *label = new TLabel(owner);
    label->SetParent(parent);
    label->SetAutoSize(false);
    // The caption sits 3 pixels below the `top` it is given, so a caller passes the same `top` as
    // for the edit: with 100 the edit starts at 100 and the caption at 103.
    label->SetBounds(left, top + 3, width, 14);
    label->SetCaption(tekst);
    label->SetFocusControl(polje);
    return label;
}

TDBEdit *dbPolje(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor, const char *kolona,
                 int left, int top, int width, int tag)
{
    TDBEdit *edit = NovoPolje(owner, parent, ime, izvor, kolona, left, top, width);
    edit->Tag = tag;
    return edit;
}

TDBDateEdit *datum(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor, const char *kolona,
                   int left, int top, int tag)
{
    auto *edit = new TDBDateEdit(owner);
    edit->SetName(ime);
    edit->SetParent(parent);
    edit->SetBounds(left, top, 90, 21);
    edit->SetDataSource(izvor);
    edit->SetDataField(kolona);
    edit->Tag = tag;
    return edit;
}

TDBRadioGroup *spol(TComponent *owner, TWinControl *parent, const String &natpis, TDataSource *izvor, int left, int top,
                    int width, int height)
{
    auto *spol = new TDBRadioGroup(owner);
    spol->SetName("rgSpol");
    spol->SetParent(parent);
    spol->SetBounds(left, top, width, height);
    spol->SetCaption(natpis);
    spol->SetColumns(2);
    spol->Items()->Add("Muško");
    spol->Items()->Add("Žensko");
    // Values pair with the items above by position: the first choice stores M, the second Z. Both
    // lists must keep the same order and length.
    spol->Values()->Add("M");
    spol->Values()->Add("Z");
    spol->SetDataSource(izvor);
    spol->SetDataField("OSIG_SPOL");
    return spol;
}

TEdit *naziv(TComponent *owner, TWinControl *parent, const char *ime, int left, int top, int width)
{
    auto *edit = new TEdit(owner);
    edit->SetName(ime);
    edit->SetParent(parent);
    edit->SetBounds(left, top, width, 21);
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
    return edit;
}

}  // namespace polja
