// The domestic registration window while the clerk enters a registration: the holder's
// existence check and the 40-hour rule (a refusal ends the entry and shows the person's
// registrations), the holder's number decoded, numbers completing themselves, the insurance
// basis, and the family members' grid with its checks.
#include "prozorprijave.h"

#include "../codelists/modal.h"

#include "codelists/BrowseOsiguranici.h"
#include "codelists/osnov_osig.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "insured/PregledPrijava.h"
#include "insured/PrijavaOsigLica.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

using namespace prozor;
using prijavedb::Obveznik;
using prijavedb::Obveznik2;

// Adds nothing to the shared fixture; it gives the tests of entry a suite name of their own.
class UnosPrijave : public ProzorPrijave {};

TEST_F(UnosPrijave, TheWindowsOwnWords)
{
    EXPECT_EQ(rijeci(), (std::vector<std::string>{"&JMBG *", "Ulica i broj", "Treba pot. *", "Operator",
                                                  "Greška - unos prijave na osiguranje nije moguć !!"}));
    EXPECT_EQ(natpisiUzKutije(), std::vector<std::string>{});
}

// Alt with "1" or "2" shows the holder's or the members' tab (the tabs' own letters do too);
// Ctrl with them is the sick list's key, none here.
TEST_F(UnosPrijave, AltWithTheTabsDigitShowsTheTab)
{
    EXPECT_EQ(straniceNaTipke(ssAlt), (std::vector<TTabSheet *>{f->TabSheet2, f->TabSheet1}));
    EXPECT_EQ(straniceNaTipke(ssCtrl), (std::vector<TTabSheet *>{f->TabSheet1, f->TabSheet1}));
}

// Four persons, each registered with the other payer, go through one table of cases. The window
// must ask or refuse once, show the person's registrations after a refusal, and know the hours
// left.
TEST_F(UnosPrijave, HolderRegisteredElsewhereIsAskedRefusedAtFortyHoursAndAMemberElsewhereRefused)
{
    const std::string sati39 = ispravan("010198017002"), sati40 = ispravan("020298017003"),
                      clan = ispravan("030398017004"), nosilacClana = ispravan("040498017005");
    // The member's own holder has to exist as a person too, although his number is not entered in
    // the window.
    for (const std::string &jmbg : {sati39, sati40, clan, nosilacClana})
        prijavedb::osoba(jmbg);
    const std::string mjesec = "current_date - 30";
    // Hours are what tells the cases apart: 39.5 leaves room and is asked about, 40 leaves none
    // and is refused outright.
    dodajPrijavu(Obveznik2, sati39, sati39, mjesec, mjesec, "null", "39.5");
    dodajPrijavu(Obveznik2, sati40, sati40, mjesec, mjesec, "null", "40");
    dodajPrijavu(Obveznik2, nosilacClana, nosilacClana, mjesec, mjesec, "null", "40");
    // A member's registration carries no hours, so it is refused for the membership and not for
    // the 40-hour rule.
    dodajPrijavu(Obveznik2, nosilacClana, clan, mjesec, mjesec, "null");

    const std::string pitanje = "Osoba " + sati39 +
                                " je već prijavljena kao nosioc osiguranja,\r\n   sa ukupno 39,500 radnih sati."
                                "\r\n\r\n\tŽelite li prekinuti unos?";
    // One case: the number entered, the button answered, the message expected, whether the entry
    // ends, and the hours left afterwards.
    struct Slucaj {
        std::string jmbg;
        int odgovor;
        std::string poruka;
        bool odbijen;
        double preostalo;
    };
    // Hours left are 40 less those registered as a holder: 40 - 39.5 = 0.5 and 40 - 40 = 0. The
    // member has none of his own, so the full 40 remain. The first person comes twice, as the
    // answer alone decides whether his entry goes on.
    const Slucaj slucajevi[] = {
        {sati39, mrNo, pitanje, false, 0.5},
        {sati39, mrYes, pitanje, true, 0.5},
        {sati40, mrOk,
         "Nosioc osiguranja ima maksimalan broj radnih sati (40)\r\ni za njega ne možete unijeti novu prijavu.", true,
         0},
        {clan, mrOk, "Osoba " + clan + " je već prijavljena kao član porodice.\r\n", true, 40},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.jmbg + " " + std::to_string(s.odgovor));
        String naslov;
        int redova = 0;
        // Set before the number is entered, because the list opens as a modal window and holds up
        // the code until it is closed. What it showed is copied out for the checks that follow.
        WhenModal<TPregledPrijavaForm> lista([&](TPregledPrijavaForm *d) {
            naslov = d->Caption();
            redova = d->Prikazano()->RecordCount();
            d->btnCancel->Click();
        });
        testkit::DialogScript dijalozi;
        dijalozi.answer(s.odgovor);
        novaPrijava(s.jmbg);
        // Pending events run before the checks, so a second question would have been recorded by
        // now.
        testkit::pump(60);
        EXPECT_EQ(tekstovi(dijalozi), std::vector<std::string>{s.poruka}) << "asked once";
        EXPECT_EQ(f->ModRada() == TPrijavaOsigLicaForm::mrMiruje, s.odbijen) << "a refusal ends the entry";
        EXPECT_EQ(prijava()->State() == dsInsert, !s.odbijen);
        // The hours left stay readable after a refusal, when the entry itself is gone.
        EXPECT_NEAR(f->PreostaloSati(), s.preostalo, 1e-9);
        if (s.odbijen) {
            EXPECT_EQ(redova, 1) << "the person's registrations in force are shown";
            // osoba() names a person after the last three digits of the number, hence substr(10).
            EXPECT_EQ(naslov.toUtf8(), "Pregled prijava za osiguranika " + s.jmbg + " - Prezime" + s.jmbg.substr(10) +
                                           " Ime" + s.jmbg.substr(10));
        } else {
            // An empty caption means that the list did not open: the step that fills it has not
            // run.
            EXPECT_EQ(naslov, String());
        }
        // An entry that went on has to be cancelled before the next case; a refused one has
        // already left the window idle.
        if (!s.odbijen)
            klik(f->DBNavigator1, nbCancel);
        EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    }
}

