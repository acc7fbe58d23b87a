#pragma once
// One session's PostgreSQL connection with Oracle's transaction behaviour:
// - a transaction begins with the first change after a commit or rollback (or with the first
//   statement of a serializable or read-only one) and ends only by commit or rollback;
// - a clerk who only reads holds no transaction: a query outside one runs in a transaction of
//   its own, which ends as soon as no cursor of it has rows left on the server (read to its
//   end or closed), so the server keeps no snapshot and no lock once the rows are read; a
//   change before that makes it the session's transaction;
// - a failed statement undoes only itself (a savepoint around each statement, set and released
//   in the same round trip as the statement);
// - DDL and DCL commit the pending work first and commit themselves;
// - cursors survive the end of the transaction: they are declared WITH HOLD, so a commit keeps
//   them on the server (memory stays bounded in the client), and before a rollback the rows a
//   cursor of that transaction still has are read into the client (PostgreSQL drops such
//   cursors with the transaction);
// - a change never waits for a browse: when a change begins while a transaction of queries only
//   still has rows on the server, that transaction, its cursors and the server connection they
//   live on go to a reader of their own (the server makes their rows as they are fetched, not
//   at the change's commit), and the session goes on with a new server connection;
// - a cursor read past its first batch asks for the next batch before it hands out the rows of
//   the one it has, so the server makes the next batch while the client reads: that fetch is
//   read (and its failure kept for the cursor) before anything else is sent.

#include "oci/address.h"
#include "oci/pgerror.h"

#include <libpq-fe.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace oci {

// A PGresult owned by the caller.
class Result {
public:
    Result(PGresult *r = nullptr) : r_(r) {}
    Result(Result &&o) noexcept : r_(o.r_) { o.r_ = nullptr; }
    Result &operator=(Result &&o) noexcept
    {
        std::swap(r_, o.r_);
        return *this;
    }
    Result(const Result &) = delete;
    ~Result() { PQclear(r_); }
    PGresult *get() const { return r_; }
    bool ok() const
    {
        const auto s = PQresultStatus(r_);
        return r_ && (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK);
    }

private:
    PGresult *r_;
};

// Values of the $n placeholders of one command.
struct Params {
    std::vector<Oid> types;
    std::vector<std::string> values;
    std::vector<char> nulls;
    std::vector<int> formats;  // 0 text, 1 binary
    size_t rowWidth = 0;       // the values of one row, when the command carries many rows
    void resize(size_t n)
    {
        types.assign(n, 0);
        values.assign(n, {});
        nulls.assign(n, 1);
        formats.assign(n, 0);
    }
};

struct Command {
    // Describe: the columns of a query, not run. Prepare: parses the query under `statement`.
    enum Kind { Query, Describe, Prepare } kind = Query;
    std::string sql;
    const Params *params = nullptr;
    // A statement the connection keeps parsed under this name: a Query runs it, not `sql`.
    std::string statement;
    // 1: a Query's rows come in binary form.
    int resultFormat = 0;
};

// `fetch` of a cursor that waits at most `seconds` for each row it locks (SELECT ... FOR UPDATE
// WAIT n), and only it: the server's lock_timeout set before it and undone after it, the fetch
// the second of the three.
std::vector<Command> waitingForLocks(Command fetch, unsigned seconds);

// Where a result column comes from, read from the catalog once per table.
struct ColumnOrigin {
    bool notNull = false;
    std::string typeName;  // the declared type, domains included (clob, blob)
};

// A table an INSERT names, as COPY and an insert by position need it, read from the catalog once
// per name as written.
struct InsertTable {
    struct Column {
        std::string name;    // as the server keeps it
        std::string quoted;  // as a statement writes it
        Oid type = 0;
        bool numeric = false;  // NUMERIC, or a domain over it
        bool settable = true;  // no identity always, not generated
        bool text = false;     // of a string type, or a domain over one
        std::string typeName;  // its type, with the type's schema, as a cast writes it
    };
    // An ordinary table into which COPY stores rows as INSERT does: COPY ignores rules, is
    // refused under row security, and fires statement triggers once for all its rows.
    bool plain = false;
    std::string name;  // qualified as the server writes it
    std::vector<Column> columns;
};

class Cursor;
class LogonAbort;

class Connection {
public:
    // Logs on; throws OraError (ORA-01017 and the like, ORA-01013 once `abort` was given up).
    Connection(const ServerAddress &address, const std::string &user, const std::string &password,
               const LogonAbort *abort = nullptr);
    ~Connection();
    Connection(const Connection &) = delete;

