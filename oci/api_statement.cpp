// Statements, binds, defines and select-list parameters.
#include "oci/entry.h"
#include "oci/statement.h"

#include <algorithm>

using namespace oci;

// Implements the statement side of the OCI calls: prepare, bind, define, execute, fetch, piecewise
// exchange and column descriptions. The statement handle is the shared state: binds, defines,
// columns and piece progress hang from it, and the handles given out point into it. Prepare comes
// first, since binds are checked against the translated statement; defines may come before or
// after the columns are known. These functions check arguments and store what the caller passes,
// while executeStatement, fetchRows and the piece functions do the work.
OCI_EXPORT sword OCIStmtPrepare(OCIStmt *stmtp, OCIError *errhp, const OraText *stmt, ub4 stmt_len, ub4, ub4)
{
    OCI_HANDLE(OCIStmt, s, stmtp, OCI_HTYPE_STMT);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        if (!stmt)
            raise(Ora::InvalidStatement);
        // The view covers exactly stmt_len bytes, so the text needs no terminating zero.
        prepareStatement(*s, std::string_view(reinterpret_cast<const char *>(stmt), stmt_len));
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCIStmtExecute(OCISvcCtx *svchp, OCIStmt *stmtp, OCIError *errhp, ub4 iters, ub4, const OCISnapshot *,
                                OCISnapshot *, ub4 mode)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIStmt, s, stmtp, OCI_HTYPE_STMT);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    // The error handle is passed on as well, besides serving guarded for what is thrown.
    const sword status = guarded(error, [&] { return executeStatement(*svc, *s, *error, iters, mode); });
    // A failure ends a piecewise exchange, so its progress is cleared and the next call starts
    // afresh. Other results, such as OCI_NEED_DATA, must keep it: the caller supplies a piece and
    // calls again to go on from there.
    if (status == OCI_ERROR)
        s->pieces = PieceState{};
    return status;
}

OCI_EXPORT sword OCIStmtFetch(OCIStmt *stmtp, OCIError *errhp, ub4 nrows, ub2 orientation, ub4)
{
    OCI_HANDLE(OCIStmt, s, stmtp, OCI_HTYPE_STMT);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    const sword status = guarded(error, [&] {
        // Rows can be read forward only; any other orientation is refused before a row is fetched.
        if (orientation != OCI_FETCH_NEXT)
            raise(Ora::Unimplemented, {"scrollable cursors"});
        return fetchRows(*s, *error, nrows);
    });
    // As in OCIStmtExecute, only an error drops the piece progress; a fetch waiting for the next
    // piece keeps it.
    if (status == OCI_ERROR)
        s->pieces = PieceState{};
    return status;
}

// Called after an execute or fetch has returned OCI_NEED_DATA, to learn which bind or define wants
// a piece. OCIStmtSetPieceInfo then names the buffer, and the execute or fetch is repeated.
OCI_EXPORT sword OCIStmtGetPieceInfo(OCIStmt *stmtp, OCIError *errhp, dvoid **hndlpp, ub4 *typep, ub1 *in_outp,
                                     ub4 *iterp, ub4 *idxp, ub1 *piecep)
{
    OCI_HANDLE(OCIStmt, s, stmtp, OCI_HTYPE_STMT);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] { return getPieceInfo(*s, hndlpp, typep, in_outp, iterp, idxp, piecep); });
}

