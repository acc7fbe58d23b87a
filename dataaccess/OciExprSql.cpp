// An expression written as the server's SQL over the query's own columns, so that the server
// can count the rows a filter lets through without sending them. Only what means there exactly
// what it means here is written: fields compared with constants, LIKE, and AND/OR of those.

#include "dataaccess/OciExpr.h"
#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Constants are worked out here, once: the server then sees plain literals.
bool isConstant(const TOCIExpressionNode *node)
{
    switch (node->Kind) {
    case enConst: return true;
    case enFunc: {
        const String name = AnsiUpperCase(node->Value.AsString());
        if (name != "UPPER" && name != "TO_DATE")
            return false;
        for (const TOCIExpressionNode *arg : node->Args)
            if (!isConstant(arg))
                return false;
        return true;
    }
    case enOperator:
        return (node->Operator == canADD || node->Operator == canSUB) && isConstant(node->Left) &&
               isConstant(node->Right);
    default: return false;
    }
}

String quoted(const String &text) { return AnsiQuotedStr(text, u'\''); }

// The shortest text that reads back as the double; empty for one without such a text.
String numberLiteral(double value)
{
    if (!std::isfinite(value))
        return String();
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return String(std::string(text, end));
}

// A constant's value as a literal; empty for a value whose literal could mean something else.
String literal(const Variant &value)
{
    char text[32];
    switch (value.VarType()) {
    case varString: return quoted(value.AsString());
    case varSmallint:
    case varInteger: return IntToStr(value.AsInteger());
    case varDouble: return numberLiteral(value.AsFloat());
    case varDate: {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
        DecodeDate(value.AsDateTime(), year, month, day);
        DecodeTime(value.AsDateTime(), hour, minute, second, msec);
        if (msec != 0)
            return String();
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
        return "TO_DATE('" + String(text) + "', 'yyyy-mm-dd hh24:mi:ss')";
    }
    default: return String();
    }
}

// The query's own column behind a field; empty for a field that is not one.
String column(const TOCIExpressionNode *node)
{
    if (node->Kind != enField || !node->Field || node->Field->FieldKind() != fkData || node->Field->FieldNo() <= 0)
        return String();
    const String name = node->Field->FieldName();
    return Pos("\"", name) ? String() : "\"" + name + "\"";
}

// UPPER here changes only the letters whose capital is in code page 1250 (so "ß" stays as it
// is, which the server would write "SS"): written as the same character-by-character mapping.
String upperOf(const String &sql)
{
    static const std::pair<String, String> mapping = [] {
        String all;
        for (int c = 1; c < 0x10000; ++c)
            if (c < 0xD800 || c > 0xDFFF)
                all += String(1, char16_t(c));
        const String upper = AnsiUpperCase(all);
        String from, to;
        for (int i = 1; i <= all.Length(); ++i)
            if (upper[i] != all[i]) {
                from += String(1, all[i]);
                to += String(1, upper[i]);
            }
        return std::make_pair(from, to);
    }();
    return "TRANSLATE(" + sql + ", " + quoted(mapping.first) + ", " + quoted(mapping.second) + ")";
}

// A text field, or UPPER of one; `field` is the field's column.
String textOperand(const TOCIExpressionNode *node, String &field)
{
    if (node->Kind == enFunc && node->Args.size() == 1 && AnsiUpperCase(node->Value.AsString()) == "UPPER") {
        const String inner = textOperand(node->Args[0], field);
        return inner.IsEmpty() ? String() : upperOf(inner);
    }
    if (node->Kind != enField || !node->Field || node->Field->DataType() != ftString)
        return String();
    field = column(node);
    return field;
}

// The pattern of a text with a character beyond code page 1250 (past ASCII, every character
// the code page has is named).
String beyondCp1250()
{
    static const String pattern = [] {
        String set;
        for (int c = 0x80; c < 0x10000; ++c)
            if (InCp1250(char16_t(c)))
                set += String(1, char16_t(c));
        return quoted("[^\\u0001-\\u007f" + set + "]");
    }();
    return pattern;
}

TOCIExprOperator mirrored(TOCIExprOperator op)
{
    switch (op) {
    case canGE: return canLE;
    case canLE: return canGE;
    case canGT: return canLT;
    case canLT: return canGT;
    default: return op;
    }
}

