#pragma once
// The words the entry checks of every window share: the messages of a refused field, in the two
// wordings the windows use, the test for a box left empty, the refusal itself, and when a
// navigator's button saves the row first. Whether a row is being entered is uUnosu (DBFje.h).

#include "platform/core/ansistring.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/dialogs.h"

#include <initializer_list>
#include <optional>

class TCustomEdit;
class TDataSet;
class TWinControl;

// "Polje <polje> morate unijeti !!"
String obavezno(const char *polje);
// "Vrijednost u polju <polje> nije ispravna !!"
String neispravno(const char *polje);
// "Polje <polje> mora imati vrijednost!"
String moraImatiVrijednost(const char *polje);
// "Greska - vrijednost u polju <polje> nije validna!"
String nijeValidna(const char *polje);
// "Pogresno unesena vrijednost u polju <polje>!"
String pogresnoUneseno(const char *polje);
// Empty, or only blanks.
bool prazno(const String &tekst);
// A code box and the box beside it that shows the name of the code.
struct TSifraSNazivom {
    TCustomEdit *Sifra;
    const TCustomEdit *Naziv;
    const char *Polje;  // the field's word in a message
};
// The first of `sifre` whose code is typed but names nothing (its name box stayed empty).
std::optional<TSifraSNazivom> BezNaziva(std::initializer_list<TSifraSNazivom> sifre);
// A check refuses the row: the box (if any, and when it can) takes the focus, then the clerk
// reads the message. False, which the check returns.
bool Odbij(TWinControl *polje, const String &poruka, TMsgDlgType vrsta = mtError);
// The navigator saves first: Post saves the row, and so does any other button but Cancel while
// the row is entered; the window then checks and saves it instead of the button's own action.
bool SnimaPrvo(TNavigateBtn dugme, TDataSet *dataSet);
