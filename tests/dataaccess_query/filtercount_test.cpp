// The count of a filtered query taken on the server: a filter the server can test as it is
// tested here is counted there, any other by walking the rows. Either way the count is the
// number of rows the filter lets through.
#include "tests/dataaccessdb/dataaccessdb.h"

#include "dataaccess/OciFilter.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FilterCount : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dataaccessdb::database();  // the connection TESTDB that every query names
        dataaccessdb::createTable("da2_fc", "id integer, naziv varchar(40), iznos numeric(10,2), dan oracle.date");
        // Letters whose capitals differ here and on the server (ß, µ, ǆ), LIKE's escape and
        // wildcards in the data, quotes, a colon, and Nulls in every column.
        dataaccessdb::exec("insert into developer.da2_fc values"
                           " (1, 'Kovač', 10.5, '2021-03-05 00:00:00'), (2, 'kovačević', 0, '2021-03-05 13:45:10'),"
                           " (3, 'ČELIK', null, '2021-03-06 00:00:00'), (4, 'čelik', -3, null),"
                           " (5, null, 100, '2021-03-04 23:59:59'), (6, 'Straße', 7.25, '2020-12-31 00:00:00'),"
                           " (7, 'STRASSE', 7, '2021-03-05 00:00:00'), (8, 'µ-metar', 7.1, null),"
                           " (9, 'a\\b', null, null), (10, '50%_off', 50, null), (11, 'it''s', null, null),"
                           " (12, 'Iıi', null, null), (13, 'ǆemal', null, null), (14, ':param', null, null)");
        int argc = 1;
        static char name[] = "test_dataaccess_query";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);  // the count aside is polled by a timer
    }

    static std::unique_ptr<TOCIQuery> query(const char *sql)
    {
        auto q = std::make_unique<TOCIQuery>();
        q->SetDatabaseName("TESTDB");
        q->SQL().Add(sql);
        q->RecordCountMode = cmExactOnOpen;
        return q;
    }
};

struct Case {
    const char *filter;
    bool onServer;
    int rows;
};

// The rows each filter lets through, counted aside and by walking the rows.
void expectCounts(TOCIQuery *q, const Case &c)
{
    SCOPED_TRACE(c.filter);
    q->Close();
    q->SetFilter(c.filter);
    q->SetFiltered(true);
    q->CountAside = false;
    q->Open();
    EXPECT_EQ(!q->Filters().ServerCondition().IsEmpty(), c.onServer);
    EXPECT_EQ(q->RecordCount(), c.rows) << "walked";
    q->Close();
    q->CountAside = true;
    q->Open();
    EXPECT_EQ(q->RecordCount(), c.rows) << "counted aside";
}

// The server's condition lets through the rows the filter lets through, where every text is
// read alike on both sides.
TEST_F(FilterCount, TheServerCountsWhatTheFilterLetsThrough)
{
    const Case cases[] = {
        // texts, as the browses filter them: case, letters of the language, the capitals that
        // stay small here (ß, µ), the data's own wildcards and escapes, quotes and a colon
        {"upper(NAZIV) LIKE UPPER('k%')", true, 2},
        {"upper(NAZIV) LIKE UPPER('č%')", true, 2},
        {"NAZIV LIKE 'č%'", true, 1},
        {"upper(NAZIV) LIKE 'STRAS%'", true, 1},
        {"upper(NAZIV) LIKE '%ß%'", true, 1},
        {"upper(NAZIV) LIKE 'µ%'", true, 1},
        {"NAZIV LIKE 'a\\b'", true, 1},
        {"NAZIV LIKE '%\\%'", true, 1},
        {"NAZIV LIKE '%_off'", true, 1},
        {"NAZIV LIKE 'it''s'", true, 1},
        {"NAZIV LIKE ':param%'", true, 1},
        // none yet: every row
        {"", true, 12},
        // numbers: a Null is below every number here
        {"IZNOS = 7.25", true, 1},
        {"IZNOS < 7", true, 6},
        {"7 > IZNOS", true, 6},
        {"IZNOS <> 0", true, 11},
        {"IZNOS >= 7", true, 6},
        // dates: one day, and up to a day
        {"DAN >= TO_DATE('05.03.2021', 'dd.mm.yyyy') AND DAN < TO_DATE('05.03.2021', 'dd.mm.yyyy')+1", true, 3},
        {"DAN <= TO_DATE('05.03.2021', 'dd.mm.yyyy')", true, 10},
        {"IZNOS = 0 OR upper(NAZIV) LIKE 'Č%'", true, 3},
        // left to the rows: NOT over Nulls, texts compared in the language's order, a number
        // written as text here
        {"NOT (IZNOS = 0)", false, 11},
        {"NAZIV NOT LIKE 'K%'", false, 11},
        {"NAZIV = 'Kovač'", false, 1},
        {"TO_CHAR(IZNOS) LIKE '7%'", false, 3},
        {"upper(NAZIV) LIKE 'K%' AND NOT (IZNOS = 0)", false, 1},
    };
    const char *const sql = "select id, naziv, iznos, dan from da2_fc where id not in (12, 13) order by id";
    auto q = query(sql);
    auto direct = query("");
    for (const Case &c : cases) {
        expectCounts(q.get(), c);
        if (!c.onServer)
            continue;
        direct->Close();
        direct->SQL().Clear();
        direct->SQL().Add(String("select count(*) from (") + sql + ") where " +
                          q->Filters().ServerCondition().Condition);
        direct->Open();
        EXPECT_EQ(direct->Fields(0)->AsInteger(), c.rows) << c.filter << ": the server's own count";
    }
    q->Close();
    q->SetFilter("NAZIV LIKE 'k%'");
    q->SetFilterOptions(TFilterOptions{foCaseInsensitive});
    q->Open();
    EXPECT_TRUE(q->Filters().ServerCondition().IsEmpty()) << "the options are this side's";
    EXPECT_EQ(q->RecordCount(), 2);
}

