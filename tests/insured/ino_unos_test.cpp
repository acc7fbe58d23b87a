// The foreign-insured registration window while the clerk enters a registration: a person
// registered elsewhere asked about and the 40 hours counted over every kind, numbers that tell no
// sex or no birth date kept when the clerk insists, the institution's number completing only to
// foreign institutions, the convention's basis, and a pending member taken out of the list.
#include "prozorprijave.h"

#include "../codelists/modal.h"

#include "codelists/osnov_osig.h"
#include "insured/PrijavaInoOsiguranika.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace prozor;
using prijavedb::KrankKasa;
using prijavedb::Obveznik2;

using InoUnos = ProzorInoPrijave;

// The kind in atribut1 that marks foreign-insured rows. Seeded rows without it count as domestic
// registrations.
const std::string Ino = "INO OSIGURANO LICE";

// Each case enters one number and compares the question asked, where the focus ends up and how
// many of the forty hours are left.
TEST_F(InoUnos, PersonRegisteredElsewhereIsAskedAndTheFortyHoursCountEveryKind)
{
    const std::string sati38 = ispravan("010198017002"), sati40 = ispravan("020298017003"),
                      clan = ispravan("030398017004"), nosilacClana = ispravan("040498017005");
    for (const std::string &jmbg : {sati38, sati40, clan, nosilacClana})
        prijavedb::osoba(jmbg);
    const std::string mjesec = "current_date - 30";
    // 38 domestic hours, so 40 - 38 = 2 are left.
    dodajPrijavu(Obveznik2, sati38, sati38, mjesec, mjesec, "null", "38");
    // 30 hours of this window's kind and 10 domestic ones in the next row make 40. Counting one
    // kind alone would leave hours free and miss the refusal.
    dodajPrijavu(KrankKasa, sati40, sati40, mjesec, mjesec, "null", "30", Ino);
    dodajPrijavu(Obveznik2, sati40, sati40, mjesec, mjesec, "null", "10");
    // The 40 hours belong to the holder, and the next row makes clan his member without hours.
    // They must not count against clan when he is entered as a holder himself.
    dodajPrijavu(Obveznik2, nosilacClana, nosilacClana, mjesec, mjesec, "null", "40");
    dodajPrijavu(Obveznik2, nosilacClana, clan, mjesec, mjesec, "null");

    const std::string kaoNosilac = "Osoba " + sati38 +
                                   " je već prijavljena kao nosioc osiguranja,\r\n   sa ukupno 38,000 radnih sati."
                                   "\r\n\r\n\tŽelite li nastaviti unos?";
    // What one number leads to: the answer given, the text expected, whether the number is
    // refused, and the hours left out of 40.
    struct Slucaj {
        std::string jmbg;
        int odgovor;
        std::string poruka;
        bool odbijen;
        double preostalo;
    };
    // The first person comes twice to try both answers; the hours left are 2 either way. The full
    // forty give a plain message, and the number is refused whatever is pressed. The member may go
    // on with all 40 hours.
    const Slucaj slucajevi[] = {
        {sati38, mrYes, kaoNosilac, false, 2},
        {sati38, mrNo, kaoNosilac, true, 2},
        {sati40, mrOk,
         "Nosioc osiguranja ima maksimalan broj radnih sati (40)\r\ni za njega ne možete unijeti novu prijavu.", true,
         0},
        {clan, mrYes, "Osoba " + clan + " je već prijavljena kao član porodice.\r\n\r\nŽelite li nastaviti unos?",
         false, 40},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.jmbg + " " + std::to_string(s.odgovor));
        // A new script for each case, so that its list of texts holds this case's dialogs and none
        // from the cases before.
        testkit::DialogScript dijalozi;
        dijalozi.answer(s.odgovor);
        novaPrijava(s.jmbg, KrankKasa);
        // Gives a window that opens late the time to appear, so that the check for exactly one
        // dialog would notice it.
        testkit::pump(20);
        EXPECT_EQ(tekstovi(dijalozi), std::vector<std::string>{s.poruka}) << "and no list of registrations";
        // Compares two truth values, so it also fails when an accepted number keeps the focus.
        EXPECT_EQ(f->ActiveControl() == f->dbeJMBG, s.odbijen) << "a refusal keeps the focus in the number";
        EXPECT_NEAR(f->PreostaloSati(), s.preostalo, 1e-9);
        klik(f->DBNavigator1, nbCancel);
    }
}

