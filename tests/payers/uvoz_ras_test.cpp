// The import of RAS files into the staging tables: what a correct file leaves there with its
// flags, the files refused before anything is written, the messages and flags of wrong fields,
// counts and totals, and a database failure half-way, which leaves nothing of the file.

#include "prozor.h"
#include "rasgen.h"

#include "payers/RasUvoz.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/testloader.h"
#include "../programdb/programdb.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

using platioci::baza;
using platioci::jedno;

namespace {

// Nothing here deletes imported rows, and a key already stored is refused, so each test imports
// under file names no other test uses. A new test needs a fresh name too.
class UvozRas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platioci::pripremi(); }

    // The stream is a temporary, so it is flushed and closed at the end of its statement, before
    // the importer opens the file. Binary mode keeps the generated line endings as they are. The
    // bare file name, without the folder, becomes the key that the queries look for.
    TRezultatUvoza uvezi(const std::string &ime, const std::vector<std::string> &linije)
    {
        const std::string putanja = folder_ + "/" + ime;
        std::ofstream(putanja, std::ios::binary) << rasgen::Bajtovi(linije);
        return uvoz_.Ucitaj(String(putanja));
    }

    // Keeps the importer's order, so comparing the whole vector checks when a message was raised
    // as well as its text.
    static std::vector<std::string> poruke(const TRezultatUvoza &r)
    {
        std::vector<std::string> tekstovi;
        for (const TPorukaRas &p : r.Poruke)
            tekstovi.push_back(p.Tekst.toUtf8());
        return tekstovi;
    }

    // Counts the file's rows in the three tables as T/S/P: "1/2/7" is one header, two groups and
    // seven payments, and "0/0/0" means that no trace of the key is left.
    static std::string redovi(const std::string &kljuc)
    {
        return jedno("select (select count(*) from ras_file_t where rast_datotekaime = '" + kljuc +
                     "') || '/' ||"
                     " (select count(*) from ras_file_s where ras_file_t_rast_datotekaime = '" +
                     kljuc +
                     "') || '/' ||"
                     " (select count(*) from ras_file_p where ras_file_t_rast_datotekaime = '" +
                     kljuc + "')");
    }

    const std::string folder_ = testkit::scratchFolder("ras");
    TUvozRas uvoz_{nullptr};
};

// The amount is in hundredths: 123450 is stored as 1234.50. Fields not set here, such as the
// payment date, keep the generator's defaults, and the expected rows below count on those.
rasgen::Uplata uplata(const char *obveznik, __int128 iznos, const char *racun = "0000000000000000",
                      const char *budzOrg = "")
{
    rasgen::Uplata u;
    u.Obveznik = obveznik;
    u.Iznos = iznos;
    u.Racun = racun;
    u.BudzOrg = budzOrg;
    return u;
}

