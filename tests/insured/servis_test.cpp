// The registration service on its own (no accept around it): the counts of registrations in
// force in both instances, new persons and registration rows with their journal rows, the
// member update, the journals and field journals, the payers' periods, the pending members and
// the card validations. Every row read here is read on another session, so it was committed.
#include "prijavedb.h"

#include "dataaccess/OciQuery.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMPromjeneOsig_Detas.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using dbtest::Rows;
using prijavedb::KrankKasa;
using prijavedb::Obveznik;
using prijavedb::Obveznik2;
using prijavedb::redovi;
using prijavedb::vrijednost;

// The same moment as VrijemeSQL below, once as the value passed to the service and once as the
// text PostgreSQL returns; the two must be changed together.
const TDateTime Vrijeme = EncodeDate(2025, 3, 3) + EncodeTime(10, 15, 0, 0);
const char *const VrijemeSQL = "2025-03-03 10:15:00";
// A journal row is dated as the service says, and the server records beside when it wrote it,
// whatever the service sent: read as "upisan sada" when it is the server's time.
const std::string VrijemeDnevnika =
    "sysdatum::text || case when upisano between zepik_oci.server_time() - interval '10 minutes' and "
    "zepik_oci.server_time() then ', upisan sada' else ', upisan ' || upisano::text end";
// What a journal row dated Vrijeme reads when the server stamped it just now: "2025-03-03
// 10:15:00, upisan sada". A stamp outside the ten minutes appears in the text itself, so a failed
// comparison shows it.
const std::string Sada = std::string(VrijemeSQL) + ", upisan sada";

// pocetak runs before each test, so a test finds only the fixture's payers and lays out the
// persons and registrations it needs itself.
class ServisTest : public ::testing::Test {
protected:
    void SetUp() override { prijavedb::pocetak(); }
};

// What the service raised, for a call that must fail.
EGreskaPrijave greskaOd(const std::function<void()> &poziv)
{
    // The error is returned by value so that the test can examine it after the handler ends.
    // Another type of exception passes through and fails the test; when nothing is thrown, the
    // failure is recorded and an empty error lets the remaining checks run.
    try {
        poziv();
    } catch (const EGreskaPrijave &e) {
        return e;
    }
    ADD_FAILURE() << "no EGreskaPrijave";
    return EGreskaPrijave("", nullptr, false);
}

// Only rows whose old and new numbers are equal are read, so a change from one number to another
// would not appear here. Missing names come back as "-", and the order by key is the order of
// writing.
Rows dnevnikOsobe(const std::string &jmbg)
{
    return redovi(
        "select osig_vrstapromjene, osig_opispromjene, coalesce(osig_ime, '-'), coalesce(osig_prezime, '-'), " +
        VrijemeDnevnika + ", korisnik from osiguranici_promjene where osig_novi_id = '" + jmbg +
        "' and osig_stari_id = osig_novi_id order by osig_promjena_id");
}

