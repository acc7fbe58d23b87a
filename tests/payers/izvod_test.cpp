// The RAS statements' window over statements of its own: an automatic item cancelled by a
// counter-entry, liquidation exact to the cent, a liquidated statement changed only by a
// correction confirmed or cancelled, the checks before a save in their order, the loop of fast
// entry, the navigators by rights, and the picks.

#include "izvodprozor.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/Sifarnik.h"
#include "dataaccess/OciQuery.h"
#include "finance/TransRacuni.h"
#include "payers/PregledUplDopr.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"
#include "shell/pergledorgjed.h"

using platioci::baza;
using platioci::jedno;

namespace {

// Statements of 05.11.2030 on the fund's account of unit 10900: 993001 open with an automatic
// and a typed item, 993002 open with items that add up, 993003 and 993004 open with items above
// the header's credit and debit, 993005 liquidated with a typed and an automatic item; 993006
// made from a file, the last statement of unit 10100's account, closing at 4.321,00.
const char *const PodaciIzvoda = R"(
    insert into izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo, izv_iznospot,
                            izv_iznosdug, izv_zakljucen, izv_izras, ras_izvod, korisnici_kor_username, korisnik, sysdatum)
    select v.*, '1', 'OPERATER', 'OPERATER', date '2030-11-05' from (values
      (993001, 'BAN99001.ras', date '2030-11-05', '10900', '1020500000098851', 300, 0, 0, 'D'),
      (993002, 'BAN99002.ras', date '2030-11-05', '10900', '1020500000098851', 300, 0, 0, 'N'),
      (993003, 'BAN99003.ras', date '2030-11-05', '10900', '1020500000098851', 250, 0, 0, 'N'),
      (993004, 'BAN99004.ras', date '2030-11-05', '10900', '1020500000098851', 0, 0, 0, 'N'),
      (993005, 'BAN99005.ras', date '2030-11-05', '10900', '1020500000098851', 150, 0, 1, 'N'),
      (993006, 'BAN99006.ras', date '2030-11-05', '10100', '1410010012000156', 50, 0, 0, 'D')) v;
    update izvod_head set izv_zavbilkon = 4321 where izv_id = 993006;
    insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_transracunkom,
                              stav_opis, stav_iznospot, stav_iznosdug, stav_periodod, stav_perioddo, stav_pozivnabroj,
                              opcine_opc_id, vrsteprihoda_prv_id, stav_izras, atribut1, stav_zakljucen,
                              stav_id_korekcije, korisnik, sysdatum)
    select v.stav, v.izv, 'AA', v.obv, '1610000012345678', 'Doprinos 10/2030', v.pot, v.dug, date '2030-10-01',
           date '2030-10-31', '0000000042', '077', '712111', v.izras, 'NE', v.zakljucen, v.stav || '10900', 'OPERATER',
           date '2030-11-05'
    from (values (993011, 993001, '4299000000003', 100, 0, 'D', '0'), (993012, 993001, '4299000000004', 200, 0, 'N', '0'),
                 (993021, 993002, '4299000000003', 100, 0, 'D', '0'), (993022, 993002, '4299000000003', 200, 0, 'D', '0'),
                 (993031, 993003, '4299000000003', 300, 0, 'D', '0'), (993041, 993004, '4299000000003', 0, 5, 'N', '0'),
                 (993051, 993005, '4299000000003', 150, 0, 'N', '1'), (993052, 993005, '4299000000004', 0, 0, 'D', '1'),
                 (993061, 993006, '4299000000003', 50, 0, 'D', '0'))
         v(stav, izv, obv, pot, dug, izras, zakljucen);
    create or replace function pg_temp.odbij() returns trigger language plpgsql as $$
    begin raise exception 'odbijeno'; end $$;)";

// Works on prepared statements instead of imported files. The rows are written once for the whole
// suite and the tests share them, so a test that changes a statement for good has it to itself,
// while 993006 serves several tests that cancel their edits.
class Izvodi : public IzvodProzor {
protected:
    // The base class prepares its part first. The script then adds the statements and also creates
    // pg_temp.odbij, the refusing trigger function that the cancellation test attaches.
    static void SetUpTestSuite()
    {
        IzvodProzor::SetUpTestSuite();
        baza().rows(PodaciIzvoda);
    }

    // The statement's items in their order: credit, debit, cancelled, how entered, liquidated.
    // (in the order they were written)
    static std::string stavke(int izv_id)
    {
        // An item reads like "100.00:0.00:NE:D:0": credit 100, no debit, not cancelled, from a
        // file, not liquidated. In SQL a null in one of these columns makes the whole text null,
        // and string_agg skips nulls, so such an item would be missing from the result.
        return jedno(
            "select string_agg(stav_iznospot || ':' || stav_iznosdug || ':' || atribut1 || ':' || stav_izras ||"
            " ':' || stav_zakljucen, ' | ' order by ora_rowid) from izvod_stavke where izvod_head_izv_id = " +
            std::to_string(izv_id));
    }

