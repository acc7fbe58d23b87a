// Statements and variables against the cluster: binds, defines, arrays, pieces, describe.
#include "ocitest.h"
#include "recordingmonitor.h"

#include "dataaccess/OciBuff.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciWrapperDescribe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class Statements : public ::testing::Test {
protected:
    void SetUp() override
    {
        ocitest::setup();
        db.SetDatabaseName("da_statements");
        // The connect string already carries user and password, and a login prompt would stall an
        // unattended run.
        db.LoginPrompt = false;
        db.SetConnectString(ocitest::connectString());
        db.Connect();
    }
    // Each call replaces the fixture's statement and destroys the previous one. A variable belongs
    // to the statement that was current when it was made, so new variables are needed after each
    // call.
    TOCIStatement *prepare(const char *sql)
    {
        statement = std::make_unique<TOCIStatement>(db.Environment());
        statement->Prepare(sql);
        return statement.get();
    }
    // Defines are found by Position, counted from 1, while binds pass 0 and are found by Name.
    // Bind() is left to the caller, because data size and array length have to be set before it.
    std::unique_ptr<TOCIVariable> variable(TOCIVarDataType type, TOCIVarType direction, int position,
                                           const char *name = "")
    {
        auto v = std::make_unique<TOCIVariable>(statement.get());
        v->SetDataType(type);
        v->SetVarType(direction);
        v->Position = position;
        v->Name = name;
        return v;
    }

    TOCIDatabase db{nullptr};
    // Declared after db so that it is destroyed first, while the environment it was created on
    // still exists.
    std::unique_ptr<TOCIStatement> statement;
};

// The fixture's connection, traced to a monitor in this process while the object lives; the
// monitor switches `onRegister` on as the connection registers.
struct Traced {
    explicit Traced(TOCIDatabase &db, TOCITraceFlags onRegister = 0) : running(monitor), client(nullptr)
    {
        // The flags must be in place before the client registers, as RegisterClient reads them.
        // The reconnect makes the connection start anew with the monitor client attached.
        monitor.flagsOnRegister = onRegister;
        db.DisConnect();
        db.SetSQLMonitor(&client);
        db.Connect();
    }
    // The order of these members matters: the client goes first, then the monitor is uninstalled,
    // then destroyed. The database keeps a pointer to the client, so a test has to detach it
    // before this object ends.
    RecordingMonitor monitor;
    MonitorRunning running;
    TOciSQLMonitorClient client;
};

}  // namespace

TEST_F(Statements, DatesKeepTheirSecond)
{
    ocitest::createTable("da_dates", "d date");
    prepare("insert into da_dates (d) values (:d)");
    auto in = variable(otDateTime, odIn, 0, ":d");
    // The value counts days, with the time as a fraction. Two seconds before midnight on the last
    // day of a year, a small rounding error would show in the second or even in the year.
    const double value = (EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 58, 0).Value).Value;
    in->SetValue(0, &value, ckValue);
    in->Bind();
    statement->Execute(db.Service(), 0, false, true);
    EXPECT_EQ(statement->RowsProcessed, 1);
    // scalar() reads over a connection of its own, so it finds the row only if the insert was
    // committed.
    EXPECT_EQ(ocitest::scalar("select to_char(d, 'YYYY-MM-DD HH24:MI:SS') from developer.da_dates"),
              "1999-12-31 23:59:58");

    prepare("select d from da_dates");
    auto out = variable(otDateTime, odDefine, 1);
    out->Bind();
    statement->Execute(db.Service(), 1, false, false);
    // Oracle's seven-byte DATE stores century and year plus 100 and hour, minute and second plus
    // 1: 19 and 99 become 119 and 199, and 23:59:58 becomes 24, 60, 59.
    const unsigned char expected[] = {119, 199, 12, 31, 24, 60, 59};
    EXPECT_EQ(std::memcmp(out->ElementData(0), expected, 7), 0);
    double back = 0;
    ASSERT_TRUE(out->GetValue(0, &back, ckValue));
    // A tolerance of 1e-9 days is less than a tenth of a millisecond.
    EXPECT_NEAR(back, value, 1e-9);
}

