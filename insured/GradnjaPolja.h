#pragma once
// The fields the windows of insured persons place by coordinates: a caption, a data-aware edit
// or date edit of a column, and the read-only box beside a code that shows its name.

#include "platform/core/ansistring.h"

class TComponent;
class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TDBRadioGroup;
class TEdit;
class TLabel;
class TWinControl;

namespace polja {

// A caption of one line; Alt with its accelerator focuses `polje`.
TLabel *natpis(TComponent *owner, TWinControl *parent, const String &tekst, int left, int top, int width,
               TWinControl *polje);
TDBEdit *dbPolje(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor, const char *kolona,
                 int left, int top, int width, int tag = 0);
TDBDateEdit *datum(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor, const char *kolona,
                   int left, int top, int tag);
// The person's sex, "Muško" (M) or "Žensko" (Z), in two columns.
TDBRadioGroup *spol(TComponent *owner, TWinControl *parent, const String &natpis, TDataSource *izvor, int left, int top,
                    int width, int height);
// Read-only and passed over by Tab.
TEdit *naziv(TComponent *owner, TWinControl *parent, const char *ime, int left, int top, int width);

}  // namespace polja
