// The invoice module's code-to-name lookups, the text-to-date conversion and the item data sets
// of outgoing and other incoming invoices and of contracts.
#include "findb.h"

#include "../programdb/programdb.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "platform/testkit/fixedclock.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

using Naziv = void (*)(const String &, int, String &);

// Connects before each test and puts the language back to -1 after it, even when an assertion
// failed midway, so a language set by one test cannot change the names the next one expects.
class Nazivi : public ::testing::Test {
protected:
    void SetUp() override { findb::spoji(); }
    void TearDown() override { programdb::postaviJezik(-1); }
};

// Each code is looked up twice, with 1 for browsing and 0 for editing. Bank 998 gives "Ugašena
// banka" with 1 and an empty name with 0, while K0001 gives the same name both times. An empty or
// unknown code gives an empty name rather than an error.
TEST_F(Nazivi, BrowsingFindsDeactivatedRowsEditingOnlyActiveOnes)
{
    struct Slucaj {
        Naziv lookup;
        const char *sifra;
        const char *mod1;  // browsing
        const char *mod0;  // editing or inserting
    } slucajevi[] = {
        {VratiNazivOrgJedinice, "10904", "Područni ured Stari Grad", ""},
        {VratiNazivOrgJedinice, "10902", "Područni ured Novi Grad", "Područni ured Novi Grad"},
        {VratiNazivBanke, "998", "Ugašena banka", ""},
        {VratiNazivKomitenta, "K0009", "Zatvoreni komitent", ""},
        {VratiNazivKomitenta, "K0001", "Ortoped d.o.o.", "Ortoped d.o.o."},
        {VratiNazivZdrUstanove, "0691201", "Poliklinika Novi Grad", "Poliklinika Novi Grad"},
        {VratiNazivVrstePrihoda, "799999", "Ostali prihodi", ""},
        {VratiNazivObveznika, "4299100000001", "Drvoprerada d.o.o.", "Drvoprerada d.o.o."},
        {VratiNazivObveznika, "4299100000002", "Ugašeni obveznik", ""},
        {VratiNazivOpcine, "999", "Ugašena općina", ""},
        {VratiNazivBanke, "", "", ""},
        {VratiNazivOpcine, "nema", "", ""},
    };
    for (const Slucaj &s : slucajevi) {
        // The output starts with old text, so a lookup that finds nothing and leaves it untouched
        // fails the test.
        String naziv = "staro";
        s.lookup(s.sifra, 1, naziv);
        EXPECT_EQ(naziv, String(s.mod1)) << s.sifra;
        naziv = "staro";
        s.lookup(s.sifra, 0, naziv);
        EXPECT_EQ(naziv, String(s.mod0)) << s.sifra;
    }
}

// Of the four values tried only 1 selects the other name; 0, 2 and -1 all fall back to the same
// one.
TEST_F(Nazivi, OnlyTheStoredCroatianLanguageReadsTheCroatianName)
{
    for (const auto &[jezik, prihod, budzet] : {std::tuple{1, "Ostali prihodi (H)", "Nije proračunski korisnik"},
                                                std::tuple{0, "Ostali prihodi", "Nije budžetski korisnik"},
                                                std::tuple{2, "Ostali prihodi", "Nije budžetski korisnik"},
                                                std::tuple{-1, "Ostali prihodi", "Nije budžetski korisnik"}}) {
        programdb::postaviJezik(jezik);
        String naziv;
        // Looked up in browsing mode because 799999 is a deactivated row: with 0 the name would be
        // empty in every language.
        VratiNazivVrstePrihoda("799999", 1, naziv);
        EXPECT_EQ(naziv, String(prihod)) << jezik;
        VratiNazivBudzetskeOrg("0000000", 0, naziv);
        EXPECT_EQ(naziv, String(budzet)) << jezik;
    }
}

TEST_F(Nazivi, TwoOutputLookupsFillOrEmptyBoth)
{
    String naziv = "x", broj = "y";
    VratiPodatkeZdrUstanove("0691201", 0, naziv, broj);
    EXPECT_EQ(naziv, String("Poliklinika Novi Grad"));
    EXPECT_EQ(broj, String("4200100000001"));
    // Both outputs still hold the first institution's data here, so the empty results show that a
    // miss clears the two of them.
    VratiPodatkeZdrUstanove("nepoznata", 1, naziv, broj);
    EXPECT_EQ(naziv, String());
    EXPECT_EQ(broj, String());
    VratiPodatkeValute("1", 0, naziv, broj);
    EXPECT_EQ(naziv, String("Euro"));
    EXPECT_EQ(broj, String("EUR"));
}

TEST_F(Nazivi, TypedCodesReachTheDatabaseOnlyAsValues)
{
    String naziv = "staro";
    // If the code were pasted into the SQL text, its quote would end the literal and the added
    // condition would match rows. The empty name shows the whole string was compared as one code.
    VratiNazivKomitenta("K0001' or '1' = '1", 1, naziv);
    EXPECT_EQ(naziv, String());
    EXPECT_EQ(findb::vrijednost("select kom_opis from komitenti where kom_id = 'K0001'"), "Ortoped d.o.o.");
}

// The clock stands at 10:25:30, yet the expected fallback is the bare date, so the time of day
// must be dropped. 31.02.2004 has no such day, and 5.13.2004 must not be reread with day and month
// swapped.
TEST(PretvoriUDatum, TextThatIsNoDateGivesToday)
{
    const testkit::FixedClock sat(EncodeDate(2026, 3, 14) + EncodeTime(10, 25, 30, 0));
    EXPECT_EQ(PretvoriUDatum("05.03.2004"), EncodeDate(2004, 3, 5));
    for (const char *tekst : {"", "31.02.2004", "danas", "5.13.2004"})
        EXPECT_EQ(PretvoriUDatum(tekst), EncodeDate(2026, 3, 14)) << tekst;
}

