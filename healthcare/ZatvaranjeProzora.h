#pragma once
// How health care's windows of approvals, certificates and other costs close.

#include "platform/ui/form.h"

#include <initializer_list>

class TDataSet;
class TIsticanjeFokusa;

// The window's focus highlight removed, the cursor back to the default, the data sets behind its
// sources closed and then `ostali` (one that fails to close keeps the window open no longer),
// and the window freed.
void ZatvoriProzor(TForm *forma, TIsticanjeFokusa *isticanje, TCloseAction &Action,
                   std::initializer_list<TDataSet *> ostali = {});
