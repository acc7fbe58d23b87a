#include "platform/ui/control_p.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/memdataset.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/desklanguage.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"
#include "reports/LayoutDizajn.h"
#include "shell/FSDBNav.h"
#include "shell/Main.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <fstream>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace {

// A key pressed with modifiers held, as the keyboard state reports them; released after.
void pressWith(WORD key, TShiftState shift)
{
    Keyboard::SetShiftStateOverride(shift);
    testkit::pressKey(key, shift);
    Keyboard::SetShiftStateOverride(TShiftState{});
}

// What reached a designer's mouse handlers: kind (1 down, 2 up, 3 move), control, x, y.
using MouseCall = std::tuple<int, TControl *, int, int>;

// A designer that records its calls and consumes them while asked to.
class TSnimacDizajnera : public TLayoutForm {
public:
    using TLayoutForm::TLayoutForm;
    bool LeftButtonDown(TControl *c, int x, int y) override { return record(1, c, x, y); }
    bool LeftButtonUp(TControl *c, int x, int y) override { return record(2, c, x, y); }
    bool LeftMouseMove(TControl *c, int x, int y) override { return record(3, c, x, y); }
    std::vector<MouseCall> calls;
    bool consume = false;

private:
    bool record(int kind, TControl *c, int x, int y)
    {
        calls.emplace_back(kind, c, x, y);
        return consume;
    }
};

// The frame knows the designer by its class name alone, so this one counts as the designer
// and its ancestor, of another name, does not.
namespace designer {
class TLayoutForm : public TSnimacDizajnera {
public:
    using TSnimacDizajnera::TSnimacDizajnera;
};
}  // namespace designer

// The main window with one child: two edits, a memo, a pick button with Tag 5, and two
// navigators over one table (Tag 0 and Tag 1).
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        PostaviNivoLoga(4);  // nothing is written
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
        GlavnaApForm = nullptr;
        testkit::pump();
    }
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
        table.First();
        source = new TDataSource(child);
        source->SetDataSet(&table);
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

TEST_F(MainWindow, MouseGoesToTheDesignerOnlyWhenItIsTheActiveChild)
{
    auto openDesigner = [](auto *&form, TButton *&button, int &clicks) {
        form = Construct<std::remove_reference_t<decltype(*form)>>(Application);
        button = new TButton(form);
        button->SetParent(form);
        button->SetBounds(20, 20, 80, 24);
        button->OnClick = [&clicks](TObject *) { ++clicks; };
        form->Show();
        testkit::pump();
    };
    designer::TLayoutForm *layout = nullptr;
    TButton *button = nullptr;
    int clicks = 0;
    openDesigner(layout, button, clicks);
    ASSERT_EQ(GlavnaApForm->ActiveMDIChild(), layout);

    testkit::mouse(button, WM_LBUTTONDOWN, 5, 6);
    testkit::mouse(button, WM_MOUSEMOVE, 7, 8);
    testkit::mouse(button, WM_LBUTTONUP, 9, 10);
    testkit::mouse(layout, WM_MOUSEMOVE, 30, 40);
    // a control outside the active form: the main window stands for it
    testkit::mouse(GlavnaApForm->StatusBar, WM_MOUSEMOVE, 1, 2);
    EXPECT_EQ(
        layout->calls,
        (std::vector<MouseCall>{
            {1, button, 5, 6}, {3, button, 7, 8}, {2, button, 9, 10}, {3, layout, 30, 40}, {3, GlavnaApForm, 1, 2}}));
    EXPECT_EQ(clicks, 1);  // not consumed: the button had its click
    layout->consume = true;
    testkit::click(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(layout->calls.size(), 7u);

    TSnimacDizajnera *derived = nullptr;
    TButton *derivedButton = nullptr;
    int derivedClicks = 0;
    openDesigner(derived, derivedButton, derivedClicks);
    derived->consume = true;
    ASSERT_EQ(GlavnaApForm->ActiveMDIChild(), derived);
    testkit::click(derivedButton);
    EXPECT_TRUE(derived->calls.empty());
    EXPECT_EQ(derivedClicks, 1);
    EXPECT_EQ(layout->calls.size(), 7u);
    delete derived;
    delete layout;
}

TEST_F(MainWindow, HelpMenuOpensTheHelpFileOrSaysItIsMissing)
{
    GlavnaApForm->HelpMenu->Click();
    const std::tuple<TMenuItem *, const char *, bool> items[] = {
        {GlavnaApForm->SadrzajHelpa1, "&Sadržaj Helpa", true},
        {GlavnaApForm->PoIndeksu1, "Pretraživanje po &indeksu", false},
        {GlavnaApForm->PoTekstu1, "Pretraživanje po &tekstu", true},
        {GlavnaApForm->StaJeOvo1, "Šta je &ovo?", false},
        {GlavnaApForm->KakoKoristitiHelp1, "&Kako koristiti Help", true},
    };
    ASSERT_EQ(GlavnaApForm->HelpMenu->Count(), 6);  // and "&About" last
    for (int i = 0; i < 5; ++i) {
        const auto &[item, caption, enabled] = items[i];
        EXPECT_EQ(GlavnaApForm->HelpMenu->Items(i), item);
        EXPECT_EQ(item->Caption(), String(caption));
        EXPECT_EQ(item->Enabled(), enabled) << caption;
    }
    EXPECT_EQ(Application->HelpFile, ChangeFileExt(Application->ExeName(), ".hlp"));

    std::vector<String> opened;
    Shell::SetLauncher([&opened](const String &, const std::vector<String> &args) {
        opened.push_back(args.at(0));
        return true;
    });
    const String page = ChangeFileExt(Application->ExeName(), ".html");
    DeleteFile(page);
    {
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk).answer(mrOk);
        GlavnaApForm->SadrzajHelpa1->Click();
        GlavnaApForm->PoTekstu1->Click();  // one message for the file and its macro
        EXPECT_TRUE(opened.empty());
        ASSERT_EQ(dialogs.requests().size(), 2u);
        // in the desk's language, naming the file and not the folder the program lies in
        EXPECT_EQ(dialogs.requests()[0].text,
                  StringReplace(DeskText("The help file \"%s\" cannot be found."), "%s", ExtractFileName(page), 0));
        EXPECT_EQ(dialogs.requests()[0].type, mtWarning);
    }

    std::ofstream(page.toUtf8()) << "<html><body>ZEPIK</body></html>";
    GlavnaApForm->PoIndeksu1->Click();
    EXPECT_TRUE(opened.empty()) << "a disabled item does nothing";
    // The disabled items' handlers still work when the menu design enables them.
    for (TMenuItem *item : {GlavnaApForm->SadrzajHelpa1, GlavnaApForm->PoIndeksu1, GlavnaApForm->PoTekstu1,
                            GlavnaApForm->KakoKoristitiHelp1})
        item->OnClick(item);
    EXPECT_EQ(opened, std::vector<String>(4, page));

    // Context help: the next click on a control opens the help instead of reaching it.
    openChild();
    GlavnaApForm->StaJeOvo1->OnClick(GlavnaApForm->StaJeOvo1);
    EXPECT_TRUE(Application->InContextHelp());
    testkit::click(pick);
    EXPECT_FALSE(Application->InContextHelp());
    EXPECT_EQ(pickClicks, 0);
    EXPECT_EQ(opened.size(), 5u);
    Shell::SetLauncher(nullptr);
    DeleteFile(page);
}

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

