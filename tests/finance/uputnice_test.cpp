// The items of institution invoices as a clerk enters them from the invoice's "&Unos stavki":
// row after row by the fast entry with what carries over, the prices of services and medicines
// exact to the cent, the checks and their words, the navigator's rules on a saved or approved
// invoice, the question on closing, and the other canton's items naming their approval.
#include "stavke.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/EntryPoints.h"
#include "finance/IznosiStavki.h"
#include "finance/UlazneFakture.h"
#include "finance/Uputnice.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Doctors of the fixture's institution (one no longer active), the services whose price is
// carried over, a medicine with its margin, tax and the fund's share, and approvals of the
// other canton's kind and of another kind.
const char *const PodaciStavki = R"(
    insert into developer.lijecnici (lijec_id, lijec_status, lijec_imeprezime, zdrustanove_zdru_id)
    values ('069120101', '1', 'Amra Kovač', '0691201'), ('069120102', '0', 'Stari Ljekar', '0691201');
    insert into developer.zdrusluge (zdrusl_id, zdrusl_nazivb, zdrusl_nazivh, zdrusl_grupa, zdrusl_brbodova,
      bodovi_bod_id, zdrusl_status)
    values ('7013', 'Sanitetski prevoz', 'Sanitetski prevoz', 7, 25, '5', '1'),
           ('7011', 'Kućna njega', 'Kućna njega', 7, 30, '1', '1');
    insert into developer.lijekovi (lij_atcid, lij_id, lij_nazivg, lij_nazivz, lij_cijena, lij_marza, lij_porez,
      lij_participacija, lij_placazavod, lij_status)
    values ('J01CA04', '009', 'Amoksicilin', 'Amoksil kapsule', 10, 10, 17, 2, 80, '1');
    insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,
      bolesti_bol_id, pot_status)
    values (9901, 'AJ-1', '2024-02-01', 'AJ', '1505980170011', 'A09', 1),
           (9902, 'AC-1', '2024-02-01', 'AC', '1505980170011', 'A09', 1);)";

void fakturaUputnica(int id, const char *vrsta, const char *iznos, const std::vector<const char *> &stavke = {})
{
    faktura(id, vrsta, iznos, "0691201");
    int redni = 0;
    for (const char *stavka : stavke)
        findb::baza().rows("insert into developer.uputnice (upu_id, dokumenti_dok_id, upu_vrsta, upu_placazavod, "
                           "upu_storno) values (" +
                           std::to_string(id * 10 + ++redni) + ", " + std::to_string(id) + ", 0, " + stavka + ", 'N')");
}

class Uputnice : public StavkeTest {
protected:
    static void SetUpTestSuite()
    {
        findb::spoji();
        findb::prozori();
        RegisterFinanceEntryPoints();
        findb::baza().rows(PodaciStavki + dupliKljuc("uputnice", "upu_potbroj"));
    }
    static TUputniceForm *uputnice(int dokument) { return stavke<TFaktZdrUstaForm, TUputniceForm>(dokument); }
    // A new item of the service, typed as far as the service: a day, the person and a diagnosis.
    static void novaUsluga(TUputniceForm *f, const char *usluga)
    {
        pritisni(f, nbInsert);
        vrsta(f, 0);
        upisi(f, "upu_pocdatum", "04.03.2024");
        upisi(f, "osiguranici_osig_id", "1505980170011");
        upisi(f, "bolesti_bol_id", "A09");
        upisi(f, "zdrusluge_usl_id", usluga);
    }
};

TEST(IznosiStavki, PricesToFourDecimalsAndTheFundsAmountToTheCent)
{
    EXPECT_EQ(CijenaLijeka(10, 10, 17), Currency(12.87));
    EXPECT_EQ(UdioZavoda(80, Currency(12.87) - Currency(2)), Currency(8.696));
    EXPECT_EQ(UdioZavoda(80, Currency(12.87)), Currency(10.296));
    EXPECT_EQ(PlacaZavod(3, 1.10), Currency(3.30));
    EXPECT_EQ(PlacaZavod(3, 8.696), Currency(26.09));  // 26,088
    EXPECT_EQ(PlacaZavod(1, 0.005), Currency(0.01));   // a half goes up
    EXPECT_EQ(PlacaZavod(0.333, 3), Currency(1.00));   // 0,999
}

