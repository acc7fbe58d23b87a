// The refunds of treatment costs as a clerk works them: the header's checks and words, the items
// on three pages and their total, approval exact to the cent over all three tables, cancellation
// and deletion of all four tables in one transaction; and the services' items, each on an AB
// approval of any person and state, priced from the nomenclature or the medicine.
#include "stavke.h"

#include "finance/DMFinansije.h"
#include "finance/EntryPoints.h"
#include "finance/IzdataPomRef.h"
#include "finance/MedRefu.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/ReceptiRef.h"
#include "finance/UpuRef.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "shell/DBDateEdit.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

// A second person; AB approvals of each person (one no longer active) and an AC one; a service
// worth 12,40 and a medicine at 10 with 20 % margin and 17 % tax; the database refusing a
// refund numbered DUPLA-REF and an item on approval RAB-DUP as duplicates, and any change of
// the prescriptions of document 8931.
const char *const PodaciRefundacija = R"(
    insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status)
    values ('0101990170001', 'Lejla', 'Begić', '1');
    insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,
      bolesti_bol_id, pot_status)
    values (8901, 'RAB-1', '2024-02-01', 'AB', '1505980170011', 'A09', 1),
           (8902, 'RAB-2', '2024-02-02', 'AB', '0101990170001', 'A09', 0),
           (8903, 'RAC-1', '2024-02-03', 'AC', '1505980170011', 'A09', 1),
           (8904, 'RAB-DUP', '2024-02-04', 'AB', '1505980170011', 'A09', 1);
    insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,
      bolesti_bol_id, ortpomagala_pom_id, atribut4, pot_status)
    values (8905, 'RAC-2', '2024-02-05', 'AC', '0101990170001', 'A09', 1, null, 1),
           (8906, 'RAC-3', '2024-02-06', 'AC', '1505980170011', 'A09', 1, null, 0),
           (8907, 'RAC-4', '2024-02-07', 'AC', '1505980170011', 'A09', 1, 'uložak po mjeri', 1),
           (8908, 'RAC-DUP', '2024-02-08', 'AC', '1505980170011', 'A09', 1, null, 1);
    insert into developer.zdrusluge (zdrusl_id, zdrusl_nazivb, zdrusl_nazivh, zdrusl_grupa, zdrusl_brbodova,
      bodovi_bod_id, zdrusl_status)
    values ('8901', 'Laboratorijska analiza', 'Laboratorijska analiza', 8, 31, '6', '1');
    insert into developer.lijekovi (lij_atcid, lij_id, lij_nazivg, lij_nazivz, lij_cijena, lij_marza, lij_porez,
      lij_participacija, lij_placazavod, lij_maxkol, lij_status)
    values ('N02BE01', '891', 'Paracetamol', 'Panadol tablete', 10, 20, 17, 2, 80, 5, '1');
    create function developer.odbij_refundaciju() returns trigger language plpgsql as $$
    begin
      if tg_op = 'INSERT' then raise exception 'dupli' using errcode = 'unique_violation'; end if;
      raise exception 'odbijeno';
    end $$;
    create trigger dupla_refundacija before insert on developer.dokumenti for each row
      when (new.dok_broj = 'DUPLA-REF') execute function developer.odbij_refundaciju();
    create trigger dupla_usluga before insert on developer.uputnice for each row
      when (new.upu_potbroj = 'RAB-DUP') execute function developer.odbij_refundaciju();
    create trigger dupli_recept before insert on developer.recepti for each row
      when (new.rec_broj = 'DUPLI-R') execute function developer.odbij_refundaciju();
    create trigger dupla_pomagala before insert on developer.izdatapomagala for each row
      when (new.ipom_potbroj = 'RAC-DUP') execute function developer.odbij_refundaciju();
    create trigger odbij_recepte before update on developer.recepti for each row
      when (old.dokumenti_dok_id = 8931) execute function developer.odbij_refundaciju();)";

