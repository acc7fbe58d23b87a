// The domestic insured-person card: a person found by his number, with completion and the age it
// tells; his registrations in force with their count, hours and what they decide (the basis,
// the banner, the tab of certificates); the other persons of his registration; the keys; his
// correction with its checks, its field journal and its one transaction; the rows' colours.
#include "kartica.h"

#include "dataaccess/OciQuery.h"
#include "insured/DMOsigLica.h"
#include "insured/KartonListe.h"
#include "insured/kartice.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/fixedclock.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/EntryPoints.h"
#include "shell/FSDBNav.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using dbtest::Rows;
using prijavedb::Obveznik;
using prijavedb::Obveznik2;
using prijavedb::redovi;
using prijavedb::vrijednost;
using prozor::dodajPrijavu;
using prozor::ispravan;
using prozor::tekstovi;

using kartica::Dijete;
using kartica::Kartica;
using kartica::Nosilac;
using kartica::S;
using kartica::Supruga;
using kartica::txt;

// SetUp has opened the card without a person, so the person's dataset was never opened. Page
// indexes count from 0: the nineteenth tab is 18, and the card starts on the third, index 2.
TEST_F(Kartica, OpensEmptyOnAllRegistrationsWithAllNineteenTabs)
{
    EXPECT_EQ(f->PageControl1->PageCount(), 19);
    EXPECT_EQ(txt(f->PageControl1->Pages(18)->Caption()), "I-Izabrani liječnik");
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 2);
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "0");
    EXPECT_EQ(osoba()->State(), dsInactive);
    EXPECT_FALSE(f->DBNavigator1->Visible());
}

TEST_F(Kartica, WithoutARegistrationInForceTheCountIsZeroAndTheMembersAreThoseOfTheLatest)
{
    // The family's registration ended yesterday, so nobody in it is insured today, yet it remains
    // the latest one for Supruga.
    porodica("current_date - 1");
    // an older registration with someone else, whose members are not his now
    prijavedb::osoba(ispravan("020202017004"));
    dodajPrijavu(Obveznik2, ispravan("020202017004"), ispravan("020202017004"), "current_date - 900",
                 "current_date - 900", "current_date - 400");
    dodajPrijavu(Obveznik2, ispravan("020202017004"), Supruga, "current_date - 900", "current_date - 900",
                 "current_date - 400");
    // Supruga now has two ended registrations, one begun 60 days ago under Nosilac and one begun
    // 900 days ago under another holder. Only the members of the first may appear on tab 5.
    ucitaj(Supruga);
    ASSERT_EQ(osoba()->State(), dsBrowse);
    // The fixture names people after their number: substr(10) leaves the last three of the
    // thirteen digits.
    EXPECT_EQ(tekst(f->dbePrezimeosiglica), "Prezime" + Supruga.substr(10));
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "0");
    EXPECT_EQ(txt(f->lblUkupnoSati->Caption()), "Ukupan broj radnih sati: 0,000");
    EXPECT_EQ(txt(f->lblOsnov->Caption()), "");
    EXPECT_EQ(txt(f->lblTrebaPotvrdu->Caption()), "");
    EXPECT_FALSE(f->DBNavigator2->Visible());
    stranica('5');
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 4);
    EXPECT_EQ(clanovi(), (Rows{{Dijete}, {Nosilac}})) << "by kinship, the holder's empty one last";
}

