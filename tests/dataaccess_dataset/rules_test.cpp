// Client-side filters, constraints and default values on a query against the cluster.
#include "datasettest.h"

#include "dataaccess/OciShowException.h"
#include "platform/db/fields.h"

using datasettest::errorOf;

namespace {

// Checks what the data set decides on the client: which rows a filter shows, which defaults a new
// row gets and which values a constraint refuses. The table is filled once for the suite, and no
// test completes a post, so the four rows stay fixed and the expected id lists can be literals. A
// new query, ordered by id and still closed, is made for each test; the test opens it itself,
// since some settings are tried before the open and others need the fields. Visible rows are read
// by walking the cursor from First to Eof.
class Rules : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dataaccessdb::createTable("pravila", "id numeric(10) primary key, atribut1 varchar(30), sta_status varchar(1)");
        dataaccessdb::exec(
            "insert into developer.pravila values (1, 'a', '1'), (2, 'b', '0'), (3, 'c', '1'), (4, 'b', '1')");
    }
    void SetUp() override { q = datasettest::query({"select T.*, T.rowid from pravila T order by id"}); }
    // The handler is set by a free function and so outlives the test; one test installs a lambda
    // that captures its own local list by reference, which must not be called once that test ends.
    void TearDown() override { SetOCIExceptionHandler(nullptr); }
    std::vector<int> visibleIds()
    {
        std::vector<int> ids;
        for (q->First(); !q->Eof(); q->Next())
            ids.push_back(q->FieldByName("ID")->AsInteger());
        return ids;
    }

    std::unique_ptr<TOCIQuery> q;
};

TEST_F(Rules, DefaultFilterIsTheDataSetsFilter)
{
    q->Open();
    q->SetFilter("sta_status = '1'");
    q->SetFiltered(true);
    TOCIFilter *sysDefault = q->Filters().FindFilter("OciSysDefault");
    ASSERT_NE(sysDefault, nullptr);
    EXPECT_TRUE(sysDefault->Active());
    EXPECT_EQ(sysDefault->Text(), "sta_status = '1'");
    EXPECT_EQ(visibleIds(), (std::vector<int>{1, 3, 4}));

    // Filter and Filtered mirror this one item of the collection, so switching the item off also
    // clears Filtered.
    sysDefault->SetActive(false);
    EXPECT_FALSE(q->Filtered());
    EXPECT_EQ(visibleIds().size(), 4u);

    // a second filter: a row must pass both
    TOCIFilter *own = q->Filters().Add();
    own->SetName("ORGJEDFilter");
    own->SetOptions({foCaseInsensitive});
    own->SetText("atribut1 = 'B'");
    own->SetActive(true);
    EXPECT_EQ(visibleIds(), (std::vector<int>{2, 4}));
    // With both on, the default passes 1, 3 and 4 and the other passes 2 and 4, which leaves only
    // 4.
    q->SetFiltered(true);
    EXPECT_EQ(visibleIds(), (std::vector<int>{4}));

    // an active filter with neither text nor event lets every row pass
    own->SetText("");
    EXPECT_EQ(visibleIds(), (std::vector<int>{1, 3, 4}));
}

TEST_F(Rules, FilterSurvivesClosingAndReopening)
{
    q->SetFilter("sta_status = '1'");
    q->SetFiltered(true);
    q->Open();
    EXPECT_EQ(visibleIds(), (std::vector<int>{1, 3, 4}));
    q->Close();  // frees the fields the compiled filter read
    q->Open();
    EXPECT_EQ(visibleIds(), (std::vector<int>{1, 3, 4}));
}

TEST_F(Rules, LocateFindsOnlyRowsTheFilterShows)
{
    q->SetFilter("sta_status = '1'");
    q->SetFiltered(true);
    q->Open();
    EXPECT_FALSE(q->Locate("ID", 2, {}));
    // Rows 2 and 4 both hold b, but 2 has status 0 and is hidden, so the search stops at 4.
    EXPECT_TRUE(q->Locate("ATRIBUT1", "b", {}));
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 4);
}

