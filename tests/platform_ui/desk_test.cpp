// What a clerk meets around the windows: texts shown from their start, the active form's Alt
// keys before the main menu's, the desk's language in Qt's dialogs and the stand-in's own texts,
// file dialogs at the folders the program names, and fonts the machine lacks.
#include "platform/core/files.h"
#include "platform/core/qtstring_p.h"
#include "platform/gfx/font.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app_p.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/control_p.h"
#include "platform/ui/desklanguage.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

namespace {

// Counts the times a window is activated.
struct ActivationCounter : QObject {
    // The counter has no parent and lives on the caller's stack. Qt drops an event filter when the
    // filter object dies, so counting ends with the scope that holds it.
    explicit ActivationCounter(QWidget *window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter sees the window's whole event stream, so everything except this window's own
        // activation is left out of the count.
        if (watched == window_ && event->type() == QEvent::WindowActivate)
            ++count;
        // False lets the event travel on to the window, so counting does not change how the
        // activation is handled.
        return false;
    }
    QWidget *window_;
    int count = 0;
};

// Fixture that starts the shared application before a test and afterwards puts back what the tests
// change for the whole process: the desk's language and the list of open forms.
class DeskTest : public ::testing::Test {
protected:
    void SetUp() override { testkit::uiApplication(); }
    void TearDown() override
    {
        // The language outlives a test. DialogsSpeakTheDesksLanguage ends on its Cyrillic case,
        // and later tests would inherit that without this line.
        SetDeskLanguage(dlEnglish);
        // Deleting a form takes it off the screen's list, so the loop takes the first entry again
        // and again instead of counting up an index that would skip forms.
        while (Screen->FormCount() > 0)
            delete Screen->Forms(0);
        // Lets events still queued by the closed windows run out here and not in the next test.
        testkit::pump();
    }
};

TEST_F(DeskTest, AnEditShowsATextSetFromCodeFromItsFirstLetter)
{
    auto *form = Construct<TForm>(Application);
    auto *name = new TEdit(form);
    name->SetParent(form);
    name->SetBounds(10, 10, 80, 21);
    name->SetReadOnly(true);
    form->Show();
    testkit::pump();
    // The text is far wider than the 80 pixels of the edit. QLineEdit leaves its cursor at the end
    // after setText, which would scroll the start out of sight, so both the control's own
    // selection start and Qt's cursor are checked for 0.
    name->SetText("Zavod zdravstvenog osiguranja Unsko-sanskog kantona");
    EXPECT_EQ(name->SelStart(), 0);
    EXPECT_EQ(static_cast<QLineEdit *>(widgetOf(name))->cursorPosition(), 0);
}

// The registration window's "&Prijava" under a main menu with "&Prozori": Alt+P is the window's;
// so is Alt+I that a card previewing its keys takes for a tab, under "&Izvještaji", and Alt+L of
// its tab "&Liječnik" under "&Ljekari". The window keeps its keys while the focus sits on its
// frame rather than on one of its controls.
// Ctrl+F4 closes the window it is typed in, before the window's own keys see it: a child of the
// frame, and a window of its own; neither the main window nor a modal dialog, which its buttons
// end.
TEST_F(DeskTest, CtrlF4ClosesTheWindowItIsTypedIn)
{
    auto *frame = Construct<TForm>(Application);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 640, 480);
    frame->Show();
    // Makes the frame the main window, which the step after the loop depends on. It is paired with
    // forgetForm at the end of the test.
    TApplicationPrivate::registerMainForm(frame);
    int previewed = 0;
    // Builds a form of the given style with one edit to type in. The handlers refer to the test's
    // own counter, so these forms must not take keys after the test body has returned.
    const auto window = [&](TFormStyle style) {
        auto *form = Construct<TForm>(Application);
        form->SetFormStyle(style);
        form->SetBounds(10, 10, 300, 200);
        auto *edit = new TEdit(form);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 90, 21);
        form->KeyPreview = true;
        // Counts F4 reaching the form's key preview and leaves the key as it is. A count of 0
        // after the loop shows that the close key was taken before the form could see it.
        form->OnKeyDown = [&](TObject *, WORD &key, TShiftState) { previewed += key == VK_F4; };
        // The loop tells a closed window by a lower form count. A form that was merely hidden on
        // closing would still be counted, so the handler asks for it to be freed.
        form->OnClose = [](TObject *, TCloseAction &action) { action = caFree; };
        return std::pair{form, edit};
    };
    const auto ctrlF4 = [](TWinControl *control) {
        QTest::keyClick(widgetOf(control), Qt::Key_F4, Qt::ControlModifier);
        testkit::pump();
    };
    for (TFormStyle style : {fsMDIChild, fsNormal}) {
        const auto [form, edit] = window(style);
        form->Show();
        testkit::pump();
        // Taken after the window is shown, so it covers the frame and this window; closing must
        // lower it by exactly one.
        const int before = Screen->FormCount();
        ctrlF4(edit);
        EXPECT_EQ(Screen->FormCount(), before - 1) << "style " << int(style);
    }
    EXPECT_EQ(previewed, 0);

    ctrlF4(frame);
    EXPECT_TRUE(frame->Visible()) << "the main window stays";

    const auto [dialog, edit] = window(fsNormal);
    // ShowModal blocks, so the key press has to be scheduled first and runs inside the dialog's
    // own loop. The structured bindings are copied in as named captures because a lambda could not
    // capture them directly before C++20.
    QTimer::singleShot(0, [&, dialog = dialog, edit = edit] {
        ctrlF4(edit);
        EXPECT_TRUE(dialog->Visible()) << "a modal dialog stays";
        // Ends the modal loop; since Ctrl+F4 leaves the dialog open, ShowModal would otherwise not
        // return.
        dialog->SetModalResult(mrCancel);
    });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    TApplicationPrivate::forgetForm(frame);
}

