// The invoices of foreign institutions in their currency as a clerk works them: the header with
// its currency named by short code, its rate and its amount in KM computed again at every save,
// approval against the amount in the currency, and the items, each on an approval of kind AA or
// AG, with the amounts in the currency and in KM stored to the cent.
#include "stavke.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/DokumentDev.h"
#include "finance/DokumentDevDetas.h"
#include "finance/EntryPoints.h"
#include "finance/InoUputnice.h"
#include "finance/InoUputniceDetas.h"
#include "finance/PoslovniDokumenti.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Approvals for treatment abroad of both kinds, one of another kind; an invoice numbered
// "DUPLI", and an item whose fourth attribute is, are refused as duplicates.
const std::string DevizniPodaci = std::string(R"(
    insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,
      bolesti_bol_id, pot_status)
    values (9911, 'AA-1', '2024-02-01', 'AA', '1505980170011', 'A09', 1),
           (9912, 'AG-1', '2024-02-02', 'AG', '1505980170011', 'J18', 1),
           (9913, 'AB-9', '2024-02-03', 'AB', '1505980170011', 'A09', 1);)") +
                                  dupliKljuc("dokumenti", "dok_broj") + dupliKljuc("inouputnice", "atribut4");

// A saved invoice of Medicus in euros at the rate, with items of the given amounts in euros.
void fakturaDev(int id, const char *iznosDev, const char *kurs, const std::vector<const char *> &stavke = {})
{
    findb::baza().rows(std::string("insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, "
                                   "orgjedinice_org_id, komitenti_kom_id, valute_val_id, dok_kurs, dok_iznosdev, "
                                   "dok_likvidiran, dok_storno) values (") +
                       std::to_string(id) + ", 'INO-" + std::to_string(id) + "', 'BF', '2024-03-05', '10902', " +
                       "'K0004', 1, " + kurs + ", " + iznosDev + ", 0, 'N')");
    int redni = 0;
    for (const char *stavka : stavke)
        findb::baza().rows("insert into developer.inouputnice (upu_id, dokumenti_dok_id, upu_iznosdev, upu_kurs, "
                           "upu_placazavod, upu_storno) values (" +
                           std::to_string(id * 10 + ++redni) + ", " + std::to_string(id) + ", " + stavka + ", " + kurs +
                           ", " + stavka + " * " + kurs + ", 'N')");
}

class Devizne : public StavkeTest {
protected:
    static void SetUpTestSuite()
    {
        findb::spoji();
        findb::prozori();
        RegisterFinanceEntryPoints();
        findb::baza().rows(DevizniPodaci);
    }
    void TearDown() override
    {
        if (auto *z = NadjiFormu<TDokumentDevForm>())
            z->Zaglavlje()->Cancel();
        StavkeTest::TearDown();
    }

    static TDokumentDevForm *zaglavlje(int naDokumentu = 0)
    {
        auto *f = PrikaziFormu<TDokumentDevForm>("", false);
        testkit::pump();
        if (naDokumentu) {
            EXPECT_TRUE(f->Zaglavlje()->Locate("dok_id", naDokumentu, {})) << naDokumentu;
        }
        return f;
    }
    static TInoUputniceForm *stavke(int dokument)
    {
        return StavkeTest::stavke<TDokumentDevForm, TInoUputniceForm>(dokument);
    }
    static std::string dokument(int id, const char *kolone)
    {
        return findb::vrijednost(std::string("select ") + kolone +
                                 " from developer.dokumenti where dok_id = " + std::to_string(id));
    }
    static std::string stavkeDokumenta(int id, const char *kolone)
    {
        return findb::vrijednost(
            std::string("select string_agg(") + kolone +
            ", ', ' order by upu_id) from developer.inouputnice where dokumenti_dok_id = " + std::to_string(id));
    }
    static int brojProzoraStavki()
    {
        int n = 0;
        for (int i = 0; i < Screen->FormCount(); ++i)
            n += dynamic_cast<TInoUputniceForm *>(Screen->Forms(i)) != nullptr;
        return n;
    }
};