TEST_F(Rules, FilterThatRaisesIsShownOnceAndHidesEveryRow)
{
    std::vector<String> shown;
    SetOCIExceptionHandler([&](const Exception &e) { shown.push_back(e.Message); });
    q->Open();
    q->SetOnFilterRecord([](TDataSet *dataSet, bool &) {
        if (dataSet->FieldByName("ID")->AsInteger() == 2)
            throw EDatabaseError("pokvaren filter");
    });
    q->SetFiltered(true);
    visibleIds();
    // The second walk shows that the failure is remembered: row 1 is hidden too, though the
    // handler raises only for row 2, and the message is not shown again.
    EXPECT_EQ(visibleIds(), std::vector<int>{});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "pokvaren filter");

    q->SetOnFilterRecord([](TDataSet *, bool &) {});
    EXPECT_EQ(visibleIds().size(), 4u) << "a changed filter judges again";
}

TEST_F(Rules, FilterTextThatDoesNotParseFailsWhenActivated)
{
    q->Open();
    // Text that does not parse raises nothing while the filter is off; the error waits for the
    // activation.
    q->SetFilter("atribut1 = ");
    EXPECT_EQ(errorOf([&] { q->SetFiltered(true); }), "Expression expected but nothing found");
}

TEST_F(Rules, DefaultsComeBeforeOnNewRecord)
{
    q->Open();
    q->FieldByName("ATRIBUT1")->SetDefaultExpression("'nov' || 'i'");
    q->FieldByName("STA_STATUS")->SetDefaultExpression("'1'");
    q->CompileExpressions();
    String seen;
    // Reading the field inside the event proves the order: the concatenation has already given
    // novi when the handler runs.
    q->OnNewRecord = [&](TDataSet *dataSet) { seen = dataSet->FieldByName("ATRIBUT1")->AsString(); };
    q->Append();
    EXPECT_EQ(seen, "novi");
    EXPECT_EQ(q->FieldByName("STA_STATUS")->AsString(), "1");
    q->Cancel();

    q->FieldByName("ATRIBUT1")->SetDefaultExpression("atribut1 +");
    EXPECT_EQ(errorOf([&] { q->CompileExpressions(); }),
              "NOE115/DS - Compilation of field default value failed. Expression expected but nothing found");
}

TEST_F(Rules, ConstraintsStopThePost)
{
    TCheckConstraint &rule = q->Constraints().Add();
    rule.CustomConstraint = "atribut1 <> 'zabranjeno'";
    rule.ErrorMessage = "Naziv nije dozvoljen";
    q->Open();
    // This rule needs the field, so it is set after the open and compiled by the explicit call
    // below.
    q->FieldByName("STA_STATUS")->SetCustomConstraint("sta_status in ('0', '1')");
    q->FieldByName("STA_STATUS")->SetConstraintErrorMessage("Status je 0 ili 1");
    q->CompileExpressions();

    bool beforePost = false;
    q->BeforePost = [&](TDataSet *) { beforePost = true; };
    q->Edit();
    q->FieldByName("ATRIBUT1")->SetAsString("zabranjeno");
    EXPECT_EQ(errorOf([&] { q->Post(); }), "NOE116/DS - Slog ne udovoljava postavljenom ograničenju/pravilu. "
                                           "Naziv nije dozvoljen");
    // BeforePost runs ahead of the record check, so the flag is set even though the post is
    // refused.
    EXPECT_TRUE(beforePost);
    EXPECT_EQ(q->State(), dsEdit);

    EXPECT_EQ(errorOf([&] { q->FieldByName("STA_STATUS")->SetAsString("7"); }),
              "NOE117/DS - Polje ne udovoljava postavljenom ograničenju/pravilu. Status je 0 ili 1");
    q->Cancel();

    auto broken = datasettest::query({"select T.*, T.rowid from pravila T"});
    broken->Constraints().Add().CustomConstraint = "atribut1 =";
    EXPECT_EQ(errorOf([&] { broken->Open(); }),
              "NOE113/DS - Compilation of record constraint failed. Expression expected but nothing found");
}