TEST_F(DeskTest, AltLetterPressesTheActiveFormsButtonBeforeTheMainMenusItem)
{
    auto *frame = Construct<TForm>(Application);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 640, 480);
    auto *menu = new TMainMenu(frame);
    int menuChosen = 0;
    // The inner call makes the top-level item and the outer one puts an entry below it. Opening a
    // menu chooses nothing, so menuChosen rises only if an entry itself is triggered.
    NewItem(NewItem(menu->Items(), "&Prozori"), "&Kaskada", 0, [&](TObject *) { ++menuChosen; });
    NewItem(NewItem(menu->Items(), "&Izvještaji"), "&Pregled", 0, [&](TObject *) { ++menuChosen; });
    NewItem(NewItem(menu->Items(), "&Ljekari"), "&Unos", 0, [&](TObject *) { ++menuChosen; });
    frame->SetMenu(menu);
    frame->Show();
    auto *child = Construct<TForm>(Application);
    child->SetFormStyle(fsMDIChild);
    child->SetBounds(10, 10, 300, 200);
    auto *prijava = new TBitBtn(child);
    prijava->SetParent(child);
    prijava->SetBounds(10, 10, 90, 25);
    prijava->SetCaption("&Prijava");
    int pressed = 0;
    prijava->OnClick = [&](TObject *) { ++pressed; };
    // The edit holds the focus while the Alt keys are typed, so the button and the tabs have to be
    // found by their letters from another control.
    auto *napomena = new TEdit(child);
    napomena->SetParent(child);
    napomena->SetBounds(10, 50, 90, 21);
    auto *stranice = new TPageControl(child);
    stranice->SetParent(child);
    stranice->SetBounds(110, 10, 180, 100);
    // The pages get index 0 and 1, so Alt+L on the second caption must move the active page to 1
    // and fire OnChange once.
    for (const char *naslov : {"&Osoba", "&Liječnik"}) {
        auto *stranica = new TTabSheet(child);
        stranica->SetPageControl(stranice);
        stranica->SetCaption(naslov);
    }
    int changes = 0;
    stranice->OnChange = [&](TObject *) { ++changes; };
    int tabKeys = 0;
    child->KeyPreview = true;
    // Setting the key to 0 claims it. The shift state is compared for equality, so Alt together
    // with another modifier is not taken, and Alt+P and Alt+L pass through unchanged.
    child->OnKeyDown = [&](TObject *, WORD &key, TShiftState shift) {
        if (shift == TShiftState{ssAlt} && key == 'I') {
            ++tabKeys;
            key = 0;
        }
    };
    child->Show();
    napomena->SetFocus();
    testkit::pump();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    testkit::pump();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
    // The same key again, now without a button able to take it: pressed stays at 1 and the main
    // menu opens instead.
    prijava->SetEnabled(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    testkit::pump();
    EXPECT_EQ(pressed, 1);
    QWidget *popup = QApplication::activePopupWidget();
    EXPECT_NE(popup, nullptr) << "a disabled button leaves the key to the menu";
    // An open popup takes the keyboard, so it has to go before the next key is sent. EXPECT_NE
    // does not stop the test, hence the check for null.
    if (popup)
        popup->close();
    testkit::pump();
    napomena->SetFocus();
    testkit::pump();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    testkit::pump();
    EXPECT_EQ(tabKeys, 1) << "the form's key-down, once";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    testkit::pump();
    EXPECT_EQ(stranice->ActivePageIndex(), 1);
    EXPECT_EQ(changes, 1) << "chosen as a click chooses it";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";

    prijava->SetEnabled(true);
    // The child's widget sits inside the frame that Qt's MDI area puts round it. The walk up the
    // parents ends at that frame, or at null, which the assertion catches before a key is sent to
    // it.
    QWidget *sub = widgetOf(child);
    while (sub && !qobject_cast<QMdiSubWindow *>(sub))
        sub = sub->parentWidget();
    ASSERT_NE(sub, nullptr);
    QTest::keyClick(sub, Qt::Key_P, Qt::AltModifier);
    testkit::pump();
    EXPECT_EQ(pressed, 2) << "the window's button, from its frame";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
    EXPECT_EQ(menuChosen, 0);
}

