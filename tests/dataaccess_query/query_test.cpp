// Queries, their data set behaviour, stored procedures and sequences against the cluster.
#include "tests/dataaccessdb/dataaccessdb.h"

#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "dataaccess/OciStoredProc.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The suite creates da2_q once, with ids 1 to 25 and texts "row 1" to "row 25", and the tests
// share it. They leave its rows on the server unchanged: edits are cancelled or end in a handler
// that writes nothing. Tests that do write make a table of their own.
class Queries : public ::testing::Test {
protected:
    static void SetUpTestSuite() { dataaccessdb::createNumbered("da2_q", 25); }

    // Returns a query that is named and filled but not yet opened, so that a test can still set
    // parameters, modes or handlers before the first Open.
    std::unique_ptr<TOCIQuery> query(const char *sql)
    {
        auto q = std::make_unique<TOCIQuery>();
        q->SetDatabaseName("TESTDB");
        q->SQL().Add(sql);
        return q;
    }
    // Compares the whole message, prefix and code included. FAIL returns from this helper without
    // throwing, so the handler below does not swallow it, and the calling test goes on.
    template <typename Body>
    void expectMessage(Body body, const char *text)
    {
        try {
            body();
            FAIL() << "expected: " << text;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message, String(text));
        }
    }
};

TEST_F(Queries, OpensAndWalksTheRows)
{
    auto q = query("select id, txt from da2_q order by id");
    q->Open();
    EXPECT_EQ(q->FieldCount(), 2);
    EXPECT_EQ(q->Fields(0)->DataType(), ftFloat) << "every NUMBER is a float by default";
    EXPECT_EQ(q->Fields(1)->DataType(), ftString);
    int n = 0;
    for (; !q->Eof(); q->Next()) {
        ++n;
        EXPECT_EQ(q->FieldByName("ID")->AsInteger(), n);
        EXPECT_EQ(q->FieldByName("TXT")->AsString(), "row " + IntToStr(n));
    }
    EXPECT_EQ(n, 25);
    q->Last();
    EXPECT_EQ(q->RecNo(), 25);
    q->First();
    EXPECT_EQ(q->RecNo(), 1);

    q->SetRecNo(23);
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 23);
    // The table has 25 rows, so 40 is out of range; the call is ignored rather than moved to the
    // last row.
    q->SetRecNo(40);
    EXPECT_EQ(q->RecNo(), 23) << "a number beyond the rows changes nothing";

    const TBookmark mark = q->GetBookmark();
    // Moving away first makes sure that the 23 found below comes from the bookmark and not from a
    // cursor that never moved.
    q->First();
    q->GotoBookmark(mark);
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 23);
    // Empty bookmarks are allowed: two of them are equal, and one sorts before a bookmark of a
    // real row.
    EXPECT_EQ(q->CompareBookmarks({}, {}), 0);
    EXPECT_EQ(q->CompareBookmarks({}, mark), -1);
}

TEST_F(Queries, ATypeSwitchDescribesAgain)
{
    auto q = query("select id from da2_q order by id");
    q->Open();
    EXPECT_EQ(q->Fields(0)->DataType(), ftFloat);
    // Field types are settled when the statement is described, so changing the switch closes the
    // query, and the next Open describes it with the new type.
    q->DataFormat().SetEnableInteger(true);
    EXPECT_FALSE(q->Active());
    q->Open();
    EXPECT_EQ(q->Fields(0)->DataType(), ftInteger) << "NUMBER(10) with integers enabled";
    EXPECT_EQ(q->Fields(0)->AsInteger(), 1);
}

