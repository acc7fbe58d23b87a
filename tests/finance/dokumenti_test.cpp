// Business documents against the real schema: what a new header of each kind starts with, when
// it is stamped, its key, and approval, cancellation and deletion with their items, each one
// transaction that a failure leaves undone.
#include "findb.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFinansije.h"
#include "finance/PoslovniDokumenti.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "platform/testkit/fixedclock.h"
#include "shell/ModulSaQueryima.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using findb::Trenutak;

// The key column of each item table.
const std::map<std::string, std::string> KljucStavke = {
    {"recepti", "rec_id"},     {"uputnice", "upu_id"},          {"izdatapomagala", "ipom_id"},
    {"inouputnice", "upu_id"}, {"IZLFAKTURE_STAVKE", "izl_id"}, {"ugovorstavke", "ugo_stavke_id"},
};

// Tests work on the header datasets of the shared DMFinance object rather than on their own
// copies, so what one test leaves open or half edited is there for the next. Rows are told apart
// by fixed ids, a different thousand for each test that seeds documents, and those ranges must
// stay apart.
class Dokumenti : public ::testing::Test {
protected:
    void SetUp() override { findb::spoji(); }
    void TearDown() override
    {
        // Cancel comes first because a test may end in the middle of an insert, as the pharmacy
        // invoice test does, and that unsaved row must be dropped before its dataset is closed.
        for (const TVrstaDokumenta &vrsta : VrsteDokumenata()) {
            TOCIQuery *zaglavlje = DMFinance->Zaglavlje(vrsta);
            zaglavlje->Cancel();
            zaglavlje->Close();
        }
        // A test that stops halfway can leave a transaction open. Rolling it back keeps its
        // changes and locks out of the following tests.
        if (DataModule1->TMZozizoviv->InTransaction())
            DataModule1->TMZozizoviv->RollbackAll();
    }

    // A saved document of the kind, last changed by DRUGI on 1 March 2024, with items of the
    // given amounts in its (first) item table.
    static void dokument(int id, const char *vrsta, const char *iznos, const std::vector<const char *> &stavke,
                         int likvidiran = 0)
    {
        // The amount goes into both dok_iznos and dok_iznosdev, so one helper serves the kinds
        // kept in KM and those kept in a foreign currency. The old user and date differ from
        // OPERATER and Trenutak, which lets a test see whether an operation stamped the row.
        findb::baza().rows("insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_iznos, "
                           "dok_iznosdev, dok_likvidiran, dok_storno, sysdatum, korisnik) values (" +
                           std::to_string(id) + ", 'F-" + std::to_string(id) + "', '" + vrsta + "', " + iznos + ", " +
                           iznos + ", " + std::to_string(likvidiran) + ", 'N', '2024-03-01 08:00:00', 'DRUGI')");
        // The kind needs at least one item table even when no items are passed, since front() is
        // taken before the loop. With items, the table name must also be a key of KljucStavke, in
        // the same letter case, or at() throws.
        const TStavkeVrste &tabela = VrstaDokumenta(vrsta).Stavke.front();
        // Item keys are the document id times ten plus a running number: document 4001 gets 40011
        // and 40012. Ten items fit; an eleventh would get 40021, the first item key of document
        // 4002.
        int redni = 0;
        for (const char *stavka : stavke)
            findb::baza().rows(std::string("insert into developer.") + tabela.Tabela + " (" +
                               KljucStavke.at(tabela.Tabela) + ", dokumenti_dok_id, " + tabela.Iznos + ") values (" +
                               std::to_string(id * 10 + ++redni) + ", " + std::to_string(id) + ", " + stavka + ")");
    }

    // Returns the shared header dataset of the kind, standing on the given document. A later call
    // for the same kind moves that same dataset, so an earlier pointer does not keep its row.
    static TOCIQuery *otvori(const char *vrsta, int id)
    {
        TOCIQuery *zaglavlje = DMFinance->Zaglavlje(VrstaDokumenta(vrsta));
        // The row was inserted by direct SQL, behind the dataset's back. Closing and reopening
        // runs the query again so that Locate can find it.
        zaglavlje->Close();
        zaglavlje->Open();
        EXPECT_TRUE(zaglavlje->Locate("dok_id", id, {})) << vrsta << " " << id;
        return zaglavlje;
    }

