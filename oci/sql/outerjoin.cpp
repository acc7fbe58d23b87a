// Oracle's outer-join mark: "a.x = b.y (+)" keeps every row of a. Rewritten as ANSI joins:
// each optional table is LEFT JOINed with the conditions that carry its marks, after the tables
// those conditions use (so chains a -> b -> c work), and the conditions leave the WHERE.

#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <algorithm>
#include <map>
#include <set>

namespace ocisql {

namespace {

// One comma-separated entry of the new FROM: its text, which grows as joins are appended, and the
// aliases of the tables joined in it so far.
struct Component {
    Nodes text;
    std::set<std::string> aliases;
};

// The qualifier of the column reference that ends just before `i` ("b" of "b.y"), or "".
std::string qualifierBefore(const Nodes &level, size_t i)
{
    const size_t name = prevSig(level, i);
    if (name >= level.size() || !(level[name].is(TokenKind::Word) || level[name].is(TokenKind::QuotedName)))
        return {};
    const size_t dot = prevSig(level, name);
    if (dot >= level.size() || !level[dot].isPunct("."))
        return {};
    const size_t q = prevSig(level, dot);
    return q < level.size() ? nameOf(level[q]) : std::string{};
}

// Qualifiers of all column references in `nodes` and below.
void collectQualifiers(const Nodes &nodes, std::set<std::string> &out)
{
    // Descends into subqueries too, so the result can hold qualifiers that are no table of this
    // FROM; rewriteBlock filters those out.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].group) {
            collectQualifiers(nodes[i].kids, out);
        } else if (nodes[i].isPunct(".")) {
            const size_t q = prevSig(nodes, i);
            const size_t after = nextSig(nodes, i + 1);
            const size_t afterNext = after < nodes.size() ? nextSig(nodes, after + 1) : nodes.size();
            // In a.b.c the column's table is b: skip a qualifier that is followed by another dot.
            if (q < nodes.size() && !(afterNext < nodes.size() && nodes[afterNext].isPunct(".")))
                out.insert(nameOf(nodes[q]));
        }
    }
}

// Marks at this level of a condition, unwrapping parentheses around the whole condition.
const Nodes *markedLevel(const Nodes &term)
{
    // The result points into `term` itself, so it holds only while the term is unchanged.
    const Nodes *t = &term;
    for (;;) {
        for (const auto &n : *t)
            if (n.isOuterMark())
                return t;
        const Nodes inner = trimmed(*t);
        if (inner.size() != 1 || !inner[0].group || inner[0].isSubquery())
            return nullptr;
        // `inner` is a local copy; the group is looked up again in *t so that the pointer outlives
        // this pass.
        const size_t i = nextSig(*t, 0);
        t = &(*t)[i].kids;
    }
}

void removeMarks(Nodes &nodes)
{
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(), [](const Node &n) { return n.isOuterMark(); }), nodes.end());
    for (auto &n : nodes)
        if (n.group)
            removeMarks(n.kids);
}

bool hasMark(const Nodes &nodes)
{
    for (const auto &n : nodes)
        if (n.isOuterMark() || (n.group && hasMark(n.kids)))
            return true;
    return false;
}