TEST_F(UvozRas, ACorrectFileIsStoredWithEachRecordsFlag)
{
    // The cast comes first so that the multiplication runs in 128 bits. The result,
    // 99999999999999000000, is too large for any 64-bit integer and is expected back as
    // 999999999999990000.00.
    const __int128 veliki = __int128(9999999999999) * 10000000 + 9000000;  // 20 digits of hundredths
    rasgen::Datoteka d;
    // The first group adds up to 123450 + 100 + 5 + 7 + 8 + 9 = 123579 hundredths, the 1235.79
    // expected in its S row. The second group holds the large amount alone.
    d.Grupe = {{"077",
                "712111",
                {uplata("4299000000003", 123450, "1610000012345678"),          // the payer's own account
                 uplata("4299000000004", 100, "0000000000000000", "       "),  // no account, a blank organisation
                 uplata("4299999999999", 5),                                   // a payer the fund does not know
                 uplata("4299000000003", 7, "1020500000011111"),               // another payer's account
                 uplata("4299000000003", 8, "0000000000000000", "9999999"),    // an unknown organisation
                 uplata("4299000000003", 9, "0000000000000000", "1101001")}},
               {"065", "712111", {uplata("4299000000004", veliki)}}};
    const TRezultatUvoza r = uvezi("BAN34026.ras", rasgen::Linije(d));
    EXPECT_EQ(r.Ishod, TIshodUvoza::Uvezena);
    EXPECT_EQ(r.Kljuc, String("BAN34026.ras"));
    EXPECT_TRUE(poruke(r).empty()) << testing::PrintToString(poruke(r));
    // The file total is 1235.79 plus the large amount, exact to the last hundredth, which a double
    // could not hold. The header's flag stays 0 although three payments are flagged, because a
    // payment's flag does not pass upwards.
    EXPECT_EQ(
        jedno("select rast_tipzapisa || '/' || rast_banke_id || '/' || rast_kantoni_id || '/' || rast_iznosukupno"
              " || '/' || rast_brojsumzapisa || '/' || rast_komentar || '/' || rast_mijenjan || '/' || rast_greska"
              " from ras_file_t where rast_datotekaime = 'BAN34026.ras'"),
        "T/161/09/999999999999991235.79/2/automatski unos/0/0");
    EXPECT_EQ(jedno("select string_agg(rass_redbroj || ':' || rass_opcine_id || ':' || rass_iznosukupno || ':' ||"
                    " rass_brojdetzapisa || ':' || rass_greska, ' | ' order by rass_redbroj) from ras_file_s"
                    " where ras_file_t_rast_datotekaime = 'BAN34026.ras'"),
              "1:077:1235.79:6:0 | 2:065:999999999999990000.00:1:0");
    // Payment numbers start again at 1 in each group. The dash shows a null: the organisation of
    // blanks in payment 1.2 is stored as null, while the unknown 9999999 is kept as written and
    // flagged.
    EXPECT_EQ(
        jedno("select string_agg(ras_file_s_rassredbroj || '.' || rasp_redbroj || ':' || rasp_uplataiznos || ':' ||"
              " coalesce(rasp_budzetskaorg, '-') || ':' || rasp_greska, ' | ' order by 1) from ras_file_p"
              " where ras_file_t_rast_datotekaime = 'BAN34026.ras'"),
        "1.1:1234.50:-:0 | 1.2:1.00:-:0 | 1.3:0.05:-:1 | 1.4:0.07:-:1 | 1.5:0.08:9999999:1 | 1.6:0.09:1101001:0 | "
        "2.1:999999999999990000.00:-:0");
    EXPECT_EQ(jedno("select to_char(rasp_pocetakdatum, 'DD.MM.YYYY') || '-' || to_char(rasp_krajdatum, 'DD.MM.YYYY') ||"
                    " '/' || to_char(rasp_uplatadatum, 'DD.MM.YYYY') || '/' || rasp_importovan || '/' || rasp_mijenjan"
                    " || '/' || rasp_transracunpos || '/' || rasp_posiljaocime from ras_file_p"
                    " where ras_file_t_rast_datotekaime = 'BAN34026.ras' and rasp_redbroj = 1"),
              "01.11.2026-30.11.2026/04.12.2026/0/0/1610000012345678/Uplatilac");

    // the same key once more: refused before anything is read
    const TRezultatUvoza opet = uvezi("BAN34026.ras", rasgen::Linije(d));
    EXPECT_EQ(opet.Ishod, TIshodUvoza::VecUnesena);
    EXPECT_EQ(poruke(opet), std::vector<std::string>{"Ras datoteka koju ste izabrali je već unešena"});
    // Still the rows of the first import, with 6 + 1 payments: the refused attempt neither adds to
    // them nor removes them.
    EXPECT_EQ(redovi("BAN34026.ras"), "1/2/7");
}

// Two outcomes are told apart: a file that does not begin with a T record has no header, while a
// count that cannot be read breaks off the import. A wrong amount or date in a payment does
// neither, as the next test shows.
TEST_F(UvozRas, AFileWithoutItsTotalOrWithACountThatIsNoNumberLeavesNothing)
{
    const rasgen::Uplata u = uplata("4299000000003", 100);
    struct {
        const char *ime;
        std::vector<std::string> linije;
        TIshodUvoza ishod;
        std::vector<std::string> poruke;
    } const slucajevi[] = {
        {"BAN00126.ras",
         {rasgen::S("077", "712111", rasgen::Broj(100, 20), "00001"), rasgen::P(u, 1)},
         TIshodUvoza::BezZaglavlja,
         {"RAS datoteka nema zaglavlja T tipa"}},
        {"BAN00226.ras", {}, TIshodUvoza::BezZaglavlja, {"RAS datoteka nema zaglavlja T tipa"}},
        {"BAN00326.ras",
         {rasgen::T("161", "09", rasgen::Broj(100, 20), "0000x")},
         TIshodUvoza::Prekinuta,
         {"0000x je pogresna cjelobrojna vrijednost"}},
        {"BAN00426.ras",
         {rasgen::T("161", "09", rasgen::Broj(100, 20), "00001"),
          rasgen::S("077", "712111", rasgen::Broj(100, 20), " 1 2 "), rasgen::P(u, 1)},
         TIshodUvoza::Prekinuta,
         {" 1 2  je pogresna cjelobrojna vrijednost"}},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.ime);
        const TRezultatUvoza r = uvezi(s.ime, s.linije);
        EXPECT_EQ(r.Ishod, s.ishod);
        EXPECT_EQ(poruke(r), s.poruke);
        // The last case matters most here: its T record is well formed and the import stops only
        // at the S record after it, yet no header row may remain.
        EXPECT_EQ(redovi(s.ime), "0/0/0");
    }
}

