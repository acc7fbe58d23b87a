// Focus and keyboard: Enter turned into Tab by the application's hook, the tab order, default
// and cancel buttons, OnEnter/OnExit only for moves inside a form, the active-control hook.
#include "platform/ui/control_p.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The form most of these tests type into: three edits that write their enters and exits to one
// log, a check box outside the Tab round and a cancel button. Tests compare the log as a whole, so
// an extra or missing event fails them.
class TEntryForm : public TForm {
public:
    explicit TEntryForm(TComponent *owner) : TForm(owner)
    {
        SetBounds(20, 20, 320, 240);
        auto edit = [this](int top) {
            auto *e = new TEdit(this);
            e->SetParent(this);
            e->SetBounds(8, top, 120, 21);
            return e;
        };
        // Created out of tab order on purpose: the tab order decides, not creation.
        Edit3 = edit(70);
        Edit1 = edit(10);
        Edit2 = edit(40);
        Edit1->SetTabOrder(0);
        Edit2->SetTabOrder(1);
        Edit3->SetTabOrder(2);
        Skipped = new TCheckBox(this);
        Skipped->SetParent(this);
        Skipped->SetBounds(140, 10, 90, 17);
        // Asks for the place Edit3 was just given. Without a tab stop the box is passed over, so
        // the round stays Edit1, Edit2, Edit3 wherever it ends up.
        Skipped->SetTabOrder(2);
        Skipped->SetTabStop(false);
        btnCancel = new TButton(this);
        btnCancel->SetParent(this);
        btnCancel->SetBounds(8, 120, 75, 25);
        btnCancel->SetCancel(true);
        // Keeps the button out of the Tab round, which therefore wraps from Edit3 straight to
        // Edit1; Esc still reaches it.
        btnCancel->SetTabStop(false);
        // The handlers write to the form's own log. A test that replaces one of them has to add
        // the entry itself if it wants the sequence to stay complete.
        for (TEdit *e : {Edit1, Edit2, Edit3}) {
            e->OnEnter = [this](TObject *s) { log.push_back("enter " + name(s)); };
            e->OnExit = [this](TObject *s) { log.push_back("exit " + name(s)); };
        }
    }
    // Compares addresses without looking into the object, so a sender other than the three edits
    // gives "?".
    std::string name(TObject *s) const { return s == Edit1 ? "1" : s == Edit2 ? "2" : s == Edit3 ? "3" : "?"; }
    TEdit *Edit1, *Edit2, *Edit3;
    TCheckBox *Skipped;
    TButton *btnCancel;
    std::vector<std::string> log;
};

// Fixture that shows one entry form and lets its events settle, so a test begins with Edit1
// focused and "enter 1" already in the log.
class FocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        form = Construct<TEntryForm>(Application);
        form->Show();
        testkit::pump();
    }
    void TearDown() override
    {
        // The hooks capture local variables of the test body, which are gone by now. They must be
        // cleared before the forms are deleted, since focus changes and messages during that would
        // call into dead variables.
        Application->OnMessage = nullptr;
        Screen->OnActiveControlChange = nullptr;
        // Covers the further forms a test constructed as well as the fixture's own.
        while (Screen->FormCount() > 0)
            delete Screen->Forms(0);
        testkit::pump();
    }
    TEntryForm *form = nullptr;
};

// Edit1 was created second but has tab order 0, so its focus shows that the order decides.
TEST_F(FocusTest, FirstControlInTabOrderGetsTheFocusOnShow)
{
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_EQ(form->ActiveControl(), form->Edit1);
    EXPECT_EQ(Screen->ActiveControl(), form->Edit1);
    EXPECT_EQ(form->log, std::vector<std::string>{"enter 1"});
}

