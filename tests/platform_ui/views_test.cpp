// Views: tree nodes, the month calendar, the file list and images.
#include "platform/core/datetime.h"
#include "platform/ui/views_p.h"
#include "platform/core/qtstring_p.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/ui/control_p.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/form.h"
#include "platform/ui/views.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Gives each test a fresh form that owns the views put on it. The form is not shown here; tests
// that need focus, keys or painting show it themselves.
class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        form = Construct<TForm>(Application);
    }
    void TearDown() override
    {
        delete form;
        testkit::pump();
    }
    TForm *form = nullptr;
};

TEST_F(ViewsTest, TreeNodesKeepOrderIndexesAndData)
{
    auto *tree = new TTreeView(form);
    tree->SetParent(form);
    int marker = 7;
    TTreeNode *root = tree->Items()->Add(nullptr, "Sistem");
    // The tree keeps just the address of the marker, as the check of Data shows, so the object
    // behind it must live as long as it is used.
    TTreeNode *calc = tree->Items()->AddChildObject(root, "Kalkulator", &marker);
    TTreeNode *quit = tree->Items()->AddChild(root, "Izlaz");
    // Add places the node beside the one given, AddChild below it, so Prozori becomes a second top
    // node and not a third child.
    TTreeNode *second = tree->Items()->Add(root, "Prozori");
    EXPECT_EQ(tree->Items()->Count(), 4);
    // Absolute indexes count the nodes from top to bottom with children after their parent: Sistem
    // 0, Kalkulator 1, Izlaz 2, Prozori 3.
    EXPECT_EQ(second->AbsoluteIndex(), 3);
    EXPECT_EQ(quit->Index(), 1);
    EXPECT_EQ(quit->Level(), 1);
    EXPECT_EQ(calc->Data, &marker);
    EXPECT_EQ(tree->Items()->Item(2), quit);
    EXPECT_EQ(root->GetNext(), calc);

    std::vector<TTreeNode *> changes;
    tree->OnChange = [&](TObject *, TTreeNode *node) { changes.push_back(node); };
    // Selecting a node from code fires OnChange, unlike setting the calendar's date in a later
    // test.
    quit->SetSelected(true);
    EXPECT_EQ(tree->Selected(), quit);
    EXPECT_EQ(changes, std::vector<TTreeNode *>{quit});
    root->Expand(false);
    EXPECT_TRUE(root->Expanded());

    calc->Delete();
    EXPECT_EQ(root->Count(), 1);
    // Removing Kalkulator moves all nodes after it up by one, so Prozori goes from 3 to 2.
    EXPECT_EQ(second->AbsoluteIndex(), 2);
    tree->Items()->Clear();
    EXPECT_EQ(tree->Items()->Count(), 0);
}

// F2 edits the selected node's text in the tree's own editor, until the focus leaves it; a
// read-only tree edits nothing.
TEST_F(ViewsTest, F2EditsTheSelectedNodeUnlessTheTreeIsReadOnly)
{
    auto *tree = new TTreeView(form);
    tree->SetParent(form);
    // Exists only to take the focus away from the tree being edited.
    auto *other = new TTreeView(form);
    other->SetParent(form);
    other->SetTop(100);
    form->Show();
    tree->Items()->Add(nullptr, "Sistem")->SetSelected(true);
    tree->SetFocus();
    testkit::pump();
    EXPECT_FALSE(tree->IsEditing());
    testkit::pressKey(VK_F2);
    EXPECT_TRUE(tree->IsEditing());
    other->SetFocus();
    testkit::pump();
    EXPECT_FALSE(tree->IsEditing());

    tree->SetReadOnly(true);
    // The focus has to come back first; otherwise F2 would go to the other tree and the check
    // would pass without testing anything.
    tree->SetFocus();
    testkit::pressKey(VK_F2);
    EXPECT_FALSE(tree->IsEditing());
}

TEST_F(ViewsTest, AFreedTreeFiresNoChangeForItsCurrentNode)
{
    auto *tree = new TTreeView(form);
    tree->SetParent(form);
    // Selected before the handler is attached, so this change is not counted and one fired by the
    // delete would stand out.
    tree->Items()->Add(nullptr, "Aritmetički")->SetSelected(true);
    int changes = 0;
    tree->OnChange = [&](TObject *, TTreeNode *) { ++changes; };
    // Deletes the tree ahead of its owner; the form must no longer hold it when TearDown deletes
    // the form.
    delete tree;
    EXPECT_EQ(changes, 0);
}

