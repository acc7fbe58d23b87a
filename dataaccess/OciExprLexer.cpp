// The lexer of the expression parser: tokens, keywords with their look-ahead, word operators.

#include "dataaccess/OciMessages.h"
#include "dataaccess/OciExprParser.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"

#include <charconv>
#include <string>

namespace {

// Cuts the expression text into tokens for the parser, one per NextToken call. NextToken skips
// blanks and a comment, then picks a reader by the first character; the result lands in token_,
// tokenText_, tokenUpper_ and literal_, with pos_ behind it. A name goes on to ClassifyWord, which
// peeks at the following words so that phrases such as NOT IN become a single token. Flags and the
// previous token can change what a word or sign means, so tokens must be read in order, and Mark
// and Restore carry that state along with the position.
bool isLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= 192; }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool isNameChar(char16_t c) { return isLetter(c) || isDigit(c) || c == u'_' || c == u'#' || c == u'$' || c == u'.'; }

// Tokens after which "+" and "-" are operators rather than signs.
bool endsOperand(TOCIExprToken token)
{
    return token == etName || token == etFieldName || token == etLiteral || token == etRParen || token == etReference;
}

// Counted in UTF-16 units; ReadQuoted drops what a longer constant holds beyond it without an
// error.
constexpr int MaxStringLiteral = 256;

}  // namespace

void TOCIExpressionParser::SkipBlanks()
{
    const std::u16string &s = text_.utf16();
    while (pos_ < int(s.size()) && s[size_t(pos_)] <= u' ')
        ++pos_;
}

// Looks past blanks without moving pos_, so the caller can still decide how to treat the current
// word.
bool TOCIExpressionParser::NextIsLParen() const
{
    const std::u16string &s = text_.utf16();
    int p = pos_;
    while (p < int(s.size()) && s[size_t(p)] <= u' ')
        ++p;
    return p < int(s.size()) && s[size_t(p)] == u'(';
}

// Returns the next word in upper case without moving pos_, or an empty text when the next
// non-blank is no letter. A caller accepts the word by setting pos_ to end, the position behind
// it.
String TOCIExpressionParser::PeekWord(int &end) const
{
    const std::u16string &s = text_.utf16();
    int p = pos_;
    while (p < int(s.size()) && s[size_t(p)] <= u' ')
        ++p;
    const int start = p;
    if (p < int(s.size()) && isLetter(s[size_t(p)]))
        while (p < int(s.size()) && isNameChar(s[size_t(p)]))
            ++p;
    end = p;
    return AnsiUpperCase(String(s.substr(size_t(start), size_t(p - start))));
}

TOCIExprParserBmk TOCIExpressionParser::Mark() const
{
    return {pos_, tokenStart_, token_, prevToken_, tokenText_, literal_};
}

void TOCIExpressionParser::Restore(const TOCIExprParserBmk &bmk)
{
    pos_ = bmk.Pos;
    tokenStart_ = bmk.TokenStart;
    token_ = bmk.Token;
    prevToken_ = bmk.PrevToken;
    tokenText_ = bmk.TokenText;
    // Not part of the bookmark, since it follows from the token text.
    tokenUpper_ = AnsiUpperCase(tokenText_);
    literal_ = bmk.Literal;
}

String TOCIExpressionParser::TokenDescription() const
{
    return token_ == etEnd ? String(SExprNothing) : "'" + tokenText_ + "'";
}

// Leaves by exception, as ErrorAtToken does, so code after a failed check may take the check as
// met.
void TOCIExpressionParser::Error(const char *message) const { throw EDatabaseError(message); }

void TOCIExpressionParser::ErrorAtToken(const char *format) const
{
    throw EDatabaseError(Format(format, {TokenDescription()}));
}