// A wrong check digit is a question the clerk may overrule, a birth date in the future is not. The
// same wrong number is therefore tried with both answers.
TEST_F(UnosPrijave, NewHolderNumberIsDecodedACheckDigitErrorIsAskedAndABirthInTheFutureRefused)
{
    const std::string pogresanBroj = pogresan("150598017001");
    // The check digit is right here; the date is the trouble, as 0101030 reads 01.01.2030.
    const std::string buduci = ispravan("010103017551");
    struct Slucaj {
        std::string jmbg;
        int odgovor;
        std::string poruka;
        bool upisan;
    };
    const std::string provjera = "JMBG koji ste unijeli nije ispravan (provjera po modulu 11).\r\n"
                                 "Želite li uprkos tome nastaviti sa unosom ?";
    const Slucaj slucajevi[] = {
        {pogresanBroj, mrNo, provjera, false},
        {pogresanBroj, mrYes, provjera, true},
        {buduci, mrOk, "\"" + buduci + "\" nije ispravna vrijednost za JMBG.", false},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.jmbg + " " + std::to_string(s.odgovor));
        testkit::DialogScript dijalozi;
        dijalozi.answer(s.odgovor);
        novaPrijava(s.jmbg);
        EXPECT_EQ(tekstovi(dijalozi), std::vector<std::string>{s.poruka});
        EXPECT_EQ(nosilac()->State() == dsInsert, s.upisan);
        // A number not taken leaves the cursor in its field, ready to be corrected.
        EXPECT_EQ(f->ActiveControl() == f->dbeJMBG, !s.upisan);
        if (s.upisan) {
            // The number is kept as typed, wrong check digit included, and is still decoded:
            // 1505980 gives 15.05.1980 and serial 001, below 500, gives M.
            EXPECT_EQ(nosilac()->FieldByName("OSIG_ID")->AsString().toUtf8(), s.jmbg);
            EXPECT_EQ(nosilac()->FieldByName("OSIG_DATRODJENJA")->AsDateTime(), EncodeDate(1980, 5, 15));
            EXPECT_EQ(nosilac()->FieldByName("OSIG_SPOL")->AsString(), String("M"));
            EXPECT_FALSE(f->dbeIme->ReadOnly()) << "the new person's fields take typing";
        }
        klik(f->DBNavigator1, nbCancel);
    }
}

