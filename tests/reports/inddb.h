#pragma once
// The indicator tests' database: the program's session (programdb) as OPERATER on a database
// with the kinds and values of indikatori.sql, the indicators' data module, and the main window
// the indicator windows open in.

#include "tests/db/pq.h"

#include "platform/ui/dialogs.h"

#include <functional>
#include <string>
#include <vector>

namespace inddb {

// Connects and creates the module, once per process.
void spoji();
// A session on the same database as the cluster's superuser, to check what the program wrote.
std::string vrijednost(const std::string &sql);
void izvrsi(const std::string &sql);
std::string tekstLoga();

// The messages shown while the step ran, answered in turn (OK when the answers run out).
std::vector<String> poruke(const std::function<void()> &korak, std::vector<int> odgovori = {});

}  // namespace inddb
