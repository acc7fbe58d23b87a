#include "oci/connection.h"

#include "oci/binary.h"
#include "oci/logon.h"
#include "oci/oci.h"
#include "oci/pgtypes.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>

namespace oci {

namespace {

const Command kSavepoint{Command::Query, "SAVEPOINT ora_stmt", nullptr};
const Command kRelease{Command::Query, "RELEASE SAVEPOINT ora_stmt", nullptr};
const Command kCommit{Command::Query, "COMMIT", nullptr};

// A cursor's batches double up to this many rows; with the batch being read and the one fetched
// ahead, about two of them are in memory besides the rows already handed out.
constexpr int kMaxBatchRows = 2048;

// How long a wait for the rows of a fetch sent ahead asks for them again and again before it
// sleeps. By then the server has usually made them: a batch takes it well under a millisecond.
constexpr auto kAheadSpin = std::chrono::milliseconds(1);

Command query(std::string sql) { return Command{Command::Query, std::move(sql), nullptr}; }

// The process may run on more than one CPU, so that asking again does not keep a server on the
// same machine from making the rows.
bool severalCpus()
{
    static const bool several = [] {
        cpu_set_t cpus;
        return sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 1;
    }();
    return several;
}

std::string quotedName(const std::string &name)
{
    std::string out = "\"";
    for (char c : name) {
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

void sendOne(PGconn *pg, const Command &c, bool parsed = false)
{
    const Params *p = c.params;
    const int n = p ? static_cast<int>(p->values.size()) : 0;
    std::vector<const char *> values(n);
    std::vector<int> lengths(n);
    for (int i = 0; i < n; ++i) {
        values[i] = p->nulls[i] ? nullptr : p->values[i].data();
        lengths[i] = static_cast<int>(p->values[i].size());
    }
    if (c.kind == Command::Describe) {
        PQsendPrepare(pg, "", c.sql.c_str(), n, p ? p->types.data() : nullptr);
        PQsendDescribePrepared(pg, "");
    } else if (c.kind == Command::Prepare) {
        PQsendPrepare(pg, c.statement.c_str(), c.sql.c_str(), n, p ? p->types.data() : nullptr);
    } else if (!c.statement.empty()) {
        PQsendQueryPrepared(pg, c.statement.c_str(), n, values.data(), lengths.data(), p->formats.data(),
                            c.resultFormat);
    } else if (parsed) {
        PQsendQueryPrepared(pg, "", n, values.data(), lengths.data(), p->formats.data(), c.resultFormat);
    } else {
        PQsendQueryParams(pg, c.sql.c_str(), n, p ? p->types.data() : nullptr, values.data(), lengths.data(),
                          p ? p->formats.data() : nullptr, c.resultFormat);
    }
}

// The unnamed statement the server parsed for `before` serves `c` as well: the same text with
// parameters of the same types.
bool sameStatement(const Command &before, const Command &c)
{
    return before.kind == Command::Query && c.kind == Command::Query && before.statement.empty() &&
           c.statement.empty() && before.params && c.params && before.sql == c.sql &&
           before.params->types == c.params->types;
}

// The parameter (from 1) whose type the server could not deduce, or 0 for any other failure:
// parsing a query says so at once; a cursor over such a query plans it with the type unknown
// and says so when it is fetched.
int undeterminedParameter(const PGresult *r)
{
    const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    const char *text = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    if (!state || !text)
        return 0;
    const std::string_view message(text);
    const std::string_view code(state);
    if ((code == "42P08" || code == "42P18") && message.find('$') != std::string_view::npos)
        return std::atoi(text + message.find('$') + 1);
    constexpr std::string_view planned = "type of parameter ";
    if (code == "42804" && message.substr(0, planned.size()) == planned && message.size() > 9 &&
        message.substr(message.size() - 9) == "(unknown)")
        return std::atoi(text + planned.size());
    return 0;
}

// Sends parameter i as text when the server could not tell its type; in a command of many
// rows, the same column of every row.
void textTyped(Params &p, size_t i)
{
    const size_t step = p.rowWidth ? p.rowWidth : p.types.size() + 1;
    for (size_t j = p.rowWidth ? i % step : i; j < p.types.size(); j += step)
        if (p.types[j] == 0)
            p.types[j] = 25;  // text
}

unsigned long nextGeneration()
{
    static std::atomic<unsigned long> last{0};
    return ++last;
}

}  // namespace

Connection::Connection(const ServerAddress &a, const std::string &user, const std::string &password,
                       const LogonAbort *abort)
    : address_(a), user_(user), password_(password), catalogGeneration_(nextGeneration())
{
    adopt(logOn(abort));
}

Connection::Connection(PGconn *pg) : catalogGeneration_(nextGeneration()) { adopt(pg); }

PGconn *Connection::logOn(const LogonAbort *abort) const { return openSession(address_, user_, password_, abort); }

void Connection::adopt(PGconn *pg)
{
    pg_ = pg;
    if (cancel_)
        PQfreeCancel(cancel_);
    cancel_ = PQgetCancel(pg_);
    // The server's notices (NOTICE: ... skipping) have no Oracle counterpart and are dropped,
    // but for two: a GRANT of privileges the grantor may not give and a REVOKE of privileges the
    // revoker did not grant only warn, where Oracle fails.
    PQsetNoticeReceiver(
        pg_,
        [](void *self, const PGresult *notice) {
            const char *state = PQresultErrorField(notice, PG_DIAG_SQLSTATE);
            auto *c = static_cast<Connection *>(self);
            if (state && std::string_view(state) == "01007")  // warning_privilege_not_granted
                c->notGranted_ = true;
            if (state && std::string_view(state) == "01006")  // warning_privilege_not_revoked
                c->notRevoked_ = true;
        },
        this);
}

Connection::~Connection()
{
    readers_.clear();
    for (Cursor *c : cursors_)
        c->connectionGone();
    if (ahead_) {
        ahead_->cursor = nullptr;
        try {
            settleAhead();
        } catch (const OraError &) {
            // the connection is gone
        }
    }
    if (cancel_)
        PQfreeCancel(cancel_);
    if (pg_ && !lost_ && inTx_)
        Result(PQexec(pg_, "ROLLBACK"));  // Oracle rolls back what a session leaves uncommitted
    PQfinish(pg_);
    PQfinish(spare_.pg);
}

void Connection::checkAlive()
{
    if (lost_)
        raise(Ora::NotConnected);
}

void Connection::connectionLost()
{
    lost_ = true;
    inTx_ = false;
    for (Cursor *c : cursors_)
        c->transactionEnded(false);
    raise(Ora::EndOfFile);
}

Connection::Exchange Connection::dispatch(const std::vector<Command> &commands)
{
    checkAlive();
    reapReaders();
    Exchange x;
    for (const auto &c : commands)
        x.kinds.push_back(c.kind);
    x.pipeline = !(commands.size() == 1 && commands[0].kind == Command::Query);
    if (x.pipeline && !PQenterPipelineMode(pg_))
        connectionLost();
    for (size_t i = 0; i < commands.size(); ++i)
        sendOne(pg_, commands[i], x.pipeline && i > 0 && sameStatement(commands[i - 1], commands[i]));
    if (x.pipeline)
        PQpipelineSync(pg_);
    return x;
}

bool Connection::read(Exchange &x, bool wait)
{
    while (!x.done) {
        if (!wait && (!PQconsumeInput(pg_) || PQisBusy(pg_)))
            return false;
        if (x.results.size() == x.kinds.size()) {
            // the pipeline's end: its sync, read a few times at most
            if (PQstatus(pg_) != CONNECTION_OK || x.syncReads++ == 4) {
                x.done = true;
                break;
            }
            Result sync(PQgetResult(pg_));
            x.done = sync.get() && PQresultStatus(sync.get()) == PGRES_PIPELINE_SYNC;
            continue;
        }
        PGresult *r = PQgetResult(pg_);
        if (r && !x.first.get()) {
            x.first = Result(r);
            continue;
        }
        if (r) {  // a query's further results are dropped
            PQclear(r);
            continue;
        }
        // the end of one query's results (at once when the connection failed)
        if (x.kinds[x.results.size()] == Command::Describe && !x.describing) {
            x.prepared = std::move(x.first);
            x.describing = true;
            continue;
        }
        if (x.describing)
            x.results.push_back(x.prepared.ok() ? std::move(x.first) : std::move(x.prepared));
        else
            x.results.push_back(std::move(x.first));
        x.first = Result();
        x.prepared = Result();
        x.describing = false;
        x.done = !x.pipeline && x.results.size() == x.kinds.size();
    }
    return true;
}

std::vector<Result> Connection::finish(Exchange &x)
{
    read(x, true);
    if (x.pipeline)
        PQexitPipelineMode(pg_);
    if (PQstatus(pg_) != CONNECTION_OK)
        connectionLost();
    for (const auto &r : x.results)
        if (!r.get())
            connectionLost();
    return std::move(x.results);
}

std::vector<Result> Connection::send(const std::vector<Command> &commands)
{
    settleAhead();
    Exchange x = dispatch(commands);
    return finish(x);
}

Connection::Run Connection::frame(bool needTransaction, bool commit) const
{
    Run r;
    r.guard = inTx_;
    r.inBlock = inTx_ || needTransaction;
    r.commitHere = commit && r.inBlock;
    return r;
}

std::vector<Command> Connection::opening(const Run &r) const
{
    std::vector<Command> commands;
    if (r.inBlock && !r.guard)
        commands.push_back(query(beginText_));
    if (r.guard) {
        if (pendingRelease_)
            commands.push_back(kRelease);
        commands.push_back(kSavepoint);
    }
    return commands;
}

void Connection::framedStatementDone(const Run &r)
{
    if (r.inBlock) {
        inTx_ = true;
        pendingRelease_ = r.guard;
    }
}

Connection::Run Connection::start(const std::vector<Command> &body, bool needTransaction, bool commit)
{
    checkAlive();
    Run r = frame(needTransaction, commit);
    std::vector<Command> all = opening(r);
    r.first = all.size();
    r.count = body.size();
    all.insert(all.end(), body.begin(), body.end());
    if (r.commitHere)
        all.push_back(kCommit);
    r.exchange = dispatch(all);
    return r;
}

std::vector<Result> Connection::land(Run &run, std::string_view oracleSql, bool &retry)
{
    auto results = finish(run.exchange);
    size_t failed = results.size();
    for (size_t i = 0; i < results.size() && failed == results.size(); ++i)
        if (!results[i].ok())
            failed = i;
    if (failed == results.size()) {
        framedStatementDone(run);
        if (run.commitHere)
            transactionEnded(true);
        return {std::make_move_iterator(results.begin() + run.first),
                std::make_move_iterator(results.begin() + run.first + run.count)};
    }
    OraError error = fromResult(results[failed].get(), oracleSql);
    const int untyped = failed >= run.first ? undeterminedParameter(results[failed].get()) : 0;
    if (run.commitHere && failed == results.size() - 1)
        transactionEnded(false);  // a failed COMMIT ends the transaction, rolled back
    else
        undo(run, failed >= run.first);
    if (untyped > 0 && !oracleSql.empty() && textParams_[std::string(oracleSql)].insert(untyped - 1).second) {
        retry = true;
        return {};
    }
    throw error;
}

void Connection::undo(const Run &run, bool toSavepoint)
{
    if (run.guard && toSavepoint) {
        auto undone = send({query("ROLLBACK TO SAVEPOINT ora_stmt")});
        pendingRelease_ = true;
        if (undone[0].ok())
            return;
    } else if (!run.inBlock) {
        return;
    }
    send({query("ROLLBACK")});
    transactionEnded(false);
}

std::vector<Result> Connection::run(const std::vector<Command> &body, bool needTransaction, bool commit,
                                    std::string_view oracleSql)
{
    if (needTransaction)
        changeBegins();
    return runStatement(body, needTransaction, commit, oracleSql);
}

std::vector<Result> Connection::runQuery(const std::vector<Command> &body, bool holdable, bool commit,
                                         std::string_view oracleSql)
{
    if (!holdable || (inTx_ && !reading_) || beginText_ != "BEGIN")
        return run(body, true, commit, oracleSql);
    auto results = runStatement(body, true, commit, oracleSql);
    reading_ = inTx_;
    return results;
}

void Connection::changeBegins()
{
    const auto unread = [](const Cursor *c) { return c->rowsOnServer(); };
    if (inTx_ && reading_ && std::any_of(cursors_.begin(), cursors_.end(), unread))
        handOverReading();
    reading_ = false;
}

Connection::Spare Connection::takeSpare()
{
    Spare spare = std::exchange(spare_, {});
    // A spare the server has closed meanwhile says so once its input is read.
    if (spare.pg && (!PQconsumeInput(spare.pg) || PQstatus(spare.pg) != CONNECTION_OK)) {
        PQfinish(spare.pg);
        spare = {};
    }
    return spare;
}

void Connection::handOverReading()
{
    settleAhead();
    Spare fresh = takeSpare();
    if (!fresh.pg) {
        try {
            fresh.pg = logOn();
        } catch (const OraError &) {
            return;  // the change joins the reading, whose cursors its commit will keep
        }
    }
    std::unique_ptr<Connection> reader(new Connection(pg_));
    reader->inTx_ = true;
    reader->reading_ = true;
    reader->pendingRelease_ = pendingRelease_;
    reader->kept_ = std::exchange(kept_, std::move(fresh.kept));  // each parsed on its server connection
    reader->bindTypes_ = bindTypes_;
    for (auto it = cursors_.begin(); it != cursors_.end();) {
        if ((*it)->onServer()) {
            (*it)->moveTo(reader.get());
            reader->cursors_.insert(*it);
            it = cursors_.erase(it);
        } else {
            ++it;
        }
    }
    readers_.push_back(std::move(reader));
    adopt(fresh.pg);
    inTx_ = false;
    reading_ = false;
    pendingRelease_ = false;
    savepoints_.clear();
}

void Connection::leaveReading()
{
    if (!inTx_ || !reading_)
        return;
    changeBegins();
    if (inTx_)
        endTransaction();  // none could take it over
}

void Connection::reapReaders()
{
    std::erase_if(readers_, [this](const std::unique_ptr<Connection> &r) {
        if (!r->cursors_.empty())
            return false;
        if (!spare_.pg && !r->lost_ && !r->inTx_ && !r->ahead_ && PQtransactionStatus(r->pg_) == PQTRANS_IDLE) {
            spare_ = {std::exchange(r->pg_, nullptr), std::exchange(r->kept_, {})};
            PQsetNoticeProcessor(
                spare_.pg, [](void *, const char *) {}, nullptr);  // the reader goes
        }
        return true;
    });
}

std::vector<Result> Connection::runStatement(const std::vector<Command> &body, bool needTransaction, bool commit,
                                             std::string_view oracleSql)
{
    for (;;) {
        settleAhead();
        if (auto text = textParams_.find(oracleSql); text != textParams_.end())
            for (const auto &c : body)
                if (c.params)
                    for (int i : text->second)
                        textTyped(*const_cast<Params *>(c.params), size_t(i));
        Run r = start(body, needTransaction, commit);
        bool retry = false;
        auto results = land(r, oracleSql, retry);
        if (!retry)
            return results;
    }
}

std::vector<Result> Connection::runKeptParts(size_t parts, const std::function<Command(size_t)> &part,
                                             bool needTransaction, bool commit, std::string_view oracleSql)
{
    if (needTransaction)
        changeBegins();
    settleAhead();
    checkAlive();
    Run r = frame(needTransaction, commit);
    Exchange &x = r.exchange;
    x.pipeline = true;
    if (!PQenterPipelineMode(pg_))
        connectionLost();
    auto send = [&](const Command &c) {
        x.kinds.push_back(c.kind);
        sendOne(pg_, c);
    };
    for (const Command &c : opening(r))
        send(c);
    r.first = x.kinds.size();
    // Planned for no values in particular from its first run on: planning a statement of many
    // rows for its values costs many times what running it does.
    send(query("SET plan_cache_mode = force_generic_plan"));
    std::map<std::pair<std::string, std::vector<Oid>>, std::string> parsed;  // by this run
    std::exception_ptr unmade;  // a part whose values could not be made ends the statement
    for (size_t i = 0; i < parts && !unmade; ++i) {
        Command c;
        try {
            c = part(i);
        } catch (...) {
            unmade = std::current_exception();
            break;
        }
        auto key = std::make_pair(c.sql, c.params->types);
        if (const auto found = kept_.find(key); found != kept_.end()) {
            c.statement = found->second;
        } else if (const auto here = parsed.find(key); here != parsed.end()) {
            c.statement = here->second;
        } else {
            // a fresh name each time: a statement parsed by a run that failed stays unnamed here
            c.statement = "ora_kept" + std::to_string(++keptSerial_);
            send(Command{Command::Prepare, c.sql, c.params, c.statement});
            parsed.emplace(std::move(key), c.statement);
        }
        send(c);
        if (PQflush(pg_) != 0)  // the server starts on this part while the next is made
            connectionLost();
    }
    send(query("RESET plan_cache_mode"));
    r.count = x.kinds.size() - r.first;
    r.commitHere = r.commitHere && !unmade;
    if (r.commitHere)
        send(kCommit);
    PQpipelineSync(pg_);
    bool retry = false;
    auto results = land(r, oracleSql, retry);
    if (retry)
        raise(Ora::InvalidStatement);  // not a statement of this shape: the caller runs it otherwise
    kept_.merge(parsed);
    if (unmade) {
        undo(r, true);  // the parts sent before it
        std::rethrow_exception(unmade);
    }
    return results;
}

size_t Connection::runCopy(const std::string &copy, const std::function<bool(std::string &)> &rows,
                           bool needTransaction, bool commit, std::string_view oracleSql)
{
    if (needTransaction)
        changeBegins();
    settleAhead();
    checkAlive();
    // COPY goes outside a pipeline, which cannot carry it: the frame is sent in its text
    const Run r = frame(needTransaction, commit);
    std::string text;
    for (const Command &c : opening(r))
        text += c.sql + "; ";
    text += copy;
    if (!PQsendQuery(pg_, text.c_str()))
        connectionLost();
    Result failed;
    bool copying = false;
    while (!copying) {
        Result result(PQgetResult(pg_));
        if (!result.get())
            break;
        copying = PQresultStatus(result.get()) == PGRES_COPY_IN;
        if (!copying && !result.ok() && !failed.get())
            failed = std::move(result);
    }
    std::exception_ptr unmade;
    size_t stored = 0;
    if (copying) {
        std::string data;
        try {
            for (bool more = true; more;) {
                more = rows(data);
                if (!data.empty() && PQputCopyData(pg_, data.data(), static_cast<int>(data.size())) != 1)
                    break;  // the connection failed: said below
                data.clear();
            }
        } catch (...) {
            unmade = std::current_exception();
        }
        PQputCopyEnd(pg_, unmade ? "a value could not be made" : nullptr);
        for (Result result(PQgetResult(pg_)); result.get(); result = Result(PQgetResult(pg_))) {
            if (result.ok())
                stored += std::strtoul(PQcmdTuples(result.get()), nullptr, 10);
            else if (!failed.get())
                failed = std::move(result);
        }
    }
    if (PQstatus(pg_) != CONNECTION_OK)
        connectionLost();
    if (unmade || failed.get() || !copying) {
        const OraError error = failed.get() ? fromResult(failed.get(), oracleSql) : oraError(Ora::EndOfFile);
        undo(r, true);
        if (unmade)
            std::rethrow_exception(unmade);
        throw error;
    }
    framedStatementDone(r);
    if (r.commitHere)
        this->commit();
    return stored;
}

const InsertTable &Connection::insertTable(const std::string &table)
{
    if (const auto found = insertTables_.find(table); found != insertTables_.end())
        return found->second;
    static const std::string sql =
        "select c.relkind = 'r' and not c.relrowsecurity and not c.relhasrules"
        " and not exists (select from pg_catalog.pg_trigger g where g.tgrelid = c.oid and not g.tgisinternal"
        "   and (g.tgtype & 5) = 4),"  // a statement trigger on insert
        " c.oid::pg_catalog.regclass::pg_catalog.text, a.attname, pg_catalog.quote_ident(a.attname), a.atttypid,"
        " coalesce(nullif(t.typbasetype, 0), a.atttypid) = 1700, a.attidentity <> 'a' and a.attgenerated = '',"
        " t.typcategory = 'S', pg_catalog.quote_ident(n.nspname) || '.' || pg_catalog.quote_ident(t.typname)"
        " from pg_catalog.pg_class c"
        " join pg_catalog.pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped"
        " join pg_catalog.pg_type t on t.oid = a.atttypid"
        " join pg_catalog.pg_namespace n on n.oid = t.typnamespace"
        " where c.oid = pg_catalog.to_regclass($1) order by a.attnum";
    InsertTable t;
    Params name;
    name.resize(1);
    name.values[0] = table;
    name.nulls[0] = 0;
    try {
        const auto result = run({Command{Command::Query, sql, &name}}, false, false);
        const PGresult *rows = result[0].get();
        for (int i = 0; i < PQntuples(rows); ++i) {
            auto at = [&](int field) { return PQgetvalue(rows, i, field); };
            t.plain = *at(0) == 't';
            t.name = at(1);
            t.columns.push_back(InsertTable::Column{at(2), at(3), static_cast<Oid>(std::strtoul(at(4), nullptr, 10)),
                                                    *at(5) == 't', *at(6) == 't', *at(7) == 't', at(8)});
        }
    } catch (const OraError &) {
        if (lost_)
            throw;
        t = InsertTable{};  // a name the server cannot read: the insert says what is wrong with it
    }
    return insertTables_.emplace(table, std::move(t)).first->second;
}

std::vector<Command> waitingForLocks(Command fetch, unsigned seconds)
{
    // lock_timeout 0 waits for ever: WAIT 0 waits a millisecond
    const std::string timeout = std::to_string(std::max(seconds * 1000U, 1U)) + "ms";
    return {query("SET LOCAL lock_timeout = '" + timeout + "'"), std::move(fetch),
            query("SET LOCAL lock_timeout TO DEFAULT")};
}

void Connection::fetchAhead(Cursor *cursor, const std::string &cursorName, int rows, bool binary,
                            std::optional<unsigned> lockWait)
{
    settleAhead();
    Command fetch = query("FETCH FORWARD " + std::to_string(rows) + " FROM " + cursorName);
    fetch.resultFormat = binary ? 1 : 0;
    const std::vector<Command> body = lockWait ? waitingForLocks(std::move(fetch), *lockWait) : std::vector{fetch};
    Run r = start(body, false, false);
    ahead_.emplace(Ahead{cursor, rows, std::move(r), lockWait ? 1U : 0U});
}

void Connection::readAhead()
{
    if (ahead_)
        read(ahead_->run.exchange, false);
}

void Connection::settleAhead()
{
    if (!ahead_)
        return;
    // A client that sleeps until the rows come is woken several times a batch as they arrive,
    // and each wake-up costs, most of all on a virtual machine: 5 % of a read of 100,000 rows.
    if (severalCpus()) {
        const auto until = std::chrono::steady_clock::now() + kAheadSpin;
        while (!read(ahead_->run.exchange, false) && PQstatus(pg_) == CONNECTION_OK &&
               std::chrono::steady_clock::now() < until) {}
    }
    Ahead a = std::move(*ahead_);
    ahead_.reset();
    try {
        bool retry = false;
        auto results = land(a.run, {}, retry);
        if (a.cursor)
            a.cursor->arrived(std::move(results[a.fetch]), a.rows);
    } catch (const OraError &e) {
        if (a.cursor)
            a.cursor->arrivedError(e);
        if (lost_)
            throw;  // whoever sends next learns it now
    }
}

void Connection::detach(Cursor *c)
{
    cursors_.erase(c);
    if (ahead_ && ahead_->cursor == c)
        ahead_->cursor = nullptr;  // its rows are read and dropped before the next command
}

std::vector<Result> Connection::runDdl(const std::vector<Command> &body, std::string_view oracleSql)
{
    // A reader's transaction holds its tables against a change of their shape: it ends first,
    // its cursors kept as at any commit.
    for (auto &reader : readers_) {
        try {
            reader->endTransaction();
        } catch (const OraError &) {
            // its server connection is gone, and its locks with it
        }
    }
    endTransaction();
    origins_.clear();  // tables may change shape
    insertTables_.clear();
    catalogGeneration_ = nextGeneration();
    std::vector<Command> all{query("BEGIN")};
    all.insert(all.end(), body.begin(), body.end());
    notGranted_ = notRevoked_ = false;
    auto results = send(all);
    for (size_t i = 0; i < results.size(); ++i) {
        if (!results[i].ok()) {
            OraError error = fromResult(results[i].get(), oracleSql);
            send({query("ROLLBACK")});
            throw error;
        }
    }
    if (notGranted_ || notRevoked_) {
        send({query("ROLLBACK")});
        raise(notGranted_ ? Ora::InsufficientPrivileges : Ora::RevokeNotGranted);
    }
    auto committed = send({kCommit});
    if (!committed[0].ok())
        throw fromResult(committed[0].get(), oracleSql);
    return {std::make_move_iterator(results.begin() + 1), std::make_move_iterator(results.end())};
}

void Connection::runSetTransaction(const std::vector<Command> &body, std::string_view oracleSql)
{
    leaveReading();
    if (inTx_)
        raise(Ora::SetTransactionNotFirst);
    run(body, true, false, oracleSql);
}

void Connection::commit()
{
    checkAlive();
    if (inTx_ && reading_)
        return;  // nothing to keep: its cursors go on, and it ends with their last rows
    endTransaction();
}

void Connection::endTransaction()
{
    checkAlive();
    if (!inTx_) {
        forgetStart();  // a transaction started and left empty
        return;
    }
    auto r = send({kCommit});
    const bool ok = r[0].ok();
    transactionEnded(ok);
    if (!ok)
        throw fromResult(r[0].get());
}

void Connection::rollback()
{
    checkAlive();
    if (!inTx_) {
        forgetStart();
        return;
    }
    if (reading_)
        return;  // nothing to undo: its cursors go on
    drainCursors(0);
    send({query("ROLLBACK")});
    transactionEnded(false);
}

void Connection::savepoint(const std::string &name)
{
    checkAlive();
    changeBegins();
    std::vector<Command> all;
    if (!inTx_)
        all.push_back(query(beginText_));
    else if (pendingRelease_)
        all.push_back(kRelease);
    all.push_back(query("SAVEPOINT " + quotedName(name)));
    auto results = send(all);
    for (auto &r : results)
        if (!r.ok())
            throw fromResult(r.get());
    inTx_ = true;
    pendingRelease_ = false;
    savepoints_.push_back(name);
}

void Connection::rollbackToSavepoint(const std::string &name)
{
    checkAlive();
    auto same = [&](const std::string &s) {
        return std::equal(s.begin(), s.end(), name.begin(), name.end(),
                          [](char a, char b) { return std::toupper(a) == std::toupper(b); });
    };
    const auto it = std::find_if(savepoints_.rbegin(), savepoints_.rend(), same);
    if (it == savepoints_.rend())
        raise(Ora::SavepointNeverEstablished, {name});
    const size_t index = savepoints_.size() - 1 - (it - savepoints_.rbegin());
    drainCursors(index + 1);
    auto r = send({query("ROLLBACK TO SAVEPOINT " + quotedName(name))});
    if (!r[0].ok())
        throw fromResult(r[0].get());
    pendingRelease_ = false;
    savepoints_.resize(index + 1);
}

void Connection::startTransaction(unsigned flags)
{
    const char *text = (flags & OCI_TRANS_READONLY)       ? "BEGIN READ ONLY"
                       : (flags & OCI_TRANS_SERIALIZABLE) ? "BEGIN ISOLATION LEVEL REPEATABLE READ"
                                                          : "BEGIN";
    if (text != std::string("BEGIN"))
        leaveReading();
    if (inTx_) {
        if (text != std::string("BEGIN"))
            raise(Ora::SetTransactionNotFirst);
        return;  // a local start joins the session's running transaction
    }
    beginText_ = text;
}

void Connection::passwordChanged(const std::string &user, const std::string &newPassword)
{
    if (user == user_)
        password_ = newPassword;
}

void Connection::changePassword(const std::string &user, const std::string &newPassword)
{
    checkAlive();
    const std::string verifier = passwordVerifier(newPassword);
    char *role = PQescapeIdentifier(pg_, user.c_str(), user.size());
    char *secret = PQescapeLiteral(pg_, verifier.c_str(), verifier.size());
    const std::string sql = std::string("ALTER ROLE ") + role + " PASSWORD " + secret;
    PQfreemem(role);
    PQfreemem(secret);
    run({query(sql)}, false, false);
    passwordChanged(user, newPassword);
}

std::string Connection::passwordVerifier(const std::string &password)
{
    char *verifier = PQencryptPasswordConn(pg_, password.c_str(), "", "scram-sha-256");
    if (!verifier)
        raise(Ora::InvalidPassword);
    std::string out = verifier;
    PQfreemem(verifier);
    return out;
}

void Connection::cancel()
{
    char message[256];
    // Only a fetch sent ahead can be running now (all else waits for its results): it is no
    // statement of the caller's and is left to finish.
    if (cancel_ && !ahead_)
        PQcancel(cancel_, message, sizeof message);
}

void Connection::interrupt()
{
    char message[256];
    if (cancel_)
        PQcancel(cancel_, message, sizeof message);  // thread-safe, unlike the connection
}

std::unique_ptr<Connection> Connection::spareAside()
{
    reapReaders();
    Spare spare = takeSpare();
    if (!spare.pg)
        return nullptr;
    std::unique_ptr<Connection> side(new Connection(spare.pg));
    side->kept_ = std::move(spare.kept);
    side->bindTypes_ = bindTypes_;
    return side;
}

std::function<std::unique_ptr<Connection>(const LogonAbort &)> Connection::logOnAside() const
{
    return [address = address_, user = user_, password = password_](const LogonAbort &abort) {
        return std::make_unique<Connection>(address, user, password, &abort);
    };
}

void Connection::takeBack(std::unique_ptr<Connection> side)
{
    if (side)
        readers_.push_back(std::move(side));
    reapReaders();
}

const Connection::BindTypes &Connection::bindTypes()
{
    if (!bindTypes_.date) {
        auto r = send({query("SELECT pg_catalog.to_regtype('oracle.date')::pg_catalog.oid, "
                             "pg_catalog.to_regtype('zepik_oci.bound_number')::pg_catalog.oid")});
        const auto oid = [&](int field, Oid otherwise) {
            return r[0].ok() && PQntuples(r[0].get()) == 1 && !PQgetisnull(r[0].get(), 0, field)
                       ? static_cast<Oid>(std::stoul(PQgetvalue(r[0].get(), 0, field)))
                       : otherwise;
        };
        bindTypes_ = {oid(0, pgtype::kTimestamp), oid(1, pgtype::kNumeric)};
    }
    return bindTypes_;
}

void Connection::loadOrigins(const std::vector<Oid> &tables)
{
    std::string list;
    for (Oid t : tables) {
        if (t == 0 || origins_.count(t))
            continue;
        list += (list.empty() ? "" : ",") + std::to_string(t);
        origins_[t];  // remembered even when the table has vanished
    }
    if (list.empty())
        return;
    auto r = send({query("SELECT a.attrelid, a.attnum, a.attnotnull, t.typname FROM pg_catalog.pg_attribute a "
                         "JOIN pg_catalog.pg_type t ON t.oid = a.atttypid WHERE a.attnum > 0 AND "
                         "a.attrelid IN (" +
                         list + ")")});
    if (!r[0].ok())
        return;
    const PGresult *res = r[0].get();
    for (int i = 0; i < PQntuples(res); ++i) {
        auto &o = origins_[static_cast<Oid>(std::stoul(PQgetvalue(res, i, 0)))][std::atoi(PQgetvalue(res, i, 1))];
        o.notNull = PQgetvalue(res, i, 2)[0] == 't';
        o.typeName = PQgetvalue(res, i, 3);
    }
}

const ColumnOrigin *Connection::origin(Oid table, int column)
{
    auto t = origins_.find(table);
    if (t == origins_.end())
        return nullptr;
    auto c = t->second.find(column);
    return c == t->second.end() ? nullptr : &c->second;
}

void Connection::forgetStart() { beginText_ = "BEGIN"; }

void Connection::endReading()
{
    if (!inTx_ || !reading_)
        return;
    for (const Cursor *c : cursors_)
        if (c->rowsOnServer())
            return;
    endTransaction();
}

void Connection::transactionEnded(bool committed)
{
    inTx_ = false;
    reading_ = false;
    pendingRelease_ = false;
    forgetStart();
    savepoints_.clear();
    for (Cursor *c : cursors_)
        c->transactionEnded(committed);
}

void Connection::drainCursors(size_t fromDepth)
{
    for (Cursor *c : cursors_)
        if (!c->held() && c->bornDepth() >= fromDepth)
            c->drainIntoClient();
}

// ---- Cursor ------------------------------------------------------------------------------

Cursor::Cursor(Connection &c, std::string name, size_t savepointDepth, bool holdable)
    : conn_(&c), name_(std::move(name)), bornDepth_(savepointDepth), holdable_(holdable)
{
    conn_->attach(this);
}

Cursor::~Cursor()
{
    closeOnServer();
    if (conn_)
        conn_->detach(this);
}

void Cursor::closeOnServer()
{
    if (!conn_ || !onServer_ || dead_ || conn_->isLost())
        return;
    onServer_ = false;
    try {
        conn_->run({query("CLOSE " + name_)}, false, false);
        conn_->endReading();
    } catch (const OraError &) {
        // the cursor is gone either way
    }
}

void Cursor::setBatch(Result batch, int asked)
{
    batch_ = std::move(batch);
    binary_ = true;
    for (int f = 0; f < PQnfields(batch_.get()); ++f)
        binary_ = binary_ && readsBinary(PQftype(batch_.get(), f));
    row_ = -1;
    serverDone_ = PQntuples(batch_.get()) < asked;
    nextBatch_ = std::max(asked * 2, 100);
}

bool Cursor::next()
{
    if (batch_.get() && row_ + 1 < PQntuples(batch_.get())) {
        ++row_;
        if (ahead_ && (row_ & 1023) == 0)
            conn_->readAhead();
        return true;
    }
    while (!drained_.empty()) {
        batch_ = std::move(drained_.front());
        drained_.pop_front();
        row_ = -1;
        if (PQntuples(batch_.get()) > 0) {
            row_ = 0;
            return true;
        }
    }
    if (serverDone_ || !onServer_)
        return false;
    if (dead_ || failed_ || !conn_)
        raise(Ora::FetchOutOfSequence);
    if (!ahead_)
        askAhead();
    ahead_ = false;
    try {
        conn_->settleAhead();
    } catch (const OraError &) {
        arrivedError_.reset();
        failed_ = true;
        throw;
    }
    if (arrivedError_) {
        failed_ = true;  // a cursor whose query failed gives no more rows
        const OraError error = std::move(*arrivedError_);
        arrivedError_.reset();
        throw error;
    }
    setBatch(std::move(arrivedBatch_), arrivedAsked_);
    nextBatch_ = std::min(arrivedAsked_ * 2, kMaxBatchRows);
    // The rows of the batch after this one are made while this one is read; should that
    // request fail, the next call asks again and reports it.
    if (!serverDone_) {
        try {
            askAhead();
        } catch (const OraError &) {
            failed_ = false;
        }
    }
    if (serverDone_)
        conn_->endReading();
    if (PQntuples(batch_.get()) == 0)
        return false;
    row_ = 0;
    return true;
}

void Cursor::askAhead()
{
    const int asked = std::min(nextBatch_, kMaxBatchRows);
    try {
        conn_->fetchAhead(this, name_, asked, binary_, lockWait_);
    } catch (const OraError &) {
        failed_ = true;
        throw;
    }
    ahead_ = true;
}

void Cursor::arrived(Result batch, int asked)
{
    arrivedBatch_ = std::move(batch);
    arrivedAsked_ = asked;
}

void Cursor::arrivedError(OraError error) { arrivedError_ = std::move(error); }

void Cursor::transactionEnded(bool committed)
{
    if (committed && holdable_)
        held_ = true;
    else if (!held_ && onServer_)
        dead_ = true;  // gone with its transaction
}

void Cursor::drainIntoClient()
{
    if (!onServer_ || serverDone_ || dead_ || !conn_ || !holdable_)
        return;
    auto r = conn_->send({query("FETCH ALL FROM " + name_)});  // takes a fetch sent ahead first
    ahead_ = false;
    Result ahead = std::move(arrivedBatch_);
    if (!r[0].ok() || arrivedError_) {
        dead_ = true;
        arrivedError_.reset();
        return;
    }
    // after the unread rows of the current batch: those fetched ahead, then the rest
    if (ahead.get())
        drained_.push_back(std::move(ahead));
    drained_.push_back(std::move(r[0]));
    serverDone_ = true;
    onServer_ = false;
}

}  // namespace oci
