// The statements typed in from paper: a new header opening at its account's last balance and
// closing at the balance its amounts give, the client of each class with its name and accounts,
// the item checks in their order, liquidation, and the correction of a liquidated statement by a
// counter-entry and a copy, written with the statement's state or not at all.

#include "izvodprozor.h"

#include "codelists/BrowseObveznici.h"
#include "dataaccess/OciQuery.h"
#include "finance/TransRacuni.h"
#include "payers/PregledZR.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"

using platioci::baza;
using platioci::jedno;

namespace {

// An account of the fund for unit 10900 of its own, and typed-in statements on it: 994001 open
// with items above both its amounts, 994002 open with items that add up, 994003 liquidated with
// a typed item, 994004 and 994005 open without items (the last on the account, closing at
// 7.654,32).
const char *const PodaciUnosa = R"(
    insert into zavtransracuni (zavtr_id, zavtr_racun, banke_ban_id, orgjedinice_orgjed_id)
    values (994901, '1990000000099401', '102', '10900');
    insert into izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo, izv_iznospot,
                            izv_iznosdug, izv_zakljucen, ras_izvod, korisnici_kor_username, korisnik, sysdatum)
    select v.*, '0', 'OPERATER', 'OPERATER', date '2030-12-01' from (values
      (994001, 'U-1', date '2030-12-01', '10900', '1990000000099401', 100, 50, 0),
      (994002, 'U-2', date '2030-12-02', '10900', '1990000000099401', 100, 0, 0),
      (994003, 'U-3', date '2030-12-03', '10900', '1990000000099401', 70, 0, 1),
      (994004, 'U-4', date '2030-12-04', '10900', '1990000000099401', 0, 0, 0),
      (994005, 'U-5', date '2030-12-05', '10900', '1990000000099401', 0, 0, 0)) v;
    update izvod_head set izv_zavbilkon = 7654.32 where izv_id = 994005;
    insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_transracunkom,
                              stav_opis, stav_iznospot, stav_iznosdug, stav_izras, atribut1, stav_zakljucen, korisnik,
                              sysdatum)
    select v.*, 'OPERATER', date '2030-12-01'
    from (values (994011, 994001, 'ED', '4299000000003', null, 'Uplata', 150, 0, 'N', 'NE', '0'),
                 (994012, 994001, 'ED', '4299000000003', null, 'Povrat', 0, 80, 'N', 'NE', '0'),
                 (994021, 994002, 'ED', '4299000000003', null, 'Uplata', 100, 0, 'N', 'NE', '0'),
                 (994031, 994003, 'ED', '4299000000003', '1610000012345678', 'Uplata', 70, 0, 'N', 'NE', '1')) v;
    create or replace function pg_temp.dupli() returns trigger language plpgsql as $$
    begin raise exception 'dupli' using errcode = 'unique_violation'; end $$;
    create or replace function pg_temp.odbij() returns trigger language plpgsql as $$
    begin raise exception 'odbijeno'; end $$;)";

// The statements are inserted once for the suite and the tests change them: 994002 is liquidated,
// 994003 is corrected and 994004 receives an item. A new test that needs one of them untouched
// should bring its own. The two pg_temp functions make a save fail on demand: a test hangs one on
// a table by a trigger, tries the save and drops the trigger again.
class UnosIzvoda : public UnosIzvodaProzor {
protected:
    // This hides the base's function of the same name, so the base's preparation has to be called
    // here, before the rows are inserted.
    static void SetUpTestSuite()
    {
        UnosIzvodaProzor::SetUpTestSuite();
        baza().rows(PodaciUnosa);
    }

    // The statement's items in the order they were written: kind, credit, debit, the key they
    // stand for, cancelled.
    static std::string stavke(int izv_id)
    {
        // The coalesce calls are needed: joining a null gives null, which string_agg leaves out,
        // and the item would vanish from the text instead of showing a dash. The typed item of
        // 994003 reads ED:70.00:0.00:-:NE.
        return jedno("select string_agg(vrstedok_dokv_id || ':' || stav_iznospot || ':' || stav_iznosdug || ':' ||"
                     " coalesce(stav_id_korekcije, '-') || ':' || coalesce(atribut1, '-'), ' | ' order by ora_rowid)"
                     " from izvod_stavke where izvod_head_izv_id = " +
                     std::to_string(izv_id));
    }