// A saved refund of the person by OPERATER's unit, with items of the given amounts in each table.
void refundacija(int id, const char *iznos, const std::vector<const char *> &usluge,
                 const std::vector<const char *> &recepti = {}, const std::vector<const char *> &pomagala = {})
{
    faktura(id, "DD", iznos, "1505980170011");
    int redni = 0;
    const auto stavke = [&](const char *tabela, const char *kljuc, const char *iznosStavke, const char *storno,
                            const std::vector<const char *> &iznosi) {
        for (const char *i : iznosi)
            findb::baza().rows(std::string("insert into developer.") + tabela + " (" + kljuc + ", dokumenti_dok_id, " +
                               iznosStavke + ", " + storno + ") values (" + std::to_string(id * 10 + ++redni) + ", " +
                               std::to_string(id) + ", " + i + ", 'N')");
    };
    stavke("uputnice", "upu_id", "upu_placazavod", "upu_storno", usluge);
    stavke("recepti", "rec_id", "rec_cijena", "rec_storno", recepti);
    stavke("izdatapomagala", "ipom_id", "ipom_placazavod", "ipom_storno", pomagala);
}

// The header's and its items' state: header likvidiran and storno, then each table's count and
// cancellation marks.
std::string stanje(int id)
{
    const std::string d = std::to_string(id);
    return findb::vrijednost(
        "select coalesce((select dok_likvidiran || dok_storno from developer.dokumenti where dok_id = " + d +
        "), '') || ':' || "
        "(select count(*) || coalesce(string_agg(upu_storno, ''), '') from developer.uputnice where dokumenti_dok_id = " +
        d +
        ") || ',' || (select count(*) || coalesce(string_agg(rec_storno, ''), '') from developer.recepti "
        "where dokumenti_dok_id = " +
        d +
        ") || ',' || (select count(*) || coalesce(string_agg(ipom_storno, ''), '') "
        "from developer.izdatapomagala where dokumenti_dok_id = " +
        d + ")");
}

class Refundacije : public StavkeTest {
protected:
    static void SetUpTestSuite()
    {
        findb::spoji();
        findb::prozori();
        RegisterFinanceEntryPoints();
        findb::baza().rows(PodaciRefundacija);
    }
    static TMedRefuForm *otvori(int naDokumentu = 0)
    {
        auto *f = PrikaziFormu<TMedRefuForm>("", false);
        testkit::pump();
        if (naDokumentu) {
            EXPECT_TRUE(f->Zaglavlje()->Locate("dok_id", naDokumentu, {})) << naDokumentu;
        }
        return f;
    }
    // The items of the refund's page, opened from its "Unos stavki" as the clerk does.
    template <typename Prozor>
    static Prozor *stavke(int dokument, TTabSheet *TMedRefuForm::*stranica, TBitBtn *TMedRefuForm::*unos)
    {
        TMedRefuForm *z = otvori(dokument);
        z->PageControl1->SetActivePage(z->*stranica);
        z->PageControl1Change(z->PageControl1);
        testkit::click(z->*unos);
        testkit::pump();
        return NadjiFormu<Prozor>();
    }
    static TUpuRefForm *usluge(int dokument)
    {
        return stavke<TUpuRefForm>(dokument, &TMedRefuForm::TabSheet1, &TMedRefuForm::Button3);
    }
    static TReceptiRefForm *recepti(int dokument)
    {
        return stavke<TReceptiRefForm>(dokument, &TMedRefuForm::Lijekovi, &TMedRefuForm::Button2);
    }
};

