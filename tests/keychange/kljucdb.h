#pragma once
// The key change's tests: a fresh copy of the bootstrapped database reached through the build's
// liboci.so, DataModule1 connected as the schema owner DEVELOPER (in the offscreen
// application), the key-change module and the registration service with its journals
// registered as at start-up, and a superuser session that lays out rows and reads what the
// tool wrote.

#include "tests/db/pq.h"

#include <string>
#include <vector>

namespace kljucdb {

// Payers and persons of the fixture, and numbers no row has.
inline const std::string Obveznik = "4200000000001";
inline const std::string Obveznik2 = "4200000000002";
inline const std::string NoviObveznik = "4200000000009";
inline const std::string Osoba = "1505980170011";
inline const std::string Osoba2 = "0203010175003";
inline const std::string NovaOsoba = "0101990170001";

// Empties the tables the tool touches, the journals and both key-change logs, and lays out the
// fixture: both payers, both persons, and rows that refer to the first of each.
void pocetak();

dbtest::Rows redovi(const std::string &sql);
std::string vrijednost(const std::string &sql);
// The lines of a key-change log ("PROMJENE_SIFRI.log", "BRISANJE_SLOGOVA.log"), each without
// its time stamp; none when the file is missing.
std::vector<std::string> log(const std::string &ime);

}  // namespace kljucdb
