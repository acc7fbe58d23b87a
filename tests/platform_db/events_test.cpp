// The order of data-set events around edits, and the error events' actions.
#include "fixture.h"

using Log = std::vector<std::string>;

TEST(DataSetEvents, InsertEditCancelAndDeleteFireInThePlatformsOrder)
{
    Table t(3);
    t.LogEvents();

    // Insert moves to a new row, so the scroll events wrap OnNewRecord. Post keeps the cursor on
    // that row and logs no scroll.
    t.ds.Insert();
    t.F("ID")->SetAsInteger(10);
    t.ds.Post();
    EXPECT_EQ(t.log, (Log{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost",
                          "AfterPost"}));

    t.log.clear();
    t.ds.Edit();
    t.F("NAZIV")->SetAsString("x");
    t.ds.Cancel();
    EXPECT_EQ(t.log, (Log{"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"}));

    t.log.clear();
    // Cancelling an insert drops the row and the cursor has to move to another one, which adds a
    // scroll pair. Cancelling the edit above stayed on its row and had none.
    t.ds.Append();
    t.ds.Cancel();
    EXPECT_EQ(t.log, (Log{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel",
                          "BeforeScroll", "AfterCancel", "AfterScroll"}));

    t.log.clear();
    t.ds.Delete();
    EXPECT_EQ(t.log, (Log{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));

    t.log.clear();
    // Opening lands on a row without leaving one, so AfterScroll comes without a BeforeScroll.
    t.ds.Close();
    t.ds.Open();
    EXPECT_EQ(t.log, (Log{"BeforeClose", "AfterClose", "BeforeOpen", "AfterOpen", "AfterScroll"}));
}

TEST(DataSetEvents, AbortInBeforePostLeavesTheRowInInsertWithItsValues)
{
    Table t(2);
    t.ds.BeforePost = [](TDataSet *) { Abort(); };
    t.ds.Append();
    t.F("ID")->SetAsInteger(7);
    t.F("NAZIV")->SetAsString("novi");

    // The EAbort raised in the handler reaches the caller of Post, and the row stays pending with
    // its values so that it can be posted again.
    EXPECT_THROW(t.ds.Post(), EAbort);
    EXPECT_EQ(t.ds.State(), dsInsert);
    EXPECT_EQ(t.F("ID")->AsInteger(), 7);
    EXPECT_EQ(S(t.F("NAZIV")->AsString()), "novi");

    // With the handler gone the same pending row goes in: 2 rows and the new one make 3.
    t.ds.BeforePost = nullptr;
    t.ds.Post();
    EXPECT_EQ(t.ds.RecordCount(), 3);
}

TEST(DataSetEvents, DefaultsAreInPlaceBeforeOnNewRecord)
{
    Table t;
    // A text default carries its own quotes inside the expression. The number below is written
    // with a decimal comma and read as 12.5.
    t.F("NAZIV")->SetDefaultExpression("'DA'");
    t.F("IZNOS")->SetDefaultExpression("12,5");
    std::string seen;
    t.ds.OnNewRecord = [&](TDataSet *ds) {
        seen = S(ds->FieldByName("NAZIV")->AsString());
        ds->FieldByName("ID")->SetAsInteger(1);
    };
    t.ds.Insert();
    EXPECT_EQ(seen, "DA");
    EXPECT_DOUBLE_EQ(t.F("IZNOS")->AsFloat(), 12.5);
    // Values set by defaults and OnNewRecord do not count as the operator's changes.
    EXPECT_FALSE(t.ds.Modified());
}

// ID is a required field in the fixture, so a row posted without it fails. daFail lets the
// database error through and daAbort turns it into EAbort; either way the handler runs once and
// the row stays in insert with what was typed.
TEST(DataSetEvents, PostErrorActions)
{
    struct Case {
        TDataAction action;
        bool abortExpected;
    };
    for (Case c : {Case{daFail, false}, Case{daAbort, true}}) {
        Table t(1);
        int calls = 0;
        t.ds.OnPostError = [&](TDataSet *, EDatabaseError &e, TDataAction &action) {
            ++calls;
            EXPECT_EQ(S(e.Message), "Field 'ID' must have a value");
            action = c.action;
        };
        t.ds.Append();
        t.F("NAZIV")->SetAsString("bez ključa");
        if (c.abortExpected)
            EXPECT_THROW(t.ds.Post(), EAbort);
        else
            EXPECT_THROW(t.ds.Post(), EDatabaseError);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(t.ds.State(), dsInsert);
        EXPECT_EQ(S(t.F("NAZIV")->AsString()), "bez ključa");
    }
}

TEST(DataSetEvents, RetryRunsTheOperationAgain)
{
    Table t(1);
    t.ds.OnPostError = [&](TDataSet *ds, EDatabaseError &, TDataAction &action) {
        // The cause is repaired before the retry is asked for. With ID still empty the second
        // attempt would fail in the same way and call the handler again.
        ds->FieldByName("ID")->SetAsInteger(99);
        action = daRetry;
    };
    t.ds.Append();
    t.ds.Post();
    EXPECT_EQ(t.ds.State(), dsBrowse);
    EXPECT_EQ(t.F("ID")->AsInteger(), 99);
}

TEST(DataSetEvents, DeletingARowBeingInsertedCancelsIt)
{
    Table t(2);
    t.LogEvents();
    t.ds.Insert();
    // The new row was never stored, so Delete takes the cancel path: the two stored rows remain
    // and BeforeDelete is not fired.
    t.ds.Delete();
    EXPECT_EQ(t.ds.State(), dsBrowse);
    EXPECT_EQ(t.ds.RecordCount(), 2);
    EXPECT_NE(std::find(t.log.begin(), t.log.end(), "AfterCancel"), t.log.end());
    EXPECT_EQ(std::find(t.log.begin(), t.log.end(), "BeforeDelete"), t.log.end());
}

TEST(DataSetEvents, ScrollingWhileEditingPostsFirst)
{
    Table t(3);
    t.LogEvents();
    t.ds.Edit();
    t.F("NAZIV")->SetAsString("izmijenjen");
    t.ds.Next();
    EXPECT_EQ(t.log, (Log{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}));
    // Coming back to the row shows that the move stored the text and did not just drop it.
    t.ds.First();
    EXPECT_EQ(S(t.F("NAZIV")->AsString()), "izmijenjen");

    // An unmodified edit is cancelled instead.
    t.log.clear();
    t.ds.Edit();
    t.ds.Next();
    EXPECT_EQ(t.log, (Log{"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel", "BeforeScroll", "AfterScroll"}));
}

TEST(DataSetEvents, OperationsOutsideTheirStatesRaise)
{
    Table t(1);
    try {
        // The row is only being browsed, so there is no edit to update. The message starts with
        // the data set's name, as set by the fixture.
        t.ds.UpdateRecord();
        FAIL();
    } catch (EDatabaseError &e) {
        EXPECT_EQ(S(e.Message), "Tabela: Dataset not in edit or insert mode");
    }
    EXPECT_THROW(t.F("ID")->SetAsInteger(3), EDatabaseError);
    t.ds.Close();
    EXPECT_THROW(t.ds.Next(), EDatabaseError);
    t.ds.Open();
    // The row outlived the close and reopen, so this delete succeeds and empties the table for the
    // next line.
    t.ds.Delete();
    EXPECT_THROW(t.ds.Delete(), EDatabaseError);  // empty
}

namespace {
// Edits and deletes fail while `failures` lasts, as a locked row does.
class LockedTable : public TMemDataSet {
public:
    // Rows are loaded while failures is still 0, and the cursor ends on the first of the two,
    // ready for one edit or delete.
    LockedTable()
    {
        FieldDefs().Add("ID", ftInteger);
        Open();
        AppendRecord({1});
        AppendRecord({2});
        First();
    }
    int failures = 0;

protected:
    void InternalEdit() override { Fail(); }
    void InternalDelete() override
    {
        // Fails before the base class touches the row, so a refused delete leaves the count at 2.
        Fail();
        TMemDataSet::InternalDelete();
    }

private:
    void Fail()
    {
        // Each failed attempt uses up one failure: with failures at 2, two attempts throw and the
        // third passes.
        if (failures > 0) {
            --failures;
            throw EDatabaseError("zaključan");
        }
    }
};
}  // namespace

TEST(DataSetEvents, EditAndDeleteErrorsTakeTheirHandlersAction)
{
    struct Case {
        bool deleting;
        TDataAction action;
        int failures;
        const char *outcome;  // "abort", "fail" or "done"
    };
    // Retry cases set more than one failure to show that the handler is asked again after each
    // attempt. With 3 failures the delete is tried four times, and the fourth succeeds.
    for (Case c : {Case{false, daAbort, 1, "abort"}, Case{false, daRetry, 2, "done"}, Case{true, daFail, 1, "fail"},
                   Case{true, daRetry, 3, "done"}}) {
        LockedTable t;
        t.failures = c.failures;
        int calls = 0;
        TDataSetErrorEvent handler = [&](TDataSet *, EDatabaseError &e, TDataAction &action) {
            EXPECT_EQ(S(e.Message), "zaključan");
            ++calls;
            action = c.action;
        };
        (c.deleting ? t.OnDeleteError : t.OnEditError) = handler;
        auto run = [&] { c.deleting ? t.Delete() : t.Edit(); };
        // outcome is a plain char pointer, so it is compared through std::string; == on two
        // pointers would compare addresses, not text.
        if (c.outcome == std::string("abort"))
            EXPECT_THROW(run(), EAbort);
        else if (c.outcome == std::string("fail"))
            EXPECT_THROW(run(), EDatabaseError);
        else
            run();
        // One call per failure holds for every case, as abort and fail have a single failure and
        // stop there.
        EXPECT_EQ(calls, c.failures);
        bool done = c.outcome == std::string("done");
        // The condition reads as (done && !deleting): only a successful edit leaves the table in
        // dsEdit. Only a successful delete lowers the count, from 2 to 1.
        EXPECT_EQ(t.State(), done && !c.deleting ? dsEdit : dsBrowse);
        EXPECT_EQ(t.RecordCount(), done && c.deleting ? 1 : 2);
    }
}
