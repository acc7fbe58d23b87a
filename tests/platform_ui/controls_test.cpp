// Controls: the Align pass, which property changes fire which events, speed-button groups,
// page controls, radio groups, menus with Tags, and the screenshots of a composed form.
#include "platform/ui/std_controls_p.h"
#include "platform/ui/menus_p.h"
#include "platform/ui/control_p.h"
#include "platform/testkit/uiapp.h"
#include "platform/core/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QAction>
#include <QImage>
#include <QPaintEvent>
#include <QPalette>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QRadioButton>
#include <QWidget>

namespace {

// Gives each test a form of its own with a client area of 400 by 300, on which the expected
// rectangles are based. Tests build their controls with make(), change them through properties or
// through testkit input, and then check the control, its events or the Qt widget under it.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object has to exist before the form, because Qt cannot create widgets
        // without one.
        testkit::uiApplication();
        form = Construct<TForm>(Application);
        form->SetBounds(0, 0, 408, 327);  // client 400 x 300
    }
    void TearDown() override
    {
        // Deletes the first form until the screen lists none, which also takes care of forms a
        // test may have added to the fixture's own.
        while (Screen->FormCount() > 0)
            delete Screen->Forms(0);
        testkit::pump();
    }
    // The form is handed to every constructor, while the parent may be any container on it. The
    // bounds are therefore relative to that parent, not to the form.
    template <typename T>
    T *make(TWinControl *parent, int left, int top, int width, int height)
    {
        auto *c = new T(form);
        c->SetParent(parent);
        c->SetBounds(left, top, width, height);
        return c;
    }
    TForm *form = nullptr;
};

TEST_F(ControlsTest, AlignPassPlacesTopBottomLeftRightThenClient)
{
    // The panels are created in a mixed order on purpose: top2 comes before top1 and is also
    // aligned first, so a pass that went by creation or by call order would stack them the wrong
    // way round.
    auto *bottom = make<TPanel>(form, 0, 0, 10, 30);
    auto *top2 = make<TPanel>(form, 0, 50, 10, 20);
    auto *top1 = make<TPanel>(form, 0, 0, 10, 40);
    auto *left = make<TPanel>(form, 0, 0, 60, 10);
    auto *client = make<TPanel>(form, 0, 0, 10, 10);
    bottom->SetAlign(alBottom);
    top2->SetAlign(alTop);
    top1->SetAlign(alTop);
    left->SetAlign(alLeft);
    client->SetAlign(alClient);
    EXPECT_EQ(top1->BoundsRect(), Rect(0, 0, 400, 40));  // lower Top first
    EXPECT_EQ(top2->BoundsRect(), Rect(0, 40, 400, 60));
    // The rectangles give left, top, right and bottom. The two top panels use 40 + 20 = 60 rows
    // and the bottom one starts at 300 - 30 = 270, which leaves rows 60 to 270 for the left panel
    // and the client panel.
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 270, 400, 300));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 60, 60, 270));
    EXPECT_EQ(client->BoundsRect(), Rect(60, 60, 400, 270));

    // A hidden control gives its room back; a resized form aligns again.
    top2->SetVisible(false);
    // The hidden panel was 20 high, so the client's top moves from 60 to 40.
    EXPECT_EQ(client->BoundsRect(), Rect(60, 40, 400, 270));
    // The frame takes 8 of the width: 508 gives a client area of 500, and the left panel's 60
    // leave 440.
    form->SetWidth(508);
    EXPECT_EQ(client->Width(), 440);
    // Children of a panel with a bevel stay inside the bevel.
    auto *inner = make<TPanel>(client, 0, 0, 10, 10);
    inner->SetAlign(alClient);
    // The client panel is now 440 by 230, and the bevel takes one pixel on each side.
    EXPECT_EQ(inner->BoundsRect(), Rect(1, 1, 439, 229));
}

TEST_F(ControlsTest, PropertyChangesFireThePlatformsEvents)
{
    auto *edit = make<TEdit>(form, 0, 0, 100, 21);
    auto *combo = make<TComboBox>(form, 0, 30, 100, 21);
    auto *check = make<TCheckBox>(form, 0, 60, 100, 17);
    auto *radio1 = make<TRadioButton>(form, 0, 80, 100, 17);
    auto *radio2 = make<TRadioButton>(form, 0, 100, 100, 17);
    int editChanges = 0, comboChanges = 0, checkClicks = 0, radioClicks = 0;
    edit->OnChange = [&](TObject *) { ++editChanges; };
    combo->OnChange = [&](TObject *) { ++comboChanges; };
    check->OnClick = [&](TObject *) { ++checkClicks; };
    radio1->OnClick = [&](TObject *) { ++radioClicks; };
    radio2->OnClick = [&](TObject *) { ++radioClicks; };

    edit->SetText("abc");
    edit->SetText("abc");  // unchanged text: no event
    EXPECT_EQ(editChanges, 1);
    combo->Items()->Add("DA");
    combo->Items()->Add("NE");
    EXPECT_EQ(combo->ItemIndex(), -1) << "adding items chooses none";
    EXPECT_EQ(combo->Text(), String());
    auto *list = make<TComboBox>(form, 0, 130, 100, 21);
    list->SetStyle(csDropDownList);
    list->Items()->Add("DA");
    EXPECT_EQ(list->ItemIndex(), -1) << "nor in a list without an edit";
    // Choosing an item from code changes the combo's text but does not fire OnChange, whereas
    // setting the text of an edit does.
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), String("NE"));
    EXPECT_EQ(comboChanges, 0);
    // A check box clicks when code really changes its state; setting the same state again is
    // silent.
    check->SetChecked(true);
    check->SetChecked(true);
    EXPECT_EQ(checkClicks, 1);
    // Two clicks are expected in all, one for each button that becomes checked. Neither the button
    // that loses the choice to the other nor the one cleared by code fires.
    radio1->SetChecked(true);
    radio2->SetChecked(true);
    EXPECT_FALSE(radio1->Checked());
    radio2->SetChecked(false);
    EXPECT_EQ(radioClicks, 2);
}

