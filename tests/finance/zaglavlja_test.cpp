// The header windows of incoming invoices (institutions of the canton and of another canton,
// pharmacies, medical aids) as a clerk works them: the checks before a save in their order and
// each window's words, the amount's keys, the party and its account, approval exact to the cent,
// approved invoices read-only, cancellation and deletion with the items in one transaction,
// saving before moving on, the navigator by rights, and the item window by class.
#include "findb.h"
#include "prozor.h"

#include "codelists/PregledZdrUstanova.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/EntryPoints.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/Recepti.h"
#include "finance/UlazneFakture.h"
#include "finance/Uputnice.h"
#include "platform/core/rtti.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"
#include "tests/codelists/modal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Institutions of their own (an inactive one among them), a pharmacy of another canton's
// unit, their accounts (one at a closed bank) and a supplier's.
const char *const Podaci = R"(
    insert into developer.zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id,
      zdru_maticnibroj, djelatnosti_dje_id, zdru_status)
    values ('0691301', '10902', 'Dom zdravlja Ilidža', 1, '4200100000011', '851', '1'),
           ('0691302', '10902', 'Bolnica Koševo', 1, '4200100000012', '851', '1'),
           ('0691303', '10902', 'Zatvorena ambulanta', 1, '4200100000013', '851', '0'),
           ('0690503', '10902', 'Apoteka Ilidža', 5, '4200100000014', '851', '1');
    insert into developer.zdrutransracuni (zdrutr_id, zdrutr_racun, zdrutr_vrsta, banke_ban_id, zdrustanove_zdru_id)
    values (9301, '1010000000000101', '0', '101', '0691301'),
           (9302, '1010000000000102', '0', '101', '0691302'),
           (9303, '9980000000000103', '0', '998', '0691301');
    insert into developer.komtransracuni (komtr_id, komtr_racun, komtr_vrsta, banke_ban_id, komitenti_kom_id)
    values (9304, '1010000000000104', '0', '101', 'K0001');
    create function developer.odbij_fakturu() returns trigger language plpgsql as $$
    begin
      if tg_table_name = 'dokumenti' then raise exception 'dupli' using errcode = 'unique_violation'; end if;
      raise exception 'odbijeno';
    end $$;
    create trigger dupla_faktura before insert on developer.dokumenti for each row
      when (new.dok_broj = 'DUPLI') execute function developer.odbij_fakturu();
    create trigger odbij_stavke_fakture before update or delete on developer.uputnice for each row
      when (old.dokumenti_dok_id in (9402, 9403)) execute function developer.odbij_fakturu();)";

// A saved invoice of the kind by OPERATER's unit, with items of the given amounts.
void faktura(int id, const char *vrsta, const char *stranka, const char *iznos, const std::vector<const char *> &stavke,
             const char *racun = "null")
{
    // The texts are joined into the SQL as they stand. An amount goes in bare, and an account has
    // to bring its own quotes, as in "'1010000000000101'", while the default stays the word null.
    // The number follows from the id, so 9301 is saved as F-9301. The row goes past the window and
    // its checks, which lets a test start from an invoice the window would refuse.
    findb::baza().rows(
        std::string("insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, "
                    "dok_knjizenjedatum, orgjedinice_org_id, komitenti_kom_id, dok_transracun, dok_iznos, "
                    "dok_likvidiran, dok_storno) values (") +
        std::to_string(id) + ", 'F-" + std::to_string(id) + "', '" + vrsta + "', '2024-03-05', " +
        "'2024-03-05', '10902', '" + stranka + "', " + racun + ", " + iznos + ", 0, 'N')");
    // An item's id is ten times the invoice's plus its place: invoice 9201 gets 92011 and 92012.
    // Up to ten items fit before the ids run into those of the next invoice.
    int redni = 0;
    for (const char *stavka : stavke)
        findb::baza().rows("insert into developer.uputnice (upu_id, dokumenti_dok_id, upu_placazavod, upu_storno) "
                           "values (" +
                           std::to_string(id * 10 + ++redni) + ", " + std::to_string(id) + ", " + stavka + ", 'N')");
}

