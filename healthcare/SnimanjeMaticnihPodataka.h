#pragma once
// The save of the master-data windows of health care (institutions, doctors, commissions and the
// commissions' members). Their navigator's BeforeAction runs it for a button pressed while the
// row is edited or inserted: the edits go into the row, the window checks it, a new row gets its
// key, the row is stamped, posted and committed. Post then stops (the row is saved); any other
// button goes on to its own action. A refused or failed save stops the button and leaves the
// row in edit or insert. What differs from window to window is the description.

#include "platform/core/ansistring.h"
#include "platform/dbui/nav_buttons.h"

#include <functional>

class TDataSet;
class TOCITransactionManager;
class TWinControl;

struct TOpisSnimanja {
    TDataSet *Slog = nullptr;
    TOCITransactionManager *Transakcija = nullptr;
    // Buttons that pass untouched while the row is edited.
    TButtonSet Prolaze{nbCancel};
    // SYSDATUM from the server's clock rather than the workstation's.
    bool VrijemeServera = false;
    // A new row is stamped with the operator as well as the time (some windows leave the
    // operator to the data module's new-record handler).
    bool KorisnikNaUnosu = true;
    // The window's field check: false once it has told the operator why.
    std::function<bool()> Provjera;
    // Completes a new row (its composed key or its sequence number): false once it has told the
    // operator why not.
    std::function<bool()> NoviSlog;
    // The messages of a duplicate key and of any failure but a server error.
    std::function<String()> PorukaDuplikata;
    std::function<String()> PorukaNeuspjeha;
};

// The navigator's BeforeAction; raises the silent abort to stop the button.
void SnimiMaticniSlog(const TOpisSnimanja &opis, TNavigateBtn Button);
