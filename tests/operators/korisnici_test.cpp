// The operators' window as the administrator works it: a new operator from its name to its
// account, row and role; the field checks and the server's refusals; a password change, a data
// change, deleting, locking and unlocking; the roles of an operator.
#include "operdb.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DMKorisnik.h"
#include "shell/Korisnici.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

using dbtest::Rows;
using operdb::vrijednost;

// Each test opens the window through otvori, queues its answers to the message boxes in `dijalozi`
// before the step that brings them up, and then compares the window with what the database holds.
class Korisnici : public ::testing::Test {
protected:
    // The tests leave the accounts they make behind them, and TearDown deletes none, so the
    // clearing is done here, before the next test makes its own.
    void SetUp() override
    {
        operdb::spoji();
        operdb::pocisti();
    }
    void TearDown() override
    {
        // The pointer is still null when a test ends before otvori. The pump after Close lets the
        // closing finish, so that the search below no longer finds the window.
        if (forma) {
            forma->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TKorisniciForm>(), nullptr);
        // A box that came up without a queued answer fails the test here, even when the test
        // itself never looked at the boxes.
        EXPECT_EQ(dijalozi.unexpected(), 0);
    }

    // May be called again within one test once the earlier window is closed; `forma` then points
    // to the new window, and the old pointer must not be used any more.
    void otvori()
    {
        forma = PrikaziFormu<TKorisniciForm>("", true);
        testkit::pump();
    }
    // Moves the list's dataset, not the grid, and the pump lets the edits follow. The ASSERT
    // leaves only this helper: when the operator is not found the test is marked failed but goes
    // on from the row it stood on.
    void izaberi(const char *korisnik)
    {
        ASSERT_TRUE(DMKorisnici->QueryUser->Locate("USERNAME", String(korisnik), {})) << korisnik;
        testkit::pump();
    }
    String tekuci() const { return DMKorisnici->QueryUser->FieldByName("USERNAME")->AsString(); }

    // "Novi operater" with the texts typed and "P&rihvati"; the error boxes answered OK.
    void noviOperater(const char *korisnik, const char *lozinka, const char *ime, int odgovora = 0)
    {
        // The answers must be queued before the accept, because the boxes come up during the call
        // below. A caller that expects a refusal passes 1.
        for (int i = 0; i < odgovora; ++i)
            dijalozi.answer(mrOk);
        operdb::upisiNovogOperatera(forma, korisnik, lozinka, ime);
    }

    // The requests gather over the whole test, so this is the last box shown so far and not
    // necessarily one from the latest click. It is empty when there was none.
    String zadnjaPoruka() const { return dijalozi.requests().empty() ? String() : dijalozi.requests().back().text; }
    // Being back in the view takes more than the mode: the accept button must be off, and the new
    // operator button and the grid on again. Every finished or cancelled action is expected to end
    // here.
    bool uPregledu() const
    {
        return forma->Mod == TKorisniciForm::mPregled && !forma->BtnPrihvati->Enabled() &&
               forma->BtnNewUser->Enabled() && forma->DBGrid1->Enabled();
    }

    testkit::DialogScript dijalozi;
    // Null until otvori; TearDown closes the window but does not delete it.
    TKorisniciForm *forma = nullptr;
};

