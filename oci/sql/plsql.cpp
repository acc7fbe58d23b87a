// The anonymous blocks the data-access layer generates:
//   begin PROC(:A, :B); end;                    -> CALL proc($1, $2): OUT and IN OUT arguments
//                                                  come back as the one row CALL returns, one
//                                                  column per such argument, named after it
//   begin :R := FUNC(:A); end;                  -> SELECT func($1)
//   begin select ... into :X, :Y from ...; end; -> the SELECT, its row read into :X, :Y
//   begin dbms_transaction.xxx; ... end;        -> nothing (PostgreSQL has no such modes)
//   declare v0 boolean; begin                   -> CALL proc((CASE WHEN CAST($1 AS numeric) IS
//   if :A is null then v0 := null;                 NULL THEN NULL ELSE (CAST($1 AS numeric) = 1)
//   else v0 := (:A = 1); end if;                   END)): a BOOLEAN variable is set from binds
//   PROC(v0);                                      before the call, so its value goes into the
//   if v0 is null then :A := null; elsif v0        call in its place; one the call sets is told
//   then :A := 1; else :A := 0; end if; end;       back into a bind as one of two values
//                                                  (booleanOuts)

#include "oci/sql/binds.h"
#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <map>
#include <optional>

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

// ---- blocks with BOOLEAN variables ---------------------------------------------------------------

// A statement that sets one bind or variable: `target := value`, or an IF each of whose branches
// is such an assignment to the same target.
struct Assignment {
    std::string target;  // a bind's name, or a variable's in upper case
    bool toBind = false;
    struct Branch {
        Nodes condition;  // none: ELSE, or the plain assignment
        Nodes value;
    };
    std::vector<Branch> branches;
};

// `target := value` of the piece from `from` on; false when it is none.
bool assignmentOf(const Nodes &s, size_t from, Assignment &a, Assignment::Branch &branch)
{
    const size_t target = nextSig(s, from);
    const size_t op = target < s.size() ? nextSig(s, target + 1) : s.size();
    if (op >= s.size() || !s[op].isPunct(":=") || !(s[target].is(TokenKind::Bind) || s[target].is(TokenKind::Word)))
        return false;
    const bool toBind = s[target].is(TokenKind::Bind);
    const std::string name = toBind ? bindName(s[target].tok.text) : upper(s[target].tok.text);
    if (!a.target.empty() && (a.target != name || a.toBind != toBind))
        return false;
    a.target = name;
    a.toBind = toBind;
    branch.value = trimmed(range(s, op + 1, s.size()));
    return hasSignificant(branch.value);
}

// The statement made of `pieces` (an IF runs over the pieces of its branches up to END IF).
std::optional<Assignment> statementOf(const std::vector<Nodes> &pieces)
{
    Assignment a;
    Assignment::Branch branch;
    const Nodes &first = pieces.front();
    if (!first[nextSig(first, 0)].isWord("IF")) {
        if (pieces.size() != 1 || !assignmentOf(first, 0, a, branch))
            return std::nullopt;
        a.branches.push_back(std::move(branch));
        return a;
    }
    for (size_t p = 0; p + 1 < pieces.size(); ++p) {
        const Nodes &piece = pieces[p];
        const size_t word = nextSig(piece, 0);
        size_t body = word + 1;
        branch = {};
        if (p > 0 && piece[word].isWord("ELSE")) {
            if (p + 2 != pieces.size())
                return std::nullopt;
        } else if ((p == 0 && piece[word].isWord("IF")) || (p > 0 && piece[word].isWord("ELSIF"))) {
            const size_t then = findWord(piece, "THEN", body);
            if (then >= piece.size())
                return std::nullopt;
            branch.condition = trimmed(range(piece, body, then));
            body = then + 1;
        } else {
            return std::nullopt;
        }
        if (!assignmentOf(piece, body, a, branch))
            return std::nullopt;
        a.branches.push_back(std::move(branch));
    }
    const Nodes &last = pieces.back();
    const size_t end = nextSig(last, 0), ifWord = nextSig(last, end + 1);
    if (!last[end].isWord("END") || ifWord >= last.size() || !last[ifWord].isWord("IF") ||
        nextSig(last, ifWord + 1) != last.size())
        return std::nullopt;
    return a;
}

// The block's statements, each as its pieces between semicolons.
std::optional<std::vector<std::vector<Nodes>>> blockStatements(const Nodes &body)
{
    std::vector<std::vector<Nodes>> statements;
    bool inIf = false;
    for (auto &piece : splitStatements(body)) {
        const size_t first = nextSig(piece, 0);
        const bool startsIf = piece[first].isWord("IF");
        if (startsIf && inIf)
            return std::nullopt;  // the blocks here never nest them
        const bool endsIf = piece[first].isWord("END") && nextSig(piece, first + 1) < piece.size() &&
                            piece[nextSig(piece, first + 1)].isWord("IF");
        if (!inIf)
            statements.emplace_back();
        statements.back().push_back(std::move(piece));
        inIf = (inIf || startsIf) && !endsIf;
    }
    if (inIf)
        return std::nullopt;
    return statements;
}

