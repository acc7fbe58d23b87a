// "Import iz RasFilea" of the RAS statements' window over files imported for the test: a file
// becomes one statement of contribution payments, its disputed payments set aside, and the
// staging tables keep what was not booked; the files refused before anything is written; a
// failure anywhere in the booking leaves nothing of it; deleting a statement takes its disputed
// payments with it.

#include "izvodprozor.h"
#include "rasgen.h"

#include "../codelists/modal.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "payers/ImportRas.h"
#include "payers/PregledRas.h"
#include "payers/PrometZr.h"
#include "payers/RasUvoz.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/testdb.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <fstream>

using platioci::baza;
using platioci::jedno;

namespace {

// Iznos is in hundredths: 123450 is booked as 1234.50. The name is built from the payer's code, so
// the disputed rows can later be compared with the name the file gave. The account defaults to the
// one Pekara Žito pays from.
rasgen::Uplata uplata(const char *obveznik, __int128 iznos, const char *racun = "1610000012345678")
{
    rasgen::Uplata u;
    u.Obveznik = obveznik;
    u.Iznos = iznos;
    u.Racun = racun;
    u.Ime = std::string("Uplatilac ") + obveznik;
    return u;
}

// Pekara Žito pays twice from its own account, Bravarija Čelik once from its own.
rasgen::Datoteka ispravna()
{
    // Two groups, imported as two S rows, with three payments between them: 1234.50 + 10.00 +
    // 25.50 = 1270.00. The tests below rely on this sum and these counts, and on group 0 being
    // that of 077 when they add a payment to it.
    rasgen::Datoteka d;
    d.Grupe = {{"077", "712111", {uplata("4299000000003", 123450), uplata("4299000000003", 1000)}},
               {"065", "712111", {uplata("4299000000004", 2550, "1020500000011111")}}};
    return d;
}

// Takes a file through both of its stages: uvezi fills the staging tables, napravi books them
// through the window, and stanje counts what is left in either place. The file's name is the key
// that ties the three together, so each test imports under names of its own.
class RasIzvod : public IzvodProzor {
protected:
    // Returns void because ASSERT_EQ leaves the function it stands in with a plain return. A
    // failed import therefore ends this helper but not the test that called it, whose later counts
    // then fail as well.
    static void uvezi(const std::string &kljuc, const rasgen::Datoteka &d)
    {
        const std::string putanja = testkit::scratchFolder("ras-izvod") + "/" + kljuc;
        // The stream is a temporary that dies at the end of this statement, so the file is flushed
        // and closed before Ucitaj opens it. Binary mode keeps the generated bytes free of
        // line-end translation.
        std::ofstream(putanja, std::ios::binary) << rasgen::Bajtovi(rasgen::Linije(d));
        TUvozRas uvoz(nullptr);
        ASSERT_EQ(uvoz.Ucitaj(String(putanja)).Ishod, TIshodUvoza::Uvezena);
    }

    // Makes the statement of the file, answering the questions in order; the messages shown.
    std::vector<std::string> napravi(const std::string &kljuc, std::initializer_list<int> odgovori = {})
    {
        // The statement's date is given here rather than taken from the file, so the tests can
        // expect 28.10.2030 in izv_izvoddatum. With no answers listed, a test expects the booking
        // to run without a single question.
        return poruke([&] { f->IzvodIzRasDatoteke(String(kljuc), EncodeDate(2030, 10, 28)); }, odgovori);
    }

