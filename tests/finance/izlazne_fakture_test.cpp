// The outgoing and the other incoming invoices as a clerk works them: the items typed into the
// grid (the amount computed on leaving quantity or price, the limits checked on leaving the
// amount and on saving), saving an item before moving on, the client and its account, approval
// for payment with and without items, approved invoices read-only, cancellation of the header
// with its items.
#include "stavke_na_prozoru.h"

#include "dataaccess/OciQuery.h"
#include "finance/IzlFaktura.h"
#include "finance/PoslovniDokumenti.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace izlazne_fakture {

// Clients' accounts; an item described "DUPLI" and an invoice numbered "DUPLI-CA" are refused as
// duplicate keys.
const char *const Podaci = R"(
    insert into developer.komtransracuni (komtr_id, komtr_racun, komtr_vrsta, banke_ban_id, komitenti_kom_id)
    values (7601, '1010000000000601', '0', '101', 'K0001'), (7602, '1010000000000602', '0', '101', 'K0002');
    create function developer.odbij_izlaznu() returns trigger language plpgsql as $$
    begin raise exception 'dupli' using errcode = 'unique_violation'; end $$;
    create trigger dupla_stavka before insert on developer.izlfakture_stavke for each row
      when (new.izl_opis = 'DUPLI') execute function developer.odbij_izlaznu();
    create trigger dupla_izlazna before insert on developer.dokumenti for each row
      when (new.dok_broj = 'DUPLI-CA') execute function developer.odbij_izlaznu();)";

// A saved invoice of the kind by OPERATER's unit with items of the given amounts.
void faktura(int id, const char *vrsta, const char *iznos, const std::vector<const char *> &stavke,
             const char *komitent = "K0001", const char *racun = "null")
{
    findb::baza().rows(std::string("insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, "
                                   "orgjedinice_org_id, komitenti_kom_id, dok_transracun, dok_iznos, dok_likvidiran, "
                                   "dok_storno) values (") +
                       std::to_string(id) + ", 'I-" + std::to_string(id) + "', '" + vrsta +
                       "', '2024-03-05', '10902', '" + komitent + "', " + racun + ", " + iznos + ", 0, 'N')");
    int redni = 0;
    for (const char *stavka : stavke)
        findb::baza().rows("insert into developer.izlfakture_stavke (izl_id, dokumenti_dok_id, izl_opis, izl_kol, "
                           "izl_cijenajed, izl_cijenaukupno, izl_storno) values (" +
                           std::to_string(id * 10 + ++redni) + ", " + std::to_string(id) + ", 'usluga', 1, " + stavka +
                           ", " + stavka + ", 'N')");
}

class IzlazneFakture : public StavkeNaProzoruTest<TIzlFakturaForm> {
protected:
    static void SetUpTestSuite() { pripremi(Podaci); }

    // The value typed into the item's column, then the grid moved one column on.
    static void upisi(TIzlFakturaForm *f, const char *kolona, const char *vrijednost)
    {
        TField *polje = f->Stavke()->FieldByName(kolona);
        f->DBGrid1->SetSelectedField(polje);
        polje->SetAsString(vrijednost);
        try {
            f->DBGrid1->SetSelectedIndex(f->DBGrid1->SelectedIndex() == 4 ? 0 : f->DBGrid1->SelectedIndex() + 1);
        } catch (const EAbort &) {
            // the window keeps the grid in the column
        }
    }
    static std::string kolona(TIzlFakturaForm *f) { return f->DBGrid1->SelectedField()->FieldName().toUtf8(); }
};

