// What the foreign-insured registration window writes when the clerk accepts: a new holder with
// a new institution and new members, all rows of kind INO OSIGURANO LICE; the hours left; a
// double registration and a refusal part-way that leave nothing; a change that ends a member taken
// out and goes on without a member whose person cannot be created; the end of work before its
// start refused; a deregistration.
#include "prozorprijave.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciShowException.h"
#include "insured/DMZaPrijavuInoOsigLica.h"
#include "insured/PrijavaInoOsiguranika.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

using namespace prozor;
using prijavedb::KrankKasa;
using prijavedb::redovi;
using prijavedb::vrijednost;
using Redovi = dbtest::Rows;

// The value of atribut1 in trajanje_osiguranja that marks a row of this kind. It is passed to
// dodajPrijavu for seeded rows, and the queries use it to tell the window's rows from domestic
// ones.
const std::string Ino = "INO OSIGURANO LICE";
// Twelve digits, one short of a JMBG's thirteen. They begin with day, month and the last three
// digits of the year, so 15 05 980 is 15.05.1980.
const std::string Nosilac = ispravan("150598017001");

// Adds to the window fixture a way to make the server refuse one chosen row, so that a test can
// break an accept after other rows have been written.
class InoPrihvat : public ProzorInoPrijave {
protected:
    void TearDown() override
    {
        // The handler outlives the test that set it, so it is put back to null whether or not kvar
        // was called.
        SetOCIExceptionHandler(nullptr);
        ProzorInoPrijave::TearDown();
        // Dropping the function with cascade removes the trigger that uses it. The "if exists" is
        // needed because some tests create no fault and one drops it itself.
        redovi("drop function if exists kvar_u_testu() cascade");
    }
    // The server refuses a row of `tabela` whose `kolona` is `vrijednost`.
    void kvar(const std::string &tabela, const std::string &kolona, const std::string &vrijednost)
    {
        // The trigger acts on inserts, so updates of an existing row still pass. The function's
        // name is fixed: a second fault in the same test needs the first one dropped before it.
        redovi("create function kvar_u_testu() returns trigger language plpgsql as $$ begin raise exception "
               "'kvar u testu'; end $$;"
               "create trigger kvar_u_testu before insert on " +
               tabela + " for each row when (new." + kolona + " = '" + vrijednost +
               "') execute function kvar_u_testu()");
        // The raised error is expected here, so the handler does nothing with it. TearDown takes
        // it away again.
        SetOCIExceptionHandler([](const Exception &) {});
    }
};

