#pragma once
// What the expression builder inserts into its edit: operators and functions by their kind's
// template, special characters, bracket pairs, fields and parameters. Each acts on the text, the
// caret and the selection as the edit holds them.

#include "platform/core/ansistring.h"

struct TIzraz {
    String Tekst;
    int SelStart = 0;  // the caret, or the start of the selection
    int SelLength = 0;
    friend bool operator==(const TIzraz &, const TIzraz &) = default;
};

// Kinds below 10 are groups and insert nothing.
void UbaciOperator(TIzraz &izraz, const String &operacija, int vrsta);
void UbaciFunkciju(TIzraz &izraz, const String &funkcija, int vrsta);
// A special character, a field or ":" + a parameter: at the caret, or right after the selection.
void UbaciIza(TIzraz &izraz, const String &tekst);
// Encloses the selection, or the whole text without one; an empty text stays.
void UZagrade(TIzraz &izraz, const String &otvori, const String &zatvori);
