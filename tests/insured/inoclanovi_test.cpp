// The window of family members of persons employed abroad: a new holder abroad with a new
// institution and his members, the members' basis and certificates; the holder, the
// institution and the basis checked; holders and members refused; a registration taken twice
// that leaves nothing; a change that ends a member taken out and rewrites the others; a
// deregistration with its end and its date received.
#include "prozorprijave.h"

#include "insured/DMInoOsiguranici.h"
#include "insured/UnosInoOsigLica.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/app.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace inoclanovi {

using namespace prozor;
using prijavedb::KrankKasa;
using prijavedb::redovi;
using prijavedb::vrijednost;
using Redovi = dbtest::Rows;

// The kind in atribut1 that this window writes and that the seeded rows carry, so that the window
// takes them for its own.
const std::string Vrsta = "CLAN PORODICE ZAPOSLENOG U INO";
// The person employed abroad, who is the holder here. The digits give his birth on 15.05.1980.
const std::string Radnik = ispravan("150598017001");

// Runs the shared window fixture on the form for family members. The base reaches the form as f,
// and forma is the same object under its own type, for the edits and checks that the common type
// lacks.
class ClanoviIno : public ProzorPrijave {
protected:
    // This hides the base's function of the same name, so the base has to be called explicitly.
    // GoogleTest runs it once for each suite, also for the derived one, hence the null check
    // before the data module is created.
    static void SetUpTestSuite()
    {
        ProzorPrijave::SetUpTestSuite();
        if (!DMUnosInoOsiguranika)
            new TDMUnosInoOsiguranika(nullptr);
    }
    // Replaces the base's choice of form. The typed pointer is kept before the form is returned as
    // the common type.
    TPrijavaOsigLicaForm *otvori() override
    {
        forma = PrikaziFormu<TPrijavaInoOsigForm>("", false);
        return forma;
    }
    // The holder's name and an "L" basis, as the clerk types them.
    void podaciRadnika()
    {
        upisi(f->dbePrezime, "Hadžić");
        upisi(f->dbeIme, "Emir");
        upisi(f->dbeOsnov, "LN");
    }

    // Null until otvori has run.
    TPrijavaInoOsigForm *forma = nullptr;
};

// The holder is the person abroad; who deregisters is the row's own operator column.
TEST_F(ClanoviIno, TheWindowsOwnWords)
{
    EXPECT_EQ(rijeci(), (std::vector<std::string>{"JMBG zaposl. u inostr. *", "Ulica i broj", "Treba potv. *",
                                                  "Odjavu unio", "Greška - unos prijave nije moguć !!"}));
    // The edit is reached through its common type; the cast gets at the database field behind it,
    // which has to be the operator of the deregistration.
    EXPECT_EQ(dynamic_cast<TDBEdit *>(f->editPotpisOdjave)->DataField(), String("KORISNIK_ODJAVA"));
    EXPECT_EQ(natpisiUzKutije(), std::vector<std::string>{});
}

