// "Opšte potvrde" as a clerk works it: a new certificate is this year's stamp (next year's in
// December), the proposed end of a period, the holder by kind, the checks and the duplicate,
// and soft deletion with its restore.
#include "prozor.h"
#include "zdrdb.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "healthcare/OpstePotvrde.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/ZajednickeFje.h"
#include "shell/FSDBNav.h"

namespace {

using prozor::klik;
using prozor::poruke;

// The tests work the certificates window through its navigator and judge the outcome in three
// places: the state and fields of DMFinance->QueryOpstePot, the messages gathered by poruke, and
// the stored row read back with a separate select. Each window test starts from one active
// certificate and two deleted ones, opens the window with otvori, and usually begins an entry with
// nova before pressing Post, which runs the checks and saves. The period calculations are tested
// on their own with fixed dates.
const char *const PotvrdePodaci = R"(
    delete from developer.opstepotvrde where opp_potbroj like 'T-%' or opp_potbroj in ('12/2004', '6');
    insert into developer.opstepotvrde (opp_potbroj, opp_izdavdatum, vrstepot_potv_id, opp_komitent, opp_vrstakom,
                                        opp_opis, opp_status)
    values ('T-1', '2024-03-01', 'CA', '1505980170011', '1', 'Za posao', 1),
           ('12/2004', '2004-05-01', 'CC', '1505980170011', '1', 'Markica', 0),
           ('6', '2004-05-02', 'CC', '1505980170011', '1', 'Markica', 0);)";

class OpstePotvrde : public MaticniProzor {
protected:
    void SetUp() override
    {
        // The base setup comes before the rows are loaded. PotvrdePodaci deletes its own numbers
        // first, so certificates saved by an earlier test, such as T-2 or T-3, do not clash with
        // new ones.
        MaticniProzor::SetUp();
        zdrdb::baza().rows(PotvrdePodaci);
    }

    void TearDown() override
    {
        if (TOpstPotForm *f = NadjiFormu<TOpstPotForm>()) {
            // Several tests end with a row still in entry, for example after a refused duplicate.
            // The dataset belongs to the data module, not the window, so the entry is cancelled
            // before the window closes.
            if (potvrde()->State() != dsBrowse)
                potvrde()->Cancel();
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TOpstPotForm>(), nullptr) << "closing frees the window";
    }

    static TDataSet *potvrde() { return DMFinance->QueryOpstePot; }

    static TOpstPotForm *otvori()
    {
        auto *f = PrikaziFormu<TOpstPotForm>("", true);
        testkit::pump();
        return f;
    }

    // Reads the table rather than the dataset, so it shows what was really stored: "1" for an
    // active certificate, "0" for a deleted one.
    static std::string status(const char *broj)
    {
        return zdrdb::vrijednost(std::string("select opp_status from developer.opstepotvrde where opp_potbroj = '") +
                                 broj + "'");
    }

    // A new stamp of the person, numbered.
    static void nova(TOpstPotForm *f, const char *broj)
    {
        // Insert fills in the kind, holder kind, description and dates; only the number and the
        // holder are left for the test to supply.
        klik(f->DBNavigator1, nbInsert);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(potvrde()->State(), dsInsert);
        potvrde()->FieldByName("OPP_POTBROJ")->SetAsString(broj);
        potvrde()->FieldByName("OPP_KOMITENT")->SetAsString("1505980170011");
    }
};

TEST(PeriodOpstePotvrde, AStampIsValidForACalendarYearAndAPeriodEndsAYearLessADayOn)
{
    // The year changes with December: 15 December 2025 gives the whole of 2026, while 30 November
    // 2025 still gives 2025.
    const struct {
        TDateTime danas;
        int godina;
    } markice[] = {{EncodeDate(2025, 12, 15), 2026}, {EncodeDate(2025, 11, 30), 2025}, {EncodeDate(2025, 1, 1), 2025}};
    for (const auto &m : markice) {
        TDateTime od, do_;
        PeriodMarkice(m.danas, od, do_);
        EXPECT_EQ(od, EncodeDate(m.godina, 1, 1));
        EXPECT_EQ(do_, EncodeDate(m.godina, 12, 31));
    }
    // Both results lie 364 days after the start. In 2025 that is 31 December, but 29 February
    // makes it 30 December in 2024.
    EXPECT_EQ(KrajPerioda(EncodeDate(2025, 1, 1)), EncodeDate(2025, 12, 31)) << "a common year";
    EXPECT_EQ(KrajPerioda(EncodeDate(2024, 1, 1)), EncodeDate(2024, 12, 30)) << "a leap year";
}

