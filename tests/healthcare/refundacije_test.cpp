// "Evidencija refundacije bolovanja" as a clerk works it: the refunded period from the 43rd day of
// the sick leave, the exact base and compensation, the proposals of the latest refund, the save
// and the deletion with the note's flag in one transaction, the checks and the range warnings.
#include "bolovanja.h"

#include "dataaccess/OciQuery.h"
#include "healthcare/DMBolovanje.h"
#include "healthcare/PregledBolovanja.h"
#include "healthcare/PregledRefundacija.h"
#include "healthcare/Refundacija.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"

#include "../programdb/programdb.h"

namespace {

using prozor::poruke;
using namespace bolovanja;

class Refundacije : public BolovanjaTest {
protected:
    // An entry or edit still open is cancelled before the window is closed, so a test may end in
    // the middle of one. The checks after it also hold for a test that never opened the window,
    // and the base's clean-up runs last.
    void TearDown() override
    {
        if (TRefundacijaForm *f = NadjiFormu<TRefundacijaForm>()) {
            if (refundacija()->Active() && refundacija()->State() != dsBrowse)
                refundacija()->Cancel();
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TRefundacijaForm>(), nullptr) << "closing frees the window";
        EXPECT_FALSE(refundacija()->Active()) << "and closes its data sets";
        BolovanjaTest::TearDown();
    }

    static TDataSet *refundacija() { return DMBolovanja->QueryRefundacija; }

    // The two dates are passed on in the opposite order: here the note's first day comes first so
    // that the sick leave's can have a default, while UnesiRefundaciju takes the sick leave's
    // before the note's. Both are TDateTime, so the compiler would not notice a swap.
    static TRefundacijaForm *unesi(const char *jmbg, const char *broj, TDateTime prviDanDoznake,
                                   TDateTime prviDan = BolovanjeRefundiranih)
    {
        UnesiRefundaciju(Obveznik, jmbg, broj, prviDan, prviDanDoznake);
        testkit::pump();
        return RefundacijaForm;
    }

    // Read from the table and not from the window's data set, so it shows what was really stored.
    static std::string zastavica(const char *broj)
    {
        return zdrdb::vrijednost(std::string("select bolst_imaref from developer.bolovanja_stavke where "
                                             "bolst_brojdoznake = '") +
                                 broj + "'");
    }
    // The count comes back as text, hence the comparisons with "0" and "1".
    static std::string brojRefundacija(const char *broj)
    {
        return zdrdb::vrijednost(std::string("select count(*) from developer.refundacijebol where "
                                             "bolst_brojdoznake = '") +
                                 broj + "'");
    }
};

// From the 43rd day of the sick leave of 01.01.2004 (12.02.2004), or from the note's first day
// when later; a note within the first 42 days is told and keeps its days.
TEST_F(Refundacije, TheRefundedPeriodBeginsOnTheSickLeaves43rdDay)
{
    const String nePodlijeze = "Bolovanje ne podliježe refundaciji";
    // Counting 1 January as day 1, 31 January is day 31 and 12 February day 43. R-2 begins on 1
    // February and is moved to the 12th; R-3 begins on the 20th and keeps its day. R-4 and R-5
    // test the limit: both begin on 1 February, but the note ending on the 12th is told and keeps
    // its days, while the one ending on the 13th is refunded from the 12th.
    const struct {
        const char *jmbg, *broj;
        TDateTime odDoznake, od, do_;
        String poruka;
    } slucajevi[] = {
        {Refundirani, "R-1", EncodeDate(2004, 1, 1), EncodeDate(2004, 1, 1), EncodeDate(2004, 1, 31), nePodlijeze},
        {Refundirani, "R-2", EncodeDate(2004, 2, 1), EncodeDate(2004, 2, 12), EncodeDate(2004, 2, 20), ""},
        {Refundirani, "R-3", EncodeDate(2004, 2, 20), EncodeDate(2004, 2, 20), EncodeDate(2004, 3, 10), ""},
        {Refundirani12, "R-4", EncodeDate(2004, 2, 1), EncodeDate(2004, 2, 1), EncodeDate(2004, 2, 12), nePodlijeze},
        {Refundirani13, "R-5", EncodeDate(2004, 2, 1), EncodeDate(2004, 2, 12), EncodeDate(2004, 2, 13), ""},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.broj);
        TRefundacijaForm *f = unesi(s.jmbg, s.broj, s.odDoznake);
        ASSERT_NE(f, nullptr);
        TDataSet *r = refundacija();
        ASSERT_EQ(r->State(), dsInsert);
        EXPECT_EQ(r->FieldByName("REF_POBOLDATUM")->AsDateTime(), s.od);
        EXPECT_EQ(r->FieldByName("REF_KRAJBOLDATUM")->AsDateTime(), s.do_);
        EXPECT_EQ(f->LPoruka->Caption(), s.poruka);
        // These values are in the new record before anything is typed.
        EXPECT_EQ(r->FieldByName("REF_STATUS")->AsString(), String("1"));
        EXPECT_EQ(r->FieldByName("ATRIBUT2")->AsString(), String("NE"));
        EXPECT_EQ(r->FieldByName("REF_NACINPLAC")->AsString(), String("V"));
        EXPECT_EQ(r->FieldByName("REF_POSTOTAKNAKNADE")->AsFloat(), 80) << "the cause's";
        EXPECT_EQ(f->EObveznik->Text(), String(Obveznik));
        EXPECT_EQ(f->DBENazivObveznika->Text(), String("Tvornica Bolovanje d.o.o."));
        EXPECT_EQ(f->DBENazivUzroka->Text(), String("Bolest (B)"));
        // Nothing is stored, so the next case starts a new entry of its own.
        prozor::klik(f->FSDBNavigator1, nbCancel);
    }
}

