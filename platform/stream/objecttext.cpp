/*
 * Converts one object between the binary component form and text, in either direction. The rest of
 * the input is read into memory, BinaryToText or TextToBinary walks it by recursive descent while
 * building the result in out_, and convert writes that result and moves the input just past the
 * object. BinaryToText follows tags and lengths; TextToBinary splits the text into tokens with
 * next, and its parsing methods share the token at hand. No property information is consulted: the
 * tag alone decides the text, and the shape of the text alone decides the tag. Input that is
 * refused raises EReadError before anything reaches the output.
 */
#include "platform/stream/objecttext.h"

#include "platform/core/errors.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/stream/componentwriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Puts the position back where it was, so a conversion that fails leaves the input unmoved. A
// position past the end gives an empty string instead of a negative size.
std::string restOf(TStream *input)
{
    const Int64 start = input->Position();
    std::string bytes(size_t(std::max<Int64>(input->Size() - start, 0)), '\0');
    input->ReadBuffer(bytes.data(), Int64(bytes.size()));
    input->SetPosition(start);
    return bytes;
}

bool isIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
// The dot belongs to identifiers so that a path such as Font.Name is one token in the text and one
// name in the binary form.
bool isIdentChar(char c) { return isIdentStart(c) || (c >= '0' && c <= '9') || c == '.'; }

