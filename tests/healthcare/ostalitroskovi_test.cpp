// "Ostali troškovi" as a clerk works it: a payment saved with its key from the sequence and its
// stamps, the checks in their order with the amount's limit, the keys the amount takes, the
// entry page shown for Insert, an edit that keeps the key, and a duplicate key.
#include "prozor.h"
#include "zdrdb.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFinansije.h"
#include "healthcare/OstaliTroskovi.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

namespace {

using prozor::klik;
using prozor::poruke;

const char *const Osoba = "1505980170011";

const char *const Troskovi = R"(
    delete from developer.ostalitroskovi where tro_opis like 'T-%';
    insert into developer.ostalitroskovi (tro_id, osiguranici_osig_id, vrstetroskova_trov_id, tro_datum, tro_iznos,
                                          tro_opis, tro_status)
    values (99001, '1505980170011', 8, '2024-02-01', 45.50, 'T-putni', 1);)";

class OstaliTroskovi : public MaticniProzor {
protected:
    void SetUp() override
    {
        MaticniProzor::SetUp();
        zdrdb::baza().rows(Troskovi);
    }

    void TearDown() override
    {
        if (TOstTrosForm *f = NadjiFormu<TOstTrosForm>()) {
            if (troskovi()->State() != dsBrowse)
                troskovi()->Cancel();
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TOstTrosForm>(), nullptr) << "closing frees the window";
    }

    static TDataSet *troskovi() { return DMFinance->QueryOstTrosk; }

    static TOstTrosForm *otvori()
    {
        auto *f = PrikaziFormu<TOstTrosForm>("", true);
        testkit::pump();
        return f;
    }

    // A new payment that every check lets through, the Insert pressed on the grid's page.
    static void nova(TOstTrosForm *f, const char *opis)
    {
        f->PageControl1->SetActivePage(f->TabSheet2);
        klik(f->FSDBNavigator1, nbInsert);
        ASSERT_EQ(troskovi()->State(), dsInsert);
        EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1);
        f->JMBGOsiguranika->SetText(Osoba);
        f->DBESifVrst->SetText("8");
        troskovi()->FieldByName("TRO_DATUM")->SetAsDateTime(EncodeDate(2024, 3, 1));
        f->DBEIznos->SetText("10,5");
        troskovi()->FieldByName("tro_opis")->SetAsString(opis);
    }

    static std::string red(const char *opis)
    {
        return zdrdb::vrijednost(
            std::string("select tro_iznos || '/' || tro_status || '/' || korisnik || '/' || (tro_id is not null)"
                        " from developer.ostalitroskovi where tro_opis = '") +
            opis + "'");
    }
};

// Saved, a payment has a key, status 1 and the operator; an edit keeps its key; a key taken
// already is told.
TEST_F(OstaliTroskovi, APaymentIsSavedWithItsKeyAndAnEditKeepsIt)
{
    TOstTrosForm *f = otvori();
    EXPECT_EQ(f->Caption(), "Ostali troškovi");
    nova(f, "T-novi");
    EXPECT_EQ(f->Edit3->Text(), "Hadžić  Emir");
    EXPECT_EQ(f->Edit1->Text(), "Putni troškovi");
    testkit::screenshot(f, "ostali-troskovi");
    EXPECT_EQ(poruke([&] { klik(f->FSDBNavigator1, nbPost); }), std::vector<String>{});
    EXPECT_EQ(troskovi()->State(), dsBrowse);
    EXPECT_EQ(red("T-novi"), "10.50/1/OPERATER/true");
    const std::string kljuc =
        zdrdb::vrijednost("select tro_id from developer.ostalitroskovi where tro_opis = 'T-novi'");

    klik(f->FSDBNavigator1, nbEdit);
    f->DBEIznos->SetText("12");
    EXPECT_EQ(poruke([&] { klik(f->FSDBNavigator1, nbPost); }), std::vector<String>{});
    EXPECT_EQ(red("T-novi"), "12.00/1/OPERATER/true");
    EXPECT_EQ(zdrdb::vrijednost("select tro_id from developer.ostalitroskovi where tro_opis = 'T-novi'"), kljuc);

    // the sequence behind an existing key
    zdrdb::baza().rows("select setval('developer.s_ostalitroskovi', 99000)");
    f->OCISequence1->Invalidate();
    nova(f, "T-dupli");
    EXPECT_EQ(poruke([&] { klik(f->FSDBNavigator1, nbPost); }),
              std::vector<String>{"Dupli ključ kod unosa ostalih troškova !! "});
    EXPECT_EQ(troskovi()->State(), dsInsert);
}