// Pay 1000 over 176 hours is 5,681818 an hour; 10 hours of it at 80 % are 45,45, and a pay of
// 2000 brings its own base and compensation at once. The save marks the note; the sick leave's
// next refund proposes the same pay and hours.
TEST_F(Refundacije, BaseAndCompensationAreExactAndTheSaveMarksTheNote)
{
    TRefundacijaForm *f = unesi(Refundirani, "R-2", EncodeDate(2004, 2, 1));
    TDataSet *r = refundacija();
    EXPECT_TRUE(r->FieldByName("REF_IZNOSISPLATE")->IsNull()) << "no earlier refund to propose from";
    // 1000 / 176 = 5.68181818..., kept to six places as 5.681818.
    f->DBEdit16->SetText("1000");
    f->DBEdit17->SetText("176");
    EXPECT_EQ(r->FieldByName("REF_OSNOVICA")->AsFloat(), 5.681818);
    // None of these texts gives hours to divide by: zero, nothing, and a comma alone, as is seen
    // halfway through typing. The last good base has to survive them.
    for (const char *sati : {"0", "", ","}) {
        f->DBEdit17->SetText(sati);
        EXPECT_EQ(r->FieldByName("REF_OSNOVICA")->AsFloat(), 5.681818) << "hours '" << sati << "' keep the base";
    }
    // The hours go back to 176 because they are stored with the refund and proposed again for the
    // next one.
    f->DBEdit17->SetText("176");
    f->DBEdit7->SetText("10");
    // UpdateRecord moves the typed text into the field without leaving the box, so the check that
    // follows sees the hours entered but the compensation not yet worked out.
    r->UpdateRecord();
    EXPECT_EQ(r->FieldByName("REF_IZNOSNAKNADE")->AsFloat(), 0) << "of the base, until the hours are left";
    // The handler is called as if the operator had left the box: 10 * 5.681818 * 0.80 = 45.454544,
    // rounded to 45.45.
    f->DBEdit7Exit(f->DBEdit7);
    EXPECT_EQ(r->FieldByName("REF_IZNOSNAKNADE")->AsFloat(), 45.45);
    // 2000 / 176 gives 11.363636, and 10 * 11.363636 * 0.80 = 90.909088, rounded to 90.91, this
    // time without leaving the hours again.
    f->DBEdit16->SetText("2000");
    EXPECT_EQ(r->FieldByName("REF_OSNOVICA")->AsFloat(), 11.363636);
    EXPECT_EQ(r->FieldByName("REF_IZNOSNAKNADE")->AsFloat(), 90.91) << "the compensation follows a new base";
    // Back to the first pay, so that the save below stores 45.45 and the next refund proposes
    // 1000.
    f->DBEdit16->SetText("1000");
    // The handler takes the character by reference and swallows it by setting it to zero: the
    // letter is dropped, the decimal comma stays.
    char16_t slovo = u'a', zarez = u',';
    f->DBEdit7KeyPress(f->DBEdit7, slovo);
    f->DBEdit7KeyPress(f->DBEdit7, zarez);
    EXPECT_EQ(slovo, 0);
    EXPECT_EQ(zarez, u',');
    testkit::screenshot(f, "refundacija-nova");

    EXPECT_EQ(poruke([&] { prozor::klik(f->FSDBNavigator1, nbPost); }), std::vector<String>{});
    EXPECT_EQ(r->State(), dsBrowse);
    // One string compares all the stored values at once: base, compensation, pay, hours (in
    // atribut1) and the operator who saved.
    EXPECT_EQ(zdrdb::vrijednost("select ref_osnovica || ' ' || ref_iznosnaknade || ' ' || ref_iznosisplate || ' ' || "
                                "atribut1 || ' ' || korisnik from developer.refundacijebol where bolst_brojdoznake = "
                                "'R-2'"),
              "5.681818 45.45 1000.00 176 OPERATER");
    EXPECT_EQ(zastavica("R-2"), "D");

    // Another note of the same sick leave; its entry is filled from the refund of R-2 just saved,
    // so the save has to come first.
    unesi(Refundirani, "R-3", EncodeDate(2004, 2, 20));
    EXPECT_EQ(r->FieldByName("REF_IZNOSISPLATE")->AsFloat(), 1000);
    EXPECT_EQ(r->FieldByName("ATRIBUT1")->AsString(), String("176"));
    EXPECT_EQ(r->FieldByName("REF_OSNOVICA")->AsFloat(), 5.681818);
    r->Cancel();
    // The refund and the flag were really stored, and other tests enter R-2 again and expect it
    // without a refund and marked "N", so both are put back.
    zdrdb::baza().rows("delete from developer.refundacijebol where bolst_brojdoznake = 'R-2';"
                       "update developer.bolovanja_stavke set bolst_imaref = 'N' where bolst_brojdoznake = 'R-2'");
}

