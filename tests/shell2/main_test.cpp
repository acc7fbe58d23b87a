/*
 * Drives the main window through key presses, menu clicks and direct calls, and checks the effect
 * on focus, table, menu and status bar. The fixture builds a new main window for each test, and
 * openChild adds a child with controls whose Tag values tell the shortcuts which of them to act
 * on. Events are pumped after a change of window or focus, so that the next key goes to the right
 * control.
 */
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/memdataset.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/Main.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

// A key pressed with modifiers held, as the keyboard state reports them.
void pressWith(WORD key, TShiftState shift)
{
    Keyboard::SetShiftStateOverride(shift);
    testkit::pressKey(key, shift);
    Keyboard::SetShiftStateOverride(std::nullopt);
}

// The main window with one child: two edits, a memo, a pick button with Tag 5, and two
// navigators over one table (Tag 0 and Tag 1).
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        PostaviNivoLoga(4);  // nothing is written
        // User and language are set before the form exists, so that it finds them whenever it
        // fills the status bar.
        KorisnickoIme = "OPERATER";
        JezikKorisnika = 1;
        CreateComponent(GlavnaApForm, Application);
        GlavnaApForm->SetWindowState(wsNormal);
        GlavnaApForm->SetBounds(0, 0, 800, 560);  // within the offscreen screen
        GlavnaApForm->Show();
        testkit::pump();
    }
    void TearDown() override
    {
        delete GlavnaApForm;
        // CreateComponent fills this global again in the next SetUp; until then it must not point
        // at the deleted window.
        GlavnaApForm = nullptr;
        testkit::pump();
    }
    // Left to the tests to call, as one of them first needs the window without children. Call it
    // once per test: a second call would add the field ID to the same open table again.
    void openChild()
    {
        child = Construct<TForm>(Application);
        child->SetFormStyle(fsMDIChild);
        child->SetCaption("Unos podataka");
        child->SetBounds(10, 10, 500, 300);
        first = edit(10);
        second = edit(40);
        memo = new TMemo(child);
        memo->SetParent(child);
        memo->SetBounds(10, 70, 200, 60);
        pick = new TSpeedButton(child);
        pick->SetParent(child);
        pick->SetBounds(220, 10, 24, 24);
        pick->Tag = 5;
        pick->OnClick = [this](TObject *) { ++pickClicks; };
        table.FieldDefs().Add("ID", ftInteger);
        table.Open();
        for (int i = 1; i <= 3; ++i)
            table.AppendRecord({Variant(i)});
        // Appending leaves the last record current. Going back to the first lets the test see Page
        // Down move from record 1 to 2.
        table.First();
        source = new TDataSource(child);
        source->SetDataSet(&table);
        // Both navigators act on the same source, so a test can tell from the table's state
        // whether a key found a navigator, whichever of the two it was.
        for (int tag : {0, 1}) {
            auto *navigator = new TFSDBNavigator(child);
            navigator->SetParent(child);
            navigator->SetBounds(10, 140 + 40 * tag, 300, 30);
            navigator->SetDataSource(source);
            navigator->Tag = tag;
        }
        child->Show();
        testkit::pump();
    }
    TEdit *edit(int top)
    {
        auto *e = new TEdit(child);
        e->SetParent(child);
        e->SetBounds(10, top, 200, 24);
        return e;
    }

    TForm *child = nullptr;
    TEdit *first = nullptr, *second = nullptr;
    TMemo *memo = nullptr;
    TSpeedButton *pick = nullptr;
    int pickClicks = 0;
    TMemDataSet table;
    TDataSource *source = nullptr;
};

}  // namespace

TEST_F(MainWindow, EnterMovesOnInEditsButNotInMemos)
{
    openChild();
    child->SetActiveControl(first);
    testkit::pump();
    testkit::pressKey(VK_RETURN);
    EXPECT_EQ(Screen->ActiveControl(), second);
    child->SetActiveControl(memo);
    testkit::pump();
    testkit::pressKey(VK_RETURN);
    EXPECT_EQ(Screen->ActiveControl(), memo);
}