// Follows one accept from an empty form to the rows written, then checks that the window also
// takes a payer that already exists.
TEST_F(ClanoviIno, NewHolderAbroadWithANewInstitutionAndHisMembers)
{
    // The numbers give the wife's birth on 10.10.1985 and the son's on 01.01.2015. The
    // institution's number has twelve characters and must come back whole in obv_rb.
    const std::string kasa = "DE7700000042", supruga = ispravan("101098517502"), sin = ispravan("010101517501");
    // Three days back, so that journal rows dated on the day received cannot be confused with
    // those dated at the accept.
    const std::string primljena = danaUnazad(3);
    // The members get the holder's basis with an O added if that basis exists. LGO is added here
    // so that the holder's LG leads to it; "on conflict" covers a database that already has it.
    redovi("insert into osnovezdro (osn_id, osn_naziv_b, osn_naziv_h, osn_status) values"
           " ('LGO', 'Članovi porodice - Crna Gora', 'Članovi obitelji - Crna Gora', '1') on conflict do nothing");
    f->NovaPrijava(f);
    upisi(f->dbeBrojPrijave, "M1-17");
    upisi(f->dbeDatumPrijave, primljena);
    upisi(f->dbeMBObveznika, kasa);
    upisi(f->dbeJMBG, Radnik);
    ASSERT_EQ(obveznik()->State(), dsInsert) << "an id that names no payer is a new institution";
    // These values are set as soon as the institution is found to be new, before the clerk types
    // its name. Inside this loop vrijednost is the expected text and hides the helper of the same
    // name.
    for (const auto &[polje, vrijednost] :
         {std::pair{"VRSTEOBV_VOB_ID", "IOS"}, std::pair{"DJELATNOSTI_DJE_ID", "66030"}, std::pair{"OBV_STATUS", "1"},
          std::pair{"OBV_ZIRORN", "-"}, std::pair{"OBV_SKRN", "-"}})
        EXPECT_EQ(obveznik()->FieldByName(polje)->AsString(), String(vrijednost)) << polje;
    upisi(f->dbeNazivObveznika, "Allgemeine Ortskrankenkasse Bayern");
    // Town and country have edits on this form alone, so they are reached through forma.
    upisi(forma->dbeMjesto, "München");
    upisi(forma->dbeSifraDrzave, "276");
    EXPECT_EQ(forma->dbeNazivDrzave->Text(), String("Njemačka"));
    predji(f->dbePrezime);
    // The holder is unknown as well; his row must be in insert before his name is typed.
    ASSERT_EQ(nosilac()->State(), dsInsert);
    podaciRadnika();
    // Replaces the LN that podaciRadnika typed, because LG is the basis whose form for members was
    // added above.
    upisi(f->dbeOsnov, "LG");
    upisi(forma->dbeInoID, "DE-48812");
    // Entered before the wife although his kinship code is higher. The query sorts by kinship, so
    // the rows expected below start with the holder, then the wife, then the son.
    dodajClana(sin, "Amar", 3);
    dodajClana(supruga, "Lejla", 1);
    f->PageControl1->SetActivePage(f->TabSheet2);
    testkit::pump();
    testkit::screenshot(f, "clanovi_porodice_ino_radnika");

    prihvati();
    // The message is built only if the check fails, so front() does not meet an empty list.
    EXPECT_TRUE(poruke.requests().empty()) << tekstovi(poruke).front();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // The short name is the first sixteen characters of the name typed and replaces the "-" set at
    // the start.
    EXPECT_EQ(redovi("select obv_rb, obv_skrn, vrsteobv_vob_id, atribut1, drzave_drz_id, obv_mzzo from obveznici"
                     " where obv_id = '" +
                     kasa + "'"),
              (Redovi{{kasa, "Allgemeine Ortsk", "IOS", "München", "276", "0"}}));
    EXPECT_EQ(prijavedb::dnevnici(primljena), (Redovi{{"obveznici", "01", "sada", "1"},
                                                      {"obveznici", "10", "prijem", "1"},
                                                      {"osiguranici", "01", "sada", "5"},
                                                      {"osiguranici", "02", "sada", "3"},
                                                      {"osiguranici", "10", "sada", "2"}}))
        << "the new institution is journaled at the accept, its period on the day received";
    // Status 4 marks the holder abroad and 2 his members. atribut2 holds the certificate, NE for
    // both members and null for the holder.
    EXPECT_EQ(redovi("select osiguranici_osig_lice, atribut1, statusosig_sta_id::text, osnovezdro_osn_id,"
                     " coalesce(atribut2, '-'), tra_osig_brojprijave from trajanje_osiguranja"
                     " order by srodstva_sro_id nulls first"),
              (Redovi{{Radnik, Vrsta, "4", "LG", "-", "M1-17"},
                      {supruga, Vrsta, "2", "LGO", "NE", "M1-17"},
                      {sin, Vrsta, "2", "LGO", "NE", "M1-17"}}))
        << "the members take the basis LG with O when it exists";
    // Only first names were passed for the members; the surname comes from the holder. The number
    // given abroad is stored for him alone.
    EXPECT_EQ(redovi("select osig_id, osig_status, osig_prezime, coalesce(osig_inoid, '-') from osiguranici"
                     " order by osig_id"),
              (Redovi{{sin, "2", "Hadžić", "-"}, {supruga, "2", "Hadžić", "-"}, {Radnik, "4", "Hadžić", "DE-48812"}}));
    // The accept has moved the pending members into registrations and left none behind.
    EXPECT_EQ(vrijednost("select count(*) from clanovi_privremeni"), "0");

    // a payer of another kind is taken as it is
    f->NovaPrijava(f);
    // This payer is domestic. Its row is found and stays in browse, so nothing of it is set or
    // inserted as it would be for an unknown number.
    upisi(f->dbeMBObveznika, prijavedb::Obveznik);
    predji(f->dbeJMBG);
    EXPECT_EQ(obveznik()->State(), dsBrowse);
    EXPECT_EQ(f->dbeNazivObveznika->Text(), String("Bosnalijek d.d."));
}