TEST_F(DeskTest, DialogsSpeakTheDesksLanguage)
{
    const struct {
        TDeskLanguage language;
        const char *confirm, *yes, *help;
    } cases[] = {
        {dlEnglish, "Confirm", "&Yes", "The help file \"%s\" cannot be found."},
        {dlLatin, "Potvrda", "&Da", "Datoteka pomoći \"%s\" nije pronađena."},
        {dlCyrillic, "Потврда", "&Да", "Датотека помоћи \"%s\" није пронађена."},
    };
    // The script is built anew in each round, so request 0 is the box shown in the current
    // language.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.confirm);
        SetDeskLanguage(c.language);
        testkit::DialogScript script;
        script.answer(mrYes);
        MessageDlg("Brisati slog?", mtConfirmation, {mbYes, mbNo});
        EXPECT_EQ(script.requests().at(0).caption, String(c.confirm));
        EXPECT_EQ(DeskText("&Yes"), String(c.yes));
        EXPECT_EQ(DeskText("The help file \"%s\" cannot be found."), String(c.help));
        // Qt's own dialogs through the system's catalogue
        const QString open = QCoreApplication::translate("QFileDialog", "&Open");
        // Compares two truths: the text must stay untranslated in English and must differ in the
        // other two languages. The exact wording is left to Qt's catalogue.
        EXPECT_EQ(open == "&Open", c.language == dlEnglish) << open.toStdString();
        if (c.language == dlCyrillic) {
            // Text already in Cyrillic passes through the conversion unchanged. A catalogue text
            // left in Latin letters, such as "&Otvori", would come out as "&Отвори" and fail the
            // comparison.
            EXPECT_EQ(open, toQString(ToCyrillic(fromQString(open)))) << "in Cyrillic letters";
        }
    }
}