TEST_F(FocusTest, TabFollowsTabOrderAndSkipsControlsWithoutTabStop)
{
    testkit::pressKey(VK_TAB);
    EXPECT_TRUE(form->Edit2->Focused());
    testkit::pressKey(VK_TAB);
    EXPECT_TRUE(form->Edit3->Focused());
    testkit::pressKey(VK_TAB);
    EXPECT_TRUE(form->Edit1->Focused()) << "wraps around past the check box without TabStop";
    // Backwards from the first edit the round wraps to the last one, again past the controls
    // without a tab stop.
    testkit::pressKey(VK_TAB, ssShift);
    EXPECT_TRUE(form->Edit3->Focused());
    EXPECT_EQ(form->log, (std::vector<std::string>{"enter 1", "exit 1", "enter 2", "exit 2", "enter 3", "exit 3",
                                                   "enter 1", "exit 1", "enter 3"}));
}

// A group of options is one stop of the tab order, chosen item or none: Tab lands on the
// chosen item (on the first while none is chosen), where Space chooses and the arrows move the
// choice.
TEST_F(FocusTest, TabReachesAGroupOfOptionsWithOrWithoutAChoice)
{
    auto *group = new TRadioGroup(form);
    group->SetParent(form);
    group->SetBounds(140, 40, 150, 60);
    group->Items()->Add("Gotovinski");
    group->Items()->Add("Virmanom");
    // Takes the place Edit2 had, which puts the group between Edit1 and Edit2. The second Tab must
    // then reach Edit2 and not another option inside the group.
    group->SetTabOrder(form->Edit2->TabOrder());
    const struct {
        int chosen;
        WORD key;
        int after;
    } cases[] = {{-1, VK_SPACE, 0}, {0, VK_DOWN, 1}};
    // With nothing chosen (-1), Space picks the first option, index 0. With 0 chosen, the down
    // arrow moves the choice to 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        // Set before the focus moves, because Tab picks the option to land on by the current
        // choice. It also clears what the previous round left behind.
        group->SetItemIndex(c.chosen);
        form->Edit1->SetFocus();
        testkit::pressKey(VK_TAB);
        // The screen names the group as the active control and not the single option that holds
        // Qt's focus inside it.
        EXPECT_EQ(Screen->ActiveControl(), group);
        testkit::pressKey(c.key);
        EXPECT_EQ(group->ItemIndex(), c.after);
        testkit::pressKey(VK_TAB);
        EXPECT_TRUE(form->Edit2->Focused());
    }
}

TEST_F(FocusTest, EnterInAnEditMovesToTheNextControlThroughTheHook)
{
    // The program's hook: a Tab is injected after the Enter for edits.
    std::vector<std::string> seen;
    // The handled flag is left alone, so the Enter goes on to the edit as well. The injected Tab
    // has a different key code and does not set off the hook again.
    Application->OnMessage = [&](TMsg &msg, bool &) {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && dynamic_cast<TEdit *>(Screen->ActiveControl())) {
            seen.push_back("enter");
            PostKeyPress(VK_TAB);
        }
    };
    testkit::pressKey(VK_RETURN);
    testkit::pump();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(form->Edit2->Focused());
    EXPECT_EQ(Screen->ActiveControl(), form->Edit2);
}

// Enter moves the focus from Edit1 to Edit3 by itself. If the hook's Tab were still carried out,
// it would wrap on from Edit3 to Edit1, so Edit3 keeping the focus shows that the Tab was dropped.
TEST_F(FocusTest, AnEnterThatMovedTheFocusItselfDropsTheHooksTab)
{
    Application->OnMessage = [&](TMsg &msg, bool &) {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN)
            PostKeyPress(VK_TAB);
    };
    form->Edit1->OnKeyPress = [&](TObject *, char16_t &key) {
        if (key == u'\r') {
            // Swallows the carriage return; the focus change on the next line is then all that
            // this Enter does.
            key = 0;
            form->Edit3->SetFocus();
        }
    };
    form->Edit1->SetFocus();
    testkit::pressKey(VK_RETURN);
    testkit::pump();
    EXPECT_TRUE(form->Edit3->Focused());
}

