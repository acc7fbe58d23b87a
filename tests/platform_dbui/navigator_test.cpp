// The platform's navigator: enabling from the data set, BeforeAction and OnClick, and the delete
// confirmation.
#include "platform/ui/control_p.h"
#include "fixture.h"

#include <QImage>
#include <QWidget>

namespace {

// Walks one navigator through the states of the fixture's data set and checks which buttons are
// enabled in each. The tests after it also build their controls on the fixture's form and call
// show() before checking. Where buttons are pressed, BtnClick is called directly, and the outcome
// is read from the data set, a log of the events or the scripted dialogs.
TEST_F(DbFormTest, NavigatorEnablesItsButtonsFromTheDataSet)
{
    auto *nav = make<TDBNavigator>(10, 10, 240, 25);
    // With no data source there is nothing to move in, so even the first button is off.
    EXPECT_FALSE(nav->ButtonEnabled(nbFirst));
    nav->SetDataSource(&source);
    show();
    struct Expect {
        const char *where;
        std::function<void()> move;
        bool first, next, edit, post;
    };
    // The cases run in order and each move starts from the state the previous one left, so they
    // can't be reordered or dropped singly. With three rows, the second Next reaches row 3 with
    // nbNext still enabled, and only the third Next turns it off, while Last turns it off at once.
    const Expect cases[] = {
        {"first row", [&] { osobe.First(); }, false, true, true, false},
        {"middle", [&] { osobe.Next(); }, true, true, true, false},
        // the end is known once a move finds no row beyond, as the data set's Eof tells
        {"last row by Next", [&] { osobe.Next(); }, true, true, true, false},
        {"past the last row", [&] { osobe.Next(); }, true, false, true, false},
        {"back from the end", [&] { osobe.Prior(); }, true, true, true, false},
        {"last row", [&] { osobe.Last(); }, true, false, true, false},
        {"editing", [&] { osobe.Edit(); }, true, false, false, true},
        {"read-only",
         [&] {
             // Leaves the edit begun by the previous case before the data set turns read-only.
             // Prior then steps off the end, so both directions are enabled and only the edit
             // button shows the effect of read-only.
             osobe.Cancel();
             osobe.SetReadOnly(true);
             osobe.Prior();
         },
         true, true, false, false},
        {"closed", [&] { osobe.Close(); }, false, false, false, false},
    };
    // One flag covers a pair of buttons: first also stands for nbPrior, next for nbLast and post
    // for nbCancel.
    for (const Expect &e : cases) {
        e.move();
        EXPECT_EQ(nav->ButtonEnabled(nbFirst), e.first) << e.where;
        EXPECT_EQ(nav->ButtonEnabled(nbPrior), e.first) << e.where;
        EXPECT_EQ(nav->ButtonEnabled(nbNext), e.next) << e.where;
        EXPECT_EQ(nav->ButtonEnabled(nbLast), e.next) << e.where;
        EXPECT_EQ(nav->ButtonEnabled(nbEdit), e.edit) << e.where;
        EXPECT_EQ(nav->ButtonEnabled(nbPost), e.post) << e.where;
        EXPECT_EQ(nav->ButtonEnabled(nbCancel), e.post) << e.where;
    }
}

TEST_F(DbFormTest, NavigatorRunsBeforeActionTheActionAndOnClick)
{
    auto *nav = make<TDBNavigator>(10, 10, 240, 25);
    nav->SetDataSource(&source);
    show();
    std::vector<std::string> log;
    nav->BeforeAction = [&](TObject *, TNavigateBtn b) {
        log.push_back("before " + std::to_string(b));
        // Abort throws EAbort out of BtnClick before the post and before OnClick, so the log ends
        // with "before 7" and has no "click 7".
        if (b == nbPost)
            Abort();
    };
    nav->OnClick = [&](TObject *, TNavigateBtn b) { log.push_back("click " + std::to_string(b)); };
    nav->BtnClick(nbNext);
    EXPECT_EQ(osobe.RecNo(), 2);
    osobe.Edit();
    EXPECT_THROW(nav->BtnClick(nbPost), EAbort);
    EXPECT_EQ(osobe.State(), dsEdit) << "an aborted post leaves the row in edit";
    EXPECT_EQ(log, (std::vector<std::string>{"before 2", "click 2", "before 7"}));

    osobe.Cancel();
    osobe.Close();
    log.clear();
    // On a closed data set BeforeAction is skipped too, which is why "click 0" stands alone in the
    // log.
    nav->BtnClick(nbFirst);
    EXPECT_EQ(log, (std::vector<std::string>{"click 0"})) << "OnClick fires even when inactive";
}

TEST_F(DbFormTest, NavigatorAsksBeforeDeleting)
{
    auto *nav = make<TDBNavigator>(10, 10, 240, 25);
    nav->SetDataSource(&source);
    show();
    testkit::DialogScript script;
    // The answers are used in order: the first delete is cancelled and keeps three rows, the
    // second is confirmed and leaves two.
    script.answer(mrCancel).answer(mrOk);
    nav->BtnClick(nbDelete);
    EXPECT_EQ(osobe.RecordCount(), 3);
    nav->BtnClick(nbDelete);
    EXPECT_EQ(osobe.RecordCount(), 2);
    ASSERT_EQ(script.requests().size(), 2u);
    EXPECT_EQ(script.requests()[0].text, "Delete record?");
    // Without confirmation the third delete goes straight through, so the script needs no third
    // answer.
    nav->ConfirmDelete = false;
    nav->BtnClick(nbDelete);
    EXPECT_EQ(osobe.RecordCount(), 1);
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(DbFormTest, NavigatorSpreadsTheLeftoverPixels)
{
    // 243 pixels over four buttons is 60 each with 3 left over, so three buttons must be 61 wide
    // and one 60.
    auto *nav = make<TDBNavigator>(10, 10, 243, 25);
    nav->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    show();
    const auto buttons = widgetOf(nav)->findChildren<QWidget *>();
    int total = 0, visible = 0;
    // findChildren also returns the buttons left out of the visible set, so they are filtered out
    // before counting.
    for (QWidget *b : buttons)
        if (b->isVisibleTo(widgetOf(nav))) {
            ++visible;
            total += b->width();
            EXPECT_TRUE(b->width() == 60 || b->width() == 61);
        }
    EXPECT_EQ(visible, 4);
    EXPECT_EQ(total, 243);
}

}  // namespace

namespace {

TEST_F(DbFormTest, ControlsScreenshot)
{
    auto *nav = make<TDBNavigator>(8, 8, 240, 25);
    nav->SetDataSource(&source);
    auto *edit = make<TDBEdit>(8, 44, 150, 21);
    edit->SetDataSource(&source);
    edit->SetDataField("IME");
    auto *check = make<TDBCheckBox>(170, 46, 120, 17);
    check->SetCaption("Slog aktivan");
    check->SetValueChecked("1");
    check->SetValueUnchecked("0");
    check->SetDataSource(&source);
    check->SetDataField("AKTIVAN");
    auto *group = make<TDBRadioGroup>(8, 74, 150, 60);
    group->SetCaption("Spol");
    group->Items()->Add("Muški");
    group->Items()->Add("Ženski");
    // Values pair with Items by position: "M" is stored for the first caption and "Z" for the
    // second.
    group->Values()->Add("M");
    group->Values()->Add("Z");
    group->SetDataSource(&source);
    group->SetDataField("SPOL");
    show();
    osobe.Edit();
    const std::string file = testkit::screenshot(form, "dbcontrols");
    // Only checks that the file loads as an image; the pixels are not compared with anything.
    EXPECT_FALSE(QImage(QString::fromStdString(file)).isNull());
}

}  // namespace
