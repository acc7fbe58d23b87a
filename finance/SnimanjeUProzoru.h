#pragma once
// How the document and item windows save a row: a duplicate key is told in the window's own
// words, any other refusal of the server is shown in the Oracle error dialog and logged with the
// row, any other failure is told with its own text; the row then stays in edit or insert. A
// silent abort passes on.

#include <functional>

class TDataSet;

// True when the save ran through; `slog` is the row the save writes.
bool SnimiUProzoru(const std::function<void()> &snimanje, const char *porukaDuplikat, TDataSet *slog);
