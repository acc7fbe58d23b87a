#pragma once
// The statement as a tree of parenthesised groups: a rule sees one nesting level at a time, so
// "top level" (a comma, a keyword, AND) means the same thing everywhere.

#include "oci/sql/token.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ocisql {

struct Node {
    Token tok;               // a leaf, or the opening parenthesis of a group
    std::vector<Node> kids;  // a group's content between its parentheses
    bool group = false;

    bool isWord(std::string_view upperKeyword) const { return !group && tok.isWord(upperKeyword); }
    bool isPunct(std::string_view p) const { return !group && tok.isPunct(p); }
    bool is(TokenKind k) const { return !group && tok.is(k); }
    bool significant() const { return group || tok.significant(); }
    // "(+)", the outer-join mark.
    bool isOuterMark() const;
    // A group whose first significant node is SELECT or WITH.
    bool isSubquery() const;
};

using Nodes = std::vector<Node>;

// Nothing when the parentheses do not balance: then no structural rule applies.
std::optional<Nodes> buildTree(const Tokens &tokens);
void flatten(const Nodes &nodes, Tokens &out);
std::string render(const Nodes &nodes);

// Nodes of a generated SQL text.
Nodes snippet(std::string_view sql);
Node wordNode(std::string text);
Node groupNode(Nodes kids);                        // (kids)
Nodes castTo(Nodes value, std::string_view type);  // CAST(value AS type)

size_t nextSig(const Nodes &nodes, size_t from);    // nodes.size() when none
size_t prevSig(const Nodes &nodes, size_t before);  // nodes.size() when none
size_t findWord(const Nodes &nodes, std::string_view upperKeyword, size_t from = 0);

// Nodes [b, e) of a level; appending; replacing [b, e) of a level.
Nodes range(const Nodes &level, size_t b, size_t e);
void append(Nodes &out, const Nodes &more);
void replaceRange(Nodes &level, size_t b, size_t e, const Nodes &with);
// The name a word or quoted name stands for: upper case unless quoted.
std::string nameOf(const Node &n);

// Top-level pieces of `nodes` between commas (the commas dropped).
std::vector<Nodes> splitCommas(const Nodes &nodes);
Nodes joinWith(const std::vector<Nodes> &pieces, std::string_view separator);
// The range without leading and trailing space or comments.
Nodes trimmed(const Nodes &nodes);
bool hasSignificant(const Nodes &nodes);

// Calls `fn` on the content of every group (innermost first), then on `nodes` itself.
template <typename Fn>
void forEachLevel(Nodes &nodes, Fn &&fn)
{
    for (auto &n : nodes)
        if (n.group)
            forEachLevel(n.kids, fn);
    fn(nodes);
}

// A column reference: NAME, Q.NAME, S.Q.NAME (words or quoted names joined by dots), starting at
// `i`; returns the index past it, or `i` when there is none there.
size_t columnRefEnd(const Nodes &nodes, size_t i);
bool isReservedWord(const Node &n);
// nodes[i] is a name standing alone: no qualifier before it, no dot or call after it.
bool isLoneName(const Nodes &nodes, size_t i);
// A call NAME(...) at `i` that is not qualified (orafce's own oracle.x calls stay); the index
// of its argument group, or level.size().
size_t callArguments(const Nodes &level, size_t i, std::string_view name);

}  // namespace ocisql
