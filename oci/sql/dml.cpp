// Writes through an inline view, RETURNING ... INTO, qualified SET targets, and a DELETE
// without FROM, which Oracle takes ("delete t where ...") and PostgreSQL does not.
//
// A query that names no table for its writes sends "update (select ...) set ...": the writes go
// to the view's base table, the one whose row id the view selects (or its only table). Names in
// the statement are the view's column names: they are mapped back to the table's columns. A
// condition on a view column that is no table column (a computed or joined one) is left out,
// since the row is found by its row id anyway; writing such a column is refused as Oracle does.

#include "oci/sql/binds.h"
#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <algorithm>
#include <map>
#include <optional>

namespace ocisql {

namespace {

struct ViewShape {
    Nodes table;                              // the base table as written in the view
    std::map<std::string, Nodes> columns;     // view column -> base column
    std::map<std::string, oci::Ora> foreign;  // view columns that are no base column, with the
                                              // Oracle error for writing them
    bool star = false;                        // the view has table.* (other names pass as they are)
};

std::optional<ViewShape> analyseView(const Node &view)
{
    const Nodes &q = view.kids;
    const auto blocks = selectBlocks(q);
    if (blocks.size() != 1 || blocks[0].from == SelectBlock::none)
        return std::nullopt;
    const SelectBlock &b = blocks[0];
    const auto items = splitCommas(range(q, b.listBegin, b.listEnd));

    // FROM items: their qualifiers and texts.
    struct Source {
        Nodes table;
        std::string qualifier;
    };
    std::vector<Source> sources;
    for (const auto &piece : splitCommas(range(q, b.from + 1, b.fromEnd))) {
        const Nodes t = trimmed(piece);
        const size_t end = columnRefEnd(t, 0);
        if (end == 0)
            return std::nullopt;
        const size_t alias = nextSig(t, end);
        std::string qualifier = nameOf(t[end - 1]);
        if (alias < t.size()) {
            if (nextSig(t, alias + 1) != t.size())
                return std::nullopt;
            qualifier = nameOf(t[alias]);
        }
        sources.push_back({range(t, 0, end), qualifier});
    }
    // The base table: the one whose row id is selected, else the only one.
    std::string base = sources.size() == 1 ? sources[0].qualifier : std::string{};
    for (const auto &item : items) {
        const Nodes t = trimmed(item);
        const size_t end = columnRefEnd(t, 0);
        if (end >= 3 && end == t.size() && nameOf(t[end - 1]) == "ROWID")
            base = nameOf(t[end - 3]);
    }
    ViewShape shape;
    bool found = false;
    for (const auto &s : sources)
        if (s.qualifier == base) {
            shape.table = s.table;
            found = true;
        }
    if (!found)
        return std::nullopt;

    for (const auto &item : items) {
        const Nodes t = trimmed(item);
        if (t.empty())
            return std::nullopt;
        const size_t end = columnRefEnd(t, 0);
        // table.* (or * of a single table)
        const size_t last = t.size() - 1;
        if (t[last].isPunct("*")) {
            const bool qualified = last >= 2 && t[last - 1].isPunct(".");
            if ((qualified && nameOf(t[last - 2]) == base) || (!qualified && sources.size() == 1))
                shape.star = true;
            continue;
        }
        // Its name in the view: the alias (the last name, with or without AS), else the column's.
        size_t alias = nextSig(t, end);
        if (alias < t.size() && t[alias].isWord("AS"))
            alias = nextSig(t, alias + 1);
        const bool plainColumn = end > 0 && (alias == t.size() || alias == last);
        std::string name;
        if (end == t.size())
            name = nameOf(t[end - 1]);
        else if (t[last].is(TokenKind::QuotedName) || (t[last].is(TokenKind::Word) && !isReservedWord(t[last])))
            name = nameOf(t[last]);
        const bool ofBase =
            plainColumn && ((end >= 3 && nameOf(t[end - 3]) == base) || (end == 1 && sources.size() == 1));
        if (name.empty())
            continue;
        if (ofBase)
            shape.columns[name] = Nodes{t[end - 1]};
        else
            shape.foreign[name] = plainColumn ? oci::Ora::NotKeyPreserved : oci::Ora::VirtualColumn;
    }
    return shape;
}

enum class Use { Keep, Drop };

// Maps the bare names of `nodes` (not qualified, not calls) through the view; Drop when one is
// not a base column.
Use mapNames(Nodes &nodes, const ViewShape &v)
{
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node &n = nodes[i];
        if (n.group) {
            if (mapNames(n.kids, v) == Use::Drop)
                return Use::Drop;
            continue;
        }
        if (!isLoneName(nodes, i))
            continue;
        const std::string name = nameOf(n);
        if (v.foreign.count(name))
            return Use::Drop;
        auto it = v.columns.find(name);
        if (it != v.columns.end()) {
            nodes.erase(nodes.begin() + static_cast<long>(i));
            nodes.insert(nodes.begin() + static_cast<long>(i), it->second.begin(), it->second.end());
            i += it->second.size() - 1;
        }
    }
    return Use::Keep;
}

std::vector<Nodes> keepMapped(const std::vector<Nodes> &pieces, const ViewShape &v)
{
    std::vector<Nodes> out;
    for (Nodes p : pieces)
        if (mapNames(p, v) == Use::Keep)
            out.push_back(trimmed(p));
    return out;
}

// Oracle's refusal to write the view column an assignment or an insert column names, if any.
std::optional<oci::Ora> writeError(const Nodes &target, const ViewShape &v)
{
    const size_t i = nextSig(target, 0);
    if (i >= target.size() || !(target[i].is(TokenKind::QuotedName) || target[i].is(TokenKind::Word)))
        return std::nullopt;
    const auto it = v.foreign.find(nameOf(target[i]));
    return it == v.foreign.end() ? std::nullopt : std::optional(it->second);
}

// The index of the view group after the DML keywords, or stmt.size().
size_t viewTarget(const Nodes &stmt)
{
    size_t i = nextSig(stmt, 0);
    if (i >= stmt.size())
        return stmt.size();
    if (stmt[i].isWord("UPDATE")) {
        i = nextSig(stmt, i + 1);
    } else if (stmt[i].isWord("INSERT")) {
        i = nextSig(stmt, i + 1);
        if (i >= stmt.size() || !stmt[i].isWord("INTO"))
            return stmt.size();
        i = nextSig(stmt, i + 1);
    } else if (stmt[i].isWord("DELETE")) {
        i = nextSig(stmt, i + 1);
        if (i < stmt.size() && stmt[i].isWord("FROM"))
            i = nextSig(stmt, i + 1);
    } else {
        return stmt.size();
    }
    return i < stmt.size() && stmt[i].isSubquery() ? i : stmt.size();
}

}  // namespace

