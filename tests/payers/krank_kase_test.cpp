// The window of the foreign insurance institutions over a small register of its own: a new
// institution and its checks, the save with its journal, registration and deregistration with
// the family-abroad and sick-list registrations hanging on the institution, and its tabs.

#include "prozor.h"

#include "dataaccess/OciQuery.h"
#include "payers/DMKKase.h"
#include "payers/KrankKase.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

using platioci::baza;
using platioci::jedno;
using platioci::kolona;

namespace {

// The same number stands as a literal in the register script and in the queries below, so it has
// to be changed in all of them together.
const char *const Kasa = "KK5400000001";

// The institution with a period since 2020 and what hangs on it: A's sick list with his wife's
// row, B's family-abroad row with his son's row starting in 2099, C foreign-insured with the
// institution (a kind its deregistration does not end), D's sick list ended in 2011, and E, whose
// row with the institution is in force beside a domestic registration elsewhere.
const char *const Registar = R"SQL(
delete from bolesnickilist where krank_kasa_id like 'KK54%';
delete from trajanje_osiguranja where obveznici_obv_id like 'KK54%' or osiguranici_osig_lice like '54000000000%';
delete from trajanja_obveznika where obveznici_obv_id like 'KK54%';
delete from obveznici_promjene where obv_novi_id like 'KK54%';
delete from osiguranici_promjene where osig_novi_id like '54000000000%';
delete from osiguranici where osig_id like '54000000000%';
delete from obveznici where obv_id like 'KK54%';
insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id, drzave_drz_id,
                       orgjedinice_orgjed_id, obv_status, obv_imapromjene, atribut1, korisnik)
values ('KK5400000001', 'KK5400000001', 'Betriebskrankenkasse Nord', 'BKK NORD', 'IOS', '66030', '276', '10900', '1', '0',
        'Hamburg', 'DEVELOPER');
insert into trajanja_obveznika (obveznici_obv_id, tra_obv_prijavadatum, tra_obv_pocdatum, korisnik)
values ('KK5400000001', date '2020-01-02', date '2020-01-01', 'DEVELOPER');
insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id) values
  ('5400000000001', 'Ante', 'Anić', '4', '10900'), ('5400000000002', 'Ana', 'Anić', '4', '10900'),
  ('5400000000003', 'Boris', 'Babić', '4', '10900'), ('5400000000004', 'Bruno', 'Babić', '4', '10900'),
  ('5400000000005', 'Cvijeta', 'Cerić', '4', '10900'), ('5400000000006', 'Dino', 'Dedić', '4', '10900'),
  ('5400000000007', 'Edin', 'Efendić', '4', '10900');
insert into bolesnickilist (lis_id, krank_kasa_id, osiguranici_osig_inoid, lis_pocosigdatum, lis_krajosigdatum,
                            atribut1, korisnik) values
  ('BL-54-1', 'KK5400000001', '5400000000001', date '2020-02-01', null, 'LICE S BOLESNICKIM LISTOM', 'LISTAR'),
  ('BL-54-2', 'KK5400000001', '5400000000006', date '2010-02-01', date '2011-01-31', 'LICE S BOLESNICKIM LISTOM', 'LISTAR');
insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
                                 tra_osig_pocosigdatum, tra_osig_krajosigdatum, statusosig_sta_id, orgjedinice_orgjed_id,
                                 korisnik_prijava, atribut1) values
  ('KK5400000001', '5400000000001', '5400000000002', date '2020-02-01', date '2020-02-01', null, 4, '10900', 'PRIJAVIO',
   'LICE S BOLESNICKIM LISTOM'),
  ('KK5400000001', '5400000000003', '5400000000003', date '2021-03-01', date '2021-03-01', null, 4, '10900', 'PRIJAVIO',
   'CLAN PORODICE ZAPOSLENOG U INO'),
  ('KK5400000001', '5400000000003', '5400000000004', date '2021-03-01', date '2099-01-01', null, 4, '10900', 'PRIJAVIO',
   'CLAN PORODICE ZAPOSLENOG U INO'),
  ('KK5400000001', '5400000000005', '5400000000005', date '2022-01-01', date '2022-01-01', null, 4, '10900', 'PRIJAVIO',
   'INO OSIGURANO LICE'),
  ('KK5400000001', '5400000000007', '5400000000007', date '2022-05-01', date '2022-05-01', null, 4, '10900', 'PRIJAVIO',
   'CLAN PORODICE ZAPOSLENOG U INO'),
  ('4299000000003', '5400000000007', '5400000000007', date '2022-05-01', date '2022-05-01', null, 1, '10900', 'PRIJAVIO',
   'BH OSIGURANO LICE');
)SQL";

