// Users, roles and grants. Users and roles are PostgreSQL roles named as Oracle names them
// (upper case, so quoted); the procedures in schema sys (db/04_oracle_ddl_superuser.sql) keep what
// PostgreSQL has no place for (tablespaces, creation and lock dates) and give a new user what
// it needs to connect. Names are checked here by Oracle's rules and reach PostgreSQL only as
// quoted identifiers or literals; a password never reaches it at all: the statement carries the
// verifier the client computes (a failed statement is written to the server's log).

#include "oci/sql/schema_rules.h"

#include <optional>

namespace ocisql {

namespace {

std::string literalOrNull(const std::optional<std::string> &v) { return v ? sqlLiteral(*v) : "NULL"; }
std::string boolOrNull(const std::optional<bool> &v) { return v ? (*v ? "true" : "false") : "NULL"; }

struct UserOptions {
    std::optional<std::string> password, defaultTablespace, temporaryTablespace;
    std::optional<bool> locked;
};

void parseUserOptions(Parser &p, UserOptions &o)
{
    while (!p.atEnd()) {
        if (p.take("IDENTIFIED")) {
            p.expect("BY", Ora::InvalidPassword);
            o.password = p.password();
        } else if (p.take("DEFAULT")) {
            p.expect("TABLESPACE");
            o.defaultTablespace = p.name(Ora::InvalidOption);
        } else if (p.take("TEMPORARY")) {
            p.expect("TABLESPACE");
            o.temporaryTablespace = p.name(Ora::InvalidOption);
        } else if (p.take("QUOTA")) {
            // Space quotas have no meaning here.
            if (!p.take("UNLIMITED")) {
                const Token *t = p.current();
                if (!t || !t->is(TokenKind::Number))
                    p.fail(Ora::InvalidOption);
                p.skip();
                if (p.peek("K") || p.peek("M"))
                    p.skip();
            }
            p.expect("ON");
            p.name(Ora::InvalidOption);
        } else if (p.take("PROFILE")) {
            p.name(Ora::InvalidOption);
        } else if (p.take("ACCOUNT")) {
            if (p.take("LOCK"))
                o.locked = true;
            else if (p.take("UNLOCK"))
                o.locked = false;
            else
                p.fail(Ora::InvalidOption);
        } else {
            p.fail(Ora::InvalidOption);
        }
    }
}

}  // namespace

bool translateUserStatement(Parser &p, Translation &t)
{
    if (p.peek("CREATE") && p.peek("USER", 1)) {
        p.skip(), p.skip();
        const std::string user = p.name(Ora::MissingUserOrRole);
        p.expect("IDENTIFIED", Ora::InvalidOption);
        UserOptions o;
        p.expect("BY", Ora::InvalidPassword);
        o.password = p.password();
        parseUserOptions(p, o);
        const std::string head = "CALL sys.ora_create_user(" + sqlLiteral(user) + ", ";
        t.statements = {head + ", " + literalOrNull(o.defaultTablespace) + ", " + literalOrNull(o.temporaryTablespace) +
                        ", " + boolOrNull(o.locked.value_or(false)) + ")"};
        t.password = *o.password;
        t.passwordAt = head.size();
        return true;
    }
    if (p.peek("ALTER") && p.peek("USER", 1)) {
        p.skip(), p.skip();
        const std::string user = p.name(Ora::MissingUserOrRole);
        UserOptions o;
        parseUserOptions(p, o);
        if (!o.password && !o.locked && !o.defaultTablespace && !o.temporaryTablespace)
            p.fail(Ora::InvalidOption);
        const std::string head = "CALL sys.ora_alter_user(" + sqlLiteral(user) + ", ";
        t.statements = {head + (o.password ? "" : "NULL") + ", " + boolOrNull(o.locked) + ", " +
                        literalOrNull(o.defaultTablespace) + ", " + literalOrNull(o.temporaryTablespace) + ")"};
        if (o.password) {
            t.password = *o.password;
            t.passwordAt = head.size();
        }
        return true;
    }
    if (p.peek("DROP") && p.peek("USER", 1)) {
        p.skip(), p.skip();
        const std::string user = p.name(Ora::MissingUserOrRole);
        const bool cascade = p.take("CASCADE");
        p.expectEnd();
        t.statements = {"CALL sys.ora_drop_user(" + sqlLiteral(user) + ", " + (cascade ? "true" : "false") + ")"};
        return true;
    }
    if (p.peek("CREATE") && p.peek("ROLE", 1)) {
        p.skip(), p.skip();
        const std::string role = p.name(Ora::InvalidRoleName);
        if (p.take("NOT"))
            p.expect("IDENTIFIED");
        else if (p.peek("IDENTIFIED"))
            p.fail(Ora::InvalidOption);  // password-protected roles do not exist in PostgreSQL
        p.expectEnd();
        t.statements = {"CALL sys.ora_create_role(" + sqlLiteral(role) + ")"};
        return true;
    }
    if (p.peek("ALTER") && p.peek("ROLE", 1)) {
        p.skip(), p.skip();
        const std::string role = p.name(Ora::InvalidRoleName);
        p.expect("NOT", Ora::InvalidOption);  // a role here has no password, as CREATE ROLE makes it
        p.expect("IDENTIFIED");
        p.expectEnd();
        t.statements = {"CALL sys.ora_alter_role(" + sqlLiteral(role) + ")"};
        return true;
    }
    if (p.peek("DROP") && p.peek("ROLE", 1)) {
        p.skip(), p.skip();
        const std::string role = p.name(Ora::InvalidRoleName);
        p.expectEnd();
        t.statements = {"CALL sys.ora_drop_role(" + sqlLiteral(role) + ")"};
        return true;
    }
    return false;
}

namespace {

bool isObjectPrivilege(const Token &t)
{
    for (auto p : {"SELECT", "INSERT", "UPDATE", "DELETE", "REFERENCES", "EXECUTE", "ALL"})
        if (t.isWord(p))
            return true;
    return false;
}

// A grantee's name as written in the dictionary; PUBLIC for everybody.
std::string grantee(Parser &p)
{
    if (p.take("PUBLIC"))
        return "PUBLIC";
    return p.name(Ora::MissingUserOrRole);
}

std::string granteeIdent(std::string_view name) { return name == "PUBLIC" ? std::string(name) : quoteIdent(name); }

// Roles are granted and revoked by procedures that refuse the protected ones; one call a pair.
std::vector<std::string> roleGrantCalls(bool grant, const std::vector<std::string> &roles,
                                        const std::vector<std::string> &grantees, bool adminOption)
{
    std::vector<std::string> calls;
    for (const auto &role : roles)
        for (const auto &g : grantees)
            calls.push_back(grant ? "CALL sys.ora_grant_role(" + sqlLiteral(role) + ", " + sqlLiteral(g) + ", " +
                                        (adminOption ? "true" : "false") + ")"
                                  : "CALL sys.ora_revoke_role(" + sqlLiteral(role) + ", " + sqlLiteral(g) + ")");
    return calls;
}

}  // namespace

bool translateGrant(Parser &p, Translation &t)
{
    const bool grant = p.take("GRANT");
    if (!grant && !p.take("REVOKE"))
        return false;
    // What is granted: object privileges when ON follows them, else roles.
    std::vector<std::string> items, roles;
    bool objectPrivileges = false;
    do {
        const Token *tok = p.current();
        if (!tok)
            p.fail(Ora::InvalidPrivilege);
        if (isObjectPrivilege(*tok)) {
            std::string item = upper(tok->text);
            p.skip();
            if (item == "ALL")
                p.take("PRIVILEGES");
            items.push_back(item);
            objectPrivileges = true;
        } else {
            roles.push_back(p.name(Ora::InvalidRoleName));
            items.push_back(quoteIdent(roles.back()));
        }
    } while (p.takePunct(","));

    std::string object;
    if (p.take("ON")) {
        if (!objectPrivileges)
            p.fail(Ora::InvalidPrivilege);
        for (const auto &i : items)
            if (i.front() == '"')
                p.fail(Ora::InvalidPrivilege);
        object = objectIdent(p.name(Ora::InvalidTableName));
        if (p.takePunct("."))
            object += "." + objectIdent(p.name(Ora::InvalidTableName));
    } else if (objectPrivileges) {
        p.fail(Ora::InvalidPrivilege);  // system privileges are not translated
    }
    p.expect(grant ? "TO" : "FROM", Ora::InvalidOption);
    std::vector<std::string> grantees;
    do
        grantees.push_back(grantee(p));
    while (p.takePunct(","));
    std::string option;
    if (grant && p.take("WITH")) {
        if (p.take("ADMIN") && object.empty())
            option = " WITH ADMIN OPTION";
        else if (p.take("GRANT") && !object.empty())
            option = " WITH GRANT OPTION";
        else
            p.fail(Ora::InvalidOption);
        p.expect("OPTION");
    }
    p.expectEnd();

    if (object.empty()) {
        t.statements = roleGrantCalls(grant, roles, grantees, !option.empty());
        return true;
    }
    auto join = [](const std::vector<std::string> &v, std::string (*each)(std::string_view)) {
        std::string out;
        for (const auto &s : v)
            out += (out.empty() ? "" : ", ") + each(s);
        return out;
    };
    // the rights of the roles no administrator may change are not taken away
    if (!grant)
        for (const auto &g : grantees)
            t.statements.push_back("CALL sys.ora_check_revoke(" + sqlLiteral(g) + ")");
    if (items.size() == 1 && items[0] == "EXECUTE") {
        t.statements.push_back(std::string(grant ? "GRANT " : "REVOKE ") + "EXECUTE ON ROUTINE " + object +
                               (grant ? " TO " : " FROM ") + join(grantees, granteeIdent) + option);
        return true;
    }
    // a table's, a view's or a sequence's, which only the server tells apart
    std::string call = std::string("CALL sys.") + (grant ? "ora_grant_object" : "ora_revoke_object") + "(ARRAY[" +
                       join(items, sqlLiteral) + "], " + sqlLiteral(object) + ", ARRAY[" + join(grantees, sqlLiteral) +
                       "]";
    if (grant)
        call += option.empty() ? ", false" : ", true";
    t.statements.push_back(call + ")");
    return true;
}

std::string withPasswordVerifier(const Translation &t, std::string_view verifier)
{
    std::string sql = t.statements.at(0);
    return sql.insert(t.passwordAt, sqlLiteral(verifier));
}

}  // namespace ocisql