TEST_F(Kartica, TwoRegistrationsInForceShowTheirNavigatorTheLastRowAndTheSumOfHours)
{
    prijavedb::osoba(Nosilac);
    dodajPrijavu(Obveznik, Nosilac, Nosilac, "current_date - 30", "current_date - 30", "null", "20.5");
    // An end ten days ahead still counts as in force, so both rows enter the count and the hours:
    // 20.5 + 19.5 = 40, shown with a decimal comma and three places.
    dodajPrijavu(Obveznik2, Nosilac, Nosilac, "current_date - 20", "current_date - 20", "current_date + 10", "19.5");
    ucitaj(Nosilac);
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "2");
    EXPECT_EQ(txt(f->lblUkupnoSati->Caption()), "Ukupan broj radnih sati: 40,000");
    EXPECT_TRUE(f->DBNavigator2->Visible());
    EXPECT_TRUE(f->DBNavigator2->Enabled());
    EXPECT_EQ(prijave()->RecNo(), 2) << "the last row returned is shown";
    EXPECT_EQ(tekst(f->dbeMatbrobveznika), txt(prijave()->FieldByName("OBVEZNICI_OBV_ID")->AsString()));
    EXPECT_FALSE(tekst(f->editNazivObveznika).empty());
    EXPECT_EQ(tekst(f->editRegBrObveznika), "4200000000");
    EXPECT_EQ(tekst(f->editImeNosioca), "Prezime" + Nosilac.substr(10) + " Ime" + Nosilac.substr(10));
    // The label repeats the basis of the registration shown; the next check rules out that the two
    // agree merely by being empty.
    EXPECT_EQ(txt(f->lblOsnov->Caption()), tekst(f->editNazivOsnova));
    EXPECT_FALSE(txt(f->lblOsnov->Caption()).empty());
    EXPECT_TRUE(f->dbeMatbrobveznika->ReadOnly());
}

// PgUp and PgDn act on the tab shown, the focus still in the header: they step through the
// registrations in force on tab 2 and page the list of all registrations on tab 3; the person
// stays.
TEST_F(Kartica, PageKeysMoveTheRowsOfTheTabShownNotThePerson)
{
    prijavedb::osoba(Nosilac);
    dodajPrijavu(Obveznik, Nosilac, Nosilac, "current_date - 30", "current_date - 30", "null", "20");
    dodajPrijavu(Obveznik2, Nosilac, Nosilac, "current_date - 20", "current_date - 20", "null", "20");
    // Three ended registrations that only the full list shows: they run from 400 to 100, 800 to
    // 500 and 1200 to 900 days ago. With the two in force, tab 3 holds five rows while tab 2 steps
    // through two.
    for (int i = 1; i <= 3; ++i)
        dodajPrijavu(Obveznik, Nosilac, Nosilac, "current_date - " + std::to_string(400 * i),
                     "current_date - " + std::to_string(400 * i), "current_date - " + std::to_string(400 * i - 300),
                     "40");
    ucitaj(Nosilac);
    // This local hides the fixture's osoba() for the rest of the test; it keeps the number to
    // compare at the end.
    const String osoba = f->dbeJMBG->Text();
    f->dbePrezimeosiglica->SetFocus();

    stranica('2');
    ASSERT_EQ(prijave()->RecNo(), 2);
    kljuc(VK_PRIOR, {});
    EXPECT_EQ(prijave()->RecNo(), 1) << "PgUp: the registration in force before";
    kljuc(VK_NEXT, {});
    EXPECT_EQ(prijave()->RecNo(), 2) << "PgDn: the one after";

    stranica('3');
    TDataSet *sve = f->Upiti().SvePrijaveOsigLicaQuery;
    ASSERT_EQ(sve->RecordCount(), 5);
    // Starting from the first row, a single PgDn has to reach the last of the five and a single
    // PgUp has to return, which a step of one row would not do.
    sve->First();
    kljuc(VK_NEXT, {});
    EXPECT_TRUE(sve->Eof() || sve->RecNo() == 5) << "PgDn pages the list of all registrations: " << sve->RecNo();
    kljuc(VK_PRIOR, {});
    EXPECT_EQ(sve->RecNo(), 1);
    EXPECT_EQ(f->ActiveControl(), f->dbePrezimeosiglica) << "the focus stays";
    EXPECT_EQ(f->dbeJMBG->Text(), osoba) << "the person stays";
}