// The end dates of the institution's registration rows and sick lists, and the persons' statuses.
std::string krajevi()
{
    // One "id:end" entry for each registration row and each sick list of the institution, with "-"
    // for an open end. Sorting by the text makes the result a fixed string that can be compared
    // whole. A row with another payer, such as person 7's domestic one, is left out by the filter
    // on the institution. The untouched register ends in "BL-54-1:- BL-54-2:31.01.2011".
    return jedno(
        "select string_agg(x, ' ' order by x) from ("
        " select osiguranici_osig_lice || ':' || coalesce(to_char(tra_osig_krajosigdatum, 'DD.MM.YYYY'), '-') x"
        " from trajanje_osiguranja where obveznici_obv_id = 'KK5400000001'"
        " union all select lis_id || ':' || coalesce(to_char(lis_krajosigdatum, 'DD.MM.YYYY'), '-')"
        " from bolesnickilist where krank_kasa_id = 'KK5400000001') r");
}
// Names each person by the last digit of the number, so the untouched register reads "1:4 2:4 3:4
// 4:4 5:4 6:4 7:4". The shorthand stays unambiguous only while the register's persons differ in
// that digit.
std::string statusi()
{
    return jedno("select string_agg(right(osig_id, 1) || ':' || osig_status, ' ' order by osig_id) from osiguranici"
                 " where osig_id like '54000000000%'");
}
// Takes the period with the latest start. An open period ends in a bare dash, "01.01.2020-", while
// a closed one reads "01.01.2020-31.12.2030".
std::string period()
{
    return jedno("select to_char(tra_obv_pocdatum, 'DD.MM.YYYY') || '-' || coalesce(to_char(tra_obv_krajdatum,"
                 " 'DD.MM.YYYY'), '') from trajanja_obveznika where obveznici_obv_id = 'KK5400000001'"
                 " order by tra_obv_pocdatum desc limit 1");
}

// The data module is shared by all tests of the suite, while the register is reloaded and the
// window shown anew for each one. A test may therefore change rows freely, but must not count on
// what an earlier test left behind.
class KrankKaseTest : public ::testing::Test {
protected:
    // The module is created only if the global is still empty and is not released here, so it
    // outlives each test's window.
    static void SetUpTestSuite()
    {
        platioci::pripremi();
        if (!DMKrankKase)
            DMKrankKase = new TDMKrankKase(nullptr);
    }
    // The register goes in before the window is shown, so what the window reads on opening is
    // already this data. The user name set here is the one later expected in the KORISNIK columns
    // of saved and ended rows.
    void SetUp() override
    {
        // The script deletes its own number ranges before inserting, so it can be run again, also
        // in the middle of a test.
        baza().rows(Registar);
        KorisnickoIme = "OPERATER";
        f = PrikaziFormu<TKrankKaseForm>("", false);
        testkit::pump();
        ASSERT_TRUE(f);
    }
    // The window is only closed here, not deleted. The pump lets messages still waiting after the
    // close run before the next test shows its own window.
    void TearDown() override
    {
        f->Close();
        testkit::pump();
    }