    // Statements, their items, disputed headers and payments, and the staging rows T, S and P of
    // the file.
    static std::string stanje(const std::string &kljuc)
    {
        // The key goes into the SQL as a quoted literal, which works because the tests pass plain
        // file names without apostrophes.
        const std::string k = "'" + kljuc + "'";
        // One query returns seven counts in a fixed order, so a single comparison covers a whole
        // outcome: "1 3 0 0 1 2 0" is one statement with three items, nothing disputed, and T and
        // S rows left without payments. Items are found through their header's izv_id, while
        // disputed and staging rows carry the file's name themselves.
        return jedno("select (select count(*) from izvod_head where izv_broj = " + k +
                     ") || ' ' ||"
                     " (select count(*) from izvod_stavke s join izvod_head h on h.izv_id = s.izvod_head_izv_id"
                     "  where h.izv_broj = " +
                     k +
                     ") || ' ' ||"
                     " (select count(*) from ras_sporno_head where izv_broj = " +
                     k +
                     ") || ' ' ||"
                     " (select count(*) from ras_sporno_stavke where rassp_head_izv_broj = " +
                     k +
                     ") || ' ' ||"
                     " (select count(*) from ras_file_t where rast_datotekaime = " +
                     k +
                     ") || ' ' ||"
                     " (select count(*) from ras_file_s where ras_file_t_rast_datotekaime = " +
                     k +
                     ") || ' ' ||"
                     " (select count(*) from ras_file_p where ras_file_t_rast_datotekaime = " +
                     k + ")");
    }
};

TEST_F(RasIzvod, ACorrectFileBecomesOneStatementOfItsPaymentsAndOnlyOnce)
{
    uvezi("BAN30130.ras", ispravna());
    EXPECT_EQ(napravi("BAN30130.ras"), std::vector<std::string>{});
    // Booking uses up the P rows. With nothing disputed the file's T row and its two S rows stay
    // behind, unlike in the disputed case further down, where they go too.
    EXPECT_EQ(stanje("BAN30130.ras"), "1 3 0 0 1 2 0");
    // The amount is the sum of the three payments, 1270.00, and they count as three credit items
    // out of three, with no debit. The D in izv_izras marks a statement made from a file; one
    // typed in the window gets N.
    EXPECT_EQ(
        jedno("select to_char(izv_izvoddatum, 'DD.MM.YYYY') || '/' || orgjedinice_orgjed_id || '/' ||"
              " izv_transracunzzo || '/' || izv_iznospot || '/' || izv_iznosdug || '/' || izv_brojpot || '/' ||"
              " izv_brojstavki || '/' || izv_brojdug || '/' || korisnici_kor_username || '/' || izv_izras || '/' ||"
              " ras_izvod || '/' || izv_zakljucen || '/' || izv_likvidiran || '/' || izv_status || '/' ||"
              " valute_val_id || '/' || kurs_kurs_id from izvod_head where izv_broj = 'BAN30130.ras'"),
        "28.10.2030/10900/1020500000098851/1270.00/0.00/3/3/0/OPERATER/D/1/0/0/1/4/1");
    // Sorting by amount makes the text independent of the order in which the items were written.
    // The period is November 2026 although the statement is dated October 2030, so it does not
    // follow the date given to the booking. The correction id is the item's own id followed by the
    // unit's code, 10900.
    EXPECT_EQ(jedno("select string_agg(s.komitenti_kom_id || ':' || s.stav_iznospot || ':' || s.stav_iznosdug || ':' ||"
                    " s.opcine_opc_id || ':' || s.vrsteprihoda_prv_id || ':' || s.stav_transracunkom || ':' ||"
                    " to_char(s.stav_periodod, 'DD.MM.') || to_char(s.stav_perioddo, 'DD.MM.YYYY') || ':' ||"
                    " s.vrstedok_dokv_id || s.stav_izras || s.atribut1 || s.stav_zakljucen || ':' ||"
                    " (s.stav_id_korekcije = s.stav_id || '10900') || ':' || s.korisnik, ' | '"
                    " order by s.stav_iznospot) from izvod_stavke s join izvod_head h on h.izv_id = s.izvod_head_izv_id"
                    " where h.izv_broj = 'BAN30130.ras'"),
              "4299000000003:10.00:0.00:077:712111:1610000012345678:01.11.30.11.2026:AADNE0:true:OPERATER | "
              "4299000000004:25.50:0.00:065:712111:1020500000011111:01.11.30.11.2026:AADNE0:true:OPERATER | "
              "4299000000003:1234.50:0.00:077:712111:1610000012345678:01.11.30.11.2026:AADNE0:true:OPERATER");

    // the window shows the new statement with its items, which add up to it
    EXPECT_EQ(f->Zaglavlje()->FieldByName("izv_broj")->AsString(), String("BAN30130.ras"));
    EXPECT_EQ(f->Stavke()->RecordCount(), 3);
    EXPECT_EQ(f->DBEUkupnoUplate->Text(), String("1.270,00 KM"));
    // Button2 liquidates the statement and is enabled here because the items' 1270.00 equals the
    // header's credit.
    EXPECT_TRUE(f->Button2->Enabled());

    // A second run on the same name stops at a message, and the unchanged counts show that it
    // neither doubled the items nor touched the remaining staging rows.
    EXPECT_EQ(napravi("BAN30130.ras", {mrOk}),
              std::vector<std::string>{"RAS datoteka koju želite učitati je već unešena!"});
    EXPECT_EQ(stanje("BAN30130.ras"), "1 3 0 0 1 2 0");
}

TEST_F(RasIzvod, AFileThatCannotBeBookedIsRefusedWithNothingWritten)
{
    // Each case is a correct file spoilt by SQL after its import, so the import itself succeeds
    // and the obstacle is met in the booking.
    struct {
        const char *kljuc;
        const char *priprema;
        std::vector<std::string> poruke;
    } const slucajevi[] = {
        {"BAN30230.ras",
         "update ras_file_t set rast_greska = 1 where rast_datotekaime = 'BAN30230.ras'",
         {"U T zaglavlju RAS datoteke postoji greska"}},
        {"BAN30330.ras",
         "update ras_file_p set rasp_uplatniracun = '1999000000000001' where ras_file_t_rast_datotekaime = 'BAN30330.ras'",
         {"Uplatni račun zavoda nije unešen. Da li želite da ga unesete odmah?"}},
        // one payment to the fund's account of another unit: two headers of one key
        {"BAN30430.ras",
         "update ras_file_p set rasp_uplatniracun = '1610000012345678' where ras_file_t_rast_datotekaime = 'BAN30430.ras'"
         " and rasp_redbroj = 2",
         {"Dupli ključ kod unosa RAS izvoda !! "}},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.kljuc);
        uvezi(s.kljuc, ispravna());
        baza().rows(s.priprema);
        // The single answer mrNo serves the three cases alike: it declines the offer to enter the
        // missing account and closes the plain messages. Declining must end the booking, not let
        // it go on without the account.
        EXPECT_EQ(napravi(s.kljuc, {mrNo}), s.poruke);
        // No header, item or disputed row exists, and the three payments are still staged, so the
        // file could be booked once the obstacle is removed.
        EXPECT_EQ(stanje(s.kljuc), "0 0 0 0 1 2 3");
    }
}

