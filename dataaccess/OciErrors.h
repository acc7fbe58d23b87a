#pragma once
// The layer's error model: its own messages (EOCIDBError), Oracle errors with all their
// records (EOCINativeError) and unexpected OCI statuses (EOCISystemError).

#include "oci/oci.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

#include <initializer_list>
#include <vector>

class TComponent;
class TOCIHandle;

class EOCIErrorBase : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

class EOCIDBError : public EOCIErrorBase {
public:
    using EOCIErrorBase::EOCIErrorBase;
};

// One record of an Oracle error.
class TOCIErrorMessage {
public:
    int ErrorCode = 0;   // the Oracle error number, 1017 for ORA-01017
    String MessageText;  // as the client gives it, beginning with its ORA- code
    int Index = 0;       // 1-based record number
};

class EOCINativeError : public EOCIErrorBase {
public:
    using EOCIErrorBase::EOCIErrorBase;

    int ErrorCount() const { return int(FErrors.size()); }
    const TOCIErrorMessage &Errors(int i) const { return FErrors.at(size_t(i)); }
    void AddError(int code, const String &text);

    // Offset of the parse error in the failed statement's text (8.1 clients), else 0.
    int ErrorOffset = 0;

private:
    std::vector<TOCIErrorMessage> FErrors;
};

class EOCISystemError : public EOCIErrorBase {
public:
    EOCISystemError(sword status, const String &message) : EOCIErrorBase(message), Status(status) {}
    sword Status;
};

// Turns an OCI status into the exception the status table gives; OCI_SUCCESS and any status
// not in the table pass. OCI_ERROR reads the records of `errorHandle`.
void CheckStatus(TOCIHandle *errorHandle, sword status);

// Raises EOCIDBError with "<component name>: <text>", or the text alone when the component
// is null or has no name.
[[noreturn]] void RaiseDBError(const String &text, const TComponent *component = nullptr);
[[noreturn]] void RaiseDBErrorFmt(const String &format, std::initializer_list<TVarRec> args,
                                  const TComponent *component = nullptr);