// Name and password are typed in small or mixed letters, but the account, the row and the sign-in
// are checked in capitals: opt_marko becomes OPT_MARKO and Tajna becomes TAJNA.
TEST_F(Korisnici, NewOperatorTypedInLowerCaseIsCreatedAndSelected)
{
    otvori();
    testkit::screenshot(forma, "korisnici");
    forma->BtnNewUser->Click();
    EXPECT_EQ(forma->Mod, TKorisniciForm::mNoviOperater);
    EXPECT_FALSE(forma->EKorisnici->ReadOnly());
    EXPECT_TRUE(forma->RadioButton1->Checked());
    EXPECT_FALSE(forma->Button1->Enabled());
    EXPECT_FALSE(forma->DBGrid1->Enabled());
    // The unit is already filled in when the new row opens. The test never types it, yet the
    // stored row below must carry the same 10902.
    EXPECT_EQ(forma->DBEdit5->Text(), String("10902"));
    EXPECT_EQ(forma->Edit1->Text(), String("Područni ured Novi Grad"));
    forma->EKorisnici->SetText("opt_marko");
    forma->EPassword->SetText("Tajna");
    forma->EConPassword->SetText("Tajna");
    forma->DBEdit2->SetText("Marko Marić");
    testkit::screenshot(forma, "korisnici-novi");
    forma->BtnPrihvati->Click();
    testkit::pump();

    // A successful accept shows no box at all; if one did appear, its text is printed with the
    // failure.
    EXPECT_TRUE(dijalozi.requests().empty()) << zadnjaPoruka();
    EXPECT_TRUE(uPregledu());
    EXPECT_EQ(tekuci(), String("OPT_MARKO"));
    EXPECT_EQ(forma->EKorisnici->Text(), String("OPT_MARKO"));
    EXPECT_TRUE(forma->EKorisnici->ReadOnly());
    EXPECT_EQ(vrijednost("select account_status from dba_users where username = 'OPT_MARKO'"), "OPEN");
    // Only the full name was typed. The unit, the language 0, the two hundred ones and the date
    // must come from the accept itself. The comparisons run in the query, so they come back as the
    // text t.
    EXPECT_EQ(
        operdb::baza().rows("select kor_prezimeime, orgjedinice_orgjed_id, kor_jezik, kor_opcije1 = repeat('1', 200),"
                            " sysdatum is not null from korisnici where kor_username = 'OPT_MARKO'"),
        (Rows{{"Marko Marić", "10902", "0", "t", "t"}}));
    // The roles are joined into one text, so this fails both when OSNOVNA is missing and when any
    // other role was granted with it.
    EXPECT_EQ(vrijednost("select string_agg(granted_role, ',') from dba_role_privs where grantee = 'OPT_MARKO'"),
              "OSNOVNA");
    EXPECT_TRUE(operdb::mozeSePrijaviti("OPT_MARKO", "TAJNA"));
    // the roles' page shows the new operator's role
    EXPECT_EQ(forma->DBEdit1->Text(), String("OPT_MARKO"));
    EXPECT_EQ(DMKorisnici->QueryPridRole->FieldByName("GRANTED_ROLE")->AsString(), String("OSNOVNA"));
}