void TOCIExpressionParser::NextToken()
{
    const std::u16string &s = text_.utf16();
    const int length = int(s.size());
    // Gives zero past the end, so looking ahead needs no bounds test.
    auto at = [&](int i) { return i < length ? s[size_t(i)] : u'\0'; };

    // Saved before token_ changes, because the plus and minus case below has to know what came
    // before.
    prevToken_ = token_;
    literal_ = Variant();
    SkipBlanks();
    if (at(pos_) == u'/' && at(pos_ + 1) == u'*') {
        const size_t star = s.find(u'*', size_t(pos_ + 2));
        if (star == std::u16string::npos || at(int(star) + 1) != u'/') {
            tokenStart_ = pos_;
            throw EDatabaseError(Format(SExprInvalidChar, {String("/")}));
        }
        pos_ = int(star) + 2;
        SkipBlanks();
    } else if (at(pos_) == u'-' && at(pos_ + 1) == u'-') {
        while (pos_ < length && s[size_t(pos_)] != u'\n')
            ++pos_;
        SkipBlanks();
    }
    // Set after blanks and comments, so the token text holds the token alone.
    tokenStart_ = pos_;

    const char16_t c = at(pos_);
    auto single = [&](TOCIExprToken token, int width = 1) {
        token_ = token;
        pos_ += width;
    };
    if (pos_ >= length) {
        token_ = etEnd;
    } else if (isLetter(c)) {
        ReadName();
    } else if (c == u'"') {
        ReadQuoted(u'"', false);
    } else if (c == u'[') {
        ReadQuoted(u']', false);
    } else if (c == u'\'') {
        ReadQuoted(u'\'', true);
    } else if (isDigit(c) || c == u'.') {
        ReadNumber(pos_);
    } else {
        const char16_t d = at(pos_ + 1);
        switch (c) {
        case u'(': single(etLParen); break;
        case u')': single(etRParen); break;
        case u',': single(etComma); break;
        case u'*': single(etStar); break;
        case u'/': single(etSlash); break;
        case u'=': single(etEQ); break;
        case u'<': d == u'>' ? single(etNE, 2) : d == u'=' ? single(etLE, 2) : single(etLT); break;
        case u'>': d == u'=' ? single(etGE, 2) : single(etGT); break;
        case u'!':
        case u'^':
            if (d != u'=')
                throw EDatabaseError(Format(SExprInvalidChar, {String(1, c)}));
            single(etNE, 2);
            break;
        case u'|':
            if (d != u'|')
                throw EDatabaseError(Format(SExprInvalidChar, {String(1, c)}));
            single(etConcat, 2);
            break;
        case u'+':
        case u'-': {
            // After an operand the sign is an operator: A - 1 gives three tokens, while A = -1
            // ends in the single number -1. At the start of the text prevToken_ is etEnd, so a
            // leading minus is a sign.
            if (endsOperand(prevToken_)) {
                single(c == u'+' ? etPlus : etMinus);
                break;
            }
            int p = pos_ + 1;
            while (p < length && s[size_t(p)] <= u' ')
                ++p;
            if (isDigit(at(p)) || at(p) == u'.')
                ReadNumber(pos_);
            else
                single(etSign);  // a sign before a non-number: "- (12 * 2000)"
            break;
        }
        case u'@': {
            int p = pos_ + 2;
            while (isDigit(at(p)))
                ++p;
            // A reference is accepted only while rewriting_ is set. p started behind both @ signs,
            // so if it is still there no digit followed; @@3 leaves 3 in literal_ as the index
            // into references_.
            if (!rewriting_ || d != u'@' || p == pos_ + 2)
                throw EDatabaseError(Format(SExprInvalidChar, {String(1, c)}));
            literal_ = StrToInt(String(s.substr(size_t(pos_ + 2), size_t(p - pos_ - 2))));
            token_ = etReference;
            pos_ = p;
            break;
        }
        default: throw EDatabaseError(Format(SExprInvalidChar, {String(1, c)}));
        }
    }
    // For names this takes in the words joined by look-ahead, so IS NOT NULL becomes the whole
    // token text. Quoted and numeric tokens have set theirs already.
    if (token_ != etFieldName && token_ != etLiteral)
        tokenText_ = String(s.substr(size_t(tokenStart_), size_t(pos_ - tokenStart_)));
    tokenUpper_ = AnsiUpperCase(tokenText_);
}

void TOCIExpressionParser::ReadName()
{
    const std::u16string &s = text_.utf16();
    while (pos_ < int(s.size()) && isNameChar(s[size_t(pos_)]))
        ++pos_;
    tokenText_ = String(s.substr(size_t(tokenStart_), size_t(pos_ - tokenStart_)));
    tokenUpper_ = AnsiUpperCase(tokenText_);
    ClassifyWord();
}

void TOCIExpressionParser::ReadQuoted(char16_t close, bool literal)
{
    const std::u16string &s = text_.utf16();
    std::u16string value;
    for (++pos_;; ++pos_) {
        if (pos_ >= int(s.size()))
            Error(literal ? SExprUnterminatedString : SExprUnterminatedFieldName);
        if (s[size_t(pos_)] == close) {
            // Doubling works only in string constants: 'it''s' yields it's, while in a field name
            // the first closing mark ends it.
            if (!literal || pos_ + 1 >= int(s.size()) || s[size_t(pos_ + 1)] != close)
                break;
            ++pos_;  // '' stands for one quote
        }
        value += s[size_t(pos_)];
    }
    ++pos_;
    if (literal && value.size() > MaxStringLiteral)
        value.resize(MaxStringLiteral);
    token_ = literal ? etLiteral : etFieldName;
    tokenText_ = String(s.substr(size_t(tokenStart_), size_t(pos_ - tokenStart_)));
    // literal_ holds the content and tokenText_ the source with its quotes; the parser takes a
    // quoted field's name from literal_.
    literal_ = String(value);
}

