// Oracle table DDL: physical clauses (tablespace, storage, logging, ...) have no PostgreSQL
// meaning and are left out; Oracle types map to the column types this schema uses; statements
// PostgreSQL writes differently go through procedures of schema sys (db/04_oracle_ddl_superuser.sql);
// ALTER TABLE ... MODIFY becomes PostgreSQL's ALTER COLUMN, its DEFAULT dividing as Oracle.
//
// ALTER TABLE ... DISABLE CONSTRAINT drops the constraint and keeps its definition; ENABLE
// adds it again, which checks every row as Oracle's ENABLE VALIDATE does. Oracle commits
// around both, and the key-change tool commits between moving the key and moving its
// references, so the constraint has to be really off across transactions: deferring it
// inside one transaction would not survive those commits.

#include "oci/sql/operands.h"
#include "oci/sql/rules.h"
#include "oci/sql/schema_rules.h"

#include <algorithm>

namespace ocisql {

namespace {

// Erases nodes [from, through] of the level.
void eraseThrough(Nodes &level, size_t from, size_t through)
{
    level.erase(level.begin() + static_cast<long>(from), level.begin() + static_cast<long>(through) + 1);
}

void stripPhysical(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const Node &n = level[i];
        if (!n.is(TokenKind::Word))
            continue;
        const size_t a = nextSig(level, i + 1);
        const size_t b = a < level.size() ? nextSig(level, a + 1) : level.size();
        size_t last = level.size();
        for (auto kw : {"LOGGING", "NOLOGGING", "CACHE", "NOCACHE", "NOPARALLEL", "MONITORING", "NOMONITORING",
                        "COMPRESS", "NOCOMPRESS", "NOSORT", "ENABLE", "VALIDATE", "NOVALIDATE"})
            if (n.isWord(kw))
                last = i;
        for (auto kw : {"TABLESPACE", "PCTFREE", "PCTUSED", "INITRANS", "MAXTRANS", "FREELISTS"})
            if (n.isWord(kw) && a < level.size())
                last = a;
        if (n.isWord("STORAGE") && a < level.size() && level[a].group)
            last = a;
        if (n.isWord("PARALLEL"))
            last = a < level.size() && (level[a].group || level[a].is(TokenKind::Number)) ? a : i;
        if (n.isWord("COMPUTE") && a < level.size() && level[a].isWord("STATISTICS"))
            last = a;
        if (n.isWord("FREELIST") && b < level.size())
            last = nextSig(level, b + 1) < level.size() ? nextSig(level, b + 1) : b;
        if (n.isWord("USING") && a < level.size() && level[a].isWord("INDEX") && !(b < level.size() && level[b].group))
            last = a;
        if (last == level.size())
            continue;
        eraseThrough(level, i, last);
        --i;
    }
}

}  // namespace

void mapType(Nodes &piece, size_t type)
{
    if (type >= piece.size() || !piece[type].is(TokenKind::Word))
        return;
    Node &t = piece[type];
    const size_t size = nextSig(piece, type + 1);
    const bool sized = size < piece.size() && piece[size].group;
    auto dropSize = [&] {
        if (sized)
            piece.erase(piece.begin() + static_cast<long>(size));
    };
    if (t.isWord("VARCHAR2") || t.isWord("NVARCHAR2")) {
        t.tok.text = "varchar";
        if (sized) {  // VARCHAR2(10 BYTE)
            Nodes &k = piece[size].kids;
            const size_t unit = prevSig(k, k.size());
            if (unit < k.size() && (k[unit].isWord("BYTE") || k[unit].isWord("CHAR")))
                k.erase(k.begin() + static_cast<long>(unit));
        }
    } else if (t.isWord("NUMBER")) {
        t.tok.text = "numeric";
        if (sized) {
            Nodes &k = piece[size].kids;
            const size_t star = nextSig(k, 0);
            if (star < k.size() && k[star].isPunct("*"))
                k[star] = wordNode("38");
        }
    } else if (t.isWord("INTEGER") || t.isWord("INT") || t.isWord("SMALLINT")) {
        t.tok.text = "numeric(38)";  // Oracle's are NUMBER(38), no 32 or 16 bits
    } else if (t.isWord("DATE")) {
        t.tok.text = "oracle.date";
    } else if (t.isWord("LONG")) {
        const size_t raw = nextSig(piece, type + 1);
        if (raw < piece.size() && piece[raw].isWord("RAW")) {
            piece.erase(piece.begin() + static_cast<long>(raw));
            t.tok.text = "bytea";
        } else {
            t.tok.text = "text";
        }
    } else if (t.isWord("CLOB") || t.isWord("NCLOB")) {
        t.tok.text = "clob";
    } else if (t.isWord("BLOB")) {
        t.tok.text = "blob";
    } else if (t.isWord("RAW")) {
        t.tok.text = "bytea";
        dropSize();
    } else if (t.isWord("FLOAT") || t.isWord("REAL")) {
        // Oracle's are NUMBERs of 126 and 63 bits (FLOAT(b) of b bits): doubles here, as DOUBLE
        // PRECISION is already, never PostgreSQL's REAL, a single's six digits
        t.tok.text = "float8";
        dropSize();
    }
}

