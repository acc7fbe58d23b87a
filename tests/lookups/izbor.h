#pragma once
// What the pick tests share: a fixture that checks every pick ended cleanly, and reading what a
// pick window shows.

#include "tests/codelists/modal.h"
#include "lookupdb.h"

#include "shell/PregledZaIzbor.h"
#include "platform/testkit/uiapp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Izbor : public ::testing::Test {
protected:
    void SetUp() override { lookupdb::spoji(); }
    // No message box on any path; the window is freed and its data sets closed.
    void TearDown() override;

    testkit::DialogScript dialogs_;
};

namespace izbor {

// The key column of the rows the grid's data set shows, in order; leaves it on its last row.
std::vector<std::string> prikazano(TPregledZaIzborForm *dialog, const char *field);
// The number the record counter shows.
int brojac(TPregledZaIzborForm *dialog);
String tekuci(TPregledZaIzborForm *dialog, const char *field);
// Chooses the filter field by its title, as the operator does.
void izaberiPolje(TPregledZaIzborForm *dialog, const char *title);
std::vector<String> naslovi(TPregledZaIzborForm *dialog);

}  // namespace izbor
