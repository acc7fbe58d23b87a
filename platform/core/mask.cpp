/*
 * Parses an edit mask into one slot per character of the edit text, then uses those slots to
 * build, check and strip that text. The constructor fills the slot list and the three settings
 * (save literals, right alignment, blank), and the other methods only read them. FormatText turns
 * a value into edit text through one of two fill routines, chosen by the save-literals setting,
 * and ValueOf goes back the other way. Accepts judges one character and IsValid a whole text, both
 * through the same per-slot test. Public positions count from 1, slot indexes from 0.
 */
#include "platform/core/mask.h"

#include "platform/core/formatsettings.h"

#include <QChar>

#include <algorithm>

namespace {

const char *const MaskEditError = "Invalid input value.  Use escape key to abandon changes";

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

TEditMask::TEditMask(const String &editMask)
{
    // For "!99/99/9999;1; " the mask part ends at index 11, the save field is "1" and the blank is
    // a space. The "!" makes no slot, so ten slots remain.
    const std::u16string &m = editMask.utf16();
    // The mask ends at the first unescaped ";"; then come save-literals and the blank.
    size_t end = 0;
    while (end < m.size() && m[end] != u';') {
        // An escaped character is stepped over here, so "\;" does not end the mask.
        if (m[end] == u'\\')
            ++end;
        ++end;
    }
    // A backslash as the last character pushes end one past the size; this brings it back.
    end = std::min(end, m.size());
    if (end < m.size()) {
        const size_t second = m.find(u';', end + 1);
        const std::u16string save =
            m.substr(end + 1, second == std::u16string::npos ? std::u16string::npos : second - end - 1);
        // Only the exact text "0" turns literals off; an empty field or any other text keeps them
        // on.
        saveLiterals_ = !(save.size() == 1 && save[0] == u'0');
        // With nothing after the second ";" the default blank stays.
        if (second != std::u16string::npos && second + 1 < m.size())
            blank_ = m[second + 1];
    }
    const TFormatSettings &fs = FormatSettings();
    Case conversion = Case::Keep;
    for (size_t i = 0; i < end; ++i) {
        const char16_t c = m[i];
        Slot slot;
        // Each slot keeps the conversion in force where it stands, so a later ">" or "<" does not
        // affect earlier positions. Directives use continue and therefore add no slot.
        slot.conversion = conversion;
        switch (c) {
        case u'!': rightAligned_ = true; continue;
        case u'>':
            if (i + 1 < end && m[i + 1] == u'<') {
                conversion = Case::Keep;
                ++i;
            } else {
                conversion = Case::Upper;
            }
            continue;
        case u'<': conversion = Case::Lower; continue;
        // The escaped character is consumed here and never read as a mask code. A backslash that
        // ends the mask stands for itself.
        case u'\\': slot.literal = i + 1 < end ? m[++i] : u'\\'; break;
        case u'0':
            slot.kind = Kind::Digit;
            slot.required = true;
            break;
        case u'9': slot.kind = Kind::Digit; break;
        case u'#': slot.kind = Kind::DigitOrSign; break;
        case u'L':
            slot.kind = Kind::Letter;
            slot.required = true;
            break;
        case u'l': slot.kind = Kind::Letter; break;
        case u'A':
            slot.kind = Kind::AlphaNum;
            slot.required = true;
            break;
        case u'a': slot.kind = Kind::AlphaNum; break;
        case u'C':
            slot.kind = Kind::Any;
            slot.required = true;
            break;
        case u'c': slot.kind = Kind::Any; break;
        // The separators are read from the format settings once, at parse time; a mask built
        // earlier keeps the old ones.
        case u'/': slot.literal = fs.DateSeparator; break;
        case u':': slot.literal = fs.TimeSeparator; break;
        case u'_': slot.literal = u' '; break;
        default: slot.literal = c;
        }
        slots_.push_back(slot);
    }
}

bool TEditMask::IsLiteral(int pos) const
{
    return pos >= 1 && pos <= EditLength() && slots_[size_t(pos - 1)].kind == Kind::Literal;
}

bool TEditMask::IsRequired(int pos) const
{
    return pos >= 1 && pos <= EditLength() && slots_[size_t(pos - 1)].required;
}

bool TEditMask::fits(const Slot &slot, char16_t ch) const
{
    // Letters and numbers follow Unicode through QChar, while the digit kinds take only ASCII 0 to
    // 9. Any refuses control characters below the space.
    const QChar q(ch);
    switch (slot.kind) {
    case Kind::Literal: return ch == slot.literal;
    case Kind::Digit: return isDigit(ch);
    case Kind::DigitOrSign: return isDigit(ch) || ch == u'+' || ch == u'-';
    case Kind::Letter: return q.isLetter();
    case Kind::AlphaNum: return q.isLetterOrNumber();
    case Kind::Any: return ch >= u' ';
    }
    return false;
}

bool TEditMask::Accepts(int pos, char16_t ch, char16_t &converted) const
{
    // When the result is false, converted is left unwritten, so callers must test the result
    // before reading it.
    if (pos < 1 || pos > EditLength())
        return false;
    const Slot &slot = slots_[size_t(pos - 1)];
    if (slot.kind == Kind::Literal || !fits(slot, ch))
        return false;
    converted = slot.conversion == Case::Upper   ? char16_t(QChar::toUpper(ch))
                : slot.conversion == Case::Lower ? char16_t(QChar::toLower(ch))
                                                 : ch;
    return true;
}

String TEditMask::EmptyEditText() const
{
    std::u16string out;
    for (const Slot &slot : slots_)
        out += slot.kind == Kind::Literal ? slot.literal : blank_;
    return String(std::move(out));
}

// A value with literals: each run of input positions takes the value's characters up to the
// literal that follows it, aligned to the right under "!" and to the left otherwise.
String TEditMask::fillFields(const String &value) const
{
    // With "!99/99/9999;1; " and "/" as date separator, "1/2/2024" gives the parts "1", "2" and
    // "2024", padded to " 1/ 2/2024".
    const std::u16string &v = value.utf16();
    std::u16string out;
    size_t at = 0;
    size_t i = 0;
    while (i < slots_.size()) {
        if (slots_[i].kind == Kind::Literal) {
            out += slots_[i].literal;
            // The literal is written even when the value lacks it; the value's position moves on
            // only when it matches.
            if (at < v.size() && v[at] == slots_[i].literal)
                ++at;
            ++i;
            continue;
        }
        size_t fieldEnd = i;
        while (fieldEnd < slots_.size() && slots_[fieldEnd].kind != Kind::Literal)
            ++fieldEnd;
        const size_t width = fieldEnd - i;
        // The field ends at the next literal; a value without it fills the field's width.
        size_t stop = v.size();
        if (fieldEnd < slots_.size()) {
            const size_t lit = v.find(slots_[fieldEnd].literal, at);
            // Without the literal in the value, the field takes just its width: "1234567" under
            // "000-0000" splits into "123" and "4567". Since stop never passes the value's end,
            // the substr calls cannot throw.
            stop = lit != std::u16string::npos ? lit : std::min(v.size(), at + width);
        }
        std::u16string part = v.substr(at, stop - at);
        at = stop;
        // An overlong part is consumed whole, but only its last characters are kept under "!",
        // otherwise its first ones.
        if (part.size() > width)
            part = rightAligned_ ? part.substr(part.size() - width) : part.substr(0, width);
        const std::u16string pad(width - part.size(), blank_);
        part = rightAligned_ ? pad + part : part + pad;
        // Spaces in the value count as untyped positions, so they take the blank character;
        // ValueOf turns them back.
        for (char16_t &c : part)
            if (c == u' ')
                c = blank_;
        out += part;
        i = fieldEnd;
    }
    return String(std::move(out));
}

// A value without literals fills the input positions in order.
String TEditMask::fillSequence(const String &value) const
{
    std::u16string v = value.utf16();
    int inputs = 0;
    for (const Slot &slot : slots_)
        inputs += slot.kind != Kind::Literal;
    // Cutting to the number of input positions also keeps the subtraction below from wrapping
    // around.
    if (int(v.size()) > inputs)
        v.resize(size_t(inputs));
    // Under "!999-9999;0;_" the value "12345" becomes "__12345" here and "__1-2345" after the
    // literals are put in.
    if (rightAligned_)
        v.insert(0, size_t(inputs) - v.size(), blank_);
    std::u16string out;
    size_t at = 0;
    for (const Slot &slot : slots_) {
        if (slot.kind == Kind::Literal) {
            out += slot.literal;
        } else {
            const char16_t c = at < v.size() ? v[at++] : blank_;
            out += c == u' ' ? blank_ : c;
        }
    }
    return String(std::move(out));
}

String TEditMask::FormatText(const String &value) const
{
    String text = saveLiterals_ ? fillFields(value) : fillSequence(value);
    for (int pos = 1; pos <= text.Length() && pos <= EditLength(); ++pos) {
        char16_t converted;
        // This pass only applies case conversion. A character that does not fit its slot stays in
        // the text, where IsValid will refuse it.
        if (Accepts(pos, text[pos], converted))
            text[pos] = converted;
    }
    return text;
}

String TEditMask::ValueOf(const String &editText) const
{
    const std::u16string &t = editText.utf16();
    std::u16string out;
    for (size_t i = 0; i < t.size(); ++i) {
        // Characters past the last slot count as typed ones. A literal that happens to equal the
        // blank is kept as it is, not turned into a space.
        const bool literal = i < slots_.size() && slots_[i].kind == Kind::Literal;
        if (literal && !saveLiterals_)
            continue;
        out += !literal && t[i] == blank_ ? u' ' : t[i];
    }
    return String(std::move(out));
}

bool TEditMask::IsValid(const String &editText) const
{
    const std::u16string &t = editText.utf16();
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot &slot = slots_[i];
        // A text shorter than the mask is judged as if blanks filled the rest, so it fails only
        // where a missing position is required.
        const char16_t c = i < t.size() ? t[i] : blank_;
        if (slot.kind == Kind::Literal)
            continue;
        // A space counts as unfilled whatever the blank is, so a required "C" position refuses it
        // although fits would take it.
        if (c == blank_ || c == u' ') {
            if (slot.required)
                return false;
        } else if (!fits(slot, c)) {
            return false;
        }
    }
    return true;
}

void TEditMask::Validate(const String &editText) const
{
    if (!IsValid(editText))
        throw EDBEditError(MaskEditError);
}

String FormatMaskText(const String &editMask, const String &value)
{
    const TEditMask mask(editMask);
    if (mask.IsEmpty())
        return value;
    // Formatting a value shows blanks as blanks, whatever the mask's blank character.
    const String edit = mask.FormatText(value);
    std::u16string out = edit.utf16();
    // Literals are skipped so that one equal to the blank character, such as an escaped
    // underscore, stays visible.
    for (size_t i = 0; i < out.size(); ++i)
        if (!mask.IsLiteral(int(i) + 1) && out[i] == mask.Blank())
            out[i] = u' ';
    return String(std::move(out));
}
