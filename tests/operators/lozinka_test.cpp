// Every operator's own password change, and the passwords of the whole road (a new operator,
// the administrator's change, the own change) kept out of the log, the settings files, the SQL
// monitor's trace and the server's log.
#include "operdb.h"

#include "../programdb/programdb.h"

#include "dataaccess/OciDB.h"
#include "platform/core/files.h"
#include "platform/core/regstore.h"
#include "platform/core/text.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/testdb.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/Korisnici.h"
#include "shell/ModulSaQueryima.h"
#include "shell/PromLozin.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The tests sign in as the operators they make, so TearDown signs the administrator in again
// before the next test starts.
class Lozinka : public ::testing::Test {
protected:
    void SetUp() override
    {
        operdb::spoji();
        operdb::pocisti();
    }
    void TearDown() override
    {
        operdb::prijaviAdmina();
        EXPECT_EQ(dijalozi.unexpected(), 0);
    }

    // The dialog from the menu, worked by `rad` once it shows.
    void promjena(std::function<void(TPromLozinForm *)> rad)
    {
        // Showing the dialog does not return until it is closed, so the work is registered
        // beforehand and `u` must live through the call. `rad` has to end by closing the dialog.
        operdb::UModalnom u([&](TCustomForm *f) {
            auto *dijalog = dynamic_cast<TPromLozinForm *>(f);
            ASSERT_NE(dijalog, nullptr);
            rad(dijalog);
        });
        PrikaziPromjenuLozinke();
        EXPECT_EQ(PromLozinForm, nullptr);
    }

    static void upisi(TPromLozinForm *d, const char *nova, const char *potvrda)
    {
        d->Edit1->SetText(nova);
        d->Edit2->SetText(potvrda);
    }

    testkit::DialogScript dijalozi;
};

TEST_F(Lozinka, OperatorChangesTheOwnPasswordThroughTheConnection)
{
    operdb::napraviOperatera("OPT_SVOJA", "STARA");
    // Signing in with mixed letters works although the account was made with STARA, so the case of
    // the password typed does not matter.
    operdb::prijavi("OPT_SVOJA", "Stara");
    bool otvorenPoslije = false;
    promjena([&](TPromLozinForm *d) {
        EXPECT_EQ(d->Caption(), String("Promjena lozinke"));
        EXPECT_EQ(d->Edit3->Text(), String("OPT_SVOJA"));
        EXPECT_TRUE(d->Edit3->ReadOnly());
        EXPECT_EQ(d->ActiveControl(), d->Edit1);
        testkit::screenshot(d, "promjena-lozinke");
        upisi(d, "Nova", "Druga");
        dijalozi.answer(mrOk);
        d->BitBtn1->Click();
        // Two empty texts are equal and pass the dialog's comparison, so this time it is the
        // server that refuses, with an ORA- error.
        upisi(d, "", "");
        dijalozi.answer(mrOk);
        testkit::click(d->BitBtn1);  // the refusal goes to the program's error display
        // Read while the dialog is still showing: mrNone means that neither refusal closed it, so
        // the operator can try again.
        otvorenPoslije = d->ModalResult() == mrNone;
        upisi(d, "Nova", "Nova");
        dijalozi.answer(mrOk);
        d->BitBtn1->Click();
    });
    // Must be fatal, because the lines below index the three boxes: the mismatch, the server's
    // refusal and the success.
    ASSERT_EQ(dijalozi.requests().size(), 3u);
    EXPECT_EQ(dijalozi.requests()[0].text, String("Nepravilno unesena lozinka"));
    EXPECT_EQ(dijalozi.requests()[0].type, mtError);
    EXPECT_NE(Pos("ORA-", dijalozi.requests()[1].text), 0) << dijalozi.requests()[1].text;
    EXPECT_TRUE(otvorenPoslije);
    EXPECT_EQ(dijalozi.requests()[2].text, String("Vaša lozinka je promijenjena"));
    EXPECT_EQ(dijalozi.requests()[2].type, mtInformation);

    EXPECT_TRUE(operdb::mozeSePrijaviti("OPT_SVOJA", "NOVA"));
    EXPECT_FALSE(operdb::mozeSePrijaviti("OPT_SVOJA", "STARA"));
    // the session goes on, and opens again with the new password
    EXPECT_TRUE(DataModule1->DBZozizoviv->GetConnected());
    // Connecting again without giving a password works only if the connection has taken over the
    // new one.
    DataModule1->DBZozizoviv->DisConnect();
    DataModule1->DBZozizoviv->Connect();
    EXPECT_TRUE(DataModule1->DBZozizoviv->GetConnected());
}

