// Rows with a CLOB, BLOB or LONG column written through the update SQL: a write the server takes,
// or refuses and the clerk cancels, leaves the row's value readable and writable, and the query
// closes cleanly.
#include "datasettest.h"

#include "dataaccess/OciShowException.h"
#include "dataaccess/OciUpdateSQL.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct LobColumn {
    const char *table, *type, *oldValue, *theirValue, *asText;
};

const LobColumn lobColumns[] = {
    {"spis_clob", "clob", "'stari'", "'tudji'", "sadrzaj"},
    {"spis_blob", "blob", "convert_to('stari', 'UTF8')", "convert_to('tudji', 'UTF8')",
     "convert_from(sadrzaj, 'UTF8')"},
    {"spis_long", "varchar(4000)", "'stari'", "'tudji'", "sadrzaj"},
};

struct WritePath {
    const char *name;
    TUpdateMode mode;
    // what another session sets before the post, and sets back after the cancel; none: the post
    // goes through
    const char *meanwhile, *back;
};

const WritePath writePaths[] = {
    {"key only", upWhereKeyOnly, nullptr, nullptr},
    // a new address: to the query the row has vanished
    {"key only, row vanished", upWhereKeyOnly, "ora_rowid = ora_rowid + 1000000000",
     "ora_rowid = ora_rowid - 1000000000"},
    {"all fields", upWhereAll, nullptr, nullptr},
    {"all fields, row changed", upWhereAll, "naziv = 'tuđi'", "naziv = 'prvi'"},
};

class LobRows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const LobColumn &c : lobColumns)
            dataaccessdb::createTable(c.table,
                                      std::string("id numeric(10) primary key, naziv varchar(30), sadrzaj ") + c.type);
    }
    static TBlobField *content(TOCIQuery &q) { return dynamic_cast<TBlobField *>(q.FieldByName("SADRZAJ")); }
    // The column's table with one row holding "stari", open through a query that writes it back.
    std::unique_ptr<TOCIQuery> lobRow(const LobColumn &column)
    {
        const std::string table = column.table;
        dataaccessdb::exec("delete from developer." + table);
        dataaccessdb::exec("insert into developer." + table + " values (1, 'prvi', " + column.oldValue + ")");
        update.SetTableName(column.table);
        auto q = datasettest::query({"select S.*, S.rowid", ("from " + table + " S").c_str()});
        q->SetUpdateObject(&update);
        q->Open();
        return q;
    }
    // The column holds `value` on the server; committed, so that another session may change the row.
    static void expectStored(const LobColumn &column, const char *value)
    {
        const std::string written = "select " + std::string(column.asText) + " from " + column.table;
        EXPECT_EQ(datasettest::scalar(written.c_str()), value);
        dataaccessdb::database().Commit();
    }
    TOCIUpdateSQL update;
};

// A refused write gives the row its old values back, the locator among them: it was freed there
// while the row kept it, and closing the query freed it again.
TEST_F(LobRows, ValueReadsAndWritesAfterAPostTakenOrRefusedAndTheQueryCloses)
{
    for (const LobColumn &column : lobColumns) {
        for (const WritePath &path : writePaths) {
            SCOPED_TRACE(std::string(column.type) + ", " + path.name);
            const std::string table = column.table;
            dataaccessdb::exec("delete from developer." + table);
            dataaccessdb::exec("insert into developer." + table + " values (1, 'prvi', " + column.oldValue + ")");
            TOCIUpdateSQL upd;
            {
                auto q = datasettest::query({"select S.*, S.rowid", ("from " + table + " S").c_str()});
                upd.SetTableName(column.table);
                q->SetUpdateObject(&upd);
                q->SetUpdateMode(path.mode);
                q->Open();
                ASSERT_NE(content(*q), nullptr);

                q->Edit();
                q->FieldByName("NAZIV")->SetAsString("drugi");
                if (path.meanwhile) {
                    dataaccessdb::exec("update developer." + table + " set " + path.meanwhile);
                    EXPECT_EQ(datasettest::errorOf([&] { q->Post(); }),
                              "NOE171/UPS - Slog je u međuvremenu obrisao drugi korisnik");
                    q->Cancel();
                    dataaccessdb::exec("update developer." + table + " set " + path.back);
                } else {
                    q->Post();
                }
                EXPECT_EQ(content(*q)->AsBytes(), "stari");

                q->Edit();
                q->FieldByName("NAZIV")->SetAsString("treći");
                content(*q)->SetAsBytes("novi tekst");
                q->Post();
                EXPECT_EQ(content(*q)->AsBytes(), "novi tekst");
                const std::string written = "select naziv || '/' || " + std::string(column.asText) + " from " + table;
                EXPECT_EQ(datasettest::scalar(written.c_str()), "treći/novi tekst");
            }  // the query goes, and its row buffer with it
        }
    }
}