// The checks in their order: the currency is the one a short code names, not the text typed;
// the rate is needed; the amount in KM is the amount times the rate to the cent, computed at
// every save; the limit 10^12 passes, a unit over it does not; a duplicate number is told.
TEST_F(Devizne, HeaderNeedsACurrencyAndARateAndComputesKMAtEverySave)
{
    TDokumentDevForm *f = zaglavlje();
    TDataSet *z = f->Zaglavlje();
    pritisni(f, nbInsert);
    EXPECT_EQ(z->FieldByName("vrstedok_dokv_id")->AsString(), String("BF"));
    EXPECT_FALSE(f->DBESkrnVal->ReadOnly());
    f->DBEdit3->Field()->SetAsString("INO-NOVA");
    f->DBEDatDok->GetField()->SetAsString("10.03.2024");
    f->DBESifZdru->Field()->SetAsString("K0004");
    EXPECT_EQ(f->Edit2->Text(), String("Medicus"));
    f->DBEdit15->Field()->SetAsString("100,5");

    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Polje VALUTA mora imati vrijednost!");
    EXPECT_EQ(f->ActiveControl(), f->DBESkrnVal);
    f->DBESkrnVal->SetText("XYZ");  // no currency has it
    EXPECT_TRUE(z->FieldByName("valute_val_id")->IsNull());
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Polje VALUTA mora imati vrijednost!");
    f->DBESkrnVal->SetText("EUR");
    EXPECT_EQ(z->FieldByName("valute_val_id")->AsInteger(), 1);
    EXPECT_EQ(f->EditValuta->Text(), String("Euro"));
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Polje KURS mora imati vrijednost!");
    EXPECT_EQ(f->ActiveControl(), f->DBEKurs);

    f->DBEKurs->Field()->SetAsString("1");
    f->DBEdit15->Field()->SetAsString("1000000000001");
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Vrijednost iznosa fakture je veća od dozvoljene!");
    EXPECT_EQ(f->ActiveControl(), f->DBEdit15);
    f->DBEdit15->Field()->SetAsString("1000000000000");
    f->DBEdit3->Field()->SetAsString("DUPLI");
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Dupli ključ za fakturu !! ");
    EXPECT_EQ(z->State(), dsInsert);

    f->DBEdit3->Field()->SetAsString("INO-NOVA");
    f->DBEdit15->Field()->SetAsString("100,5");
    f->DBEKurs->Field()->SetAsString("1,95583");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    ASSERT_EQ(z->State(), dsBrowse);
    EXPECT_TRUE(f->DBESkrnVal->ReadOnly());
    const int id = z->FieldByName("dok_id")->AsInteger();
    EXPECT_EQ(dokument(id, "valute_val_id || ' ' || dok_kurs || ' ' || dok_iznosdev || ' ' || dok_iznos || ' ' || "
                           "korisnik"),
              "1 1.955830 100.50 196.56 OPERATER");
    testkit::screenshot(f, "faktura_BF");

    // A save of another field computes the amount in KM again.
    findb::baza().rows("update developer.dokumenti set dok_iznos = 0 where dok_id = " + std::to_string(id));
    pritisni(f, nbRefresh);
    EXPECT_EQ(z->FieldByName("dok_iznos")->AsFloat(), 0);
    pritisni(f, nbEdit);
    z->FieldByName("dok_opis")->SetAsString("samo opis");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(dokument(id, "dok_iznos || ' ' || dok_opis"), "196.56 samo opis");

    // A short code made unknown leaves the header without a currency, and Escape empties it.
    pritisni(f, nbEdit);
    f->DBESkrnVal->SetText("EU");
    EXPECT_TRUE(z->FieldByName("valute_val_id")->IsNull());
    EXPECT_EQ(f->DBESkrnVal->Text(), String());
    f->DBESkrnVal->SetText("USD");
    EXPECT_EQ(z->FieldByName("valute_val_id")->AsInteger(), 2);
    WORD escape = VK_ESCAPE;
    f->DBESkrnVal->OnKeyDown(f->DBESkrnVal, escape, {});
    EXPECT_TRUE(z->FieldByName("valute_val_id")->IsNull());
    pritisni(f, nbCancel);
    EXPECT_EQ(f->DBESkrnVal->Text(), String("EUR"));
}