// A new certificate is this year's stamp of a person; saved, it is active and stamped.
TEST_F(OpstePotvrde, ANewCertificateIsAStampOfAPersonAndIsSavedActive)
{
    TOpstPotForm *f = otvori();
    EXPECT_EQ(f->Caption(), "Opšte potvrde");
    EXPECT_TRUE(potvrde()->Locate("OPP_POTBROJ", "T-1", {}));
    EXPECT_FALSE(potvrde()->Locate("OPP_POTBROJ", "6", {})) << "only the active certificates are listed";
    EXPECT_FALSE(f->Button1->Visible());

    nova(f, "T-2");
    TDataSet *p = potvrde();
    TDateTime od, do_;
    // The expected period comes from the same function and today's date, so the test holds in any
    // month, December included.
    PeriodMarkice(Date(), od, do_);
    EXPECT_EQ(p->FieldByName("vrstepot_potv_id")->AsString(), "CC");
    EXPECT_EQ(p->FieldByName("opp_vrstakom")->AsString(), "1");
    EXPECT_EQ(p->FieldByName("OPP_OPIS")->AsString(), "Markica");
    EXPECT_EQ(p->FieldByName("OPP_IZDAVDATUM")->AsDateTime(), Date());
    EXPECT_EQ(p->FieldByName("OPP_POCDATUM")->AsDateTime(), od);
    EXPECT_EQ(p->FieldByName("OPP_KRAJDATUM")->AsDateTime(), do_);
    EXPECT_EQ(f->EKomitent->Text(), "Hadžić  Emir");

    EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbPost); }), std::vector<String>{});
    EXPECT_EQ(p->State(), dsBrowse);
    // The test sets neither the status nor the operator; both are filled in by the time the row is
    // stored.
    EXPECT_EQ(status("T-2"), "1");
    EXPECT_EQ(zdrdb::vrijednost("select korisnik from developer.opstepotvrde where opp_potbroj = 'T-2'"), "OPERATER");

    // T-1 already exists from the setup, so this save meets the duplicate key.
    nova(f, "T-1");
    EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbPost); }),
              std::vector<String>{"Dupli ključ kod unosa opšte potvrde !! "});
    EXPECT_EQ(p->State(), dsInsert) << "the duplicate stays in entry";
}

// Any other refusal of the server is shown and logged; the row stays entered as typed.
TEST_F(OpstePotvrde, AnotherRefusalOfTheServerIsShownAndTheRowKeptAsTyped)
{
    TOpstPotForm *f = otvori();
    nova(f, "T-ODBIJENA");
    // The number is unused, so the refusal provoked here cannot be the duplicate key, which has a
    // message of its own.
    prozor::odbijeno("developer.opstepotvrde", [f] { klik(f->DBNavigator1, nbPost); });
    EXPECT_EQ(potvrde()->State(), dsInsert);
    EXPECT_EQ(potvrde()->FieldByName("OPP_POTBROJ")->AsString(), "T-ODBIJENA");
    EXPECT_EQ(zdrdb::vrijednost("select count(*) from developer.opstepotvrde where opp_potbroj = 'T-ODBIJENA'"), "0");
}

// The first failing check is told; a row that fails stays in entry.
TEST_F(OpstePotvrde, TheChecksNameTheirFieldAndTheOrderOfThePeriod)
{
    TOpstPotForm *f = otvori();
    // The message is compared character for character, including the line break written as "\n\r".
    const String krivi = "Datum 'Period do' ne smije biti manji\n\rod datuma 'Period od'!";
    // Each case spoils one field of an otherwise valid entry, and a null Variant means the field
    // is cleared. A holder that is filled in but unknown gets a different message from an empty
    // one.
    const struct {
        const char *polje;
        Variant vrijednost;
        String poruka;
    } slucajevi[] = {
        {"OPP_POTBROJ", Variant(), " Polje BROJ POTVRDE mora imati vrijednost!"},
        {"OPP_KOMITENT", Variant(), " Polje KOMITENT mora imati vrijednost!"},
        {"OPP_KOMITENT", Variant(String("9999999999999")), "Pogresno unesena vrijednost u polju JMBG!"},
        {"OPP_KRAJDATUM", Variant(EncodeDate(2000, 1, 1)), krivi},
        {"OPP_KRAJDATUM", Variant(), "Datum 'PERIOD DO' mora imati vrijednost"},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.polje);
        nova(f, "T-3");
        if (s.vrijednost.IsNull())
            potvrde()->FieldByName(s.polje)->Clear();
        else
            potvrde()->FieldByName(s.polje)->SetAsVariant(s.vrijednost);
        EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbPost); }), std::vector<String>{s.poruka});
        EXPECT_EQ(potvrde()->State(), dsInsert);
        // Cancelling returns the dataset to browsing, so the next round can press Insert again and
        // reuse the number T-3.
        potvrde()->Cancel();
    }
    // The end date refused above now passes, because the order of the period is checked only when
    // there is a start. Saving T-3 here also shows that the failed rounds stored nothing.
    nova(f, "T-3");
    potvrde()->FieldByName("OPP_POCDATUM")->Clear();
    potvrde()->FieldByName("OPP_KRAJDATUM")->SetAsDateTime(EncodeDate(2000, 1, 1));
    EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbPost); }), std::vector<String>{}) << "an end without a start";
    EXPECT_EQ(status("T-3"), "1");
}

