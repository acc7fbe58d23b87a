#pragma once
// The 38 lists a report parameter may take its value from, numbered from 1 as report files store
// them ("Sifrarnik"; 0 is none), and the pick of a value from one of them.

#include "platform/core/ansistring.h"

struct TSifarnikParametra {
    const char *Tabela;  // stored with the list, used by nothing else
    const char *Naziv;   // offered when a parameter is defined
    // The list's pick; true, with the chosen row's key as text, when a row was chosen.
    bool (*Izbor)(String &Vrijednost);
};

inline constexpr int BrojSifarnika = 38;
// Entry i - 1 is list i.
extern const TSifarnikParametra ListaSifarnika[BrojSifarnika];

// Opens the pick of list Indeks with empty inputs; a chosen row's key becomes Vrijednost, a
// cancelled pick leaves it alone; a number outside 1..38 empties it without a dialog.
void SifarnikIzbor(int Indeks, String &Vrijednost);