// Each refused entry shows its one message, keeps the focus where the operator must look and
// sends no statement: nothing reaches the server, the window stays in its mode.
TEST_F(Korisnici, FieldChecksStopTheAcceptBeforeAnyStatement)
{
    // Some rows break several rules, which fixes the order of the checks. In the first one both
    // name and password hold a blank, and only the name's message may appear. In the seventh the
    // blank is reported before the forbidden semicolon. A false in the last column means that the
    // focus is not checked, not that it must be elsewhere.
    const struct {
        const char *korisnik, *lozinka, *ime, *poruka;
        bool fokusNaKorisniku;
    } slucajevi[] = {
        {"opt ana", "lo zinka", "Ana", "Polje KORISNIK ne smije imati blanko karaktera!", true},
        {"", "Tajna", "Ana", "Polje KORISNIK mora imati vrijednost!", true},
        {"opt_čazim", "Tajna", "Ana", "Polje KORISNIK ne smije sadržavati bh slova sa kvaČicama!", true},
        {"opt_ana", "", "Ana", "Polje LOZINKA mora imati vrijednost!", false},
        {"opt_ana", "lo zinka", "Ana", "Polje LOZINKA ne smije imati blanko karaktera!", false},
        {"1opt", "Tajna", "Ana", "Polje korisnik ne smije počinjati cifrom", false},
        {"X; DROP TABLE korisnici", "Tajna", "Ana", "Polje KORISNIK ne smije imati blanko karaktera!", true},
        {"A\"B", "Tajna", "Ana", "Polje KORISNIK smije sadržavati samo slova, cifre i znakove _ $ #!", true},
        {"opt_ana", "Tajna", "", "Polje IME I PREZIME KORISNIKA mora imati vrijednost!", false},
    };
    otvori();
    // Rows and accounts are counted before the first entry and again after the last, so a refused
    // entry that still left something behind shows up as a difference.
    const std::string korisnici = vrijednost("select count(*) from korisnici");
    std::vector<std::string> imena;
    for (const auto &s : slucajevi)
        imena.emplace_back(s.korisnik);
    const std::string racuni = operdb::brojRola(imena);
    for (const auto &s : slucajevi) {
        const size_t prije = dijalozi.requests().size();
        // Taken before the window enters the new mode, so the comparison below covers opening the
        // empty row as well as the refused accept.
        const int naredbe = operdb::naredbeUTragu();
        noviOperater(s.korisnik, s.lozinka, s.ime, 1);
        ASSERT_EQ(dijalozi.requests().size(), prije + 1) << s.korisnik;
        EXPECT_EQ(zadnjaPoruka(), String(s.poruka)) << s.korisnik;
        EXPECT_EQ(dijalozi.requests().back().type, mtError);
        if (s.fokusNaKorisniku) {
            EXPECT_EQ(forma->ActiveControl(), forma->EKorisnici) << s.korisnik;
        }
        EXPECT_EQ(operdb::naredbeUTragu(), naredbe) << s.korisnik << ": a statement reached the server";
        EXPECT_EQ(forma->Mod, TKorisniciForm::mNoviOperater);
        // The refused row stays open for insert with what was typed, so the operator can correct
        // it and accept again.
        EXPECT_EQ(DMKorisnici->QueryPodaci->State(), dsInsert);
        // Ends the insert and returns to the view, from which the next round can press the new
        // operator button again.
        forma->BtnOdustani->Click();
    }
    EXPECT_EQ(vrijednost("select count(*) from korisnici"), korisnici);
    EXPECT_EQ(operdb::brojRola(imena), racuni);
    EXPECT_TRUE(uPregledu());
}

TEST_F(Korisnici, ServerRefusalsOfANewOperatorLeaveNothingBehind)
{
    operdb::napraviOperatera("OPT_POSTOJI", "STARA");
    // a row whose account is gone: the account can be made, the row cannot be posted
    operdb::baza().rows("insert into korisnici (kor_username, kor_prezimeime) values ('OPT_SIROCE', 'Bez računa')");
    otvori();

    // The small letters are turned into capitals first, so this collides with the existing
    // OPT_POSTOJI. Giving up afterwards must not drop that account, because this entry did not
    // make it; its old password still has to work.
    noviOperater("opt_postoji", "Nova", "Drugi", 1);
    EXPECT_EQ(zadnjaPoruka(), String("Dupli korisnik ili rola u bazi !! "));
    EXPECT_EQ(forma->Mod, TKorisniciForm::mNoviOperater);  // the operator may change the name
    forma->BtnOdustani->Click();
    EXPECT_TRUE(operdb::mozeSePrijaviti("OPT_POSTOJI", "STARA"));  // the existing account untouched

    // A leading digit in the password gets this text for a new operator, whereas the password
    // change answers the same mistake with its own message about the first character.
    noviOperater("opt_cifra", "1abc", "Cifra", 1);
    EXPECT_EQ(zadnjaPoruka(), String("Polja lozinka i potvrda lozinke mogu sadržavati samo slova i brojeve !!"));
    forma->BtnOdustani->Click();

    noviOperater("opt_siroce", "Tajna", "Siroče", 1);
    // Pos counts from 1 and gives 0 when the text is not found, so "not 0" means that the message
    // contains the error code somewhere.
    EXPECT_NE(Pos("ORA-00001", zadnjaPoruka()), 0) << zadnjaPoruka();
    forma->BtnOdustani->Click();
    // the account made before the row failed is dropped again
    EXPECT_EQ(vrijednost("select count(*) from pg_roles where rolname in ('OPT_CIFRA', 'OPT_SIROCE')"), "0");
    // Both rows must keep the names they were set up with. "Drugi" or "Siroče" here would mean
    // that a refused entry had overwritten an existing row.
    EXPECT_EQ(operdb::baza().rows("select kor_username, kor_prezimeime from korisnici where kor_username like 'OPT%' "
                                  "order by 1"),
              (Rows{{"OPT_POSTOJI", "Operater OPT_POSTOJI"}, {"OPT_SIROCE", "Bez računa"}}));
    EXPECT_TRUE(uPregledu());
}