// A header needs its unit, number and date, a unit and a person that exist, and an amount not
// above 10^12; the person may be left out. Each failure names its field and takes the focus.
TEST_F(Refundacije, HeaderChecksInOrderAndThePersonIsOptional)
{
    TMedRefuForm *f = otvori();
    TDataSet *z = f->Zaglavlje();
    EXPECT_EQ(f->Caption(), String("Refundacije troškova liječenja"));
    pritisni(f, nbInsert);
    EXPECT_EQ(z->FieldByName("vrstedok_dokv_id")->AsString(), String("DD"));
    f->DBEOrgJedSif->Field()->Clear();
    const struct {
        std::function<void()> prije;
        const char *poruka;
        TWinControl *fokus;
    } koraci[] = {
        {[] {}, "Polje SIFRA ORGANIZACIONE JEDINICE mora imati vrijednost!", f->DBEOrgJedSif},
        {[f] {
             f->DBEOrgJedSif->Field()->SetAsString("99999");
             f->DBEdit3->Field()->SetAsString("R-1");
             f->DBEDatDok->GetField()->SetAsString("10.03.2024");
             f->DBESifZdru->Field()->SetAsString("9999999999999");
             f->DBEdit15->Field()->SetAsFloat(1000000000000.5);
         },
         "Greska - vrijednost u polju ŠIFRA ORGANIZACIONE JEDINICE nije validna!", f->DBEOrgJedSif},
        {[f] { f->DBEOrgJedSif->Field()->SetAsString("10902"); },
         "Greska - vrijednost u polju JMBG OSIGURANIKA nije validna!", f->DBESifZdru},
        {[f] { f->DBESifZdru->Field()->Clear(); }, "Vrijednost iznosa fakture je veća od dozvoljene!", f->DBEdit15},
        {[f] {
             f->DBEdit15->Field()->SetAsFloat(1e12);
             f->DBEdit3->Field()->SetAsString("DUPLA-REF");
         },
         "Dupli ključ kod unosa refundacije !! ", nullptr},
    };
    for (const auto &k : koraci) {
        k.prije();
        EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), k.poruka);
        if (k.fokus) {
            EXPECT_EQ(f->ActiveControl(), k.fokus) << k.poruka;
        }
        EXPECT_EQ(z->State(), dsInsert);
    }

    // Next saves the valid header, with its key from s_dokumenti, and stays on it.
    f->DBEdit3->Field()->SetAsString("R-1");
    EXPECT_TRUE(tiho([f] { pritisni(f, nbNext); }));
    EXPECT_EQ(z->State(), dsBrowse);
    const std::string kljuc = KljucUTekst(z->FieldByName("dok_id")->AsFloat()).toUtf8();
    EXPECT_EQ(
        findb::vrijednost("select dok_broj || ' ' || coalesce(komitenti_kom_id, '-') || ' ' || dok_iznos || ' ' || "
                          "korisnik || ' ' || (dok_id <= (select last_value from developer.s_dokumenti)) "
                          "from developer.dokumenti where dok_id = " +
                          kljuc),
        "R-1 - 1000000000000.00 OPERATER true");

    // The person is named beside the JMBG; the amount takes digits and one comma.
    pritisni(f, nbEdit);
    f->DBESifZdru->Field()->SetAsString("1505980170011");
    EXPECT_EQ(f->Edit2->Text(), String("Hadžić  Emir"));
    f->DBEdit15->SetText("12,5");
    for (char16_t znak : {u'a', u',', u'-'}) {
        char16_t k = znak;
        f->DBEdit15->OnKeyPress(f->DBEdit15, k);
        EXPECT_EQ(k, 0) << char(znak);
    }
    // Closing while editing drops the edit and asks nothing.
    EXPECT_TRUE(tiho([f] {
        f->Close();
        testkit::pump();
    }));
    EXPECT_EQ(NadjiFormu<TMedRefuForm>(), nullptr);
    EXPECT_EQ(
        findb::vrijednost("select coalesce(komitenti_kom_id, '-') from developer.dokumenti where dok_id = " + kljuc),
        "-");
}

// "Stavke ukupno" adds the three tables; approval wants items of some kind and the amount equal
// to the cent, and tells nothing either way; "Storno" marks the header and all three tables.
TEST_F(Refundacije, TotalOverThreeTablesApprovalToTheCentAndCancellation)
{
    refundacija(8911, "120.49", {"60", "40.50"}, {}, {"20"});
    refundacija(8912, "0", {});
    TMedRefuForm *f = otvori(8911);
    TDataSet *z = f->Zaglavlje();
    EXPECT_EQ(f->EdStavkeUkupno->Text(), String("120,5"));
    EXPECT_EQ(DMFinance->QueryRefUsluge->RecordCount(), 2);
    EXPECT_TRUE(tiho([f] { testkit::click(f->BBStorno); }));
    EXPECT_TRUE(tiho([f] { testkit::click(f->Button1); }));
    EXPECT_EQ(stanje(8911), "0N:2NN,0,1N");

    pritisni(f, nbEdit);
    f->DBEdit15->Field()->SetAsString("120,50");
    EXPECT_TRUE(tiho([f] { pritisni(f, nbPost); }));
    EXPECT_TRUE(tiho([f] { testkit::click(f->Button1); }));
    EXPECT_TRUE(f->DBCBLikvidiran->Checked());
    for (TNavigateBtn dugme : {nbEdit, nbDelete}) {
        EXPECT_EQ(poruka([&] { pritisni(f, dugme); }), PorukaLikvidiranDokument);
        EXPECT_EQ(z->State(), dsBrowse);
    }
    EXPECT_TRUE(tiho([f] { testkit::click(f->BBStorno); }));
    EXPECT_TRUE(f->DBCheckBox1->Checked());
    EXPECT_EQ(stanje(8911), "1Y:2YY,0,1Y");

    // No items at all: nothing, not even the stored state read again.
    ASSERT_TRUE(z->Locate("dok_id", 8912, {}));
    EXPECT_EQ(f->EdStavkeUkupno->Text(), String("0"));
    findb::baza().rows("update developer.dokumenti set dok_opis = 'iz baze' where dok_id = 8912");
    EXPECT_TRUE(tiho([f] { testkit::click(f->Button1); }));
    EXPECT_EQ(z->FieldByName("dok_opis")->AsString(), String());
    EXPECT_EQ(stanje(8912), "0N:0,0,0");
}