    // Runs one statement's commands as one Oracle statement: begins the transaction when
    // `needTransaction` and none is open, undoes only this statement on failure, commits after
    // success when `commit`. Returns the results of `body`; throws OraError.
    // A parameter whose type the server cannot deduce from the statement (one tested only with
    // IS NULL before its other uses, as in ":p IS NULL OR col LIKE :p || '%'") is sent as text:
    // the statement runs again, and later runs of the same statement send it so at once.
    std::vector<Result> run(const std::vector<Command> &body, bool needTransaction, bool commit,
                            std::string_view oracleSql = {});
    // DDL and DCL: commit, then run `body` in a transaction of its own.
    std::vector<Result> runDdl(const std::vector<Command> &body, std::string_view oracleSql);
    // SET TRANSACTION: must come first in its transaction.
    void runSetTransaction(const std::vector<Command> &body, std::string_view oracleSql);

    // A transaction of queries only has nothing to commit or undo: both leave it, and its cursors,
    // as they are.
    void commit();
    void rollback();
    void savepoint(const std::string &name);
    void rollbackToSavepoint(const std::string &name);
    // Isolation of the next transaction (OCI_TRANS_READONLY, OCI_TRANS_SERIALIZABLE flags).
    void startTransaction(unsigned flags);

    // Changes the password of the logged-on user (already in the case the server keeps).
    void changePassword(const std::string &user, const std::string &newPassword);
    // The password of `user` was changed on another connection: later logons use the new one.
    void passwordChanged(const std::string &user, const std::string &newPassword);
    // The server's verifier of a password (SCRAM-SHA-256), computed here: a clear password
    // never travels in statement text, which the server may write to its log.
    std::string passwordVerifier(const std::string &password);

    // Runs a query's cursor declaration as run() does. One that locks no rows (`holdable`),
    // outside a transaction or in one of queries only, belongs to a transaction of queries only;
    // any other is a change.
    std::vector<Result> runQuery(const std::vector<Command> &body, bool holdable, bool commit,
                                 std::string_view oracleSql);
    // Ends a transaction of queries only once no cursor of it has rows left on the server.
    void endReading();

    void cancel();  // OCIBreak: cancels what runs now
    // Cancels what runs now from another thread than the one using the connection.
    void interrupt();

    // A query may run on another server connection of the session and see what this one sees:
    // no change is pending, nor a serializable or read-only transaction.
    bool mayReadAside() const { return !(inTx_ && !reading_) && beginText_ == "BEGIN"; }
    // A server connection of the session for a query that runs while the session goes on: the
    // spare, if there is one that still works.
    std::unique_ptr<Connection> spareAside();
    // Or else a new logon of the session, made by the function returned (in any thread), which
    // another thread may give up.
    std::function<std::unique_ptr<Connection>(const LogonAbort &)> logOnAside() const;
    // Takes back a connection aside once its query has run, as a reader of its own: its server
    // connection becomes the spare when its cursors are gone.
    void takeBack(std::unique_ptr<Connection> side);
    bool isLost() const { return lost_; }
    int serverVersion() const { return PQserverVersion(pg_); }
    // The types of bound values that are the database's own: orafce's oracle.date, which a date
    // bound is, and zepik_oci.bound_number (db/01_base_superuser.sql), which a number compared
    // with an integer key is; asked of the server once.
    Oid oracleDateType() { return bindTypes().date; }
    Oid boundNumberType() { return bindTypes().boundNumber; }
    // zepik_oci.bound_number when the connection has asked for it, else 0: a result column of
    // that type comes only from a statement that bound one.
    Oid knownBoundNumberType() const { return bindTypes_.boundNumber; }
    const ColumnOrigin *origin(Oid table, int column);
    void loadOrigins(const std::vector<Oid> &tables);

    std::string newCursorName() { return "ora_c" + std::to_string(++cursorSerial_); }
    void attach(Cursor *c) { cursors_.insert(c); }
    void detach(Cursor *c);
    size_t savepointDepth() const { return savepoints_.size(); }

    // Sends commands in one round trip; one result per command.
    std::vector<Result> send(const std::vector<Command> &commands);

    // Runs `parts` commands as one statement, each kept parsed and planned once for every value
    // of its parameters (a plan made for no values in particular): for statements run many
    // times whose planning costs more than their execution, such as the parts of an array
    // insert of many rows. `part(i)` makes the i-th while the server runs those before it,
    // which are sent as soon as they are made. A part that fails undoes them all. Returns the
    // results of the parts (and of the parsing of a new one); throws OraError.
    std::vector<Result> runKeptParts(size_t parts, const std::function<Command(size_t)> &part, bool needTransaction,
                                     bool commit, std::string_view oracleSql);
    // Whether runKeptParts may keep one more statement: each holds its plan on the server.
    bool mayKeep() const { return kept_.size() < 16; }

