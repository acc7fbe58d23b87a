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

// Whether the text may store rows by position, from its tokens alone: it has a `*`, or it is an
// INSERT whose target no column list follows. Most statements name their columns and select no
// `*`, and cost no more than this look.
bool mayFillByPosition(const Tokens &text)
{
    if (std::any_of(text.begin(), text.end(), [](const Token &t) { return t.isPunct("*"); }))
        return true;
    std::vector<const Token *> words;
    for (size_t i = nextSignificant(text, 0); i < text.size() && words.size() < 3; i = nextSignificant(text, i + 1))
        words.push_back(&text[i]);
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

std::optional<TableFill> fillOf(const Nodes &stmt)
{
    auto offset = [&](size_t i) { return render(range(stmt, 0, i)).size(); };
    auto word = [&](size_t i, std::string_view w) { return i < stmt.size() && stmt[i].isWord(w); };
    TableFill fill;
    size_t query = stmt.size();
    const size_t verb = nextSig(stmt, 0);
    if (word(verb, "INSERT") && word(nextSig(stmt, verb + 1), "INTO")) {
        const size_t name = nextSig(stmt, nextSig(stmt, verb + 1) + 1);
        const size_t end = tableNameEnd(stmt, name);
        if (end == name)
            return std::nullopt;
        fill.table = render(range(stmt, name, end));
        size_t next = nextSig(stmt, end);
        if (next < stmt.size() && stmt[next].group && !stmt[next].isSubquery()) {
            for (const auto &piece : splitCommas(stmt[next].kids)) {
                const Nodes column = trimmed(piece);
                if (column.size() != 1 || columnRefEnd(column, 0) != 1)
                    return std::nullopt;
                fill.columns.push_back(serverName(column[0]));
            }
            next = nextSig(stmt, next + 1);
        } else {
            fill.columnsAt = offset(end);
        }
        if (isQueryStart(stmt, next))
            query = next;
        else if (!word(next, "VALUES"))
            return std::nullopt;  // an alias, or no INSERT the server takes: as written
    } else if (word(verb, "CREATE") && word(nextSig(stmt, verb + 1), "TABLE")) {
        const size_t name = nextSig(stmt, nextSig(stmt, verb + 1) + 1);
        size_t next = nextSig(stmt, tableNameEnd(stmt, name));
        if (next < stmt.size() && stmt[next].group)
            next = nextSig(stmt, next + 1);  // the new columns' names
        if (!word(next, "AS") || !isQueryStart(stmt, nextSig(stmt, next + 1)))
            return std::nullopt;
        query = nextSig(stmt, next + 1);
    } else {
        return std::nullopt;
    }
    if (query < stmt.size()) {
        const size_t last = prevSig(stmt, findWord(stmt, "RETURNING", query));
        if (selectsStar(range(stmt, query, last + 1))) {
            fill.queryBegin = offset(query);
            fill.queryEnd = offset(last + 1);
        }
    }
    const bool byPosition = !fill.table.empty() && fill.columns.empty();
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
