// The card's tab of health insurance cards: a card's checks and its unique number, a card the
// server refuses kept in entry; the validation dialog's earliest date and the days to the
// expiry; who may issue cards after a change; a card deleted with its validations or not at all.
#include "kartica.h"

#include "../codelists/modal.h"

#include "insured/KartonLegitimacija.h"
#include "insured/PrekidOsiguranja.h"
#include "platform/db/dataset.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"

#include <optional>

namespace {

using dbtest::Rows;
using namespace kartica;
using prijavedb::redovi;
using prijavedb::vrijednost;
using prozor::tekstovi;

// Fixture for the tests of the card tab. SetUp puts a family in the database; a test then adds
// cards with karta(), and only afterwards calls otvoriTab(), which sets the frame pointer that
// nova(), prihvatiKartu(), karte() and dana() all go through. Results are read twice over: from
// the controls and the dataset for what the user sees, and with SQL through redovi() and
// vrijednost() for what was really stored.
class Legitimacije : public Kartica {
protected:
    void SetUp() override
    {
        Kartica::SetUp();
        porodica("null");
    }

    // The person's cards on tab 4.
    void otvoriTab(const std::string &jmbg)
    {
        l = naStranici<TLegitimacijeKartona>(jmbg, '4', 3);
        ASSERT_TRUE(l);
    }
    // "Nova leg." with the number and the dates typed.
    void nova(const std::string &broj, TDateTime izdata, TDateTime prestanak = TDateTime(0))
    {
        klik(l->DBNavigatorLeg, nbInsert);
        l->dbeBrojLegitimacije->SetText(S(broj));
        l->dbeDatumizdavanja->SetDate(izdata);
        // A zero date stands for "not given": the end of validity is then not touched at all,
        // instead of being typed as a date.
        if (prestanak.Value != 0)
            l->dbePrestanakLegitimacije->SetDate(prestanak);
    }
    void prihvatiKartu() { klik(l->DBNavigatorLeg, nbPost); }
    TDataSet *karte() const { return l->Izvor()->DataSet(); }
    std::string dana() const { return txt(l->lblDanaDoIsteka->Caption()); }

    // A card of the person issued 100 days ago, with validations until these SQL expressions.
    static void karta(const std::string &broj, const std::string &jmbg, const std::vector<std::string> &ovjere = {})
    {
        // Cards made here share one issue date, so a test that depends on the order of several
        // cards must update leg_izdav_datum itself.
        redovi("insert into legitimacije (leg_id, osiguranici_osig_id, leg_izdav_datum, leg_status) values ('" + broj +
               "', '" + jmbg + "', current_date - 100, '1')");
        // Each expression goes into the statement unquoted, so the caller writes a full SQL value
        // such as date '2031-01-31'. Ids come from the sequence in list order: a later entry gets
        // a higher ovj_id, whatever its date.
        for (const std::string &ovjera : ovjere)
            redovi("insert into ovjerelegitimacija (ovj_id, legitimacije_leg_id, ovj_ovjeradatum) values"
                   " (nextval('s_ovjerelegitimacija'), '" +
                   broj + "', " + ovjera + ")");
    }
    // The count comes back as text, so it is compared with "2", not 2.
    static std::string ovjere(const std::string &broj)
    {
        return vrijednost("select count(*) from ovjerelegitimacija where legitimacije_leg_id = '" + broj + "'");
    }

