// Attributes of handles and parameter descriptors.
#include "oci/entry.h"
#include "oci/statement.h"

#include <cstring>

using namespace oci;

namespace {

// Being noreturn, this can end a switch case or an if branch without a break or return after it.
[[noreturn]] void illegal() { raise(Ora::IllegalAttribute); }

// T fixes how many bytes are written to the caller's variable, so each call site must name the
// exact width the attribute has in the interface. A wider type would overwrite whatever lies next
// to the variable. Going through memcpy puts no demand on the alignment of attributep.
template <class T>
void put(dvoid *attributep, ub4 *sizep, T value)
{
    if (attributep)
        std::memcpy(attributep, &value, sizeof value);
    if (sizep)
        *sizep = sizeof value;
}

// Hands out a pointer into the string itself, not a copy. The pointer holds only while the owning
// handle lives and the string is unchanged; setting a username again, for instance, can invalidate
// one fetched earlier. The size is the length in bytes without the terminator.
void putText(dvoid *attributep, ub4 *sizep, const std::string &text)
{
    if (attributep)
        *static_cast<const OraText **>(attributep) = reinterpret_cast<const OraText *>(text.c_str());
    if (sizep)
        *sizep = static_cast<ub4>(text.size());
}

// Writes the pointer value, so the caller receives the same object the library uses and gains no
// ownership. A null h is passed on as null, which is how an unset server, session or transaction
// is reported.
void putHandle(dvoid *attributep, ub4 *sizep, const void *h)
{
    if (attributep)
        *static_cast<const void **>(attributep) = h;
    if (sizep)
        *sizep = sizeof(void *);
}

// The length comes from size alone, so the text needs no terminator and may hold zero bytes. A
// null pointer gives an empty string, which lets a caller clear an attribute.
std::string textOf(const dvoid *p, ub4 size)
{
    return p ? std::string(static_cast<const char *>(p), size) : std::string();
}

// Each case names the width of its attribute explicitly, because the type of the field in OCIParam
// need not be the one the caller expects. Unknown attributes end in illegal.
void getParam(const OCIParam &p, dvoid *a, ub4 *size, ub4 attribute)
{
    switch (attribute) {
    case OCI_ATTR_DATA_SIZE: return put<ub4>(a, size, p.dataSize);
    case OCI_ATTR_DATA_TYPE: return put<ub4>(a, size, p.dataType);
    case OCI_ATTR_DISP_SIZE: return put<ub4>(a, size, p.dispSize);
    case OCI_ATTR_PRECISION: return put<ub4>(a, size, p.precision);
    // Signed, unlike its neighbours, so that a negative scale keeps its value.
    case OCI_ATTR_SCALE: return put<sb4>(a, size, p.scale);
    case OCI_ATTR_IS_NULL: return put<ub1>(a, size, p.isNull);
    case OCI_ATTR_NAME: return putText(a, size, p.name);
    case OCI_ATTR_SCHEMA_NAME: return putText(a, size, p.schemaName);
    case OCI_ATTR_TYPE_NAME: return putText(a, size, p.typeName);
    case OCI_ATTR_PTYPE: return put<ub1>(a, size, p.ptype);
    case OCI_ATTR_IOMODE: return put<ub1>(a, size, p.ioMode);
    case OCI_ATTR_HAS_DEFAULT: return put<ub1>(a, size, p.hasDefault);
    case OCI_ATTR_LEVEL: return put<ub2>(a, size, p.level);
    case OCI_ATTR_OVERLOAD_ID: return put<ub2>(a, size, p.overload);
    case OCI_ATTR_POSITION: return put<ub2>(a, size, p.position);
    case OCI_ATTR_NUM_PARAMS:
    case OCI_ATTR_NUM_COLS:
    case OCI_ATTR_NUM_ARGS: {
        // The count comes from the column list, the argument list or, for OCI_ATTR_NUM_PARAMS,
        // from the items of this parameter itself. A missing list counts as 0 here, whereas asking
        // for the list below is an error, so a caller can use the count to decide whether to fetch
        // it.
        const OCIParam *list = attribute == OCI_ATTR_NUM_COLS   ? p.columns.get()
                               : attribute == OCI_ATTR_NUM_ARGS ? p.arguments.get()
                                                                : &p;
        return put<ub2>(a, size, static_cast<ub2>(list ? list->items.size() : 0));
    }
    case OCI_ATTR_LIST_ARGUMENTS:
        if (!p.arguments)
            illegal();
        // The list stays owned by p; the caller gets a borrowed pointer that is valid no longer
        // than p.
        return putHandle(a, size, p.arguments.get());
    case OCI_ATTR_LIST_SUBPROGRAMS:
        if (!p.subprograms)
            illegal();
        return putHandle(a, size, p.subprograms.get());
    case OCI_ATTR_LIST_COLUMNS:
        if (!p.columns)
            illegal();
        return putHandle(a, size, p.columns.get());
    default: illegal();
    }
}

}  // namespace

