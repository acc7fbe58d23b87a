#pragma once
// Rows that every area's table writes alike: a box that only shows, a pick's F9, a key that moves
// the focus, a grid that only shows, and the joining of a table's parts.

#include "kontrole.h"

#include <initializer_list>
#include <vector>

namespace kontrole {

// A name beside a code, or another box that only shows; `izvor` is the data source it stands for
// where it is bound to no field, whose states it is tried in.
inline TKontrola prikaz(const char *ime, const char *naslov, const char *izvor = "")
{
    return {.Ime = ime, .Naslov = naslov, .Mijenja = Nikad, .Izvor = izvor};
}

// A grid that only shows.
inline const TKontrola Tabela{.Ime = "DBGrid1", .Naslov = "the grid", .Mijenja = Nikad};

// F9 in the box opens its pick (or the calendar) while its row is in that state, for the rows that
// `uvjet` gives where it holds only for some kinds.
inline TTipka f9(const char *fokus, const char *dijalog, const char *opis, TStanja u = Unos, const char *uvjet = "")
{
    return {.Tipka = "F9",
            .Opis = opis,
            .Ucinak = TUcinak::Dijalog,
            .Cilj = dijalog,
            .Fokus = fokus,
            .U = u,
            .Uvjet = uvjet};
}

// F9 in the box opens nothing while its row is in that state: its pick acts in another, or for
// another kind.
inline TTipka f9Nista(const char *fokus, const char *opis, TStanja u, const char *razlog = "", const char *uvjet = "")
{
    return {.Tipka = "F9",
            .Opis = opis,
            .Ucinak = TUcinak::Nista,
            .Cilj = "",
            .Fokus = fokus,
            .U = u,
            .Prije = "",
            .Uvjet = uvjet,
            .Razlog = razlog};
}

// The key (pressed in `u`, after `prije`) leaves the focus on the control.
inline TTipka fokus(const char *tipka, const char *kontrola, const char *opis, const char *u = "",
                    const char *prije = "")
{
    return {.Tipka = tipka, .Opis = opis, .Ucinak = TUcinak::Fokus, .Cilj = kontrola, .Fokus = u, .Prije = prije};
}

inline const char *const Kalendar = "TKalendarForm";

template <typename T>
std::vector<T> spoji(std::vector<T> prvi, const std::vector<T> &drugi)
{
    prvi.insert(prvi.end(), drugi.begin(), drugi.end());
    return prvi;
}

template <typename T>
std::vector<T> spoji(std::initializer_list<std::vector<T>> dijelovi)
{
    std::vector<T> sve;
    for (const std::vector<T> &d : dijelovi)
        sve.insert(sve.end(), d.begin(), d.end());
    return sve;
}

}  // namespace kontrole