// Approval: nothing without items, only a fresh read when the items miss the amount by a cent,
// approved when they meet it; approved, the header is not changed or deleted but a new one may be
// inserted; cancellation marks the items and needs approval first. A saved header's new rate
// leaves its items as they are.
TEST_F(Devizne, ApprovalAgainstTheAmountInTheCurrency)
{
    fakturaDev(7401, "10", "1.5");
    fakturaDev(7402, "100.01", "1.5", {"60", "40"});
    fakturaDev(7403, "100", "1.5", {"60", "40"});
    TDokumentDevForm *f = zaglavlje(7401);
    TDataSet *z = f->Zaglavlje();
    EXPECT_TRUE(tiho([&] { testkit::click(f->Button1); }));
    EXPECT_TRUE(tiho([&] { testkit::click(f->BBStorno); }));
    EXPECT_EQ(dokument(7401, "dok_likvidiran || dok_storno"), "0N");

    ASSERT_TRUE(z->Locate("dok_id", 7402, {}));
    EXPECT_EQ(f->DBEdit6->Text(), String("100"));
    findb::baza().rows("update developer.dokumenti set dok_opis = 'promijenjen' where dok_id = 7402");
    EXPECT_TRUE(tiho([&] { testkit::click(f->Button1); }));
    EXPECT_FALSE(f->DBCBLikvidiran->Checked());
    EXPECT_EQ(z->FieldByName("dok_opis")->AsString(), String("promijenjen"));

    ASSERT_TRUE(z->Locate("dok_id", 7403, {}));
    pritisni(f, nbEdit);
    z->FieldByName("dok_kurs")->SetAsString("2");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(dokument(7403, "dok_iznos"), "200.00");
    EXPECT_EQ(stavkeDokumenta(7403, "upu_kurs || ' ' || upu_placazavod"), "1.500000 90.00, 1.500000 60.00");

    EXPECT_TRUE(tiho([&] { testkit::click(f->Button1); }));
    EXPECT_TRUE(f->DBCBLikvidiran->Checked());
    for (TNavigateBtn dugme : {nbEdit, nbDelete}) {
        EXPECT_EQ(poruka([&] { pritisni(f, dugme); }), PorukaLikvidiranDokument);
        EXPECT_EQ(z->State(), dsBrowse);
    }
    EXPECT_TRUE(tiho([&] { pritisni(f, nbInsert); }));
    EXPECT_EQ(z->State(), dsInsert);
    pritisni(f, nbCancel);
    ASSERT_TRUE(z->Locate("dok_id", 7403, {}));
    EXPECT_TRUE(tiho([&] { testkit::click(f->BBStorno); }));
    EXPECT_EQ(dokument(7403, "dok_likvidiran || dok_storno") + ":" + stavkeDokumenta(7403, "upu_storno"), "1Y:Y, Y");
}

