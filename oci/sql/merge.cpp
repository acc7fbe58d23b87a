// MERGE as Oracle takes it: the target's columns in UPDATE's SET and in INSERT's column list may
// be named through the target's alias or name ("update set t.v = s.v", "insert (t.id, t.v)"),
// where PostgreSQL takes a column's name alone. A column the ON condition reads is never set:
// Oracle refuses it (ORA-38104), where PostgreSQL would move the row out of what it matched.

#include "oci/sql/rules.h"

#include <algorithm>
#include <set>

namespace ocisql {

namespace {

// The target's columns a condition reads: named through the target, or alone (which, where the
// source has the name too, Oracle refuses as ambiguous).
void columnsRead(const Nodes &level, const std::vector<std::string> &target, std::set<std::string> &columns)
{
    for (size_t i = 0; i < level.size(); ++i) {
        if (level[i].group) {
            columnsRead(level[i].kids, target, columns);
            continue;
        }
        const size_t end = columnRefEnd(level, i);
        if (end == i + 1 && isLoneName(level, i) && !isReservedWord(level[i]))
            columns.insert(nameOf(level[i]));
        else if (end == i + 3 && std::find(target.begin(), target.end(), nameOf(level[i])) != target.end())
            columns.insert(nameOf(level[i + 2]));
        if (end > i)
            i = end - 1;
    }
}

// The column of each assignment of a SET list.
std::vector<std::string> assigned(const Nodes &list)
{
    std::vector<std::string> columns;
    for (const auto &item : splitCommas(list)) {
        const size_t first = nextSig(item, 0);
        if (columnRefEnd(item, first) == first + 1)
            columns.push_back(nameOf(item[first]));
    }
    return columns;
}

}  // namespace

void rewriteMerge(Nodes &stmt, Translation &t)
{
    const size_t merge = nextSig(stmt, 0);
    if (merge == stmt.size() || !stmt[merge].isWord("MERGE"))
        return;
    const size_t name = nextSig(stmt, nextSig(stmt, merge + 1) + 1);
    const auto target = targetNames(stmt, name, "USING");
    const size_t on = findWord(stmt, "ON", name), condition = nextSig(stmt, on + 1);
    if (target.empty() || condition >= stmt.size())
        return;
    std::set<std::string> read;
    columnsRead(range(stmt, condition, condition + 1), target, read);
    if (const size_t update = findWord(stmt, "UPDATE", condition); update < stmt.size()) {
        const size_t set = nextSig(stmt, update + 1);
        size_t end = set + 1;
        while (end < stmt.size() && !stmt[end].isWord("WHEN") && !stmt[end].isWord("WHERE") &&
               !stmt[end].isWord("DELETE"))
            ++end;
        if (set < stmt.size() && stmt[set].isWord("SET")) {
            const Nodes list = unqualified(range(stmt, set + 1, end), target);
            for (const auto &column : assigned(list))
                if (read.count(column)) {
                    t.refusal = oci::Ora::OnClauseColumnUpdated;
                    t.refused = "\"" + target.back() + "\".\"" + column + "\"";
                    return;
                }
            replaceRange(stmt, set + 1, end, list);
        }
    }
    if (const size_t insert = findWord(stmt, "INSERT", condition); insert < stmt.size()) {
        const size_t columns = nextSig(stmt, insert + 1);
        if (columns < stmt.size() && stmt[columns].group)
            stmt[columns].kids = unqualified(stmt[columns].kids, target);
    }
}

}  // namespace ocisql