TEST(IznosiStavki, AmountsTakeDigitsMinusOneCommaAndControlKeys)
{
    for (const auto &[tekst, znak, prolazi] : {std::tuple{"12", u'5', true},
                                               {"12", u'\b', true},
                                               {"12", u'\t', true},
                                               {"12", u'-', true},
                                               {"12", u',', true},
                                               {"12,5", u',', false},
                                               {"12", u'a', false},
                                               {"12", u'.', false}}) {
        EXPECT_EQ(KljucPolja(TTipke::Iznos, tekst, znak) != 0, prolazi) << tekst << " " << char(znak);
    }
}

// A price the clerk typed stays while he passes through the service's code again, and when the
// saved item is edited; another service brings its own price.
TEST_F(Uputnice, PricesFollowOnlyAnotherService)
{
    fakturaUputnica(9791, "BB", "500");
    TUputniceForm *f = uputnice(9791);
    ASSERT_TRUE(f);
    novaUsluga(f, "7013");
    const auto cijena = [f] { return f->Stavke()->FieldByName("upu_cijena")->AsCurrency(); };
    ASSERT_EQ(cijena(), Currency(25));
    upisi(f, "upu_cijena", "12,50");
    for (const char *kroz : {"DBEUslugaId", "DBEKolicina"}) {
        f->Polje(kroz)->SetFocus();
        testkit::pump();
    }
    EXPECT_EQ(cijena(), Currency(12.5));
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    pritisni(f, nbEdit);
    ASSERT_EQ(f->Stavke()->State(), dsEdit);
    EXPECT_EQ(cijena(), Currency(12.5));
    upisi(f, "zdrusluge_usl_id", "7011");
    EXPECT_EQ(cijena(), Currency(16.5));
    pritisni(f, nbCancel);
}

// The first item is a medicine with the institution filled; the fast entry saves each item on
// leaving its last amount and starts the next with the date, the person and the diagnosis, and
// for "7013" the service and the price typed, for "7011" the service at the nomenclature's
// price, for another service only the kind. "&Završi unos" drops the blank item: every item is
// committed and nothing is left open.
TEST_F(Uputnice, FastEntryCarriesOverAndLeavesNothingOpen)
{
    fakturaUputnica(9701, "BB", "500");
    TUputniceForm *f = uputnice(9701);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(s->FieldByName("upu_vrsta")->AsInteger(), 1);
    EXPECT_EQ(f->CBUslLij->Text(), String("2. Lijek"));
    EXPECT_EQ(polje(f, "DBEZdrU"), "0691201");
    EXPECT_EQ(f->Naziv("Edit1")->Text(), String("Područni ured Novi Grad"));
    EXPECT_EQ(f->Naziv("Edit2")->Text(), String("Poliklinika Novi Grad"));
    for (const char *prazno : {"upu_pocdatum", "osiguranici_osig_id", "bolesti_bol_id"})
        EXPECT_TRUE(s->FieldByName(prazno)->IsNull()) << prazno;
    EXPECT_TRUE(f->Polje("DBELijAtc")->Enabled());
    EXPECT_FALSE(f->Polje("DBEUslugaId")->Enabled());

    vrsta(f, 0);
    upisi(f, "upu_pocdatum", "04.03.2024");
    upisi(f, "osiguranici_osig_id", "1505980170011");
    upisi(f, "bolesti_bol_id", "A09");
    upisi(f, "zdrusluge_usl_id", "7013");
    EXPECT_EQ(s->FieldByName("upu_cijena")->AsCurrency(), Currency(25));  // the nomenclature's, until typed
    upisi(f, "upu_kol", "2");
    upisi(f, "upu_cijena", "12,50");
    EXPECT_EQ(s->FieldByName("upu_participacija")->AsCurrency(), Currency(12.5));
    EXPECT_EQ(s->FieldByName("upu_placazavod")->AsCurrency(), Currency(25));
    EXPECT_TRUE(tiho([&] { izadji(f, "DBEdit16"); }));

    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(s->FieldByName("upu_vrsta")->AsInteger(), 0);
    EXPECT_EQ(polje(f, "DBEUslugaId"), "7013");
    EXPECT_EQ(f->Naziv("Edit7")->Text(), String("Sanitetski prevoz"));
    EXPECT_EQ(s->FieldByName("upu_cijena")->AsCurrency(), Currency(12.5));
    EXPECT_EQ(s->FieldByName("upu_participacija")->AsCurrency(), Currency(12.5));
    EXPECT_EQ(polje(f, "DBEDatum") + " " + polje(f, "DBESifOsig") + " " + polje(f, "DBEdit9"),
              "04.03.2024 1505980170011 A09");
    EXPECT_EQ(f->Naziv("Edit4")->Text(), String("Hadžić  Emir"));

    upisi(f, "zdrusluge_usl_id", "7011");
    upisi(f, "upu_kol", "1");
    izadji(f, "DBEdit16");
    EXPECT_EQ(polje(f, "DBEUslugaId"), "7011");
    EXPECT_EQ(s->FieldByName("upu_cijena")->AsCurrency(), Currency(16.5));  // 30 points at 0,55

    upisi(f, "zdrusluge_usl_id", "101101");
    upisi(f, "upu_kol", "1");
    izadji(f, "DBEdit16");
    EXPECT_EQ(s->FieldByName("upu_vrsta")->AsInteger(), 0);
    EXPECT_EQ(polje(f, "DBEUslugaId"), "");

    testkit::screenshot(f, "uputnice_brzi_unos");
    testkit::click(f->Button1);
    EXPECT_EQ(s->State(), dsBrowse);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(
        findb::vrijednost("select string_agg(zdrusluge_usl_id || ':' || upu_kol::int || 'x' || upu_cijena || "
                          "'=' || upu_placazavod || ' ' || atribut1 || ' ' || osiguranici_osig_id || ' ' || "
                          "korisnik, ', ' order by upu_id) from developer.uputnice where dokumenti_dok_id = 9701"),
        "7013:2x12.5000=25.00 BB 1505980170011 OPERATER, 7011:1x16.5000=16.50 BB 1505980170011 OPERATER, "
        "101101:1x11.0000=11.00 BB 1505980170011 OPERATER");
    EXPECT_EQ(f->DBEdit11->Text(), String("52,50 KM"));

    // Later deletions commit as they run: nothing was left open to hold them.
    dialogs_.answer(mrOk);
    pritisni(f, nbDelete);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(findb::vrijednost("select count(*) from developer.uputnice where dokumenti_dok_id = 9701"), "2");
}