TEST_F(ControlsTest, UsersClicksGoThroughTheOverridableHooks)
{
    // A check box that refuses the user's change (as a read-only data-aware one does).
    class TLockedCheck : public TCheckBox {
    public:
        using TCheckBox::TCheckBox;
        bool locked = true;
        // A user's click has to pass through Toggle for this override to be able to stop it.
        void Toggle() override
        {
            if (!locked)
                TCheckBox::Toggle();
        }
    };
    class TLockedGroup : public TRadioGroup {
    public:
        using TRadioGroup::TRadioGroup;
        bool CanModify() override { return false; }
    };
    auto *check = make<TLockedCheck>(form, 0, 0, 100, 17);
    auto *group = make<TLockedGroup>(form, 0, 30, 200, 80);
    group->Items()->Add("DA");
    group->Items()->Add("NE");
    // The group refuses changes by the user only; code can still choose an item, and the checks at
    // the end rely on that.
    group->SetItemIndex(0);
    int clicks = 0;
    check->OnClick = [&](TObject *) { ++clicks; };
    form->Show();
    testkit::pump();
    // Clicking the Qt widget takes the user's path. Qt flips its own box on a click, so a refusal
    // only holds if the control's state stays what it was.
    checkBoxOf(check)->click();
    EXPECT_FALSE(check->Checked());
    check->locked = false;
    checkBoxOf(check)->click();
    EXPECT_TRUE(check->Checked());
    // The refused click must not have fired OnClick, so only the second one counts.
    EXPECT_EQ(clicks, 1);
    // Qt lists children in the order they were added, so index 1 is the button of "NE".
    const auto buttons = widgetOf(group)->findChildren<QRadioButton *>();
    buttons[1]->click();
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_TRUE(buttons[0]->isChecked()) << "the refused choice is undone";
}