// Deletion asks once and takes the items of every kind and the header together; cancellation
// that one table refuses leaves all four tables as they were and is told.
TEST_F(Refundacije, DeletionAndCancellationTakeAllFourTablesOrNone)
{
    refundacija(8921, "30", {"10"}, {"10"}, {"10"});
    refundacija(8931, "30", {"10"}, {"10"}, {"10"});
    findb::baza().rows("update developer.dokumenti set dok_likvidiran = 1 where dok_id = 8931");
    TMedRefuForm *f = otvori(8921);
    EXPECT_EQ(poruka([f] { pritisni(f, nbDelete); }, mrYes), "Jeste li sigurni da želite obrisati slog?");
    EXPECT_EQ(stanje(8921), ":0,0,0");
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());

    ASSERT_TRUE(f->Zaglavlje()->Locate("dok_id", 8931, {}));
    EXPECT_NE(poruka([f] { testkit::click(f->BBStorno); }).find("odbijeno"), std::string::npos);
    EXPECT_EQ(stanje(8931), "1N:1N,1N,1N");
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(poruka([f] { pritisni(f, nbDelete); }), PorukaLikvidiranDokument);
    EXPECT_EQ(stanje(8931), "1N:1N,1N,1N");
}

// Each page reads its own items for the current document and opens its own item window, which
// gets the document's key; none opens while the header is edited, and all close with it.
TEST_F(Refundacije, PagesReadTheirItemsAndOpenTheirWindows)
{
    refundacija(8941, "30", {"10"}, {"5", "6"}, {"7"});
    TMedRefuForm *f = otvori(8941);
    f->PageControl1->SetActivePage(f->Lijekovi);
    f->PageControl1Change(f->PageControl1);
    EXPECT_EQ(DMFinance->QueryRefRecepti->RecordCount(), 2);
    f->PageControl1->SetActivePage(f->TabSheet3);
    f->PageControl1Change(f->PageControl1);
    EXPECT_EQ(DMFinance->QueryRefPom->RecordCount(), 1);
    testkit::screenshot(f, "refundacija_pomagala");

    pritisni(f, nbEdit);
    for (TBitBtn *dugme : {f->Button3, f->Button2, f->Button4})
        EXPECT_FALSE(dugme->Enabled());
    EXPECT_EQ(poruka([f] { f->Button3->OnClick(f->Button3); }), "Morate prvo potvrditi promjene");
    EXPECT_EQ(NadjiFormu<TUpuRefForm>(), nullptr);
    pritisni(f, nbCancel);

    for (TBitBtn *dugme : {f->Button3, f->Button2, f->Button4})
        testkit::click(dugme);
    testkit::pump();
    auto *usluge = NadjiFormu<TUpuRefForm>();
    ASSERT_TRUE(usluge);
    EXPECT_EQ(usluge->Dokument, 8941);
    EXPECT_TRUE(NadjiFormu<TReceptiRefForm>());
    EXPECT_TRUE(NadjiFormu<TIzdataPomForm>());
    f->Close();
    testkit::pump();
    EXPECT_EQ(NadjiFormu<TUpuRefForm>(), nullptr);
    EXPECT_EQ(NadjiFormu<TReceptiRefForm>(), nullptr);
    EXPECT_EQ(NadjiFormu<TIzdataPomForm>(), nullptr);
}

