// An operator the administrator made logs in as operators do, through the login dialog on a
// connection of its own, and finds only the menu items the mask allows; a locked one is kept out.
#include "operdb.h"

#include "../programdb/programdb.h"

#include "dataaccess/OciDB.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/menus.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"
#include "shell/Korisnici.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"
#include "shell/konekcija.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using operdb::vrijednost;

struct Ishod {
    bool spojen = false;
    String korisnik, maska;
    int prikaza = 0;  // how often the login dialog showed
};

// Logs in through the login dialog as the program's start does: the dialog answered with the
// user and password once, cancelled when it shows again. ADMIN's session steps aside meanwhile
// (one connection of the name) and comes back after.
Ishod prijavaKrozDijalog(const char *korisnik, const char *lozinka)
{
    TDataModule1 *admin = DataModule1;
    admin->DBZozizoviv->DisConnect();
    admin->DBZozizoviv->SetDatabaseName("ZozizovivAdmin");
    DataModule1 = nullptr;

    Ishod ishod;
    TTimer skripta(nullptr);
    skripta.SetInterval(5);
    skripta.OnTimer = [&](TObject *) {
        if (!KonekcijaForm || !KonekcijaForm->Visible() || KonekcijaForm->ModalResult() != mrNone)
            return;
        if (ishod.prikaza++ > 0) {
            KonekcijaForm->btnCancel->Click();
            return;
        }
        KonekcijaForm->UserName->SetText(korisnik);
        KonekcijaForm->Password->SetText(lozinka);
        KonekcijaForm->DBServer->SetText("localhost");
        KonekcijaForm->btnOK->Click();
    };
    CreateComponent(DataModule1, Application);
    skripta.SetEnabled(false);
    ishod.spojen = DataModule1->DBZozizoviv->GetConnected();
    ishod.korisnik = KorisnickoIme;
    ishod.maska = OpcijeMenija;
    delete DataModule1;

    DataModule1 = admin;
    admin->DBZozizoviv->SetDatabaseName("Zozizoviv");
    operdb::prijaviAdmina();
    SifraOrgJedinice = "10902";
    return ishod;
}

bool dostupna(TGlavnaApForm *meni, const char *ime)
{
    auto *stavka = dynamic_cast<TMenuItem *>(meni->FindComponent(ime));
    EXPECT_NE(stavka, nullptr) << ime;
    for (; stavka && stavka != meni->MainMenu1->Items(); stavka = stavka->Parent())
        if (!stavka->Enabled() || !stavka->Visible())
            return false;
    return stavka != nullptr;
}

TEST(Prijava, NewOperatorLogsInAndSeesOnlyTheItemsOfTheMask)
{
    operdb::spoji();
    operdb::pocisti();
    testkit::DialogScript dijalozi;
    auto *forma = PrikaziFormu<TKorisniciForm>("", true);
    operdb::upisiNovogOperatera(forma, "opt_novi", "Ulaz", "Novi Operater");
    forma->Close();
    testkit::pump();
    ASSERT_EQ(vrijednost("select kor_username from korisnici where kor_username = 'OPT_NOVI'"), "OPT_NOVI");
    // the first menu (1) and the countries: "Šifarnici" (110), "Evidencijske" (111), "Države" (112)
    operdb::baza().rows("update korisnici set kor_opcije1 = '1' || repeat('0', 108) || '111' || repeat('0', 88)"
                        " where kor_username = 'OPT_NOVI'");

    const Ishod ishod = prijavaKrozDijalog("opt_novi", "Ulaz");
    ASSERT_TRUE(ishod.spojen) << (dijalozi.requests().empty() ? String() : dijalozi.requests().back().text);
    EXPECT_EQ(ishod.prikaza, 1);
    EXPECT_EQ(ishod.korisnik, String("OPT_NOVI"));

    KorisnickoIme = ishod.korisnik;
    OpcijeMenija = ishod.maska;
    auto meni = std::make_unique<TGlavnaApForm>(nullptr);
    meni->SakrijAdministracijuKorisnika();
    meni->AzurirajOpcijeMenija();
    EXPECT_TRUE(dostupna(meni.get(), "Drzave1"));
    EXPECT_TRUE(dostupna(meni.get(), "PromjenaLozinke1"));  // Tag -1 under an allowed menu
    for (const char *zabranjena : {"Kantoni1", "StatusiOsiguranika1", "PromjenaM3ZO1", "Operateri1", "Kalkulator1"})
        EXPECT_FALSE(dostupna(meni.get(), zabranjena)) << zabranjena;
    meni.reset();
    KorisnickoIme = "ADMIN";
    OpcijeMenija = String(200, u'1');
    EXPECT_TRUE(dijalozi.requests().empty());
}

TEST(Prijava, LockedOperatorIsRefused)
{
    operdb::spoji();
    operdb::pocisti();
    operdb::napraviOperatera("OPT_ZAKLJUCAN", "ULAZ");
    operdb::baza().rows("call sys.ora_alter_user('OPT_ZAKLJUCAN', null, true, null, null)");
    testkit::DialogScript dijalozi;
    dijalozi.answer(mrOk);
    const Ishod ishod = prijavaKrozDijalog("opt_zakljucan", "Ulaz");
    EXPECT_FALSE(ishod.spojen);
    EXPECT_EQ(ishod.prikaza, 2);  // told, then asked again
    ASSERT_EQ(dijalozi.requests().size(), 1u);
    // as the server says it: the account is locked (ORA-28000), which is no wrong password
    EXPECT_EQ(dijalozi.requests()[0].text, String("Uspostavljanje konekcije nije moguće !"));
    EXPECT_NE(programdb::tekstLoga().find("ORA-28000"), std::string::npos);
    EXPECT_EQ(dijalozi.unexpected(), 0);
}

}  // namespace