    // Null until otvoriTab() runs; a second call in the same test points it at the other person's
    // tab.
    TLegitimacijeKartona *l = nullptr;
};

// Every field wrong at once: each accept names the first fault left, in the order of the checks.
TEST_F(Legitimacije, ChecksOfACardInTheirOrderThenTheCardSavedAndANumberThatExistsRefused)
{
    // The number L-1 is taken by another family member, so the refusal at the end shows that
    // numbers are unique across persons, not just within one person's cards.
    karta("L-1", Nosilac);
    otvoriTab(Supruga);
    const TDateTime danas = Date();
    // Three faults together: no number, issued tomorrow, ended yesterday. Each entry below holds
    // the repair, the message expected before it and the field at fault, so after the number
    // becomes L-2 the next accept has to complain of the issue date, and then of the end.
    nova("", danas + 1, danas - 1);
    const std::vector<Provjera> provjere = {
        {[&] { l->dbeBrojLegitimacije->SetText("L-2"); }, "Greška - vrijednost u polju BROJ LEGITIMACIJE nije validna!",
         l->dbeBrojLegitimacije},
        {[&] { l->dbeDatumizdavanja->SetDate(danas); }, "Greška - vrijednost u polju DATUM IZDAVANJA nije validna!",
         l->dbeDatumizdavanja},
        {[&] { l->dbePrestanakLegitimacije->SetText(""); },
         "Greška - vrijednost u polju PRESTANAK VAŽENJA nije validna!", l->dbePrestanakLegitimacije},
    };
    provjeriRedom(
        provjere, [&] { prihvatiKartu(); }, karte());
    prihvatiKartu();
    // One message per fault and none for the last accept, which must go through with the end of
    // validity empty.
    EXPECT_EQ(poruke.requests().size(), std::size(provjere)) << "an empty end of validity is accepted";
    EXPECT_EQ(karte()->State(), dsBrowse);
    // The test typed neither the status nor korisnik, so these values show what saving fills in by
    // itself.
    EXPECT_EQ(redovi("select osiguranici_osig_id, leg_izdav_datum = current_date, leg_prestanakdatum, leg_status,"
                     " korisnik from legitimacije where leg_id = 'L-2'"),
              (Rows{{Supruga, "t", "<null>", "1", "OPERATER"}}));

    nova("L-1", danas);
    // The answer is queued first because the message box comes up inside the accept.
    poruke.answer(mrOk);
    prihvatiKartu();
    EXPECT_EQ(tekstovi(poruke).back(), "Unijeli ste broj legitimacije koji već postoji !!");
    EXPECT_EQ(karte()->State(), dsInsert) << "the number stays to be corrected";
    EXPECT_EQ(vrijednost("select osiguranici_osig_id from legitimacije where leg_id = 'L-1'"), Nosilac);
}

TEST_F(Legitimacije, ACardTheServerRefusesIsShownAndStaysInEntryAsTyped)
{
    otvoriTab(Supruga);
    // Makes the server fail the insert, so the entry gets past the form's own checks and is
    // refused only by the database.
    kvar("legitimacije", "insert");
    nova("L-3", Date());
    prihvatiKartu();
    ASSERT_EQ(greske.size(), 1u);
    EXPECT_NE(greske[0].find("kvar u testu"), std::string::npos);
    greske.clear();
    EXPECT_EQ(karte()->State(), dsInsert);
    EXPECT_EQ(tekst(l->dbeBrojLegitimacije), "L-3");
    EXPECT_EQ(vrijednost("select count(*) from legitimacije"), "0");
}

TEST_F(Legitimacije, OnlyAFamilyMemberKeepsTheNavigatorOnceTheCardsChangedState)
{
    otvoriTab(Nosilac);
    EXPECT_TRUE(l->DBNavigatorLeg->Enabled()) << "on entering, the holder too";
    // Insert followed by cancel changes the dataset's state twice without writing a card; that is
    // enough to have the right to issue cards decided again.
    klik(l->DBNavigatorLeg, nbInsert);
    klik(l->DBNavigatorLeg, nbCancel);
    EXPECT_FALSE(l->DBNavigatorLeg->Enabled());

    otvoriTab(Dijete);
    klik(l->DBNavigatorLeg, nbInsert);
    klik(l->DBNavigatorLeg, nbCancel);
    EXPECT_TRUE(l->DBNavigatorLeg->Enabled());
}

TEST_F(Legitimacije, TheDaysToTheExpiryAreRoundedNegativeOnceExpiredAndFollowTheCardShown)
{
    // The latest validation counts, not the one 40 days back: 10 days 14 hours is about 10.6 and
    // rounds to 11. For L-2, 3 days 14 hours ago is about -3.6 and gives -4. Cutting off the
    // fraction would give 10 and -3. L-3 has no validation, so its caption is empty.
    karta("L-1", Supruga, {"localtimestamp - interval '40 days'", "localtimestamp + interval '10 days 14 hours'"});
    karta("L-2", Supruga, {"localtimestamp - interval '3 days 14 hours'"});
    karta("L-3", Supruga);
    redovi("update legitimacije set leg_izdav_datum = current_date - 50 where leg_id = 'L-2'");
    redovi("update legitimacije set leg_izdav_datum = current_date - 200 where leg_id = 'L-3'");
    otvoriTab(Supruga);
    const struct {
        const char *broj, *dana;
    } karte_[] = {{"L-2", "-4"}, {"L-1", "11"}, {"L-3", nullptr}};  // latest issued first
    for (const auto &k : karte_) {
        SCOPED_TRACE(k.broj);
        EXPECT_EQ(tekst(l->dbeBrojLegitimacije), k.broj);
        EXPECT_EQ(dana(), k.dana ? std::string("Broj dana do isteka ovjere legitimacije : ") + k.dana : "");
        if (k.dana && k.dana[0] == '-')
            testkit::screenshot(f, "karton_osiguranika_legitimacije");
        // The label is read only after the events are pumped, so that it has followed the move to
        // the next card.
        karte()->Next();
        testkit::pump();
    }
}

// A card validated until the 31st: the next validation holds from the 1st of the next month.
TEST_F(Legitimacije, AValidationIsAskedFromTheDayAfterTheLatestOrFromTheIssueAndCancelWritesNothing)
{
    const TDateTime danas = Date(), trideset1 = EncodeDate(2031, 1, 31);
    // The later date is entered first and so has the lower ovj_id. Taking the last one entered
    // would make 31 January acceptable; by the latest date it is refused and 1 February is the
    // first day allowed.
    karta("L-1", Supruga, {"date '2031-01-31'", "date '2030-12-31'"});
    karta("L-2", Supruga);
    redovi("update legitimacije set leg_izdav_datum = current_date - 200 where leg_id = 'L-2'");
    otvoriTab(Supruga);
    const struct {
        const char *broj;
        // The two limits differ by a day: after a validation the day following it is the earliest,
        // while L-2, never validated, may start on its issue date itself, 200 days ago, and only
        // day 201 is too early.
        TDateTime prerano, najranije;
    } slucajevi[] = {{"L-1", trideset1, trideset1 + 1}, {"L-2", danas - 201, danas - 200}};
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.broj);
        ASSERT_EQ(tekst(l->dbeBrojLegitimacije), s.broj);
        // Declared outside the callback so that it outlives it: a refused date brings the dialog
        // up again, and this second handler must be in place before the first accept is clicked.
        std::optional<WhenModal<TPrekidOsiguranjaForm>> ponovo;
        WhenModal<TPrekidOsiguranjaForm> dijalog([&](TPrekidOsiguranjaForm *d) {
            EXPECT_EQ(txt(d->Caption()), "Ovjera legitimacije");
            EXPECT_EQ(txt(d->lblDatum->Caption()), "Ovjera važi do");
            // The date offered is 30 days from today; the casts drop any time of day.
            EXPECT_EQ(int(d->editDatum->GetDate().Value), int(danas.Value) + 30);
            d->editDatum->SetDate(s.prerano);
            ponovo.emplace([&](TPrekidOsiguranjaForm *d2) {
                EXPECT_EQ(tekstovi(poruke).back(), "Datum koje ste odabrali nije dozvoljen !");
                d2->editDatum->SetDate(s.najranije);
                d2->btnPrihvati->Click();
            });
            poruke.answer(mrOk);
            d->btnPrihvati->Click();
        });
        l->btnOvjeralegitimacije->Click();
        testkit::pump();
        EXPECT_EQ(poruke.requests().back().type, mtWarning);
        // All validations draw on one sequence, so the highest ovj_id is the row just written. The
        // second half checks that sysdatum was filled in with a current date.
        EXPECT_EQ(vrijednost("select to_char(max(ovj_ovjeradatum), 'YYYY-MM-DD') || ' ' ||"
                             " bool_and(sysdatum > current_date - 1) from ovjerelegitimacija"
                             " where ovj_id = (select max(ovj_id) from ovjerelegitimacija)"),
                  txt(FormatDateTime("yyyy-mm-dd", s.najranije)) + " true");
        EXPECT_EQ(vrijednost("select legitimacije_leg_id from ovjerelegitimacija order by ovj_id desc limit 1"),
                  s.broj);
        karte()->Next();
        testkit::pump();
    }

    // The loop ended on the last card, so the cursor goes back to L-1 before the cancelled dialog
    // is tried.
    karte()->First();
    testkit::pump();
    const std::string prije = ovjere("L-1");
    WhenModal<TPrekidOsiguranjaForm> odustani([](TPrekidOsiguranjaForm *d) { d->btnPonisti->Click(); });
    l->btnOvjeralegitimacije->Click();
    testkit::pump();
    EXPECT_EQ(ovjere("L-1"), prije);
}

