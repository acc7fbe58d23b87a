// The roles' window: a role made from a name typed in lower case, names refused before any
// statement, a duplicate told, table rights granted and revoked, a right the administrator
// cannot give, and a role dropped.
#include "operdb.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/AdminRole.h"
#include "shell/DMKorisnik.h"
#include "shell/NaredbeKorisnika.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dbtest::Rows;
using operdb::vrijednost;

// Opens the roles' window as ADMIN for each test. Every dialog a test provokes must have its
// answer queued beforehand, since TearDown fails the test on an unexpected one.
class Role : public ::testing::Test {
protected:
    void SetUp() override
    {
        operdb::spoji();
        // Needed besides spoji, which cleans up only on its first call; without it a role made by
        // one test would be a duplicate in the next.
        operdb::pocisti();
        forma = PrikaziFormu<TAdminRole>("", true);
        testkit::pump();
    }
    void TearDown() override
    {
        forma->Close();
        testkit::pump();
        EXPECT_EQ(dijalozi.unexpected(), 0);
    }

    // "Nova rola" with the name typed into the input box; the error boxes answered OK.
    void novaRola(const char *naziv, int odgovora = 0)
    {
        // Queued before the click because the input box opens and is answered while Click is still
        // running. The error boxes follow it, so their answers are queued after the name.
        dijalozi.input(naziv);
        for (int i = 0; i < odgovora; ++i)
            dijalozi.answer(mrOk);
        forma->BtnNovRola->Click();
        testkit::pump();
    }
    String tekucaRola() const { return DMKorisnici->QuerySveRole->FieldByName("GRANTED_ROLE")->AsString(); }
    String zadnjaPoruka() const { return dijalozi.requests().back().text; }
    void izaberiTabelu(const char *tabela)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(DMKorisnici->QueryObjekti->Locate("OBJECT_NAME", String(tabela), {}));
    }

    testkit::DialogScript dijalozi;
    TAdminRole *forma = nullptr;
};

TEST_F(Role, LowerCaseNameMakesAnUpperCaseRoleThatIsSelected)
{
    novaRola("opt_unos");
    // A single request means that only the input box appeared and no error box followed.
    ASSERT_EQ(dijalozi.requests().size(), 1u) << zadnjaPoruka();
    EXPECT_EQ(dijalozi.requests()[0].caption, String("Administrator rola"));
    EXPECT_EQ(dijalozi.requests()[0].text, String("Unesite ime role"));
    EXPECT_EQ(tekucaRola(), String("OPT_UNOS"));
    EXPECT_EQ(forma->DBEdit1->Text(), String("OPT_UNOS"));
    // ADMIN, who made the role, and DEVELOPER both hold it with the admin option, and nobody else
    // holds it.
    EXPECT_EQ(operdb::baza().rows("select grantee, admin_option from dba_role_privs where granted_role = 'OPT_UNOS' "
                                  "order by 1"),
              (Rows{{"ADMIN", "YES"}, {"DEVELOPER", "YES"}}));
    EXPECT_TRUE(forma->BtnObrisiRolu->Enabled());
    EXPECT_FALSE(forma->BtnOduzmiPravo->Enabled());  // no table rights yet

    // Differs from the first name only in letter case, so it becomes OPT_UNOS again and must be
    // told as a duplicate.
    novaRola("Opt_Unos", 1);
    EXPECT_EQ(zadnjaPoruka(), String("Dupli korisnik ili rola u bazi !! "));
}