// A half of the last place rounds away from zero: 100,01 over 32 hours is 3,1253125 an hour and
// 3 hours of 7,125 at 100 % are 21,375.
TEST_F(Refundacije, AHalfOfTheLastPlaceRoundsAwayFromZero)
{
    // In the first case the base decides: 100.01 / 32 = 3.1253125 has to become 3.125313, where
    // rounding a half to the even digit would give 3.125312. In the second the base 57 / 8 = 7.125
    // is exact and the half comes with the compensation: 3 * 7.125 = 21.375 becomes 21.38.
    const struct {
        const char *plata, *sati;
        double osnovica;
        const char *refundiraniSati;
        double naknada;
    } slucajevi[] = {
        {"100,01", "32", 3.125313, "1", 3.13},
        {"57", "8", 7.125, "3", 21.38},
    };
    TRefundacijaForm *f = unesi(Refundirani, "R-2", EncodeDate(2004, 2, 1));
    TDataSet *r = refundacija();
    // At 100 % the compensation is just hours times base, so no further factor hides the half.
    r->FieldByName("REF_POSTOTAKNAKNADE")->SetAsFloat(100);
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.plata);
        f->DBEdit16->SetText(s.plata);
        f->DBEdit17->SetText(s.sati);
        EXPECT_EQ(r->FieldByName("REF_OSNOVICA")->AsFloat(), s.osnovica);
        f->DBEdit7->SetText(s.refundiraniSati);
        r->UpdateRecord();
        f->DBEdit7Exit(f->DBEdit7);
        EXPECT_EQ(r->FieldByName("REF_IZNOSNAKNADE")->AsFloat(), s.naknada);
    }
    r->Cancel();
}