void deleteWithFrom(Nodes &stmt)
{
    const size_t del = nextSig(stmt, 0);
    const size_t target = del < stmt.size() && stmt[del].isWord("DELETE") ? nextSig(stmt, del + 1) : stmt.size();
    if (target < stmt.size() && !stmt[target].isWord("FROM"))
        replaceRange(stmt, target, target, snippet("FROM "));
}

void retargetInlineView(Nodes &stmt, Translation &t)
{
    const size_t target = viewTarget(stmt);
    if (target == stmt.size())
        return;
    const auto shape = analyseView(stmt[target]);
    if (!shape)
        return;
    const ViewShape &v = *shape;

    Nodes out = range(stmt, 0, target);
    append(out, v.table);
    const size_t ret = findWord(stmt, "RETURNING", target + 1);
    Nodes returning;
    if (ret < stmt.size()) {
        returning = range(stmt, ret, stmt.size());
        if (mapNames(returning, v) == Use::Drop)
            return;
    }
    const Nodes rest = range(stmt, target + 1, ret);
    const size_t first = nextSig(rest, 0);

    if (stmt[nextSig(stmt, 0)].isWord("INSERT")) {
        // insert into (view) (cols) values (...)
        if (first >= rest.size() || !rest[first].group)
            return;
        const size_t values = nextSig(rest, first + 1);
        const size_t list = values < rest.size() ? nextSig(rest, values + 1) : rest.size();
        if (values >= rest.size() || !rest[values].isWord("VALUES") || list >= rest.size() || !rest[list].group)
            return;
        auto cols = splitCommas(rest[first].kids);
        auto vals = splitCommas(rest[list].kids);
        if (cols.size() != vals.size())
            return;
        for (auto &c : cols) {
            if ((t.refusal = writeError(c, v)))
                return;
            mapNames(c, v);
            c = trimmed(c);
        }
        for (auto &value : vals)
            value = trimmed(value);
        append(out, snippet(" "));
        out.push_back(groupNode(joinWith(cols, ", ")));
        append(out, snippet(" VALUES "));
        out.push_back(groupNode(joinWith(vals, ", ")));
        append(out, snippet("\n"));
    } else {
        // update (view) set a = x, ... where ... / delete from (view) where ...
        const size_t set = findWord(rest, "SET");
        const size_t where = findWord(rest, "WHERE");
        append(out, snippet(" "));
        if (set < rest.size()) {
            auto items = splitCommas(range(rest, set + 1, std::min(where, rest.size())));
            for (auto &item : items) {
                if ((t.refusal = writeError(item, v)))
                    return;
                mapNames(item, v);
                item = trimmed(item);
            }
            append(out, snippet("SET "));
            append(out, joinWith(items, ", "));
            append(out, snippet("\n"));
        }
        if (where < rest.size()) {
            const auto terms = conjuncts(range(rest, where + 1, rest.size()));
            if (!terms)
                return;
            const auto kept = keepMapped(*terms, v);
            if (!kept.empty()) {
                append(out, snippet("WHERE "));
                append(out, joinWith(kept, " AND "));
                append(out, snippet("\n"));
            }
        }
    }
    append(out, returning);
    stmt = std::move(out);
}

