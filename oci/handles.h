#pragma once
// The handles and descriptors behind the opaque OCI types. Every one starts with a Handle, whose
// marker and type let an entry point refuse a pointer that is no handle of the expected kind.

#include "oci/address.h"
#include "oci/aside.h"
#include "oci/connection.h"
#include "oci/multirow.h"
#include "oci/oci.h"
#include "oci/oraerror.h"
#include "oci/sql/translate.h"
#include "oci/values.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace oci {

constexpr ub4 kMarker = 0x5A4F4349;

struct Handle {
    explicit Handle(ub4 t) : type(t) {}
    virtual ~Handle() { marker = 0; }
    ub4 marker = kMarker;
    ub4 type;
};

// The handle behind `p` when it is one of type `type`, else null.
template <class T>
T *handleOf(const void *p, ub4 type)
{
    auto *h = static_cast<Handle *>(const_cast<void *>(p));
    if (!h || h->marker != kMarker || h->type != type)
        return nullptr;
    return static_cast<T *>(h);
}

}  // namespace oci

struct OCIError : oci::Handle {
    OCIError() : Handle(OCI_HTYPE_ERROR) {}
    std::vector<oci::OraError> records;
};

struct OCIEnv : oci::Handle {
    OCIEnv() : Handle(OCI_HTYPE_ENV) {}
    ub4 mode = 0;
};

struct OCIServer : oci::Handle {
    OCIServer() : Handle(OCI_HTYPE_SERVER) {}
    oci::ServerAddress address;
    bool attached = false;
    std::unique_ptr<oci::Connection> connection;  // while a session is begun
    std::string internalName, externalName;
};

struct OCISession : oci::Handle {
    OCISession() : Handle(OCI_HTYPE_SESSION) {}
    std::string user, password;   // as given; never logged
    OCIServer *server = nullptr;  // where it began
};

struct OCITrans : oci::Handle {
    OCITrans() : Handle(OCI_HTYPE_TRANS) {}
    bool global = false;  // an XID was set
    std::string name;
};

struct OCISvcCtx : oci::Handle {
    OCISvcCtx() : Handle(OCI_HTYPE_SVCCTX) {}
    OCIServer *server = nullptr;
    OCISession *session = nullptr;
    OCITrans *trans = nullptr;
    bool nonBlocking = false;
};

// A parameter descriptor: a select-list column, a described object, an argument, or a list.
struct OCIParam : oci::Handle {
    OCIParam() : Handle(OCI_DTYPE_PARAM) {}
    std::string name, schemaName, typeName;
    ub4 dataType = 0, dataSize = 0, dispSize = 0, precision = 0;
    sb4 scale = 0;
    ub1 isNull = 1, ptype = OCI_PTYPE_UNK, ioMode = OCI_TYPEPARAM_IN, hasDefault = 0;
    ub2 level = 0, overload = 0, position = 0;
    std::unique_ptr<OCIParam> arguments, subprograms, columns;  // lists
    std::vector<std::unique_ptr<OCIParam>> items;               // of a list
    ub4 firstPosition = 1;                                      // of a list
};

struct OCIDescribe : oci::Handle {
    OCIDescribe() : Handle(OCI_HTYPE_DESCRIBE) {}
    std::unique_ptr<OCIParam> object;
};

// A LOB locator: the value lives in the client; writes go through to the table row it stands
// for (lob.h).
struct OCILobLocator : oci::Handle {
    explicit OCILobLocator(ub4 t) : Handle(t) {}
    bool initialized = false;
    bool character = false;
    std::string value;
    Oid table = 0;
    int column = 0;
    std::string rowid;
    bool open = false;
};

struct OCIStmt;

struct OCIBind : oci::Handle {
    OCIBind() : Handle(OCI_HTYPE_BIND) {}
    OCIStmt *statement = nullptr;
    std::string name;  // as the translator names it; empty when bound by position
    ub4 position = 0;
    void *value = nullptr;
    sb4 size = 0;
    ub2 dataType = 0;
    sb2 *indicators = nullptr;
    ub2 *lengths = nullptr;
    ub2 *returnCodes = nullptr;
    ub4 mode = 0;
    dvoid *inContext = nullptr, *outContext = nullptr;
    OCICallbackInBind inCallback = nullptr;
    OCICallbackOutBind outCallback = nullptr;
    std::vector<std::string> pieces;  // values given piecewise, one per iteration
    std::vector<char> pieceDone, pieceNull;
    // values returned into it, one per iteration, that the caller has yet to take piecewise
    std::vector<std::string> outPieces;
    std::vector<char> outPending, outNull;
};

