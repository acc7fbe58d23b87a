/*
 * Turns a flat token list into nested nodes, one vector for each parenthesis level, and back into
 * SQL text, with searches and edits that work on a single level. Tokens go through buildTree into
 * the tree; flatten walks it depth first, and render passes the result to the token renderer.
 * Nodes that are not significant stay in the tree, so the text keeps them and the searches have to
 * step over them. No state is shared: edits change the vector they are given, so indexes a caller
 * took earlier may no longer fit.
 */
#include "oci/sql/tree.h"

namespace ocisql {

// `plus` tells only about the last significant node, so the count must be 1 as well: "( + )"
// passes, "(1 +)" has two and fails, "()" has none.
bool Node::isOuterMark() const
{
    if (!group)
        return false;
    size_t sig = 0;
    bool plus = false;
    for (const auto &k : kids) {
        if (!k.significant())
            continue;
        ++sig;
        plus = k.isPunct("+");
    }
    return sig == 1 && plus;
}

// Extra parentheses are looked through by recursion, so ((SELECT ...)) counts too. Only the first
// significant node decides.
bool Node::isSubquery() const
{
    if (!group)
        return false;
    const size_t i = nextSig(kids, 0);
    return i < kids.size() &&
           (kids[i].isWord("SELECT") || kids[i].isWord("WITH") || (kids[i].group && kids[i].isSubquery()));
}

std::optional<Nodes> buildTree(const Tokens &tokens)
{
    // stack[0] is the top level and each open parenthesis adds one, so `stack` always holds one
    // entry more than `opens`.
    std::vector<Nodes> stack(1);
    std::vector<Token> opens;
    for (const auto &t : tokens) {
        if (t.isPunct("(")) {
            opens.push_back(t);
            stack.emplace_back();
        } else if (t.isPunct(")")) {
            if (opens.empty())
                return std::nullopt;
            // The finished level is moved out before its entry is popped; after the pop,
            // stack.back() is the parent that receives the group.
            Node g{opens.back(), std::move(stack.back()), true};
            stack.pop_back();
            opens.pop_back();
            stack.back().push_back(std::move(g));
        } else {
            stack.back().push_back(Node{t, {}, false});
        }
    }
    if (!opens.empty())
        return std::nullopt;
    return std::move(stack.front());
}

// A group's own token is its "(", while the ")" is stored nowhere and has to be written after the
// kids. Appends to `out` without clearing it.
void flatten(const Nodes &nodes, Tokens &out)
{
    for (const auto &n : nodes) {
        out.push_back(n.tok);
        if (n.group) {
            flatten(n.kids, out);
            out.push_back({TokenKind::Punct, ")"});
        }
    }
}

std::string render(const Nodes &nodes)
{
    Tokens t;
    flatten(nodes, t);
    return render(t);
}

Nodes snippet(std::string_view sql)
{
    const Tokens tokens = tokenize(sql);
    if (auto tree = buildTree(tokens))
        return *tree;
    Nodes flat;  // a piece of text with an open parenthesis: kept as it is, token by token
    for (const auto &t : tokens)
        flat.push_back(Node{t, {}, false});
    return flat;
}
Node wordNode(std::string text) { return Node{{TokenKind::Word, std::move(text)}, {}, false}; }
Node groupNode(Nodes kids) { return Node{{TokenKind::Punct, "("}, std::move(kids), true}; }

Nodes castTo(Nodes value, std::string_view type)
{
    append(value, snippet(" AS " + std::string(type)));
    return {wordNode("CAST"), groupNode(std::move(value))};
}

size_t nextSig(const Nodes &nodes, size_t from)
{
    while (from < nodes.size() && !nodes[from].significant())
        ++from;
    return from;
}

// `before` itself is not looked at. A miss gives nodes.size(), not 0, which is a valid index.
size_t prevSig(const Nodes &nodes, size_t before)
{
    while (before > 0) {
        --before;
        if (nodes[before].significant())
            return before;
    }
    return nodes.size();
}

// Looks at this level only: a FROM inside a subquery's parentheses is not found.
size_t findWord(const Nodes &nodes, std::string_view kw, size_t from)
{
    for (size_t i = from; i < nodes.size(); ++i)
        if (nodes[i].isWord(kw))
            return i;
    return nodes.size();
}

Nodes range(const Nodes &level, size_t b, size_t e)
{
    return Nodes(level.begin() + static_cast<long>(b), level.begin() + static_cast<long>(e));
}

// `more` must not be `out` itself, since a vector cannot insert its own range.
void append(Nodes &out, const Nodes &more) { out.insert(out.end(), more.begin(), more.end()); }

// `with` must not refer into `level`, which is erased first. Nodes from `e` on shift: replacing
// [2, 5) by one node moves node 5 to index 3.
void replaceRange(Nodes &level, size_t b, size_t e, const Nodes &with)
{
    level.erase(level.begin() + static_cast<long>(b), level.begin() + static_cast<long>(e));
    level.insert(level.begin() + static_cast<long>(b), with.begin(), with.end());
}

std::string nameOf(const Node &n)
{
    return n.is(TokenKind::QuotedName) ? n.tok.text.substr(1, n.tok.text.size() - 2) : upper(n.tok.text);
}

// Commas inside a group belong to its kids, so "a, f(b, c)" gives two pieces. Empty input gives
// one empty piece, not none.
std::vector<Nodes> splitCommas(const Nodes &nodes)
{
    std::vector<Nodes> pieces(1);
    for (const auto &n : nodes) {
        if (n.isPunct(","))
            pieces.emplace_back();
        else
            pieces.back().push_back(n);
    }
    return pieces;
}

Nodes joinWith(const std::vector<Nodes> &pieces, std::string_view separator)
{
    Nodes out;
    const Nodes sep = snippet(separator);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            out.insert(out.end(), sep.begin(), sep.end());
        out.insert(out.end(), pieces[i].begin(), pieces[i].end());
    }
    return out;
}