// The tests share one database and the rows they leave in it, so each saves invoices under ids of
// its own (91xx, 92xx and so on). A new test needs a free range, and must not count on being alone
// in the list of invoices.
class Zaglavlja : public ProzorTest {
protected:
    // Runs once for the whole suite: the rows have fixed keys and the trigger function is created
    // by name, so running Podaci a second time on the same database would be refused.
    static void SetUpTestSuite()
    {
        findb::spoji();
        findb::prozori();
        RegisterFinanceEntryPoints();
        findb::baza().rows(Podaci);
    }
    // The name has to stand before a window opens: the tests expect the operator's own unit on a
    // new header and OPERATER as the user on a saved one.
    void SetUp() override { KorisnickoIme = "OPERATER"; }
    // Leaves the next test no window, no open transaction and no foreign login, also when this
    // test stopped halfway at a failed ASSERT.
    void TearDown() override
    {
        // The search is by the common base class, so it finds whichever of the header windows is
        // open. It is repeated after each closing instead of keeping a pointer to a window that
        // may be gone.
        for (TZaglavljeDokumentaForm *f = NadjiFormu<TZaglavljeDokumentaForm>(); f;
             f = NadjiFormu<TZaglavljeDokumentaForm>()) {
            // The pending edit is dropped first, so that Close meets a header with nothing left to
            // save.
            f->Zaglavlje()->Cancel();
            f->Close();
            testkit::pump();
        }
        // Comes after the windows are closed. Work left uncommitted by a failed test would
        // otherwise become part of the next test's transaction.
        if (DataModule1->TMZozizoviv->InTransaction())
            DataModule1->TMZozizoviv->RollbackAll();
        KorisnickoIme = "OPERATER";  // a test that logs in as another leaves no one else its name
        // Checked last, so that a dialog raised by the closing above counts too.
        EXPECT_EQ(dialogs_.unexpected(), 0);
    }

    // Opens the window of class T and, given an id, moves it to that invoice; 0 leaves it where it
    // opened. It is static so that the lambdas without captures in the table of kinds can call it.
    template <typename T>
    static T *otvori(int naDokumentu = 0)
    {
        T *f = PrikaziFormu<T>("", false);
        testkit::pump();
        if (naDokumentu) {
            // EXPECT and not ASSERT, because a fatal assertion can stand only in a function
            // returning void. A missing invoice is reported with its id and the test goes on.
            EXPECT_TRUE(f->Zaglavlje()->Locate("dok_id", naDokumentu, {})) << naDokumentu;
        }
        return f;
    }
    // The valid invoice of a new header, everything but the party.
    static void popuni(TZaglavljeDokumentaForm *f, const char *iznos = "250")
    {
        // The values go into the fields behind the boxes, without focus or key presses, so what
        // the tests then see comes from the fields' own reactions and from the checks on Post.
        f->DBEdit3->Field()->SetAsString("N-1");
        f->DBEDatDok->GetField()->SetAsString("10.03.2024");
        f->DBEdit15->Field()->SetAsString(iznos);
    }
};

