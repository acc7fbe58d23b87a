// Rows written through the update SQL: the generated statements, what reaches the server, the
// row checks and the data set's side of the write loop.
#include "datasettest.h"

#include "dataaccess/OciErrors.h"
#include "dataaccess/OciUpdateSQL.h"
#include "platform/db/fields.h"

#include <functional>
#include <utility>

using datasettest::errorOf;

namespace {

// Writes rows of an open query back to the server and checks three sides of it: the statement text
// generated, what the table then holds, and the state the data set is left in. Each test starts
// with three fresh rows and a query opened on them, tied to one update object. Edit, Append or
// Delete leads to a lock, a generated or hand-written statement and its execution, and event
// handlers can step in along the way. Unless a handler takes the write over, it must touch exactly
// one row; a refused post keeps the row in edit.
class UpdateSQL : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dataaccessdb::createTable("trajanje", "id numeric(10) primary key, atribut1 varchar(30), atribut2 varchar(30)");
    }
    void SetUp() override
    {
        // the connection's own session may still read the table: rows are replaced, not the table
        dataaccessdb::exec("delete from developer.trajanje");
        // Row 2 has a null atribut2 on purpose: the test of where-all conditions needs an old
        // value that is null.
        dataaccessdb::exec("insert into developer.trajanje values (1, 'a', 'x'), (2, 'b', null), (3, 'c', 'z')");
        // The row id is selected along with the columns because the generated update finds its row
        // by it.
        q = datasettest::query({"select T.*, T.rowid", "from trajanje T", "order by id"});
        upd.SetTableName("trajanje");
        q->SetUpdateObject(&upd);
        q->Open();
    }
    TField *field(const char *name) { return q->FieldByName(name); }
    std::vector<String> lines(TStrings &list)
    {
        std::vector<String> result;
        for (int i = 0; i < list.Count(); ++i)
            result.push_back(list[i]);
        return result;
    }

    // Declared before the query so that it is destroyed after it: members go in reverse order, and
    // q has been given the address of this object.
    TOCIUpdateSQL upd;
    std::unique_ptr<TOCIQuery> q;
};

TEST_F(UpdateSQL, EditingOneColumnSendsOnlyThatColumnByRowId)
{
    q->Edit();
    field("ATRIBUT1")->SetAsString("novo");
    q->Post();
    EXPECT_EQ(lines(upd.SQLUpdate()), (std::vector<String>{"update trajanje", "set \"ATRIBUT1\" = :\"NEW_ATRIBUT1\"",
                                                           "where \"ROWID\" = :\"OLD_ROWID\""}));
    // The untouched x shows that atribut2 was not overwritten along with the edited column.
    EXPECT_EQ(datasettest::scalar("select atribut1 || '/' || atribut2 from trajanje where id = 1"), "novo/x");
    EXPECT_EQ(q->State(), dsBrowse);
}

TEST_F(UpdateSQL, PostingWithoutChangeSendsNothing)
{
    q->Edit();
    // Row 1 already holds a, so the assignment changes nothing. Values are compared, not the fact
    // of an assignment, and no statement is even generated.
    field("ATRIBUT1")->SetAsString("a");
    q->Post();
    EXPECT_EQ(upd.SQLUpdate().Count(), 0);
    EXPECT_EQ(q->State(), dsBrowse);
}

