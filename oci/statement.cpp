#include "oci/statement.h"
#include "oci/aside.h"
#include "oci/calls.h"
#include "oci/columns.h"
#include "oci/fill.h"
#include "oci/lob.h"
#include "oci/multirow.h"
#include "oci/pgtypes.h"

#include <algorithm>
#include <cctype>
#include <cstring>

OCIStmt::~OCIStmt() { oci::dropAside(*this); }

namespace oci {

void dropAside(OCIStmt &s)
{
    if (!s.aside)
        return;
    s.aside->stop();
    s.cursor.reset();  // it may live on the connection aside
    s.aside.reset();
}

void RowDefine::aim()
{
    const OCIDefine &d = *define;
    auto step = [](const void *base, ub4 skip) { return base ? size_t(skip) : 0; };
    next = Element{d.value, d.size, d.dataType, d.indicators, d.lengths, d.returnCodes};
    valueStep = step(d.value, d.valueSkip ? d.valueSkip : static_cast<ub4>(d.size));
    indicatorStep = step(d.indicators, d.indicatorSkip);
    lengthStep = step(d.lengths, d.lengthSkip);
    codeStep = step(d.returnCodes, d.codeSkip);
}

}  // namespace oci

namespace oci {

using ocisql::StatementKind;

ub2 statementType(const OCIStmt &s)
{
    const auto &t = s.translation;
    const auto &sql = s.sql;
    std::string first;
    for (char c : sql) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            first += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (!first.empty())
            break;
    }
    switch (t.kind) {
    case StatementKind::Select: return OCI_STMT_SELECT;
    case StatementKind::Update: return OCI_STMT_UPDATE;
    case StatementKind::Delete: return OCI_STMT_DELETE;
    case StatementKind::Insert: return OCI_STMT_INSERT;
    case StatementKind::PlSqlBlock: return first == "DECLARE" ? OCI_STMT_DECLARE : OCI_STMT_BEGIN;
    case StatementKind::Ddl:
        return first == "CREATE"  ? OCI_STMT_CREATE
               : first == "DROP"  ? OCI_STMT_DROP
               : first == "ALTER" ? OCI_STMT_ALTER
                                  : 0;
    default: return 0;
    }
}