TEST_F(Kartica, AFamilyMemberSeesTheHolderAndTheOthersNeverHimselfNorAStatusSix)
{
    // Everyone is registered under Nosilac, the hidden person below included, so only the status
    // can keep that one off the list.
    porodica("null");
    const std::string skriven = ispravan("030303017005");
    prijavedb::osoba(skriven, "6");
    dodajPrijavu(Obveznik, Nosilac, skriven, "current_date - 60", "current_date - 60", "null");
    ucitaj(Dijete);
    stranica('5');
    EXPECT_EQ(clanovi(), (Rows{{Supruga}, {Nosilac}})) << "by kinship, the holder's empty one last";
    auto *tabela = dynamic_cast<TDBGrid *>(f->FindComponent("DBGrid1"));
    ASSERT_TRUE(tabela);
    EXPECT_TRUE(tabela->Enabled());

    // a double click shows the member on the card
    DMOsiguranaLica->PrikazClanovaQuery->First();
    // clanovi() left the query at its end, hence the return to the first row, which is Supruga by
    // the order checked above. The handler is called directly with the grid as sender, so no mouse
    // position is involved.
    tabela->OnDblClick(tabela);
    testkit::pump();
    EXPECT_EQ(tekst(f->dbeJMBG), Supruga);
    EXPECT_EQ(txt(osoba()->FieldByName("OSIG_ID")->AsString()), Supruga);
}

TEST_F(Kartica, AttributeDABringsTheBannerAndTheCertificatesLowerCaseNothing)
{
    // Both registrations are in force and differ only in the case of the attribute, which makes
    // the comparison case-sensitive.
    porodica("null");
    redovi("update trajanje_osiguranja set atribut2 = 'DA' where osiguranici_osig_lice = '" + Dijete + "'");
    redovi("update trajanje_osiguranja set atribut2 = 'da' where osiguranici_osig_lice = '" + Supruga + "'");
    // Supruga is loaded first, while the card is still on index 2 where it opened; staying there
    // shows that lower case moves nothing. Dijete then brings the banner and the jump to index 5.
    ucitaj(Supruga);
    EXPECT_EQ(txt(f->lblTrebaPotvrdu->Caption()), "");
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 2);
    ucitaj(Dijete);
    EXPECT_EQ(txt(f->lblTrebaPotvrdu->Caption()), "TREBA DONOSITI POTVRDE !");
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 5);
}

// Completion offers the lowest domestic number that begins with the typed digits. The numbers are
// chosen to make that visible: ino sorts before Nosilac under 1505, and Supruga (1010...) before
// drugi (1011...) under 101.
TEST_F(Kartica, TypedDigitsCompleteBackspaceSearchesAgainAFullNumberAndAForeignPersonAreNotFound)
{
    porodica("null");
    const std::string ino = "1505000000000", drugi = ispravan("101199917504");
    prijavedb::osoba(drugi);
    dodajPrijavu(Obveznik2, drugi, drugi, "current_date", "current_date", "null");
    prijavedb::osoba(ino);
    // Inserted directly because the row needs atribut1, which together with this payer marks the
    // foreign registration here. Its number has no check digit worked out by ispravan.
    redovi("insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
           " tra_osig_prijavadatum, tra_osig_pocosigdatum, atribut1) values ('" +
           prijavedb::KrankKasa + "', '" + ino + "', '" + ino + "', current_date, current_date, 'INO OSIGURANO LICE')");
    f->dbeJMBG->SetFocus();
    f->dbeJMBG->SetText("1505");
    EXPECT_EQ(tekst(f->dbeJMBG), Nosilac) << "the foreign person's lower number is passed over";
    // The caret stands after the 4 typed digits and the 9 completed ones are selected, 13 in
    // total, so the next digit typed replaces the proposal.
    EXPECT_EQ(f->dbeJMBG->SelStart(), 4);
    EXPECT_EQ(f->dbeJMBG->SelLength(), 9);

    f->dbeJMBG->SetText("1011");
    EXPECT_EQ(tekst(f->dbeJMBG), drugi);
    // The handler takes the character by reference and sets it to 0, so the edit does not delete a
    // second time. It shortens the typed part itself, from 1011 to 101, and searches again.
    char16_t backspace = 8;
    f->dbeJMBGKeyPress(f->dbeJMBG, backspace);
    EXPECT_EQ(backspace, 0);
    EXPECT_EQ(tekst(f->dbeJMBG), Supruga) << "\"101\" is looked up again";
    EXPECT_EQ(f->dbeJMBG->SelStart(), 3);

    f->dbeJMBG->SetText(S(ino));
    EXPECT_EQ(tekst(f->dbeJMBG), ino) << "13 digits search nothing";
    // Leaving the field is what looks the person up. The dataset then is open but empty, unlike
    // the inactive one of a freshly opened card.
    f->dbePrezimeosiglica->SetFocus();
    testkit::pump();
    EXPECT_EQ(osoba()->State(), dsBrowse);
    EXPECT_TRUE(osoba()->IsEmpty()) << "only a domestic registration makes a person of the card";
}

