#pragma once
// What a window's data set held before an accept: its state and the values of the row being
// entered. An accept that fails is rolled back whole, and a row it had posted meanwhile is gone
// from the database but shown as saved; Vrati puts that row back into insert or edit with the
// clerk's values, so that the window stands as the clerk left it, to correct and accept again.

#include "platform/core/variant.h"
#include "platform/db/dbcommon.h"

#include <utility>
#include <vector>

class TDataSet;

class TSnimakSloga {
public:
    explicit TSnimakSloga(TDataSet *dataSet);

    // True when the row had to be entered again.
    bool Vrati() const;

private:
    TDataSet *dataSet_;
    TDataSetState stanje_;
    bool unos_;  // the row was being entered
    Variant rowid_;
    std::vector<std::pair<String, Variant>> vrijednosti_;
};
