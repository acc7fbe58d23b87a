#pragma once
// Queries that data modules build in code, on the program's connection "Zozizoviv".

#include "platform/db/fields.h"

#include <initializer_list>

class TComponent;
class TOCIFilter;
class TOCIQuery;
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

// An update object that writes the edited rows of a query back into `table`.
TOCIUpdateSQL *NoviUpdateSQL(TComponent *owner, const char *name, const char *table);

// A named client-side filter item of a query, inactive until a window gives it a text.
TOCIFilter *NoviFilter(TOCIQuery *query, const char *name, TFilterOptions options = {});
