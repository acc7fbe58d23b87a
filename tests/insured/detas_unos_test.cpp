// The detached workers' registration window while the clerk enters: a new registration's
// defaults and the employer abroad carried to the next one, the institution's number completing
// to foreign institutions only, the registration checks, a person registered elsewhere (also
// from next month, also with a full week) only asked, a member's wrong check digit kept when the
// clerk insists, and the foreign-insured window's unsaved institution left alone.
#include "prozordetas.h"

#include "../codelists/modal.h"

#include "insured/DMZaPrijavuInoOsigLica.h"
#include "insured/FPregledPrijava.h"
#include "insured/PregledPrijava.h"
#include "insured/PrijavaInoOsiguranika.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

using namespace prozor;
using prijavedb::KrankKasa;
using prijavedb::Obveznik;
using prijavedb::Obveznik2;

// Twelve digits are written out; the thirteenth digit of a JMBG is the modulo 11 check digit,
// which the helper is left to supply.
const std::string Nosilac = ispravan("150598017001");

using DetasUnos = ProzorDetasPrijave;

// The employer is remembered when the accept is tried, not when it succeeds: the first
// registration is refused and then cancelled, yet its employer's name and address reappear in the
// second. The institution is not carried over.
TEST_F(DetasUnos, NewRegistrationStartsWithAFullWeekNoBasisAndTheEmployerOfTheLastAcceptTried)
{
    f->NovaPrijava(f);
    EXPECT_EQ(prijava()->FieldByName("TRA_OSIG_BROJRADSATI")->AsFloat(), 40);
    EXPECT_TRUE(prijava()->FieldByName("OSNOVEZDRO_OSN_ID")->IsNull());
    upisi(d->dbeMBObveznika1, KrankKasa);
    EXPECT_EQ(d->dbeInoUstanova->Text(), String("AOK Bayern"));
    upisi(d->INO_POSLODAVAC, "Bauunternehmen Huber GmbH");
    upisi(d->INO_ADRESA, "Leopoldstraße 4, München");
    // The answer is queued before the accept, because the message is modal and has to be answered
    // while the accept is still running.
    poruke.answer(mrOk);
    prihvati();
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>{"Polje JMBG morate unijeti !!"}) << "the accept was refused";
    klik(f->DBNavigator1, nbCancel);

    f->NovaPrijava(f);
    EXPECT_EQ(d->dbeInoUstanova->Text(), String());
    EXPECT_EQ(prijava()->FieldByName("ATRIBUT4")->AsString(), String("Bauunternehmen Huber GmbH"));
    EXPECT_EQ(prijava()->FieldByName("ATRIBUT5")->AsString(), String("Leopoldstraße 4, München"));
    EXPECT_EQ(prijava()->FieldByName("TRA_OSIG_BROJRADSATI")->AsFloat(), 40);
}

TEST_F(DetasUnos, InstitutionNumberCompletesToForeignInstitutionsOnlyAndShowsItsName)
{
    f->NovaPrijava(f);
    // The number is typed key by key into the focused field, as the completion has to be seen at
    // work: after "DE" the field holds the whole number with the caret still at 2, behind what the
    // clerk typed.
    d->dbeMBObveznika1->SetFocus();
    testkit::pump(5);
    testkit::typeText("DE");
    EXPECT_EQ(d->dbeMBObveznika1->Text().toUtf8(), KrankKasa);
    EXPECT_EQ(d->dbeMBObveznika1->SelStart(), 2);
    EXPECT_EQ(d->dbeInoUstanova->Text(), String("AOK Bayern"));
    // One backspace takes the completed rest and the typed "E" together. The "D" left over must
    // not complete again, or the clerk could never delete his way out of a suggestion.
    testkit::pressKey(VK_BACK);
    EXPECT_EQ(d->dbeMBObveznika1->Text(), String("D"));
    EXPECT_EQ(d->dbeInoUstanova->Text(), String());

    upisi(d->dbeMBObveznika1, "");
    testkit::typeText("4200");
    EXPECT_EQ(d->dbeMBObveznika1->Text(), String("4200")) << "a domestic payer is no institution to offer";
}