namespace {

// The highest $n a PostgreSQL text uses (outside quotes and comments is close enough: the
// translator writes placeholders only as $n).
size_t highestPlaceholder(const std::string &sql)
{
    size_t highest = 0;
    for (size_t i = 0; i + 1 < sql.size(); ++i) {
        if (sql[i] == '$' && std::isdigit(static_cast<unsigned char>(sql[i + 1])) &&
            (i == 0 || !std::isalnum(static_cast<unsigned char>(sql[i - 1])))) {
            size_t n = 0, j = i + 1;
            while (j < sql.size() && std::isdigit(static_cast<unsigned char>(sql[j])))
                n = n * 10 + (sql[j++] - '0');
            highest = std::max(highest, n);
        }
    }
    return highest;
}

// The bind of each $n (1-based in the translation's params): a bind's value goes to every $n of
// its name, each a place of it, also when it is bound by the position of one of them.
std::vector<OCIBind *> bindsOfParams(OCIStmt &s)
{
    const auto &t = s.translation;
    std::vector<OCIBind *> of(t.params.size(), nullptr);
    for (const auto &b : s.binds) {
        const std::string *name = &b->name;
        if (b->position) {
            // a placeholder that is no $n (0) receives a value back
            if (b->position > t.occurrences.size() || t.occurrences[b->position - 1] <= 0)
                continue;
            name = &t.params[t.occurrences[b->position - 1] - 1];
        }
        for (size_t k = 0; k < t.params.size(); ++k)
            if (t.params[k] == *name)
                of[k] = b.get();
    }
    for (size_t k = 0; k < of.size(); ++k)
        if (!of[k])
            raise(Ora::NotAllVariablesBound);
    return of;
}

// The position (1-based) of the j-th placeholder that only receives a value, or 0.
ub4 outPosition(const ocisql::Translation &t, size_t j)
{
    for (size_t p = 0; p < t.occurrences.size(); ++p)
        if (t.occurrences[p] == 0 && j-- == 0)
            return static_cast<ub4>(p + 1);
    return 0;
}

// The bind of a placeholder the statement sends, by its name or its position; null when none.
OCIBind *inputBind(OCIStmt &s, const std::string &name)
{
    const auto &t = s.translation;
    for (const auto &b : s.binds)
        if (b->position ? b->position <= t.occurrences.size() && t.occurrences[b->position - 1] > 0 &&
                              t.params[t.occurrences[b->position - 1] - 1] == name
                        : b->name == name)
            return b.get();
    return nullptr;
}

// The bind that receives result column j of a RETURNING, a function or a block's SELECT: by
// name, or by the position of that placeholder.
OCIBind *outBind(OCIStmt &s, size_t j)
{
    const auto &t = s.translation;
    const ub4 position = outPosition(t, j);
    for (const auto &b : s.binds)
        if ((!b->position && b->name == t.outParams[j]) || (b->position && b->position == position))
            return b.get();
    raise(Ora::NotAllVariablesBound);
}

ParamValue bindValue(OCIBind &b, ub4 iteration, Connection &c)
{
    if (b.mode & OCI_DATA_AT_EXEC) {
        // the caller's callback is asked once an iteration, however many places the bind has or
        // however often a row is sent: what it gives is kept as pieces given at execution are
        if (b.inCallback && !(iteration < b.pieceDone.size() && b.pieceDone[iteration])) {
            std::string value;
            bool null = false;
            for (ub1 piece = OCI_FIRST_PIECE; piece == OCI_FIRST_PIECE || piece == OCI_NEXT_PIECE;) {
                dvoid *buf = nullptr, *ind = nullptr;
                ub4 len = 0;
                piece = OCI_ONE_PIECE;
                // OCI_CONTINUE goes on; anything else is the caller's wish to stop
                if (b.inCallback(b.inContext, &b, iteration, 0, &buf, &len, &piece, &ind) != OCI_CONTINUE)
                    raise(Ora::UserRequestedCancel);
                null = ind && *static_cast<sb2 *>(ind) == -1;
                if (buf)
                    value.append(static_cast<const char *>(buf), len);
            }
            if (b.pieces.size() <= iteration) {
                b.pieces.resize(iteration + 1);
                b.pieceDone.resize(iteration + 1, 0);
                b.pieceNull.resize(iteration + 1, 0);
            }
            b.pieces[iteration] = std::move(value);
            b.pieceNull[iteration] = null;
            b.pieceDone[iteration] = 1;
        }
        const std::string &v = b.pieces.at(iteration);
        return loadValue(v.data(), static_cast<sb4>(v.size()), b.dataType, b.pieceNull.at(iteration),
                         static_cast<long>(v.size()), c.oracleDateType());
    }
    if (b.dataType == SQLT_CUR || b.dataType == SQLT_RSET)
        return ParamValue{};  // a cursor variable goes in empty and comes back open
    const char *element =
        b.value ? static_cast<const char *>(b.value) + static_cast<size_t>(iteration) * std::max(b.size, 0) : nullptr;
    const bool null = !element || (b.indicators && b.indicators[iteration] < 0);
    if (b.dataType == SQLT_CLOB || b.dataType == SQLT_BLOB) {
        const auto *lob = null ? nullptr : *reinterpret_cast<OCILobLocator *const *>(element);
        ParamValue p;
        if (lob && lob->initialized && !lob->value.empty()) {
            p.null = false;
            p.bytes = lob->value;
            if (!lob->character) {
                p.type = 17;
                p.format = 1;
            }
        }
        return p;
    }
    const long length = b.lengths ? b.lengths[iteration] : -1;
    return loadValue(element, b.size, b.dataType, null, length, c.oracleDateType());
}

// The value of $k+1. Untyped, a bind is read as what it meets: the column it is compared with or
// stored into (an integer key keeps its index), a text function's text. A number bound is a
// NUMBER to Oracle wherever it stands, so it goes typed where nothing else types it, or where
// the server would read it as the wrong thing: as an operand of arithmetic or a sign, or an
// argument of a number function, with its number type (an integer bound as the integer of its
// digits, a double as a numeric: :x + 1 is read as 2.5 + 1 is); and a double that is no whole
// number of a bigint, alone on one side of a comparison, as a zepik_oci.bound_number, which an
// integer key compares as a number (id = 2.5 holds for no row) and keeps its index for. A text
// bound there that holds a number, as Oracle converts it there: '2.5' * 2 is 5. A text that holds
// none goes untyped, and the server refuses it as a number (ORA-01722) or reads it as what it is.
ParamValue paramValue(const ocisql::Translation &t, size_t k, OCIBind &b, ub4 iteration, Connection &c)
{
    ParamValue v = bindValue(b, iteration, c);
    if (v.beyondInteger && t.comparedBinds.count(t.params[k]))
        v.type = c.boundNumberType();
    else if (v.numberType && t.numberBinds.count(t.params[k]))
        v.type = v.numberType;
    else if (v.textNumberType && t.numberParams.count(static_cast<int>(k) + 1))
        v.type = v.textNumberType;
    return v;
}

// The types of the placeholders a describe reads the statement with: those the binds at hand
// give them, as its run will send them (a sum of .5 is no integer column, -:x a column at all);
// untyped where no value is at hand, or one the run would refuse.
Params describedTypes(OCIStmt &s, Connection &c)
{
    const auto &t = s.translation;
    Params types;
    types.resize(t.params.size());
    for (size_t k = 0; k < t.params.size(); ++k) {
        OCIBind *b = inputBind(s, t.params[k]);
        if (!b || (b->mode & OCI_DATA_AT_EXEC))
            continue;
        try {
            types.types[k] = paramValue(t, k, *b, 0, c).type;
        } catch (const OraError &) {
        }
    }
    return types;
}

Params buildParams(const ocisql::Translation &t, const std::vector<OCIBind *> &of, ub4 iteration, Connection &c)
{
    Params p;
    p.resize(of.size());
    for (size_t k = 0; k < of.size(); ++k) {
        ParamValue v = paramValue(t, k, *of[k], iteration, c);
        p.nulls[k] = v.null;
        p.values[k] = std::move(v.bytes);
        p.types[k] = v.type;
        p.formats[k] = v.format;
    }
    return p;
}

bool isCursor(ub2 type) { return type == SQLT_CUR || type == SQLT_RSET; }

// A cursor variable returned by a procedure becomes the result of the statement handle the
// caller bound for it. Its rows are read at once: the server's cursor ends with the
// transaction, the caller's may be fetched later.
void openRefCursor(OCIStmt &target, Connection &c, const std::string &portal)
{
    target.cursor.reset();
    target.binds.clear();
    target.defines.clear();
    target.rowDefinesStale = true;
    target.translation = ocisql::Translation{};
    target.callOutputs.reset();
    target.multiRowTexts.clear();
    target.copyInsert.reset();
    target.copyCheckedIn = 0;
    target.unfilled.clear();
    target.filledIn = 0;
    target.translation.kind = StatementKind::Select;
    target.sql.clear();
    target.prepared = true;
    target.rowCount = 0;
    target.pieces = PieceState{};
    std::string name = "\"";
    for (char ch : portal)
        name += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    name += "\"";
    auto rows = c.run(
        {Command{Command::Query, "FETCH ALL FROM " + name, nullptr}, Command{Command::Query, "CLOSE " + name, nullptr}},
        false, false);
    describeColumns(target, rows[0].get(), c);
    auto cursor = std::make_unique<Cursor>(c, name, c.savepointDepth(), false);
    cursor->setBatch(std::move(rows[0]), PQntuples(rows[0].get()) + 1);
    cursor->abandon();
    target.cursor = std::move(cursor);
}

// A boolean the statement tells as one of two values.
PgValue toldValue(const PgValue &v, const ocisql::BooleanOut &told)
{
    if (v.null)
        return v;
    const ocisql::Literal &l = serverText(v) == "t" ? told.whenTrue : told.whenFalse;
    return PgValue{l.value.data(), static_cast<int>(l.value.size()), l.null, l.text ? PgKind::Text : PgKind::Numeric,
                   false};
}

// Stores a result value into the element `iteration` of the out bind of that name.
void storeOut(OCIStmt &s, OCIBind &b, const std::string &name, ub4 iteration, const PGresult *r, int row, int field,
              Connection &c)
{
    PgValue v = valueAt(r, row, field, pgKind(PQftype(r, field)));
    if (const auto told = s.translation.booleanOuts.find(name); told != s.translation.booleanOuts.end())
        v = toldValue(v, told->second);
    if (isCursor(b.dataType)) {
        void *element = b.value ? *static_cast<void **>(b.value) : nullptr;
        OCIStmt *target = handleOf<OCIStmt>(element, OCI_HTYPE_STMT);
        if (v.null || (!target && !handleOf<PlainDescriptor>(element, OCI_DTYPE_RSET)))
            raise(Ora::InvalidCursor);
        if (target)  // a result-set descriptor only marks that the procedure returned one
            openRefCursor(*target, c, std::string(v.text, v.length));
        if (b.indicators)
            b.indicators[iteration] = 0;
        return;
    }
    if (b.outCallback) {
        dvoid *buf = nullptr, *ind = nullptr;
        ub4 *len = nullptr;
        ub1 piece = OCI_ONE_PIECE;
        ub2 *code = nullptr;
        b.outCallback(b.outContext, &b, iteration, 0, &buf, &len, &piece, &ind, &code);
        if (!buf || !len)
            return;
        Element e{buf, static_cast<sb4>(*len), b.dataType, static_cast<sb2 *>(ind), nullptr, code};
        ub2 shortLen = 0;
        e.length = &shortLen;
        storeValue(v, e);
        *len = shortLen;
        return;
    }
    if (b.mode & OCI_DATA_AT_EXEC) {
        // handed out in pieces once the statement has run (OCI_NEED_DATA, OCI_PARAM_OUT)
        if (b.outPending.size() <= iteration) {
            b.outPieces.resize(iteration + 1);
            b.outPending.resize(iteration + 1);
            b.outNull.resize(iteration + 1);
        }
        b.outNull[iteration] = v.null;
        b.outPieces[iteration] = v.null                                               ? std::string()
                                 : (b.dataType == SQLT_LBI || b.dataType == SQLT_BIN) ? binaryForm(v)
                                                                                      : characterForm(v);
        b.outPending[iteration] = 1;
        return;
    }
    if (!b.value)
        return;
    char *element = static_cast<char *>(b.value) + static_cast<size_t>(iteration) * std::max(b.size, 0);
    if (b.dataType == SQLT_CLOB || b.dataType == SQLT_BLOB) {
        // A LOB returned by an INSERT or UPDATE stands for the row's column, as a fetched one does.
        fillLocator(*reinterpret_cast<OCILobLocator **>(element), r, row, field);
        if (b.indicators)
            b.indicators[iteration] = v.null ? -1 : 0;
        return;
    }
    Element e{element,
              b.size,
              b.dataType,
              b.indicators ? b.indicators + iteration : nullptr,
              b.lengths ? b.lengths + iteration : nullptr,
              b.returnCodes ? b.returnCodes + iteration : nullptr};
    storeValue(v, e);
}

std::vector<Command> commandsOf(const OCIStmt &s, const Params &p, std::vector<Params> &cut)
{
    std::vector<Command> out;
    cut.clear();
    cut.reserve(s.translation.statements.size());
    for (const auto &sql : s.translation.statements) {
        // each text gets only the placeholders it uses: the server cannot type one it never sees
        Params q = p;
        const size_t n = std::min(highestPlaceholder(sql), p.values.size());
        q.types.resize(n);
        q.values.resize(n);
        q.nulls.resize(n);
        q.formats.resize(n);
        cut.push_back(std::move(q));
    }
    for (size_t i = 0; i < cut.size(); ++i)
        out.push_back(Command{Command::Query, s.translation.statements[i], &cut[i]});
    return out;
}

// Stores the cursor's row into the next elements of the defines: the rows of a fetch go to
// elements 0, 1, 2...
void storeRow(OCIStmt &s, PieceState &state)
{
    const PGresult *r = s.cursor->batch();
    const int row = s.cursor->row();
    for (RowDefine &d : s.rowDefines) {
        if (!d.column)
            raise(Ora::NotInSelectList);
        const Column &col = *d.column;
        const PgValue v = valueAt(r, row, col.field, col.kind);
        const Element &e = d.next;
        if (e.type == SQLT_CLOB || e.type == SQLT_BLOB) {
            fillLocator(e.data ? *static_cast<OCILobLocator **>(e.data) : nullptr, r, row, col.field);
            if (e.indicator)
                *e.indicator = v.null ? -1 : 0;
        } else if (storeValue(v, e)) {
            state.truncated = true;
        }
        d.advance();
    }
}

OCIDefine *nextDynamic(OCIStmt &s, size_t &from)
{
    size_t i = 0;
    for (auto &[position, d] : s.defines) {
        if (i++ < from || !d->dynamic())
            continue;
        from = i - 1;
        return d.get();
    }
    from = s.defines.size();
    return nullptr;
}

// Copies the next piece of the value into the buffer the caller gave for it; true while more of
// the value remains.
bool givePiece(PieceState &p)
{
    if (!p.bufferGiven)
        raise(Ora::FetchOutOfSequence);
    const size_t room = p.bufferLength ? *p.bufferLength : 0;
    const size_t n = p.valueNull ? 0 : std::min(room, p.value.size() - p.offset);
    if (n)
        std::memcpy(p.buffer, p.value.data() + p.offset, n);
    if (p.bufferLength)
        *p.bufferLength = static_cast<ub4>(n);
    if (p.indicator)
        *static_cast<sb2 *>(p.indicator) = p.valueNull ? -1 : 0;
    if (p.returnCode)
        *p.returnCode = 0;
    p.offset += n;
    p.bufferGiven = false;
    if (p.valueNull || p.offset >= p.value.size())
        return false;
    p.piece = OCI_NEXT_PIECE;
    return true;
}

// Hands the values returned into binds given at execution to the caller: each call asks for a
// buffer (OCI_NEED_DATA) and the next one fills it, until every value has gone.
sword handOutBinds(OCIStmt &s)
{
    PieceState &p = s.pieces;
    if (p.phase == PieceState::BindsOut) {
        if (givePiece(p))
            return OCI_NEED_DATA;
        p.bind->outPending[p.iteration] = 0;
    }
    for (auto &b : s.binds) {
        for (ub4 i = 0; i < b->outPending.size(); ++i) {
            if (!b->outPending[i])
                continue;
            p.phase = PieceState::BindsOut;
            p.bind = b.get();
            p.iteration = i;
            p.value = std::move(b->outPieces[i]);
            p.valueNull = b->outNull[i];
            p.offset = 0;
            p.piece = OCI_FIRST_PIECE;
            p.bufferGiven = false;
            return OCI_NEED_DATA;
        }
    }
    p.phase = PieceState::None;
    return OCI_SUCCESS;
}

// Fills the define buffers with up to `want` rows (continuing a call that waited for a piece).
sword fillRows(OCIStmt &s, OCIError &error, PieceState::Phase phase)
{
    PieceState &p = s.pieces;
    for (;;) {
        if (p.define) {
            if (givePiece(p))
                return OCI_NEED_DATA;
            p.define = nullptr;
            ++p.nextColumn;
        }
        if (p.rowOpen) {
            if (OCIDefine *d = p.anyDynamic ? nextDynamic(s, p.nextColumn) : nullptr) {
                if (d->position > s.columns.size())
                    raise(Ora::NotInSelectList);
                const Column &col = s.columns[d->position - 1];
                const PGresult *r = s.cursor->batch();
                const int row = s.cursor->row();
                const PgValue v = valueAt(r, row, col.field, col.kind);
                p.valueNull = v.null;
                p.value = v.null                                                 ? std::string()
                          : (d->dataType == SQLT_LBI || d->dataType == SQLT_BIN) ? binaryForm(v)
                                                                                 : characterForm(v);
                p.offset = 0;
                p.define = d;
                p.piece = OCI_FIRST_PIECE;
                p.phase = phase;
                return OCI_NEED_DATA;
            }
            p.rowOpen = false;
            ++p.done;
        }
        if (p.done >= p.want || !s.cursor->next())
            break;
        storeRow(s, p);
        p.rowOpen = true;
        p.nextColumn = 0;
    }
    p.phase = PieceState::None;
    s.rowCount += p.done;
    if (p.done < p.want)
        return OCI_NO_DATA;
    if (p.truncated) {
        error.records = {oraError(Ora::FetchedTruncated)};
        return OCI_SUCCESS_WITH_INFO;
    }
    return OCI_SUCCESS;
}

sword startRows(OCIStmt &s, OCIError &error, ub4 want, PieceState::Phase phase)
{
    PieceState &p = s.pieces;
    p = PieceState{};
    p.want = want;
    if (s.rowDefinesStale) {
        s.anyDynamic =
            std::any_of(s.defines.begin(), s.defines.end(), [](const auto &d) { return d.second->dynamic(); });
        s.rowDefines.clear();
        for (const auto &[position, d] : s.defines)
            if (!d->dynamic())
                s.rowDefines.push_back(
                    RowDefine{d.get(), position <= s.columns.size() ? &s.columns[position - 1] : nullptr});
        s.rowDefinesStale = false;
    }
    p.anyDynamic = s.anyDynamic;
    for (RowDefine &d : s.rowDefines)
        d.aim();
    return fillRows(s, error, phase);
}

// SELECT ... FOR UPDATE / FOR SHARE (outside quoted text): such a cursor cannot be held.
bool locksRows(const std::string &sql)
{
    std::string words;
    bool quoted = false;
    for (char c : sql) {
        if (c == '\'')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (!std::isspace(static_cast<unsigned char>(c)))
            words += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (words.empty() || words.back() != ' ')
            words += ' ';
    }
    for (const char *lock : {" FOR UPDATE", " FOR SHARE", " FOR NO KEY UPDATE", " FOR KEY SHARE"})
        if (words.find(lock) != std::string::npos)
            return true;
    return false;
}

void runSelect(OCIStmt &s, Connection &c, ub4 iters, ub4 mode)
{
    auto of = bindsOfParams(s);
    Params params = buildParams(s.translation, of, 0, c);
    s.cursor.reset();
    const std::string name = c.newCursorName();
    const int first =
        (mode & OCI_EXACT_FETCH) ? static_cast<int>(iters) + 1 : std::max<int>(static_cast<int>(iters), 100);
    std::vector<Params> cut;
    auto body = commandsOf(s, params, cut);
    if (body.size() != 1)
        raise(Ora::InvalidStatement);
    const bool holdable = !locksRows(body[0].sql);
    body[0].sql =
        "DECLARE " + name + (holdable ? " NO SCROLL CURSOR WITH HOLD FOR " : " NO SCROLL CURSOR FOR ") + body[0].sql;
    if (s.translation.firstRows) {
        // planned so for that declaration only, not the session's other cursors
        for (const auto &setting : ocisql::kFirstRowsPlanning) {
            body.insert(
                body.begin(),
                Command{Command::Query, std::string("SET LOCAL ") + setting.name + " = " + setting.value, nullptr});
            body.push_back(Command{Command::Query, std::string("SET LOCAL ") + setting.name + " TO DEFAULT", nullptr});
        }
    }
    Command fetch{Command::Query, "FETCH FORWARD " + std::to_string(first) + " FROM " + name, nullptr};
    const std::optional<unsigned> lockWait = s.translation.lockWait;
    const size_t fetchAt = body.size() + (lockWait ? 1 : 0);
    for (auto &command : lockWait ? waitingForLocks(std::move(fetch), *lockWait) : std::vector{fetch})
        body.push_back(std::move(command));
    auto cursor = std::make_unique<Cursor>(c, name, c.savepointDepth(), holdable);
    cursor->waitForLocks(lockWait);
    try {
        // Oracle begins a transaction with the first change: a query outside one (or in one of
        // queries only) is in a transaction that ends once its rows are read. One that locks rows
        // is a change.
        auto results = c.runQuery(body, holdable, mode & OCI_COMMIT_ON_SUCCESS, s.sql);
        describeColumns(s, results[fetchAt].get(), c);
        cursor->setBatch(std::move(results[fetchAt]), first);
        c.endReading();
    } catch (...) {
        cursor->abandon();
        throw;
    }
    s.cursor = std::move(cursor);
}

// The statement as COPY, worked out once per statement and connection: its shape, then its
// table from the catalog.
const CopyInsert *copyInsertOf(OCIStmt &s, const MultiRowInsert &insert, Connection &c)
{
    if (s.copyCheckedIn != c.catalogGeneration()) {
        s.copyCheckedIn = c.catalogGeneration();
        s.copyInsert.reset();
        if (const auto shape = insert.copyShape())
            s.copyInsert = CopyInsert::of(*shape, c.insertTable(shape->table));
    }
    return s.copyInsert ? &*s.copyInsert : nullptr;
}

// Array DML as Oracle runs it, many rows to a round trip: an INSERT ... VALUES of bare values
// into a plain table goes as COPY, any other INSERT ... VALUES as statements of many rows, each
// sent as soon as its values are made so that the server inserts while the next are made; any
// other statement goes as one per row sent together. A part that fails is undone whole, and the
// caller runs its rows again one at a time from its first, so that the rows before the failing
// one stay and its error is raised with the count of the rows done, as Oracle does. Returns the
// rows done in parts.
ub4 runArray(OCIStmt &s, Connection &c, const std::vector<OCIBind *> &of, ub4 iters, ub4 mode)
{
    const std::string &sql = s.translation.statements.front();
    const std::optional<MultiRowInsert> insert = MultiRowInsert::of(sql);
    const size_t perRow = highestPlaceholder(sql);
    // the server takes at most 65535 values to a statement
    const ub4 part = static_cast<ub4>(std::clamp<size_t>(insert ? 65535 / std::max<size_t>(perRow, 1) : 1000, 1, 1000));
    // an insert's part goes in pieces of this many rows, one statement each
    constexpr ub4 piece = 250;
    // the text gets only the placeholders it uses: the server cannot type one it never sees
    const size_t width = std::min(perRow, of.size());
    // the values are made while a pipeline or a COPY is open, where nothing else may be asked
    // of the server: the types of dates and numbers are asked before
    c.boundNumberType();
    const CopyInsert *copy = insert && iters > 1 ? copyInsertOf(s, *insert, c) : nullptr;
    if (copy && copy->highestPlaceholder() > of.size())
        copy = nullptr;  // a placeholder no bind stands for: the server says what is wrong
    // The values of rows from..from+n-1, one row after the other.
    auto valuesOf = [&](ub4 from, ub4 n) {
        Params p;
        p.resize(width * n);
        for (ub4 i = 0; i < n; ++i)
            for (size_t k = 0; k < width; ++k) {
                ParamValue v = paramValue(s.translation, k, *of[k], from + i, c);
                const size_t at = i * width + k;
                p.nulls[at] = v.null;
                p.values[at] = std::move(v.bytes);
                p.types[at] = v.type;
                p.formats[at] = v.format;
            }
        p.rowWidth = n > 1 ? width : 0;
        return p;
    };
    auto textOf = [&](ub4 n) -> const std::string & {
        std::string &text = s.multiRowTexts[{n, width}];
        if (text.empty())
            text = insert->text(n, width);
        return text;
    };
    // The rows from..end-1 in COPY's text form, some tens of kilobytes at a time.
    auto copyRows = [&](ub4 from, ub4 end) {
        return [&c, &of, copy, row = from, end](std::string &out) mutable {
            for (; row < end && out.size() < 65536; ++row)
                copy->appendRow(out, [&](size_t k) { return bindValue(*of[k], row, c); });
            return row < end;
        };
    };
    for (ub4 first = 0; first < iters; first += part) {
        const ub4 rows = std::min(part, iters - first);
        const bool commit = (mode & OCI_COMMIT_ON_SUCCESS) && first + rows == iters;
        std::vector<Result> results;
        try {
            if (copy) {
                try {
                    s.rowCount += static_cast<ub4>(
                        c.runCopy(copy->command(), copyRows(first, first + rows), true, commit, s.sql));
                    continue;
                } catch (const NotCopyable &) {
                    copy = nullptr;  // a value of another type than its column: as statements from here
                    s.copyInsert.reset();
                }
            }
            if (insert && rows > 1 && c.mayKeep()) {
                Params values;
                results = c.runKeptParts((rows + piece - 1) / piece,
                                         [&](size_t k) {
                                             const ub4 from = first + static_cast<ub4>(k) * piece,
                                                       n = std::min(piece, first + rows - from);
                                             values = valuesOf(from, n);
                                             return Command{Command::Query, n > 1 ? textOf(n) : sql, &values};
                                         },
                                         true, commit, s.sql);
            } else {
                std::vector<Params> values;
                if (insert)
                    values.push_back(valuesOf(first, rows));
                else
                    for (ub4 i = 0; i < rows; ++i)
                        values.push_back(valuesOf(first + i, 1));
                std::vector<Command> body;
                for (const Params &p : values)
                    body.push_back(Command{Command::Query, insert && rows > 1 ? textOf(rows) : sql, &p});
                results = c.run(body, true, commit, s.sql);
            }
        } catch (const OraError &) {
            return first;
        }
        for (const auto &r : results) {
            const char *tuples = PQcmdTuples(r.get());
            s.rowCount += tuples && *tuples ? static_cast<ub4>(std::atoi(tuples)) : 0;
        }
    }
    return iters;
}

void runDml(OCIStmt &s, Connection &c, ub4 iters, ub4 mode)
{
    auto of = bindsOfParams(s);
    const auto &t = s.translation;
    bool cursorsOut = false;  // read before the commit that would end them
    for (size_t j = 0; j < t.outParams.size(); ++j)
        cursorsOut |= isCursor(outBind(s, j)->dataType);
    for (const auto &a : t.arguments)
        if (OCIBind *b = a.bind.empty() ? nullptr : inputBind(s, a.bind))
            cursorsOut |= isCursor(b->dataType);
    const bool plain = t.statements.size() == 1 && t.outParams.empty() && t.procedure.empty() && t.password.empty() &&
                       !t.implicitCommit && !cursorsOut;
    const ub4 done = iters > 1 && plain ? runArray(s, c, of, iters, mode) : 0;
    for (ub4 i = done; i < iters; ++i) {
        Params params = buildParams(t, of, i, c);
        std::vector<Params> cut;
        auto body = commandsOf(s, params, cut);
        if (!t.password.empty())
            body[0].sql = ocisql::withPasswordVerifier(t, c.passwordVerifier(t.password));
        const bool commit = (mode & OCI_COMMIT_ON_SUCCESS) && i + 1 == iters && !cursorsOut;
        std::vector<Result> results;
        if (t.implicitCommit)
            results = c.runDdl(body, s.sql);
        else
            results = c.run(body, true, commit, s.sql);
        if (results.empty())
            continue;
        const PGresult *last = results.back().get();
        const char *tuples = PQcmdTuples(const_cast<PGresult *>(last));
        s.rowCount += tuples && *tuples                         ? static_cast<ub4>(std::atoi(tuples))
                      : PQresultStatus(last) == PGRES_TUPLES_OK ? PQntuples(last)
                                                                : 0;
        if (!t.outParams.empty() && PQresultStatus(last) == PGRES_TUPLES_OK) {
            if (PQntuples(last) == 0 && t.kind == StatementKind::PlSqlBlock)
                raise(Ora::NoDataFound);
            if (PQntuples(last) > 0)
                for (size_t j = 0; j < t.outParams.size() && static_cast<int>(j) < PQnfields(last); ++j)
                    storeOut(s, *outBind(s, j), t.outParams[j], i, last, 0, static_cast<int>(j), c);
        }
        if (!t.procedure.empty() && PQresultStatus(last) == PGRES_TUPLES_OK && PQntuples(last) > 0) {
            if (!s.callOutputs)
                s.callOutputs = callOutputs(c, t, last);
            for (size_t j = 0; j < s.callOutputs->size(); ++j)
                if (OCIBind *b = (*s.callOutputs)[j].empty() ? nullptr : inputBind(s, (*s.callOutputs)[j]))
                    storeOut(s, *b, (*s.callOutputs)[j], i, last, 0, static_cast<int>(j), c);
        }
    }
    if (cursorsOut && (mode & OCI_COMMIT_ON_SUCCESS))
        c.commit();
}

// Collects the values of binds given at execution, asking for each (OCI_NEED_DATA).
bool awaitBindPieces(OCIStmt &s, ub4 iters)
{
    const auto &t = s.translation;
    for (auto &b : s.binds) {
        const bool input = b->position ? b->position <= t.occurrences.size() && t.occurrences[b->position - 1] > 0
                                       : std::find(t.params.begin(), t.params.end(), b->name) != t.params.end();
        if (!(b->mode & OCI_DATA_AT_EXEC) || b->inCallback || !input)
            continue;
        if (b->pieces.size() != iters) {
            b->pieces.assign(iters, {});
            b->pieceDone.assign(iters, 0);
            b->pieceNull.assign(iters, 0);
        }
        for (ub4 i = 0; i < iters; ++i) {
            if (!b->pieceDone[i]) {
                s.pieces.phase = PieceState::Binds;
                s.pieces.bind = b.get();
                s.pieces.iteration = i;
                s.pieces.piece = b->pieces[i].empty() ? OCI_FIRST_PIECE : OCI_NEXT_PIECE;
                return false;
            }
        }
    }
    return true;
}

void resetBindPieces(OCIStmt &s)
{
    for (auto &b : s.binds) {
        b->pieces.clear();
        b->pieceDone.clear();
        b->pieceNull.clear();
        b->outPieces.clear();
        b->outPending.clear();
        b->outNull.clear();
    }
}

// The rows an execution hands over at once.
sword firstRows(OCIStmt &s, OCIError &error, ub4 iters, ub4 mode)
{
    if (iters == 0)
        return OCI_SUCCESS;
    const sword status = startRows(s, error, iters, PieceState::Rows);
    if ((mode & OCI_EXACT_FETCH) && status != OCI_NEED_DATA) {
        const bool more = s.cursor->next();
        s.cursor.reset();
        if (more)
            raise(Ora::ExactFetchTooManyRows);
    }
    return status;
}

sword stillExecuting(OCIError &error)
{
    error.records = {oraError(Ora::WouldBlock)};
    return OCI_STILL_EXECUTING;
}

// The execution of a query aside called again: still running, or done and its rows handed over
// as any execution's. Its connection goes back to the session.
sword landAside(OCISvcCtx &svc, OCIStmt &s, OCIError &error)
{
    if (!s.aside->done())
        return stillExecuting(error);
    std::exception_ptr failed;
    std::unique_ptr<Connection> side = s.aside->finish(failed);
    s.aside.reset();
    connectionOf(svc).takeBack(std::move(side));
    if (failed) {
        try {
            std::rethrow_exception(failed);
        } catch (OraError &e) {
            s.errorOffset = e.offset;
            throw;
        }
    }
    return firstRows(s, error, s.asideIters, s.asideMode);
}

}  // namespace

