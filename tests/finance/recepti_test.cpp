// The items of pharmacy invoices as a clerk enters them from the invoice's "&Unos stavki": the
// prescriptions one after the other by the fast entry, the fund's amount in steps of 0,05 KM,
// the range warnings that never refuse, the checks with their words and the limits.
#include "stavke.h"

#include "finance/EntryPoints.h"
#include "finance/IznosiStavki.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/Recepti.h"
#include "finance/UlazneFakture.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Poruke = std::vector<std::string>;

// A doctor, and a medicine with its margin, tax, participation and the fund's share.
const char *const PodaciRecepata = R"(
    insert into developer.lijecnici (lijec_id, lijec_status, lijec_imeprezime, zdrustanove_zdru_id)
    values ('069050101', '1', 'Selma Babić', '0690501');
    insert into developer.lijekovi (lij_atcid, lij_id, lij_nazivg, lij_nazivz, lij_cijena, lij_marza, lij_porez,
      lij_participacija, lij_placazavod, lij_status)
    values ('N02BE09', '909', 'Paracetamol', 'Panadol tablete', 10, 10, 17, 1, 50, '1');)";

class Recepti : public StavkeTest {
protected:
    static void SetUpTestSuite()
    {
        findb::spoji();
        findb::prozori();
        RegisterFinanceEntryPoints();
        findb::baza().rows(PodaciRecepata + dupliKljuc("recepti", "rec_broj"));
    }
    static TReceptiForm *recepti(int dokument)
    {
        faktura(dokument, "BA", "100", "0690501");
        return stavke<TFaktApoteForm, TReceptiForm>(dokument);
    }
    // A prescription of the fixture's person for the medicine, by a known doctor.
    static void recept(TStavkeFaktureForm *f, const char *broj)
    {
        upisi(f, "rec_izdavlijekdatum", "06.03.2024");
        upisi(f, "lijecnici_lijec_id", "069050101");
        upisi(f, "rec_broj", broj);
        upisi(f, "osiguranici_osig_id", "1505980170011");
        upisi(f, "bolesti_bol_id", "A09");
        upisi(f, "lijekovi_atcid", "N02BE09");
        upisi(f, "lijekovi_lij_id", "909");
    }
    static Currency iznos(TStavkeFaktureForm *f) { return f->Stavke()->FieldByName("REC_CIJENA")->AsCurrency(); }
};

TEST(IznosiStavki, PrescriptionsInStepsOfFiveCentsAndAidsToTheCent)
{
    const struct {
        double kolicina, cijena, marza, porez, udio, participacija, iznos;
    } recepti[] = {
        {2, 10, 10, 17, 50, 1, 11.85},   // 25,74 × 50 % − 1 = 11,87
        {1, 0.125, 0, 0, 100, 0, 0.10},  // 2,5 steps: to the even step
        {1, 0.375, 0, 0, 100, 0, 0.40},  // 7,5 steps
        {1, 1, 0, 0, 50, 1, -0.50},      // the participation over the fund's part
        {1, 1e12, 0, 0, 100, 0, 1e12},   // the limit itself, exactly
        {3, 1.10, 0, 0, 100, 0, 3.30},   // no binary fraction bends a step
    };
    for (const auto &r : recepti)
        EXPECT_EQ(CijenaRecepta(r.kolicina, r.cijena, r.marza, r.porez, r.udio, r.participacija), Currency(r.iznos))
            << r.cijena;
    EXPECT_GT(CijenaRecepta(1000, 1e12, 10, 17, 100, 0), Currency(1e12)) << "far over the limit, still over it";

    EXPECT_EQ(PlacaZavodPomagala(100, 10, 2), Currency(180));
    EXPECT_EQ(PlacaZavodPomagala(100, 0, 2), Currency(200));
    EXPECT_EQ(PlacaZavodPomagala(33.33, 12.5, 1), Currency(29.16));  // 29,16375
    EXPECT_EQ(PlacaZavodPomagala(100, 100, 3), Currency(0));
}