    TDataSet *kase() const { return DMKrankKase->KrankKaseQuery; }
    // Moves the shared dataset to the institution and lets the window follow before the caller
    // looks at buttons or tabs. A failed assertion returns from this helper only.
    void nadji(const char *broj)
    {
        ASSERT_TRUE(kase()->Locate("OBV_ID", Variant(String(broj)), {}));
        testkit::pump();
    }
    // Presses a navigator button from code, under the application's SafeCall. Callers recognise a
    // refused save by the recorded dialog and the unchanged dataset state, not by an exception.
    void klik(TNavigateBtn dugme)
    {
        Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(dugme); });
        testkit::pump();
    }
    void upisi(TCustomEdit *edit, const String &tekst)
    {
        edit->SetText(tekst);
        testkit::pump();
    }
    // Leaves a complete but unsaved record in insert state, so the caller has to post or cancel
    // it. The unit and the activity are not typed: they come from the defaults of a new record.
    void novaKasa(const char *broj)
    {
        klik(nbInsert);
        ASSERT_EQ(kase()->State(), dsInsert);
        upisi(f->dbeIDBrojKrankKase, broj);
        upisi(f->dbeNazivKrankKase, "Krankenkasse Süd");
        upisi(f->dbeSkraceniNazivKKase, "KK SÜD");
        upisi(f->dbeGradSaZIPkodom, "München");
        upisi(f->dbeDrzava, "276");
    }
    // The two dates of the open period entry, then its accept.
    void prihvati(TSpeedButton *dugme, TDateTime prvi, TDateTime drugi)
    {
        // The second box serves both entries: with spbtnOK its date becomes the start of the
        // period, with spbtnOK2 the end. The dates are written straight to the fields, and the
        // pump lets the window take them in before the button is clicked.
        f->Period.dbeDatumPrijave->GetField()->SetAsDateTime(prvi);
        f->Period.dbePocRada->GetField()->SetAsDateTime(drugi);
        testkit::pump();
        dugme->Click();
        testkit::pump();
    }
    // A deregistration of the institution ending its work on the last day of 2030.
    void odjavi(testkit::DialogScript &poruke)
    {
        nadji(Kasa);
        f->bitbtnOdjava->Click();
        // Queued behind the answers the caller has already given, as a spare for a further
        // message. After a plain "No", or when nothing is asked, it simply stays unused.
        poruke.answer(mrOk);
        prihvati(f->Period.spbtnOK2, EncodeDate(2030, 12, 20), EncodeDate(2030, 12, 31));
    }

    // Set by SetUp for each test and closed by TearDown.
    TKrankKaseForm *f = nullptr;
};

