/*
 * Runs a SQL statement through OCI and moves long values in pieces. Prepare comes first, then
 * Execute or ExecuteAside, then Fetch until Eof is set, or Cancel to stop early. Execute and Fetch
 * share runPieced, which repeats the OCI call while ProcessPiece stores the piece that arrived and
 * sets up the next. FRowCount carries the row count from one call to the next, and FPiece the
 * state of a transfer between repeats of a call. The variables sit in two lists of pointers that
 * the statement does not own.
 */
#include "dataaccess/OciWrapperStatement.h"

#include "dataaccess/OciMessages.h"
#include "dataaccess/OciText.h"
#include "platform/core/text.h"

#include <algorithm>
#include <memory>

namespace {

// One piece buffer shared by every statement that does not keep its own. A statement that needs
// more than the current block gets a larger one, which later statements share; a block never
// moves or goes while a statement still holds it, since OCI may write the next piece there.
struct SharedPieceBuffer {
    std::weak_ptr<char[]> block;
    int size = 0;

    std::shared_ptr<char[]> acquire(int wanted)
    {
        std::shared_ptr<char[]> current = block.lock();
        // If A holds a block of 4000 bytes and B wants 8000, B gets a new block and A keeps its
        // own; while B holds on, a later C wanting 4000 shares the 8000.
        if (!current || size < wanted) {
            current = std::make_shared_for_overwrite<char[]>(size_t(wanted));
            block = current;
            size = wanted;
        }
        return current;
    }
};

SharedPieceBuffer sharedPieceBuffer;

template <typename T>
void removeFrom(std::vector<T *> &list, T *item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

TOCIStatement::TOCIStatement(TOCIEnvironment *environment) : TOCIHandle(environment)
{
    AllocHandle(environment, OCI_HTYPE_STMT);
}

TOCIStatement::~TOCIStatement()
{
    ReleasePieceBuffer();
    // The variables outlive their binds: they keep their values and forget the statement.
    const std::vector<TOCIVariable *> variables = FVariables;
    for (TOCIVariable *variable : variables)
        variable->detachFromStatement();
    FVariables.clear();
    FPiecedVariables.clear();
}

void TOCIStatement::SetPieceBuffOwn(bool value)
{
    if (value == FPieceBuffOwn)
        return;
    ReleasePieceBuffer();
    FPieceBuffOwn = value;
}

void TOCIStatement::SetPieceBuffSize(int value)
{
    if (value == FPieceBuffSize)
        return;
    // AcquirePieceBuffer keeps a block it already has, and ProcessPiece tells OCI that
    // FPieceBuffSize bytes are available. An old block of 4000 kept after a change to 32000 would
    // be written past its end.
    ReleasePieceBuffer();
    FPieceBuffSize = value;
}

void TOCIStatement::AddVariable(TOCIVariable *variable)
{
    if (std::find(FVariables.begin(), FVariables.end(), variable) == FVariables.end())
        FVariables.push_back(variable);
}

void TOCIStatement::RemoveVariable(TOCIVariable *variable) { removeFrom(FVariables, variable); }

void TOCIStatement::AddPiecedVariable(TOCIVariable *variable)
{
    if (std::find(FPiecedVariables.begin(), FPiecedVariables.end(), variable) == FPiecedVariables.end())
        FPiecedVariables.push_back(variable);
}

void TOCIStatement::RemovePiecedVariable(TOCIVariable *variable)
{
    removeFrom(FPiecedVariables, variable);
    // Drops a transfer under way for this variable, so ProcessPiece cannot store the next piece
    // through a pointer to it.
    if (FPiece.variable == variable)
        FPiece = PieceState();
}

void TOCIStatement::Prepare(const String &sql)
{
    if (Tracing())
        Trace(tfStmt, "Prepare");
    const std::string text = ToOCIText(sql);
    // A new text drops the statement's binds and defines.
    for (TOCIVariable *variable : FVariables)
        variable->forgetHandle();
    FRowCount = -1;
    Check([&] { return "OCIStmtPrepare(" + sql + ")"; },
          OCI().OCIStmtPrepare(static_cast<OCIStmt *>(FHandle), ErrorHandlePtr(),
                               reinterpret_cast<const OraText *>(text.c_str()), ub4(text.size()), OCI_NTV_SYNTAX,
                               OCI_DEFAULT));
}

void TOCIStatement::Describe(TOCIService *service)
{
    if (Tracing())
        Trace(tfStmt, "Describe");
    FService = service;
    service->RefreshNonBlocking();
    sword status;
    for (;;) {
        status = OCI().OCIStmtExecute(static_cast<OCISvcCtx *>(service->Handle()), static_cast<OCIStmt *>(FHandle),
                                      ErrorHandlePtr(), 0, 0, nullptr, nullptr, OCI_DESCRIBE_ONLY);
        if (status == OCI_STILL_EXECUTING)
            service->Yield();
        else if (status != OCI_NEED_DATA)
            break;
    }
    if (status == OCI_NEED_DATA || status == OCI_NO_DATA)
        status = OCI_SUCCESS;
    Check("OCIStmtExecute", status);
}

// The loop of Execute and Fetch: repeats the call while it is still executing or wants pieces.
template <typename Call>
void TOCIStatement::runPieced(const char *callName, bool exactFetch, Call call)
{
    try {
        sword status;
        do {
            status = call();
            if (status == OCI_STILL_EXECUTING) {
                if (FService)
                    FService->Yield();
                // In a do-while loop continue jumps to the condition, which holds for
                // OCI_STILL_EXECUTING, so the same call is made again.
                continue;
            }
            // OCI_NO_DATA is the normal end of rows and passes as success, except in an exact
            // fetch, where finding no row is an error. OCI_NEED_DATA also passes, since it only
            // asks for a piece.
            if (status != OCI_SUCCESS && status != OCI_NEED_DATA && status != OCI_NO_DATA)
                Check(callName, status);
            else
                Check(callName, status == OCI_NO_DATA && exactFetch ? status : OCI_SUCCESS);
            // Also runs after the final status, because the last piece sits in the buffer until it
            // is stored here.
            ProcessPiece(status);
        } while (status == OCI_NEED_DATA || status == OCI_STILL_EXECUTING);
    } catch (EOCINativeError &error) {
        if (OCIClient().ClientVersion >= OCIVersion810)
            error.ErrorOffset = GetUB2Attr(OCI_ATTR_PARSE_ERROR_OFFSET);
        abandonPieces();
        throw;
    } catch (...) {
        abandonPieces();
        throw;
    }
}

// A call that failed with pieces in flight leaves the connection mid-transfer: interrupt it.
void TOCIStatement::abandonPieces()
{
    if (FPiecedVariables.empty() || !FService)
        return;
    // Called with false so that a failed break does not replace the error that runPieced is about
    // to rethrow.
    FService->Break(false);
    FService->Reset();
}

void TOCIStatement::Execute(TOCIService *service, int iterations, bool exactFetch, bool commitOnSuccess)
{
    if (Tracing())
        Trace(tfStmt, "Execute");
    FService = service;
    service->RefreshNonBlocking();
    ub4 mode = OCI_DEFAULT;
    if (exactFetch)
        mode += OCI_EXACT_FETCH;
    if (commitOnSuccess)
        mode += OCI_COMMIT_ON_SUCCESS;
    // For a query the count is the number of rows fetched along with the execute, for other
    // statements the number of array elements run; 0 or less becomes 1.
    if (iterations < 1)
        iterations = 1;
    TraceParams({odIn, odInOut});
    RowsProcessed = 0;
    FRowCount = -1;
    InitPiecedFetch();
    runPieced("OCIStmtExecute", exactFetch, [&] {
        return OCI().OCIStmtExecute(static_cast<OCISvcCtx *>(service->Handle()), static_cast<OCIStmt *>(FHandle),
                                    ErrorHandlePtr(), ub4(iterations), 0, nullptr, nullptr, mode);
    });
    RowsProcessed = FRowCount = int(GetUB4Attr(OCI_ATTR_ROW_COUNT));
    // A query asked for 100 rows that returns 37 sets Eof; with exactly 100 it stays false until a
    // later Fetch comes up short.
    Eof = iterations != RowsProcessed;
    TraceParams({odOut, odInOut, odRet});
    TraceRows(RowsProcessed);
    if (Eof && Tracing())
        Trace(tfStmt, "EOF");
}

bool TOCIStatement::ExecuteAside(TOCIService *service)
{
    FService = service;
    const bool blocking = !service->NonBlocking();
    service->SetNonBlocking(true);
    const sword status =
        OCI().OCIStmtExecute(static_cast<OCISvcCtx *>(service->Handle()), static_cast<OCIStmt *>(FHandle),
                             ErrorHandlePtr(), 1, 0, nullptr, nullptr, OCI_DEFAULT);
    // The caller's mode is restored before the status is looked at, so neither a call still
    // running nor an error leaves the change behind.
    if (blocking)
        service->SetNonBlocking(false);
    if (status == OCI_STILL_EXECUTING)
        return false;
    // Reached only once the call has finished. RowsProcessed and Eof are left alone, and the next
    // Fetch reads the count, including the first row, from OCI.
    FRowCount = -1;
    Check("OCIStmtExecute", status == OCI_NO_DATA ? OCI_SUCCESS : status);
    return true;
}

void TOCIStatement::Fetch(int rows, ub2 orientation)
{
    if (Tracing())
        Trace(tfStmt, "Fetch");
    // The count the last call left is read again only when that call failed.
    const int before = FRowCount >= 0 ? FRowCount : int(GetUB4Attr(OCI_ATTR_ROW_COUNT));
    FRowCount = -1;
    InitPiecedFetch();
    runPieced("OCIStmtFetch", false, [&] {
        return OCI().OCIStmtFetch(static_cast<OCIStmt *>(FHandle), ErrorHandlePtr(), ub4(rows), orientation,
                                  OCI_DEFAULT);
    });
    FRowCount = int(GetUB4Attr(OCI_ATTR_ROW_COUNT));
    // OCI's count is cumulative: going from 100 to 130 after asking for 50 gives RowsProcessed 30
    // and sets Eof.
    RowsProcessed = FRowCount - before;
    Eof = rows != RowsProcessed;
    TraceRows(RowsProcessed);
    if (Eof && Tracing())
        Trace(tfStmt, "EOF");
}

void TOCIStatement::Cancel()
{
    if (Tracing())
        Trace(tfStmt, "Cancel");
    FRowCount = -1;
    // Fetching 0 rows makes OCI close the cursor, while the prepared statement stays usable.
    Check("OCIStmtFetch",
          OCI().OCIStmtFetch(static_cast<OCIStmt *>(FHandle), ErrorHandlePtr(), 0, OCI_FETCH_NEXT, OCI_DEFAULT));
}

// ---- pieces ---------------------------------------------------------------------------------

void TOCIStatement::InitPiecedFetch()
{
    if (Tracing())
        Trace(tfStmt, "Init pieced fetch");
    // Without this reset the first ProcessPiece of a new call could store a piece left over from
    // the call before.
    FPiece = PieceState();
}

TOCIVariable *TOCIStatement::FindPiecedVariable(void *handle)
{
    for (TOCIVariable *variable : FPiecedVariables) {
        if (variable->Handle() == handle) {
            if (!variable->IsPieced())
                RaiseDBError(SNOE14);
            return variable;
        }
    }
    RaiseDBError(SNOE13);
}

void TOCIStatement::ProcessPiece(sword status)
{
    if (FPiecedVariables.empty())
        return;
    if (Tracing())
        Trace(tfStmt, "Fetch piece");
    TOCIVariable *variable = FPiece.variable;
    // The first half stores the piece that the repeated call has just put in the buffer. With a
    // 4000-byte buffer a value of 9000 arrives as 4000, 4000 and 1000: the first goes through
    // SetValue, the others through AppendPiece.
    if (variable && FPiece.inOut == OCI_PARAM_OUT) {
        const int element = variable->IsPLSQLTable ? int(FPiece.index) : int(FPiece.iteration);
        if (FPiece.piece == OCI_NEXT_PIECE || FPiece.piece == OCI_LAST_PIECE)
            variable->AppendPiece(element, FPieceBuffer.get(), int(FPiece.length));
        else if (FPiece.indicator == -1)
            variable->SetNull(element, true);
        else
            variable->SetValue(element, FPieceBuffer.get(), ckOCI, int(FPiece.length));
    }
    // The transfer is over; clearing the variable keeps the same piece from being stored again.
    if (status != OCI_NEED_DATA) {
        FPiece.variable = nullptr;
        return;
    }
    void *handle = nullptr;
    Check("OCIStmtGetPieceInfo",
          OCI().OCIStmtGetPieceInfo(static_cast<OCIStmt *>(FHandle), ErrorHandlePtr(), &handle, &FPiece.type,
                                    &FPiece.inOut, &FPiece.iteration, &FPiece.index, &FPiece.piece));
    // Later pieces of the same bind or define reuse the variable found before, so the list is
    // searched only when the handle changes or a transfer starts.
    if (handle != FPiece.handle || !FPiece.variable) {
        FPiece.variable = FindPiecedVariable(handle);
        FPiece.handle = handle;
        FPiece.returnCode = 0;
    }
    variable = FPiece.variable;
    const int element = variable->IsPLSQLTable ? int(FPiece.index) : int(FPiece.iteration);
    if (FPiece.inOut == OCI_PARAM_OUT) {
        AcquirePieceBuffer();
        // Goes in as the room in the buffer; OCI then overwrites it with the bytes delivered. OCI
        // writes length, indicator and return code during the repeated call, after this method has
        // returned, so they must be fields of FPiece and not locals.
        FPiece.length = ub4(FPieceBuffSize);
        Check("OCIStmtSetPieceInfo",
              OCI().OCIStmtSetPieceInfo(handle, FPiece.type, ErrorHandlePtr(), FPieceBuffer.get(), &FPiece.length,
                                        FPiece.piece, &FPiece.indicator, &FPiece.returnCode));
    } else {
        void *data = nullptr;
        int length = 0;
        // Input is not split: GetData yields the whole element, which is handed over as one
        // OCI_LAST_PIECE, and its memory must stay valid until the statement call is repeated. An
        // indicator of -1 sends NULL.
        FPiece.indicator = variable->GetData(element, data, length) ? 1 : -1;
        FPiece.length = ub4(length);
        Check("OCIStmtSetPieceInfo",
              OCI().OCIStmtSetPieceInfo(handle, FPiece.type, ErrorHandlePtr(), data, &FPiece.length, OCI_LAST_PIECE,
                                        &FPiece.indicator, &FPiece.returnCode));
    }
}

void TOCIStatement::AcquirePieceBuffer()
{
    if (FPieceBuffer)
        return;
    FPieceBuffer = FPieceBuffOwn ? std::make_shared_for_overwrite<char[]>(size_t(FPieceBuffSize))
                                 : sharedPieceBuffer.acquire(FPieceBuffSize);
}

void TOCIStatement::ReleasePieceBuffer() { FPieceBuffer.reset(); }

// ---- traces ---------------------------------------------------------------------------------

void TOCIStatement::TraceParams(std::initializer_list<TOCIVarType> directions)
{
    if (!Tracing())
        return;
    int number = 0;
    for (TOCIVariable *variable : FVariables) {
        if (std::find(directions.begin(), directions.end(), variable->VarType()) == directions.end())
            continue;
        // Counts only the variables traced in this call, so it can differ from Position.
        ++number;
        const String name = !variable->DumpLabel.IsEmpty() ? variable->DumpLabel
                            : !variable->Name.IsEmpty()    ? variable->Name
                                                           : IntToStr(variable->Position);
        Trace(tfDataIn,
              Format("Param: %d, Name: %s, Mode: %s, Type: %s, Size: %d, Data(0): %s",
                     {number, name, OCIVarTypeName(variable->VarType()), OCIVarDataTypeName(variable->DataType()),
                      variable->DataSize(), variable->ValueAsText(0)}));
        for (int i = 1; i < variable->ArrayLen(); ++i)
            Trace(tfDataIn, Format("    Data(%d): %s", {i, variable->ValueAsText(i)}));
    }
}

void TOCIStatement::TraceRows(int rows)
{
    if (!Tracing())
        return;
    std::vector<TOCIVariable *> defines;
    for (TOCIVariable *variable : FVariables)
        if (variable->VarType() == odDefine)
            defines.push_back(variable);
    if (defines.empty())
        return;
    for (int row = 0; row < rows; ++row) {
        Trace(tfDataOut, Format("Blocks row %d", {row}));
        int number = 0;
        for (TOCIVariable *variable : defines) {
            ++number;
            // Rows beyond the variable's array are traced as empty text rather than read.
            const String value = row < variable->ArrayLen() ? variable->ValueAsText(row) : String();
            Trace(tfDataOut, Format("Column: %d, Name: %s, Type: %s, Size: %d, Data: %s",
                                    {number, variable->Name, OCIVarDataTypeName(variable->DataType()),
                                     variable->DataSize(), value}));
        }
    }
}
