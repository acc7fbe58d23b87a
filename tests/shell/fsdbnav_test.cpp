/*
 * Checks TFSDBNavigator from its layout to its effect on a dataset of twenty records. A click on a
 * bound navigator runs BeforeAction, then the action, then OnClick, and the fixture's log keeps
 * the order of the two events. The dataset's state comes back through the data source and enables
 * or disables the buttons. Tests that need data call bind() first; without it the navigator has no
 * source. What is drawn is judged by comparing pictures grabbed from the widgets behind the
 * buttons.
 */
#include "platform/ui/control_p.h"
#include "shell/FSDBNav.h"

#include "platform/dbui/db_navigator.h"

#include "platform/core/errors.h"
#include "platform/core/lists.h"
#include "platform/db/fields.h"
#include "platform/db/memdataset.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"

#include <gtest/gtest.h>

#include <vector>

#include <QImage>
#include <QWidget>

namespace {

// The dataset is a member and the other components belong to the form, so TearDown removes the
// navigator and the source before the data they point to.
class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        CreateComponent(form, Application);
        form->SetBounds(10, 10, 400, 200);
        nav = new TFSDBNavigator(form);
        nav->SetParent(form);
        source = new TDataSource(form);
        data.FieldDefs().Add("ID", ftInteger);
        data.Open();
        // IDs run from 1 to 20 in record order, so the ID of the current record is also its
        // position.
        for (int i = 1; i <= 20; ++i)
            data.AppendRecord({Variant(i)});
        data.First();
        // The log holds the button's number: "before 3" is nbLast, "click 5" is nbDelete.
        nav->BeforeAction = [this](TObject *, TNavigateBtn b) { log.push_back("before " + std::to_string(b)); };
        nav->OnClick = [this](TObject *, TNavigateBtn b) { log.push_back("click " + std::to_string(b)); };
    }
    void TearDown() override { delete form; }

    // Kept out of SetUp so that the layout tests, and the one for an inactive source, can start
    // without data.
    void bind()
    {
        source->SetDataSet(&data);
        nav->SetDataSource(source);
    }

    TForm *form = nullptr;
    TFSDBNavigator *nav = nullptr;
    TDataSource *source = nullptr;
    TMemDataSet data;
    std::vector<std::string> log;
};

TEST_F(NavigatorTest, StartsWithTenCaptionedButtons)
{
    // ten buttons of one width, as wide as "Prethodni" needs (see ButtonsAreAsWideAsTheirCaptions)
    const int width = nav->Buttons(nbFirst)->Width();
    EXPECT_EQ(nav->Width(), 10 * width);
    EXPECT_EQ(nav->Height(), 36);
    EXPECT_EQ(nav->Buttons(nbFirst)->Caption(), String("Prvi"));
    EXPECT_EQ(nav->Buttons(nbRefresh)->Caption(), String("Osvježi"));
    EXPECT_EQ(nav->Buttons(nbDelete)->Hint(), String("Briši slog"));
    EXPECT_TRUE(nav->ConfirmDelete);
    EXPECT_FALSE(nav->FullRepaint()) << "its buttons cover it: a resize repaints what it uncovers";
    EXPECT_EQ(nav->Buttons(nbNext)->Glyph()->Width(), 32);
    nav->SetBounds(0, 0, 480, 44);
    form->Show();
    testkit::screenshot(nav, "fsdbnav");
    // Hiding the glyphs empties the button's picture, so its width falls from 32 to 0.
    nav->SetGlyphsVisible(false);
    EXPECT_EQ(nav->Buttons(nbNext)->Glyph()->Width(), 0);
}