struct OCIDefine : oci::Handle {
    OCIDefine() : Handle(OCI_HTYPE_DEFINE) {}
    OCIStmt *statement = nullptr;
    ub4 position = 0;
    void *value = nullptr;
    sb4 size = 0;
    ub2 dataType = 0;
    sb2 *indicators = nullptr;
    ub2 *lengths = nullptr;
    ub2 *returnCodes = nullptr;
    ub4 mode = 0;
    ub4 valueSkip = 0, indicatorSkip = sizeof(sb2), lengthSkip = sizeof(ub2), codeSkip = sizeof(ub2);
    bool dynamic() const { return mode & OCI_DYNAMIC_FETCH; }
};

namespace oci {

// A visible column of a result: its describe parameter and where its value is in the result.
struct Column {
    int field = 0;
    PgKind kind = PgKind::Text;
    std::unique_ptr<OCIParam> param;
};

// A define a fetch fills in every row, with its column (none for a position past the select
// list), the element the next row goes to in the caller's arrays, and the step from one row's
// element to the next (0 for an array not given, which stays null).
struct RowDefine {
    OCIDefine *define = nullptr;
    const Column *column = nullptr;
    Element next{};
    size_t valueStep = 0, indicatorStep = 0, lengthStep = 0, codeStep = 0;

    // Starts at row 0 of the define's arrays as they are now: a caller moves them between
    // fetches.
    void aim();
    void advance()
    {
        next.data = static_cast<char *>(next.data) + valueStep;
        next.indicator = reinterpret_cast<sb2 *>(reinterpret_cast<char *>(next.indicator) + indicatorStep);
        next.length = reinterpret_cast<ub2 *>(reinterpret_cast<char *>(next.length) + lengthStep);
        next.returnCode = reinterpret_cast<ub2 *>(reinterpret_cast<char *>(next.returnCode) + codeStep);
    }
};

// Progress of a call that waits for the caller's pieces (OCI_NEED_DATA).
struct PieceState {
    enum Phase { None, Binds, Rows, BindsOut } phase = None;
    // binds given at execution (Binds), or returned into such binds (BindsOut)
    ub4 iteration = 0;
    OCIBind *bind = nullptr;
    // rows with dynamically fetched columns
    ub4 want = 0, done = 0;
    bool anyDynamic = false;
    bool rowOpen = false;
    size_t nextColumn = 0;
    OCIDefine *define = nullptr;
    std::string value;
    bool valueNull = false;
    size_t offset = 0;
    ub1 piece = OCI_FIRST_PIECE;
    void *buffer = nullptr;
    ub4 *bufferLength = nullptr;
    void *indicator = nullptr;
    ub2 *returnCode = nullptr;
    bool bufferGiven = false;
    bool truncated = false;
    // the execution being resumed
    ub4 iters = 0, mode = 0;
};

}  // namespace oci

struct OCIStmt : oci::Handle {
    OCIStmt() : Handle(OCI_HTYPE_STMT) {}
    ~OCIStmt() override;
    std::string sql;
    ocisql::Translation translation;
    bool prepared = false;
    std::vector<std::unique_ptr<OCIBind>> binds;
    std::map<ub4, std::unique_ptr<OCIDefine>> defines;
    std::vector<oci::Column> columns;
    // The defines a fetch fills in every row, in order: made again at a fetch after a define
    // came, went or changed its mode, or the columns changed.
    std::vector<oci::RowDefine> rowDefines;
    bool anyDynamic = false;  // a define fetched piecewise
    bool rowDefinesStale = true;
    bool described = false;
    std::unique_ptr<oci::Cursor> cursor;
    // A query executed in non-blocking mode while it runs (its cursor is made there), and the
    // rows and mode of that execution.
    std::unique_ptr<oci::Aside> aside;
    ub4 asideIters = 0, asideMode = 0;
    ub4 rowCount = 0;
    ub2 errorOffset = 0;
    // OCI_ATTR_PREFETCH_ROWS as set (Oracle's default is one row); the cursor fetches ahead in
    // growing batches whatever it says
    ub4 prefetchRows = 1;
    oci::PieceState pieces;
    std::optional<std::vector<std::string>> callOutputs;  // a procedure call's, once known
    // An array insert's statements of many rows, by rows and values to a row: an import sends
    // the same few hundreds of times.
    std::map<std::pair<size_t, size_t>, std::string> multiRowTexts;
    // An array insert as COPY, once its table is read from the catalog (in the state of
    // Connection::catalogGeneration); none when it cannot go so.
    std::optional<oci::CopyInsert> copyInsert;
    unsigned long copyCheckedIn = 0;
    // Rows stored by position (oci/fill.h): the first text as the translator wrote it, and the
    // state of the catalog the translation's text is now written for (0: not yet).
    std::string unfilled;
    unsigned long filledIn = 0;
};

namespace oci {

// Descriptors this client hands out without giving them behaviour (ROWID, snapshot, result set).
struct PlainDescriptor : Handle {
    using Handle::Handle;
};

}  // namespace oci