// Reads one attribute. trghndltyp selects both the handle check and the static_cast in the switch,
// so the two must stay in step: a new case has to cast to the class that carries that type. Either
// output pointer may be null, in which case only the other is filled.
OCI_EXPORT sword OCIAttrGet(const dvoid *trgthndlp, ub4 trghndltyp, dvoid *attributep, ub4 *sizep, ub4 attrtype,
                            OCIError *errhp)
{
    OCI_HANDLE(Handle, target, trgthndlp, trghndltyp);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        switch (trghndltyp) {
        case OCI_HTYPE_SVCCTX: {
            auto &svc = static_cast<OCISvcCtx &>(*target);
            switch (attrtype) {
            case OCI_ATTR_SERVER: putHandle(attributep, sizep, svc.server); break;
            case OCI_ATTR_SESSION: putHandle(attributep, sizep, svc.session); break;
            case OCI_ATTR_TRANS: putHandle(attributep, sizep, svc.trans); break;
            case OCI_ATTR_NONBLOCKING_MODE: put<ub1>(attributep, sizep, svc.nonBlocking); break;
            default: illegal();
            }
            break;
        }
        case OCI_HTYPE_SERVER: {
            auto &server = static_cast<OCIServer &>(*target);
            if (attrtype == OCI_ATTR_INTERNAL_NAME)
                putText(attributep, sizep, server.internalName);
            else if (attrtype == OCI_ATTR_EXTERNAL_NAME)
                putText(attributep, sizep, server.externalName);
            else
                illegal();
            break;
        }
        case OCI_HTYPE_SESSION:
            // The username is the only readable attribute of a session. The password can be set
            // but is refused here.
            if (attrtype != OCI_ATTR_USERNAME)
                illegal();
            putText(attributep, sizep, static_cast<OCISession &>(*target).user);
            break;
        case OCI_HTYPE_TRANS:
            if (attrtype != OCI_ATTR_TRANS_NAME)
                illegal();
            putText(attributep, sizep, static_cast<OCITrans &>(*target).name);
            break;
        case OCI_HTYPE_STMT: {
            auto &s = static_cast<OCIStmt &>(*target);
            switch (attrtype) {
            case OCI_ATTR_ROW_COUNT: put<ub4>(attributep, sizep, s.rowCount); break;
            case OCI_ATTR_STMT_TYPE: put<ub2>(attributep, sizep, statementType(s)); break;
            case OCI_ATTR_PARSE_ERROR_OFFSET: put<ub2>(attributep, sizep, s.errorOffset); break;
            // The count comes from the columns the statement holds at this moment, so it is 0
            // while there are none.
            case OCI_ATTR_PARAM_COUNT: put<ub4>(attributep, sizep, static_cast<ub4>(s.columns.size())); break;
            case OCI_ATTR_PREFETCH_ROWS: put<ub4>(attributep, sizep, s.prefetchRows); break;
            default: illegal();
            }
            break;
        }
        case OCI_HTYPE_DESCRIBE: {
            auto &d = static_cast<OCIDescribe &>(*target);
            // Without a described object, as before a successful OCIDescribeAny, there is nothing
            // to hand out and the request is an error instead of a null pointer.
            if (attrtype != OCI_ATTR_PARAM || !d.object)
                illegal();
            putHandle(attributep, sizep, d.object.get());
            break;
        }
        case OCI_DTYPE_PARAM: getParam(static_cast<OCIParam &>(*target), attributep, sizep, attrtype); break;
        default: illegal();
        }
        return OCI_SUCCESS;
    });
}

