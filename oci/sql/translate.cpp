#include "oci/sql/translate.h"

#include "oci/sql/binds.h"
#include "oci/sql/kind.h"
#include "oci/sql/token.h"

namespace ocisql {

Translation translate(std::string_view oracleSql) {
    Translation t;
    Tokens tokens = tokenize(oracleSql);
    t.kind = statementKind(tokens, &t.savepoint);
    t.implicitCommit = t.kind == StatementKind::Ddl || t.kind == StatementKind::Dcl;
    numberBinds(tokens, t);
    t.statements.push_back(render(tokens));
    return t;
}

}  // namespace ocisql