    // The state as stored, past the window: 0 is open, 1 liquidated and 2 corrected.
    static std::string stanje(int izv_id)
    {
        return jedno("select izv_zakljucen from izvod_head where izv_id = " + std::to_string(izv_id));
    }

    // Leaves the statement's new item in insert state; the caller has to save or cancel it. The
    // statement must be an open one whose items do not exceed its amounts, or messages come up
    // first.
    void novaStavka(int izv_id)
    {
        nadji(izv_id);
        pritisni(f->DBNStavke2, nbInsert);
        ASSERT_EQ(f->Stavke()->State(), dsInsert);
    }
};

TEST_F(UnosIzvoda, ANewHeaderClosesAtTheBalanceItsAmountsGive)
{
    pritisni(f->DBNavigator3, nbInsert);
    TDataSet *z = f->Zaglavlje();
    ASSERT_EQ(z->State(), dsInsert);
    EXPECT_EQ(z->FieldByName("RAS_IZVOD")->AsString(), String("0"));
    EXPECT_TRUE(z->FieldByName("izv_iznosdug")->IsNull());  // the clerk types the debit
    // The unit is set before the account, with the events run between them, and the opening
    // balance is expected only once the account is known.
    z->FieldByName("izv_broj")->SetAsString("U-9");
    z->FieldByName("izv_izvoddatum")->SetAsString("09.12.2030");
    z->FieldByName("orgjedinice_orgjed_id")->SetAsString("10900");
    testkit::pump();
    z->FieldByName("izv_transracunzzo")->SetAsString("1990000000099401");
    testkit::pump();
    // The closing balance of 994005, the last statement on this account.
    EXPECT_EQ(z->FieldByName("izv_pocbilkon")->AsCurrency(), Currency(7654.32));

    z->FieldByName("izv_iznospot")->SetAsString("100,10");
    // The exit handler is called directly, as if the credit box had been left. The debit is still
    // null and counts as nothing: 7654.32 + 100.10 = 7754.42.
    f->DBEIznDugExit(f->DBEUKorist);
    EXPECT_EQ(z->FieldByName("izv_zavbilkon")->AsCurrency(), Currency(7754.42));

    // The same save is tried three times: refused for the missing debit, refused by the database,
    // and accepted.
    const auto snimi = [this] { pritisni(f->DBNavigator3, nbPost); };
    EXPECT_EQ(poruka(snimi, "x"), "Polje IZNOS DUGOVNO mora imati vrijednost!");
    // typed, and saved without leaving the box: the balance follows before the save
    z->FieldByName("izv_iznosdug")->SetAsString("54,32");
    // The trigger raises the error of a duplicate key for this one number, so the window must turn
    // it into its own message. The header has to stay in insert state with what was typed, because
    // the save after the trigger is dropped uses it again.
    baza().rows("create trigger dupli_izvod before insert on izvod_head for each row"
                " when (new.izv_broj = 'U-9') execute function pg_temp.dupli()");
    EXPECT_EQ(poruka(snimi, "x"), "Dupli ključ kod unosa izvoda !! ");
    baza().rows("drop trigger dupli_izvod on izvod_head");
    EXPECT_EQ(poruka(snimi, nullptr), "");
    // The stored closing balance includes the debit that was typed without leaving its box:
    // 7654.32 + 100.10 - 54.32 = 7700.10.
    EXPECT_EQ(jedno("select ras_izvod || '/' || izv_pocbilkon || '/' || izv_iznospot || '/' || izv_iznosdug || '/' ||"
                    " izv_zavbilkon || '/' || izv_zakljucen || '/' || korisnici_kor_username"
                    " from izvod_head where izv_broj = 'U-9'"),
              "0/7654.32/100.10/54.32/7700.10/0/OPERATER");
    testkit::screenshot(f, "unos_izvoda");
}