TEST_F(Queries, AConnectionTypeSwitchReachesItsDataSets)
{
    TOCIDatabase &db = dataaccessdb::database();
    auto follows = query("select id from da2_q order by id");
    auto own = query("select id from da2_q order by id");
    // The value is false either way; what matters is that it has been set here, which stops this
    // query from following the connection.
    own->DataFormat().SetEnableInteger(false);  // set locally: the connection's switch is not its own
    follows->Open();
    own->Open();
    db.DefaultDataFormat().SetEnableInteger(true);
    EXPECT_FALSE(follows->Active()) << "closed to be described again";
    follows->Open();
    EXPECT_EQ(follows->Fields(0)->DataType(), ftInteger);
    own->Open();
    EXPECT_EQ(own->Fields(0)->DataType(), ftFloat);
    // Puts the shared connection back for the other tests, and shows that switching off closes a
    // following query just as switching on does.
    db.DefaultDataFormat().SetEnableInteger(false);
    EXPECT_FALSE(follows->Active());
}

TEST_F(Queries, RepeatedColumnNamesGetNumbers)
{
    // The first column keeps its name and the repeats count from 1: ID, ID_1, ID_2. Without this
    // FieldByName could not tell them apart.
    auto q = query("select id, id, id from da2_q where id = 1");
    q->Open();
    ASSERT_EQ(q->FieldCount(), 3);
    EXPECT_EQ(q->Fields(0)->FieldName(), "ID");
    EXPECT_EQ(q->Fields(1)->FieldName(), "ID_1");
    EXPECT_EQ(q->Fields(2)->FieldName(), "ID_2");
}

TEST_F(Queries, EditThenCancelRestoresTheRow)
{
    auto q = query("select id, txt from da2_q order by id");
    q->Open();
    q->SetRecNo(12);
    // The new text lives in the edit buffer until Post. Cancel drops it, so no update handler is
    // needed, and the cursor stays on row 12.
    q->Edit();
    q->FieldByName("TXT")->SetAsString("edited");
    EXPECT_EQ(q->FieldByName("TXT")->AsString(), "edited");
    q->Cancel();
    EXPECT_EQ(q->FieldByName("TXT")->AsString(), "row 12");
    EXPECT_EQ(q->RecNo(), 12);
    EXPECT_EQ(q->State(), dsBrowse);
}

TEST_F(Queries, RecordCountModes)
{
    dataaccessdb::createNumbered("da2_count", 25);
    auto q = query("select id, txt from da2_count");
    q->Open();
    // In the default mode the count is what has been fetched: one rowset of 10 out of the 25 rows.
    EXPECT_EQ(q->RecordCount(), 10) << "rows fetched so far";

    // An insert that reaches the server through the data set's update handler.
    auto writer = query("insert into da2_count values (:id, :txt)");
    // The handler writes the row itself through the second query, so a later count on the server
    // can see it. Setting uaApplied tells the data set that the row is dealt with. It captures
    // writer by reference, and writer is declared before the counted queries that call it.
    const auto writeRow = [&](TOCIDataSet *dataSet, TOCISQLKind kind, TOCIUpdateAction &action) {
        ASSERT_EQ(kind, skInsert);
        writer->ParamByName("ID")->SetAsInteger(dataSet->FieldByName("ID")->AsInteger());
        writer->ParamByName("TXT")->SetAsString(dataSet->FieldByName("TXT")->AsString());
        writer->ExecSQL();
        action = uaApplied;
    };

    for (TOCIRecordCountMode mode : {cmExactOnOpen, cmExactAllways}) {
        // Removes the row with id 100 that the previous pass inserted, so both modes start from 25
        // rows.
        dataaccessdb::exec("delete from developer.da2_count where id > 25");
        auto counted = query("select id, txt from da2_count");
        counted->RecordCountMode = mode;
        counted->SetOnUpdateRecord(writeRow);
        counted->Open();
        EXPECT_EQ(counted->RecordCount(), 25);
        counted->Append();
        counted->FieldByName("ID")->SetAsInteger(100);
        counted->FieldByName("TXT")->SetAsString("new");
        counted->Post();
        // cmExactOnOpen keeps the number taken at Open, 25, although a row was added since.
        // cmExactAllways counts again when asked and finds 26.
        EXPECT_EQ(counted->RecordCount(), mode == cmExactOnOpen ? 25 : 26);
    }
}

