// The connection's wait cursor around data-set operations.
#include "tests/dataaccessdb/dataaccessdb.h"

#include "dataaccess/OciDBHooks.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records the cursor changes through the process-wide hook, so each test sees what its data set
// asked for.
class WaitCursor : public ::testing::Test {
protected:
    static void SetUpTestSuite() { dataaccessdb::createNumbered("da2_wait", 30); }
    void SetUp() override
    {
        OCIDatabaseHooks().SetScreenCursor = [this](int cursor) { cursors.push_back(cursor); };
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture and must be gone before the fixture is
        // destroyed. The rollback keeps the shared connection from carrying a transaction into the
        // next test.
        OCIDatabaseHooks().SetScreenCursor = nullptr;
        dataaccessdb::database().Rollback();
    }
    // The cursor changes alternate wait and default, and end on the default.
    void expectBalanced()
    {
        ASSERT_FALSE(cursors.empty()) << "no wait cursor was shown";
        // Even positions must be the wait cursor and odd ones the default, so four changes read
        // wait, default, wait, default; an odd count fails on the last check.
        for (size_t i = 0; i < cursors.size(); ++i)
            EXPECT_EQ(cursors[i], i % 2 == 0 ? dataaccessdb::database().WaitCursor : crDefault) << "change " << i;
        EXPECT_EQ(cursors.back(), crDefault);
        // Emptied so that the next call judges only the operation after this one.
        cursors.clear();
    }

    std::vector<int> cursors;
};

TEST_F(WaitCursor, ShownAroundNavigationEditingAndSearches)
{
    auto q = std::make_unique<TOCIQuery>();
    q->SetDatabaseName("TESTDB");
    q->SQL().Add("select id, txt from da2_wait order by id");
    q->Open();
    // Drops the changes made by Open.
    cursors.clear();

    q->Last();
    expectBalanced();
    EXPECT_TRUE(q->Locate("ID", 7, {}));
    expectBalanced();
    q->Edit();
    q->FieldByName("TXT")->SetAsString("changed");
    q->Cancel();
    expectBalanced();
    q->Refresh();
    expectBalanced();
    // an error inside the wait still ends it
    EXPECT_ANY_THROW(q->Locate("NO_SUCH_FIELD", 1, {}));
    expectBalanced();
}

TEST_F(WaitCursor, SilentModeShowsNone)
{
    TOCIDatabase &db = dataaccessdb::database();
    db.SilentMode = true;
    auto q = std::make_unique<TOCIQuery>();
    q->SetDatabaseName("TESTDB");
    q->SQL().Add("select id from da2_wait");
    q->Open();
    q->Last();
    // Restored before the check, since all tests share this connection.
    db.SilentMode = false;
    EXPECT_TRUE(cursors.empty());
}

}  // namespace