// Each kind's class of client: its name beside the code and its accounts in the list, none for
// an insured person; a code changed while the item is edited drops the chosen account.
TEST_F(UnosIzvoda, EachClassNamesItsClientAndOffersItsAccounts)
{
    // Each query takes its client from the data at hand and gives code, name and account as one
    // text. EC and EF both look among the units, one from the first code and the other from the
    // last. The query for EE ends with a bar and nothing after it, which stands for a client
    // without accounts.
    const struct {
        const char *vrsta, *klijent;  // the kind; a client of its class: code|name|account
    } klase[] = {
        {"ED", "select o.obv_id || '|' || o.obv_naziv || '|' || min(t.obvtr_racun) from obveznici o"
               " join obvtransracuni t on t.obveznici_obv_id = o.obv_id group by o.obv_id order by 1 limit 1"},
        {"EA", "select u.zdru_id || '|' || u.zdru_naziv || '|' || min(t.zdrutr_racun) from zdrustanove u"
               " join zdrutransracuni t on t.zdrustanove_zdru_id = u.zdru_id group by u.zdru_id order by 1 limit 1"},
        {"EC",
         "select j.orgjed_id || '|' || j.orgjed_naziv || '|' || min(t.zavtr_racun) from orgjedinice j"
         " join zavtransracuni t on t.orgjedinice_orgjed_id = j.orgjed_id group by j.orgjed_id order by 1 limit 1"},
        {"EF", "select j.orgjed_id || '|' || j.orgjed_naziv || '|' || max(t.zavtr_racun) from orgjedinice j"
               " join zavtransracuni t on t.orgjedinice_orgjed_id = j.orgjed_id group by j.orgjed_id order by 1 desc"
               " limit 1"},
        {"EE", "select osig_id || '|' || osig_prezime || ' ' || osig_ime || '|' from osiguranici order by 1 limit 1"},
        {"EB", "select k.kom_id || '|' || k.kom_opis || '|' || min(t.komtr_racun) from komitenti k"
               " join komtransracuni t on t.komitenti_kom_id = k.kom_id group by k.kom_id order by 1 limit 1"},
    };
    // One unsaved item serves for all the kinds, changed from one to the next.
    novaStavka(994004);
    TDataSet *s = f->Stavke();
    for (const auto &k : klase) {
        const std::string red = jedno(k.klijent);
        // The code ends at the first bar and the account starts after the last, so a bar inside a
        // name would do no harm.
        const size_t a = red.find('|'), b = red.rfind('|');
        const std::string sifra = red.substr(0, a), ime = red.substr(a + 1, b - a - 1), racun = red.substr(b + 1);
        // The kind goes first, because it decides among which clients the code is looked up.
        s->FieldByName("vrstedok_dokv_id")->SetAsString(k.vrsta);
        s->FieldByName("komitenti_kom_id")->SetAsString(String(sifra.c_str()));
        testkit::pump();
        EXPECT_EQ(f->EditObveznik->Text().toUtf8(), ime) << k.vrsta;
        // The list and the button beside it are open exactly when the client has an account.
        EXPECT_EQ(f->DBLRacunObv->Enabled(), !racun.empty()) << k.vrsta;
        EXPECT_EQ(f->SpdBtnRacunObv->Enabled(), !racun.empty()) << k.vrsta;
        // With no account there is nothing to choose or to drop.
        if (racun.empty())
            continue;
        // The key field is asked of the list itself, since the accounts of the classes come from
        // different tables with column names of their own.
        EXPECT_TRUE(f->DSTrobv->DataSet()->Locate(f->DBLRacunObv->KeyField(), String(racun.c_str()), {})) << k.vrsta;
        s->FieldByName("stav_transracunkom")->SetAsString(String(racun.c_str()));
        testkit::pump();
        // The last character becomes an X, which makes a code of the same length that names no
        // client. Both the chosen account and the name must go, or the item would keep an account
        // of the client before.
        s->FieldByName("komitenti_kom_id")->SetAsString(String((sifra.substr(0, sifra.size() - 1) + "X").c_str()));
        testkit::pump();
        EXPECT_TRUE(s->FieldByName("stav_transracunkom")->IsNull()) << k.vrsta;
        EXPECT_TRUE(f->EditObveznik->Text().IsEmpty()) << k.vrsta;
    }
    // a kind of no class names nothing
    s->FieldByName("vrstedok_dokv_id")->SetAsString("AA");
    s->FieldByName("komitenti_kom_id")->SetAsString("4299000000003");
    testkit::pump();
    // The same code names a payer under ED, so it is the kind that leaves the name empty.
    EXPECT_TRUE(f->EditObveznik->Text().IsEmpty());
    // Nothing was saved, so 994004 still has no items; the test of the checks counts on that.
    pritisni(f->DBNStavke2, nbCancel);
}