// Each kind's window saves a header of its kind and tells its own words: the amount over the
// limit (the limit itself passes), a party that names nothing, a duplicate key. Any other refusal
// of the server is shown and logged, and the header, kept as typed, is saved once it passes.
TEST_F(Zaglavlja, EachKindSavesItsHeaderAndTellsItsOwnWords)
{
    // The opener is a plain function pointer, so its lambda may capture nothing, and the written
    // return type turns each window's class into the common base. The texts differ between kinds
    // in small ways, such as "Likvidiran" and "Likvidirano", and are compared exactly.
    struct Slucaj {
        const char *vrsta;
        TZaglavljeDokumentaForm *(*otvori)();
        const char *stranka, *imeStranke, *iznos, *neispravno, *duplikat, *likvidiran;
    } slucajevi[] = {
        {"BB", []() -> TZaglavljeDokumentaForm * { return otvori<TFaktZdrUstaForm>(); }, "0691301", "DBESifZdru",
         "Vrijednost iznosa fakture je veća od dozvoljene!",
         "Pogrešno unesena vrijednost u polju SIFRA ZDRAVSTVENE USTANOVE", "Dupli ključ kod unosa fakture !! ",
         "Likvidiran"},
        {"BA", []() -> TZaglavljeDokumentaForm * { return otvori<TFaktApoteForm>(); }, "0690503", "DBESifApot",
         "Vrijednost iznosa fakture je veća od dozvoljene!", "Pogresno unesena vrijednost u polju SIFRA APOTEKE.",
         "Dupli ključ za fakturu !! ", "Likvidirano"},
        {"BC", []() -> TZaglavljeDokumentaForm * { return otvori<TFaktPomForm>(); }, "K0001", "DBESifApot",
         "Vrijednost iznosa fakture je veća od dozvoljene!",
         "Greska - vrijednost u polju SIFRA KOMITENTA nije validna!", "Dupli ključ za fakturu !! ", "Likvidiran"},
        {"BD", []() -> TZaglavljeDokumentaForm * { return otvori<TFaktDrKZDruForm>(); }, "0691302", "DBESifZdru",
         "Vrijednost iznosa fakture je veća od dozvoljene!",
         "Pogrešno unesena vrijednost u polju SIFRA ZDRAVSTVENE USTANOVE", "Dupli ključ za fakturu !! ", "Likvidiran"},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.vrsta);
        TZaglavljeDokumentaForm *f = s.otvori();
        // The member is the party's box in each of the four windows, while the component's own
        // name differs: DBESifZdru for institutions, DBESifApot for pharmacies and aids.
        EXPECT_EQ(f->DBESifZdru->Name(), String(s.imeStranke));
        EXPECT_EQ(f->DBCBLikvidiran->Caption(), String(s.likvidiran));
        TDataSet *z = f->Zaglavlje();
        pritisni(f, nbInsert);
        EXPECT_EQ(z->FieldByName("vrstedok_dokv_id")->AsString(), String(s.vrsta));
        popuni(f);
        // Half a unit over the limit of 1 000 000 000 000, a value a double holds exactly. It
        // replaces the 250 from popuni. The party is made wrong as well, so getting the amount's
        // message proves that the amount is checked before the party.
        z->FieldByName("dok_iznos")->SetAsFloat(1000000000000.5);
        f->DBESifZdru->Field()->SetAsString("NEMA");
        EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), s.iznos);
        EXPECT_EQ(f->ActiveControl(), f->DBEdit15);
        // Exactly the limit. The message now moves on to the party, which shows that the amount
        // passed.
        z->FieldByName("dok_iznos")->SetAsFloat(1e12);
        EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), s.neispravno);
        EXPECT_EQ(f->ActiveControl(), f->DBESifZdru);
        f->DBESifZdru->Field()->SetAsString(s.stranka);
        EXPECT_FALSE(f->Edit2->Text().IsEmpty());
        // This number makes the trigger in Podaci raise unique_violation on insert, so the
        // duplicate is reported by the server and not found by a check beforehand. The field's
        // name is taken from the box, since it need not be the table's column name.
        z->FieldByName(f->DBEdit3->DataField())->SetAsString("DUPLI");
        EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), s.duplikat);
        EXPECT_EQ(z->State(), dsInsert);
        z->FieldByName(f->DBEdit3->DataField())->SetAsString(std::string("N-") + s.vrsta);
        // Nothing is retyped between this refusal and the Post below. The header must therefore
        // still be in insert with its number, and the same values must go through once the server
        // takes them.
        odbijeno("developer.dokumenti", [&] { pritisni(f, nbPost); });
        EXPECT_EQ(z->State(), dsInsert);
        EXPECT_EQ(f->DBEdit3->Text(), String("N-") + s.vrsta);
        EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
        EXPECT_EQ(z->State(), dsBrowse);
        EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
        // Read back from the table by the new key, so the test sees what was stored and not what
        // the window shows. The limit comes back with two decimals, as 1000000000000.00.
        EXPECT_EQ(
            findb::vrijednost(std::string("select vrstedok_dokv_id || ' ' || komitenti_kom_id || ' ' || dok_iznos "
                                          "|| ' ' || korisnik from developer.dokumenti where dok_id = ") +
                              KljucUTekst(z->FieldByName("dok_id")->AsFloat()).toUtf8()),
            std::string(s.vrsta) + " " + s.stranka + " 1000000000000.00 OPERATER");
        testkit::screenshot(f, std::string("faktura_") + s.vrsta);
        f->Close();
        testkit::pump();
    }
}

