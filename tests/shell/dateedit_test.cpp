/*
 * Drives two date edits with simulated keys in a real form: a free one, and one bound to a field
 * of a memory dataset. Each fixture starts the application and sets the short date format before
 * it creates the form, because an edit keeps its format and mask until
 * Application->SettingChange() tells it of a change. The clock is fixed at noon on 15.06.2026, so
 * today's date and the century of two-digit years come out alike on every run. In the bound edit
 * the first accepted digit puts the record into edit, and leaving the edit writes the date to the
 * field.
 */
#include "shell/DBDateEdit.h"

#include "platform/core/formatsettings.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/memdataset.h"
#include "platform/testkit/fixedclock.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/form.h"
#include "platform/ui/misc.h"

#include <gtest/gtest.h>

namespace {

// The second edit gives Tab somewhere to go: focus in Next means the exit was allowed, focus still
// in Datum means it was refused. The form owns both controls and frees them with itself.
class TDateForm : public TForm {
public:
    explicit TDateForm(TComponent *owner) : TForm(owner)
    {
        SetBounds(10, 10, 300, 120);
        Datum = new TCustomDateEdit(this);
        Datum->SetParent(this);
        Datum->SetBounds(8, 8, 90, 21);
        Datum->SetTabOrder(0);
        Next = new TEdit(this);
        Next->SetParent(this);
        Next->SetBounds(8, 40, 80, 21);
        Next->SetTabOrder(1);
    }
    TCustomDateEdit *Datum;
    TEdit *Next;
};

// The settings and clock members are constructed before SetUp runs and destroyed after TearDown,
// so the form lives wholly within them. SetUp ends with the focus in Datum, since the typing
// helpers are given no control.
class DateEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        FormatSettings().ShortDateFormat = "d.M.yyyy";
        CreateComponent(form, Application);
        form->Show();
        form->Datum->SetFocus();
        testkit::pump();
    }
    void TearDown() override { delete form; }

    ScopedFormatSettings settings;
    testkit::FixedClock clock{EncodeDate(2026, 6, 15) + 0.5};
    TDateForm *form = nullptr;
};

// Only the order is taken from "d.M.yyyy": day and month get two places each although the format
// has one letter for them. The year has four places until SetYearDigits cuts it to two, and the
// mask follows at once.
TEST_F(DateEditTest, TheMaskFollowsTheDateOrder)
{
    EXPECT_EQ(form->Datum->DateFormat(), String("DD/MM/YYYY"));
    EXPECT_EQ(form->Datum->EditMask(), String("!99/99/9999;1; "));
    form->Datum->SetYearDigits(dyTwo);
    EXPECT_EQ(form->Datum->DateFormat(), String("DD/MM/YY"));
    EXPECT_EQ(form->Datum->EditMask(), String("!99/99/99;1; "));
}

TEST_F(DateEditTest, TypedDatesAreReadWithTheCenturyWindow)
{
    form->Datum->SetYearDigits(dyTwo);
    form->Datum->SetSelStart(0);
    // Six digits fill the short mask as 05, 03 and 26. With the clock in 2026 the year 26 is read
    // as 2026, which is what the four-digit text shows afterwards.
    testkit::typeText("050326");
    EXPECT_EQ(form->Datum->Text(), String("05.03.26"));
    EXPECT_EQ(form->Datum->GetDate(), EncodeDate(2026, 3, 5));
    form->Datum->SetYearDigits(dyFour);  // the date is kept
    EXPECT_EQ(form->Datum->Text(), String("05.03.2026"));
}

TEST_F(DateEditTest, SettingADateShowsItOrNothing)
{
    form->Datum->SetModified(false);
    form->Datum->SetDate(EncodeDate(2024, 2, 29));
    EXPECT_EQ(form->Datum->Text(), String("29.02.2024"));
    EXPECT_TRUE(form->Datum->Modified());
    // Zero stands for no date. GetDate() gives it back until DefaultToday is set; from then on it
    // gives today without the clock's noon, and setting zero shows today.
    form->Datum->SetDate(TDateTime(0));
    EXPECT_EQ(form->Datum->GetDate(), TDateTime(0));
    form->Datum->DefaultToday = true;
    EXPECT_EQ(form->Datum->GetDate(), EncodeDate(2026, 6, 15));
    form->Datum->SetDate(TDateTime(0));
    EXPECT_EQ(form->Datum->Text(), String("15.06.2026"));
}

