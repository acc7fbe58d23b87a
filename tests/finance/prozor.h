#pragma once
// What the tests of the invoice windows share: a navigator button pressed as the clerk presses
// it, the messages a step brings, and a save the server refuses.

#include "findb.h"
#include "../programdb/odbijanje.h"

#include "platform/testkit/uiapp.h"
#include "platform/ui/dialogs.h"
#include "shell/FSDBNav.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class ProzorTest : public ::testing::Test {
protected:
    template <typename Prozor>
    static void pritisni(Prozor *f, TNavigateBtn dugme)
    {
        try {
            f->DBNavigator1->BtnClick(dugme);
        } catch (const EAbort &) {
            // the window stops the navigator's own action once it has done its own
        }
    }
    // The one message the step brings, answered with `odgovor`.
    std::string poruka(const std::function<void()> &korak, int odgovor = mrOk)
    {
        const size_t prije = dialogs_.requests().size();
        dialogs_.answer(odgovor);
        korak();
        EXPECT_EQ(dialogs_.requests().size(), prije + 1);
        return dialogs_.requests().size() > prije ? dialogs_.requests()[prije].text.toUtf8() : std::string();
    }
    // Whether the step showed nothing.
    bool tiho(const std::function<void()> &korak)
    {
        const size_t prije = dialogs_.requests().size();
        korak();
        return dialogs_.requests().size() == prije;
    }
    // The save refused by the server on the table ("developer.dokumenti") for another reason than
    // a duplicate key: no message box of the window's, the refusal shown and logged once.
    void odbijeno(const char *tabela, const std::function<void()> &snimi)
    {
        programdb::OdbijanjeServera odbijanje(findb::baza(), tabela);
        EXPECT_TRUE(tiho(snimi));
        odbijanje.ocekujPrikazanoIZapisano();
    }

    testkit::DialogScript dialogs_;
};