// Every row of the table starts from a full, valid record and spoils one column, so exactly one
// check can object. The row that saves has to stay last: the queries and the duplicate attempt
// after the loop need its record, and earlier it would take the number the other rows use.
TEST_F(KrankKaseTest, ANewInstitutionItsChecksAndItsDuplicate)
{
    struct Slucaj {
        const char *kolona;  // the column emptied or given a code
        const char *vrijednost;
        const char *poruka;  // nullptr: saved
    };
    // An empty value and a refused code give different messages, which is why the country and the
    // activity appear twice.
    const Slucaj slucajevi[] = {
        {"ORGJEDINICE_ORGJED_ID", "", "Polje ORGANIZACIONA JEDINICA morate unijeti !!"},
        {"OBV_ID", "", "Polje IDENTIFIKACIONI BROJ morate unijeti !!"},
        {"OBV_NAZIV", "", "Polje NAZIV KRANK KASE morate unijeti !!"},
        {"ATRIBUT1", "", "Polje GRAD morate unijeti !!"},
        {"DRZAVE_DRZ_ID", "", "Polje KONVENCIJA morate unijeti !!"},
        {"DRZAVE_DRZ_ID", "999", "Vrijednost u polju KONVENCIJA nije ispravna !!"},
        {"DJELATNOSTI_DJE_ID", "", "Polje DJELATNOST morate unijeti !!"},
        {"DJELATNOSTI_DJE_ID", "99990", "Vrijednost u polju DJELATNOST nije ispravna !!"},  // inactive
        {"OBV_SKRN", "", nullptr},  // the short name may stay empty
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.poruka ? s.poruka : "saved");
        novaKasa("KK5400000002");
        // the unit's box is read-only: its column is set as a pick would
        kase()->FieldByName(s.kolona)->SetAsString(s.vrijednost);
        testkit::pump();
        // A new script for each row makes the requests count from zero. The row that saves is
        // given an answer too, and the empty request list proves that it was not needed.
        testkit::DialogScript poruke;
        poruke.answer(mrOk);
        klik(nbPost);
        if (s.poruka) {
            ASSERT_EQ(poruke.requests().size(), 1u);
            EXPECT_EQ(poruke.requests()[0].text, String(s.poruka));
            EXPECT_EQ(kase()->State(), dsInsert);
            // A refused save keeps the record in insert state; it is discarded here so that the
            // next row starts with a new one.
            klik(nbCancel);
        } else {
            EXPECT_TRUE(poruke.requests().empty());
            EXPECT_EQ(kase()->State(), dsBrowse);
        }
    }
    // Only the number and the city in this string were typed. The kind, activity, unit, OBV_RB
    // (equal to the number), status, change flag and user were filled in by the window or the
    // save.
    EXPECT_EQ(jedno("select vrsteobv_vob_id || '/' || djelatnosti_dje_id || '/' || orgjedinice_orgjed_id || '/' ||"
                    " obv_rb || '/' || obv_status || '/' || obv_imapromjene || '/' || atribut1 || '/' || korisnik"
                    " from obveznici where obv_id = 'KK5400000002'"),
              "IOS/66030/10900/KK5400000002/1/0/München/OPERATER");
    EXPECT_TRUE(f->bitbtnPrijava->Enabled() && !f->bitbtnOdjava->Enabled()) << "a new institution is not registered";

    // a new record starts with the own unit, no country, and its unit read-only
    klik(nbInsert);
    EXPECT_EQ(kase()->FieldByName("DRZAVE_DRZ_ID")->AsString(), String());
    EXPECT_TRUE(f->dbeOrgJedinica->ReadOnly());
    // The activity's name is shown without a pick, because a new record already carries the code
    // 66030.
    EXPECT_EQ(f->dbeNazivDjelatnosti->Text(), String("Ostalo osiguranje"));
    klik(nbCancel);

    // The number saved by the last row of the table is entered again. The save must be refused
    // with its own message and leave the record in insert state, so that the number can still be
    // corrected.
    novaKasa("KK5400000002");
    testkit::DialogScript poruke;
    poruke.answer(mrOk);
    klik(nbPost);
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(poruke.requests()[0].text, String("Krank kasa KK5400000002 već postoji u bazi !!"));
    EXPECT_EQ(kase()->State(), dsInsert);
    klik(nbCancel);
}

// The two changes are saved one after the other, so each gets a journal row of its own. Their
// order is then checked through the tab rather than through the table.
TEST_F(KrankKaseTest, AnUnchangedAcceptStaysInEntryAndAChangeIsJournalledNewestFirst)
{
    nadji(Kasa);
    klik(nbEdit);
    klik(nbPost);
    EXPECT_EQ(kase()->State(), dsEdit) << "nothing to save: the record stays in entry";
    upisi(f->dbeGradSaZIPkodom, "Bremen");
    klik(nbPost);
    EXPECT_EQ(kase()->State(), dsBrowse);
    klik(nbEdit);
    upisi(f->dbeUlicaiBroj, "Am Wall 1");
    klik(nbPost);
    EXPECT_EQ(
        jedno("select atribut1 || '/' || obv_ulicaibr || '/' || korisnik from obveznici where obv_id = 'KK5400000001'"),
        "Bremen/Am Wall 1/OPERATER");
    // Two rows of kind 02 for two real changes: the unchanged accept before them must not have
    // written a third. The dash stands for an OBV_STARI_RB left null.
    EXPECT_EQ(jedno("select count(*) || '/' || max(coalesce(obv_stari_rb, '-')) from obveznici_promjene"
                    " where obv_novi_id = 'KK5400000001' and obv_vrstapromjene = '02'"),
              "2/-");
    // Both journal rows were written within moments of each other. Moving the city's row back by a
    // day makes the order by time certain, with the street first.
    baza().rows("update obveznici_promjene set sysdatum = sysdatum - 1 where obv_opispromjene like 'ATRIBUT1%'"
                " and obv_novi_id = 'KK5400000001'");
    f->PC->SetActivePageIndex(2);
    // The handler is called directly after the page is set, so the tab's rows are read at this
    // point without relying on the index change to raise the event.
    f->PCChange(f->PC);
    // The rows are joined by one blank. The street had no old value, which leaves two blanks
    // before its arrow.
    EXPECT_EQ(kolona(DMKrankKase->PromjenePodatakaKrankase, "OBV_OPISPROMJENE"),
              "OBV_ULICAIBR:  -> Am Wall 1 ATRIBUT1: Hamburg -> Bremen");
}