TEST_F(Role, NamesThatAreNoPlainNamesAreRefusedBeforeAnyStatement)
{
    const struct {
        const char *naziv, *poruka;
    } slucajevi[] = {
        {"", "Naziv role mora imati vrijednost!"},
        {"X; DROP TABLE korisnici", "U nazivu role ne smije biti praznina ni specijalnih znakova!! "},
        {"A\"B", "U nazivu role ne smije biti praznina ni specijalnih znakova!! "},
        {"1ROLA", "Naziv role ne smije počinjati brojem !! "},
    };
    std::vector<std::string> imena;
    for (const auto &s : slucajevi)
        imena.emplace_back(s.naziv);
    // Counts only roles bearing the refused names, so roles that other test programs make
    // meanwhile in the same cluster don't disturb the comparison at the end.
    const std::string role = operdb::brojRola(imena);
    for (const auto &s : slucajevi) {
        // Read anew for each case, so that a failure points to the name that caused it.
        const int naredbe = operdb::naredbeUTragu();
        novaRola(s.naziv, 1);
        EXPECT_EQ(zadnjaPoruka(), String(s.poruka)) << s.naziv;
        EXPECT_EQ(operdb::naredbeUTragu(), naredbe) << s.naziv << ": a statement reached the server";
    }
    EXPECT_EQ(operdb::brojRola(imena), role);
}

TEST_F(Role, TableRightsAreGrantedRevokedAndRefusedWhereTheAdministratorHasNone)
{
    novaRola("opt_banke");
    ASSERT_EQ(tekucaRola(), String("OPT_BANKE"));
    const size_t prije = dijalozi.requests().size();

    // No privilege has been chosen yet, so the click must end in the information box instead of a
    // grant.
    dijalozi.answer(mrOk);
    forma->BtnDodajPravo->Click();
    EXPECT_EQ(zadnjaPoruka(), String("Morate prvo izabrati privilegiju koju zelite dodijeliti nad zeljenom tabelom"));
    EXPECT_EQ(dijalozi.requests().back().type, mtInformation);

    izaberiTabelu("BANKE");
    forma->LBPrivilegija->SetItemIndex(0);  // INSERT
    forma->BtnDodajPravo->Click();
    forma->LBPrivilegija->SetItemIndex(2);  // UPDATE
    forma->BtnDodajPravo->Click();
    testkit::pump();
    // The one extra request is the box about the missing choice; both grants went through without
    // a dialog.
    EXPECT_EQ(dijalozi.requests().size(), prije + 1) << zadnjaPoruka();
    EXPECT_EQ(
        operdb::baza().rows("select table_name, privilege from role_tab_privs where role = 'OPT_BANKE' order by 2"),
        (Rows{{"BANKE", "INSERT"}, {"BANKE", "UPDATE"}}));
    EXPECT_EQ(DMKorisnici->QueryPridRole1->RecordCount(), 2);
    EXPECT_TRUE(forma->BtnOduzmiPravo->Enabled());
    testkit::screenshot(forma, "administracija-prava");

    // KORISNICI's rights are the schema owner's to give
    izaberiTabelu("KORISNICI");
    forma->LBPrivilegija->SetItemIndex(1);  // DELETE
    dijalozi.answer(mrOk);
    forma->BtnDodajPravo->Click();
    EXPECT_EQ(zadnjaPoruka(), String("Nemate pravo dodati željenu privilegiju!"));
    EXPECT_EQ(vrijednost("select count(*) from role_tab_privs where role = 'OPT_BANKE' and table_name = 'KORISNICI'"),
              "0");

    // Only INSERT is located. The first click revokes it, and the second acts on the row that is
    // then current, the remaining UPDATE, so the count falls from 2 to 0 and the button goes grey.
    DMKorisnici->QueryPridRole1->Locate("PRIVILEGE", String("INSERT"), {});
    forma->BtnOduzmiPravo->Click();
    forma->BtnOduzmiPravo->Click();
    testkit::pump();
    EXPECT_EQ(vrijednost("select count(*) from role_tab_privs where role = 'OPT_BANKE'"), "0");
    EXPECT_FALSE(forma->BtnOduzmiPravo->Enabled());

    dijalozi.answer(mrYes);
    forma->BtnObrisiRolu->Click();
    testkit::pump();
    EXPECT_EQ(dijalozi.requests().back().text, String("Da li zaista želite da obrišete rolu"));
    EXPECT_EQ(vrijednost("select count(*) from pg_roles where rolname = 'OPT_BANKE'"), "0");
    EXPECT_NE(tekucaRola(), String("OPT_BANKE"));
}