TEST_F(UnosIzvoda, TheItemChecksInTheirOrder)
{
    novaStavka(994004);
    TDataSet *s = f->Stavke();
    EXPECT_EQ(s->FieldByName("STAV_IZRAS")->AsString(), String("N"));
    // The steps build on one another in a single unsaved item. A row with a message sets a bad
    // value, and the save must be refused with that message and the focus on the given box. A row
    // without one only repairs the value, so that the next save gets past this check to the one
    // after it. Moving a row changes what the later ones meet.
    const struct {
        const char *polje, *vrijednost, *poruka;
        TWinControl *fokus;
    } provjere[] = {
        {"vrstedok_dokv_id", nullptr, "Polje VRSTA PROMJENE mora imati vrijednost!", f->DBLVrstaProm},
        {"vrstedok_dokv_id", "ED", nullptr, nullptr},
        {"stav_iznospot", nullptr, "Polje POTRAZUJE mora imati vrijednost!", f->DBEPotrazuje},
        {"stav_iznospot", "0", nullptr, nullptr},
        {"stav_iznosdug", nullptr, "Polje DUGUJE mora imati vrijednost!", f->DBEDuguje},
        {"stav_iznosdug", "0", nullptr, nullptr},
        {"komitenti_kom_id", "4299999999999", "Greška - vrijednost u polju ŠIFRA KOMITENTA nije validna!", f->DBSifObv},
        {"komitenti_kom_id", "4299000000003", nullptr, nullptr},
        {"opcine_opc_id", "999", "Greška - vrijednost u polju ŠIFRA OPĆINE nije validna!", f->DBESifOpcina},
        {"opcine_opc_id", "077", nullptr, nullptr},
        {"stav_iznospot", "10", nullptr, nullptr},
        {"stav_iznosdug", "5", "Stavka izvoda može biti samo uplata ili samo isplata ne oboje!", f->DBEDuguje},
        {"stav_iznospot", "0", nullptr, nullptr},
        {"stav_iznosdug", "1000000000000,01", "Vrijednost u polju DUGUJE je veća od dozvoljene", f->DBEDuguje},
        {"stav_iznosdug", "0", nullptr, nullptr},
        {"stav_iznospot", "1000000000000,01", "Vrijednost u polju POTRAŽUJE je veća od dozvoljene", f->DBEPotrazuje},
    };
    // For the limits, a credit of 10 and a debit of 5 are first refused as both at once. The
    // credit then goes to 0, so that a debit one hundredth above 1000000000000 meets the limit and
    // not that check; the credit is tried in the same way with the debit at 0.
    for (const auto &p : provjere) {
        // A null value clears the field, which is not the same as 0: an empty amount is refused
        // and a zero one passes.
        if (p.vrijednost)
            s->FieldByName(p.polje)->SetAsString(p.vrijednost);
        else
            s->FieldByName(p.polje)->Clear();
        testkit::pump();
        if (!p.poruka)
            continue;
        // The refused item must stay in insert state, as the next row goes on with it.
        EXPECT_EQ(poruka([this] { pritisni(f->DBNStavke2, nbPost); }, p.poruka), p.poruka) << p.polje;
        EXPECT_EQ(f->ActiveControl(), p.fokus) << p.poruka;
    }
    // Replaces the credit above the limit, the last thing wrong with the item; the debit is 0 from
    // the table.
    s->FieldByName("stav_iznospot")->SetAsString("12,34");
    // Only new items of this statement meet the trigger. They pass the window's own checks and
    // fail in the database, as a real duplicate would.
    baza().rows("create trigger dupli_stavka before insert on izvod_stavke for each row"
                " when (new.izvod_head_izv_id = 994004) execute function pg_temp.dupli()");
    EXPECT_EQ(poruka([this] { pritisni(f->DBNStavke2, nbPost); }, "x"), "Dupli ključ kod unosa stavki izvoda !! ");
    baza().rows("drop trigger dupli_stavka on izvod_stavke");
    EXPECT_EQ(poruka([this] { pritisni(f->DBNStavke2, nbPost); }, nullptr), "");
    // A single item after all the attempts: the refused saves wrote nothing.
    EXPECT_EQ(stavke(994004), "ED:12.34:0.00:-:-");
    // These were not typed here: the mark N comes with the new item, and the open state and the
    // user are filled in by the time it is saved.
    EXPECT_EQ(
        jedno("select stav_izras || stav_zakljucen || korisnik from izvod_stavke where izvod_head_izv_id = 994004"),
        "N0OPERATER");
}

