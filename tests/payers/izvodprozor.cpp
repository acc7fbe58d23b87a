/*
 * Opens one of the two statement windows for a test, drives it and closes it again. Each SetUp
 * leaves its window in f, and the shared helpers reach it through izvod(), so the same steps serve
 * both windows. Answers go into dialogs_ before a step runs and the messages are read from it
 * afterwards. TearDown closes the windows first, then rolls back what is still open, and fails the
 * test if a dialog came up unexpected.
 */
#include "izvodprozor.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "payers/PregledRas.h"
#include "platform/db/dataset.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

void IzvodProzor::SetUp()
{
    KorisnickoIme = "OPERATER";
    f = PrikaziFormu<TPrometZRForm>("", false);
    testkit::pump();
}

void UnosIzvodaProzor::SetUp()
{
    KorisnickoIme = "OPERATER";
    f = PrikaziFormu<TProZRForm>("", false);
    testkit::pump();
}

void ProzorIzvoda::TearDown()
{
    // A window that is not open is found as null and skipped, so a test may close its own.
    for (TCustomForm *prozor : {static_cast<TCustomForm *>(NadjiFormu<TRASFileForm>()),
                                static_cast<TCustomForm *>(NadjiFormu<TPrometZRForm>()),
                                static_cast<TCustomForm *>(NadjiFormu<TProZRForm>())})
        if (prozor)
            prozor->Close();
    testkit::pump();
    // an edit cancelled keeps its row's lock until the next commit, as in Oracle
    if (DataModule1->TMZozizoviv->InTransaction())
        DataModule1->TMZozizoviv->RollbackAll();
    EXPECT_EQ(dialogs_.unexpected(), 0);
}

std::vector<std::string> ProzorIzvoda::poruke(const std::function<void()> &korak, std::initializer_list<int> odgovori)
{
    for (int odgovor : odgovori)
        dialogs_.answer(odgovor);
    // The script keeps the requests of the whole test, so only those past this count belong to the
    // step.
    const size_t prije = dialogs_.requests().size();
    korak();
    testkit::pump();
    std::vector<std::string> tekstovi;
    for (size_t i = prije; i < dialogs_.requests().size(); ++i)
        tekstovi.push_back(dialogs_.requests()[i].text.toUtf8());
    // An answer still queued means the step asked fewer questions than the test foresaw.
    EXPECT_EQ(dialogs_.pending(), 0);
    return tekstovi;
}

void ProzorIzvoda::pritisni(TFSDBNavigator *navigator, TNavigateBtn dugme)
{
    try {
        navigator->BtnClick(dugme);
    } catch (const EAbort &) {
        // the window stops the navigator's own action once it has done its own
    }
    testkit::pump();
}

void ProzorIzvoda::nadji(double izv_id)
{
    izvod()->Zaglavlje()->Refresh();
    ASSERT_TRUE(izvod()->Zaglavlje()->Locate("izv_id", izv_id, {})) << izv_id;
    testkit::pump();
}

void ProzorIzvoda::stavka(double stav_id)
{
    ASSERT_TRUE(izvod()->Stavke()->Locate("STAV_ID", stav_id, {})) << stav_id;
    testkit::pump();
}

std::string ProzorIzvoda::poruka(const std::function<void()> &korak, const char *ocekivana)
{
    const std::vector<std::string> p = ocekivana ? poruke(korak, {mrOk}) : poruke(korak);
    EXPECT_LE(p.size(), 1u);
    return p.empty() ? std::string() : p.front();
}
