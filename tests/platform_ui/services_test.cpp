// Services around the forms: mask edits, published properties, data modules, dialogs through
// the script, the screen cursor, lock keys, timers, the shell and the single running copy.
#include "platform/ui/control_p.h"
#include "platform/core/rtti.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/containers.h"
#include "platform/ui/datamodule.h"
#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QCursor>

namespace {

// Runs each test on the shared test application and clears away the forms it leaves behind, so a
// test may return early through an ASSERT without cleaning up itself.
class ServicesTest : public ::testing::Test {
protected:
    // Creating any control needs the application object, so this comes before all else in a test.
    void SetUp() override { testkit::uiApplication(); }
    void TearDown() override
    {
        // Forms(0) is read afresh on each pass: the loop counts on a deleted form leaving Screen's
        // list, and would neither end nor stay off freed memory if one remained there.
        while (Screen->FormCount() > 0)
            delete Screen->Forms(0);
        // Lets events still queued from the deleted forms run out before the next test starts.
        testkit::pump();
    }
};

TEST_F(ServicesTest, MaskEditTypesOverTheMaskAndChecksOnExit)
{
    auto *form = Construct<TForm>(Application);
    auto *date = new TMaskEdit(form);
    date->SetParent(form);
    // The 1 in the second mask field keeps the separators in Text, so Text and EditText read the
    // same below; the space in the third is what an unfilled position shows.
    date->SetEditMask("!00/00/0000;1; ");  // every digit required
    auto *next = new TEdit(form);
    next->SetParent(form);
    next->SetTop(30);
    form->Show();
    testkit::pump();
    ASSERT_TRUE(date->Focused());
    // "/" stands for the date separator of the format settings, "." here.
    EXPECT_EQ(date->EditText(), String("  .  .    "));
    // 0503 fills positions 0, 1, 3 and 4, stepping over the separator at 2; the x is dropped
    // without moving on, so 2004 still lands on 6 to 9.
    testkit::typeText("0503x2004");  // the letter is refused
    EXPECT_EQ(date->EditText(), String("05.03.2004"));
    EXPECT_EQ(date->Text(), String("05.03.2004"));

    // An incomplete date keeps the focus and shows the platform's mask error.
    testkit::DialogScript script;
    // Queued before the Tab, because the error dialog opens while that key is being handled: its
    // request is checked right after, with no pump between.
    script.answer(mrOk);
    // Blanks the last digit, leaving the year as 200 and one required position empty.
    testkit::pressKey(VK_BACK);
    testkit::pressKey(VK_TAB);
    EXPECT_TRUE(date->Focused());
    // ASSERT rather than EXPECT, since the next line indexes the first request.
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].text, String("Invalid input value.  Use escape key to abandon changes."));
    // Esc puts back the text from before the change; then the focus may leave.
    testkit::pressKey(VK_ESCAPE);
    EXPECT_EQ(date->EditText(), String("  .  .    "));
    // The mask is wholly blank now, and the Tab gets through although every digit is required:
    // only a partly filled date is held back.
    testkit::pressKey(VK_TAB);
    EXPECT_TRUE(next->Focused());
}

// A character typed over a selection replaces it, as over the whole text an edit selects when it
// is entered: the positions selected are blank again, the character at the first of them.
TEST_F(ServicesTest, MaskEditTypingReplacesTheSelection)
{
    auto *form = Construct<TForm>(Application);
    auto *date = new TMaskEdit(form);
    date->SetParent(form);
    // The 9s make the digits optional, unlike the 0s in the test before, so the half-filled dates
    // below are acceptable to the mask.
    date->SetEditMask("!99/99/9999;1; ");
    date->SetText("12.04.2026");
    form->Show();
    testkit::pump();
    ASSERT_TRUE(date->Focused());

    // Selects positions 3 to 7, the text "04.20". Typing 0 blanks the four digits there, leaves
    // the separator at 5 standing and puts the 0 at 3, which gives "12.0 .  26".
    date->SetSelStart(3);
    date->SetSelLength(5);
    testkit::typeText("0");
    EXPECT_EQ(date->EditText(), String("12.0 .  26"));
    date->SelectAll();
    testkit::typeText("3");
    EXPECT_EQ(date->EditText(), String("3 .  .    "));
    date->SelectAll();
    testkit::typeText("x");  // refused: the text stays
    EXPECT_EQ(date->EditText(), String("3 .  .    "));
}

// Picks an entry of the context menu that opens next, as the operator would.
void pickFromNextMenu(const QString &entry)
{
    // Arm this before openContextMenu: the tests check the text straight after that call, so the
    // shot has to fire while the menu is still open inside it.
    QTimer::singleShot(50, [entry] {
        // Without an open menu nothing is picked, and the caller's check of the text fails instead
        // of the lambda using a null pointer.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The text is compared as stored, ampersand included, so callers pass "&Paste". A disabled
        // entry is not triggered.
        for (QAction *action : menu->actions())
            if (action->text() == entry && action->isEnabled())
                action->trigger();
        // Closes the menu even when no entry matched; otherwise it would stay open and hold up the
        // call that opened it.
        menu->close();
    });
}