TEST_F(ViewsTest, CalendarWeeksStartOnSundayAndCodeDoesNotFireChange)
{
    auto *calendar = new TMonthCalendar(form);
    calendar->SetParent(form);
    EXPECT_EQ(calendarOf(calendar)->firstDayOfWeek(), Qt::Sunday);
    int changes = 0;
    calendar->OnChange = [&](TObject *) { ++changes; };
    // The 0.75 is a time of day, 18:00, which Date drops: the value read back is the bare day.
    calendar->SetDate(EncodeDate(2004, 3, 5) + 0.75);
    EXPECT_EQ(calendar->Date(), EncodeDate(2004, 3, 5));
    EXPECT_EQ(changes, 0);
    // Goes past SetDate to the Qt widget underneath, as a click on a day would, so this change
    // does fire the event.
    calendarOf(calendar)->setSelectedDate(QDate(2004, 3, 6));
    EXPECT_EQ(changes, 1);
}

TEST_F(ViewsTest, FileListShowsMatchingFilesWithoutRegardToCase)
{
    QTemporaryDir dir;
    for (const char *name : {"ZEPIK01.JPG", "zepik02.jpg", "notes.txt", "zepik.ini"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto *files = new TFileListBox(form);
    files->SetParent(form);
    // Leaves two of the four files: ZEPIK01.JPG matches despite its capitals, zepik.ini fails on
    // the extension and notes.txt on both parts.
    files->SetMask("zepik*.jpg");
    files->SetDirectory(fromQString(dir.path()));
    ASSERT_EQ(files->Items()->Count(), 2);
    EXPECT_EQ(files->Items()->Get(0), String("ZEPIK01.JPG"));
    // With no entry selected the name is empty; once one is, it comes with the full directory
    // path.
    EXPECT_EQ(files->FileName(), String());
    files->SetItemIndex(1);
    EXPECT_EQ(files->FileName(), fromQString(dir.filePath("zepik02.jpg")));
}

TEST_F(ViewsTest, ImageCanvasDrawsIntoThePicture)
{
    auto *image = new TImage(form);
    image->SetParent(form);
    image->SetBounds(0, 0, 64, 28);
    image->Canvas()->Brush()->SetColor(clMaroon);
    image->Canvas()->FillRect(Rect(0, 0, 64, 28));
    // The image had no picture before the fill, so the canvas made one in the size of the control,
    // 64 wide.
    EXPECT_EQ(image->Picture()->Width(), 64);
    EXPECT_EQ(image->Picture()->Bitmap()->Canvas()->Pixel(10, 10), clMaroon);
    image->SetAutoSize(true);
    TBitmap small;
    small.SetSize(16, 16);
    image->Picture()->SetGraphic(&small);
    // With AutoSize on, the new picture resizes the control, from 64 to 16.
    EXPECT_EQ(image->Width(), 16);
}

// What the canvas draws shows on the screen too: a state picture redrawn in place repaints.
TEST_F(ViewsTest, ImageRepaintsWhatItsCanvasDraws)
{
    // Counts the paint events sent to the widget it watches. Qt drops a filter object that is
    // destroyed, so it may go out of scope before the form is deleted.
    struct PaintCounter : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint;
            // False passes the event on, so the widget still paints itself.
            return false;
        }
        int count = 0;
    } paints;
    auto *image = new TImage(form);
    image->SetParent(form);
    image->SetBounds(0, 0, 64, 28);
    // Creates the picture before the form is shown, so the fills in the loop redraw an existing
    // one in place.
    image->Canvas()->FillRect(Rect(0, 0, 64, 28));
    form->Show();
    testkit::pump();
    widgetOf(image)->installEventFilter(&paints);
    // Two different colours, so a widget still showing the first pass would fail the second.
    for (const TColor colour : {clMaroon, clNavy}) {
        const int before = paints.count;
        image->Canvas()->Brush()->SetColor(colour);
        image->Canvas()->FillRect(Rect(0, 0, 64, 28));
        testkit::pump();
        // Checked before the grab below, because grab makes the widget paint and would raise the
        // count by itself.
        EXPECT_GT(paints.count, before);
        EXPECT_EQ(fromQColor(widgetOf(image)->grab().toImage().pixelColor(10, 10)), colour);
    }
}

}  // namespace
