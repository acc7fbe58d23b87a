/*
 * Keeps an edit's text in the shape of its mask by handling the keys itself. The text has two
 * forms: the edit text, with literals and blanks, and the value that getText() and setText()
 * convert from and to it. Typing, deleting and pasting find a place with editablePos(), change a
 * padded copy of the edit text and hand it to storeTyped(). Indexes into the Qt text count from 0,
 * those into String and TEditMask from 1. Without a mask the base edit does the work.
 */
#include "platform/ui/maskedit.h"
#include "platform/ui/std_controls_p.h"

#include "platform/core/qtstring_p.h"
#include "platform/ui/misc.h"

#include <QLineEdit>

TCustomMaskEdit::TCustomMaskEdit(TComponent *AOwner) : TCustomEdit(AOwner), mask_(String()) {}

void TCustomMaskEdit::SetEditMask(const String &mask)
{
    // The value is read under the old mask and put back under the new one; typingLimit() asks
    // mask_, so the limit is applied after the switch. The saved text is renewed, or Reset() would
    // bring back text in the old mask's shape.
    const String value = getText();
    editMask_ = mask;
    mask_ = TEditMask(mask);
    applyTypingLimit();
    setText(value);
    savedText_ = EditText();
}

int TCustomMaskEdit::typingLimit() const { return IsMasked() ? mask_.EditLength() : TCustomEdit::typingLimit(); }

String TCustomMaskEdit::EditText() const { return TCustomEdit::getText(); }

void TCustomMaskEdit::SetEditText(const String &text) { TCustomEdit::setText(text); }

String TCustomMaskEdit::getText() const { return IsMasked() ? mask_.ValueOf(EditText()) : TCustomEdit::getText(); }

void TCustomMaskEdit::setText(const String &text) { TCustomEdit::setText(IsMasked() ? mask_.FormatText(text) : text); }

void TCustomMaskEdit::ValidateEdit()
{
    // Text that was not changed is not checked, so an incomplete one can be left as it was found.
    if (IsMasked() && Modified())
        mask_.Validate(EditText());
}

