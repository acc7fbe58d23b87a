#pragma once
// What the tests of the header windows with their items on the window share: the database's
// rows of the test, the window opened on a document, the items' navigator pressed as the clerk
// presses it, and every window of the class closed after each test with nothing left open on
// the shared transaction manager.

#include "findb.h"
#include "prozor.h"

#include "dataaccess/OciDBTransaction.h"
#include "finance/EntryPoints.h"
#include "finance/ZaglavljeSaStavkama.h"
#include "platform/db/dataset.h"
#include "platform/testkit/uiapp.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

template <typename Prozor>
class StavkeNaProzoruTest : public ProzorTest {
protected:
    static void pripremi(const char *podaci)
    {
        findb::spoji();
        findb::prozori();
        RegisterFinanceEntryPoints();
        findb::baza().rows(podaci);
    }
    void SetUp() override { KorisnickoIme = "OPERATER"; }
    void TearDown() override
    {
        for (auto *f = NadjiFormu<Prozor>(); f; f = NadjiFormu<Prozor>()) {
            f->Stavke()->Cancel();
            f->Zaglavlje()->Cancel();
            f->Close();
            testkit::pump();
        }
        if (DataModule1->TMZozizoviv->InTransaction())
            DataModule1->TMZozizoviv->RollbackAll();
        EXPECT_EQ(dialogs_.unexpected(), 0);
    }

    template <typename T = Prozor>
    static T *otvori(int dokument)
    {
        T *f = PrikaziFormu<T>("", false);
        testkit::pump();
        EXPECT_TRUE(f->Zaglavlje()->Locate("dok_id", dokument, {})) << dokument;
        return f;
    }
    static void stavka(TZaglavljeSaStavkamaForm *f, TNavigateBtn dugme)
    {
        try {
            f->NavigatorStavki->BtnClick(dugme);
        } catch (const EAbort &) {
            // the window took the action over
        }
    }
};
