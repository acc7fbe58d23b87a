// The grammar of the expression parser, the typing and scope rules, and the completion checks.

#include "dataaccess/OciExprParser.h"

#include "dataaccess/OciExprFuncs.h"
#include "dataaccess/OciMessages.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

namespace {

// Builds an expression tree from text by recursive descent, typing the nodes as it goes. Parse
// reads the first token and starts at ParseOr; from there each level calls the next tighter one,
// through AND, NOT, predicates, operands, sums and products down to the single factor. A level
// starts with token_ on its first unread token and leaves it on the first one it did not use. The
// Make methods create nodes in expr_, set type and scope and refuse mixes that do not fit, and
// Complete checks the finished root against the flags.
bool isBlobType(TFieldType type) { return type >= ftBlob && type <= ftTypedBinary; }

bool isComparison(TOCIExprToken token) { return token >= etEQ && token <= etLT; }

TOCIExprOperator comparisonOperator(TOCIExprToken token)
{
    return TOCIExprOperator(canEQ + (token - etEQ));  // same order: = <> >= <= > <
}

// The operator of a sum's or a product's token; canNOTDEFINED for any other token.
TOCIExprOperator arithmeticOperator(TOCIExprToken token, bool sum)
{
    switch (token) {
    case etConcat: return sum ? canCONCAT : canNOTDEFINED;
    case etPlus: return sum ? canADD : canNOTDEFINED;
    case etMinus: return sum ? canSUB : canNOTDEFINED;
    case etStar: return sum ? canNOTDEFINED : canMUL;
    case etSlash: return sum ? canNOTDEFINED : canDIV;
    default: return canNOTDEFINED;
    }
}

// The range test needs the date words to stay together in the enum.
bool isDateWord(TOCIExprToken token) { return token >= etFIRST && token <= etYEAR; }

// Far beyond any filter or default a person writes; the grammar recurses once per level, so a
// limit keeps a hostile text from exhausting the stack.
constexpr int maxNesting = 255;

}  // namespace

class TOCIExpressionParser::TNesting {
public:
    explicit TNesting(TOCIExpressionParser &parser) : parser_(parser)
    {
        if (++parser_.depth_ > maxNesting) {
            // When a constructor throws, its destructor does not run, so the count is taken back
            // here.
            --parser_.depth_;
            throw EDatabaseError(Format(SExprTooDeep, {maxNesting}));
        }
    }
    ~TNesting() { --parser_.depth_; }
    // A copy would lower depth_ a second time when it is destroyed.
    TNesting(const TNesting &) = delete;

private:
    TOCIExpressionParser &parser_;
};

std::unique_ptr<TOCIExpression> TOCIExpressionParser::Parse(TDataSet *dataSet, const String &text,
                                                            const String &fieldName, TOCIParserFlags flags,
                                                            TFilterOptions options)
{
    expr_ = std::make_unique<TOCIExpression>(dataSet, options, fieldName, flags);
    dataSet_ = dataSet;
    flags_ = flags;
    text_ = text;
    pos_ = 0;
    // With etEnd as the previous token, a leading plus or minus is read as a sign, not as an
    // operator.
    token_ = prevToken_ = etEnd;
    rewriting_ = false;
    depth_ = 0;
    references_.clear();
    NextToken();
    expr_->SetRoot(ParseOr());
    Complete();
    return std::move(expr_);
}

void TOCIExpressionParser::Complete()
{
    // ParseOr stops at the first token it cannot use, so a leftover as in "A = 1 B" shows up only
    // here.
    if (token_ != etEnd)
        Error(SExprTermination);
    TOCIExpressionNode *root = expr_->Root();
    if (flags_ & pfAggregate) {
        if (root->Scope != skAgg)
            Error(SExprNotAggregate);
    } else if (root->Scope == skAgg) {
        Error(SExprNoAggregates);
    }
    const String &fieldName = expr_->FieldName();
    if ((flags_ & pfDefaultValue) && !fieldName.IsEmpty()) {
        TOCIExpressionNode *field = MakeField(fieldName);
        const TFieldType type = field->DataType;
        // Text may stand as the default of a date or Boolean field, so it is converted before the
        // types are compared.
        if ((OCIIsDateType(type) || type == ftBoolean) && root->DataType == ftString)
            Retype(root, type);
        const TFieldType value = root->DataType;
        // Both types must belong to one family: a number fits any numeric field but not a text
        // field, and a memo field takes text.
        const bool matches =
            (OCIIsDateType(type) && OCIIsDateType(value)) || (OCIIsNumericType(type) && OCIIsNumericType(value)) ||
            ((type == ftString || type == ftMemo) && value == ftString) || (type == ftBoolean && value == ftBoolean);
        if (!matches)
            Error(SExprTypeMismatch);
        // The value is the left operand and the target field the right. MakeOperator marks the
        // node Boolean, so the field's type is set afterwards.
        TOCIExpressionNode *assign = MakeOperator(canASSIGN, root, field);
        assign->DataType = type;
        expr_->SetRoot(assign);
    } else if (!(flags_ & (pfAggregate | pfDefaultValue)) && root->DataType != ftBoolean) {
        Error(SExprIncorrectlyFormed);
    }
}