// Over many rows the count a browse shows takes seconds, its first page milliseconds: the count
// runs aside while the rows are read and is told when it comes; asked for before, it is waited
// for. A query closed meanwhile tells nothing.
TEST_F(Queries, CountAsideComesWhileTheRowsAreRead)
{
    // Delivering the count needs an event loop, hence an application object, made only if none
    // exists yet. QCoreApplication keeps references to argc and argv, so both are declared before
    // it and outlive it.
    int argc = 1;
    char name[] = "test_dataaccess_query", *argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app(QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv));
    dataaccessdb::createNumbered("da2_aside", 25);
    dataaccessdb::exec("create or replace function developer.da2_pause(s numeric) returns numeric language sql"
                       " as 'select s from pg_sleep(s)'; grant execute on function developer.da2_pause to public");
    // The function sleeps for 0.3 seconds and returns 0.3. As 0.3 - 1 = -0.7 lies below all the
    // ids, the condition slows the statement down without dropping a row.
    auto q = query("select id, txt from da2_aside where id > (select da2_pause(0.3) from dual) - 1");
    q->RecordCountMode = cmExactOnOpen;
    q->CountAside = true;
    // A count is not negative, so -1 stands for "not told yet" and is set again before each round.
    int told = -1;
    q->OnRecordCountArrived = [&](TDataSet *d) { told = static_cast<TOCIDataSet *>(d)->RecordCount(); };
    // Runs the event loop in turns of at most 20 ms until the handler has stored a count or the
    // time is up. Sleeping instead would not do, as the handler is called from this loop.
    const auto waitTold = [&](int ms) {
        QElapsedTimer waited;
        waited.start();
        while (told < 0 && waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };

    q->Open();
    EXPECT_TRUE(q->CountPending());
    EXPECT_FALSE(q->IsSequenced()) << "a grid's scroll bar does not wait for the count";
    int rows = 0;
    for (; !q->Eof(); q->Next())
        ++rows;
    EXPECT_EQ(rows, 25);
    waitTold(30000);
    EXPECT_EQ(told, 25);
    EXPECT_FALSE(q->CountPending());
    EXPECT_TRUE(q->IsSequenced());
    EXPECT_EQ(q->RecordCount(), 25);

    q->Close();
    told = -1;
    q->Open();
    // Asking while the count is still pending blocks until it is there. The handler stays silent
    // within the call and runs once the loop gets its turn.
    EXPECT_EQ(q->RecordCount(), 25) << "waited for";
    EXPECT_EQ(told, -1) << "told from the event loop, not within RecordCount";
    waitTold(30000);
    EXPECT_EQ(told, 25);

    q->Close();
    told = -1;
    q->Open();
    // Closing drops the pending count. The wait that follows is 600 ms, twice the pause in the
    // statement, so a count that was still going to report would have time to do so.
    q->Close();
    waitTold(600);
    EXPECT_EQ(told, -1);
    // With the switch off the count is finished inside Open: nothing is pending afterwards and the
    // handler is not called.
    q->CountAside = false;
    q->Open();
    EXPECT_FALSE(q->CountPending());
    EXPECT_EQ(told, -1);
    EXPECT_EQ(q->RecordCount(), 25);
}

