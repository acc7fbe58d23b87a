#pragma once
// The RAS statements' window as a clerk works it, for the tests of its import and of its
// statements: the window over the test database, the answers to its questions, and the messages
// a step shows.

#include "prozor.h"

#include "payers/PrometZr.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class IzvodProzor : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platioci::pripremi(); }
    void SetUp() override;
    void TearDown() override;

    // Runs the step, answering its questions in order; the messages it showed.
    std::vector<std::string> poruke(const std::function<void()> &korak, std::initializer_list<int> odgovori = {});
    // Presses a navigator button as the operator does; the window's own abort stays silent.
    static void pritisni(TFSDBNavigator *navigator, TNavigateBtn dugme);
    // The statement with that key becomes current.
    void nadji(double izv_id);

    TPrometZRForm *f = nullptr;
    testkit::DialogScript dialogs_;
};