// Every item names an AB approval: none, or one of another kind, is refused; another person's
// and an inactive one are taken and give their date, person and diagnosis. A new item starts
// as a medicine; choosing a service empties the medicine.
TEST_F(Refundacije, ServiceItemNeedsAnyABApproval)
{
    refundacija(8951, "100", {});
    TUpuRefForm *f = usluge(8951);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(f->CBUslLij->Text(), String("2. Lijek"));
    EXPECT_EQ(s->FieldByName("upu_vrsta")->AsInteger(), 1);
    EXPECT_TRUE(f->Polje("DBELijAtc")->Enabled());
    EXPECT_FALSE(f->Polje("DBEUslugaId")->Enabled());
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBEZdrU"));

    upisi(f, "zdrustanove_zdru_id", "0000000");  // a wrong institution is told after the approval
    EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Uputnica sa brojem  ne postoji!");
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBEBrojPotvrde"));
    upisi(f, "upu_potbroj", "RAC-1");
    EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Uputnica sa brojem RAC-1 ne postoji!");
    EXPECT_TRUE(s->FieldByName("osiguranici_osig_id")->IsNull());
    upisi(f, "upu_potbroj", "RAB-2");
    EXPECT_EQ(polje(f, "DBEDatIzda") + " " + polje(f, "DBESifOsig") + " " + polje(f, "DBEdit9"),
              "02.02.2024 0101990170001 A09");
    EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Pogrešno unesena vrijednost u polju ŠIFRA ZDRAVSTVENE USTANOVE");
    upisi(f, "zdrustanove_zdru_id", "0691201");

    upisi(f, "lijekovi_atcid", "N02BE01");
    upisi(f, "lijekovi_lij_id", "891");
    vrsta(f, 0);
    EXPECT_TRUE(s->FieldByName("lijekovi_atcid")->IsNull());
    EXPECT_TRUE(s->FieldByName("lijekovi_lij_id")->IsNull());
    EXPECT_EQ(s->FieldByName("upu_vrsta")->AsInteger(), 0);
    upisi(f, "upu_potbroj", "RAB-DUP");
    EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Dupli ključ kod unosa uputnice !! ");
    upisi(f, "upu_potbroj", "RAB-1");
    EXPECT_TRUE(tiho([f] { pritisni(f, nbPost); }));
    EXPECT_EQ(findb::vrijednost("select upu_potbroj || ' ' || osiguranici_osig_id || ' ' || upu_vrsta || ' ' || "
                                "zdrustanove_zdru_id || ' ' || korisnik from developer.uputnice "
                                "where dokumenti_dok_id = 8951"),
              "RAB-1 1505980170011 0 0691201 OPERATER");
}

// A service is worth its nomenclature value per unit, a medicine its price with margin and tax
// with its participation paid per unit; the quantity gives the fund's amount, and the unit
// price may be 10^8 but no more. Leaving the fund's amount saves the item and starts the next;
// the header's total follows.
TEST_F(Refundacije, ServiceItemsArePricedAndEnteredOneAfterAnother)
{
    refundacija(8961, "100", {});
    TUpuRefForm *f = usluge(8961);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    upisi(f, "lijekovi_atcid", "N02BE01");
    upisi(f, "lijekovi_lij_id", "891");
    EXPECT_EQ(f->Naziv("Edit6")->Text(), String("Panadol tablete"));
    EXPECT_EQ(s->FieldByName("upu_cijena")->AsCurrency(), Currency(14.04));
    EXPECT_EQ(s->FieldByName("upu_participacija")->AsCurrency(), Currency(2));
    f->Polje("DBEJedCijena")->SetText("20");
    EXPECT_EQ(s->FieldByName("upu_participacija")->AsCurrency(), Currency(2));

    vrsta(f, 0);
    upisi(f, "zdrusluge_usl_id", "8901");
    EXPECT_EQ(s->FieldByName("upu_cijena")->AsCurrency(), Currency(12.4));
    EXPECT_EQ(s->FieldByName("upu_participacija")->AsCurrency(), Currency(12.4));
    upisi(f, "upu_kol", "3");
    EXPECT_EQ(s->FieldByName("upu_placazavod")->AsCurrency(), Currency(37.2));
    upisi(f, "upu_potbroj", "RAB-1");
    upisi(f, "upu_cijena", "100000000,01");
    EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Vrijednost u polju JEDINIČNA CIJENA je veća od dozvoljene");
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBEJedCijena"));
    upisi(f, "upu_cijena", "100000000");
    testkit::screenshot(f, "refundacija_usluge");
    EXPECT_TRUE(tiho([f] { izadji(f, "DBEUkupno"); }));

    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(f->CBUslLij->Text(), String("2. Lijek"));
    EXPECT_TRUE(s->FieldByName("upu_potbroj")->IsNull());
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBEZdrU"));
    EXPECT_EQ(NadjiFormu<TMedRefuForm>()->EdStavkeUkupno->Text(), String("37,2"));
    pritisni(f, nbCancel);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(findb::vrijednost("select upu_kol::int || 'x' || upu_participacija || '=' || upu_placazavod || ' ' || "
                                "upu_cijena from developer.uputnice where dokumenti_dok_id = 8961"),
              "3x12.4000=37.20 100000000.0000");

    // An approved refund takes no new items.
    findb::baza().rows("update developer.dokumenti set dok_likvidiran = 1 where dok_id = 8961");
    f->Faktura()->Refresh();
    EXPECT_EQ(poruka([f] { pritisni(f, nbInsert); }), PorukaLikvidiranDokument);
    EXPECT_EQ(s->State(), dsBrowse);
}

