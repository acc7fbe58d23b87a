// The row buffer over a real statement: blocks, positions, bookmarks, row states and changes.
#include "tests/dataaccessdb/dataaccessdb.h"

#include "dataaccess/OciBuff.h"
#include "dataaccess/OciErrors.h"
#include "platform/core/errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks a row buffer against real query results. Each test calls open(), which prepares a
// statement, ties two output variables to it and opens the cursor over them; the test then
// navigates or changes rows and reads them back through id() and text(). Positions are pairs of
// block and row, both counted from zero, while record numbers count from one. Changes are made in
// a separate work row and handed to the cursor, which passes them to the OnApply callback at once
// or keeps them pending under cached updates.
class RowBuffer : public ::testing::Test {
protected:
    // Runs once for all the tests here. They can share the tables because their apply callbacks
    // just set an action and write nothing to the server.
    static void SetUpTestSuite()
    {
        dataaccessdb::createNumbered("da2_rows", 25);
        dataaccessdb::createNumbered("da2_many", 5000);
    }

    // Opens "select id, txt" over the rows of `table` with id <= limit.
    void open(int rowsetSize, int limit = 25, bool unidirectional = false, const std::string &table = "da2_rows")
    {
        // A second open() in the same test destroys the previous statement here, so a test that
        // reopens must close the cursor first.
        statement = std::make_unique<TOCIStatement>(dataaccessdb::database().Environment());
        statement->Prepare("select id, txt from " + table + " where id <= " + std::to_string(limit) + " order by id");
        for (int position : {1, 2}) {
            auto v = std::make_unique<TOCIVariable>(statement.get());
            v->SetDataType(position == 1 ? otInteger : otString);
            // Thirty bytes leave room for the longest text used here, such as "row 5000" or
            // "inserted".
            if (position == 2)
                v->SetDataSize(30);
            v->SetVarType(odDefine);
            v->Position = position;
            // The cursor gets a raw pointer; the vector takes ownership on the next line, and
            // moving the unique_ptr leaves the variable at the same address.
            cursor.AddDefine(v.get());
            defines.push_back(std::move(v));
        }
        cursor.Open(statement.get(), dataaccessdb::database().Service(), unidirectional, 0, rowsetSize);
    }
    // Without a position it reads the current row. A Null id fails the test, so a check that
    // expects Null calls GetFieldValue directly.
    int id(const TOCIRowPos *pos = nullptr)
    {
        std::int32_t value = 0;
        int length = 0;
        EXPECT_TRUE(cursor.GetFieldValue(pos, 1, &value, length));
        return value;
    }
    // Copies the bytes out by their length, so the result stays valid when the buffer changes. A
    // Null gives "<null>", which keeps it apart from an empty text.
    std::string text(const TOCIRowPos *pos = nullptr)
    {
        void *data = nullptr;
        int length = 0;
        if (!cursor.GetFieldData(pos, 2, length, data))
            return "<null>";
        return std::string(static_cast<const char *>(data), size_t(length));
    }
    void setText(const TOCIRowPos &row, const std::string &value)
    {
        cursor.SetFieldValue(&row, 2, value.c_str(), int(value.size()));
    }

    std::unique_ptr<TOCIStatement> statement;
    std::vector<std::unique_ptr<TOCIVariable>> defines;
    // declared last: closed before the defines and the statement go
    TOCIDeadCursor cursor;
};