// Age is counted in calendar months and the day is left out. On 10 March 2024 a birth in August
// 1985 gives 2024 - 1985 - 1 = 38 years and 3 - 8 + 12 = 7 months; 31 January 1998 already gives 2
// months. The year is read from three digits, so 985 means 1985.
TEST_F(Kartica, AgeIsWholeYearsAndMonthsOfTheNumberAndNoneWhenItTellsNoDate)
{
    // Freezes today for the whole test; without it the expected ages would change every month.
    const testkit::FixedClock sat(EncodeDate(2024, 3, 10));
    const struct {
        std::string jmbg, starost;
    } slucajevi[] = {
        {ispravan("150898517001"), "38 godina  7 mjeseci"},  // born in a later month
        {ispravan("010399017002"), "34 godina  0 mjeseci"},  // born in this month
        {ispravan("310199817003"), "26 godina  2 mjeseci"},
        {"3213990170010", ""},  // the 32nd of a thirteenth month
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.jmbg);
        ucitaj(s.jmbg);
        EXPECT_EQ(txt(f->LabelStarost->Caption()), s.starost);
    }
}

TEST_F(Kartica, AltSelectsTheTabsOfItsKeysOnlyAndShiftCtrlIEditsOnlyWithTheRightAndNotFromTheNumber)
{
    porodica("null");
    ucitaj(Nosilac);
    // A and 0 both lead to index 10. The 3 comes last and brings the card back to index 2 for the
    // steps that follow.
    const struct {
        char tipka;
        int stranica;
    } tipke[] = {{'A', 10}, {'0', 10}, {'I', 18}, {'3', 2}};
    for (const auto &t : tipke) {
        stranica(t.tipka);
        EXPECT_EQ(f->PageControl1->ActivePageIndex(), t.stranica) << "Alt+" << t.tipka;
    }

    // The same keys are pressed from two fields: from the number nothing happens, while uredi()
    // moves to the surname first and the edit begins.
    f->dbeJMBG->SetFocus();
    kljuc('I', {ssShift, ssCtrl});
    EXPECT_EQ(osoba()->State(), dsBrowse) << "not from the personal number";
    uredi();
    EXPECT_EQ(osoba()->State(), dsEdit);
    EXPECT_TRUE(f->DBNavigator1->Visible());
    EXPECT_FALSE(f->dbeJMBG->Enabled());
    EXPECT_FALSE(f->dbeUlica->ReadOnly());
    EXPECT_TRUE(f->dbeStatus->ReadOnly()) << "a person registered now keeps his status";
    EXPECT_TRUE(f->dbeOperater->ReadOnly());
    // The birth date is focused and left empty, because a date edit that filled in a value on the
    // way would change the person unnoticed.
    f->PageControl1->SetActivePageIndex(0);
    f->dbeDatumRodjenja->SetFocus();
    testkit::pump();
    EXPECT_TRUE(osoba()->FieldByName("OSIG_DATRODJENJA")->IsNull()) << "passing an empty birth date sets none";
    // Cancelling must undo what the edit switched on: the navigator hides again and the address is
    // read-only once more.
    Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(nbCancel); });
    EXPECT_EQ(osoba()->State(), dsBrowse);
    EXPECT_FALSE(f->DBNavigator1->Visible());
    EXPECT_TRUE(f->dbeUlica->ReadOnly());

    zatvori();
    // The user name is global and is restored right after the card opens, before any key is
    // pressed. The refusal below therefore shows that the rights are read while the card opens,
    // and later tests find the usual user.
    KorisnickoIme = "BEZ_PRAVA";
    otvori();
    KorisnickoIme = "OPERATER";
    ucitaj(Nosilac);
    uredi();
    EXPECT_EQ(osoba()->State(), dsBrowse) << "without the rights on osiguranici";
}

