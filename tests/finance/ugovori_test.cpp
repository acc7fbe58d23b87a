// The contracts with health institutions as a clerk works them: the institution named while
// browsing and refused once deactivated, the services entered one at a time (each stored with
// its key and committed, whichever way it is posted), the amount exceeded told on Insert,
// approval and a cancellation of the header only, and the pick of an entered contract.
#include "stavke_na_prozoru.h"

#include "dataaccess/OciQuery.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/PregledUgovora.h"
#include "finance/Ugovori.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "tests/codelists/modal.h"

#include <gtest/gtest.h>

#include <string>

namespace ugovori {

// An institution of the unit and a deactivated one; a contract numbered "DUPLI-GA" and an item
// for 999 persons are refused as duplicate keys.
const char *const Podaci = R"(
    insert into developer.zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id,
      zdru_maticnibroj, djelatnosti_dje_id, zdru_status)
    values ('0691401', '10902', 'Dom zdravlja Centar', 1, '4200100000041', '851', '1'),
           ('0691402', '10902', 'Ugašena ambulanta', 1, '4200100000042', '851', '0');
    create function developer.odbij_ugovor() returns trigger language plpgsql as $$
    begin raise exception 'dupli' using errcode = 'unique_violation'; end $$;
    create trigger dupli_ugovor before insert on developer.dokumenti for each row
      when (new.dok_broj = 'DUPLI-GA') execute function developer.odbij_ugovor();
    create trigger dupla_stavka_ugovora before insert on developer.ugovorstavke for each row
      when (new.ugo_brojosiglica = 999) execute function developer.odbij_ugovor();)";

// A saved contract with items at the given prices.
void ugovor(int id, const char *ustanova, const char *iznos, const std::vector<const char *> &cijene = {})
{
    findb::baza().rows(std::string("insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, "
                                   "orgjedinice_org_id, komitenti_kom_id, dok_iznos, dok_likvidiran, dok_storno) "
                                   "values (") +
                       std::to_string(id) + ", 'UG-" + std::to_string(id) + "', 'GA', '2024-03-05', '10902', '" +
                       ustanova + "', " + iznos + ", 0, 'N')");
    int redni = 0;
    for (const char *cijena : cijene)
        findb::baza().rows("insert into developer.ugovorstavke (ugo_stavke_id, dokumenti_dok_id, zdrusluge_zdrusl_id, "
                           "ugo_brojusluga, ugo_cijena, ugo_status) values (" +
                           std::to_string(id * 10 + ++redni) + ", " + std::to_string(id) + ", '101101', 1, " + cijena +
                           ", '1')");
}

class Ugovori : public StavkeNaProzoruTest<TUgovoriForm> {
protected:
    static void SetUpTestSuite() { pripremi(Podaci); }

    static std::string stavkeUBazi(int dokument)
    {
        return findb::vrijednost(
            "select coalesce(string_agg(zdrusluge_zdrusl_id || ' ' || coalesce(ugo_brojusluga, 0)::int "
            "|| ' ' || ugo_cijena || ' ' || (ugo_stavke_id > 0) || ' ' || coalesce(korisnik, '-'), "
            "', ' order by ugo_stavke_id), '-') from developer.ugovorstavke where dokumenti_dok_id = " +
            std::to_string(dokument));
    }
};

