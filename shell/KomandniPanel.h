#pragma once
// The command panel of the data-entry windows: the data navigator over the window's data source
// and, at its right edge, the picture of the data set's state.

#include "platform/core/object.h"
#include "platform/dbui/nav_buttons.h"

class TDataSet;
class TDataSource;
class TFSDBNavigator;
class TImage;
class TPanel;
class TWinControl;

struct TKomandniPanel {
    TPanel *Panel;
    TFSDBNavigator *Navigator;
    TImage *Stanje;
};

// A top-aligned panel 44 pixels high, on `parent`, owned by `owner`, with the navigator and the
// picture named (a window with two panels names the second pair apart).
TKomandniPanel NoviKomandniPanel(TComponent *owner, TWinControl *parent, TDataSource *izvor,
                                 const char *navigator = "DBNavigator1", const char *stanje = "ImageStanje");

// Draws the picture of the data set's state (DataModule1's pictures; nothing without them).
void PokaziStanje(TImage *slika, TDataSet *dataSet);

// First, Prior, Next, Last and Refresh; with the insert right Insert, Post and Cancel, with the
// update right Edit, Post and Cancel, with the delete right (unless rows are never deleted)
// Delete, Post and Cancel.
TButtonSet GumbiPoPravima(const String &tabela, bool sBrisanjem = true);