// The checks run in their order, each focusing its box; the amount takes digits and one comma.
TEST_F(Zaglavlja, TheChecksRunInOrderAndTheAmountTakesDigitsAndOneComma)
{
    auto *f = otvori<TFaktZdrUstaForm>();
    pritisni(f, nbInsert);
    EXPECT_EQ(f->Edit1->Text(), String("Područni ured Novi Grad"));  // the operator's own unit
    // The unit is filled in on a new header, so it has to be emptied for the first check to have
    // something to refuse.
    f->DBEOrgJedSif->Field()->Clear();
    // Each step mends what the step before was refused for, so each new message proves both that
    // the earlier check now passes and which one follows it. The unit "99999" is typed in the
    // second step but refused only in the fourth: the required fields are all checked before a
    // code is looked up.
    struct Korak {
        std::function<void()> prije;
        const char *poruka;
        TWinControl *fokus;
    } koraci[] = {
        {[] {}, "Polje SIFRA ORGANIZACIONE JEDINICE mora imati vrijednost!", f->DBEOrgJedSif},
        {[f] { f->DBEOrgJedSif->Field()->SetAsString("99999"); }, "Polje BROJ DOKUMENTA mora imati vrijednost!",
         f->DBEdit3},
        {[f] { f->DBEdit3->Field()->SetAsString("N-2"); }, "Polje DATUM DOKUMENTA mora imati vrijednost!",
         f->DBEDatDok},
        {[f] { f->DBEDatDok->GetField()->SetAsString("10.03.2024"); },
         "Pogrešno unesena vrijednost u polju SIFRA ORGANIZACIONE JEDINICE", f->DBEOrgJedSif},
        {[f] {
             // The party goes in before the account, because changing the party empties the
             // account. The account does belong to this institution, so it is refused for its bank
             // alone.
             f->DBEOrgJedSif->Field()->SetAsString("10902");
             f->DBESifZdru->Field()->SetAsString("0691301");
             f->Zaglavlje()->FieldByName("dok_transracun")->SetAsString("9980000000000103");  // a closed bank's
         },
         "Pogrešno unesena vrijednost u polju TRANSAKCIONI RAČUN", f->DBLookTransRasun},
    };
    for (const Korak &k : koraci) {
        k.prije();
        // A refused Post must leave the header in insert, or the next step would have nothing to
        // mend.
        EXPECT_EQ(poruka([f] { pritisni(f, nbPost); }), k.poruka);
        EXPECT_EQ(f->ActiveControl(), k.fokus) << k.poruka;
        EXPECT_EQ(f->Zaglavlje()->State(), dsInsert);
    }

    f->DBEdit15->SetText("12");
    // Backspace, Tab and Enter have to pass, or the clerk could not correct the amount or leave
    // the box. Minus is refused here, though the items' amounts take it.
    for (const auto &[znak, prolazi] : {std::pair{u'5', true},
                                        {u'\b', true},
                                        {u',', true},
                                        {u'\t', true},
                                        {u'\r', true},
                                        {u'-', false},
                                        {u'a', false},
                                        {u'.', false}}) {
        // The handler takes the key by reference and sets it to 0 to refuse it, so it needs a
        // variable it can change, while the loop's own is const.
        char16_t k = znak;
        f->DBEdit15->OnKeyPress(f->DBEdit15, k);
        EXPECT_EQ(k != 0, prolazi) << char(znak);
    }
    // Whether a comma passes depends on the text already in the box: it was taken after "12" and
    // is refused after "12,5".
    f->DBEdit15->SetText("12,5");
    char16_t drugiZarez = u',';
    f->DBEdit15->OnKeyPress(f->DBEdit15, drugiZarez);
    EXPECT_EQ(drugiZarez, 0);
    pritisni(f, nbCancel);
}

