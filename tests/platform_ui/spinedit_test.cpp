// The spin edit, and the font and colour dialogs through the dialogs' seam.
#include "platform/testkit/uiapp.h"
#include "platform/ui/fontcolor_dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/spinedit.h"

#include <gtest/gtest.h>

namespace {

class SpinEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        form = Construct<TForm>(Application);
        form->SetBounds(0, 0, 300, 200);
        spin = new TSpinEdit(form);
        spin->SetParent(form);
        spin->SetBounds(10, 10, 60, 21);
        other = new TSpinEdit(form);
        other->SetParent(form);
        other->SetBounds(10, 40, 60, 21);
        spin->MinValue = 1;
        spin->MaxValue = 64;
        spin->SetValue(8);
        form->Show();
        testkit::pump();
    }
    void TearDown() override
    {
        delete form;
        testkit::pump();
    }
    TForm *form = nullptr;
    TSpinEdit *spin = nullptr;
    TSpinEdit *other = nullptr;
};

TEST_F(SpinEditTest, ArrowsAndKeysStepWithinTheLimits)
{
    int changes = 0;
    spin->OnChange = [&](TObject *) { ++changes; };
    spin->UpClick();
    EXPECT_EQ(spin->Value(), 9);
    spin->SetFocus();
    testkit::pump();
    testkit::pressKey(VK_DOWN);
    testkit::pressKey(VK_DOWN);
    EXPECT_EQ(spin->Text(), "7");
    EXPECT_EQ(changes, 3);
    spin->SetValue(64);
    spin->UpClick();
    EXPECT_EQ(spin->Value(), 64) << "held at the maximum";
    spin->SetValue(-5);
    EXPECT_EQ(spin->Value(), 1) << "held at the minimum";
    other->SetValue(-70000);
    other->DownClick();
    EXPECT_EQ(other->Value(), -70001) << "no limits while both are 0";
}

TEST_F(SpinEditTest, TypingTakesDigitsAnEmptyFieldStaysEmptyAndLeavingPutsBackTheLimit)
{
    String onExit;
    spin->OnExit = [&](TObject *) { onExit = spin->Text(); };
    spin->SetFocus();
    spin->SelectAll();
    testkit::typeText("1x2-");
    EXPECT_EQ(spin->Text(), "12");
    spin->SetText("");
    EXPECT_EQ(spin->Value(), 1) << "an empty field reads the minimum";
    other->SetFocus();
    testkit::pump();
    EXPECT_EQ(spin->Text(), "") << "the program decides what an empty field means";
    spin->SetFocus();
    spin->SetText("100");
    other->SetFocus();
    testkit::pump();
    EXPECT_EQ(spin->Text(), "64");
    EXPECT_EQ(onExit, "64") << "OnExit sees the value put back";
}

TEST(FontColorDialogs, ConfirmedChoicesAreTakenCancelKeepsTheValue)
{
    testkit::uiApplication();
    TFontDialog fd(nullptr);
    fd.Font()->SetName("Arial");
    fd.Font()->SetSize(10);
    TColorDialog cd(nullptr);
    cd.Color = clRed;
    testkit::DialogScript script;
    script.font({"Times New Roman", 18, {fsBold, fsItalic}, clNavy}).cancel().color(TColor(0x00C2F5F4)).cancel();
    ASSERT_TRUE(fd.Execute());
    EXPECT_EQ(script.requests().back().font.name, "Arial");
    EXPECT_EQ(script.requests().back().font.size, 10);
    EXPECT_EQ(fd.Font()->Name(), "Times New Roman");
    EXPECT_EQ(fd.Font()->Size(), 18);
    EXPECT_EQ(fd.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(fd.Font()->Color(), clNavy);
    EXPECT_FALSE(fd.Execute());
    EXPECT_EQ(fd.Font()->Size(), 18);
    ASSERT_TRUE(cd.Execute());
    EXPECT_EQ(script.requests().back().color, clRed);
    EXPECT_EQ(cd.Color, TColor(0x00C2F5F4));
    EXPECT_FALSE(cd.Execute());
    EXPECT_EQ(cd.Color, TColor(0x00C2F5F4));
    EXPECT_EQ(script.unexpected(), 0);
}

}  // namespace