void TCustomMaskEdit::Reset()
{
    if (!Modified())
        return;
    // savedText_ already has its literals, so it goes past this class's setText(), which would
    // format it again.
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

// The typing on the Qt side: the edit's text filled out to the mask, and putting a typed text.
class TCustomMaskEditPrivate {
public:
    // The edit text filled out to the mask's length.
    static QString paddedText(const TCustomMaskEdit *e);
    // Puts a text the operator typed and fires the change.
    static void storeTyped(TCustomMaskEdit *e, const QString &text, int cursor);
    // The edit text with the selected positions blank again.
    static QString selectionBlanked(const TCustomMaskEdit *e);
};

// With five positions and a literal at index 2, a start at 2 gives 3 going forward and 1 going
// back. Gives -1 when no editable position is left that way, as for a forward start at the mask's
// end or a backward start at -1.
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

QString TCustomMaskEditPrivate::paddedText(const TCustomMaskEdit *e)
{
    QString text = lineEditOf(e)->text();
    const String empty = e->mask_.EmptyEditText();
    // The next index to fill equals the present size, hence + 1 for the 1-based String: a text of
    // 2 characters goes on with empty[3].
    while (text.size() < empty.Length())
        text += QChar(empty[int(text.size()) + 1]);
    return text;
}

void TCustomMaskEditPrivate::storeTyped(TCustomMaskEdit *e, const QString &text, int cursor)
{
    // QLineEdit::setText() moves the cursor to the end and clears Qt's modified flag, so both are
    // set after it; Change() comes last and sees the new state.
    lineEditOf(e)->setText(text);
    lineEditOf(e)->setCursorPosition(cursor);
    e->SetModified(true);
    e->Change();
}

void TCustomMaskEdit::putAt(int index, char16_t ch)
{
    QString text = TCustomMaskEditPrivate::paddedText(this);
    text[index] = QChar(ch);
    TCustomMaskEditPrivate::storeTyped(this, text, lineEditOf(this)->cursorPosition());
}

QString TCustomMaskEditPrivate::selectionBlanked(const TCustomMaskEdit *e)
{
    QLineEdit *edit = lineEditOf(e);
    QString text = paddedText(e);
    const String empty = e->mask_.EmptyEditText();
    const int start = edit->selectionStart();
    // Literals inside the selection come back too, as the empty text holds them at the same
    // positions.
    for (int i = start; i < start + int(edit->selectedText().size()) && i < int(text.size()); ++i)
        text[i] = QChar(empty[i + 1]);
    return text;
}

void TCustomMaskEdit::blankSelection()
{
    const int start = lineEditOf(this)->selectionStart();
    TCustomMaskEditPrivate::storeTyped(this, TCustomMaskEditPrivate::selectionBlanked(this), start);
}

bool TCustomMaskEdit::canBlankSelection()
{
    if (!lineEditOf(this)->hasSelectedText())
        return false;
    if (EditCanModify())
        return true;
    MessageBeep();
    return false;
}

void TCustomMaskEdit::CutToClipboard()
{
    if (!IsMasked()) {
        TCustomEdit::CutToClipboard();
    } else if (canBlankSelection()) {
        // Copying needs the selection, which blanking removes.
        CopyToClipboard();
        blankSelection();
    }
}

void TCustomMaskEdit::ClearSelection()
{
    if (!IsMasked())
        TCustomEdit::ClearSelection();
    else if (canBlankSelection())
        blankSelection();
}

// The clipboard's text is typed in from the caret: characters the mask refuses are passed
// over, and a literal of the text that stands where the mask has it is taken as that literal.
void TCustomMaskEdit::PasteFromClipboard()
{
    if (!IsMasked()) {
        TCustomEdit::PasteFromClipboard();
        return;
    }
    if (!EditCanModify()) {
        MessageBeep();
        return;
    }
    QLineEdit *edit = lineEditOf(this);
    QString text = edit->hasSelectedText() ? TCustomMaskEditPrivate::selectionBlanked(this)
                                           : TCustomMaskEditPrivate::paddedText(this);
    int pos = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const String pasted = Clipboard::AsText();
    // With a digit mask, a literal "/" at index 2 and the caret at 0, both "12/34" and "1234" fill
    // 0, 1, 3 and 4: the slash steps over the literal, and without it editablePos() moves the 3 on
    // to index 3. This works on a local copy, so the change fires once.
    for (char16_t ch : pasted.utf16()) {
        if (pos >= mask_.EditLength())
            break;
        if (mask_.IsLiteral(pos + 1) && ch == text[pos].unicode()) {
            ++pos;
            continue;
        }
        const int at = editablePos(pos, true);
        char16_t converted = ch;
        if (at < 0 || !mask_.Accepts(at + 1, ch, converted))
            continue;
        text[at] = QChar(converted);
        pos = at + 1;
    }
    const int next = editablePos(pos, true);
    TCustomMaskEditPrivate::storeTyped(this, text, next >= 0 ? next : mask_.EditLength());
}

void TCustomMaskEdit::KeyDown(WORD &key, TShiftState shift)
{
    TCustomEdit::KeyDown(key, shift);
    if (!IsMasked() || key != VK_DELETE)
        return;
    // Zeroed so that the line edit does not delete by itself, which would pull the characters
    // behind, literals included, one place to the left.
    key = 0;
    if (shift.Contains(ssShift)) {
        CutToClipboard();
        return;
    }
    if (lineEditOf(this)->hasSelectedText()) {
        ClearSelection();
        return;
    }
    if (!EditCanModify()) {
        MessageBeep();
        return;
    }
    const int pos = editablePos(lineEditOf(this)->cursorPosition(), true);
    if (pos >= 0) {
        putAt(pos, mask_.Blank());
        lineEditOf(this)->setCursorPosition(pos);
    }
}

void TCustomMaskEdit::KeyPress(char16_t &key)
{
    TCustomEdit::KeyPress(key);
    if (!IsMasked() || key == 0)
        return;
    if (key == 27) {
        // With nothing to undo, Esc keeps its key value and is passed on.
        if (Modified()) {
            Reset();
            key = 0;
        }
        return;
    }
    // Enter and Tab move on; Ctrl+C, Ctrl+V and Ctrl+X reach the clipboard commands.
    if (key == u'\r' || key == u'\t' || key == 3 || key == 0x16 || key == 0x18)
        return;
    const char16_t typed = key;
    key = 0;
    if (!EditCanModify()) {
        MessageBeep();
        return;
    }
    QLineEdit *edit = lineEditOf(this);
    if (typed == 8) {
        if (edit->hasSelectedText()) {
            blankSelection();
            return;
        }
        // Backspace skips literals to the left: with a literal at index 2 and the caret at 3,
        // index 1 is blanked and the caret goes there. At 0 the search starts at -1 and nothing
        // changes.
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
    // Tested before the selection is blanked, so a refused character leaves text and selection
    // alone.
    if (pos < 0 || !mask_.Accepts(pos + 1, typed, converted)) {
        MessageBeep();
        return;
    }
    // A character typed over a selection replaces it: the selected positions blank again.
    QString text = edit->hasSelectedText() ? TCustomMaskEditPrivate::selectionBlanked(this)
                                           : TCustomMaskEditPrivate::paddedText(this);
    text[pos] = QChar(converted);
    // After typing at index 1 before a literal at 2 the caret stands at 3; after the last editable
    // position it goes to the mask's end.
    const int next = editablePos(pos + 1, true);
    TCustomMaskEditPrivate::storeTyped(this, text, next >= 0 ? next : mask_.EditLength());
}
