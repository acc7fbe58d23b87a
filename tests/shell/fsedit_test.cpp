/*
 * Drives a masked edit through the keyboard and checks the text, caret and focus that result. Each
 * test gets a fresh form with the masked edit first in the tab order and a plain edit after it.
 * start() sets the mask, gives the focus and pumps the messages, so it comes before any typing.
 */
#include "shell/FSEdit.h"

#include "platform/testkit/uiapp.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TEditForm : public TForm {
public:
    explicit TEditForm(TComponent *owner) : TForm(owner)
    {
        SetBounds(10, 10, 300, 120);
        Edit = new TFSEdit(this);
        Edit->SetParent(this);
        Edit->SetBounds(8, 8, 80, 21);
        Edit->SetTabOrder(0);
        Next = new TEdit(this);
        Next->SetParent(this);
        Next->SetBounds(8, 40, 80, 21);
        Next->SetTabOrder(1);
    }
    TFSEdit *Edit;
    TEdit *Next;
};

class FSEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Application owns the form, so the UI application is brought up before the form is
        // created.
        testkit::uiApplication();
        CreateComponent(form, Application);
        form->Show();
        testkit::pump();
    }
    void TearDown() override { delete form; }

    void start(const char *mask, bool fast = false)
    {
        form->Edit->SetMask(mask);
        form->Edit->Fast = fast;
        form->Edit->SetFocus();
        testkit::pump();
    }

    TEditForm *form = nullptr;
};

TEST_F(FSEditTest, TypingFillsTheMaskAndSkipsLiterals)
{
    bool keyPressFired = false;
    form->Edit->OnKeyPress = [&](TObject *, char16_t &) { keyPressFired = true; };
    start("##.##");
    EXPECT_EQ(form->Edit->MaxLength(), 5);
    testkit::typeText("1250");
    EXPECT_EQ(form->Edit->Text(), String("12.50"));
    EXPECT_FALSE(keyPressFired);
}

TEST_F(FSEditTest, RefusesWhatTheMaskDoesNotTake)
{
    // The 'a' is refused at the second digit and the '2' then fills it. The literal follows at
    // once, hence "12." with no third digit typed.
    start("##.##");
    testkit::typeText("1ax2");
    EXPECT_EQ(form->Edit->Text(), String("12."));
    start("$&#");
    form->Edit->SetText("");
    testkit::typeText("Č5x7");
    EXPECT_EQ(form->Edit->Text(), String("Č57"));
}

TEST_F(FSEditTest, TheLastPositionMovesOnWhenFast)
{
    start("##", true);
    testkit::typeText("0");
    EXPECT_TRUE(form->Edit->Focused());
    testkit::typeText("7");
    EXPECT_EQ(form->Edit->Text(), String("07"));
    EXPECT_TRUE(form->Next->Focused());
}

TEST_F(FSEditTest, CaretKeysStayOnInputPositions)
{
    // Counting from 0, the prefix takes 0 to 3, the digits 4, 5, 7 and 8, and the "-" 6. Backspace
    // from 7 therefore lands on 5, where the '9' replaces the 2 and the caret jumps to 7.
    start("Br. ##-##");
    EXPECT_EQ(form->Edit->Text(), String("Br. "));
    testkit::typeText("1234");
    EXPECT_EQ(form->Edit->Text(), String("Br. 12-34"));
    for (int expected : {8, 7, 5}) {  // over the "-" and deleting nothing
        testkit::pressKey(VK_BACK);
        EXPECT_EQ(form->Edit->SelStart(), expected);
    }
    EXPECT_EQ(form->Edit->Text(), String("Br. 12-34"));
    testkit::typeText("9");
    EXPECT_EQ(form->Edit->Text(), String("Br. 19-34"));
    EXPECT_EQ(form->Edit->SelStart(), 7);
    testkit::pressKey(VK_HOME);
    EXPECT_EQ(form->Edit->SelStart(), 4);
    testkit::pressKey(VK_LEFT);
    EXPECT_EQ(form->Edit->SelStart(), 4);  // not into the prefix
    testkit::pressKey(VK_END);
    EXPECT_EQ(form->Edit->SelStart(), 8);
    EXPECT_EQ(form->Edit->SelLength(), 1);
}

TEST_F(FSEditTest, WithoutAMaskKeysReachTheEdit)
{
    start("");
    testkit::typeText("ab-1");
    EXPECT_EQ(form->Edit->Text(), String("ab-1"));
}

}  // namespace