// Typed ahead: Enter and the next field's first key are both waiting when the program gets to
// the Enter. The Tab the hook injects comes between them, not behind the key.
TEST_F(FocusTest, AKeyTypedAheadOfTheInjectedTabLandsInTheNextControl)
{
    Application->OnMessage = [&](TMsg &msg, bool &) {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN)
            PostKeyPress(VK_TAB);
    };
    // Both queued before either is handled; each goes to the control that has the focus when its
    // turn comes, as the window system's keys do.
    auto queue = [](Qt::Key key, const QString &text) {
        // A queued call runs when the event loop gets to it, so focusWidget is looked up at that
        // moment and not when the key is queued. That is what lets the second key land in a
        // different control from the first.
        QMetaObject::invokeMethod(
            qApp,
            [key, text] {
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent event(type, key, Qt::NoModifier, text);
                    QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
                }
            },
            Qt::QueuedConnection);
    };
    // Both keys wait before the pump starts, and the Tab is posted only while Return is handled.
    // Expected order: Return, Tab, 7. With the Tab at the end of the queue, the "7" would be typed
    // into Edit1.
    queue(Qt::Key_Return, "\r");
    queue(Qt::Key_7, "7");
    testkit::pump();
    EXPECT_EQ(form->Edit1->Text(), String(""));
    EXPECT_EQ(form->Edit2->Text(), String("7"));
    EXPECT_TRUE(form->Edit2->Focused());
}

TEST_F(FocusTest, EnterClicksTheDefaultButtonAndTheHooksTabStillMoves)
{
    auto *ok = new TButton(form);
    ok->SetParent(form);
    ok->SetBounds(100, 120, 75, 25);
    ok->SetDefault(true);
    // Without this the button could take part in the Tab round, and the test relies on Tab going
    // from Edit1 to Edit2.
    ok->SetTabStop(false);
    int clicks = 0;
    ok->OnClick = [&](TObject *) { ++clicks; };
    Application->OnMessage = [&](TMsg &msg, bool &) {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN)
            PostKeyPress(VK_TAB);
    };
    // One Enter has two effects here: the default button is clicked without getting the focus, and
    // the Tab posted by the hook moves on to Edit2.
    testkit::pressKey(VK_RETURN);
    testkit::pump();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form->Edit2->Focused());
    // False steps forward in the tab order, from Edit2 to Edit3; true, further down, steps back
    // again.
    PostNextDlgCtl(false);
    testkit::pump();
    EXPECT_TRUE(form->Edit3->Focused());
    PostNextDlgCtl(true);
    testkit::pump();
    EXPECT_TRUE(form->Edit2->Focused());
}

TEST_F(FocusTest, MessageHookSeesMouseMessagesAndCanSwallowThem)
{
    std::vector<TMsg> seen;
    // Marks just the left button's press and release as handled; other messages, such as mouse
    // moves, pass on as usual.
    Application->OnMessage = [&](TMsg &msg, bool &handled) {
        if (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONUP) {
            seen.push_back(msg);
            handled = true;
        }
    };
    int clicks = 0;
    form->btnCancel->OnClick = [&](TObject *) { ++clicks; };
    testkit::click(form->btnCancel);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(seen[0].hwnd, form->btnCancel->Handle());
    EXPECT_EQ(form->FindControl(seen[0].hwnd), form->btnCancel);
    // The low word carries x and the high word y, measured from the button's own corner. A click
    // in the middle of the 75 by 25 button gives 37 and 12 by integer division.
    EXPECT_EQ(LoWord(seen[0].lParam), 75 / 2);
    EXPECT_EQ(HiWord(seen[0].lParam), 25 / 2);
    EXPECT_EQ(clicks, 0) << "a handled message never reaches the button";
}

