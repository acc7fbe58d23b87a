// Environment, handles, descriptors and errors.
#include "oci/entry.h"

#include <cstring>

using namespace oci;

OCI_EXPORT const char *zepik_oci_file_version(void) { return ZEPIK_OCI_FILE_VERSION; }

// The caller's memory functions are ignored and the handle comes from new. The catch keeps C++
// exceptions from leaving through the C interface; on failure *envhpp is left untouched.
OCI_EXPORT sword OCIEnvCreate(OCIEnv **envhpp, ub4 mode, const dvoid *, dvoid *(*)(dvoid *, size_t),
                              dvoid *(*)(dvoid *, dvoid *, size_t), void (*)(dvoid *, dvoid *), size_t,
                              dvoid **usrmempp)
{
    if (!envhpp)
        return OCI_INVALID_HANDLE;
    try {
        auto *env = new OCIEnv;
        env->mode = mode;
        *envhpp = env;
        if (usrmempp)
            *usrmempp = nullptr;
        return OCI_SUCCESS;
    } catch (...) {
        return OCI_ERROR;
    }
}

// Nothing is set up here, so the call is optional and its mode is dropped; OCIEnvCreate and
// OCIEnvInit each take their own.
OCI_EXPORT sword OCIInitialize(ub4, const dvoid *, dvoid *(*)(dvoid *, size_t), dvoid *(*)(dvoid *, dvoid *, size_t),
                               void (*)(dvoid *, dvoid *))
{
    return OCI_SUCCESS;
}

OCI_EXPORT sword OCIEnvInit(OCIEnv **envp, ub4 mode, size_t, dvoid **usrmempp)
{
    return OCIEnvCreate(envp, mode, nullptr, nullptr, nullptr, nullptr, 0, usrmempp);
}

OCI_EXPORT sword OCIHandleAlloc(const dvoid *parenth, dvoid **hndlpp, ub4 type, size_t, dvoid **usrmempp)
{
    OCI_HANDLE(OCIEnv, env, parenth, OCI_HTYPE_ENV);
    (void)env;
    if (!hndlpp)
        return OCI_INVALID_HANDLE;
    if (usrmempp)
        *usrmempp = nullptr;
    try {
        // Held as Handle* before it becomes dvoid*, to match the cast back to Handle* in
        // OCIHandleFree. Bind and define handles are not in the list, so asking for one gives
        // OCI_INVALID_HANDLE.
        Handle *h = nullptr;
        switch (type) {
        case OCI_HTYPE_ERROR: h = new OCIError; break;
        case OCI_HTYPE_SVCCTX: h = new OCISvcCtx; break;
        case OCI_HTYPE_STMT: h = new OCIStmt; break;
        case OCI_HTYPE_SERVER: h = new OCIServer; break;
        case OCI_HTYPE_SESSION: h = new OCISession; break;
        case OCI_HTYPE_TRANS: h = new OCITrans; break;
        case OCI_HTYPE_DESCRIBE: h = new OCIDescribe; break;
        default: return OCI_INVALID_HANDLE;
        }
        *hndlpp = h;
        return OCI_SUCCESS;
    } catch (...) {
        return OCI_ERROR;
    }
}

OCI_EXPORT sword OCIHandleFree(dvoid *hndlp, ub4 type)
{
    auto *h = static_cast<Handle *>(hndlp);
    // The null test must come first, since the others read through the pointer. The type must be
    // the one given at allocation.
    if (!h || h->marker != kMarker || h->type != type)
        return OCI_INVALID_HANDLE;
    if (type == OCI_HTYPE_BIND || type == OCI_HTYPE_DEFINE)
        return OCI_SUCCESS;  // they belong to their statement
    if (type == OCI_HTYPE_SESSION) {
        auto *s = static_cast<OCISession *>(h);
        // The connection is held by the server handle, yet it ends with the session, so the server
        // can't go on using it after its session is freed.
        if (s->server && s->server->marker == kMarker)
            s->server->connection.reset();
    }
    delete h;
    return OCI_SUCCESS;
}

OCI_EXPORT sword OCIDescriptorAlloc(const dvoid *parenth, dvoid **descpp, ub4 type, size_t, dvoid **usrmempp)
{
    OCI_HANDLE(OCIEnv, env, parenth, OCI_HTYPE_ENV);
    (void)env;
    if (!descpp)
        return OCI_INVALID_HANDLE;
    if (usrmempp)
        *usrmempp = nullptr;
    try {
        switch (type) {
        // Both kinds share one class, and the type passed in is what later separates them in the
        // LOB calls.
        case OCI_DTYPE_LOB:
        case OCI_DTYPE_FILE: *descpp = new OCILobLocator(type); break;
        case OCI_DTYPE_PARAM: *descpp = new OCIParam; break;
        case OCI_DTYPE_SNAP:
        case OCI_DTYPE_RSET:
        case OCI_DTYPE_ROWID: *descpp = new PlainDescriptor(type); break;
        default: return OCI_INVALID_HANDLE;
        }
        return OCI_SUCCESS;
    } catch (...) {
        return OCI_ERROR;
    }
}

OCI_EXPORT sword OCIDescriptorFree(dvoid *descp, ub4 type)
{
    auto *h = static_cast<Handle *>(descp);
    if (!h || h->marker != kMarker || h->type != type)
        return OCI_INVALID_HANDLE;
    if (type == OCI_DTYPE_PARAM)
        return OCI_SUCCESS;  // parameters belong to their statement or describe handle
    delete h;
    return OCI_SUCCESS;
}

// Records are numbered from 1, and reading doesn't remove them. A caller can count up until
// OCI_NO_DATA.
OCI_EXPORT sword OCIErrorGet(dvoid *hndlp, ub4 recordno, OraText *, sb4 *errcodep, OraText *bufp, ub4 bufsiz, ub4 type)
{
    // No errors are recorded on environments, so the answer for a valid one is always that there
    // is none.
    if (type == OCI_HTYPE_ENV) {
        OCI_HANDLE(OCIEnv, env, hndlp, OCI_HTYPE_ENV);
        (void)env;
        return OCI_NO_DATA;
    }
    OCI_HANDLE(OCIError, error, hndlp, OCI_HTYPE_ERROR);
    if (recordno < 1 || recordno > error->records.size())
        return OCI_NO_DATA;
    const OraError &e = error->records[recordno - 1];
    if (errcodep)
        *errcodep = e.code;
    if (bufp && bufsiz > 0) {
        // One byte is kept for the terminator: with bufsiz 10, a text of 20 bytes is cut to 9 and
        // a zero. The cut is by bytes.
        const size_t n = std::min<size_t>(e.text.size(), bufsiz - 1);
        std::memcpy(bufp, e.text.data(), n);
        bufp[n] = 0;
    }
    return OCI_SUCCESS;
}
