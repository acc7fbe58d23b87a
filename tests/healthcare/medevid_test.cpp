// The medical-record lookups against the real schema: names by mode and language, prices and
// values, and whether an approval number is in use.
#include "../programdb/programdb.h"
#include "zdrdb.h"

#include "dataaccess/OciQuery.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/db/fields.h"
#include "platform/ui/app.h"

#include <gtest/gtest.h>

namespace {

// These tests call the medical-record lookup functions and open the queries of DMMedEvid directly,
// with no window involved, and compare the results with rows expected to be in the schema already.
// Before each test zdrdb::spoji runs, and afterwards the language goes back to -1, so a language
// chosen by one test does not reach the next. The lookups hand back results through reference
// parameters, so the tests reuse the same variables across calls to show that a miss overwrites
// what an earlier hit left there.
class MedEvid : public ::testing::Test {
protected:
    void SetUp() override { zdrdb::spoji(); }
    void TearDown() override { programdb::postaviJezik(-1); }
};

TEST_F(MedEvid, InactiveCodesAreNamedOnlyWhileBrowsing)
{
    using Naziv = void (*)(const String &, int, String &);
    // These three lookups share one signature (code, mode, name out), so a table can drive them;
    // the medicine lookup takes a second code and is called separately below.
    struct Slucaj {
        Naziv lookup;
        const char *sifra;
        const char *naziv;
    } slucajevi[] = {
        {VratiNazivBolesti, "Q99", "Bolest (B)"},
        {VratiImeLijecnika, "T00000001", "Dr. Ugašeni"},
        {VratiNazivUsluge, "T003", "Ukinuta (B)"},
    };
    for (const Slucaj &s : slucajevi) {
        String naziv;
        s.lookup(s.sifra, 1, naziv);
        EXPECT_EQ(naziv, String(s.naziv)) << s.sifra;
        // Mode 0 writes into the variable that mode 1 has just filled, so an empty result proves
        // the lookup clears the name on a miss.
        s.lookup(s.sifra, 0, naziv);
        EXPECT_EQ(naziv, String()) << s.sifra;
    }
    String lijek;
    VratiNazivLijeka("T01AA01", "001", 1, lijek);
    EXPECT_EQ(lijek, String("Zaštićeni"));
    VratiNazivLijeka("T01AA01", "001", 0, lijek);
    EXPECT_EQ(lijek, String());
}

TEST_F(MedEvid, InsuredPersonsOfEveryStatusAreFoundInEveryMode)
{
    for (int mod : {0, 1, 2, 4}) {
        String ime;
        VratiImeOsiguranika("0101990170000", mod, ime);
        EXPECT_EQ(ime, String("Babić  Ana")) << mod;
    }
}

TEST_F(MedEvid, CroatianOnlyForTheStoredLanguageOneServiceNameAlwaysBosnian)
{
    // Only language 1 gives the "(H)" names; 0, 2 and -1 all give the "(B)" ones.
    for (const auto &[jezik, bolest, usluga] :
         {std::tuple{1, "Bolest (H)", "Pregled (H)"}, std::tuple{0, "Bolest (B)", "Pregled (B)"},
          std::tuple{2, "Bolest (B)", "Pregled (B)"}, std::tuple{-1, "Bolest (B)", "Pregled (B)"}}) {
        programdb::postaviJezik(jezik);
        String naziv;
        VratiNazivBolesti("Q99", 1, naziv);
        EXPECT_EQ(naziv, String(bolest)) << jezik;
        double vrijednost = 0;
        VratiUsluguIVrijednost("T001", 0, naziv, vrijednost);
        EXPECT_EQ(naziv, String(usluga)) << jezik;
        EXPECT_DOUBLE_EQ(vrijednost, 6.0);  // 10 points at 0.60
        // The same code T001 stays "(B)" here even under language 1, where VratiUsluguIVrijednost
        // gives "(H)".
        VratiNazivUsluge("T001", 0, naziv);
        EXPECT_EQ(naziv, String("Pregled (B)")) << jezik;
    }
}

TEST_F(MedEvid, ServiceWithoutPointValueHasNoValueButKeepsItsName)
{
    // Both variables start with leftovers so that the checks show them being overwritten. Without
    // a point value this lookup returns no name either, while VratiNazivUsluge still finds one.
    String naziv = "staro";
    double vrijednost = 9;
    VratiUsluguIVrijednost("T002", 1, naziv, vrijednost);
    EXPECT_EQ(naziv, String());
    EXPECT_EQ(vrijednost, 0.0);
    VratiNazivUsluge("T002", 0, naziv);
    EXPECT_EQ(naziv, String("Bez boda (B)"));
}

TEST_F(MedEvid, MedicineDataWhileBrowsingAndZerosForAnUnknownOne)
{
    String naziv;
    double cijena, participacija, marza, porez, zavod;
    int kolicina;
    VratiPodatkeLijeka("T01AA01", "001", 1, naziv, cijena, participacija, marza, porez, zavod, kolicina);
    EXPECT_EQ(naziv, String("Zaštićeni"));
    EXPECT_DOUBLE_EQ(cijena, 12.5);
    EXPECT_DOUBLE_EQ(participacija, 2.5);
    EXPECT_DOUBLE_EQ(marza, 10);
    EXPECT_DOUBLE_EQ(porez, 17);
    EXPECT_DOUBLE_EQ(zavod, 80);
    EXPECT_EQ(kolicina, 3);
    // The first code is known and only the second is not, so both must match; all seven outputs
    // have to be reset from the previous call.
    VratiPodatkeLijeka("T01AA01", "999", 1, naziv, cijena, participacija, marza, porez, zavod, kolicina);
    EXPECT_EQ(naziv, String());
    EXPECT_EQ(cijena + participacija + marza + porez + zavod, 0.0);
    EXPECT_EQ(kolicina, 0);
}

TEST_F(MedEvid, ApprovalNumberOfACancelledItemCountsAsUsed)
{
    TOCIQuery *upit = DMMedEvid->QueryUpotrijPot;
    for (const auto &[broj, koristen] : {std::pair{"A-STORNO", true}, std::pair{"A-SLOBODAN", false}}) {
        // The query object is shared through the data module, so it is closed before its parameter
        // changes and again after reading. A returned row means the number is in use.
        upit->Close();
        upit->ParamByName("parUpu")->SetAsString(broj);
        upit->Open();
        EXPECT_EQ(!upit->Eof(), koristen) << broj;
        upit->Close();
    }
}

TEST_F(MedEvid, DirectlyOpenedQueriesRunOnTheSchema)
{
    // Rows are not examined here: opening without an error is the whole check.
    for (TOCIQuery *upit : {DMMedEvid->QueryVrstaPot, DMMedEvid->QueryVrsteOpstPot, DMMedEvid->QueryVrsteNovcanihPomoci,
                            DMMedEvid->QueryPregled}) {
        upit->Open();
        upit->Close();
    }
    for (auto [upit, vrijednost] :
         {std::pair{DMMedEvid->QueryPomagala, "1"}, std::pair{DMMedEvid->QueryVrstaNaknade, "1"},
          std::pair{DMMedEvid->QueryLijtim, "x"}, std::pair{DMMedEvid->QueryDrzave, "070"}}) {
        // Only the last parameter is given a value; any before it stay as they are.
        upit->Params()[upit->Params().Count() - 1]->SetAsString(vrijednost);
        upit->Open();
        upit->Close();
    }
}

}  // namespace
