// Locate, lookup and find on a query against the cluster: the keys are judged by the filter
// "OciSysLookup" together with the data set's other filters.
#include "datasettest.h"

#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"

namespace {

// The table is filled once for the suite and the tests only read it. Each test gets its own query,
// still closed, so that it can set filters before opening.
class Locate : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dataaccessdb::createTable("mjesta", "id numeric(10) primary key, naziv varchar(30), grad varchar(10), "
                                            "sta_status varchar(1)");
        // Rows 1 and 6 share a name and differ in grad, row 2 starts with the same letters in
        // lower case, rows 2 and 4 have a null grad, and row 3 alone has status '0'.
        dataaccessdb::exec("insert into developer.mjesta values (1, 'Sarajevo', 'BiH', '1'), "
                           "(2, 'sarajevo polje', null, '1'), (3, 'Mostar', 'BiH', '0'), (4, 'Tuzla', null, '1'), "
                           "(5, 'Zenica', 'BiH', '1'), (6, 'Sarajevo', 'HR', '1')");
    }
    void SetUp() override
    {
        // The order makes "the first match" definite and puts row 6 last.
        q = datasettest::query({"select T.*, T.rowid from mjesta T order by id"});
        // persistent fields and a calculated one that a lookup must compute for the row it finds
        q->FieldDefs().Update();
        // OZNAKA is added by hand, so the table's columns get their field objects by hand too,
        // before the query is opened.
        for (int i = 0; i < q->FieldDefs().Count(); ++i)
            q->FieldDefs()[i].CreateField(q.get())->SetDataSet(q.get());
        auto *oznaka = new TStringField(q.get());
        oznaka->SetFieldName("OZNAKA");
        oznaka->SetSize(40);
        oznaka->SetFieldKind(fkCalculated);
        oznaka->SetDataSet(q.get());
        // Row 2 gives "sarajevo polje/2". The id in it shows whether the value was computed for
        // the row found or for the one in view.
        q->OnCalcFields = [](TDataSet *dataSet) {
            dataSet->FieldByName("OZNAKA")->SetAsString(dataSet->FieldByName("NAZIV")->AsString() + "/" +
                                                        dataSet->FieldByName("ID")->AsString());
        };
    }
    int currentId() { return q->FieldByName("ID")->AsInteger(); }

    std::unique_ptr<TOCIQuery> q;
};

// The name is compared only in cases without options, through the lookup; with options only the id
// counts.
struct LocateCase {
    const char *what;
    const char *keyFields;
    Variant keyValues;
    TLocateOptions options;
    int foundId;  // 0: no row
    const char *foundName;
};