// Lays out rows relative to current_date, so that the expected counts hold on whatever day the
// test runs, and asks both instances about the same persons. The instances should differ only for
// registrations that have yet to begin.
TEST_F(ServisTest, CountsReadRowsInForceByTheServerClockTheDetachedInstanceAlsoRowsAhead)
{
    using prijavedb::osoba;
    using prijavedb::prijava;
    for (const char *jmbg :
         {"1111111111001", "1111111111002", "1111111111003", "1111111111004", "1111111111005", "1111111111006"})
        osoba(jmbg);
    // a holder in force with one payer, ended yesterday with another, and his member
    prijava(Obveznik, "1111111111001", "1111111111001", "current_date - 10", "current_date - 10", "null");
    // Ended yesterday, this row must not raise the holder's count from 1 to 2. The members' rows
    // that name him as holder must not raise it either.
    prijava(Obveznik2, "1111111111001", "1111111111001", "current_date - 90", "current_date - 90", "current_date - 1");
    // A row without a start date counts as in force, and an end ten days ahead does not take it
    // out: both instances expect 1 for this member.
    prijava(Obveznik, "1111111111001", "1111111111002", "current_date - 10", "null", "current_date + 10");
    // a holder whose only row begins next month, and a member's row that begins next month
    prijava(Obveznik, "1111111111003", "1111111111003", "current_date", "current_date + 30", "null");
    // Beginning in thirty days, the row gives this member 0 in the shared service and 1 in the
    // detached instance.
    prijava(Obveznik2, "1111111111001", "1111111111004", "current_date", "current_date + 30", "current_date + 60");
    // an old holder row without the person's number, and a sick list in force
    redovi("insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, tra_osig_prijavadatum, "
           "tra_osig_pocosigdatum) values ('" +
           Obveznik + "', '1111111111005', current_date - 5, current_date - 5)");
    // The person now has both a registration and a sick list in force, yet the holder's count
    // expected is 1, not 2.
    redovi("insert into bolesnickilist (lis_id, krank_kasa_id, osiguranici_osig_inoid, lis_pocosigdatum) "
           "values ('BL-1', '" +
           KrankKasa + "', '1111111111005', current_date - 5)");
    // a row that ended yesterday counts in neither reading
    prijava(Obveznik, "1111111111006", "1111111111006", "current_date - 30", "current_date - 30", "current_date - 1");

    // In each case the total equals the holder's count plus the member's, and nobody here is both
    // at once.
    const struct {
        const char *jmbg;
        int nosilac, clan, ukupno;                 // the shared service
        int nosilacDetas, clanDetas, ukupnoDetas;  // the detached workers' instance
    } cases[] = {
        {"1111111111001", 1, 0, 1, 1, 0, 1}, {"1111111111002", 0, 1, 1, 0, 1, 1}, {"1111111111003", 0, 0, 0, 1, 0, 1},
        {"1111111111004", 0, 0, 0, 0, 1, 1}, {"1111111111005", 1, 0, 1, 1, 0, 1}, {"1111111111006", 0, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.jmbg);
        EXPECT_EQ(DMPromjeneOsigLica->BrojAktivnihPrijavaNosioca(c.jmbg), c.nosilac);
        EXPECT_EQ(DMPromjeneOsigLica->BrojAktivnihPrijavaClana(c.jmbg), c.clan);
        EXPECT_EQ(DMPromjeneOsigLica->UkupanBrojAktivnihPrijava(c.jmbg), c.ukupno);
        EXPECT_EQ(DMPromjeneOsigLica_Detas->BrojAktivnihPrijavaNosioca(c.jmbg), c.nosilacDetas);
        EXPECT_EQ(DMPromjeneOsigLica_Detas->BrojAktivnihPrijavaClana(c.jmbg), c.clanDetas);
        EXPECT_EQ(DMPromjeneOsigLica_Detas->UkupanBrojAktivnihPrijava(c.jmbg), c.ukupnoDetas);
    }
}

// Calls the same creation twice. The first must write the person and one journal row, the second
// must fail on the key and leave both as they were. The unit 10900 is not among the arguments, so
// it has to come from the operator.
TEST_F(ServisTest, NewPersonTakesTheOperatorsUnitIsJournalledAndIsRefusedASecondTime)
{
    auto novo = [] {
        return DMPromjeneOsigLica->NovoOsiguranoLice("0105990175007", "Amra", "Kovač", "Z", EncodeDate(1990, 5, 1),
                                                     "070", 1, "Titova 5", "OPERATER", "2", Vrijeme);
    };
    EXPECT_TRUE(novo());
    EXPECT_EQ(redovi("select osig_ime, osig_prezime, osig_spol, osig_datrodjenja, drzave_drz_id, zip_zip_id, "
                     "osig_ulicaibr, osig_status, osig_imapromjene, orgjedinice_orgjed_id, korisnik, sysdatum "
                     "from osiguranici where osig_id = '0105990175007'"),
              (Rows{{"Amra", "Kovač", "Z", "1990-05-01 00:00:00", "070", "1", "Titova 5", "2", "0", "10900", "OPERATER",
                     VrijemeSQL}}));
    const Rows jedanRed{{"01", "KREIRANJE I UNOS NOVOG SLOGA", "Amra", "Kovač", Sada, "OPERATER"}};
    EXPECT_EQ(dnevnikOsobe("0105990175007"), jedanRed);

    const EGreskaPrijave e = greskaOd([&] { novo(); });
    EXPECT_EQ(e.Poruke, (std::vector<String>{"Osoba 0105990175007 je već unesena !!"}));
    // For a duplicate, Poruke holds the sentence for the clerk and PrikaziUzrok is false, while
    // Message still carries the server's error for the log.
    EXPECT_FALSE(e.PrikaziUzrok);
    EXPECT_NE(Pos("ORA-00001", e.Message), 0);
    // The refused call must leave no journal row, so the list is still the one written by the
    // first call.
    EXPECT_EQ(dnevnikOsobe("0105990175007"), jedanRed);
    const std::string log = prijavedb::tekstLoga();
    EXPECT_NE(log.find("Unit: DMPromjeneOsig, Procedura: NovoOsiguranoLice, (Greska: "), std::string::npos);
    EXPECT_NE(log.find("PODACI: OsigLicaQuery"), std::string::npos);
}

