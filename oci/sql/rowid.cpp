// ROWID and FROM-clause subqueries. Every table carries the stable row id column ora_rowid;
// a select list shows it under Oracle's name ROWID, which is also how an inline view exposes it.
// A SELECT ... FOR UPDATE brings the addresses of the rows it locks as well, unshown, so that a
// LOB locator it returns can be written through.

#include "oci/sql/query.h"
#include "oci/sql/rules.h"

namespace ocisql {

namespace {

bool isRowidPart(const Node &n)
{
    return n.isWord("ROWID") || (n.is(TokenKind::QuotedName) && n.tok.text == "\"ROWID\"");
}

// A select item that is nothing but a row id reference.
bool isBareRowid(const Nodes &piece)
{
    const Nodes t = trimmed(piece);
    return !t.empty() && columnRefEnd(t, 0) == t.size() && isRowidPart(t.back());
}

bool fromIsInlineView(const Nodes &level, const SelectBlock &b)
{
    if (b.from == SelectBlock::none)
        return false;
    const auto pieces = splitCommas(range(level, b.from + 1, b.fromEnd));
    if (pieces.size() != 1)
        return false;
    const Nodes t = trimmed(pieces[0]);
    return !t.empty() && t[0].isSubquery();
}

void renameRowids(Nodes &level, size_t b, size_t e, bool view)
{
    for (size_t i = b; i < e; ++i) {
        if (!isRowidPart(level[i]))
            continue;
        const size_t next = nextSig(level, i + 1);
        if (next < level.size() && level[next].group)
            continue;  // a function of that name
        level[i].tok = view ? Token{TokenKind::QuotedName, "\"ROWID\""} : Token{TokenKind::Word, "ora_rowid"};
    }
}

}  // namespace

void rewriteRowids(Nodes &level)
{
    const auto blocks = selectBlocks(level);
    size_t done = level.size();  // blocks are handled from the last, so indices before stay valid
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        const SelectBlock &b = *it;
        const bool view = fromIsInlineView(level, b);
        renameRowids(level, b.end, done, false);
        auto pieces = splitCommas(range(level, b.listBegin, b.listEnd));
        bool aliased = false;
        for (auto &piece : pieces) {
            if (view || !isBareRowid(piece))
                continue;
            size_t last = piece.size();
            while (last > 0 && !piece[last - 1].significant())
                --last;
            const Nodes alias = snippet(" AS \"ROWID\"");
            piece.insert(piece.begin() + static_cast<long>(last), alias.begin(), alias.end());
            aliased = true;
        }
        size_t end = b.end;
        if (aliased) {
            const Nodes list = joinWith(pieces, ",");
            const size_t oldSize = level.size();
            replaceRange(level, b.listBegin, b.listEnd, list);
            end = end + level.size() - oldSize;
        }
        // The alias just added is a quoted "ROWID" too: rename only what the text had.
        for (size_t i = b.select; i < end; ++i) {
            const bool alias = level[i].is(TokenKind::QuotedName) && level[i].tok.text == "\"ROWID\"" &&
                               prevSig(level, i) < level.size() && level[prevSig(level, i)].isWord("AS");
            if (!alias)
                renameRowids(level, i, i + 1, view);
        }
        done = b.select;
    }
    renameRowids(level, 0, done, false);
}

void aliasSubqueries(Nodes &level)
{
    const auto blocks = selectBlocks(level);
    int counter = 0;
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        if (it->from == SelectBlock::none)
            continue;
        auto pieces = splitCommas(range(level, it->from + 1, it->fromEnd));
        bool changed = false;
        for (auto &piece : pieces) {
            const Nodes t = trimmed(piece);
            if (t.size() != 1 || !t[0].isSubquery())
                continue;
            const size_t g = nextSig(piece, 0);
            const Nodes alias = snippet(" ora_sub" + std::to_string(++counter));
            piece.insert(piece.begin() + static_cast<long>(g) + 1, alias.begin(), alias.end());
            changed = true;
        }
        if (changed)
            replaceRange(level, it->from + 1, it->fromEnd, joinWith(pieces, ","));
    }
}

void addLockedRowAddresses(Nodes &stmt)
{
    const auto blocks = selectBlocks(stmt);
    if (blocks.size() != 1 || blocks[0].from == SelectBlock::none)
        return;
    const SelectBlock &b = blocks[0];
    bool locks = false;
    for (size_t i = b.fromEnd; i < b.end && !locks; ++i)
        locks =
            stmt[i].isWord("FOR") && nextSig(stmt, i + 1) < stmt.size() && stmt[nextSig(stmt, i + 1)].isWord("UPDATE");
    if (!locks)
        return;
    Nodes addresses;
    for (const auto &piece : splitCommas(range(stmt, b.from + 1, b.fromEnd))) {
        const Nodes t = trimmed(piece);
        const size_t end = columnRefEnd(t, 0);
        if (end == 0)
            return;  // a subquery or a join: no single row to name
        const size_t alias = nextSig(t, end);
        if (alias < t.size() && (columnRefEnd(t, alias) != alias + 1 || nextSig(t, alias + 1) != t.size()))
            return;
        append(addresses, snippet(", "));
        append(addresses, alias < t.size() ? Nodes{t[alias]} : range(t, 0, end));
        append(addresses, snippet(".ora_rowid"));
    }
    const size_t at = prevSig(stmt, b.listEnd) + 1;
    stmt.insert(stmt.begin() + static_cast<long>(at), addresses.begin(), addresses.end());
}

}  // namespace ocisql
