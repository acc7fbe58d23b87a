#pragma once
// The payer window over the demo payers and the fixture's (fixture.sql), as a clerk works it:
// the test database, the data modules, and helpers that press the navigator, type into fields
// and read the database back.

#include "tests/db/pq.h"

#include "payers/Obveznici.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/testkit/uiapp.h"

#include <gtest/gtest.h>

#include <string>

class TCustomEdit;
class TDataSet;

namespace platioci {

// A superuser session on the test database, and the first value of a query there.
dbtest::Session &baza();
std::string jedno(const std::string &sql);
// Once per test program: the test database with the demo data and the fixture, the data
// modules, the operator's settings.
void pripremi();

// A column of the data set's rows joined with blanks, read with its controls held still; the
// data set is left on its first row.
std::string kolona(TDataSet *d, const char *polje);

}  // namespace platioci

class ObvezniciProzor : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    TDataSet *obveznici() const;
    void nadji(const char *broj);
    // Presses a navigator button as the operator does; the handlers' abort stays silent.
    void klik(TNavigateBtn dugme);
    void upisi(TCustomEdit *edit, const String &tekst);
    void noviObveznik(const String &broj);

    TObvezniciForm *f = nullptr;
};