TOCIExpressionNode *TOCIExpressionParser::ParseOr()
{
    // Parentheses, list items and function arguments all come back through ParseOr, so counting
    // here bounds their depth.
    const TNesting level(*this);
    TOCIExpressionNode *left = ParseAnd();
    while (token_ == etOR) {
        NextToken();
        left = MakeOperator(canOR, left, ParseAnd());
    }
    return left;
}

// AND is gathered below OR and so binds tighter: A OR B AND C becomes A OR (B AND C).
TOCIExpressionNode *TOCIExpressionParser::ParseAnd()
{
    TOCIExpressionNode *left = ParseNot();
    while (token_ == etAND) {
        NextToken();
        left = MakeOperator(canAND, left, ParseNot());
    }
    return left;
}

TOCIExpressionNode *TOCIExpressionParser::ParseNot()
{
    if (token_ != etNOT)
        return ParsePredicate();
    // NOT covers one predicate: NOT A = 1 AND B = 2 negates only A = 1.
    NextToken();
    return MakeOperator(canNOT, ParsePredicate(), nullptr);
}

TOCIExpressionNode *TOCIExpressionParser::ParsePredicate()
{
    TOCIExpressionNode *left = ParseOperand();
    const TOCIExprToken token = token_;
    if (isComparison(token)) {
        NextToken();
        if (token_ == etANY || token_ == etALL) {
            TOCIExpressionNode *list = NewNode(enOperator);
            list->Operator = token_ == etANY ? canANY : canALL;
            NextToken();
            list->Args = ParseList();
            // MakeOperator combines the scopes of both sides, so the list borrows the left one and
            // cannot cause a mix error.
            list->Scope = left->Scope;
            return MakeCompare(comparisonOperator(token), left, list);
        }
        return MakeCompare(comparisonOperator(token), left, ParseOperand());
    }
    switch (token) {
    case etLIKE:
    case etNOTLIKE: {
        NextToken();
        TOCIExpressionNode *pattern = ParseOperand();
        // A constant pattern becomes text, so the 12 in LIKE 12 turns into '12'.
        if (pattern->Kind == enConst)
            Retype(pattern, ftString);
        TOCIExpressionNode *like = MakeOperator(token == etLIKE ? canLIKE : canNOTLIKE, left, pattern);
        // ESCAPE is a keyword only at this point; elsewhere it is an ordinary name. Its operand
        // goes into Args, as Left and Right are taken.
        if (token_ == etName && tokenUpper_ == "ESCAPE") {
            NextToken();
            like->Args.push_back(ParseOperand());
        }
        return like;
    }
    case etISNULL:
    case etISNOTNULL: NextToken(); return MakeOperator(token == etISNULL ? canISBLANK : canNOTBLANK, left, nullptr);
    case etIN:
    case etNOTIN: {
        CheckNotBlob(left);
        NextToken();
        TOCIExpressionNode *in = MakeOperator(token == etIN ? canIN : canNOTIN, left, nullptr);
        in->Args = ParseList();
        // Text items beside a date value are converted to its type, so a list of quoted dates can
        // be compared as dates.
        for (TOCIExpressionNode *item : in->Args)
            if (OCIIsDateType(left->DataType) && item->DataType == ftString)
                Retype(item, left->DataType);
        return in;
    }
    case etBETWEEN:
    case etNOTBETWEEN: {
        CheckNotBlob(left);
        NextToken();
        TOCIExpressionNode *low = ParseOperand();
        // ParseOperand stops before AND, so this one belongs to the range and a later one joins
        // conditions, as in A BETWEEN 1 AND 5 AND B = 2.
        if (token_ != etAND)
            throw EDatabaseError(Format(SExprExpected, {String("'AND'")}));
        NextToken();
        TOCIExpressionNode *high = ParseOperand();
        TOCIExpressionNode *between = MakeOperator(token == etBETWEEN ? canBETWEEN : canNOTBETWEEN, left, nullptr);
        for (TOCIExpressionNode *bound : {low, high}) {
            CheckNotBlob(bound);
            TypeLikeField(left, bound);
            between->Args.push_back(bound);
        }
        return between;
    }
    default: return left;
    }
}

