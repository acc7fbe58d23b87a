// The translator: tokens, then the statement's kind; schema statements (users, roles, grants,
// table DDL) have their own translation; everything else becomes a tree of parenthesised
// groups on which the rewrite rules run, innermost level first, before the placeholders are
// numbered. What the rules could not place (a hierarchical query, a function this database
// lacks, ROWNUM > n) is refused with an error that names it; a statement no rule applies to
// reaches the server as written, so that the server's error names the real fault.

#include "oci/sql/translate.h"

#include "oci/sql/binds.h"
#include "oci/sql/kind.h"
#include "oci/sql/rules.h"
#include "oci/sql/schema.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace ocisql {

// Order matters where rules meet: an ORDER BY takes a select-list alias's expression as written,
// and translates it as this level, before any rule changes the select list; '' is NULL before
// any rule reads arguments, and before a string in a set operation becomes a text; outer joins
// read the conditions as written; CONCAT's arguments become texts and a text function's '' is
// NULL before DECODE takes the call into a group of its own; DECODE quotes its own numbers; the
// values of GREATEST, LEAST and NVL take the type of the first before the NULL typing sees them,
// and it sees GREATEST before it is renamed; ROWNUM is numbered before divisions take it as an
// operand; ROWID sees "ROWID" before quoted names fold to lower case; an aggregate of distinct
// values over a window becomes zepik_oci's (AVG too) and AVG a quotient, after the ORDER BY rules
// have seen the aggregate, and divisions take their operands into parentheses of their own, which
// no later rule enters, before the operands of || become texts and before a column compared with
// them gets its operator; ROWNUM's row limit takes the FROM and WHERE into a subquery, a distinct
// select goes into an inline view, an aggregate of aggregates takes its groups into one, and the
// queries before an INTERSECT go into parentheses, last, when every rule has seen its level.
void rewriteLevel(Nodes &level)
{
    dropOrderOfAggregates(level);
    resolveOrderAliases(level);
    nullEmptyStrings(level);
    typeSetOperands(level);
    rewriteOuterJoins(level);
    concatArgumentsAsText(level);
    nullEmptyResults(level);
    rewriteToCharLiteral(level);
    rewriteDecode(level);
    convertToFirstType(level);
    typeNullArguments(level);
    mapCastTypes(level);
    rewriteOracleFunctions(level);
    rewriteSysdate(level);
    rewriteSetOperators(level);
    rewriteRownum(level);
    quoteComparedNumbers(level);
    rewriteRowids(level);
    aliasSubqueries(level);
    foldQuotedNames(level);
    rewriteDistinctAnalytics(level);
    rewriteAverages(level);
    rewriteDivisions(level);
    concatOperandsAsText(level);
    rewriteQuotientComparisons(level);
    limitRownum(level);
    orderDistinctOutside(level);
    unnestAggregates(level);
    groupSetOperators(level);
}

