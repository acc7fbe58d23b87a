#pragma once
// What every entry point does around its work: check the handles it is given, turn an Oracle
// error (or anything unexpected) into OCI_ERROR with records on the error handle, never let an
// exception or a crash reach the caller.

#include "oci/handles.h"

#include <new>

#define OCI_EXPORT extern "C" __attribute__((visibility("default")))

namespace oci {

template <class F>
sword guarded(OCIError *error, F &&work)
{
    auto fail = [error](OraError e) {
        if (error)
            error->records = {std::move(e)};
        return OCI_ERROR;
    };
    try {
        return work();
    } catch (const OraError &e) {
        return fail(e);
    } catch (const std::bad_alloc &) {
        return fail(oraError(Ora::OutOfMemory));
    } catch (const std::exception &e) {
        return fail(oraError(Ora::InternalErrorArguments, {e.what()}));
    } catch (...) {
        return fail(oraError(Ora::InternalError));
    }
}

}  // namespace oci

// Declares `var` as the handle behind `ptr` of the given type, or returns OCI_INVALID_HANDLE.
#define OCI_HANDLE(T, var, ptr, htype)                                                                                 \
    T *var = oci::handleOf<T>((ptr), (htype));                                                                         \
    if (!var)                                                                                                          \
    return OCI_INVALID_HANDLE