// Every field wrong at once: each accept names the first fault left, in the order of the checks.
TEST_F(Kartica, ChecksOfTheCorrectionInTheirOrder)
{
    porodica("current_date - 1");  // no registration in force: the status may change
    ucitaj(Nosilac);
    // The names are taken from the loaded card so that mending puts back exactly what was there;
    // the empty journal at the end depends on it.
    const String ime = f->dbeImeosiglica->Text(), prezime = f->dbePrezimeosiglica->Text();
    // Each row holds what breaks a field, what mends it, the message and the name of the field to
    // be focused. The order of the rows is the order of the checks, so a new check belongs at its
    // place in the sequence.
    const struct {
        std::function<void(Tlickart *)> pogresno, ispravno;
        std::string poruka;
        const char *polje;
    } provjere[] = {
        {[](Tlickart *k) { k->dbeSifraorgjedinice->SetText(""); },
         [](Tlickart *k) { k->dbeSifraorgjedinice->SetText("10900"); },
         "Polje ORGANIZACIONA JEDINICA morate unijeti !!", "dbeSifraorgjedinice"},
        {[](Tlickart *k) { k->dbeImeosiglica->SetText(""); }, [&](Tlickart *k) { k->dbeImeosiglica->SetText(ime); },
         "Polje IME morate unijeti !!", "dbeImeosiglica"},
        {[](Tlickart *k) { k->dbePrezimeosiglica->SetText(""); },
         [&](Tlickart *k) { k->dbePrezimeosiglica->SetText(prezime); }, "Polje PREZIME morate unijeti !!",
         "dbePrezimeosiglica"},
        {[](Tlickart *k) { k->dbeDrzava->SetText("999"); }, [](Tlickart *k) { k->dbeDrzava->SetText("070"); },
         "Vrijednost u polju DRŽAVLJANSTVO nije ispravna !!", "dbeDrzava"},
        {[](Tlickart *k) { k->editZIPkod->SetText("00000"); }, [](Tlickart *k) { k->editZIPkod->SetText(""); },
         "Vrijednost u polju MJESTO nije ispravna !!", "editZIPkod"},
        {[](Tlickart *k) { k->dbeSifraanimanja->SetText("XXXX"); },
         [](Tlickart *k) { k->dbeSifraanimanja->SetText(""); }, "Vrijednost u polju ZANIMANJE nije ispravna !!",
         "dbeSifraanimanja"},
        {[](Tlickart *k) { k->Osoba()->FieldByName("OSIG_SPOL")->Clear(); },
         [](Tlickart *k) { k->Osoba()->FieldByName("OSIG_SPOL")->SetAsString("M"); }, "Polje SPOL morate unijeti !!",
         "rgSpol"},
        {[](Tlickart *k) { k->dbeStatus->SetText(""); }, [](Tlickart *k) { k->dbeStatus->SetText("1"); },
         "Polje STATUS morate unijeti !!", "dbeStatus"},
    };
    uredi();
    ASSERT_EQ(osoba()->State(), dsEdit);
    // All the faults are set before the first accept; otherwise a check could pass in the wrong
    // order without being noticed.
    for (const auto &p : provjere)
        p.pogresno(f);
    for (const auto &p : provjere) {
        SCOPED_TRACE(p.poruka);
        // Moving to another tab first proves that the refusal itself brings back index 0, where
        // the field to be focused lies.
        f->PageControl1->SetActivePageIndex(2);
        poruke.answer(mrOk);
        prihvati();
        ASSERT_FALSE(poruke.requests().empty());
        EXPECT_EQ(txt(poruke.requests().back().text), p.poruka);
        EXPECT_EQ(poruke.requests().back().type, mtWarning);
        EXPECT_EQ(f->PageControl1->ActivePageIndex(), 0);
        EXPECT_EQ(txt(f->ActiveControl()->Name()), p.polje);
        EXPECT_EQ(osoba()->State(), dsEdit);
        // Only this fault is mended, after the expectations, so the next accept has to stop at the
        // following row. If it opened no box, back() would still be the old message and the text
        // would not match.
        p.ispravno(f);
    }
    prihvati();
    // One box for each check and none for the last accept, since the requests add up over the
    // test.
    EXPECT_EQ(poruke.requests().size(), std::size(provjere)) << "all mended, the accept passes";
    EXPECT_EQ(osoba()->State(), dsBrowse);
    // The record went through many changes but ended with the values it was loaded with, so the
    // journal compares old with new at the accept rather than counting edits.
    EXPECT_EQ(vrijednost("select count(*) from osiguranici_promjene"), "0");
}