// The default filter leaves rows 1, 2, 4, 5 and 6, so a key that fits only row 3 finds nothing.
TEST_F(Locate, KeysFollowTheLookupFilterRules)
{
    const LocateCase cases[] = {
        {"a Null key finds the first Null", "GRAD", Null, {}, 2, "sarajevo polje"},
        {"an unassigned key looks for Null too", "GRAD", Variant(), {}, 2, "sarajevo polje"},
        {"Null in one of two keys", "NAZIV;GRAD", VarArrayOf({"Tuzla", Null}), {}, 4, "Tuzla"},
        {"a Null key does not match a value", "NAZIV;GRAD", VarArrayOf({"Zenica", Null}), {}, 0, nullptr},
        {"the second key narrows the first", "NAZIV;GRAD", VarArrayOf({"Sarajevo", "HR"}), {}, 6, "Sarajevo"},
        {"a whole value keeps its case", "NAZIV", "sarajevo", {}, 0, nullptr},
        {"a whole value without regard to case", "NAZIV", "SARAJEVO", {loCaseInsensitive}, 1, "Sarajevo"},
        {"a partial key keeps its case", "NAZIV", "sarajevo", {loPartialKey}, 2, "sarajevo polje"},
        {"a partial key without regard to case", "NAZIV", "SARAJ", {loPartialKey, loCaseInsensitive}, 1, "Sarajevo"},
        {"a partial key longer than a value is no prefix of it",
         "NAZIV",
         "SARAJEVO P",
         {loPartialKey, loCaseInsensitive},
         2,
         "sarajevo polje"},
        {"a star is no wildcard", "NAZIV", "Sara*", {}, 0, nullptr},
        {"a number key", "ID", 5, {}, 5, "Zenica"},
        {"a number key given as text", "ID", "4", {}, 4, "Tuzla"},
        {"a row the default filter hides", "ID", 3, {}, 0, nullptr},
        {"a hidden row by its name", "NAZIV", "mostar", {loCaseInsensitive}, 0, nullptr},
        {"no such row", "ID", 99, {}, 0, nullptr},
    };
    q->SetFilter("sta_status = '1'");
    q->SetFiltered(true);
    q->Open();
    for (const LocateCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Starting on the last row shows that a search covers the rows before the current one, and
        // gives a failed locate a known row to stay on.
        q->Last();
        ASSERT_EQ(currentId(), 6);
        // Lookup takes no options, so it can be compared with Locate only where there are none.
        if (c.options.IsEmpty()) {
            const Variant found = q->Lookup(c.keyFields, c.keyValues, "OZNAKA");
            if (c.foundId)
                EXPECT_EQ(found.AsString(), String(c.foundName) + "/" + IntToStr(c.foundId));
            else
                EXPECT_TRUE(found.IsNull());
            EXPECT_EQ(currentId(), 6) << "a lookup leaves the record in view";
            // Reading the neighbour shows that the position was restored, not just the displayed
            // values.
            q->Prior();
            EXPECT_EQ(currentId(), 5) << "and the data set moves on from there";
            q->Last();
        }
        // The result is needed besides the id: for the case that finds row 6 the position is the
        // same as after a failure.
        EXPECT_EQ(q->Locate(c.keyFields, c.keyValues, c.options), c.foundId != 0);
        EXPECT_EQ(currentId(), c.foundId ? c.foundId : 6);
        // The calculated field must belong to the row now in view, whether the locate moved or
        // not.
        EXPECT_EQ(q->FieldByName("OZNAKA")->AsString(),
                  q->FieldByName("NAZIV")->AsString() + "/" + IntToStr(currentId()));
    }
    EXPECT_TRUE(q->Filtered());
    EXPECT_FALSE(q->Filters().LookupFilter()->Active()) << "the lookup filter is off between locates";
    q->First();
    EXPECT_EQ(currentId(), 1);
    q->Next();
    EXPECT_EQ(currentId(), 2) << "the data set's own filter still hides row 3";
    q->Next();
    EXPECT_EQ(currentId(), 4);
}

// The default filter's text alone fits rows 1, 3 and 5; the active filter removes 3, so the finds
// stop at 1 and 5.
TEST_F(Locate, FindJudgesByTheDefaultFilterAndTheActiveOnes)
{
    q->Open();
    TOCIFilter *active = q->Filters().Add();
    active->SetName("ORGJEDFilter");
    active->SetText("sta_status = '1'");
    active->SetActive(true);
    // Only the text is set and Filtered stays off: the find applies this filter by itself.
    q->SetFilter("grad = 'BiH'");
    ASSERT_FALSE(q->Filtered());

    ASSERT_TRUE(q->FindFirst());
    EXPECT_EQ(currentId(), 1);
    ASSERT_TRUE(q->FindNext());
    EXPECT_EQ(currentId(), 5) << "row 3 is hidden by the other filter";
    // With no further match the record stays on 5.
    EXPECT_FALSE(q->FindNext());
    EXPECT_EQ(currentId(), 5);
    EXPECT_FALSE(q->Filtered()) << "the find switches the default filter off again";
    // Row 6 has grad 'HR': plain movement does not apply the default filter, only the active one.
    q->Next();
    EXPECT_EQ(currentId(), 6);
}

}  // namespace
