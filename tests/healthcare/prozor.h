#pragma once
// What the tests of the master-data windows share: the main window and the localisation the
// windows open under, the code-list and finance entry points their picks and editors reach, a
// navigator button pressed as the operator presses it, the messages a step shows, and a save the
// server refuses.

#include "zdrdb.h"
#include "tests/codelists/modal.h"
#include "tests/codelists/okvir.h"

#include "platform/dbui/nav_buttons.h"
#include "platform/testkit/uiapp.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class TFSDBNavigator;

class MaticniProzor : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
};

namespace prozor {

// The button's action, its abort as silent as the operator sees it.
void klik(TFSDBNavigator *navigator, TNavigateBtn button);
// The messages shown while the step ran, each answered OK.
std::vector<String> poruke(const std::function<void()> &korak);
// The save refused by the server on the table ("developer.potvrde") for another reason than a
// duplicate key: no message box of the window's, the refusal shown and logged once.
void odbijeno(const char *tabela, const std::function<void()> &snimi);

}  // namespace prozor
