/*
 * The statement of the client's that is running, as the client wrote it: where one message held
 * several, only this one's text (current_query() gives the whole message). NULL while a statement
 * that a rule made runs in its place or beside it, of which the server keeps no text of its own,
 * and while no statement of the client's runs (a trigger deferred to the commit). What a function
 * or a trigger runs is not told apart here: the caller asks the call stack (db/30_business_superuser.sql).
 */
#include "postgres.h"

#include "fmgr.h"
#include "nodes/plannodes.h"
#include "tcop/pquery.h"
#include "utils/builtins.h"

PG_FUNCTION_INFO_V1(client_statement);
Datum client_statement(PG_FUNCTION_ARGS)
{
    const Portal portal = ActivePortal;
    const PlannedStmt *statement;
    size_t size;

    /* A rule adds statements to the client's, or takes its place with ones of its own that have
     * no place in the text. */
    if (!portal || !portal->sourceText || list_length(portal->stmts) != 1 || !IsA(linitial(portal->stmts), PlannedStmt))
        PG_RETURN_NULL();
    statement = linitial_node(PlannedStmt, portal->stmts);
    size = strlen(portal->sourceText);
    if (statement->stmt_location < 0 || (size_t)statement->stmt_location > size)
        PG_RETURN_NULL();
    size -= statement->stmt_location;
    if (statement->stmt_len > 0 && (size_t)statement->stmt_len < size)
        size = statement->stmt_len;
    PG_RETURN_TEXT_P(cstring_to_text_with_len(portal->sourceText + statement->stmt_location, (int)size));
}