TEST_F(InoUnos, NumbersThatTellNoSexOrNoBirthDateAreKeptOnlyWhenTheClerkInsists)
{
    // A null rodjen means that the number was refused and no person was started. An empty one
    // means that the person was started but has no birth date.
    struct Slucaj {
        std::string jmbg;
        int odgovor;  // 0: no question
        const char *rodjen;
        const char *spol;
    };
    // "1505980" is day, month and three digits of the year: the date can be read, but the digits
    // that tell the sex are missing, hence "?". "D-4471" gives neither.
    const Slucaj slucajevi[] = {
        {ispravan("150598017001"), 0, "15.05.1980", "M"},
        {"1505980", mrNo, nullptr, nullptr},
        {"1505980", mrYes, "15.05.1980", "?"},
        {"D-4471", mrYes, "", ""},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.jmbg + " " + std::to_string(s.odgovor));
        testkit::DialogScript dijalozi;
        // A valid number must raise no question, so no answer is queued for it and the list of
        // texts is expected to be empty.
        if (s.odgovor)
            dijalozi.answer(s.odgovor);
        novaPrijava(s.jmbg, KrankKasa);
        EXPECT_EQ(tekstovi(dijalozi),
                  s.odgovor ? std::vector<std::string>{"\"" + s.jmbg +
                                                       "\" nije ispravna vrijednost za JMBG. Želite li nastaviti unos?"}
                            : std::vector<std::string>{});
        // The holder's row is in insert exactly when the case expects a person, whether or not his
        // birth date is known.
        EXPECT_EQ(nosilac()->State() == dsInsert, s.rodjen != nullptr);
        if (s.rodjen) {
            TField *rodjen = nosilac()->FieldByName("OSIG_DATRODJENJA");
            // A null date is turned into an empty text first, to match the "" of the table instead
            // of being formatted as a date.
            EXPECT_EQ(rodjen->IsNull() ? std::string() : FormatDateTime("dd.mm.yyyy", rodjen->AsDateTime()).toUtf8(),
                      s.rodjen);
            EXPECT_EQ(nosilac()->FieldByName("OSIG_SPOL")->AsString().toUtf8(), s.spol);
        } else {
            EXPECT_EQ(f->ActiveControl(), f->dbeJMBG);
        }
        klik(f->DBNavigator1, nbCancel);
    }

    // a member's number: a known person's brings his name, a short one is asked about
    const std::string nosilac = ispravan("150598017001"), poznat = ispravan("010101517501");
    prijavedb::osoba(nosilac);
    prijavedb::osoba(poznat);
    testkit::DialogScript pitanja;
    novaPrijava(nosilac, KrankKasa);
    // No name is passed, so a name found in the row must have come from the person stored under
    // this number.
    noviClan(poznat, "", 3);
    EXPECT_TRUE(pitanja.requests().empty());
    // The seeded name is "Ime" followed by the number from its eleventh character on.
    EXPECT_EQ(clanovi()->FieldByName("CLA_IME")->AsString().toUtf8(), "Ime" + poznat.substr(10));
    EXPECT_EQ(clanovi()->FieldByName("CLA_STATUS")->AsString(), String("2"));
    klik(f->FSDBNavigator4, nbCancel);
    // The same short number is entered twice, refused the first time and kept the second.
    pitanja.answer(mrNo).answer(mrYes);
    for (int pokusaj = 0; pokusaj < 2; ++pokusaj) {
        noviClan("0101015", "Ana", 3);
        // Keeping the number means that the row is still being inserted and the grid has moved off
        // its first column. After "no" at least one of the two must fail.
        EXPECT_EQ(clanovi()->State() == dsInsert && f->DBGrid1->SelectedIndex() != 0, pokusaj == 1);
        klik(f->FSDBNavigator4, nbCancel);
    }
    EXPECT_EQ(tekstovi(pitanja),
              std::vector<std::string>(2, "\"0101015\" nije ispravna vrijednost za JMBG. Želite li nastaviti unos?"));
}

TEST_F(InoUnos, InstitutionNumberCompletesOnlyToActiveForeignInstitutions)
{
    // Status '0' makes it inactive. With ten zeros after DE it sorts ahead of other DE numbers, so
    // a completion that ignored the status would offer it first.
    prijavedb::redovi("insert into obveznici (obv_id, obv_naziv, vrsteobv_vob_id, obv_status) values"
                      " ('DE0000000000', 'AOK (ugašena)', 'IOS', '0')");
    f->NovaPrijava(f);
    // The completion is tried with real keystrokes, which need the focus in the field and the
    // window ready to take them.
    f->dbeMBObveznika->SetFocus();
    testkit::pump(5);
    testkit::typeText("DE");
    EXPECT_EQ(f->dbeMBObveznika->Text().toUtf8(), KrankKasa) << "the first active one";
    EXPECT_EQ(f->dbeNazivObveznika->Text(), String("AOK Bayern"));
    f->dbeMBObveznika->SetText("");
    testkit::typeText("4200");
    EXPECT_EQ(f->dbeMBObveznika->Text(), String("4200")) << "a domestic payer is never offered";
    // Without a completed number no institution is looked up, so the dataset has no row.
    EXPECT_TRUE(obveznik()->IsEmpty());
}