// A statement whose items pass both its amounts tells both; "Likvidacija" reads the headers
// again whether or not it liquidates.
TEST_F(UnosIzvoda, LiquidationWhenTheItemsAddUp)
{
    // Its items add up to 150 in credit against 100 in the header and to 80 in debit against 50,
    // so it cannot be liquidated and the button is off.
    nadji(994001);
    EXPECT_FALSE(f->Button2->Enabled());
    // A new item brings both messages, the debit's first, each answered with OK. They warn and do
    // not stop the insert, so the item is cancelled below.
    EXPECT_EQ(poruke([this] { pritisni(f->DBNStavke2, nbInsert); }, {mrOk, mrOk}),
              (std::vector<std::string>{"Suma iznosa dugovno je veca od one upisane u zaglavlju izvoda!",
                                        "Suma iznosa potrazno je veca od one upisane u zaglavlju izvoda!"}));
    pritisni(f->DBNStavke2, nbCancel);
    // Changed behind the window's back: the 7 can appear in it only if the headers are read again.
    baza().rows("update izvod_head set izv_brojstavki = 7 where izv_id = 994001");
    // The handler is called directly because the button is off. It must leave the statement open
    // all the same.
    f->Button2Click(f->Button2);
    testkit::pump();
    EXPECT_EQ(f->Zaglavlje()->FieldByName("izv_brojstavki")->AsInteger(), 7);
    EXPECT_EQ(stanje(994001), "0");

    // One item of 100 in credit against a header of 100 and 0, so both sums agree.
    nadji(994002);
    EXPECT_TRUE(f->Button2->Enabled());
    f->Button2->Click();
    testkit::pump();
    EXPECT_EQ(stanje(994002), "1");
    // The items are closed together with their header.
    EXPECT_EQ(jedno("select string_agg(stav_zakljucen, '') from izvod_stavke where izvod_head_izv_id = 994002"), "1");
    // The window shows the new state without being reopened, and offers the correction that a
    // liquidated statement allows.
    EXPECT_TRUE(f->DBCBLikvidiran->Checked());
    EXPECT_TRUE(f->KorBtn->Enabled());
}

// The counter-entry and the copy carry the corrected item's key; nothing is marked cancelled.
// The statement becomes corrected with its counter-entry or not at all.
TEST_F(UnosIzvoda, ACorrectionIsACounterEntryAndACopy)
{
    // The data has this statement liquidated from the start, so the test does not depend on the
    // one before.
    nadji(994003);
    stavka(994031);
    const std::string prije = "ED:70.00:0.00:-:NE";
    // Refuses whatever item is added to this statement, so the correction fails at its
    // counter-entry. Items and state must then be as before: a statement marked corrected without
    // its counter-entry would be half a correction.
    baza().rows("create trigger odbij_kontra before insert on izvod_stavke for each row"
                " when (new.izvod_head_izv_id = 994003) execute function pg_temp.odbij()");
    EXPECT_EQ(poruke([this] { f->KorBtn->Click(); }, {mrOk}).size(), 1u);
    baza().rows("drop trigger odbij_kontra on izvod_stavke");
    EXPECT_EQ(stavke(994003), prije);
    EXPECT_EQ(stanje(994003), "1");
    // The buttons must be back as well, or the correction could not be tried again.
    EXPECT_TRUE(f->KorBtn->Enabled());
    EXPECT_FALSE(f->OkBtn->Enabled());

    // The item to correct is chosen again before the second try.
    stavka(994031);
    EXPECT_EQ(poruke([this] { f->KorBtn->Click(); }), std::vector<std::string>{});
    // The counter-entry repeats the item with its credit negated, so the two add up to 0. Its key
    // is the item's number followed by the unit, 994031 and 10900. It is already in the table at
    // this point, while the copy is still being edited.
    EXPECT_EQ(stavke(994003), prije + " | ED:-70.00:0.00:99403110900:-");
    EXPECT_EQ(stanje(994003), "2");
    // The copy waits in insert state with the key and the account taken over, ready for the right
    // amount.
    ASSERT_EQ(f->Stavke()->State(), dsInsert);
    EXPECT_EQ(f->Stavke()->FieldByName("STAV_ID_KOREKCIJE")->AsString(), String("99403110900"));
    EXPECT_EQ(f->Stavke()->FieldByName("stav_transracunkom")->AsString(), String("1610000012345678"));
    EXPECT_TRUE(f->OkBtn->Enabled() && f->CanBtn->Enabled());
    // Until the copy is saved or cancelled, the navigators and a further correction are closed, so
    // the user cannot move away from a correction half done.
    EXPECT_FALSE(f->KorBtn->Enabled() || f->DBNavigator3->Enabled() || f->DBNStavke2->Enabled());
    testkit::screenshot(f, "unos_izvoda_korekcija");

    f->Stavke()->FieldByName("stav_iznospot")->SetAsFloat(60);
    f->OkBtn->Click();
    testkit::pump();
    // The three items add up to the corrected amount: 70 - 70 + 60 = 60. The first one stays as it
    // was.
    const std::string ispravljen = prije + " | ED:-70.00:0.00:99403110900:- | ED:60.00:0.00:99403110900:-";
    EXPECT_EQ(stavke(994003), ispravljen);
    EXPECT_TRUE(f->KorBtn->Enabled());

    // corrected again, and cancelled: the counter-entry goes, the statement stays corrected
    ASSERT_TRUE(f->Stavke()->Locate("stav_iznospot", 60, {}));
    // This correction is of the copy with 60, so a counter-entry of -60 is what Cancel has to take
    // out again.
    f->KorBtn->Click();
    testkit::pump();
    f->CanBtn->Click();
    testkit::pump();
    EXPECT_EQ(stavke(994003), ispravljen);
    // The first correction still stands, so cancelling the second must not set the state back to
    // liquidated.
    EXPECT_EQ(stanje(994003), "2");
    EXPECT_TRUE(f->KorBtn->Enabled());
    EXPECT_FALSE(f->CanBtn->Enabled());
}