// The first prescription starts with quantity 1 and the invoice's pharmacy; the medicine brings
// its prices and the fund's amount follows the quantity. Leaving the fund's amount saves the
// prescription and starts the next one with only the pharmacy; "&Završi unos" drops the blank
// one, and nothing is left open. An approved invoice's prescriptions stay as they are.
TEST_F(Recepti, FastEntryOfPrescriptions)
{
    TReceptiForm *f = recepti(9811);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(polje(f, "DBESifApot") + " " + naziv(f, "Edit2"), "0690501 Apoteka Novi Grad");
    EXPECT_EQ(s->FieldByName("rec_kol")->AsInteger(), 1);
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBDateEdit1"));

    recept(f, "R-1");
    EXPECT_EQ(naziv(f, "Edit6"), "Panadol tablete");
    EXPECT_EQ(naziv(f, "Edit3") + " / " + naziv(f, "EImeOsig"), "Selma Babić / Hadžić  Emir");
    EXPECT_EQ(polje(f, "DBEdit19") + " " + polje(f, "DBEdit6") + " " + polje(f, "DBEdit9"), "50 10 17");
    EXPECT_EQ(iznos(f), Currency(5.45));  // 6,435 − 1 = 5,435
    upisi(f, "rec_kol", "2");
    EXPECT_EQ(iznos(f), Currency(11.85));
    EXPECT_TRUE(tiho([&] { izadji(f, "DBEdit16"); }));

    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(polje(f, "DBESifApot"), "0690501");
    for (const char *prazno : {"rec_izdavlijekdatum", "lijecnici_lijec_id", "osiguranici_osig_id", "lijekovi_atcid"})
        EXPECT_TRUE(s->FieldByName(prazno)->IsNull()) << prazno;
    recept(f, "R-2");
    upisi(f, "rec_cijenalij", "4");
    EXPECT_TRUE(tiho([&] { izadji(f, "DBEdit16"); }));
    testkit::screenshot(f, "recepti_brzi_unos");
    testkit::click(f->Button1);
    EXPECT_EQ(s->State(), dsBrowse);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(findb::vrijednost("select string_agg(rec_broj || ' ' || rec_kol::int || 'x' || rec_cijenalij || ' ' || "
                                "rec_placazavod || '% ' || rec_participacija || ' = ' || rec_cijena || ' ' || "
                                "zdrustanove_zdru_id || ' ' || korisnik, ', ' order by rec_id) "
                                "from developer.recepti where dokumenti_dok_id = 9811"),
              "R-1 2x10.0000 50.00% 1.00 = 11.85 0690501 OPERATER, R-2 1x4.0000 50.00% 1.00 = 1.55 0690501 OPERATER");
    EXPECT_EQ(f->BrSlogova->Text(), String("2"));
    EXPECT_EQ(f->DBEdit11->Name(), String("DBEdit22"));
    EXPECT_EQ(f->DBEdit11->Text(), String("13,40 KM"));

    findb::baza().rows("update developer.dokumenti set dok_likvidiran = 1 where dok_id = 9811");
    f->Faktura()->Refresh();
    for (TNavigateBtn dugme : {nbInsert, nbEdit, nbDelete}) {
        EXPECT_EQ(poruka([&] { pritisni(f, dugme); }), PorukaLikvidiranDokument);
        EXPECT_EQ(s->State(), dsBrowse);
    }
}

