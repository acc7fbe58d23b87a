#pragma once
// The quick registration of one person from another window, and where its second database is.

#include "platform/core/ansistring.h"

// Where the second database "js" is and the account that reads it: the program's registry
// values Server, Servis, Korisnik and Lozinka under its key "PrijaveJS", each defaulting to
// the local second database of scripts/db.
struct TPostavkePrijaveJS {
    String Server;
    String Servis;
    String Korisnik;
    String Lozinka;
};
TPostavkePrijaveJS ProcitajPostavkePrijaveJS();

// Shows "Prijava/Promjena osiguranika" modally for JMBGPrijave in the mode ModPrijave, once its
// connection to the second database is open (a refused connection raises before the window is
// shown). Afterwards JMBG is the JMBG written (JMBGPrijave), and the result true; false, after
// a warning, while the window is already open.
bool BrzaPrijavaOsiguranika(String &JMBG);