TEST_F(InoPrihvat, NewHolderWithANewInstitutionAndTwoNewMembersAreRegisteredAsForeignInsured)
{
    // The numbers give births on 01.01.2015 and 10.10.1985. The child is entered first below, with
    // kinship 3, and the wife second, with kinship 1; the queries sort by kinship or number, so
    // the order of entry does not matter.
    const std::string dijete = ispravan("010101517501"), supruga = ispravan("101098517502");
    // Thirteen characters, longer than the ten expected in obv_rb below. The day received lies
    // three days back so that journal rows dated then differ from those dated at the accept.
    const std::string kasa = "AT12345678901", primljena = danaUnazad(3);
    f->NovaPrijava(f);
    upisi(f->dbeBrojPrijave, "7/26");
    upisi(f->dbeDatumPrijave, primljena);
    upisi(f->dbeMBObveznika, kasa);
    upisi(f->dbeJMBG, Nosilac);
    // Has to hold before the name, town and country are typed, because those edits fill the
    // institution's row that is being inserted.
    ASSERT_EQ(obveznik()->State(), dsInsert) << "an unknown institution is a new one";
    upisi(f->dbeNazivObveznika, "Allgemeine Ortskrankenkasse Wien");
    upisi(ino->dbeGrad, "Wien");
    upisi(ino->dbeDrzavaKrankKase, "040");
    // The clerk types the code; the country's name is looked up from it.
    EXPECT_EQ(ino->dbeNazivDrzaveKrankKase->Text(), String("Austrija"));
    EXPECT_EQ(f->editNazivDjelatnosti->Text(), String("Ostalo osiguranje")) << "an institution insures";
    // Leaving the number's field brings up the holder. No person with this number exists yet, so
    // his row must be in insert before his data is typed.
    predji(f->dbePrezime);
    ASSERT_EQ(nosilac()->State(), dsInsert);
    podaciInoNosioca();
    upisi(ino->dbeInoID, "A-778812");
    dodajClana(dijete, "Ana", 3);
    dodajClana(supruga, "Lejla", 1);
    // The page is switched for the two pictures; the pump in between lets the window repaint
    // before it is captured.
    f->PageControl1->SetActivePage(f->TabSheet1);
    testkit::pump();
    testkit::screenshot(f, "prijava_ino_osiguranika");
    f->PageControl1->SetActivePage(f->TabSheet2);
    testkit::pump();
    testkit::screenshot(f, "prijava_ino_osiguranika_clanovi");

    prihvati();
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(poruke.requests().empty()) << tekstovi(poruke).front();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // After the accept the window shows the data module's query of active registrations. The cast
    // brings both pointers to the same base type for the comparison.
    EXPECT_EQ(prijava(), static_cast<TDataSet *>(DMZaPrijavuInoOsiguranja->AktivnePrijaveQuery));
    EXPECT_EQ(prijava()->RecordCount(), 1);
    // obv_rb is the number cut to ten characters, AT12345678 out of AT12345678901, and obv_skrn is
    // the name cut to sixteen, "Allgemeine Ortsk".
    EXPECT_EQ(redovi("select obv_rb, obv_skrn, vrsteobv_vob_id, atribut1, drzave_drz_id, djelatnosti_dje_id"
                     " from obveznici where obv_id = '" +
                     kasa + "'"),
              (Redovi{{"AT12345678", "Allgemeine Ortsk", "IOS", "Wien", "040", "66030"}}));
    EXPECT_EQ(prijavedb::dnevnici(primljena), (Redovi{{"obveznici", "01", "prijem", "1"},
                                                      {"obveznici", "10", "prijem", "1"},
                                                      {"osiguranici", "01", "sada", "5"},
                                                      {"osiguranici", "02", "sada", "3"},
                                                      {"osiguranici", "10", "sada", "2"}}))
        << "the new institution and its period are journaled on the day received, the persons at the accept";
    // The holder's row has no kinship, so "nulls first" puts him on top, followed by kinship 1 and
    // 3. The '-' stands for null: hours are written for the holder and not for the members.
    EXPECT_EQ(redovi("select osiguranici_osig_lice, atribut1, statusosig_sta_id::text, osnovezdro_osn_id,"
                     " coalesce(tra_osig_brojradsati::text, '-'), tra_osig_brojprijave from trajanje_osiguranja"
                     " order by srodstva_sro_id nulls first"),
              (Redovi{{Nosilac, Ino, "1", "PN", "40.000", "7/26"},
                      {supruga, Ino, "2", "PN", "-", "7/26"},
                      {dijete, Ino, "2", "PN", "-", "7/26"}}))
        << "no members' basis PNO exists: the members take the holder's";
    EXPECT_EQ(redovi("select osig_id, osig_status, coalesce(osig_inoid, '-') from osiguranici order by osig_id"),
              (Redovi{{dijete, "2", "-"}, {supruga, "2", "-"}, {Nosilac, "1", "A-778812"}}));
    // A completed accept empties the table of pending members. A refused one keeps them, as the
    // "1/0/3" of a later test shows.
    EXPECT_EQ(vrijednost("select count(*) from clanovi_privremeni"), "0");
}

// The holder has 38 domestic hours, so 40 - 38 = 2 are left: 2,5 is refused with the maximum
// 2,000, and exactly 2 passes.
TEST_F(InoPrihvat, DomesticHoursLeaveTheRestAndMoreIsRefusedWithTheMaximum)
{
    prijavedb::osoba(Nosilac);
    dodajPrijavu(prijavedb::Obveznik, Nosilac, Nosilac, "current_date - 30", "current_date - 30", "null", "38");
    // The answers are used in the order the dialogs come: yes to going on with a person already
    // registered, then OK to the refusal of the hours.
    poruke.answer(mrYes).answer(mrOk);
    novaPrijava(Nosilac, KrankKasa);
    upisi(f->dbeOsnov, "PN");
    upisi(f->dbeBrsati, "2,5");
    prihvati();
    EXPECT_EQ(tekstovi(poruke).back(),
              "Polje BROJ RADNIH SATI SEDMIČNO sadrži vrijednost veću od dozvoljene (maks. 2,000) !!");
    // The refusal leads the clerk back to the field, and the same registration goes on with the
    // corrected value.
    EXPECT_EQ(f->ActiveControl(), f->dbeBrsati);
    upisi(f->dbeBrsati, "2");
    prihvati();
    // Still the two dialogs answered above, so the second accept raised none.
    EXPECT_EQ(poruke.requests().size(), 2u);
    // The filter on atribut1 leaves out the seeded domestic row, which was added without this
    // kind.
    EXPECT_EQ(vrijednost("select tra_osig_brojradsati::text from trajanje_osiguranja where atribut1 = '" + Ino + "'"),
              "2.000");
}