TEST_F(ServisTest, NewRegistrationRowLeavesZeroDatesAndHoursEmptyAndARowTwiceLeavesNothing)
{
    prijavedb::osoba("1505980170011");
    prijavedb::osoba("0203010175003", "2");
    // Only the dates and the hours vary between the calls; person, payer and holder stay fixed, so
    // a repeated date of registration is enough to make a duplicate.
    auto dodaj = [](TDateTime prijavljen, TDateTime od, TDateTime doDana, int sati) {
        return DMPromjeneOsigLica->DodajNovuPrijavu(Obveznik, "0203010175003", prijavljen, od, doDana, "10900", "00101",
                                                    "1505980170011", 3, "2", sati, "AO", Vrijeme, "OPERATER", "",
                                                    "BH OSIGURANO LICE", "DA");
    };
    // A TDateTime of zero and 0 hours stand for "not given" and must reach the table as null,
    // which the query below shows as "-", not as the day zero or as 0.
    EXPECT_TRUE(dodaj(EncodeDate(2025, 3, 1), TDateTime(), TDateTime(), 0));
    const std::string red =
        "select tra_osig_prijavadatum, coalesce(tra_osig_pocosigdatum::text, '-'), "
        "coalesce(tra_osig_krajosigdatum::text, '-'), coalesce(tra_osig_brojradsati::text, '-'), osiguranici_nosiocosig, "
        "srodstva_sro_id, statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id, tra_osig_brojprijave, "
        "korisnik_prijava, coalesce(korisnik_promjena, '-'), sysdatum, atribut1, atribut2 from trajanje_osiguranja "
        "where osiguranici_osig_lice = '0203010175003' order by tra_osig_prijavadatum";
    const Rows prvi{{"2025-03-01 00:00:00", "-", "-", "-", "1505980170011", "3", "2", "AO", "10900", "00101",
                     "OPERATER", "-", VrijemeSQL, "BH OSIGURANO LICE", "DA"}};
    EXPECT_EQ(redovi(red), prvi);
    // the journal row is the member's
    EXPECT_EQ(dnevnikOsobe("0203010175003"), (Rows{{"10", "PRIJAVA (nosioc: 1505980170011; obveznik: 4200000000001)",
                                                    "Ime003", "Prezime003", Sada, "OPERATER"}}));

    // The start date differs from the first row's empty one, and the row is still refused: person,
    // payer and day of registration decide, not the start.
    const EGreskaPrijave e = greskaOd([&] { dodaj(EncodeDate(2025, 3, 1), EncodeDate(2025, 3, 1), TDateTime(), 0); });
    EXPECT_EQ(e.Poruke, (std::vector<String>{
                            "Osoba 0203010175003 ima duplu prijavu (prijavljen istog dana i kod istog obveznika) !!"}));
    EXPECT_EQ(redovi(red), prvi);
    // The count stays at 1, so the refused registration has left no journal row behind either.
    EXPECT_EQ(vrijednost("select count(*) from osiguranici_promjene where osig_novi_id = '0203010175003'"), "1");

    // the failed row is gone from the data set too: the next one is written alone
    EXPECT_TRUE(dodaj(EncodeDate(2025, 4, 1), EncodeDate(2025, 4, 1), EncodeDate(2025, 12, 31), 20));
    // The query sorts by the date of registration, so index 0 is still the row of March and index
    // 1 the new one of April.
    EXPECT_EQ(redovi(red).at(1).at(1), "2025-04-01 00:00:00");
    EXPECT_EQ(redovi(red).at(1).at(2), "2025-12-31 00:00:00");
    // The column keeps three decimals, so 20 hours are read back as "20.000".
    EXPECT_EQ(redovi(red).at(1).at(3), "20.000");
}

