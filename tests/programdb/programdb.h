#pragma once
// What the tests of the program's modules share: a fresh copy of the bootstrapped database
// reached through the build's liboci.so as "ZEPIK", the program's log in a private folder at
// level 3, and the shared data module DataModule1 with its session "Zozizoviv" connected as a
// demo operator (OPERATER unless told), in the offscreen application.

#include <string>

namespace programdb {

// Once per test program; `ime` names the database's copy (testkit adds the share's number when
// the program runs in shares) and the client's scratch folder,
// `korisnik` the demo login (its password is its name). Returns the database's name.
const std::string &spoji(const std::string &ime, const std::string &korisnik = "OPERATER");
// The program's log as written (UTF-8).
std::string tekstLoga();
// Stores the operator's language in the registry as the login does; a negative value removes it.
void postaviJezik(int jezik);
// The text of a file of the source tree, named from its top ("tests/lookups/fixture.sql").
std::string izvornaDatoteka(const std::string &putanja);

}  // namespace programdb