// The basis is held to the same rule in two places, when it is picked from the list and when a
// typed one is checked before the accept.
TEST_F(InoUnos, BasisOfAConventionOnlyInThePickAndTheCheck)
{
    // Among the values tried, the allowed ones begin with P and do not end in O. PNO and PO fail
    // by their ending, the others by their first letter.
    for (const char *osnov : {"PN", "PH", "P"})
        EXPECT_TRUE(OsnovKonvencijeDozvoljen(osnov)) << osnov;
    for (const char *osnov : {"PNO", "PO", "A", "ZN", "NO"})
        EXPECT_FALSE(OsnovKonvencijeDozvoljen(osnov)) << osnov;

    const std::string nosilac = ispravan("150598017001");
    prijavedb::osoba(nosilac);
    novaPrijava(nosilac, KrankKasa);
    // Picks a basis from the list. The hook has to exist before the click, because the list is
    // modal and the click returns only once it has been closed; the callback runs meanwhile and
    // presses OK.
    const auto osnov = [&](const char *sifra) {
        WhenModal<TFRMOsnovOsig> izbor([&](TFRMOsnovOsig *lista) {
            ASSERT_TRUE(lista->Upit()->Locate("OSN_ID", Variant(String(sifra)), {}));
            lista->btnOK->Click();
        });
        f->spbtnOsnovosiguranjaClick(f);
        testkit::pump();
    };
    // Two refusals in the list, for A and ZNO, and one in the check of the typed ZN.
    poruke.answer(mrOk).answer(mrOk).answer(mrOk);
    for (const char *sifra : {"A", "ZNO"})
        osnov(sifra);
    // A refused pick leaves the basis as it was, here still empty.
    EXPECT_TRUE(prijava()->FieldByName("OSNOVEZDRO_OSN_ID")->IsNull());
    osnov("PN");
    EXPECT_EQ(prijava()->FieldByName("OSNOVEZDRO_OSN_ID")->AsString(), String("PN"));
    EXPECT_EQ(f->editNazivOsnova->Text(), String("Ino osiguranik - Njemačka"));

    // Typing goes round the list, so the check of the fields has to refuse the basis itself, with
    // a text of its own.
    upisi(f->dbeOsnov, "ZN");
    EXPECT_FALSE(f->CheckFieldsPrijave());
    EXPECT_EQ(tekstovi(poruke), (std::vector<std::string>{"Osnov koji ste odabrali nije dozvoljen !",
                                                          "Osnov koji ste odabrali nije dozvoljen !",
                                                          "Vrijednost u polju OSNOV/KONVENCIJA nije ispravna !!"}));
}

// The box of who registered is captioned so while the registration is browsed or entered, and
// names who changed it while it is changed.
TEST_F(InoUnos, TheOperatorsCaptionNamesWhoRegisteredOrWhoChangesIt)
{
    const std::string nosilac = ispravan("150598017001");
    prijavedb::osoba(nosilac);
    dodajPrijavu(KrankKasa, nosilac, nosilac, "current_date - 3", "current_date - 3", "null", "10", Ino);
    // The steps build on one another and must run in this order: each cancel ends the registration
    // or change opened by the step before it.
    const struct {
        const char *korak;
        std::function<void()> radi;
        const char *natpis;
    } koraci[] = {
        {"browsing", [] {}, "Prijavu unio"},
        {"a new registration", [this] { f->NovaPrijava(f); }, "Prijavu unio"},
        {"cancelled", [this] { klik(f->DBNavigator1, nbCancel); }, "Prijavu unio"},
        {"a change", [&] { izaberi(nosilac, &TPrijavaOsigLicaForm::PromjenaPodataka); }, "Promjenu unio"},
        {"cancelled", [this] { klik(f->DBNavigator1, nbCancel); }, "Prijavu unio"},
    };
    for (const auto &k : koraci) {
        k.radi();
        EXPECT_EQ(natpis(f->dbePotpis), k.natpis) << k.korak;
        // The picture is taken in the step that opens the change, the one with the other caption.
        if (f->ModRada() == TPrijavaOsigLicaForm::mrPromjena)
            testkit::screenshot(f, "prijava_ino_osiguranika_promjena");
    }
}