TEST_F(Kartica, ACorrectionJournalsEachChangedFieldWithTheRowAndAFailedOneLeavesNeither)
{
    porodica("null");
    ucitaj(Nosilac);
    uredi();
    // Both fields are empty beforehand, which is why the journal texts below have two spaces
    // between the colon and the arrow: the old value is an empty text.
    f->dbeUlica->SetText("Titova 5");
    f->dbeImeroditelja->SetText("Mujo");
    prihvati();
    EXPECT_TRUE(poruke.requests().empty());
    EXPECT_EQ(osoba()->State(), dsBrowse);
    EXPECT_EQ(redovi("select osig_novi_id, osig_vrstapromjene, osig_opispromjene, korisnik from osiguranici_promjene"
                     " order by osig_opispromjene"),
              (Rows{{Nosilac, "02", "OSIG_IMERODITELJA:  -> Mujo", "OPERATER"},
                    {Nosilac, "02", "OSIG_ULICAIBR:  -> Titova 5", "OPERATER"}}));
    // The person's row is stamped along with the journal: the street, the user and a time within
    // the last hour are joined into one text to be compared at once.
    EXPECT_EQ(
        vrijednost(
            "select osig_ulicaibr || ' / ' || korisnik || ' / ' || (sysdatum > localtimestamp - interval '1 hour')"
            " from osiguranici where osig_id = '" +
            Nosilac + "'"),
        "Titova 5 / OPERATER / true");

    uredi();
    prihvati();
    EXPECT_EQ(vrijednost("select count(*) from osiguranici_promjene"), "2") << "an unchanged accept journals nothing";

    // The card's own checks accept the unit 99999, so the refusal comes only from the server, in
    // the middle of the accept.
    uredi();
    f->dbeUlica->SetText("Titova 7");
    f->dbeSifraorgjedinice->SetText("99999");  // no such unit: the server refuses the row
    poruke.answer(mrOk);
    prihvati();
    // This must be the only box so far. TearDown also demands an empty greske, so the server's
    // error may not reach the OCI handler besides; it is found in the log instead.
    ASSERT_EQ(tekstovi(poruke), std::vector<std::string>{"Promjena podataka nije izvršena !!"});
    EXPECT_EQ(poruke.requests().back().type, mtError);
    EXPECT_EQ(osoba()->State(), dsEdit);
    EXPECT_EQ(tekst(f->dbeUlica), "Titova 7") << "the correction stays to be corrected";
    // Two fields were changed, so journal rows that survived the failure would make this more than
    // 2. The journal and the person's row are kept or dropped together.
    EXPECT_EQ(vrijednost("select count(*) from osiguranici_promjene"), "2");
    EXPECT_EQ(vrijednost("select osig_ulicaibr from osiguranici where osig_id = '" + Nosilac + "'"), "Titova 5");
    EXPECT_NE(prijavedb::tekstLoga().find("Procedura: DBNavigator1BeforeAction"), std::string::npos);

    // closing while correcting discards without a question
    zatvori();
    // The card was closed in the edit state and no answer was queued; a question would be caught
    // by TearDown, whose own zatvori() then finds no card to close.
    EXPECT_EQ(vrijednost("select osig_ulicaibr from osiguranici where osig_id = '" + Nosilac + "'"), "Titova 5");
}