// A saved service put into edit, passed through with Tab and saved keeps its amounts; a price
// typed over the medicine's survives a Tab through the medicine's codes, and the fund's amount
// follows the typed price alone. Only a code or an amount that changed brings or computes anything.
TEST_F(Refundacije, ASavedServiceKeepsItsAmountsAndATypedPriceSurvivesTheCodes)
{
    refundacija(8965, "4.40", {});
    findb::baza().rows(
        "insert into developer.uputnice (upu_id, dokumenti_dok_id, upu_vrsta, upu_potbroj, upu_izdavdatum, "
        "osiguranici_osig_id, bolesti_bol_id, zdrusluge_usl_id, lijekovi_atcid, lijekovi_lij_id, upu_kol, upu_cijena, "
        "upu_participacija, upu_placazavod, upu_status, upu_storno) values "
        "(89651, 8965, 0, 'RAB-1', '2024-02-01', '1505980170011', 'A09', '8901', null, null, 2, 2.20, 2.20, 4.40, 1, "
        "'N'), (89652, 8965, 1, 'RAB-1', '2024-02-01', '1505980170011', 'A09', null, 'N02BE01', '891', 2, 14.04, 2, "
        "4, 1, 'N')");
    TUpuRefForm *f = usluge(8965);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    const auto iznosi = [](int id) {
        return findb::vrijednost("select upu_kol::int || ' ' || upu_cijena || ' ' || upu_participacija || ' ' || "
                                 "upu_placazavod from developer.uputnice where upu_id = " +
                                 std::to_string(id));
    };
    ASSERT_TRUE(s->Locate("upu_id", 89651, {}));
    pritisni(f, nbEdit);
    ASSERT_EQ(s->State(), dsEdit);
    EXPECT_EQ(polje(f, "DBEJedCijena") + " " + polje(f, "DBEUcesce") + " " + polje(f, "DBEUkupno"),
              "2,20 KM 2,20 KM 4,40 KM");
    prodjiTabom(f, "DBEZdrU");
    EXPECT_TRUE(tiho([f] { pritisni(f, nbPost); }));
    EXPECT_EQ(iznosi(89651), "2 2.2000 2.2000 4.40");
    EXPECT_EQ(NadjiFormu<TMedRefuForm>()->EdStavkeUkupno->Text(), String("8,4"));

    ASSERT_TRUE(s->Locate("upu_id", 89652, {}));
    pritisni(f, nbEdit);
    TCustomEdit *cijena = f->Polje("DBEUcesce");
    cijena->SetFocus();
    cijena->SelectAll();
    testkit::typeText("3,50");
    EXPECT_EQ(s->FieldByName("upu_placazavod")->AsCurrency(), Currency(7));
    prodjiTabom(f, "DBELijAtc");
    EXPECT_EQ(polje(f, "DBEUcesce"), "3,50 KM");
    EXPECT_TRUE(tiho([f] { pritisni(f, nbPost); }));
    EXPECT_EQ(iznosi(89652), "2 14.0400 3.5000 7.00");
}

