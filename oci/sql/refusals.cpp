// What the translator cannot place is refused before anything runs, with ORA-03001 naming it.
// Left to the server, such a statement would fail as a column or a table that does not exist, or
// as a syntax error in SQL that Oracle takes.

#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

namespace ocisql {

namespace {

// Oracle's functions that have no counterpart here: CONVERT takes Oracle's names of character
// sets, PostgreSQL's convert its own.
constexpr std::string_view missingFunctions[] = {
    "SOUNDEX",     "INSTRB",          "NEW_TIME",    "VSIZE",           "USERENV", "RAWTOHEX",  "HEXTORAW",
    "ROWIDTOCHAR", "NUMTOYMINTERVAL", "CHARTOROWID", "RATIO_TO_REPORT", "TO_LOB",  "BFILENAME", "CONVERT"};

// The aggregates that Oracle takes of distinct values.
constexpr std::string_view takingDistinct[] = {"AVG", "COUNT", "MAX", "MIN", "SUM", "STDDEV", "VARIANCE"};

constexpr std::string_view misplacedRownum =
    "ROWNUM other than in a select list, an ORDER BY or a query's WHERE ROWNUM <= n";

// What of one level (and the levels within it) the translator could not place; empty when
// nothing.
std::string unplaced(const Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const Node &n = level[i];
        if (n.group) {
            if (auto inner = unplaced(n.kids); !inner.empty())
                return inner;
            continue;
        }
        if (!n.is(TokenKind::Word))
            continue;
        const size_t prev = prevSig(level, i), next = nextSig(level, i + 1);
        const bool qualified = prev < level.size() && level[prev].isPunct(".");
        const bool call = next < level.size() && level[next].group;
        if (call && !qualified) {
            for (auto name : missingFunctions)
                if (n.isWord(name))
                    return std::string(name);
            if (n.isWord("TRANSLATE") && findWord(level[next].kids, "USING") < level[next].kids.size())
                return "TRANSLATE ... USING";
        }
        if (startsClause(level, i, "CONNECT", "BY") || startsClause(level, i, "START", "WITH"))
            return "CONNECT BY";
        // what rownum.cpp left: not the name a numbered select item keeps
        if (n.isWord("ROWNUM") && !qualified && !(prev < level.size() && level[prev].isWord("AS")) &&
            !(next < level.size() && level[next].isPunct(".")) && !call)
            return std::string(misplacedRownum);
    }
    return {};
}

// An aggregate of distinct values that Oracle refuses, which the rules left as written: one of a
// function that takes no DISTINCT (VAR_POP), or over a window that orders its rows (the others
// over a window became zepik_oci's).
std::optional<oci::Ora> misusedDistinct(const Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        if (level[i].group) {
            if (const auto inner = misusedDistinct(level[i].kids))
                return inner;
            continue;
        }
        const size_t prev = prevSig(level, i), args = nextSig(level, i + 1);
        if (!isAggregate(level[i]) || (prev < level.size() && level[prev].isPunct(".")) || args == level.size() ||
            !level[args].group)
            continue;
        const size_t distinct = nextSig(level[args].kids, 0);
        if (distinct == level[args].kids.size() || !level[args].kids[distinct].isWord("DISTINCT"))
            continue;
        if (!std::any_of(std::begin(takingDistinct), std::end(takingDistinct),
                         [&](std::string_view f) { return level[i].isWord(f); }))
            return oci::Ora::DistinctNotAllowed;
        const size_t over = nextSig(level, args + 1);
        if (over < level.size() && level[over].isWord("OVER"))
            return oci::Ora::OrderByNotAllowed;
    }
    return std::nullopt;
}

}  // namespace

void refuseUnplaced(const Nodes &stmt, Translation &t)
{
    const size_t first = nextSig(stmt, 0);
    std::string what =
        first < stmt.size() && startsClause(stmt, first, "ALTER", "SESSION") ? "ALTER SESSION" : unplaced(stmt);
    if (what.empty()) {
        t.refusal = misusedDistinct(stmt);
        return;
    }
    t.refusal = oci::Ora::Unimplemented;
    t.refused = std::move(what);
}

}  // namespace ocisql