TEST_F(NavigatorTest, OneRowSharesTheWidth)
{
    nav->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    // 401 shared by five buttons is 80 each with one pixel over; the navigator gives the pixel up
    // and becomes 400 wide, so no gap is left at the right.
    nav->SetBounds(0, 0, 401, 36);
    EXPECT_EQ(nav->Width(), 400);
    int x = 0;
    for (TNavigateBtn b : {nbFirst, nbPrior, nbNext, nbLast, nbRefresh}) {
        EXPECT_EQ(nav->Buttons(b)->Left(), x) << b;
        EXPECT_EQ(nav->Buttons(b)->Width(), 80) << b;
        x += 80;
    }
    EXPECT_FALSE(nav->Buttons(nbInsert)->Visible());
    // A hidden button is also placed beyond the right edge, clear of the row.
    EXPECT_GT(nav->Buttons(nbInsert)->Left(), nav->Width());
}

// The dark pixels of a widget's picture within its frame: its glyph and caption.
int ink(QWidget *widget)
{
    const QImage picture = widget->grab().toImage();
    int dark = 0;
    // Starts three pixels in on every side, so the button's frame is not counted as ink.
    for (int y = 3; y < picture.height() - 3; ++y)
        for (int x = 3; x < picture.width() - 3; ++x)
            dark += qGray(picture.pixel(x, y)) < 200;
    return dark;
}

// However narrow a form makes it, a navigator's buttons are as wide as their captions need, in
// every layout: a caption is never cut.
TEST_F(NavigatorTest, ButtonsAreAsWideAsTheirCaptions)
{
    TStringList captions;
    captions.SetText("Prvi\nPrethodni\nNaredni\nZadnji\nNovi liječ.\nBrisanje\nPromjena\nPrihvati\nPoništi\nOsvježi");
    nav->SetCaptions(&captions);
    // Leaves the navigator room to grow well past the 120 it is given below.
    form->SetWidth(900);
    form->Show();
    testkit::pump();
    const struct {
        TButtonLayout layout;
        bool twoRows;
    } cases[] = {{blGlyphTop, false}, {blGlyphBottom, true}, {blGlyphLeft, false}, {blGlyphRight, true}};
    for (const auto &c : cases) {
        nav->SetLayout(c.layout);
        nav->SetTwoRows(c.twoRows);
        // Ten buttons in 120 pixels would have 12 each, too few for any of these captions, so the
        // navigator has to end up wider than asked.
        nav->SetBounds(0, 0, 120, 40);
        for (int i = 0; i < NavButtonCount; ++i) {
            TNavButton *b = nav->Buttons(TNavigateBtn(i));
            EXPECT_LE(b->Left() + b->Width(), nav->Width()) << c.layout << " " << b->Caption();
            // drawn as wide as it is, the button shows as much of its caption as drawn far wider
            const int placed = ink(widgetOf(b));
            b->SetWidth(400);
            EXPECT_GE(placed, ink(widgetOf(b)) * 4 / 5) << c.layout << " " << b->Caption();
            // Lays the buttons out again, undoing the 400 before the next one is measured.
            nav->SetBounds(0, 0, 120, 40);
        }
    }
    nav->SetLayout(blGlyphTop);
    nav->SetTwoRows(false);
    nav->SetBounds(0, 0, 120, 40);
    testkit::screenshot(nav, "fsdbnav_captions");
}

// A navigator filling a panel beside the state picture widens a window too narrow for its
// captions, so no button lies under the picture; in a box of fixed width it leaves the window be.
TEST_F(NavigatorTest, AWindowTooNarrowGrowsToShowEveryButton)
{
    auto *panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetAlign(alTop);
    auto *picture = new TImage(form);
    picture->SetParent(panel);
    picture->SetAlign(alRight);
    picture->SetWidth(64);
    nav->SetParent(panel);
    nav->SetAlign(alClient);
    // The picture takes 64 of the 300, leaving the navigator at most 236 for ten captioned
    // buttons, so the window has to widen.
    form->SetWidth(300);
    form->Show();
    testkit::pump();
    EXPECT_GT(form->Width(), 300);
    EXPECT_LE(nav->Left() + nav->Width(), picture->Left());

    // Without alignment the panel stays 200 wide however wide the form is, so growing the form
    // would gain the navigator nothing.
    panel->SetAlign(alNone);
    panel->SetBounds(0, 0, 200, 44);
    form->SetWidth(250);
    testkit::pump();
    EXPECT_EQ(form->Width(), 250);
}