OCI_EXPORT sword OCIStmtSetPieceInfo(dvoid *hndlp, ub4 type, OCIError *errhp, const dvoid *bufp, ub4 *alenp, ub1 piece,
                                     const dvoid *indp, ub2 *rcodep)
{
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    // The type has to be checked first, because the next check tests the handle against this same
    // caller-supplied value.
    if (type != OCI_HTYPE_BIND && type != OCI_HTYPE_DEFINE)
        return OCI_INVALID_HANDLE;
    OCI_HANDLE(Handle, target, hndlp, type);
    return guarded(error, [&] {
        setPieceInfo(*target, bufp, alenp, piece, indp, rcodep);
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCIParamGet(const dvoid *hndlp, ub4 htype, OCIError *errhp, dvoid **parmdpp, ub4 pos)
{
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    if (!parmdpp)
        return OCI_INVALID_HANDLE;
    // For a statement the position selects a select-list column; any other handle type is checked
    // as a parameter list.
    if (htype == OCI_HTYPE_STMT) {
        OCI_HANDLE(OCIStmt, s, hndlp, OCI_HTYPE_STMT);
        return guarded(error, [&] {
            // The columns are known only once the statement has been described; before that there
            // is no list to look in.
            if (!s->described)
                raise(Ora::NotExecuted);
            // Positions count from 1: with 3 columns, 1 to 3 are valid and 3 reads columns[2]. The
            // descriptor returned still belongs to the statement.
            if (pos < 1 || pos > s->columns.size())
                raise(Ora::NoDescriptor);
            *parmdpp = s->columns[pos - 1].param.get();
            return OCI_SUCCESS;
        });
    }
    OCI_HANDLE(OCIParam, list, hndlp, OCI_DTYPE_PARAM);
    return guarded(error, [&] {
        // Lists differ in the number of their first item: 3 items starting at 0 take positions 0
        // to 2, starting at 1 they take 1 to 3. The first test keeps the unsigned subtraction from
        // wrapping.
        if (pos < list->firstPosition || pos - list->firstPosition >= list->items.size())
            raise(Ora::NoDescriptor);
        *parmdpp = list->items[pos - list->firstPosition].get();
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCIDefineByPos(OCIStmt *stmtp, OCIDefine **defnp, OCIError *errhp, ub4 position, dvoid *valuep,
                                sb4 value_sz, ub2 dty, dvoid *indp, ub2 *rlenp, ub2 *rcodep, ub4 mode)
{
    OCI_HANDLE(OCIStmt, s, stmtp, OCI_HTYPE_STMT);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        // Before the statement is described the number of columns is unknown, so any position from
        // 1 up is accepted then.
        if (position < 1 || (s->described && position > s->columns.size()))
            raise(Ora::NotInSelectList);
        // Defining a position again reuses its OCIDefine, so a handle returned earlier stays the
        // same and now describes the new buffers.
        auto &d = s->defines[position];
        if (!d)
            d = std::make_unique<OCIDefine>();
        // a fetch takes the new arrays as they are; a new define, or one fetched another way,
        // changes which defines it fills
        if (d->statement != s || d->mode != mode)
            s->rowDefinesStale = true;
        d->statement = s;
        d->position = position;
        d->value = valuep;
        d->size = value_sz;
        d->dataType = dty;
        d->indicators = static_cast<sb2 *>(indp);
        d->lengths = rlenp;
        d->returnCodes = rcodep;
        d->mode = mode;
        // Defining again clears the value skip, so OCIDefineArrayOfStruct has to be called after
        // the define, not before it.
        d->valueSkip = 0;
        if (defnp)
            *defnp = d.get();
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCIDefineArrayOfStruct(OCIDefine *defnp, OCIError *errhp, ub4 pvskip, ub4 indskip, ub4 rlskip,
                                        ub4 rcskip)
{
    OCI_HANDLE(OCIDefine, d, defnp, OCI_HTYPE_DEFINE);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    (void)error;
    // The skips are only stored here.
    d->valueSkip = pvskip;
    d->indicatorSkip = indskip;
    d->lengthSkip = rlskip;
    d->codeSkip = rcskip;
    return OCI_SUCCESS;
}

namespace {

// Shared by both bind calls. A position of 0 means a bind by name; otherwise the name is empty and
// the position decides. Only the caller's pointers are stored, so its buffers must outlive the use
// of the bind.
sword bindPlaceholder(OCIStmt *s, OCIBind **bindp, OCIError *error, std::string name, ub4 position, dvoid *valuep,
                      sb4 value_sz, ub2 dty, dvoid *indp, ub2 *alenp, ub2 *rcodep, ub4 mode)
{
    return guarded(error, [&] {
        const auto &t = s->translation;
        if (position) {
            // Positions count placeholder occurrences from 1: a statement with 3 of them refuses
            // position 4.
            if (position > t.occurrences.size())
                raise(Ora::IllegalVariable);
        } else if (std::find(t.params.begin(), t.params.end(), name) == t.params.end() &&
                   std::find(t.outParams.begin(), t.outParams.end(), name) == t.outParams.end()) {
            raise(Ora::IllegalVariable);
        }
        OCIBind *b = nullptr;
        // Both parts must match. A bind by name has position 0 and one by position has an empty
        // name, so the two kinds never replace each other, even for the same placeholder.
        for (auto &existing : s->binds)
            if (existing->position == position && existing->name == name)
                b = existing.get();
        if (!b) {
            // Each bind is allocated on its own, so handles already given out stay valid as the
            // list grows.
            s->binds.push_back(std::make_unique<OCIBind>());
            b = s->binds.back().get();
        }
        b->statement = s;
        // The name is moved only now, because the search above still compares with it.
        b->name = std::move(name);
        b->position = position;
        b->value = valuep;
        b->size = value_sz;
        b->dataType = dty;
        b->indicators = static_cast<sb2 *>(indp);
        b->lengths = alenp;
        b->returnCodes = rcodep;
        b->mode = mode;
        // Binding again drops the callbacks and overwrites the mode, so OCIBindDynamic has to be
        // repeated after it.
        b->inCallback = nullptr;
        b->outCallback = nullptr;
        if (bindp)
            *bindp = b;
        return OCI_SUCCESS;
    });
}

}  // namespace

OCI_EXPORT sword OCIBindByPos(OCIStmt *stmtp, OCIBind **bindp, OCIError *errhp, ub4 position, dvoid *valuep,
                              sb4 value_sz, ub2 dty, dvoid *indp, ub2 *alenp, ub2 *rcodep, ub4, ub4 *, ub4 mode)
{
    OCI_HANDLE(OCIStmt, s, stmtp, OCI_HTYPE_STMT);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    // Refused here because bindPlaceholder would take 0 for a bind by name.
    if (position == 0)
        return guarded(error, []() -> sword { raise(Ora::IllegalVariable); });
    return bindPlaceholder(s, bindp, error, {}, position, valuep, value_sz, dty, indp, alenp, rcodep, mode);
}

OCI_EXPORT sword OCIBindByName(OCIStmt *stmtp, OCIBind **bindp, OCIError *errhp, const OraText *placeholder,
                               sb4 placeh_len, dvoid *valuep, sb4 value_sz, ub2 dty, dvoid *indp, ub2 *alenp,
                               ub2 *rcodep, ub4, ub4 *, ub4 mode)
{
    OCI_HANDLE(OCIStmt, s, stmtp, OCI_HTYPE_STMT);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    if (!placeholder)
        return guarded(error, []() -> sword { raise(Ora::IllegalVariable); });
    const auto *text = reinterpret_cast<const char *>(placeholder);
    // A negative length means the name ends at its zero byte.
    const std::string_view name = placeh_len < 0 ? std::string_view(text) : std::string_view(text, placeh_len);
    return bindPlaceholder(s, bindp, error, placeholderName(name), 0, valuep, value_sz, dty, indp, alenp, rcodep, mode);
}

OCI_EXPORT sword OCIBindDynamic(OCIBind *bindp, OCIError *errhp, dvoid *ictxp, OCICallbackInBind icbfp, dvoid *octxp,
                                OCICallbackOutBind ocbfp)
{
    OCI_HANDLE(OCIBind, b, bindp, OCI_HTYPE_BIND);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    (void)error;
    b->inContext = ictxp;
    b->inCallback = icbfp;
    b->outContext = octxp;
    b->outCallback = ocbfp;
    // Added to the mode given at bind time, keeping its other bits. It marks the value as supplied
    // during execution.
    b->mode |= OCI_DATA_AT_EXEC;
    return OCI_SUCCESS;
}
