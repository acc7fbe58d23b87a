#pragma once
// The program as the menu tests need it: a database of their own, the shared data module
// connected as the demo operator OPERATER, the localisation service, the code lists' module,
// every entry point registered; and per test a fresh main window for one operator.

#include "platform/core/ansistring.h"
#include "shell/Main.h"

#include <gtest/gtest.h>

#include <string>

namespace menutest {

// Once per process.
void program();
// The first column of the first row as text, read as the superuser.
std::string scalar(const std::string &sql);
void exec(const std::string &sql);

// A mask that allows every item.
String fullMask();
// The menu item of that component name.
TMenuItem *item(const char *name);
// Whether the operator can reach the item: it and every menu above it enabled and visible.
bool usable(TMenuItem *item);
// Runs OnClick as a choice from the menu does.
void choose(const char *name);

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override { program(); }
    void TearDown() override;
    // A new main window, shown for the operator with the mask, working against `server`.
    void open(const char *user, const String &mask, const String &server = "db.example");
};

}  // namespace menutest