// Seven buttons split into four and three: an odd number puts the extra one in the upper row.
// Insert, the fifth, opens the lower row at the left edge, one button height down.
TEST_F(NavigatorTest, TwoRowsSplitTheButtons)
{
    nav->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbPost});
    nav->SetTwoRows(true);
    EXPECT_GE(nav->Height(), 36);
    int top = 0, bottom = 0;
    for (TNavigateBtn b : {nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbPost})
        (nav->Buttons(b)->Top() == 0 ? top : bottom)++;
    EXPECT_EQ(top, 4);
    EXPECT_EQ(bottom, 3);
    EXPECT_EQ(nav->Buttons(nbInsert)->Left(), 0);
    EXPECT_EQ(nav->Buttons(nbInsert)->Top(), nav->Buttons(nbFirst)->Height());
}

TEST_F(NavigatorTest, CustomCaptionsAndHints)
{
    // Ten empty lines are ten empty captions. With hints it is different: the empty second line
    // below keeps that button's default hint.
    TStringList captions;
    for (int i = 0; i < NavButtonCount; ++i)
        captions.Add("");
    nav->SetCaptions(&captions);
    for (int i = 0; i < NavButtonCount; ++i)
        EXPECT_EQ(nav->Buttons(TNavigateBtn(i))->Caption(), String()) << i;

    TStringList hints;
    hints.SetText("Prvi član\n\nSljedeći član");
    nav->SetHints(&hints);
    EXPECT_EQ(nav->Buttons(nbFirst)->Hint(), String("Prvi član"));
    EXPECT_EQ(nav->Buttons(nbPrior)->Hint(), String("Prethodni slog"));
    EXPECT_EQ(nav->Buttons(nbNext)->Hint(), String("Sljedeći član"));

    // Captions equal to the built-in ones are not stored, so the list reads back empty while the
    // buttons show the defaults.
    TStringList defaults;
    defaults.SetText("Prvi\nPrethodni\nNaredni\nZadnji\nNovi\nBrisanje\nIzmjene\nPrihvati\nPoništi\nOsvježi");
    nav->SetCaptions(&defaults);
    EXPECT_EQ(nav->Captions()->Count(), 0);
    EXPECT_EQ(nav->Buttons(nbLast)->Caption(), String("Zadnji"));
}