// Without "LHO" the members keep the holder's basis; a member's certificate follows his age
// (older than fifteen) and then his kinship.
TEST_F(ClanoviIno, MembersBasisAndCertificate)
{
    prijavedb::osoba(Radnik, "4");
    novaPrijava(Radnik, KrankKasa);
    String osnov;
    // The basis comes back through the second argument. It is LH unchanged because there is no
    // LHO, whereas the LG of the test before became LGO.
    f->NadjiOsnovZaClana("LH", osnov);
    EXPECT_EQ(osnov, String("LH"));

    // Builds a number for someone sixteen today by the server's date: four digits of day and
    // month, the year without its first digit, then 17501. A birth in 2009 gives 009, and 4 + 3 +
    // 5 makes the twelve digits needed.
    const std::string stariji =
        ispravan(FormatDateTime("ddmm", IncMonth(DatumServera(), -16 * 12)).toUtf8() +
                 FormatDateTime("yyyy", IncMonth(DatumServera(), -16 * 12)).toUtf8().substr(1) + "17501");
    klik(f->FSDBNavigator2, nbInsert);
    // Setting the field in the dataset does not fill in the rest of the row; moving to another
    // column of the grid, as below, does.
    clanovi()->FieldByName("CLA_JMBG")->SetAsString(String(stariji.c_str()));
    Application->SafeCall(f->DBGrid1, [&] { f->DBGrid1->SetSelectedIndex(3); });
    // No kinship has been entered yet, so DA follows from the age of sixteen alone.
    EXPECT_EQ(clanovi()->FieldByName("POTVRDA")->AsString(), String("DA")) << stariji;
    EXPECT_EQ(clanovi()->FieldByName("CLA_PREZIME")->AsString(), f->dbePrezime->Text()) << "the holder's";
    // The same person, so the age stays over fifteen, yet kinship 3 turns the certificate to NE
    // and 5 turns it back to DA. Once known, the kinship decides.
    for (const auto &[srodstvo, potvrda] : {std::pair{3, "NE"}, std::pair{5, "DA"}}) {
        clanovi()->FieldByName("SRODSTVA_SRO_ID")->SetAsInteger(srodstvo);
        // Goes back to column 3 and on to 4 so that there is a real move in both rounds. After the
        // first round the grid already stands on 4, and selecting it again would change nothing.
        Application->SafeCall(f->DBGrid1, [&] {
            f->DBGrid1->SetSelectedIndex(3);
            f->DBGrid1->SetSelectedIndex(4);
        });
        EXPECT_EQ(clanovi()->FieldByName("POTVRDA")->AsString(), String(potvrda)) << srodstvo;
    }
    klik(f->FSDBNavigator4, nbCancel);
}