    // The values met in these tests are 0 for an open statement, 1 for a liquidated one and 2 for
    // one corrected after its liquidation.
    static std::string stanje(int izv_id)
    {
        return jedno("select izv_zakljucen from izvod_head where izv_id = " + std::to_string(izv_id));
    }
};

// Compared with the full list of messages shown, so a match also means that no other question or
// error appeared.
const std::vector<std::string> Likvidiran = {"Ne mozete mijenjati odnosno brisati sadrzaj likvidiranog dokumenta!"};

// A code list's pick on the row of that code.
std::function<void(TSifarnikForm *)> sifra(const char *kolona, const char *vrijednost)
{
    // The lambda copies its arguments because it runs later, once the pick is open. ASSERT_TRUE
    // leaves the lambda when the code is not found, so OK is not pressed on some other row.
    return [=](TSifarnikForm *d) {
        ASSERT_TRUE(d->Upit()->Locate(kolona, String(vrijednost), {})) << vrijednost;
        d->btnOK->Click();
    };
}

std::function<void(TKalendarForm *)> dan(TDateTime datum)
{
    // The date is set on the calendar and confirmed with its button, the way a clerk would choose
    // it.
    return [=](TKalendarForm *k) {
        k->Cal1->SetDate(datum);
        k->btnOK->Click();
    };
}

TEST_F(Izvodi, AnAutomaticItemIsCancelledByACounterEntryTogetherWithItsMark)
{
    // The header has to be current before the item, as the item is looked up among those of the
    // statement shown.
    nadji(993001);
    stavka(993011);
    const auto obrisi = [this] { pritisni(f->DBNStavke2, nbDelete); };
    const std::string pitanje =
        "Stavka je unesena automatski iz RAS izvoda.\n\rJeste li sigurni da je zelite stornirati?";
    // Cancel at the question writes nothing: neither the mark DA nor a counter-entry.
    EXPECT_EQ(poruke(obrisi, {mrCancel}), std::vector<std::string>{pitanje});
    const std::string prije = "100.00:0.00:NE:D:0 | 200.00:0.00:NE:N:0";
    EXPECT_EQ(stavke(993001), prije);

    // the counter-entry refused: the item is not marked either
    baza().rows("create trigger odbij_kontra before insert on izvod_stavke for each row"
                " when (new.izvod_head_izv_id = 993001) execute function pg_temp.odbij()");
    EXPECT_EQ(poruke(obrisi, {mrOk, mrOk}).size(), 2u);  // the question, the error
    EXPECT_EQ(stavke(993001), prije);
    baza().rows("drop trigger odbij_kontra on izvod_stavke");

    stavka(993011);
    EXPECT_EQ(poruke(obrisi, {mrOk}), std::vector<std::string>{pitanje});
    // The original stays with its mark and the counter-entry carries -100, so the pair adds up to
    // zero. Both read DA and D, which keeps the counter-entry recognisable as automatic and
    // already cancelled.
    EXPECT_EQ(stavke(993001), "100.00:0.00:DA:D:0 | 200.00:0.00:NE:N:0 | -100.00:0.00:DA:D:0");
    // The join pairs the original with each row of the statement, and the conditions leave just
    // its counter-entry. Since a comparison with null is not true, the count of 1 also proves that
    // the copied fields are filled. The correction id comes from the counter-entry's own id, not
    // from the original's.
    EXPECT_EQ(jedno("select count(*) from izvod_stavke k join izvod_stavke s on s.stav_id = 993011"
                    " where k.izvod_head_izv_id = 993001 and k.stav_iznospot = -100"
                    " and k.stav_id_korekcije = k.stav_id || '10900' and k.komitenti_kom_id = s.komitenti_kom_id"
                    " and k.stav_transracunkom = s.stav_transracunkom and k.stav_opis = s.stav_opis"
                    " and k.stav_periodod = s.stav_periodod and k.stav_perioddo = s.stav_perioddo"
                    " and k.stav_pozivnabroj = s.stav_pozivnabroj and k.opcine_opc_id = s.opcine_opc_id"
                    " and k.vrsteprihoda_prv_id = s.vrsteprihoda_prv_id and k.vrstedok_dokv_id = 'AA'"),
              "1");
    // both show it, the counter-entry current
    EXPECT_EQ(f->Stavke()->FieldByName("stav_iznospot")->AsFloat(), -100);
    EXPECT_TRUE(f->DBCBStorniran->Checked());
    stavka(993011);
    EXPECT_TRUE(f->DBCBStorniran->Checked());

    // an item typed in is deleted
    stavka(993012);
    // A typed item gets the ordinary question, and its row disappears instead of being balanced by
    // a second one.
    EXPECT_EQ(poruke(obrisi, {mrOk}), std::vector<std::string>{"Jeste li sigurni da želite obrisati slog?"});
    EXPECT_EQ(stavke(993001), "100.00:0.00:DA:D:0 | -100.00:0.00:DA:D:0");
}