// Each button has its own messages: a middle or right click is never taken for a left one.
TEST_F(FocusTest, MouseMessagesOfEachButton)
{
    std::vector<unsigned> seen;
    // Records whatever arrives and swallows it, so a wrong or additional message shows up in the
    // comparison and the button does not react to the presses.
    Application->OnMessage = [&](TMsg &msg, bool &handled) {
        seen.push_back(msg.message);
        handled = true;
    };
    QWidget *w = widgetOf(form->btnCancel);
    const struct {
        QEvent::Type type;
        Qt::MouseButton button;
        unsigned message;
    } cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, WM_LBUTTONDOWN},
        {QEvent::MouseButtonRelease, Qt::LeftButton, WM_LBUTTONUP},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, WM_LBUTTONDBLCLK},
        {QEvent::MouseButtonPress, Qt::RightButton, WM_RBUTTONDOWN},
        {QEvent::MouseButtonRelease, Qt::RightButton, WM_RBUTTONUP},
        {QEvent::MouseButtonDblClick, Qt::RightButton, WM_RBUTTONDBLCLK},
        {QEvent::MouseButtonPress, Qt::MiddleButton, WM_MBUTTONDOWN},
        {QEvent::MouseButtonRelease, Qt::MiddleButton, WM_MBUTTONUP},
        {QEvent::MouseButtonDblClick, Qt::MiddleButton, WM_MBUTTONDBLCLK},
        {QEvent::MouseMove, Qt::NoButton, WM_MOUSEMOVE},
    };
    std::vector<unsigned> expected;
    for (const auto &c : cases) {
        // The local and the global position name the same point, as they would in an event from
        // the window system. sendEvent delivers at once, so the messages are recorded in the order
        // of the table.
        QMouseEvent event(c.type, QPointF(3, 4), w->mapToGlobal(QPointF(3, 4)), c.button, c.button, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
        expected.push_back(c.message);
    }
    EXPECT_EQ(seen, expected);
}

