#pragma once
// Type-ahead of a number box (a personal number, a payer number): each change the clerk makes
// puts the first matching number from the database into the box, the part beyond what was typed
// selected, so that typing on replaces it; Backspace shortens what was typed by one character
// instead of deleting the selection.

#include "platform/core/ansistring.h"

#include <functional>

class TCustomEdit;

class TDopunjavanje {
public:
    // The first number that begins with the text given; empty when none.
    using TPrviBroj = std::function<String(const String &pocetak)>;

    TDopunjavanje(TPrviBroj prviBroj) : prviBroj_(std::move(prviBroj)) {}
    void PostaviPolje(TCustomEdit *polje) { polje_ = polje; }

    // From the box's change handler while its record is entered.
    void Promjena();
    // From its key handler: true when it took the key (Backspace over a completion).
    bool KeyPress(char16_t &Key);
    // Set while the box's text is being written from here: its change handler leaves it alone.
    bool Dopunjava() const { return dopunjava_; }
    void Zaboravi() { otkucano_ = String(); }

private:
    void postavi(const String &tekst);

    TPrviBroj prviBroj_;
    TCustomEdit *polje_ = nullptr;
    String otkucano_;
    bool dopunjava_ = false;
};
