// The items of invoices for medical aids as a clerk enters them from the invoice's "&Unos
// stavki": each item driven by its approval of kind AC, the fund's amount to the cent, the
// checks of which the last failure is told, and a saved item put into edit keeping what it holds.
#include "stavke.h"

#include "finance/EntryPoints.h"
#include "finance/IzdataPomagala.h"
#include "finance/UlazneFakture.h"
#include "platform/dbui/db_edits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A doctor and approvals for an aid: one of kind AC with its doctor and note, one no longer
// active, one of another kind.
const char *const PodaciPomagala = R"(
    insert into developer.lijecnici (lijec_id, lijec_status, lijec_imeprezime, zdrustanove_zdru_id)
    values ('069050102', '1', 'Nedim Ortopedić', '0690501');
    insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,
      bolesti_bol_id, ortpomagala_pom_id, atribut1, atribut4, pot_status)
    values (9961, 'AC-P1', '2024-02-12', 'AC', '1505980170011', 'A09', 1, '069050102', 'Desna noga', 1),
           (9962, 'AC-P0', '2024-02-13', 'AC', '1505980170011', 'A09', 1, '069050102', null, 0),
           (9963, 'AB-P1', '2024-02-14', 'AB', '1505980170011', 'A09', 1, '069050102', null, 1);)";

class Pomagala : public StavkeTest {
protected:
    static void SetUpTestSuite()
    {
        findb::spoji();
        findb::prozori();
        RegisterFinanceEntryPoints();
        findb::baza().rows(PodaciPomagala + dupliKljuc("izdatapomagala", "atribut1"));
    }
    static TIzdPomForm *pomagala(int dokument)
    {
        faktura(dokument, "BC", "500", "K0001");
        return stavke<TFaktPomForm, TIzdPomForm>(dokument);
    }
    static Currency iznos(TStavkeFaktureForm *f) { return f->Stavke()->FieldByName("ipom_placazavod")->AsCurrency(); }
};

// The approval's number fills the item; the fund pays the approved amount less the patient's
// percent, times the quantity. Leaving the fund's amount saves the item and starts the next one
// with only the supplier. A saved item put into edit keeps its quantity and amount.
TEST_F(Pomagala, TheApprovalFillsTheItemAndTheFundPaysItsPart)
{
    TIzdPomForm *f = pomagala(9821);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Button1, nullptr);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(polje(f, "DBESifKomit") + " " + naziv(f, "Edit2"), "K0001 Ortoped d.o.o.");
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBEDatPomagala"));

    upisi(f, "IPOM_IZDAVPOMAGDAT", "07.03.2024");
    upisi(f, "ipom_potbroj", "AC-P1");
    EXPECT_EQ(polje(f, "DBEJMBG") + " " + polje(f, "DBELijecnik") + " " + polje(f, "DBEDijagnoza") + " " +
                  polje(f, "DBESifPomagalo") + " " + polje(f, "DBEDatIzdavanja") + " " + polje(f, "DBENapomena"),
              "1505980170011 069050102 A09 1 12.02.2024 Desna noga");
    EXPECT_EQ(naziv(f, "Edit3") + " / " + naziv(f, "Edit5"), "Nedim Ortopedić / Ortopedske cipele");
    EXPECT_EQ(s->FieldByName("ipom_kol")->AsInteger(), 1);
    upisi(f, "ipom_cijena", "100");
    upisi(f, "ATRIBUT3", "10");
    upisi(f, "ipom_kol", "2");
    EXPECT_EQ(iznos(f), Currency(180));
    upisi(f, "ATRIBUT3", "");
    EXPECT_EQ(iznos(f), Currency(200));
    upisi(f, "ATRIBUT3", "12,5");
    upisi(f, "ipom_cijena", "33,33");
    upisi(f, "ipom_kol", "3");
    EXPECT_EQ(iznos(f), Currency(87.49));  // 29,16375 × 3
    testkit::screenshot(f, "pomagala_potvrda");
    EXPECT_TRUE(tiho([&] { izadji(f, "DBEUkupnaCijena"); }));

    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(polje(f, "DBESifKomit"), "K0001");
    EXPECT_TRUE(s->FieldByName("ipom_potbroj")->IsNull());
    pritisni(f, nbCancel);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    const char *sql =
        "select ipom_potbroj || ' ' || ipom_kol::int || ' x ' || ipom_cijena || ' - ' || atribut3 || "
        "'% = ' || ipom_placazavod || ' ' || komitenti_kom_id || ' ' || lijecnici_lijec_id || ' ' || "
        "ortpomagala_pom_id || ' ' || atribut4 from developer.izdatapomagala where dokumenti_dok_id = 9821";
    EXPECT_EQ(findb::vrijednost(sql), "AC-P1 3 x 33.3300 - 12,5% = 87.49 K0001 069050102 1 Desna noga");
    EXPECT_EQ(f->DBEdit11->Text(), String("87,49 KM"));

    // the approval is read again, and nothing of it copied over what the item holds
    pritisni(f, nbEdit);
    ASSERT_EQ(s->State(), dsEdit);
    EXPECT_EQ(s->FieldByName("ipom_kol")->AsInteger(), 3);
    EXPECT_EQ(iznos(f), Currency(87.49));
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(findb::vrijednost(sql), "AC-P1 3 x 33.3300 - 12,5% = 87.49 K0001 069050102 1 Desna noga");
}