// A prescription's fund amount typed over the computed one is saved, and stays through an edit
// saved with no other key, and through a Tab over every box: the six boxes it follows did not
// change.
TEST_F(Refundacije, AnOverwrittenPrescriptionAmountSurvivesEdit)
{
    refundacija(8975, "100", {});
    findb::baza().rows("insert into developer.recepti (rec_id, dokumenti_dok_id, rec_broj, lijekovi_atcid, "
                       "lijekovi_lij_id, rec_kol, rec_cijenalij, rec_marza, rec_porez, rec_participacija, "
                       "rec_placazavod, rec_cijena, rec_status, rec_storno) values "
                       "(89751, 8975, 'R-8975', 'N02BE01', '891', 1, 10, 20, 17, 2, 80, 9.23, 1, 'N')");
    auto *f = recepti(8975);
    ASSERT_TRUE(f);
    const auto iznos = [] {
        return findb::vrijednost("select rec_cijena from developer.recepti where rec_id = 89751");
    };
    pritisni(f, nbEdit);
    TCustomEdit *placa = f->Polje("DBEdit16");
    placa->SetFocus();
    placa->SelectAll();
    testkit::typeText("5,00");
    EXPECT_TRUE(tiho([f] { pritisni(f, nbPost); }));
    ASSERT_EQ(iznos(), "5.00");
    pritisni(f, nbEdit);
    EXPECT_TRUE(tiho([f] { pritisni(f, nbPost); }));
    EXPECT_EQ(iznos(), "5.00");
    pritisni(f, nbEdit);
    prodjiTabom(f, "DBESifApot");
    EXPECT_TRUE(tiho([f] { pritisni(f, nbPost); }));
    EXPECT_EQ(iznos(), "5.00");
}

// A prescription's fund amount is one unit's price with margin and tax, the fund's share of it
// less the participation, to the cent, whatever the quantity; a medicine chosen brings its
// values. Percents over 100 and a quantity over the medicine's largest are told on leaving
// their boxes and kept; Post tells the quantity no more.
TEST_F(Refundacije, PrescriptionIsPricedPerUnitAndWarnsOnLeaving)
{
    refundacija(8971, "100", {});
    auto *f = recepti(8971);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBESifApot"));
    upisi(f, "lijekovi_atcid", "N02BE01");
    upisi(f, "lijekovi_lij_id", "891");
    EXPECT_EQ(polje(f, "DBEdit18") + " " + polje(f, "DBEdit6") + " " + polje(f, "DBEdit9") + " " + polje(f, "DBEdit1") +
                  " " + polje(f, "DBEdit19"),
              "10,00 KM 20 17 2,00 KM 80");
    EXPECT_EQ(s->FieldByName("REC_CIJENA")->AsCurrency(), Currency(9.23));
    upisi(f, "rec_kol", "3");
    EXPECT_EQ(s->FieldByName("REC_CIJENA")->AsCurrency(), Currency(9.23));
    upisi(f, "REC_PLACAZAVOD", "100");
    upisi(f, "REC_PARTICIPACIJA", "0");
    EXPECT_EQ(s->FieldByName("REC_CIJENA")->AsCurrency(), Currency(14.04));

    // the focus goes back to the box, whose every leaving tells again: the tax is set right
    // before the fund's share is tried
    for (const auto &[ime, tekst, ispravno] :
         {std::tuple{"DBEdit9", "Vrijednost poreza ne smije biti veća od 100!", "17"},
          {"DBEdit19", "Vrijednost učešće zavoda ne smije biti veća od 100!", nullptr}}) {
        f->Polje(ime)->SetText("150");
        EXPECT_EQ(poruka([&, ime = ime] { izadji(f, ime); }), tekst);
        EXPECT_EQ(f->ActiveControl(), f->Polje(ime));
        if (ispravno)
            f->Polje(ime)->SetText(ispravno);
    }
    upisi(f, "rec_kol", "6");
    EXPECT_EQ(poruka([f] { izadji(f, "DBEdit17"); }),
              "Izdata kolicina lijeka je veca od maksimalno dozvoljene koja je 5");
    upisi(f, "rec_broj", "R-8971");
    // the save leaves the box the focus is in first: its warning comes again, and the save goes on
    EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Vrijednost učešće zavoda ne smije biti veća od 100!");
    EXPECT_EQ(findb::vrijednost("select rec_kol::int || ' ' || rec_porez || ' ' || rec_placazavod || ' ' || rec_cijena "
                                "|| ' ' || korisnik from developer.recepti where dokumenti_dok_id = 8971"),
              "6 17.00 150.00 21.06 OPERATER");
    EXPECT_EQ(NadjiFormu<TMedRefuForm>()->EdStavkeUkupno->Text(), String("21,06"));
}

