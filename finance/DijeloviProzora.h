#pragma once
// What the finance entry windows share: the navigator with the buttons of the operator's rights,
// the picture of the data set's state at its right, and the pick buttons beside code boxes.

#include "platform/dbui/nav_buttons.h"

class TDataSet;
class TDataSource;
class TFSDBNavigator;
class TForm;
class TImage;
class TPanel;
class TSpeedButton;
class TWinControl;
class TComponent;

struct TKomandniPanel {
    TPanel *Panel;
    TFSDBNavigator *Navigator;
    TImage *Stanje;
};

// The top row of the window: the navigator over `izvor` and the state picture.
TKomandniPanel NoviKomandniPanel(TForm *forma, TDataSource *izvor);

// First, Prior, Next, Last and Refresh; with the insert right Insert, Post and Cancel, with the
// update right Edit, Post and Cancel, with the delete right Delete, Post and Cancel.
TButtonSet GumbiPoPravima(const char *tabela);

// Draws the picture of the data set's state: browsing, editing, inserting, closed or other.
void PrikaziStanje(TImage *stanje, TDataSet *skup);

// A "..." button beside a code box; it shares the box's Tag, so F9 in the box presses it.
TSpeedButton *DugmeIzbora(TComponent *owner, TWinControl *parent, const char *hint, int left, int top, int tag);