// A new item is a medicine in the invoice's currency and rate; an approval of kind AA or AG
// gives it the date of issue, the person, the diagnosis and one unit, one of another kind is
// refused. The amounts follow the typing unrounded and are stored to the cent, rounded by Post
// and by the column on the fast entry; a product 0 is stored as 0,00.
TEST_F(Devizne, ItemsTakeTheirApprovalAndStoreTheAmountsToTheCent)
{
    fakturaDev(7411, "100", "1.5");
    TInoUputniceForm *f = stavke(7411);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Valuta, 1);
    EXPECT_EQ(f->Kurs(), 1.5);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(f->CBUslLij->Text(), String("2. Lijek"));
    EXPECT_EQ(odsjeceniNatpisi(f), std::vector<std::string>{}) << "the fund's unit price's caption is long";
    EXPECT_EQ(s->FieldByName("upu_vrsta")->AsInteger(), 1);
    EXPECT_TRUE(f->Polje("DBELijAtc")->Enabled());
    EXPECT_FALSE(f->Polje("DBEUslugaId")->Enabled());
    EXPECT_EQ(polje(f, "DBEZdrU") + " " + naziv(f, "Edit2"), "K0004 Medicus");
    EXPECT_EQ(naziv(f, "Edit1"), "Područni ured Novi Grad");

    upisi(f, "upu_potbroj", "AB-9");
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Uputnica sa brojem AB-9 ne postoji!");
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBEBrPotvrde"));
    upisi(f, "upu_potbroj", "AG-1");
    EXPECT_EQ(polje(f, "DBEDatIzda") + " " + polje(f, "DBESifOsig") + " " + polje(f, "DBEDIT9") + " " +
                  polje(f, "DBEKolicina"),
              "02.02.2024 1505980170011 J18 1");
    upisi(f, "upu_potbroj", "AA-1");
    EXPECT_EQ(polje(f, "DBEDatIzda") + " " + polje(f, "DBEDIT9"), "01.02.2024 A09");
    EXPECT_EQ(naziv(f, "Edit3"), "Hadžić  Emir");

    vrsta(f, 0);
    EXPECT_TRUE(s->FieldByName("lijekovi_atcid")->IsNull());
    EXPECT_EQ(s->FieldByName("upu_vrsta")->AsInteger(), 0);
    upisi(f, "upu_pocdatum", "04.03.2024");
    upisi(f, "upu_kol", "3");
    f->Polje("DBEUcesce")->SetText("2,25");
    EXPECT_DOUBLE_EQ(s->FieldByName("upu_iznosdev")->AsFloat(), 6.75);
    EXPECT_DOUBLE_EQ(s->FieldByName("upu_placazavod")->AsFloat(), 10.125);
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(s->State(), dsBrowse);

    // the same by the fast entry, which starts the next item
    pritisni(f, nbInsert);
    upisi(f, "upu_potbroj", "AA-1");
    upisi(f, "upu_kol", "3");
    upisi(f, "upu_participacija", "2,25");
    EXPECT_TRUE(tiho([&] { izadji(f, "DBEIznos"); }));
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(f->CBUslLij->Text(), String("2. Lijek"));
    EXPECT_EQ(s->FieldByName("valute_val_id")->AsInteger(), 1);
    upisi(f, "upu_potbroj", "AA-1");
    upisi(f, "upu_kol", "0");
    testkit::screenshot(f, "ino_uputnice");
    EXPECT_TRUE(tiho([&] { izadji(f, "DBEIznos"); }));
    testkit::click(f->Button1);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(stavkeDokumenta(7411, "upu_vrsta || ' ' || upu_potbroj || ' ' || upu_kol::int || 'x' || "
                                    "coalesce(upu_participacija, 0)::numeric(8,2) || '=' || upu_iznosdev || ' ' || "
                                    "upu_placazavod || ' ' || upu_kurs || ' ' || valute_val_id || ' ' || "
                                    "komitenti_kom_id || ' ' || upu_status || ' ' || korisnik"),
              "0 AA-1 3x2.25=6.75 10.13 1.500000 1 K0004 1 OPERATER, "
              "1 AA-1 3x2.25=6.75 10.13 1.500000 1 K0004 1 OPERATER, "
              "1 AA-1 0x0.00=0.00 0.00 1.500000 1 K0004 1 OPERATER");
    EXPECT_EQ(f->DBEdit11->Text(), String("13,5"));
}