    // Joins the first column of the result with commas, in the order the query returns the rows;
    // two cancelled items read "Y,Y". No rows give an empty string.
    static std::string stupac(const std::string &sql)
    {
        std::string values;
        for (const auto &row : findb::baza().rows(sql))
            values += (values.empty() ? "" : ",") + row.at(0);
        return values;
    }
};

TEST_F(Dokumenti, NewHeadersStartWithTheirKindsDefaults)
{
    // The clock is fixed before danas is computed, so the expected day and the defaults filled in
    // by Insert come from the same instant.
    testkit::FixedClock clock(Trenutak);
    const String danas = DateToStr(Date());
    // Each case lists just the fields worth checking for its kind. An empty expected text means
    // the field has no value yet: a new BB has neither key nor user, while BG and GA carry the
    // user from the start. DD expects the day without a time, where BC expects the full moment.
    const struct {
        const char *vrsta;
        std::map<std::string, String> polja;
    } cases[] = {
        {"BB",
         {{"valute_val_id", "4"},
          {"dok_kurs", "1"},
          {"dok_iznos", "0"},
          {"dok_likvidiran", "0"},
          {"dok_storno", "N"},
          {"dok_knjizenjedatum", danas},
          {"Organizaciona_jedinica", "10902"},
          {"dok_id", ""},
          {"Datum_promjene", DateTimeToStr(Trenutak)},
          {"korisnik", ""}}},
        {"BC", {{"vrstedok_dokv_id", "BC"}, {"orgjedinice_org_id", "10902"}, {"sysdatum", DateTimeToStr(Trenutak)}}},
        // no currency, rate or KM amount on the foreign-currency kinds
        {"BF", {{"dok_iznosdev", "0"}, {"valute_val_id", ""}, {"dok_kurs", ""}, {"dok_iznos", ""}}},
        {"BH", {{"vrstedok_dokv_id", "BH"}, {"atribut1", ""}}},
        {"BG", {{"korisnik", "OPERATER"}, {"valute_val_id", "4"}, {"dok_storno", "N"}}},
        {"DD", {{"sysdatum", danas}, {"dok_iznos", ""}, {"orgjedinice_org_id", "10902"}}},
        {"GA", {{"korisnik", "OPERATER"}, {"dok_iznos", "0"}}},
    };
    // Headers are inserted in the dataset and cancelled without being saved, so this test adds no
    // documents.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vrsta);
        TOCIQuery *zaglavlje = DMFinance->Zaglavlje(VrstaDokumenta(c.vrsta));
        zaglavlje->Open();
        zaglavlje->Insert();
        EXPECT_EQ(zaglavlje->FieldByName("vrstedok_dokv_id")->AsString(), String(c.vrsta));
        for (const auto &[polje, vrijednost] : c.polja)
            EXPECT_EQ(zaglavlje->FieldByName(polje.c_str())->AsString(), vrijednost) << polje;
        zaglavlje->Cancel();
    }
    // amounts show in KM where the kind shows them
    EXPECT_TRUE(static_cast<TFloatField *>(DMFinance->QueryFaktZdrU->FieldByName("dok_iznos"))->Currency());
    // The cast is unchecked, so it relies on dok_iznos being built as a float field in this
    // dataset.
    EXPECT_FALSE(static_cast<TFloatField *>(DMFinance->QueryFaktDev->FieldByName("dok_iznos"))->Currency());
}