TEST_F(UvozRas, WrongRecordsAreToldFlaggedAndTheRestStored)
{
    // February 2004 had 29 days, so the 30th is wrong even in a leap year. The payment is still
    // stored, with 01.01.1111 as its date, and its 300 still counts towards the group's total.
    rasgen::Uplata februar = uplata("4299000000003", 300);
    februar.Datum = "20040230";
    // The T total of 1000 is compared with the S headers, 500 + 500, and not with the payments,
    // which come to 900. That is why no message about the file's total is expected, only one about
    // the count of S records, three against two.
    const std::vector<std::string> linije = {
        rasgen::T("161", "09", rasgen::Broj(1000, 20), "00003"),     // says three S records
        rasgen::P(uplata("4299000000003", 50), 1),                   // before any S: not stored
        rasgen::S("077", "712111", rasgen::Broj(500, 20), "00003"),  // three payments, 500
        rasgen::P(uplata("4299000000003", 200), 1),
        rasgen::P(februar, 2),
        "X a line of no kind",
        rasgen::S("999", "712111", rasgen::Broj(500, 20), "00001"),  // an unknown municipality
        rasgen::P(uplata("4299000000004", 400), 3),                  // the last group's total is wrong
    };
    // The generator takes amounts as numbers, so a malformed one has to be written over the
    // finished line. The new text is as long as the 20 characters it replaces, which keeps the
    // later fields in their columns.
    std::string losIznos = rasgen::P(uplata("4299000000004", 0), 4);
    losIznos.replace(66, 20, "0000000000000000012x");
    std::vector<std::string> sve = linije;
    sve.push_back(losIznos);
    const TRezultatUvoza r = uvezi("BAN00526.ras", sve);
    EXPECT_EQ(r.Ishod, TIshodUvoza::Uvezena);
    // A group is checked when the next S record or the end of the file closes it, so the first
    // group's count message comes before the bad amount of the second. The first group announces 3
    // payments and has 2, but 200 + 300 matches its 500. The second announces 1 and 500 but has 2
    // and 400, hence both messages. The line of no kind and the unknown municipality produce no
    // message.
    EXPECT_EQ(poruke(r), (std::vector<std::string>{
                             "Nedostaje prvo S zaglavlje u datoteci",
                             "30.02.2004je pogresna vrijednost za datum",
                             "Broj sumarnih zapisa tipa P se razlikuje od onog datog u S tipu",
                             "0000000000000000012x je pogresna vrijednost za broj",
                             "Broj sumarnih zapisa tipa P se razlikuje od onog datog u S tipu",
                             "Ukupan iznos u S zaglavlju se razlikuje od sume iznosa u P zaglavlju",
                             "Broj sumarnih zapisa tipa S se razlikuje od onog datog u T tipu",
                         }));
    EXPECT_EQ(jedno("select rast_greska from ras_file_t where rast_datotekaime = 'BAN00526.ras'"), "1");
    EXPECT_EQ(jedno("select string_agg(rass_redbroj || ':' || rass_greska, ' | ' order by 1) from ras_file_s"
                    " where ras_file_t_rast_datotekaime = 'BAN00526.ras'"),
              "1:1 | 2:1");
    // The second group's payments were generated with the numbers 3 and 4 but are stored as 2.1
    // and 2.2, so the importer numbers them itself. The unreadable amount becomes 0.00, and the 50
    // that came before any S record is absent.
    EXPECT_EQ(
        jedno("select string_agg(ras_file_s_rassredbroj || '.' || rasp_redbroj || ':' || rasp_uplataiznos || ':' ||"
              " to_char(rasp_uplatadatum, 'DD.MM.YYYY'), ' | ' order by 1) from ras_file_p"
              " where ras_file_t_rast_datotekaime = 'BAN00526.ras'"),
        "1.1:2.00:04.12.2026 | 1.2:3.00:01.01.1111 | 2.1:4.00:04.12.2026 | 2.2:0.00:04.12.2026");
}

