// Array inserts of bare values into a plain table reach the server as COPY: the values stored,
// the rows kept before a refused one and the error told must be those of the inserts row by row.
#include "tests/oci/fixture.h"

#include "platform/testkit/testdb.h"

#include <array>
#include <cstring>
#include <optional>

namespace ocitest {

namespace {

// One bind of an array insert: an element per row, with its indicator.
struct CopyColumn {
    std::string name;
    ub2 type = SQLT_STR;
    sb4 width = 0;
    std::vector<char> data;
    std::vector<sb2> nulls;

    static CopyColumn texts(std::string name, const std::vector<std::optional<std::string>> &values)
    {
        CopyColumn c{std::move(name), SQLT_STR, 64, std::vector<char>(values.size() * 64), {}};
        for (size_t i = 0; i < values.size(); ++i) {
            c.nulls.push_back(values[i] ? 0 : -1);
            if (values[i])
                std::memcpy(c.data.data() + i * 64, values[i]->c_str(), values[i]->size() + 1);
        }
        return c;
    }
    static CopyColumn integers(std::string name, const std::vector<int> &values)
    {
        CopyColumn c{std::move(name), SQLT_INT, sizeof(int), std::vector<char>(values.size() * sizeof(int)),
                     std::vector<sb2>(values.size(), 0)};
        std::memcpy(c.data.data(), values.data(), c.data.size());
        return c;
    }
    static CopyColumn dates(std::string name, const std::vector<std::optional<std::array<unsigned char, 7>>> &values)
    {
        CopyColumn c{std::move(name), SQLT_DAT, 7, std::vector<char>(values.size() * 7), {}};
        for (size_t i = 0; i < values.size(); ++i) {
            c.nulls.push_back(values[i] ? 0 : -1);
            if (values[i])
                std::memcpy(c.data.data() + i * 7, values[i]->data(), 7);
        }
        return c;
    }
};

// Executes `sql` for `count` rows of the columns from row `from`; the rows it reports done.
sword copyExecute(Session &db, const std::string &sql, std::vector<CopyColumn> &columns, size_t from, ub4 count,
                  ub4 *done = nullptr)
{
    lib().OCIStmtPrepare(db.stmt, db.err, reinterpret_cast<const OraText *>(sql.c_str()), static_cast<ub4>(sql.size()),
                         OCI_NTV_SYNTAX, OCI_DEFAULT);
    for (CopyColumn &c : columns) {
        OCIBind *b = nullptr;
        lib().OCIBindByName(db.stmt, &b, db.err, reinterpret_cast<const OraText *>(c.name.c_str()),
                            static_cast<sb4>(c.name.size()), c.data.data() + from * size_t(c.width), c.width, c.type,
                            c.nulls.data() + from, nullptr, nullptr, 0, nullptr, OCI_DEFAULT);
    }
    const sword status = lib().OCIStmtExecute(db.svc, db.stmt, db.err, count, 0, nullptr, nullptr, OCI_DEFAULT);
    if (done)
        lib().OCIAttrGet(db.stmt, OCI_HTYPE_STMT, done, nullptr, OCI_ATTR_ROW_COUNT, db.err);
    return status;
}

std::vector<int> copyIds(int first, size_t n)
{
    std::vector<int> ids(n);
    for (size_t i = 0; i < n; ++i)
        ids[i] = first + int(i);
    return ids;
}

// Records, for each row stored in a table, the text of the client's statement that stored it, in
// the table `record` (q text).
void copyRecordStatements(const std::string &table, const std::string &record = "copy_seen")
{
    testkit::execSql(kDatabase, "create or replace function developer." + record +
                                    "_row() returns trigger language plpgsql as $$ begin insert into developer." +
                                    record + " values (current_query()); return new; end $$; create trigger " + record +
                                    " after insert on developer." + table +
                                    " for each row execute function developer." + record + "_row()");
}

}  // namespace

// Texts with COPY's own characters, an empty text, numbers in the forms the server reads and
// dates are stored as the same rows inserted one at a time store them; a date into a text
// column, which an INSERT converts, goes as INSERT statements.
TEST_F(OciTest, AnArrayInsertAsCopyStoresWhatOneRowAtATimeStores)
{
    exec("create table copy_values (id numeric(5), t varchar(40), n numeric(12, 2), d date, dt varchar(30))");
    exec("create table copy_seen (q text)");
    copyRecordStatements("copy_values");
    const std::vector<std::optional<std::string>> texts{
        "obicno", "tab\there",  "red\nnovi",   "kosa\\crta",   "cr\rlf",  "\\N",        "\\.",
        "",       std::nullopt, "'navodnici'", "ćevapi Đurđa", "a,b;c|d", "  razmaci  "};
    const std::vector<std::optional<std::string>> numbers{"1.5",        "-0.25", "  7 ", "1e3", "12345.678", "0", "",
                                                          std::nullopt, "-1",    ".5",   "100", "3.14159",   "2"};
    const std::array<unsigned char, 7> day{120, 126, 12, 13, 11, 12, 13};  // 13.12.2026 10:11:12
    const std::array<unsigned char, 7> old{119, 100, 1, 1, 1, 1, 1};       // 01.01.1900
    std::vector<std::optional<std::array<unsigned char, 7>>> dates(texts.size(), day);
    dates[3] = old;
    dates[8] = std::nullopt;
    const size_t n = texts.size();
    const std::string insert = "insert into copy_values (id, t, n, d) values (:id, :t, :n, :d)";
    const std::string dateAsText = "insert into copy_values (id, dt) values (:id, :dt)";
    for (const auto &[sql, copied] : {std::pair{insert, true}, {dateAsText, false}}) {
        SCOPED_TRACE(sql);
        exec("delete from copy_values");
        exec("delete from copy_seen");
        auto columnsFrom = [&, copied = copied](int id) -> std::vector<CopyColumn> {
            if (copied)
                return {CopyColumn::integers(":ID", copyIds(id, n)), CopyColumn::texts(":T", texts),
                        CopyColumn::texts(":N", numbers), CopyColumn::dates(":D", dates)};
            return {CopyColumn::integers(":ID", copyIds(id, n)), CopyColumn::dates(":DT", dates)};
        };
        std::vector<CopyColumn> columns = columnsFrom(0);
        ub4 done = 0;
        ASSERT_EQ(copyExecute(*db, sql, columns, 0, ub4(n), &done), OCI_SUCCESS) << db->error();
        EXPECT_EQ(done, ub4(n));
        EXPECT_EQ(db->rows("select count(*) from copy_seen where q like '%COPY %'"),
                  (Rows{{copied ? std::to_string(n) : "0"}}));
        columns = columnsFrom(1000);
        for (size_t i = 0; i < n; ++i)
            ASSERT_EQ(copyExecute(*db, sql, columns, i, 1), OCI_SUCCESS) << db->error();
        const std::string row =
            "coalesce(t, '<null>') || '|' || coalesce(n::text, '<null>') || '|' || "
            "coalesce(to_char(d, 'DD.MM.YYYY HH24:MI:SS'), '<null>') || '|' || coalesce(dt, '<null>')";
        const Rows asArray = db->rows("select " + row + " from copy_values where id < 1000 order by id");
        EXPECT_EQ(asArray, db->rows("select " + row + " from copy_values where id >= 1000 order by id"));
        ASSERT_EQ(asArray.size(), n);
        if (copied) {
            EXPECT_EQ(asArray[1][0], "tab\there|-0.25|13.12.2026 10:11:12|<null>");
            EXPECT_EQ(asArray[3][0], "kosa\\crta|1000.00|01.01.1900 00:00:00|<null>");
            EXPECT_EQ(asArray[7][0], "<null>|<null>|13.12.2026 10:11:12|<null>") << "an empty text is NULL";
        }
    }
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
}

// A thousand rows as COPY, one refused at the first, the middle or the last row for each kind
// of refusal: the rows before it stay, the count says which it was, the error is the one its
// INSERT gives, and the transaction goes on.
TEST_F(OciTest, AnArrayInsertAsCopyRefusedAtAnyRowKeepsTheRowsBeforeItAndTheTransaction)
{
    exec("create table copy_refused (id numeric(5) primary key, name varchar(5) not null check (name <> 'los'),"
         " amount numeric(5, 2))");
    struct Case {
        const char *refusal;
        int row;             // from 1
        const char *name;    // the refused row's
        const char *amount;  // the refused row's
        int id;              // the refused row's; -1 is taken
        sb4 code;
    };
    const Case cases[] = {
        {"taken key", 1, "dobar", "1.00", -1, 1},       {"taken key", 500, "dobar", "1.00", -1, 1},
        {"taken key", 1000, "dobar", "1.00", -1, 1},    {"no name", 500, nullptr, "1.00", 0, 1400},
        {"checked name", 1000, "los", "1.00", 0, 2290}, {"name too long", 1, "predugo", "1.00", 0, 1401},
        {"not a number", 500, "dobar", "1,5", 0, 1722}, {"number too large", 500, "dobar", "1000", 0, 1438},
    };
    const std::string insert = "insert into copy_refused (id, name, amount) values (:id, :name, :amount)";
    for (const Case &c : cases) {
        const int refused = c.row;
        SCOPED_TRACE(std::string(c.refusal) + " at row " + std::to_string(refused));
        exec("delete from copy_refused");
        exec("insert into copy_refused values (-1, 'prvi', null)");
        std::vector<int> ids = copyIds(0, 1000);
        std::vector<std::optional<std::string>> names(1000, "dobar"), amounts(1000, "12.34");
        const size_t at = size_t(refused - 1);
        ids[at] = c.id ? c.id : ids[at];
        names[at] = c.name ? std::optional<std::string>(c.name) : std::nullopt;
        amounts[at] = c.amount;
        std::vector<CopyColumn> columns{CopyColumn::integers(":ID", ids), CopyColumn::texts(":NAME", names),
                                        CopyColumn::texts(":AMOUNT", amounts)};
        ub4 done = 0;
        EXPECT_EQ(copyExecute(*db, insert, columns, 0, 1000, &done), OCI_ERROR);
        EXPECT_EQ(db->errorCode(), c.code) << db->error();
        EXPECT_EQ(done, ub4(refused - 1)) << "the index of the refused row";
        const std::string error = db->error();
        // the same row alone is refused with the same words
        EXPECT_EQ(copyExecute(*db, insert, columns, at, 1), OCI_ERROR);
        EXPECT_EQ(db->error(), error);
        exec("insert into copy_refused values (5000, 'posle', null)");
        ASSERT_EQ(db->commit(), OCI_SUCCESS);
        EXPECT_EQ(committed("select count(*), coalesce(max(id) filter (where id < 5000), -1), "
                            "count(*) filter (where amount = 12.34) from copy_refused"),
                  (Rows{{std::to_string(refused + 1), std::to_string(refused - 2), std::to_string(refused - 1)}}));
    }
}

// COPY passes by what INSERT obeys: a rule on the table, and a column only the server may set.
TEST_F(OciTest, AnArrayInsertIntoATableCopyWouldTreatOtherwiseGoesAsInserts)
{
    exec("create table copy_ruled (id numeric(5))");
    exec("create table copy_ruled_log (id numeric(5))");
    testkit::execSql(kDatabase, "create rule copy_ruled_logged as on insert to developer.copy_ruled do also "
                                "insert into developer.copy_ruled_log values (new.id)");
    std::vector<CopyColumn> ids{CopyColumn::integers(":ID", copyIds(1, 300))};
    ASSERT_EQ(copyExecute(*db, "insert into copy_ruled (id) values (:id)", ids, 0, 300), OCI_SUCCESS) << db->error();
    EXPECT_EQ(db->rows("select count(*), sum(id) from copy_ruled_log"), (Rows{{"300", "45150"}}));

    exec("create table copy_counted (id numeric(5), n bigint generated always as identity)");
    std::vector<CopyColumn> both{CopyColumn::integers(":ID", copyIds(1, 300)),
                                 CopyColumn::integers(":N", copyIds(1, 300))};
    ub4 done = 1;
    EXPECT_EQ(copyExecute(*db, "insert into copy_counted (id, n) values (:id, :n)", both, 0, 300, &done), OCI_ERROR);
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(db->rows("select count(*) from copy_counted"), (Rows{{"0"}}));
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
}

// An array insert without a column list into a table whose last column came after its row
// address (added later): the values go to the table's columns in order, as COPY too, and the rows
// get addresses of their own; a row of too few values is refused before any row is stored. The
// schema owner makes the table, an operator stores the rows.
TEST(ArrayInsertByPosition, GoesAsCopyIntoTheColumnsInTheirOrder)
{
    Session owner("DEVELOPER", "DEVELOPER", server()), clerk("OPERATER", "OPERATER", server());
    ASSERT_TRUE(owner.ok()) << owner.error();
    ASSERT_TRUE(clerk.ok()) << clerk.error();
    for (const char *sql :
         {"create table copy_dopuna (id number(5), naziv varchar2(10))",
          "alter table copy_dopuna add (iznos number(10,2))", "create table copy_dopuna_seen (q clob)",
          "grant select, insert on copy_dopuna to operater", "grant select, insert on copy_dopuna_seen to operater"})
        ASSERT_EQ(owner.run(sql), OCI_SUCCESS) << sql << ": " << owner.error();
    copyRecordStatements("copy_dopuna", "copy_dopuna_seen");
    const size_t n = 300;
    std::vector<std::optional<std::string>> names(n, "naziv"), amounts(n, "12.5");
    std::vector<CopyColumn> columns{CopyColumn::integers(":ID", copyIds(1, n)), CopyColumn::texts(":NAZIV", names),
                                    CopyColumn::texts(":IZNOS", amounts)};
    ub4 done = 0;
    ASSERT_EQ(copyExecute(clerk, "insert into copy_dopuna values (:id, :naziv, :iznos)", columns, 0, n, &done),
              OCI_SUCCESS)
        << clerk.error();
    EXPECT_EQ(done, ub4(n));
    EXPECT_EQ(clerk.rows("select count(*), sum(id), min(naziv), sum(iznos), count(distinct rowid) from copy_dopuna"),
              (Rows{{"300", "45150", "naziv", "3750", "300"}}));
    EXPECT_EQ(clerk.rows("select count(*) from copy_dopuna_seen where q like '%COPY %'"), (Rows{{"300"}}));

    columns.pop_back();
    EXPECT_EQ(copyExecute(clerk, "insert into copy_dopuna values (:id, :naziv)", columns, 0, n, &done), OCI_ERROR);
    EXPECT_EQ(clerk.errorCode(), 947) << clerk.error();
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(clerk.rows("select count(*) from copy_dopuna"), (Rows{{"300"}}));
    clerk.rollback();
    for (const char *table : {"copy_dopuna", "copy_dopuna_seen"})
        EXPECT_EQ(owner.run(std::string("drop table ") + table), OCI_SUCCESS) << owner.error();
}

}  // namespace ocitest