TEST_F(Dokumenti, APharmacyInvoiceHasItsKeyAtOnceAndAnUnsavedKeyIsOfferedAgain)
{
    TOCIQuery *zaglavlje = DMFinance->QueryFaktApoteka;
    zaglavlje->Open();
    zaglavlje->Insert();
    // The key is a whole number held in a double, which is exact up to 2^53, so comparing with ==
    // and adding 1 below are sound.
    const double kljuc = zaglavlje->FieldByName("dok_id")->AsFloat();
    EXPECT_GT(kljuc, 0);
    // Cancelling gives up the row but not the key already drawn for it; the next Insert gets the
    // same number, which avoids a gap.
    zaglavlje->Cancel();
    zaglavlje->Insert();
    EXPECT_EQ(zaglavlje->FieldByName("dok_id")->AsFloat(), kljuc);
    zaglavlje->FieldByName("Broj_dokumenta")->SetAsString("A-1");
    SnimiZaglavlje(VrstaDokumenta("BA"), zaglavlje);
    EXPECT_EQ(
        findb::vrijednost("select dok_broj from developer.dokumenti where dok_id = " + KljucUTekst(kljuc).toUtf8()),
        "A-1");
    // Saving used the key up, so this Insert draws a new one. Expecting exactly kljuc + 1 assumes
    // that nothing else takes a number from the sequence in between.
    zaglavlje->Insert();
    EXPECT_EQ(zaglavlje->FieldByName("dok_id")->AsFloat(), kljuc + 1);
}

// Saving stamps sysdatum (DD with the day only) and korisnik, commits, and gives a new header of
// the other kinds its key only now; BG, CA and GA are stamped when an edit starts instead.
TEST_F(Dokumenti, HeadersAreStampedWhenSavedOrWhenAnEditStarts)
{
    testkit::FixedClock clock(Trenutak);
    // pocetkomIzmjene tells whether the stamp is already in the dataset after Edit, before
    // anything is saved.
    const struct {
        const char *vrsta;
        const char *zig;  // what sysdatum reads after saving
        bool pocetkomIzmjene;
    } cases[] = {
        {"BB", "14.03.2026 10:25:30", false}, {"BH", "14.03.2026 10:25:30", false},
        {"DD", "14.03.2026 00:00:00", false}, {"CA", "14.03.2026 10:25:30", true},
        {"GA", "14.03.2026 10:25:30", true},
    };
    int id = 3000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vrsta);
        const TVrstaDokumenta &vrsta = VrstaDokumenta(c.vrsta);
        dokument(++id, c.vrsta, "10", {});
        TOCIQuery *zaglavlje = otvori(c.vrsta, id);
        zaglavlje->Edit();
        // The stamp field's name depends on the kind, as the defaults above show with
        // Datum_promjene for BB and sysdatum for BC, so it is asked of the kind. For the kinds
        // stamped on saving the field must not hold Trenutak yet.
        EXPECT_EQ(zaglavlje->FieldByName(vrsta.PoljeZiga())->AsDateTime() == Trenutak, c.pocetkomIzmjene);
        zaglavlje->FieldByName("dok_opis")->SetAsString("izmijenjen");
        SnimiZaglavlje(vrsta, zaglavlje);
        // Read back with SQL instead of from the dataset, so the check is on what was stored.
        EXPECT_EQ(findb::baza().rows("select to_char(sysdatum, 'dd.mm.yyyy hh24:mi:ss'), korisnik, dok_opis "
                                     "from developer.dokumenti where dok_id = " +
                                     std::to_string(id)),
                  (dbtest::Rows{{c.zig, "OPERATER", "izmijenjen"}}));
        EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    }

    // a new header: its key from the sequence at the first save, the amount exact to the cent
    TOCIQuery *zaglavlje = DMFinance->QueryFaktZdrU;
    // There is no Open here: the BB case in the loop above left this dataset open, and the insert
    // depends on that.
    zaglavlje->Insert();
    EXPECT_TRUE(zaglavlje->FieldByName("dok_id")->IsNull());
    zaglavlje->FieldByName("Broj_dokumenta")->SetAsString("Z-77");
    // Works out as 1.1 * 11 * 1 + 0.77 = 12.87. Neither the extended result nor its conversion to
    // double is exactly 12.87, yet the stored amount must be.
    const long double cijena = (10 * 0.01L + 1) * 11 * (0 * 0.01L + 1) + 0.77L;  // 12,87 in 80 bits
    zaglavlje->FieldByName("dok_iznos")->SetAsFloat(double(cijena));
    SnimiZaglavlje(VrstaDokumenta("BB"), zaglavlje);
    const double kljuc = zaglavlje->FieldByName("dok_id")->AsFloat();
    EXPECT_GT(kljuc, 0);
    EXPECT_EQ(findb::vrijednost("select dok_iznos || ' ' || dok_broj from developer.dokumenti where dok_id = " +
                                KljucUTekst(kljuc).toUtf8()),
              "12.87 Z-77");
    // The sequence has to be past the saved key, or another document could be given the same one.
    EXPECT_NE(DMFinance->SeqDokument->GetNextValue(), kljuc);
}

