// The spin edit, the font and colour dialogs through the dialogs' seam, and the font dialog itself.
#include "platform/testkit/uiapp.h"
#include "platform/ui/fontcolor_dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/spinedit.h"

#include <QApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shows two spin edits on one form: spin limited to 1 to 64 and starting at 8, and other, whose
// limits are left unset. The second serves both as the edit without limits and as the place the
// focus goes when a test leaves the first.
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
        // Lets the form finish showing, so the focus changes and keys in the tests reach real,
        // visible controls.
        testkit::pump();
    }
    void TearDown() override
    {
        // The form owns both spin edits, so deleting it frees them too.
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
    // Attached after the fixture set the value to 8, so only the steps made below are counted.
    spin->OnChange = [&](TObject *) { ++changes; };
    spin->UpClick();
    EXPECT_EQ(spin->Value(), 9);
    spin->SetFocus();
    testkit::pump();
    testkit::pressKey(VK_DOWN);
    testkit::pressKey(VK_DOWN);
    EXPECT_EQ(spin->Text(), "7");
    // One change for the button, 8 to 9, and one for each of the two Down keys, 9 to 8 to 7.
    EXPECT_EQ(changes, 3);
    spin->SetValue(64);
    spin->UpClick();
    EXPECT_EQ(spin->Value(), 64) << "held at the maximum";
    // A value set by the program is brought within the limits at once, unlike the text set in the
    // next test, which stays until the focus leaves.
    spin->SetValue(-5);
    EXPECT_EQ(spin->Value(), 1) << "held at the minimum";
    other->SetValue(-70000);
    // Steps below a value far outside 1 to 64, which shows that a minimum and maximum both at 0
    // mean no limits and not a range holding only 0.
    other->DownClick();
    EXPECT_EQ(other->Value(), -70001) << "no limits while both are 0";
}

TEST_F(SpinEditTest, TypingTakesDigitsAnEmptyFieldStaysEmptyAndLeavingPutsBackTheLimit)
{
    String onExit;
    // Captures the text at the moment of OnExit, so the last check can tell whether the limit was
    // put back before the event or after it.
    spin->OnExit = [&](TObject *) { onExit = spin->Text(); };
    spin->SetFocus();
    // The selection makes the typing replace the 8. Of "1x2-" the letter and the minus are
    // refused, leaving 12.
    spin->SelectAll();
    testkit::typeText("1x2-");
    EXPECT_EQ(spin->Text(), "12");
    spin->SetText("");
    // Value and Text part ways here: reading gives MinValue, 1, while the field itself stays
    // empty, even after the focus leaves.
    EXPECT_EQ(spin->Value(), 1) << "an empty field reads the minimum";
    other->SetFocus();
    testkit::pump();
    EXPECT_EQ(spin->Text(), "") << "the program decides what an empty field means";
    spin->SetFocus();
    // Text set by the program may exceed the limits for the time being; leaving the field turns
    // 100 into the maximum, 64.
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
    // Four answers for four Execute calls in this order: font confirmed, font cancelled, colour
    // confirmed, colour cancelled.
    script.font({"Times New Roman", 18, {fsBold, fsItalic}, clNavy}).cancel().color(TColor(0x00C2F5F4)).cancel();
    ASSERT_TRUE(fd.Execute());
    // The request records what the dialog was opened with, so it still shows Arial 10 after the
    // font itself has taken the answer.
    EXPECT_EQ(script.requests().back().font.name, "Arial");
    EXPECT_EQ(script.requests().back().font.size, 10);
    EXPECT_EQ(fd.Font()->Name(), "Times New Roman");
    EXPECT_EQ(fd.Font()->Size(), 18);
    EXPECT_EQ(fd.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(fd.Font()->Color(), clNavy);
    // The cancelled run must keep the size from the confirmed one, 18, and not fall back to the
    // first, 10.
    EXPECT_FALSE(fd.Execute());
    EXPECT_EQ(fd.Font()->Size(), 18);
    ASSERT_TRUE(cd.Execute());
    EXPECT_EQ(script.requests().back().color, clRed);
    EXPECT_EQ(cd.Color, TColor(0x00C2F5F4));
    EXPECT_FALSE(cd.Execute());
    EXPECT_EQ(cd.Color, TColor(0x00C2F5F4));
    EXPECT_EQ(script.unexpected(), 0);
}

// Does `step` in the font dialog that opens next, then confirms it.
void inNextFontDialog(std::function<void(QFontDialog *)> step)
{
    // Call this before Execute, which does not return until the dialog closes: the shot fires
    // inside the dialog's own event loop. The step is moved into the lambda because this function
    // has returned by then.
    QTimer::singleShot(0, [step = std::move(step)] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        step(dialog);
        // Closes the dialog as confirmed, which lets the waiting Execute return true.
        dialog->accept();
    });
}

// The size is typed into the one box that takes only numbers.
void typeFontSize(QFontDialog *dialog, const QString &size)
{
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
        if (edit->validator()) {
            edit->setFocus();
            // insert replaces a selection but otherwise adds at the cursor, so without this the
            // new size would be joined to the old one.
            edit->selectAll();
            edit->insert(size);
        }
}

// Selects the entry in whichever of the dialog's lists (families, styles, sizes) holds it.
void pickInFontDialog(QFontDialog *dialog, const QString &entry)
{
    for (QListView *list : dialog->findChildren<QListView *>()) {
        const QAbstractItemModel *model = list->model();
        const QModelIndexList at = model->match(model->index(0, 0), Qt::DisplayRole, entry, 1, Qt::MatchExactly);
        // Lists without the entry keep their selection. If no list holds it, nothing changes and
        // the caller's checks on the font fail.
        if (!at.isEmpty())
            list->setCurrentIndex(at.first());
    }
}

// The real dialog shows a font the machine lacks as a family of its own, without its weight: a new
// size alone keeps the font's name and style; a family or style the user picks is taken.
TEST(FontColorDialogs, TheRealDialogTakesOnlyWhatTheUserChanges)
{
    testkit::uiApplication();
    TFontDialog fd(nullptr);
    fd.Font()->SetName("Arial");
    fd.Font()->SetSize(10);
    fd.Font()->SetStyle({fsBold});
    // Changes the size alone, so Arial and bold have to come back from the font passed in and not
    // from what the dialog displays.
    inNextFontDialog([](QFontDialog *dialog) { typeFontSize(dialog, "14"); });
    ASSERT_TRUE(fd.Execute());
    EXPECT_EQ(fd.Font()->Name(), "Arial");
    EXPECT_EQ(fd.Font()->Size(), 14);
    EXPECT_EQ(fd.Font()->Style(), TFontStyles{fsBold});

    inNextFontDialog([](QFontDialog *dialog) {
        // The family comes first because the dialog refills its styles for each family. It has to
        // be installed, or the pick finds nothing and the name check below fails.
        pickInFontDialog(dialog, "Liberation Serif");
        pickInFontDialog(dialog, "Regular");
    });
    ASSERT_TRUE(fd.Execute());
    EXPECT_EQ(fd.Font()->Name(), "Liberation Serif");
    EXPECT_EQ(fd.Font()->Size(), 14);
    EXPECT_EQ(fd.Font()->Style(), TFontStyles{}) << "a family picked is taken as shown";

    // Only the style is picked this time, so the family must remain the one taken in the run
    // before.
    inNextFontDialog([](QFontDialog *dialog) { pickInFontDialog(dialog, "Bold Italic"); });
    ASSERT_TRUE(fd.Execute());
    EXPECT_EQ(fd.Font()->Name(), "Liberation Serif");
    EXPECT_EQ(fd.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
}

}  // namespace