std::vector<TOCIExpressionNode *> TOCIExpressionParser::ParseList()
{
    if (token_ != etLParen)
        ErrorAtToken(SExprLParenExpected);
    NextToken();
    if (token_ == etRParen)
        Error(SExprEmptyInList);
    std::vector<TOCIExpressionNode *> items;
    for (;;) {
        items.push_back(ParseOr());
        if (token_ == etRParen)
            break;
        if (token_ == etEnd)
            ErrorAtToken(SExprRParenExpected);
        if (token_ != etComma)
            ErrorAtToken(SExprRParenOrCommaExpected);
        NextToken();
    }
    NextToken();
    return items;
}

TOCIExpressionNode *TOCIExpressionParser::ParseOperand()
{
    TOCIExpressionNode *operand = ParseSum();
    // operand may be null here, when the phrase begins with the date word itself, so the null test
    // has to come after.
    if ((flags_ & pfWordMode) && isDateWord(token_))
        return ParseDatePhrase(operand);
    if (!operand)
        ErrorAtToken(SExprExpected);
    return operand;
}

TOCIExpressionNode *TOCIExpressionParser::ParseSum() { return ParseTerms(true); }

// Sum: Product { ("||" | "+" | "-") Product }; Product: Factor { ("*" | "/") Factor }.
TOCIExpressionNode *TOCIExpressionParser::ParseTerms(bool sum)
{
    // One loop serves both levels: a sum's operands are products and a product's are factors, so 2
    // + 3 * 4 multiplies first. It folds to the left, so 10 - 2 - 3 is (10 - 2) - 3.
    auto operand = [&] { return sum ? ParseTerms(false) : ParseFactor(); };
    TOCIExpressionNode *left = operand();
    // Null means a date word came first and is passed up to ParseOperand.
    while (left) {
        const TOCIExprOperator op = arithmeticOperator(token_, sum);
        if (op == canNOTDEFINED)
            break;
        if (!(flags_ & pfArithmetic))
            Error(SExprNoArithmetic);
        NextToken();
        TOCIExpressionNode *right = operand();
        if (!right)
            ErrorAtToken(SExprExpected);
        left = MakeArithmetic(op, left, right);
    }
    return left;
}

TOCIExpressionNode *TOCIExpressionParser::ParseFactor()
{
    TOCIExpressionNode *node = nullptr;
    switch (token_) {
    case etName:
        // With arithmetic on, a function name wins over a field of the same name; quoting the name
        // gives etFieldName and reaches the field. ParseFunction steps past its own last token, so
        // this returns without the NextToken below.
        if ((flags_ & pfArithmetic) && OCIFindFunction(tokenUpper_) >= 0)
            return ParseFunction();
        if (tokenUpper_ == "NULL")
            node = MakeConst(Null, ftUnknown);
        else if (tokenUpper_ == "TRUE" || tokenUpper_ == "FALSE")
            node = MakeConst(tokenUpper_ == "TRUE" ? 1 : 0, ftBoolean);
        else
            node = MakeField(tokenText_);
        break;
    case etFieldName: node = MakeField(literal_.AsString()); break;
    case etLiteral: node = MakeConst(literal_, literal_.VarType() == varString ? ftString : ftFloat); break;
    case etReference: {
        const int index = literal_.AsInteger();
        // The index comes from the text, so it is checked before use. The node is then shared, not
        // copied.
        if (index < 0 || index >= int(references_.size()))
            ErrorAtToken(SExprExpected);
        node = references_[size_t(index)];
        break;
    }
    case etLParen:
        NextToken();
        node = ParseOr();
        if (token_ != etRParen)
            ErrorAtToken(SExprRParenExpected);
        break;
    case etSign: {
        if (!(flags_ & pfArithmetic))
            Error(SExprNoArithmetic);
        const bool minus = tokenText_ == "-";
        // A chain of signs such as - - - A recurses here without passing through ParseOr, so it
        // needs its own count.
        const TNesting level(*this);
        NextToken();
        TOCIExpressionNode *operand = ParseFactor();
        if (!operand)
            ErrorAtToken(SExprExpected);
        // A minus becomes 0 - operand, so -(12 * 2000) is 0 - 24000 and MakeArithmetic checks the
        // type; a plus adds no node. The inner ParseFactor has already moved to the next token.
        return minus ? MakeArithmetic(canSUB, MakeConst(0.0, ftFloat), operand) : operand;
    }
    default:
        if ((flags_ & pfWordMode) && isDateWord(token_))
            return nullptr;  // the date phrase follows
        ErrorAtToken(SExprExpected);
    }
    NextToken();
    return node;
}

