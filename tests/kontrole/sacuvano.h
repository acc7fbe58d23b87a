#pragma once
// A stored row read back from the started program's database by its address (the row id every
// table carries, unique over the whole database), over a session of its own, so that only what
// a window committed is seen: every column of the row by its name.

#include <map>
#include <string>

class TDataSet;

namespace kontrole {

// Column name (lower case) to its value as text, "<null>" for none.
using TKolone = std::map<std::string, std::string>;

struct TSacuvaniRed {
    std::string Tabela;  // empty: the current row of the data set has no address
    std::string Adresa;
    bool Postoji() const { return !Tabela.empty(); }
};

// The stored row the data set's current record stands for.
TSacuvaniRed SacuvaniRed(TDataSet *skup);
TKolone Procitaj(const TSacuvaniRed &red);

// The columns every save stamps with the moment and the operator.
bool Zig(const std::string &kolona);

}  // namespace kontrole
