// Statements that store rows into a table by position, read from the text written for the
// server: where an INSERT's column list goes when it has none, the columns it names, and the
// query whose `*` may bring row addresses along (see TableFill).

#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <algorithm>

namespace ocisql {

namespace {

// A name as the server keeps it: a bare word in lower case, a quoted one as written.
std::string serverName(const Node &n)
{
    if (!n.is(TokenKind::QuotedName))
        return lower(n.tok.text);
    const std::string &quoted = n.tok.text;
    std::string out;
    for (size_t i = 1; i + 1 < quoted.size(); ++i)
        if (quoted[i] != '"' || quoted[++i] == '"')  // a doubled quote stands for itself
            out += quoted[i];
    return out;
}

// Whether a select list of the query has `*` or `t.*`: a SELECT of its level, or of a query in
// parentheses that the level combines (an operand of UNION, the whole query). A product ends
// in its operand, not in `*`.
bool selectsStar(const Nodes &query)
{
    const auto blocks = selectBlocks(query);
    for (const auto &b : blocks)
        for (const auto &item : splitCommas(range(query, b.listBegin, b.listEnd))) {
            const Nodes t = trimmed(item);
            if (!t.empty() && t.back().isPunct("*"))
                return true;
        }
    for (size_t i = 0; i < query.size(); ++i) {
        const bool inBlock =
            std::any_of(blocks.begin(), blocks.end(), [&](const SelectBlock &b) { return i >= b.select && i < b.end; });
        const size_t before = prevSig(query, i);
        const bool namedQuery = before < query.size() && query[before].isWord("AS");  // WITH w AS (...)
        if (!inBlock && !namedQuery && query[i].isSubquery() && selectsStar(query[i].kids))
            return true;
    }
    return false;
}

bool isQueryStart(const Nodes &stmt, size_t i)
{
    return i < stmt.size() && (stmt[i].isWord("SELECT") || stmt[i].isWord("WITH") || stmt[i].isSubquery());
}

// Past a table's name at `i` and its schema's, spaces around the dot too; `i` when none is there.
size_t tableNameEnd(const Nodes &stmt, size_t i)
{
    size_t end = columnRefEnd(stmt, i);
    for (size_t dot = nextSig(stmt, end); end > i && dot < stmt.size() && stmt[dot].isPunct(".");
         dot = nextSig(stmt, end)) {
        const size_t part = nextSig(stmt, dot + 1);
        if (columnRefEnd(stmt, part) != part + 1)
            break;
        end = part + 1;
    }
    return end;
}

// Whether the text may store rows by position, from its tokens alone: it has a `*`, it is an
// INSERT whose target no column list follows, or a multi-table INSERT or a MERGE. Most
// statements name their columns and select no `*`, and cost no more than this look.
bool mayFillByPosition(const Tokens &text)
{
    if (std::any_of(text.begin(), text.end(), [](const Token &t) { return t.isPunct("*"); }))
        return true;
    std::vector<const Token *> words;
    for (size_t i = nextSignificant(text, 0); i < text.size() && words.size() < 3; i = nextSignificant(text, i + 1))
        words.push_back(&text[i]);
    if (!words.empty() && (words[0]->isWord("WITH") || words[0]->isWord("MERGE")))
        return true;
    if (words.size() < 3 || !words[0]->isWord("INSERT") || !words[1]->isWord("INTO"))
        return false;
    // past the target's name and its schema's
    size_t i = nextSignificant(text, static_cast<size_t>(words[2] - text.data()) + 1);
    while (i < text.size() && text[i].isPunct("."))
        i = nextSignificant(text, nextSignificant(text, i + 1) + 1);
    if (i == text.size() || !text[i].isPunct("("))
        return true;
    const size_t inside = nextSignificant(text, i + 1);
    return inside < text.size() &&
           (text[inside].isWord("SELECT") || text[inside].isWord("WITH") || text[inside].isPunct("("));
}

// Where the nodes of a level begin in the text: `base` characters are before its first.
struct Offsets {
    const Nodes &level;
    size_t base = 0;
    size_t operator()(size_t i) const { return base + render(range(level, 0, i)).size(); }
};

// The target of an INSERT whose INTO is at `into`: its name and the columns it names, or where
// they go. The node after them (the query or VALUES); level.size() for a shape the server takes
// as written (an alias, a column that is an expression).
size_t insertTarget(const Offsets &offset, size_t into, TableFill::Target &target)
{
    const Nodes &level = offset.level;
    const size_t name = nextSig(level, into + 1);
    const size_t end = tableNameEnd(level, name);
    if (end == name)
        return level.size();
    target.table = render(range(level, name, end));
    size_t next = nextSig(level, end);
    if (next < level.size() && level[next].group && !level[next].isSubquery()) {
        for (const auto &piece : splitCommas(level[next].kids)) {
            const Nodes column = trimmed(piece);
            if (column.size() != 1 || columnRefEnd(column, 0) != 1)
                return level.size();
            target.columns.push_back(serverName(column[0]));
        }
        next = nextSig(level, next + 1);
    } else {
        target.columnsAt = offset(end);
    }
    return next;
}

// The query at [query, end) of a level when it selects `*`.
void takeStarQuery(const Offsets &offset, size_t query, size_t end, TableFill &fill)
{
    const size_t last = prevSig(offset.level, end);
    if (query < offset.level.size() && selectsStar(range(offset.level, query, last + 1))) {
        fill.queryBegin = offset(query);
        fill.queryEnd = offset(last + 1);
    }
}

// WITH ora_rows AS MATERIALIZED (query), ora_into1 AS (INSERT INTO t ...), ...: a multi-table
// INSERT as the translator writes it (sql/multiinsert.cpp). False for another shape.
bool multiTableFill(const Nodes &stmt, TableFill &fill)
{
    const Offsets offset{stmt};
    for (size_t name = nextSig(stmt, nextSig(stmt, 0) + 1); name < stmt.size();) {
        size_t body = nextSig(stmt, nextSig(stmt, name + 1) + 1);  // past AS
        if (body < stmt.size() && stmt[body].isWord("MATERIALIZED"))
            body = nextSig(stmt, body + 1);
        if (body >= stmt.size() || !stmt[body].group)
            return false;
        const Offsets inner{stmt[body].kids, offset(body) + 1};
        const size_t verb = nextSig(inner.level, 0);
        if (stmt[name].isWord("ORA_ROWS")) {
            takeStarQuery(inner, verb, inner.level.size(), fill);
        } else if (verb < inner.level.size() && inner.level[verb].isWord("INSERT")) {
            TableFill::Target target;
            if (insertTarget(inner, nextSig(inner.level, verb + 1), target) == inner.level.size())
                return false;
            fill.targets.push_back(std::move(target));
        }
        const size_t comma = nextSig(stmt, body + 1);
        if (comma >= stmt.size() || !stmt[comma].isPunct(","))
            break;
        name = nextSig(stmt, comma + 1);
    }
    return true;
}

// MERGE INTO t ... WHEN NOT MATCHED THEN INSERT VALUES (...): the target's columns go after INSERT.
void mergeFill(const Nodes &stmt, TableFill &fill)
{
    const size_t name = nextSig(stmt, nextSig(stmt, nextSig(stmt, 0) + 1) + 1);
    const size_t end = tableNameEnd(stmt, name);
    const size_t insert = findWord(stmt, "INSERT", end);
    const size_t values = nextSig(stmt, insert + 1);
    if (end > name && values < stmt.size() && stmt[values].isWord("VALUES"))
        fill.targets.push_back({render(range(stmt, name, end)), {}, Offsets{stmt}(insert + 1)});
}

std::optional<TableFill> fillOf(const Nodes &stmt)
{
    const Offsets offset{stmt};
    auto word = [&](size_t i, std::string_view w) { return i < stmt.size() && stmt[i].isWord(w); };
    TableFill fill;
    const size_t verb = nextSig(stmt, 0);
    if (word(verb, "INSERT") && word(nextSig(stmt, verb + 1), "INTO")) {
        TableFill::Target target;
        const size_t next = insertTarget(offset, nextSig(stmt, verb + 1), target);
        if (isQueryStart(stmt, next))
            takeStarQuery(offset, next, findWord(stmt, "RETURNING", next), fill);
        else if (!word(next, "VALUES"))
            return std::nullopt;  // an alias, or no INSERT the server takes: as written
        fill.targets.push_back(std::move(target));
    } else if (word(verb, "CREATE") && word(nextSig(stmt, verb + 1), "TABLE")) {
        const size_t name = nextSig(stmt, nextSig(stmt, verb + 1) + 1);
        size_t next = nextSig(stmt, tableNameEnd(stmt, name));
        if (next < stmt.size() && stmt[next].group)
            next = nextSig(stmt, next + 1);  // the new columns' names
        if (!word(next, "AS") || !isQueryStart(stmt, nextSig(stmt, next + 1)))
            return std::nullopt;
        takeStarQuery(offset, nextSig(stmt, next + 1), stmt.size(), fill);
    } else if (word(verb, "WITH")) {
        if (!multiTableFill(stmt, fill))
            return std::nullopt;
    } else if (word(verb, "MERGE")) {
        mergeFill(stmt, fill);
    } else {
        return std::nullopt;
    }
    const bool byPosition = std::any_of(fill.targets.begin(), fill.targets.end(),
                                        [](const TableFill::Target &t) { return t.columns.empty(); });
    if (!byPosition && fill.queryBegin == fill.queryEnd)
        return std::nullopt;
    return fill;
}

}  // namespace

std::optional<TableFill> tableFill(const Tokens &text)
{
    if (!mayFillByPosition(text))
        return std::nullopt;
    const auto stmt = buildTree(text);
    return stmt ? fillOf(*stmt) : std::nullopt;
}

}  // namespace ocisql