namespace {

// Placeholders become $1..$n, numbered as they occur in the final text: one for each place a
// bind has in the statement as written, which the server types from what it meets there (one
// bind beside a number column and beside a text column is read as each), the copies a rule made
// of a place sharing its number, and so the places of an expression the query repeats (GROUP BY
// the select list's expression), which the server must see as one. A place that reads no type of
// its own (`typeless`) shares the number of its bind's first place that does, so that the server
// reads it as that; but not that of a place where a text bound is read as a number, which would
// show '2.50' as 2.5: there it has a number of its own, which goes untyped, or typed as a number
// bound (statement.cpp). Every number of a bind gets its value. A bind the translation left out (one
// of a view replaced by its table) still gets a number, after all those the text uses, so that it
// can be bound and is never sent. The binds of RETURNING ... INTO and of a block's SELECT ... INTO
// are out binds only: they stand in outParams and not among the positions of `occurrences`.
void finish(const Tokens &source, Tokens &final, const BindPlaces &places, Translation &t)
{
    std::set<int> typed, numbers;  // the first places of the expressions that read a type, a number
    int place = 0;
    for (const auto &tok : source)
        if (tok.is(TokenKind::Bind) && !places.typeless.count(++place))
            typed.insert(places.first(place));
    for (const int p : places.numbers)
        numbers.insert(places.first(p));
    std::map<std::string, int> firstTyped;  // by bind name, its first place in the text that reads a type
    for (const auto &tok : final)
        if (tok.is(TokenKind::Bind) && typed.count(places.first(tok.place)))
            firstTyped.emplace(bindName(tok.text), places.first(tok.place));
    using Key = std::pair<std::string, int>;  // a bind's name and place
    const auto key = [&](const std::string &name, int at) {
        at = places.first(at);
        if (at && !typed.count(at)) {  // a bind a rule wrote anew (place 0) reads its own type
            const auto first = firstTyped.find(name);
            at = first == firstTyped.end() || numbers.count(first->second) ? 0 : first->second;
        }
        return Key{name, at};
    };
    std::map<Key, int> assigned;
    const auto number = [&](const Key &k) {
        auto [it, added] = assigned.emplace(k, static_cast<int>(assigned.size()) + 1);
        if (added) {
            t.params.push_back(k.first);
            if (numbers.count(k.second))
                t.numberParams.insert(it->second);
        }
        return it->second;
    };
    for (auto &tok : final)
        if (tok.is(TokenKind::Bind))
            tok.text = "$" + std::to_string(number(key(bindName(tok.text), tok.place)));
    place = 0;
    for (const auto &tok : source) {
        if (!tok.is(TokenKind::Bind))
            continue;
        const Key k = key(bindName(tok.text), ++place);
        const auto inText = std::find(t.params.begin(), t.params.end(), k.first) - t.params.begin();
        const bool used = inText < static_cast<long>(t.params.size());
        if (!used && std::find(t.outParams.begin(), t.outParams.end(), k.first) != t.outParams.end())
            continue;  // out only
        // a place the text left out is given by the bind's first number
        t.occurrences.push_back(assigned.count(k) || !used ? number(k) : static_cast<int>(inText) + 1);
    }
    t.statements.push_back(render(final));
}

// One statement per call, as Oracle takes it: a closing semicolon is dropped, a semicolon with
// more text after it is refused (that is how a second statement would be smuggled in).
bool dropClosingSemicolon(Tokens &tokens)
{
    int depth = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].isPunct("("))
            ++depth;
        else if (tokens[i].isPunct(")"))
            --depth;
        else if (depth == 0 && tokens[i].isPunct(";")) {
            if (nextSignificant(tokens, i + 1) != tokens.size())
                return false;
            tokens.erase(tokens.begin() + static_cast<long>(i));
            --i;
        }
    }
    return true;
}

// Generated SQL never nests this deep; Oracle itself stops nested subqueries at 255. The rewrite
// rules walk the tree recursively, so a deeper text is refused before they see it (the error's
// wording names the limit).
constexpr int maxNesting = 255;

bool nestsTooDeep(const Tokens &tokens)
{
    int depth = 0;
    for (const auto &tok : tokens) {
        if (tok.isPunct("(") && ++depth > maxNesting)
            return true;
        if (tok.isPunct(")"))
            --depth;
    }
    return false;
}

// What no statement may hold: a NUL byte (the server reads the text as a C string and would
// run only what stands before it, a DELETE without its WHERE), nesting the rules cannot walk, or
// a quoted name or string without its closing quote, which Oracle refuses: read to the end of
// the text it would swallow what follows it (the ACCOUNT clause after a password).
std::optional<oci::Ora> unreadable(std::string_view sql, const Tokens &tokens)
{
    if (sql.find('\0') != std::string_view::npos)
        return oci::Ora::InvalidCharacter;
    if (nestsTooDeep(tokens))
        return oci::Ora::NestedTooDeep;
    for (const auto &tok : tokens) {
        if (tok.unclosedName())
            return oci::Ora::MissingDoubleQuote;
        if (tok.unclosedString())
            return oci::Ora::UnterminatedString;
    }
    return std::nullopt;
}