// The focus is in Edit1 the whole time; the button is clicked because it is the cancel button.
TEST_F(FocusTest, EscClicksTheCancelButton)
{
    int clicks = 0;
    form->btnCancel->OnClick = [&](TObject *) { ++clicks; };
    testkit::pressKey(VK_ESCAPE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FocusTest, KeyPreviewSeesKeysFirstAndZeroSwallowsThem)
{
    form->KeyPreview = true;
    std::vector<std::string> order;
    // The form sees both keys. F5 is set to 0 and stops there, while F6 goes on to the edit, which
    // gives "form", "form", "edit".
    form->OnKeyDown = [&](TObject *, WORD &key, TShiftState) {
        order.push_back("form");
        if (key == VK_F5)
            key = 0;
    };
    form->Edit1->OnKeyDown = [&](TObject *, WORD &, TShiftState) { order.push_back("edit"); };
    // The character can be dropped or replaced on its way into the text: of "xač" the x
    // disappears, the a turns into b and č is untouched, leaving "bč".
    form->Edit1->OnKeyPress = [&](TObject *, char16_t &ch) {
        if (ch == u'x')
            ch = 0;
        else if (ch == u'a')
            ch = u'b';
    };
    testkit::pressKey(VK_F5);
    testkit::pressKey(VK_F6);
    // Checked before any typing, because typed letters pass through the same key-down handlers and
    // would add to the list.
    EXPECT_EQ(order, (std::vector<std::string>{"form", "form", "edit"}));
    testkit::typeText("xač");
    EXPECT_EQ(form->Edit1->Text(), String("bč"));
}

TEST_F(FocusTest, ExitDoesNotFireWhenTheWindowLosesActivation)
{
    auto *other = Construct<TEntryForm>(Application);
    other->Show();
    testkit::pump();
    EXPECT_EQ(Screen->ActiveForm(), other);
    // Showing a form that is already visible brings it to the front and activates it again.
    form->Show();
    testkit::pump();
    EXPECT_EQ(Screen->ActiveForm(), form);
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_EQ(form->log, std::vector<std::string>{"enter 1"}) << "no exit or enter for a form switch";
}

// A window activated again gives the focus back to the control that had it, with no exit or
// enter: after a modal dialog over an MDI child, and after the clerk comes back from another
// window.
TEST_F(FocusTest, AReactivatedWindowGivesTheFocusBackToItsActiveControl)
{
    auto *frame = Construct<TForm>(Application);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 640, 480);
    frame->Show();
    class TEntryChild : public TEntryForm {
    public:
        explicit TEntryChild(TComponent *owner) : TEntryForm(owner) { SetFormStyle(fsMDIChild); }
    };
    auto *child = Construct<TEntryChild>(Application);
    testkit::pump();
    child->Edit3->SetFocus();
    testkit::pump();
    // Drops the entries from opening the window and moving to Edit3, so whatever is logged later
    // comes from the window switches alone.
    child->log.clear();
    auto *review = Construct<TEntryForm>(Application);
    // ShowModal returns only when a modal result is set, so the timer has to be started before it
    // and fires in the dialog's own loop.
    QTimer::singleShot(50, [review] { review->SetModalResult(mrOk); });
    review->ShowModal();
    testkit::pump();
    EXPECT_EQ(Screen->ActiveForm(), child);
    EXPECT_TRUE(child->Edit3->Focused()) << "after a modal dialog";
    EXPECT_EQ(child->ActiveControl(), child->Edit3);

    auto *other = Construct<TEntryChild>(Application);
    testkit::pump();
    EXPECT_EQ(Screen->ActiveForm(), other);
    child->Show();
    testkit::pump();
    EXPECT_TRUE(child->Edit3->Focused()) << "after another child";
    // Goes to a window outside the frame and then back to the frame. The child is not shown again
    // by the test; it has to regain the focus through its frame.
    form->Show();
    testkit::pump();
    frame->Show();
    testkit::pump();
    EXPECT_TRUE(child->Edit3->Focused()) << "after another top-level window";
    EXPECT_EQ(child->log, std::vector<std::string>{}) << "no exit or enter for a window switch";
}

// Qt moves the focus about while it shows and maximises a child in a maximised frame; the
// clerk meets the window with one control entered and no exit check run.
TEST_F(FocusTest, DialogsOneRightAfterAnotherGiveTheActivationBack)
{
    form->Edit2->SetFocus();
    testkit::pump();
    for (int i = 0; i < 2; ++i) {  // no events between them: the first hand-back is still on its way
        auto *dialog = Construct<TEntryForm>(Application);
        QTimer::singleShot(20, [dialog] { dialog->SetModalResult(mrOk); });
        dialog->ShowModal();
    }
    // The first pump since both dialogs ran. Both hand-backs have to settle here on the form
    // below, with Edit2 still its active control.
    testkit::pump();
    EXPECT_EQ(Screen->ActiveForm(), form);
    EXPECT_TRUE(form->Edit2->Focused());
}

TEST_F(FocusTest, AMaximisedChildOpensWithNoExitCheckRun)
{
    auto *frame = Construct<TForm>(Application);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 640, 480);
    frame->Show();
    class TMaximisedChild : public TEntryForm {
    public:
        explicit TMaximisedChild(TComponent *owner) : TEntryForm(owner)
        {
            SetFormStyle(fsMDIChild);
            SetWindowState(wsMaximized);
        }
    };
    // The first round opens a child in an empty frame, the second beside an open one, and the
    // third after the second has been deleted.
    for (int i = 0; i < 3; ++i) {
        auto *child = Construct<TMaximisedChild>(Application);
        testkit::pump();
        ASSERT_EQ(child->log.size(), 1u) << "window " << i;
        // rfind from position 0 tests whether the entry begins with "enter". Which edit was
        // entered is left open, but one single entry also means that no exit ran.
        EXPECT_EQ(child->log[0].rfind("enter", 0), 0u) << "window " << i;
        EXPECT_EQ(child->ActiveControl(), Screen->ActiveControl()) << "window " << i;
        if (i == 1)
            delete child;  // the next opens after one that went
    }
}