// Saving a new item with the focus still in its last amount saves it as the navigator's Post
// does, once, without starting the next one: only leaving that amount is the fast entry.
TEST_F(Uputnice, SavingWithTheFocusInTheLastAmountSavesTheItemOnly)
{
    fakturaUputnica(9792, "BB", "500");
    TUputniceForm *f = uputnice(9792);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    novaUsluga(f, "7011");
    upisi(f, "upu_kol", "1");
    f->Polje("DBEdit16")->SetFocus();
    testkit::pump();
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(s->State(), dsBrowse);
    EXPECT_EQ(findb::vrijednost("select string_agg(zdrusluge_usl_id || '=' || upu_placazavod, ' ') from "
                                "developer.uputnice where dokumenti_dok_id = 9792"),
              "7011=16.50");
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
}

// A medicine is priced by its price, margin and tax and the fund pays its share of it less the
// participation; a price typed again takes the share of the whole price; the quantity gives the
// fund's amount to the cent.
TEST_F(Uputnice, MedicineAndQuantityArePricedExactly)
{
    fakturaUputnica(9702, "BB", "100");
    TUputniceForm *f = uputnice(9702);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    upisi(f, "lijekovi_atcid", "J01CA04");
    upisi(f, "lijekovi_lij_id", "009");
    EXPECT_EQ(f->Naziv("Edit6")->Text(), String("Amoksil kapsule"));
    EXPECT_EQ(s->FieldByName("upu_cijena")->AsCurrency(), Currency(12.87));
    EXPECT_EQ(s->FieldByName("upu_participacija")->AsCurrency(), Currency(8.696));
    f->Polje("DBEdit18")->SetText("12,87");
    EXPECT_EQ(s->FieldByName("upu_participacija")->AsCurrency(), Currency(10.296));

    vrsta(f, 0);  // a service instead: the medicine and its price go
    EXPECT_TRUE(s->FieldByName("lijekovi_atcid")->IsNull());
    EXPECT_EQ(s->FieldByName("upu_cijena")->AsCurrency(), Currency(0));
    upisi(f, "upu_participacija", "1,10");
    upisi(f, "upu_kol", "3");
    EXPECT_EQ(s->FieldByName("upu_placazavod")->AsCurrency(), Currency(3.3));
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(findb::vrijednost("select upu_vrsta || ' ' || upu_cijena || ' ' || upu_participacija || ' ' || "
                                "upu_placazavod from developer.uputnice where dokumenti_dok_id = 9702"),
              "0 0.0000 1.1000 3.30");
}