// The amount in KM shows whole while the clerk types, longer than he may type it. Post and the
// fast entry store it alike: the item's rate times its unrounded amount in the currency, rounded
// once to the cent, a half away from zero. Post computes the amount in the currency again from
// the quantity and the unit price; the fast entry keeps one the clerk typed over the product, and
// multiplies that.
TEST_F(Devizne, PostAndTheFastEntryStoreTheAmountInKMRoundedOnce)
{
    const struct {
        int dokument;
        const char *kurs, *kolicina, *ucesce, *iznos;
        const char *prikazano;          // "Cijena (KM)" before the save (the rate a six-byte real)
        const char *brzo, *naPrihvati;  // amounts in the currency and in KM stored
    } slucajevi[] = {
        {7427, "1.95583", "1", "10,125", nullptr, "19,802778750008", "10.13 19.80", "10.13 19.80"},
        {7428, "2", "1", "0,125", nullptr, "0,25", "0.13 0.25", "0.13 0.25"},
        {7429, "1.5", "3", "2,25", nullptr, "10,125", "6.75 10.13", "6.75 10.13"},
        {7430, "2", "1", "2,25", "7", "4,5", "7.00 14.00", "2.25 4.50"},
    };
    for (const auto &c : slucajevi)
        fakturaDev(c.dokument, "100", c.kurs);
    for (const auto &c : slucajevi) {
        SCOPED_TRACE(c.dokument);
        TInoUputniceForm *f = stavke(c.dokument);
        ASSERT_TRUE(f);
        const auto stavka = [&] {
            upisi(f, "upu_potbroj", "AA-1");
            f->Polje("DBEKolicina")->SetText(c.kolicina);
            f->Polje("DBEUcesce")->SetText(c.ucesce);
            if (c.iznos)
                f->Polje("DBEIznos")->SetText(c.iznos);
        };
        pritisni(f, nbInsert);
        stavka();
        EXPECT_EQ(polje(f, "DBECijena"), c.prikazano);
        EXPECT_TRUE(tiho([&] { izadji(f, "DBEIznos"); }));
        ASSERT_EQ(f->Stavke()->State(), dsInsert) << "the next item";
        stavka();
        EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
        EXPECT_EQ(stavkeDokumenta(c.dokument, "upu_iznosdev || ' ' || upu_placazavod"),
                  std::string(c.brzo) + ", " + c.naPrihvati);
        f->Close();
        testkit::pump();
    }
}

// The limits of 100 000 000 (the limit itself passes), the warning of a negative quantity, a
// duplicate item; a saved item put into edit keeps its quantity while its approval stays.
TEST_F(Devizne, ItemLimitsWarningsDuplicateAndEdit)
{
    fakturaDev(7421, "100", "1");
    TInoUputniceForm *f = stavke(7421);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    upisi(f, "upu_potbroj", "AA-1");
    EXPECT_EQ(poruka([&] { f->Polje("DBEKolicina")->SetText("-1"); }), "Količina ne smije biti manja od 0!");
    upisi(f, "upu_kol", "1");
    upisi(f, "upu_participacija", "100000001");
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Vrijednost u polju UČEŠĆE je veća od dozvoljene");
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBEUcesce"));
    upisi(f, "upu_participacija", "100000000");
    upisi(f, "atribut4", "DUPLI");
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Dupli ključ kod unosa ino uputnice !! ");
    EXPECT_EQ(s->State(), dsInsert);
    upisi(f, "atribut4", "");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(stavkeDokumenta(7421, "upu_iznosdev || ' ' || upu_placazavod"), "100000000.00 100000000.00");

    pritisni(f, nbEdit);
    upisi(f, "upu_participacija", "10");
    upisi(f, "upu_kol", "2");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    pritisni(f, nbEdit);
    EXPECT_EQ(polje(f, "DBEKolicina"), "2");
    pritisni(f, nbCancel);
}