TEST_F(UpdateSQL, ZeroOrTwoRowsTouchedKeepTheRowInEdit)
{
    // The row vanishes behind the open query, so the update by row id touches zero rows.
    dataaccessdb::exec("delete from developer.trajanje where id = 1");
    q->Edit();
    field("ATRIBUT1")->SetAsString("gone");
    EXPECT_EQ(errorOf([&] { q->Post(); }), "NOE171/UPS - Slog je u međuvremenu obrisao drugi korisnik");
    EXPECT_EQ(q->State(), dsEdit);
    // The typed text survives the refusal; only Cancel brings back the value that was read at the
    // open.
    EXPECT_EQ(field("ATRIBUT1")->AsString(), "gone");
    q->Cancel();
    EXPECT_EQ(field("ATRIBUT1")->AsString(), "a");

    auto twoRows = std::make_unique<TStringList>();
    // This statement matches ids 2 and 3, so two rows are touched. The message is the same as for
    // none, although nobody deleted anything.
    twoRows->Add("update trajanje set atribut1 = :NEW_ATRIBUT1 where id in (2, 3)");
    upd.SetSQL(skUpdate, twoRows.get());
    q->Next();
    q->Edit();
    field("ATRIBUT1")->SetAsString("twice");
    EXPECT_EQ(errorOf([&] { q->Post(); }), "NOE171/UPS - Slog je u međuvremenu obrisao drugi korisnik");
    EXPECT_EQ(q->State(), dsEdit);
    EXPECT_TRUE(upd.IsHandWritten(skUpdate));
    upd.ResetSQL();
    EXPECT_EQ(upd.SQLUpdate().Count(), 1) << "a hand-written kind survives a reset";
}

TEST_F(UpdateSQL, DuplicateKeyReachesOnPostError)
{
    String seen;
    // The handler leaves the action as it came, so the error is still raised to the caller of Post
    // after the event has seen it.
    q->OnPostError = [&](TDataSet *, EDatabaseError &e, TDataAction &) { seen = e.Message; };
    q->Edit();
    // Row 1 takes the key of row 2, which the primary key refuses.
    field("ID")->SetAsInteger(2);
    EXPECT_NE(Pos("ORA-00001", errorOf([&] { q->Post(); })), 0);
    EXPECT_NE(Pos("ORA-00001", seen), 0) << seen;
    EXPECT_EQ(q->State(), dsEdit);
}

TEST_F(UpdateSQL, InsertGetsItsRowIdBackAndDeleteRemovesTheRow)
{
    q->Append();
    field("ID")->SetAsInteger(10);
    field("ATRIBUT1")->SetAsString("nov");
    q->Post();
    // Only the fields that were given a value are listed. ATRIBUT2 is left out and stays null on
    // the server, and the returning clause fetches the row id that later writes need.
    EXPECT_EQ(lines(upd.SQLInsert()), (std::vector<String>{"insert into trajanje", "(\"ID\", \"ATRIBUT1\")",
                                                           "values (:\"NEW_ID\", :\"NEW_ATRIBUT1\")",
                                                           "returning \"ROWID\" into :\"NEW_ROWID\""}));
    EXPECT_FALSE(field("ROWID")->IsNull());
    EXPECT_EQ(datasettest::scalar("select count(*) from trajanje where id = 10 and atribut2 is null"), "1");

    // the returned row id finds the new row again
    q->Edit();
    field("ATRIBUT2")->SetAsString("drugi");
    q->Post();
    EXPECT_EQ(datasettest::scalar("select atribut2 from trajanje where id = 10"), "drugi");

    q->Delete();
    EXPECT_EQ(datasettest::scalar("select count(*) from trajanje where id = 10"), "0");
}

// A delete the server refuses leaves the row where it was, and the count and the record numbers
// as they were.
TEST_F(UpdateSQL, FailedDeleteKeepsTheRecordCount)
{
    // The reference makes the server refuse to delete a parent row that has a child, which is the
    // second case below.
    dataaccessdb::createTable("trajanje_dijete", "id numeric(10) references developer.trajanje (id)");
    struct Case {
        const char *name, *refusal, *error;
    } cases[] = {
        {"gone", "delete from developer.trajanje where id = 2",
         "NOE171/UPS - Slog je u međuvremenu obrisao drugi korisnik"},
        {"referenced", "insert into developer.trajanje_dijete values (2)", "ORA-02292"},
    };
    for (const Case &c : cases) {
        SetUp();  // the three rows again, and a query opened on them
        dataaccessdb::exec(c.refusal);
        q->Next();
        // Pos gives the place of the first text in the second, or 0 when it is absent, so the ORA
        // code alone is enough to match the longer server message.
        EXPECT_NE(Pos(c.error, errorOf([&] { q->Delete(); })), 0) << c.name;
        // The count stays 3 even in the first case, where the row really is gone from the server:
        // the data set drops a row only after its delete succeeds.
        EXPECT_EQ(q->RecordCount(), 3) << c.name;
        EXPECT_EQ(field("ID")->AsInteger(), 2) << c.name;
        q->Last();
        EXPECT_EQ(q->RecNo(), 3) << c.name;
        // The child row must go before the next SetUp, whose delete of all rows of trajanje would
        // otherwise be refused by the reference.
        dataaccessdb::exec("delete from developer.trajanje_dijete");
    }
}