    // Runs `copy` (COPY ... FROM STDIN) as one statement, as run() does: `rows` appends the next
    // rows to its text, returning false after the last, and they are sent as they are made, so
    // that the server stores rows while the next are made. A failure undoes all the rows of the
    // statement and throws OraError; an exception of `rows` undoes them and is thrown again.
    // Returns the rows stored.
    size_t runCopy(const std::string &copy, const std::function<bool(std::string &)> &rows, bool needTransaction,
                   bool commit, std::string_view oracleSql);
    // The table a statement names (as written), from the catalog; not plain, and without columns,
    // when it is not found.
    const InsertTable &insertTable(const std::string &table);
    // Unlike any other connection's, and changed by every DDL statement run here: what was read
    // from the catalog under another may be stale.
    unsigned long catalogGeneration() const { return catalogGeneration_; }

    // Sends the FETCH of `rows` rows of a cursor (in binary form when `binary`) without waiting
    // for its rows: they reach the cursor (Cursor::arrived) when it asks for them or before
    // anything else is sent.
    // A cursor that locks its rows waits for each at most `lockWait` seconds, if given.
    void fetchAhead(Cursor *cursor, const std::string &cursorName, int rows, bool binary,
                    std::optional<unsigned> lockWait);
    // Reads what has come of a fetch sent ahead, without waiting: the server need not wait
    // for the client to make room for the rest.
    void readAhead();
    // Waits for a fetch sent ahead and hands its rows or its error to its cursor; throws that
    // error as well when the connection was lost. With more than one CPU it first asks for them
    // without sleeping for up to a millisecond.
    void settleAhead();

private:
    // A reader: takes over the server connection `pg`, with what runs on it.
    explicit Connection(PGconn *pg);
    // Logs on to a new server connection; throws OraError.
    PGconn *logOn(const LogonAbort *abort = nullptr) const;
    void adopt(PGconn *pg);
    // A change begins: the session's transaction is no longer one of queries only.
    void changeBegins();
    // Gives the transaction of queries only, with the cursors on its server connection, to a
    // reader, and goes on with a new server connection; stays as it is when none can be had.
    void handOverReading();
    // A transaction is to begin anew (SET TRANSACTION, a read-only or serializable start): one of
    // queries only is handed to a reader, or else committed.
    void leaveReading();
    // Ends the readers whose cursors are all gone, keeping one's server connection as the spare.
    void reapReaders();
    // Commits what is open, a transaction of queries only too (its cursors kept on the server).
    void endTransaction();
    std::vector<Result> runStatement(const std::vector<Command> &body, bool needTransaction, bool commit,
                                     std::string_view oracleSql);

    using KeptStatements = std::map<std::pair<std::string, std::vector<Oid>>, std::string>;

    ServerAddress address_;
    std::string user_, password_;
    // The transactions of queries only handed over, each with its own server connection.
    std::vector<std::unique_ptr<Connection>> readers_;
    // The server connection of a reader whose cursors are all gone, idle, with the statements
    // parsed on it: the next hand-over takes it instead of logging on (a logon costs many times
    // a change), so a clerk who changes beside a pick again and again logs on once.
    struct Spare {
        PGconn *pg = nullptr;
        KeptStatements kept;
    } spare_;
    // The spare, taken from its place, if the server has not closed it meanwhile; none else.
    Spare takeSpare();

    // The names of the statements runKeptParts parsed, by text and parameter types.
    KeptStatements kept_;
    int keptSerial_ = 0;

    // Commands sent in one round trip whose results are being read.
    struct Exchange {
        std::vector<Command::Kind> kinds;
        bool pipeline = false;
        std::vector<Result> results;  // one per command, as they come
        Result first;                 // the first result of the query being read
        Result prepared;              // a Describe's prepare result, until its second comes
        bool describing = false;      // the Describe being read is past its prepare
        int syncReads = 0;            // reads after the last command while waiting for the sync
        bool done = false;
    };
    // One statement of run(): its commands on the way, and how they were framed.
    struct Run {
        Exchange exchange;
        size_t first = 0;  // the results of the statement's own commands start here
        size_t count = 0;
        bool guard = false;
        bool inBlock = false;
        bool commitHere = false;
    };
    struct Ahead {
        Cursor *cursor;  // none once the cursor is gone
        int rows;
        Run run;
        size_t fetch;  // the result of the FETCH among the run's
    };