// OSNOVNA, the role every operator's rights hang on, is kept as the administrators' own roles
// are: the window's refused statements say so in its words, and the operators still log in.
TEST_F(Role, TheOperatorsRoleIsNeitherDroppedNorAlteredNorRobbedOfItsRights)
{
    ASSERT_TRUE(DMKorisnici->QuerySveRole->Locate("GRANTED_ROLE", String("OSNOVNA"), {}));
    // Yes confirms the drop and OK closes the box with the server's refusal.
    dijalozi.answer(mrYes).answer(mrOk);
    forma->BtnObrisiRolu->Click();
    testkit::pump();
    // Pos counts from 1 and gives 0 for no match, so 1 means that the message starts with the
    // prefix.
    EXPECT_EQ(Pos("Greska - ", zadnjaPoruka()), 1) << zadnjaPoruka().toUtf8();
    EXPECT_NE(Pos("ORA-01031: insufficient privileges", zadnjaPoruka()), 0) << zadnjaPoruka().toUtf8();

    // Located again so that the revoke falls on OSNOVNA whatever row the refused drop left
    // current.
    ASSERT_TRUE(DMKorisnici->QuerySveRole->Locate("GRANTED_ROLE", String("OSNOVNA"), {}));
    ASSERT_TRUE(DMKorisnici->QueryPridRole1->Locate("TABLE_NAME", String("KORISNICI"), {}));
    dijalozi.answer(mrOk);
    forma->BtnOduzmiPravo->Click();
    testkit::pump();
    EXPECT_EQ(Pos("Greska - ", zadnjaPoruka()), 1) << zadnjaPoruka().toUtf8();
    EXPECT_NE(Pos("ORA-01031: insufficient privileges", zadnjaPoruka()), 0) << zadnjaPoruka().toUtf8();

    try {
        // Sent straight through the window's query, without a button, so the refusal arrives as an
        // exception and not as a message box.
        IzvrsiNaredbu(forma->QueryNewRole, "ALTER ROLE OSNOVNA NOT IDENTIFIED");
        ADD_FAILURE() << "ALTER ROLE OSNOVNA went through";
    } catch (const Exception &e) {
        EXPECT_NE(Pos("ORA-01031", e.Message), 0) << e.Message.toUtf8();
    }
    EXPECT_EQ(vrijednost("select count(*) from pg_roles where rolname = 'OSNOVNA'"), "1");
    // The refused revoke must have left the role's right to read the table intact.
    EXPECT_EQ(vrijednost("select has_table_privilege('OSNOVNA', 'developer.korisnici', 'select')"), "t");

    // a clerk still reads his own row of korisnici as the login does
    operdb::prijavi("OPERATER", "OPERATER");
    // No owner is passed, so the unique_ptr deletes the query. The word user in the SQL is the
    // session's own user, which ties the row to OPERATER's login.
    std::unique_ptr<TOCIQuery> red(
        NoviUpit(nullptr, "Red", {"select kor_username from korisnici where kor_username = user"}));
    red->Open();
    EXPECT_EQ(red->FieldByName("KOR_USERNAME")->AsString(), String("OPERATER"));
    // Closed while its session is still up, since prijaviAdmina disconnects it next.
    red->Close();
    // spoji doesn't log in again after its first run, so the tests that follow rely on this to
    // work as ADMIN.
    operdb::prijaviAdmina();
}

TEST_F(Role, ButtonsStayCentredUnderTheTables)
{
    for (int sirina : {708, 811, 900}) {
        forma->SetWidth(sirina);
        testkit::pump();
        const int razlika = forma->Panel9->Width() - forma->PDugmadi->Width();
        // Compares doubled values to stay in whole numbers: with a difference of 101, a Left of 50
        // or 51 is off by 1 and passes, while 49 is off by 3 and fails.
        EXPECT_LE(std::abs(2 * forma->PDugmadi->Left() - razlika), 1) << sirina;
        // An odd difference can't be halved evenly, and the half is rounded to the even number:
        // 101 gives 50.5 and so 50, 103 gives 51.5 and so 52.
        if (razlika % 2 != 0) {
            EXPECT_EQ(forma->PDugmadi->Left() % 2, 0) << "a half goes to the even neighbour";
        }
    }
}

}  // namespace
