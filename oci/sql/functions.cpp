// Functions whose Oracle meaning PostgreSQL (with orafce) does not give as written.

#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ocisql {

namespace {

std::vector<Nodes> arguments(const Node &group)
{
    std::vector<Nodes> args;
    for (auto &piece : splitCommas(group.kids))
        args.push_back(trimmed(piece));
    return args;
}

bool isWordPiece(const Nodes &piece, std::string_view kw) { return piece.size() == 1 && piece[0].isWord(kw); }
bool isKind(const Nodes &piece, TokenKind k) { return piece.size() == 1 && piece[0].is(k); }

void appendSql(Nodes &out, std::string_view sql)
{
    const Nodes n = snippet(sql);
    out.insert(out.end(), n.begin(), n.end());
}

// What the text tells of a value's type: a string, a whole or a decimal number, or nothing (NULL,
// a bind, which takes the type of what is bound, any other value, whose type the server knows).
enum class Written { Text, Whole, Decimal, Null, Bind, Value };

Written writtenAs(const Nodes &piece)
{
    if (isKind(piece, TokenKind::String))
        return Written::Text;
    if (isWordPiece(piece, "NULL"))
        return Written::Null;
    if (isKind(piece, TokenKind::Bind))
        return Written::Bind;
    if (isNumberLiteral(piece))
        return isDecimalLiteral(piece.back()) ? Written::Decimal : Written::Whole;
    return Written::Value;
}

// A number literal as Oracle writes it in a text, as TO_CHAR does (10.50 is 10.5, 1e1 is 10, 0.5 is
// .5), quoted; nothing for one of more digits than a NUMBER keeps.
std::optional<Nodes> quotedAsOracleWrites(const Nodes &piece)
{
    std::string sign, literal;
    for (const auto &n : piece)
        if (n.isPunct("-"))
            sign = "-";
        else if (n.is(TokenKind::Number))
            literal = n.tok.text;
    const size_t e = literal.find_first_of("eE");
    int exponent = 0;
    if (e != std::string::npos) {
        const char *end = literal.data() + literal.size();
        const char *from = literal.data() + e + 1 + (literal[e + 1] == '+' ? 1 : 0);
        if (std::from_chars(from, end, exponent).ptr != end || exponent < -130 || exponent > 130)
            return std::nullopt;
    }
    const std::string mantissa = literal.substr(0, e), whole = mantissa.substr(0, mantissa.find('.'));
    std::string digits = whole + (whole.size() < mantissa.size() ? mantissa.substr(whole.size() + 1) : "");
    long point = static_cast<long>(whole.size()) + exponent;
    const size_t leading = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, leading);
    point -= static_cast<long>(leading);
    digits.erase(std::min(digits.find_last_not_of('0') + 1, digits.size()));
    if (digits.size() > 40 || point > 40 || point < -40)
        return std::nullopt;
    std::string text = digits.empty()                              ? "0"
                       : point <= 0                                ? "." + std::string(-point, '0') + digits
                       : point >= static_cast<long>(digits.size()) ? digits + std::string(point - digits.size(), '0')
                                                                   : digits.insert(static_cast<size_t>(point), ".");
    if (!digits.empty())
        text = sign + text;
    return Nodes{Node{{TokenKind::String, "'" + text + "'"}, {}, false}};
}

// `value` in the type of a first value written as `first`, as Oracle converts it there: beside a
// string, a number or a date as TO_CHAR writes it; beside a number, a string read as a number
// (ORA-01722 if it is none); beside a value of the server's type, a whole number as a literal of
// no type of its own, which the server reads in that type (0 is '0' beside a text column and 0
// beside a number). Values of the server's types alike it compares itself.
Nodes inTypeOf(Written first, const Nodes &value)
{
    const Written written = writtenAs(value);
    if (first == Written::Text &&
        (written == Written::Whole || written == Written::Decimal || written == Written::Value)) {
        Nodes text = snippet("zepik_oci.ora_text");
        text.push_back(groupNode(value));
        return text;
    }
    if ((first == Written::Whole || first == Written::Decimal) && written == Written::Text)
        return castTo(value, "numeric");
    if (first == Written::Value && written == Written::Whole)
        return quotedNumber(value);
    return value;
}

// GREATEST and LEAST: the others in the type of the first, a bind there too, which goes with its
// own type (sql/binds.cpp): a text bound compares the others as texts, as Oracle does.
bool typedByItsFirst(const Node &call) { return call.isWord("GREATEST") || call.isWord("LEAST"); }

}  // namespace