// The five codes are all checked and the last failure is told; then the amounts' limit. A
// duplicate key is told in the window's words; the fast entry saves and starts the next
// prescription, which "&Završi unos" drops.
TEST_F(Refundacije, PrescriptionTellsTheLastWrongCodeAndEntersOneAfterAnother)
{
    refundacija(8981, "100", {});
    auto *f = recepti(8981);
    ASSERT_TRUE(f);
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    upisi(f, "zdrustanove_zdru_id", "0000000");
    upisi(f, "bolesti_bol_id", "X99.9");
    EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Pogrešno unesena vrijednost u polju SIFRA DIJAGNOZE!");
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBESifDija"));
    upisi(f, "zdrustanove_zdru_id", "0690501");
    upisi(f, "bolesti_bol_id", "A09");
    upisi(f, "REC_CIJENA", "1000000000000,01");
    EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Vrijednost u polju CIJENA KOJU PLAĆA VOZ je veća od dozvoljene");
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBEdit16"));
    upisi(f, "REC_CIJENA", "12,50");
    upisi(f, "rec_broj", "DUPLI-R");
    EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Dupli ključ kod unosa recepta !! ");
    upisi(f, "rec_broj", "R-8981");
    testkit::screenshot(f, "refundacija_recepti");
    EXPECT_TRUE(tiho([f] { izadji(f, "DBEdit16"); }));
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBESifApot"));
    testkit::click(f->Button1);
    EXPECT_EQ(s->State(), dsBrowse);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(findb::vrijednost("select string_agg(rec_broj || ' ' || zdrustanove_zdru_id || ' ' || rec_cijena, ', ') "
                                "from developer.recepti where dokumenti_dok_id = 8981"),
              "R-8981 0690501 12.50");
}

// An aid names an AC approval of the refund's own person, active while the aid is entered: it
// gives the date, person, diagnosis, aid and note, and one piece. The fund pays the approved
// amount less the participation, times the quantity, to the cent; a saved aid keeps its
// quantity when it is edited.
TEST_F(Refundacije, AidTakesThePersonsActiveApproval)
{
    refundacija(8991, "100", {});
    auto *f = stavke<TIzdataPomForm>(8991, &TMedRefuForm::TabSheet3, &TMedRefuForm::Button4);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Komitent, String("1505980170011"));
    TDataSet *s = f->Stavke();
    pritisni(f, nbInsert);
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBESifKomit"));
    upisi(f, "LIJECNICI_LIJEC_ID", "999999999");
    for (const char *broj : {"NEMA", "RAC-2", "RAC-3"}) {
        upisi(f, "ipom_potbroj", broj);
        EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Potvrda sa brojem " + std::string(broj) + " ne postoji!");
        EXPECT_EQ(f->ActiveControl(), f->Polje("DBEBrPotvrde"));
    }
    upisi(f, "ipom_kol", "4");
    upisi(f, "ipom_potbroj", "RAC-4");
    EXPECT_EQ(polje(f, "DBEDatIzdavanja") + " " + polje(f, "DBEJMBG") + " " + polje(f, "DBEDijagnoza") + " " +
                  polje(f, "DBESifPomagalo") + " " + polje(f, "DBENapomena") + " " + polje(f, "DBEKolicina"),
              "07.02.2024 1505980170011 A09 1 uložak po mjeri 1");
    upisi(f, "ipom_cijena", "100");
    upisi(f, "ATRIBUT3", "20");
    upisi(f, "ipom_kol", "2");
    EXPECT_EQ(s->FieldByName("ipom_placazavod")->AsCurrency(), Currency(160));
    upisi(f, "ATRIBUT3", "15");
    upisi(f, "ipom_cijena", "10,01");
    upisi(f, "ipom_kol", "1");
    EXPECT_EQ(s->FieldByName("ipom_placazavod")->AsCurrency(), Currency(8.51));  // 8,5085
    upisi(f, "ATRIBUT3", "bez");
    EXPECT_EQ(s->FieldByName("ipom_placazavod")->AsCurrency(), Currency(10.01));

    upisi(f, "ipom_potbroj", "RAC-DUP");
    EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), "Dupli ključ za izdata pomagala !! ");
    upisi(f, "ipom_potbroj", "RAC-4");
    upisi(f, "ipom_kol", "3");
    testkit::screenshot(f, "refundacija_pomagala_stavka");
    EXPECT_TRUE(tiho([f] { pritisni(f, nbPost); }));
    pritisni(f, nbEdit);
    EXPECT_EQ(s->FieldByName("ipom_kol")->AsInteger(), 3);
    pritisni(f, nbCancel);
    EXPECT_EQ(findb::vrijednost("select ipom_potbroj || ' ' || osiguranici_osig_id || ' ' || ipom_kol::int || ' ' || "
                                "ipom_placazavod || ' ' || korisnik from developer.izdatapomagala "
                                "where dokumenti_dok_id = 8991"),
              "RAC-4 1505980170011 3 30.03 OPERATER");
}

}  // namespace