// The checks of the registration and of a new institution, in their order.
TEST_F(ClanoviIno, RegistrationAndInstitutionChecks)
{
    f->NovaPrijava(f);
    upisi(f->dbeMBObveznika, "AT0000000099");
    upisi(f->dbeJMBG, Radnik);
    predji(f->dbePrezime);
    // Runs one check that must fail. The script is its own, so the check has to give exactly this
    // one message and no second one.
    const auto provjera = [&](bool (TPrijavaInoOsigForm::*check)(), const std::string &poruka) {
        testkit::DialogScript dijalog;
        dijalog.answer(mrOk);
        EXPECT_FALSE((forma->*check)());
        EXPECT_EQ(tekstovi(dijalog), std::vector<std::string>{poruka});
    };
    // With neither name nor country filled in, the name is reported first and alone.
    provjera(&TPrijavaInoOsigForm::CheckFieldsObveznika, "Polje NAZIV KRANK KASE morate unijeti !!");
    upisi(f->dbeNazivObveznika, "AUVA");
    provjera(&TPrijavaInoOsigForm::CheckFieldsObveznika, "Polje DRŽAVA morate unijeti !!");
    // A country code that is filled in but unknown has a different text from a missing one.
    upisi(forma->dbeSifraDrzave, "999");
    provjera(&TPrijavaInoOsigForm::CheckFieldsObveznika, "Vrijednost u polju DRŽAVA nije ispravna !!");
    upisi(forma->dbeSifraDrzave, "040");
    // Called without a script: a passing check has no message to answer.
    EXPECT_TRUE(forma->CheckFieldsObveznika());

    provjera(&TPrijavaInoOsigForm::CheckFieldsPrijave, "Polje OSNOV/KONVENCIJA morate unijeti !!");
    // A does not begin with L, LNO ends in the O of a members' basis, and PN belongs to the window
    // of foreign-insured holders.
    for (const char *osnov : {"A", "LNO", "PN"}) {
        upisi(f->dbeOsnov, osnov);
        provjera(&TPrijavaInoOsigForm::CheckFieldsPrijave, "Vrijednost u polju OSNOV/KONVENCIJA nije ispravna !!");
    }
    upisi(f->dbeOsnov, "LA");
    EXPECT_TRUE(forma->CheckFieldsPrijave());
    // One day after the server's date. The basis is valid by now, so the start is the one thing
    // left to refuse.
    prijava()->FieldByName("TRA_OSIG_POCOSIGDATUM")->SetAsDateTime(DatumServera() + 1);
    provjera(&TPrijavaInoOsigForm::CheckFieldsPrijave, "Vrijednost u polju POČETAK OSIGURANJA nije ispravna !!");
}

// A holder whose number tells no birth date is taken only when the clerk insists, with status 4;
// one with registrations in force is asked whether to stop.
TEST_F(ClanoviIno, HolderWhoseNumberTellsNothingOrWhoIsRegisteredIsAsked)
{
    const std::string nijeJMBG = "JMBG koji ste unijeli nije ispravan .\r\nŽelite li uprkos tome nastaviti sa unosom ?";
    for (const int odgovor : {mrNo, mrYes}) {
        testkit::DialogScript dijalog;
        dijalog.answer(odgovor);
        // Four characters hold no birth date, so the clerk is asked before a person is started.
        novaPrijava("4471", KrankKasa);
        EXPECT_EQ(tekstovi(dijalog), std::vector<std::string>{nijeJMBG});
        EXPECT_EQ(nosilac()->State() == dsInsert, odgovor == mrYes);
        // After "no" the focus stays in the number for another try; after "yes" it has moved on.
        EXPECT_EQ(f->ActiveControl() == f->dbeJMBG, odgovor == mrNo);
        if (odgovor == mrYes) {
            // A new holder in this window gets status 4, not the 1 of an ordinary insured person.
            EXPECT_EQ(nosilac()->FieldByName("OSIG_STATUS")->AsString(), String("4"));
            EXPECT_TRUE(nosilac()->FieldByName("OSIG_DATRODJENJA")->IsNull()) << "the clerk types it";
        }
        klik(f->DBNavigator1, nbCancel);
    }

    const std::string zaposlen = ispravan("020298017003");
    prijavedb::osoba(zaposlen);
    // A full forty domestic hours, which the window for foreign-insured holders would refuse
    // outright.
    dodajPrijavu(prijavedb::Obveznik, zaposlen, zaposlen, "current_date - 30", "current_date - 30", "null", "40");
    // The question is whether to stop, so mrYes keeps the focus in the number and mrNo goes on.
    for (const int odgovor : {mrYes, mrNo}) {
        testkit::DialogScript dijalog;
        dijalog.answer(odgovor);
        novaPrijava(zaposlen, KrankKasa);
        EXPECT_EQ(
            tekstovi(dijalog),
            std::vector<std::string>{"Osoba " + zaposlen + " ima važeće prijave.\r\n\r\n\tŽelite li prekinuti unos?"})
            << "forty hours elsewhere are no refusal here";
        EXPECT_EQ(f->ActiveControl() == f->dbeJMBG, odgovor == mrYes);
        klik(f->DBNavigator1, nbCancel);
    }
}

// The holder is no member of his family; a person deleted or merged is refused when his row is
// posted, not taken for a new person whose number then fails the accept.
TEST_F(ClanoviIno, HolderAndAPersonDeletedOrMergedAreRefusedAsMembers)
{
    prijavedb::osoba(Radnik, "4");
    novaPrijava(Radnik, KrankKasa);
    odbijeniClanovi(Radnik);
}