TEST_F(Refundacije, ASecondRefundOfANoteIsRefused)
{
    // This note already has a refund, so the key is taken. The entry is expected to stay open
    // after the message, the first refund to remain the only one and the flag to stay "D";
    // TearDown cancels the entry.
    TRefundacijaForm *f = unesi(Radnik, "D-72-B", EncodeDate(2004, 3, 6), PostojeceBolovanje);
    EXPECT_EQ(poruke([&] { prozor::klik(f->FSDBNavigator1, nbPost); }),
              std::vector<String>{"Dupli ključ kod unosa refundacije !! "});
    EXPECT_EQ(refundacija()->State(), dsInsert);
    EXPECT_EQ(brojRefundacija("D-72-B"), "1");
    EXPECT_EQ(zastavica("D-72-B"), "D");
}

// A refund started by the note picker has no period and no way of payment yet.
TEST_F(Refundacije, TheRefundsMandatoryFieldsAreCheckedInOrder)
{
    TRefundacijaForm *f = PrikaziFormu<TRefundacijaForm>("", true);
    // The two pickers take turns: the note's can be used only while a refund is being entered, the
    // refund's only while none is.
    EXPECT_FALSE(f->SpdBtnDoznaka->Enabled());
    prozor::klik(f->FSDBNavigator1, nbInsert);
    EXPECT_TRUE(f->SpdBtnDoznaka->Enabled());
    EXPECT_FALSE(f->SpdBtnRefundacija->Enabled());
    {
        // The handler is set before the click, because the click does not return until the modal
        // picker is closed. The braces end its life right after that. A failed ASSERT inside
        // returns from the handler only, not from the test.
        WhenModal<TPregledBolForm> kada([](TPregledBolForm *d) {
            d->Filter().editVrijednost->SetText(Refundirani);
            d->Button2->Click();
            ASSERT_TRUE(d->Upit->Locate("BOLST_BROJDOZNAKE", "R-1", {}));
            d->btnOK->Click();
        });
        f->SpdBtnDoznaka->Click();
    }
    TDataSet *r = refundacija();
    EXPECT_EQ(r->FieldByName("BOLST_BROJDOZNAKE")->AsString(), String("R-1"));
    EXPECT_EQ(f->DBEdit11->Text(), String(Uzrok));
    // Each save stops at the first empty field, so one message is expected a time; the loop then
    // fills that field and the next save gets one field further. The last case has no field to
    // fill, so the refund is never stored.
    const struct {
        String poruka;
        const char *fokus, *polje;
        TDateTime dan;
    } slucajevi[] = {
        {"Polje PRVI DAN (KOJI SE REFUNDIRA) mora imati vrijednost!", "DBEdit5", "REF_POBOLDATUM",
         EncodeDate(2004, 1, 1)},
        {"Polje ZADNJI DAN (KOJI SE REFUNDIRA) mora imati vrijednost!", "DBEdit6", "REF_KRAJBOLDATUM",
         EncodeDate(2004, 1, 31)},
        {"Polje NAČIN PLAĆANJA mora imati vrijednost!", "DBRadioGroup1", nullptr, {}},
    };
    // The window is shown so that a control can take the focus, which is checked after each
    // refused save.
    f->Show();
    for (const auto &s : slucajevi) {
        EXPECT_EQ(poruke([&] { prozor::klik(f->FSDBNavigator1, nbPost); }), std::vector<String>{s.poruka});
        EXPECT_EQ(f->ActiveControl()->Name(), String(s.fokus));
        if (s.polje)
            r->FieldByName(s.polje)->SetAsDateTime(s.dan);
    }
    EXPECT_EQ(r->State(), dsInsert);
    EXPECT_EQ(brojRefundacija("R-1"), "0");
}