// The checks in their order, each focusing its box: a code that names nothing (an inactive
// doctor among them), an amount over 100 000 000 (the limit itself passes); a duplicate key.
TEST_F(Uputnice, ChecksNameTheirFieldAndTheLimitIsExact)
{
    fakturaUputnica(9703, "BB", "100");
    TUputniceForm *f = uputnice(9703);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    upisi(f, "osiguranici_osig_id", "0000000000000");
    upisi(f, "upu_potbroj", "DUPLI");
    const struct {
        std::function<void()> prije;
        const char *poruka, *fokus;
    } koraci[] = {
        {[f] { upisi(f, "lijecnici_lijec_id", "069120102"); }, "Pogrešno unesena vrijednost u polju ŠIFRA LIJEČNIKA",
         "DBELijecnik"},
        {[f] { upisi(f, "lijecnici_lijec_id", "069120101"); }, "Pogrešno unesena vrijednost u polju JMBG",
         "DBESifOsig"},
        {[f] {
             upisi(f, "osiguranici_osig_id", "1505980170011");
             upisi(f, "upu_cijena", "100000000,01");
         },
         "Vrijednost u polju JEDINIČNA CIJENA je veća od dozvoljene", "DBEdit18"},
        {[f] {
             upisi(f, "upu_cijena", "100000000");
             upisi(f, "upu_participacija", "100000000,01");
         },
         "Vrijednost u polju PARTICIPACIJA je veća od dozvoljene", "DBEUcesce"},
        {[f] { upisi(f, "upu_participacija", "0"); }, "Dupli ključ kod unosa uputnice !! ", nullptr},
    };
    for (const auto &k : koraci) {
        k.prije();
        EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), k.poruka);
        if (k.fokus) {
            EXPECT_EQ(f->ActiveControl(), f->Polje(k.fokus)) << k.poruka;
        }
        EXPECT_EQ(s->State(), dsInsert);
    }
    upisi(f, "upu_potbroj", "U-1");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(findb::vrijednost("select upu_cijena || ' ' || lijecnici_lijec_id from developer.uputnice "
                                "where dokumenti_dok_id = 9703"),
              "100000000.0000 069120101");
    // a doctor no longer active is named on an item only shown
    findb::baza().rows("update developer.uputnice set lijecnici_lijec_id = '069120102' where dokumenti_dok_id = 9703");
    pritisni(f, nbRefresh);
    EXPECT_EQ(f->Naziv("Edit3")->Text(), String("Stari Ljekar"));
}

// Items over the invoice amount are told when the next item starts, equal ones are not; Next
// while editing saves and stays; an approved invoice's items are not inserted, changed or deleted.
TEST_F(Uputnice, TotalNavigatorAndApprovedInvoice)
{
    fakturaUputnica(9704, "BB", "100.00", {"60", "40.01"});
    fakturaUputnica(9705, "BB", "100.00", {"60", "40"});
    TUputniceForm *f = uputnice(9704);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    EXPECT_EQ(f->DBEdit11->Text(), String("100,01 KM"));
    EXPECT_EQ(poruka([&] { pritisni(f, nbInsert); }), "Iznos stavki na fakturi je veći od iznosa fakture");
    pritisni(f, nbCancel);

    f->Faktura()->Locate("dok_id", 9705, {});
    EXPECT_TRUE(tiho([&] { pritisni(f, nbInsert); }));
    pritisni(f, nbCancel);
    s->First();
    pritisni(f, nbEdit);
    upisi(f, "upu_placazavod", "59");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbNext); }));
    EXPECT_EQ(s->State(), dsBrowse);
    EXPECT_EQ(s->FieldByName("upu_id")->AsInteger(), 97051);
    EXPECT_EQ(findb::vrijednost("select upu_placazavod from developer.uputnice where upu_id = 97051"), "59.00");
    pritisni(f, nbNext);
    EXPECT_EQ(s->FieldByName("upu_id")->AsInteger(), 97052);

    findb::baza().rows("update developer.dokumenti set dok_likvidiran = 1 where dok_id = 9705");
    f->Faktura()->Refresh();
    for (TNavigateBtn dugme : {nbInsert, nbEdit, nbDelete}) {
        EXPECT_EQ(poruka([&] { pritisni(f, dugme); }), PorukaLikvidiranDokument);
        EXPECT_EQ(s->State(), dsBrowse);
    }
}

