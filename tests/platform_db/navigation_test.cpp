// Moving through records, with one buffer and with a window of buffers as a grid keeps it.
#include "fixture.h"

namespace {
// A link that keeps a window of records, as a grid does, and reads the IDs shown in it.
class WindowLink : public TDataLink {
public:
    // Reads each buffered row by making it the active one in turn, since the fields read from the
    // active buffer. The data set's cursor does not move. The active row has to be put back at the
    // end, or later field reads would come from the last row of the window.
    std::vector<int> Shown()
    {
        std::vector<int> ids;
        int active = ActiveRecord();
        for (int i = 0; i < RecordCount(); ++i) {
            SetActiveRecord(i);
            ids.push_back(DataSet()->FieldByName("ID")->AsInteger());
        }
        SetActiveRecord(active);
        return ids;
    }
    int scrolled = 0;

protected:
    // Distances are summed, so a window that moves down by one row adds 1.
    void DataSetScrolled(int distance) override { scrolled += distance; }
};

// A table shown in a window of `height` records.
struct Grid {
    Grid(int rows, int height) : t(rows)
    {
        source.SetDataSet(&t.ds);
        link.SetBufferCount(height);
        link.SetDataSource(&source);
    }
    // The order of the members matters: they are destroyed in reverse, the link first, then the
    // source, and the table last, so neither outlives what it refers to.
    Table t;
    TDataSource source;
    WindowLink link;
};
}  // namespace

