#pragma once
// The Oracle Call Interface as our client library (liboci.so) exports it: types, constants and
// entry points with the published signatures. The data-access layer includes this header for
// the types and function-pointer types only; it loads the library with dlopen and resolves the
// entry points by name, never linking it.

#include <cstddef>

extern "C" {

// ---- Scalar types -------------------------------------------------------------------------
typedef unsigned char ub1;
typedef signed char sb1;
typedef unsigned short ub2;
typedef signed short sb2;
typedef unsigned int ub4;
typedef signed int sb4;
typedef int sword;
typedef unsigned int uword;
typedef int boolean;
typedef unsigned char OraText;
typedef void dvoid;

// ---- Opaque handles and descriptors -------------------------------------------------------
struct OCIEnv;
struct OCIError;
struct OCISvcCtx;
struct OCIServer;
struct OCISession;
struct OCITrans;
struct OCIStmt;
struct OCIBind;
struct OCIDefine;
struct OCIDescribe;
struct OCIParam;
struct OCILobLocator;
struct OCISnapshot;

// ---- Return codes -------------------------------------------------------------------------
enum : sword {
    OCI_SUCCESS = 0,
    OCI_SUCCESS_WITH_INFO = 1,
    OCI_NEED_DATA = 99,
    OCI_NO_DATA = 100,
    OCI_ERROR = -1,
    OCI_INVALID_HANDLE = -2,
    OCI_STILL_EXECUTING = -3123,
    OCI_CONTINUE = -24200,
};

// ---- Handle types (OCIHandleAlloc) and descriptor types (OCIDescriptorAlloc) ----------------
enum : ub4 {
    OCI_HTYPE_ENV = 1,
    OCI_HTYPE_ERROR = 2,
    OCI_HTYPE_SVCCTX = 3,
    OCI_HTYPE_STMT = 4,
    OCI_HTYPE_BIND = 5,
    OCI_HTYPE_DEFINE = 6,
    OCI_HTYPE_DESCRIBE = 7,
    OCI_HTYPE_SERVER = 8,
    OCI_HTYPE_SESSION = 9,
    OCI_HTYPE_TRANS = 10,
    OCI_HTYPE_COMPLEXOBJECT = 11,
    OCI_HTYPE_SECURITY = 12,
    OCI_HTYPE_SUBSCRIPTION = 13,
    OCI_HTYPE_DIRPATH_CTX = 14,
    OCI_HTYPE_DIRPATH_COLUMN_ARRAY = 15,
    OCI_HTYPE_DIRPATH_STREAM = 16,
    OCI_HTYPE_PROC = 17,

    OCI_DTYPE_LOB = 50,
    OCI_DTYPE_SNAP = 51,
    OCI_DTYPE_RSET = 52,
    OCI_DTYPE_PARAM = 53,
    OCI_DTYPE_ROWID = 54,
    OCI_DTYPE_COMPLEXOBJECTCOMP = 55,
    OCI_DTYPE_FILE = 56,
    OCI_DTYPE_AQENQ_OPTIONS = 57,
    OCI_DTYPE_AQDEQ_OPTIONS = 58,
    OCI_DTYPE_AQMSG_PROPERTIES = 59,
    OCI_DTYPE_AQAGENT = 60,
    OCI_DTYPE_LOCATOR = 61,
    OCI_DTYPE_DATETIME = 62,
    OCI_DTYPE_INTERVAL = 63,
    OCI_DTYPE_AQNFY_DESCRIPTOR = 64,
};

// ---- Attributes (OCIAttrGet / OCIAttrSet) ---------------------------------------------------
// Handle attributes and parameter-descriptor attributes share numbers; the handle type decides.
enum : ub4 {
    // handles
    OCI_ATTR_NONBLOCKING_MODE = 3,  // service context: a set (no value) toggles; get gives ub1
    OCI_ATTR_ENV = 5,
    OCI_ATTR_SERVER = 6,     // service context: OCIServer*
    OCI_ATTR_SESSION = 7,    // service context: OCISession*
    OCI_ATTR_TRANS = 8,      // service context: OCITrans*
    OCI_ATTR_ROW_COUNT = 9,  // statement: ub4, rows processed so far (cumulative)
    OCI_ATTR_PREFETCH_ROWS = 11,
    OCI_ATTR_PARAM_COUNT = 18,    // statement: ub4, columns of the select list
    OCI_ATTR_USERNAME = 22,       // session: text
    OCI_ATTR_PASSWORD = 23,       // session: text
    OCI_ATTR_STMT_TYPE = 24,      // statement: ub2, OCI_STMT_*
    OCI_ATTR_INTERNAL_NAME = 25,  // server: text
    OCI_ATTR_EXTERNAL_NAME = 26,
    OCI_ATTR_XID = 27,                  // transaction: 140-byte XID
    OCI_ATTR_TRANS_NAME = 29,           // transaction: text
    OCI_ATTR_PARSE_ERROR_OFFSET = 129,  // statement: ub2, offset of the error in the text

    // parameter descriptors (columns of a select list, described objects, arguments).
    // The five size and type attributes are written as 4 bytes: the caller passes a ub4.
    OCI_ATTR_DATA_SIZE = 1,  // ub4, bytes (VARCHAR2 size, 7 for DATE, 22 for NUMBER)
    OCI_ATTR_DATA_TYPE = 2,  // ub4, SQLT_*
    OCI_ATTR_DISP_SIZE = 3,  // ub4
    OCI_ATTR_NAME = 4,       // text (pointer and length out)
    OCI_ATTR_PRECISION = 5,  // ub4, 0 for a NUMBER without precision
    OCI_ATTR_SCALE = 6,      // sb4 in a ub4, -127 for a NUMBER without precision
    OCI_ATTR_IS_NULL = 7,    // ub1, column allows NULL
    OCI_ATTR_TYPE_NAME = 8,
    OCI_ATTR_SCHEMA_NAME = 9,
    OCI_ATTR_SUB_NAME = 10,
    OCI_ATTR_POSITION = 11,  // ub2
    OCI_ATTR_NUM_COLS = 102,
    OCI_ATTR_LIST_COLUMNS = 103,
    // Lists are parameter descriptors read with OCIParamGet(list, OCI_DTYPE_PARAM, ...): the
    // arguments of a function from position 0 (its result), of a procedure from 1; the
    // subprograms of a package from 0; the columns of a table from 1. OCIDescribeAny describes
    // a schema name (DEVELOPER) as a package of the schema's procedures and functions.
    OCI_ATTR_LIST_ARGUMENTS = 108,    // procedure/function: list descriptor of its arguments
    OCI_ATTR_LIST_SUBPROGRAMS = 109,  // package: list descriptor of its subprograms
    OCI_ATTR_NUM_PARAMS = 121,        // list descriptor: ub2, number of parameters
    OCI_ATTR_OBJID = 122,
    OCI_ATTR_PTYPE = 123,        // ub1, OCI_PTYPE_*
    OCI_ATTR_PARAM = 124,        // describe handle: the described object's parameter
    OCI_ATTR_OVERLOAD_ID = 125,  // ub2
    OCI_ATTR_LEVEL = 211,        // ub2, nesting level of an argument
    OCI_ATTR_HAS_DEFAULT = 212,  // ub1
    OCI_ATTR_IOMODE = 213,       // ub1, OCI_TYPEPARAM_*
    OCI_ATTR_RADIX = 214,
    OCI_ATTR_NUM_ARGS = 215,
};

// ---- Modes and flags --------------------------------------------------------------------
enum : ub4 {
    OCI_DEFAULT = 0x00,

    // environment
    OCI_THREADED = 0x01,
    OCI_OBJECT = 0x02,
    OCI_EVENTS = 0x04,
    OCI_SHARED = 0x10,

    // session credentials and modes
    OCI_CRED_RDBMS = 1,
    OCI_CRED_EXT = 2,
    OCI_SYSDBA = 0x02,
    OCI_SYSOPER = 0x04,

    // statement prepare syntax
    OCI_NTV_SYNTAX = 1,
    OCI_V7_SYNTAX = 2,
    OCI_V8_SYNTAX = 3,

    // statement execute
    OCI_BATCH_MODE = 0x01,
    OCI_EXACT_FETCH = 0x02,
    OCI_SCROLLABLE_CURSOR = 0x08,
    OCI_DESCRIBE_ONLY = 0x10,
    OCI_COMMIT_ON_SUCCESS = 0x20,

    // bind and define
    OCI_SB2_IND_PTR = 0x01,
    OCI_DATA_AT_EXEC = 0x02,   // bind: values given piecewise
    OCI_DYNAMIC_FETCH = 0x02,  // define: values taken piecewise

    // transactions
    OCI_TRANS_NEW = 0x00000001,
    OCI_TRANS_JOIN = 0x00000002,
    OCI_TRANS_RESUME = 0x00000004,
    OCI_TRANS_READONLY = 0x00000100,
    OCI_TRANS_READWRITE = 0x00000200,
    OCI_TRANS_SERIALIZABLE = 0x00000400,
    OCI_TRANS_LOOSE = 0x00010000,
    OCI_TRANS_TIGHT = 0x00020000,
    OCI_TRANS_TWOPHASE = 0x01000000,

    // describe
    OCI_OTYPE_NAME = 1,
    OCI_OTYPE_REF = 2,
    OCI_OTYPE_PTR = 3,
};

// Fetch orientation (OCIStmtFetch).
enum : ub2 {
    OCI_FETCH_NEXT = 0x02,
    OCI_FETCH_FIRST = 0x04,
    OCI_FETCH_LAST = 0x08,
    OCI_FETCH_PRIOR = 0x10,
};

// Pieces of a piecewise transfer.
enum : ub1 {
    OCI_ONE_PIECE = 0,
    OCI_FIRST_PIECE = 1,
    OCI_NEXT_PIECE = 2,
    OCI_LAST_PIECE = 3,
};

// Direction of a piece (OCIStmtGetPieceInfo).
enum : ub1 {
    OCI_PARAM_IN = 0x01,
    OCI_PARAM_OUT = 0x02,
};

// Statement types (OCI_ATTR_STMT_TYPE).
enum : ub2 {
    OCI_STMT_SELECT = 1,
    OCI_STMT_UPDATE = 2,
    OCI_STMT_DELETE = 3,
    OCI_STMT_INSERT = 4,
    OCI_STMT_CREATE = 5,
    OCI_STMT_DROP = 6,
    OCI_STMT_ALTER = 7,
    OCI_STMT_BEGIN = 8,
    OCI_STMT_DECLARE = 9,
};

// Described object types (OCI_ATTR_PTYPE).
enum : ub1 {
    OCI_PTYPE_UNK = 0,
    OCI_PTYPE_TABLE = 1,
    OCI_PTYPE_VIEW = 2,
    OCI_PTYPE_PROC = 3,
    OCI_PTYPE_FUNC = 4,
    OCI_PTYPE_PKG = 5,
    OCI_PTYPE_TYPE = 6,
    OCI_PTYPE_SYN = 7,
    OCI_PTYPE_SEQ = 8,
    OCI_PTYPE_COL = 9,
    OCI_PTYPE_ARG = 10,
    OCI_PTYPE_LIST = 11,
};

// Argument modes (OCI_ATTR_IOMODE).
enum : ub1 {
    OCI_TYPEPARAM_IN = 0,
    OCI_TYPEPARAM_OUT = 1,
    OCI_TYPEPARAM_INOUT = 2,
};

// LOB open modes and character-set forms.
enum : ub1 {
    OCI_LOB_READONLY = 1,
    OCI_LOB_READWRITE = 2,
    OCI_FILE_READONLY = 1,
    SQLCS_IMPLICIT = 1,
    SQLCS_NCHAR = 2,
};

// ---- External data types (SQLT_*) -------------------------------------------------------------
enum : ub2 {
    SQLT_CHR = 1,  // VARCHAR2 / character string without terminator
    SQLT_NUM = 2,  // NUMBER (21-byte internal form; describe only)
    SQLT_INT = 3,  // signed integer of 1, 2, 4 or 8 bytes
    SQLT_FLT = 4,  // float or double
    SQLT_STR = 5,  // NUL-terminated string
    SQLT_VNU = 6,
    SQLT_LNG = 8,   // LONG
    SQLT_VCS = 9,   // VARCHAR
    SQLT_RID = 11,  // ROWID (describe)
    SQLT_DAT = 12,  // 7-byte Oracle DATE
    SQLT_BIN = 23,  // RAW
    SQLT_LBI = 24,  // LONG RAW
    SQLT_UIN = 68,
    SQLT_AFC = 96,  // CHAR
    SQLT_AVC = 97,
    SQLT_CUR = 102,   // cursor variable
    SQLT_RDD = 104,   // ROWID descriptor
    SQLT_CLOB = 112,  // buffer elements hold an OCILobLocator* (sizeof(void *) bytes)
    SQLT_BLOB = 113,
    SQLT_BFILEE = 114,
    SQLT_CFILEE = 115,
    SQLT_RSET = 116,  // result set descriptor
    // PL/SQL types of a procedure's arguments (describe only)
    SQLT_REC = 250,  // RECORD
    SQLT_TAB = 251,  // index-by table
    SQLT_BOL = 252,  // BOOLEAN
};

// ---- Callbacks --------------------------------------------------------------------------------
typedef sb4 (*OCICallbackInBind)(dvoid *ictxp, OCIBind *bindp, ub4 iter, ub4 index, dvoid **bufpp, ub4 *alenp,
                                 ub1 *piecep, dvoid **indp);
typedef sb4 (*OCICallbackOutBind)(dvoid *octxp, OCIBind *bindp, ub4 iter, ub4 index, dvoid **bufpp, ub4 **alenp,
                                  ub1 *piecep, dvoid **indp, ub2 **rcodep);
typedef sb4 (*OCICallbackLobRead)(dvoid *ctxp, const dvoid *bufp, ub4 len, ub1 piece);
typedef sb4 (*OCICallbackLobWrite)(dvoid *ctxp, dvoid *bufp, ub4 *lenp, ub1 *piece);

// ---- Entry points ---------------------------------------------------------------------------
#if defined(ZEPIK_OCI_BUILDING)
#define ZEPIK_OCI_API __attribute__((visibility("default")))
#else
#define ZEPIK_OCI_API
#endif

// The library's file version ("8.1.7.0.0"), read by the layer's client-version check.
ZEPIK_OCI_API const char *zepik_oci_file_version(void);

// Environment
ZEPIK_OCI_API sword OCIEnvCreate(OCIEnv **envhpp, ub4 mode, const dvoid *ctxp,
                                 dvoid *(*malocfp)(dvoid *ctxp, size_t size),
                                 dvoid *(*ralocfp)(dvoid *ctxp, dvoid *memptr, size_t newsize),
                                 void (*mfreefp)(dvoid *ctxp, dvoid *memptr), size_t xtramem_sz, dvoid **usrmempp);
ZEPIK_OCI_API sword OCIInitialize(ub4 mode, const dvoid *ctxp, dvoid *(*malocfp)(dvoid *ctxp, size_t size),
                                  dvoid *(*ralocfp)(dvoid *ctxp, dvoid *memptr, size_t newsize),
                                  void (*mfreefp)(dvoid *ctxp, dvoid *memptr));
ZEPIK_OCI_API sword OCIEnvInit(OCIEnv **envp, ub4 mode, size_t xtramem_sz, dvoid **usrmempp);

// Handles, descriptors, attributes, errors
ZEPIK_OCI_API sword OCIHandleAlloc(const dvoid *parenth, dvoid **hndlpp, ub4 type, size_t xtramem_sz, dvoid **usrmempp);
ZEPIK_OCI_API sword OCIHandleFree(dvoid *hndlp, ub4 type);
ZEPIK_OCI_API sword OCIDescriptorAlloc(const dvoid *parenth, dvoid **descpp, ub4 type, size_t xtramem_sz,
                                       dvoid **usrmempp);
ZEPIK_OCI_API sword OCIDescriptorFree(dvoid *descp, ub4 type);
ZEPIK_OCI_API sword OCIAttrGet(const dvoid *trgthndlp, ub4 trghndltyp, dvoid *attributep, ub4 *sizep, ub4 attrtype,
                               OCIError *errhp);
ZEPIK_OCI_API sword OCIAttrSet(dvoid *trgthndlp, ub4 trghndltyp, dvoid *attributep, ub4 size, ub4 attrtype,
                               OCIError *errhp);
ZEPIK_OCI_API sword OCIErrorGet(dvoid *hndlp, ub4 recordno, OraText *sqlstate, sb4 *errcodep, OraText *bufp, ub4 bufsiz,
                                ub4 type);

// Server, session, service context
ZEPIK_OCI_API sword OCIServerAttach(OCIServer *srvhp, OCIError *errhp, const OraText *dblink, sb4 dblink_len, ub4 mode);
ZEPIK_OCI_API sword OCIServerDetach(OCIServer *srvhp, OCIError *errhp, ub4 mode);
ZEPIK_OCI_API sword OCIServerVersion(dvoid *hndlp, OCIError *errhp, OraText *bufp, ub4 bufsz, ub1 hndltype);
ZEPIK_OCI_API sword OCIBreak(dvoid *hndlp, OCIError *errhp);
ZEPIK_OCI_API sword OCIReset(dvoid *hndlp, OCIError *errhp);
ZEPIK_OCI_API sword OCISessionBegin(OCISvcCtx *svchp, OCIError *errhp, OCISession *usrhp, ub4 credt, ub4 mode);
ZEPIK_OCI_API sword OCISessionEnd(OCISvcCtx *svchp, OCIError *errhp, OCISession *usrhp, ub4 mode);
ZEPIK_OCI_API sword OCIPasswordChange(OCISvcCtx *svchp, OCIError *errhp, const OraText *user_name, ub4 usernm_len,
                                      const OraText *opasswd, ub4 opasswd_len, const OraText *npasswd, ub4 npasswd_len,
                                      ub4 mode);

// Transactions
ZEPIK_OCI_API sword OCITransStart(OCISvcCtx *svchp, OCIError *errhp, uword timeout, ub4 flags);
ZEPIK_OCI_API sword OCITransCommit(OCISvcCtx *svchp, OCIError *errhp, ub4 flags);
ZEPIK_OCI_API sword OCITransRollback(OCISvcCtx *svchp, OCIError *errhp, ub4 flags);
ZEPIK_OCI_API sword OCITransDetach(OCISvcCtx *svchp, OCIError *errhp, ub4 flags);
ZEPIK_OCI_API sword OCITransPrepare(OCISvcCtx *svchp, OCIError *errhp, ub4 flags);
ZEPIK_OCI_API sword OCITransForget(OCISvcCtx *svchp, OCIError *errhp, ub4 flags);

// Statements
ZEPIK_OCI_API sword OCIStmtPrepare(OCIStmt *stmtp, OCIError *errhp, const OraText *stmt, ub4 stmt_len, ub4 language,
                                   ub4 mode);
ZEPIK_OCI_API sword OCIStmtExecute(OCISvcCtx *svchp, OCIStmt *stmtp, OCIError *errhp, ub4 iters, ub4 rowoff,
                                   const OCISnapshot *snap_in, OCISnapshot *snap_out, ub4 mode);
ZEPIK_OCI_API sword OCIStmtFetch(OCIStmt *stmtp, OCIError *errhp, ub4 nrows, ub2 orientation, ub4 mode);
ZEPIK_OCI_API sword OCIStmtGetPieceInfo(OCIStmt *stmtp, OCIError *errhp, dvoid **hndlpp, ub4 *typep, ub1 *in_outp,
                                        ub4 *iterp, ub4 *idxp, ub1 *piecep);
ZEPIK_OCI_API sword OCIStmtSetPieceInfo(dvoid *hndlp, ub4 type, OCIError *errhp, const dvoid *bufp, ub4 *alenp,
                                        ub1 piece, const dvoid *indp, ub2 *rcodep);
ZEPIK_OCI_API sword OCIParamGet(const dvoid *hndlp, ub4 htype, OCIError *errhp, dvoid **parmdpp, ub4 pos);

// Binds and defines
ZEPIK_OCI_API sword OCIDefineByPos(OCIStmt *stmtp, OCIDefine **defnp, OCIError *errhp, ub4 position, dvoid *valuep,
                                   sb4 value_sz, ub2 dty, dvoid *indp, ub2 *rlenp, ub2 *rcodep, ub4 mode);
ZEPIK_OCI_API sword OCIDefineArrayOfStruct(OCIDefine *defnp, OCIError *errhp, ub4 pvskip, ub4 indskip, ub4 rlskip,
                                           ub4 rcskip);
ZEPIK_OCI_API sword OCIBindByPos(OCIStmt *stmtp, OCIBind **bindp, OCIError *errhp, ub4 position, dvoid *valuep,
                                 sb4 value_sz, ub2 dty, dvoid *indp, ub2 *alenp, ub2 *rcodep, ub4 maxarr_len,
                                 ub4 *curelep, ub4 mode);
ZEPIK_OCI_API sword OCIBindByName(OCIStmt *stmtp, OCIBind **bindp, OCIError *errhp, const OraText *placeholder,
                                  sb4 placeh_len, dvoid *valuep, sb4 value_sz, ub2 dty, dvoid *indp, ub2 *alenp,
                                  ub2 *rcodep, ub4 maxarr_len, ub4 *curelep, ub4 mode);
ZEPIK_OCI_API sword OCIBindDynamic(OCIBind *bindp, OCIError *errhp, dvoid *ictxp, OCICallbackInBind icbfp, dvoid *octxp,
                                   OCICallbackOutBind ocbfp);

// LOB locators
ZEPIK_OCI_API sword OCILobAppend(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *dst_locp, OCILobLocator *src_locp);
ZEPIK_OCI_API sword OCILobAssign(OCIEnv *envhp, OCIError *errhp, const OCILobLocator *src_locp,
                                 OCILobLocator **dst_locpp);
ZEPIK_OCI_API sword OCILobCopy(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *dst_locp, OCILobLocator *src_locp,
                               ub4 amount, ub4 dst_offset, ub4 src_offset);
ZEPIK_OCI_API sword OCILobEnableBuffering(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp);
ZEPIK_OCI_API sword OCILobDisableBuffering(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp);
ZEPIK_OCI_API sword OCILobErase(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *amount, ub4 offset);
ZEPIK_OCI_API sword OCILobFileExists(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *filep, boolean *flag);
ZEPIK_OCI_API sword OCILobFileGetName(OCIEnv *envhp, OCIError *errhp, const OCILobLocator *filep, OraText *dir_alias,
                                      ub2 *d_length, OraText *filename, ub2 *f_length);
ZEPIK_OCI_API sword OCILobFileSetName(OCIEnv *envhp, OCIError *errhp, OCILobLocator **filepp, const OraText *dir_alias,
                                      ub2 d_length, const OraText *filename, ub2 f_length);
ZEPIK_OCI_API sword OCILobFlushBuffer(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 flag);
ZEPIK_OCI_API sword OCILobGetLength(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *lenp);
ZEPIK_OCI_API sword OCILobLoadFromFile(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *dst_locp,
                                       OCILobLocator *src_filep, ub4 amount, ub4 dst_offset, ub4 src_offset);
ZEPIK_OCI_API sword OCILobLocatorIsInit(OCIEnv *envhp, OCIError *errhp, const OCILobLocator *locp,
                                        boolean *is_initialized);
ZEPIK_OCI_API sword OCILobRead(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *amtp, ub4 offset,
                               dvoid *bufp, ub4 bufl, dvoid *ctxp, OCICallbackLobRead cbfp, ub2 csid, ub1 csfrm);
ZEPIK_OCI_API sword OCILobTrim(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 newlen);
ZEPIK_OCI_API sword OCILobWrite(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *amtp, ub4 offset,
                                dvoid *bufp, ub4 buflen, ub1 piece, dvoid *ctxp, OCICallbackLobWrite cbfp, ub2 csid,
                                ub1 csfrm);
ZEPIK_OCI_API sword OCILobOpen(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub1 mode);
ZEPIK_OCI_API sword OCILobClose(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp);
ZEPIK_OCI_API sword OCILobIsOpen(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, boolean *flag);
ZEPIK_OCI_API sword OCILobFileOpen(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *filep, ub1 mode);
ZEPIK_OCI_API sword OCILobFileClose(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *filep);
ZEPIK_OCI_API sword OCILobFileIsOpen(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *filep, boolean *flag);

// Describe
ZEPIK_OCI_API sword OCIDescribeAny(OCISvcCtx *svchp, OCIError *errhp, dvoid *objptr, ub4 objnm_len, ub1 objptr_typ,
                                   ub1 info_level, ub1 objtype, OCIDescribe *dschp);

}  // extern "C"

// Function-pointer types for the entry-point table of a caller that loads the library with
// dlopen: OCIFn<decltype(OCIStmtExecute)> is the pointer type of OCIStmtExecute.
template <typename Signature>
using OCIFn = Signature *;

// Names of the library files (the platform's "OCI.DLL" and "ORA803.DLL"), the name of the
// version function, and the version it returns.
inline constexpr const char *ZEPIK_OCI_LIBRARY = "liboci.so";
inline constexpr const char *ZEPIK_OCI_LIBRARY_ALIAS = "libora803.so";
inline constexpr const char *ZEPIK_OCI_VERSION_SYMBOL = "zepik_oci_file_version";
inline constexpr const char *ZEPIK_OCI_FILE_VERSION = "8.1.7.0.0";
