#include "oci/sql/translate.h"

#include "oci/sql/binds.h"
#include "oci/sql/kind.h"
#include "oci/sql/rules.h"
#include "oci/sql/schema.h"

#include <map>

namespace ocisql {

namespace {

void rewriteLevel(Nodes &level) {
    rewriteOuterJoins(level);
    rewriteToCharLiteral(level);
    rewriteDecode(level);
    typeNullArguments(level);
    rewriteGreatestLeast(level);
    rewriteSysdate(level);
    rewriteSequences(level);
    rewriteSetOperators(level);
    quoteComparedNumbers(level);
    rewriteRowids(level);
    aliasSubqueries(level);
    foldQuotedNames(level);
}

// Placeholders become $1..$n, one number per bind name, numbered as they occur in the final
// text; a placeholder of the source that no longer occurs (an out-bind of RETURNING ... INTO,
// a bind of a view replaced by its table) gets occurrence 0.
void finish(const Tokens &source, Tokens &final, Translation &t) {
    std::map<std::string, int> numbers;
    for (auto &tok : final) {
        if (!tok.is(TokenKind::Bind))
            continue;
        const std::string name = bindName(tok.text);
        auto [it, added] = numbers.emplace(name, static_cast<int>(numbers.size()) + 1);
        if (added)
            t.params.push_back(name);
        tok.text = "$" + std::to_string(it->second);
    }
    for (const auto &tok : source) {
        if (!tok.is(TokenKind::Bind))
            continue;
        auto it = numbers.find(bindName(tok.text));
        t.occurrences.push_back(it == numbers.end() ? 0 : it->second);
    }
    t.statements.push_back(render(final));
}

// One statement per call, as Oracle takes it: a closing semicolon is dropped, a semicolon with
// more text after it is refused (that is how a second statement would be smuggled in).
bool dropClosingSemicolon(Tokens &tokens) {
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

bool isIgnoredSetTransaction(const Tokens &tokens) {
    std::vector<const Token *> words;
    for (const auto &tok : tokens)
        if (tok.significant())
            words.push_back(&tok);
    return words.size() >= 4 && words[2]->isWord("USE") && words[3]->isWord("ROLLBACK");
}

}  // namespace

Translation translate(std::string_view oracleSql) {
    Translation t;
    const Tokens source = tokenize(oracleSql);
    t.kind = statementKind(source, &t.savepoint);
    t.implicitCommit = t.kind == StatementKind::Ddl || t.kind == StatementKind::Dcl;

    if ((t.kind == StatementKind::Ddl || t.kind == StatementKind::Dcl) && translateSchemaStatement(source, t))
        return t;
    if (t.kind == StatementKind::SetTransaction && isIgnoredSetTransaction(source))
        return t;

    Tokens final = source;
    if (t.kind != StatementKind::PlSqlBlock && !dropClosingSemicolon(final)) {
        t.errorCode = 911;
        t.errorText = "ORA-00911: invalid character";
        return t;
    }
    auto tree = buildTree(final);
    if (tree) {
        bool rewrite = true;
        if (t.kind == StatementKind::PlSqlBlock) {
            rewrite = translateBlock(*tree, t);
            if (rewrite && tree->empty())
                return t;
        }
        if (rewrite) {
            retargetInlineView(*tree);
            rewriteReturningInto(*tree, t);
            forEachLevel(*tree, rewriteLevel);
            final.clear();
            flatten(*tree, final);
        }
    }
    finish(source, final, t);
    return t;
}

}  // namespace ocisql