// Updates a member with valid data, then with a country that breaks a foreign key, and compares
// the person and the journal with what the first call left.
TEST_F(ServisTest, MemberUpdateIsJournalledAndAFailureTellsTheServersErrorAndItsMessage)
{
    prijavedb::osoba("0203010175003", "2");
    DMPromjeneOsigLica->AzurirajSlogZaOsobu("0203010175003", "Lejla", "Hadžić", "070", 1, "Titova 10", "OPERATER",
                                            Vrijeme);
    const std::string osoba = "select osig_ime, osig_prezime, drzave_drz_id, zip_zip_id, osig_ulicaibr, korisnik, "
                              "sysdatum from osiguranici where osig_id = '0203010175003'";
    const Rows azurirana{{"Lejla", "Hadžić", "070", "1", "Titova 10", "OPERATER", VrijemeSQL}};
    EXPECT_EQ(redovi(osoba), azurirana);
    const Rows jedanRed{{"02", "PROMJENA PODATAKA ZA ČLANA PORODICE", "Lejla", "Hadžić", Sada, "OPERATER"}};
    EXPECT_EQ(dnevnikOsobe("0203010175003"), jedanRed);

    // a country that does not exist
    const EGreskaPrijave e = greskaOd([] {
        // The surname, the postal code and the time, one day later, differ from the first call as
        // well, so a partly written update would show in the comparison below.
        DMPromjeneOsigLica->AzurirajSlogZaOsobu("0203010175003", "Lejla", "Begić", "999", 0, "Titova 10", "OPERATER",
                                                Vrijeme + 1);
    });
    // Unlike the duplicate person, this failure has PrikaziUzrok set, so the server's error goes
    // along with the message.
    EXPECT_TRUE(e.PrikaziUzrok);
    EXPECT_NE(Pos("ORA-02291", e.Message), 0);
    EXPECT_EQ(e.Poruke, (std::vector<String>{"Ažuriranje sloga za osobu 0203010175003 nije izvršeno !!"}));
    EXPECT_EQ(redovi(osoba), azurirana);
    EXPECT_EQ(dnevnikOsobe("0203010175003"), jedanRed);
}

// The layer cuts the trailing blanks of every text it binds, so "PRIJAVA OBVEZNIKA : " is stored
// without its last one.
TEST_F(ServisTest, PayerJournalWritesEachTypesTextCommittedAtOnce)
{
    // Types 1, 10 and 12 get a fixed text, and 11 builds its own from the two numbers, so these
    // are passed an empty description. Types 2 and 20 store the description as given, and 40 puts
    // a heading before it: "38,5" becomes "PR. BR. RAD. SATI : 38,5".
    const struct {
        int vrsta;
        const char *opis, *stariID, *noviID, *zapisano;
    } cases[] = {
        {1, "", "4200000000009", "4200000000009", "KREIRANJE I UNOS NOVOG SLOGA"},
        {2, "OBV_NAZIV: Bosnalijek -> Bosnalijek d.d.", "4200000000009", "4200000000009",
         "OBV_NAZIV: Bosnalijek -> Bosnalijek d.d."},
        {10, "", "4200000000009", "4200000000009", "PRIJAVA OBVEZNIKA :"},
        {11, "", "4200000000001", "4200000000009", "PREREGISTRACIJA   : 4200000000001 -> 4200000000009"},
        {12, "", "4200000000009", "4200000000009", "ODJAVA OBVEZNIKA  :"},
        {20, "PROMJENA MATIČNOG BROJA : 4200000000001 -> 4200000000009", "4200000000009", "4200000000009",
         "PROMJENA MATIČNOG BROJA : 4200000000001 -> 4200000000009"},
        {40, "38,5", "4200000000009", "4200000000009", "PR. BR. RAD. SATI : 38,5"},
    };
    for (const auto &c : cases)
        DMPromjeneOsigLica->ZapamtiPromjenuObveznika(c.stariID, c.noviID, c.opis, c.vrsta, "4200000000", Vrijeme);
    const Rows zapisano =
        redovi("select obv_vrstapromjene, obv_stari_id, obv_novi_id, obv_opispromjene, obv_stari_rb, " +
               VrijemeDnevnika + ", korisnik from obveznici_promjene order by obv_promid");
    // An assertion that stops the test, because the loop below pairs row i with case i and would
    // read past the cases if there were more rows.
    ASSERT_EQ(zapisano.size(), std::size(cases));
    for (size_t i = 0; i < zapisano.size(); ++i) {
        const auto &c = cases[i];
        // The journal keeps the type as two characters, so 1 is expected as "01" while 40 stays
        // "40".
        const std::string vrsta = (c.vrsta < 10 ? "0" : "") + std::to_string(c.vrsta);
        EXPECT_EQ(zapisano[i],
                  (std::vector<std::string>{vrsta, c.stariID, c.noviID, c.zapisano, "4200000000", Sada, "OPERATER"}));
    }
}