TEST_F(DetasUnos, RegistrationChecksTakeAFutureStartAndOnlyTheAgreementsBases)
{
    prijavedb::osoba(Nosilac);
    // A registration that passes every check comes first, so that each case below spoils one field
    // and its message can have no other cause.
    novaPrijava(Nosilac);
    upisi(f->dbeBrojPrijave, "ZIN-1/26");
    upisi(d->dbeMBObveznika1, KrankKasa);
    upisi(f->dbeOsnov, "ZH");
    prijava()->FieldByName("TRA_OSIG_POCOSIGDATUM")->SetAsDateTime(IncMonth(Date(), 1));
    prijava()->FieldByName("TRA_OSIG_PRIJAVADATUM")->SetAsDateTime(Date() + 1);
    EXPECT_TRUE(d->CheckFieldsPrijave()) << "a start next month and a date received tomorrow are taken";

    const std::string osnov = "Vrijednost u polju OSNOV OSIG. nije ispravna !!";
    struct Slucaj {
        TCustomEdit *polje;
        std::string vrijednost, poruka;
        TWinControl *fokus;
    };
    // "ZH" passes above while "ZHO" does not, so a valid beginning is not enough for a basis. The
    // institution has two different refusals, one for an empty number and one for a number that is
    // not accepted.
    const Slucaj slucajevi[] = {
        {f->dbeOsnov, "ZHO", osnov, f->dbeOsnov},
        {f->dbeOsnov, "NO", osnov, f->dbeOsnov},
        {f->dbeOsnov, "A", osnov, f->dbeOsnov},
        {f->dbeOsnov, "LA", osnov, f->dbeOsnov},
        {d->dbeMBObveznika1, "", "Polje BROJ INO-OSIG INSTITUCIJE morate unijeti !!", d->dbeMBObveznika1},
        {d->dbeMBObveznika1, "XX0000000009", "Vrijednost u polju INO-OSIGURAV.INSTITUCIJA nije ispravna !!",
         d->dbeMBObveznika1},
        {f->dbeBrojPrijave, "", "Polje BROJ PRIJAVE/ODJAVE morate unijeti !!", f->dbeBrojPrijave},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.vrijednost);
        const std::string prije = s.polje->Text().toUtf8();
        upisi(s.polje, s.vrijednost);
        // A new script for each case keeps the earlier messages out of the comparison, which
        // expects exactly one.
        testkit::DialogScript dijalozi;
        dijalozi.answer(mrOk);
        EXPECT_FALSE(d->CheckFieldsPrijave());
        EXPECT_EQ(tekstovi(dijalozi), std::vector<std::string>{s.poruka});
        EXPECT_EQ(f->ActiveControl(), s.fokus);
        upisi(s.polje, prije);
    }
    // Passing again shows that every field got its old value back and that the refusals came from
    // the spoiled values alone.
    EXPECT_TRUE(d->CheckFieldsPrijave());
}

TEST_F(DetasUnos, PersonRegisteredElsewhereEvenFromNextMonthOrWithAFullWeekIsOnlyAsked)
{
    const std::string puno = ispravan("020298017003"), buduci = ispravan("010198017002"),
                      clan = ispravan("030398017004"), nosilacClana = ispravan("040498017005");
    for (const std::string &jmbg : {puno, buduci, clan, nosilacClana})
        prijavedb::osoba(jmbg);
    // These are SQL expressions, worked out by the database. No month is longer than 31 days, so
    // 35 days ahead always falls in a later calendar month.
    const std::string mjesec = "current_date - 30", sljedeci = "current_date + 35";
    dodajPrijavu(Obveznik2, puno, puno, mjesec, mjesec, "null", "40");
    dodajPrijavu(Obveznik2, buduci, buduci, mjesec, sljedeci, "null", "10");
    dodajPrijavu(Obveznik2, nosilacClana, nosilacClana, mjesec, mjesec, "null", "40");
    dodajPrijavu(Obveznik2, nosilacClana, clan, mjesec, sljedeci, "current_date + 300");

    struct Slucaj {
        std::string jmbg;
        int odgovor;
        std::string poruka;
        bool odbijen;
        double preostalo;
    };
    // The hours left are 40 less those of the person's own registrations: 40 - 40 = 0, and 40 - 10
    // = 30 even though that registration has yet to start. The member keeps all 40, since his
    // holder's full week is not counted against him.
    const Slucaj slucajevi[] = {
        {puno, mrNo,
         "Nosioc osiguranja je već prijavljen i ima maksimalan broj radnih sati (40)\r\n\r\n\tŽelite li prekinuti unos?.",
         false, 0},
        {buduci, mrYes,
         "Osoba " + buduci +
             " je već prijavljena kao nosioc osiguranja,\r\n   sa ukupno 10,000 radnih sati.\r\n\r\n\tŽelite li prekinuti unos?",
         true, 30},
        {clan, mrNo, "Osoba " + clan + " je već prijavljena kao član porodice.\r\n\r\nŽelite li prekinuti unos?", false,
         40},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.jmbg);
        WhenModal<TPregledPrijavaForm> lista([&](TPregledPrijavaForm *dlg) { dlg->btnCancel->Click(); });
        testkit::DialogScript dijalozi;
        dijalozi.answer(s.odgovor);
        novaPrijava(s.jmbg);
        testkit::pump(60);
        EXPECT_EQ(tekstovi(dijalozi), std::vector<std::string>{s.poruka});
        // The question is whether to stop, so No leaves the new registration in insert state and
        // Yes abandons it.
        EXPECT_EQ(prijava()->State() == dsInsert, !s.odbijen) << "Yes ends the entry";
        EXPECT_NEAR(f->PreostaloSati(), s.preostalo, 1e-9);
        // After Yes there is no entry left to cancel; after No it must be cancelled before the
        // next person is entered.
        if (!s.odbijen)
            klik(f->DBNavigator1, nbCancel);
    }
}