// A pending member whose post the server refuses, or whose person cannot be looked up, writes
// the query's line to the first log channel; the clerk is told.
TEST_F(InoUnos, APendingMembersFailedPostOrLookUpWritesItsQueryOnTheFirstChannel)
{
    const std::string nosilac = ispravan("150598017001");
    prijavedb::osoba(nosilac);
    novaPrijava(nosilac, KrankKasa);
    // Restores the right to read persons and the log level when the test ends, also when an ASSERT
    // leaves it early. Otherwise later tests would run without them.
    struct Vrati {
        ~Vrati()
        {
            prijavedb::redovi("grant select on osiguranici to \"OSNOVNA\"");
            PostaviNivoLoga(3);
        }
    } vrati;
    // Level 1 for the whole test, so that the lines looked for must come out on the first channel.
    PostaviNivoLoga(1);
    // Kinship 99 makes the post itself fail, with a text for the clerk. Without the right to read
    // persons it is the look-up that fails; there the text is left open and just the log line is
    // compared.
    const struct {
        bool bezOsoba;  // the persons cannot be read meanwhile
        int srodstvo;
        const char *poruka;
        const char *linija;
    } slucajevi[] = {
        {false, 99, "Šifra srodstva koju ste unijeli nije ispravna !!", "Greška u upitu UnosClanovaQuery; "},
        {true, 3, nullptr, "Greška u upitu ImeiprezimeQuery\n"},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.linija);
        // The member is typed before the right is taken away, because entering the number already
        // looks the person up.
        noviClan(ispravan("010101517501"), "Ana", s.srodstvo);
        if (s.bezOsoba)
            prijavedb::redovi("revoke select on osiguranici from \"OSNOVNA\"");
        // Remembers how long the log and the list of dialogs are, so that what the post adds can
        // be told from what was there before.
        const size_t prije = prijavedb::tekstLoga().size(), poruka = poruke.requests().size();
        poruke.answer(mrOk);
        klik(f->FSDBNavigator3, nbPost);
        // The right is given back before the checks, so a failing ASSERT cannot leave it revoked.
        prijavedb::redovi("grant select on osiguranici to \"OSNOVNA\"");
        ASSERT_EQ(poruke.requests().size(), poruka + 1) << "the clerk is told";
        if (s.poruka) {
            EXPECT_EQ(tekstovi(poruke).back(), s.poruka);
        }
        // Only the part written since the post is searched; a line left from earlier would
        // otherwise satisfy the check.
        const std::string log = prijavedb::tekstLoga().substr(prije);
        EXPECT_NE(log.find(s.linija), std::string::npos) << log;
        klik(f->FSDBNavigator4, nbCancel);
    }
    klik(f->DBNavigator1, nbCancel);
}

TEST_F(InoUnos, PendingMemberTakenOutLeavesTheListAndTheStartsCalendarWaitsForANewRegistration)
{
    const std::string nosilac = ispravan("150598017001"), clan = ispravan("010101517501");
    prijavedb::osoba(nosilac);
    novaPrijava(nosilac, KrankKasa);
    dodajClana(clan, "Ana", 3);
    // The same question comes twice: "no" must keep the member and "yes" must remove her.
    poruke.answer(mrNo).answer(mrYes);
    klik(f->FSDBNavigator2, nbDelete);
    EXPECT_EQ(clanovi()->RecordCount(), 1) << "no: the member stays";
    klik(f->FSDBNavigator2, nbDelete);
    EXPECT_TRUE(clanovi()->IsEmpty());
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>(2, "Jeste li sigurni da želite odjaviti člana?"));
    klik(f->DBNavigator1, nbCancel);

    dodajPrijavu(KrankKasa, nosilac, nosilac, "current_date - 3", "current_date - 3", "null", "10", Ino);
    izaberi(nosilac, &TPrijavaOsigLicaForm::PromjenaPodataka);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);
    EXPECT_FALSE(f->dbeBrojPrijave->ReadOnly()) << "a change may correct the number";
    // Set by the hook below if the button opens any modal window, and expected to stay false
    // during a change.
    bool kalendar = false;
    {
        // The hook also closes the window, so a calendar that opened by mistake would fail the
        // test and not block it. The braces end the hook before the result is read.
        WhenModal<TForm> kad([&](TForm *d) {
            kalendar = true;
            d->Close();
        });
        f->spbtnDatumStupanjaNaRad->Click();
        testkit::pump();
    }
    EXPECT_FALSE(kalendar);
}

}  // namespace