// Any other refusal of the server is shown and logged; a new payment and an edited one stay as
// typed, and nothing is stored.
TEST_F(OstaliTroskovi, AnotherRefusalOfTheServerIsShownAndTheRowKeptAsTyped)
{
    TOstTrosForm *f = otvori();
    const auto snimi = [f] { klik(f->FSDBNavigator1, nbPost); };
    nova(f, "T-odbijen");
    prozor::odbijeno("developer.ostalitroskovi", snimi);
    EXPECT_EQ(troskovi()->State(), dsInsert);
    EXPECT_EQ(f->DBEIznos->Text(), "10,5");
    EXPECT_EQ(troskovi()->FieldByName("tro_opis")->AsString(), "T-odbijen");
    EXPECT_EQ(zdrdb::vrijednost("select count(*) from developer.ostalitroskovi where tro_opis = 'T-odbijen'"), "0");
    troskovi()->Cancel();

    ASSERT_TRUE(troskovi()->Locate("tro_opis", "T-putni", {}));
    klik(f->FSDBNavigator1, nbEdit);
    f->DBEIznos->SetText("99");
    prozor::odbijeno("developer.ostalitroskovi", snimi);
    EXPECT_EQ(troskovi()->State(), dsEdit);
    EXPECT_EQ(f->DBEIznos->Text(), "99");
    EXPECT_EQ(zdrdb::vrijednost("select tro_iznos from developer.ostalitroskovi where tro_opis = 'T-putni'"), "45.50");
}

// The first failing check is told and the row stays in entry; the amount's limit is exact.
TEST_F(OstaliTroskovi, TheChecksNameTheirFieldAndTheAmountHasALimit)
{
    TOstTrosForm *f = otvori();
    const struct {
        const char *slucaj;
        std::function<void(TOstTrosForm *)> promjena;
        String poruka;
    } slucajevi[] = {
        {"no person", [](TOstTrosForm *f) { f->JMBGOsiguranika->SetText(""); }, "Polje JMBG mora imati vrijednost!"},
        {"no kind", [](TOstTrosForm *f) { f->DBESifVrst->SetText(""); },
         "Polje ŠIFRA VRSTE TROŠKA mora imati vrijednost!"},
        {"no date", [](TOstTrosForm *) { troskovi()->FieldByName("TRO_DATUM")->Clear(); },
         "Polje DATUM ISPLATE mora imati vrijednost!"},
        {"no amount", [](TOstTrosForm *f) { f->DBEIznos->SetText(""); }, "Polje IZNOS NAKNADE mora imati vrijednost!"},
        {"unknown person", [](TOstTrosForm *f) { f->JMBGOsiguranika->SetText("9999999999999"); },
         "Greska - vrijednost u polju JMBG nije validna!"},
        {"unknown kind", [](TOstTrosForm *f) { f->DBESifVrst->SetText("999"); },
         "Greska - vrijednost u polju ŠIFRA VRSTE POMOĆI nije validna!"},
        {"a cent too much",
         [](TOstTrosForm *) { troskovi()->FieldByName("TRO_IZNOS")->SetAsString("1000000000000,01"); },
         "Vrijednost IZNOS NAKNADE je veća od dozvoljene!"},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        nova(f, "T-provjera");
        s.promjena(f);
        EXPECT_EQ(poruke([&] { klik(f->FSDBNavigator1, nbPost); }), std::vector<String>{s.poruka});
        EXPECT_EQ(troskovi()->State(), dsInsert);
        troskovi()->Cancel();
    }
    nova(f, "T-granica");
    troskovi()->FieldByName("TRO_IZNOS")->SetAsString("1000000000000");
    EXPECT_EQ(poruke([&] { klik(f->FSDBNavigator1, nbPost); }), std::vector<String>{});
    EXPECT_EQ(red("T-granica"), "1000000000000.00/1/OPERATER/true");
}

// The amount takes digits, the control keys and a single decimal comma.
TEST_F(OstaliTroskovi, TheAmountTakesDigitsAndOneComma)
{
    TOstTrosForm *f = otvori();
    klik(f->FSDBNavigator1, nbInsert);
    const struct {
        const char *tekst;
        char16_t znak;
        bool prima;
    } slucajevi[] = {
        {"12", u'3', true},  {"12", u',', true},  {"12,5", u',', false},
        {"12", u'a', false}, {"12", u'.', false}, {"12", u'\b', true},
    };
    for (const auto &s : slucajevi) {
        f->DBEIznos->SetText(s.tekst);
        char16_t znak = s.znak;
        f->DBEIznosKeyPress(f->DBEIznos, znak);
        EXPECT_EQ(znak != 0, s.prima) << s.tekst << " + " << char(s.znak);
    }
}

}  // namespace