TOCIExpressionNode *TOCIExpressionParser::ParseFunction()
{
    TOCIExpressionNode *node = NewNode(enFunc);
    node->FuncIndex = OCIFindFunction(tokenUpper_);
    node->Value = tokenUpper_;
    const bool count = tokenUpper_ == "COUNT";
    NextToken();
    // Parentheses are optional, and a bare name counts as a call without arguments, which passes
    // only if MinArgs is 0.
    if (token_ == etLParen) {
        NextToken();
        if (count && token_ == etStar) {
            // The star leaves Args empty; the changed Value tells this form apart from COUNT with
            // an argument.
            node->Value = "COUNT(*)";
            NextToken();
        } else if (token_ != etRParen) {
            for (;;) {
                node->Args.push_back(ParseOr());
                if (token_ != etComma)
                    break;
                NextToken();
            }
        }
        if (token_ != etRParen)
            ErrorAtToken(SExprRParenExpected);
        NextToken();
    }
    const TOCIFuncDesc &desc = OCIFunction(node->FuncIndex);
    const int count_ = int(node->Args.size());
    if (count_ < desc.MinArgs || count_ > desc.MaxArgs)
        Error(SExprTypeMismatch);
    // When the argument that should lend its type was left out, the type stays ftUnknown; the
    // scope below falls back to constant in the same way.
    node->DataType = desc.DataType != ftUnknown  ? desc.DataType
                     : desc.DataTypeArg < count_ ? node->Args[size_t(desc.DataTypeArg)]->DataType
                                                 : ftUnknown;
    node->Scope = desc.Scope != skUnknown  ? desc.Scope
                  : desc.ScopeArg < count_ ? node->Args[size_t(desc.ScopeArg)]->Scope
                                           : skConst;
    return node;
}

TOCIExpressionNode *TOCIExpressionParser::NewNode(TOCIExprKind kind)
{
    // expr_ hands out the nodes, and the parser links them by plain pointers that it never
    // deletes.
    TOCIExpressionNode *node = expr_->NewNode();
    node->Kind = kind;
    return node;
}

TOCIExpressionNode *TOCIExpressionParser::MakeConst(const Variant &value, TFieldType type)
{
    TOCIExpressionNode *node = NewNode(enConst);
    node->Value = value;
    node->DataType = type;
    node->Scope = skConst;
    return node;
}

TOCIExpressionNode *TOCIExpressionParser::MakeField(const String &name)
{
    if (!dataSet_)
        throw EDatabaseError(Format(DbText::FieldNotFound, {name}));
    TField *field = dataSet_->FieldByName(name);
    TOCIExpressionNode *node = NewNode(enField);
    node->Value = name;
    node->Field = field;
    node->DataType = field->DataType();
    node->Scope = skField;
    // A data set with this interface is told of each field the expression names, including the
    // target field that Complete adds for a default value.
    if (auto *ociDataSet = dynamic_cast<IOCIExprDataSet *>(dataSet_))
        ociDataSet->NoteFieldUse(field);
    return node;
}