TEST_F(Queries, InsertAndDeleteThroughTheUpdateHandler)
{
    dataaccessdb::createNumbered("da2_write", 3);
    auto q = query("select id, txt from da2_write order by id");
    std::vector<TOCISQLKind> kinds;
    // The handler reports success without touching the server, so the counts below come from the
    // data set's own rows. Lock and unlock calls are left out, which keeps the insert at index 0
    // and the delete at index 1.
    q->SetOnUpdateRecord([&](TOCIDataSet *, TOCISQLKind kind, TOCIUpdateAction &action) {
        if (kind != skLock && kind != skUnlock)
            kinds.push_back(kind);
        action = uaApplied;
    });
    q->Open();
    q->Append();
    q->FieldByName("ID")->SetAsInteger(9);
    q->FieldByName("TXT")->SetAsString("appended");
    q->Post();
    EXPECT_EQ(q->FieldByName("TXT")->AsString(), "appended") << "the new record is the current one";
    EXPECT_EQ(q->RecordCount(), 4);

    q->First();
    // Deleting the first row makes its successor, id 2, the current one. The count goes 3, 4, 3,
    // and the rows left to walk are 2, 3 and 9.
    q->Delete();
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 2);
    EXPECT_EQ(q->RecordCount(), 3);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], skInsert);
    EXPECT_EQ(kinds[1], skDelete);
    int walked = 0;
    for (q->First(); !q->Eof(); q->Next())
        ++walked;
    EXPECT_EQ(walked, 3);
}

TEST_F(Queries, LookupAndLocate)
{
    auto q = query("select id, txt from da2_q order by id");
    q->Open();
    // Parks the cursor on a row that none of the lookups ask for, so that any unwanted move would
    // show. Row 17 lies beyond a first rowset of 10, so the search has to read on.
    q->SetRecNo(5);
    EXPECT_TRUE(q->Lookup("ID", 99, "TXT").IsNull());
    EXPECT_EQ(q->Lookup("ID", 17, "TXT").AsString(), "row 17");
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 5) << "a lookup does not move";
    EXPECT_TRUE(q->Locate("TXT", "ROW 18", {loCaseInsensitive}));
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 18);
    // A search without a match returns false and leaves the cursor on the row found before, 18.
    EXPECT_FALSE(q->Locate("ID", 99, {}));
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 18);
}

TEST_F(Queries, RowIdFieldIsReadOnlyAndRefreshReturnsToTheRow)
{
    // Selecting the row id gives the data set a key by which Refresh can find the current row
    // again after reading anew. The plain query below has no such key and starts over.
    auto q = query("select t.id, t.txt, t.rowid from da2_q t order by t.id");
    q->Open();
    ASSERT_EQ(q->RowIdField(), "ROWID");
    EXPECT_TRUE(q->FieldByName("ROWID")->ReadOnly());
    q->SetRecNo(14);
    q->Refresh();
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 14);

    auto plain = query("select id, txt from da2_q order by id");
    plain->Open();
    plain->SetRecNo(14);
    plain->Refresh();
    EXPECT_EQ(plain->FieldByName("ID")->AsInteger(), 1) << "without a row id: the first row";
}

TEST_F(Queries, ExecSqlAndItsErrors)
{
    dataaccessdb::createNumbered("da2_exec", 5);
    auto update = query("update da2_exec set txt = 'x' where id <= 3");
    update->ExecSQL();
    EXPECT_EQ(update->RowsProcessed(), 3);
    // The component's name becomes the prefix of its messages, "Upd: ". The unnamed query below
    // gets its message without one.
    update->SetName("Upd");
    expectMessage([&] { update->Open(); }, "Upd: NOE127/Q - Can not call Open for a statement without rowset");

    auto select = query("select id from da2_exec");
    expectMessage([&] { select->ExecSQL(); }, "NOE128/Q - Can not call ExecSQL for statement with rowset");

    // editing the text of an open query closes and unprepares it
    select->Open();
    // The parameters follow the text: once the line with :id is added, ParamByName finds ID
    // without a Prepare in between.
    select->SQL().Clear();
    select->SQL().Add("select id from da2_exec where id = :id");
    EXPECT_FALSE(select->Active());
    EXPECT_FALSE(select->Prepared());
    select->ParamByName("ID")->SetAsInteger(4);
    select->Open();
    EXPECT_EQ(select->FieldByName("ID")->AsInteger(), 4);
}