// A child activated while it shows puts the focus where its activation handler says.
TEST_F(FocusTest, AControlFocusedWhileTheWindowShowsKeepsTheFocus)
{
    auto *frame = Construct<TForm>(Application);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 640, 480);
    frame->Show();
    testkit::pump();
    class TActivatedChild : public TEntryForm {
    public:
        explicit TActivatedChild(TComponent *owner) : TEntryForm(owner)
        {
            SetFormStyle(fsMDIChild);
            // Edit1 comes first in the tab order, yet "enter 2" must be the whole log: opening the
            // window may not pass through Edit1 before or after this handler.
            OnActivate = [this](TObject *) { Edit2->SetFocus(); };
        }
    };
    auto *child = Construct<TActivatedChild>(Application);
    testkit::pump();
    EXPECT_TRUE(child->Edit2->Focused());
    EXPECT_EQ(child->log, std::vector<std::string>{"enter 2"});
}

TEST_F(FocusTest, MessageBoxFromExitDoesNotFireExitAgain)
{
    testkit::DialogScript script;
    script.answer(mrOk);
    // Replaces the form's own exit handler, so it writes the entry itself. The message box takes
    // the activation while the exit is still running, which must not count as leaving Edit1 a
    // second time.
    form->Edit1->OnExit = [&](TObject *) {
        form->log.push_back("exit 1");
        MessageDlg("Provjerite unos", mtWarning, {mbOK});
    };
    testkit::pressKey(VK_TAB);
    EXPECT_TRUE(form->Edit2->Focused());
    EXPECT_EQ(form->log, (std::vector<std::string>{"enter 1", "exit 1", "enter 2"}));
    EXPECT_EQ(script.requests().size(), 1u);
}

TEST_F(FocusTest, FailedExitCheckKeepsTheFocus)
{
    testkit::DialogScript script;
    script.answer(mrOk);
    // The exception comes out of the exit check in the middle of the move. The move is given up
    // with Edit1 still active, and the application shows the exception's text in one message box.
    form->Edit1->OnExit = [](TObject *) { throw EConvertError("31.02.2004 nije validan datum!"); };
    testkit::pressKey(VK_TAB);
    testkit::pump();
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_EQ(form->ActiveControl(), form->Edit1);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].text, String("31.02.2004 nije validan datum!"));
}

TEST_F(FocusTest, ExitHandlerPuttingTheFocusBackAndAbortingStaysSilent)
{
    testkit::DialogScript script;
    // The handler puts the focus back itself and then calls Abort, whose exception ends the move
    // without a message. The script has no answer prepared and must have seen no request.
    form->Edit1->OnExit = [this](TObject *) {
        form->log.push_back("exit 1");
        form->Edit1->SetFocus();
        Abort();
    };
    testkit::pressKey(VK_TAB);
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_EQ(form->ActiveControl(), form->Edit1);
    EXPECT_EQ(form->log, (std::vector<std::string>{"enter 1", "exit 1"})) << "Edit2 never entered";
    EXPECT_TRUE(script.requests().empty());
}

TEST_F(FocusTest, ActiveControlHookRunsAfterEveryMoveWithActiveControlUpdated)
{
    std::vector<TWinControl *> seen;
    // Reads the active control inside the hook, so the list shows what the screen reports at that
    // moment. The hook is set after the form opened, which is why Edit1's arrival is not in the
    // list.
    Screen->OnActiveControlChange = [&](TObject *) { seen.push_back(Screen->ActiveControl()); };
    testkit::pressKey(VK_TAB);
    form->Edit3->SetFocus();
    EXPECT_EQ(seen, (std::vector<TWinControl *>{form->Edit2, form->Edit3}));
}