// MaxLength limits what the clerk types, not the text the program sets: a longer one is shown
// whole, and typing adds to it only once it is shorter than the limit again.
TEST_F(ControlsTest, EditLimitsTypingCaseAndPassword)
{
    auto *edit = make<TEdit>(form, 0, 0, 100, 21);
    edit->SetMaxLength(5);
    edit->SetCharCase(ecUpperCase);
    // These are nine characters against a limit of five, and they have to arrive whole, in upper
    // case also for the letters outside ASCII.
    edit->SetText("čćžšđ abc");
    EXPECT_EQ(edit->Text(), String("ČĆŽŠĐ ABC"));
    form->Show();
    testkit::pump();
    edit->SetFocus();
    // Puts the caret behind the text with nothing selected, so that a typed letter would be added
    // and not replace a selection.
    lineEditOf(edit)->end(false);
    testkit::typeText("x");
    EXPECT_EQ(edit->Text(), String("ČĆŽŠĐ ABC")) << "nothing is typed past the limit";
    // Five deletions take the nine characters to four, one below the limit. Of the "xyz" typed
    // next only the first letter fits.
    for (int i = 0; i < 5; ++i)
        testkit::pressKey(VK_BACK);
    EXPECT_EQ(edit->Text(), String("ČĆŽŠ"));
    testkit::typeText("xyz");
    EXPECT_EQ(edit->Text(), String("ČĆŽŠX"));
    edit->SetText("");
    testkit::typeText("abcdefg");
    EXPECT_EQ(edit->Text(), String("ABCDE"));
    // The limit falls below the five characters already there, which must neither be cut from the
    // text nor from the stars counted further down.
    edit->SetMaxLength(3);
    EXPECT_EQ(edit->Text(), String("ABCDE")) << "a lower limit cuts nothing shown";
    edit->SetPasswordChar(u'*');
    EXPECT_EQ(lineEditOf(edit)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(lineEditOf(edit)->displayText(), QString("*****")) << "a star for each character";
}

// A disabled control looks disabled whatever font colour it was given.
TEST_F(ControlsTest, DisabledControlsLookDisabled)
{
    auto *button = make<TButton>(form, 0, 0, 88, 28);
    auto *edit = make<TEdit>(form, 0, 40, 100, 21);
    auto *label = make<TLabel>(form, 0, 80, 0, 0);
    for (TControl *control : std::initializer_list<TControl *>{button, edit, label}) {
        // An explicit colour is set first, because it must not carry over into the disabled
        // colours of the palette.
        control->Font()->SetColor(clWindowText);
        control->SetEnabled(false);
        // Qt keeps separate colours for the disabled and the active state. They must differ in
        // every role that may draw the text, whichever of them the control uses.
        const QPalette palette = widgetOf(control)->palette();
        for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            EXPECT_NE(palette.color(QPalette::Disabled, role), palette.color(QPalette::Active, role))
                << control->ClassName().toUtf8() << " " << int(role);
    }
}

// The greyed caption of a disabled button stands out from its face, as the platform greys it:
// a pick button's "..." is no blank.
TEST_F(ControlsTest, ADisabledSpeedButtonShowsItsCaptionGreyed)
{
    auto *pick = make<TSpeedButton>(form, 10, 10, 22, 21);
    pick->SetCaption("...");
    // The second button differs only in having no caption, so a difference between the two
    // pictures must come from the dots.
    auto *blank = make<TSpeedButton>(form, 40, 10, 22, 21);
    form->Show();
    for (TSpeedButton *b : {pick, blank})
        b->SetEnabled(false);
    testkit::pump();
    const QImage a = widgetOf(pick)->grab().toImage(), b = widgetOf(blank)->grab().toImage();
    // Keeps the largest difference in grey between two matching pixels, on a scale of 0 to 255.
    // One clearly visible pixel is enough, so the result does not depend on the shape of the
    // glyphs.
    int contrast = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            contrast = std::max(contrast, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
    EXPECT_GE(contrast, 50);
}

// A group box takes its parent's colour, and shows a colour of its own over its whole area.
TEST_F(ControlsTest, AGroupBoxShowsItsColour)
{
    auto *panel = make<TPanel>(form, 0, 0, 400, 300);
    panel->SetColor(clWindow);
    auto *group = make<TGroupBox>(panel, 10, 10, 200, 100);
    group->SetCaption("Ukupno");
    form->Show();
    testkit::pump();
    // The group box was given no colour yet, so this one comes from the panel.
    EXPECT_EQ(group->Color(), clWindow);
    group->SetColor(RGB(255, 225, 225));
    testkit::pump();
    // as the window shows it (a grab of the box alone would fill it anyway); the style shades the
    // frame's inside a little
    const QColor inside = widgetOf(form)->grab().toImage().pixelColor(110, 70);
    // The box covers 10 to 210 across and 10 to 110 down, so the pixel at 110, 70 lies well inside
    // the frame and below the caption. The tolerance of 12 is the sum over the three channels.
    EXPECT_LE(std::abs(inside.red() - 255) + std::abs(inside.green() - 225) + std::abs(inside.blue() - 225), 12)
        << inside.name().toStdString();
}

TEST_F(ControlsTest, APanelWithoutFullRepaintRepaintsWhatAResizeUncoversAndItsFrame)
{
    // what the panel is asked to paint
    struct PaintLog : QObject {
        QRegion painted;
        // Adds up the regions of all paint events. Returning false lets each event go on to the
        // panel, which therefore paints as usual.
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    };
    form->Show();
    for (const bool full : {true, false}) {
        auto *panel = make<TPanel>(form, 10, 10, 100, 40);  // a raised bevel one pixel wide
        panel->SetFullRepaint(full);
        testkit::pump();
        PaintLog log;
        // The filter goes in only after the events of the first showing were pumped, so that the
        // full first painting is not counted.
        widgetOf(panel)->installEventFilter(&log);
        panel->SetBounds(10, 10, 150, 40);
        testkit::pumpUntil([&] { return log.painted.contains(QPoint(120, 20)); });
        // The points are relative to the panel. It grows from 100 to 150 wide, so x = 120 is newly
        // uncovered, and x = 99 held the old right bevel, which would stay behind as a line if it
        // were not painted over.
        EXPECT_TRUE(log.painted.contains(QPoint(120, 20))) << "uncovered, full " << full;
        EXPECT_TRUE(log.painted.contains(QPoint(99, 20))) << "the old right edge, full " << full;
        EXPECT_TRUE(log.painted.contains(QPoint(50, 39))) << "the bottom edge, full " << full;
        // The point in the middle is neither uncovered nor part of the frame, so it is the one
        // that tells the two settings apart.
        EXPECT_EQ(log.painted.contains(QPoint(50, 20)), full) << "inside";
        delete panel;
    }
}

TEST_F(ControlsTest, SpeedButtonGroupsAndClicks)
{
    auto *a = new TSpeedButton(form);
    auto *b = new TSpeedButton(form);
    for (TSpeedButton *s : {a, b}) {
        s->SetParent(form);
        // The shared group index is what makes the two buttons exclude each other.
        s->SetGroupIndex(1);
    }
    int clicks = 0;
    a->OnClick = [&](TObject *) { ++clicks; };
    a->SetDown(true);
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(clicks, 0) << "setting Down does not click";
    b->SetDown(true);
    EXPECT_FALSE(a->Down());
    // Clearing the button that is down would leave the group without one, so the call has no
    // effect until AllowAllUp is set.
    b->SetDown(false);
    EXPECT_TRUE(b->Down()) << "the down button of a group without AllowAllUp stays down";
    b->SetAllowAllUp(true);
    b->SetDown(false);
    EXPECT_FALSE(b->Down());

    a->SetEnabled(false);
    // The count goes from 0 to 1: the earlier SetDown calls fired nothing, and Click runs the
    // handler although the button is disabled.
    a->Click();
    EXPECT_EQ(clicks, 1) << "code clicks a disabled speed button";
    EXPECT_FALSE(a->IsWindowed());
    // The control has no window of its own in the platform's sense, but a Qt widget stands behind
    // it, and that one must not take the focus either.
    EXPECT_EQ(widgetOf(a)->focusPolicy(), Qt::NoFocus);
}

TEST_F(ControlsTest, PageControlFiresOnChangeOnlyForTheUser)
{
    auto *pages = make<TPageControl>(form, 0, 0, 300, 200);
    auto *one = new TTabSheet(form);
    one->SetPageControl(pages);
    one->SetCaption("Osnovni");
    auto *two = new TTabSheet(form);
    two->SetPageControl(pages);
    two->SetCaption("Dodatni");
    two->SetEnabled(false);
    auto *edit = make<TEdit>(two, 8, 8, 100, 21);
    int changes = 0;
    pages->OnChange = [&](TObject *) { ++changes; };
    form->Show();
    testkit::pump();

    EXPECT_FALSE(edit->CanFocus()) << "a control on a page that is not shown";
    // Selecting from code ignores that the page is disabled and stays silent, so the count is
    // still 0.
    pages->SetActivePage(two);
    EXPECT_EQ(pages->ActivePage(), two) << "a disabled page can be selected";
    EXPECT_EQ(changes, 0);
    bool allow = false;
    // The handler answers through its reference parameter and captures allow by reference, so
    // changing the variable later changes the answer.
    pages->OnChanging = [&](TObject *, bool &a) { a = allow; };
    // SelectNextPage counts as a choice by the user: OnChanging may refuse it, and when it goes
    // through OnChange fires.
    pages->SelectNextPage(true);
    EXPECT_EQ(pages->ActivePage(), two);
    allow = true;
    // Going forward from the last page wraps round to the first.
    pages->SelectNextPage(true);
    EXPECT_EQ(pages->ActivePage(), one);
    EXPECT_EQ(changes, 1);
    // The page is enabled again before its tab is clicked, since so far it was reached only by
    // code.
    two->SetEnabled(true);
    testkit::clickTab(pages, 1);  // as the clerk clicks its tab
    EXPECT_EQ(pages->ActivePage(), two);
    EXPECT_EQ(changes, 2);
}

// A page shown from code while the focus is on the page going out of sight: the focused control
// is left (its OnExit runs) and the focus rests on the page control, entering no control of the
// page shown; a focus elsewhere stays where it is.
TEST_F(ControlsTest, APageShownFromCodeEntersNoControlOfIt)
{
    auto *outside = make<TEdit>(form, 0, 0, 100, 21);
    auto *pages = make<TPageControl>(form, 0, 30, 300, 200);
    auto *one = new TTabSheet(form);
    one->SetPageControl(pages);
    auto *two = new TTabSheet(form);
    two->SetPageControl(pages);
    auto *first = make<TEdit>(one, 8, 8, 100, 21);
    auto *second = make<TEdit>(two, 8, 8, 100, 21);
    int exits = 0, enters = 0;
    // The two counters tell leaving from entering: the old edit must be left exactly once, and the
    // edit on the new page must never be entered, not even for a moment.
    first->OnExit = [&](TObject *) { ++exits; };
    second->OnEnter = [&](TObject *) { ++enters; };
    form->Show();
    first->SetFocus();
    testkit::pump();

    pages->SetActivePage(two);
    testkit::pump();
    EXPECT_EQ(form->ActiveControl(), pages);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(enters, 0);

    // With the focus outside the pages, the next switch has nothing to move, and the active
    // control must stay the same.
    outside->SetFocus();
    testkit::pump();
    pages->SetActivePage(one);
    testkit::pump();
    EXPECT_EQ(form->ActiveControl(), outside);
}

TEST_F(ControlsTest, AFocusedTabControlTakesTheArrowKeys)
{
    auto *strip = make<TTabControl>(form, 0, 0, 300, 200);
    for (const char *tab : {"Izvještaj", "Format", "Bandovi"})
        strip->Tabs()->Add(tab);
    // The starting tab is set before the handler is attached, so only the key press can be
    // counted.
    strip->SetTabIndex(0);
    int changes = 0;
    strip->OnChange = [&](TObject *) { ++changes; };
    form->Show();
    strip->SetFocus();
    testkit::pump();
    testkit::pressKey(VK_RIGHT);
    EXPECT_EQ(strip->TabIndex(), 1);
    // An arrow key is a choice by the user, so OnChange fires, and the strip itself keeps the
    // focus.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Screen->ActiveControl(), strip);
}

// A tab clicked is chosen as the user chooses it: the strip's, not that of the page control it
// holds (as the report designer's strip holds its pages).
TEST_F(ControlsTest, AClickedTabIsChosenAsTheUserChoosesIt)
{
    auto *strip = make<TTabControl>(form, 0, 0, 300, 200);
    for (const char *tab : {"Izvještaj", "Format", "Bandovi"})
        strip->Tabs()->Add(tab);
    // The page control lies inside the strip and has tabs of its own, so a click could be credited
    // to the wrong one of the two. Each click below is therefore checked on both.
    auto *pages = make<TPageControl>(strip, 0, 0, 280, 150);
    auto *one = new TTabSheet(form);
    one->SetPageControl(pages);
    auto *two = new TTabSheet(form);
    two->SetPageControl(pages);
    int stripChanges = 0, pageChanges = 0;
    strip->OnChange = [&](TObject *) { ++stripChanges; };
    pages->OnChange = [&](TObject *) { ++pageChanges; };
    form->Show();
    testkit::pump();

    testkit::clickTab(strip, 2);
    EXPECT_EQ(strip->TabIndex(), 2);
    EXPECT_EQ(stripChanges, 1);
    EXPECT_EQ(pages->ActivePage(), one);
    testkit::clickTab(pages, 1);
    EXPECT_EQ(pages->ActivePage(), two);
    EXPECT_EQ(pageChanges, 1);
    EXPECT_EQ(strip->TabIndex(), 2);
}

// An arrow chooses the item it lands on, also the only one, which it cannot move from: the clerk
// chooses an entry of a one-entry list at the keyboard (a single or a multiple choice) and the
// list clicks, as under Windows. Ctrl moves the cursor alone.
TEST_F(ControlsTest, AnArrowChoosesTheOnlyItemOfAList)
{
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multiple choice" : "single choice");
        auto *list = make<TListBox>(form, 0, 0, 100, 100);
        list->SetMultiSelect(multi);
        list->Items()->Add("Bihać");
        int clicks = 0;
        list->OnClick = [&](TObject *) { ++clicks; };
        form->Show();
        list->SetFocus();
        testkit::pump();
        // Ctrl and the arrow leave the item unselected, so the plain arrow that follows has
        // something to choose.
        testkit::pressKey(VK_DOWN, {ssCtrl});
        EXPECT_FALSE(list->Selected(0));
        testkit::pressKey(VK_DOWN);
        EXPECT_TRUE(list->Selected(0));
        EXPECT_EQ(list->ItemIndex(), 0);
        EXPECT_EQ(clicks, 1);
        // The list is removed so that the second round starts with a new one and no focus or
        // choice is carried over.
        delete list;
    }
}

// A list of one choice whose chosen item is deleted has none chosen, and does not click, as under
// Windows: a window that deletes the chosen entries in turn deletes that one alone. An item
// deleted before the chosen one leaves the choice where it was.
TEST_F(ControlsTest, ADeletedChoiceLeavesAListWithoutOne)
{
    auto *list = make<TListBox>(form, 0, 0, 100, 100);
    for (const char *grad : {"Bihać", "Mostar", "Tuzla", "Žepče"})
        list->Items()->Add(grad);
    int clicks = 0;
    list->OnClick = [&](TObject *) { ++clicks; };
    form->Show();
    list->SetItemIndex(2);
    // The chosen item "Tuzla" moves from index 2 to 1 when the one before it goes, and the index
    // has to follow it.
    list->Items()->Delete(0);
    EXPECT_EQ(list->ItemIndex(), 1);
    // Now the chosen item itself goes. "Žepče" moves into its place at index 1 and must not
    // inherit the choice, which is why every remaining item is checked as well.
    list->Items()->Delete(1);
    EXPECT_EQ(list->ItemIndex(), -1);
    for (int i = 0; i < list->Items()->Count(); ++i)
        EXPECT_FALSE(list->Selected(i)) << i;
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, SortedListsKeepAlphabeticalOrderWithObjects)
{
    auto *list = make<TListBox>(form, 0, 0, 100, 100);
    TObject marker;
    // The object is attached to the item that sorts last. It is added at index 0 and must still
    // belong to its text at index 3.
    list->Items()->AddObject("Žepče", &marker);
    list->Items()->Add("Bihać");
    // Sorting is switched on with items already present, so it has to reorder those and also place
    // the ones added later.
    list->SetSorted(true);
    list->Items()->Add("čapljina");
    list->Items()->Add("Mostar");
    // The order follows the alphabet and not character codes or case: by code "č" would come after
    // "M".
    EXPECT_EQ(list->Items()->Text(), String("Bihać\r\nčapljina\r\nMostar\r\nŽepče\r\n"));
    EXPECT_EQ(list->Items()->Objects(3), &marker);
    int clicks = 0;
    list->OnClick = [&](TObject *) { ++clicks; };
    list->SetItemIndex(2);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(clicks, 0) << "setting ItemIndex fires nothing";
}

TEST_F(ControlsTest, AMemoKeepsItsEmptyLines)
{
    auto *memo = make<TMemo>(form, 0, 0, 100, 100);
    // The last line is empty too. It has to count as a line, which a count of the non-empty text
    // after the last break would miss.
    for (const char *line : {"Tabela :A", "", "Polje :B", ""})
        memo->Lines()->Add(line);
    ASSERT_EQ(memo->Lines()->Count(), 4);
    EXPECT_EQ(memo->Lines()->Strings(1), "");
    EXPECT_EQ(memo->Lines()->Strings(2), "Polje :B");
    // The new line must go after the trailing empty one and not fill it, so index 3 stays empty
    // and the count becomes 5.
    memo->Lines()->Add("Kraj");
    EXPECT_EQ(memo->Lines()->Count(), 5);
    EXPECT_EQ(memo->Lines()->Strings(3), "");
    memo->Lines()->Clear();
    // An empty memo and a memo with one empty line hold the same visible text, yet adding "" must
    // give a count of 1.
    memo->Lines()->Add("");
    EXPECT_EQ(memo->Lines()->Count(), 1);
}

TEST_F(ControlsTest, AMemosCaretCountsLineBreaksAsInItsText)
{
    auto *memo = make<TMemo>(form, 0, 0, 100, 60);
    // Forty lines are far more than a memo 60 pixels high can show, so the caret at the end forces
    // it to scroll.
    for (int i = 0; i < 40; ++i)
        memo->Lines()->Add("red " + IntToStr(i));
    form->Show();
    memo->SetSelStart(memo->Text().Length());
    testkit::pump();
    auto *edit = static_cast<QPlainTextEdit *>(widgetOf(memo));
    EXPECT_GT(edit->verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo->SelStart(), memo->Text().Length());

    // "red 0" CR LF, then "red 1": the second line starts at 7; inside a CR LF is the line's end.
    const struct {
        // set is the position given to SelStart, qt the position expected in the Qt document, and
        // read what SelStart returns. Qt counts a line break as one character and the memo's text
        // counts two, so each line before the caret adds one: 7 becomes 6 and reads back as 7. A
        // position of 6, between CR and LF, falls back to 5, and negative ones become 0.
        int set, qt, read;
    } cases[] = {{7, 6, 7}, {6, 5, 5}, {9, 8, 9}, {-3, 0, 0}, {0, 0, 0}};
    for (const auto &c : cases) {
        memo->SetSelStart(c.set);
        EXPECT_EQ(edit->textCursor().position(), c.qt) << c.set;
        EXPECT_EQ(memo->SelStart(), c.read) << c.set;
    }
    // The scroll position is checked only after pumping events. The last case put the caret at the
    // start, so the memo must have scrolled back up.
    testkit::pump();
    EXPECT_EQ(edit->verticalScrollBar()->value(), 0) << "the caret's line is shown";
}

TEST_F(ControlsTest, FocusingAListBoxChoosesNothingTheKeysDo)
{
    auto *edit = make<TEdit>(form, 0, 0, 100, 21);
    auto *list = make<TListBox>(form, 0, 30, 100, 100);
    list->Items()->Add("Bihać");
    list->Items()->Add("Mostar");
    int clicks = 0;
    list->OnClick = [&](TObject *) { ++clicks; };
    form->Show();
    // The focus goes to the edit first, so that the list receives it as a real change of focus.
    edit->SetFocus();
    list->SetFocus();
    testkit::pump();
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    testkit::pressKey(VK_DOWN);
    // Only that some item is chosen matters here, not which of the two the first arrow lands on.
    EXPECT_GE(list->ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListDraggedByTheMouseMovesTheItemWhereItIsDropped)
{
    // from and to are rows, offset moves the drop point away from the centre of the row to, and
    // moved is the index where the item ends up. Moving row 0 to row 2 turns A B C D into B C A D.
    // Row 4 does not exist, so a drop there puts the item last, at index 3.
    const struct {
        bool multiSelect;
        int from, to;
        TPoint offset;  // from the drop row's centre
        const char *order;
        int moved;  // -1: nothing
    } cases[] = {
        {false, 0, 2, {}, "B C A D", 2},        {true, 3, 0, {}, "D A B C", 0},
        {false, 1, 4, {}, "A C D B", 3},         // below the last row: to the end
        {false, 1, 2, {0, 300}, "A B C D", -1},  // released outside the list
        {false, 1, 1, {3, 0}, "A B C D", -1},    // a click, not a drag
    };
    for (const auto &c : cases) {
        auto *list = make<TListBox>(form, 0, 0, 100, 120);
        list->SetMultiSelect(c.multiSelect);
        TObject marker;
        for (const char *s : {"A", "B", "C", "D"})
            list->Items()->Add(s);
        // The marker on the dragged item shows that its object moves along with the text.
        list->Items()->SetObjects(c.from, &marker);
        list->SetDragReorder(true);
        int clicks = 0;
        std::vector<std::pair<int, int>> moves;
        list->OnClick = [&](TObject *) { ++clicks; };
        list->OnItemMoved = [&](TObject *sender, int from, int to) {
            EXPECT_EQ(sender, list);
            moves.emplace_back(from, to);
        };
        form->Show();
        testkit::pump();

        const TPoint to = testkit::listRowCentre(list, c.to);
        testkit::drag(list, testkit::listRowCentre(list, c.from), Point(to.X + c.offset.X, to.Y + c.offset.Y));

        String order;
        for (int i = 0; i < list->Items()->Count(); ++i)
            order += (i ? " " : "") + list->Items()->Strings(i);
        EXPECT_EQ(order, c.order) << c.from << " to " << c.to;
        // The press chooses the item and clicks once. Neither the move nor the new index that
        // follows from it may click again.
        EXPECT_EQ(clicks, 1) << "only the press chooses: " << c.from << " to " << c.to;
        if (c.moved < 0) {
            EXPECT_TRUE(moves.empty());
            // Even without a move the press has chosen the row it started on.
            EXPECT_EQ(list->ItemIndex(), c.from);
        } else {
            // OnItemMoved fires once for a drag and reports the final index, not the row under the
            // mouse: the drop on row 4 is reported as 3.
            EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{c.from, c.moved}}));
            EXPECT_EQ(list->ItemIndex(), c.moved);
            EXPECT_EQ(list->Items()->Objects(c.moved), &marker);
        }
        delete list;
    }
}