// The modifiers choose the navigator by its Tag: a plain key means 0, Shift 1 and Ctrl 2. The
// steps build on each other: F5 opens the edit that blocks Page Down, and Shift+F8 posts the 20
// written in between.
TEST_F(MainWindow, NavigatorKeysFollowTheTagAndTheState)
{
    openChild();
    child->SetActiveControl(first);
    testkit::pump();
    testkit::pressKey(VK_NEXT);
    EXPECT_EQ(table.RecNo(), 2);
    testkit::pressKey(VK_F5);  // edit through the navigator with Tag 0
    EXPECT_EQ(table.State(), dsEdit);
    testkit::pressKey(VK_NEXT);  // no move while editing
    EXPECT_EQ(table.RecNo(), 2);
    table.FieldByName("ID")->SetAsInteger(20);
    pressWith(VK_F8, {ssShift});  // posts through the navigator with Tag 1
    EXPECT_EQ(table.State(), dsBrowse);
    EXPECT_EQ(table.FieldByName("ID")->AsInteger(), 20);
    pressWith(VK_F5, {ssCtrl});  // no navigator with Tag 2
    EXPECT_EQ(table.State(), dsBrowse);
}

TEST_F(MainWindow, F9ClicksTheButtonWithTheFocusedControlsTag)
{
    openChild();
    child->SetActiveControl(first);
    testkit::pump();
    testkit::pressKey(VK_F9);  // Tag 0: nothing
    EXPECT_EQ(pickClicks, 0);
    // The focused edit now carries the same Tag as the pick button, which is how F9 finds it.
    first->Tag = 5;
    pick->SetEnabled(false);  // clicked all the same
    testkit::pressKey(VK_F9);
    EXPECT_EQ(pickClicks, 1);
    // With Ctrl held F9 does not click, so the count stays at 1.
    pressWith(VK_F9, {ssCtrl});
    EXPECT_EQ(pickClicks, 1);
}

TEST_F(MainWindow, WindowMenuFollowsTheChildren)
{
    EXPECT_FALSE(GlavnaApForm->Kaskada1->Enabled());
    openChild();
    EXPECT_TRUE(GlavnaApForm->Kaskada1->Enabled());
    EXPECT_TRUE(GlavnaApForm->ZatvoriSve1->Enabled());
    // An MDI child is only minimised by default when closed; caFree makes it really go away, so
    // that the menu has no children left to count.
    child->OnClose = [](TObject *, TCloseAction &action) { action = caFree; };
    child->Close();
    testkit::pump();
    // The items are brought up to date when the menu opens, so the click has to come before the
    // checks.
    GlavnaApForm->ProzoriMenu->Click();  // opening the menu
    EXPECT_FALSE(GlavnaApForm->Kaskada1->Enabled());
    EXPECT_FALSE(GlavnaApForm->MinimizirajSve1->Enabled());
}

TEST_F(MainWindow, StatusBarAndLostConnectionWarnedOnce)
{
    EXPECT_EQ(GlavnaApForm->StatusBar->Panels(1)->Text(), String("Korisnik: OPERATER"));
    EXPECT_EQ(GlavnaApForm->StatusBar->Panels(6)->Text(), String("Zdravstveno osiguranje - BOSANSKI"));
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    // The timer's handler is called directly, twice, with no connection open. The second call must
    // stay silent, so one scripted answer is enough.
    GlavnaApForm->Timer1Timer(nullptr);
    GlavnaApForm->Timer1Timer(nullptr);
    // Asserted rather than expected, because the next line reads the first request and must not
    // run without one.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text,
              String("Konekcija sa bazom je prekinuta.\nRestartujte aplikaciju i pokušajte se ponovno prijaviti."));
}

TEST_F(MainWindow, DailyWallpaperNameAndBackground)
{
    EXPECT_EQ(DnevnaPozadina("A", EncodeDate(2004, 3, 5)), String("ZEPIK28.JPG"));
    const String today = DnevnaPozadina("OPERATER", Date());
    EXPECT_EQ(today, DnevnaPozadina("OPERATER", Date()));
    GlavnaApForm->UpdateWallpaper("ZEPIK01.JPG");
    EXPECT_NE(GlavnaApForm->Wallpaper(), nullptr) << "wallpapers beside the test program";
    // A name without a file clears the wallpaper instead of keeping the one before.
    GlavnaApForm->UpdateWallpaper("NEMA.JPG");
    EXPECT_EQ(GlavnaApForm->Wallpaper(), nullptr);
    // A wallpaper is loaded again so that the screenshot shows one behind the child.
    GlavnaApForm->UpdateWallpaper("ZEPIK07.JPG");
    openChild();
    testkit::screenshot(GlavnaApForm, "glavna_forma");
}