// A block comment ends at its first "*/", as in Oracle; PostgreSQL would take a "/*" inside it
// for a nested comment and read on past that end. Such a "/" becomes a space.
void endCommentsAtFirstClose(Tokens &tokens)
{
    for (auto &tok : tokens) {
        if (!tok.is(TokenKind::Comment) || !tok.text.starts_with("/*"))
            continue;
        for (size_t i = 2; i + 1 < tok.text.size(); ++i)
            if (tok.text[i] == '/' && tok.text[i + 1] == '*')
                tok.text[i] = ' ';
    }
}

bool isIgnoredSetTransaction(const Tokens &tokens)
{
    std::vector<const Token *> words;
    for (const auto &tok : tokens)
        if (tok.significant())
            words.push_back(&tok);
    return words.size() >= 4 && words[2]->isWord("USE") && words[3]->isWord("ROLLBACK");
}

}  // namespace

Translation translate(std::string_view oracleSql)
{
    Translation t;
    const Tokens source = tokenize(oracleSql);
    t.kind = statementKind(source, &t.savepoint);
    t.refusal = unreadable(oracleSql, source);
    if (t.refusal)
        return t;
    t.implicitCommit = t.kind == StatementKind::Ddl || t.kind == StatementKind::Dcl;
    t.firstRows = t.kind == StatementKind::Select && hintsFirstRows(source);

    if ((t.kind == StatementKind::Ddl || t.kind == StatementKind::Dcl) && translateSchemaStatement(source, t))
        return t;
    if (t.kind == StatementKind::SetTransaction && isIgnoredSetTransaction(source))
        return t;

    Tokens final = source;
    int place = 0;
    for (auto &tok : final)
        if (tok.is(TokenKind::Bind))
            tok.place = ++place;
    endCommentsAtFirstClose(final);
    if (t.kind != StatementKind::PlSqlBlock && !dropClosingSemicolon(final)) {
        t.refusal = oci::Ora::InvalidCharacter;
        return t;
    }
    auto tree = buildTree(final);
    BindPlaces places;
    if (tree) {
        bool rewrite = true;
        ArgumentBinds argumentBinds;
        if (t.kind == StatementKind::PlSqlBlock) {
            rewrite = translateBlock(*tree, t, argumentBinds);
            if (rewrite && tree->empty())
                return t;
        }
        if (rewrite) {
            deleteWithFrom(*tree);
            retargetInlineView(*tree, t);
            if (t.refusal)
                return t;
            rewriteReturningInto(*tree, t);
            unqualifySetTargets(*tree);
            rewriteMerge(*tree, t);
            if (t.refusal)
                return t;
            // where a bind stands, as written: the rewrites move binds into texts of their own (a
            // row limit's subquery, a comparison of zepik_oci's, a multi-table INSERT's parts)
            markComparedBinds(*tree, t);
            markNumberBinds(*tree, t, places);
            markTypelessPlaces(*tree, places);
            markRepeatedExpressions(*tree, places);
            rewriteMultiTableInsert(*tree, t);
            if (t.refusal)
                return t;
            rewriteSequences(*tree);  // a sequence's NEXTVALs and CURRVALs are counted over the statement
            forEachLevel(*tree, rewriteLevel);
            refuseUnplaced(*tree, t);
            if (!t.refusal && t.kind == StatementKind::Select) {
                takeLockWait(*tree, t);
                lockTablesOfColumns(*tree, t);
            }
            if (t.refusal)
                return t;
            if (t.kind == StatementKind::Select)
                addLockedRowAddresses(*tree);
            if (t.kind == StatementKind::PlSqlBlock)
                describeCall(*tree, t, argumentBinds);
            final.clear();
            flatten(*tree, final);
        }
    }
    finish(source, final, places, t);
    if (t.kind == StatementKind::Insert || t.kind == StatementKind::Merge || t.kind == StatementKind::Ddl)
        t.fill = tableFill(final);
    return t;
}

}  // namespace ocisql