TEST_F(ControlsTest, RadioGroupItemsAndIndex)
{
    auto *group = make<TRadioGroup>(form, 0, 0, 200, 80);
    group->Items()->Add("Muški");
    group->Items()->Add("Ženski");
    group->SetColumns(2);
    int clicks = 0;
    group->OnClick = [&](TObject *) { ++clicks; };
    group->SetItemIndex(1);
    EXPECT_EQ(group->ItemIndex(), 1);
    // Choosing from code clicks a radio group, while the same call on a list box fires nothing.
    EXPECT_EQ(clicks, 1);
    // There are only two items, so index 5 is out of range and clears the choice.
    group->SetItemIndex(5);
    EXPECT_EQ(group->ItemIndex(), -1);
}

// A radio button excludes the radio buttons of its own parent only: a radio group or a panel of
// radio buttons on the same parent keeps its choice, by code, by click and by arrow key.
TEST_F(ControlsTest, RadioButtonsExcludeOnlyTheirOwnParentsButtons)
{
    auto *own1 = make<TRadioButton>(form, 0, 0, 100, 17);
    auto *own2 = make<TRadioButton>(form, 0, 20, 100, 17);
    auto *group = make<TRadioGroup>(form, 0, 40, 200, 60);
    group->Items()->Add("DA");
    group->Items()->Add("NE");
    auto *panel = make<TPanel>(form, 0, 110, 200, 60);
    auto *inner1 = make<TRadioButton>(panel, 0, 0, 100, 17);
    auto *inner2 = make<TRadioButton>(panel, 0, 20, 100, 17);
    form->Show();
    testkit::pump();

    // Gives each of the three sets a choice of its own. The click on own2 then has to clear own1
    // and leave the other two sets alone.
    group->SetItemIndex(1);
    inner2->SetChecked(true);
    own1->SetChecked(true);
    radioButtonOf(own2)->click();
    // Checks the Qt buttons as well as the group's index, because Qt has its own exclusion among
    // sibling buttons and the two could drift apart. The step text tells which action broke the
    // choice.
    const auto keepsOthers = [&](const char *step) {
        EXPECT_EQ(group->ItemIndex(), 1) << step;
        EXPECT_TRUE(widgetOf(group)->findChildren<QRadioButton *>()[1]->isChecked()) << step;
        EXPECT_TRUE(radioButtonOf(inner2)->isChecked()) << step;
        EXPECT_TRUE(own2->Checked()) << step;
    };
    keepsOthers("by code and by click");
    EXPECT_FALSE(own1->Checked());
    own2->SetFocus();
    testkit::pressKey(VK_DOWN);  // no button of its own lies below
    keepsOthers("by the down arrow");
    testkit::pressKey(VK_UP);
    EXPECT_TRUE(own1->Checked()) << "the up arrow moves to the button above";
    EXPECT_EQ(group->ItemIndex(), 1);
    // Inside the panel the buttons still exclude each other, and the group is not touched by it.
    inner1->SetChecked(true);
    EXPECT_FALSE(inner2->Checked());
    EXPECT_EQ(group->ItemIndex(), 1);

    own2->SetChecked(false);
    EXPECT_FALSE(own2->Checked()) << "a radio button can be cleared by code";
    inner1->SetParent(form);  // a button moved to another parent joins that parent's buttons
    // After the move inner1 and own1 have the same parent, so checking own1 must clear inner1.
    // inner2 stays in the panel and stays cleared.
    inner1->SetChecked(true);
    own1->SetChecked(true);
    EXPECT_FALSE(inner1->Checked());
    EXPECT_FALSE(inner2->Checked());
}

