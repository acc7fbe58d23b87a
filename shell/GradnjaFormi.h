#pragma once
// Pieces of the windows that build their controls in code: the list and pick windows share
// their panels, their row of buttons and the grey of their read-only grids.

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"

#include <cstdint>
#include <initializer_list>
#include <tuple>

class TForm;
class TComboBox;
class TDBCheckBox;
class TDBDateEdit;
class TDBGrid;
class TDataSet;
class TDataSource;
class TDBEdit;
class TGroupBox;
class TLabel;
class TRadioButton;
class TRadioGroup;

// The background of a grid that only shows rows.
constexpr TColor SivaPozadina = TColor(0xDBDBDB);
// The Tag of a box that only shows (a code's name beside the code): the focus highlight passes
// it by.
constexpr int TagPrikaza = 95;

// A child window of the main window with a fixed border and only the minimise button, centred,
// in Arial 8, with that client area.
void NoviProzorFiksneVelicine(TForm *form, const char *name, const String &caption, int clientWidth, int clientHeight);
// An empty panel; top-aligned panels stack in the order of their top positions.
TPanel *NoviPanel(TComponent *owner, TWinControl *parent, TAlign align, int height, int top = 0);
// A captioned group box at that place.
TGroupBox *NovaGrupa(TComponent *owner, TWinControl *parent, const String &caption, int left, int top, int width,
                     int height);
// A label of one line at that place.
TLabel *NovaLabela(TComponent *owner, TWinControl *parent, const String &caption, int left, int top, int width);
// The owner's label that names the control (its focus control); null when none does.
TLabel *LabelaZa(TComponent *owner, TControl *kontrola);
// A radio button of one line at that place (84 pixels wide).
TRadioButton *NoviRadio(TComponent *owner, TWinControl *parent, const char *name, const String &caption, int left,
                        int top);
// A captioned group of radio buttons at that place with its items, none of them chosen.
TRadioGroup *NovaGrupaRadio(TComponent *owner, TWinControl *parent, const char *name, const String &caption, int left,
                            int top, int width, int height, std::initializer_list<const char *> items = {});
// A button of a window's bottom row (92 x 26, four pixels from the top).
TBitBtn *NovoDugme(TComponent *owner, TWinControl *parent, const String &caption, int left);
// A button at that place, 25 pixels high, with its hint when one is given.
TBitBtn *NovoDugmeNa(TComponent *owner, TWinControl *parent, const char *name, const String &caption, const char *hint,
                     int left, int top, int width);
// Whether the clerk ticks a check box, or it only shows its field (read-only, out of the tab order).
enum class TKvacica { ZaUnos, ZaPrikaz };
// A check box of the field at that place: checked for the value `da`, clear for `ne`.
TDBCheckBox *NovaKvacica(TComponent *owner, TWinControl *parent, TDataSource *source, const char *name,
                         const String &caption, const char *field, const char *da, const char *ne, int left, int top,
                         int width, TKvacica vrsta);
// A data source of the data set; without AutoEdit typing into its controls starts no edit.
TDataSource *NoviIzvor(TComponent *owner, const char *name, TDataSet *dataSet, bool autoEdit);
// A speed button at that place with its caption, and its hint when one is given.
TSpeedButton *NovoBrzoDugme(TComponent *owner, TWinControl *parent, const String &name, const String &caption,
                            const String &hint, int left, int top, int width, int height);
// A "..." button beside a code box; it shares the box's Tag, so F9 in the box presses it.
TSpeedButton *DugmeIzbora(TComponent *owner, TWinControl *parent, const char *hint, int left, int top, intptr_t tag,
                          const char *name = nullptr);
// The drop-down list "cmboTransRacun" of a payer's transaction accounts at that place: it only
// shows them and takes no key but Tab, which still moves on.
TComboBox *PrikazRacuna(TComponent *owner, TWinControl *parent, int left, int top, int width);
// An edit of the data source's field at that place (21 pixels high).
TDBEdit *NovoPolje(TComponent *owner, TWinControl *parent, const char *name, TDataSource *source, const char *field,
                   int left, int top, int width);

// The edit (plain or bound) made a grey box that only shows: read-only, out of the tab order and
// never highlighted.
template <typename Edit>
Edit *SamoPrikaz(Edit *edit)
{
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
    edit->SetColor(SivaPozadina);
    edit->Tag = TagPrikaza;
    return edit;
}

// A date edit of the data source's field at that place (84 x 21), sharing its Tag with the
// calendar button beside it.
TDBDateEdit *NoviDatum(TComponent *owner, TWinControl *parent, const char *name, TDataSource *source, const char *field,
                       int left, int top, int tag);

// The two pages of a window of items, filling its parent: "Pojedinačno" for one item's boxes and
// "Tabelarno" for the grid of them all; the first is shown.
struct TStraniceStavki {
    TPageControl *Kontrola;
    TTabSheet *Pojedinacno;
    TTabSheet *Tabelarno;
};
TStraniceStavki NoveStraniceStavki(TComponent *owner, TWinControl *parent, const char *imePojedinacno,
                                   const char *imeTabelarno);

// A grid that only shows rows and selects them whole, with its columns: field, title, width.
TDBGrid *NovaTabela(TComponent *owner, TWinControl *parent, TDataSource *izvor,
                    std::initializer_list<std::tuple<const char *, const char *, int>> kolone);