TEST_F(ServisTest, PersonJournalOfAnUnknownPersonHasNoNamesAndAFailedJournalIsLoggedAndRaised)
{
    // No such person was laid out, and the journal must still be written, with the names left
    // empty.
    DMPromjeneOsigLica->ZapamtiPromjenu("9999999999999", "PROMJENA MATIČNOG BROJA : 1 -> 9999999999999", 20, Vrijeme);
    EXPECT_EQ(dnevnikOsobe("9999999999999"),
              (Rows{{"20", "PROMJENA MATIČNOG BROJA : 1 -> 9999999999999", "-", "-", Sada, "OPERATER"}}));

    // a number longer than the column: the journal fails, and so does whatever it journals
    EXPECT_THROW(DMPromjeneOsigLica->ZapamtiPromjenu("99999999999999", "OSIG STATUS = '7'", 2, Vrijeme), Exception);
    // Only the row from the first call remains; the failed one is not in the table.
    EXPECT_EQ(vrijednost("select count(*) from osiguranici_promjene"), "1");
    const std::string log = prijavedb::tekstLoga();
    EXPECT_NE(log.find("Unit: DMPromjeneOsig, Procedura: ZapamtiPromjene, (Greska: "), std::string::npos);
    EXPECT_NE(log.find("PODACI: OsigLicaPromjene"), std::string::npos);

    // the journal writes again after its failure; the cards list it newest first
    DMPromjeneOsigLica->ZapamtiPromjenu("9999999999999", "OSIG STATUS = '7'", 2, Vrijeme + 1);
    TOCIQuery *promjene = DMPromjeneOsigLica->PromjenePodatakaQuery;
    promjene->ParamByName("parOSIGID")->SetAsString("9999999999999");
    promjene->Open();
    std::vector<String> opisi;
    for (; !promjene->Eof(); promjene->Next())
        opisi.push_back(promjene->FieldByName("OSIG_OPISPROMJENE")->AsString());
    // The query belongs to the shared module, not to the test, so it is closed again for its next
    // user.
    promjene->Close();
    EXPECT_EQ(opisi, (std::vector<String>{"OSIG STATUS = '7'", "PROMJENA MATIČNOG BROJA : 1 -> 9999999999999"}));
}