// Completion starts at the fourth digit and selects what it added, so that further typing replaces
// it.
TEST_F(UnosPrijave, FourDigitsCompleteTheNumberAndBackspaceLeavesThree)
{
    const std::string prvi = ispravan("150598017001"), drugi = ispravan("150598017002");
    // The higher number is inserted first, so taking the first row stored would give the wrong
    // person.
    prijavedb::osoba(drugi);
    prijavedb::osoba(prvi);
    f->NovaPrijava(f);
    f->dbeJMBG->SetFocus();
    testkit::pump(5);
    testkit::typeText("1505");
    EXPECT_EQ(f->dbeJMBG->Text().toUtf8(), prvi) << "the lowest number that begins so";
    // Four typed digits and nine completed ones make the thirteen of the whole number.
    EXPECT_EQ(f->dbeJMBG->SelStart(), 4);
    EXPECT_EQ(f->dbeJMBG->SelLength(), 9);
    EXPECT_EQ(f->dbePrezime->Text().toUtf8(), "Prezime" + prvi.substr(10)) << "the person is shown at once";
    // Deleting the selection alone would leave "1505", which would complete itself again at once.
    // The key therefore takes the last typed digit as well, and three digits are too few to
    // complete.
    testkit::pressKey(VK_BACK);
    EXPECT_EQ(f->dbeJMBG->Text(), String("150"));

    f->dbeMBObveznika->SetFocus();
    testkit::pump(5);
    // Both domestic payers begin with 4200; the one ending in 1 comes first.
    testkit::typeText("4200");
    EXPECT_EQ(f->dbeMBObveznika->Text().toUtf8(), Obveznik) << "the first payer that is no foreign institution";
    EXPECT_EQ(f->dbeNazivObveznika->Text(), String("Bosnalijek d.d."));
}

// The rule is tested first by itself and then through the window's check of its fields, which must
// refuse with a message.
TEST_F(UnosPrijave, BasisNoIsTakenAMembersBasisOrAnLBasisRefused)
{
    // NO ends in O like the members' bases AO, BO and ZHO, and yet it is allowed, so the last
    // letter alone cannot decide.
    for (const char *osnov : {"A", "NO", "B"})
        EXPECT_TRUE(OsnovDozvoljen(osnov)) << osnov;
    for (const char *osnov : {"AO", "BO", "ZHO", "LH", "LN"})
        EXPECT_FALSE(OsnovDozvoljen(osnov)) << osnov;

    const std::string nosilac = ispravan("150598017001");
    prijavedb::osoba(nosilac);
    testkit::DialogScript dijalozi;
    dijalozi.answer(mrOk).answer(mrOk);
    novaPrijava(nosilac);
    for (const char *osnov : {"AO", "LH"}) {
        upisi(f->dbeOsnov, osnov);
        EXPECT_FALSE(f->CheckFieldsPrijave()) << osnov;
    }
    upisi(f->dbeOsnov, "NO");
    EXPECT_TRUE(f->CheckFieldsPrijave());
    // Two messages for three checks: NO passed without one.
    EXPECT_EQ(tekstovi(dijalozi), std::vector<std::string>(2, "Vrijednost u polju OSNOV OSIG. nije ispravna !!"));
}

// Each member is typed into a new row of the grid and cancelled after the checks. The relationship
// and the number together decide whether a certificate is noted.
TEST_F(UnosPrijave, MemberNumbersNamesAndCertificates)
{
    const std::string nosilac = ispravan("150598017001");
    prijavedb::osoba(nosilac);
    const std::string dijete = ispravan("010101517501");   // born 2015: no certificate
    const std::string odrasli = ispravan("010196517502");  // 1965: older than 15, a certificate
    // The check digit is wrong on purpose: a foreign number is taken in spite of it. The next
    // number has 1 as its eighth character and is refused for the same mistake.
    const std::string strani = pogresan("020299500001");   // eighth character 0: a foreign number
    const std::string pogresanBroj = pogresan("030397517003");
    novaPrijava(nosilac);
    ASSERT_EQ(f->DBGrid1->DataSource(), f->DSUnosClanova);

    struct Slucaj {
        std::string jmbg;
        int srodstvo;
        std::string potvrda;  // empty: refused
    };
    // The adult appears twice to show that age is not enough: with relationship 1 no certificate
    // is noted, with 9 it is.
    const Slucaj slucajevi[] = {
        {dijete, 3, "NE"}, {odrasli, 1, "NE"}, {odrasli, 9, "DA"}, {strani, 5, "DA"}, {pogresanBroj, 3, ""},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.jmbg);
        testkit::DialogScript dijalozi;
        // An answer is prepared for the refused number alone; the others must pass without a
        // message.
        if (s.potvrda.empty())
            dijalozi.answer(mrOk);
        noviClan(s.jmbg, "Ana", s.srodstvo);
        if (s.potvrda.empty()) {
            EXPECT_EQ(tekstovi(dijalozi),
                      std::vector<std::string>{"\"" + pogresanBroj + "\" nije ispravna vrijednost za JMBG."});
            EXPECT_EQ(f->DBGrid1->SelectedIndex(), 0) << "back to the number";
        } else {
            EXPECT_TRUE(dijalozi.requests().empty());
            EXPECT_EQ(clanovi()->FieldByName("CLA_PREZIME")->AsString().toUtf8(), "Prezime" + nosilac.substr(10))
                << "a new member takes the holder's surname";
            EXPECT_EQ(clanovi()->FieldByName("POTVRDA")->AsString().toUtf8(), s.potvrda);
        }
        // The row is dropped and not posted; otherwise the adult's second case would be refused as
        // the same number entered twice.
        klik(f->FSDBNavigator4, nbCancel);
    }
}