TEST_F(ControlsTest, MenuItemsCarryTagsAndClickTheirHandler)
{
    auto *menu = new TMainMenu(form);
    auto *system = NewItem(menu->Items(), "&Sistem", 0);
    intptr_t clickedTag = -99;
    // One handler serves several items and tells them apart by the Tag of the sender. The starting
    // value -99 belongs to no item, so a handler that did not run would show.
    auto handler = [&](TObject *s) { clickedTag = static_cast<TMenuItem *>(s)->Tag; };
    NewItem(system, "&Kalkulator", 17, handler);
    NewItem(system, "-", -1);
    auto *quit = NewItem(system, "Izlaz", 18, handler);
    form->SetMenu(menu);
    // The menu bar takes 19 rows from the client area, while the form keeps its outer size.
    EXPECT_EQ(form->ClientHeight(), 300 - 19);
    // The caption "-" makes a separator line, and it counts as an item.
    EXPECT_EQ(system->Count(), 3);
    EXPECT_TRUE(system->Items(1)->IsLine());
    // Triggering the Qt action takes the same path as choosing the item, so Tag 18 shows that the
    // right item was the sender.
    actionOf(quit)->trigger();
    EXPECT_EQ(clickedTag, 18);
    quit->SetEnabled(false);
    EXPECT_FALSE(actionOf(quit)->isEnabled());
}