TEST_F(KrankKaseTest, RegistrationChecksItsDatesAndRefusesASecondOnTheSameDate)
{
    // The register's period is open, and an open period disables registration. It is closed here
    // first so that the button can be used.
    baza().rows("update trajanja_obveznika set tra_obv_krajdatum = date '2021-12-31', tra_obv_odjavadatum ="
                " date '2022-01-05' where obveznici_obv_id = 'KK5400000001'");
    nadji(Kasa);
    ASSERT_TRUE(f->bitbtnPrijava->Enabled());
    f->bitbtnPrijava->Click();
    // One script serves all three attempts, so its requests add up: one after the first refusal,
    // two after the second, and still two after the accepted entry.
    testkit::DialogScript poruke;
    poruke.answer(mrOk);
    // Reported on 10.01. for work starting on 15.01., which is refused. The accepted attempt
    // further down has the same two days the other way round.
    prihvati(f->Period.spbtnOK, EncodeDate(2024, 1, 10), EncodeDate(2024, 1, 15));
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(poruke.requests()[0].text, String("Datum prijave mora biti veći ili jednak datumu početka rada."));
    EXPECT_TRUE(f->PanelSeUredjuje()) << "the entry stays open";

    poruke.answer(mrOk);
    // The report date 02.01.2020 lies after the start 01.01.2020, so the order check passes and
    // only the check against existing registrations can refuse.
    prihvati(f->Period.spbtnOK, EncodeDate(2020, 1, 2), EncodeDate(2020, 1, 1));  // the old period's date
    ASSERT_EQ(poruke.requests().size(), 2u);
    EXPECT_EQ(poruke.requests()[1].text, String("\tKrank kasa \"KK5400000001\"\nveć ima prijavu sa istim datumom !! "));
    EXPECT_TRUE(f->PanelSeUredjuje());

    // After setval the next number drawn is one higher, so the new period must get 7100001. This
    // shows that its id comes from this sequence.
    baza().rows("select setval('s_trajanje_obveznika', 7100000)");
    prihvati(f->Period.spbtnOK, EncodeDate(2024, 1, 15), EncodeDate(2024, 1, 10));
    EXPECT_EQ(poruke.requests().size(), 2u);
    EXPECT_FALSE(f->PanelSeUredjuje());
    EXPECT_EQ(jedno("select tra_obv_id || '/' || to_char(tra_obv_prijavadatum, 'DD.MM.YYYY') from trajanja_obveznika"
                    " where obveznici_obv_id = 'KK5400000001' and tra_obv_krajdatum is null"),
              "7100001/15.01.2024");
    // Registration is journalled as kind 10 with the institution's own number as the old id too.
    // Trailing blanks of the description are cut before comparing.
    EXPECT_EQ(jedno("select obv_vrstapromjene || '/' || obv_stari_id || '/' || (rtrim(obv_opispromjene) ="
                    " 'PRIJAVA OBVEZNIKA :') from obveznici_promjene where obv_novi_id = 'KK5400000001'"),
              "10/KK5400000001/true");
    EXPECT_TRUE(f->bitbtnOdjava->Enabled() && !f->bitbtnPrijava->Enabled());
}

