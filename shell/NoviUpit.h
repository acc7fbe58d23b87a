#pragma once
// Queries that data modules build in code, on the program's connection "Zozizoviv".

#include "platform/db/fields.h"

#include <initializer_list>
#include <utility>
#include <vector>

class TComponent;
class TOCIFilter;
class TOCIQuery;
class TOCISequence;
class TOCIUpdateSQL;

// The name by which every data set of the program finds its connection.
constexpr const char *BazaZozizoviv = "Zozizoviv";

// An input parameter; text parameters hold up to 255 characters.
struct TParametarUpita {
    constexpr TParametarUpita(const char *ime, TFieldType tip = ftString) : Ime(ime), Tip(tip) {}
    const char *Ime;
    TFieldType Tip;
};

TOCIQuery *NoviUpit(TComponent *owner, const char *name, std::initializer_list<const char *> sql = {},
                    std::initializer_list<TParametarUpita> params = {});
// The same for a statement put together from pieces that several statements share.
TOCIQuery *NoviUpit(TComponent *owner, const char *name, const std::vector<const char *> &sql,
                    std::initializer_list<TParametarUpita> params = {});

// A read-only copy of `izvor`'s statement, with the lines of `dodatak` added and the parameters
// typed: a window's own list beside a module's, so that neither disturbs the other's rows. It
// shows its fields as `izvor` does (the same AfterOpen).
TOCIQuery *KopijaUpita(TComponent *owner, const char *name, TOCIQuery *izvor,
                       std::initializer_list<const char *> dodatak = {},
                       std::initializer_list<TParametarUpita> params = {});

// Closes the query, binds the values to its parameters in their order (whole numbers, dates and
// otherwise text) and opens it; true when it found a row. The caller reads the row and closes the query again.
bool OtvoriZa(TOCIQuery *query, std::initializer_list<Variant> vrijednosti);

// A code-to-name lookup: OtvoriZa, then the named columns as text into the outputs (all empty
// when there is no row), then Close. An error while opening leaves the outputs as they were.
void ProcitajNazive(TOCIQuery *query, std::initializer_list<Variant> vrijednosti,
                    std::initializer_list<std::pair<const char *, String *>> izlazi);

// An update object that writes the edited rows of a query back into `table`.
TOCIUpdateSQL *NoviUpdateSQL(TComponent *owner, const char *name, const char *table);

// A sequence of the program's connection under a component name.
TOCISequence *NovaSekvenca(TComponent *owner, const char *name, const char *sequence);

// A named client-side filter item of a query, inactive until a window gives it a text.
TOCIFilter *NoviFilter(TOCIQuery *query, const char *name, TFilterOptions options = {});