// A wrong count or total sets the flag and gives a message; an unknown code sets the flag
// silently. The last case therefore expects flags with an empty message list.
TEST_F(UvozRas, TheTotalOfTheFileAndTheCodesOfItsRecordsSetTheirFlags)
{
    rasgen::Datoteka sifre;
    sifre.Banka = "999";  // a bank the fund does not know
    sifre.Grupe = {{"077", "712111", {uplata("4299000000004", 100)}},
                   {"077", "722581", {uplata("4299000000004", 200)}},   // not a public revenue
                   {"998", "712111", {uplata("4299000000004", 300)}}};  // no such municipality
    struct {
        const char *ime;
        std::vector<std::string> linije;
        std::vector<std::string> poruke;
        const char *zastavice;  // the T row's, then the S rows'
    } const slucajevi[] = {
        {"BAN00726.ras", {rasgen::T("161", "09", rasgen::Broj(0, 20), "00000")}, {}, "0/"},
        {"BAN00826.ras",
         {rasgen::T("161", "09", rasgen::Broj(100, 20), "00001")},
         {"Broj sumarnih zapisa tipa S se razlikuje od onog datog u T tipu",
          "Ukupan iznos u T zaglavlju se razlikuje od sume iznosa u S zaglavlju"},
         "1/"},
        {"BAN00926.ras", rasgen::Linije(sifre), {}, "1/0 1 1"},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.ime);
        const TRezultatUvoza r = uvezi(s.ime, s.linije);
        EXPECT_EQ(r.Ishod, TIshodUvoza::Uvezena);
        EXPECT_EQ(poruke(r), s.poruke);
        // A file without S rows makes the inner query null, and null would swallow the whole
        // concatenation. The coalesce keeps the header's flag readable, as in "0/".
        EXPECT_EQ(jedno("select rast_greska || '/' || coalesce((select string_agg(rass_greska::text, ' ' order by"
                        " rass_redbroj) from ras_file_s where ras_file_t_rast_datotekaime = t.rast_datotekaime), '')"
                        " from ras_file_t t where rast_datotekaime = '" +
                        std::string(s.ime) + "'"),
                  s.zastavice);
    }
}

// The file the demo's import folder starts with, written as scripts/db writes it there.
TEST_F(UvozRas, TheDemoFileImportsWithOnlyThePaymentOfAnUnknownPayerFlagged)
{
    const std::string putanja = folder_ + "/BAN33926.ras";
    testkit::runLoader({"demo_ras_file", programdb::spoji("payers"), putanja});
    std::ifstream datoteka(putanja, std::ios::binary);
    std::vector<std::string> linije;
    // Reading splits at the line feed, so the carriage return is still at the end of the line. It
    // is asserted and then cut off, leaving the bare record.
    for (std::string red; std::getline(datoteka, red);) {
        ASSERT_EQ(red.back(), '\r');
        linije.push_back(red.substr(0, red.size() - 1));
    }
    // Must stop the test here, because the first line is read below for its count of groups.
    ASSERT_FALSE(linije.empty());
    const TRezultatUvoza r = uvoz_.Ucitaj(String(putanja));
    EXPECT_EQ(r.Ishod, TIshodUvoza::Uvezena);
    EXPECT_TRUE(poruke(r).empty()) << testing::PrintToString(poruke(r));
    // The expected number of payments comes from the file itself: all lines, less the T record,
    // less the S records that the header counts in five digits from offset 27. Ten lines with two
    // groups would give 7. A second flagged payment would add another number after the slash, so
    // the comparison also proves there is just one.
    EXPECT_EQ(
        jedno("select rast_greska || '/' || (select count(*) from ras_file_p where"
              " ras_file_t_rast_datotekaime = 'BAN33926.ras') || '/' || (select string_agg(rasp_obveznici_id, ' ')"
              " from ras_file_p where ras_file_t_rast_datotekaime = 'BAN33926.ras' and rasp_greska <> 0)"
              " from ras_file_t where rast_datotekaime = 'BAN33926.ras'"),
        "0/" + std::to_string(linije.size() - 1 - std::stoi(linije[0].substr(27, 5))) + "/4299999999999");
}

