#pragma once
// One session's PostgreSQL connection with Oracle's transaction behaviour:
// - the session is always in a transaction; it begins (lazily) with the first statement after a
//   commit or rollback and ends only by commit or rollback;
// - a failed statement undoes only itself (a savepoint around each statement, set and released
//   in the same round trip as the statement);
// - DDL and DCL commit the pending work first and commit themselves;
// - cursors survive the end of the transaction: they are declared WITH HOLD, so a commit keeps
//   them on the server (memory stays bounded in the client), and before a rollback the rows a
//   cursor of that transaction still has are read into the client (PostgreSQL drops such
//   cursors with the transaction).

#include "oci/address.h"
#include "oci/pgerror.h"

#include <libpq-fe.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace oci {

// A PGresult owned by the caller.
class Result {
public:
    Result(PGresult *r = nullptr) : r_(r) {}
    Result(Result &&o) noexcept : r_(o.r_) { o.r_ = nullptr; }
    Result &operator=(Result &&o) noexcept {
        std::swap(r_, o.r_);
        return *this;
    }
    Result(const Result &) = delete;
    ~Result() { PQclear(r_); }
    PGresult *get() const { return r_; }
    bool ok() const {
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
    void resize(size_t n) {
        types.assign(n, 0);
        values.assign(n, {});
        nulls.assign(n, 1);
        formats.assign(n, 0);
    }
};

struct Command {
    enum Kind { Query, Describe } kind = Query;  // Describe: the columns of a query, not run
    std::string sql;
    const Params *params = nullptr;
};

// Where a result column comes from, read from the catalog once per table.
struct ColumnOrigin {
    bool notNull = false;
    std::string typeName;  // the declared type, domains included (clob, blob)
};

class Cursor;

class Connection {
public:
    // Logs on; throws OraError (ORA-01017 and the like).
    Connection(const ServerAddress &address, const std::string &user, const std::string &password);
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

    void commit();
    void rollback();
    void savepoint(const std::string &name);
    void rollbackToSavepoint(const std::string &name);
    // Isolation of the next transaction (OCI_TRANS_READONLY, OCI_TRANS_SERIALIZABLE flags).
    void startTransaction(unsigned flags);

    // Changes the password of the logged-on user (already in the case the server keeps).
    void changePassword(const std::string &user, const std::string &newPassword);
    // The server's verifier of a password (SCRAM-SHA-256), computed here: a clear password
    // never travels in statement text, which the server may write to its log.
    std::string passwordVerifier(const std::string &password);

    void cancel();               // OCIBreak: cancels what runs now
    bool isLost() const { return lost_; }
    int serverVersion() const { return PQserverVersion(pg_); }
    Oid oracleDateType();
    const ColumnOrigin *origin(Oid table, int column);
    void loadOrigins(const std::vector<Oid> &tables);

    std::string newCursorName() { return "ora_c" + std::to_string(++cursorSerial_); }
    void attach(Cursor *c) { cursors_.insert(c); }
    void detach(Cursor *c) { cursors_.erase(c); }
    size_t savepointDepth() const { return savepoints_.size(); }

    // Sends commands in one round trip; one result per command.
    std::vector<Result> send(const std::vector<Command> &commands);

private:
    void checkAlive();
    [[noreturn]] void connectionLost();
    void transactionEnded(bool committed);
    void drainCursors(size_t fromDepth);

    PGconn *pg_ = nullptr;
    PGcancel *cancel_ = nullptr;
    bool notGranted_ = false;        // the server warned that a GRANT granted nothing (or not all)
    bool lost_ = false;
    bool inTx_ = false;
    bool pendingRelease_ = false;    // the last statement's savepoint still stands
    std::string beginText_ = "BEGIN";
    std::vector<std::string> savepoints_;
    std::set<Cursor *> cursors_;
    unsigned cursorSerial_ = 0;
    Oid oracleDate_ = 0;
    std::map<Oid, std::map<int, ColumnOrigin>> origins_;
    // By statement text: the parameters sent as text.
    std::map<std::string, std::set<int>, std::less<>> textParams_;
};

// A server cursor of a SELECT, fetched in growing batches (bounded) as rows are asked for.
class Cursor {
public:
    // A holdable cursor outlives its transaction; a locking one (FOR UPDATE) ends with it, as in
    // Oracle, where fetching it after a commit fails.
    Cursor(Connection &c, std::string name, size_t savepointDepth, bool holdable = true);
    ~Cursor();

    // Takes the first batch fetched with the declaration; `asked` rows were requested.
    void setBatch(Result batch, int asked);
    // Moves to the next row; false at the end. Throws OraError.
    bool next();
    const PGresult *batch() const { return batch_.get(); }
    int row() const { return row_; }

    // Called by the connection.
    void transactionEnded(bool committed);
    void drainIntoClient();
    void connectionGone() { conn_ = nullptr; }
    void abandon() { onServer_ = false; }  // its declaration failed: nothing to close
    bool held() const { return held_; }
    size_t bornDepth() const { return bornDepth_; }

private:
    void closeOnServer();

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
};

}  // namespace oci