// Person 1 is listed through the sick list, persons 3, 5 and 7 through their own registration
// rows. Persons 2 and 4 are missing because their rows name someone else as the holder.
TEST_F(KrankKaseTest, TabsListTheInsuredInForceAndThoseEnded)
{
    nadji(Kasa);
    f->PC->SetActivePageIndex(4);
    f->PCChange(f->PC);
    EXPECT_EQ(kolona(DMKrankKase->OsiguranaLicaObveznikaAktivna, "OSIG_ID"),
              "5400000000001 5400000000003 5400000000005 5400000000007");
    // The operator comes from the record that puts the person on the list: LISTAR from the sick
    // list, PRIJAVIO from a registration row.
    EXPECT_EQ(kolona(DMKrankKase->OsiguranaLicaObveznikaAktivna, "OPERATER"), "LISTAR PRIJAVIO PRIJAVIO PRIJAVIO");
    f->PC->SetActivePageIndex(5);
    f->PCChange(f->PC);
    EXPECT_EQ(kolona(DMKrankKase->OsiguranaLicaObveznikaNeaktivna, "OSIG_ID"), "5400000000006");
    // Only the persons' statuses change, while their registrations and dates stay. Both then drop
    // out of their lists, so each tab depends on the status as well as on the dates.
    baza().rows("update osiguranici set osig_status = '6' where osig_id = '5400000000006';"
                "update osiguranici set osig_status = '3' where osig_id = '5400000000005'");
    // The page is already active; calling the handler again rereads its rows after the update.
    f->PCChange(f->PC);
    EXPECT_EQ(kolona(DMKrankKase->OsiguranaLicaObveznikaNeaktivna, "OSIG_ID"), "");
    f->PC->SetActivePageIndex(4);
    f->PCChange(f->PC);
    EXPECT_EQ(kolona(DMKrankKase->OsiguranaLicaObveznikaAktivna, "OSIG_ID"),
              "5400000000001 5400000000003 5400000000007");
}

// A wrong date must be refused before the question about the insured is asked. The same entry,
// still open, is then accepted with a valid date and answered with "Yes".
TEST_F(KrankKaseTest, DeregistrationAnsweredYesEndsWhatHangsOnTheInstitution)
{
    nadji(Kasa);
    f->bitbtnOdjava->Click();
    testkit::DialogScript poruke;
    poruke.answer(mrOk);
    // The end 31.12.2019 lies one day before the period's start 01.01.2020.
    prihvati(f->Period.spbtnOK2, EncodeDate(2030, 12, 20), EncodeDate(2019, 12, 31));
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(poruke.requests()[0].text, String("Datum početka rada ne smije biti veći od datuma kraja rada."));
    EXPECT_TRUE(f->PanelSeUredjuje());

    poruke.answer(mrYes);
    prihvati(f->Period.spbtnOK2, EncodeDate(2030, 12, 20), EncodeDate(2030, 12, 31));
    ASSERT_EQ(poruke.requests().size(), 2u);
    EXPECT_EQ(poruke.requests()[1].text,
              String("Jeste li sigurni?\n(SVE osobe prijavljene kod ove\nkrank kase biće odjavljene)"));
    EXPECT_EQ(period(), "01.01.2020-31.12.2030");
    // Person 4's row gets the end date although it starts only in 2099. Person 5's kind of
    // registration is left open, and the sick list that ended in 2011 keeps its earlier date. That
    // is also why person 6 keeps status 4 below.
    EXPECT_EQ(krajevi(), "5400000000002:31.12.2030 5400000000003:31.12.2030 5400000000004:31.12.2030 "
                         "5400000000005:- 5400000000007:31.12.2030 BL-54-1:31.12.2030 BL-54-2:31.01.2011");
    // C keeps his foreign registration, E his domestic one: both keep their status
    EXPECT_EQ(statusi(), "1:7 2:7 3:7 4:7 5:4 6:4 7:4");
    // The four rows are those of persons 2, 3, 4 and 7; person 1 has only a sick list, which is
    // another table. The report date, 20.12., goes into the deregistration column, apart from the
    // end date of 31.12.
    EXPECT_EQ(
        jedno("select count(*) from trajanje_osiguranja where obveznici_obv_id = 'KK5400000001'"
              " and korisnik_promjena = 'OPERATER' and to_char(tra_osig_odjavadatum, 'DD.MM.YYYY') = '20.12.2030'"),
        "4");
    // Deregistration is journalled as kind 12, where registration uses 10. The two blanks before
    // the colon belong to the text.
    EXPECT_EQ(jedno("select obv_vrstapromjene || '/' || (rtrim(obv_opispromjene) = 'ODJAVA OBVEZNIKA  :')"
                    " from obveznici_promjene where obv_novi_id = 'KK5400000001'"),
              "12/true");
    EXPECT_EQ(f->Period.dbePocRada->GetField()->AsDateTime(), EncodeDate(2020, 1, 1)) << "shown until its end";
}