TEST_F(ControlsTest, FontsComeFromTheParentUntilSetAndHintsSplit)
{
    auto *panel = make<TPanel>(form, 0, 0, 200, 100);
    auto *label = make<TLabel>(panel, 8, 8, 0, 0);
    form->Font()->SetName("Arial");
    form->Font()->SetSize(10);
    EXPECT_EQ(label->Font()->Size(), 10);
    EXPECT_TRUE(label->ParentFont());
    // Changing the font the label shows is enough to give it one of its own: it keeps size 10, the
    // value at that moment, and ParentFont turns false.
    label->Font()->SetStyle({fsBold});
    EXPECT_FALSE(label->ParentFont());
    form->Font()->SetSize(12);
    EXPECT_EQ(label->Font()->Size(), 10) << "a font of its own no longer follows the parent";
    // The panel was never given a font, so it still follows the form.
    EXPECT_EQ(panel->Font()->Size(), 12);

    label->SetHint("JMBG|Jedinstveni matični broj građana");
    // The part before the bar is the short hint and the part after it the long one. Without a bar
    // the whole text serves as the long hint.
    EXPECT_EQ(GetShortHint(label->Hint()), String("JMBG"));
    EXPECT_EQ(GetLongHint(label->Hint()), String("Jedinstveni matični broj građana"));
    EXPECT_EQ(GetLongHint("Samo jedan"), String("Samo jedan"));
}