bool isLone(const Nodes &nodes, TokenKind kind)
{
    const size_t i = nextSig(nodes, 0);
    return i < nodes.size() && nodes[i].is(kind) && nextSig(nodes, i + 1) == nodes.size();
}

// The binds of a variable's value, each cast to the type of what it is compared with (a number
// or a text), or to text when it is only tested for NULL. A CALL's arguments keep the type a
// placeholder had where it first occurs, and `$1 IS NULL` gives it none.
void typeBinds(Nodes &value)
{
    std::map<std::string, std::string> types;
    forEachLevel(value, [&](Nodes &level) {
        for (size_t i = 0; i < level.size(); ++i) {
            if (!isComparison(level[i]))
                continue;
            const size_t left = prevSig(level, i), right = nextSig(level, i + 1);
            size_t literal = left < level.size() && level[left].is(TokenKind::Bind) ? right : left;
            const size_t bind = literal == right ? left : right;
            if (literal < level.size() && level[literal].isPunct("-") && literal == right)
                literal = nextSig(level, literal + 1);
            if (bind < level.size() && level[bind].is(TokenKind::Bind) && literal < level.size() &&
                (level[literal].is(TokenKind::Number) || level[literal].is(TokenKind::String)))
                types[bindName(level[bind].tok.text)] = level[literal].is(TokenKind::Number) ? "numeric" : "text";
        }
    });
    forEachLevel(value, [&](Nodes &level) {
        for (size_t i = 0; i < level.size(); ++i) {
            if (!level[i].is(TokenKind::Bind))
                continue;
            const auto type = types.find(bindName(level[i].tok.text));
            const Nodes cast = castTo({level[i]}, type == types.end() ? "text" : type->second);
            replaceRange(level, i, i + 1, cast);
            i += cast.size() - 1;
        }
    });
}

// The value a variable has when the call begins: its assignment before it as one expression.
Nodes valueOf(const Assignment &a)
{
    Nodes value;
    if (a.branches.size() == 1 && a.branches[0].condition.empty()) {
        value = a.branches[0].value;
    } else {
        value = snippet("CASE");
        for (const auto &b : a.branches) {
            append(value, snippet(b.condition.empty() ? " ELSE " : " WHEN "));
            if (!b.condition.empty()) {
                append(value, b.condition);
                append(value, snippet(" THEN "));
            }
            append(value, b.value);
        }
        append(value, snippet(" END"));
    }
    typeBinds(value);
    return {groupNode(std::move(value))};
}

std::optional<Literal> literalOf(const Nodes &value)
{
    Nodes v = trimmed(value);
    Literal l;
    const bool negative = !v.empty() && v[0].isPunct("-");
    if (negative)
        v = trimmed(range(v, 1, v.size()));
    if (isLone(v, TokenKind::Number)) {
        l.null = false;
        l.value = (negative ? "-" : "") + v[nextSig(v, 0)].tok.text;
    } else if (negative) {
        return std::nullopt;
    } else if (isLone(v, TokenKind::String)) {
        const std::string &quoted = v[nextSig(v, 0)].tok.text;
        for (size_t i = 1; i + 1 < quoted.size(); ++i) {
            l.value += quoted[i];
            i += quoted[i] == '\'';  // a quote is written twice
        }
        l.null = l.value.empty();  // '' is NULL
        l.text = true;
    } else if (!(v.size() == 1 && v[0].isWord("NULL"))) {
        return std::nullopt;
    }
    return l;
}

// The significant words of a piece, in upper case.
std::vector<std::string> wordsOf(const Nodes &nodes)
{
    std::vector<std::string> words;
    for (const auto &n : nodes)
        if (n.significant())
            words.push_back(n.group ? "(" : upper(n.tok.text));
    return words;
}

// What a bind is told after the call, by a BOOLEAN variable: `if v is null then :B := null;
// elsif v then :B := <true>; else :B := <false>; end if;`. Returns the variable; empty when the
// statement is not of that form.
std::string booleanOutOf(const Assignment &a, BooleanOut &out)
{
    if (a.branches.size() != 3 || !a.branches[2].condition.empty())
        return {};
    const auto variable = wordsOf(a.branches[1].condition);
    const auto null = literalOf(a.branches[0].value), whenTrue = literalOf(a.branches[1].value),
               whenFalse = literalOf(a.branches[2].value);
    if (variable.size() != 1 ||
        wordsOf(a.branches[0].condition) != std::vector<std::string>{variable[0], "IS", "NULL"} || !null ||
        !null->null || !whenTrue || !whenFalse)
        return {};
    out.whenTrue = *whenTrue;
    out.whenFalse = *whenFalse;
    return variable[0];
}