TEST_F(Izvodi, LiquidationWhenTheItemsAddUpToTheHeader)
{
    // Items of 100 and 200 match the header's credit of 300, so liquidation is offered. Correction
    // is not, since an open statement can still be edited directly.
    nadji(993002);
    EXPECT_TRUE(f->Button2->Enabled());
    EXPECT_FALSE(f->KorBtn->Enabled());
    f->Button2->Click();
    testkit::pump();
    EXPECT_EQ(stanje(993002), "1");
    // Liquidation marks the items as well as the header: the last figure of both turns from 0 to
    // 1.
    EXPECT_EQ(stavke(993002), "100.00:0.00:NE:D:1 | 200.00:0.00:NE:D:1");
    EXPECT_TRUE(f->DBCBLikvidiran->Checked());
    EXPECT_TRUE(f->KorBtn->Enabled());

    // sums above the header: no liquidation, and a new item tells which
    const struct {
        // 993003 has an item of 300 against a credit of 250, and 993004 a debit of 5 against 0.
        // Each exceeds one side only, so the message must name the right one.
        int izv_id;
        const char *poruka;
    } slucajevi[] = {{993003, "Suma iznosa potrazno je veca od one upisane u zaglavlju izvoda!"},
                     {993004, "Suma iznosa dugovno je veca od one upisane u zaglavlju izvoda!"}};
    for (const auto &s : slucajevi) {
        nadji(s.izv_id);
        EXPECT_FALSE(f->Button2->Enabled()) << s.izv_id;
        // Clicking the disabled button must have no effect; the state read at the end of the round
        // would otherwise be 1.
        f->Button2->Click();
        EXPECT_EQ(poruke([this] { pritisni(f->DBNStavke2, nbInsert); }, {mrOk}), std::vector<std::string>{s.poruka});
        // Cancel drops the item begun by Insert, so the next statement is looked up with no edit
        // pending.
        pritisni(f->DBNStavke2, nbCancel);
        EXPECT_EQ(stanje(s.izv_id), "0");
    }
}