// Deleting asks first; only a confirmed deletion removes the refund and marks the note "N".
TEST_F(Refundacije, DeletingARefundMarksItsNoteOnlyOnceDone)
{
    // The refund and its flag are written directly, since no save in the window is under test
    // here. No clean-up follows: the confirmed deletion takes the refund away and sets the flag
    // back to "N".
    zdrdb::baza().rows(
        "insert into developer.refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,"
        " bolst_brojdoznake, ref_poboldatum, ref_krajboldatum, ref_nacinplac, atribut2, ref_status) "
        "values ('7200000000044', '2004-01-01', '2004-02-20', 'R-3', '2004-02-20', '2004-03-10', 'V', "
        "'NE', '1');"
        "update developer.bolovanja_stavke set bolst_imaref = 'D' where bolst_brojdoznake = 'R-3'");
    TRefundacijaForm *f = PrikaziFormu<TRefundacijaForm>("", true);
    ASSERT_TRUE(refundacija()->Locate("BOLST_BROJDOZNAKE", "R-3", {}));
    // The answer is queued before the press, because the question comes up while the button's
    // action is running.
    dialogs_.answer(mrCancel);
    prozor::klik(f->FSDBNavigator1, nbDelete);
    EXPECT_EQ(brojRefundacija("R-3"), "1");
    EXPECT_EQ(zastavica("R-3"), "D") << "the note keeps its refund";

    dialogs_.answer(mrOk);
    prozor::klik(f->FSDBNavigator1, nbDelete);
    EXPECT_EQ(brojRefundacija("R-3"), "0");
    EXPECT_EQ(zastavica("R-3"), "N");
    // The row has to be gone from the open data set too, not just from the table.
    EXPECT_FALSE(refundacija()->Locate("BOLST_BROJDOZNAKE", "R-3", {}));
}

// The note's flag and the refund are one: when the server refuses either, the refusal is shown
// and logged, no refund is stored, the note keeps its "N" and the refund stays in entry as typed.
TEST_F(Refundacije, ARefundTheServerRefusesIsShownAndNotStored)
{
    // The save writes to both tables, and each is made to refuse in turn. Whichever one it is, the
    // other must be left unchanged as well, which the count and the flag show together.
    for (const char *tabela : {"developer.bolovanja_stavke", "developer.refundacijebol"}) {
        SCOPED_TRACE(tabela);
        TRefundacijaForm *f = unesi(Refundirani, "R-2", EncodeDate(2004, 2, 1));
        f->DBEdit16->SetText("1000");
        prozor::odbijeno(tabela, [f] { prozor::klik(f->FSDBNavigator1, nbPost); });
        EXPECT_EQ(refundacija()->State(), dsInsert);
        EXPECT_EQ(f->DBEdit16->Text(), "1000");
        EXPECT_EQ(brojRefundacija("R-2"), "0");
        EXPECT_EQ(zastavica("R-2"), "N");
        // Ends the entry kept after the refusal, so the second table starts from a new one.
        refundacija()->Cancel();
    }
}