// A long text column (a LONG to the layer) is written by the insert and not read back into the row.
TEST_F(UpdateSQL, InsertWritesALongTextColumn)
{
    dataaccessdb::createTable("dnevnik", "id numeric(10) primary key, opis varchar(4000)");
    TOCIUpdateSQL own;
    auto journal = datasettest::query({"select D.*, D.rowid", "from dnevnik D"});
    own.SetTableName("dnevnik");
    journal->SetUpdateObject(&own);
    journal->Open();
    ASSERT_EQ(journal->FieldByName("OPIS")->DataType(), ftMemo);
    journal->Insert();
    journal->FieldByName("ID")->SetAsInteger(1);
    journal->FieldByName("OPIS")->SetAsString("OSIG_IME: Emi -> Emir");
    journal->Post();
    EXPECT_EQ(journal->FieldByName("OPIS")->AsString(), String("OSIG_IME: Emi -> Emir"));
    EXPECT_EQ(datasettest::scalar("select opis from dnevnik where id = 1"), "OSIG_IME: Emi -> Emir");
}

TEST_F(UpdateSQL, WhereAllNamesNullOldValuesWithIsNull)
{
    q->SetUpdateMode(upWhereAll);
    // Moves to row 2, the one whose atribut2 is null.
    q->Next();
    q->Edit();
    field("ATRIBUT1")->SetAsString("bb");
    q->Post();
    // Index 2 is the third line, after the update and set lines. A comparison with null by an
    // equals sign is never true in SQL, so such a condition would find no row; is null does.
    EXPECT_EQ(upd.SQLUpdate()[2], "where \"ID\" = :\"OLD_ID\" and \"ATRIBUT1\" = :\"OLD_ATRIBUT1\" and "
                                  "\"ATRIBUT2\" is null and \"ROWID\" = :\"OLD_ROWID\"");
    EXPECT_EQ(datasettest::scalar("select atribut1 from trajanje where id = 2"), "bb");
}