class Stavke : public Nazivi {
protected:
    void TearDown() override
    {
        // The data sets live in shared modules, so a row left in insert by a test is cancelled
        // before closing, and the headers opened by otvori are closed too.
        for (TOCIQuery *upit : {DMFakture->QueryStavke, DMFakture->QueryStavke1, DMFakture->QuerySpecUgovora,
                                DMFinance->QueryIzlFakt, DMFinance->QueryFaktOstalo}) {
            upit->Cancel();
            upit->Close();
        }
        // Drops what a test posted but did not commit; committed rows stay in the database.
        if (DataModule1->TMZozizoviv->InTransaction())
            DataModule1->TMZozizoviv->RollbackAll();
    }

    // Puts the header on the document before the items open, and closes the items first so that
    // Open runs again with the new parDok. The check is an EXPECT because a fatal ASSERT cannot be
    // used in a function that returns a value.
    static TOCIQuery *otvori(TOCIQuery *zaglavlje, TOCIQuery *stavke, double dok)
    {
        zaglavlje->Open();
        EXPECT_TRUE(zaglavlje->Locate("DOK_ID", dok, {}));
        stavke->Close();
        stavke->ParamByName("parDok")->SetAsFloat(dok);
        stavke->Open();
        return stavke;
    }
};

TEST_F(Stavke, NewItemIsStampedAndLinkedToItsHeaderBeforeAnythingIsTyped)
{
    const TDateTime sada = EncodeDate(2026, 3, 14) + EncodeTime(10, 25, 30, 0);
    // With the clock held still, SYSDATUM can be compared for exact equality.
    const testkit::FixedClock sat(sada);
    for (auto [zaglavlje, stavke, dok] : {std::tuple{DMFinance->QueryIzlFakt, DMFakture->QueryStavke, 8801.0},
                                          std::tuple{DMFinance->QueryFaktOstalo, DMFakture->QueryStavke1, 8802.0}}) {
        otvori(zaglavlje, stavke, dok)->Insert();
        EXPECT_GT(stavke->FieldByName("IZL_ID")->AsFloat(), 0);
        EXPECT_EQ(stavke->FieldByName("DOKUMENTI_DOK_ID")->AsFloat(), dok);
        EXPECT_EQ(stavke->FieldByName("IZL_STATUS")->AsInteger(), 1);
        EXPECT_EQ(stavke->FieldByName("KORISNIK")->AsString(), String("OPERATER"));
        EXPECT_EQ(stavke->FieldByName("SYSDATUM")->AsDateTime(), sada);
        stavke->Cancel();
    }
}

// The key drawn by the first insert comes back after the cancel; only once an item has been posted
// with it does the next insert get a higher one.
TEST_F(Stavke, CancelledItemLeavesItsKeyPostedItemUsesItUp)
{
    TOCIQuery *stavke = otvori(DMFinance->QueryIzlFakt, DMFakture->QueryStavke, 8801);
    stavke->Insert();
    const double prvi = stavke->FieldByName("IZL_ID")->AsFloat();
    stavke->Cancel();
    stavke->Insert();
    EXPECT_EQ(stavke->FieldByName("IZL_ID")->AsFloat(), prvi);
    stavke->FieldByName("IZL_OPIS")->SetAsString("Usluga");
    stavke->FieldByName("IZL_CIJENAUKUPNO")->SetAsFloat(12.5);
    stavke->Post();
    // Ends the transaction so that TearDown has nothing to roll back: this item outlasts the test.
    DataModule1->TMZozizoviv->Commit();
    stavke->Insert();
    EXPECT_GT(stavke->FieldByName("IZL_ID")->AsFloat(), prvi);
    stavke->Cancel();

    // The expected 12.5 is the amount of the one item posted above, so it holds only while invoice
    // 8801 has no other priced items.
    DMFakture->QueryStavukup->ParamByName("parDok")->SetAsFloat(8801);
    DMFakture->QueryStavukup->Open();
    EXPECT_DOUBLE_EQ(DMFakture->QueryStavukup->FieldByName("cijena")->AsFloat(), 12.5);
    EXPECT_TRUE(static_cast<TFloatField *>(DMFakture->QueryStavukup->FieldByName("cijena"))->Currency());
    // Closed here because TearDown does not include this data set.
    DMFakture->QueryStavukup->Close();
}

TEST_F(Stavke, ContractItemTakesStatusOperatorAndTimeAndEditingRestamps)
{
    const TDateTime sada = EncodeDate(2026, 3, 14) + EncodeTime(10, 25, 30, 0);
    const testkit::FixedClock sat(sada);
    TOCIQuery *stavke = DMFakture->QuerySpecUgovora;
    stavke->ParamByName("parDok")->SetAsFloat(8801);
    stavke->Open();
    // The row is never posted; the Cancel in TearDown discards it.
    stavke->Insert();
    EXPECT_EQ(stavke->FieldByName("ugo_status")->AsString(), String("1"));
    EXPECT_EQ(stavke->FieldByName("korisnik")->AsString(), String("OPERATER"));
    EXPECT_EQ(stavke->FieldByName("sysdatum")->AsDateTime(), sada);
    // Unlike the invoice items, a new contract item gets no document link, even though parDok was
    // given as 8801.
    EXPECT_TRUE(stavke->FieldByName("dokumenti_dok_id")->IsNull());  // the contract form sets it
}

}  // namespace