// A timer's message over an open question: the newer box stays in front and the two do not take
// the activation from each other.
TEST_F(DeskTest, ANestedMessageBoxStaysInFrontOfTheOneBelow)
{
    auto *form = Construct<TForm>(Application);
    form->Show();
    testkit::pump();
    int activations = 0;
    QWidget *inner = nullptr;
    // The first message below blocks, so the rest runs from timers inside its loop. After 50 ms
    // this one opens the second box; 300 ms later its watch timer counts activations for another
    // 300 ms, then closes the inner box, which lets the outer one be closed too.
    TTimer later(nullptr);
    later.SetInterval(50);
    later.OnTimer = [&](TObject *) {
        // The timer repeats, and the box opened below runs its own event loop. Left enabled, the
        // timer would fire again after 50 ms and stack up further boxes.
        later.SetEnabled(false);
        // Must be read before the second box opens, because from then on the active modal widget
        // is the inner one.
        QWidget *outer = QApplication::activeModalWidget();
        TTimer watch(nullptr);
        watch.SetInterval(300);
        watch.OnTimer = [&](TObject *) {
            watch.SetEnabled(false);
            inner = QApplication::activeModalWidget();
            ActivationCounter counter(outer);
            testkit::pump(300);
            activations = counter.count;
            EXPECT_EQ(QApplication::activeModalWidget(), inner);
            inner->close();
        };
        watch.SetEnabled(true);
        MessageDlg("Konekcija sa bazom je prekinuta.", mtError, {mbOK});
        outer->close();
    };
    later.SetEnabled(true);
    MessageDlg("Želite li prekinuti unos?", mtWarning, {mbYes, mbNo});
    // Still null if the timers did not run, in which case the activation count of 0 would prove
    // nothing.
    ASSERT_NE(inner, nullptr);
    EXPECT_LE(activations, 1) << "the box below comes forward again and again";
}

// Digraphs become one letter in lower, title and upper case: "dž" gives "џ", "Lj" gives "Љ", "NJ"
// gives "Њ". Placeholders, tags and entities keep their Latin letters, so the "b" of "<b>" stays
// while "fajl" is converted, and Q and W have no counterpart.
TEST_F(DeskTest, SerbianLatinLettersBecomeCyrillicOnesAndMarkupStays)
{
    const struct {
        const char *latin, *cyrillic;
    } cases[] = {
        {"Ljubljana NJEGOŠ džep Đurđevdan", "Љубљана ЊЕГОШ џеп Ђурђевдан"},
        {"&Otvori %1 <b>fajl</b> &amp; 100%", "&Отвори %1 <b>фајл</b> &amp; 100%"},
        {"Čćšž Q-W", "Чћшж Q-W"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToCyrillic(c.latin), String(c.cyrillic)) << c.latin;
}

TEST_F(DeskTest, AFileDialogStartsInTheMappedFolderOfAWindowsPath)
{
    testkit::DialogScript script;
    script.cancel();
    TOpenDialog dialog(nullptr);
    dialog.InitialDir = "d:\\imports";
    dialog.FileName = "c:\\TEMP\\uplate.ras";
    EXPECT_FALSE(dialog.Execute());
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].folder, DataFolder() + "/imports");
    EXPECT_EQ(script.requests()[0].value, DataFolder() + "/temp/uplate.ras");
}

TEST_F(DeskTest, FontsTheMachineLacksTakeATextFontOfTheSameLetters)
{
    for (const char *name : {"Impact", "Arial", "MS Sans Serif", "Arial CE", "Courier New"}) {
        TFont font;
        font.SetName(name);
        // QFontInfo reports the font really used, whereas the QFont would only repeat the name
        // that was asked for.
        const QString family = QFontInfo(toQFont(font)).family();
        EXPECT_TRUE(family.startsWith("Liberation") || family.startsWith("DejaVu"))
            << name << ": " << family.toStdString();
    }
}

}  // namespace
