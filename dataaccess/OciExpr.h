#pragma once
// Client-side expressions: the typed tree that filters, locate and lookup keys, constraints and
// default values compile to (see OciExprParser.h), and its evaluation against the current row
// of a data set. An expression is parsed once and evaluated row by row without text handling.

#include "platform/core/object.h"
#include "platform/core/variant.h"
#include "platform/db/dbcommon.h"

#include <cstdint>
#include <memory>
#include <vector>

class TDataSet;
class TField;

enum TOCIExprScope : std::uint8_t { skUnknown, skField, skAgg, skConst };

enum TOCIExprKind : std::uint8_t { enUnknown, enField, enConst, enOperator, enFunc };

enum TOCIExprOperator : std::uint8_t {
    canNOTDEFINED,
    canASSIGN,
    canOR,
    canAND,
    canNOT,
    canEQ,
    canNE,
    canGE,
    canLE,
    canGT,
    canLT,
    canLIKE,
    canISBLANK,
    canNOTBLANK,
    canIN,
    canCONCAT,
    canADD,
    canSUB,
    canMUL,
    canDIV,
    canNOTIN,
    canANY,
    canALL,
    canNOTLIKE,
    canBETWEEN,
    canNOTBETWEEN
};

// Parser flags; callers pass their sums.
using TOCIParserFlags = std::uint8_t;
inline constexpr TOCIParserFlags pfArithmetic = 1;     // arithmetic and function calls
inline constexpr TOCIParserFlags pfAggregate = 2;      // an aggregate expression is expected
inline constexpr TOCIParserFlags pfDefaultValue = 4;   // the result is assigned to the named field
inline constexpr TOCIParserFlags pfOwnFieldFirst = 8;  // names resolve first to the own field
inline constexpr TOCIParserFlags pfWordMode = 16;      // word operators and date phrases

struct TOCIExpressionNode {
    TOCIExpressionNode *Left = nullptr;
    TOCIExpressionNode *Right = nullptr;
    TFieldType DataType = ftUnknown;
    TOCIExprScope Scope = skUnknown;
    TOCIExprKind Kind = enUnknown;
    TOCIExprOperator Operator = canNOTDEFINED;
    Variant Value;       // a constant's value, a field's name, a function's name
    int FuncIndex = -1;  // the position in the function table
    TField *Field = nullptr;
    // Function arguments, the IN list, the ANY/ALL list, the two BETWEEN bounds, the LIKE escape.
    std::vector<TOCIExpressionNode *> Args;
    bool Partial = false;  // forces prefix comparison in canEQ
};

// A condition written for the server. Its `Condition` lets through there the rows it lets
// through here, except rows where `Unsure` holds: texts with characters that code page 1250
// lacks, which this side reads as their nearest letters, and numbers of more digits than a
// double keeps, which this side may not tell from a constant.
struct TOCIServerCondition {
    String Condition;  // empty: the condition cannot be written for the server
    String Unsure;     // empty: every row is sure
    bool IsEmpty() const { return Condition.IsEmpty(); }
    bool operator==(const TOCIServerCondition &) const = default;
    // Both of `other`, under AND; empty when either is.
    TOCIServerCondition operator&&(const TOCIServerCondition &other) const;
};

// A sequence as the sequence functions see it; the layer's sequence component implements it.
class IOCIExprSequence {
public:
    virtual ~IOCIExprSequence() = default;
    virtual double GetNextValue() = 0;
    virtual double GetCurrentValue() = 0;
    virtual void Invalidate() = 0;
};

// What the engine needs of the layer's own data set beyond the platform's data set. The
// layer's data set implements it; on any other data set field use goes unreported and the
// sequence functions give Null.
class IOCIExprDataSet {
public:
    virtual ~IOCIExprDataSet() = default;
    // Called at parse time for every field an expression refers to.
    virtual void NoteFieldUse(TField *field) = 0;
    // The connection's sequence of that name; with refetchAfterPost it draws a new value after
    // the data set's next successful post.
    virtual IOCIExprSequence *GetSequence(const String &sequenceName, bool refetchAfterPost) = 0;
};

class TOCIExpression : public TObject {
public:
    TOCIExpression(TDataSet *dataSet, TFilterOptions options, const String &fieldName = String(),
                   TOCIParserFlags flags = pfArithmetic);
    ~TOCIExpression() override;

    // The root's value on the data set's current row. Conversion and arithmetic errors pass on.
    Variant Evaluate();

    // Appends "field <op> value" without text: a constant typed like the field, a field node
    // and the operator node over them. An expression that already has a root becomes
    // "root AND comparison". The field is reported to the data set as a parsed one is.
    // Returns the comparison node, whose Right holds the constant.
    TOCIExpressionNode *AddFieldCompare(TField *field, TOCIExprOperator op, bool partial, const Variant &value);
    // The expression as a condition in the server's SQL over the query's own columns (the
    // fields' names, in quotes); empty when it cannot be written so. Constants are worked out
    // at once.
    TOCIServerCondition ServerCondition();
    // Frees every node.
    void Clear();

    // A new node owned by the expression; all nodes are freed together.
    TOCIExpressionNode *NewNode();

    TOCIExpressionNode *Root() const { return root_; }
    void SetRoot(TOCIExpressionNode *root) { root_ = root; }
    TDataSet *DataSet() const { return dataSet_; }
    TFilterOptions Options() const { return options_; }
    void SetOptions(TFilterOptions options) { options_ = options; }
    const String &FieldName() const { return fieldName_; }
    TOCIParserFlags Flags() const { return flags_; }

private:
    Variant EvaluateNode(TOCIExpressionNode *node);
    String serverCondition(TOCIExpressionNode *node, std::vector<String> &unsure);
    bool Compare(TOCIExprOperator op, Variant left, Variant right, bool partial) const;
    bool CompareWithList(TOCIExpressionNode *node, const Variant &left);
    bool Like(TOCIExpressionNode *node);
    bool IsBlank(TOCIExpressionNode *node);

    std::vector<std::unique_ptr<TOCIExpressionNode>> nodes_;
    TOCIExpressionNode *root_ = nullptr;
    TDataSet *dataSet_;
    TFilterOptions options_;
    String fieldName_;
    TOCIParserFlags flags_;
};

// True when the value is unassigned, Null or an empty string.
bool OCIVarIsBlank(const Variant &value);

// Variant arithmetic of the evaluator: Null gives Null; two strings join under addition;
// a date plus or minus a number is a date, a date minus a date a count of days; other
// values go as numbers (integers stay integers under +, - and *). Division is always real.
Variant OCIVarAdd(const Variant &a, const Variant &b);
Variant OCIVarSub(const Variant &a, const Variant &b);
Variant OCIVarMul(const Variant &a, const Variant &b);
Variant OCIVarDiv(const Variant &a, const Variant &b);

// The type tests of the typing rules. Dates include the date-only and time-only kinds.
bool OCIIsNumericType(TFieldType type);
bool OCIIsDateType(TFieldType type);
// The value converted to the kind of a field type (a constant retyped by the parser).
Variant OCIVarAsFieldType(const Variant &value, TFieldType type);