TEST_F(RowBuffer, FetchesBlocksAsNavigationNeedsThem)
{
    open(10);
    EXPECT_EQ(cursor.BlockCount(), 1);
    // The count covers the rows fetched so far: 10 of the 25 after opening.
    EXPECT_EQ(cursor.GetRecordCount(), 10);
    cursor.First();
    EXPECT_EQ(id(), 1);
    EXPECT_EQ(cursor.MoveBy(10), 10);
    EXPECT_EQ(id(), 11) << "row 11 comes from the second block";
    EXPECT_EQ(cursor.BlockCount(), 2);
    EXPECT_FALSE(cursor.Exhausted());

    cursor.Last();
    EXPECT_TRUE(cursor.Exhausted());
    // 25 rows in blocks of 10 make 10 + 10 + 5.
    EXPECT_EQ(cursor.BlockCount(), 3);
    EXPECT_EQ(id(), 25);
    EXPECT_EQ(cursor.GetRecNo(), 25);
    EXPECT_EQ(cursor.GetRecordCount(), 25);

    cursor.SetRecNo(23);
    // Record 23 has the zero-based index 22, and 22 / 10 = 2 with remainder 2: block 2, row 2.
    EXPECT_EQ(cursor.Position(), (TOCIRowPos{2, 2}));
    EXPECT_EQ(id(), 23);
    EXPECT_EQ(text(), "row 23");
    // Only 22 rows lie above record 23, so the move stops at the first row, returns the distance
    // really covered and sets Bof.
    EXPECT_EQ(cursor.MoveBy(-30), -22);
    EXPECT_TRUE(cursor.Bof);

    try {
        cursor.SetRecNo(40);
        FAIL() << "a record beyond a fully fetched cursor";
    } catch (const EOCIDBError &e) {
        EXPECT_EQ(e.Message, "NOE52/DEADCRS - Neispravan broj zapisa");
    }
}

// Rowsets of 10 arrive in a landing block and are copied; the blocks of 20 rows are large
// enough to be fetched where they stay.
TEST_F(RowBuffer, EveryBlockHoldsItsRowsAndTheLastRowsetLeavesEmptyNullRows)
{
    for (int rowsetSize : {10, 20}) {
        SCOPED_TRACE(rowsetSize);
        // open() replaces the statement the cursor still reads from, so the cursor is closed
        // before each pass.
        cursor.Close();
        open(rowsetSize);
        cursor.Last();
        // Gives 3 blocks for rowsets of 10 and 2 for rowsets of 20. The added one is the partly
        // filled last block, so the formula needs a row count that the rowset size does not
        // divide.
        EXPECT_EQ(cursor.BlockCount(), 25 / rowsetSize + 1);
        const TOCIRowPos work = cursor.AllocWorkRow();
        // The work row takes the slot right after row 25: {2, 5} for rowsets of 10 and {1, 5} for
        // 20.
        EXPECT_EQ(work, (TOCIRowPos{25 / rowsetSize, 25 % rowsetSize})) << "the first row left free";
        EXPECT_EQ(text(&work), "<null>");
        std::int32_t value = 0;
        int length = 0;
        EXPECT_FALSE(cursor.GetFieldValue(&work, 1, &value, length));
        cursor.FreeRow(work);
        cursor.First();
        // The step after row 25 finds no further row and sets Eof, which is checked after the
        // loop.
        for (int row = 1; row <= 25; ++row, cursor.MoveBy(1)) {
            EXPECT_EQ(id(), row);
            EXPECT_EQ(text(), "row " + std::to_string(row));
            EXPECT_EQ(cursor.GetRecNo(), row);
        }
        EXPECT_TRUE(cursor.Eof);
    }
}

// Thousands of rows take blocks from several slabs, the last of which shrinks once every row
// is read; a row made after that takes a slab of its own.
TEST_F(RowBuffer, ManyRowsKeepTheirValuesInEveryBlock)
{
    for (int rowsetSize : {10, 20}) {
        SCOPED_TRACE(rowsetSize);
        cursor.Close();
        open(rowsetSize, 5000, false, "da2_many");
        cursor.Last();
        // ASSERT ends the test at the first wrong row instead of reporting thousands of them.
        ASSERT_EQ(cursor.GetRecordCount(), 5000);
        for (int row = 5000; row >= 1; --row, cursor.MoveBy(-1)) {
            ASSERT_EQ(id(), row);
            ASSERT_EQ(text(), "row " + std::to_string(row));
        }
        EXPECT_TRUE(cursor.Bof);
        const TOCIRowPos work = cursor.AllocWorkRow();
        setText(work, "nova");
        EXPECT_EQ(text(&work), "nova");
        // 5000 divides evenly by both sizes, so no slot was free and the work row added a block;
        // the last fetched one is therefore the second from the end. With rowsets of 10 that is
        // 501 - 2 = 499, row 4999 % 10 = 9.
        const TOCIRowPos last{cursor.BlockCount() - 2, (4999 % rowsetSize)};
        EXPECT_EQ(text(&last), "row 5000");
        cursor.FreeRow(work);
    }
}