void TOCIExpressionParser::ReadNumber(int start)
{
    const std::u16string &s = text_.utf16();
    std::string number;
    pos_ = start;
    if (s[size_t(pos_)] == u'-' || s[size_t(pos_)] == u'+') {
        // from_chars accepts a leading minus but no plus, so only the minus is copied. Blanks
        // after the sign are dropped: "- 12.5" becomes -12.5.
        if (s[size_t(pos_)] == u'-')
            number += '-';
        ++pos_;
        SkipBlanks();
    }
    // Takes all digits and points, so 1.2.3 arrives whole and fails the test below, where
    // from_chars stops before the second point.
    while (pos_ < int(s.size()) && (isDigit(s[size_t(pos_)]) || s[size_t(pos_)] == u'.'))
        number += char(s[size_t(pos_++)]);
    token_ = etLiteral;
    tokenText_ = String(s.substr(size_t(start), size_t(pos_ - start)));
    // "." is the decimal separator whatever the locale.
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size())
        ErrorAtToken(SExprExpected);
    literal_ = value;
}

void TOCIExpressionParser::ClassifyWord()
{
    const String &word = tokenUpper_;
    token_ = etName;
    int end;
    if (word == "AND") {
        token_ = etAND;
    } else if (word == "OR") {
        token_ = etOR;
    } else if (word == "NOT") {
        const String next = PeekWord(end);
        // NOT joins the next word only for these three; otherwise pos_ stays put and that word is
        // read as its own token.
        token_ = next == "IN" ? etNOTIN : next == "LIKE" ? etNOTLIKE : next == "BETWEEN" ? etNOTBETWEEN : etNOT;
        if (token_ != etNOT)
            pos_ = end;
    } else if (word == "LIKE") {
        token_ = etLIKE;
    } else if (word == "IN") {
        token_ = etIN;
    } else if (word == "ANY" || word == "SOME") {
        token_ = etANY;
    } else if (word == "ALL") {
        token_ = etALL;
    } else if (word == "BETWEEN") {
        token_ = etBETWEEN;
    } else if (word == "IS") {
        const String next = PeekWord(end);
        if (next == "NULL") {
            token_ = etISNULL;
            pos_ = end;
        } else if (next == "NOT") {
            // Moves past NOT so that the second look-ahead sees the word behind it.
            pos_ = end;
            if (PeekWord(end) != "NULL")
                Error(SExprKeywordMisuse);
            token_ = etISNOTNULL;
            pos_ = end;
        } else {
            // In word mode "IS GREATER THAN ..." is the word operator.
            const int wordStart = pos_;
            // ReadWordOperator peeks from pos_, so pos_ must stand behind the word it is given.
            pos_ = end;
            if (!(flags_ & pfWordMode) || !ReadWordOperator(next)) {
                pos_ = wordStart;
                Error(SExprKeywordMisuse);
            }
        }
    } else if (flags_ & pfWordMode) {
        // A true result has already set token_ and, where more words belong to the operator, pos_.
        // While rewriting, the date words stay plain names.
        if (ReadWordOperator(word) || rewriting_)
            return;
        static const struct {
            const char *word;
            TOCIExprToken token;
        } dateWords[] = {{"FIRST", etFIRST}, {"LAST", etLAST},     {"NEXT", etNEXT},       {"FOLLOWS", etNEXT},
                         {"PRIOR", etPRIOR}, {"PREVIOS", etPRIOR}, {"THIS", etTHIS},       {"CURRENT", etTHIS},
                         {"DAY", etDAY},     {"MONTH", etMONTH},   {"QUARTER", etQUARTER}, {"YEAR", etYEAR},
                         {"OF", etOF}};
        for (const auto &w : dateWords) {
            if (word == w.word) {
                // DAY(x), MONTH(x) and YEAR(x) stay function calls.
                const bool unit = w.token >= etDAY && w.token <= etYEAR;
                if (!(unit && NextIsLParen()))
                    token_ = w.token;
                return;
            }
        }
    }
}

// Expects pos_ right behind word. A word that begins no operator returns false and changes
// nothing, but once one is recognised, a missing THAN throws.
bool TOCIExpressionParser::ReadWordOperator(const String &word)
{
    if (word == "EQUAL" || word == "SAME") {
        token_ = etEQ;
        return true;
    }
    // UPPER and LOWER mean greater and less here, except before a parenthesis, where they stay
    // names that the parser can look up as functions.
    const bool upperOrLower = word == "UPPER" || word == "LOWER";
    if (!(word == "GREATER" || word == "LESS" || (upperOrLower && !NextIsLParen())))
        return false;
    const bool greater = word == "GREATER" || word == "UPPER";
    int end;
    if (PeekWord(end) != "THAN")
        Error(SExprKeywordMisuse);
    pos_ = end;
    if (PeekWord(end) == "OR") {
        pos_ = end;
        // OR after THAN must be completed by EQUAL or SAME: GREATER THAN OR EQUAL 5 gives etGE and
        // leaves the 5 for the next token.
        const String equal = PeekWord(end);
        if (equal != "EQUAL" && equal != "SAME")
            Error(SExprKeywordMisuse);
        pos_ = end;
        token_ = greater ? etGE : etLE;
    } else {
        token_ = greater ? etGT : etLT;  // the word after THAN is read again as the next token
    }
    return true;
}