TEST_F(Statements, ArraysBindAndFetchManyRows)
{
    ocitest::createTable("da_rows", "n numeric(10), s varchar2(20)");
    prepare("insert into da_rows (n, s) values (:n, :s)");
    auto n = variable(otInteger, odIn, 0, ":n");
    auto s = variable(otString, odIn, 0, ":s");
    s->SetDataSize(20);
    n->SetArrayLen(3);
    s->SetArrayLen(3);
    const char *texts[] = {"one", "two", nullptr};
    for (int i = 0; i < 3; ++i) {
        const std::int32_t value = i + 1;
        n->SetValue(i, &value);
        // The null pointer in the third element stores NULL, which the count below confirms.
        s->SetValue(i, texts[i]);
    }
    n->Bind();
    s->Bind();
    // Three iterations insert one row for each array element in a single call.
    statement->Execute(db.Service(), 3, false, true);
    EXPECT_EQ(statement->RowsProcessed, 3);
    EXPECT_EQ(ocitest::scalar("select count(*) from developer.da_rows where s is null"), "1");

    // iterations 0 run once
    statement->Execute(db.Service(), 0, false, true);
    EXPECT_EQ(statement->RowsProcessed, 1);

    // The table now holds four rows, because the run with 0 iterations inserted element 0 again: n
    // is 1, 1, 2, 3. After the execute has taken the first, the fetch puts 1, 2, 3 into elements 0
    // to 2, which is why element 1 holds 'two' and element 2 NULL.
    prepare("select n, s from da_rows where n <= 3 order by n");
    auto outN = variable(otInteger, odDefine, 1);
    auto outS = variable(otString, odDefine, 2);
    outS->SetDataSize(20);
    outN->SetArrayLen(10);
    outS->SetArrayLen(10);
    outN->Bind();
    outS->Bind();
    // the execute brings the first row, the fetch the other three
    statement->Execute(db.Service(), 0, false, false);
    EXPECT_EQ(statement->RowsProcessed, 1);
    statement->Fetch(10, OCI_FETCH_NEXT);
    EXPECT_EQ(statement->RowsProcessed, 3);
    // Ten rows were asked for and three came, which marks the end of the data.
    EXPECT_TRUE(statement->Eof);
    std::int32_t last = 0;
    outN->GetValue(2, &last);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(outS->ValueAsText(1).toUtf8(), "'two'");
    EXPECT_EQ(outS->ValueAsText(2).toUtf8(), "NULL");
}

// A define given the same arrays again is left as it is, and a fetch counts its rows from the
// count the last call left: a new text on the same statement starts both afresh.
TEST_F(Statements, ATextPreparedAgainDefinesAndCountsAfresh)
{
    ocitest::createTable("da_again", "n numeric(10)");
    ocitest::exec("insert into developer.da_again select generate_series(1, 7)");
    prepare("select n from da_again order by n");
    auto out = variable(otInteger, odDefine, 1);
    out->SetArrayLen(3);
    // Reads the define's own array, so it shows what the last execute or fetch put there.
    auto fetched = [&](int count) {
        std::vector<std::int32_t> values;
        for (int i = 0; i < count; ++i) {
            std::int32_t v = 0;
            out->GetValue(i, &v);
            values.push_back(v);
        }
        return values;
    };
    out->Bind();
    statement->Execute(db.Service(), 3, false, false);
    EXPECT_EQ(fetched(3), (std::vector<std::int32_t>{1, 2, 3}));
    out->Bind();
    statement->Fetch(3, OCI_FETCH_NEXT);
    // RowsProcessed is the number of rows of this call, here 6 in total less the 3 counted before.
    EXPECT_EQ(statement->RowsProcessed, 3);
    EXPECT_EQ(fetched(3), (std::vector<std::int32_t>{4, 5, 6}));

    // The new query yields 60 and 70. The execute takes 60 and the fetch 70, so each must report
    // one row. A count left over from the six rows of the first text would spoil that difference.
    statement->Prepare("select n * 10 from da_again where n > 5 order by n");
    out->Bind();
    statement->Execute(db.Service(), 1, false, false);
    EXPECT_EQ(statement->RowsProcessed, 1);
    out->Bind();
    statement->Fetch(3, OCI_FETCH_NEXT);
    EXPECT_EQ(statement->RowsProcessed, 1);
    EXPECT_TRUE(statement->Eof);
    EXPECT_EQ(fetched(1), (std::vector<std::int32_t>{70}));
}