// With no source, or with a closed dataset, a click runs neither BeforeAction nor an action. Each
// of the two clicks adds one line to the log, its OnClick.
TEST_F(NavigatorTest, AnInactiveSourceOnlyFiresOnClick)
{
    nav->BtnClick(nbNext);
    EXPECT_EQ(log, (std::vector<std::string>{"click 2"}));
    bind();
    data.Close();
    nav->BtnClick(nbInsert);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(NavigatorTest, ActionsRunBetweenTheEvents)
{
    bind();
    nav->BtnClick(nbLast);
    EXPECT_EQ(data.FieldByName("ID")->AsInteger(), 20);
    EXPECT_EQ(log, (std::vector<std::string>{"before 3", "click 3"}));
    // Abort() in BeforeAction leaves BtnClick as EAbort. The record stays at 20 and OnClick is
    // skipped, which the log shows by still having two lines.
    nav->BeforeAction = [](TObject *, TNavigateBtn) { Abort(); };
    EXPECT_THROW(nav->BtnClick(nbFirst), EAbort);
    EXPECT_EQ(data.FieldByName("ID")->AsInteger(), 20);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(NavigatorTest, DeletingAsksFirst)
{
    bind();
    testkit::DialogScript dialogs;
    // Answers are taken in order: the first delete is cancelled, the second confirmed. OnClick
    // fires after the cancelled one as well, though nothing was deleted.
    dialogs.answer(mrCancel).answer(mrOk);
    nav->BtnClick(nbDelete);
    EXPECT_EQ(data.RecordCount(), 20);
    EXPECT_EQ(log.back(), "click 5");
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, String("Jeste li sigurni da želite obrisati slog?"));
    nav->BtnClick(nbDelete);
    EXPECT_EQ(data.RecordCount(), 19);
}

TEST_F(NavigatorTest, ButtonsFollowTheDataSet)
{
    bind();
    auto enabled = [this](TNavigateBtn b) { return nav->Buttons(b)->Enabled(); };
    EXPECT_FALSE(enabled(nbFirst));
    EXPECT_TRUE(enabled(nbNext));
    EXPECT_TRUE(enabled(nbEdit));
    EXPECT_FALSE(enabled(nbPost));
    // Nothing is called on the navigator here; the change of state alone has to reach its buttons.
    data.Edit();
    EXPECT_FALSE(enabled(nbEdit));
    EXPECT_TRUE(enabled(nbPost));
    EXPECT_TRUE(enabled(nbCancel));
    data.Cancel();

    TMemDataSet empty;
    empty.FieldDefs().Add("ID", ftInteger);
    empty.Open();
    source->SetDataSet(&empty);
    for (TNavigateBtn b : {nbDelete, nbFirst, nbPrior, nbNext, nbLast})
        EXPECT_FALSE(enabled(b)) << b;
    EXPECT_TRUE(enabled(nbInsert));
    // Besides checking a source without data, this detaches the local dataset before it goes out
    // of scope, while the source lives on until TearDown.
    source->SetDataSet(nullptr);
    EXPECT_FALSE(enabled(nbInsert));
}

TEST_F(NavigatorTest, ArrowKeysMoveTheFocusedButtonAndSpaceClicks)
{
    bind();
    // Prior is hidden, so one step right from First lands on Next. Three more steps stop at Last
    // and do not wrap round to First.
    nav->SetVisibleButtons({nbFirst, nbNext, nbLast});
    WORD key = VK_RIGHT;
    nav->KeyDown(key, {});
    EXPECT_EQ(nav->FocusedButton(), nbNext);
    key = VK_SPACE;
    nav->KeyDown(key, {});
    EXPECT_EQ(data.FieldByName("ID")->AsInteger(), 2);
    for (int i = 0; i < 3; ++i) {
        key = VK_RIGHT;
        nav->KeyDown(key, {});
    }
    EXPECT_EQ(nav->FocusedButton(), nbLast);
    key = VK_LEFT;
    nav->KeyDown(key, {});
    EXPECT_EQ(nav->FocusedButton(), nbNext);
}

TEST_F(NavigatorTest, HoldingNextRepeats)
{
    bind();
    form->Show();
    TNavButton *next = nav->Buttons(nbNext);
    // Sends the press straight to the button and holds it, as a click helper would release it at
    // once.
    TControlPrivate::get(next)->mouseDown(mbLeft, {}, 2, 2);
    // Well inside the 400 ms the first repeat waits, so a loaded machine does not overshoot.
    testkit::pump(100);
    EXPECT_EQ(data.FieldByName("ID")->AsInteger(), 1);
    testkit::pump(700);
    const int held = data.FieldByName("ID")->AsInteger();
    // Only a lower bound, since the number of repeats in the time depends on how the machine keeps
    // up.
    EXPECT_GE(held, 3);
    TControlPrivate::get(next)->mouseUp(mbLeft, {}, 2, 2);
    // Read after the release, so a step made by the release itself is not taken for a repeat;
    // during the next 300 ms nothing more may move.
    const int released = data.FieldByName("ID")->AsInteger();
    testkit::pump(300);
    EXPECT_EQ(data.FieldByName("ID")->AsInteger(), released);
    EXPECT_EQ(nav->FocusedButton(), nbNext);
}

QImage look(TControl *control) { return widgetOf(control)->grab().toImage(); }

// The pixels in which two looks of one button differ lie on the outline of the rectangle
// three pixels inside the button; returns how many there are, -1 when one lies elsewhere.
int focusOutlinePixels(const QImage &a, const QImage &b)
{
    // Pictures of different size cannot be compared pixel by pixel and count as a difference
    // elsewhere.
    if (a.size() != b.size())
        return -1;
    // In a button 40 pixels wide the columns are 0 to 39 and the outline runs from 3 to 36, with
    // three pixels free on either side.
    const int right = a.width() - 4, bottom = a.height() - 4;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            // On the left and right columns the row has to lie within the rectangle; anywhere else
            // the pixel has to be on the top or bottom row and between the two sides.
            const bool onOutline =
                (x == 3 || x == right) ? (y >= 3 && y <= bottom) : (y == 3 || y == bottom) && x >= 3 && x <= right;
            if (!onOutline)
                return -1;
            ++count;
        }
    return count;
}

