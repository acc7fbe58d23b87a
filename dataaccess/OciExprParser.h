#pragma once
// The parser of client-side expressions: a lexer, a recursive-descent grammar (OR, AND, NOT,
// predicates, sums, products, factors), the typing and scope rules, and in word mode the word
// operators and date phrases ("FIRST DAY OF NEXT MONTH"), which are rewritten into calls of
// the date functions. Errors are EDatabaseError with the engine's messages (OciMessages.h).

#include "dataaccess/OciExpr.h"

#include <memory>
#include <vector>

enum TOCIExprToken : std::uint8_t {
    etEnd,
    etName,
    etFieldName,
    etLiteral,
    etReference,
    etLParen,
    etRParen,
    etComma,
    etStar,
    etSlash,
    etConcat,
    etPlus,
    etMinus,
    etSign,
    etEQ,
    etNE,
    etGE,
    etLE,
    etGT,
    etLT,
    etOR,
    etAND,
    etNOT,
    etLIKE,
    etNOTLIKE,
    etIN,
    etNOTIN,
    etANY,
    etALL,
    etBETWEEN,
    etNOTBETWEEN,
    etISNULL,
    etISNOTNULL,
    // Date phrases (word mode): modifiers, units and OF.
    etFIRST,
    etLAST,
    etNEXT,
    etPRIOR,
    etTHIS,
    etDAY,
    etMONTH,
    etQUARTER,
    etYEAR,
    etOF
};

// A point the parser can return to.
struct TOCIExprParserBmk {
    int Pos = 0;
    int TokenStart = 0;
    TOCIExprToken Token = etEnd;
    TOCIExprToken PrevToken = etEnd;
    String TokenText;
    Variant Literal;
};

class TOCIExpressionParser : public TObject {
public:
    // Parses text into a new expression that belongs to the caller; raises on any error.
    std::unique_ptr<TOCIExpression> Parse(TDataSet *dataSet, const String &text, const String &fieldName,
                                          TOCIParserFlags flags, TFilterOptions options);

private:
    // Lexer
    void NextToken();
    void ReadName();
    void ReadNumber(int signStart);
    void ReadQuoted(char16_t close, bool literal);
    void ClassifyWord();
    bool ReadWordOperator(const String &word);
    String PeekWord(int &end) const;
    bool NextIsLParen() const;
    void SkipBlanks();
    TOCIExprParserBmk Mark() const;
    void Restore(const TOCIExprParserBmk &bmk);
    String TokenDescription() const;
    [[noreturn]] void Error(const char *message) const;
    [[noreturn]] void ErrorAtToken(const char *format) const;

    // Grammar
    TOCIExpressionNode *ParseOr();
    TOCIExpressionNode *ParseAnd();
    TOCIExpressionNode *ParseNot();
    TOCIExpressionNode *ParsePredicate();
    TOCIExpressionNode *ParseOperand();
    TOCIExpressionNode *ParseSum();
    TOCIExpressionNode *ParseTerms(bool sum);
    TOCIExpressionNode *ParseFactor();
    TOCIExpressionNode *ParseFunction();
    // "(" Or { "," Or } ")": the IN and ANY/ALL lists.
    std::vector<TOCIExpressionNode *> ParseList();
    TOCIExpressionNode *ParseDatePhrase(TOCIExpressionNode *operand);
    TOCIExpressionNode *ParseRewritten(const String &text);
    void Complete();
    // Counts a level of nesting for as long as it lives; raises past the limit.
    class TNesting;

    // Node making and typing
    TOCIExpressionNode *NewNode(TOCIExprKind kind);
    TOCIExpressionNode *MakeConst(const Variant &value, TFieldType type);
    TOCIExpressionNode *MakeField(const String &name);
    TOCIExpressionNode *MakeOperator(TOCIExprOperator op, TOCIExpressionNode *left, TOCIExpressionNode *right);
    TOCIExpressionNode *MakeCompare(TOCIExprOperator op, TOCIExpressionNode *left, TOCIExpressionNode *right);
    TOCIExpressionNode *MakeArithmetic(TOCIExprOperator op, TOCIExpressionNode *left, TOCIExpressionNode *right);
    void TypeLikeField(TOCIExpressionNode *a, TOCIExpressionNode *b);
    void Retype(TOCIExpressionNode *node, TFieldType type);
    void CheckNotBlob(TOCIExpressionNode *node) const;

    std::unique_ptr<TOCIExpression> expr_;
    TDataSet *dataSet_ = nullptr;
    TOCIParserFlags flags_ = 0;
    String text_;
    int pos_ = 0;         // 0-based index of the next character
    int tokenStart_ = 0;  // 0-based start of the current token
    TOCIExprToken token_ = etEnd;
    TOCIExprToken prevToken_ = etEnd;
    String tokenText_;  // as written
    String tokenUpper_;
    Variant literal_;  // a literal's value
    bool rewriting_ = false;
    int depth_ = 0;                                 // levels of parentheses, function arguments and signs open now
    std::vector<TOCIExpressionNode *> references_;  // the operands "@@n" of a date phrase
};