// Copies the value as it lies in memory, which matches the format's little-endian numbers on a
// little-endian machine.
template <typename T>
void appendRaw(std::string &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// --- binary to text ---------------------------------------------------------------------------

class BinaryToText {
public:
    explicit BinaryToText(const std::string &in) : in_(in) {}

    std::string convert(size_t &consumed)
    {
        if (take(4) != std::string(FilerSignature, 4))
            fail();
        component(0, 0);
        consumed = at_;
        return out_;
    }

private:
    void component(int indent, int depth)
    {
        if (depth > MaxStreamDepth)
            fail();
        const std::string className = ident();
        const std::string name = nameOrEmpty();
        // An empty name gives "object : TClass", which TextToBinary reads back as a class without
        // a name.
        line(indent, "object " + name + ": " + className);
        // A 0 byte here cannot be a property, whose name has at least one character, so it is the
        // end of the list. It is stepped over after the loop; the children below end the same way.
        while (peek() != vaNull) {
            out_ += std::string(size_t(indent + 2), ' ') + ident() + " = ";
            value(indent + 2, depth);
            out_ += "\r\n";
        }
        ++at_;
        while (peek() != vaNull)
            component(indent + 2, depth + 1);
        ++at_;
        line(indent, "end");
    }

    void value(int indent, int depth)
    {
        // Lists can nest inside lists, so values count depth too, starting from that of their
        // component. This bounds the recursion whatever the input holds.
        if (depth > MaxStreamDepth)
            fail();
        switch (TValueType(byte())) {
        // The cast to a signed byte comes first, so FF is printed as -1 and not 255.
        case vaInt8: out_ += std::to_string(std::int8_t(byte())); return;
        case vaInt16: out_ += std::to_string(number<std::int16_t>()); return;
        case vaInt32: out_ += std::to_string(number<std::int32_t>()); return;
        case vaDouble: out_ += floatText(number<double>()); return;
        case vaIdent: out_ += ident(); return;
        case vaFalse: out_ += "False"; return;
        case vaTrue: out_ += "True"; return;
        case vaNil: out_ += "nil"; return;
        case vaUTF8String: out_ += quoted(take(count())); return;
        case vaBinary: {
            const std::string bytes = take(count());
            static const char digits[] = "0123456789ABCDEF";
            out_ += "{";
            for (size_t i = 0; i < bytes.size(); ++i) {
                // Each line holds 32 bytes, or 64 digits. The first break comes before byte 0, so
                // data starts on the line below the brace, and empty data is just "{}".
                if (i % 32 == 0)
                    out_ += "\r\n" + std::string(size_t(indent + 2), ' ');
                out_ += digits[static_cast<unsigned char>(bytes[i]) >> 4];
                out_ += digits[static_cast<unsigned char>(bytes[i]) & 15];
            }
            out_ += "}";
            return;
        }
        case vaSet: {
            out_ += "[";
            // The separator is empty for the first element and a comma afterwards. The empty name
            // that ends the set is consumed by the loop itself.
            for (std::string element = nameOrEmpty(), separator; !element.empty(); element = nameOrEmpty()) {
                checkIdent(element);
                out_ += separator + element;
                separator = ", ";
            }
            out_ += "]";
            return;
        }
        case vaList:
            out_ += "(";
            while (peek() != vaNull) {
                out_ += "\r\n" + std::string(size_t(indent + 2), ' ');
                value(indent + 2, depth + 1);
            }
            ++at_;
            out_ += ")";
            return;
        case vaNull: break;
        }
        // Reached by a 0 where a value should stand and by tags that have no case above.
        fail();
    }

    static std::string floatText(double value)
    {
        // Infinities and NaN have no form that the text reader accepts as a number.
        if (!std::isfinite(value))
            fail();
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        std::string result(text, end);
        // Without a point or exponent the text would be read back as an integer and change its
        // tag, so 2 is written as 2.0.
        if (result.find_first_of(".e") == std::string::npos)
            result += ".0";
        return result;
    }

    // Runs of printable ASCII in quotes, every other character as #n, so that the text is plain
    // ASCII whatever code page it passes through.
    static std::string quoted(const std::string &utf8)
    {
        std::string result;
        bool open = false;
        for (size_t at = 0; at < utf8.size();) {
            const char32_t code = decodeUtf8(utf8, at);
            const bool plain = code >= ' ' && code < 0x7F;
            // A quote is written at each change between plain and other characters, opening or
            // closing a run. "A" followed by character 233 becomes 'A'#233. A quote inside a run
            // is doubled.
            if (plain != open)
                result += '\'';
            open = plain;
            if (!plain)
                result += "#" + std::to_string(std::uint32_t(code));
            else
                result += code == '\'' ? std::string("''") : std::string(1, char(code));
        }
        if (open)
            result += '\'';
        // An empty string still needs a token, so it becomes a pair of quotes.
        return result.empty() ? std::string("''") : result;
    }

    // Returns the character that starts at the given index and moves the index past it, which is
    // what advances the loop in quoted.
    static char32_t decodeUtf8(const std::string &utf8, size_t &at)
    {
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
        const unsigned char lead = byte(at);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        // Length 0 marks a byte that cannot begin a character: a continuation byte, or C0 and C1,
        // which could start only overlong forms. A sequence cut off by the end of the string is
        // refused too, before its bytes are read.
        if (length == 0 || at + size_t(length) > utf8.size())
            fail();
        // The mask drops the length bits of the lead byte. For C3 A9 it is 1F, leaving 3; shifting
        // by 6 and adding 29 hex gives E9, which is 233.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            if ((byte(at + size_t(i)) & 0xC0) != 0x80)
                fail();
            code = (code << 6) | (byte(at + size_t(i)) & 0x3F);
        }
        at += size_t(length);
        // Overlong forms, surrogates and values beyond Unicode are no characters.
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by sequence length: E0 80 AF decodes to 2F, below the 800 hex that
        // three bytes must reach, and fails.
        if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            fail();
        return code;
    }

    void line(int indent, const std::string &text) { out_ += std::string(size_t(indent), ' ') + text + "\r\n"; }
    // Names go into the text without quotes, so one with a blank, a line break or a symbol in it
    // would be read back as something else.
    static void checkIdent(const std::string &name)
    {
        if (name.empty() || !isIdentStart(name[0]))
            fail();
        for (const char c : name)
            if (!isIdentChar(c))
                fail();
    }
    std::string ident()
    {
        std::string name = nameOrEmpty();
        checkIdent(name);
        return name;
    }
    std::string nameOrEmpty() { return take(byte()); }
    size_t count()
    {
        const auto n = number<std::int32_t>();
        // Tested while still signed, since a negative count would turn into a huge size_t.
        if (n < 0)
            fail();
        return size_t(n);
    }
    template <typename T>
    T number()
    {
        T value;
        // The bytes can lie at any offset, so they are copied rather than read through a cast
        // pointer.
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }
    unsigned char peek() const
    {
        if (at_ >= in_.size())
            fail();
        return static_cast<unsigned char>(in_[at_]);
    }
    unsigned char byte() { return static_cast<unsigned char>(take(1)[0]); }
    std::string take(size_t n)
    {
        // Compares with what is left instead of adding n to at_, which could wrap around for a
        // large n. It relies on at_ not passing the end of the input.
        if (n > in_.size() - at_)
            fail();
        const std::string taken = in_.substr(at_, n);
        at_ += n;
        return taken;
    }
    [[noreturn]] static void fail() { throw EReadError("Invalid stream format"); }

    const std::string &in_;
    size_t at_ = 0;
    std::string out_;
};