// A group of options moves on as the option button that has the focus in it does.
TEST_F(MainWindow, EnterInACheckBoxOrAGroupOfOptionsMovesOnInAListBoxNot)
{
    openChild();
    auto *check = new TCheckBox(child);
    check->SetParent(child);
    check->SetBounds(260, 40, 100, 20);
    auto *options = new TRadioGroup(child);
    options->SetParent(child);
    options->SetBounds(260, 140, 100, 50);
    options->Items()->Add("NE");
    options->Items()->Add("DA");
    auto *list = new TListBox(child);
    list->SetParent(child);
    list->SetBounds(260, 70, 100, 60);
    for (TWinControl *movesOn : std::initializer_list<TWinControl *>{check, options}) {
        child->SetActiveControl(movesOn);
        testkit::pump();
        testkit::pressKey(VK_RETURN);
        EXPECT_NE(Screen->ActiveControl(), movesOn) << movesOn->ClassName();
    }
    child->SetActiveControl(list);
    testkit::pump();
    testkit::pressKey(VK_RETURN);
    EXPECT_EQ(Screen->ActiveControl(), list);
}

TEST_F(MainWindow, PageDownNeedsTheVisibleNextButton)
{
    openChild();
    child->SetActiveControl(first);
    testkit::pump();
    for (int i = 0; i < child->ControlCount(); ++i)
        if (auto *navigator = dynamic_cast<TFSDBNavigator *>(child->Controls(i)); navigator && navigator->Tag == 0)
            navigator->SetVisibleButtons({nbFirst, nbPrior, nbLast});
    testkit::pressKey(VK_NEXT);
    EXPECT_EQ(table.RecNo(), 1);
}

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

