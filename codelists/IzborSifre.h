#pragma once
// The code picks of the search boxes: each runs a list's pick dialog and hands back only the
// chosen code, as text; true when a code was chosen. The payer-kind and activity picks start
// from the code given. The person pick offers every person, the payer pick payers of every kind.

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "platform/core/ansistring.h"
#include "shell/PretragaZaIzbor.h"

// The name of a search box's code: a lookup of the shared module, its code parameter, the
// field it names the code by, and its language rule.
#define NAZIV_SIFRE(upit, parametar, polje, ...)                                                                       \
    TNazivSifre                                                                                                        \
    {                                                                                                                  \
        [] { return DMNaziviSifri->upit; }, parametar, polje __VA_OPT__(, ) __VA_ARGS__                                \
    }

bool IzborOrgJedinice(String &sifra);
bool IzborZipKoda(String &sifra);
bool IzborOpcine(String &sifra);
bool IzborDrzave(String &sifra);
bool IzborZanimanja(String &sifra);
bool IzborStatusaOsiguranika(String &sifra);
bool IzborVrsteObveznika(String &sifra);
bool IzborDjelatnosti(String &sifra);
bool IzborSrodstva(String &sifra);
bool IzborOsnovaOsiguranja(String &sifra);
bool IzborOsiguranika(String &sifra);
bool IzborObveznika(String &sifra);