TEST_F(InoPrihvat, DoubleRegistrationAndARefusalPartWayLeaveNothingOfTheAccept)
{
    prijavedb::osoba(Nosilac);
    // Same payer, same day and same kind as the registration entered below. With 8 hours taken, 32
    // are left, so the refusal cannot come from the limit of forty.
    dodajPrijavu(KrankKasa, Nosilac, Nosilac, "current_date", "current_date", "null", "8", Ino);
    // The count with the seeded row alone. Both halves of the test compare with it, since neither
    // refused accept may add a row.
    const std::string prije = vrijednost("select count(*) from trajanje_osiguranja");
    poruke.answer(mrYes).answer(mrOk);
    novaPrijava(Nosilac, KrankKasa);
    upisi(f->dbeOsnov, "PN");
    dodajClana(ispravan("010101517501"), "Ana", 3);
    prihvati();
    EXPECT_EQ(tekstovi(poruke).back(),
              "Nosioc osiguranja " + Nosilac + " ima duplu prijavu (prijavljen istog dana i kod istog obveznika) !! ");
    EXPECT_EQ(vrijednost("select count(*) from trajanje_osiguranja"), prije) << "the member's row is gone too";
    // The one person is the seeded holder. The child's person is gone together with her
    // registration, and no change was journaled.
    EXPECT_EQ(vrijednost("select count(*) from osiguranici") + "/" +
                  vrijednost("select count(*) from osiguranici_promjene"),
              "1/0");
    // The refused registration stays open for correction, so it has to be cancelled before the
    // second half starts another.
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrNovaPrijava);
    klik(f->DBNavigator1, nbCancel);

    // the third member's row refused: nothing of the accept stays, the same accept then succeeds
    const std::string drugi = ispravan("020298017003");
    const std::string clanovi[] = {ispravan("101098517502"), ispravan("010101517501"), ispravan("050500817503")};
    novaPrijava(drugi, KrankKasa);
    podaciInoNosioca();
    dodajClana(clanovi[0], "Lejla", 1);
    dodajClana(clanovi[1], "Amar", 3);
    dodajClana(clanovi[2], "Sara", 4);
    // The trigger matches Sara's number alone, so the rows of the holder and the other two members
    // can be written. Their absence afterwards shows that they were rolled back.
    kvar("trajanje_osiguranja", "osiguranici_osig_lice", clanovi[2]);
    prihvati();
    EXPECT_EQ(vrijednost("select count(*) from trajanje_osiguranja"), prije);
    // One person, no journaled changes, and the three pending members still in their table, so the
    // clerk need not type them again.
    EXPECT_EQ(vrijednost("select count(*) from osiguranici") + "/" +
                  vrijednost("select count(*) from osiguranici_promjene") + "/" +
                  vrijednost("select count(*) from clanovi_privremeni"),
              "1/0/3");
    // The cascade takes the trigger along. The window has not been touched since the refusal, so
    // the next accept repeats the same data.
    redovi("drop function kvar_u_testu() cascade");
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // The holder's own row and three members: 1 + 3 = 4.
    EXPECT_EQ(vrijednost("select count(*) from trajanje_osiguranja where osiguranici_nosiocosig = '" + drugi + "'"),
              "4");
}

// Starts from a registration already in the database: a holder with a wife and a child, received
// and begun ten days ago. The tests change it or end it.
class InoPromjena : public InoPrihvat {
protected:
    const std::string supruga = ispravan("101098517502"), dijete = ispravan("010101517501");
    void SetUp() override
    {
        InoPrihvat::SetUp();
        // There is no where clause, so every payer in the test database gets this activity and
        // name.
        redovi("update obveznici set djelatnosti_dje_id = '66030', obv_naziv = 'AOK Bayern'");
        prijavedb::osoba(Nosilac);
        // Status "2" marks a member; the holder above keeps the helper's default, which the test
        // below reads back as "1".
        prijavedb::osoba(supruga, "2");
        prijavedb::osoba(dijete, "2");
        redovi("update osiguranici set osig_spol = 'M'");
        const std::string dan = "current_date - 10";
        // Dates and hours are passed as SQL text, which is why a missing end or missing hours is
        // written "null". The holder's 40 hours use up the limit; the members have none.
        dodajPrijavu(KrankKasa, Nosilac, Nosilac, dan, dan, "null", "40", Ino);
        dodajPrijavu(KrankKasa, Nosilac, supruga, dan, dan, "null", "null", Ino);
        dodajPrijavu(KrankKasa, Nosilac, dijete, dan, dan, "null", "null", Ino);
        redovi("update trajanje_osiguranja set osnovezdro_osn_id = 'PN'");
    }
};