void rewriteReturningInto(Nodes &stmt, Translation &t)
{
    const size_t ret = findWord(stmt, "RETURNING");
    if (ret == stmt.size())
        return;
    const size_t into = findWord(stmt, "INTO", ret);
    if (into == stmt.size())
        return;
    std::vector<std::string> outs;
    for (const auto &piece : splitCommas(range(stmt, into + 1, stmt.size()))) {
        const Nodes p = trimmed(piece);
        if (p.size() != 1 || !p[0].is(TokenKind::Bind))
            return;
        outs.push_back(bindName(p[0].tok.text));
    }
    bool hasAddress = false;
    for (const auto &piece : splitCommas(range(stmt, ret + 1, into))) {
        const Nodes p = trimmed(piece);
        hasAddress |= !p.empty() && columnRefEnd(p, 0) == p.size() && nameOf(p.back()) == "ROWID";
    }
    stmt.erase(stmt.begin() + static_cast<long>(into), stmt.end());
    t.outParams.insert(t.outParams.end(), outs.begin(), outs.end());
    if (hasAddress)
        return;
    // The row's address comes back after the values, unnamed in the out binds: a LOB locator
    // returned into one stands for this row.
    const Nodes address = snippet(", ora_rowid");
    stmt.insert(stmt.begin() + static_cast<long>(prevSig(stmt, stmt.size())) + 1, address.begin(), address.end());
}

std::vector<std::string> targetNames(const Nodes &stmt, size_t name, std::string_view clause)
{
    const size_t tableEnd = columnRefEnd(stmt, name);
    if (tableEnd == name)
        return {};
    std::vector<std::string> names{nameOf(stmt[tableEnd - 1])};
    const size_t alias = nextSig(stmt, tableEnd);
    if (alias < stmt.size() && !stmt[alias].isWord(clause) && columnRefEnd(stmt, alias) == alias + 1)
        names.push_back(nameOf(stmt[alias]));
    return names;
}

Nodes unqualified(const Nodes &columns, const std::vector<std::string> &qualifiers)
{
    auto items = splitCommas(columns);
    for (auto &item : items) {
        const size_t first = nextSig(item, 0);
        const size_t last = columnRefEnd(item, first);
        if (last < first + 3)
            continue;
        if (std::find(qualifiers.begin(), qualifiers.end(), nameOf(item[last - 3])) == qualifiers.end())
            continue;
        item.erase(item.begin() + static_cast<long>(first), item.begin() + static_cast<long>(last - 1));
    }
    return joinWith(items, ",");
}

// Oracle lets an assignment name its column through the table's alias or name ("update t x
// set x.a = 1"); PostgreSQL takes the column's name alone.
void unqualifySetTargets(Nodes &stmt)
{
    size_t i = nextSig(stmt, 0);
    if (i >= stmt.size() || !stmt[i].isWord("UPDATE"))
        return;
    i = nextSig(stmt, i + 1);
    const auto qualifiers = targetNames(stmt, i, "SET");
    const size_t set = findWord(stmt, "SET", i);
    if (qualifiers.empty() || set == stmt.size())
        return;
    const size_t end = std::min(findWord(stmt, "WHERE", set), findWord(stmt, "RETURNING", set));
    replaceRange(stmt, set + 1, end, unqualified(range(stmt, set + 1, end), qualifiers));
}

}  // namespace ocisql