// Flagged payments are set aside: a payment of an unknown payer, and every payment of an S group
// whose own check failed; a payment checked again (flag 2) is booked.
TEST_F(RasIzvod, FlaggedPaymentsAreShownOrSetAsideAndNothingIsLeftBehind)
{
    // The file grows to five payments in three groups: 1270.00 as before, 7.00 from a payer who is
    // not on record and 4.00 in a new group. That makes 1281.00, of which 11.00 is to be set
    // aside.
    rasgen::Datoteka d = ispravna();
    d.Grupe[0].Uplate.push_back(uplata("4299999999999", 700, "0000000000000000"));
    d.Grupe.push_back({"069", "712111", {uplata("4299000000004", 400, "1020500000011111")}});
    uvezi("BAN30530.ras", d);
    // The flag on the third S row has to pull in its payment of 4.00, while flag 2 on the payment
    // of 25.50 must not keep it out of the statement.
    baza().rows("update ras_file_s set rass_greska = 1 where ras_file_t_rast_datotekaime = 'BAN30530.ras'"
                " and rass_redbroj = 3;"
                "update ras_file_p set rasp_greska = 2 where ras_file_t_rast_datotekaime = 'BAN30530.ras'"
                " and ras_file_s_rassredbroj = 2");
    const std::string pitanje =
        "RAS datoteka ima slogova sa spornim uplatama.\r\nDa li želite da pogledate i eventualno odstranite greške?";

    // Yes: the review on the file, nothing booked
    EXPECT_EQ(napravi("BAN30530.ras", {mrYes}), std::vector<std::string>{pitanje});
    // The review only opens: the five payments and three groups are still staged, which is what
    // lets the same file be booked below.
    EXPECT_EQ(stanje("BAN30530.ras"), "0 0 0 0 1 3 5");
    ASSERT_TRUE(NadjiFormu<TRASFileForm>());
    EXPECT_EQ(DMFinance->QueryTTip->FieldByName("RAST_DATOTEKAIME")->AsString(), String("BAN30530.ras"));
    NadjiFormu<TRASFileForm>()->Close();
    testkit::pump();

    // No: the correct payments booked, the rest set aside, the file's rows gone
    EXPECT_EQ(napravi("BAN30530.ras", {mrNo}), std::vector<std::string>{pitanje});
    // One statement with three items and one disputed header with two payments account for the
    // five staged rows, and this time T and S are emptied along with P.
    EXPECT_EQ(stanje("BAN30530.ras"), "1 3 1 2 0 0 0");
    EXPECT_EQ(jedno("select string_agg(s.stav_iznospot::text, ' ' order by s.stav_iznospot) from izvod_stavke s"
                    " join izvod_head h on h.izv_id = s.izvod_head_izv_id where h.izv_broj = 'BAN30530.ras'"),
              "10.00 25.50 1234.50");
    // The totals and counts are those of the whole file, disputed payments included: 1281.00 and
    // five items, though three items worth 1270.00 were booked.
    EXPECT_EQ(jedno("select izv_iznospot || '/' || izv_brojpot || '/' || izv_brojstavki from izvod_head"
                    " where izv_broj = 'BAN30530.ras'"),
              "1281.00/5/5");
    // The disputed header repeats the statement's date, unit, account and full total of 1281.00,
    // not just the 11.00 set aside.
    EXPECT_EQ(
        jedno("select to_char(izv_izvoddatum, 'DD.MM.YYYY') || '/' || orgjedinice_orgjed_id || '/' ||"
              " izv_transracunzzo || '/' || izv_iznospot || '/' || izv_iznosdug || '/' || korisnici_kor_username"
              " || '/' || izv_likvidiran || '/' || izv_status from ras_sporno_head where izv_broj = 'BAN30530.ras'"),
        "28.10.2030/10900/1020500000098851/1281.00/0.00/OPERATER/0/1");
    // A disputed payment keeps the payer's name as text, because its code may match no known
    // payer, as 4299999999999 does here.
    EXPECT_EQ(jedno("select string_agg(komitenti_kom_id || ':' || stav_iznospot || ':' || stav_iznosdug || ':' ||"
                    " opcine_opc_id || ':' || vrsteprihoda_id || ':' || stav_transracunkom || ':' || stav_nazivobv"
                    " || ':' || vrstedok_dokv_id || ':' || korisnik, ' | ' order by stav_iznospot)"
                    " from ras_sporno_stavke where rassp_head_izv_broj = 'BAN30530.ras'"),
              "4299000000004:4.00:0.00:069:712111:1020500000011111:Uplatilac 4299000000004:AA:OPERATER | "
              "4299999999999:7.00:0.00:077:712111:0000000000000000:Uplatilac 4299999999999:AA:OPERATER");
    // its header carries the file's total: the items do not add up to it
    EXPECT_FALSE(f->Button2->Enabled());
}