namespace {

void mapColumnType(Nodes &piece)
{
    const size_t name = nextSig(piece, 0);
    mapType(piece, name < piece.size() ? nextSig(piece, name + 1) : piece.size());
}

bool isConstraintPiece(const Nodes &piece)
{
    const size_t i = nextSig(piece, 0);
    if (i >= piece.size())
        return false;
    for (auto kw : {"CONSTRAINT", "PRIMARY", "FOREIGN", "UNIQUE", "CHECK"})
        if (piece[i].isWord(kw))
            return true;
    return false;
}

// [schema.]name at `i` of the level as PostgreSQL text; `i` moves past it.
std::optional<std::string> objectName(const Nodes &level, size_t &i)
{
    auto part = [&](size_t k) -> std::optional<std::string> {
        if (k >= level.size())
            return std::nullopt;
        const Node &n = level[k];
        if (n.is(TokenKind::Word) && !isReservedWord(n))
            return objectIdent(upper(n.tok.text));
        if (n.is(TokenKind::QuotedName))
            return objectIdent(n.tok.text.substr(1, n.tok.text.size() - 2));
        return std::nullopt;
    };
    i = nextSig(level, i);
    auto first = part(i);
    if (!first)
        return std::nullopt;
    const size_t dot = nextSig(level, i + 1);
    if (dot < level.size() && level[dot].isPunct(".")) {
        auto second = part(nextSig(level, dot + 1));
        if (!second)
            return std::nullopt;
        i = nextSig(level, dot + 1) + 1;
        return *first + "." + *second;
    }
    i = i + 1;
    return first;
}

// The unquoted Oracle name of an object name given as PostgreSQL text, for the synonym registry.
std::string oracleName(const std::string &ident)
{
    const std::string inner = ident.substr(1, ident.size() - 2);
    return ident == objectIdent(upper(inner)) ? upper(inner) : inner;
}

std::string lastPart(const std::string &dotted)
{
    const size_t dot = dotted.rfind("\".\"");
    return dot == std::string::npos ? dotted : dotted.substr(dot + 2);
}

std::string call(std::string_view proc, std::initializer_list<std::string> args)
{
    std::string out = "CALL sys.";
    out += proc;
    out += "(";
    bool first = true;
    for (const auto &a : args) {
        out += (first ? "" : ", ") + a;
        first = false;
    }
    return out + ")";
}

bool at(const Nodes &level, size_t i, std::string_view kw) { return i < level.size() && level[i].isWord(kw); }

// Names, SYSDATE, divisions and concatenation in a column definition, a constraint, a default or
// an index, in the order a query's rules take them.
void rewriteDefinition(Nodes &piece)
{
    forEachLevel(piece, concatArgumentsAsText);
    forEachLevel(piece, rewriteSysdate);
    forEachLevel(piece, foldQuotedNames);
    forEachLevel(piece, rewriteDivisions);
    forEachLevel(piece, concatOperandsAsText);
    forEachLevel(piece, rewriteQuotientComparisons);
}

// Column definitions and constraints of CREATE TABLE and ALTER TABLE ... ADD. No column may take
// the name of the row address every table carries (ora_rowid), which would stand in for it
// without being one: refused as a name Oracle does not take.
Nodes definitions(const Nodes &defs)
{
    auto pieces = splitCommas(defs);
    for (auto &piece : pieces) {
        stripPhysical(piece);
        if (isConstraintPiece(piece)) {
            rewriteDefinition(piece);
            continue;
        }
        mapColumnType(piece);
        rewriteDefinition(piece);
        const size_t name = nextSig(piece, 0);  // a quoted name as the server reads it, folded above
        if (name < piece.size() && (piece[name].isWord("ORA_ROWID") || piece[name].tok.text == "\"ora_rowid\""))
            throw Refusal{Ora::InvalidColumnName};
    }
    return joinWith(pieces, ",");
}

// One column of ALTER TABLE ... MODIFY: "c [type] [DEFAULT expr] [[CONSTRAINT name] [NOT] NULL]"
// in PostgreSQL's words (which name no NOT NULL constraint).
struct ModifiedColumn {
    std::string name, type, defaultValue;  // empty when not given
    std::optional<bool> notNull;
};

// None when the piece is not of that form.
std::optional<ModifiedColumn> modifiedColumn(Nodes piece)
{
    stripPhysical(piece);
    rewriteDefinition(piece);
    const size_t name = nextSig(piece, 0);
    if (name >= piece.size() || !isName(piece[name]) || piece[name].isWord("CONSTRAINT"))
        return std::nullopt;
    ModifiedColumn c{render(Nodes{piece[name]}), {}, {}, {}};
    // [NOT] NULL at the end, not the NULL of "DEFAULT NULL"
    size_t end = piece.size();
    const size_t last = prevSig(piece, end);
    if (at(piece, last, "NULL") && !at(piece, prevSig(piece, last), "DEFAULT")) {
        c.notNull = at(piece, prevSig(piece, last), "NOT");
        end = *c.notNull ? prevSig(piece, last) : last;
        if (const size_t constraint = prevSig(piece, prevSig(piece, end)); at(piece, constraint, "CONSTRAINT"))
            end = constraint;
    }
    const size_t defaultAt = findWord(piece, "DEFAULT", name + 1);
    if (hasSignificant(range(piece, name + 1, std::min(defaultAt, end)))) {
        Nodes typed = range(piece, name, std::min(defaultAt, end));
        mapColumnType(typed);
        c.type = render(trimmed(range(typed, 1, typed.size())));
    }
    if (defaultAt < end) {
        const Nodes value = trimmed(range(piece, defaultAt + 1, end));
        if (value.empty())
            return std::nullopt;
        c.defaultValue = render(value.size() == 1 && value[0].group ? value : Nodes{groupNode(value)});
    }
    if (c.type.empty() && c.defaultValue.empty() && !c.notNull)
        return std::nullopt;
    return c;
}

// ALTER TABLE t MODIFY (c ..., d ...), or MODIFY c ...: one ALTER TABLE of their actions, after
// the checks that refuse, as Oracle does, a new type that the column's values would not keep, or
// NULL / NOT NULL that the column has already (sys.ora_check_modify): PostgreSQL would round, cut
// or rewrite the values, or refuse with another error, or accept.
bool modifyColumns(const Nodes &stmt, size_t verb, const std::string &table, Translation &t)
{
    const size_t a = nextSig(stmt, verb + 1);
    Nodes columns = range(stmt, verb + 1, stmt.size());
    if (a < stmt.size() && stmt[a].group && nextSig(stmt, a + 1) == stmt.size())
        columns = stmt[a].kids;
    std::vector<std::string> checks;
    std::string alter;
    auto add = [&](const std::string &action) {
        alter += (alter.empty() ? "ALTER TABLE " + table + " " : ", ") + action;
    };
    for (const auto &piece : splitCommas(columns)) {
        const auto c = modifiedColumn(piece);
        if (!c)
            return false;
        const std::string column = "ALTER COLUMN " + c->name;
        if (!c->type.empty())
            add(column + " TYPE " + c->type);
        if (!c->defaultValue.empty())
            add(column + " SET DEFAULT " + c->defaultValue);
        if (c->notNull)
            add(column + (*c->notNull ? " SET NOT NULL" : " DROP NOT NULL"));
        if (!c->type.empty() || c->notNull)
            checks.push_back(call("ora_check_modify", {sqlLiteral(table), sqlLiteral(c->name),
                                                       c->type.empty() ? "NULL" : sqlLiteral(c->type),
                                                       !c->notNull   ? "NULL"
                                                       : *c->notNull ? "true"
                                                                     : "false"}));
    }
    t.statements = checks;
    t.statements.push_back(alter);
    return true;
}

bool createTable(Nodes &stmt, size_t i, Translation &t)
{
    const auto table = objectName(stmt, i);
    const size_t defs = nextSig(stmt, i);
    if (!table || defs >= stmt.size() || !stmt[defs].group)
        return false;
    Nodes rest = range(stmt, defs + 1, stmt.size());
    stripPhysical(rest);
    if (hasSignificant(rest))
        return false;
    t.statements = {"CREATE TABLE " + *table + " (" + render(definitions(stmt[defs].kids)) + ")"};
    return true;
}

// One column of an index, "expr [ASC|DESC]": PostgreSQL takes an expression other than a name
// only in parentheses of its own (a call also bare).
Nodes indexColumn(Nodes column)
{
    rewriteDefinition(column);
    column = trimmed(column);
    size_t end = column.size();
    if (const size_t order = prevSig(column, end); at(column, order, "ASC") || at(column, order, "DESC"))
        end = order;
    const size_t last = prevSig(column, end);
    if (last == 0 || last >= column.size())  // one node, or none
        return column;
    Nodes out{groupNode(range(column, 0, last + 1))};
    append(out, range(column, last + 1, column.size()));
    return out;
}

bool createIndex(Nodes &stmt, size_t i, bool unique, Translation &t)
{
    auto index = objectName(stmt, i);
    if (!index || !at(stmt, nextSig(stmt, i), "ON"))
        return false;
    i = nextSig(stmt, i) + 1;
    const auto table = objectName(stmt, i);
    const size_t cols = nextSig(stmt, i);
    if (!table || cols >= stmt.size() || !stmt[cols].group)
        return false;
    Nodes rest = range(stmt, cols + 1, stmt.size());
    stripPhysical(rest);
    if (hasSignificant(rest))
        return false;
    auto columns = splitCommas(stmt[cols].kids);
    for (auto &column : columns)
        column = indexColumn(column);
    // PostgreSQL keeps an index in its table's schema and takes no schema in its name.
    t.statements = {std::string(unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + lastPart(*index) + " ON " +
                    *table + " (" + render(joinWith(columns, ", ")) + ")"};
    return true;
}

bool alterTable(Nodes &stmt, size_t i, Translation &t)
{
    const auto table = objectName(stmt, i);
    if (!table)
        return false;
    const size_t verb = nextSig(stmt, i);
    const size_t a = verb < stmt.size() ? nextSig(stmt, verb + 1) : stmt.size();
    const size_t b = a < stmt.size() ? nextSig(stmt, a + 1) : stmt.size();
    const size_t c = b < stmt.size() ? nextSig(stmt, b + 1) : stmt.size();
    const std::string tableLiteral = sqlLiteral(*table);

    if ((at(stmt, verb, "DISABLE") || at(stmt, verb, "ENABLE")) && at(stmt, a, "CONSTRAINT")) {
        size_t k = a + 1;
        const auto constraint = objectName(stmt, k);
        if (!constraint || hasSignificant(range(stmt, k, stmt.size())))
            return false;
        t.statements = {call(at(stmt, verb, "DISABLE") ? "ora_disable_constraint" : "ora_enable_constraint",
                             {tableLiteral, sqlLiteral(*constraint)})};
        return true;
    }
    if (at(stmt, verb, "DROP") && at(stmt, a, "PRIMARY") && at(stmt, b, "KEY")) {
        const bool cascade = at(stmt, c, "CASCADE");
        if (nextSig(stmt, (cascade ? c : b) + 1) != stmt.size())
            return false;
        t.statements = {call("ora_drop_primary_key", {tableLiteral, cascade ? "true" : "false"})};
        return true;
    }
    if (at(stmt, verb, "MODIFY") && !at(stmt, a, "CONSTRAINT") && !at(stmt, a, "PRIMARY") && !at(stmt, a, "UNIQUE"))
        return modifyColumns(stmt, verb, *table, t);
    if (!at(stmt, verb, "ADD"))
        return false;
    Nodes defs;
    if (a < stmt.size() && stmt[a].group) {
        Nodes rest = range(stmt, a + 1, stmt.size());
        stripPhysical(rest);
        if (hasSignificant(rest))
            return false;
        defs = stmt[a].kids;
    } else {
        defs = range(stmt, verb + 1, stmt.size());
    }
    std::vector<std::string> columns;
    t.statements.clear();
    for (const auto &piece : splitCommas(definitions(defs))) {
        const Nodes p = trimmed(piece);
        if (!isConstraintPiece(p)) {
            columns.push_back("ADD COLUMN " + render(p));
            continue;
        }
        // CONSTRAINT name PRIMARY KEY|UNIQUE (cols): may take over an index of that name.
        size_t k = nextSig(p, 0);
        std::optional<std::string> name;
        if (at(p, k, "CONSTRAINT")) {
            ++k;
            name = objectName(p, k);
            k = nextSig(p, k);
        }
        const bool primary = at(p, k, "PRIMARY") && at(p, nextSig(p, k + 1), "KEY");
        const bool unique = at(p, k, "UNIQUE");
        if (name && (primary || unique)) {
            const size_t cols = nextSig(p, primary ? nextSig(p, k + 1) + 1 : k + 1);
            if (cols < p.size() && p[cols].group && nextSig(p, cols + 1) == p.size()) {
                t.statements.push_back(
                    call("ora_add_key", {tableLiteral, sqlLiteral(*name), primary ? "'PRIMARY KEY'" : "'UNIQUE'",
                                         sqlLiteral(render(trimmed(p[cols].kids)))}));
                continue;
            }
        }
        t.statements.push_back("ALTER TABLE " + *table + " ADD " + render(p));
    }
    if (!columns.empty()) {
        std::string alter = "ALTER TABLE " + *table;
        for (size_t k = 0; k < columns.size(); ++k)
            alter += (k ? ", " : " ") + columns[k];
        t.statements.insert(t.statements.begin(), alter);
    }
    return true;
}

// Whether the number literal's digits are beyond a bigint, which a sequence's values are here.
bool beyondBigint(const std::string &digits, bool negative)
{
    const size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string significant = digits.substr(first);
    const std::string most = negative ? "9223372036854775808" : "9223372036854775807";
    return significant.find_first_not_of("0123456789") == std::string::npos &&
           (significant.size() > most.size() || (significant.size() == most.size() && significant > most));
}

// CREATE SEQUENCE with Oracle's options as PostgreSQL writes them: NOCYCLE, NOMAXVALUE and
// NOMINVALUE in two words, no NOCACHE (one value at a time is PostgreSQL's default), no ORDER
// or NOORDER (one server hands the values out in order); a MAXVALUE or MINVALUE beyond a bigint
// (Oracle's default is 28 nines) is the bigint's limit.
bool createSequence(const Nodes &stmt, size_t i, Translation &t)
{
    const auto name = objectName(stmt, i);
    if (!name)
        return false;
    Nodes out = snippet("CREATE SEQUENCE " + *name);
    for (size_t k = i; k < stmt.size(); ++k) {
        const Node &n = stmt[k];
        if (n.isWord("NOCACHE") || n.isWord("ORDER") || n.isWord("NOORDER"))
            continue;
        if (n.isWord("NOCYCLE") || n.isWord("NOMAXVALUE") || n.isWord("NOMINVALUE")) {
            append(out, snippet("NO " + upper(n.tok.text.substr(2))));
            continue;
        }
        size_t value = nextSig(stmt, k + 1);
        const bool negative = value < stmt.size() && stmt[value].isPunct("-");
        if (negative)
            value = nextSig(stmt, value + 1);
        if ((n.isWord("MAXVALUE") || n.isWord("MINVALUE")) && value < stmt.size() &&
            stmt[value].is(TokenKind::Number) && beyondBigint(stmt[value].tok.text, negative)) {
            append(out,
                   snippet(n.isWord("MAXVALUE") ? "MAXVALUE 9223372036854775807" : "MINVALUE -9223372036854775808"));
            k = value;
            continue;
        }
        out.push_back(n);
    }
    t.statements = {render(trimmed(out))};
    return true;
}

bool synonym(Nodes &stmt, size_t i, bool create, bool isPublic, Translation &t)
{
    const auto name = objectName(stmt, i);
    if (!name)
        return false;
    std::string owner = isPublic ? "'PUBLIC'" : "NULL";
    std::string synonymName = oracleName(lastPart(*name));
    if (!isPublic && lastPart(*name) != *name)
        owner = sqlLiteral(oracleName(name->substr(0, name->size() - lastPart(*name).size() - 1)));
    if (!create) {
        if (nextSig(stmt, i) != stmt.size())
            return false;
        t.statements = {call("ora_drop_synonym", {owner, sqlLiteral(synonymName)})};
        return true;
    }
    if (!at(stmt, nextSig(stmt, i), "FOR"))
        return false;
    i = nextSig(stmt, i) + 1;
    const auto target = objectName(stmt, i);
    if (!target || nextSig(stmt, i) != stmt.size())
        return false;
    const std::string targetName = oracleName(lastPart(*target));
    const std::string targetOwner =
        lastPart(*target) == *target
            ? "NULL"
            : sqlLiteral(oracleName(target->substr(0, target->size() - lastPart(*target).size() - 1)));
    t.statements = {call("ora_create_synonym", {owner, sqlLiteral(synonymName), targetOwner, sqlLiteral(targetName)})};
    return true;
}

}  // namespace

bool translateTableStatement(const Tokens &tokens, Translation &t)
{
    auto tree = buildTree(tokens);
    if (!tree)
        return false;
    Nodes &stmt = *tree;
    // A closing semicolon is tolerated.
    const size_t lastSig = prevSig(stmt, stmt.size());
    if (lastSig < stmt.size() && stmt[lastSig].isPunct(";"))
        stmt.erase(stmt.begin() + static_cast<long>(lastSig));
    const size_t v = nextSig(stmt, 0);
    const size_t a = nextSig(stmt, v + 1);
    const size_t b = a < stmt.size() ? nextSig(stmt, a + 1) : stmt.size();
    if (at(stmt, v, "CREATE")) {
        if (at(stmt, a, "TABLE"))
            return createTable(stmt, a + 1, t);
        if (at(stmt, a, "INDEX"))
            return createIndex(stmt, a + 1, false, t);
        if (at(stmt, a, "UNIQUE") && at(stmt, b, "INDEX"))
            return createIndex(stmt, b + 1, true, t);
        if (at(stmt, a, "SYNONYM"))
            return synonym(stmt, a + 1, true, false, t);
        if (at(stmt, a, "PUBLIC") && at(stmt, b, "SYNONYM"))
            return synonym(stmt, b + 1, true, true, t);
        if (at(stmt, a, "SEQUENCE"))
            return createSequence(stmt, a + 1, t);
    }
    if (at(stmt, v, "DROP")) {
        if (at(stmt, a, "SYNONYM"))
            return synonym(stmt, a + 1, false, false, t);
        if (at(stmt, a, "PUBLIC") && at(stmt, b, "SYNONYM"))
            return synonym(stmt, b + 1, false, true, t);
        if (at(stmt, a, "TABLE")) {
            size_t i = a + 1;
            const auto table = objectName(stmt, i);
            const size_t k = nextSig(stmt, i);
            const bool cascade = at(stmt, k, "CASCADE") && at(stmt, nextSig(stmt, k + 1), "CONSTRAINTS");
            if (!table || (k != stmt.size() && (!cascade || nextSig(stmt, nextSig(stmt, k + 1) + 1) != stmt.size())))
                return false;
            t.statements = {"DROP TABLE " + *table + (cascade ? " CASCADE" : "")};
            return true;
        }
    }
    if (at(stmt, v, "ALTER") && at(stmt, a, "TABLE"))
        return alterTable(stmt, a + 1, t);
    return false;
}

}  // namespace ocisql