// A new party loses the old one's account; an inactive institution is named while its invoice
// is only shown, and refused once typed.
TEST_F(Zaglavlja, AnotherPartyEmptiesTheAccountAndAnInactiveOneIsRefusedWhenTyped)
{
    // The second invoice names the institution with status 0. It can be saved only past the
    // window, which refuses that party when typed.
    faktura(9101, "BB", "0691301", "10", {}, "'1010000000000101'");
    faktura(9102, "BB", "0691303", "10", {});
    auto *f = otvori<TFaktZdrUstaForm>(9101);
    TDataSet *z = f->Zaglavlje();
    EXPECT_EQ(f->Edit2->Text(), String("Dom zdravlja Ilidža"));
    EXPECT_EQ(f->Edit3->Text(), String("4200100000011"));
    EXPECT_EQ(f->DBLookTransRasun->Text(), String("1010000000000101"));
    EXPECT_EQ(f->Edit4->Text(), String("Centralna banka Bosne i Hercegovine"));

    // An edit that leaves the party alone must keep the account; only a changed party empties it.
    pritisni(f, nbEdit);
    z->FieldByName("dok_opis")->SetAsString("samo opis");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(
        findb::vrijednost("select dok_transracun || ' ' || dok_opis from developer.dokumenti where dok_id = 9101"),
        "1010000000000101 samo opis");

    pritisni(f, nbEdit);
    f->DBESifZdru->Field()->SetAsString("0691302");
    EXPECT_TRUE(z->FieldByName("dok_transracun")->IsNull());
    // Podaci gives 0691302 just one account, so one entry means the list was read again for the
    // new party.
    EXPECT_EQ(f->DBLookTransRasun->Items()->Count(), 1);  // the other institution's account
    EXPECT_EQ(f->Edit4->Text(), String());
    // The inactive code gets no name when typed, so the clerk sees an empty box even before Post
    // refuses it.
    f->DBESifZdru->Field()->SetAsString("0691303");
    EXPECT_EQ(f->Edit2->Text(), String());
    EXPECT_EQ(poruka([&] { pritisni(f, nbPost); }), "Pogrešno unesena vrijednost u polju SIFRA ZDRAVSTVENE USTANOVE");
    pritisni(f, nbCancel);

    ASSERT_TRUE(z->Locate("dok_id", 9102, {}));
    EXPECT_EQ(f->Edit2->Text(), String("Zatvorena ambulanta"));
    // The same inactive code is accepted here because the party was not changed; otherwise old
    // invoices of a closed institution could no longer be edited.
    pritisni(f, nbEdit);
    z->FieldByName("dok_opis")->SetAsString("stara ustanova");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); }));
    EXPECT_EQ(findb::vrijednost("select dok_opis from developer.dokumenti where dok_id = 9102"), "stara ustanova");
}