// A saved item keeps its quantity and its approval's date when it is put into edit and saved,
// whether the clerk came to it from another item or the window was opened on it; a number he
// types again gives the approval's.
TEST_F(Devizne, ASavedItemKeepsItsValuesHoweverTheClerkCameToIt)
{
    fakturaDev(7423, "100", "1", {"30", "40"});
    findb::baza().rows("update developer.inouputnice set upu_potbroj = 'AA-1', upu_izdavdatum = '2024-01-15', "
                       "upu_kol = 3, upu_participacija = 10 where upu_id = 74231");
    const auto stavka = [] {
        return findb::vrijednost(
            "select upu_kol::int || ' ' || to_char(upu_izdavdatum, 'DD.MM.YYYY') || ' ' || upu_iznosdev "
            "from developer.inouputnice where upu_id = 74231");
    };
    const auto izmijeni = [&](TInoUputniceForm *f) {
        pritisni(f, nbEdit);
        EXPECT_EQ(polje(f, "DBEKolicina") + " " + polje(f, "DBEDatIzda"), "3 15.01.2024");
        EXPECT_TRUE(tiho([f] { pritisni(f, nbPost); }));
        EXPECT_EQ(stavka(), "3 15.01.2024 30.00");
    };
    TInoUputniceForm *f = stavke(7423);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    ASSERT_TRUE(s->Locate("upu_id", 74232, {}));
    pritisni(f, nbFirst);
    if (s->FieldByName("upu_id")->AsInteger() != 74231)
        pritisni(f, nbNext);
    ASSERT_EQ(s->FieldByName("upu_id")->AsInteger(), 74231);
    izmijeni(f);
    f->Close();
    testkit::pump();

    // the window opened again on the item, which is the current one
    ASSERT_TRUE(s->Locate("upu_id", 74231, {}));
    testkit::click(NadjiFormu<TDokumentDevForm>()->Button5);
    testkit::pump();
    f = NadjiFormu<TInoUputniceForm>();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Stavke()->FieldByName("upu_id")->AsInteger(), 74231);
    izmijeni(f);

    pritisni(f, nbEdit);
    upisi(f, "upu_potbroj", "AG-1");
    upisi(f, "upu_potbroj", "AA-1");
    EXPECT_EQ(polje(f, "DBEKolicina") + " " + polje(f, "DBEDatIzda"), "1 01.02.2024");
    pritisni(f, nbCancel);
}

// A value the quantity cannot take, typed as the clerk types it, is told by the caption of the
// field he is in; the amounts go on from what the item holds, and Post saves nothing until he
// types a number.
TEST_F(Devizne, AValueItsFieldRefusesIsToldByTheFieldsCaptionAndNotSaved)
{
    fakturaDev(7425, "100", "2");
    TInoUputniceForm *f = stavke(7425);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    upisi(f, "upu_potbroj", "AA-1");
    upisi(f, "upu_participacija", "3");
    TCustomEdit *kolicina = f->Polje("DBEKolicina");
    kolicina->SetFocus();
    kolicina->SelectAll();
    testkit::pump();
    const std::string pogresno = "Pogrešno unesena vrijednost u polju KOLIČINA!";
    EXPECT_EQ(poruke([] { testkit::typeText(","); }, 1), std::vector<std::string>{pogresno});
    EXPECT_EQ(s->FieldByName("upu_kol")->AsInteger(), 1) << "the item keeps what the approval gave it";
    EXPECT_DOUBLE_EQ(s->FieldByName("upu_placazavod")->AsFloat(), 6);
    EXPECT_EQ(poruke([&] { pritisni(f, nbPost); }, 1), std::vector<std::string>{pogresno});
    EXPECT_EQ(s->State(), dsInsert);
    EXPECT_EQ(findb::vrijednost("select count(*) from developer.inouputnice where dokumenti_dok_id = 7425"), "0");

    kolicina->SelectAll();
    testkit::typeText("4");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(stavkeDokumenta(7425, "upu_kol::int || ' ' || upu_iznosdev || ' ' || upu_placazavod"), "4 12.00 24.00");
}