Nodes trimmed(const Nodes &nodes)
{
    size_t b = 0, e = nodes.size();
    while (b < e && !nodes[b].significant())
        ++b;
    while (e > b && !nodes[e - 1].significant())
        --e;
    return Nodes(nodes.begin() + static_cast<long>(b), nodes.begin() + static_cast<long>(e));
}

bool hasSignificant(const Nodes &nodes) { return nextSig(nodes, 0) < nodes.size(); }

bool isReservedWord(const Node &n)
{
    static constexpr std::string_view words[] = {
        "SELECT",  "FROM",   "WHERE",    "AND",       "OR",     "NOT",    "NULL",    "IS",     "IN",     "LIKE",
        "BETWEEN", "EXISTS", "CASE",     "WHEN",      "THEN",   "ELSE",   "END",     "AS",     "ON",     "JOIN",
        "LEFT",    "RIGHT",  "FULL",     "INNER",     "OUTER",  "CROSS",  "GROUP",   "ORDER",  "BY",     "HAVING",
        "UNION",   "ALL",    "DISTINCT", "INTERSECT", "MINUS",  "EXCEPT", "INTO",    "VALUES", "SET",    "FOR",
        "UPDATE",  "DELETE", "INSERT",   "RETURNING", "RETURN", "PRIOR",  "CONNECT", "START",  "WITH",   "ASC",
        "DESC",    "NOWAIT", "OF",       "ANY",       "SOME",   "ESCAPE", "TRUE",    "FALSE",  "UNIQUE", "ROWNUM"};
    if (n.group || !n.tok.is(TokenKind::Word))
        return false;
    for (auto w : words)
        if (n.tok.isWord(w))
            return true;
    return false;
}

// For S.Q.NAME at 0 the end goes 1, 3, 5. The dot and the name must follow directly, with no space
// node between; "Q.*" ends after Q.
size_t columnRefEnd(const Nodes &nodes, size_t i)
{
    auto isName = [&](size_t k) {
        return k < nodes.size() &&
               ((nodes[k].is(TokenKind::Word) && !isReservedWord(nodes[k])) || nodes[k].is(TokenKind::QuotedName));
    };
    if (!isName(i))
        return i;
    size_t end = i + 1;
    while (end + 1 < nodes.size() && nodes[end].isPunct(".") && isName(end + 1))
        end += 2;
    return end;
}

// Any group after the name rules it out, so a name followed by (+) is not alone either. `i` must
// be a valid index.
bool isLoneName(const Nodes &nodes, size_t i)
{
    const Node &n = nodes[i];
    if (!(n.is(TokenKind::QuotedName) || (n.is(TokenKind::Word) && !isReservedWord(n))))
        return false;
    const size_t prev = prevSig(nodes, i), next = nextSig(nodes, i + 1);
    return !(prev < nodes.size() && nodes[prev].isPunct(".")) &&
           !(next < nodes.size() && (nodes[next].isPunct(".") || nodes[next].group));
}

size_t callArguments(const Nodes &level, size_t i, std::string_view name)
{
    if (!level[i].isWord(name))
        return level.size();
    const size_t prev = prevSig(level, i);
    if (prev < level.size() && level[prev].isPunct("."))
        return level.size();
    const size_t next = nextSig(level, i + 1);
    return next < level.size() && level[next].group ? next : level.size();
}

}  // namespace ocisql