// The three answers are used in order: the holder as a member, the same member twice, and the
// question before deregistering.
TEST_F(UnosPrijave, PendingListRefusesTheHolderAndTheSameNumberTwiceAndDeregistersAMemberByDate)
{
    const std::string nosilac = ispravan("150598017001"), clan = ispravan("010101517501");
    prijavedb::osoba(nosilac);
    novaPrijava(nosilac);
    testkit::DialogScript dijalozi;
    dijalozi.answer(mrOk).answer(mrOk).answer(mrYes);

    noviClan(nosilac, "Emir", 1);
    // The number is checked against the holder and the list when the row is posted, and a refusal
    // leaves the row in entry.
    klik(f->FSDBNavigator3, nbPost);
    EXPECT_EQ(clanovi()->State(), dsInsert) << "the holder is no member of his own family";
    klik(f->FSDBNavigator4, nbCancel);

    noviClan(clan, "Ana", 3);
    klik(f->FSDBNavigator3, nbPost);
    EXPECT_EQ(clanovi()->State(), dsBrowse);
    noviClan(clan, "Ana", 3);
    klik(f->FSDBNavigator3, nbPost);
    EXPECT_EQ(clanovi()->State(), dsInsert);
    klik(f->FSDBNavigator4, nbCancel);
    EXPECT_EQ(clanovi()->RecordCount(), 1);

    // The delete button asks, and after mrYes opens the row for editing; nothing is removed from
    // the list.
    klik(f->FSDBNavigator2, nbDelete);
    EXPECT_EQ(clanovi()->State(), dsEdit) << "the member is given an end date, his row stays";
    EXPECT_EQ(f->DBGrid1->SelectedIndex(), 5);
    EXPECT_EQ(tekstovi(dijalozi), (std::vector<std::string>{"Ne možete unijeti nosioca kao člana sopstvene porodice !!",
                                                            "Ponovno ste unijeli isti JMBG za člana porodice !!",
                                                            "Jeste li sigurni da želite odjaviti člana?"}));
    // Cancelling gives up the end date and not the member: his row is still in the table of
    // pending members.
    klik(f->FSDBNavigator4, nbCancel);
    EXPECT_EQ(prijavedb::vrijednost("select count(*) from clanovi_privremeni"), "1");
}

// Values picked from a list bypass typing, so the same rules have to hold there. A refused pick
// must leave the field empty.
TEST_F(UnosPrijave, PicksRefuseAMembersBasisAndTheHolderAsHisOwnMember)
{
    const std::string nosilac = ispravan("150598017001");
    prijavedb::osoba(nosilac);
    novaPrijava(nosilac);
    // Picks one basis: the step for the modal list is set before the button is clicked, because
    // the click does not return until the list is closed.
    const auto osnov = [&](const char *sifra) {
        WhenModal<TFRMOsnovOsig> izbor([&](TFRMOsnovOsig *lista) {
            // The list offers LH as well, so the refusal comes from the window after OK and not
            // from a shorter list.
            ASSERT_TRUE(lista->Upit()->Locate("OSN_ID", Variant(String(sifra)), {}));
            lista->btnOK->Click();
        });
        f->spbtnOsnovosiguranjaClick(f);
        testkit::pump();
    };
    poruke.answer(mrOk);
    osnov("LH");
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>{"Osnov koji ste odabrali nije dozvoljen !"});
    EXPECT_TRUE(prijava()->FieldByName("OSNOVEZDRO_OSN_ID")->IsNull());
    osnov("NO");
    EXPECT_EQ(prijava()->FieldByName("OSNOVEZDRO_OSN_ID")->AsString(), String("NO"));
    EXPECT_EQ(f->editNazivOsnova->Text(), String("Lice bez osnova osiguranja"));

    // A member's row has to be in entry before a person can be picked into it.
    klik(f->FSDBNavigator2, nbInsert);
    String naslov;
    {
        WhenModal<TPregledosigForm> izbor([&](TPregledosigForm *lista) {
            naslov = lista->Caption();
            lista->Polje("Edit1")->SetText(String(nosilac.c_str()));
            lista->bitbtnTrazi->Click();
            lista->btnOK->Click();
        });
        poruke.answer(mrOk);
        f->DBGrid1EditButtonClick(f->DBGrid1);
        testkit::pump();
    }
    EXPECT_EQ(naslov, String("Izbor osiguranih lica")) << "every person may be a member";
    EXPECT_EQ(tekstovi(poruke).back(), "Unijeli ste JMBG nosioca osiguranja !");
    EXPECT_TRUE(clanovi()->FieldByName("CLA_JMBG")->IsNull());
    klik(f->FSDBNavigator4, nbCancel);
}