TEST_F(FocusTest, FreeingTheFocusedControlLeavesNoTrace)
{
    // A control that is deleted runs no exit handler, hence no "exit 1" in the log. The form's
    // Edit1 pointer still holds the old address afterwards and must not be used; the test goes on
    // with Edit3 alone.
    delete form->Edit1;
    EXPECT_EQ(Screen->ActiveControl(), nullptr);
    form->Edit3->SetFocus();
    testkit::pump();
    EXPECT_EQ(form->log, (std::vector<std::string>{"enter 1", "enter 3"}));
    EXPECT_EQ(Screen->ActiveControl(), form->Edit3);
}

// A list the window puts the keyboard on as it opens shows its focus as one tabbed into does,
// and not as one without the focus: in a window of its own and in a child of the main window.
TEST_F(FocusTest, AListFocusedAsTheWindowOpensShowsItsFocus)
{
    class TListForm : public TForm {
    public:
        explicit TListForm(TComponent *owner) : TForm(owner)
        {
            SetBounds(40, 300, 320, 100);
            // The edit is created before the list, so creation order does not favour the list. Its
            // focus comes from the OnShow handler.
            Edit = new TEdit(this);
            Edit->SetParent(this);
            Edit->SetBounds(8, 40, 120, 21);
            List = new TComboBox(this);
            List->SetParent(this);
            List->SetStyle(csDropDownList);
            List->SetBounds(8, 8, 170, 22);
            List->Items()->Add("Broj recepta");
            List->SetItemIndex(0);
            OnShow = [this](TObject *) { List->SetFocus(); };
        }
        TEdit *Edit;
        TComboBox *List;
    };
    class TChildListForm : public TListForm {
    public:
        explicit TChildListForm(TComponent *owner) : TListForm(owner) { SetFormStyle(fsMDIChild); }
    };
    for (bool child : {false, true}) {
        SCOPED_TRACE(child ? "a child of the main window" : "a window of its own");
        // A child form needs a main frame to live in, so the second round builds one first.
        if (child) {
            auto *frame = Construct<TForm>(Application);
            frame->SetFormStyle(fsMDIForm);
            frame->SetBounds(0, 0, 640, 480);
            frame->Show();
            testkit::pump();
        }
        TListForm *f = child ? Construct<TChildListForm>(Application) : Construct<TListForm>(Application);
        f->Show();
        testkit::pump();
        // Takes a picture of the list in its present state. The lambda pumps first, so that
        // painting and focus changes still under way do not end up in one picture and not in
        // another.
        const auto look = [f] {
            testkit::pump();
            // what the program's event loop frees later is freed by now, as on a real desk
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return widgetOf(f->List)->grab().toImage();
        };
        // Without the focus on the list, the first picture would show the wrong state and the
        // comparisons below would mean nothing.
        ASSERT_TRUE(f->List->Focused());
        const QImage opened = look();
        f->Edit->SetFocus();
        const QImage left = look();
        // Goes to Qt's widget directly to pass the reason a real Tab key gives, because the
        // widget's look may depend on how the focus came.
        widgetOf(f->List)->setFocus(Qt::TabFocusReason);
        const QImage tabbed = look();
        // Guards the next check: if focus were not drawn at all, the opened and the tabbed picture
        // would be equal for the wrong reason.
        EXPECT_NE(opened, left) << "the list shows that it has the focus";
        EXPECT_EQ(opened, tabbed);
    }
}

// The form itself is visible, so it is the hidden edit alone that makes SetFocus raise instead of
// quietly doing nothing.
TEST_F(FocusTest, SetFocusOnAHiddenControlRaises)
{
    form->Edit2->SetVisible(false);
    EXPECT_THROW(form->Edit2->SetFocus(), EInvalidOperation);
}

}  // namespace