// Approval compares the amount with the items' total to the cent and says nothing when they
// differ; an approved invoice is neither changed nor deleted, and "Storno" marks it and its
// items. An invoice not approved is not cancelled.
TEST_F(Zaglavlja, ApprovalToTheCentThenReadOnlyUntilCancelled)
{
    // The first invoice equals its items, 60 + 40 = 100.00; the second is one cent over them. The
    // third is 0 without items and is not approved either, so an empty invoice does not pass as a
    // matching one.
    faktura(9201, "BB", "0691301", "100.00", {"60", "40"});
    faktura(9202, "BB", "0691301", "100.01", {"60", "40"});
    faktura(9203, "BB", "0691301", "0", {});
    auto *f = otvori<TFaktZdrUstaForm>();
    TDataSet *z = f->Zaglavlje();
    // On each of the two both buttons must do nothing and stay silent: approval because of the
    // amounts, then cancellation because there was no approval.
    for (int id : {9202, 9203}) {
        ASSERT_TRUE(z->Locate("dok_id", id, {}));
        EXPECT_TRUE(tiho([&] { testkit::click(f->Button1); })) << id;
        EXPECT_FALSE(f->DBCBLikvidiran->Checked()) << id;
        EXPECT_TRUE(tiho([&] { testkit::click(f->BBStorno); })) << id;
    }
    // The table is read as well as the check box, since the box alone would not show that nothing
    // was written.
    EXPECT_EQ(findb::vrijednost("select string_agg(dok_likvidiran || dok_storno, ',' order by dok_id) "
                                "from developer.dokumenti where dok_id in (9202, 9203)"),
              "0N,0N");

    ASSERT_TRUE(z->Locate("dok_id", 9201, {}));
    EXPECT_EQ(f->DBEdit6->Text(), String("100,00 KM"));
    EXPECT_TRUE(tiho([&] { testkit::click(f->Button1); }));
    EXPECT_TRUE(f->DBCBLikvidiran->Checked());
    EXPECT_FALSE(f->DBCheckBox1->Checked());
    for (TNavigateBtn dugme : {nbEdit, nbDelete}) {
        EXPECT_EQ(poruka([&] { pritisni(f, dugme); }), PorukaLikvidiranDokument);
        EXPECT_EQ(z->State(), dsBrowse);
    }
    // The same button that did nothing above works now, since this invoice is approved.
    EXPECT_TRUE(tiho([&] { testkit::click(f->BBStorno); }));
    EXPECT_TRUE(f->DBCheckBox1->Checked());
    // "1Y:Y,Y" reads as approved, cancelled, and both items cancelled: cancellation keeps the
    // approval and adds its own mark.
    EXPECT_EQ(findb::vrijednost("select d.dok_likvidiran || d.dok_storno || ':' || string_agg(u.upu_storno, ',') "
                                "from developer.dokumenti d join developer.uputnice u on u.dokumenti_dok_id = d.dok_id "
                                "where d.dok_id = 9201 group by d.dok_likvidiran, d.dok_storno"),
              "1Y:Y,Y");
}

// Any button but Post and Cancel saves an invoice being edited, with every check, and stays on
// it; pressed again, it acts.
TEST_F(Zaglavlja, NextWhileEditingSavesAndStays)
{
    faktura(9301, "BB", "0691301", "10", {});
    faktura(9302, "BB", "0691301", "10", {});
    auto *f = otvori<TFaktZdrUstaForm>(9301);
    TDataSet *z = f->Zaglavlje();
    pritisni(f, nbEdit);
    // With the number emptied, Next has to stop at the same check as Post and leave the header in
    // edit, so moving on is no way round the checks.
    z->FieldByName("Broj_dokumenta")->Clear();
    EXPECT_EQ(poruka([&] { pritisni(f, nbNext); }), "Polje BROJ DOKUMENTA mora imati vrijednost!");
    EXPECT_EQ(z->State(), dsEdit);
    z->FieldByName("Broj_dokumenta")->SetAsString("F-9301a");
    EXPECT_TRUE(tiho([&] { pritisni(f, nbNext); }));
    EXPECT_EQ(z->State(), dsBrowse);
    // The first Next was spent on saving, so the window is still on the same invoice.
    EXPECT_EQ(z->FieldByName("dok_id")->AsInteger(), 9301);
    EXPECT_EQ(findb::vrijednost("select dok_broj from developer.dokumenti where dok_id = 9301"), "F-9301a");
    pritisni(f, nbNext);
    // Only a different invoice is expected, not a certain one: other tests' invoices are in the
    // same list.
    EXPECT_NE(z->FieldByName("dok_id")->AsInteger(), 9301);
}