TEST_F(Legitimacije, DeletingACardCancelKeepsItOkRemovesItWithItsValidationsAFailedDeleteKeepsBoth)
{
    karta("L-1", Supruga, {"current_date + 5", "current_date - 25"});
    otvoriTab(Supruga);
    poruke.answer(mrCancel);
    klik(l->DBNavigatorLeg, nbDelete);
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>{"Jeste li sigurni da želite obrisati slog?"});
    EXPECT_EQ(ovjere("L-1"), "2");
    EXPECT_EQ(vrijednost("select count(*) from legitimacije"), "1");

    // The user agrees this time but the server refuses to delete the card; neither the card nor
    // its two validations may be lost, so a half-done delete would show here.
    kvar("legitimacije", "delete");
    poruke.answer(mrOk);
    klik(l->DBNavigatorLeg, nbDelete);
    ASSERT_EQ(greske.size(), 1u);
    greske.clear();
    EXPECT_EQ(ovjere("L-1"), "2") << "the card's delete failed: its validations stay";
    EXPECT_EQ(tekst(l->dbeBrojLegitimacije), "L-1");

    // Dropping the function with cascade also removes what depends on it on the table, so the same
    // delete can now succeed.
    redovi("drop function kvar_u_testu() cascade");
    poruke.answer(mrOk);
    klik(l->DBNavigatorLeg, nbDelete);
    EXPECT_EQ(ovjere("L-1"), "0");
    EXPECT_EQ(vrijednost("select count(*) from legitimacije"), "0");
    // The tab's own dataset has to be empty too, not just the table.
    EXPECT_TRUE(karte()->IsEmpty());
}

}  // namespace