// A deactivated institution is named while the contract is shown and refused once it is
// edited; the header's checks and a duplicate contract are told in the window's words.
TEST_F(Ugovori, TheInstitutionAndTheHeaderChecks)
{
    ugovor(7701, "0691402", "100");
    auto *f = otvori(7701);
    TDataSet *z = f->Zaglavlje();
    EXPECT_EQ(f->Edit2->Text(), String("Ugašena ambulanta"));
    EXPECT_EQ(f->Edit3->Text(), String("4200100000042"));
    pritisni(f, nbEdit);
    EXPECT_EQ(f->Edit2->Text(), String());
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Vrijednost u polju ZDRAVSTVENA USTANOVA nije validna!");
    EXPECT_EQ(f->ActiveControl(), f->DBESifZdru);
    f->DBESifZdru->Field()->SetAsString("0691401");
    z->FieldByName("dok_iznos")->SetAsFloat(1000000000000.01);
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Vrijednost iznosa ugovora je veća od dozvoljene!");
    z->FieldByName("dok_iznos")->SetAsFloat(1e12);
    f->DBEOrgJedSif->Field()->SetAsString("99999");
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Vrijednost u polju ŠIFRA ORGANIZACIONE JEDINICE nije validna!");
    f->DBEOrgJedSif->Field()->SetAsString("10902");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(findb::vrijednost("select komitenti_kom_id || ' ' || dok_iznos from developer.dokumenti "
                                "where dok_id = 7701"),
              "0691401 1000000000000.00");

    pritisni(f, nbInsert);
    EXPECT_EQ(z->FieldByName("vrstedok_dokv_id")->AsString(), String("GA"));
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Polje BROJ DOKUMENTA mora imati vrijednost!");
    z->FieldByName("dok_broj")->SetAsString("DUPLI-GA");
    f->DBEDatDok->GetField()->SetAsString("10.03.2024");
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Dupli ključ kod unosa ugovora !! ");
    EXPECT_EQ(z->State(), dsInsert);
}

// Edit on a contract without items starts one; a service without a price is refused, with a
// price and no services it is saved with its key; Insert past the amount is told and goes on;
// moving off a new item stores it, checked, with its key, committed; a duplicate is told.
TEST_F(Ugovori, ItemsAreStoredWithKeyCheckAndCommit)
{
    ugovor(7711, "0691401", "50");
    auto *f = otvori(7711);
    TDataSet *s = f->Stavke();
    EXPECT_TRUE(s->IsEmpty());
    stavka(f, nbEdit);
    ASSERT_EQ(s->State(), dsInsert);
    EXPECT_EQ(s->FieldByName("dokumenti_dok_id")->AsInteger(), 7711);
    EXPECT_FALSE(f->Button1->Enabled());
    EXPECT_EQ(poruka([&] { stavka(f, nbPost); }), "Polje ŠIFRA ZDRAVSTVENE USLUGE mora imati vrijednost!");
    s->FieldByName("zdrusluge_zdrusl_id")->SetAsString("101101");
    EXPECT_FALSE(f->ENazivZdrusluge->Text().IsEmpty());
    EXPECT_EQ(poruka([&] { stavka(f, nbPost); }), "Polje CIJENA mora imati vrijednost!");
    EXPECT_EQ(f->ActiveControl(), f->DBECijena);
    s->FieldByName("ugo_cijena")->SetAsFloat(1000000000000.5);
    EXPECT_EQ(poruka([&] { stavka(f, nbPost); }), "Vrijednost u polju CIJENA je veća od dozvoljene");
    s->FieldByName("ugo_cijena")->SetAsFloat(40);
    s->FieldByName("ugo_brojusluga")->SetAsInteger(0);
    EXPECT_TRUE(tiho([&] { stavka(f, nbPost); }));
    EXPECT_EQ(stavkeUBazi(7711), "101101 0 40.00 true OPERATER");
    EXPECT_EQ(f->DBEdit6->Text(), String("40,00 KM"));
    testkit::screenshot(f, "ugovor");

    stavka(f, nbInsert);
    s->FieldByName("zdrusluge_zdrusl_id")->SetAsString("101101");
    s->FieldByName("ugo_cijena")->SetAsFloat(30);
    stavka(f, nbPrior);  // the data set's own post, as a move in the list makes it
    EXPECT_EQ(s->State(), dsBrowse);
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
    EXPECT_EQ(stavkeUBazi(7711), "101101 0 40.00 true OPERATER, 101101 0 30.00 true OPERATER");

    EXPECT_EQ(poruka([&] { stavka(f, nbInsert); }), "Iznos stavki ugovora je veći od iznosa ugovora!");
    EXPECT_EQ(s->State(), dsInsert);
    s->FieldByName("zdrusluge_zdrusl_id")->SetAsString("101101");
    s->FieldByName("ugo_cijena")->SetAsFloat(1);
    s->FieldByName("ugo_brojosiglica")->SetAsInteger(999);
    EXPECT_EQ(poruka([&] { stavka(f, nbPost); }), "Dupli ključ kod unosa stavki ugovora !! ");
    EXPECT_EQ(s->State(), dsInsert);
    s->FieldByName("zdrusluge_zdrusl_id")->Clear();
    EXPECT_EQ(poruka([&] { stavka(f, nbFirst); }), "Polje ŠIFRA ZDRAVSTVENE USLUGE mora imati vrijednost!");
    EXPECT_EQ(s->State(), dsInsert);
}