TEST_F(RasIzvod, AFailureInTheBookingLeavesNothingAndTheNextRunSucceeds)
{
    rasgen::Datoteka d = ispravna();
    d.Grupe[0].Uplate.push_back(uplata("4299999999999", 700, "0000000000000000"));
    uvezi("BAN30630.ras", d);
    // The trigger refuses the disputed payment alone, and its condition limits it to this file.
    // The function sits in pg_temp and so belongs to this database session.
    baza().rows("create or replace function pg_temp.odbij() returns trigger language plpgsql as $$"
                " begin raise exception 'odbijeno'; end $$;"
                "create trigger odbij_sporne before insert on ras_sporno_stavke for each row"
                " when (new.rassp_head_izv_broj = 'BAN30630.ras') execute function pg_temp.odbij()");
    const std::string pitanje =
        "RAS datoteka ima slogova sa spornim uplatama.\r\nDa li želite da pogledate i eventualno odstranite greške?";
    // The first answer declines the review, the second closes the error. The size is asserted
    // before poruke[1] is read, since a missing error would otherwise index past the end.
    const std::vector<std::string> poruke = napravi("BAN30630.ras", {mrNo, mrOk});
    ASSERT_EQ(poruke.size(), 2u);
    EXPECT_NE(poruke[1].find("odbijeno"), std::string::npos) << poruke[1];
    // The statement and its items are absent too, although only a disputed row was refused: the
    // booking is one transaction. Four payments remain staged, the three correct ones and the
    // disputed one.
    EXPECT_EQ(stanje("BAN30630.ras"), "0 0 0 0 1 2 4");

    baza().rows("drop trigger odbij_sporne on ras_sporno_stavke");
    // There is no second import. The run succeeds on the rows that the failed one left in place.
    EXPECT_EQ(napravi("BAN30630.ras", {mrNo}), std::vector<std::string>{pitanje});
    EXPECT_EQ(stanje("BAN30630.ras"), "1 3 1 1 0 0 0");
}