void rewriteDecode(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const size_t g = callArguments(level, i, "DECODE");
        if (g == level.size())
            continue;
        const auto args = arguments(level[g]);
        if (args.size() < 3)
            continue;
        // A number searched for in a column is compared as that column's type, as Oracle does:
        // a whole number literal quoted; a decimal number or a quotient with "=", which
        // comparisons.cpp then writes for the column's type (NULL equals neither).
        const bool quoteNumbers = isValueOperand(args[0]);
        // each result in the type of the first
        const Written first = writtenAs(args[2]);
        Nodes out;
        appendSql(out, "CASE");
        size_t k = 1;
        for (; k + 1 < args.size(); k += 2) {
            const bool fraction = quoteNumbers && isFractionNumber(args[k], 0, args[k].size());
            appendSql(out, " WHEN ");
            out.push_back(groupNode(args[0]));
            appendSql(out, fraction ? " = " : " IS NOT DISTINCT FROM ");
            out.push_back(
                groupNode(quoteNumbers && isNumberLiteral(args[k]) && !fraction ? quotedNumber(args[k]) : args[k]));
            appendSql(out, " THEN ");
            append(out, k == 1 ? args[k + 1] : inTypeOf(first, args[k + 1]));
        }
        if (k < args.size()) {
            appendSql(out, " ELSE ");
            append(out, inTypeOf(first, args[k]));
        }
        appendSql(out, " END");
        level.erase(level.begin() + static_cast<long>(i), level.begin() + static_cast<long>(g) + 1);
        level.insert(level.begin() + static_cast<long>(i), out.begin(), out.end());
        i += out.size() - 1;
    }
}

void rewriteOracleFunctions(Nodes &level)
{
    // orafce's GREATEST and LEAST return NULL when an argument is NULL, as Oracle's do; REPLACE
    // is Oracle's in zepik_oci (db/02_compat_superuser.sql).
    static constexpr std::pair<std::string_view, std::string_view> functions[] = {
        {"GREATEST", "oracle."}, {"LEAST", "oracle."}, {"REPLACE", "zepik_oci."}};
    for (size_t i = 0; i < level.size(); ++i) {
        for (const auto &[name, schema] : functions) {
            if (callArguments(level, i, name) < level.size()) {
                level[i].tok.text = std::string(schema) + lower(level[i].tok.text);
                break;
            }
        }
    }
}

void convertToFirstType(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        size_t g = level.size();
        for (auto name : {"GREATEST", "LEAST", "NVL"})
            g = std::min(g, callArguments(level, i, name));
        if (g == level.size())
            continue;
        auto args = arguments(level[g]);
        const Written first = writtenAs(args[0]);
        // a bind GREATEST and LEAST begin with goes in its own type: a number beside it as a
        // literal of no type of its own, written as Oracle writes it as a text
        const bool ownType = first == Written::Bind && typedByItsFirst(level[i]);
        bool converted = false;
        for (size_t k = 1; k < args.size(); ++k) {
            const Written written = writtenAs(args[k]);
            Nodes value = ownType && (written == Written::Whole || written == Written::Decimal)
                              ? quotedAsOracleWrites(args[k]).value_or(args[k])
                              : inTypeOf(first, args[k]);
            converted = converted || render(value) != render(args[k]);
            args[k] = std::move(value);
        }
        if (converted)
            level[g].kids = joinWith(args, ", ");
    }
}

void rewriteToCharLiteral(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const size_t g = callArguments(level, i, "TO_CHAR");
        if (g == level.size())
            continue;
        const auto args = arguments(level[g]);
        if (args.size() != 1 || !(isKind(args[0], TokenKind::String) || isWordPiece(args[0], "NULL")))
            continue;
        const Node literal = args[0][0];
        level.erase(level.begin() + static_cast<long>(i), level.begin() + static_cast<long>(g) + 1);
        level.insert(level.begin() + static_cast<long>(i), literal);
    }
}

// Oracle has no empty text: what these leave of a text when they trim, translate or pad it all
// away, and a CONCAT of NULLs, is NULL there and '' in PostgreSQL. (SUBSTR is Oracle's own in
// the database; the rest give '' only for '', which no value is.) A select item keeps the name
// PostgreSQL gives the call, TRIM's included.
void nullEmptyResults(Nodes &level)
{
    static constexpr std::string_view names[] = {"TRIM", "LTRIM",     "RTRIM",  "LPAD",
                                                 "RPAD", "TRANSLATE", "CONCAT", "SUBSTRB"};
    for (size_t i = 0; i < level.size(); ++i) {
        size_t g = level.size();
        for (auto name : names)
            g = std::min(g, callArguments(level, i, name));
        if (g == level.size())
            continue;
        std::string label = lower(level[i].tok.text);
        if (label == "trim") {
            const size_t side = nextSig(level[g].kids, 0);
            const bool leading = side < level[g].kids.size() && level[g].kids[side].isWord("LEADING");
            const bool trailing = side < level[g].kids.size() && level[g].kids[side].isWord("TRAILING");
            label = leading ? "ltrim" : trailing ? "rtrim" : "btrim";
        }
        Nodes call = range(level, i, g + 1);
        appendSql(call, ", ''");
        Nodes out = snippet("NULLIF");
        out.push_back(groupNode(call));
        if (isWholeSelectItem(level, i, g + 1))
            appendSql(out, " AS " + label);
        replaceRange(level, i, g + 1, out);
        i += out.size() - 1;
    }
}