// Approval takes equal amounts and needs items; "Storno" marks the header only, and on a contract
// not approved only shows it again; an approved contract's items are not changed.
TEST_F(Ugovori, ApprovalAndCancellationOfTheHeaderOnly)
{
    ugovor(7721, "0691401", "70", {"30", "40"});
    ugovor(7722, "0691401", "0");
    auto *f = otvori(7722);
    TDataSet *z = f->Zaglavlje();
    EXPECT_TRUE(tiho([&] { testkit::click(f->Button1); }));
    EXPECT_TRUE(tiho([&] { testkit::click(f->BBStorno); }));
    EXPECT_FALSE(f->DBCBLikvidiran->Checked());
    ASSERT_TRUE(z->Locate("dok_id", 7721, {}));
    EXPECT_TRUE(tiho([&] { testkit::click(f->Button1); }));
    EXPECT_TRUE(f->DBCBLikvidiran->Checked());
    for (TNavigateBtn dugme : {nbInsert, nbEdit, nbDelete})
        EXPECT_EQ(poruka([&] { stavka(f, dugme); }), PorukaLikvidiranDokument);
    EXPECT_TRUE(tiho([&] { testkit::click(f->BBStorno); }));
    EXPECT_TRUE(f->DBCheckBox1->Checked());
    EXPECT_EQ(findb::vrijednost("select string_agg(dok_id::text || dok_likvidiran || dok_storno, ',' order by dok_id) "
                                "from developer.dokumenti where dok_id in (7721, 7722)"),
              "77211Y,77220N");
    EXPECT_EQ(stavkeUBazi(7721), "101101 1 30.00 true -, 101101 1 40.00 true -");
}

// "Izbor već unesenog ugovora" lists the contracts and puts the window on the one accepted; an
// empty list gives nothing.
TEST_F(Ugovori, ThePickOfAnEnteredContract)
{
    ugovor(7731, "0691401", "5");
    ugovor(7732, "0691401", "6");
    auto *f = otvori(7731);
    WhenModal<TPregledUgovoraForm> izbor([](TPregledUgovoraForm *d) {
        EXPECT_FALSE(d->Panel1->Visible());  // no "Izlaz" in a pick
        EXPECT_EQ(d->btnOK->Hint(), String("Dugme za prihvatanje unesenih podataka."));
        EXPECT_EQ(d->btnCancel->Hint(), String("Poništi izmjene i napusti dijalog."));
        TDataSet *lista = d->Upit;
        EXPECT_TRUE(lista->Locate("DOK_ID", 7732, {}));
        EXPECT_EQ(lista->FieldByName("NAZIVKOM")->AsString(), String("Dom zdravlja Centar"));
        testkit::screenshot(d, "pregled_ugovora");
        d->btnOK->Click();
    });
    testkit::click(f->SpeedButton1);
    EXPECT_EQ(f->Zaglavlje()->FieldByName("dok_id")->AsInteger(), 7732);

    double kljuc = 7;
    WhenModal<TPregledUgovoraForm> prazno([](TPregledUgovoraForm *d) {
        EXPECT_TRUE(d->Upit->IsEmpty());
        d->btnOK->Click();
    });
    EXPECT_FALSE(UgovorIzbor("XX", kljuc));
    EXPECT_EQ(kljuc, 7);
}

}  // namespace ugovori