TEST_F(Izvodi, ALiquidatedStatementChangesOnlyByACorrection)
{
    nadji(993005);
    // Insert is left out for the header, since a new statement does not alter the liquidated one.
    // For the items it is included, because a new item would change the liquidated sum.
    for (TNavigateBtn dugme : {nbEdit, nbDelete})
        EXPECT_EQ(poruke([&] { pritisni(f->DBNavigator3, dugme); }, {mrOk}), Likvidiran);
    for (TNavigateBtn dugme : {nbInsert, nbEdit, nbDelete})
        EXPECT_EQ(poruke([&] { pritisni(f->DBNStavke2, dugme); }, {mrOk}), Likvidiran);
    // The first item was typed and the second came from a file; the correction treats them
    // differently.
    const std::string prije = "150.00:0.00:NE:N:1 | 0.00:0.00:NE:D:1";
    EXPECT_EQ(stavke(993005), prije);

    // an automatic item is not corrected, and the buttons stay as they were
    stavka(993052);
    // The refusal has to come before anything is written or the buttons are switched; otherwise
    // the window would be left in a correction that never began.
    EXPECT_EQ(poruke([this] { f->KorBtn->Click(); }, {mrOk}),
              std::vector<std::string>{"Nemate pravo mijenjati automatski unesene slogove"});
    EXPECT_TRUE(f->KorBtn->Enabled());
    EXPECT_FALSE(f->OkBtn->Enabled());
    EXPECT_EQ(stavke(993005), prije);
    EXPECT_EQ(stanje(993005), "1");

    // a typed item: its counter-entry and mark are written, its copy waits for the clerk
    stavka(993051);
    // KorBtn writes at once, ahead of the clerk's confirmation: the item is marked, -150 is added
    // and the statement goes to state 2. Only the corrected copy is still an unsaved insert.
    EXPECT_EQ(poruke([this] { f->KorBtn->Click(); }), std::vector<std::string>{});
    EXPECT_EQ(stavke(993005), "150.00:0.00:DA:N:1 | 0.00:0.00:NE:D:1 | -150.00:0.00:DA:N:1");
    EXPECT_EQ(stanje(993005), "2");
    ASSERT_EQ(f->Stavke()->State(), dsInsert);
    EXPECT_EQ(f->Stavke()->FieldByName("stav_iznospot")->AsFloat(), 150);
    // The copy starts as not cancelled, although the item it was taken from has just been marked
    // DA.
    EXPECT_EQ(f->Stavke()->FieldByName("ATRIBUT1")->AsString(), String("NE"));
    // While the copy is open, the navigators, the import and a further correction are locked, so
    // the correction is ended through OkBtn or CanBtn.
    for (TControl *c : std::initializer_list<TControl *>{f->DBNavigator3, f->DBNStavke2, f->Button1, f->KorBtn})
        EXPECT_FALSE(c->Enabled()) << c->Name().toUtf8();
    EXPECT_TRUE(f->OkBtn->Enabled());
    EXPECT_TRUE(f->CanBtn->Enabled());
    testkit::screenshot(f, "ras_izvod_korekcija");

    // The amount is changed to make the saved copy distinguishable from the original: 150 - 150 +
    // 140 leaves 140 on the statement.
    f->Stavke()->FieldByName("stav_iznospot")->SetAsFloat(140);
    f->OkBtn->Click();
    testkit::pump();
    const std::string ispravljen = "150.00:0.00:DA:N:1 | 0.00:0.00:NE:D:1 | -150.00:0.00:DA:N:1 | 140.00:0.00:NE:N:1";
    EXPECT_EQ(stavke(993005), ispravljen);
    // The counter-entry and the copy have correction ids built from their own ids, like the two
    // prepared items, hence four.
    EXPECT_EQ(jedno("select count(*) from izvod_stavke where izvod_head_izv_id = 993005"
                    " and stav_id_korekcije = stav_id || '10900'"),
              "4");
    // After the save the window returns to the item that was corrected, not to the new copy.
    EXPECT_EQ(f->Stavke()->FieldByName("STAV_ID")->AsFloat(), 993051);
    for (TControl *c : std::initializer_list<TControl *>{f->DBNavigator3, f->DBNStavke2, f->Button1, f->KorBtn})
        EXPECT_TRUE(c->Enabled()) << c->Name().toUtf8();
    EXPECT_FALSE(f->OkBtn->Enabled());

    // the corrected copy corrected again, and cancelled: as it was, the statement still corrected
    ASSERT_TRUE(f->Stavke()->Locate("stav_iznospot", 140, {}));
    f->KorBtn->Click();
    testkit::pump();
    // Before the cancel, the mark on 140 and the entry of -140 are already in the database, so
    // CanBtn has to take back written rows and not just the open copy.
    EXPECT_EQ(stavke(993005), "150.00:0.00:DA:N:1 | 0.00:0.00:NE:D:1 | -150.00:0.00:DA:N:1 | 140.00:0.00:DA:N:1 | "
                              "-140.00:0.00:DA:N:1");
    f->CanBtn->Click();
    testkit::pump();
    EXPECT_EQ(stavke(993005), ispravljen);
    // Cancelling undoes the second correction alone. The first one stands, so the state stays at 2
    // and does not fall back to 1.
    EXPECT_EQ(stanje(993005), "2");
    EXPECT_TRUE(f->KorBtn->Enabled());
    EXPECT_FALSE(f->CanBtn->Enabled());
}

