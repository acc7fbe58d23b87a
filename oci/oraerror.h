#pragma once
// Oracle errors: what the client reports as "ORA-nnnnn: text", and the one table that turns a
// PostgreSQL failure into Oracle's number and wording.

#include "oci/oci.h"

#include <libpq-fe.h>

#include <string>
#include <string_view>

namespace oci {

// An Oracle error on its way to the caller's error handle.
struct OraError {
    sb4 code = 0;
    std::string text;   // "ORA-nnnnn: ..."
    ub2 offset = 0;     // parse-error offset in the statement text, when known
};

// Builds "ORA-nnnnn: message".
OraError oraError(sb4 code, std::string_view message);

// Throws OraError.
[[noreturn]] void raise(sb4 code, std::string_view message);

// The Oracle error for a failed PostgreSQL result. `oracleSql` is the statement as the
// caller wrote it (it tells CREATE USER from CREATE ROLE).
OraError fromResult(const PGresult *result, std::string_view oracleSql = {});

// The Oracle error for a failed connection attempt (its libpq message).
OraError fromConnectFailure(std::string_view libpqMessage);

}  // namespace oci
