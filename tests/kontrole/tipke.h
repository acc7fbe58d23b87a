#pragma once
// Keys as a clerk presses them, written as the window descriptions write them: "F9", "Alt+T",
// "Ctrl+2", "Shift+F4", "Space", "Tab", "Down", a letter or a digit; several keys one after
// another separated by blanks ("Tab Tab Space"). Each goes through the program's whole input
// path (the main window's key hook first) with its modifiers held meanwhile; a digit or a letter
// alone types its character.

#include "platform/ui/keyboard.h"

#include <string>

namespace kontrole {

struct TPritisak {
    WORD Kod;
    TShiftState Uz;
};

// Throws std::invalid_argument for a key it does not know.
TPritisak ProcitajTipku(const std::string &tipka);
void Pritisni(const TPritisak &pritisak);
void Pritisni(const std::string &tipke);

}  // namespace kontrole