// A number parameter is a NUMBER wherever it stands, and the query is described as it runs,
// with the parameter's type: a sum of a float is no integer field, with integers enabled too,
// whatever value the float held when the query was described.
TEST_F(Queries, ANumberParameterIsDescribedAsItIsSent)
{
    // The name stands three times in the text but is one parameter, so a single assignment serves
    // all three.
    auto q = query("select :x + 1 v, -:x w, round(:x) r from dual");
    q->DataFormat().SetEnableInteger(true);
    // A whole number on purpose: a type derived from the value would make V an integer field here,
    // and the 1.5 of the second run would not fit it.
    q->ParamByName("X")->SetAsFloat(2);
    q->Open();
    EXPECT_EQ(q->FieldByName("V")->DataType(), ftFloat);
    EXPECT_EQ(q->FieldByName("W")->AsFloat(), -2);
    q->Close();
    q->ParamByName("X")->SetAsFloat(0.5);
    q->Open();
    EXPECT_EQ(q->FieldByName("V")->AsFloat(), 1.5);
    EXPECT_EQ(q->FieldByName("W")->AsFloat(), -0.5);
    // Numeric rounding takes 0.5 away from zero to 1, whereas rounding a binary double half to
    // even would give 0. So the value does arrive as a NUMBER.
    EXPECT_EQ(q->FieldByName("R")->AsFloat(), 1);
}

TEST_F(Queries, ADetailFollowsItsMaster)
{
    dataaccessdb::createTable("da2_detail", "id numeric(10), master_id numeric(10)");
    // Master 1 has two detail rows, master 2 has one and master 3 none, so the three positions of
    // the master give three different results.
    dataaccessdb::exec("insert into developer.da2_detail values (1, 1), (2, 1), (3, 2)");
    auto master = query("select id from da2_q where id <= 3 order by id");
    TDataSource source;
    source.SetDataSet(master.get());
    auto detail = query("select id from da2_detail where master_id = :id order by id");
    // The link works by name: the parameter :id takes the value of the master's ID field, and
    // moving the master opens the detail again by itself. Master and source are declared before
    // the detail and so outlive it.
    detail->SetDataSource(&source);
    master->Open();
    detail->Open();
    EXPECT_EQ(detail->RecordCount(), 2);
    master->Next();
    EXPECT_EQ(detail->FieldByName("ID")->AsInteger(), 3);
    master->Next();
    EXPECT_TRUE(detail->IsEmpty());

    // a parameter the program set is not overwritten by the master
    detail->ParamByName("ID")->SetAsInteger(1);
    detail->Close();
    // The master still stands on 3, which has no details. Finding row 1 shows that the value set
    // by the program was used.
    detail->Open();
    EXPECT_EQ(detail->FieldByName("ID")->AsInteger(), 1);
}

TEST_F(Queries, SequenceHandsOutOneValueUntilRefreshed)
{
    dataaccessdb::exec("drop sequence if exists developer.da2_seq");
    dataaccessdb::exec("create sequence developer.da2_seq");
    dataaccessdb::exec("grant usage, select on sequence developer.da2_seq to " + dataaccessdb::grantee());
    TOCISequence seq;
    seq.DatabaseName = "TESTDB";
    seq.SequenceName = "da2_seq";
    // The new sequence gives 1 here, and asking again repeats 1. Refresh does not advance it
    // either, as the current value is still 1; it lets the next GetNextValue fetch 2.
    const double first = seq.GetNextValue();
    EXPECT_EQ(seq.GetNextValue(), first);
    seq.Refresh();
    EXPECT_EQ(seq.GetCurrentValue(), first);
    const double second = seq.GetNextValue();
    EXPECT_EQ(second, first + 1);

    // a refresh before any value on this connection takes a new one
    dataaccessdb::exec("drop sequence if exists developer.da2_seq2");
    dataaccessdb::exec("create sequence developer.da2_seq2 start with 40");
    dataaccessdb::exec("grant usage, select on sequence developer.da2_seq2 to " + dataaccessdb::grantee());
    TOCISequence fresh;
    fresh.DatabaseName = "TESTDB";
    fresh.SequenceName = "da2_seq2";
    // This connection has not drawn from the sequence yet, so there is no current value to read.
    // Refresh draws 40, and GetNextValue hands out that same 40 instead of going on to 41.
    fresh.Refresh();
    EXPECT_EQ(fresh.GetNextValue(), 40);
}