TEST_F(Lozinka, CancelChangesNothing)
{
    operdb::napraviOperatera("OPT_ODUSTAJE", "STARA");
    operdb::prijavi("OPT_ODUSTAJE", "STARA");
    promjena([](TPromLozinForm *d) {
        upisi(d, "Nova", "Nova");
        d->BitBtn2->Click();
    });
    EXPECT_TRUE(dijalozi.requests().empty());
    EXPECT_TRUE(operdb::mozeSePrijaviti("OPT_ODUSTAJE", "STARA"));
}

// A file that cannot be opened gives an empty text and no error, which is why the test first looks
// for an expected line in the server's log.
std::string procitaj(const std::string &putanja)
{
    std::ifstream in(putanja, std::ios::binary);
    std::stringstream tekst;
    tekst << in.rdbuf();
    return tekst.str();
}

// The cast keeps bytes above 127 from reaching tolower as negative values, for which its result is
// undefined.
std::string malimSlovima(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

TEST_F(Lozinka, NoPasswordReachesTheLogTheSettingsOrTheTrace)
{
    // Drops the statements of earlier tests, so that the trace holds just this road.
    operdb::monitor().lines.clear();
    auto *forma = PrikaziFormu<TKorisniciForm>("", true);
    // Each step uses a password word of its own, so a hit tells which step let it out. The account
    // name may appear anywhere: OPT_TAJNA contains none of the four words searched for.
    operdb::upisiNovogOperatera(forma, "opt_tajna", "Skrivena", "Tajna Tajnić");
    // a statement the server refuses is written to the server's log with its text
    dijalozi.answer(mrOk);
    operdb::upisiNovogOperatera(forma, "opt_tajna", "Ponovljena", "Drugi");
    ASSERT_EQ(dijalozi.requests().back().text, String("Dupli korisnik ili rola u bazi !! "));
    forma->BtnOdustani->Click();
    // Nothing is selected here: the list still stands on the operator just made, and the sign-in
    // below with the new password depends on that.
    forma->BtnPromjenaLoz->Click();
    forma->EPassword->SetText("Drugotajna");
    forma->EConPassword->SetText("Drugotajna");
    forma->BtnPrihvati->Click();
    forma->Close();
    testkit::pump();
    operdb::prijavi("OPT_TAJNA", "DRUGOTAJNA");
    dijalozi.answer(mrOk);
    promjena([](TPromLozinForm *d) {
        upisi(d, "Trecatajna", "Trecatajna");
        d->BitBtn1->Click();
    });
    // Stops the test unless the last change really took effect; searching for passwords that were
    // never sent would prove nothing.
    ASSERT_TRUE(operdb::mozeSePrijaviti("OPT_TAJNA", "TRECATAJNA"));

    std::string trag;
    for (const std::string &l : operdb::monitor().lines)
        trag += l + "\n";
    // The masked statement must be there: an empty trace would pass the search below without
    // showing that the password is hidden.
    EXPECT_NE(trag.find("Create user OPT_TAJNA identified by ***** DEFAULT TABLESPACE USERS"), std::string::npos)
        << "the statements were traced";
    EXPECT_NE(trag.find("Alter user OPT_TAJNA identified by ***** ACCOUNT UnLock"), std::string::npos);
    // The environment variable must be set; it names a file whose DIR entry is the folder of the
    // server's log.
    const std::string server =
        procitaj(testkit::readKeyValueFile(std::getenv("ZEPIK_TEST_DB_ENV"))["DIR"] + "/server.log");
    EXPECT_NE(server.find("\"OPT_TAJNA\" already exists"), std::string::npos) << "the refusal was logged";
    std::vector<std::pair<std::string, std::string>> mjesta{
        {"trace", trag}, {"log", programdb::tekstLoga()}, {"server's log", server}};
    // Read only now, after all the changes, and with the subfolders, so a file written at any step
    // of the road is searched.
    for (const String &folder : {regstore::ConfigFolder(), DataFolder()})
        for (const auto &f : std::filesystem::recursive_directory_iterator(folder.toUtf8()))
            if (f.is_regular_file())
                mjesta.emplace_back(f.path().string(), procitaj(f.path().string()));
    // The texts are made small before the search, so the words listed here must be in small
    // letters; a password is then found both as typed and in capitals.
    for (const auto &[mjesto, tekst] : mjesta)
        for (const char *lozinka : {"skrivena", "ponovljena", "drugotajna", "trecatajna"})
            EXPECT_EQ(malimSlovima(tekst).find(lozinka), std::string::npos) << lozinka << " in " << mjesto;
}

}  // namespace