// Every check runs and the last failure is told and focused: an approval of another kind, or
// one no longer active, is refused while entering (an inactive one is found while browsing);
// the amounts are checked only once the codes and the approval pass, a participation of 100
// passing; a duplicate is told in the window's words.
TEST_F(Pomagala, ChecksTellTheLastFailure)
{
    TIzdPomForm *f = pomagala(9822);
    ASSERT_TRUE(f);
    pritisni(f, nbInsert);
    upisi(f, "ipom_potbroj", "AB-P1");
    EXPECT_TRUE(f->Stavke()->FieldByName("OSIGURANICI_OSIG_ID")->IsNull());
    const struct {
        const char *polje, *vrijednost, *poruka, *fokus;
    } koraci[] = {
        {"ipom_potbroj", "AB-P1", "Potvrda sa brojem AB-P1 ne postoji!", "DBEBrPotvrde"},
        {"ipom_potbroj", "AC-P0", "Potvrda sa brojem AC-P0 ne postoji!", "DBEBrPotvrde"},
        {"ipom_potbroj", "AC-P1", nullptr, nullptr},
        {"ipom_cijena", "1000000000000,01", nullptr, nullptr},
        {"LIJECNICI_LIJEC_ID", "000000000", "Pogrešno unesena vrijednost u polju SIFRA LIJEČNIKA!", "DBELijecnik"},
        {"ORTPOMAGALA_POM_ID", "999999", "Pogrešno unesena vrijednost u polju POMAGALO!", "DBESifPomagalo"},
        {"LIJECNICI_LIJEC_ID", "069050102", nullptr, nullptr},
        {"ORTPOMAGALA_POM_ID", "1", "Vrijednost u polju UČEŠĆE je veća od dozvoljene", "DBEOdIznos"},
        {"ATRIBUT3", "100,5", "Vrijednost u polju PARTICIPACIJA PACIJENTA je veća od dozvoljene", "DBEParticipacija"},
        {"ipom_cijena", "1000000000000", "Vrijednost u polju PARTICIPACIJA PACIJENTA je veća od dozvoljene",
         "DBEParticipacija"},
        {"ATRIBUT3", "100", nullptr, nullptr},
        {"ATRIBUT1", "DUPLI", "Dupli ključ za izdata pomagala !! ", nullptr},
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
    upisi(f, "ATRIBUT1", "120,00");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(findb::vrijednost("select ipom_cijena || ' ' || atribut3 || ' ' || ipom_placazavod "
                                "from developer.izdatapomagala where dokumenti_dok_id = 9822"),
              "1000000000000.0000 100 0.00");

    findb::baza().rows("update developer.izdatapomagala set ipom_potbroj = 'AC-P0' where dokumenti_dok_id = 9822");
    pritisni(f, nbRefresh);
    EXPECT_EQ(polje(f, "DBEBrPotvrde"), "AC-P0");
    EXPECT_FALSE(f->QueryPotvrda->IsEmpty());
}

}  // namespace