TEST_F(ControlsTest, ScreenshotsOfAComposedForm)
{
    form->SetCaption("Prijava osiguranika");
    // Less the frame of 8 by 27 this leaves a client area of 543 by 407, the size the screenshot
    // must have.
    form->SetBounds(0, 0, 551, 434);
    auto *header = make<TPanel>(form, 0, 0, 10, 41);
    header->SetAlign(alTop);
    header->SetCaption("Osiguranik");
    header->Font()->SetStyle({fsBold});
    // The status bar gets neither bounds nor an Align here; it places itself at the bottom, and
    // the page area below counts on its 19 rows.
    auto *status = new TStatusBar(form);
    status->SetParent(form);
    status->AddPanel()->SetText("OPERATER");
    status->Panels(0)->SetWidth(120);
    status->AddPanel()->SetText("12.12.2026");
    auto *buttons = make<TPanel>(form, 0, 0, 10, 37);
    buttons->SetAlign(alBottom);
    auto *ok = make<TButton>(buttons, 380, 6, 75, 25);
    ok->SetCaption("Prihvati");
    ok->SetDefault(true);
    auto *cancel = make<TButton>(buttons, 460, 6, 75, 25);
    cancel->SetCaption("Poništi");
    auto *pages = make<TPageControl>(form, 0, 0, 10, 10);
    pages->SetAlign(alClient);
    auto *basic = new TTabSheet(form);
    basic->SetPageControl(pages);
    basic->SetCaption("Osnovni podaci");
    auto *more = new TTabSheet(form);
    more->SetPageControl(pages);
    more->SetCaption("Adresa");
    const char *labels[] = {"JMBG", "Prezime", "Ime", "Datum rođenja"};
    // The rows are 30 pixels apart, and each label starts 4 below the top of its edit so that the
    // two texts line up.
    for (int i = 0; i < 4; ++i) {
        auto *label = make<TLabel>(basic, 12, 16 + i * 30, 0, 0);
        label->SetCaption(labels[i]);
        make<TEdit>(basic, 120, 12 + i * 30, 180, 21);
    }
    auto *group = make<TRadioGroup>(basic, 320, 8, 180, 60);
    group->SetCaption("Spol");
    group->Items()->Add("Muški");
    group->Items()->Add("Ženski");
    group->SetItemIndex(0);
    auto *check = make<TCheckBox>(basic, 120, 135, 180, 17);
    check->SetCaption("Nosilac osiguranja");
    auto *bevel = make<TBevel>(basic, 8, 165, 510, 2);
    bevel->SetShape(bsTopLine);
    auto *combo = make<TComboBox>(basic, 120, 180, 180, 21);
    combo->Items()->Add("Aktivan");
    combo->SetItemIndex(0);
    form->Show();
    testkit::pump(50);

    // The header ends at 41, and the button panel and status bar take 37 + 19 from the 407 rows,
    // so the pages end at 351.
    EXPECT_EQ(pages->BoundsRect(), Rect(0, 41, 543, 407 - 37 - 19));
    const std::string file = testkit::screenshot(form, "form_panels_pages");
    // The picture is read back from the file, so the checks cover the saved image. They test its
    // size only; nothing here compares the pixels.
    const QImage shot(QString::fromStdString(file));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 543);
    EXPECT_EQ(shot.height(), 407);
    testkit::screenshot(pages, "page_control");
    // The second page is shown and pumped first, so that the last picture shows "Adresa" and not
    // the page before.
    pages->SetActivePage(more);
    testkit::pump();
    testkit::screenshot(form, "form_second_page");
}

}  // namespace
