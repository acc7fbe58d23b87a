#pragma once
// The registration service's tests: a fresh copy of the bootstrapped database reached through
// the build's liboci.so, DataModule1 connected as the demo operator OPERATER of unit 10900 (in
// the offscreen application), both instances of the service, the program's log at level 3, and
// a superuser session that lays out rows and reads what the service wrote.

#include "tests/db/pq.h"

#include <string>

namespace prijavedb {

// Payers of the fixture: two employers and a foreign institution.
inline const std::string Obveznik = "4200000000001";
inline const std::string Obveznik2 = "4200000000002";
inline const std::string KrankKasa = "DE0000000001";

// Connects and creates the service modules, once per process.
void spoji();
dbtest::Session &baza();
// Empties what the service writes and reads, and lays out the fixture's payers again.
void pocetak();

// A person, and a registration row whose dates are SQL expressions ("current_date - 1", "null").
void osoba(const std::string &jmbg, const std::string &status = "1");
void prijava(const std::string &obveznik, const std::string &nosioc, const std::string &lice,
             const std::string &prijavljen, const std::string &pocetak, const std::string &kraj);

// The query's rows, or its single value, on the superuser's session.
dbtest::Rows redovi(const std::string &sql);
std::string vrijednost(const std::string &sql);
std::string tekstLoga();

// Both journals' rows counted by journal ("obveznici", "osiguranici"), change type and date: the
// date "prijem" where it is the day `prijem` ("dd.mm.yyyy"), "sada" within the server's last ten
// minutes, else as it stands. Every row must name OPERATER and, as written, the server's time.
dbtest::Rows dnevnici(const std::string &prijem);

}  // namespace prijavedb