// --- text to binary ---------------------------------------------------------------------------

class TextToBinary {
public:
    explicit TextToBinary(const std::string &in) : in_(in) {}

    std::string convert(size_t &consumed)
    {
        out_.append(FilerSignature, 4);
        object(0);
        consumed = at_;
        return out_;
    }

private:
    enum Token { tkEnd, tkIdent, tkInteger, tkFloat, tkString, tkSymbol };

    // Reads its own "object" token, so at_ must stand before it on entry. On return the token at
    // hand is the matching "end", and at_ is just behind it, which is the position convert
    // reports.
    void object(int depth)
    {
        if (depth > MaxStreamDepth)
            fail("Nesting too deep");
        next();
        if (token_ != tkIdent || !SameText(String(text_), "object"))
            fail("'object' expected");
        next();
        std::string name;
        if (token_ == tkIdent) {
            name = text_;
            next();
        }
        // A single identifier without a colon is the class: "object TButton" has class TButton and
        // no name, while "object Button1: TButton" has both.
        std::string className = name;
        if (isSymbol(':')) {
            next();
            if (token_ != tkIdent)
                fail("Class name expected");
            className = text_;
            next();
        } else {
            name.clear();
        }
        if (className.empty())
            fail("Class name expected");
        writeName(className);
        writeName(name);
        // Children are gathered apart from the properties because the 0 that ends the property
        // list has to come before their bytes.
        std::string children;
        while (!(token_ == tkIdent && SameText(String(text_), "end"))) {
            if (token_ == tkIdent && SameText(String(text_), "object")) {
                std::string outer;
                // The child writes into an emptied out_ while outer keeps the bytes so far. The
                // second swap restores them and leaves the child's bytes in outer.
                std::swap(outer, out_);
                // The "object" token has been read already, but the recursive call wants to read
                // it itself.
                back();
                object(depth + 1);
                std::swap(outer, out_);
                children += outer;
                next();
                continue;
            }
            if (token_ != tkIdent)
                fail("Property name expected");
            // Once a child has been read, a further property is an error: properties come first,
            // as in the binary form.
            if (!children.empty())
                fail("'end' expected");
            writeName(text_);
            next();
            if (!isSymbol('='))
                fail("'=' expected");
            next();
            value(depth);
            next();
        }
        out_ += char(vaNull);
        out_ += children;
        out_ += char(vaNull);
    }