// Delivers a right click near the control's top left corner straight to its widget. sendEvent
// handles the event before returning and does not take ownership, so an event on the stack is
// enough.
void openContextMenu(TControl *control)
{
    QWidget *w = widgetOf(control);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &event);
}

TEST_F(ServicesTest, MaskEditCutsAndPastesThroughTheMask)
{
    auto *form = Construct<TForm>(Application);
    auto *date = new TMaskEdit(form);
    date->SetParent(form);
    date->SetEditMask("!99/99/9999;1; ");
    auto *plain = new TEdit(form);
    plain->SetParent(form);
    plain->SetTop(30);
    form->Show();
    testkit::pump();
    int changes = 0;
    // Counts from here on, so that a paste can be shown to fire one change as a whole and not one
    // per character.
    date->OnChange = [&](TObject *) { ++changes; };

    // Refused characters are passed over, the text's own separators stand on the mask's.
    Clipboard::SetAsText("1x2.04.2026");
    // 1 goes to position 0, the x is skipped, 2 goes to 1, and each dot in the text meets the
    // mask's dot at 2 and 5, so the remaining digits fall into place.
    testkit::pressKey('V', {ssCtrl});
    EXPECT_EQ(date->EditText(), String("12.04.2026"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(date->Modified());

    // Covers only the month, "04": the cut leaves two blanks between standing separators and puts
    // just those two characters on the clipboard.
    date->SetSelStart(3);
    date->SetSelLength(2);
    testkit::pressKey('X', {ssCtrl});
    EXPECT_EQ(date->EditText(), String("12.  .2026"));
    EXPECT_EQ(Clipboard::AsText(), String("04"));

    date->SelectAll();
    testkit::pressKey(VK_DELETE);
    EXPECT_EQ(date->EditText(), String("  .  .    "));

    // This time the text has no separators, and the digits step over the mask's own: 05 at 0 and
    // 1, 03 at 3 and 4.
    Clipboard::SetAsText("0503");
    pickFromNextMenu("&Paste");
    openContextMenu(date);
    EXPECT_EQ(date->EditText(), String("05.03.    "));

    // A read-only edit takes nothing.
    date->SetReadOnly(true);
    date->SelectAll();
    testkit::pressKey('X', {ssCtrl});
    testkit::pressKey('V', {ssCtrl});
    EXPECT_EQ(date->EditText(), String("05.03.    "));
    // Shows that the refused cut did not copy either: had it done so, the clipboard would hold the
    // edit's text with its separators.
    EXPECT_EQ(Clipboard::AsText(), String("0503"));

    // An edit without a mask inserts the text as it is.
    plain->SetFocus();
    testkit::pump();
    pickFromNextMenu("&Paste");
    openContextMenu(plain);
    EXPECT_EQ(plain->Text(), String("0503"));
}

TEST_F(ServicesTest, PublishedPropertiesAreReadAndWrittenByName)
{
    auto *form = Construct<TForm>(Application);
    // The controls get an owner but no parent, and the form is never shown: access by name works
    // on the objects alone.
    auto *label = new TLabel(form);
    auto *edit = new TEdit(form);
    auto *combo = new TComboBox(form);
    auto *status = new TStatusBar(form);
    status->AddPanel()->SetText("Operater");

    // Property names match whatever their case, here "caption" and below "HINT".
    SetStrProp(label, "caption", "Prezime");
    EXPECT_EQ(label->Caption(), String("Prezime"));
    SetStrProp(edit, "Hint", "Unesite prezime|Prezime osiguranika");
    EXPECT_EQ(GetStrProp(edit, "HINT"), String("Unesite prezime|Prezime osiguranika"));
    // The same name can be published on one class and not on another: the label and the form take
    // Caption, while an edit offers its content as Text.
    EXPECT_FALSE(IsPublishedProp(edit, "Caption"));
    EXPECT_TRUE(IsPublishedProp(edit, "Text"));
    SetStrProp(form, "Caption", "Prijava");
    EXPECT_EQ(form->Caption(), String("Prijava"));

    // GetObjectProp hands out the combo's live list, not a copy, so the entry added through it
    // counts in combo->Items(). The cast gives null if the property holds another type.
    auto *items = dynamic_cast<TStrings *>(GetObjectProp(combo, "Items"));
    ASSERT_NE(items, nullptr);
    items->Add("DA");
    EXPECT_EQ(combo->Items()->Count(), 1);
    auto *panels = dynamic_cast<TCollection *>(GetObjectProp(status, "Panels"));
    ASSERT_NE(panels, nullptr);
    // A collection item has published properties of its own, and Items(0) here is the very panel
    // that status->Panels(0) returns.
    SetStrProp(panels->Items(0), "Text", "Korisnik");
    EXPECT_EQ(status->Panels(0)->Text(), String("Korisnik"));
}

// Logs the stages of its own creation, so the test can check their order as well as that they
// happened. The two static flags outlive the object, because the test reads the result after the
// delete.
class TTestModule : public TDataModule {
public:
    explicit TTestModule(TComponent *owner);
    // This body runs before any base class destructor, so the flag tells whether OnDestroy came
    // while the object was still a whole TTestModule or only later, from a base.
    ~TTestModule() override { subclassGone = true; }
    TTimer *Timer1;
    std::vector<std::string> log;
    static inline bool subclassGone = false;
    static inline bool destroyedWhole = false;
};
TTestModule *TestModule = nullptr;

TTestModule::TTestModule(TComponent *owner) : TDataModule(owner)
{
    // Logs "reference set" only if CreateForm stores the pointer before the constructor body runs;
    // storing the result of a finished construction would log "reference missing".
    log.push_back(TestModule == this ? "reference set" : "reference missing");
    Timer1 = new TTimer(this);
    Timer1->SetInterval(10);
    Timer1->OnTimer = [this](TObject *) {
        log.push_back("tick");
        // Stops after one tick; further ones would add entries and break the exact comparison of
        // the log.
        Timer1->SetEnabled(false);
    };
    // Assigned inside the constructor, so the event can only be seen if it is fired after
    // construction, which is why "create" follows "reference set" in the log.
    OnCreate = [this](TObject *) { log.push_back(TestModule == this ? "create" : "create without reference"); };
    // The handler itself clears the global pointer; delete would leave it dangling, and the test
    // relies on finding it null.
    OnDestroy = [](TObject *) {
        destroyedWhole = !subclassGone;
        TestModule = nullptr;
    };
}

TEST_F(ServicesTest, DataModulesFollowTheCreationProtocol)
{
    Application->CreateForm(TestModule);
    EXPECT_EQ(Screen->DataModuleCount(), 1);
    // The timer's first tick, however loaded the machine is.
    for (int waited = 0; TestModule->log.size() < 3 && waited < 2000; waited += 20)
        testkit::pump(20);
    // The loop above ends with the third entry or after 100 pumps of 20, so a timer that never
    // fires shows up here as a short log and not as a hang.
    EXPECT_EQ(TestModule->log, (std::vector<std::string>{"reference set", "create", "tick"}));
    // Cleared right before the delete it has to observe, so that a value left by another module
    // cannot spoil the result.
    TTestModule::subclassGone = false;
    delete TestModule;
    EXPECT_EQ(TestModule, nullptr);
    EXPECT_TRUE(TTestModule::destroyedWhole) << "OnDestroy may use the module's own class";
    EXPECT_EQ(Screen->DataModuleCount(), 0);
}

TEST_F(ServicesTest, DialogsGoThroughTheScript)
{
    testkit::DialogScript script;
    // Answers are used up in the order the dialogs open: No for the message, Sarajevo for the
    // first query, cancel for the second, the path for the open dialog. requests() is indexed in
    // the same order.
    script.answer(mrNo).input("Sarajevo").cancel().file("/tmp/uplate");
    EXPECT_EQ(MessageDlg("Brisati slog?", mtConfirmation, {mbYes, mbNo}), mrNo);
    EXPECT_EQ(script.requests()[0].caption, String("Confirm"));
    EXPECT_TRUE(script.requests()[0].buttons.Contains(mbYes));

    String city = "Mostar";
    EXPECT_TRUE(InputQuery("Grad", "Unesite grad", city));
    EXPECT_EQ(city, String("Sarajevo"));
    EXPECT_EQ(script.requests()[1].value, String("Mostar"));
    // The cancelled query returns false and leaves the variable with the earlier answer.
    EXPECT_FALSE(InputQuery("Grad", "Unesite grad", city));
    EXPECT_EQ(city, String("Sarajevo"));

    TOpenDialog open(nullptr);
    open.Filter = "Ras Datoteke(*.ras)|*.RAS";
    open.DefaultExt = "ras";
    // The scripted path has no extension, so DefaultExt is added: /tmp/uplate becomes
    // /tmp/uplate.ras.
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, String("/tmp/uplate.ras"));

    // The system message box maps its flags onto the same kinds and results.
    script.answer(IDYES);
    EXPECT_EQ(MessageBox("Nastaviti?", "", MB_YESNO | MB_ICONQUESTION), IDYES);
    // Index 4 because four dialogs came before: the message, two queries and the open dialog. The
    // question icon is what makes it a confirmation.
    EXPECT_EQ(script.requests()[4].type, mtConfirmation);
    // An empty caption is passed on as it is, while MessageDlg put in "Confirm" by itself.
    EXPECT_EQ(script.requests()[4].caption, String(""));
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(ServicesTest, ScreenCursorNestsAndResets)
{
    {
        // Each guard sets its cursor when built and puts back the previous one when its scope
        // ends, so the braces here are what drives the test.
        TCursorGuard outer(crHourGlass);
        {
            TCursorGuard inner(crSQLWait);
            EXPECT_EQ(Screen->Cursor(), crSQLWait);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        }
        EXPECT_EQ(Screen->Cursor(), crHourGlass);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(Screen->Cursor(), crDefault);
    // Qt returns null only when its stack of override cursors is empty, so this also catches a
    // guard that pushed without popping.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Insert is the program's own toggle; Caps Lock and Num Lock only the X server knows, so the
// offscreen platform leaves them unknown however the keys pass.
TEST_F(ServicesTest, InsertIsTrackedAndTheLocksAreLeftToTheServer)
{
    auto *form = Construct<TForm>(Application);
    auto *edit = new TEdit(form);
    edit->SetParent(form);
    form->Show();
    testkit::pump();
    // The toggle may stand either way when the test begins, so the check is for its opposite and
    // not for a fixed value.
    const bool insert = GetLockState().Insert;
    testkit::pressKey(VK_CAPITAL);
    testkit::pressKey(VK_NUMLOCK);
    testkit::pressKey(VK_INSERT);
    const TLockState state = GetLockState();
    EXPECT_EQ(state.Insert, !insert);
    EXPECT_FALSE(state.CapsLock.has_value());
    EXPECT_FALSE(state.NumLock.has_value());
    Keyboard::SetShiftStateOverride(TShiftState{ssCtrl});
    EXPECT_TRUE(CtrlDown());
    EXPECT_FALSE(ShiftDown());
    // The override is shared by the whole process; left in place, later tests would see Ctrl held
    // down.
    Keyboard::SetShiftStateOverride(std::nullopt);
}

TEST_F(ServicesTest, CalculatorAndEditorStartTheDesktopsStandIns)
{
    std::vector<String> started;
    // Takes the place of really starting programs. Program and arguments go into one flat list, so
    // the check at the end covers the order of the calls as well.
    Shell::SetLauncher([&](const String &program, const std::vector<String> &args) {
        started.push_back(program);
        for (const String &a : args)
            started.push_back(a);
        return true;
    });
    // Chooses the program that stands in for calc.exe; the 1 overwrites a value already in the
    // environment.
    setenv("ZEPIK_CALCULATOR", "kcalc", 1);
    EXPECT_TRUE(WinExec("calc.exe"));
    EXPECT_TRUE(WinExec("notepad.exe c:\\log\\zepik.log"));
    EXPECT_TRUE(ShellOpen("mailto:podrska@zepik.ba"));
    // The lambda refers to the local vector, so it has to be removed before the test returns.
    Shell::SetLauncher({});
    unsetenv("ZEPIK_CALCULATOR");
    // One name for the calculator, then the editor with the path split off as its argument, then
    // "open" with the address handed over unchanged.
    EXPECT_EQ(started,
              (std::vector<String>{"kcalc", "gedit", "c:\\log\\zepik.log", "open", "mailto:podrska@zepik.ba"}));
}

TEST_F(ServicesTest, SecondCopySendsTheRestoreMessageToTheFirst)
{
    // The process id keeps test runs going on at the same time from taking each other for the
    // first copy.
    const String name = String("ZEPIK_test_") + String(std::to_string(QCoreApplication::applicationPid()));
    TSingleInstance first(name, "ZEPIK_restore_main");
    int restored = 0;
    first.OnMessage = [&](TObject *) { ++restored; };
    ASSERT_TRUE(first.Acquire());
    // a copy that says something else, or far too much, calls nobody to the front
    for (const String &other : {String("ZEPIK_restore_other"), String(100000, u'x')}) {
        // Finds the name taken like any later copy, so Acquire fails, but its message is not the
        // one the first copy waits for.
        TSingleInstance stranger(name, other);
        EXPECT_FALSE(stranger.Acquire());
    }
    // Always waits through all 20 pumps: an event that must not come gives no moment at which to
    // stop early.
    for (int i = 0; i < 20; ++i)
        testkit::pump(10);
    EXPECT_EQ(restored, 0);
    TSingleInstance second(name, "ZEPIK_restore_main");
    EXPECT_FALSE(second.Acquire());
    // Stops as soon as the message arrives; the 20 passes only limit the wait when it does not.
    for (int i = 0; i < 20 && restored == 0; ++i)
        testkit::pump(10);
    EXPECT_EQ(restored, 1);
}

}  // namespace