// A new header is checked field by field; an item waits until the header is saved, and is
// checked the same way.
TEST_F(Izvodi, TheChecksBeforeASaveInTheirOrder)
{
    pritisni(f->DBNavigator3, nbInsert);
    TDataSet *z = f->Zaglavlje();
    ASSERT_EQ(z->State(), dsInsert);
    // A typed header starts with RAS_IZVOD 1 and IZV_IZRAS N; the N is what later sets it apart
    // from a statement made from a file.
    EXPECT_EQ(z->FieldByName("RAS_IZVOD")->AsString() + z->FieldByName("IZV_IZRAS")->AsString(), String("1N"));
    EXPECT_FALSE(f->Button2->Enabled());
    EXPECT_EQ(poruke([this] { pritisni(f->DBNStavke2, nbInsert); }, {mrOk}),
              std::vector<std::string>{"Morate prvo potvrditi promjene napravljene u zaglavlju izvoda!"});

    const auto snimi = [this] { pritisni(f->DBNavigator3, nbPost); };
    // The steps build on one another: the header stays in insert after each refusal and keeps its
    // values, so filling one field brings up the next check. The limit is inclusive:
    // 1000000000000,01 is refused and 1000000000000 is saved. A null value changes nothing, and a
    // null message means that the save must pass.
    const struct {
        const char *polje, *vrijednost, *poruka;
    } zaglavlje[] = {
        {"izv_broj", nullptr, "Polje BROJ IZVODA mora imati vrijednost!"},
        {"izv_broj", "T-993", "Polje DATUM IZVODA mora imati vrijednost!"},
        {"izv_izvoddatum", "06.11.2030", "Polje IZNOS POTRAZNO mora imati vrijednost!"},
        {"izv_iznospot", "1000000000000,01", "Vrijednost u polju U KORIST je veća od dozvoljene"},
        {"izv_iznospot", "1000000000000", nullptr},
    };
    for (const auto &s : zaglavlje) {
        if (s.vrijednost)
            z->FieldByName(s.polje)->SetAsString(s.vrijednost);
        EXPECT_EQ(poruka(snimi, s.poruka), s.poruka ? s.poruka : "") << s.polje;
    }
    // The last step must have saved the header, as the item checks below depend on it.
    ASSERT_EQ(z->State(), dsBrowse);
    const std::string izv_id = jedno("select izv_id from izvod_head where izv_broj = 'T-993'");
    // Comparing izv_id with the sequence's last value shows that the id was drawn from
    // s_izvod_head. The unit, user and marks were not typed here; the window filled them in.
    EXPECT_EQ(jedno("select (izv_id = (select last_value from s_izvod_head)) || '/' || orgjedinice_orgjed_id || '/' ||"
                    " ras_izvod || izv_izras || '/' || izv_iznospot || '/' || korisnici_kor_username"
                    " from izvod_head where izv_broj = 'T-993'"),
              "true/10900/1N/1000000000000.00/OPERATER");

    // The same button that was refused while the header was unsaved now begins an item.
    pritisni(f->DBNStavke2, nbInsert);
    TDataSet *s = f->Stavke();
    ASSERT_EQ(s->State(), dsInsert);
    // Unlike in the header's table, a null value here empties the field, so the first step tests a
    // missing credit whatever the new item started with.
    const struct {
        const char *polje, *vrijednost, *poruka;
    } stavka[] = {
        {"stav_iznospot", nullptr, "Polje POTRAZUJE mora imati vrijednost!"},
        {"stav_iznospot", "1000000000000,01", "Vrijednost u polju POTRAŽUJE je veća od dozvoljene"},
        {"stav_iznospot", "12,34", nullptr},
    };
    // The payer is reported before the amount, which has not been entered yet; a known payer then
    // lets the amount checks be reached.
    s->FieldByName("komitenti_kom_id")->SetAsString("4299999999999");
    EXPECT_EQ(poruke([this] { pritisni(f->DBNStavke2, nbPost); }, {mrOk}),
              std::vector<std::string>{"Greška - vrijednost u polju JMB OBVEZNIKA nije validna!"});
    s->FieldByName("komitenti_kom_id")->SetAsString("4299000000003");
    for (const auto &c : stavka) {
        if (c.vrijednost)
            s->FieldByName(c.polje)->SetAsString(c.vrijednost);
        else
            s->FieldByName(c.polje)->Clear();
        EXPECT_EQ(poruka([this] { pritisni(f->DBNStavke2, nbPost); }, c.poruka), c.poruka ? c.poruka : "") << c.polje;
    }
    // 12,34 typed with a comma is stored as 12.34. The rest comes from the window: document AA,
    // entered by hand, not cancelled and not liquidated.
    EXPECT_EQ(
        jedno("select stav_iznospot || '/' || vrstedok_dokv_id || stav_izras || atribut1 || stav_zakljucen || '/' ||"
              " (stav_id_korekcije = stav_id || '10900') from izvod_stavke where izvod_head_izv_id = " +
              izv_id),
        "12.34/AANNE0/true");
}

TEST_F(Izvodi, ChangingWhatWasMadeFromAFileIsAskedFirst)
{
    nadji(993006);
    stavka(993061);
    const std::vector<std::string> pitanje = {"Unos je izvršen automatski! Da li zaista želite promijeniti podatke?"};
    // Header and item are taken through the same steps, each with its own navigator and data set.
    // The lambdas copy the navigator under a new name because C++17 does not allow a structured
    // binding to be captured directly.
    for (auto [navigator, skup] : {std::pair{f->DBNavigator3, f->Zaglavlje()}, std::pair{f->DBNStavke2, f->Stavke()}}) {
        EXPECT_EQ(poruke([n = navigator] { pritisni(n, nbEdit); }, {mrNo}), pitanje);
        EXPECT_EQ(skup->State(), dsBrowse);
        EXPECT_EQ(poruke([n = navigator] { pritisni(n, nbEdit); }, {mrYes}), pitanje);
        EXPECT_EQ(skup->State(), dsEdit);
        // The edit is dropped without a save, so 993006 stays as prepared for the other tests that
        // use it.
        pritisni(navigator, nbCancel);
    }
    // a period that ends before it begins is told on leaving its end
    EXPECT_EQ(poruke([this] { pritisni(f->DBNStavke2, nbEdit); }, {mrYes}), pitanje);
    // The item's period begins on 01.10.2030, so this end lies one day before its start.
    f->Stavke()->FieldByName("stav_perioddo")->SetAsString("30.09.2030");
    // The exit handler is called directly, which tests the check without depending on where the
    // focus is.
    EXPECT_EQ(
        poruke([this] { f->DBDateEdit2Exit(nullptr); }, {mrOk}),
        std::vector<std::string>{"Datum 'Period plaćanja do' ne smije biti manji\n\rod datuma 'Period plaćanja od'!"});
    pritisni(f->DBNStavke2, nbCancel);
}