TEST_F(Korisnici, PasswordChangeLocksOrOpensAndRefusesALeadingDigit)
{
    operdb::napraviOperatera("OPT_LOZ", "STARA");
    otvori();
    izaberi("OPT_LOZ");
    // the stored form stands in both password edits
    EXPECT_FALSE(forma->EPassword->Text().IsEmpty());
    EXPECT_EQ(forma->EPassword->Text(), forma->EConPassword->Text());
    EXPECT_TRUE(forma->RadioButton1->Checked());

    forma->BtnPromjenaLoz->Click();
    EXPECT_EQ(forma->Mod, TKorisniciForm::mPromjenaLozinke);
    EXPECT_TRUE(forma->EKorisnici->ReadOnly());
    // Entering the mode empties the stored form out of the edits; otherwise an accept without
    // typing would take that form for the new password.
    EXPECT_TRUE(forma->EPassword->Text().IsEmpty());
    forma->EPassword->SetText("Nova");
    forma->EConPassword->SetText("Druga");
    dijalozi.answer(mrOk);
    forma->BtnPrihvati->Click();
    EXPECT_EQ(zadnjaPoruka(),
              String("Greška prilikom unosa lozinke. Polja lozinke\r\ni potvrde lozinke moraju biti jednaka."));
    EXPECT_EQ(dijalozi.requests().back().type, mtInformation);
    // The refusal above left the window in the password mode, so the next attempt is typed
    // straight in, without pressing the button again.
    forma->EPassword->SetText("9nova");
    forma->EConPassword->SetText("9nova");
    dijalozi.answer(mrOk);
    forma->BtnPrihvati->Click();
    EXPECT_EQ(zadnjaPoruka(), String("Polje lozinka ne smije počinjati cifrom"));

    forma->EPassword->SetText("Nova");
    forma->EConPassword->SetText("Nova");
    // The chosen state goes with the new password in the same accept, so one action both changes
    // the password and locks the account.
    forma->RadioButton2->SetChecked(true);  // "Rad zabranjen"
    // Two boxes have been shown by now, so the count is kept and compared; an empty list cannot be
    // expected here as in the other tests.
    const size_t poruka = dijalozi.requests().size();
    forma->BtnPrihvati->Click();
    testkit::pump();
    EXPECT_EQ(dijalozi.requests().size(), poruka);
    EXPECT_TRUE(uPregledu());
    EXPECT_EQ(tekuci(), String("OPT_LOZ"));
    EXPECT_EQ(vrijednost("select account_status from dba_users where username = 'OPT_LOZ'"), "LOCKED");
    EXPECT_TRUE(forma->RadioButton2->Checked());
    EXPECT_EQ(forma->Button1->Caption(), String("Dozvoli rad operatera"));
    // This shows only the lock, as the account refuses even the right password. That the new
    // password was stored is proved further down, once the account is open again.
    EXPECT_FALSE(operdb::mozeSePrijaviti("OPT_LOZ", "NOVA"));

    forma->BtnPromjenaLoz->Click();
    forma->EPassword->SetText("Nova");
    forma->EConPassword->SetText("Nova");
    forma->RadioButton1->SetChecked(true);
    forma->BtnPrihvati->Click();
    EXPECT_TRUE(operdb::mozeSePrijaviti("OPT_LOZ", "NOVA"));
    EXPECT_FALSE(operdb::mozeSePrijaviti("OPT_LOZ", "STARA"));
}