// Days decide, not times: an end at today's midnight still covers today, and a start and end at
// this very moment are in force. A missing start or end leaves that side open.
TEST_F(Kartica, APeriodEndingTodayIsInForceOneStartingTomorrowIsNot)
{
    // One row from dual supplies the dates as real fields, which PeriodUToku takes. The column
    // names are unquoted, so they are looked up in capitals.
    TOCIQuery *q = NoviUpit(nullptr, "Periodi",
                            {"select trunc(sysdate) - 1 jucer, trunc(sysdate) danas, sysdate sada,",
                             "trunc(sysdate) + 1 sutra, to_date(null) nista from dual"});
    q->Open();
    const struct {
        const char *pocetak, *kraj;
        bool uToku;
    } slucajevi[] = {
        {"JUCER", "DANAS", true}, {"SUTRA", "NISTA", false}, {"NISTA", "NISTA", true},
        {"SADA", "SADA", true},   {"JUCER", "JUCER", false},
    };
    for (const auto &s : slucajevi)
        EXPECT_EQ(PeriodUToku(q->FieldByName(s.pocetak), q->FieldByName(s.kraj)), s.uToku)
            << s.pocetak << " - " << s.kraj;
    // The query was created without an owner, so the test deletes it, after the last use of its
    // fields.
    delete q;
}

TEST_F(Kartica, TheBalanceButtonOpensTheAssessmentsOfThePayerShownAndTheCardOpensOnAPerson)
{
    porodica("null");
    // The dash differs from a payer's number, so the comparison fails if the button never calls
    // the handler.
    String obveznik = "-";
    EntryPoints::PrikaziZaduzenjaIUplate.Register([&](const String &o) { obveznik = o; });
    // The card is already open from SetUp; the person appears in that same card, which is why f
    // can be used below.
    PrikaziKartonOsiguranika(S(Supruga));
    testkit::pump();
    EXPECT_EQ(txt(osoba()->FieldByName("OSIG_ID")->AsString()), Supruga);
    EXPECT_EQ(f->ActiveControl(), f->dbePrezimeosiglica);
    f->Uplate->Click();
    EXPECT_EQ(txt(obveznik), Obveznik);
    // The handler refers to the local obveznik, so it must be gone before the test returns.
    EntryPoints::PrikaziZaduzenjaIUplate.Register(nullptr);

    // Each tab is pumped after it is selected, so the picture shows it filled and painted.
    f->PageControl1->SetActivePageIndex(1);
    testkit::pump();
    testkit::screenshot(f, "karton_osiguranika_prijava");
    f->PageControl1->SetActivePageIndex(0);
    testkit::pump();
    testkit::screenshot(f, "karton_osiguranika_podaci");
}

}  // namespace