// Stores one attribute. Text is copied into the handle, so the caller may reuse its buffer
// afterwards, while handles are kept as plain pointers and must outlive their use through the
// service context.
OCI_EXPORT sword OCIAttrSet(dvoid *trgthndlp, ub4 trghndltyp, dvoid *attributep, ub4 size, ub4 attrtype,
                            OCIError *errhp)
{
    OCI_HANDLE(Handle, target, trgthndlp, trghndltyp);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        switch (trghndltyp) {
        case OCI_HTYPE_SVCCTX: {
            auto &svc = static_cast<OCISvcCtx &>(*target);
            switch (attrtype) {
            case OCI_ATTR_SERVER:
                // A null pointer detaches the server on purpose, while a handle of another type
                // also yields null and is told apart by the next test. The field is assigned
                // first, so a refused handle leaves the context without a server.
                svc.server = attributep ? handleOf<OCIServer>(attributep, OCI_HTYPE_SERVER) : nullptr;
                if (attributep && !svc.server)
                    raise(Ora::IllegalAttribute);
                break;
            case OCI_ATTR_SESSION:
                svc.session = attributep ? handleOf<OCISession>(attributep, OCI_HTYPE_SESSION) : nullptr;
                if (attributep && !svc.session)
                    raise(Ora::IllegalAttribute);
                break;
            case OCI_ATTR_TRANS:
                svc.trans = attributep ? handleOf<OCITrans>(attributep, OCI_HTYPE_TRANS) : nullptr;
                if (attributep && !svc.trans)
                    raise(Ora::IllegalAttribute);
                break;
            // The value passed in is not read, so two calls in a row bring back the starting mode.
            case OCI_ATTR_NONBLOCKING_MODE:
                // each set flips the mode; without an attached server there is nothing to flip
                if (svc.server && svc.server->attached)
                    svc.nonBlocking = !svc.nonBlocking;
                break;
            default: illegal();
            }
            break;
        }
        case OCI_HTYPE_SESSION: {
            auto &session = static_cast<OCISession &>(*target);
            if (attrtype == OCI_ATTR_USERNAME)
                session.user = textOf(attributep, size);
            else if (attrtype == OCI_ATTR_PASSWORD)
                session.password = textOf(attributep, size);
            else
                illegal();
            break;
        }
        case OCI_HTYPE_SERVER: {
            auto &server = static_cast<OCIServer &>(*target);
            if (attrtype == OCI_ATTR_INTERNAL_NAME)
                server.internalName = textOf(attributep, size);
            else if (attrtype == OCI_ATTR_EXTERNAL_NAME)
                server.externalName = textOf(attributep, size);
            else
                illegal();
            break;
        }
        case OCI_HTYPE_TRANS: {
            auto &trans = static_cast<OCITrans &>(*target);
            if (attrtype == OCI_ATTR_TRANS_NAME) {
                trans.name = textOf(attributep, size);
            } else if (attrtype == OCI_ATTR_XID) {
                // The transaction identifier starts with its format number, and -1 marks the null
                // identifier in the XA standard. Starting from -1 makes a null pointer mean the
                // same: the transaction is then not global. The rest of the identifier is not
                // stored.
                sb4 format = -1;
                if (attributep)
                    std::memcpy(&format, attributep, sizeof format);
                trans.global = format != -1;
            } else {
                illegal();
            }
            break;
        }
        case OCI_HTYPE_STMT:
            // A null pointer is refused here because there is no value to copy, unlike the text
            // attributes, where null means empty.
            if (attrtype != OCI_ATTR_PREFETCH_ROWS || !attributep)
                illegal();
            // Four bytes are read whatever size says, so the caller must pass a ub4.
            std::memcpy(&static_cast<OCIStmt &>(*target).prefetchRows, attributep, sizeof(ub4));
            break;
        default: illegal();
        }
        return OCI_SUCCESS;
    });
}