// A new header's account is one of its unit's, with its bank; it opens at the last closing
// balance of that account, and is chosen again when the unit changes.
TEST_F(Izvodi, ANewHeadersAccountFollowsItsUnit)
{
    pritisni(f->DBNavigator3, nbInsert);
    TDataSet *z = f->Zaglavlje();
    // The number, date and amount are filled first, so the saves attempted later get past those
    // checks and reach the ones on the unit and account.
    z->FieldByName("izv_broj")->SetAsString("T-995");
    z->FieldByName("izv_izvoddatum")->SetAsString("08.11.2030");
    z->FieldByName("izv_iznospot")->SetAsString("10");
    // The unit is set before the account, because a change of unit clears the account.
    z->FieldByName("orgjedinice_orgjed_id")->SetAsString("10100");
    testkit::pump();
    EXPECT_FALSE(f->EditOrgJed->Text().IsEmpty());
    z->FieldByName("izv_transracunzzo")->SetAsString("1410010012000156");
    testkit::pump();
    // The opening balance is the closing balance of 993006, the last statement on this account:
    // 4321.
    EXPECT_EQ(z->FieldByName("izv_pocbilkon")->AsFloat(), 4321);
    EXPECT_FALSE(f->EditBanka->Text().IsEmpty());

    z->FieldByName("orgjedinice_orgjed_id")->SetAsString("10900");
    testkit::pump();
    // The account belonged to 10100, so it is emptied with the name of its bank once the unit
    // becomes 10900.
    EXPECT_TRUE(z->FieldByName("izv_transracunzzo")->IsNull());
    EXPECT_TRUE(f->EditBanka->Text().IsEmpty());

    const auto snimi = [this] { pritisni(f->DBNavigator3, nbPost); };
    z->FieldByName("izv_transracunzzo")->SetAsString("1410010012000156");  // not the unit's
    // The account exists but belongs to 10100, not to the unit now chosen, and that is enough to
    // refuse it. The "x" merely says that a message is expected; the text returned is what gets
    // compared.
    EXPECT_EQ(poruka(snimi, "x"), "Greška - vrijednost u polju TRANSAKCIONI RAČUN nije validna!");
    // With an unknown unit the message is about the unit, although the account cannot fit it
    // either.
    z->FieldByName("orgjedinice_orgjed_id")->SetAsString("99999");
    EXPECT_EQ(poruka(snimi, "x"), "Greška - vrijednost u polju ŠIFRA ORGANIZACIONE JEDINICE nije validna!");
    pritisni(f->DBNavigator3, nbCancel);
    EXPECT_EQ(jedno("select count(*) from izvod_head where izv_broj = 'T-995'"), "0");
}

// Typing a statement: leaving "Uplate" saves the new header once it passes its check and begins
// its first item; leaving "Poziv na broj" saves an item that passes and begins the next. A save
// with the focus still in either box saves its row alone.
TEST_F(Izvodi, FastEntryIsALoopOfItems)
{
    pritisni(f->DBNavigator3, nbInsert);
    TDataSet *z = f->Zaglavlje();
    // Leaving the box while the header is incomplete runs the same check as a save, and the header
    // stays in insert with no item begun.
    EXPECT_EQ(poruke([this] { f->DBEStavUplateExit(f->DBEStavUplate); }, {mrOk}),
              std::vector<std::string>{"Polje BROJ IZVODA mora imati vrijednost!"});
    ASSERT_EQ(z->State(), dsInsert);
    z->FieldByName("izv_broj")->SetAsString("T-994");
    z->FieldByName("izv_izvoddatum")->SetAsString("07.11.2030");
    z->FieldByName("izv_iznospot")->SetAsString("90");
    // The same exit now does two things in order: it saves the header, then begins an item. The
    // item has to come second because it refers to a saved statement.
    f->DBEStavUplateExit(f->DBEStavUplate);
    testkit::pump();
    EXPECT_EQ(z->State(), dsBrowse);
    ASSERT_EQ(f->Stavke()->State(), dsInsert);
    const std::string izv_id = jedno("select izv_id from izvod_head where izv_broj = 'T-994'");

    // Each pass fills the item that is already open, and leaving the box saves it and opens
    // another. After the second pass a third, empty item is waiting, which the part below
    // completes with 40.
    for (const char *iznos : {"20", "30"}) {
        f->Stavke()->FieldByName("komitenti_kom_id")->SetAsString("4299000000003");
        f->Stavke()->FieldByName("stav_iznospot")->SetAsString(iznos);
        EXPECT_EQ(poruke([this] { f->DBEPozNaBrojExit(f->DBEPozNaBroj); }), std::vector<std::string>{});
        EXPECT_EQ(f->Stavke()->State(), dsInsert);
    }
    // saved with the focus still in "Poziv na broj", an item is saved as Post saves it, alone
    f->Stavke()->FieldByName("komitenti_kom_id")->SetAsString("4299000000003");
    f->Stavke()->FieldByName("stav_iznospot")->SetAsString("40");
    // The focus is set for real here, as Post may take it away from the box. The exit must not
    // then save the item a second time or begin a new one.
    f->DBEPozNaBroj->SetFocus();
    testkit::pump();
    EXPECT_EQ(poruke([this] { pritisni(f->DBNStavke2, nbPost); }), std::vector<std::string>{});
    EXPECT_EQ(f->Stavke()->State(), dsBrowse);
    EXPECT_EQ(stavke(std::stoi(izv_id)), "20.00:0.00:NE:N:0 | 30.00:0.00:NE:N:0 | 40.00:0.00:NE:N:0");
    // 20 + 30 + 40 reaches the header's 90, so the statement can be liquidated.
    EXPECT_TRUE(f->Button2->Enabled());

    // and a header saved with the focus still in "Uplate" is saved alone
    pritisni(f->DBNavigator3, nbInsert);
    z->FieldByName("izv_broj")->SetAsString("T-992");
    z->FieldByName("izv_izvoddatum")->SetAsString("07.11.2030");
    z->FieldByName("izv_iznospot")->SetAsString("10");
    // The same trap on the header's side: leaving this box would normally begin an item, and Post
    // must not set that off.
    f->DBEStavUplate->SetFocus();
    testkit::pump();
    EXPECT_EQ(poruke([this] { pritisni(f->DBNavigator3, nbPost); }), std::vector<std::string>{});
    EXPECT_EQ(z->State(), dsBrowse);
    EXPECT_EQ(f->Stavke()->State(), dsBrowse) << "no item begun";
    EXPECT_EQ(jedno("select count(*) from izvod_head where izv_broj = 'T-992'"), "1");
}

