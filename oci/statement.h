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
sword executeStatement(OCISvcCtx &service, OCIStmt &s, OCIError &error, ub4 iters, ub4 mode);
sword fetchRows(OCIStmt &s, OCIError &error, ub4 rows);

// The translator's name of a placeholder: ":abc" -> "ABC", ':"Abc"' -> "Abc".
std::string placeholderName(std::string_view placeholder);

sword getPieceInfo(OCIStmt &s, dvoid **handle, ub4 *type, ub1 *inOut, ub4 *iteration, ub4 *index, ub1 *piece);
void setPieceInfo(oci::Handle &target, const dvoid *buffer, ub4 *length, ub1 piece, const dvoid *indicator,
                  ub2 *returnCode);

}  // namespace oci