// Follows the order an editing window needs: collect the differences while the row is in edit,
// post it, then journal the list. The row is edited through a query of its own with an update
// object.
TEST_F(ServisTest, FieldJournalListsOnlyRealChangesOfAnEditedRowAndIsWrittenAfterThePost)
{
    prijavedb::osoba("1505980170011");
    std::unique_ptr<TOCIQuery> osobe(NoviUpit(
        nullptr, "OsobaQuery", {"select O.*, O.rowid", "from osiguranici O", "where O.osig_id = :id"}, {"id"}));
    TOCIUpdateSQL update(nullptr);
    update.SetTableName("OSIGURANICI");
    osobe->SetUpdateObject(&update);
    osobe->ParamByName("id")->SetAsString("1505980170011");
    osobe->Open();

    osobe->Insert();
    // A row being inserted has no former values to compare with, so the list must be empty.
    EXPECT_TRUE(TDMPromjeneOsigLica::IzmjenePolja(osobe.get()).empty());
    osobe->Cancel();

    osobe->Edit();
    osobe->FieldByName("KORISNIK")->SetAsString("DRUGI");
    osobe->FieldByName("SYSDATUM")->SetAsDateTime(Vrijeme);
    // KORISNIK and SYSDATUM have changed by now, but they say who wrote the row and when, and must
    // not be listed as changes.
    EXPECT_TRUE(TDMPromjeneOsigLica::IzmjenePolja(osobe.get()).empty());
    osobe->FieldByName("OSIG_IME")->SetAsString("Emir");
    osobe->FieldByName("OSIG_ULICAIBR")->SetAsString("Titova 10");
    // The list has to be taken before Post, while the former values can still be compared with the
    // new ones.
    const std::vector<String> izmjene = TDMPromjeneOsigLica::IzmjenePolja(osobe.get());
    // An empty former value leaves nothing between the colon and the arrow, hence the two blanks
    // after "OSIG_ULICAIBR:".
    EXPECT_EQ(izmjene, (std::vector<String>{"OSIG_IME: Ime011 -> Emir", "OSIG_ULICAIBR:  -> Titova 10"}));
    osobe->Post();
    DMPromjeneOsigLica->ZapamtiIzmjenePoljaOsobe("1505980170011", izmjene, Vrijeme);
    DMPromjeneOsigLica->ZapamtiIzmjenePoljaObveznika(Obveznik, "4200000000", {"OBV_SKRN: BL -> BOSNALIJEK"}, Vrijeme);
    osobe->Close();

    // Each entry of the list becomes a row of type 02. The rows carry "Emir", the new first name,
    // because they are written after the post.
    EXPECT_EQ(dnevnikOsobe("1505980170011"),
              (Rows{{"02", "OSIG_IME: Ime011 -> Emir", "Emir", "Prezime011", Sada, "OPERATER"},
                    {"02", "OSIG_ULICAIBR:  -> Titova 10", "Emir", "Prezime011", Sada, "OPERATER"}}));
    EXPECT_EQ(redovi("select obv_vrstapromjene, obv_stari_id, obv_novi_id, obv_opispromjene, obv_stari_rb "
                     "from obveznici_promjene"),
              (Rows{{"02", Obveznik, Obveznik, "OBV_SKRN: BL -> BOSNALIJEK", "4200000000"}}));
}