TEST_F(DetasUnos, MembersWrongCheckDigitIsKeptWhenTheClerkInsists)
{
    prijavedb::osoba(Nosilac);
    novaPrijava(Nosilac);
    const std::string pogresanBroj = pogresan("030397517003");
    const std::string pitanje = "JMBG koji ste unijeli nije ispravan (provjera po modulu 11).\r\n"
                                "Želite li uprkos tome sačuvati unesene podatke?";
    {
        testkit::DialogScript dijalozi;
        dijalozi.answer(mrNo);
        // No sends the clerk back to the number with the row still open, so the row is cancelled
        // before the same member is entered again.
        noviClan(pogresanBroj, "Ana", 3);
        EXPECT_EQ(tekstovi(dijalozi), std::vector<std::string>{pitanje});
        EXPECT_EQ(f->DBGrid1->SelectedIndex(), 0) << "back to the number";
        klik(f->FSDBNavigator4, nbCancel);
    }
    testkit::DialogScript dijalozi;
    dijalozi.answer(mrYes);
    dodajClana(pogresanBroj, "Ana", 3);
    EXPECT_EQ(tekstovi(dijalozi), std::vector<std::string>{pitanje});
    EXPECT_EQ(clanovi()->FieldByName("CLA_JMBG")->AsString().toUtf8(), pogresanBroj);

    // The script still holds the earlier question, hence only the last message is compared. A
    // number of the wrong length gets a plain refusal, with no choice to keep it.
    dijalozi.answer(mrOk);
    noviClan("1234567", "Ana", 3);
    EXPECT_EQ(tekstovi(dijalozi).back(), "\"1234567\" nije ispravna vrijednost za JMBG.") << "too short: refused";
    klik(f->FSDBNavigator4, nbCancel);
}

TEST_F(DetasUnos, TheForeignInsuredWindowsUnsavedInstitutionOutlivesThisWindow)
{
    auto *ino = PrikaziFormu<TPrijavaInoOsiguranikaForm>("", false);
    testkit::pump();
    ino->NovaPrijava(ino);
    upisi(ino->dbeMBObveznika, "AT5555555555");
    upisi(ino->dbeJMBG, Nosilac);
    // The rest proves something only if the other window really has an unsaved institution, so the
    // test stops here otherwise.
    ASSERT_EQ(ino->DSPrivObveznik->DataSet()->State(), dsInsert);
    upisi(ino->dbeNazivObveznika, "Österreichische Gesundheitskasse");
    // Moving to another field makes the clerk leave the name, so that it reaches the record read
    // at the end.
    predji(ino->dbeUlicaSjedista);

    f->Show();
    testkit::pump();
    f->NovaPrijava(f);
    // This window now looks up an institution of its own, cancels and closes, while the other
    // window's insert is still pending.
    upisi(d->dbeMBObveznika1, KrankKasa);
    EXPECT_EQ(d->dbeInoUstanova->Text(), String("AOK Bayern"));
    klik(f->DBNavigator1, nbCancel);
    f->Close();
    testkit::pump();

    TDataSet *ustanova = ino->DSPrivObveznik->DataSet();
    // Both the insert state and the typed name must survive; a lookup or a cancel reaching the
    // other window's record would lose them.
    EXPECT_EQ(ustanova->State(), dsInsert);
    EXPECT_EQ(ustanova->FieldByName("OBV_NAZIV")->AsString(), String("Österreichische Gesundheitskasse"));
    klik(ino->DBNavigator1, nbCancel);
    ino->Close();
    testkit::pump();
}

}  // namespace
