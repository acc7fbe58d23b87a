// The anonymous blocks the data-access layer generates:
//   begin PROC(:A, :B); end;                    -> CALL proc($1, $2): OUT and IN OUT arguments
//                                                  come back as the one row CALL returns, one
//                                                  column per such argument, named after it
//   begin :R := FUNC(:A); end;                  -> SELECT func($1)
//   begin select ... into :X, :Y from ...; end; -> the SELECT, its row read into :X, :Y
//   begin dbms_transaction.xxx; ... end;        -> nothing (PostgreSQL has no such modes)

#include "oci/sql/binds.h"
#include "oci/sql/query.h"
#include "oci/sql/rules.h"

namespace ocisql {

namespace {

std::vector<Nodes> splitStatements(const Nodes &body)
{
    std::vector<Nodes> out(1);
    for (const auto &n : body) {
        if (n.isPunct(";"))
            out.emplace_back();
        else
            out.back().push_back(n);
    }
    std::vector<Nodes> nonEmpty;
    for (const auto &s : out)
        if (hasSignificant(s))
            nonEmpty.push_back(trimmed(s));
    return nonEmpty;
}

// NAME, NAME.NAME or NAME.NAME.NAME followed by nothing or one argument group.
bool isCall(const Nodes &s, size_t from)
{
    const size_t end = columnRefEnd(s, from);
    if (end == from)
        return false;
    const size_t next = nextSig(s, end);
    return next == s.size() || (s[next].group && nextSig(s, next + 1) == s.size());
}

// A transaction-mode call, optionally behind an exception handler's WHEN ... THEN.
bool isTransactionModeCall(const Nodes &s)
{
    size_t i = nextSig(s, 0);
    if (i < s.size() && s[i].isWord("EXCEPTION"))
        i = nextSig(s, i + 1);
    if (i < s.size() && s[i].isWord("WHEN")) {
        i = findWord(s, "THEN", i);
        i = i < s.size() ? nextSig(s, i + 1) : s.size();
    }
    return i < s.size() && s[i].isWord("DBMS_TRANSACTION") && isCall(s, i);
}

Nodes callText(const Nodes &s, size_t from)
{
    const size_t end = columnRefEnd(s, from);
    Nodes call = range(s, from, end);
    const size_t args = nextSig(s, end);
    call.push_back(args < s.size() ? s[args] : groupNode({}));
    return call;
}

// An argument name as PostgreSQL reads it (quoted upper-case names are folded already).
std::string argumentName(const Node &n)
{
    return n.is(TokenKind::QuotedName) ? n.tok.text.substr(1, n.tok.text.size() - 2) : lower(n.tok.text);
}

}  // namespace

bool translateBlock(Nodes &stmt, Translation &t)
{
    const size_t begin = nextSig(stmt, 0);
    if (begin >= stmt.size() || !stmt[begin].isWord("BEGIN"))
        return false;
    // The block's END, followed at most by its label and a semicolon.
    size_t end = prevSig(stmt, stmt.size());
    if (end < stmt.size() && stmt[end].isPunct(";"))
        end = prevSig(stmt, end);
    if (end < stmt.size() && !stmt[end].isWord("END") && stmt[end].is(TokenKind::Word))
        end = prevSig(stmt, end);
    if (end >= stmt.size() || !stmt[end].isWord("END"))
        return false;
    const auto statements = splitStatements(range(stmt, begin + 1, end));

    bool allModes = !statements.empty();
    for (const auto &s : statements)
        allModes = allModes && isTransactionModeCall(s);
    if (allModes) {
        stmt.clear();
        return true;
    }
    if (statements.size() != 1)
        return false;
    const Nodes &s = statements[0];
    const size_t first = nextSig(s, 0);

    if (s[first].isWord("SELECT")) {
        const auto blocks = selectBlocks(s);
        if (blocks.size() != 1 || blocks[0].into == SelectBlock::none || blocks[0].from == SelectBlock::none)
            return false;
        std::vector<std::string> outs;
        for (const auto &piece : splitCommas(range(s, blocks[0].into + 1, blocks[0].from))) {
            const Nodes p = trimmed(piece);
            if (p.size() != 1 || !p[0].is(TokenKind::Bind))
                return false;
            outs.push_back(bindName(p[0].tok.text));
        }
        Nodes select = range(s, 0, blocks[0].into);
        append(select, range(s, blocks[0].from, s.size()));
        stmt = select;
        t.outParams = outs;
        return true;
    }
    if (s[first].is(TokenKind::Bind)) {
        const size_t assign = nextSig(s, first + 1);
        const size_t call = assign < s.size() ? nextSig(s, assign + 1) : s.size();
        if (assign >= s.size() || !s[assign].isPunct(":=") || call >= s.size() || !isCall(s, call))
            return false;
        Nodes select = snippet("SELECT ");
        append(select, callText(s, call));
        stmt = select;
        t.outParams = {bindName(s[first].tok.text)};
        return true;
    }
    if (!isCall(s, first))
        return false;
    Nodes call = snippet("CALL ");
    append(call, callText(s, first));
    stmt = call;
    return true;
}

void describeCall(const Nodes &stmt, Translation &t)
{
    const size_t call = nextSig(stmt, 0);
    if (call >= stmt.size() || !stmt[call].isWord("CALL"))
        return;
    const size_t name = nextSig(stmt, call + 1);
    const size_t args = name < stmt.size() ? nextSig(stmt, columnRefEnd(stmt, name)) : stmt.size();
    if (args >= stmt.size() || !stmt[args].group)
        return;
    t.procedure = render(range(stmt, name, columnRefEnd(stmt, name)));
    if (!hasSignificant(stmt[args].kids))
        return;
    for (const auto &a : splitCommas(stmt[args].kids)) {
        Nodes value = trimmed(a);
        CallArgument argument;
        const size_t arrow = value.empty() ? 0 : nextSig(value, 1);
        if (arrow < value.size() && value[arrow].isPunct("=>") &&
            (value[0].is(TokenKind::Word) || value[0].is(TokenKind::QuotedName))) {
            argument.name = argumentName(value[0]);
            value = trimmed(range(value, arrow + 1, value.size()));
        }
        if (value.size() == 1 && value[0].is(TokenKind::Bind))
            argument.bind = bindName(value[0].tok.text);
        t.arguments.push_back(std::move(argument));
    }
}

}  // namespace ocisql