// Unlike a refused registration row, which undoes the whole accept, a member whose person cannot
// be written is skipped and the rest of the change is kept.
TEST_F(InoPromjena, MemberTakenOutEndsTodayAndAMemberWhosePersonFailsIsLeftOut)
{
    const std::string novi = ispravan("050500817503");
    izaberi(Nosilac, &TPrijavaOsigLicaForm::PromjenaPodataka);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);
    ASSERT_EQ(clanovi()->RecordCount(), 2);
    // The delete button works on the current row, so the list has to stand on the child first;
    // otherwise the wife could be the one taken out.
    ASSERT_TRUE(clanovi()->Locate("CLA_JMBG", Variant(String(dijete.c_str())), {}));
    poruke.answer(mrYes);
    klik(f->FSDBNavigator2, nbDelete);
    dodajClana(novi, "Sara", 3);
    // The fault sits on the person's insert in osiguranici, not on the registration. The wife and
    // the child already have persons, so it concerns the new member alone.
    kvar("osiguranici", "osig_id", novi);
    const std::string poruka = "Dodavanje clana porodice " + novi + " ino osiguranika nije izvršeno !!";
    poruke.answer(mrOk);
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje) << "the change is confirmed";
    EXPECT_EQ(tekstovi(poruke).back(), poruka) << "told once the change is confirmed";
    // The cast drops the time of day, so the difference is in whole days: "0" is an end today and
    // "-" is no end. The subquery adds the person's status, 7 for the member taken out.
    EXPECT_EQ(redovi("select osiguranici_osig_lice, coalesce((cast(tra_osig_krajosigdatum as pg_catalog.date)"
                     " - current_date)::text, '-'), (select osig_status from osiguranici where osig_id ="
                     " osiguranici_osig_lice) from trajanje_osiguranja order by osiguranici_osig_lice"),
              (Redovi{{dijete, "0", "7"}, {supruga, "-", "2"}, {Nosilac, "-", "1"}}))
        << "the member taken out ends on the day of the change; the new one has no row";
    // The like pattern leaves out journal rows of other changes. One row must remain, for the
    // child.
    EXPECT_EQ(redovi("select osig_novi_id, osig_opispromjene from osiguranici_promjene"
                     " where osig_opispromjene like 'OSIG STATUS%'"),
              (Redovi{{dijete, "OSIG STATUS = '7'"}}));
}

TEST_F(InoPromjena, EndOfWorkBeforeItsStartIsRefusedAndADeregistrationNeedsAnEnd)
{
    const std::string kraj = "Vrijednost u polju DATUM PRESTANKA RADNOG ODNOSA nije ispravna !!";
    // One OK for each of the three refusals below: the change, the new registration and the
    // deregistration.
    poruke.answer(mrOk).answer(mrOk).answer(mrOk);
    izaberi(Nosilac, &TPrijavaOsigLicaForm::PromjenaPodataka);
    // Twenty days ago lies before the start ten days ago. The value is put straight into the
    // dataset, so the check at the accept has to catch it.
    prijava()->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->SetAsDateTime(Date() - 20);
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);
    klik(f->DBNavigator1, nbCancel);

    f->NovaPrijava(f);
    // The test types no start for this new registration, and an end of yesterday is refused with
    // the same words as in the change.
    prijava()->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->SetAsDateTime(Date() - 1);
    upisi(f->dbeMBObveznika, KrankKasa);
    upisi(f->dbeJMBG, ispravan("020298017003"));
    predji(f->dbePrezime);
    podaciInoNosioca();
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrNovaPrijava);
    klik(f->DBNavigator1, nbCancel);

    izaberi(Nosilac, &TPrijavaOsigLicaForm::Odjava);
    // A missing end is reported as an end earlier than the start, so the third text differs from
    // the first two.
    prijava()->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->Clear();
    prihvati();
    EXPECT_EQ(tekstovi(poruke),
              (std::vector<std::string>{kraj, kraj,
                                        "Datum prestanka radnog odnosa ne može biti manji od datuma stupanja u radni"
                                        " odnos."}));
    // The refused deregistration is still open; filling in the end is enough for the next accept
    // to succeed.
    prijava()->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->SetAsDateTime(Date());
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // The holder's deregistration ends his row and those of both members, and the three persons
    // get status 7, hence "3" twice.
    EXPECT_EQ(redovi("select count(*) filter (where tra_osig_krajosigdatum is not null),"
                     " count(*) filter (where osig_status = '7') from trajanje_osiguranja, osiguranici"
                     " where osig_id = osiguranici_osig_lice"),
              (Redovi{{"3", "3"}}));
}

}  // namespace