// A form that takes a navigator's action over aborts it silently, as after a click; any other
// failure is shown.
TEST_F(MainWindow, NavigatorKeysLeaveASilentAbortSilent)
{
    openChild();
    child->SetActiveControl(first);
    testkit::pump();
    TFSDBNavigator *navigator = nullptr;
    for (int i = 0; !navigator && i < child->ControlCount(); ++i)
        if (auto *n = dynamic_cast<TFSDBNavigator *>(child->Controls(i)); n && n->Tag == 0)
            navigator = n;
    ASSERT_NE(navigator, nullptr);
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    for (const bool silent : {true, false}) {
        navigator->BeforeAction = [silent](TObject *, TNavigateBtn) {
            if (silent)
                Abort();
            throw Exception("Neuspjelo");
        };
        testkit::pressKey(VK_F5);
    }
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, String("Neuspjelo."));
}

TEST_F(MainWindow, F9ClicksTheButtonWithTheFocusedControlsTag)
{
    openChild();
    child->SetActiveControl(first);
    testkit::pump();
    testkit::pressKey(VK_F9);  // Tag 0: nothing
    EXPECT_EQ(pickClicks, 0);
    first->Tag = 5;
    pick->SetEnabled(false);  // clicked all the same
    testkit::pressKey(VK_F9);
    EXPECT_EQ(pickClicks, 1);
    pressWith(VK_F9, {ssCtrl});
    EXPECT_EQ(pickClicks, 1);
}

TEST_F(MainWindow, F2TogglesTheButtonWithTag999)
{
    openChild();
    pick->Tag = 999;
    pick->SetGroupIndex(1);
    pick->SetAllowAllUp(true);
    child->SetActiveControl(first);
    testkit::pump();
    testkit::pressKey(VK_F2);
    EXPECT_EQ(pickClicks, 1);
    EXPECT_TRUE(pick->Down());
    pressWith(VK_F2, {ssCtrl});
    EXPECT_EQ(pickClicks, 1);
    EXPECT_TRUE(pick->Down());
}

TEST_F(MainWindow, WindowMenuFollowsTheChildren)
{
    EXPECT_FALSE(GlavnaApForm->Kaskada1->Enabled());
    openChild();
    EXPECT_TRUE(GlavnaApForm->Kaskada1->Enabled());
    EXPECT_TRUE(GlavnaApForm->ZatvoriSve1->Enabled());
    child->OnClose = [](TObject *, TCloseAction &action) { action = caFree; };
    child->Close();
    testkit::pump();
    GlavnaApForm->ProzoriMenu->Click();  // opening the menu
    EXPECT_FALSE(GlavnaApForm->Kaskada1->Enabled());
    EXPECT_FALSE(GlavnaApForm->MinimizirajSve1->Enabled());
}

// "Zatvori sve" closes every child, whatever each does on its close: freed, minimised (a child
// without a handler), one that was the active one and one that activates another as it goes;
// and a browse the menu opened as a window of its own.
TEST_F(MainWindow, CloseAllClosesEveryChild)
{
    auto *browse = Construct<TForm>(Application);
    browse->SetCaption("Pregled");
    browse->OnClose = [](TObject *, TCloseAction &action) { action = caFree; };
    browse->Show();
    std::vector<TForm *> children;
    for (int i = 0; i < 5; ++i) {
        auto *form = Construct<TForm>(Application);
        form->SetFormStyle(fsMDIChild);
        form->SetCaption(String("Prozor ") + char16_t(u'1' + i));
        form->SetBounds(10 * i, 10 * i, 300, 200);
        auto *edit = new TEdit(form);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 100, 24);
        form->Show();
        testkit::pump();
        children.push_back(form);
    }
    for (int i : {0, 2, 3})
        children[i]->OnClose = [](TObject *, TCloseAction &action) { action = caFree; };
    children[2]->OnClose = [&](TObject *, TCloseAction &action) {
        children[4]->Show();
        action = caFree;
    };
    children[1]->Show();  // the activation order is no longer the creation order
    testkit::pump();

    const int forms = Screen->FormCount();
    GlavnaApForm->ZatvoriSve1->Click();
    testkit::pump();
    EXPECT_EQ(Screen->FormCount(), forms - 4) << "the browse is gone too";
    ASSERT_EQ(GlavnaApForm->MDIChildCount(), 2) << "the freed ones are gone";
    for (int i = 0; i < GlavnaApForm->MDIChildCount(); ++i)
        EXPECT_EQ(GlavnaApForm->MDIChildren(i)->WindowState(), wsMinimized) << i;
}

TEST_F(MainWindow, StatusBarAndLostConnectionWarnedOnce)
{
    EXPECT_EQ(GlavnaApForm->StatusBar->Panels(1)->Text(), String("Korisnik: OPERATER"));
    EXPECT_EQ(GlavnaApForm->StatusBar->Panels(6)->Text(), String("Zdravstveno osiguranje - BOSANSKI"));
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    GlavnaApForm->Timer1Timer(nullptr);
    GlavnaApForm->Timer1Timer(nullptr);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text,
              String("Konekcija sa bazom je prekinuta.\nRestartujte aplikaciju i pokušajte se ponovno prijaviti."));
}