    Exchange dispatch(const std::vector<Command> &commands);
    // Reads results until all have come, or with `wait` false until the next would wait.
    bool read(Exchange &x, bool wait);
    std::vector<Result> finish(Exchange &x);
    // How a statement is framed: under a savepoint in the open transaction, else in one it
    // begins when it needs one.
    Run frame(bool needTransaction, bool commit) const;
    // The commands that open the frame, before the statement's own.
    std::vector<Command> opening(const Run &r) const;
    // The statement succeeded: its transaction stays open, its savepoint standing.
    void framedStatementDone(const Run &r);
    Run start(const std::vector<Command> &body, bool needTransaction, bool commit);
    // The results of the statement's commands; throws OraError. `retry` is set (and nothing
    // returned) when a parameter of `oracleSql` is to be sent as text and the statement run again.
    std::vector<Result> land(Run &r, std::string_view oracleSql, bool &retry);
    // Undoes a statement: to its savepoint (when `toSavepoint` and it has one), else the
    // transaction it stood in.
    void undo(const Run &r, bool toSavepoint);
    void checkAlive();
    [[noreturn]] void connectionLost();
    void transactionEnded(bool committed);
    void forgetStart();
    void drainCursors(size_t fromDepth);

    PGconn *pg_ = nullptr;
    PGcancel *cancel_ = nullptr;
    bool notGranted_ = false;  // the server warned that a GRANT granted nothing (or not all)
    bool notRevoked_ = false;  // ... that a REVOKE revoked nothing (or not all)
    bool lost_ = false;
    bool inTx_ = false;
    bool pendingRelease_ = false;  // the last statement's savepoint still stands
    std::string beginText_ = "BEGIN";
    bool reading_ = false;  // the transaction holds queries only
    std::vector<std::string> savepoints_;
    std::set<Cursor *> cursors_;
    unsigned cursorSerial_ = 0;
    struct BindTypes {
        Oid date = 0, boundNumber = 0;
    };
    const BindTypes &bindTypes();
    BindTypes bindTypes_;
    std::map<Oid, std::map<int, ColumnOrigin>> origins_;
    std::map<std::string, InsertTable, std::less<>> insertTables_;
    unsigned long catalogGeneration_;
    // By statement text: the parameters sent as text.
    std::map<std::string, std::set<int>, std::less<>> textParams_;
    std::optional<Ahead> ahead_;  // a fetch sent ahead whose rows have not reached their cursor
};

// A server cursor of a SELECT, fetched in growing batches (bounded) as rows are asked for;
// from the second batch on, the next one is asked for when a batch is taken.
class Cursor {
public:
    // A holdable cursor outlives its transaction; a locking one (FOR UPDATE) ends with it, as in
    // Oracle, where fetching it after a commit fails.
    Cursor(Connection &c, std::string name, size_t savepointDepth, bool holdable = true);
    // It locks its rows waiting at most so long for each (FOR UPDATE WAIT n), later batches too.
    void waitForLocks(std::optional<unsigned> seconds) { lockWait_ = seconds; }
    ~Cursor();

    // Takes the first batch fetched with the declaration; `asked` rows were requested.
    void setBatch(Result batch, int asked);
    // Moves to the next row; false at the end. Throws OraError.
    bool next();
    const PGresult *batch() const { return batch_.get(); }
    int row() const { return row_; }

    // Called by the connection.
    void arrived(Result batch, int asked);
    void arrivedError(OraError error);
    void transactionEnded(bool committed);
    void drainIntoClient();
    void connectionGone() { conn_ = nullptr; }
    // Its server connection now belongs to `c`.
    void moveTo(Connection *c) { conn_ = c; }
    // The server still has it (open, or held after a commit).
    bool onServer() const { return onServer_ && !dead_; }
    void abandon() { onServer_ = false; }  // its declaration failed: nothing to close
    bool held() const { return held_; }
    // Rows of its transaction's the server still has for it.
    bool rowsOnServer() const { return onServer_ && !held_ && !serverDone_ && !dead_ && !failed_; }
    size_t bornDepth() const { return bornDepth_; }

private:
    void closeOnServer();
    void askAhead();

    Connection *conn_;
    std::string name_;
    size_t bornDepth_;
    bool holdable_;
    bool held_ = false;        // survived a commit: lives outside any transaction
    bool onServer_ = true;     // the server still has it
    bool serverDone_ = false;  // the server has no more rows
    bool dead_ = false;        // lost with a failed transaction
    bool failed_ = false;      // its query failed while fetching
    Result batch_;
    int row_ = -1;
    int nextBatch_ = 100;
    bool binary_ = false;         // its columns may come in binary form
    bool ahead_ = false;          // the next batch is asked for and has not been taken
    std::deque<Result> drained_;  // the rows after the batch, read into the client
    Result arrivedBatch_;
    int arrivedAsked_ = 0;
    std::optional<OraError> arrivedError_;
    std::optional<unsigned> lockWait_;
};

}  // namespace oci