// Tab out of the fund's amount saves the prescription and starts the next in its date, where a
// date typed at once is taken whole.
TEST_F(Recepti, ADateTypedRightAfterTheFastEntryIsTakenWhole)
{
    TReceptiForm *f = recepti(9815);
    ASSERT_TRUE(f);
    Application->Restore();
    pritisni(f, nbInsert);
    recept(f, "R-5");
    f->Polje("DBEdit16")->SetFocus();
    testkit::pump();
    EXPECT_TRUE(tiho([] {
        testkit::pressKey(VK_TAB);
        testkit::pump();
    }));
    ASSERT_EQ(findb::vrijednost("select count(*) from developer.recepti where dokumenti_dok_id = 9815"), "1");
    ASSERT_EQ(f->Stavke()->State(), dsInsert);
    ASSERT_EQ(f->ActiveControl(), f->Polje("DBDateEdit1"));
    testkit::typeText("07032024");
    EXPECT_EQ(polje(f, "DBDateEdit1"), "07.03.2024");
}

// A fund's share out of range is warned of at every later change of an amount until it is
// corrected, each amount's own range too; nothing is refused, and a participation over the
// fund's part saves a negative amount.
TEST_F(Recepti, RangeWarningsNeverRefuse)
{
    TReceptiForm *f = recepti(9812);
    ASSERT_TRUE(f);
    pritisni(f, nbInsert);
    upisi(f, "rec_cijenalij", "10");
    EXPECT_EQ(poruke([&] { upisi(f, "REC_PLACAZAVOD", "120"); }, 1),
              Poruke{"Učešće zavoda ne smije biti veće od 100!"});
    EXPECT_EQ(poruke([&] { upisi(f, "rec_kol", "3"); }, 1), Poruke{"Učešće zavoda ne smije biti veće od 100!"});
    EXPECT_EQ(iznos(f), Currency(36));  // the share kept: 3 × 10 × 120 %
    EXPECT_EQ(
        poruke([&] { upisi(f, "REC_MARZA", "-5"); }, 2),
        (Poruke{"Vrijednost procenta marže ne smije biti manje od 0", "Učešće zavoda ne smije biti veće od 100!"}));
    EXPECT_EQ(poruke([&] { upisi(f, "REC_PLACAZAVOD", "-1"); }, 1), Poruke{"Učešće zavoda ne smije biti manje od 0!"});
    EXPECT_TRUE(tiho([&] {
        upisi(f, "REC_PLACAZAVOD", "10");
        upisi(f, "REC_MARZA", "0");
    }));
    EXPECT_EQ(poruke([&] { upisi(f, "REC_POREZ", "150"); }, 1), Poruke{"Vrijednost poreza ne smije biti veća od 100!"});
    upisi(f, "REC_POREZ", "0");
    upisi(f, "REC_PARTICIPACIJA", "5");
    EXPECT_EQ(iznos(f), Currency(-2));  // 3 × 10 × 10 % − 5
    EXPECT_EQ(polje(f, "DBEdit1"), "5,00 KM") << "the participation's box shows its whole amount";
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(findb::vrijednost("select rec_cijena from developer.recepti where dokumenti_dok_id = 9812"), "-2.00");
}

// A price the clerk typed stays while he passes through the medicine's code again, and when a
// saved prescription is edited; another medicine brings its own prices.
TEST_F(Recepti, PricesFollowOnlyAnotherMedicine)
{
    TReceptiForm *f = recepti(9814);
    ASSERT_TRUE(f);
    pritisni(f, nbInsert);
    recept(f, "R-4");
    const auto cijena = [f] { return f->Stavke()->FieldByName("rec_cijenalij")->AsCurrency(); };
    ASSERT_EQ(cijena(), Currency(10));
    upisi(f, "rec_cijenalij", "4");
    for (const char *kroz : {"DBEdit11", "DBEdit21", "DBEdit17"}) {
        f->Polje(kroz)->SetFocus();
        testkit::pump();
    }
    EXPECT_EQ(cijena(), Currency(4));
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    pritisni(f, nbEdit);
    ASSERT_EQ(f->Stavke()->State(), dsEdit);
    EXPECT_EQ(cijena(), Currency(4));
    upisi(f, "lijekovi_lij_id", "999");
    EXPECT_EQ(cijena(), Currency(0));
    upisi(f, "lijekovi_lij_id", "909");
    EXPECT_EQ(cijena(), Currency(10));
    pritisni(f, nbCancel);
}