TEST_F(Izvodi, TheNavigatorsAndTheImportFollowTheOperatorsRights)
{
    // A role left over from an earlier run is removed first. Its grants have to go before it, as
    // PostgreSQL will not drop a role that still holds privileges. The new user may do everything
    // with headers but may only update items.
    baza().rows(R"(
        do $$ begin if exists (select from pg_roles where rolname = 'IZV_ZAGLAVLJA') then
          drop owned by "IZV_ZAGLAVLJA"; drop role "IZV_ZAGLAVLJA"; end if; end $$;
        call sys.ora_create_user('IZV_ZAGLAVLJA', 'IZV_ZAGLAVLJA', 'USERS', null, false);
        grant insert, update, delete on developer.izvod_head to "IZV_ZAGLAVLJA";
        grant update on developer.izvod_stavke to "IZV_ZAGLAVLJA";)");
    // The window is closed and shown again under the new user, so that its navigators are set up
    // from that user's rights. The new pointer replaces f, since the old form is finished with.
    f->Close();
    testkit::pump();
    KorisnickoIme = "IZV_ZAGLAVLJA";
    f = PrikaziFormu<TPrometZRForm>("", false);
    testkit::pump();
    // The moving and refresh buttons stay visible whatever the user may write.
    const TButtonSet pregled{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
    EXPECT_EQ(f->DBNavigator3->VisibleButtons(), (pregled + TButtonSet{nbInsert, nbEdit, nbDelete, nbPost, nbCancel}));
    // The update right alone brings Edit with Post and Cancel; without insert and delete rights
    // their two buttons are hidden.
    EXPECT_EQ(f->DBNStavke2->VisibleButtons(), (pregled + TButtonSet{nbEdit, nbPost, nbCancel}));
    // The import is off for a user with no right to insert the items that a booked file writes.
    EXPECT_FALSE(f->Button1->Enabled());
}

// A pick fills its box only while the box's record is edited; the statement pick moves the
// header list, and an account added in an account editor is offered once it closes.
TEST_F(Izvodi, ThePicksFillTheBoxesOfWhatIsEdited)
{
    nadji(993006);
    // Set by the handler if one of the four buttons opens a form. TForm stands for a form of
    // whatever kind, and mrCancel closes it so that a failure does not leave the test waiting.
    bool otvoren = false;
    for (TSpeedButton *b : {f->SpdBtnOrgJed, f->SpdBtnDatumIzvoda, f->SpdBtnObveznik, f->SpdBtnOpcina})
        izaberi<TForm>(b, [&](TForm *d) {
            otvoren = true;
            d->SetModalResult(mrCancel);
        });
    EXPECT_FALSE(otvoren);

    // This pick needs no record in edit, since it moves to a statement and fills no box.
    izaberi<TPregledUplDoprForm>(f->SpeedButton9, [](TPregledUplDoprForm *d) {
        ASSERT_TRUE(d->Prikazano()->Locate("izv_id", 993001, {}));
        d->btnOK->Click();
    });
    EXPECT_EQ(f->Zaglavlje()->FieldByName("izv_id")->AsFloat(), 993001);

    // the accounts added while their editor is open
    nadji(993006);
    // Statement 993006 belongs to unit 10100 and this item to payer 4299000000003, the owners of
    // the accounts added below; the lists offered depend on them.
    stavka(993061);
    const struct {
        TSpeedButton *dugme;
        const char *dodaj;
        TDataSource *racuni;
        const char *kolona, *racun;
    } urednici[] = {
        {f->SpdBtnRacunOrgJed,
         "insert into zavtransracuni (zavtr_id, zavtr_racun, banke_ban_id, orgjedinice_orgjed_id)"
         " values (993901, '1020500000099301', '102', '10100')",
         f->DSUplatniRacun, "zavtr_racun", "1020500000099301"},
        {f->SpdBtnRacunObv,
         "insert into obvtransracuni (obvtr_id, obvtr_racun, banke_ban_id, obveznici_obv_id)"
         " values (993902, '1020500000099302', '102', '4299000000003')",
         f->DSTrobv, "obvtr_racun", "1020500000099302"},
    };
    for (const auto &u : urednici) {
        izaberi<TTransRacuniForm>(u.dugme, [&](TTransRacuniForm *d) {
            // The row is inserted behind the editor's back while it is open. The window can find
            // it afterwards only by reading its list again once the editor closes.
            baza().rows(u.dodaj);
            d->SetModalResult(mrOk);
        });
        EXPECT_TRUE(u.racuni->DataSet()->Locate(u.kolona, String(u.racun), {})) << u.racun;
    }
    // The rows are shared with the rest of the suite, so the two added accounts are removed again.
    baza().rows(
        "delete from zavtransracuni where zavtr_id = 993901; delete from obvtransracuni where obvtr_id = 993902");

    // a new item's codes, each with its name
    pritisni(f->DBNStavke2, nbInsert);
    TDataSet *s = f->Stavke();
    ASSERT_EQ(s->State(), dsInsert);
    izaberi<TPregledobvForm>(f->SpdBtnObveznik, [](TPregledobvForm *d) {
        ASSERT_TRUE(d->Prikazano()->Locate("OBV_ID", Variant(String("4299000000004")), {}));
        d->btnOK->Click();
    });
    izaberi<TSifarnikForm>(f->SpdBtnOpcina, sifra("opc_id", "065"));
    izaberi<TSifarnikForm>(f->SpdBtnVrstaPrihoda, sifra("prv_id", "712111"));
    izaberi<TSifarnikForm>(f->SpdBtnBudzOrgan, sifra("budz_id", "1101001"));
    izaberi<TKalendarForm>(f->SpdBtnPeriodOd, dan(EncodeDate(2030, 9, 1)));
    izaberi<TKalendarForm>(f->SpdBtnPeriodDo, dan(EncodeDate(2030, 9, 30)));
    // What each pick should have put into the item. The fourth column is the box that shows the
    // code's name, null for the two dates, which have none.
    const struct {
        const char *polje, *vrijednost;
        TEdit *naziv;
    } polja[] = {
        {"komitenti_kom_id", "4299000000004", f->EditObveznik},
        {"opcine_opc_id", "065", f->EditOpcina},
        {"vrsteprihoda_prv_id", "712111", f->EditVrstaPrihoda},
        {"budzorg_budz_id", "1101001", f->EditBudzOrgan},
        {"stav_periodod", "01.09.2030", nullptr},
        {"stav_perioddo", "30.09.2030", nullptr},
    };
    for (const auto &p : polja) {
        EXPECT_EQ(s->FieldByName(p.polje)->AsString(), String(p.vrijednost)) << p.polje;
        if (p.naziv) {
            // The wording of the name is not compared, just that one was found for the code.
            EXPECT_FALSE(p.naziv->Text().IsEmpty()) << p.polje;
        }
    }
    // The picks have filled an unsaved item, and cancelling leaves 993006 without it.
    pritisni(f->DBNStavke2, nbCancel);

    // a new header's unit and date
    pritisni(f->DBNavigator3, nbInsert);
    izaberi<Tpregledorgjedform>(f->SpdBtnOrgJed, [](Tpregledorgjedform *d) {
        ASSERT_TRUE(d->DSPregledOrgJed->DataSet()->Locate("ORGJED_ID", "10100", {}));
        d->SetModalResult(mrOk);
    });
    izaberi<TKalendarForm>(f->SpdBtnDatumIzvoda, dan(EncodeDate(2030, 11, 9)));
    TDataSet *z = f->Zaglavlje();
    // Both picks are checked in one text, the date in the form the field shows it.
    EXPECT_EQ(z->FieldByName("orgjedinice_orgjed_id")->AsString() + " " + z->FieldByName("izv_izvoddatum")->AsString(),
              String("10100 09.11.2030"));
    // The unit's name appears as it does when the code is typed, so the pick goes through the same
    // lookup.
    EXPECT_FALSE(f->EditOrgJed->Text().IsEmpty());
    pritisni(f->DBNavigator3, nbCancel);
}

}  // namespace