// Two ways to the same result: the question is answered with "No", or it is not asked because
// nobody has an active status. In both the period gets its end, while registrations and sick lists
// keep theirs.
TEST_F(KrankKaseTest, DeregistrationAnsweredNoOrWithNobodyClosesOnlyThePeriod)
{
    const std::string prije = krajevi();
    testkit::DialogScript poruke;
    poruke.answer(mrNo);
    odjavi(poruke);
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(period(), "01.01.2020-31.12.2030");
    EXPECT_EQ(krajevi(), prije);
    EXPECT_EQ(statusi(), "1:4 2:4 3:4 4:4 5:4 6:4 7:4");

    // Loading the register again undoes the first deregistration, so the second half starts from
    // an open period and the end dates remembered above hold once more.
    baza().rows(Registar);
    baza().rows("update osiguranici set osig_status = '6' where osig_id like '54000000000%'");
    // The sick lists are still there, so the missing question can only be due to the statuses and
    // not to an absence of rows.
    ASSERT_EQ(jedno("select count(*) from bolesnickilist where krank_kasa_id = 'KK5400000001'"), "2");
    // The tables were changed behind the window's back; the refresh makes it read the reopened
    // period before the deregistration is started.
    klik(nbRefresh);
    testkit::DialogScript nista;
    odjavi(nista);
    EXPECT_TRUE(nista.requests().empty()) << "nobody active: nothing is asked";
    EXPECT_EQ(period(), "01.01.2020-31.12.2030");
    EXPECT_EQ(krajevi(), prije);
}

// The deregistration touches the period, registrations, sick lists, statuses and journal. A
// failure in just one of them must leave all the others unchanged, so they have to be saved as one
// unit.
TEST_F(KrankKaseTest, AFailingSickListUpdateLeavesThePeriodAndEveryStatusAsTheyWere)
{
    const std::string prije = krajevi();
    // The trigger rejects each update of a sick list, and person 1's open list is enough to set it
    // off. The register script only deletes and inserts there, so it would not fire it.
    baza().rows(
        "create or replace function developer.test_odbij() returns trigger language plpgsql as $$ begin "
        "raise exception 'odbijeno'; end $$;"
        "create trigger odbij before update on bolesnickilist for each row execute function developer.test_odbij()");
    testkit::DialogScript poruke;
    // The first answer is for the question about the insured, the second for the error message
    // that follows.
    poruke.answer(mrYes).answer(mrOk);
    odjavi(poruke);
    // Dropped before the first assertion, so that a failed one cannot leave the trigger in place
    // for other tests.
    baza().rows("drop trigger odbij on bolesnickilist");
    ASSERT_EQ(poruke.requests().size(), 2u);
    EXPECT_NE(poruke.requests()[1].text.toUtf8().find("odbijeno"), std::string::npos) << "the failure is told";
    EXPECT_EQ(period(), "01.01.2020-") << "the period stays open";
    EXPECT_EQ(krajevi(), prije);
    EXPECT_EQ(statusi(), "1:4 2:4 3:4 4:4 5:4 6:4 7:4");
    EXPECT_EQ(jedno("select count(*) from obveznici_promjene where obv_novi_id = 'KK5400000001'"), "0");
    // Unlike a refused date, a failed save closes the entry. The period is still open, so
    // deregistration can be started again.
    EXPECT_FALSE(f->PanelSeUredjuje());
    EXPECT_TRUE(f->bitbtnOdjava->Enabled());
}

// Takes pictures of three states without judging them: the institution found, its deregistration
// entry open, and the list of those insured in force. The pump before the second and third lets
// the window settle first.
TEST_F(KrankKaseTest, Screenshot)
{
    nadji(Kasa);
    testkit::screenshot(f, "krank_kase");
    f->bitbtnOdjava->Click();
    testkit::pump();
    testkit::screenshot(f, "krank_kase_odjava");
    f->Period.BitBtn2->Click();
    f->PC->SetActivePageIndex(4);
    f->PCChange(f->PC);
    testkit::pump();
    testkit::screenshot(f, "krank_kase_aktivni");
}

}  // namespace
