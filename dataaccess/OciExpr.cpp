// The expression tree and its evaluation against the current row.

#include "dataaccess/OciExpr.h"

#include "dataaccess/OciExprFuncs.h"
#include "dataaccess/OciUtils.h"

#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <string>

namespace {

bool isString(const Variant &v) { return v.VarType() == varString; }

// Whether the text begins with the prefix.
bool startsWith(const String &text, const String &prefix)
{
    // compare clips the range to the text's length, so a text shorter than the prefix is unequal
    // rather than an error. An empty prefix fits every text.
    return text.utf16().compare(0, prefix.utf16().size(), prefix.utf16()) == 0;
}

String withoutStar(const String &s) { return Copy(s, 1, s.Length() - 1); }

// Strings count from 1, so the last character is at Length(). The empty test must come first,
// since index 0 is no character.
bool endsWithStar(const String &s) { return !s.IsEmpty() && s[s.Length()] == u'*'; }

}  // namespace

TOCIExpression::TOCIExpression(TDataSet *dataSet, TFilterOptions options, const String &fieldName,
                               TOCIParserFlags flags)
    : dataSet_(dataSet), options_(options), fieldName_(fieldName), flags_(flags)
{
}

TOCIExpression::~TOCIExpression() = default;

TOCIExpressionNode *TOCIExpression::NewNode()
{
    // The vector holds pointers, so nodes stay at their addresses when it grows and Left, Right
    // and Args can link them directly.
    nodes_.push_back(std::make_unique<TOCIExpressionNode>());
    return nodes_.back().get();
}

void TOCIExpression::Clear()
{
    // The root points into nodes_ and has to go with them. Pointers handed out earlier by NewNode
    // or AddFieldCompare are dead after this.
    root_ = nullptr;
    nodes_.clear();
}

TOCIExpressionNode *TOCIExpression::AddFieldCompare(TField *field, TOCIExprOperator op, bool partial,
                                                    const Variant &value)
{
    auto node = [this](TOCIExprKind kind, TFieldType type, TOCIExprScope scope) {
        TOCIExpressionNode *n = NewNode();
        n->Kind = kind;
        n->DataType = type;
        n->Scope = scope;
        return n;
    };
    TOCIExpressionNode *constant = node(enConst, field->DataType(), skConst);
    // Converted once here, so that the comparison on each row meets a constant already of the
    // field's kind.
    constant->Value = OCIVarAsFieldType(value, field->DataType());
    TOCIExpressionNode *fieldNode = node(enField, field->DataType(), skField);
    fieldNode->Value = field->FieldName();
    fieldNode->Field = field;
    if (auto *ociDataSet = dynamic_cast<IOCIExprDataSet *>(dataSet_))
        ociDataSet->NoteFieldUse(field);

    auto combine = [&](TOCIExprOperator combineOp, TOCIExpressionNode *left, TOCIExpressionNode *right) {
        TOCIExpressionNode *n = node(enOperator, ftBoolean, skField);
        n->Operator = combineOp;
        n->Left = left;
        n->Right = right;
        return n;
    };
    TOCIExpressionNode *compare = combine(op, fieldNode, constant);
    compare->Partial = partial;
    // The old root goes to the left: adding A, B and C builds (A AND B) AND C, which is tested in
    // the order of adding and stops at the first false one.
    root_ = root_ ? combine(canAND, root_, compare) : compare;
    return compare;
}

// Without a root the result is an unassigned Variant, not False.
Variant TOCIExpression::Evaluate() { return root_ ? EvaluateNode(root_) : Variant(); }