// Rewrites one SELECT block; false leaves it as it is.
bool rewriteBlock(Nodes &level, const SelectBlock &b)
{
    // All work below is done on copies and `level` is assigned only at the end, so a false return
    // at any step leaves the statement untouched.
    if (b.from == SelectBlock::none || b.where == SelectBlock::none)
        return false;
    const Nodes where = range(level, b.where + 1, b.whereEnd);
    if (!hasMark(where))
        return false;

    std::vector<FromItem> items;
    for (const auto &piece : splitCommas(range(level, b.from + 1, b.fromEnd))) {
        auto item = parseFromItem(piece);
        if (!item)
            return false;
        items.push_back(*item);
    }
    auto itemIndex = [&](const std::string &alias) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].alias == alias)
                return i;
        // The size of `items` stands for "not a table of this FROM".
        return items.size();
    };

    const auto terms = conjuncts(where);
    if (!terms)
        return false;
    std::map<std::string, std::vector<Nodes>> onTerms;     // optional alias -> its conditions
    std::map<std::string, std::set<std::string>> anchors;  // optional alias -> tables it needs
    std::vector<Nodes> remaining;
    for (Nodes term : *terms) {
        const Nodes *marked = markedLevel(term);
        if (!marked) {
            // A mark sits deeper than markedLevel looks, as in "nvl(b.y (+), 0) = a.x"; the whole
            // block is then left alone, not half converted.
            if (hasMark(term))
                return false;
            remaining.push_back(trimmed(term));
            continue;
        }
        // The marks of one condition must name a single table, since the condition can go into the
        // ON of only one LEFT JOIN.
        std::string optional;
        for (size_t i = 0; i < marked->size(); ++i) {
            if (!(*marked)[i].isOuterMark())
                continue;
            const std::string q = qualifierBefore(*marked, i);
            if (q.empty() || (!optional.empty() && q != optional))
                return false;
            optional = q;
        }
        if (itemIndex(optional) == items.size())
            return false;
        std::set<std::string> used;
        collectQualifiers(term, used);
        // For "a.x = b.y (+)" the qualifiers are a and b, so b needs a. A condition such as "b.z
        // (+) = 1" adds no anchor.
        for (const auto &q : used)
            if (q != optional && itemIndex(q) < items.size())
                anchors[optional].insert(q);
        // Must come after the last use of `marked`, which points into this term.
        removeMarks(term);
        onTerms[optional].push_back(trimmed(term));
    }

    std::vector<Component> components;
    // Tables without a marked condition keep all their rows and are the starting points that the
    // optional ones are joined to.
    for (const auto &item : items)
        if (!onTerms.count(item.alias))
            components.push_back({item.text, {item.alias}});
    // Every table is optional, so there is nothing to put on the left of the first LEFT JOIN.
    if (components.empty())
        return false;
    std::set<std::string> placed;
    for (const auto &c : components)
        placed.insert(c.aliases.begin(), c.aliases.end());
    // Repeats until a pass places nothing, since a table may be listed before the one it depends
    // on. With FROM c, b, a, where b needs a and c needs b, the first pass places b and the second
    // c.
    for (bool progress = true; progress;) {
        progress = false;
        for (const auto &item : items) {
            if (placed.count(item.alias))
                continue;
            // A table with no anchors gets an empty set here, passes the test at once and is
            // joined to the first component.
            const auto &need = anchors[item.alias];
            if (!std::all_of(need.begin(), need.end(), [&](const std::string &a) { return placed.count(a) > 0; }))
                continue;
            // The tables the conditions use must be in one join tree: cross-join their components.
            size_t target = components.size();
            for (size_t c = 0; c < components.size(); ++c) {
                bool uses = false;
                for (const auto &a : need)
                    uses = uses || components[c].aliases.count(a);
                if (!uses && !(need.empty() && c == 0))
                    continue;
                if (target == components.size()) {
                    target = c;
                    continue;
                }
                // With "a.x = b.x (+) AND c.y = b.y (+)", a and c start as separate components and
                // become "a CROSS JOIN c", to which b is then left-joined.
                append(components[target].text, snippet(" CROSS JOIN "));
                append(components[target].text, components[c].text);
                components[target].aliases.insert(components[c].aliases.begin(), components[c].aliases.end());
                components.erase(components.begin() + static_cast<long>(c));
                // The erase moved the next component into slot c, so the index steps back to visit
                // it. `target` lies before c, so it stays valid and c is at least 1 here.
                --c;
            }
            Component &into = components[target];
            append(into.text, snippet(" LEFT JOIN "));
            append(into.text, item.text);
            append(into.text, snippet(" ON "));
            append(into.text, joinWith(onTerms[item.alias], " AND "));
            into.aliases.insert(item.alias);
            placed.insert(item.alias);
            progress = true;
        }
    }
    // Tables that need each other are never placed, and two items with the same alias count once
    // in `placed`; either way the block is left as it was.
    if (placed.size() != items.size())
        return false;

    std::vector<Nodes> parts;
    for (const auto &c : components)
        parts.push_back(c.text);
    Nodes newFrom = snippet(" ");
    append(newFrom, joinWith(parts, ", "));
    append(newFrom, snippet("\n"));
    Nodes newWhere;
    // When each condition moved into an ON, no WHERE is written at all.
    if (!remaining.empty()) {
        newWhere = snippet("WHERE ");
        append(newWhere, joinWith(remaining, " AND "));
        append(newWhere, snippet("\n"));
    }
    // The pieces go back in their old order: everything through FROM, the new tables, what stood
    // between them and WHERE, the new WHERE, and the rest of the level, which may hold further
    // blocks.
    Nodes rebuilt = range(level, 0, b.from + 1);
    append(rebuilt, newFrom);
    append(rebuilt, range(level, b.fromEnd, b.where));
    append(rebuilt, newWhere);
    append(rebuilt, range(level, b.whereEnd, level.size()));
    level = std::move(rebuilt);
    return true;
}

}  // namespace

void rewriteOuterJoins(Nodes &level)
{
    // The block positions are taken once, before any rewrite. Going from the last block to the
    // first keeps them valid, as a rewrite shifts only the nodes behind its own FROM.
    const auto blocks = selectBlocks(level);
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        rewriteBlock(level, *it);
}

}  // namespace ocisql