// The end is proposed only for a row in entry with a start and no end; a typed end is kept.
TEST_F(OpstePotvrde, EnteringTheEndProposesItOnlyWhenItIsEmpty)
{
    TOpstPotForm *f = otvori();
    // The handler is called directly instead of moving the focus into the field.
    EXPECT_EQ(poruke([&] { f->DBEdit1Enter(f->DBEdit1); }), std::vector<String>{}) << "browsing: nothing";
    nova(f, "T-4");
    TField *od = potvrde()->FieldByName("OPP_POCDATUM");
    TField *do_ = potvrde()->FieldByName("OPP_KRAJDATUM");
    // This date differs from any end that would be proposed for the default start, so an overwrite
    // would show.
    const TDateTime upisano = EncodeDate(2030, 6, 30);
    do_->SetAsDateTime(upisano);
    f->DBEdit1Enter(f->DBEdit1);
    EXPECT_EQ(do_->AsDateTime(), upisano);
    // With the end empty, 1 January 2024 is proposed to end on 30 December 2024, the same 364 days
    // that KrajPerioda adds.
    od->SetAsDateTime(EncodeDate(2024, 1, 1));
    do_->Clear();
    f->DBEdit1Enter(f->DBEdit1);
    EXPECT_EQ(do_->AsDateTime(), EncodeDate(2024, 12, 30));
    od->Clear();
    do_->Clear();
    f->DBEdit1Enter(f->DBEdit1);
    EXPECT_TRUE(do_->IsNull()) << "no start, no end";
}

// Choosing a payer instead of a person clears the holder, and the holder is then a payer.
TEST_F(OpstePotvrde, AChangeOfHolderKindClearsTheHolder)
{
    TOpstPotForm *f = otvori();
    nova(f, "T-5");
    // The entry begins as kind "1", a person; the first item of the group writes "0", a payer, and
    // empties the holder set by nova.
    f->DBRadioGroup1->SetItemIndex(0);
    EXPECT_EQ(potvrde()->FieldByName("opp_vrstakom")->AsString(), "0");
    EXPECT_TRUE(potvrde()->FieldByName("OPP_KOMITENT")->IsNull());
    // The number that named a person before is now looked up among payers, so the name stays
    // empty.
    potvrde()->FieldByName("OPP_KOMITENT")->SetAsString("1505980170011");
    EXPECT_EQ(f->EKomitent->Text(), "") << "a person's JMBG names no payer";
}

// Deleting marks the certificate after the question; under "Obrisani" nothing is deleted, and
// restoring makes active exactly the certificate chosen, whatever its number looks like.
TEST_F(OpstePotvrde, DeletedCertificatesAreMarkedAndRestoredOneByOne)
{
    TOpstPotForm *f = otvori();
    ASSERT_TRUE(potvrde()->Locate("OPP_POTBROJ", "T-1", {}));
    testkit::DialogScript dialogs;
    // The answer is queued before the click because the question is asked while the click is being
    // handled. With mrNo the row must stay active.
    dialogs.answer(mrNo);
    klik(f->DBNavigator1, nbDelete);
    EXPECT_EQ(status("T-1"), "1");
    dialogs.answer(mrYes);
    klik(f->DBNavigator1, nbDelete);
    EXPECT_EQ(status("T-1"), "0");
    // The row is still in the table with status 0, but it has left the list of active
    // certificates.
    EXPECT_FALSE(potvrde()->Locate("OPP_POTBROJ", "T-1", {}));

    // Mouse messages are sent to the button so that the switch happens as it does for a clerk,
    // with the list and the restore button following it.
    testkit::mouse(f->RadioButton2, WM_LBUTTONDOWN, 6, 8);
    testkit::mouse(f->RadioButton2, WM_LBUTTONUP, 6, 8);
    EXPECT_TRUE(f->Button1->Visible());
    ASSERT_TRUE(potvrde()->Locate("OPP_POTBROJ", "T-1", {}));
    klik(f->DBNavigator1, nbDelete);
    klik(f->DBNavigator1, nbEdit);
    EXPECT_EQ(potvrde()->State(), dsBrowse);
    // The two requests are the earlier No and Yes; Delete under "Obrisani" has added none, and
    // Edit has left the dataset browsing.
    EXPECT_EQ(dialogs.requests().size(), 2u) << "no question under \"Obrisani\"";

    // Three certificates are deleted at this point: 12/2004, 6 and T-1. Restoring the first must
    // leave the other two at status 0.
    ASSERT_TRUE(potvrde()->Locate("OPP_POTBROJ", "12/2004", {}));
    f->Button1->Click();
    EXPECT_EQ(status("12/2004"), "1");
    EXPECT_EQ(status("6"), "0");
    EXPECT_EQ(status("T-1"), "0");
    EXPECT_FALSE(potvrde()->Locate("OPP_POTBROJ", "12/2004", {}));

    testkit::mouse(f->RadioButton1, WM_LBUTTONDOWN, 6, 8);
    testkit::mouse(f->RadioButton1, WM_LBUTTONUP, 6, 8);
    EXPECT_FALSE(f->Button1->Visible());
    // The restored certificate has moved from the deleted list to the active one.
    EXPECT_TRUE(potvrde()->Locate("OPP_POTBROJ", "12/2004", {}));
}

}  // namespace