TEST_F(RowBuffer, AnEmptyResultIsBothBofAndEof)
{
    open(10, 0);
    EXPECT_TRUE(cursor.First());
    EXPECT_TRUE(cursor.Bof);
    EXPECT_TRUE(cursor.Eof);
    EXPECT_EQ(cursor.GetRecordCount(), 0);
    EXPECT_EQ(cursor.GetRowState(), rsEmpty);
}

TEST_F(RowBuffer, UnidirectionalKeepsOneBlock)
{
    open(10, 25, true);
    int rows = 0;
    // The first step lands on row 1, so no First() is needed; after row 25 the move returns 0 and
    // ends the loop.
    while (cursor.MoveBy(1) == 1) {
        ++rows;
        EXPECT_EQ(cursor.BlockCount(), 1);
        EXPECT_EQ(id(), rows);
        // Here the record number tells how many rows were fetched, not the current row: at row 7
        // it is 10, at row 13 it is 20, at row 21 it is 25.
        EXPECT_EQ(cursor.GetRecNo(), rows > 20 ? 25 : rows > 10 ? 20 : 10) << "the rows fetched so far";
    }
    EXPECT_EQ(rows, 25);
    // This call raises nothing even after the rows were read one way; the refusal comes from
    // First().
    cursor.NeedBidirectional();
    EXPECT_THROW(cursor.First(), EOCIDBError);
}

TEST_F(RowBuffer, BookmarksCompareByBlockThenRow)
{
    open(10);
    // The last row of block 0 and the first of block 1: a has the higher row number yet sorts
    // first, so the block must be compared before the row.
    const TOCIRowPos a{0, 9}, b{1, 0};
    EXPECT_EQ(cursor.CompareBookmarks(a, a), 0);
    EXPECT_EQ(cursor.CompareBookmarks(a, b), -1);
    EXPECT_EQ(cursor.CompareBookmarks(b, a), 1);
    EXPECT_TRUE(cursor.BookmarkValid(a));
    EXPECT_FALSE(cursor.BookmarkValid(b)) << "block 1 is not fetched yet";
    // Rows in a block of 10 run from 0 to 9, so row 10 is out of range.
    EXPECT_THROW(cursor.GotoBookmark({0, 10}), EOCIDBError);
    cursor.GotoBookmark(a);
    EXPECT_EQ(id(), 10);
}