// Leaving quantity or price makes the amount their product to the cent; leaving the amount
// over its limit stays in the column; each limit is checked on saving, the limit itself passes;
// the item saved takes its key and invoice and is committed.
TEST_F(IzlazneFakture, TheGridComputesTheAmountAndChecksTheLimits)
{
    faktura(7601, "CA", "7.50", {});
    auto *f = otvori(7601);
    TDataSet *s = f->Stavke();
    stavka(f, nbInsert);
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_FALSE(f->Button1->Enabled());
    upisi(f, "IZL_OPIS", "Ljekarski pregled");
    upisi(f, "IZL_KOL", "3");
    upisi(f, "IZL_CIJENAJED", "2,5");
    EXPECT_EQ(s->FieldByName("IZL_CIJENAUKUPNO")->AsCurrency(), Currency(7.5));
    upisi(f, "IZL_CIJENAJED", "0,333");
    EXPECT_EQ(s->FieldByName("IZL_CIJENAUKUPNO")->AsString(), String("1")) << "3 x 0,333 to the cent";

    EXPECT_EQ(poruka([&] { upisi(f, "IZL_CIJENAUKUPNO", "1000000000001"); }),
              "Vrijednost u polju IZNOS je veća od dozvoljene!");
    EXPECT_EQ(kolona(f), "IZL_CIJENAUKUPNO");

    struct Slucaj {
        const char *kol, *cijena, *iznos, *poruka;
    } slucajevi[] = {
        {"1000001", "1", "1", "Vrijednost u polju KOLIČINA je veća od dozvoljene!"},
        {"1000000", "1000000000000,5", "1", "Vrijednost u polju JEDINIČNA CIJENA je veća od dozvoljene!"},
        {"1000000", "1000000000000", "1000000000000,01", "Vrijednost u polju IZNOS je veća od dozvoljene!"},
    };
    for (const Slucaj &c : slucajevi) {
        s->FieldByName("IZL_KOL")->SetAsString(c.kol);
        s->FieldByName("IZL_CIJENAJED")->SetAsString(c.cijena);
        s->FieldByName("IZL_CIJENAUKUPNO")->SetAsString(c.iznos);
        EXPECT_EQ(poruka([&] { stavka(f, nbPost); }), c.poruka);
        EXPECT_EQ(s->State(), dsInsert);
    }
    s->FieldByName("IZL_CIJENAJED")->SetAsString("2,5");
    s->FieldByName("IZL_CIJENAUKUPNO")->SetAsString("7,5");
    s->FieldByName("IZL_KOL")->SetAsString("3");
    EXPECT_TRUE(tiho([&] { stavka(f, nbPost); }));
    EXPECT_EQ(s->State(), dsBrowse);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(findb::vrijednost("select izl_opis || ' ' || izl_kol || ' ' || izl_cijenaukupno || ' ' || izl_status || "
                                "' ' || korisnik || ' ' || (izl_id > 0) from developer.izlfakture_stavke "
                                "where dokumenti_dok_id = 7601"),
              "Ljekarski pregled 3.000 7.50 1 OPERATER true");
    EXPECT_EQ(f->DBEdit6->Text(), String("7,50 KM"));
    EXPECT_TRUE(f->Button1->Enabled());
    testkit::screenshot(f, "izlazna_faktura");
}

// Any other button of the items' navigator saves the item first, with its check, and is then
// not carried out; a duplicate key is told in the window's words and the item stays.
TEST_F(IzlazneFakture, AnotherItemButtonSavesFirstAndDuplicatesAreTold)
{
    faktura(7602, "CA", "10", {"4", "6"});
    auto *f = otvori(7602);
    TDataSet *s = f->Stavke();
    s->First();
    stavka(f, nbEdit);
    s->FieldByName("IZL_KOL")->SetAsString("1000001");
    EXPECT_EQ(poruka([&] { stavka(f, nbNext); }), "Vrijednost u polju KOLIČINA je veća od dozvoljene!");
    EXPECT_EQ(s->State(), dsEdit);
    s->FieldByName("IZL_KOL")->SetAsString("2");
    EXPECT_TRUE(tiho([&] { stavka(f, nbNext); }));
    EXPECT_EQ(s->State(), dsBrowse);
    EXPECT_EQ(s->FieldByName("IZL_ID")->AsInteger(), 76021);
    EXPECT_EQ(findb::vrijednost("select izl_kol from developer.izlfakture_stavke where izl_id = 76021"), "2.000");

    stavka(f, nbInsert);
    s->FieldByName("IZL_OPIS")->SetAsString("DUPLI");
    EXPECT_EQ(poruka([&] { stavka(f, nbPost); }), "Dupli ključ za stavke fakture !! ");
    EXPECT_EQ(s->State(), dsInsert);
}

// Any other refusal of the server is shown and logged; the item stays entered as typed.
TEST_F(IzlazneFakture, AnotherRefusalOfTheServerIsShownAndTheItemKeptAsTyped)
{
    faktura(7603, "CA", "10", {"4", "6"});
    auto *f = otvori(7603);
    TDataSet *s = f->Stavke();
    stavka(f, nbInsert);
    s->FieldByName("IZL_OPIS")->SetAsString("odbijena");
    odbijeno("developer.izlfakture_stavke", [f] { stavka(f, nbPost); });
    EXPECT_EQ(s->State(), dsInsert);
    EXPECT_EQ(s->FieldByName("IZL_OPIS")->AsString(), "odbijena");
    EXPECT_EQ(findb::vrijednost("select count(*) from developer.izlfakture_stavke where dokumenti_dok_id = 7603"), "2");
}

