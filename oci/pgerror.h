#pragma once
// PostgreSQL failures in Oracle's terms: the error Oracle gives for what the server refused.

#include "oci/oraerror.h"

#include <libpq-fe.h>

#include <string_view>

namespace oci {

// The Oracle error for a failed PostgreSQL result. `oracleSql` is the statement as the
// caller wrote it (it tells CREATE USER from CREATE ROLE).
OraError fromResult(const PGresult *result, std::string_view oracleSql = {});

// The Oracle error for a failed connection attempt: its libpq message, made in verbose mode.
OraError fromConnectFailure(std::string_view libpqMessage);

}  // namespace oci