// A row buffer fetches small rowsets where its defines stay; a trace switched on meanwhile
// still shows the rows of the rowset just fetched.
TEST_F(Statements, ATraceShowsTheRowsetARowBufferFetched)
{
    Traced traced(db);
    RecordingMonitor &monitor = traced.monitor;
    // The client starts switched off, so the first rowsets are fetched without a trace.
    traced.client.SetActive(false);

    ocitest::createTable("da_traced", "n numeric(10)");
    ocitest::exec("insert into developer.da_traced select generate_series(1, 7)");
    prepare("select n from da_traced order by n");
    auto out = variable(otInteger, odDefine, 1);
    TOCIDeadCursor cursor;
    cursor.AddDefine(out.get());
    // With rowsets of two, the seven rows arrive as 1-2, 3-4, 5-6 and finally 7 alone.
    cursor.Open(statement.get(), db.Service(), false, 0, 2);
    std::int32_t value = 0;
    int length = 0;
    cursor.MoveBy(6);  // rows 3 to 6 arrive untraced
    EXPECT_TRUE(cursor.GetFieldValue(nullptr, 1, &value, length));
    EXPECT_EQ(value, 6);
    traced.client.SetActive(true);
    monitor.switchOn(1u << tfDataOut);
    // Lines from activating the client are dropped, so the counts below cover a single move.
    monitor.lines.clear();
    cursor.MoveBy(1);
    EXPECT_EQ(monitor.count("Data: 7"), 1);
    // Row 5 was first in the rowset before. Finding it here would mean that the trace showed old
    // buffer contents instead of the row just fetched.
    EXPECT_EQ(monitor.count("Data: 5"), 0);
    EXPECT_TRUE(cursor.GetFieldValue(nullptr, 1, &value, length));
    EXPECT_EQ(value, 7);
    cursor.Close();
    // The database must let go of the client before traced is destroyed at the end of the test.
    db.SetSQLMonitor(nullptr);
}

TEST_F(Statements, LongValuesTravelInPieces)
{
    Traced traced(db);
    RecordingMonitor &monitor = traced.monitor;
    monitor.switchOn(1u << tfVendor);

    ocitest::createTable("da_long", "t varchar2(9000)");
    prepare("insert into da_long (t) values (:t)");
    auto in = variable(otLong, odIn, 0, ":t");
    ASSERT_TRUE(in->IsPieced());
    // The value is 8010 bytes long, so reading it takes two full pieces of 4000 and a rest of 10.
    const std::string value = std::string(8000, 'y') + "0123456789";
    in->SetValue(0, value.data(), ckOCI, int(value.size()));
    in->Bind();
    // Cleared so that the count covers the pieces of this execute alone.
    monitor.lines.clear();
    statement->Execute(db.Service(), 1, false, true);
    EXPECT_EQ(monitor.count("OCIStmtSetPieceInfo"), 1);  // the whole value at once
    EXPECT_EQ(ocitest::scalar("select length(t) from developer.da_long"), "8010");

    prepare("select t from da_long");
    auto out = variable(otLong, odDefine, 1);
    out->Bind();
    monitor.lines.clear();
    statement->Execute(db.Service(), 1, false, false);
    EXPECT_EQ(monitor.count("OCIStmtSetPieceInfo"), 3);  // 4000, 4000 and 10 bytes
    void *data = nullptr;
    int length = 0;
    // GetData gives the joined value with its length; the text is built from both, without relying
    // on a closing zero.
    ASSERT_TRUE(out->GetData(0, data, length));
    EXPECT_EQ(std::string(static_cast<const char *>(data), size_t(length)), value);
    statement.reset();  // its handles trace to the client, which goes with this test
    db.DisConnect();
    db.SetSQLMonitor(nullptr);
}