TEST_F(Korisnici, DataChangePostsTheRowWithTheStoredPasswordForm)
{
    operdb::napraviOperatera("OPT_PODACI", "STARA");
    otvori();
    izaberi("OPT_PODACI");
    forma->BtnPromjenaPodat->Click();
    EXPECT_EQ(DMKorisnici->QueryPodaci->State(), dsEdit);
    // In this mode the password and the lock cannot be touched; they have actions of their own.
    EXPECT_TRUE(forma->EPassword->ReadOnly());
    EXPECT_FALSE(forma->RadioButton1->Enabled());
    forma->DBEdit2->SetText("Novo Ime");
    forma->DBEdit3->SetText("napomena");
    // Index 1 of the radio group is stored as kor_jezik 1; a new operator starts with 0.
    forma->DBRadioGroup1->SetItemIndex(1);
    forma->BtnPrihvati->Click();
    testkit::pump();
    EXPECT_TRUE(dijalozi.requests().empty()) << zadnjaPoruka();
    EXPECT_TRUE(uPregledu());
    EXPECT_EQ(tekuci(), String("OPT_PODACI"));
    EXPECT_EQ(operdb::baza().rows("select kor_prezimeime, kor_napomena, kor_jezik from korisnici "
                                  "where kor_username = 'OPT_PODACI'"),
              (Rows{{"Novo Ime", "napomena", "1"}}));

    // a cancelled change leaves the row as it was
    forma->BtnPromjenaPodat->Click();
    forma->DBEdit2->SetText("Ne ostaje");
    forma->BtnOdustani->Click();
    EXPECT_TRUE(uPregledu());
    // The edit must show the stored name again and not the abandoned text, so the row was really
    // put back and not just left unposted.
    EXPECT_EQ(forma->DBEdit2->Text(), String("Novo Ime"));
}

// The operators' data module outlives the window: closing it in the middle of an action gives
// the action up, so the next window's list follows its rows again.
TEST_F(Korisnici, ClosingWithAnActionOpenGivesItUp)
{
    otvori();
    forma->BtnNewUser->Click();
    forma->EKorisnici->SetText("opt_napola");
    // Closed without giving up first. From here `forma` points to a closed window and must not be
    // used until otvori sets it again.
    forma->Close();
    testkit::pump();
    // Controls left disabled on the shared dataset would keep the next window's edits from
    // following the list, which the selection of OPERATER below then shows on the screen too.
    EXPECT_FALSE(DMKorisnici->QueryUser->ControlsDisabled());
    EXPECT_EQ(DMKorisnici->QueryPodaci->State(), dsBrowse);
    otvori();
    izaberi("OPERATER");
    EXPECT_EQ(forma->EKorisnici->Text(), String("OPERATER"));
    EXPECT_EQ(vrijednost("select count(*) from korisnici where kor_username = 'OPT_NAPOLA'"), "0");
}