// Where every field must match, a row nobody touched is found whatever its columns hold (letters,
// dates with a time, whole and decimal numbers, nulls); a long text, which the server cannot
// compare, is left out. A change of any compared column by another session refuses the write and
// leaves that session's value.
TEST_F(UpdateSQL, WhereAllFindsAnUntouchedRowOfEveryKindAndRefusesOneChangedMeanwhile)
{
    dataaccessdb::createTable("osoba",
                              "id varchar(13) primary key, ime varchar(30), rodjen oracle.date, zip numeric(3),"
                              " iznos numeric(12, 2), kurs numeric(12, 6), napomena varchar(200),"
                              " opis varchar(4000), sysdatum oracle.date");
    // The row covers the kinds one by one: rodjen is a date at midnight, sysdatum has a time down
    // to the second, napomena is null, and opis gets 500 characters.
    dataaccessdb::exec("insert into developer.osoba values ('1505980170011', 'Đurđa Čolić', date '1980-05-15', 47,"
                       " 1234.56, 1.955830, null, repeat('dugo ', 100), timestamp '2024-03-05 10:17:42')");
    TOCIUpdateSQL own;
    auto osoba = datasettest::query({"select O.*, O.rowid", "from osoba O"});
    own.SetTableName("osoba");
    osoba->SetUpdateObject(&own);
    osoba->SetUpdateMode(upWhereAll);
    osoba->Open();
    const auto zapisi = [&](const char *napomena) {
        osoba->Edit();
        osoba->FieldByName("NAPOMENA")->SetAsString(napomena);
        osoba->Post();
    };
    zapisi("prva");
    EXPECT_EQ(lines(own.SQLUpdate()).back(),
              "where \"ID\" = :\"OLD_ID\" and \"IME\" = :\"OLD_IME\" and \"RODJEN\" = :\"OLD_RODJEN\" and "
              "\"ZIP\" = :\"OLD_ZIP\" and \"IZNOS\" = :\"OLD_IZNOS\" and \"KURS\" = :\"OLD_KURS\" and "
              "\"NAPOMENA\" is null and \"SYSDATUM\" = :\"OLD_SYSDATUM\" and \"ROWID\" = :\"OLD_ROWID\"");
    // Posting again without a reopen works only if the old values moved on with the first post:
    // the condition must now compare napomena with prva, not with null.
    zapisi("druga");
    EXPECT_EQ(datasettest::scalar("select napomena from osoba"), "druga");

    // Most of these differ from the stored value by the smallest step, such as 1.955830 to
    // 1.955831, so a comparison that rounds would miss them.
    const std::pair<const char *, const char *> promjene[] = {
        {"ime", "'Đurđa Ćosić'"},
        {"rodjen", "date '1980-05-16'"},
        {"zip", "48"},
        {"iznos", "1234.57"},
        {"kurs", "1.955831"},
        {"napomena", "'drugi korisnik'"},
        {"sysdatum", "sysdatum + interval '1 second'"},
    };
    for (const auto &[kolona, vrijednost] : promjene) {
        SCOPED_TRACE(kolona);
        // The change of the previous round stays in the table. Reopening takes it in as an old
        // value, so that each round is refused for its own column alone.
        osoba->Close();
        osoba->Open();
        dataaccessdb::exec(std::string("update developer.osoba set ") + kolona + " = " + vrijednost);
        EXPECT_EQ(datasettest::errorOf([&] { zapisi("moja"); }),
                  "NOE171/UPS - Slog je u međuvremenu obrisao drugi korisnik");
        // Ends the edit that the refused post left open, so the next round can start afresh.
        osoba->Cancel();
        EXPECT_NE(datasettest::scalar("select napomena from osoba"), "moja");
    }
}

TEST_F(UpdateSQL, QueryWithoutRowIdCannotFindItsRows)
{
    TOCIUpdateSQL own;
    auto plain = datasettest::query({"select id, atribut1 from trajanje"});
    own.SetTableName("trajanje");
    plain->SetUpdateObject(&own);
    plain->Open();
    // Editing and assigning are allowed without a row id; the error comes only at the post, when
    // the row has to be found.
    plain->Edit();
    plain->FieldByName("ATRIBUT1")->SetAsString("x");
    EXPECT_EQ(errorOf([&] { plain->Post(); }),
              "NOE129/Q - Osvježavanje podataka nije moguće. Nisu definirana indeksna polja");
}

TEST_F(UpdateSQL, QueryWithoutUpdateObjectWritesThroughItsSelect)
{
    // The query selects a single row, so the cursor stands on the row to be edited right after the
    // open.
    auto list = datasettest::query({"select T.*, T.rowid from trajanje T where id = 3"});
    list->Open();
    list->Edit();
    list->FieldByName("ATRIBUT2")->SetAsString("preko pogleda");
    list->Post();
    EXPECT_EQ(datasettest::scalar("select atribut2 from trajanje where id = 3"), "preko pogleda");
}

TEST_F(UpdateSQL, OptimisticLockSeesAnotherUsersChange)
{
    // the generated lock reads only the row id; a hand-written one compares every column
    TStringList lock;
    lock.Add("select * from trajanje where rowid = :OLD_ROWID");
    upd.SetSQL(skLock, &lock);
    // With this lock point the lock runs inside Edit, so a conflict is reported before the user
    // has typed anything.
    upd.SetLockPoint(lpImmediate);
    // Row 1 was read with x in atribut2. The lock still finds it by row id, and only the
    // comparison of the columns reveals the change.
    dataaccessdb::exec("update developer.trajanje set atribut2 = 'drugi korisnik' where id = 1");
    EXPECT_EQ(errorOf([&] { q->Edit(); }), "NOE172/UPS - Slog je u međuvremenu promijenio drugi korisnik");
    EXPECT_EQ(q->State(), dsBrowse);
}