const char *sqlOperator(TOCIExprOperator op)
{
    switch (op) {
    case canEQ: return " = ";
    case canNE: return " <> ";
    case canGE: return " >= ";
    case canLE: return " <= ";
    case canGT: return " > ";
    default: return " < ";
    }
}

}  // namespace

TOCIServerCondition TOCIServerCondition::operator&&(const TOCIServerCondition &other) const
{
    if (IsEmpty() || other.IsEmpty())
        return {};
    const auto either = [](const String &a, const String &b, const char *op) {
        return a.IsEmpty() ? b : b.IsEmpty() ? a : "(" + a + op + b + ")";
    };
    return {either(Condition, other.Condition, " AND "), either(Unsure, other.Unsure, " OR ")};
}

TOCIServerCondition TOCIExpression::ServerCondition()
{
    std::vector<String> unsure;
    const String condition = root_ && options_.IsEmpty() ? serverCondition(root_, unsure) : String();
    if (condition.IsEmpty())
        return {};
    String rows;
    for (const String &test : unsure)
        rows += (rows.IsEmpty() ? "" : " OR ") + test;
    return {condition, rows};
}

String TOCIExpression::serverCondition(TOCIExpressionNode *node, std::vector<String> &unsure)
{
    const auto note = [&](const String &test) {
        if (std::find(unsure.begin(), unsure.end(), test) == unsure.end())
            unsure.push_back(test);
    };
    if (node->Kind != enOperator)
        return String();
    switch (node->Operator) {
    case canAND:
    case canOR: {
        // Here a test that meets a Null is false; there, unknown. Under AND and OR the two
        // agree on which rows pass; under NOT they would not, so NOT is not written.
        const String left = serverCondition(node->Left, unsure), right = serverCondition(node->Right, unsure);
        if (left.IsEmpty() || right.IsEmpty())
            return String();
        return "(" + left + (node->Operator == canAND ? " AND " : " OR ") + right + ")";
    }
    case canLIKE: {
        // The escape here is a tab and there a backslash: the pattern's backslashes are
        // doubled, and a pattern with a tab is left to the rows.
        String column;
        const String value = textOperand(node->Left, column);
        if (value.IsEmpty() || !node->Args.empty() || !isConstant(node->Right))
            return String();
        note(column + " ~ " + beyondCp1250());
        const Variant pattern = EvaluateNode(node->Right);
        if (pattern.VarType() != varString || pattern.AsString().IsEmpty() || Pos("\t", pattern.AsString()))
            return String();
        return value + " LIKE " + quoted(StringReplace(pattern.AsString(), "\\", "\\\\", rfReplaceAll));
    }
    case canEQ:
    case canNE:
    case canGE:
    case canLE:
    case canGT:
    case canLT: {
        // Numbers and dates only: texts compare here in the language's order. A Null field
        // here is below every value.
        const bool fieldFirst = isConstant(node->Right);
        TOCIExpressionNode *fieldNode = fieldFirst ? node->Left : node->Right;
        TOCIExpressionNode *constant = fieldFirst ? node->Right : node->Left;
        const TOCIExprOperator op = fieldFirst ? node->Operator : mirrored(node->Operator);
        const String field = column(fieldNode);
        if (field.IsEmpty() || !isConstant(constant))
            return String();
        const TFieldType type = fieldNode->Field->DataType();
        const bool date = type == ftDate || type == ftDateTime;
        if (!date && !OCIIsNumericType(type))
            return String();
        const Variant value = EvaluateNode(constant);
        const int kind = value.VarType();
        if (date ? kind != varDate : kind != varSmallint && kind != varInteger && kind != varDouble)
            return String();
        const String sql = literal(value);
        if (sql.IsEmpty())
            return String();
        if (!date) {
            // Numbers compare here as doubles: values of more digits than a double keeps may be
            // the constant here and not there. They lie between the doubles next to it.
            const String below = numberLiteral(std::nextafter(value.AsFloat(), -HUGE_VAL));
            const String above = numberLiteral(std::nextafter(value.AsFloat(), HUGE_VAL));
            if (below.IsEmpty() || above.IsEmpty())
                return String();
            note("(" + field + " >= " + below + " AND " + field + " <= " + above + " AND " + field + " <> " + sql +
                 ")");
        }
        const String compare = field + sqlOperator(op) + sql;
        return op == canLT || op == canLE || op == canNE ? "(" + compare + " OR " + field + " IS NULL)" : compare;
    }
    default: return String();
    }
}