TEST_F(Queries, AFilterHidesRowsAndTheExactCountScrolls)
{
    auto q = query("select id, txt from da2_q order by id");
    q->RecordCountMode = cmExactOnOpen;
    // Lets ids 5, 10, 15, 20 and 25 through, five rows in all.
    q->SetOnFilterRecord([](TDataSet *d, bool &accept) { accept = d->FieldByName("ID")->AsInteger() % 5 == 0; });
    q->SetFiltered(true);
    q->Open();
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 5);
    EXPECT_TRUE(q->Bof()) << "the count at open returns to the first row as the first";
    q->Next();
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 10);
    // A count on the server would give 25, since it knows nothing of the filter. The data set
    // walks through its visible rows instead and then returns to where it was.
    EXPECT_EQ(q->RecordCount(), 5) << "counted by scrolling";
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 10) << "the position stays";
    EXPECT_FALSE(q->IsSequenced());
    q->RecordCountMode = cmExactAllways;
    q->Last();
    EXPECT_EQ(q->RecordCount(), 5);
    EXPECT_TRUE(q->Eof()) << "and to the last as the last";
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 25);
    // Dropping the filter brings back the hidden rows and moves to the first of them, id 1.
    q->SetFiltered(false);
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 1);
}

TEST_F(Queries, CachedUpdatesWaitForApply)
{
    auto q = query("select id, txt from da2_q order by id");
    int written = 0;
    q->SetOnUpdateRecord([&](TOCIDataSet *, TOCISQLKind kind, TOCIUpdateAction &action) {
        // Adds 1 for an update and 0 for other kinds, so lock calls do not disturb the count. The
        // handler writes nothing, and da2_q keeps its rows for the other tests.
        written += kind == skUpdate;
        action = uaApplied;
    });
    q->SetCachedUpdates(true);
    q->Open();
    q->SetRecNo(4);
    q->Edit();
    q->FieldByName("TXT")->SetAsString("cached");
    q->Post();
    // With cached updates Post does not call the handler. The change stays in the data set, and
    // OldValue still gives the text as fetched.
    EXPECT_EQ(written, 0);
    EXPECT_EQ(q->FieldByName("TXT")->AsString(), "cached");
    EXPECT_EQ(q->FieldByName("TXT")->OldValue().AsString(), "row 4");
    q->CancelUpdates();
    q->SetRecNo(4);
    EXPECT_EQ(q->FieldByName("TXT")->AsString(), "row 4") << "the record keeps its place";

    q->Edit();
    q->FieldByName("TXT")->SetAsString("cached");
    q->Post();
    // ApplyUpdates passes the cached change to the handler, and CommitUpdates then accepts it as
    // the new state of the row. The earlier, cancelled edit adds nothing, so written is 1.
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(written, 1);
    EXPECT_EQ(q->FieldByName("TXT")->AsString(), "cached");
}