// The refunded days against the note's 01.02.-20.02.2004: warnings only.
TEST_F(Refundacije, RefundedDaysOutsideTheNoteAreWarnedOf)
{
    TRefundacijaForm *f = unesi(Refundirani, "R-2", EncodeDate(2004, 2, 1));
    TDataSet *r = refundacija();
    // Each limit is tried one day outside and on the day itself: 31 January and 21 February bring
    // a message, 1 and 20 February do not. The two accepted days come last for their field, so the
    // last day is tried against a valid first day.
    const struct {
        TDBDateEdit *polje;
        TDateTime dan;
        String poruka;
    } slucajevi[] = {
        {f->DBEdit5, EncodeDate(2004, 1, 31),
         "Prvi dan koji se refundira ne smije biti manji od prvog dana po doznaci"},
        {f->DBEdit5, EncodeDate(2004, 2, 21),
         "Prvi dan koji se refundira ne smije biti veći od zadnjeg dana po doznaci"},
        {f->DBEdit5, EncodeDate(2004, 2, 1), ""},
        {f->DBEdit6, EncodeDate(2004, 2, 21),
         "Zadnji dan koji se refundira ne smije biti veći od zadnjeg dana po doznaci"},
        {f->DBEdit6, EncodeDate(2004, 1, 31),
         "Zadnji dan koji se refundira ne smije biti manji od prvog dana po doznaci"},
        {f->DBEdit6, EncodeDate(2004, 2, 20), ""},
    };
    for (const auto &s : slucajevi) {
        // The date goes straight into the field and the exit handler is then called, so just the
        // check made on leaving the box is tested.
        s.polje->GetField()->SetAsDateTime(s.dan);
        const std::vector<String> rekle = poruke([&] {
            if (s.polje == f->DBEdit5)
                f->DBEdit5Exit(s.polje);
            else
                f->DBEdit6Exit(s.polje);
        });
        // An empty text in the table stands for no message at all, not for a message with an empty
        // text.
        EXPECT_EQ(rekle, s.poruka.IsEmpty() ? std::vector<String>{} : std::vector<String>{s.poruka});
        EXPECT_EQ(s.polje->GetField()->AsDateTime(), s.dan) << "nothing is changed";
    }
    EXPECT_EQ(r->State(), dsInsert);
}

// The refund picker moves from another refund to the one chosen, its names in the operator's
// language.
TEST_F(Refundacije, ThePickerMovesToTheRefundChosenNamedInTheOperatorsLanguage)
{
    // A second refund is needed beside that of D-72-B, so that there is another row to move away
    // from.
    zdrdb::baza().rows(
        "insert into developer.refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,"
        " bolst_brojdoznake, ref_poboldatum, ref_krajboldatum, ref_nacinplac, atribut2, ref_status) "
        "values ('7200000000044', '2004-01-01', '2004-02-20', 'R-3', '2004-02-20', '2004-03-10', 'V', 'NE', "
        "'1')");
    TRefundacijaForm *f = PrikaziFormu<TRefundacijaForm>("", true);
    EXPECT_TRUE(f->SpdBtnRefundacija->Enabled());
    // The last case, -1, has to give the same name as language 0.
    const struct {
        int jezik;
        const char *uzrok;
    } slucajevi[] = {{1, "Bolest (H)"}, {0, "Bolest (B)"}, {-1, "Bolest (B)"}};
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.jezik);
        programdb::postaviJezik(s.jezik);
        // Every turn goes back to R-3 first; otherwise the data set would already stand on D-72-B
        // from the turn before and the move would prove nothing.
        ASSERT_TRUE(refundacija()->Locate("BOLST_BROJDOZNAKE", "R-3", {}));
        {
            WhenModal<TPregledRefForm> kada([](TPregledRefForm *d) {
                ASSERT_TRUE(d->Upit->Locate("BOLST_BROJDOZNAKE", "D-72-B", {}));
                d->btnOK->Click();
            });
            f->SpdBtnRefundacijaClick(f->SpdBtnRefundacija);
        }
        EXPECT_EQ(refundacija()->FieldByName("BOLST_BROJDOZNAKE")->AsString(), String("D-72-B"));
        EXPECT_EQ(f->EObveznik->Text(), String(Obveznik));
        EXPECT_EQ(f->DBENazivUzroka->Text(), String(s.uzrok));
    }
    programdb::postaviJezik(-1);
    delete NadjiFormu<TPregledRefForm>();
    // Only the refund has to be removed: it was inserted without touching the note's flag, so
    // there is no flag to put back.
    zdrdb::baza().rows("delete from developer.refundacijebol where bolst_brojdoznake = 'R-3'");
}

}  // namespace