// Texts with letters that code page 1250 lacks read here as their nearest letters ("ǆ" as
// "dž", "ı" as "i"): where the server meets one, the rows are counted here.
TEST_F(FilterCount, TextsBeyondTheCodePageAreCountedHere)
{
    const Case cases[] = {
        {"upper(NAZIV) LIKE 'DŽ%'", true, 1},
        {"upper(NAZIV) LIKE 'ǆ%'", true, 0},
        {"upper(NAZIV) LIKE 'III'", true, 1},
        {"upper(NAZIV) LIKE 'K%'", true, 2},
    };
    auto q = query("select id, naziv, iznos, dan from da2_fc order by id");
    for (const Case &c : cases)
        expectCounts(q.get(), c);
    EXPECT_FALSE(q->Filters().ServerCondition().Unsure.IsEmpty());
}

// Numbers come here as doubles: those of more digits than a double keeps may be one number here
// and two there. Where the server meets such a number beside a constant, the rows are counted
// here; a condition that meets none stays on the server.
TEST_F(FilterCount, NumbersADoubleCannotTellApartAreCountedHere)
{
    dataaccessdb::createTable("da2_fcn", "id integer, veliki numeric(20), udio numeric");
    dataaccessdb::exec("insert into developer.da2_fcn values (1, 12345678901234567, 0.1),"
                       " (2, 12345678901234568, 0.1000000000000000001), (3, 1, 0.2), (4, null, null)");
    struct Number {
        const char *filter;
        int rows;
        bool sure;  // the server's count stands
    } cases[] = {
        {"VELIKI = 12345678901234567", 2, false},
        {"VELIKI = 12345678901234568", 2, false},
        {"VELIKI >= 12345678901234567", 2, false},
        {"VELIKI < 12345678901234568", 2, false},
        {"VELIKI <> 12345678901234568", 2, false},
        {"VELIKI = 1", 1, true},
        {"VELIKI > 1", 2, true},
        {"UDIO = 0.1", 2, false},
        {"UDIO > 0.1", 1, false},
        {"UDIO = 0.2 OR VELIKI = 1", 1, true},
    };
    const char *const sql = "select id, veliki, udio from da2_fcn order by id";
    auto q = query(sql);
    auto unsure = query("");
    for (const Number &c : cases) {
        expectCounts(q.get(), {c.filter, true, c.rows});
        unsure->Close();
        unsure->SQL().Clear();
        unsure->SQL().Add(String("select count(*) from (") + sql + ") where " + q->Filters().ServerCondition().Unsure);
        unsure->Open();
        EXPECT_EQ(unsure->Fields(0)->AsInteger() == 0, c.sure) << c.filter;
    }
}

// The count under a filter comes as the unfiltered one does; a filter changed meanwhile, or a
// count the server refuses, is counted by walking the rows.
TEST_F(FilterCount, ComesAsideAndGivesWayToTheRows)
{
    dataaccessdb::exec("create or replace function developer.da2_fc_pause(s numeric) returns numeric language sql"
                       " as 'select s from pg_sleep(s)'; grant execute on function developer.da2_fc_pause to public");
    auto q = query("select id, naziv, iznos, id from da2_fc where id > (select da2_fc_pause(0.3) from dual) - 1");
    q->CountAside = true;
    int told = -1;
    q->OnRecordCountArrived = [&](TDataSet *d) { told = static_cast<TOCIDataSet *>(d)->RecordCount(); };
    q->SetFilter("IZNOS >= 7");
    q->SetFiltered(true);
    q->Open();
    EXPECT_TRUE(q->CountPending());
    QElapsedTimer waited;
    waited.start();
    while (told < 0 && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(told, 6);

    q->Close();
    q->Open();
    EXPECT_TRUE(q->CountPending());
    q->SetFilter("IZNOS < 7");
    EXPECT_FALSE(q->CountPending()) << "the count of the other filter is dropped";
    EXPECT_EQ(q->RecordCount(), 8);

    // the second ID is the field ID_1, a name the server does not know
    q->Close();
    told = -1;
    q->SetFilter("ID_1 > 12");
    q->Open();
    EXPECT_FALSE(q->Filters().ServerCondition().IsEmpty());
    waited.restart();
    while (told < 0 && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(told, 2) << "walked once the server refused";
    EXPECT_FALSE(q->CountPending());
}

}  // namespace