// One clock for every row: the fund's, as the registrations have it, even on a workstation whose
// clock runs in another zone.
TEST_F(UvozRas, RowsCarryTheFundsTimeNotTheWorkstationsClock)
{
    const char *zona = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards the pointer is only
    // tested for null, to tell an unset zone from an empty one.
    const std::string bila = zona ? zona : "";
    setenv("TZ", "Pacific/Kiritimati", 1);  // fourteen hours ahead of the world's clock
    tzset();
    rasgen::Datoteka d;
    d.Grupe = {{"077", "712111", {uplata("4299000000003", 100)}}};
    const TRezultatUvoza r = uvezi("BAN35026.ras", rasgen::Linije(d));
    // The zone belongs to the whole process, so it is put back before the first assertion: a
    // failed ASSERT leaves the test at once and would pass the foreign zone on to later tests.
    if (zona)
        setenv("TZ", bila.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ASSERT_EQ(r.Ishod, TIshodUvoza::Uvezena);
    // the server's clock to the second (its SYSDATE rounds), not the workstation's hours ahead
    const std::string blizu = " between localtimestamp - interval '5 minutes' and localtimestamp + interval '1 second'";
    EXPECT_EQ(jedno("select (select count(*) from ras_file_t where rast_datotekaime = 'BAN35026.ras' and sysdatum" +
                    blizu +
                    ") || '/' || (select count(*) from ras_file_s where ras_file_t_rast_datotekaime ="
                    " 'BAN35026.ras' and sysdatum" +
                    blizu +
                    ") || '/' || (select count(*) from ras_file_p where"
                    " ras_file_t_rast_datotekaime = 'BAN35026.ras' and sysdatum" +
                    blizu + ")"),
              "1/1/1");
}

// The payments go in batches of 1,000: a refusal in the first batch or in the last leaves
// nothing, so neither a commit per batch nor a last batch whose failure is lost passes.
TEST_F(UvozRas, ADatabaseFailureInAnyBatchLeavesNothingOfTheFile)
{
    std::vector<std::pair<std::string, std::string>> obveznici{{"4299000000003", "1610000012345678"},
                                                               {"4299000000004", "1020500000011111"}};
    // Makes 1,200 payments in groups of 700 and 500, so the first batch runs into the second group
    // and the last one holds 200.
    const std::vector<std::string> linije = rasgen::Linije(rasgen::Velika(1200, 700, obveznici, 7));
    baza().rows("create or replace function developer.test_odbij() returns trigger language plpgsql as $$ begin "
                "raise exception 'odbijeno'; end $$");
    // payment 500 of the first group of 700, and 1,150, the 450th of the second
    for (const auto &[grupa, uplata] : {std::pair{1, 500}, std::pair{2, 450}}) {
        SCOPED_TRACE(std::to_string(grupa) + "/" + std::to_string(uplata));
        // The trigger fires for a single payment, so the rows before it have already been accepted
        // when the database refuses.
        baza().rows(
            "create trigger odbij before insert on ras_file_p for each row when (new.ras_file_s_rassredbroj = " +
            std::to_string(grupa) + " and new.rasp_redbroj = " + std::to_string(uplata) +
            ") execute function developer.test_odbij()");
        // A database failure comes out as an exception, unlike faults in the file, which are
        // returned as an outcome with messages.
        EXPECT_THROW(uvezi("BAN00626.ras", linije), Exception);
        // Dropped in each round, since the next one creates it under the same name and the import
        // after the loop must meet no refusal.
        baza().rows("drop trigger odbij on ras_file_p");
        EXPECT_EQ(redovi("BAN00626.ras"), "0/0/0");
    }

    // The same key and lines now go in whole, so the failed attempts have not left the key marked
    // as already imported.
    const TRezultatUvoza r = uvezi("BAN00626.ras", linije);
    EXPECT_EQ(r.Ishod, TIshodUvoza::Uvezena);
    EXPECT_TRUE(r.Poruke.empty());
    EXPECT_EQ(redovi("BAN00626.ras"), "1/2/1200");
    EXPECT_EQ(jedno("select count(*) from ras_file_p where ras_file_t_rast_datotekaime = 'BAN00626.ras'"
                    " and rasp_greska <> 0"),
              "0");
}

}  // namespace