TEST_F(Korisnici, DeleteDropsTheAccountFirstAndKeepsTheRowWhenTheServerRefuses)
{
    operdb::napraviOperatera("OPT_BRISI", "STARA");
    operdb::napraviOperatera("OPT_VLASNIK", "STARA");
    // an account that owns a table cannot be dropped without CASCADE
    operdb::baza().rows(
        "create table developer.opt_tabela (n integer); alter table developer.opt_tabela owner to \"OPT_VLASNIK\"");
    otvori();

    izaberi("OPT_VLASNIK");
    // The first answer is for the question whether to delete, the second for the error that
    // follows it.
    dijalozi.answer(mrYes).answer(mrOk);
    testkit::click(forma->BtnBrisanjeKorisnika);  // the error goes to the program's error display
    testkit::pump();
    EXPECT_EQ(dijalozi.requests().front().text, String("Da li zaista zelite da obrišete korisnika ?"));
    EXPECT_NE(Pos("ORA-", zadnjaPoruka()), 0) << zadnjaPoruka();
    // The account is dropped before the row, so a refused drop stops the action while the row is
    // still there. In the other order the operator would lose the row but keep an account.
    EXPECT_EQ(vrijednost("select count(*) from korisnici where kor_username = 'OPT_VLASNIK'"), "1");
    EXPECT_EQ(vrijednost("select count(*) from pg_roles where rolname = 'OPT_VLASNIK'"), "1");

    izaberi("OPT_BRISI");
    // Answering no must leave the account alone; the same button is then pressed again with yes.
    dijalozi.answer(mrNo);
    forma->BtnBrisanjeKorisnika->Click();
    EXPECT_EQ(vrijednost("select count(*) from pg_roles where rolname = 'OPT_BRISI'"), "1");
    dijalozi.answer(mrYes);
    forma->BtnBrisanjeKorisnika->Click();
    testkit::pump();
    EXPECT_EQ(vrijednost("select count(*) from korisnici where kor_username = 'OPT_BRISI'"), "0");
    EXPECT_EQ(vrijednost("select count(*) from pg_roles where rolname = 'OPT_BRISI'"), "0");
    EXPECT_NE(tekuci(), String("OPT_BRISI"));
    // As long as OPT_VLASNIK owns this table its account cannot be dropped, so the table must go
    // or clearing up the account later would fail as well.
    operdb::baza().rows("drop table developer.opt_tabela");
}

TEST_F(Korisnici, LockAsksFirstUnlockDoesNotAndTheListStaysOnTheOperator)
{
    operdb::napraviOperatera("OPT_BRAVA", "STARA");
    otvori();
    izaberi("OPT_BRAVA");
    // The button names what it will do, not the present state: an open account offers to forbid
    // the work, a locked one to allow it.
    EXPECT_EQ(forma->Button1->Caption(), String("Zabrani rad operatera"));
    dijalozi.answer(mrNo);
    forma->Button1->Click();
    EXPECT_EQ(zadnjaPoruka(),
              String("Zaključavanje korisnika će onemogućiti njegov dalji rad.\r\nDa li želite da nastavite?"));
    EXPECT_EQ(vrijednost("select account_status from dba_users where username = 'OPT_BRAVA'"), "OPEN");

    dijalozi.answer(mrYes);
    forma->Button1->Click();
    testkit::pump();
    EXPECT_EQ(tekuci(), String("OPT_BRAVA"));
    EXPECT_EQ(vrijednost("select account_status from dba_users where username = 'OPT_BRAVA'"), "LOCKED");
    EXPECT_TRUE(forma->RadioButton2->Checked());
    EXPECT_EQ(forma->Button1->Caption(), String("Dozvoli rad operatera"));
    EXPECT_FALSE(operdb::mozeSePrijaviti("OPT_BRAVA", "STARA"));

    // Unlocking asks nothing, so the number of boxes must stay where the two lock questions left
    // it.
    const size_t pitanja = dijalozi.requests().size();
    forma->Button1->Click();
    testkit::pump();
    EXPECT_EQ(dijalozi.requests().size(), pitanja);
    EXPECT_EQ(tekuci(), String("OPT_BRAVA"));
    EXPECT_EQ(vrijednost("select account_status from dba_users where username = 'OPT_BRAVA'"), "OPEN");
    EXPECT_TRUE(operdb::mozeSePrijaviti("OPT_BRAVA", "STARA"));

    // the schema owner's administrator is no operator's to lock
    izaberi("ADMIN");
    dijalozi.answer(mrYes).answer(mrOk);
    forma->Button1->Click();
    // The refusal comes in the handler's own box, with this prefix before the server's ORA-01031
    // (insufficient privileges), and the list still stands on ADMIN afterwards.
    EXPECT_NE(Pos("Greska - ", zadnjaPoruka()), 0);
    EXPECT_NE(Pos("ORA-01031", zadnjaPoruka()), 0) << zadnjaPoruka();
    EXPECT_EQ(tekuci(), String("ADMIN"));
}