// The other canton's window tells items over the invoice amount in words of its own.
TEST_F(Uputnice, OtherCantonsItemsOverTheInvoiceAreTold)
{
    fakturaUputnica(9708, "BD", "100.00", {"60", "40.01"});
    auto *f = stavke<TFaktDrKZDruForm, TUputDrKantForm>(9708);
    ASSERT_TRUE(f);
    EXPECT_EQ(poruka([&] { pritisni(f, nbInsert); }), "Iznos stavki na fakturi je veći od iznosa fakture!");
    pritisni(f, nbCancel);
}

// Closing while an item is edited asks: Yes saves it and the window stays, No drops it and the
// window closes.
TEST_F(Uputnice, ClosingWhileEditingAsks)
{
    fakturaUputnica(9706, "BB", "100");
    TUputniceForm *f = uputnice(9706);
    ASSERT_TRUE(f);
    pritisni(f, nbInsert);
    upisi(f, "upu_potbroj", "Z-1");
    EXPECT_EQ(poruka([&] { f->Close(); }, mrYes), "Da li želite potvrditi zadnje promjene");
    testkit::pump();
    ASSERT_EQ(NadjiFormu<TUputniceForm>(), f);
    EXPECT_EQ(
        findb::vrijednost("select string_agg(upu_potbroj, ',') from developer.uputnice where dokumenti_dok_id = 9706"),
        "Z-1");
    pritisni(f, nbInsert);
    upisi(f, "upu_potbroj", "Z-2");
    EXPECT_EQ(poruka([&] { f->Close(); }, mrNo), "Da li želite potvrditi zadnje promjene");
    testkit::pump();
    EXPECT_EQ(NadjiFormu<TUputniceForm>(), nullptr);
    EXPECT_EQ(findb::vrijednost("select count(*) from developer.uputnice where dokumenti_dok_id = 9706"), "1");
}

// The other canton's item names an approval of kind AB, AJ or AA, which gives it the person,
// the diagnosis and the date of issue; without one it is not saved. The fast entry carries the
// approval's number and the date.
TEST_F(Uputnice, OtherCantonsItemNeedsItsApproval)
{
    fakturaUputnica(9707, "BD", "100");
    auto *f = stavke<TFaktDrKZDruForm, TUputDrKantForm>(9707);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    EXPECT_EQ(s->FieldByName("Atribut1")->AsString(), String("BD"));
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Uputnica sa brojem  ne postoji!");
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBEBrojPotvrde"));
    upisi(f, "upu_potbroj", "AC-1");  // an approval of another kind
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Uputnica sa brojem AC-1 ne postoji!");
    EXPECT_TRUE(s->FieldByName("osiguranici_osig_id")->IsNull());

    upisi(f, "upu_potbroj", "AJ-1");
    EXPECT_EQ(polje(f, "DBESifOsig") + " " + polje(f, "DBEdit9") + " " + polje(f, "DBEDatIzda"),
              "1505980170011 A09 01.02.2024");
    vrsta(f, 0);
    upisi(f, "upu_pocdatum", "06.03.2024");
    upisi(f, "zdrusluge_usl_id", "7013");
    upisi(f, "atribut2", "1");
    upisi(f, "upu_kol", "1");
    testkit::screenshot(f, "uputnice_drugi_kanton");
    EXPECT_TRUE(tiho([&] { izadji(f, "DBEUkupno"); }));
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(polje(f, "DBEBrojPotvrde") + " " + polje(f, "DBEDatum"), "AJ-1 06.03.2024");
    EXPECT_EQ(s->FieldByName("upu_vrsta")->AsInteger(), 0);
    EXPECT_EQ(polje(f, "DBEUslugaId"), "");
    testkit::click(f->Button1);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(findb::vrijednost("select upu_potbroj || ' ' || osiguranici_osig_id || ' ' || bolesti_bol_id || ' ' || "
                                "atribut1 || ' ' || atribut2 || ' ' || upu_placazavod from developer.uputnice "
                                "where dokumenti_dok_id = 9707"),
              "AJ-1 1505980170011 A09 BD 1 25.00");
}

}  // namespace