Variant TOCIExpression::EvaluateNode(TOCIExpressionNode *node)
{
    switch (node->Kind) {
    case enField: return node->Field->AsVariant();
    case enConst: return node->Value;
    case enFunc: {
        // The arguments are all worked out before the call, so IIF evaluates both its branches,
        // and an error or a sequence draw in the branch not chosen still happens.
        std::vector<Variant> args;
        args.reserve(node->Args.size());
        for (TOCIExpressionNode *arg : node->Args)
            args.push_back(EvaluateNode(arg));
        return OCICallFunction(node->FuncIndex, args, this);
    }
    case enOperator: break;
    default: return Variant();
    }

    switch (node->Operator) {
    case canASSIGN: {
        const Variant value = EvaluateNode(node->Left);
        // Left gives the value and Right is the target, so Right must be a field node with its
        // Field set.
        node->Right->Field->SetAsVariant(value);
        return value;
    }
    // The right side is skipped when the left one decides the result; the same holds for AND.
    case canOR: return EvaluateNode(node->Left).AsBoolean() || EvaluateNode(node->Right).AsBoolean();
    case canAND: return EvaluateNode(node->Left).AsBoolean() && EvaluateNode(node->Right).AsBoolean();
    case canNOT: return !EvaluateNode(node->Left).AsBoolean();
    case canEQ:
    case canNE:
    case canGE:
    case canLE:
    case canGT:
    case canLT: {
        const Variant left = EvaluateNode(node->Left);
        // A list operator has no value of its own (EvaluateNode gives an unassigned Variant for
        // it), so it must be caught before the right side is evaluated.
        const TOCIExprOperator list = node->Right->Kind == enOperator ? node->Right->Operator : canNOTDEFINED;
        if (list == canANY || list == canALL)
            return CompareWithList(node, left);
        return Compare(node->Operator, left, EvaluateNode(node->Right), node->Partial);
    }
    case canLIKE: return Like(node);
    case canNOTLIKE: return !Like(node);
    case canISBLANK: return IsBlank(node->Left);
    case canNOTBLANK: return !IsBlank(node->Left);
    case canIN:
    case canNOTIN: {
        const Variant left = EvaluateNode(node->Left);
        bool found = false;
        // Stops at the first match. The test is Variant's own equality, not Compare, so the filter
        // options and trailing stars play no part.
        for (size_t i = 0; i < node->Args.size() && !found; ++i)
            found = left == EvaluateNode(node->Args[i]);
        return node->Operator == canIN ? found : !found;
    }
    case canBETWEEN:
    case canNOTBETWEEN: {
        const Variant left = EvaluateNode(node->Left);
        // Both bounds belong to the range: BETWEEN 1 AND 5 takes 1 and 5. The upper bound is
        // evaluated just when the lower one holds.
        const bool inside = left >= EvaluateNode(node->Args[0]) && left <= EvaluateNode(node->Args[1]);
        return node->Operator == canBETWEEN ? inside : !inside;
    }
    case canCONCAT:
    case canADD: return OCIVarAdd(EvaluateNode(node->Left), EvaluateNode(node->Right));
    case canSUB: return OCIVarSub(EvaluateNode(node->Left), EvaluateNode(node->Right));
    case canMUL: return OCIVarMul(EvaluateNode(node->Left), EvaluateNode(node->Right));
    case canDIV: return OCIVarDiv(EvaluateNode(node->Left), EvaluateNode(node->Right));
    default:  // canNOTDEFINED, and ANY/ALL standing alone
        return Variant();
    }
}

// The operands come by value because case-insensitive comparison replaces them with upper-case
// copies.
bool TOCIExpression::Compare(TOCIExprOperator op, Variant left, Variant right, bool partial) const
{
    const bool noPartial = options_.Contains(foNoPartialCompare);
    if (options_.Contains(foCaseInsensitive)) {
        if (isString(left))
            left = AnsiUpperCase(left.AsString());
        if (isString(right))
            right = AnsiUpperCase(right.AsString());
    }
    if (op == canEQ && !noPartial && isString(left) && isString(right)) {
        // The starred side (or, with the partial flag, the right side) is the prefix the
        // other value must begin with.
        const String l = left.AsString(), r = right.AsString();
        // With the flag a star is an ordinary character. "Smith" against "Smi" is true, "Smi"
        // against "Smith" false.
        if (partial)
            return startsWith(l, r);
        // "SMITH" = "SM*" tests for the prefix "SM". A lone "*" leaves an empty prefix and so
        // equals any string.
        if (endsWithStar(r))
            return startsWith(l, withoutStar(r));
        if (endsWithStar(l))
            return startsWith(r, withoutStar(l));
        return l == r;
    }
    // Other operators, other types and foNoPartialCompare come here, where a star has no special
    // meaning.
    const int c = VarCompare(left, right);
    switch (op) {
    case canEQ: return c == 0;
    case canNE: return c != 0;
    case canGE: return c >= 0;
    case canLE: return c <= 0;
    case canGT: return c > 0;
    case canLT: return c < 0;
    default: return false;
    }
}

bool TOCIExpression::CompareWithList(TOCIExpressionNode *node, const Variant &left)
{
    const bool any = node->Right->Operator == canANY;
    bool result = false;
    for (TOCIExpressionNode *item : node->Right->Args) {
        result = Compare(node->Operator, left, EvaluateNode(item), node->Partial);
        // ANY is settled by the first true, ALL by the first false. 5 > ALL (3, 7) goes on after
        // 3, stops at 7 and gives false. An empty list gives false for both.
        if (result == any)
            break;
    }
    return result;
}

bool TOCIExpression::Like(TOCIExpressionNode *node)
{
    const Variant value = EvaluateNode(node->Left);
    const Variant pattern = EvaluateNode(node->Right);
    // A blank side never matches, and since NOT LIKE is the plain negation, it is true for such a
    // row.
    if (value.IsNull() || value.IsEmpty() || pattern.IsNull() || pattern.IsEmpty())
        return false;
    // The tab stands in when no escape is given or it is empty. Of a longer escape text the first
    // character counts.
    char16_t escape = u'\t';
    if (!node->Args.empty()) {
        const String text = VarToStr(EvaluateNode(node->Args[0]));
        if (!text.IsEmpty())
            escape = text[1];
    }
    return MatchMask(value.AsString(), pattern.AsString(), options_.Contains(foCaseInsensitive), u'%', u'_', escape);
}

bool TOCIExpression::IsBlank(TOCIExpressionNode *node)
{
    // A field is asked for null directly; the wider test, which also takes an empty string as
    // blank, is for the other nodes.
    if (node->Kind == enField)
        return node->Field->IsNull();
    return OCIVarIsBlank(EvaluateNode(node));
}
