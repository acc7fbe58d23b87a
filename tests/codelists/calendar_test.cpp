// The calendar and date-range dialogs, driven through their modal loops.

#include "modal.h"
#include "platform/testkit/fixedclock.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBDateEdit.h"
#include "shell/FilterDat.h"
#include "shell/kalendar.h"

#include <gtest/gtest.h>

namespace {

// Drives the date, date-and-time and period pickers from inside their modal loops. The picker call
// does not return until its dialog closes, so each test first registers a WhenModal step that
// works the controls and closes the dialog, then makes the call and checks the returned flag and
// the dates passed by reference. The fixture has the UI application up before any form is made.
class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override { testkit::uiApplication(); }
};

TDateTime at(int y, int m, int d, int h = 0, int n = 0) { return EncodeDate(y, m, d) + EncodeTime(h, n, 0, 0); }

// The date goes in with 14:30 and must come back as bare midnight, the same value EncodeDate
// gives.
TEST_F(CalendarTest, PickedDateHasNoTimeOfDay)
{
    String shown;
    WhenModal<TKalendarForm> step([&](TKalendarForm *k) {
        shown = k->Datum->Caption();
        EXPECT_FALSE(k->VrijemePanel->Visible());
        k->btnOK->Click();
    });
    TDateTime date = at(2004, 3, 15, 14, 30);
    ASSERT_TRUE(IzaberiDatum(date));
    EXPECT_EQ(shown, "15.03.2004");
    EXPECT_EQ(date, EncodeDate(2004, 3, 15));
}

// A day the target month lacks becomes that month's last day: a month on from 31.01.2004 is
// 29.02.2004, as 2004 is a leap year, and a year on from 29.02.2004 is 28.02.2005.
TEST_F(CalendarTest, PageKeysStepMonthsAndYearsKeepingTheDayWhereTheMonthHasIt)
{
    struct Case {
        WORD key;
        TShiftState shift;
        TDateTime from;
        TDateTime to;
    };
    const Case cases[] = {
        {VK_NEXT, {ssCtrl}, EncodeDate(2004, 2, 29), EncodeDate(2005, 2, 28)},
        {VK_PRIOR, {ssCtrl}, EncodeDate(2004, 2, 29), EncodeDate(2003, 2, 28)},
        {VK_NEXT, {}, EncodeDate(2004, 1, 31), EncodeDate(2004, 2, 29)},
        {VK_PRIOR, {}, EncodeDate(2004, 3, 15), EncodeDate(2004, 2, 15)},
    };
    for (const Case &c : cases) {
        String label;
        WhenModal<TKalendarForm> step([&](TKalendarForm *k) {
            // The calendar needs the focus before the key is pressed, so that the key reaches it
            // and not another control.
            k->Cal1->SetFocus();
            testkit::pressKey(c.key, c.shift);
            // The label is read before OK is clicked, while the dialog is still open.
            label = k->Datum->Caption();
            k->btnOK->Click();
        });
        TDateTime date = c.from;
        ASSERT_TRUE(IzaberiDatum(date));
        EXPECT_EQ(date, c.to) << c.from;
        EXPECT_EQ(label, FormatDateTime("dd.mm.yyyy", c.to));
    }
}

// The second step starts from the shortened day, not from the original one: the result is
// 28.01.2005 although January has a 29th.
TEST_F(CalendarTest, SpeedButtonsStepLikeTheKeys)
{
    WhenModal<TKalendarForm> step([&](TKalendarForm *k) {
        k->SpeedButton4->Click();  // 29.02.2005 does not exist: 28.02.2005
        k->SpeedButton2->Click();  // 28.01.2005
        k->btnOK->Click();
    });
    TDateTime date = EncodeDate(2004, 2, 29);
    ASSERT_TRUE(IzaberiDatum(date));
    EXPECT_EQ(date, EncodeDate(2005, 1, 28));
}

// The variant with a time is used here, so a lost 14:30 would show as well as a changed date.
TEST_F(CalendarTest, EscapeCancelsAndLeavesTheDate)
{
    WhenModal<TKalendarForm> step([&](TKalendarForm *) { testkit::pressKey(VK_ESCAPE); });
    TDateTime date = at(2004, 3, 15, 14, 30);
    EXPECT_FALSE(IzaberiDatumIVrijeme(date));
    EXPECT_EQ(date, at(2004, 3, 15, 14, 30));
}