TOCIExpressionNode *TOCIExpressionParser::MakeOperator(TOCIExprOperator op, TOCIExpressionNode *left,
                                                       TOCIExpressionNode *right)
{
    TOCIExpressionNode *node = NewNode(enOperator);
    node->Operator = op;
    node->Left = left;
    node->Right = right;
    // Fits logic and comparisons; MakeArithmetic overwrites it with the computed type.
    node->DataType = ftBoolean;
    if (!right) {
        node->Scope = left->Scope;
    } else {
        const TOCIExprScope a = left->Scope, b = right->Scope;
        // An aggregate and a field value cannot meet in one operator, while an aggregate beside a
        // constant stays an aggregate.
        if ((a == skAgg && b == skField) || (a == skField && b == skAgg))
            Error(SExprAggregateMix);
        node->Scope = a == skAgg || b == skAgg ? skAgg : a == skField || b == skField ? skField : skConst;
    }
    return node;
}

TOCIExpressionNode *TOCIExpressionParser::MakeCompare(TOCIExprOperator op, TOCIExpressionNode *left,
                                                      TOCIExpressionNode *right)
{
    CheckNotBlob(left);
    if (right->Kind == enOperator && (right->Operator == canANY || right->Operator == canALL)) {
        // Each item is checked and typed against the left side, as the ANY or ALL node itself is
        // given no type.
        for (TOCIExpressionNode *item : right->Args) {
            CheckNotBlob(item);
            TypeLikeField(left, item);
        }
    } else {
        CheckNotBlob(right);
        TypeLikeField(left, right);
    }
    return MakeOperator(op, left, right);
}

TOCIExpressionNode *TOCIExpressionParser::MakeArithmetic(TOCIExprOperator op, TOCIExpressionNode *left,
                                                         TOCIExpressionNode *right)
{
    // These copies predate any Retype, so the later test that must see a changed type reads
    // left->DataType instead.
    const TFieldType l = left->DataType, r = right->DataType;
    TFieldType type;
    if (OCIIsNumericType(l) && OCIIsNumericType(r)) {
        type = ftFloat;
    } else if (l == ftString && r == ftString && (op == canCONCAT || op == canADD)) {
        type = ftString;
    } else if (l == ftString && OCIIsDateType(r) && op == canSUB) {
        // The text is taken as a date, and the difference of two dates is a number of days.
        Retype(left, ftDateTime);
        type = ftFloat;
    } else if (OCIIsDateType(l) && OCIIsDateType(r) && op == canSUB) {
        type = ftFloat;
    } else {
        // A text constant beside a number is a date: '01.02.2026' + 1.
        if (l == ftString && left->Kind == enConst && OCIIsNumericType(r))
            Retype(left, ftDateTime);
        // What remains is a date plus or minus a number with the date on the left; a number plus a
        // date is a type mismatch.
        if (!OCIIsDateType(left->DataType) || !OCIIsNumericType(r) || (op != canADD && op != canSUB))
            Error(SExprTypeMismatch);
        // Adding gives ftDateTime whatever date type the left side has, while subtracting keeps
        // the left type.
        type = op == canADD ? ftDateTime : left->DataType;
    }
    TOCIExpressionNode *node = MakeOperator(op, left, right);
    node->DataType = type;
    return node;
}

void TOCIExpressionParser::TypeLikeField(TOCIExpressionNode *a, TOCIExpressionNode *b)
{
    // The order matters: a constant beside a field takes the field's type whatever it is, so in A
    // = 5 with a text field the 5 becomes text. Only after that does text beside a date become a
    // date; other pairs stay as they are.
    if (a->Kind == enField && b->Kind == enConst)
        Retype(b, a->DataType);
    else if (b->Kind == enField && a->Kind == enConst)
        Retype(a, b->DataType);
    else if (OCIIsDateType(a->DataType) && b->DataType == ftString)
        Retype(b, a->DataType);
    else if (OCIIsDateType(b->DataType) && a->DataType == ftString)
        Retype(a, b->DataType);
}

void TOCIExpressionParser::Retype(TOCIExpressionNode *node, TFieldType type)
{
    node->DataType = type;
    // A constant has its value converted here as well; for other kinds of node only the declared
    // type changes.
    if (node->Kind == enConst)
        node->Value = OCIVarAsFieldType(node->Value, type);
}

void TOCIExpressionParser::CheckNotBlob(TOCIExpressionNode *node) const
{
    // Comparisons, IN and BETWEEN call this; LIKE and the null tests do not, so those accept blob
    // fields.
    if (isBlobType(node->DataType))
        Error(SExprTypeMismatch);
}