// Approval compares to the cent and needs items for an outgoing invoice; an approved invoice
// refuses changes to the header and its items, a new one can still be inserted; "Storno" marks
// the header and every item, and does nothing to an invoice not approved. An other incoming
// invoice with no items and amount 0 is approved.
TEST_F(IzlazneFakture, ApprovalCancellationAndTheApprovedInvoiceReadOnly)
{
    faktura(7611, "CA", "10.01", {"4", "6"});
    faktura(7612, "CA", "0", {});
    faktura(7613, "CA", "10", {"4", "6"});
    faktura(7614, "BG", "0", {});
    auto *f = otvori(7611);
    TDataSet *z = f->Zaglavlje();
    for (int id : {7611, 7612}) {
        ASSERT_TRUE(z->Locate("dok_id", id, {}));
        EXPECT_TRUE(tiho([&] { testkit::click(f->Button1); })) << id;
        EXPECT_TRUE(tiho([&] { testkit::click(f->BBStorno); })) << id;
        EXPECT_FALSE(f->DBCBLikvidiran->Checked()) << id;
    }
    ASSERT_TRUE(z->Locate("dok_id", 7613, {}));
    EXPECT_TRUE(tiho([&] { testkit::click(f->Button1); }));
    EXPECT_TRUE(f->DBCBLikvidiran->Checked());
    for (TNavigateBtn dugme : {nbEdit, nbDelete})
        EXPECT_EQ(poruka([&] { pritisni(f, dugme); }), PorukaLikvidiranDokument);
    for (TNavigateBtn dugme : {nbInsert, nbEdit, nbDelete})
        EXPECT_EQ(poruka([&] { stavka(f, dugme); }), PorukaLikvidiranDokument);
    EXPECT_EQ(f->Stavke()->State(), dsBrowse);
    pritisni(f, nbInsert);
    EXPECT_EQ(z->State(), dsInsert);
    EXPECT_FALSE(f->NavigatorStavki->Enabled());
    pritisni(f, nbCancel);

    ASSERT_TRUE(z->Locate("dok_id", 7613, {}));
    EXPECT_TRUE(tiho([&] { testkit::click(f->BBStorno); }));
    EXPECT_TRUE(f->DBCheckBox1->Checked());
    EXPECT_EQ(findb::vrijednost("select string_agg(d.dok_id::text || d.dok_likvidiran || d.dok_storno || ':' || "
                                "coalesce((select string_agg(izl_storno, '') from developer.izlfakture_stavke "
                                "where dokumenti_dok_id = d.dok_id), '-'), ',' order by d.dok_id) "
                                "from developer.dokumenti d where d.dok_id between 7611 and 7613"),
              "76110N:NN,76120N:-,76131Y:YY");

    auto *ostale = otvori<TFakturaForm>(7614);
    EXPECT_EQ(ostale->Caption(), String("Ulazna faktura"));
    EXPECT_TRUE(tiho([&] { testkit::click(ostale->Button1); }));
    EXPECT_TRUE(ostale->DBCBLikvidiran->Checked());
    testkit::screenshot(ostale, "ulazna_faktura");
}

// Another client empties the account; a client without accounts saves; a deactivated client
// typed while editing is refused; the header amount's limit itself passes; a duplicate header
// is told in the window's words.
TEST_F(IzlazneFakture, TheClientItsAccountAndTheHeaderChecks)
{
    faktura(7621, "CA", "5", {}, "K0001", "'1010000000000601'");
    auto *f = otvori(7621);
    TDataSet *z = f->Zaglavlje();
    EXPECT_EQ(f->DBLookTransRasun->Text(), String("1010000000000601"));
    EXPECT_FALSE(f->Edit4->Text().IsEmpty());
    EXPECT_EQ(f->Edit4->Hint(), String("Naziv banke u kojoj komitent posjeduje račun"));
    pritisni(f, nbEdit);
    f->DBESifZdru->Field()->SetAsString("K0002");
    EXPECT_TRUE(z->FieldByName("dok_transracun")->IsNull());
    f->DBESifZdru->Field()->SetAsString("K0009");
    EXPECT_EQ(f->Edit2->Text(), String());
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Pogrešno unesena vrijednost u polju SIFRA KOMITENTA!");
    EXPECT_EQ(f->ActiveControl(), f->DBESifZdru);
    f->DBESifZdru->Field()->SetAsString("K0003");  // no accounts
    EXPECT_EQ(f->DBLookTransRasun->Text(), String());
    z->FieldByName("dok_iznos")->SetAsString("1000000000000,01");
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Vrijednost iznosa fakture je veća od dozvoljene!");
    z->FieldByName("dok_iznos")->SetAsString("1000000000000");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(findb::vrijednost("select komitenti_kom_id || ' ' || coalesce(dok_transracun, '-') || ' ' || dok_iznos "
                                "from developer.dokumenti where dok_id = 7621"),
              "K0003 - 1000000000000.00");

    pritisni(f, nbInsert);
    EXPECT_EQ(z->FieldByName("vrstedok_dokv_id")->AsString(), String("CA"));
    z->FieldByName("dok_broj")->SetAsString("DUPLI-CA");
    z->FieldByName("dok_dokdatum")->SetAsString("10.03.2024");
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Dupli ključ za fakturu !! ");
    EXPECT_EQ(z->State(), dsInsert);
}

}  // namespace izlazne_fakture
