#pragma once
// How the document and item windows save a row: a duplicate key is told in the window's own
// words, any other database error ends the save without a word, any other failure is told with
// its own text; the row then stays in edit or insert. A silent abort passes on.

#include <functional>

// True when the save ran through.
bool SnimiUProzoru(const std::function<void()> &snimanje, const char *porukaDuplikat);
