#pragma once
// Queries that data modules build in code, on the program's connection "Zozizoviv".

#include "platform/db/fields.h"

#include <initializer_list>

class TComponent;
class TOCIQuery;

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