// 31 February fills every place of the mask and is still no date, so Tab brings up one message and
// the focus stays.
TEST_F(DateEditTest, AnInvalidDateOnExitKeepsTheFocus)
{
    form->Datum->CheckOnExit = true;
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    testkit::typeText("31022024");
    testkit::pressKey(VK_TAB);
    testkit::pump();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, String("31.02.2024 nije validan datum!"));
    EXPECT_TRUE(form->Datum->Focused());
}

TEST_F(DateEditTest, AValidOrEmptyDateOnExitPassesQuietly)
{
    form->Datum->CheckOnExit = true;
    int changes = 0;
    form->Datum->OnChange = [&](TObject *) { ++changes; };
    testkit::DialogScript dialogs;
    // The edit is still blank here. Blank places are no date to TextToDateOk, yet with CheckOnExit
    // on they let the focus go without a message.
    testkit::pressKey(VK_TAB);
    EXPECT_TRUE(form->Next->Focused());
    form->Datum->SetFocus();
    testkit::pump();
    // Two blanks take the first half of the year, leaving 26, which is read as 2026 and written
    // out in full on exit.
    testkit::typeText("0503  26");
    // Drops what the typing counted, so that the check below sees the exit alone: completing the
    // year there must not fire OnChange.
    changes = 0;
    testkit::pressKey(VK_TAB);
    EXPECT_TRUE(form->Next->Focused());
    EXPECT_EQ(form->Datum->Text(), String("05.03.2026"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(DateEditTest, AutoExitMovesOnAfterTheLastDigit)
{
    form->Datum->AutoExit = true;
    // Seven of the eight digits leave the mask unfinished and the focus in place; the eighth
    // completes it and sends the focus on.
    testkit::typeText("0503202");
    EXPECT_TRUE(form->Datum->Focused());
    testkit::typeText("6");
    testkit::pump();
    EXPECT_TRUE(form->Next->Focused());
    EXPECT_EQ(form->Datum->GetDate(), EncodeDate(2026, 3, 5));
}

TEST_F(DateEditTest, ARegionalSettingsChangeRemasksAndKeepsTheDate)
{
    form->Datum->SetDate(EncodeDate(2026, 3, 5));
    // The format and the mask are written with slashes whatever the separator is; only the shown
    // text takes DateSeparator.
    struct Case {
        const char *shortDate;
        char16_t separator;
        const char *format, *mask, *text;
    };
    // No case sets the date again, so it has to survive each change of order. The last case leaves
    // the edit month first for the typing below.
    for (const Case &c : {Case{"dd-mm-yyyy", u'-', "DD/MM/YYYY", "!99/99/9999;1; ", "05-03-2026"},
                          Case{"yyyy-mm-dd", u'-', "YYYY/MM/DD", "!9999/99/99;1; ", "2026-03-05"},
                          Case{"m/d/yyyy", u'/', "MM/DD/YYYY", "!99/99/9999;1; ", "03/05/2026"}}) {
        FormatSettings().ShortDateFormat = c.shortDate;
        FormatSettings().DateSeparator = c.separator;
        Application->SettingChange();
        EXPECT_EQ(form->Datum->DateFormat(), String(c.format)) << c.shortDate;
        EXPECT_EQ(form->Datum->EditMask(), String(c.mask)) << c.shortDate;
        EXPECT_EQ(form->Datum->Text(), String(c.text)) << c.shortDate;
        EXPECT_EQ(form->Datum->GetDate(), EncodeDate(2026, 3, 5)) << c.shortDate;
    }
    // Month first, 12312026 is 31 December; read day first it would ask for month 31.
    form->Datum->SetSelStart(0);
    testkit::typeText("12312026");
    EXPECT_EQ(form->Datum->Text(), String("12/31/2026"));
    EXPECT_EQ(form->Datum->GetDate(), EncodeDate(2026, 12, 31));

    // While the program does not follow the regional settings, the edit keeps its mask.
    Application->UpdateFormatSettings = false;
    FormatSettings().ShortDateFormat = "yyyy-mm-dd";
    FormatSettings().DateSeparator = u'-';
    Application->SettingChange();
    // Setting the flag back does not remask the edit by itself, as the checks below show. The flag
    // belongs to the shared Application, so leaving it false would carry over into later tests.
    Application->UpdateFormatSettings = true;
    EXPECT_EQ(form->Datum->DateFormat(), String("MM/DD/YYYY"));
    EXPECT_EQ(form->Datum->Text(), String("12/31/2026"));

    // A freed edit no longer hears of changes.
    delete form;
    // TearDown deletes form once more, which does nothing on a null pointer but would free the
    // same form twice without this line.
    form = nullptr;
    Application->SettingChange();
}

// The form owns the data source but not the dataset, which belongs to the fixture and is attached
// in SetUp.
class TDBDateForm : public TForm {
public:
    explicit TDBDateForm(TComponent *owner) : TForm(owner)
    {
        SetBounds(10, 10, 300, 120);
        Source = new TDataSource(this);
        Datum = new TDBDateEdit(this);
        Datum->SetParent(this);
        Datum->SetBounds(8, 8, 90, 21);
        Datum->SetTabOrder(0);
        Next = new TEdit(this);
        Next->SetParent(this);
        Next->SetBounds(8, 40, 80, 21);
        Next->SetTabOrder(1);
    }
    TDataSource *Source;
    TDBDateEdit *Datum;
    TEdit *Next;
};

// The two records cover a field with date and time and a null one. The dataset is a member, so it
// is destroyed after TearDown has deleted the form whose source points to it.
class DBDateEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        FormatSettings().ShortDateFormat = "dd.mm.yyyy";
        data.FieldDefs().Add("DATUM", ftDateTime);
        data.Open();
        data.AppendRecord({Variant(EncodeDate(2026, 3, 5) + 0.4375)});  // 10:30
        data.AppendRecord({Null});
        data.First();
        CreateComponent(form, Application);
        form->Source->SetDataSet(&data);
        form->Datum->SetDataSource(form->Source);
        form->Datum->SetDataField("DATUM");
        form->Show();
        form->Datum->SetFocus();
        testkit::pump();
    }
    void TearDown() override { delete form; }
    // Reads the current record and not the edit, so it shows what has really been written back.
    TDateTime field() { return data.FieldByName("DATUM")->AsDateTime(); }

    ScopedFormatSettings settings;
    testkit::FixedClock clock{EncodeDate(2026, 6, 15) + 0.5};
    TMemDataSet data;
    TDBDateForm *form = nullptr;
};

TEST_F(DBDateEditTest, ShowsTheFieldAndWritesItBackWithItsTime)
{
    EXPECT_EQ(form->Datum->Text(), String("05.03.2026"));
    // The qualified call reads the flag of the base edit. It is true while the dataset browses and
    // false once the first accepted digit has put the record into edit.
    EXPECT_TRUE(form->Datum->TCustomEdit::ReadOnly());
    form->Datum->SetSelStart(0);
    testkit::typeText("x");  // refused: not a digit
    EXPECT_EQ(data.State(), dsBrowse);
    testkit::typeText("12042026");
    EXPECT_EQ(data.State(), dsEdit);
    EXPECT_FALSE(form->Datum->TCustomEdit::ReadOnly());
    testkit::pressKey(VK_TAB);
    // The edit shows no time, so the write has to join the new day to the old fraction: 0.4375
    // stays.
    EXPECT_EQ(field(), TDateTime(EncodeDate(2026, 4, 12) + 0.4375));
    data.Post();
    // The second record is null, which the edit gives as zero.
    data.Next();
    EXPECT_EQ(form->Datum->GetDate(), TDateTime(0));
}

TEST_F(DBDateEditTest, EscapeShowsTheFieldAgain)
{
    form->Datum->SetSelStart(0);
    // Two digits overwrite the day alone; month and year still come from the field.
    testkit::typeText("01");
    EXPECT_EQ(form->Datum->Text(), String("01.03.2026"));
    testkit::pressKey(VK_ESCAPE);
    EXPECT_EQ(form->Datum->Text(), String("05.03.2026"));
}

TEST_F(DBDateEditTest, DefaultTodayFillsAnEmptyFieldWhenEditingStarts)
{
    form->Datum->DefaultToday = true;
    // Moves to the null record. Edit() fills it with no key typed, and the field takes the clock's
    // noon too, where GetDate() of the free edit gives the bare date.
    data.Next();
    data.Edit();
    EXPECT_EQ(field(), TDateTime(EncodeDate(2026, 6, 15) + 0.5));
    data.Cancel();
}

TEST_F(DBDateEditTest, ARegionalSettingsChangeShowsTheFieldInTheNewOrder)
{
    FormatSettings().ShortDateFormat = "yyyy-mm-dd";
    FormatSettings().DateSeparator = u'-';
    Application->SettingChange();
    EXPECT_EQ(form->Datum->Text(), String("2026-03-05"));
    // Showing the date in a new order is not a change by the operator and must not put the record
    // into edit.
    EXPECT_EQ(data.State(), dsBrowse);
}

// A date the window puts into the field while the operator is in the box (a day proposed on
// entering it) is selected, so that the date typed next replaces it.
TEST_F(DBDateEditTest, ADateProposedInTheBoxIsTypedOver)
{
    data.Next();
    data.Edit();
    data.FieldByName("DATUM")->SetAsDateTime(EncodeDate(2026, 6, 15));
    EXPECT_EQ(form->Datum->Text(), String("15.06.2026"));
    testkit::typeText("12042026");
    EXPECT_EQ(form->Datum->Text(), String("12.04.2026"));
    data.Cancel();
}

// Cutting and pasting through the keyboard put the record into edit as typing does, and
// a read-only edit takes none of them.
TEST_F(DBDateEditTest, CutAndPasteEditTheRecord)
{
    struct Case {
        const char *name;
        WORD key;
        TShiftState shift;
        bool selectAll;
        const char *clipboard, *text, *clipboardAfter;
    };
    // The four digits pasted at the caret replace day and month and leave 2026 standing. Both ways
    // of cutting move the old date to the clipboard, while Del clears the text and leaves the
    // clipboard's "x" alone.
    const Case cases[] = {
        {"Ctrl+V", 'V', {ssCtrl}, true, "12.04.2026", "12.04.2026", "12.04.2026"},
        {"Shift+Ins", VK_INSERT, {ssShift}, true, "12.04.2026", "12.04.2026", "12.04.2026"},
        {"Ctrl+V at the caret", 'V', {ssCtrl}, false, "1204", "12.04.2026", "1204"},
        {"Ctrl+X", 'X', {ssCtrl}, true, "", "  .  .    ", "05.03.2026"},
        {"Shift+Del", VK_DELETE, {ssShift}, true, "", "  .  .    ", "05.03.2026"},
        {"Del", VK_DELETE, {}, true, "x", "  .  .    ", "x"},
    };
    // The read-only pass runs the same keys and expects the opposite: the record stays in browse,
    // and text and clipboard keep what they had.
    for (bool readOnly : {false, true}) {
        form->Datum->SetReadOnly(readOnly);
        for (const Case &c : cases) {
            Clipboard::SetAsText(c.clipboard);
            if (c.selectAll)
                form->Datum->SelectAll();
            else
                form->Datum->SetSelStart(0);
            testkit::pressKey(c.key, c.shift);
            EXPECT_EQ(data.State(), readOnly ? dsBrowse : dsEdit) << c.name << readOnly;
            EXPECT_EQ(form->Datum->Text(), String(readOnly ? "05.03.2026" : c.text)) << c.name << readOnly;
            EXPECT_EQ(Clipboard::AsText(), String(readOnly ? c.clipboard : c.clipboardAfter)) << c.name << readOnly;
            // Brings back 05.03.2026 and the browse state, from which the next case starts.
            data.Cancel();
        }
    }
}

TEST_F(DBDateEditTest, APastedDateIsWrittenOnExitAndACutOneClearsTheField)
{
    Clipboard::SetAsText("12.04.2026");
    form->Datum->SelectAll();
    testkit::pressKey('V', {ssCtrl});
    testkit::pressKey(VK_TAB);
    EXPECT_EQ(field(), TDateTime(EncodeDate(2026, 4, 12) + 0.4375));
    // Ends the first edit, so the cut below has to put the record into edit again by itself.
    data.Post();

    form->Datum->SetFocus();
    testkit::pump();
    form->Datum->SelectAll();
    testkit::pressKey('X', {ssCtrl});
    testkit::pressKey(VK_TAB);
    // A cut date leaves null in the field; the time kept by the paste above goes with it.
    EXPECT_TRUE(data.FieldByName("DATUM")->IsNull());
    EXPECT_EQ(Clipboard::AsText(), String("12.04.2026"));
}

}  // namespace