TEST_F(Korisnici, RolesAreGrantedAndAllOfThemWithdrawnOneStatementEach)
{
    operdb::napraviOperatera("OPT_ROLE", "STARA");
    // A role can be passed on only by someone who holds it with the admin option, so without it
    // ADMIN could not grant the two test roles.
    operdb::baza().rows("create role \"OPT_R1\"; create role \"OPT_R2\";"
                        "grant \"OPT_R1\", \"OPT_R2\" to \"ADMIN\" with admin option");
    otvori();
    izaberi("OPT_ROLE");
    forma->PageControl1->SetActivePage(forma->TabSheet2);
    std::vector<String> role;
    for (int i = 0; i < forma->LBRole->Items()->Count(); ++i)
        role.push_back(forma->LBRole->Items()->Strings(i));
    for (const char *r : {"OSNOVNA", "OPT_R1", "OPT_R2"})
        EXPECT_NE(std::find(role.begin(), role.end(), String(r)), role.end()) << r;
    // The list must not offer the role of the schema owner, since granting it would hand over the
    // owner's rights.
    EXPECT_EQ(std::find(role.begin(), role.end(), String("DEVELOPER")), role.end());
    EXPECT_TRUE(forma->BtnOduzmiSvaPrava->Enabled());  // OSNOVNA

    // rfind from position 0 gives 0 only when the text starts with OPT_R. The other items are
    // explicitly unselected, so OSNOVNA, which the operator already has, is not granted again.
    for (int i = 0; i < forma->LBRole->Items()->Count(); ++i)
        forma->LBRole->SetSelected(i, forma->LBRole->Items()->Strings(i).toUtf8().rfind("OPT_R", 0) == 0);
    forma->BtnDodajPravo->Click();
    testkit::pump();
    EXPECT_EQ(vrijednost("select string_agg(granted_role, ',' order by granted_role) from dba_role_privs "
                         "where grantee = 'OPT_ROLE'"),
              "OPT_R1,OPT_R2,OSNOVNA");
    EXPECT_EQ(DMKorisnici->QueryPridRole->RecordCount(), 3);
    testkit::screenshot(forma, "korisnici-prava");

    // The monitor's count runs on from earlier statements, so it is taken before the click and
    // subtracted. Three roles, OSNOVNA and the two test roles, must give exactly three REVOKE
    // statements.
    const int opozivi = operdb::monitor().count("OCIStmtPrepare(REVOKE ");
    dijalozi.answer(mrYes);
    forma->BtnOduzmiSvaPrava->Click();
    testkit::pump();
    EXPECT_EQ(zadnjaPoruka(), String("Da li zaista želite da obrišete sva prava?"));
    EXPECT_EQ(operdb::monitor().count("OCIStmtPrepare(REVOKE ") - opozivi, 3);
    EXPECT_EQ(vrijednost("select count(*) from dba_role_privs where grantee = 'OPT_ROLE'"), "0");
    EXPECT_TRUE(DMKorisnici->QueryPridRole->IsEmpty());
    // With no role left there is nothing to withdraw, so both buttons must be off.
    EXPECT_FALSE(forma->BtnOduzmiPravo->Enabled());
    EXPECT_FALSE(forma->BtnOduzmiSvaPrava->Enabled());
}

}  // namespace