// The chooser shows the chosen picture on the screen at once, not when it slides out.
TEST_F(MainWindow, ChosenWallpaperShowsAtOnce)
{
    GlavnaApForm->UpdateWallpaper("NEMA.JPG");  // the gradient
    GlavnaApForm->Invalidate();
    testkit::pump(50);
    auto shown = [] {  // what the window's backing store holds: what was painted
        QWidget *window = widgetOf(GlavnaApForm)->window();
        return window->screen()->grabWindow(window->winId()).toImage().pixel(200, 300);
    };
    const QRgb gradient = shown();
    GlavnaApForm->Promjenapozadine1Click(nullptr);
    GlavnaApForm->lboxWallpapers->SetItemIndex(6);  // ZEPIK07.JPG
    GlavnaApForm->lboxWallpapers->Click();
    testkit::pump(50);
    EXPECT_TRUE(GlavnaApForm->pnlWallpaper->Visible());
    EXPECT_NE(shown(), gradient);
}

// A clerk without the mouse: the chooser takes the keyboard, an arrow chooses a picture, and
// Escape or Enter sends the chooser away with the keyboard back in the window worked in; a
// chooser left waiting while the clerk types elsewhere slides away as after a choice.
TEST_F(MainWindow, TheWallpaperChooserGoesFromTheKeyboard)
{
    openChild();
    child->SetActiveControl(second);
    for (WORD key : {VK_ESCAPE, VK_RETURN}) {
        SCOPED_TRACE(key);
        GlavnaApForm->Promjenapozadine1Click(nullptr);
        testkit::pump();
        ASSERT_EQ(Screen->ActiveControl(), GlavnaApForm->lboxWallpapers);
        testkit::pressKey(VK_DOWN);
        EXPECT_GE(GlavnaApForm->lboxWallpapers->ItemIndex(), 0);
        EXPECT_TRUE(GlavnaApForm->Timer2->Enabled()) << "a choice: the chooser slides away";
        testkit::pressKey(key);
        EXPECT_FALSE(GlavnaApForm->pnlWallpaper->Visible());
        EXPECT_FALSE(GlavnaApForm->Timer2->Enabled());
        EXPECT_EQ(Screen->ActiveControl(), second);
    }

    GlavnaApForm->Promjenapozadine1Click(nullptr);
    testkit::pump();
    EXPECT_FALSE(GlavnaApForm->Timer2->Enabled()) << "nothing chosen yet";
    child->SetActiveControl(first);  // back to the window worked in
    testkit::pump();
    ASSERT_FALSE(GlavnaApForm->lboxWallpapers->Focused());
    TWinControl *radi = Screen->ActiveControl();
    testkit::typeText("a");
    EXPECT_TRUE(GlavnaApForm->Timer2->Enabled()) << "typing elsewhere";
    GlavnaApForm->Timer2Timer(nullptr);
    EXPECT_FALSE(GlavnaApForm->pnlWallpaper->Visible());
    EXPECT_EQ(Screen->ActiveControl(), radi);
}

TEST_F(MainWindow, DailyWallpaperNameAndBackground)
{
    EXPECT_EQ(DnevnaPozadina("A", EncodeDate(2004, 3, 5)), String("ZEPIK28.JPG"));
    const String today = DnevnaPozadina("OPERATER", Date());
    EXPECT_EQ(today, DnevnaPozadina("OPERATER", Date()));
    GlavnaApForm->UpdateWallpaper("ZEPIK01.JPG");
    EXPECT_NE(GlavnaApForm->Wallpaper(), nullptr) << "wallpapers beside the test program";
    GlavnaApForm->UpdateWallpaper("NEMA.JPG");
    EXPECT_EQ(GlavnaApForm->Wallpaper(), nullptr);
    GlavnaApForm->Promjenapozadine1Click(nullptr);
    EXPECT_TRUE(GlavnaApForm->pnlWallpaper->Visible());
    ASSERT_GE(GlavnaApForm->lboxWallpapers->Items()->Count(), 7);
    GlavnaApForm->lboxWallpapers->SetItemIndex(6);  // ZEPIK07.JPG
    GlavnaApForm->lboxWallpapers->Click();
    EXPECT_NE(GlavnaApForm->Wallpaper(), nullptr);
    EXPECT_TRUE(GlavnaApForm->Timer2->Enabled());
    GlavnaApForm->Timer2Timer(nullptr);
    EXPECT_FALSE(GlavnaApForm->pnlWallpaper->Visible());
    EXPECT_EQ(GlavnaApForm->pnlWallpaper->Width(), 94);
    openChild();
    testkit::screenshot(GlavnaApForm, "glavna_forma");
}
