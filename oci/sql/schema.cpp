/*
 * Offers a statement to the user, grant and table rules in turn, until one takes or refuses it.
 */
#include "oci/sql/schema.h"

#include "oci/sql/schema_rules.h"

namespace ocisql {

bool translateSchemaStatement(const Tokens &tokens, Translation &t)
{
    try {
        Parser p(tokens);
        if (translateUserStatement(p, t) || translateGrant(p, t))
            return true;
        return translateTableStatement(tokens, t);
    } catch (const Refusal &r) {
        // Drops anything a rule stored before it threw, leaving only the error.
        t.statements.clear();
        t.password.clear();
        t.refusal = r.error;
        return true;
    }
}

}  // namespace ocisql