// Every "Unos stavki" opens a window of its own, which keeps writing to its document after the
// header moved to another; closing the header closes them all.
TEST_F(Devizne, ItemWindowsKeepTheirDocumentAndCloseWithTheHeader)
{
    fakturaDev(7431, "10", "1.5");
    fakturaDev(7432, "10", "2");
    TInoUputniceForm *prva = stavke(7431);
    ASSERT_TRUE(prva);
    auto *z = NadjiFormu<TDokumentDevForm>();
    ASSERT_TRUE(z->Zaglavlje()->Locate("dok_id", 7432, {}));
    testkit::click(z->Button5);
    testkit::pump();
    EXPECT_EQ(brojProzoraStavki(), 2);

    pritisni(prva, nbInsert);
    upisi(prva, "upu_potbroj", "AA-1");
    upisi(prva, "upu_participacija", "2");
    EXPECT_TRUE(tiho([&] { pritisni(prva, nbPost); }));
    EXPECT_EQ(stavkeDokumenta(7431, "upu_kurs || ' ' || upu_placazavod"), "1.500000 3.00");
    EXPECT_EQ(findb::vrijednost("select count(*) from developer.inouputnice where dokumenti_dok_id = 7432"), "0");

    z->Close();
    testkit::pump();
    EXPECT_EQ(brojProzoraStavki(), 0);
}

// --- the detached workers' and the children's invoices ---------------------------------------------

// A saved invoice of the kind in euros at the rate, with items of the given amounts in euros.
void fakturaVrste(int id, const char *vrsta, const char *kurs, const std::vector<const char *> &stavke)
{
    fakturaDev(id, "100", kurs, stavke);
    findb::baza().rows(std::string("update developer.dokumenti set vrstedok_dokv_id = '") + vrsta +
                       "' where dok_id = " + std::to_string(id));
}

// The detached workers' window is reached by its class, as its hidden menu item would reach it.
// A saved header's new rate and client reach its items once, when it is saved: each item takes
// the rate and the currency, its amount in KM to the cent; Cancel leaves them, and a rate that is
// no number changes nothing. There is no limit on the amounts.
TEST_F(Devizne, DetachedWorkersHeaderPassesItsRateAndClientToItsItemsWhenSaved)
{
    fakturaVrste(7441, "BH", "1.95", {"10.01", "20"});
    fakturaVrste(7442, "BH", "1.95", {"5"});
    auto *f = PrikaziFormu<TDokumentDev_DetasForm>("", false);
    testkit::pump();
    TDataSet *z = f->Zaglavlje();
    ASSERT_TRUE(z->Locate("dok_id", 7441, {}));
    const auto stavke = [] {
        return findb::vrijednost(
            "select string_agg(dokumenti_dok_id || ':' || coalesce(valute_val_id::text, '-') || ' ' || upu_kurs || ' ' || "
            "upu_placazavod || ' ' || komitenti_kom_id, ', ' order by upu_id) from "
            "developer.inouputnice where dokumenti_dok_id in (7441, 7442)");
    };
    findb::baza().rows(
        "update developer.inouputnice set komitenti_kom_id = 'K0004' where dokumenti_dok_id in (7441, 7442)");
    const std::string prije = stavke();

    pritisni(f, nbEdit);
    f->DBEKurs->Field()->SetAsString("2");
    pritisni(f, nbCancel);
    EXPECT_EQ(stavke(), prije);

    pritisni(f, nbEdit);
    f->DBEKurs->SetText("0--");
    EXPECT_NE(poruka([&] { pritisni(f, nbPost); }), "");
    EXPECT_EQ(z->State(), dsEdit);
    EXPECT_EQ(stavke(), prije);
    pritisni(f, nbCancel);

    pritisni(f, nbEdit);
    f->DBEKurs->Field()->SetAsString("2");
    f->DBESkrnVal->SetText("USD");
    f->DBESifZdru->Field()->SetAsString("K0003");  // a client whose code the statement once spliced
    f->DBEKursPlacanja->Field()->SetAsString("1,96");
    f->DBEdit15->Field()->SetAsString("1000000000001");
    testkit::screenshot(f, "faktura_BH");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(z->State(), dsBrowse);
    EXPECT_EQ(stavke(), "7441:2 2.000000 20.02 K0003, 7441:2 2.000000 40.00 K0003, 7442:- 1.950000 9.75 K0004");
    EXPECT_EQ(dokument(7441, "dok_iznosdev || ' ' || atribut3"), "1000000000001.00 1,96");

    // a client whose code holds an apostrophe moves this document's items only
    findb::baza().rows(
        "insert into developer.komitenti (kom_id, kom_opis, kom_status) values ('K''7441', 'D''Arc', '1')");
    pritisni(f, nbEdit);
    f->DBESifZdru->Field()->SetAsString("K'7441");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(stavke(), "7441:2 2.000000 20.02 K'7441, 7441:2 2.000000 40.00 K'7441, 7442:- 1.950000 9.75 K0004");
}

