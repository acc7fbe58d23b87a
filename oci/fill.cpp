#include "oci/fill.h"

#include "oci/handles.h"
#include "oci/pgtypes.h"
#include "oci/sql/parser.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace oci {

namespace {

constexpr std::string_view kAddress = "ora_rowid";

using Targets = std::vector<const InsertTable::Column *>;

// The columns an insert fills, in order: those it names, else every one but the row address. A
// name the table lacks stands as null: the server refuses it.
Targets targetColumns(const InsertTable &table, const std::vector<std::string> &named)
{
    Targets out;
    for (const auto &column : table.columns)
        if (named.empty() && column.name != kAddress)
            out.push_back(&column);
    for (const auto &name : named) {
        const auto found = std::find_if(table.columns.begin(), table.columns.end(),
                                        [&](const InsertTable::Column &c) { return c.name == name; });
        out.push_back(found == table.columns.end() ? nullptr : &*found);
    }
    return out;
}

// The query without its row addresses, its other columns under their names:
// SELECT ora_fill.c1 AS "a", ... FROM (query) ora_fill(c1, c2, ...). A text or untyped value (a
// string, a bind) for a column of no string type is cast to the column's type, as the server
// reads such a value into the column when the query stands in the INSERT itself; any other value
// meets its column as it would there.
std::string withoutAddresses(const std::string &query, const PGresult *described, const Targets &targets)
{
    std::string select, aliases;
    size_t kept = 0;
    for (int i = 0; i < PQnfields(described); ++i) {
        const std::string alias = "c" + std::to_string(i + 1);
        aliases += (i ? ", " : "") + alias;
        const std::string name = PQfname(described, i);
        if (name == kAddress)
            continue;
        const Oid type = PQftype(described, i);
        const InsertTable::Column *target = kept < targets.size() ? targets[kept] : nullptr;
        ++kept;
        std::string item = "ora_fill." + alias;
        if (target && !target->text && (type == pgtype::kText || type == pgtype::kUnknown))
            item += "::" + target->typeName;
        select += (select.empty() ? "" : ", ") + item + " AS " + ocisql::quoteIdent(name);
    }
    return "SELECT " + select + " FROM (" + query + ") ora_fill(" + aliases + ")";
}

}  // namespace

void placeFill(OCIStmt &s, Connection &c)
{
    if (!s.translation.fill || s.filledIn == c.catalogGeneration())
        return;
    const ocisql::TableFill &fill = *s.translation.fill;
    if (!s.filledIn)
        s.unfilled = s.translation.statements.front();
    s.filledIn = c.catalogGeneration();
    std::string sql = s.unfilled;
    // what goes where in the text, placed from its end so that no place moves before its turn
    std::map<size_t, std::pair<size_t, std::string>, std::greater<>> edits;
    std::vector<std::vector<const InsertTable::Column *>> targets;
    for (const auto &target : fill.targets) {
        targets.push_back(targetColumns(c.insertTable(target.table), target.columns));
        if (!target.columns.empty() || targets.back().empty())
            continue;
        std::string list = " (";
        for (size_t k = 0; k < targets.back().size(); ++k)
            list += (k ? ", " : "") + targets.back()[k]->quoted;
        edits[target.columnsAt] = {0, list + ")"};
    }
    if (fill.queryEnd > fill.queryBegin) {
        const std::string query = sql.substr(fill.queryBegin, fill.queryEnd - fill.queryBegin);
        // a parameter the server cannot type from the query is a text, as when the statement runs
        Params untyped;
        untyped.resize(s.translation.params.size());
        try {
            const auto described = c.run({Command{Command::Describe, query, &untyped}}, false, false, s.sql);
            const PGresult *r = described[0].get();
            bool addresses = false;
            for (int i = 0; i < PQnfields(r); ++i)
                addresses |= PQfname(r, i) == kAddress;
            // the values of one target meet its columns; those of several go through its VALUES
            if (addresses)
                edits[fill.queryBegin] = {query.size(),
                                          withoutAddresses(query, r, targets.size() == 1 ? targets[0] : Targets{})};
        } catch (const OraError &) {
            // the statement itself says what is wrong with its query
        }
    }
    for (const auto &[at, edit] : edits)
        sql.replace(at, edit.first, edit.second);
    s.translation.statements.front() = std::move(sql);
    s.multiRowTexts.clear();
}

}  // namespace oci