// A row refreshed after an update takes its columns again as the server holds them: the CLOB
// through new locators, which its writes then go through as before, and the LONG texts, one that
// fits a buffer and one that comes in pieces.
TEST_F(LobRows, ARowRefreshedAfterAnUpdateTakesItsLobAndLongColumnsAgain)
{
    struct Path {
        const char *name;
        TOCILockMode lock;
        TOCIRefreshMode refresh;
        bool refreshRecord;
    };
    const Path paths[] = {
        {"refreshed after the post", lmOptimistic, rmReturning, true},
        {"refreshed by the update", lmOptimistic, rmSelect, false},
        {"locked, refreshed after the post", lmPesimistic, rmReturning, true},
        // the unlock reads the row's LOBs again by itself
        {"locked, the unlock's own refresh", lmPesimistic, rmReturning, false},
    };
    dataaccessdb::createTable("spis_dugi", "id numeric(10) primary key, naziv varchar(30), sadrzaj clob, "
                                           "kratki varchar(2000), dugi varchar(9000)");
    const std::string theirs =
        "update developer.spis_dugi set sadrzaj = 'tuđi', kratki = 'kratki tuđi', dugi = repeat('đ', 4500)";
    const String theirLong(4500, u'đ');
    for (const Path &path : paths) {
        SCOPED_TRACE(path.name);
        dataaccessdb::exec("delete from developer.spis_dugi");
        dataaccessdb::exec("insert into developer.spis_dugi values (1, 'prvi', 'stari', 'kratki stari', 'dugi stari')");
        TOCIUpdateSQL upd;
        upd.SetTableName("spis_dugi");
        upd.SetLockMode(path.lock);
        upd.SetLockPoint(lpImmediate);
        upd.SetRefreshMode(path.refresh);
        auto q = datasettest::query({"select S.*, S.rowid", "from spis_dugi S"});
        q->SetUpdateObject(&upd);
        q->Open();
        q->Edit();
        q->FieldByName("NAZIV")->SetAsString("drugi");
        // another session changes the row before the post, or (while it is locked) after it
        const bool meanwhile = path.lock != lmPesimistic;
        if (meanwhile)
            dataaccessdb::exec(theirs);
        q->Post();
        if (!meanwhile && path.refreshRecord)
            dataaccessdb::exec(theirs);
        if (path.refreshRecord)
            q->RefreshRecord();

        const bool changed = meanwhile || path.refreshRecord;
        EXPECT_EQ(content(*q)->AsString(), String(changed ? "tuđi" : "stari"));
        EXPECT_EQ(q->FieldByName("KRATKI")->AsString(), String(changed ? "kratki tuđi" : "kratki stari"));
        const String dugi = q->FieldByName("DUGI")->AsString();
        EXPECT_TRUE(dugi == (changed ? theirLong : String("dugi stari"))) << dugi.Length() << " characters";
        EXPECT_EQ(q->FieldByName("NAZIV")->AsString(), String("drugi"));

        q->Edit();
        content(*q)->SetAsString("moj Đurić");
        q->Post();
        // compared on the server, whose letters these are
        EXPECT_EQ(datasettest::scalar("select naziv from spis_dugi where sadrzaj = 'moj Đurić'"), String("drugi"));
        dataaccessdb::database().Commit();  // the write through the locator, for the next path's rows
    }
}

// Renewed locators hold nothing until the row is read again.
TEST_F(LobRows, RenewedLocatorsAreEmptyUntilTheRowIsRefreshed)
{
    dataaccessdb::exec("delete from developer.spis_clob");
    dataaccessdb::exec("insert into developer.spis_clob values (1, 'prvi', 'stari')");
    TOCIUpdateSQL upd;
    upd.SetTableName("spis_clob");
    auto q = datasettest::query({"select S.*, S.rowid", "from spis_clob S"});
    q->SetUpdateObject(&upd);
    q->Open();
    q->ResetLOBLocators();
    EXPECT_TRUE(content(*q)->IsNull());
    q->RefreshRecord();
    EXPECT_EQ(content(*q)->AsBytes(), "stari");
}

// A write the server refuses, the row having another address meanwhile, leaves the field as it
// was: it reads its value, and takes the write once the row has its address back.
TEST_F(LobRows, ARefusedWriteLeavesTheFieldAsItWas)
{
    for (const LobColumn &column : {lobColumns[0], lobColumns[1]}) {
        SCOPED_TRACE(column.type);
        auto q = lobRow(column);
        q->Edit();
        const std::string table = column.table;
        dataaccessdb::exec("update developer." + table + " set ora_rowid = ora_rowid + 1000000000");
        EXPECT_NE(Pos("ORA-22920", datasettest::errorOf([&] { content(*q)->SetAsBytes("novi"); })), 0);
        EXPECT_EQ(content(*q)->AsBytes(), "stari");
        q->Cancel();
        EXPECT_EQ(content(*q)->AsBytes(), "stari");
        dataaccessdb::exec("update developer." + table + " set ora_rowid = ora_rowid - 1000000000");

        q->Edit();
        content(*q)->SetAsBytes("novi");
        q->Post();
        expectStored(column, "novi");
    }
}

