// SELECT ... FOR UPDATE OF: Oracle names columns there, and locks the rows of their tables;
// PostgreSQL names the tables. A column qualified by its table's name or alias locks that table;
// a column alone, the one table of the FROM list. Over several tables which one holds a column
// alone only the catalog knows, so such a statement is refused.
//
// SELECT ... FOR UPDATE WAIT n waits up to n seconds for a row another transaction holds, then
// gives up (ORA-30006). PostgreSQL has no such clause: the translation carries the seconds, and
// the client library waits so long for each row lock of the cursor (lock_timeout).

#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace ocisql {

void lockTablesOfColumns(Nodes &stmt, Translation &t)
{
    const auto blocks = selectBlocks(stmt);
    if (blocks.size() != 1 || blocks[0].from == SelectBlock::none)
        return;
    const SelectBlock &b = blocks[0];
    const size_t forAt = forUpdateFrom(stmt, b.fromEnd, b.end);
    const size_t of = forAt < b.end ? nextSig(stmt, nextSig(stmt, forAt + 1) + 1) : stmt.size();
    if (of >= stmt.size() || !stmt[of].isWord("OF"))
        return;
    size_t listEnd = of + 1;
    while (listEnd < stmt.size() && !stmt[listEnd].isWord("NOWAIT") && !stmt[listEnd].isWord("WAIT") &&
           !stmt[listEnd].isWord("SKIP"))
        ++listEnd;
    const auto sources = splitCommas(range(stmt, b.from + 1, b.fromEnd));
    const auto only = sources.size() == 1 ? parseFromItem(sources[0]) : std::nullopt;
    std::vector<std::string> tables;
    for (const auto &piece : splitCommas(range(stmt, of + 1, listEnd))) {
        const Nodes column = trimmed(piece);
        const size_t end = columnRefEnd(column, 0);
        if (column.empty() || end != column.size())
            return;  // not a column: the server says what it is
        if (end < 3 && !only) {
            t.refusal = oci::Ora::Unimplemented;
            t.refused = "FOR UPDATE OF a column not qualified by its table, over several tables";
            return;
        }
        const std::string table = end >= 3 ? column[end - 3].tok.text : only->name.tok.text;
        if (std::find(tables.begin(), tables.end(), table) == tables.end())
            tables.push_back(table);
    }
    std::string list = " ";
    for (const auto &table : tables)
        list += (list.size() > 1 ? ", " : "") + table;
    replaceRange(stmt, of + 1, listEnd, snippet(list + (listEnd < stmt.size() ? " " : "")));
}

void takeLockWait(Nodes &stmt, Translation &t)
{
    const auto blocks = selectBlocks(stmt);
    if (blocks.empty())
        return;
    const SelectBlock &b = blocks.back();
    for (size_t i = forUpdateFrom(stmt, b.select, b.end); i < b.end; ++i) {
        const size_t seconds = nextSig(stmt, i + 1);
        if (!stmt[i].isWord("WAIT") || seconds >= stmt.size() || !stmt[seconds].is(TokenKind::Number) ||
            stmt[seconds].tok.text.find_first_not_of("0123456789") != std::string::npos ||
            nextSig(stmt, seconds + 1) != stmt.size())
            continue;
        t.lockWait = static_cast<unsigned>(std::min(std::strtoul(stmt[seconds].tok.text.c_str(), nullptr, 10),
                                                    static_cast<unsigned long>(INT_MAX / 1000)));
        stmt.erase(stmt.begin() + static_cast<long>(i), stmt.end());
        return;
    }
}

}  // namespace ocisql
