#pragma once
// What the code-list tests do with an open window: click its navigator, close it, and count the
// rows a query shows.

#include "codelists/Sifarnik.h"
#include "platform/db/dataset.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"

// A navigator button pressed by the operator: an abort raised by its handlers stays silent.
inline void klik(TSifarnikForm *f, TNavigateBtn button)
{
    Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(button); });
}

// Closes the window, if one was opened, and lets its close run.
inline void zatvori(TSifarnikForm *f)
{
    if (!f)
        return;
    f->Close();
    testkit::pump();
}

// The rows the query shows now.
inline int vidljivi(TDataSet *upit)
{
    int n = 0;
    for (upit->First(); !upit->Eof(); upit->Next())
        ++n;
    return n;
}