TEST_F(RowBuffer, ChangesWithCachedUpdates)
{
    open(10);
    int applied = 0;
    cursor.OnApply = [&](TOCICursor *, TOCIApplyAction &action) {
        ++applied;
        action = aaApplied;
    };
    // Must precede the edit: without caching, ModifyRow would call OnApply at once and the count
    // of 0 below would fail.
    cursor.SetCachedUpdates(true);
    cursor.SetRecNo(3);
    const TOCIRowPos row = cursor.Position();
    const TOCIRowPos work = cursor.AllocWorkRow();

    // an edit keeps the old values in a hidden copy
    cursor.CopyRow(row, work, true);
    setText(work, "changed");
    cursor.ModifyRow(&row, work);
    // The hidden copy of the old values takes a slot but is not counted as a record.
    EXPECT_EQ(cursor.GetRecordCount(), 10);
    EXPECT_EQ(cursor.GetRowHeader(&row)->State, rsNewUpdated);
    EXPECT_EQ(text(&row), "changed");
    const TOCIRowPos old = cursor.OldValuesRow(&row);
    EXPECT_EQ(text(&old), "row 3");
    EXPECT_TRUE(cursor.UpdatesPending());
    EXPECT_EQ(applied, 0);

    cursor.CancelUpdates(&row);
    EXPECT_EQ(text(), "row 3");
    EXPECT_EQ(cursor.GetRecNo(), 3);
    EXPECT_FALSE(cursor.UpdatesPending());

    // deleting an inserted row frees its slot for the next insert
    setText(work, "new");
    // InsertRow copies the work row into a slot of its own and moves the cursor there, so the same
    // work row can be inserted again below.
    cursor.InsertRow(work);
    EXPECT_EQ(cursor.InsertedCount(), 1);
    const TOCIRowPos inserted = cursor.Position();
    EXPECT_EQ(text(&inserted), "new");
    // The inserted row was still pending, so deleting it just undoes the insert: the slot becomes
    // rsEmpty instead of holding a pending delete.
    cursor.DeleteRow(&inserted);
    EXPECT_EQ(cursor.InsertedCount(), 0);
    EXPECT_EQ(cursor.GetRowHeader(&inserted)->State, rsEmpty);
    cursor.InsertRow(work);
    EXPECT_EQ(cursor.Position(), inserted);

    // skip leaves the row pending; applying and committing makes it a fetched row
    cursor.OnApply = [](TOCICursor *, TOCIApplyAction &action) { action = aaSkip; };
    cursor.ApplyUpdates(nullptr);
    EXPECT_TRUE(cursor.UpdatesPending());
    EXPECT_EQ(cursor.GetRowHeader(&inserted)->State, rsNewInserted);
    cursor.OnApply = [](TOCICursor *, TOCIApplyAction &action) { action = aaApplied; };
    cursor.ApplyUpdates(nullptr);
    cursor.CommitUpdates(nullptr);
    EXPECT_EQ(cursor.GetRowHeader(&inserted)->State, rsFetched);
    cursor.FreeRow(work);
}

TEST_F(RowBuffer, AnImmediateInsertIsAppliedOnceAndFailureCancels)
{
    // Cached updates are left off, so InsertRow and ModifyRow call OnApply before they return.
    open(10);
    int applied = 0;
    cursor.OnApply = [&](TOCICursor *, TOCIApplyAction &action) {
        ++applied;
        action = aaApplied;
    };
    const TOCIRowPos work = cursor.AllocWorkRow();
    setText(work, "inserted");
    cursor.InsertRow(work);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(cursor.UpdatesPending());

    cursor.OnApply = [](TOCICursor *, TOCIApplyAction &action) { action = aaFail; };
    cursor.SetRecNo(2);
    const TOCIRowPos row = cursor.Position();
    // Overwrites the inserted values still in the work row with those of record 2, so that the
    // text is the one difference.
    cursor.CopyRow(row, work, true);
    setText(work, "refused");
    try {
        cursor.ModifyRow(&row, work);
        FAIL() << "a failed apply raises";
    } catch (const EOCIDBError &e) {
        EXPECT_EQ(e.Message, "NOE57/DEADCRS - Apply of cached updates failed");
    }
    // Goes back to record 2 explicitly, so the check does not depend on where the failed change
    // left the cursor.
    cursor.SetRecNo(2);
    EXPECT_EQ(text(), "row 2") << "the change was cancelled";
    EXPECT_EQ(cursor.GetRowState(), rsFetched);

    // With caching off a change needs a callback to apply it, so deleting without one raises.
    cursor.OnApply = nullptr;
    EXPECT_THROW(cursor.DeleteRow(&row), EOCIDBError) << "no apply callback";
    cursor.FreeRow(work);
}

}  // namespace
