/*
 * Parses an expression by trying its forms in turn: FORMATNUMERIC around a value, then a bare
 * value, and otherwise plain text. A form counts only if it uses up the whole expression, so
 * nothing is reported as an error. The Reader holds the position, and the caller's isColumn
 * decides which other names are columns. Each attempt fills a fresh TPRExpression, because a
 * failed one may leave fields half set.
 */
#include "banded/PRExpression.h"

#include "platform/core/text.h"

namespace {

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A reader over the expression; every step that does not match leaves it where it was.
class Reader {
public:
    explicit Reader(const String &text) : s_(text.utf16()) {}

    void blanks()
    {
        // Everything up to the space character counts as blank, tabs and line breaks included.
        while (at_ < s_.size() && s_[at_] <= u' ')
            ++at_;
    }
    bool end()
    {
        blanks();
        return at_ == s_.size();
    }
    bool symbol(char16_t c)
    {
        blanks();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // A name of letters, digits and "_", starting with a letter.
    bool name(String &out)
    {
        blanks();
        if (at_ >= s_.size() || !isLetter(s_[at_]))
            return false;
        const size_t from = at_;
        while (at_ < s_.size() && (isLetter(s_[at_]) || isDigit(s_[at_])))
            ++at_;
        out = String(s_.substr(from, at_ - from));
        return true;
    }
    // Digits with at most one "." among or after them, and an optional sign.
    bool number(String &out)
    {
        blanks();
        size_t i = at_;
        if (i < s_.size() && (s_[i] == u'-' || s_[i] == u'+'))
            ++i;
        const size_t digits = i;
        while (i < s_.size() && isDigit(s_[i]))
            ++i;
        // At least one digit must come before the point: "0." and "-12.5" are numbers, ".5" and a
        // lone "-" are not. The position moves only after this check.
        if (i == digits)
            return false;
        if (i < s_.size() && s_[i] == u'.')
            for (++i; i < s_.size() && isDigit(s_[i]);)
                ++i;
        out = String(s_.substr(at_, i - at_));
        at_ = i;
        return true;
    }
    // A text in single quotes; two quotes inside stand for one.
    bool quoted(String &out)
    {
        blanks();
        if (at_ >= s_.size() || s_[at_] != u'\'')
            return false;
        std::u16string text;
        for (size_t i = at_ + 1; i < s_.size(); ++i) {
            if (s_[i] != u'\'') {
                text += s_[i];
            } else if (i + 1 < s_.size() && s_[i + 1] == u'\'') {
                text += u'\'';
                ++i;
            } else {
                out = String(text);
                at_ = i + 1;
                return true;
            }
        }
        return false;
    }
    size_t mark() const { return at_; }
    void reset(size_t at) { at_ = at; }

private:
    // A reference, not a copy: the text must outlive the reader.
    const std::u16string &s_;
    size_t at_ = 0;
};

bool aggregateOf(const String &name, TRepDBCalcType &type)
{
    static const struct {
        const char *Name;
        TRepDBCalcType Type;
    } functions[] = {
        {"COUNT", dcCount}, {"SUM", dcSum}, {"AVERAGE", dcAverage}, {"MIN", dcMinimum}, {"MAX", dcMaximum}};
    for (const auto &f : functions)
        if (SameText(name, f.Name)) {
            type = f.Type;
            return true;
        }
    return false;
}

// One value: a number, PAGENO, COUNT, an aggregate of a column, or a column.
bool value(Reader &r, const std::function<bool(const String &)> &isColumn, TPRExpression &e)
{
    // The order decides between meanings: PAGENO and COUNT win over columns of the same name,
    // while SUM without brackets can still be a column. Names compare without regard to case.
    const size_t start = r.mark();
    String name;
    if (r.number(e.Text)) {
        e.Kind = TPRExpression::ekNumber;
        return true;
    }
    if (!r.name(name))
        return false;
    if (SameText(name, "PAGENO")) {
        e.Kind = TPRExpression::ekPageNo;
        return true;
    }
    if (aggregateOf(name, e.Aggregate)) {
        const size_t afterName = r.mark();
        String column;
        // The name in the brackets is not checked with isColumn, so any name is taken as the
        // column.
        if (r.symbol(u'(') && r.name(column) && r.symbol(u')')) {
            e.Kind = TPRExpression::ekAggregate;
            e.Text = column;
            return true;
        }
        // Gives back a bracket that did not complete. COUNT then stands alone with an empty
        // column; in "COUNT(" the bracket remains unread, so the whole expression ends up as text.
        r.reset(afterName);
        if (e.Aggregate == dcCount) {
            e.Kind = TPRExpression::ekAggregate;
            e.Text = String();
            return true;
        }
    }
    if (isColumn(name)) {
        e.Kind = TPRExpression::ekColumn;
        e.Text = name;
        return true;
    }
    r.reset(start);
    return false;
}

bool formatted(Reader &r, const std::function<bool(const String &)> &isColumn, TPRExpression &e)
{
    String name, mask;
    // Each test reads on from where the last one stopped, so their order is the grammar.
    // FORMATNUMERIC('#.##0,00', SUM(TOTAL)) gives the aggregate dcSum of TOTAL with the format
    // "#,##0.00".
    if (!r.name(name) || !SameText(name, "FORMATNUMERIC") || !r.symbol(u'(') || !r.quoted(mask) || !r.symbol(u',') ||
        !value(r, isColumn, e) || !r.symbol(u')'))
        return false;
    e.Format = FormatOfMask(mask);
    return true;
}

}  // namespace

String FormatOfMask(const String &Mask)
{
    std::u16string format = Mask.utf16();
    // Both separators are exchanged in one pass; replacing one after the other would turn them all
    // into the same character. "###.##0,00" becomes "###,##0.00".
    for (char16_t &c : format)
        c = c == u'.' ? u',' : c == u',' ? u'.' : c;
    return String(format);
}

TPRExpression ParseExpression(const String &Expression, const std::function<bool(const String &)> &IsColumn)
{
    Reader r(Expression);
    // Without the test for the end, "12 items" would print as the number 12; with it, the text
    // stays whole.
    if (TPRExpression e; formatted(r, IsColumn, e) && r.end())
        return e;
    r.reset(0);
    if (TPRExpression e; value(r, IsColumn, e) && r.end())
        return e;
    // The kind stays ekText, and the text keeps its blanks as written.
    TPRExpression text;
    text.Text = Expression;
    return text;
}