void typeNullArguments(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        size_t g = level.size();
        for (auto name : {"NVL", "NVL2", "COALESCE", "GREATEST", "LEAST"})
            g = std::min(g, callArguments(level, i, name));
        if (g == level.size())
            continue;
        auto args = arguments(level[g]);
        // NULL and an untyped bind have no type; literals have a weak one. With nothing else,
        // PostgreSQL cannot choose among the overloads.
        bool untyped = false, bind = false, number = false, text = false, other = false;
        for (const auto &a : args) {
            bind = bind || isKind(a, TokenKind::Bind);
            if (isWordPiece(a, "NULL") || isKind(a, TokenKind::Bind))
                untyped = true;
            else if (isNumberLiteral(a))
                number = true;
            else if (isKind(a, TokenKind::String))
                text = true;
            else
                other = true;
        }
        // NVL of a value and a bind: the bind is read as the value's type, as Oracle converts it
        // to that type. orafce's NVL, with overloads of a number and an integer, would read it as
        // the integer (nvl(n, :x) refusing .5); COALESCE takes the other's type.
        if (bind && other && args.size() == 2 && level[i].isWord("NVL")) {
            if (isWholeSelectItem(level, i, g + 1)) {
                const Nodes alias = snippet(" AS nvl");
                level.insert(level.begin() + static_cast<long>(g) + 1, alias.begin(), alias.end());
            }
            level[i].tok.text = "COALESCE";
        }
        if (!untyped || other || (typedByItsFirst(level[i]) && isKind(args[0], TokenKind::Bind)))
            continue;
        const std::string type = number && !text ? "numeric" : "text";
        for (auto &a : args) {
            if (isWordPiece(a, "NULL") || isKind(a, TokenKind::Bind))
                a = castTo(a, type);
        }
        level[g].kids = joinWith(args, ", ");
    }
}

void rewriteDistinctAnalytics(Nodes &level)
{
    // the aggregates of distinct values that go over a window as aggregates of zepik_oci
    // (db/02_compat_superuser.sql); MIN and MAX of distinct values are those of all, and keep
    // their names
    static constexpr std::pair<std::string_view, std::string_view> functions[] = {
        {"COUNT", "zepik_oci.count_distinct"},
        {"SUM", "zepik_oci.sum_distinct"},
        {"AVG", "zepik_oci.avg_distinct"},
        {"VARIANCE", "zepik_oci.variance_distinct"},
        {"STDDEV", "zepik_oci.stddev_distinct"},
        {"MIN", ""},
        {"MAX", ""}};
    for (size_t i = 0; i < level.size(); ++i) {
        for (const auto &[name, distinctOne] : functions) {
            const size_t args = callArguments(level, i, name);
            if (args == level.size())
                continue;
            Nodes &kids = level[args].kids;
            const size_t distinct = nextSig(kids, 0);
            const size_t over = nextSig(level, args + 1), window = nextSig(level, over + 1);
            if (distinct == kids.size() || !kids[distinct].isWord("DISTINCT") || over == level.size() ||
                !level[over].isWord("OVER") || window == level.size() || !level[window].group ||
                findWord(level[window].kids, "ORDER") < level[window].kids.size())
                break;  // one whose window orders is refused as Oracle refuses it (sql/refusals.cpp)
            kids.erase(kids.begin() + static_cast<long>(distinct),
                       kids.begin() + static_cast<long>(nextSig(kids, distinct + 1)));
            if (distinctOne.empty())
                break;
            if (isWholeSelectItem(level, i, window + 1)) {  // the name PostgreSQL gives the call
                const Nodes alias = snippet(" AS " + lower(name));
                level.insert(level.begin() + static_cast<long>(window) + 1, alias.begin(), alias.end());
            }
            level[i].tok.text = std::string(distinctOne);
            break;
        }
    }
}

void mapCastTypes(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const size_t g = callArguments(level, i, "CAST");
        if (g == level.size())
            continue;
        Nodes &kids = level[g].kids;
        const size_t as = findWord(kids, "AS");
        if (as < kids.size())
            mapType(kids, nextSig(kids, as + 1));
    }
}

}  // namespace ocisql