TEST_F(Queries, LongTextsAreMemoFields)
{
    dataaccessdb::createTable("da2_long", "id numeric(10), note varchar(4000)");
    // 900 times 4 characters make 3600. As č takes two bytes in UTF-8, a length in bytes would be
    // 4500, so the check below also shows that characters are counted.
    dataaccessdb::exec("insert into developer.da2_long values (1, repeat('čabc', 900))");
    auto q = query("select id, note from da2_long");
    q->Open();
    TField *note = q->FieldByName("NOTE");
    EXPECT_EQ(note->DataType(), ftMemo);
    const String text = note->AsString();
    EXPECT_EQ(text.Length(), 3600);
    EXPECT_EQ(Copy(text, 1, 4), String(u"čabc"));
    q->Edit();
    note->SetAsString("short");
    EXPECT_EQ(note->AsString(), "short");
    q->Cancel();
    EXPECT_EQ(note->AsString().Length(), 3600);
    // A stream needs a memo or blob field, and the numeric ID is refused.
    EXPECT_THROW(q->CreateBlobStream(q->FieldByName("ID"), bmRead), EOCIDBError);
}

TEST_F(Queries, LobStreamsReadSeekAndWrite)
{
    dataaccessdb::createTable("da2_lob", "id numeric(10), c clob");
    dataaccessdb::exec("insert into developer.da2_lob values (1, repeat('0123456789', 10))");
    auto q = query("select id, c from da2_lob");
    q->Open();
    TField *c = q->FieldByName("C");
    EXPECT_EQ(c->DataType(), ftMemo);
    std::string digits;
    for (int i = 0; i < 10; ++i)
        digits += "0123456789";
    EXPECT_EQ(c->AsString(), String(digits));
    {
        std::unique_ptr<TStream> stream = q->CreateBlobStream(c, bmRead);
        // The text has 100 characters, so ten back from the end is position 90, and the read that
        // follows takes the last run of digits.
        EXPECT_EQ(stream->Seek(-10, soFromEnd), 90);
        // One element more than is read and all set to zero, so the text is terminated for the
        // string comparison.
        char tail[11] = {};
        EXPECT_EQ(stream->Read(tail, 10), 10);
        EXPECT_STREQ(tail, "0123456789");
        expectMessage([&] { stream->Write("x", 1); }, "NOE120/BLOB - BLOB field [C] readonly");
    }
    // The data set is only browsing here. A write stream can be had after Edit.
    expectMessage([&] { q->CreateBlobStream(c, bmWrite); }, "NOE110/DS - Tabela nije u modu za ispravke");

    // a row fetched without its address has no row a write could reach
    dataaccessdb::database().StartTransaction();
    q->Edit();
    EXPECT_THROW(q->CreateBlobStream(c, bmWrite)->Write("x", 1), EOCINativeError);
    q->Cancel();
    q->Close();
    q->SQL().SetText("select id, c, rowid from da2_lob");
    q->Open();
    // The fields belong to the previous text of the query, so the pointer is fetched again after
    // the new Open.
    c = q->FieldByName("C");
    q->Edit();
    {
        // The inner block destroys the stream before the field is read and the edit is cancelled.
        std::unique_ptr<TStream> stream = q->CreateBlobStream(c, bmWrite);
        EXPECT_EQ(stream->Size(), 0) << "a write stream starts empty";
        stream->Write("new text", 8);
        // Growing a character stream pads it with blanks: the 8 characters of "new text" become
        // 10, as the two trailing spaces below show.
        stream->SetSize(10);
        EXPECT_EQ(stream->Size(), 10);
    }
    EXPECT_EQ(c->AsString(), "new text  ");
    q->Cancel();
    dataaccessdb::database().Rollback();
}