// Deleting asks, then takes the items and the header together; an item that will not go keeps
// the whole invoice and is told, as a failing cancellation is.
TEST_F(Zaglavlja, DeletionAndCancellationAreWholeOrNothing)
{
    // The trigger in Podaci refuses to change or delete the items of 9402 and 9403 but lets them
    // be inserted. So 9401 shows the deletion that succeeds, 9402 one that fails and 9403 a
    // cancellation that fails.
    faktura(9401, "BB", "0691301", "10", {"4", "6"});
    faktura(9402, "BB", "0691301", "10", {"4", "6"});
    faktura(9403, "BB", "0691301", "10", {"4", "6"});
    // Approved directly in the table, because an invoice not approved would ignore "Storno" and
    // never reach the refusing trigger.
    findb::baza().rows("update developer.dokumenti set dok_likvidiran = 1 where dok_id = 9403");
    // The invoice in one text: "N:2NN" is a header not cancelled with two items, neither of them
    // cancelled. A lost item changes the count and a cancelled one its letter, so a half-done
    // operation cannot look the same.
    const auto stanje = [](int id) {
        return findb::vrijednost("select d.dok_storno || ':' || count(u.upu_id) || string_agg(u.upu_storno, '') "
                                 "from developer.dokumenti d left join developer.uputnice u on "
                                 "u.dokumenti_dok_id = d.dok_id where d.dok_id = " +
                                 std::to_string(id) + " group by d.dok_storno");
    };
    auto *f = otvori<TFaktZdrUstaForm>(9401);
    TDataSet *z = f->Zaglavlje();
    EXPECT_EQ(poruka([&] { pritisni(f, nbDelete); }, mrNo), "Jeste li sigurni da želite obrisati slog?");
    EXPECT_EQ(stanje(9401), "N:2NN");
    EXPECT_EQ(poruka([&] { pritisni(f, nbDelete); }, mrYes), "Jeste li sigurni da želite obrisati slog?");
    EXPECT_EQ(findb::vrijednost("select (select count(*) from developer.dokumenti where dok_id = 9401) + "
                                "(select count(*) from developer.uputnice where dokumenti_dok_id = 9401)"),
              "0");
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());

    // Delete on a header not yet saved asks the same question, and Yes simply drops it. The empty
    // header is not put through the checks, which would have answered with a message about a
    // missing value.
    pritisni(f, nbInsert);
    EXPECT_EQ(poruka([&] { pritisni(f, nbDelete); }, mrYes), "Jeste li sigurni da želite obrisati slog?");
    EXPECT_EQ(z->State(), dsBrowse);

    ASSERT_TRUE(z->Locate("dok_id", 9402, {}));
    // Two dialogs follow one click, the question and then the server's refusal, so both answers
    // are queued beforehand.
    dialogs_.answer(mrYes).answer(mrOk);
    testkit::click(f->DBNavigator1->Buttons(nbDelete));
    // Three questions were asked earlier in this test, and this click adds a question and an
    // error. A dialog added above changes the number.
    ASSERT_EQ(dialogs_.requests().size(), 5u);
    EXPECT_NE(dialogs_.requests().back().text.toUtf8().find("odbijeno"), std::string::npos);
    EXPECT_EQ(stanje(9402), "N:2NN");

    ASSERT_TRUE(z->Locate("dok_id", 9403, {}));
    // The trigger guards only the items, so the header alone could have been marked. It still
    // reads N afterwards, which shows that the two go together.
    EXPECT_NE(poruka([&] { testkit::click(f->BBStorno); }).find("odbijeno"), std::string::npos);
    EXPECT_EQ(stanje(9403), "N:2NN");
    // A refused cancellation must close its transaction too, or later work would join it.
    EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
}