// The holder's registration at KrankKasa received ten days ago, written then by NEKO, with his
// wife and son.
class ClanoviInoUBazi : public ClanoviIno {
protected:
    const std::string supruga = ispravan("101098517502"), sin = ispravan("010101517501");
    void SetUp() override
    {
        ClanoviIno::SetUp();
        // Every payer gets a country and an activity, KrankKasa among them.
        redovi("update obveznici set drzave_drz_id = '276', djelatnosti_dje_id = '66030'");
        prijavedb::osoba(Radnik, "4");
        prijavedb::osoba(supruga, "2");
        prijavedb::osoba(sin, "2");
        redovi("update osiguranici set osig_spol = 'M'");
        const std::string dan = "current_date - 10";
        // Radnik is the holder in all three rows and also the person in his own. This is how the
        // holder's row is told from the members' in the queries.
        for (const std::string &lice : {Radnik, supruga, sin})
            dodajPrijavu(KrankKasa, Radnik, lice, dan, dan, "null", "null", Vrsta);
        // The operator NEKO and the time 09:30 ten days ago let the tests see which rows an accept
        // has rewritten. The case gives status 4 to the row whose person is the holder and 2 to
        // the others.
        redovi("update trajanje_osiguranja set osnovezdro_osn_id = 'LN', korisnik_promjena = 'NEKO',"
               " tra_osig_brojprijave = 'M1-7', sysdatum = current_date - 10 + interval '9 hours 30 minutes',"
               " statusosig_sta_id = case when osiguranici_osig_lice = osiguranici_nosiocosig then 4 else 2 end");
    }
    // The rows with end, date of deregistration, time written and person's status. Times are shown
    // to the minute, so that a date stored with its time of day would be noticed.
    dbtest::Rows stanje()
    {
        return redovi(
            "select osiguranici_osig_lice, coalesce(to_char(tra_osig_krajosigdatum, 'DD.MM.YYYY HH24:MI'), '-'),"
            " coalesce(to_char(tra_osig_odjavadatum, 'DD.MM.YYYY HH24:MI'), '-'),"
            " to_char(trajanje_osiguranja.sysdatum, 'DD.MM.YYYY HH24:MI'), osig_status from trajanje_osiguranja, osiguranici"
            " where osig_id = osiguranici_osig_lice order by osig_id");
    }
};

// The same holder, institution and date received again: told by its number, and nothing of the
// accept stays.
TEST_F(ClanoviInoUBazi, RegistrationTakenTwiceLeavesNothing)
{
    // Moves the day received to today, so the registration entered below meets the stored one in
    // holder, institution and date.
    redovi("update trajanje_osiguranja set tra_osig_prijavadatum = current_date");
    // Everything a half-done accept could leave, in one row. The statuses are joined in the order
    // of the numbers, 224 for son, wife and holder, because a changed status would not show in the
    // counts.
    const auto sve = [] {
        return redovi("select (select count(*) from osiguranici), (select count(*) from trajanje_osiguranja),"
                      " (select count(*) from osiguranici_promjene), (select count(*) from obveznici),"
                      " (select string_agg(osig_status, '' order by osig_id) from osiguranici)");
    };
    const dbtest::Rows prije = sve();
    poruke.answer(mrNo);  // registrations in force: go on
    novaPrijava(Radnik, KrankKasa);
    // The stored rows carry M1-7, so the numbers differ and the clash comes from holder,
    // institution and date. The message names the number just typed.
    upisi(f->dbeBrojPrijave, "M1-8");
    upisi(f->dbeOsnov, "LN");
    // A new person with a new registration, which gives the accept something to undo.
    dodajClana(ispravan("050500817503"), "Sara", 4);
    poruke.answer(mrOk);
    prihvati();
    EXPECT_EQ(tekstovi(poruke).back(), "Prijava sa brojem M1-8 već je unesena !! ");
    EXPECT_EQ(sve(), prije) << "no member, row, status or journal stays";
    // The refused entry stays open, so the clerk can correct it.
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrNovaPrijava);
}