// Statements that share the piece buffer read in turn, the later one with larger pieces: the
// earlier one's next pieces still land in a buffer that is there (the sanitizer run would see one
// that is not).
TEST_F(Statements, StatementsWithDifferentPieceSizesReadPiecesInTurn)
{
    ocitest::createTable("da_pieces", "id numeric(5), t varchar2(9000)");
    ocitest::exec("insert into developer.da_pieces select n, repeat(chr(96 + n), 6000 + n) "
                  "from generate_series(1, 3) n");
    // The variable is declared after its statement so that it is destroyed before it.
    struct Reader {
        std::unique_ptr<TOCIStatement> statement;
        std::unique_ptr<TOCIVariable> value;
    };
    const auto reader = [&](int pieceSize) {
        // Returning the reader moves the two pointers but not the objects behind them, so the
        // variable's link to its statement stays valid.
        Reader r{std::make_unique<TOCIStatement>(db.Environment()), nullptr};
        r.statement->SetPieceBuffSize(pieceSize);
        r.statement->Prepare("select t from da_pieces order by id");
        r.value = std::make_unique<TOCIVariable>(r.statement.get());
        r.value->SetDataType(otLong);
        r.value->SetVarType(odDefine);
        r.value->Position = 1;
        r.value->Bind();
        return r;
    };
    const auto read = [](Reader &r) {
        void *data = nullptr;
        int length = 0;
        EXPECT_TRUE(r.value->GetData(0, data, length));
        return std::string(static_cast<const char *>(data), size_t(length));
    };
    // A first row of 6001 characters takes 61 pieces of 100 but just 2 of 5000, so the two
    // statements make very different demands on the shared buffer.
    Reader small = reader(100), large = reader(5000);
    small.statement->Execute(db.Service(), 1, false, false);
    large.statement->Execute(db.Service(), 1, false, false);
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // The executes above already brought row 1, so fetching starts with row 2, alternating
        // between the two statements.
        if (row > 1) {
            small.statement->FetchNext(1);
            large.statement->FetchNext(1);
        }
        // Each row has its own letter and length, row 2 being 6002 times 'b', so data left over
        // from another row cannot pass as correct.
        const std::string expected(size_t(6000 + row), char('a' + row - 1));
        // Comparing inside EXPECT_TRUE keeps thousands of characters out of a failure message.
        EXPECT_TRUE(read(small) == expected) << "pieces of 100";
        EXPECT_TRUE(read(large) == expected) << "pieces of 5000";
    }
}

TEST_F(Statements, LobLocatorsReadTheirValue)
{
    ocitest::createTable("da_lob", "c clob");
    ocitest::exec("insert into developer.da_lob values ('a character large object')");
    prepare("select c from da_lob");
    // The column's type is learned from a describe, before the statement is executed or anything
    // is defined.
    statement->Describe(db.Service());
    TOCISelectItem item(statement.get());
    item.Position = 1;
    item.DescribeColumn();
    ASSERT_EQ(item.ColumnDataType(), otCLOB);

    auto out = variable(otCLOB, odDefine, 1);
    out->Bind();
    statement->Execute(db.Service(), 1, false, false);
    ASSERT_TRUE(out->IsNotNull(0));
    void *descriptor = nullptr;
    // What the define holds for a CLOB is a locator, not the text. The text is read through the
    // locator and the connection's service.
    out->GetValue(0, &descriptor);
    TOCIIntLocator locator(db.Service(), descriptor);
    EXPECT_TRUE(locator.LobIsInit());
    ASSERT_EQ(locator.LobLength(), 24u);
    char buffer[64] = {};
    ub4 amount = 9;
    // Offsets count from 1, so 3 is the 'c' after "a ". The amount goes in as the number wanted
    // and comes back as the number read. The zeroed buffer supplies the end of the string for the
    // comparison.
    locator.LobRead(buffer, sizeof buffer, 3, amount);
    EXPECT_EQ(amount, 9u);
    EXPECT_STREQ(buffer, "character");
}

TEST_F(Statements, OlderClientsSkipWhatTheyLack)
{
    Traced traced(db, 1u << tfVendor);
    RecordingMonitor &monitor = traced.monitor;
    ocitest::createTable("da_lob_old", "c clob");
    ocitest::exec("insert into developer.da_lob_old values ('x')");
    prepare("select c from da_lob_old");
    auto out = variable(otCLOB, odDefine, 1);
    out->Bind();
    statement->Execute(db.Service(), 1, false, false);
    void *descriptor = nullptr;
    out->GetValue(0, &descriptor);
    TOCIIntLocator locator(db.Service(), descriptor);

    // Each row gives a client version and how often each call should appear. Non-blocking mode is
    // switched on and off, hence 2 or 0. The middle version has the toggles but neither reset nor
    // LOB open.
    struct Version {
        int number;
        int nonBlockingToggles, resets, lobOpens;
    } versions[] = {{800040000, 0, 0, 0}, {800050000, 2, 0, 0}, {801070000, 2, 1, 1}};
    const int loaded = OCIClient().ClientVersion;
    for (const Version &v : versions) {
        // Just the recorded number changes, the loaded library stays the same. The layer decides
        // by this number whether to make a call.
        OCIClient().ClientVersion = v.number;
        monitor.lines.clear();
        db.Service()->SetNonBlocking(true);
        db.Service()->SetNonBlocking(false);
        db.Service()->Reset();
        locator.LobOpen(1);
        // A locator that was not opened, because the version lacks the call, must not be closed
        // either.
        if (v.lobOpens)
            locator.LobClose();
        EXPECT_EQ(monitor.count("OCIAttrSet none"), v.nonBlockingToggles) << v.number;
        EXPECT_EQ(monitor.count("OCIReset"), v.resets) << v.number;
        EXPECT_EQ(monitor.count("OCILobOpen"), v.lobOpens) << v.number;
    }
    // The version is shared by the whole process, so later tests need the real one back.
    OCIClient().ClientVersion = loaded;
    statement.reset();  // its handles trace to the client, which goes with this test
    db.DisConnect();
    db.SetSQLMonitor(nullptr);
}