// `declare v0 boolean; ... begin ... end;`: what the statements before the call set the
// variables to goes into the call in their place; those after it say which bind each variable
// the call sets is told into, and as what.
bool translateDeclaredBlock(Nodes &stmt, size_t declare, Translation &t, ArgumentBinds &argumentBinds)
{
    const size_t begin = findWord(stmt, "BEGIN", declare + 1);
    size_t end = prevSig(stmt, stmt.size());
    if (end < stmt.size() && stmt[end].isPunct(";"))
        end = prevSig(stmt, end);
    if (begin >= stmt.size() || end >= stmt.size() || end <= begin || !stmt[end].isWord("END"))
        return false;
    std::map<std::string, std::optional<Nodes>> variables;  // their values once set
    for (const auto &d : splitStatements(range(stmt, declare + 1, begin))) {
        const size_t name = nextSig(d, 0), type = nextSig(d, name + 1);
        if (!d[name].is(TokenKind::Word) || type >= d.size() || !d[type].isWord("BOOLEAN") ||
            nextSig(d, type + 1) != d.size())
            return false;
        variables[upper(d[name].tok.text)];
    }
    const auto statements = blockStatements(range(stmt, begin + 1, end));
    if (!statements)
        return false;
    Nodes call;
    std::string result;                       // the variable the call's result goes into
    std::map<std::string, std::string> told;  // variable -> bind
    std::map<std::string, BooleanOut> booleanOuts;
    for (const auto &pieces : *statements) {
        const Nodes &s = pieces.front();
        if (call.empty() && pieces.size() == 1 && isCall(s, nextSig(s, 0))) {
            call = callText(s, nextSig(s, 0));
            continue;
        }
        const auto a = statementOf(pieces);
        if (!a || a->toBind != !call.empty())
            return false;  // variables are set before the call, binds after it
        if (a->toBind) {
            BooleanOut out;
            const std::string variable = booleanOutOf(*a, out);
            if (!variables.count(variable) || told.count(variable))
                return false;
            told[variable] = a->target;
            booleanOuts[a->target] = out;
            continue;
        }
        auto variable = variables.find(a->target);
        if (variable == variables.end() || variable->second)
            return false;
        const Nodes &value = a->branches[0].value;
        if (a->branches[0].condition.empty() && isCall(value, nextSig(value, 0))) {
            call = callText(value, nextSig(value, 0));
            result = a->target;
        } else {
            variable->second = valueOf(*a);
        }
    }
    if (call.empty() || (!result.empty() && !told.count(result)))
        return false;

    auto arguments = splitCommas(call.back().kids);
    for (size_t i = 0; i < arguments.size(); ++i) {
        Nodes &argument = arguments[i];
        const size_t first = nextSig(argument, 0), arrow = nextSig(argument, first + 1);
        const size_t from = arrow < argument.size() && argument[arrow].isPunct("=>") ? arrow + 1 : 0;
        if (!isLone(range(argument, from, argument.size()), TokenKind::Word))
            continue;
        const size_t at = nextSig(argument, from);
        const std::string name = upper(argument[at].tok.text);
        const auto variable = variables.find(name);
        if (variable == variables.end())
            continue;
        replaceRange(argument, at, at + 1, variable->second ? *variable->second : snippet("NULL"));
        if (told.count(name))
            argumentBinds[i] = told[name];
    }
    call.back().kids = joinWith(arguments, ",");
    bool stray = false;  // a variable the call uses otherwise than as an argument
    forEachLevel(call, [&](Nodes &level) {
        for (const auto &n : level)
            stray |= n.is(TokenKind::Word) && variables.count(upper(n.tok.text));
    });
    if (stray)
        return false;
    Nodes translated = snippet(result.empty() ? "CALL " : "SELECT ");
    append(translated, call);
    stmt = translated;
    if (!result.empty())
        t.outParams = {told[result]};
    t.booleanOuts = std::move(booleanOuts);
    return true;
}

}  // namespace

bool translateBlock(Nodes &stmt, Translation &t, ArgumentBinds &argumentBinds)
{
    const size_t begin = nextSig(stmt, 0);
    if (begin < stmt.size() && stmt[begin].isWord("DECLARE"))
        return translateDeclaredBlock(stmt, begin, t, argumentBinds);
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

void describeCall(const Nodes &stmt, Translation &t, const ArgumentBinds &argumentBinds)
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
        if (const auto told = argumentBinds.find(t.arguments.size()); told != argumentBinds.end())
            argument.bind = told->second;
        t.arguments.push_back(std::move(argument));
    }
}

}  // namespace ocisql