// The list of a person's registrations steers the window behind it: moving to a row there shows
// that registration here, before OK is pressed.
TEST_F(UnosPrijave, PersonsRegistrationsMoveTheWindowToTheOneChosen)
{
    const std::string nosilac = ispravan("150598017001"), clan = ispravan("010101517501");
    prijavedb::osoba(nosilac);
    prijavedb::osoba(clan, "2");
    // The holder has two registrations with different payers and days; the child belongs to the
    // second one, made yesterday with Obveznik2.
    dodajPrijavu(Obveznik, nosilac, nosilac, "current_date", "current_date - 30", "null", "20");
    dodajPrijavu(Obveznik2, nosilac, nosilac, "current_date - 1", "current_date - 30", "null", "10");
    dodajPrijavu(Obveznik2, nosilac, clan, "current_date - 1", "current_date - 30", "null");
    // The window is closed and opened again so that it reads the rows just added, and f has to be
    // set to the new one. Two records are expected, as the child's row is no holder's row.
    f->Close();
    testkit::pump();
    prijavedb::redovi("update trajanje_osiguranja set sysdatum = current_date");  // today's rows, shown idle
    f = PrikaziFormu<TPrijavaOsigLicaForm>("", false);
    testkit::pump();
    ASSERT_EQ(prijava()->RecordCount(), 2);

    // Goes through the steps of an entry by hand: the check of existing registrations, which uses
    // up the answer, then the list, whose step must be set before it opens.
    const auto lista = [&](const std::string &jmbg, int odgovor,
                           const std::function<void(TPregledPrijavaForm *)> &korak) {
        poruke.answer(odgovor);
        f->ProvjeraPostojanjaPrijava(String(jmbg.c_str()), false);
        WhenModal<TPregledPrijavaForm> kad(korak);
        f->PrikazPostojecihPrijava(String(jmbg.c_str()), "Prezime", "Ime");
        testkit::pump();
    };
    lista(nosilac, mrNo, [&](TPregledPrijavaForm *d) {
        EXPECT_EQ(d->Prikazano()->RecordCount(), 2) << "his own registrations";
        d->Prikazano()->Locate("OBVEZNICI_OBV_ID", Variant(String(prijavedb::Obveznik2.c_str())), {});
        // Read while the list is still open, so the window has followed the located row and not
        // the button.
        EXPECT_EQ(prijava()->FieldByName("OBVEZNICI_OBV_ID")->AsString().toUtf8(), prijavedb::Obveznik2);
        EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1);
        testkit::screenshot(d, "pregled_prijava_osobe");
        d->btnOK->Click();
    });
    PostaviNivoLoga(1);  // the list's lines are on the first channel
    lista(clan, mrOk, [&](TPregledPrijavaForm *d) {
        EXPECT_EQ(d->Caption(), String("Pregled prijava za osiguranika " + String(clan.c_str()) + " - Prezime Ime"));
        EXPECT_EQ(d->Prikazano()->RecordCount(), 1) << "a member of another's registration";
        // A holder's registration opened the first tab; for a member the window turns to the
        // second.
        EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet2) << "the family of the registration";
        d->btnCancel->Click();
    });
    PostaviNivoLoga(3);
    EXPECT_NE(
        prijavedb::tekstLoga().find("Forma PREGLEDPRIJAVA je pokrenuta sa parametrima: jmbg = " + clan + "; forma=1."),
        std::string::npos);
}

}  // namespace