TEST_F(UpdateSQL, PessimisticLockOnARowAnotherSessionHolds)
{
    TOCIDatabase other(nullptr);
    other.SetDatabaseName("DA3_OTHER");
    other.LoginPrompt = false;
    other.SetConnectString(dataaccessdb::database().GetConnectString());
    other.Connect();
    // The row lock taken by the select below lasts until the transaction ends, so the transaction
    // has to stay open while the first session tries its own lock.
    other.StartTransaction();
    TOCIQuery holder;
    holder.SetDatabaseName("DA3_OTHER");
    holder.SQL().Add("select id from trajanje where id = 1 for update");
    holder.Open();

    upd.SetLockMode(lmPesimistic);
    upd.SetLockPoint(lpImmediate);
    EXPECT_EQ(errorOf([&] { q->Edit(); }), "NOE173/UPS - Zapis je zaključao drugi korisnik");
    EXPECT_EQ(q->State(), dsBrowse);
    // The rollback that follows ends the other transaction and so releases the row.
    holder.Close();
    other.Rollback();

    // once free, the lock is taken at edit and the post commits it
    q->Edit();
    // The lock belongs to a transaction that Edit opened; Post commits it, which releases the row
    // and ends the transaction together.
    EXPECT_TRUE(q->RowLocked());
    EXPECT_TRUE(dataaccessdb::database().InTransaction());
    // Without nowait the earlier attempt would have waited for a holder that lives in this same
    // thread and could never let go.
    EXPECT_EQ(lines(upd.SQLLock()).back(), "for update nowait");
    field("ATRIBUT1")->SetAsString("zaključan");
    q->Post();
    EXPECT_FALSE(q->RowLocked());
    EXPECT_FALSE(dataaccessdb::database().InTransaction());
    EXPECT_EQ(datasettest::scalar("select atribut1 from trajanje where id = 1"), "zaključan");
}

TEST_F(UpdateSQL, UpdateRecordHandlerAndPendingChanges)
{
    // leaving the action at fail makes the write fail; the lock and unlock it lets pass
    q->SetOnUpdateRecord([](TOCIDataSet *, TOCISQLKind kind, TOCIUpdateAction &action) {
        // For skUpdate the action keeps its incoming value, which counts as a failure.
        if (kind != skUpdate)
            action = uaApplied;
    });
    q->Edit();
    field("ATRIBUT1")->SetAsString("never");
    EXPECT_EQ(errorOf([&] { q->Post(); }), "NOE57/DEADCRS - Apply of cached updates failed");
    // what decides how the pending row is written stays as it is until the row is posted
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"UpdateObject", [&] { q->SetUpdateObject(nullptr); }},
        {"OnUpdateRecord", [&] { q->SetOnUpdateRecord(nullptr); }},
        {"OnUpdateError", [&] { q->SetOnUpdateError(nullptr); }},
        {"the update object's LockMode", [&] { upd.SetLockMode(lmNone); }},
    };
    // The failed post left the row pending, so each setter has to refuse.
    for (const auto &[what, change] : changes)
        EXPECT_EQ(errorOf(change), "NOE140/UPD - Can not change property, when updates pending") << what;
    // The refused assignment of nullptr did not get through: the handler is still there. After
    // Cancel the same assignment is accepted.
    EXPECT_TRUE(q->OnUpdateRecord());
    q->Cancel();
    q->SetOnUpdateRecord(nullptr);

    // an update object that serves another query is taken from it
    auto second = datasettest::query({"select T.*, T.rowid from trajanje T"});
    // An update object serves one data set at a time, so this call also clears the link held by
    // the first query.
    second->SetUpdateObject(&upd);
    EXPECT_EQ(q->UpdateObject(), nullptr);
    EXPECT_EQ(upd.DataSet(), second.get());
}