// The buttons come from what the database user may do with documents: moving and refreshing are
// there for everyone tried here, and the right to insert brings Insert together with Post and
// Cancel, but neither Edit nor Delete.
TEST_F(Zaglavlja, TheNavigatorFollowsTheOperatorsRightsOnDocuments)
{
    // A role belongs to the whole server and outlives the test database, so one from an earlier
    // run is removed first. What it owns and its grants must go before it, because the server will
    // not drop a role that still has them.
    findb::baza().rows(R"(
        do $$ begin if exists (select from pg_roles where rolname = 'FIN_UNOS') then
          drop owned by "FIN_UNOS"; drop role "FIN_UNOS"; end if; end $$;
        call sys.ora_create_user('FIN_UNOS', 'FIN_UNOS', 'USERS', null, false);
        grant insert on developer.dokumenti to "FIN_UNOS";)");
    const TButtonSet pregled{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
    const struct {
        const char *korisnik;
        TButtonSet gumbi;
    } slucajevi[] = {
        {"FIN_UNOS", pregled + TButtonSet{nbInsert, nbPost, nbCancel}},
        {"DEVELOPER", pregled + TButtonSet{nbInsert, nbEdit, nbDelete, nbPost, nbCancel}},
        {"NEPOZNATI", pregled},
    };
    for (const auto &s : slucajevi) {
        // Set before the window opens, and a new window is opened for each user, so that each set
        // of buttons is worked out for that name. TearDown puts OPERATER back.
        KorisnickoIme = s.korisnik;
        auto *f = otvori<TFaktApoteForm>();
        EXPECT_EQ(f->DBNavigator1->VisibleButtons(), s.gumbi) << s.korisnik;
        f->Close();
        testkit::pump();
    }
}

// A pharmacy invoice has its key at once and picks among pharmacies only; its items open in
// their own window, by class, with the document, the pharmacy and the switch, and close with it.
TEST_F(Zaglavlja, PharmacyKeyPickAndItemWindow)
{
    faktura(9501, "BA", "0690503", "5", {});
    auto *f = otvori<TFaktApoteForm>(9501);
    TDataSet *z = f->Zaglavlje();
    pritisni(f, nbInsert);
    // The key is there on insert, before any Post.
    EXPECT_FALSE(z->FieldByName("dok_id")->IsNull());
    // Has to be set up before the click and stay in scope during it: the pick is modal, so the
    // click returns only once this step has closed it.
    WhenModal<TPregZdrUstForm> izbor([](TPregZdrUstForm *d) {
        TDataSet *lista = d->Lista();
        std::vector<std::string> vrste;
        for (lista->First(); !lista->Eof(); lista->Next())
            vrste.push_back(lista->FieldByName("VRSTAUST_VUST_ID")->AsString().toUtf8());
        // Every row must be of kind 5, whatever their number. An empty list would pass this
        // comparison, and the Locate below is what catches it.
        EXPECT_EQ(vrste, (std::vector<std::string>(vrste.size(), "5")));
        EXPECT_TRUE(lista->Locate("ZDRU_ID", "0690503", {}));
        d->btnOK->Click();
    });
    testkit::click(f->SpeedButton4);
    EXPECT_EQ(z->FieldByName("komitenti_kom_id")->AsString(), String("0690503"));
    EXPECT_EQ(f->Edit2->Text(), String("Apoteka Ilidža"));
    EXPECT_FALSE(f->Button5->Enabled());
    // The button is disabled while the header is unsaved, so a click would do nothing. The handler
    // is called directly to show that it refuses by itself as well.
    EXPECT_EQ(poruka([&] { f->Button5Click(f->Button5); }), "Morate prvo potvrditi promjene");
    pritisni(f, nbCancel);

    ASSERT_TRUE(z->Locate("dok_id", 9501, {}));
    testkit::click(f->Button5);
    auto *stavke = NadjiFormu<TReceptiForm>();
    ASSERT_TRUE(stavke);
    // The item window must have taken the document, the party and the switch from the header, with
    // the switch at 0 as nothing has set it.
    EXPECT_EQ(stavke->Dokument, 9501);
    EXPECT_EQ(stavke->Komitent, String("0690503"));
    EXPECT_EQ(stavke->Mod, 0);
    f->Close();
    testkit::pump();
    EXPECT_EQ(NadjiFormu<TReceptiForm>(), nullptr);

    auto *drugi = otvori<TFaktDrKZDruForm>();
    // Set by the property's name, so Mod has to stay a published property of the window. The value
    // 1 differs from the 0 seen above, so finding it in the item window proves that it was handed
    // over.
    SetOrdProp(drugi, "Mod", 1);  // as its menu item does
    testkit::click(drugi->Button5);
    auto *uputnice = NadjiFormu<TUputDrKantForm>();
    ASSERT_TRUE(uputnice);
    EXPECT_EQ(uputnice->Mod, 1);
}

}  // namespace