// A refresh gives the row new locators, which the server's value fills: a stream that holds the
// old one open reads on what it had, and closes it when it goes; a stream made before the refresh
// reads the old value too, once the first has let go of it. The row reads the server's value and
// takes the next write.
TEST_F(LobRows, ARowRefreshedUnderAnOpenStreamTakesNewLocators)
{
    for (const LobColumn &column : {lobColumns[0], lobColumns[1]}) {
        SCOPED_TRACE(column.type);
        auto q = lobRow(column);
        std::unique_ptr<TStream> reading = q->CreateBlobStream(content(*q), bmRead);
        std::unique_ptr<TStream> waiting = q->CreateBlobStream(content(*q), bmRead);
        char start[2];
        reading->ReadBuffer(start, sizeof start);
        dataaccessdb::exec("update developer." + std::string(column.table) + " set sadrzaj = " + column.theirValue);

        q->RefreshRecord();
        EXPECT_EQ(content(*q)->AsBytes(), "tudji");
        char rest[8] = {};
        EXPECT_EQ(std::string(rest, size_t(reading->Read(rest, sizeof rest))), "ari");
        reading.reset();
        char all[8] = {};
        EXPECT_EQ(std::string(all, size_t(waiting->Read(all, sizeof all))), "stari");
        waiting.reset();

        q->Edit();
        content(*q)->SetAsBytes("novi");
        q->Post();
        expectStored(column, "novi");
    }
}

// An error of the field's OnChange, which runs as a written stream goes, reaches the application's
// exception handler; the stream closes its LOB all the same, and the field reads what was written.
TEST_F(LobRows, AnErrorOfOnChangeIsShownAndTheLobCloses)
{
    for (const LobColumn &column : {lobColumns[0], lobColumns[1]}) {
        SCOPED_TRACE(column.type);
        auto q = lobRow(column);
        std::vector<String> shown;
        const TOCIExceptionHandler saved =
            SetOCIExceptionHandler([&](const Exception &e) { shown.push_back(e.Message); });
        content(*q)->OnChange = [](TField *) { throw Exception("Neispravan sadržaj"); };
        q->Edit();
        content(*q)->SetAsBytes("novi");
        SetOCIExceptionHandler(saved);
        EXPECT_EQ(shown, std::vector<String>{"Neispravan sadržaj"});
        content(*q)->OnChange = nullptr;
        EXPECT_EQ(content(*q)->AsBytes(), "novi");
        q->Post();
        expectStored(column, "novi");
    }
}

// A row without a LOB reads as null however its locators were had: when opened, refreshed or
// renewed; and it takes a value written to it.
TEST_F(LobRows, ANullLobReadsAsNull)
{
    for (const LobColumn &column : lobColumns) {
        SCOPED_TRACE(column.type);
        const std::string table = column.table;
        dataaccessdb::exec("delete from developer." + table);
        dataaccessdb::exec("insert into developer." + table + " values (1, 'prvi', null)");
        TOCIUpdateSQL upd;
        upd.SetTableName(column.table);
        auto q = datasettest::query({"select S.*, S.rowid", ("from " + table + " S").c_str()});
        q->SetUpdateObject(&upd);
        q->Open();
        EXPECT_TRUE(content(*q)->IsNull()) << "opened";
        q->RefreshRecord();
        EXPECT_TRUE(content(*q)->IsNull()) << "refreshed";
        q->ResetLOBLocators();
        EXPECT_TRUE(content(*q)->IsNull()) << "renewed";
        q->RefreshRecord();
        EXPECT_TRUE(content(*q)->IsNull()) << "renewed and refreshed";
        q->Edit();
        q->FieldByName("NAZIV")->SetAsString("drugi");
        q->Post();
        EXPECT_TRUE(content(*q)->IsNull()) << "posted";
        EXPECT_EQ(content(*q)->AsBytes(), "");

        // a write gives the row its value
        q->Edit();
        content(*q)->SetAsBytes("novi");
        q->Post();
        EXPECT_FALSE(content(*q)->IsNull());
        const std::string written = "select " + std::string(column.asText) + " from " + table;
        EXPECT_EQ(datasettest::scalar(written.c_str()), "novi");
    }
}

}  // namespace