TEST_F(UpdateSQL, UpdateErrorHandlerCanSkipOrRetry)
{
    int calls = 0;
    q->SetOnUpdateError([&](TOCIDataSet *, EDatabaseError &, TOCISQLKind kind, TOCIUpdateAction &action) {
        EXPECT_EQ(kind, skUpdate);
        // The first call moves row 2 to id 20, which frees key 2, and asks for a retry. Any later
        // call skips, so the loop ends even if the retry fails.
        if (++calls == 1) {
            dataaccessdb::exec("update developer.trajanje set id = 20 where id = 2");
            action = uaRetry;
        } else {
            action = uaSkip;
        }
    });
    q->Edit();
    field("ID")->SetAsInteger(2);
    q->Post();
    EXPECT_EQ(calls, 1) << "the retry found the key free";
    // The row found under id 2 is now the former row 1, recognised by its a.
    EXPECT_EQ(datasettest::scalar("select atribut1 from trajanje where id = 2"), "a");
}

}  // namespace

namespace {

TEST_F(UpdateSQL, CachedUpdatesWaitUntilApplied)
{
    // From here on Post and Delete only record the change in the data set.
    q->SetCachedUpdates(true);
    q->Edit();
    field("ATRIBUT1")->SetAsString("kasnije");
    q->Post();
    q->Last();
    q->Delete();
    EXPECT_TRUE(q->UpdatesPending());
    EXPECT_EQ(datasettest::scalar("select atribut1 from trajanje where id = 1"), "a") << "nothing sent yet";
    // The table name would alter how the waiting rows are written, so it is locked until they are
    // applied.
    EXPECT_EQ(errorOf([&] { upd.SetTableName("drugo"); }),
              "NOE140/UPD - Can not change property, when updates pending");

    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(datasettest::scalar("select atribut1 from trajanje where id = 1"), "kasnije");
    // Three rows less the deleted last one.
    EXPECT_EQ(datasettest::scalar("select count(*) from trajanje"), "2");

    // switching cached updates off drops what waits
    q->First();
    q->Edit();
    field("ATRIBUT1")->SetAsString("odbačeno");
    q->Post();
    q->SetCachedUpdates(false);
    // The value falls back to the one last applied, not to the a first read: only the waiting edit
    // is dropped.
    EXPECT_EQ(field("ATRIBUT1")->AsString(), "kasnije");
    EXPECT_EQ(datasettest::scalar("select atribut1 from trajanje where id = 1"), "kasnije");
}

}  // namespace

namespace {

TEST_F(UpdateSQL, EventsCanTakeOverGenerationAndApply)
{
    // OnApply declining: nothing is sent and no row count is checked
    upd.OnApply = [](TOCIUpdateSQL *, TOCISQLKind, bool &byDefault) { byDefault = false; };
    // With the row gone, an ordinary post would fail for touching zero rows, so reaching browse
    // proves that the check was passed over.
    dataaccessdb::exec("delete from developer.trajanje where id = 1");
    q->Edit();
    field("ATRIBUT1")->SetAsString("nije poslano");
    q->Post();
    EXPECT_EQ(q->State(), dsBrowse);
    upd.OnApply = nullptr;

    // OnSQLGenerate declining without writing the statement itself
    upd.OnSQLGenerate = [](TOCIUpdateSQL *, TOCISQLKind, bool &byDefault) { byDefault = false; };
    q->Next();
    q->Edit();
    field("ATRIBUT1")->SetAsString("x");
    // Nobody filled the statement list, so there is nothing to send and the post fails.
    EXPECT_EQ(errorOf([&] { q->Post(); }), "NOE170/UPS - Generisanje Update komande nije moguće za dati skup podataka");
    q->Cancel();

    // ... or writing it
    upd.OnSQLGenerate = [](TOCIUpdateSQL *sender, TOCISQLKind kind, bool &byDefault) {
        byDefault = false;
        // Only the update is written here; for other kinds the handler declines and adds nothing.
        if (kind == skUpdate)
            sender->SQLUpdate().Add("update trajanje set atribut2 = 'iz događaja' where id = :OLD_ID");
    };
    q->Edit();
    field("ATRIBUT1")->SetAsString("y");
    q->Post();
    // The statement sets atribut2 and ignores the y typed into ATRIBUT1, so this value can only
    // come from the handler's text, run for row 2.
    EXPECT_EQ(datasettest::scalar("select atribut2 from trajanje where id = 2"), "iz događaja");
}

}  // namespace