TEST_F(ServisTest, PayerGetsAPeriodOnlyWhenItHasNoneInForce)
{
    // The periods laid out here have no korisnik, which is how the query below tells them from
    // those the service adds.
    redovi("insert into trajanja_obveznika (obveznici_obv_id, tra_obv_rb, tra_obv_prijavadatum, tra_obv_pocdatum) "
           "values ('" +
           Obveznik + "', '4200000000', current_date - 100, current_date - 100)");
    redovi("insert into trajanja_obveznika (obveznici_obv_id, tra_obv_rb, tra_obv_prijavadatum, tra_obv_pocdatum, "
           "tra_obv_krajdatum) values ('" +
           Obveznik2 +
           "', '4200000000', current_date - 100, current_date - 100, "
           "current_date - 1)");
    const TDateTime pocetak = Date() - 3, prijavljen = Date() - 2;
    // Obveznik has an open period and must get nothing; the period of Obveznik2 ended yesterday,
    // so a new one is added for it alone.
    for (const std::string &obv : {Obveznik, Obveznik2})
        DMPromjeneOsigLica->ProvjeriTrajanjeObveznika(obv.c_str(), obv.c_str(), "OPERATER", pocetak, prijavljen,
                                                      Vrijeme);

    const std::string periodi = "select obveznici_obv_id, tra_obv_rb, tra_obv_pocdatum = current_date - 3, "
                                "tra_obv_prijavadatum = current_date - 2, korisnik, sysdatum from trajanja_obveznika "
                                "where korisnik is not null order by tra_obv_id";
    // The period takes its start from `pocetak`, three days back, its registration from
    // `prijavljen`, two days back, and its sysdatum from Vrijeme.
    EXPECT_EQ(redovi(periodi), (Rows{{Obveznik2, Obveznik2, "t", "t", "OPERATER", VrijemeSQL}}));
    // The journal row is dated with `prijavljen`, not with Vrijeme as the period's sysdatum is,
    // and its old ordinal number stays empty.
    EXPECT_EQ(redovi("select obv_vrstapromjene, obv_stari_id, obv_novi_id, obv_opispromjene, "
                     "coalesce(obv_stari_rb, '-'), " +
                     VrijemeDnevnika + " from obveznici_promjene"),
              (Rows{{"10", Obveznik2, Obveznik2, "PRIJAVA OBVEZNIKA :", "-",
                     vrijednost("select (current_date - 2)::timestamp::text") + ", upisan sada"}}))
        << "dated as received";

    // empty tables: the period and its journal row take their keys from the sequences
    redovi("delete from trajanja_obveznika; delete from obveznici_promjene;"
           "select setval('s_trajanje_obveznika', 700), setval('s_obveznici_promjene', 800)");
    // setval marks 700 and 800 as already used, so the next keys are 701 and 801. A key taken as
    // the highest in the table plus one would come out differently, since both tables are empty.
    DMPromjeneOsigLica->ProvjeriTrajanjeObveznika(KrankKasa.c_str(), KrankKasa.c_str(), "OPERATER", pocetak, prijavljen,
                                                  Vrijeme);
    EXPECT_EQ(vrijednost("select string_agg(tra_obv_id::text, ' ') from trajanja_obveznika where obveznici_obv_id = '" +
                         KrankKasa + "'"),
              "701");
    EXPECT_EQ(vrijednost("select string_agg(obv_promid::text, ' ') from obveznici_promjene where obv_novi_id = '" +
                         KrankKasa + "'"),
              "801");

    // a payer that does not exist
    const EGreskaPrijave e = greskaOd([&] {
        DMPromjeneOsigLica->ProvjeriTrajanjeObveznika("4299999999999", "4299999999999", "OPERATER", pocetak, prijavljen,
                                                      Vrijeme);
    });
    EXPECT_TRUE(e.PrikaziUzrok);
    EXPECT_EQ(e.Poruke, (std::vector<String>{"Dodavanje prijave za obveznika 4299999999999 nije izvršeno !!"}));
    EXPECT_NE(prijavedb::tekstLoga().find("Unit: DMPromjenaOsig, Procedura: ProvjeriTrajanjeObveznika"),
              std::string::npos);
    // The one row left is that of KrankKasa; the failed period has added none.
    EXPECT_EQ(vrijednost("select count(*) from obveznici_promjene"), "1");
}

// Checks both deletions against neighbouring rows that must survive: another operator's pending
// member and another card's validation.
TEST_F(ServisTest, EmptiesOnlyTheOperatorsPendingMembersAndOnlyTheCardsValidations)
{
    // One row has the operator in small letters and must go as well, so the comparison ignores
    // case. The row of DRUGI has the same member number as a deleted one, which shows that the
    // number plays no part.
    redovi("insert into clanovi_privremeni (cla_jmbg, korisnik) values ('0203010175003', 'operater'), "
           "('0203010175004', 'OPERATER'), ('0203010175003', 'DRUGI')");
    DMPromjeneOsigLica->ObrisiClanovePorodice();
    EXPECT_EQ(redovi("select cla_jmbg, korisnik from clanovi_privremeni"), (Rows{{"0203010175003", "DRUGI"}}));

    prijavedb::osoba("1505980170011");
    redovi("insert into legitimacije (leg_id, osiguranici_osig_id) values ('ZL-1', '1505980170011'), "
           "('ZL-2', '1505980170011');"
           "insert into ovjerelegitimacija (ovj_id, legitimacije_leg_id) values (1, 'ZL-1'), (2, 'ZL-1'), (3, 'ZL-2')");
    // Both cards belong to the same person, so only a deletion by card leaves validation 3, which
    // is on ZL-2.
    DMPromjeneOsigLica->ObrisiOvjereLegitimacije("ZL-1");
    EXPECT_EQ(redovi("select ovj_id from ovjerelegitimacija"), (Rows{{"3"}}));
}

}  // namespace