TEST_F(Queries, ClosingTheConnectionClosesItsQueries)
{
    TOCIDatabase &db = dataaccessdb::database();
    auto q = query("select id from da2_q order by id");
    auto bound = query("select txt from da2_q where id = :id");
    bound->ParamByName("ID")->SetAsInteger(3);
    // Opened and closed once, so that the parameter has already been bound in the session that is
    // about to end.
    bound->Open();
    bound->Close();
    q->Open();
    // An open query is tied to its connection, so its database name cannot be changed.
    EXPECT_THROW(q->SetDatabaseName("OTHER"), EDatabaseError);
    // Disconnecting closes and unprepares the attached queries and empties the connection's list
    // of data sets. The objects themselves live on and can be opened again after Connect.
    db.DisConnect();
    EXPECT_FALSE(q->Active());
    EXPECT_FALSE(q->Prepared());
    EXPECT_TRUE(db.DataSets().empty());
    db.Connect();
    q->Open();
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 1);
    // a parameter bound in the closed session binds in the new one
    bound->Open();
    EXPECT_EQ(bound->FieldByName("TXT")->AsString(), String("row 3"));
}

TEST_F(Queries, StoredProcNames)
{
    TOCIStoredProc proc;
    // The last dot outside quotes separates the procedure from the rest, so "owner.pkg.proc" gives
    // the package "owner.pkg". A dot inside quotes belongs to the name.
    proc.SetStoredProcName("pkg.proc");
    EXPECT_EQ(proc.OPackageName(), "pkg");
    EXPECT_EQ(proc.OProcedureName(), "proc");
    proc.SetStoredProcName("owner.pkg.proc");
    EXPECT_EQ(proc.OPackageName(), "owner.pkg");
    EXPECT_EQ(proc.OProcedureName(), "proc");
    proc.SetStoredProcName("\"a.b\".c");
    EXPECT_EQ(proc.OPackageName(), "\"a.b\"");
    expectMessage([&] { proc.SetStoredProcName("a.b.c.d"); }, "NOE133/SP - Cannot parse PL/SQL objects name");
    expectMessage([&] { proc.SetStoredProcName("p@remote"); },
                  "NOE132/SP - Remote PL/SQL objects not supported (use TOCIQuery)");
    // The two refused names above changed nothing: the procedure is still c, and without a package
    // the full name is that alone.
    proc.SetOPackageName("");
    EXPECT_EQ(proc.StoredProcName(), "c");
}

TEST_F(Queries, StoredProcCallsThroughAGeneratedBlock)
{
    // the IN OUT argument first: the client hands a call's result columns to the arguments in
    // their order, whatever their mode
    dataaccessdb::exec("create or replace procedure developer.da2_proc(inout b varchar, a numeric) "
                       "language plpgsql as $$ begin b := 'got ' || a; end $$");
    dataaccessdb::exec("grant execute on procedure developer.da2_proc to " + dataaccessdb::grantee());
    TOCIStoredProc proc;
    proc.SetDatabaseName("TESTDB");
    proc.SetStoredProcName("DEVELOPER.DA2_PROC");
    // Prepare looks up the procedure's arguments, creates a parameter for each and writes the
    // calling block into SQL. Values can be set only after that.
    proc.Prepare();
    ASSERT_EQ(proc.Params().Count(), 2);
    EXPECT_EQ(proc.SQL().Text(), "begin\r\nDEVELOPER.DA2_PROC(:B, :A);\r\nend;\r\n");
    EXPECT_EQ(proc.ParamByName("B")->OParamType(), odInOut);
    proc.ParamByName("A")->SetAsInteger(5);
    proc.ParamByName("B")->SetAsString("x");
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName("B")->GetAsString(), "got 5");

    // parameters keep their values by name across a new block
    proc.Unprepare();
    proc.Prepare();
    EXPECT_EQ(proc.ParamByName("A")->Value().AsInteger(), 5);

    TOCIStoredProc missing;
    missing.SetDatabaseName("TESTDB");
    missing.SetStoredProcName("DEVELOPER.NO_SUCH_PROC");
    expectMessage([&] { missing.Prepare(); }, "NOE134/SP - [NO_SUCH_PROC] is not a proc of package [DEVELOPER]");
    // A failed Prepare leaves no half-built block behind in SQL.
    EXPECT_TRUE(missing.SQL().Text().IsEmpty());
}

}  // namespace