    // The token at hand is the value's first.
    void value(int depth)
    {
        if (depth > MaxStreamDepth)
            fail("Nesting too deep");
        switch (token_) {
        case tkInteger: writeInteger(); return;
        case tkFloat: {
            double number = 0;
            const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), number);
            // The tokenizer is looser than the grammar: 1.2.3 arrives as one token and fails here,
            // since parsing stops before its end. A number too large for a double fails by its
            // error code.
            if (error != std::errc() || end != text_.data() + text_.size() || !std::isfinite(number))
                fail("Invalid floating point value");
            out_ += char(vaDouble);
            appendRaw(out_, number);
            return;
        }
        case tkString:
            out_ += char(vaUTF8String);
            appendRaw(out_, std::int32_t(text_.size()));
            out_ += text_;
            return;
        case tkIdent:
            // These three words have tags of their own, so they do not reach the stream as
            // identifiers.
            if (SameText(String(text_), "True") || SameText(String(text_), "False")) {
                out_ += char(SameText(String(text_), "True") ? vaTrue : vaFalse);
            } else if (SameText(String(text_), "nil")) {
                out_ += char(vaNil);
            } else {
                out_ += char(vaIdent);
                writeName(text_);
            }
            return;
        case tkSymbol: break;
        case tkEnd: fail("Value expected");
        }
        const char symbol = text_[0];
        if (symbol == '[') {
            out_ += char(vaSet);
            next();
            while (!isSymbol(']')) {
                if (token_ != tkIdent)
                    fail("Identifier expected");
                writeName(text_);
                next();
                if (isSymbol(','))
                    next();
                else if (!isSymbol(']'))
                    fail("']' expected");
            }
            writeName(std::string());
        } else if (symbol == '(') {
            out_ += char(vaList);
            // The end of the input is no closing bracket, so value gets it and fails, which ends
            // the loop for an unclosed list.
            for (next(); !isSymbol(')'); next())
                value(depth + 1);
            out_ += char(vaNull);
        } else if (symbol == '{') {
            binary();
        } else {
            fail("Value expected");
        }
    }

    void writeInteger()
    {
        // Parsed wider than 32 bits so that a value just out of range is seen and refused. The tag
        // is then the smallest that fits: 200 becomes an int16 with the bytes C8 00.
        long long number = 0;
        const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), number);
        if (error != std::errc() || end != text_.data() + text_.size() ||
            number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            fail("Invalid integer value");
        if (number >= -128 && number <= 127) {
            out_ += char(vaInt8);
            out_ += char(number);
        } else if (number >= -32768 && number <= 32767) {
            out_ += char(vaInt16);
            appendRaw(out_, std::int16_t(number));
        } else {
            out_ += char(vaInt32);
            appendRaw(out_, std::int32_t(number));
        }
    }

    // Hex digits up to "}", blanks and line breaks between them.
    void binary()
    {
        std::string bytes;
        // Holds the first digit of a pair, or -1 between pairs. 4A gives 4, then 4 * 16 + 10 = 74.
        // Blanks may even split a pair, but a digit left over at the end is an error.
        int high = -1;
        for (;; ++at_) {
            if (at_ >= in_.size())
                fail("'}' expected");
            const char c = in_[at_];
            if (c == '}')
                break;
            // Tokens are not used inside the braces, so lines are counted here to keep later error
            // messages right.
            if (c == '\n')
                ++line_;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                continue;
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else
                fail("Invalid binary value");
            if (high < 0) {
                high = digit;
            } else {
                bytes += char(high * 16 + digit);
                high = -1;
            }
        }
        ++at_;
        if (high >= 0)
            fail("Invalid binary value");
        out_ += char(vaBinary);
        appendRaw(out_, std::int32_t(bytes.size()));
        out_ += bytes;
    }

    bool isSymbol(char symbol) const { return token_ == tkSymbol && text_[0] == symbol; }

    // Steps back to the token just read, so that it is read again.
    void back()
    {
        at_ = tokenAt_;
        line_ = tokenLine_;
    }

    void next()
    {
        skipBlanks();
        // Recorded after the blanks, so back returns to the token itself and error messages name
        // the line it starts on.
        tokenAt_ = at_;
        tokenLine_ = line_;
        text_.clear();
        if (at_ >= in_.size()) {
            token_ = tkEnd;
            return;
        }
        const char c = in_[at_];
        if (isIdentStart(c)) {
            while (at_ < in_.size() && isIdentChar(in_[at_]))
                text_ += in_[at_++];
            token_ = tkIdent;
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
            number();
        } else if (c == '\'' || c == '#') {
            string();
        } else {
            text_ = std::string(1, c);
            ++at_;
            token_ = tkSymbol;
        }
    }

    void number()
    {
        token_ = tkInteger;
        if (in_[at_] == '-' || in_[at_] == '+')
            text_ += in_[at_++];
        // The plus sign is dropped because std::from_chars does not accept one; a minus stays.
        if (!text_.empty() && text_[0] == '+')
            text_.clear();
        while (at_ < in_.size()) {
            const char c = in_[at_];
            if (c == '.' || c == 'e' || c == 'E') {
                // A point or an exponent letter makes the token a float. A sign is taken after an
                // exponent letter, as in 1e+30; elsewhere it ends the token, so 10-5 is two
                // numbers.
                token_ = tkFloat;
            } else if ((c == '-' || c == '+') && token_ == tkFloat && (text_.back() == 'e' || text_.back() == 'E')) {
            } else if (!(c >= '0' && c <= '9')) {
                break;
            }
            text_ += c;
            ++at_;
        }
    }

    // Quoted runs and #n characters, joined; strings may be continued with "+".
    void string()
    {
        token_ = tkString;
        for (;;) {
            if (at_ < in_.size() && in_[at_] == '\'') {
                for (++at_;; ++at_) {
                    // A quoted run has to end on its own line; longer text is continued with "+".
                    if (at_ >= in_.size() || in_[at_] == '\n' || in_[at_] == '\r')
                        fail("Unterminated string");
                    if (in_[at_] == '\'') {
                        if (at_ + 1 < in_.size() && in_[at_ + 1] == '\'')
                            ++at_;
                        else
                            break;
                    }
                    text_ += in_[at_];
                }
                ++at_;
            } else if (at_ < in_.size() && in_[at_] == '#') {
                ++at_;
                long code = 0;
                const size_t start = at_;
                // Digits stop being taken once the code passes the Unicode limit, so a long row of
                // them cannot overflow; the check below then refuses it.
                while (at_ < in_.size() && in_[at_] >= '0' && in_[at_] <= '9' && code <= 0x10FFFF)
                    code = code * 10 + (in_[at_++] - '0');
                if (at_ == start || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                    fail("Invalid character");
                appendUtf8(char32_t(code));
            } else {
                // Looks ahead for a "+" with another string part behind it, possibly on a later
                // line. If there is none, position and line are put back, so a "+" that belongs to
                // a following number stays in the input.
                const size_t at = at_;
                const int line = line_;
                skipBlanks();
                if (at_ < in_.size() && in_[at_] == '+') {
                    ++at_;
                    skipBlanks();
                    if (at_ < in_.size() && (in_[at_] == '\'' || in_[at_] == '#'))
                        continue;
                }
                at_ = at;
                line_ = line;
                return;
            }
        }
    }

    void appendUtf8(char32_t code)
    {
        // Splits the code into groups of six bits from the low end. 233 gives 3 and 29 hex,
        // written as C3 A9, the reverse of decodeUtf8.
        if (code < 0x80) {
            text_ += char(code);
        } else if (code < 0x800) {
            text_ += char(0xC0 | (code >> 6));
            text_ += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text_ += char(0xE0 | (code >> 12));
            text_ += char(0x80 | ((code >> 6) & 0x3F));
            text_ += char(0x80 | (code & 0x3F));
        } else {
            text_ += char(0xF0 | (code >> 18));
            text_ += char(0x80 | ((code >> 12) & 0x3F));
            text_ += char(0x80 | ((code >> 6) & 0x3F));
            text_ += char(0x80 | (code & 0x3F));
        }
    }

    void skipBlanks()
    {
        // Compared as unsigned, since bytes of UTF-8 characters are negative where char is signed
        // and would pass for blanks. Control characters do count as blanks.
        while (at_ < in_.size() && static_cast<unsigned char>(in_[at_]) <= ' ') {
            if (in_[at_] == '\n')
                ++line_;
            ++at_;
        }
    }

    void writeName(const std::string &name)
    {
        if (name.size() > 255)
            fail("Name too long");
        out_ += char(name.size());
        out_ += name;
    }

    [[noreturn]] void fail(const char *what) const
    {
        // Names the line where the token at hand begins, which for binary data is the line of its
        // opening brace.
        throw EReadError(Format("Line %d: %s", {tokenLine_, String(what)}));
    }

    const std::string &in_;
    size_t at_ = 0;
    int line_ = 1;
    size_t tokenAt_ = 0;
    int tokenLine_ = 1;
    Token token_ = tkEnd;
    // The token's characters; for a string, its decoded UTF-8 without quotes or # codes.
    std::string text_;
    std::string out_;
};

template <typename Converter>
void convert(TStream *Input, TStream *Output)
{
    const Int64 start = Input->Position();
    const std::string in = restOf(Input);
    size_t consumed = 0;
    // The whole result is built before any of it is written, so a conversion that fails adds
    // nothing to the output.
    const std::string out = Converter(in).convert(consumed);
    Output->WriteBuffer(out.data(), Int64(out.size()));
    // Anything behind the object stays unread, so another call can convert an object that follows
    // in the same stream.
    Input->SetPosition(start + Int64(consumed));
}

}  // namespace

void ObjectBinaryToText(TStream *Input, TStream *Output) { convert<BinaryToText>(Input, Output); }

void ObjectTextToBinary(TStream *Input, TStream *Output) { convert<TextToBinary>(Input, Output); }
