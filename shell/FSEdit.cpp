/*
 * Guides typing through a mask, one position at a time. KeyDown() moves the caret between input
 * positions, and KeyPress() checks a character against the mask, writes it and fills in the
 * literals that follow. Both do nothing without a mask. Caret positions count from 0 and String
 * indexes from 1, hence the many "+ 1" in the mask lookups.
 */
#include "shell/FSEdit.h"

#include "platform/core/text.h"
#include "platform/ui/form.h"
#include "platform/ui/keyboard.h"

namespace {

bool isPlaceholder(char16_t c) { return c == u'#' || c == u'$' || c == u'&'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
           String(u"ŠŽšžĆČĐćčđ").utf16().find(c) != std::u16string::npos;
}

// Keys that also bring a character: it still arrives as a key press after the key-down.
bool bringsCharacter(WORD key)
{
    return key == VK_SPACE || (key >= '0' && key <= 'Z') || (key >= 0x60 && key <= 0x6F) ||
           (key >= 0xBA && key <= 0xE2);
}

}  // namespace

TFSEdit::TFSEdit(TComponent *AOwner) : TEdit(AOwner) {}

void TFSEdit::SetMask(const String &value)
{
    mask_ = value;
    SetMaxLength(value.Length());
    // Counts the literals before the first placeholder and shows them at once. The mask "No. ###"
    // gives a prefix of 4, which the left arrow and backspace never enter.
    prefixLength_ = 0;
    while (prefixLength_ < value.Length() && !isPlaceholder(value[prefixLength_ + 1]))
        ++prefixLength_;
    if (prefixLength_ > 0)
        SetText(Copy(value, 1, prefixLength_));
}

// Positions count from 0, as the caret does.
bool TFSEdit::isInput(int position) const
{
    return position >= 0 && position < mask_.Length() && isPlaceholder(mask_[position + 1]);
}

void TFSEdit::selectInput(int position)
{
    SetSelStart(position);
    SetSelLength(isInput(position) ? 1 : 0);
}

void TFSEdit::moveOn()
{
    if (TCustomForm *form = GetParentForm(this))
        form->SelectNext(this, true, true);
}

void TFSEdit::passToParent(WORD key, TShiftState shift)
{
    if (Parent())
        Parent()->KeyDown(key, shift);
}

void TFSEdit::KeyPress(char16_t &key)
{
    if (mask_.IsEmpty())
        return;
    const char16_t ch = key;
    // Cleared even for a refused character, so the edit never inserts anything itself. Plus and
    // minus also go to the parent, but can still match a literal.
    key = 0;
    if (ch == u'+' || ch == u'-')
        passToParent(WORD(ch), {});
    int p = SelStart();
    if (p >= mask_.Length())
        return;
    const char16_t m = mask_[p + 1];
    const bool accepted = isLetter(ch)  ? (m == u'$' || m == u'&' || m == ch)
                          : isDigit(ch) ? (m == u'#' || m == u'&' || m == ch)
                                        : (m == ch && !isPlaceholder(m));
    if (!accepted)
        return;
    String text = Text();
    auto put = [&](int at, char16_t c) {
        if (at < text.Length())
            text[at + 1] = c;
        else
            text += c;
    };
    put(p++, ch);
    // With "12" typed into "##.##", the point is added after the 2 and the caret goes to position
    // 3.
    while (p < mask_.Length() && !isPlaceholder(mask_[p + 1])) {
        put(p, mask_[p + 1]);
        ++p;
    }
    SetText(text);
    // Has to follow SetText(), which loses the caret position.
    selectInput(p);
    if (p >= mask_.Length() && Fast)
        moveOn();
}

void TFSEdit::KeyDown(WORD &key, TShiftState shift)
{
    if (mask_.IsEmpty())
        return;
    const int p = SelStart();
    switch (key) {
    case VK_LEFT:
    case VK_BACK: {
        // Backspace only moves left, as the arrow does; it erases nothing.
        int q = p - 1;
        while (q >= prefixLength_ && !isInput(q))
            --q;
        if (q >= prefixLength_)
            selectInput(q);
        break;
    }
    case VK_RIGHT: {
        int q = p + 1;
        while (q < mask_.Length() && !isInput(q))
            ++q;
        if (q >= mask_.Length()) {
            if (Fast)
                moveOn();
        } else {
            selectInput(q);
        }
        break;
    }
    case VK_HOME: selectInput(prefixLength_); break;
    case VK_END: {
        // With the mask "##.##", the text "12.3" gets its 3 selected, while "12." puts the caret
        // after the point.
        const int last = Text().Length() - 1;
        const bool selectLast =
            last >= 0 && last < mask_.Length() &&
            (isPlaceholder(mask_[last + 1]) || isLetter(mask_[last + 1]) || isDigit(mask_[last + 1]));
        SetSelStart(selectLast ? last : Text().Length());
        SetSelLength(selectLast ? 1 : 0);
        break;
    }
    default:
        passToParent(key, shift);
        // A key that brings a character must not be cleared, or KeyPress() would never see it.
        if (bringsCharacter(key))
            return;
        break;
    }
    key = 0;
}

void TFSEdit::DoEnter() { SetSelStart(Text().Length()); }