Connection &connectionOf(const OCISvcCtx &svc)
{
    if (!svc.server || !svc.server->connection)
        raise(Ora::NotLoggedOn);
    return *svc.server->connection;
}

std::string placeholderName(std::string_view p)
{
    if (!p.empty() && p.front() == ':')
        p.remove_prefix(1);
    if (p.size() >= 2 && p.front() == '"' && p.back() == '"')
        return std::string(p.substr(1, p.size() - 2));
    std::string out(p);
    for (auto &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void prepareStatement(OCIStmt &s, std::string_view text)
{
    dropAside(s);
    s.cursor.reset();
    s.binds.clear();
    s.defines.clear();
    s.rowDefinesStale = true;
    s.columns.clear();
    s.described = false;
    s.rowCount = 0;
    s.errorOffset = 0;
    s.pieces = PieceState{};
    s.callOutputs.reset();
    s.multiRowTexts.clear();
    s.copyInsert.reset();
    s.copyCheckedIn = 0;
    s.unfilled.clear();
    s.filledIn = 0;
    s.sql.assign(text);
    s.translation = ocisql::translate(s.sql);
    s.prepared = true;
}

sword executeStatement(OCISvcCtx &svc, OCIStmt &s, OCIError &error, ub4 iters, ub4 mode)
{
    if (!s.prepared)
        raise(Ora::NotPrepared);
    const auto &t = s.translation;
    PieceState &p = s.pieces;
    if (s.aside)
        return landAside(svc, s, error);
    // a call that continues one which waited for pieces
    if (p.phase == PieceState::Rows)
        return fillRows(s, error, PieceState::Rows);
    if (p.phase == PieceState::BindsOut)
        return handOutBinds(s);
    const bool resuming = p.phase == PieceState::Binds;
    if (resuming) {
        iters = p.iters;
        mode = p.mode;
    }
    Connection &c = connectionOf(svc);
    s.errorOffset = 0;
    if (t.refusal)
        raise(*t.refusal, {t.refused});
    const bool select = t.kind == StatementKind::Select;
    if (mode & OCI_DESCRIBE_ONLY) {
        if (select && !t.statements.empty()) {
            const Params types = describedTypes(s, c);
            auto r = c.run({Command{Command::Describe, t.statements.front(), &types}}, false, false, s.sql);
            describeColumns(s, r[0].get(), c);
        }
        return OCI_SUCCESS;
    }
    if (!select && iters == 0)
        iters = 1;
    if (!resuming) {
        s.rowCount = 0;
        resetBindPieces(s);
    }
    p.iters = iters;
    p.mode = mode;
    if (!awaitBindPieces(s, select ? 1 : iters))
        return OCI_NEED_DATA;
    p.phase = PieceState::None;

    if (select && svc.nonBlocking && c.mayReadAside() && !t.statements.empty() && !locksRows(t.statements.front())) {
        s.cursor.reset();
        s.asideIters = iters;
        s.asideMode = mode;
        s.aside = std::make_unique<Aside>(c.spareAside(), c.logOnAside(),
                                          [&s, iters, mode](Connection &side) { runSelect(s, side, iters, mode); });
        return stillExecuting(error);
    }
    try {
        placeFill(s, c);
        switch (t.kind) {
        case StatementKind::Select: runSelect(s, c, iters, mode); break;
        case StatementKind::Commit: c.commit(); return OCI_SUCCESS;
        case StatementKind::Rollback: c.rollback(); return OCI_SUCCESS;
        case StatementKind::Savepoint: c.savepoint(t.savepoint); return OCI_SUCCESS;
        case StatementKind::RollbackToSavepoint: c.rollbackToSavepoint(t.savepoint); return OCI_SUCCESS;
        case StatementKind::SetTransaction:
            if (!t.statements.empty()) {
                std::vector<Command> body;
                for (const auto &sql : t.statements)
                    body.push_back(Command{Command::Query, sql, nullptr});
                c.runSetTransaction(body, s.sql);
            }
            return OCI_SUCCESS;
        default:
            if (t.statements.empty())
                return OCI_SUCCESS;  // accepted and ignored
            runDml(s, c, iters, mode);
            return handOutBinds(s);
        }
    } catch (OraError &e) {
        s.errorOffset = e.offset;
        throw;
    }
    return firstRows(s, error, iters, mode);
}

sword fetchRows(OCIStmt &s, OCIError &error, ub4 rows)
{
    if (s.aside)
        raise(Ora::FetchOutOfSequence);  // its execution has not yet ended
    if (s.pieces.phase == PieceState::Rows)
        return fillRows(s, error, PieceState::Rows);
    if (!s.cursor)
        raise(Ora::FetchOutOfSequence);
    if (rows == 0) {
        s.cursor.reset();  // cancels the cursor
        return OCI_SUCCESS;
    }
    return startRows(s, error, rows, PieceState::Rows);
}

sword getPieceInfo(OCIStmt &s, dvoid **handle, ub4 *type, ub1 *inOut, ub4 *iteration, ub4 *index, ub1 *piece)
{
    const PieceState &p = s.pieces;
    if (p.phase == PieceState::None)
        raise(Ora::FetchOutOfSequence);
    const bool bind = p.phase == PieceState::Binds || p.phase == PieceState::BindsOut;
    if (handle)
        *handle = bind ? static_cast<dvoid *>(p.bind) : static_cast<dvoid *>(p.define);
    if (type)
        *type = bind ? OCI_HTYPE_BIND : OCI_HTYPE_DEFINE;
    if (inOut)
        *inOut = p.phase == PieceState::Binds ? OCI_PARAM_IN : OCI_PARAM_OUT;
    if (iteration)
        *iteration = bind ? p.iteration : p.done;
    if (index)
        *index = 0;
    if (piece)
        *piece = p.piece;
    return OCI_SUCCESS;
}

void setPieceInfo(Handle &target, const dvoid *buffer, ub4 *length, ub1 piece, const dvoid *indicator, ub2 *returnCode)
{
    PieceState &p = target.type == OCI_HTYPE_BIND ? static_cast<OCIBind &>(target).statement->pieces
                                                  : static_cast<OCIDefine &>(target).statement->pieces;
    // a buffer for the next piece of a value that goes out
    if ((p.phase == PieceState::BindsOut && p.bind == &target) ||
        (p.phase == PieceState::Rows && p.define == &target)) {
        p.buffer = const_cast<dvoid *>(buffer);
        p.bufferLength = length;
        p.indicator = const_cast<dvoid *>(indicator);
        p.returnCode = returnCode;
        p.bufferGiven = true;
        return;
    }
    if (target.type == OCI_HTYPE_BIND) {
        auto &b = static_cast<OCIBind &>(target);
        if (p.phase != PieceState::Binds || p.bind != &b)
            raise(Ora::FetchOutOfSequence);
        const bool null = indicator && *static_cast<const sb2 *>(indicator) == -1;
        if (!null && buffer && length)
            b.pieces[p.iteration].append(static_cast<const char *>(buffer), *length);
        b.pieceNull[p.iteration] = null;
        if (piece == OCI_LAST_PIECE || piece == OCI_ONE_PIECE || null)
            b.pieceDone[p.iteration] = 1;
        return;
    }
    raise(Ora::FetchOutOfSequence);
}

}  // namespace oci