// The client's pick and account editor are those of the item's class; the statement pick is the
// browse of every item.
TEST_F(UnosIzvoda, ThePicksFollowTheItemsClass)
{
    EXPECT_EQ(f->SpeedButton9->Hint(), String("Izbor željenog izvoda"));
    // The function given here acts as the user inside the opened window: it finds a row and
    // confirms it.
    izaberi<TPregledZRForm>(f->SpeedButton9, [](TPregledZRForm *d) {
        ASSERT_TRUE(d->Prikazano()->Locate("izv_id", 994002, {}));
        d->btnOK->Click();
    });
    // The pick moves the headers to the chosen statement and does not merely show its number.
    EXPECT_EQ(f->Zaglavlje()->FieldByName("izv_id")->AsFloat(), 994002);

    novaStavka(994005);
    TDataSet *s = f->Stavke();
    // Without a kind there is no class to choose a browse by; ED makes it the one of the payers.
    s->FieldByName("vrstedok_dokv_id")->SetAsString("ED");
    izaberi<TPregledobvForm>(f->SpdBtnObveznik, [](TPregledobvForm *d) {
        ASSERT_TRUE(d->Prikazano()->Locate("OBV_ID", Variant(String("4299000000004")), {}));
        d->btnOK->Click();
    });
    EXPECT_EQ(s->FieldByName("komitenti_kom_id")->AsString(), String("4299000000004"));
    // The picked code goes the same way as a typed one and brings its name along.
    EXPECT_FALSE(f->EditObveznik->Text().IsEmpty());

    izaberi<TTransRacuniForm>(f->SpdBtnRacunObv, [](TTransRacuniForm *d) {
        // Stands for an account added in the editor: it is written while the editor is open, after
        // the item's list was filled.
        baza().rows("insert into obvtransracuni (obvtr_id, obvtr_racun, banke_ban_id, obveznici_obv_id)"
                    " values (994902, '1020500000099402', '102', '4299000000004')");
        d->SetModalResult(mrOk);
    });
    // The new account is found only if the list is read again once the editor closes.
    EXPECT_TRUE(f->DSTrobv->DataSet()->Locate("obvtr_racun", String("1020500000099402"), {}));
    // Takes the account away again, so the payer's accounts are as they were for other tests.
    baza().rows("delete from obvtransracuni where obvtr_id = 994902");
    pritisni(f->DBNStavke2, nbCancel);
}

}  // namespace
