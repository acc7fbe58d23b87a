#pragma once
// The rows that are never deleted, only marked: a status column holds 1 for an active row and 0
// for a deleted one. The choice "Aktivni" / "Obrisani" lists the one or the other, the navigator's
// Delete marks the current row after the question, and "Vrati obrisani slog", shown only with the
// deleted rows, makes the current one active again. The windows differ only in the table, the
// status and key columns and the status parameter of their query; the choice and the restore
// button are wired here.

#include "platform/dbui/nav_buttons.h"

#include <functional>

class TControl;
class TFSDBNavigator;
class TOCIQuery;
class TRadioButton;

struct TOpisStatusa {
    const char *Tabela;
    const char *Status;
    const char *Kljuc;
    const char *Parametar;  // the query's status parameter
};

class TObrisaniSlogovi {
public:
    TObrisaniSlogovi(TOCIQuery *upit, const TOpisStatusa &opis, TRadioButton *aktivni, TRadioButton *obrisani,
                     TControl *vrati, TFSDBNavigator *navigator);

    // The rows of the status chosen; the restore button only beside the deleted ones.
    void Prikazi();
    // Under "Obrisani" neither Insert, Edit nor Delete is carried out.
    bool Odbija(TNavigateBtn button) const;
    // The navigator's BeforeAction of such a window: Edit with no row and what Odbija refuses
    // are not carried out; a row being entered is saved first by `snimi`, whatever was pressed
    // but Cancel, and the pressed button then waits for a second press; Delete marks the row by
    // `obrisi`. Raises the silent abort to stop the button.
    void PrijeAkcije(TNavigateBtn button, const std::function<void()> &snimi,
                     const std::function<void()> &obrisi) const;
    // The current row marked deleted once the operator confirms; it leaves the list.
    void Obrisi();
    // The current deleted row active again; its key is bound, never spliced into the statement.
    void Vrati();

private:
    TOCIQuery *upit_;
    const TOpisStatusa &opis_;
    TRadioButton *aktivni_, *obrisani_;
    TControl *vrati_;
    TFSDBNavigator *navigator_;
};