// Any other refusal of the server, on Post or on leaving the fund's amount, is shown and logged;
// the prescription stays entered as typed and no next one is started.
TEST_F(Recepti, AnotherRefusalOfTheServerIsShownAndTheItemKeptAsTyped)
{
    TReceptiForm *f = recepti(9816);
    ASSERT_TRUE(f);
    const std::function<void()> snimanja[] = {[f] { pritisni(f, nbPost); }, [f] { izadji(f, "DBEdit16"); }};
    pritisni(f, nbInsert);
    recept(f, "R-ODBIJEN");
    for (const auto &snimi : snimanja) {
        odbijeno("developer.recepti", snimi);
        EXPECT_EQ(f->Stavke()->State(), dsInsert);
        EXPECT_EQ(f->Stavke()->FieldByName("rec_broj")->AsString(), "R-ODBIJEN");
        EXPECT_EQ(naziv(f, "Edit6"), "Panadol tablete");
    }
    EXPECT_EQ(findb::vrijednost("select count(*) from developer.recepti where dokumenti_dok_id = 9816"), "0");
}

// The checks in their order, each focusing its box; the limit of 10^12 itself passes, and the
// fund's amount over it is corrected at the purchase price. A duplicate is told in the window's
// words.
TEST_F(Recepti, ChecksAndLimits)
{
    TReceptiForm *f = recepti(9813);
    ASSERT_TRUE(f);
    pritisni(f, nbInsert);
    recept(f, "DUPLI");
    const struct {
        const char *polje, *vrijednost, *poruka, *fokus;
    } koraci[] = {
        {"zdrustanove_zdru_id", "9999999", "Pogrešno unesena vrijednost u polju SIFRA APOTEKE!", "DBESifApot"},
        {"zdrustanove_zdru_id", "0690501", nullptr, nullptr},
        {"lijecnici_lijec_id", "000000000", "Pogrešno unesena vrijednost u polju SIFRA LIJEČNIKA!", "DBESifLij"},
        {"lijecnici_lijec_id", "069050101", nullptr, nullptr},
        {"lijekovi_lij_id", "999", "Pogrešno unesena vrijednost u polju SIFRA LIJEKA!", "DBEdit11"},
        {"lijekovi_lij_id", "909", nullptr, nullptr},
        // leaving the medicine's code takes its prices again
        {"rec_cijenalij", "1000000000000,01", "Vrijednost u polju NABAVNA CIJENA je veća od dozvoljene", "DBEdit18"},
        // the whole price is the fund's: 2 × the price
        {"REC_PLACAZAVOD", "100", nullptr, nullptr},
        {"REC_PARTICIPACIJA", "0", nullptr, nullptr},
        {"REC_MARZA", "0", nullptr, nullptr},
        {"REC_POREZ", "0", nullptr, nullptr},
        {"rec_kol", "2", nullptr, nullptr},
        {"rec_cijenalij", "500000000000,05", "Vrijednost u polju CIJENA KOJU PLAĆA VOZ je veća od dozvoljene",
         "DBEdit18"},
        {"rec_kol", "1", "Dupli ključ kod unosa recepta !! ", nullptr},
    };
    for (const auto &k : koraci) {
        upisi(f, k.polje, k.vrijednost);
        if (!k.poruka)
            continue;
        EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), k.poruka);
        if (k.fokus) {
            EXPECT_EQ(f->ActiveControl(), f->Polje(k.fokus)) << k.poruka;
        }
        EXPECT_EQ(f->Stavke()->State(), dsInsert);
    }
    upisi(f, "rec_cijenalij", "1000000000000");
    upisi(f, "rec_broj", "R-3");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(findb::vrijednost("select rec_cijenalij || ' ' || rec_cijena from developer.recepti "
                                "where dokumenti_dok_id = 9813"),
              "1000000000000.0000 1000000000000.00");
}

}  // namespace