TEST_F(CalendarTest, DateAndTimeTakesTheCorrectedTimeEdits)
{
    String hour, minute;
    WhenModal<TKalendarForm> step([&](TKalendarForm *k) {
        EXPECT_TRUE(k->VrijemePanel->Visible());
        hour = k->FS1->Text();
        minute = k->FS2->Text();
        // 99 is beyond the hours of a day, and the exit handler brings it down to 23. The handler
        // is called directly with the edit as its sender, and it serves the hour edit as well as
        // the minute edit.
        k->FS1->SetText("99");
        k->FS2Exit(k->FS1);
        EXPECT_EQ(k->FS1->Text(), "23");
        k->FS1->SetText("07");
        k->FS2->SetText("05");
        k->FS2Exit(k->FS2);
        k->btnOK->Click();
    });
    TDateTime date = at(2004, 3, 15, 14, 30);
    ASSERT_TRUE(IzaberiDatumIVrijeme(date));
    EXPECT_EQ(hour, "14");
    EXPECT_EQ(minute, "30");
    // A TDateTime is a floating-point count of days, so a time put together from parts may differ
    // in the last digits. The tolerance of 1e-9 day is under a tenth of a millisecond.
    EXPECT_NEAR(date.Value, at(2004, 3, 15, 7, 5).Value, 1e-9);
}

TEST_F(CalendarTest, CancelledPeriodKeepsTheTypedDatesUntilARangeIsAccepted)
{
    // Neither start value matches a date typed below, so a cancelled call that wrote to its
    // arguments would be noticed. The three blocks must stay in this order, as each depends on
    // what the previous dialog left behind; their scopes also end one step before the next is
    // registered.
    TDateTime from = 1, to = 2;
    {
        WhenModal<TFilterDatumForm> step([&](TFilterDatumForm *f) {
            f->PocDatumEdit->SetDate(EncodeDate(2004, 1, 1));
            f->KrajDatumEdit->SetDate(EncodeDate(2004, 12, 31));
            f->BtnOdustani->Click();
        });
        EXPECT_FALSE(IzaberiPeriod(from, to));
        EXPECT_EQ(from, TDateTime(1));
        EXPECT_EQ(to, TDateTime(2));
    }
    {
        WhenModal<TFilterDatumForm> step([&](TFilterDatumForm *f) {
            EXPECT_EQ(f->PocDatumEdit->GetDate(), EncodeDate(2004, 1, 1));
            EXPECT_EQ(f->KrajDatumEdit->GetDate(), EncodeDate(2004, 12, 31));
            f->BtnUredu->Click();
        });
        ASSERT_TRUE(IzaberiPeriod(from, to));
        EXPECT_EQ(from, EncodeDate(2004, 1, 1));
        EXPECT_EQ(to, EncodeDate(2004, 12, 31));
        EXPECT_EQ(FilterDatumForm, nullptr);
    }
    {
        // After an accepted range the next dialog starts empty, which GetDate reports as zero.
        WhenModal<TFilterDatumForm> step([&](TFilterDatumForm *f) {
            EXPECT_EQ(f->PocDatumEdit->GetDate(), TDateTime(0));
            f->BtnOdustani->Click();
        });
        EXPECT_FALSE(IzaberiPeriod(from, to));
    }
}

TEST_F(CalendarTest, CalendarButtonOfThePeriodOpensOnToday)
{
    // The clock is fixed before any dialog opens, so today is 14.07.2006 whenever the test runs.
    // The calendar is expected to show that date without the 9:00.
    testkit::FixedClock clock(at(2006, 7, 14, 9, 0));
    WhenModal<TFilterDatumForm> step([&](TFilterDatumForm *f) {
        // The inner step is registered before the click that opens the calendar over the period
        // dialog. That click returns only once the calendar has closed, so the edit can be read
        // right after it.
        WhenModal<TKalendarForm> inner([&](TKalendarForm *k) {
            EXPECT_EQ(k->Cal1->Date(), EncodeDate(2006, 7, 14));
            k->btnOK->Click();
        });
        f->SpdBtnKrajDatum->Click();
        EXPECT_EQ(f->KrajDatumEdit->GetDate(), EncodeDate(2006, 7, 14));
        f->BtnUredu->Click();
    });
    // Only the end date is filled in, and the period is accepted all the same.
    TDateTime from, to;
    ASSERT_TRUE(IzaberiPeriod(from, to));
    EXPECT_EQ(to, EncodeDate(2006, 7, 14));
}

}  // namespace