TEST_F(RasIzvod, DeletingAStatementTakesItsItemsAndDisputedPaymentsOrNothing)
{
    rasgen::Datoteka d = ispravna();
    d.Grupe[0].Uplate.push_back(uplata("4299999999999", 700, "0000000000000000"));
    uvezi("BAN30730.ras", d);
    napravi("BAN30730.ras", {mrNo});
    ASSERT_EQ(stanje("BAN30730.ras"), "1 3 1 1 0 0 0");
    // Deletes through the navigator's own button, so the confirmation and the window's handling of
    // the delete are part of what is tested.
    const auto obrisi = [this] { pritisni(f->DBNavigator3, nbDelete); };

    // The refusal is placed on the disputed header. If that delete did not share a transaction
    // with the statement's, the counts below would show one gone without the other.
    baza().rows("create or replace function pg_temp.odbij() returns trigger language plpgsql as $$"
                " begin raise exception 'odbijeno'; end $$;"
                "create trigger odbij_brisanje before delete on ras_sporno_head for each row"
                " execute function pg_temp.odbij()");
    EXPECT_EQ(poruke(obrisi, {mrOk, mrOk}).size(), 2u);  // the question, the error
    EXPECT_EQ(stanje("BAN30730.ras"), "1 3 1 1 0 0 0");
    // After the failed delete the window still stands on the statement, so the next delete needs
    // no new search.
    EXPECT_EQ(f->Zaglavlje()->FieldByName("izv_broj")->AsString(), String("BAN30730.ras"));

    baza().rows("drop trigger odbij_brisanje on ras_sporno_head");
    EXPECT_EQ(poruke(obrisi, {mrOk}), std::vector<std::string>{"Jeste li sigurni da želite obrisati slog?"});
    EXPECT_EQ(stanje("BAN30730.ras"), "0 0 0 0 0 0 0");
}

// The button: the pick of an imported file, then its statement.
TEST_F(RasIzvod, ImportChoosesTheFileInThePick)
{
    uvezi("BAN30830.ras", ispravna());
    // The handler is set up before the click, because the pick is modal and Click does not return
    // until it has been closed.
    WhenModal<TImportRASFileForm> kad([](TImportRASFileForm *d) {
        d->QueryPregRas->Locate("RAST_DATOTEKAIME", Variant(String("BAN30830.ras")), {});
        d->btnOK->Click();
    });
    f->Button1->Click();
    testkit::pump();
    // No date is passed on this path, unlike in napravi; the window supplies 04.11.2030 itself.
    EXPECT_EQ(jedno("select to_char(izv_izvoddatum, 'DD.MM.YYYY') from izvod_head where izv_broj = 'BAN30830.ras'"),
              "04.11.2030");
    testkit::screenshot(f, "ras_izvod");
}

}  // namespace
