#pragma once
// Statements: prepare (translation to PostgreSQL), execute with Oracle's modes, fetch into the
// caller's define buffers, and the piecewise transfer of long values (OCI_NEED_DATA).

#include "oci/handles.h"

namespace oci {

// The session's connection behind a service context; throws ORA-01012 when none is logged on.
Connection &connectionOf(const OCISvcCtx &service);

// OCI_ATTR_STMT_TYPE.
ub2 statementType(const OCIStmt &s);

void prepareStatement(OCIStmt &s, std::string_view text);
// On a service context in non-blocking mode a query that may run apart from the session's
// connection (see Connection::mayReadAside; no FOR UPDATE) runs aside: the execution answers
// OCI_STILL_EXECUTING (ORA-03123) until it is called again after the query has run.
sword executeStatement(OCISvcCtx &service, OCIStmt &s, OCIError &error, ub4 iters, ub4 mode);
sword fetchRows(OCIStmt &s, OCIError &error, ub4 rows);
// Stops a query running aside (cancelled on the server) and forgets it.
void dropAside(OCIStmt &s);

// The translator's name of a placeholder: ":abc" -> "ABC", ':"Abc"' -> "Abc".
std::string placeholderName(std::string_view placeholder);

sword getPieceInfo(OCIStmt &s, dvoid **handle, ub4 *type, ub1 *inOut, ub4 *iteration, ub4 *index, ub1 *piece);
void setPieceInfo(oci::Handle &target, const dvoid *buffer, ub4 *length, ub1 piece, const dvoid *indicator,
                  ub2 *returnCode);

}  // namespace oci