TEST_F(NavigatorTest, TheFocusedButtonShowsAFocusRectangleWhileTheNavigatorHasTheFocus)
{
    bind();
    nav->SetTabStop(true);
    nav->SetBounds(0, 0, 400, 44);
    auto *edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(0, 100, 80, 21);
    form->Show();
    testkit::pump();

    testkit::click(nav->Buttons(nbNext));  // takes the focus and makes Next the focused button
    EXPECT_TRUE(nav->Focused());
    EXPECT_EQ(nav->FocusedButton(), nbNext);
    const QImage nextFocused = look(nav->Buttons(nbNext));
    testkit::screenshot(nav, "fsdbnav-focus");
    edit->SetFocus();
    testkit::pump();
    // Next is still the focused button but the navigator has lost the focus, so the two pictures
    // differ by the rectangle alone.
    const QImage nextPlain = look(nav->Buttons(nbNext));
    const int outline = focusOutlinePixels(nextFocused, nextPlain);
    // More than half a button's width of changed pixels makes a real outline, and the -1 for a
    // difference elsewhere fails here too.
    EXPECT_GT(outline, nav->Buttons(nbNext)->Width() / 2);

    nav->SetFocus();
    testkit::pump();
    testkit::pressKey(VK_LEFT);
    EXPECT_EQ(nav->FocusedButton(), nbPrior);
    // Once the focus has moved to Prior, Next must look exactly as it did without the rectangle.
    EXPECT_EQ(look(nav->Buttons(nbNext)), nextPlain);
    const QImage priorFocused = look(nav->Buttons(nbPrior));
    edit->SetFocus();
    testkit::pump();
    EXPECT_GT(focusOutlinePixels(priorFocused, look(nav->Buttons(nbPrior))), 0);
}

// The platform's navigator and ours count their buttons alike, so one form can use both.
TEST_F(NavigatorTest, BothNavigatorsShareTheButtonNumbers)
{
    bind();
    auto *platformNav = new TDBNavigator(form);
    platformNav->SetParent(form);
    platformNav->SetDataSource(source);
    std::vector<TNavigateBtn> clicked;
    platformNav->OnClick = [&](TObject *, TNavigateBtn b) { clicked.push_back(b); };
    // Both navigators share one source, so a move made with one has to change the buttons of the
    // other.
    nav->BtnClick(nbLast);
    EXPECT_FALSE(platformNav->ButtonEnabled(nbNext));
    platformNav->BtnClick(nbFirst);
    EXPECT_FALSE(nav->Buttons(nbPrior)->Enabled());
    // Each navigator reports its own clicks: the move to the last record, made with ours, is not
    // in this list.
    EXPECT_EQ(clicked, std::vector<TNavigateBtn>{nbFirst});
    const TButtonSet mine = nav->VisibleButtons();
    EXPECT_EQ(mine, platformNav->VisibleButtons());
}

}  // namespace
