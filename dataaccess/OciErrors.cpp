/*
 * Turns the status of an OCI call into a C++ exception. CheckStatus sorts the status: OCI_ERROR
 * sends the error handle to raiseNativeError, which reads the diagnostic records one after
 * another, stores them through AddError and throws them together as one EOCINativeError. The other
 * statuses it lists become an EOCISystemError that carries the status. RaiseDBError and
 * RaiseDBErrorFmt are a separate way in, for the layer's own messages.
 */
#include "dataaccess/OciErrors.h"

#include "dataaccess/OciText.h"
#include "dataaccess/OciWrapper.h"
#include "platform/core/text.h"

#include <cstring>

void EOCINativeError::AddError(int code, const String &text)
{
    TOCIErrorMessage record;
    record.ErrorCode = code;
    record.MessageText = text;
    // Taken before the push, so the first record gets 0 + 1 = 1, while Errors(i) counts from 0.
    record.Index = int(FErrors.size()) + 1;
    FErrors.push_back(record);
}

namespace {

[[noreturn]] void raiseNativeError(TOCIHandle *errorHandle)
{
    EOCINativeError error("OCI_ERROR");
    const bool tracing = errorHandle && errorHandle->Tracing();
    if (tracing)
        errorHandle->Trace(tfError, "OCI_ERROR");
    void *handle = errorHandle ? errorHandle->Handle() : nullptr;
    // OCIErrorGet numbers records from 1 and gives one per call. If the first call already fails,
    // the exception leaves with no records and the bare text OCI_ERROR.
    for (ub4 record = 1;; ++record) {
        char buffer[512] = {};
        sb4 code = 0;
        const sword status = OCI().OCIErrorGet(handle, record, nullptr, &code, reinterpret_cast<OraText *>(buffer),
                                               sizeof buffer, OCI_HTYPE_ERROR);
        if (status != OCI_SUCCESS)  // OCI_NO_DATA after the last record
            break;
        // The bound keeps the length within the buffer should the text come without a terminator.
        const String text = FromOCIText(buffer, strnlen(buffer, sizeof buffer));
        error.AddError(code, text);
        if (tracing)
            errorHandle->Trace(tfError, text);
        // The message takes the first record alone; callers reach the later ones through Errors().
        if (record == 1)
            error.Message = error.Message + "\r\n" + text;
    }
    throw error;
}

}  // namespace

void CheckStatus(TOCIHandle *errorHandle, sword status)
{
    switch (status) {
    case OCI_ERROR: raiseNativeError(errorHandle);
    case OCI_SUCCESS_WITH_INFO: throw EOCISystemError(status, "OCI_SUCCESS_WITH_INFO");
    case OCI_NEED_DATA: throw EOCISystemError(status, "OCI_NEED_DATA");
    case OCI_NO_DATA: throw EOCISystemError(status, "OCI_NO_DATA");
    case OCI_INVALID_HANDLE: throw EOCISystemError(status, "OCI_INVALID_HANDLE");
    case OCI_STILL_EXECUTING: throw EOCISystemError(status, "OCI_STILL_EXECUTING");
    case OCI_CONTINUE: throw EOCISystemError(status, "OCI_CONTINUE");
    default: return;
    }
}

void RaiseDBError(const String &text, const TComponent *component)
{
    if (component && !component->Name().IsEmpty())
        throw EOCIDBError(Format("%s: %s", {component->Name(), text}));
    throw EOCIDBError(text);
}

void RaiseDBErrorFmt(const String &format, std::initializer_list<TVarRec> args, const TComponent *component)
{
    RaiseDBError(Format(format, args), component);
}