TEST(Navigation, MoveByReturnsTheRecordsMovedAndSetsTheEnds)
{
    Table t(5);
    EXPECT_TRUE(t.ds.Bof());
    EXPECT_EQ(t.ds.MoveBy(3), 3);
    EXPECT_EQ(t.ds.RecNo(), 4);
    // From record 4 of 5 a single step is left. The result is the distance really covered, and
    // running into the end sets Eof.
    EXPECT_EQ(t.ds.MoveBy(10), 1);
    EXPECT_TRUE(t.ds.Eof());
    EXPECT_EQ(t.F("ID")->AsInteger(), 5);
    EXPECT_EQ(t.ds.MoveBy(1), 0);
    // Going back from record 5 to record 1 is four steps, reported as a negative number.
    EXPECT_EQ(t.ds.MoveBy(-10), -4);
    EXPECT_TRUE(t.ds.Bof());
    t.ds.Last();
    EXPECT_TRUE(t.ds.Eof());
    EXPECT_EQ(t.ds.RecNo(), 5);
    t.ds.SetRecNo(2);
    EXPECT_EQ(t.F("ID")->AsInteger(), 2);
    EXPECT_EQ(t.ds.RecordCount(), 5);
    EXPECT_EQ(t.Ids(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Navigation, AWindowOfBuffersFollowsTheActiveRecord)
{
    Grid grid(7, 3);
    Table &t = grid.t;
    WindowLink &link = grid.link;
    EXPECT_EQ(t.ds.BufferCount(), 3);
    EXPECT_EQ(link.Shown(), (std::vector<int>{1, 2, 3}));

    // Record 3 is still inside the window, so just the active row changes. The following Next goes
    // past the bottom row and shifts the window by one.
    t.ds.MoveBy(2);
    EXPECT_EQ(link.ActiveRecord(), 2);
    EXPECT_EQ(link.Shown(), (std::vector<int>{1, 2, 3}));
    t.ds.Next();
    EXPECT_EQ(link.Shown(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(link.ActiveRecord(), 2);
    EXPECT_EQ(link.scrolled, 1);
    t.ds.Last();
    EXPECT_EQ(link.Shown(), (std::vector<int>{5, 6, 7}));
    // From 7 back to 4 goes one row above the window 5, 6, 7. The window moves up just far enough
    // to show 4 as its top row.
    t.ds.MoveBy(-3);
    EXPECT_EQ(t.F("ID")->AsInteger(), 4);
    EXPECT_EQ(link.Shown(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(link.ActiveRecord(), 0);

    // Inserting in the middle of the window, then posting, keeps the order of the rows.
    t.ds.Next();
    // The cursor is on 5 after Next, and Insert places the new record in front of it, which puts
    // 45 between 4 and 5.
    t.ds.Insert();
    t.F("ID")->SetAsInteger(45);
    t.ds.Post();
    EXPECT_EQ(t.F("ID")->AsInteger(), 45);
    EXPECT_EQ(t.Ids(), (std::vector<int>{1, 2, 3, 4, 45, 5, 6, 7}));

    // A smaller window keeps the active record.
    t.ds.SetRecNo(6);
    // The sixth record is the one with ID 5, because 45 was inserted before it. Shrinking to one
    // buffer must keep that record and not the top row of the window.
    link.SetBufferCount(1);
    EXPECT_EQ(t.ds.BufferCount(), 1);
    EXPECT_EQ(t.F("ID")->AsInteger(), 5);
    t.ds.Prior();
    EXPECT_EQ(t.F("ID")->AsInteger(), 45);
}

TEST(Navigation, BookmarksSurviveChangesAroundThem)
{
    Table t(4);
    t.ds.SetRecNo(3);
    TBookmark third = t.ds.GetBookmark();
    t.ds.First();
    TBookmark first = t.ds.GetBookmark();
    t.ds.Delete();  // the first row goes
    // A bookmark stands for a row and not for a position: the deleted row's bookmark is invalid,
    // while the one for ID 3 still finds it although it is now the second record.
    EXPECT_FALSE(t.ds.BookmarkValid(first));
    EXPECT_TRUE(t.ds.BookmarkValid(third));
    t.ds.GotoBookmark(third);
    EXPECT_EQ(t.F("ID")->AsInteger(), 3);
    t.ds.Last();
    TBookmark last = t.ds.GetBookmark();
    EXPECT_EQ(t.ds.CompareBookmarks(third, last), -1);
    EXPECT_EQ(t.ds.CompareBookmarks(last, third), 1);
    EXPECT_EQ(t.ds.CompareBookmarks(third, third), 0);
    // Two empty bookmarks compare equal, and an empty one sorts before a bookmark of a row.
    EXPECT_EQ(t.ds.CompareBookmarks({}, {}), 0);
    EXPECT_EQ(t.ds.CompareBookmarks({}, third), -1);
    t.ds.FreeBookmark(third);
    EXPECT_TRUE(third.empty());
}

TEST(Navigation, LocateFindsByOneOrSeveralFields)
{
    Table t(5);
    // The stored text is "Red 3", so the lower-case key matches through the option alone. Without
    // it the next search fails and leaves the cursor where it was.
    EXPECT_TRUE(t.ds.Locate("NAZIV", "red 3", {loCaseInsensitive}));
    EXPECT_EQ(t.F("ID")->AsInteger(), 3);
    EXPECT_FALSE(t.ds.Locate("NAZIV", "red 4", {}));
    EXPECT_EQ(t.F("ID")->AsInteger(), 3);  // stays
    // The partial key matches the start of the text, so the first row is found. The field name is
    // accepted in lower case too.
    EXPECT_TRUE(t.ds.Locate("naziv", "Red", {loPartialKey}));
    EXPECT_EQ(t.F("ID")->AsInteger(), 1);
    // With several fields the names are split by semicolons and the keys come in an array of the
    // same order. Every key must match: row 4 has the amount 6.0, so 7.0 finds nothing.
    EXPECT_TRUE(t.ds.Locate("ID;IZNOS", VarArrayOf({4, 6.0}), {}));
    EXPECT_EQ(t.F("ID")->AsInteger(), 4);
    EXPECT_FALSE(t.ds.Locate("ID;IZNOS", VarArrayOf({4, 7.0}), {}));
    EXPECT_TRUE(t.ds.Locate("DATUM", Null, {}));
}

TEST(Navigation, LookupDoesNotMove)
{
    Table t(5);
    t.ds.SetRecNo(2);
    int scrolls = 0;
    t.ds.AfterScroll = [&](TDataSet *) { ++scrolls; };
    // The result field comes back as a value, Null when no row matches, and neither the cursor nor
    // the scroll event is touched.
    EXPECT_EQ(S(t.ds.Lookup("ID", 4, "NAZIV").AsString()), "Red 4");
    EXPECT_TRUE(t.ds.Lookup("ID", 9, "NAZIV").IsNull());
    EXPECT_EQ(t.F("ID")->AsInteger(), 2);
    EXPECT_EQ(scrolls, 0);
}

TEST(Navigation, CancelledInsertsGiveTheWindowBack)
{
    Table empty;
    empty.ds.Insert();
    empty.F("ID")->SetAsInteger(1);
    empty.ds.Post();
    EXPECT_EQ(empty.Ids(), (std::vector<int>{1}));

    Grid grid(5, 3);
    Table &t = grid.t;
    WindowLink &link = grid.link;
    t.ds.MoveBy(2);
    t.ds.Insert();
    // The new record takes the third row and pushes record 3 out of the window, so the count stays
    // 3.
    EXPECT_EQ(link.RecordCount(), 3);
    EXPECT_EQ(link.ActiveRecord(), 2);
    EXPECT_TRUE(t.F("ID")->IsNull());
    // A taller window while inserting shows the record the new one stands in front of.
    link.SetBufferCount(4);
    t.F("ID")->SetAsInteger(25);
    EXPECT_EQ(link.Shown(), (std::vector<int>{1, 2, 25, 3}));
    link.SetBufferCount(3);
    // Removing the new record leaves a row free in the window, and record 3 has to come back into
    // it as the active one.
    t.ds.Cancel();
    EXPECT_EQ(link.Shown(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t.F("ID")->AsInteger(), 3);
    // A single value fills the first field, ID, and the record goes in front of the current one,
    // which is 3.
    t.ds.InsertRecord({30});
    EXPECT_EQ(t.Ids(), (std::vector<int>{1, 2, 30, 3, 4, 5}));
}
