#pragma once
// The controls the insured-person cards place on their header and tabs beside the fields of
// GradnjaPolja.h: an edit with its caption, the display-only boxes, and the navigators.

#include "platform/dbui/nav_buttons.h"

#include <initializer_list>

class TComponent;
class TDataSource;
class TDBEdit;
class TEdit;
class TFSDBNavigator;
class TWinControl;

// A data-aware edit of the column with its caption to the left, from `lijevoNatpisa` to the edit.
TDBEdit *PoljeSaNatpisom(TComponent *owner, TWinControl *parent, const char *natpis, int lijevoNatpisa, const char *ime,
                         TDataSource *izvor, const char *kolona, int left, int top, int width, int tag = 0);
// A read-only box that shows a name or a value looked up; the focus highlight passes it by.
TEdit *NazivKartona(TComponent *owner, TWinControl *parent, const char *ime, int left, int top, int width);
// A navigator of the buttons given, its captions (all ten, when given) under the glyphs.
TFSDBNavigator *NavigatorKartona(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor,
                                 TButtonSet gumbi, int left, int top, int width,
                                 std::initializer_list<const char *> natpisi = {});