// A detached worker's new item is an accepted service at its header's rate to six decimals; the
// rate typed gives the amounts; with no status the item is refused naming it.
TEST_F(Devizne, DetachedWorkersItemHasAStatusAndARateOfItsOwn)
{
    fakturaVrste(7451, "BH", "1.955831234", {});
    auto *f = StavkeTest::stavke<TDokumentDev_DetasForm, TInoUputnice_DetasForm>(7451);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    EXPECT_EQ(f->CBUslLij->Text(), String("1. Usluga "));
    EXPECT_EQ(f->CBUslLij->Items()->Count(), 1);
    EXPECT_EQ(s->FieldByName("upu_status")->AsString(), String("0"));
    EXPECT_EQ(s->FieldByName("upu_vrsta")->AsInteger(), 0);
    EXPECT_NEAR(s->FieldByName("upu_kurs")->AsFloat(), 1.955831, 1e-9);
    EXPECT_EQ(polje(f, "DBEKurs"), "1,955831");
    upisi(f, "upu_kol", "2");
    upisi(f, "upu_participacija", "10");
    f->Polje("DBEKurs")->SetText("2,5");
    EXPECT_DOUBLE_EQ(s->FieldByName("upu_placazavod")->AsFloat(), 50);
    s->FieldByName("upu_status")->Clear();
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Polje STATUS PLAĆANJA mora imati vrijednost!");
    s->FieldByName("upu_status")->SetAsString("2");
    testkit::screenshot(f, "ino_uputnice_BH");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(stavkeDokumenta(7451, "upu_status || ' ' || upu_kurs || ' ' || upu_iznosdev || ' ' || upu_placazavod"),
              "2 2.500000 20.00 50.00");
}

// A child's item takes the child, the diagnosis and both dates from an approval of any kind, its
// quantity as typed; an unknown number is refused; the fast entry saves it and starts the next.
// Closing the header closes the item window, which asks about the item being entered.
TEST_F(Devizne, ChildrensItemTakesAnyApprovalAndClosesWithItsHeader)
{
    fakturaVrste(7461, "BI", "2", {});
    auto *f = StavkeTest::stavke<TdokumentDev_DjecaForm, TInoUputnice_DjecaForm>(7461);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    upisi(f, "upu_kol", "3");
    upisi(f, "upu_potbroj", "NEMA");
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Uputnica sa brojem NEMA ne postoji!");
    upisi(f, "upu_potbroj", "AB-9");
    EXPECT_EQ(polje(f, "DBESifOsig") + " " + polje(f, "DBEDIT9") + " " + polje(f, "DBDateEdit1") + " " +
                  polje(f, "DBEDatIzda") + " " + polje(f, "DBEKolicina"),
              "1505980170011 A09 03.02.2024 03.02.2024 3");
    upisi(f, "upu_participacija", "1,5");
    testkit::screenshot(f, "ino_uputnice_BI");
    EXPECT_TRUE(tiho([&] { izadji(f, "DBEIznos"); }));
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(s->FieldByName("upu_status")->AsString(), String("0"));
    upisi(f, "upu_potbroj", "AA-1");
    EXPECT_EQ(poruka([&] { NadjiFormu<TdokumentDev_DjecaForm>()->Close(); }, mrNo),
              "Da li želite potvrditi zadnje promjene");
    testkit::pump();
    EXPECT_EQ(brojProzoraStavki(), 0);
    EXPECT_EQ(stavkeDokumenta(7461, "upu_potbroj || ' ' || upu_iznosdev || ' ' || upu_placazavod"), "AB-9 4.50 9.00");
}

}  // namespace