TEST_F(Rules, AFieldConstraintIsCheckedOnceAtEachValidation)
{
    // each check draws a number of the sequence
    dataaccessdb::exec("drop sequence if exists developer.pravila_provjere");
    dataaccessdb::exec("create sequence developer.pravila_provjere");
    dataaccessdb::exec("grant select, usage on sequence developer.pravila_provjere to " + dataaccessdb::grantee());
    // persistent fields outlive every close
    q->FieldDefs().Update();
    for (int i = 0; i < q->FieldDefs().Count(); ++i)
        q->FieldDefs()[i].CreateField(q.get())->SetDataSet(q.get());
    TField *status = q->FieldByName("STA_STATUS");
    // The first operand holds for every number drawn and only counts the checks; the second one
    // decides.
    status->SetCustomConstraint("nextval('pravila_provjere', 1) > 0 and sta_status in ('0', '1')");
    status->SetConstraintErrorMessage("Status je 0 ili 1");
    for (int open = 0; open < 3; ++open) {
        q->Open();
        q->Close();
    }
    q->Open();
    q->Edit();
    status->SetAsString("0");
    // The one check drew 1, so this draw gives 2. Had each of the four opens added the check
    // again, the assignment would have drawn 1 to 4 and this would give 5.
    EXPECT_EQ(datasettest::scalar("select pravila_provjere.nextval from dual"), "2") << "one check after four opens";

    // a handler the program sets after the open runs after the check, which stays
    int own = 0;
    status->OnValidate = [&](TField *) { ++own; };
    EXPECT_EQ(errorOf([&] { status->SetAsString("7"); }),
              "NOE117/DS - Polje ne udovoljava postavljenom ograničenju/pravilu. Status je 0 ili 1");
    EXPECT_EQ(own, 0);
    status->SetAsString("1");
    EXPECT_EQ(own, 1);
    q->Cancel();
}

TEST_F(Rules, LookupConditionIsReusedForTheSameKeys)
{
    q->Open();
    TOCIFilter *lookup = q->Filters().LookupFilter();
    q->SetRecNo(4);
    lookup->SetLookup("ID;ATRIBUT1", VarArrayOf({4, "b"}), {});
    EXPECT_TRUE(lookup->AcceptRecord());
    // The same key list with another ID must follow the new value: the cursor is still on row 4,
    // so 2 no longer matches.
    lookup->SetLookup("ID;ATRIBUT1", VarArrayOf({2, "b"}), {});
    EXPECT_FALSE(lookup->AcceptRecord());
    lookup->SetLookup("ID;ATRIBUT1", VarArrayOf({4, "B"}), {loCaseInsensitive});
    EXPECT_TRUE(lookup->AcceptRecord());
    lookup->SetLookup("ATRIBUT1", "b", {});
    EXPECT_TRUE(lookup->AcceptRecord());
}

}  // namespace

namespace {

TEST_F(Rules, RemovingTheDefaultFilterSwitchesFilteringOff)
{
    q->Open();
    q->SetFilter("sta_status = '0'");
    q->SetFiltered(true);
    EXPECT_EQ(visibleIds(), std::vector<int>{2});
    // Deleting the item also takes it out of the collection, and the data set's own Filter and
    // Filtered fall back to empty and off.
    delete q->Filters().FindFilter("OciSysDefault");
    EXPECT_FALSE(q->Filtered());
    EXPECT_EQ(q->Filter(), "");
    EXPECT_EQ(q->Filters().Count(), 0);
    EXPECT_EQ(visibleIds().size(), 4u);
}

}  // namespace