TEST_F(Statements, DescribeMapsColumnTypes)
{
    // VARCHAR, Oracle's other name for VARCHAR2: the client does not read the length of
    // orafce's varchar2 yet and describes such a column as a 255-byte expression
    ocitest::createTable("da_desc", "v varchar(4000), n numeric(12,2), d date");
    prepare("select v, n, d from da_desc");
    statement->Describe(db.Service());
    TOCISelectItem v(statement.get());
    v.Position = 1;
    v.DescribeColumn();
    EXPECT_EQ(v.ColumnDataType(), otLong);
    // The switches are consulted on each ColumnDataType() call, so changing one takes effect
    // without describing the column again.
    v.Switches.EnableLongString = true;
    EXPECT_EQ(v.ColumnDataType(), otString);
    EXPECT_EQ(v.ColumnDataSize(), int(v.GetUB4Attr(OCI_ATTR_DATA_SIZE)));
    // The size is compared with the client's own attribute and a lower bound, as the described
    // size may be larger than the 4000 declared.
    EXPECT_GE(v.ColumnDataSize(), 4000);

    TOCISelectItem n(statement.get());
    n.Position = 2;
    n.DescribeColumn();
    // Without a switch a numeric(12,2) becomes a float; BCD has to be asked for.
    EXPECT_EQ(n.ColumnDataType(), otFloat);
    n.Switches.EnableBCD = true;
    EXPECT_EQ(n.ColumnDataType(), otBCD);

    TOCISelectItem d(statement.get());
    d.Position = 3;
    d.DescribeColumn();
    EXPECT_EQ(d.ColumnDataType(), otDateTime);
    // Seven bytes is the length of Oracle's DATE form, whatever the date.
    EXPECT_EQ(d.ColumnDataSize(), 7);
}

TEST_F(Statements, DescribeWalksAProceduresArguments)
{
    ocitest::exec("create or replace procedure developer.da_proc(a numeric, inout b varchar) "
                  "language plpgsql as $$ begin b := a; end $$");
    ocitest::exec(std::string("grant execute on procedure developer.da_proc to \"") + ocitest::user + "\"");
    TOCIDescribe describe(db.Service());
    describe.DescribeObject("DA_PROC");
    ASSERT_EQ(describe.OpenParamList(OCI_ATTR_LIST_ARGUMENTS), 2);
    describe.SelectParam(1);
    // The argument was created as a, but the client reports names in capitals, as Oracle does. The
    // procedure itself is likewise looked up as DA_PROC.
    EXPECT_EQ(describe.GetStrAttr(OCI_ATTR_NAME).toUtf8(), "A");
    EXPECT_EQ(ParamModeToVarType(describe.Param()), odIn);
    // GetParamItem also selects the parameter it returns, so Param() on the next line already
    // refers to the second argument. The item belongs to the caller, hence the unique_ptr.
    std::unique_ptr<TOCISelectItem> second(describe.GetParamItem(2));
    EXPECT_EQ(ParamModeToVarType(describe.Param()), odInOut);
    EXPECT_EQ(second->ColumnDataType(), otString);
    describe.CloseParamList();
}

TEST_F(Statements, ParseErrorsCarryTheirOffset)
{
    prepare("select nothing_here from dual");
    try {
        statement->Execute(db.Service(), 1, false, false);
        FAIL() << "a bad statement ran";
    } catch (const EOCINativeError &e) {
        EXPECT_GE(e.ErrorCount(), 1);
        // The offset is compared with the statement handle's attribute instead of a fixed number,
        // so the statement must still exist when the exception is handled.
        EXPECT_EQ(e.ErrorOffset, statement->GetUB2Attr(OCI_ATTR_PARSE_ERROR_OFFSET));
        EXPECT_EQ(e.Message.toUtf8().rfind("OCI_ERROR\r\nORA-", 0), 0u);
    }
    // the connection goes on
    EXPECT_NO_THROW(db.ExecImmediate("select 1 from dual"));
}