// A member taken out ends on the day of the change with status 7 and one journal row; the
// members still listed are rewritten by the operator making the change.
TEST_F(ClanoviInoUBazi, ChangeEndsAMemberTakenOutAndRewritesTheOthers)
{
    izaberi(Radnik, &TPrijavaOsigLicaForm::PromjenaPodataka);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);
    EXPECT_EQ(f->Label21->Caption(), String("Datum prijave *"));
    EXPECT_TRUE(f->dbeDatumPrijave->ReadOnly()) << "the members' rows share it";
    ASSERT_EQ(clanovi()->RecordCount(), 2);
    // The deletion takes the current row, so the list is placed on the son first.
    ASSERT_TRUE(clanovi()->Locate("CLA_JMBG", Variant(String(sin.c_str())), {}));
    poruke.answer(mrYes);
    klik(f->FSDBNavigator2, nbDelete);
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // The son's row gets today as its end but keeps NEKO, so ending a member does not change the
    // operator. The wife's row is written again and now names OPERATER.
    EXPECT_EQ(redovi("select osiguranici_osig_lice, coalesce((cast(tra_osig_krajosigdatum as pg_catalog.date)"
                     " - current_date)::text, '-'), coalesce(korisnik_promjena, '-') from trajanje_osiguranja"
                     " where osiguranici_osig_lice <> osiguranici_nosiocosig order by osiguranici_osig_lice"),
              (Redovi{{sin, "0", "NEKO"}, {supruga, "-", "OPERATER"}}));
    EXPECT_EQ(redovi("select osig_novi_id, osig_opispromjene from osiguranici_promjene"
                     " where osig_opispromjene like 'OSIG STATUS%'"),
              (Redovi{{sin, "OSIG STATUS = '7'"}}));
}

// A deregistration needs an end and the date it was received; it ends every row in force on
// whole days, keeping the time the holder's row was written last.
TEST_F(ClanoviInoUBazi, DeregistrationNeedsAnEndAndItsDateReceived)
{
    // Taken before the window is used, to show that the two refused attempts change nothing in the
    // database.
    const dbtest::Rows prije = stanje();
    izaberi(Radnik, &TPrijavaOsigLicaForm::Odjava);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrOdjava);
    // The date received is not filled in beforehand; the clerk has to enter it, and the second
    // refusal below depends on that.
    EXPECT_TRUE(prijava()->FieldByName("TRA_OSIG_ODJAVADATUM")->IsNull());
    EXPECT_TRUE(f->dbeBrojOdjave->ReadOnly());
    EXPECT_EQ(f->editPotpisOdjave->Text(), String("OPERATER")) << "\"Odjavu unio\": who deregisters";
    EXPECT_TRUE(f->editPotpisOdjave->ReadOnly());
    // First attempt: no end at all, which is told as an end earlier than the start.
    prijava()->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->Clear();
    poruke.answer(mrOk).answer(mrOk);
    prihvati();
    // Second attempt: the end is 18:00 two days ago, since 0.75 of a day is eighteen hours. It is
    // a valid end, so the missing date received is what stops this accept.
    prijava()->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->SetAsDateTime(DatumServera() - 2 + 0.75);
    prihvati();
    EXPECT_EQ(
        tekstovi(poruke),
        (std::vector<std::string>{"Datum prestanka radnog odnosa ne može biti manji od datuma stupanja u radni odnos.",
                                  "Odjava nije izvršena !! Provjerite i to da li ste unijeli datum prijema odjave "}));
    EXPECT_EQ(stanje(), prije);
    // Both refusals leave the deregistration open, so the last missing value can simply be added.
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrOdjava);

    // Noon yesterday; the half day must be gone from what is stored.
    prijava()->FieldByName("TRA_OSIG_ODJAVADATUM")->SetAsDateTime(DatumServera() - 1 + 0.5);
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // The end and the date received are expected at 00:00, although 18:00 and 12:00 were entered.
    // The time written stays the 09:30 of ten days ago from SetUp. The days come from the server,
    // whose clock also dated the rows.
    const std::string kraj = vrijednost("select to_char(current_date - 2, 'DD.MM.YYYY')") + " 00:00",
                      odjava = vrijednost("select to_char(current_date - 1, 'DD.MM.YYYY')") + " 00:00",
                      zapisan = vrijednost("select to_char(current_date - 10, 'DD.MM.YYYY')") + " 09:30";
    // The clerk deregistered the holder alone, yet both members' rows have the same end and date
    // received, and the three persons have status 7.
    EXPECT_EQ(stanje(), (Redovi{{sin, kraj, odjava, zapisan, "7"},
                                {supruga, kraj, odjava, zapisan, "7"},
                                {Radnik, kraj, odjava, zapisan, "7"}}));
}

}  // namespace inoclanovi
