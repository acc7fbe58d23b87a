/*
 * Prepares the process once for a suite and the operator's globals before each test, then wraps
 * button presses and steps so that the message boxes they raise can be collected as text and
 * compared.
 */
#include "prozor.h"

#include "codelists/DMNomenklature.h"
#include "codelists/EntryPoints.h"
#include "finance/EntryPoints.h"
#include "platform/ui/app.h"
#include "shell/FSDBNav.h"
#include "shell/Localise.h"
#include "shell/ZajednickeFje.h"

#include "../programdb/odbijanje.h"

void MaticniProzor::SetUpTestSuite()
{
    glavniProzor();
    if (!Localisation)
        CreateComponent(Localisation, Application);
    zdrdb::spoji();
    if (!DMNomenkl)
        DMNomenkl = new TDMNomenkl(nullptr);
    RegisterCodeListEntryPoints();
    RegisterFinanceEntryPoints();
}

void MaticniProzor::SetUp()
{
    KorisnickoIme = "OPERATER";
    SifraOrgJedinice = "10902";
    JezikKorisnika = 1;
}

namespace prozor {

void klik(TFSDBNavigator *navigator, TNavigateBtn button)
{
    Application->SafeCall(navigator, [&] { navigator->BtnClick(button); });
}

std::vector<String> poruke(const std::function<void()> &korak)
{
    testkit::DialogScript dialogs;
    // Three OKs are queued before the step runs, since a box has to be answered while the step is
    // still inside it.
    for (int i = 0; i < 3; ++i)
        dialogs.answer(mrOk);
    korak();
    std::vector<String> rekle;
    for (const auto &r : dialogs.requests())
        rekle.push_back(r.text);
    return rekle;
}

void odbijeno(const char *tabela, const std::function<void()> &snimi)
{
    // Set up before the save, so that the refusal is in force while the step runs.
    programdb::OdbijanjeServera odbijanje(zdrdb::baza(), tabela);
    EXPECT_EQ(poruke(snimi), std::vector<String>{});
    odbijanje.ocekujPrikazanoIZapisano();
}

}  // namespace prozor
