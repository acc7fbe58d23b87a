#pragma once
// One OCI statement: prepare, describe, execute, fetch and cancel, the piecewise transfer of
// long values and the wait loop of non-blocking calls.

#include "dataaccess/OciWrapperSession.h"
#include "dataaccess/OciWrapperVariable.h"

#include <memory>
#include <vector>

class TOCIStatement : public TOCIHandle {
public:
    explicit TOCIStatement(TOCIEnvironment *environment);
    ~TOCIStatement() override;

    int RowsProcessed = 0;
    bool Eof = false;

    bool PieceBuffOwn() const { return FPieceBuffOwn; }
    void SetPieceBuffOwn(bool value);
    int PieceBuffSize() const { return FPieceBuffSize; }
    void SetPieceBuffSize(int value);

    const std::vector<TOCIVariable *> &Variables() const { return FVariables; }
    const std::vector<TOCIVariable *> &PiecedVariables() const { return FPiecedVariables; }

    void Prepare(const String &sql);
    void Describe(TOCIService *service);
    void Execute(TOCIService *service, int iterations, bool exactFetch, bool commitOnSuccess);
    // One call of a query's execution in non-blocking mode, which runs it on a server connection
    // of its own of the session: false while it still runs (call again), true once it has run,
    // with its first row fetched.
    bool ExecuteAside(TOCIService *service);
    void Fetch(int rows, ub2 orientation);
    void FetchNext(int rows) { Fetch(rows, OCI_FETCH_NEXT); }
    void Cancel();

private:
    friend class TOCIVariable;
    void AddVariable(TOCIVariable *variable);
    void RemoveVariable(TOCIVariable *variable);
    void AddPiecedVariable(TOCIVariable *variable);
    void RemovePiecedVariable(TOCIVariable *variable);

    template <typename Call>
    void runPieced(const char *callName, bool exactFetch, Call call);
    void abandonPieces();
    void InitPiecedFetch();
    void ProcessPiece(sword status);
    TOCIVariable *FindPiecedVariable(void *handle);
    void AcquirePieceBuffer();
    void ReleasePieceBuffer();
    void TraceParams(std::initializer_list<TOCIVarType> directions);
    void TraceRows(int rows);

    // OCI_ATTR_ROW_COUNT after the last Execute or Fetch that went through; -1 when not known.
    int FRowCount = -1;
    bool FPieceBuffOwn = false;
    int FPieceBuffSize = 4000;
    // Its own block, or the shared one it acquired (kept alive while held).
    std::shared_ptr<char[]> FPieceBuffer;
    std::vector<TOCIVariable *> FVariables;
    std::vector<TOCIVariable *> FPiecedVariables;
    TOCIService *FService = nullptr;

    struct PieceState {
        void *handle = nullptr;
        TOCIVariable *variable = nullptr;
        ub4 type = 0;
        ub1 inOut = 0;
        ub4 iteration = 0;
        ub4 index = 0;
        ub1 piece = 0;
        ub4 length = 0;
        sb2 indicator = 0;
        ub2 returnCode = 0;
    } FPiece;
};
