#pragma once
// The statement windows as a clerk works them, for the tests of the RAS import and of both
// windows' statements: the window over the test database, the answers to its questions, and the
// messages a step shows.

#include "prozor.h"

#include "../codelists/modal.h"

#include "payers/ProZr.h"
#include "payers/PrometZr.h"
#include "platform/ui/buttons.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Presses the pick button with the step ready for its dialog.
template <typename T>
void izaberi(TSpeedButton *dugme, std::function<void(T *)> korak)
{
    WhenModal<T> kad(std::move(korak));
    dugme->Click();
    testkit::pump();
}

class ProzorIzvoda : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platioci::pripremi(); }
    void TearDown() override;

    // The window under test.
    virtual TIzvodForm *izvod() const = 0;
    // Runs the step, answering its questions in order; the messages it showed.
    std::vector<std::string> poruke(const std::function<void()> &korak, std::initializer_list<int> odgovori = {});
    // Presses a navigator button as the operator does; the window's own abort stays silent.
    static void pritisni(TFSDBNavigator *navigator, TNavigateBtn dugme);
    // The one message the step shows when one is expected, answered with OK; none otherwise.
    std::string poruka(const std::function<void()> &korak, const char *ocekivana);
    // The statement with that key becomes current, and the item with that key.
    void nadji(double izv_id);
    void stavka(double stav_id);

    testkit::DialogScript dialogs_;
};

// The statements made from RAS files.
class IzvodProzor : public ProzorIzvoda {
protected:
    void SetUp() override;
    TIzvodForm *izvod() const override { return f; }

    TPrometZRForm *f = nullptr;
};

// The statements typed in from paper.
class UnosIzvodaProzor : public ProzorIzvoda {
protected:
    void SetUp() override;
    TIzvodForm *izvod() const override { return f; }

    TProZRForm *f = nullptr;
};
