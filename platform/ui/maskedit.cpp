#include "platform/ui/maskedit.h"

#include "platform/core/qtstring.h"
#include "platform/ui/misc.h"

#include <QLineEdit>

TCustomMaskEdit::TCustomMaskEdit(TComponent *AOwner) : TCustomEdit(AOwner), mask_(String()) {}

void TCustomMaskEdit::SetEditMask(const String &mask)
{
    const String value = getText();
    editMask_ = mask;
    mask_ = TEditMask(mask);
    lineEdit()->setMaxLength(IsMasked() ? mask_.EditLength() : (MaxLength() > 0 ? MaxLength() : 32767));
    setText(value);
    savedText_ = EditText();
}

String TCustomMaskEdit::EditText() const { return TCustomEdit::getText(); }

void TCustomMaskEdit::SetEditText(const String &text) { TCustomEdit::setText(text); }

String TCustomMaskEdit::getText() const
{
    return IsMasked() ? mask_.ValueOf(EditText()) : TCustomEdit::getText();
}

void TCustomMaskEdit::setText(const String &text)
{
    TCustomEdit::setText(IsMasked() ? mask_.FormatText(text) : text);
}

void TCustomMaskEdit::ValidateEdit()
{
    if (IsMasked() && Modified())
        mask_.Validate(EditText());
}

void TCustomMaskEdit::Reset()
{
    if (!Modified())
        return;
    TCustomEdit::setText(savedText_);
    SetModified(false);
}

void TCustomMaskEdit::DoEnter()
{
    savedText_ = EditText();
    TCustomEdit::DoEnter();
}

void TCustomMaskEdit::DoExit()
{
    ValidateEdit();
    TCustomEdit::DoExit();
}

int TCustomMaskEdit::editablePos(int i, bool forward) const
{
    const int n = mask_.EditLength();
    if (forward) {
        for (; i < n; ++i)
            if (!mask_.IsLiteral(i + 1))
                return i;
        return -1;
    }
    for (; i >= 0; --i)
        if (!mask_.IsLiteral(i + 1))
            return i;
    return -1;
}

void TCustomMaskEdit::putAt(int index, char16_t ch)
{
    QString text = lineEdit()->text();
    const String empty = mask_.EmptyEditText();
    while (text.size() < empty.Length())
        text += QChar(empty[int(text.size()) + 1]);
    text[index] = QChar(ch);
    lineEdit()->setText(text);
    SetModified(true);
    Change();
}

void TCustomMaskEdit::KeyDown(WORD &key, TShiftState shift)
{
    TCustomEdit::KeyDown(key, shift);
    if (!IsMasked() || key != VK_DELETE)
        return;
    key = 0;
    if (!EditCanModify()) {
        MessageBeep();
        return;
    }
    const int pos = editablePos(lineEdit()->cursorPosition(), true);
    if (pos >= 0) {
        putAt(pos, mask_.Blank());
        lineEdit()->setCursorPosition(pos);
    }
}

void TCustomMaskEdit::KeyPress(char16_t &key)
{
    TCustomEdit::KeyPress(key);
    if (!IsMasked() || key == 0)
        return;
    if (key == 27) {
        if (Modified()) {
            Reset();
            key = 0;
        }
        return;
    }
    if (key == u'\r' || key == u'\t')
        return;
    const char16_t typed = key;
    key = 0;
    if (!EditCanModify()) {
        MessageBeep();
        return;
    }
    QLineEdit *edit = lineEdit();
    if (typed == 8) {
        const int pos = editablePos(edit->cursorPosition() - 1, false);
        if (pos >= 0) {
            putAt(pos, mask_.Blank());
            edit->setCursorPosition(pos);
        }
        return;
    }
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int pos = editablePos(start, true);
    char16_t converted = typed;
    if (pos < 0 || !mask_.Accepts(pos + 1, typed, converted)) {
        MessageBeep();
        return;
    }
    putAt(pos, converted);
    const int next = editablePos(pos + 1, true);
    edit->setCursorPosition(next >= 0 ? next : mask_.EditLength());
}