TEST_F(Dokumenti, ApprovalNeedsItemsThatAddUpToTheAmountExactly)
{
    // 4001 passes because 100.50 + 20 is 120.50, and 4002 is refused over a single cent. In 4003
    // and 4005 the sum of nothing equals the amount 0, yet the missing items alone refuse them. In
    // 4006 the sum 0.10 + 0.20 would miss 0.30 in binary floating point, so it shows that the
    // comparison is decimal.
    const struct {
        int id;
        const char *vrsta;
        const char *iznos;
        std::vector<const char *> stavke;
        bool likvidiran;
    } cases[] = {
        {4001, "BB", "120.50", {"100.50", "20"}, true},
        {4002, "BB", "100.01", {"60", "40"}, false},
        {4003, "BB", "0", {}, false},  // no items, whatever the amount
        {4004, "BG", "0", {}, true},   // other incoming invoices may have none
        {4005, "CA", "0", {}, false},
        {4006, "BF", "0.30", {"0.10", "0.20"}, true},  // the amount in the currency
        {4007, "GA", "2.5", {"1.25", "1.25"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        dokument(c.id, c.vrsta, c.iznos, c.stavke);
        TOCIQuery *zaglavlje = otvori(c.vrsta, c.id);
        EXPECT_EQ(Likvidiraj(VrstaDokumenta(c.vrsta), zaglavlje), c.likvidiran);
        // The state is read from the same dataset without reopening it, so approval must leave the
        // dataset in step with the table.
        EXPECT_EQ(StanjeDokumenta(zaglavlje), c.likvidiran ? TStanjeDokumenta::Likvidiran : TStanjeDokumenta::Novi);
        // Flag, user and year are joined into one text. "1DRUGI2024" means approved with the old
        // stamp kept; a new stamp would change the user and the year.
        EXPECT_EQ(findb::vrijednost("select dok_likvidiran || korisnik || to_char(sysdatum, 'yyyy') "
                                    "from developer.dokumenti where dok_id = " +
                                    std::to_string(c.id)),
                  c.likvidiran ? "1DRUGI2024" : "0DRUGI2024");
        EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    }
}

// Cancellation marks the header and the items of the kind's tables; a contract only its header.
// Neither it nor approval touches korisnik or sysdatum; a document not approved is left alone.
TEST_F(Dokumenti, CancellationMarksTheHeaderAndTheKindsItems)
{
    const struct {
        int id;
        const char *vrsta;
        const char *stavke;  // the items' cancellation flags afterwards
    } cases[] = {
        {5001, "BA", "Y,Y"}, {5002, "BB", "Y,Y"}, {5003, "BC", "Y,Y"},
        {5004, "BF", "Y,Y"}, {5005, "CA", "Y,Y"}, {5006, "DD", "Y,Y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vrsta);
        // The final 1 seeds the document as approved. Without it Storniraj would refuse, as it
        // does for 5008 below.
        dokument(c.id, c.vrsta, "3", {"1", "2"}, 1);
        const TVrstaDokumenta &vrsta = VrstaDokumenta(c.vrsta);
        TOCIQuery *zaglavlje = otvori(c.vrsta, c.id);
        EXPECT_TRUE(Storniraj(vrsta, zaglavlje));
        EXPECT_EQ(StanjeDokumenta(zaglavlje), TStanjeDokumenta::Storniran);
        const TStavkeVrste &tabela = vrsta.Stavke.front();
        // The flag column is named after the item table. The last branch covers both uputnice and
        // inouputnice, which share the upu_ prefix; a kind with another item table needs its own
        // branch here.
        const std::string storno = tabela.Tabela == std::string("IZLFAKTURE_STAVKE") ? "izl_storno"
                                   : tabela.Tabela == std::string("recepti")         ? "rec_storno"
                                   : tabela.Tabela == std::string("izdatapomagala")  ? "ipom_storno"
                                                                                     : "upu_storno";
        EXPECT_EQ(stupac("select " + storno + " from developer." + tabela.Tabela +
                         " where dokumenti_dok_id = " + std::to_string(c.id) + " order by 1"),
                  c.stavke);
        // The leading 1 shows that cancelling keeps the approval flag: the document is then both
        // approved and cancelled.
        EXPECT_EQ(findb::vrijednost("select dok_likvidiran || dok_storno || korisnik || to_char(sysdatum, 'yyyy') "
                                    "from developer.dokumenti where dok_id = " +
                                    std::to_string(c.id)),
                  "1YDRUGI2024");
    }

    dokument(5007, "GA", "3", {"1", "2"}, 1);
    EXPECT_TRUE(Storniraj(VrstaDokumenta("GA"), otvori("GA", 5007)));
    EXPECT_EQ(findb::vrijednost("select dok_storno from developer.dokumenti where dok_id = 5007"), "Y");

    dokument(5008, "BB", "3", {"1", "2"});
    EXPECT_FALSE(Storniraj(VrstaDokumenta("BB"), otvori("BB", 5008)));
    // count over a column skips nulls, so "N0" says that the header is not cancelled and no item
    // has a flag. The left join keeps the header in the result even if it had no items.
    EXPECT_EQ(findb::vrijednost("select dok_storno || count(u.upu_storno) from developer.dokumenti d "
                                "left join developer.uputnice u on u.dokumenti_dok_id = d.dok_id "
                                "where d.dok_id = 5008 group by d.dok_storno"),
              "N0");
}

// A cancellation whose item statement fails leaves the header and the items as they were, and
// a deletion whose header row cannot go keeps its items; an item deletion's error is raised.
TEST_F(Dokumenti, AFailureLeavesTheWholeOperationUndone)
{
    // Each trigger rejects one operation on one document, so the seeding inserts and the other
    // documents pass. The three fail at different points: updating items, deleting the header and
    // deleting items.
    findb::baza().rows(R"(
        create function developer.odbij() returns trigger language plpgsql as $$
        begin raise exception 'odbijeno'; end $$;
        create trigger odbij_storno before update on developer.uputnice for each row
          when (new.dokumenti_dok_id = 6001) execute function developer.odbij();
        create trigger odbij_brisanje before delete on developer.dokumenti for each row
          when (old.dok_id = 6002) execute function developer.odbij();
        create trigger odbij_stavke before delete on developer.recepti for each row
          when (old.dokumenti_dok_id = 6003) execute function developer.odbij();)");
    // string_agg leaves nulls out, so coalesce turns an unset flag into "-". "N:-,-" therefore
    // proves that the header is not cancelled and that both items still exist without a flag; a
    // lost item would shorten the list.
    const std::string stanje = "select d.dok_storno || ':' || string_agg(coalesce(u.upu_storno, '-'), ',') "
                               "from developer.dokumenti d join developer.uputnice u on u.dokumenti_dok_id = d.dok_id "
                               "where d.dok_id = %d group by d.dok_storno";
    auto stanjeDokumenta = [&](int id) { return findb::vrijednost(Format(stanje.c_str(), {id}).toUtf8()); };

    // Seeded as approved, since a document that is not approved would be refused before the item
    // update could reach its trigger.
    dokument(6001, "BB", "3", {"1", "2"}, 1);
    TOCIQuery *zaglavlje = otvori("BB", 6001);
    EXPECT_THROW(Storniraj(VrstaDokumenta("BB"), zaglavlje), EOCINativeError);
    EXPECT_EQ(stanjeDokumenta(6001), "N:-,-");
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());

    // Items are deleted before the header, so they are already gone inside the transaction when
    // the header's trigger raises. Seeing both afterwards shows that the rollback brought them
    // back.
    dokument(6002, "BB", "3", {"1", "2"});
    zaglavlje = otvori("BB", 6002);
    EXPECT_THROW(ObrisiDokument(VrstaDokumenta("BB"), zaglavlje), EOCINativeError);
    EXPECT_EQ(stanjeDokumenta(6002), "N:-,-");
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());

    // BA keeps its items in recepti, so here the first step of the deletion fails. The join in the
    // count below needs the header as well as both items to still be there.
    dokument(6003, "BA", "3", {"1", "2"});
    zaglavlje = otvori("BA", 6003);
    EXPECT_THROW(ObrisiDokument(VrstaDokumenta("BA"), zaglavlje), EOCINativeError);
    EXPECT_EQ(findb::vrijednost("select count(*) from developer.recepti r join developer.dokumenti d "
                                "on d.dok_id = r.dokumenti_dok_id where d.dok_id = 6003"),
              "2");
}

TEST_F(Dokumenti, DeletingADocumentDeletesItsItemsFirst)
{
    dokument(7001, "DD", "3", {"1", "2"});
    // dokument() fills one item table only, so this recepti row is added by hand. Its key 70019
    // stays clear of 70011 and 70012, which the helper gave to its own items.
    findb::baza().rows("insert into developer.recepti (rec_id, dokumenti_dok_id, rec_cijena) values (70019, 7001, 4)");
    TOCIQuery *zaglavlje = otvori("DD", 7001);
    ObrisiDokument(VrstaDokumenta("DD"), zaglavlje);
    // Counts cannot be negative, so a sum of 0 means that the header and the rows in both item
    // tables are gone.
    EXPECT_EQ(findb::vrijednost("select (select count(*) from developer.dokumenti where dok_id = 7001) + "
                                "(select count(*) from developer.uputnice where dokumenti_dok_id = 7001) + "
                                "(select count(*) from developer.recepti where dokumenti_dok_id = 7001)"),
              "0");
    // The open dataset must have lost the row too, without the test reopening it.
    EXPECT_FALSE(zaglavlje->Locate("dok_id", 7001, {}));

    // a header still being inserted is only cancelled
    zaglavlje->Insert();
    ObrisiDokument(VrstaDokumenta("DD"), zaglavlje);
    EXPECT_EQ(zaglavlje->State(), dsBrowse);
}

TEST(Novac, AmountsAreExactToTheCent)
{
    // Expected values are in hundredths, while raw() counts ten-thousandths, hence the factor 100:
    // 12.87 is 1287 here and 128700 raw. Halves round away from zero, so 1.005 gives 101, -1.005
    // gives -101 and 0.125 gives 13, where rounding to even would give 12.
    const struct {
        long double iznos;
        Int64 pare;
    } cases[] = {
        {12.869999999999999L, 1287}, {1.005L, 101}, {-1.005L, -101}, {0.004L, 0}, {0.125L, 13}, {100.5L, 10050},
        {1e12L, 100000000000000},    {0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NaPare(c.iznos).raw(), c.pare * 100) << double(c.iznos);
    // The product is rounded to the cent and not to the four decimals the type can hold:
    // 196.560915 becomes 196.56, raw 1965600, and not 1965609.
    EXPECT_EQ(IznosUKM(100.5, 1.95583).raw(), 1965600);  // 196,560915 KM
    EXPECT_TRUE(MozeSeLikvidirati(Currency(100.5) + Currency(20), Currency(120.5)));
    // Currency adds scaled integers, 1000 + 2000 = 3000, so this sum matches exactly where doubles
    // would not.
    EXPECT_TRUE(MozeSeLikvidirati(Currency(0.1) + Currency(0.2), Currency(0.3)));
    EXPECT_FALSE(MozeSeLikvidirati(Currency(100.01), Currency(100)));
    // The key is written without decimals, so it can be put straight into an SQL condition, as the
    // tests above do.
    EXPECT_EQ(KljucUTekst(123), String("123"));
}

}  // namespace
