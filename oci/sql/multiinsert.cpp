// INSERT ALL and INSERT FIRST, which store the rows of one query into several tables:
//   insert all into t1 (a) values (x) into t2 select x, y from s
//   insert first when x > 1 then into t1 values (x) else into t2 select x, y from s
// A row goes into every INTO (ALL), into those of each WHEN that holds for it (ALL with WHEN), or
// into those of the first WHEN that holds (FIRST); into ELSE's where none holds. PostgreSQL has
// one target to an INSERT, and several in one statement in a WITH, whose parts all read one
// snapshot: no INTO sees the rows of another, and the query runs once, for all of them.
//   WITH ora_rows AS MATERIALIZED (select x, y from s),
//        ora_into1 AS (INSERT INTO t1 (a) SELECT x FROM ora_rows RETURNING 1),
//        ora_into2 AS (INSERT INTO t2 SELECT ora_rows.* FROM ora_rows RETURNING 1)
//   SELECT FROM ora_into1 UNION ALL SELECT FROM ora_into2
// The statement's rows, one for each row stored, are what the client counts as its rows. An INTO
// without a column list stores by position (sql/fill.cpp), as a single INSERT does.

#include "oci/sql/rules.h"

#include <string>
#include <vector>

namespace ocisql {

namespace {

struct Into {
    Nodes table;    // its name, with its schema's
    Nodes columns;  // its column list in parentheses, or nothing
    Nodes values;   // VALUES' list without its parentheses, or nothing: the query's columns
    int when = -1;  // the WHEN it belongs to, in order; -1 for none, elseWhen for ELSE
};
constexpr int elseWhen = -2;

struct MultiInsert {
    bool first = false;  // INSERT FIRST
    std::vector<Nodes> conditions;
    std::vector<Into> intos;
    Nodes query;
};

// A name of a sequence's value (s.NEXTVAL, s.CURRVAL) in the nodes, in groups too.
bool namesSequence(const Nodes &nodes)
{
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].group && namesSequence(nodes[i].kids))
            return true;
        const size_t before = prevSig(nodes, i);
        if ((nodes[i].isWord("NEXTVAL") || nodes[i].isWord("CURRVAL")) && before < nodes.size() &&
            nodes[before].isPunct("."))
            return true;
    }
    return false;
}

// The INTO at `i`; the node after it, or npos when it is no INTO of Oracle's.
size_t parseInto(const Nodes &stmt, size_t i, int when, std::vector<Into> &intos)
{
    Into into;
    into.when = when;
    const size_t name = nextSig(stmt, i + 1);
    const size_t end = columnRefEnd(stmt, name);
    if (end == name)
        return npos;
    into.table = range(stmt, name, end);
    size_t next = nextSig(stmt, end);
    if (next < stmt.size() && columnRefEnd(stmt, next) == next + 1 && !stmt[next].isWord("VALUES"))
        next = nextSig(stmt, next + 1);  // an alias, which nothing reads
    if (next < stmt.size() && stmt[next].group && !stmt[next].isSubquery()) {
        into.columns = {stmt[next]};
        next = nextSig(stmt, next + 1);
    }
    if (next < stmt.size() && stmt[next].isWord("VALUES")) {
        const size_t values = nextSig(stmt, next + 1);
        if (values >= stmt.size() || !stmt[values].group)
            return npos;
        into.values = stmt[values].kids;
        next = nextSig(stmt, values + 1);
    }
    intos.push_back(std::move(into));
    return next;
}

std::optional<MultiInsert> parse(const Nodes &stmt)
{
    const size_t verb = nextSig(stmt, 0), kind = nextSig(stmt, verb + 1);
    if (kind >= stmt.size() || !stmt[verb].isWord("INSERT") ||
        !(stmt[kind].isWord("ALL") || stmt[kind].isWord("FIRST")))
        return std::nullopt;
    MultiInsert m;
    m.first = stmt[kind].isWord("FIRST");
    int when = -1;
    size_t i = nextSig(stmt, kind + 1);
    while (i < stmt.size()) {
        if (stmt[i].isWord("WHEN")) {
            const size_t then = findWord(stmt, "THEN", i);
            if (then == stmt.size() || (when == -1 && !m.intos.empty()))
                return std::nullopt;
            m.conditions.push_back(trimmed(range(stmt, i + 1, then)));
            when = static_cast<int>(m.conditions.size()) - 1;
            i = nextSig(stmt, then + 1);
        } else if (stmt[i].isWord("ELSE") && !m.conditions.empty()) {
            when = elseWhen;
            i = nextSig(stmt, i + 1);
        } else if (stmt[i].isWord("INTO")) {
            i = parseInto(stmt, i, when, m.intos);
            if (i == npos)
                return std::nullopt;
        } else if (stmt[i].isWord("SELECT") || stmt[i].isWord("WITH") || stmt[i].isSubquery()) {
            m.query = range(stmt, i, stmt.size());
            break;
        } else {
            return std::nullopt;
        }
    }
    if (m.intos.empty() || m.query.empty() || (m.first && m.conditions.empty()))
        return std::nullopt;
    return m;
}

// The condition on the query's rows under which a row goes into an INTO of the WHEN `when`.
Nodes conditionOf(const MultiInsert &m, int when)
{
    Nodes out;
    const auto add = [&out](const Nodes &condition, bool holds) {
        if (!out.empty())
            append(out, snippet(" AND "));
        out.push_back(groupNode(condition));
        if (!holds)
            append(out, snippet(" IS NOT TRUE"));
    };
    const size_t earlier = when == elseWhen ? m.conditions.size() : static_cast<size_t>(when);
    if (m.first || when == elseWhen)
        for (size_t k = 0; k < earlier; ++k)
            add(m.conditions[k], false);
    if (when >= 0)
        add(m.conditions[static_cast<size_t>(when)], true);
    return out;
}

}  // namespace

void rewriteMultiTableInsert(Nodes &stmt, Translation &t)
{
    const auto m = parse(stmt);
    if (!m)
        return;
    if (namesSequence(m->query)) {
        t.refusal = oci::Ora::SequenceNotAllowed;
        return;
    }
    Nodes out = snippet("WITH ora_rows AS MATERIALIZED ");
    out.push_back(groupNode(m->query));
    Nodes tail;
    for (size_t k = 0; k < m->intos.size(); ++k) {
        const Into &into = m->intos[k];
        if (namesSequence(into.values)) {
            t.refusal = oci::Ora::Unimplemented;
            t.refused = "a sequence in a multi-table INSERT";
            return;
        }
        const std::string name = "ora_into" + std::to_string(k + 1);
        Nodes insert = snippet("INSERT INTO ");
        append(insert, into.table);
        if (!into.columns.empty()) {
            append(insert, snippet(" "));
            append(insert, into.columns);
        }
        append(insert, snippet(" SELECT "));
        append(insert, into.values.empty() ? snippet("ora_rows.*") : into.values);
        append(insert, snippet(" FROM ora_rows"));
        if (const Nodes condition = conditionOf(*m, into.when); !condition.empty()) {
            append(insert, snippet(" WHERE "));
            append(insert, condition);
        }
        append(insert, snippet(" RETURNING 1"));
        append(out, snippet(", " + name + " AS "));
        out.push_back(groupNode(insert));
        append(tail, snippet((k ? " UNION ALL SELECT FROM " : " SELECT FROM ") + name));
    }
    append(out, tail);
    stmt = std::move(out);
}

}  // namespace ocisql
