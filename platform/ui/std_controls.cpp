/*
 * Wraps Qt's label, line edit, plain text edit, check box, radio button and group box as controls
 * that keep the platform's text, selection and event rules. The Qt widget holds most of the state,
 * and the methods translate to and from it. Changes by the user arrive through Qt signals or
 * overridden widget events, while changes from code go through the setters, which raise Change or
 * Click themselves. Guards such as blocked signals, settingText_ and comparisons with the present
 * value keep one change from being handled twice.
 */
#include "platform/ui/form_p.h"
#include "platform/ui/std_controls_p.h"
#include "platform/ui/std_controls.h"

#include "platform/core/qtstring_p.h"
#include "platform/core/text.h"
#include "platform/gfx/pen_brush.h"
#include "platform/ui/app.h"
#include "platform/ui/control_helpers_p.h"
#include "platform/ui/form.h"
#include "platform/ui/item_strings_p.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>

namespace {

// "&Ime" → "Ime" with "I" as the accelerator; "&&" is a literal "&".
QString withoutAccelerators(const QString &text)
{
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        // The character after an ampersand is copied without being looked at, so "a&&b" gives
        // "a&b". An ampersand that ends the text has nothing to mark and is kept.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        result += text[i];
    }
    return result;
}

// The line edit behind TCustomEdit: cutting, pasting and deleting a selection, by key or
// from the context menu, go through the control's commands.
class EditWidget : public QLineEdit {
public:
    explicit EditWidget(TCustomEdit *owner) : owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cut))
            run([this] { owner_->CutToClipboard(); });
        else if (event->matches(QKeySequence::Copy))
            run([this] { owner_->CopyToClipboard(); });
        else if (event->matches(QKeySequence::Paste))
            run([this] { owner_->PasteFromClipboard(); });
        else
            QLineEdit::keyPressEvent(event);
    }

    // The edit's own menu, so that its commands go through the control as its keys do.
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        // What can be done is worked out once, as the menu opens; exec then holds this call until
        // the menu closes, so the local menu outlives its actions' use.
        const bool selected = hasSelectedText();
        const bool editable = !isReadOnly();
        QMenu menu;
        auto add = [&](const char *text, bool enabled, std::function<void()> command) {
            QAction *action = menu.addAction(text);
            action->setEnabled(enabled);
            QObject::connect(action, &QAction::triggered, this, [this, command] { run(command); });
        };
        add("&Undo", editable && isUndoAvailable(), [this] { undo(); });
        menu.addSeparator();
        add("Cu&t", selected && editable, [this] { owner_->CutToClipboard(); });
        // Copying is offered only in the normal echo mode, so a password field does not offer its
        // text to the clipboard.
        add("&Copy", selected && echoMode() == Normal, [this] { owner_->CopyToClipboard(); });
        add("&Paste", editable && !QGuiApplication::clipboard()->text().isEmpty(),
            [this] { owner_->PasteFromClipboard(); });
        add("&Delete", selected && editable, [this] { owner_->ClearSelection(); });
        menu.addSeparator();
        add("Select &All", !text().isEmpty(), [this] { selectAll(); });
        menu.exec(event->globalPos());
    }

private:
    void run(const std::function<void()> &command) { Application->SafeCall(owner_, command); }

    TCustomEdit *owner_;
};

}  // namespace

// TLabel --------------------------------------------------------------------------------------------

TLabel::TLabel(TComponent *AOwner) : TGraphicControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new QLabel);
    labelOf(this)->setFocusPolicy(Qt::NoFocus);
    SetParentColor(true);
    SetBounds(0, 0, 65, 13);
    refresh();
}

void TLabel::setText(const String &text)
{
    TGraphicControl::setText(text);
    refresh();
}

void TLabel::SetAlignment(TAlignment alignment) { change(alignment_, alignment); }
void TLabel::SetLayout(TTextLayout layout) { change(layout_, layout); }
void TLabel::SetAutoSize(bool value) { change(autoSize_, value); }
void TLabel::SetWordWrap(bool value) { change(wordWrap_, value); }

void TLabel::SetTransparent(bool value)
{
    transparent_ = value;
    applyColor();
}

void TLabel::SetFocusControl(TWinControl *control)
{
    focusControl_ = control;
    labelOf(this)->setBuddy(control ? focusWidgetOf(control) : nullptr);
    // Whether QLabel gets the text with its ampersands depends on there being a focus control, so
    // the text is set again.
    refresh();
}

void TLabel::SetShowAccelChar(bool value) { change(showAccelChar_, value); }

void TLabel::applyFont()
{
    TGraphicControl::applyFont();
    // An automatic size is measured with the font, so a new font needs a new measurement.
    refresh();
}

void TLabel::applyColor()
{
    TGraphicControl::applyColor();
    // The label paints a background only when it is opaque and has a colour of its own; otherwise
    // what lies below shows through.
    labelOf(this)->setAutoFillBackground(!transparent_ && !ParentColor());
}

void TLabel::refresh()
{
    // This text without accelerator marks is also the one measured below, so the marks add no
    // width even when Qt is given the marked text.
    const QString shown = showAccelChar_ ? withoutAccelerators(toQString(text_)) : toQString(text_);
    // With a focus control Qt shows the accelerator and moves the focus on Alt+letter.
    labelOf(this)->setText(focusControl_ && showAccelChar_ ? toQString(text_) : shown);
    labelOf(this)->setWordWrap(wordWrap_);
    Qt::Alignment a = alignment_ == taCenter         ? Qt::AlignHCenter
                      : alignment_ == taRightJustify ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    a |= layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    labelOf(this)->setAlignment(a);
    if (!autoSize_)
        return;
    // Auto size: the text's extent; a word-wrapped label keeps its width.
    const QFontMetrics fm(labelOf(this)->font());
    if (wordWrap_) {
        // The rectangle's great height leaves the width as the only constraint on wrapping. The
        // line below keeps an empty label one line high.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, Width()), 10000), Qt::TextWordWrap, shown);
        SetHeight(std::max(fm.height(), r.height()));
    } else {
        int w = 0;
        const QStringList lines = shown.split('\n');
        for (const QString &line : lines)
            w = std::max(w, fm.horizontalAdvance(line));
        // The widest line sets the width and the number of lines the height: "Name\nCity" is two
        // lines high. Empty text still splits into one empty line, giving width 0 and the height
        // of one line.
        SetBounds(Left(), Top(), w, fm.height() * int(lines.size()));
    }
}

// TCustomEdit -----------------------------------------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent *AOwner) : TWinControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new EditWidget(this));
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
    // textEdited is not emitted by QLineEdit's setText, so a text set from code does not come
    // through userEdited; setText calls Change for it.
    QObject::connect(lineEditOf(this), &QLineEdit::textEdited, lineEditOf(this), [this] { userEdited(); });
}

String TCustomEdit::getText() const { return fromQString(lineEditOf(this)->text()); }

void TCustomEdit::setText(const String &text)
{
    const QString value = cased(toQString(text), charCase_);
    // The comparison is made after the case conversion, so setting "abc" on an upper-case edit
    // that shows "ABC" raises no Change.
    if (value == lineEditOf(this)->text())
        return;
    QLineEdit *edit = lineEditOf(this);
    // Qt would cut a text longer than its limit, so the limit is raised first. MaxLength restricts
    // typing, not text set from code.
    if (value.size() > edit->maxLength())
        edit->setMaxLength(int(value.size()));
    edit->setText(value);
    applyTypingLimit();
    // as on the platform, a text set from code is shown from its first character; the caret of
    // an edit being typed in stays where the typing left it
    if (!edit->hasFocus() || edit->isReadOnly())
        edit->setCursorPosition(0);
    Change();
}

void TCustomEdit::userEdited()
{
    const QString text = lineEditOf(this)->text();
    const QString fixed = cased(text, charCase_);
    if (fixed != text) {
        // Setting the converted text moves the caret to the end and clears Qt's modified flag. The
        // caret is put back here and the flag is set again below, before the change is reported.
        const int pos = lineEditOf(this)->cursorPosition();
        lineEditOf(this)->setText(fixed);
        lineEditOf(this)->setCursorPosition(pos);
    }
    applyTypingLimit();
    lineEditOf(this)->setModified(true);
    guardedChange(this);
}

void TCustomEdit::applyTypingLimit()
{
    QLineEdit *edit = lineEditOf(this);
    // A text already over the limit is kept but cannot grow. With a typing limit of 5 and 8
    // characters set from code the limit is 8; when the user deletes two, userEdited brings it to
    // 6, and so on down to 5.
    const int limit = typingLimit() > 0 ? std::max(typingLimit(), int(edit->text().size())) : 32767;
    if (edit->maxLength() == limit)
        return;
    // Qt sets its text again for a new limit, dropping the caret and the selection: both are kept.
    const int cursor = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = int(edit->selectedText().size());
    const bool modified = edit->isModified();
    edit->setMaxLength(limit);
    // Qt leaves the caret at the end of a selection's direction, so one made backwards must be
    // restored backwards: characters 2 to 5 with the caret at 2 become setSelection(5, -3).
    // Without a selection only the caret is restored.
    if (length == 0)
        edit->setCursorPosition(cursor);
    else if (cursor == start)
        edit->setSelection(start + length, -length);
    else
        edit->setSelection(start, length);
    edit->setModified(modified);
}

bool TCustomEdit::ReadOnly() const { return lineEditOf(this)->isReadOnly(); }
void TCustomEdit::SetReadOnly(bool value) { lineEditOf(this)->setReadOnly(value); }

void TCustomEdit::SetMaxLength(int length)
{
    // A negative length counts as 0, which means no limit. A new limit shorter than the present
    // text cuts nothing.
    maxLength_ = std::max(0, length);
    applyTypingLimit();
}

void TCustomEdit::SetCharCase(TEditCharCase value)
{
    charCase_ = value;
    const QString fixed = cased(lineEditOf(this)->text(), value);
    // The new case is stored first because setText converts with it. Change is raised only if the
    // conversion alters the text.
    if (fixed != lineEditOf(this)->text())
        setText(fromQString(fixed));
}

void TCustomEdit::SetPasswordChar(char16_t ch)
{
    passwordChar_ = ch;
    lineEditOf(this)->setEchoMode(ch ? QLineEdit::Password : QLineEdit::Normal);
    // the character itself, not the style's dot
    lineEditOf(this)->setStyleSheet(ch ? QString("QLineEdit { lineedit-password-character: %1; }").arg(int(ch))
                                       : QString());
}

bool TCustomEdit::Modified() const { return lineEditOf(this)->isModified(); }
void TCustomEdit::SetModified(bool value) { lineEditOf(this)->setModified(value); }
int TCustomEdit::SelStart() const
{
    // Qt reports -1 as the selection's start when nothing is selected; the caret's position stands
    // in for it.
    return lineEditOf(this)->hasSelectedText() ? lineEditOf(this)->selectionStart()
                                               : lineEditOf(this)->cursorPosition();
}
void TCustomEdit::SetSelStart(int start) { lineEditOf(this)->setCursorPosition(start); }
int TCustomEdit::SelLength() const { return int(lineEditOf(this)->selectedText().size()); }
// The selection grows from SelStart, and setting SelStart drops the old selection, so callers set
// the start first and the length second.
void TCustomEdit::SetSelLength(int length) { lineEditOf(this)->setSelection(SelStart(), length); }
String TCustomEdit::SelText() const { return fromQString(lineEditOf(this)->selectedText()); }
void TCustomEdit::SetSelText(const String &text)
{
    lineEditOf(this)->insert(toQString(text));
    Change();
}
void TCustomEdit::SelectAll() { lineEditOf(this)->selectAll(); }

// Qt's own commands report a changed text as edited by the user (OnChange, Modified).
void TCustomEdit::CutToClipboard() { lineEditOf(this)->cut(); }
void TCustomEdit::CopyToClipboard() { lineEditOf(this)->copy(); }
void TCustomEdit::PasteFromClipboard() { lineEditOf(this)->paste(); }
void TCustomEdit::ClearSelection() { lineEditOf(this)->del(); }

void TCustomEdit::DoEnter()
{
    // The selection is made before the base DoEnter, so code run from there can still change it.
    if (AutoSelect)
        SelectAll();
    TWinControl::DoEnter();
}

// TMemo ---------------------------------------------------------------------------------------------------

namespace {

// The memo's lines read and written on the editor itself.
class TMemoLines : public TStrings {
public:
    TMemoLines(TMemo *memo, QPlainTextEdit *edit) : memo_(memo), edit_(edit) {}
    int Count() const override
    {
        const QString text = edit_->toPlainText();
        if (text.isEmpty())
            return 0;
        // A newline that ends the text closes the last line and starts no other: "a\nb" and
        // "a\nb\n" both count 2, and "\n" alone counts 1.
        return int(text.count('\n')) + (text.endsWith('\n') ? 0 : 1);
    }
    // An index out of range reads as an empty string, whereas Put throws for it.
    String Get(int index) const override { return fromQString(lines().value(index)); }
    void Put(int index, const String &s) override
    {
        QStringList l = lines();
        if (index < 0 || index >= l.size())
            throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
        l[index] = toQString(s);
        set(l);
    }
    void Insert(int index, const String &s) override
    {
        QStringList l = lines();
        // An index outside the list is brought to the nearest end, so -1 inserts at the front and
        // a too large one appends.
        l.insert(std::clamp(index, 0, int(l.size())), toQString(s));
        set(l);
    }
    void Delete(int index) override
    {
        QStringList l = lines();
        if (index >= 0 && index < l.size())
            l.removeAt(index);
        set(l);
    }
    void Clear() override { memo_->SetText(""); }

private:
    QStringList lines() const
    {
        QString text = edit_->toPlainText();
        if (text.endsWith('\n'))
            text.chop(1);
        // After the chop, an empty text and a single empty line look the same. Count reads the
        // unchopped text and tells them apart: "" gives no lines, "\n" gives one empty line.
        return text.isEmpty() && Count() == 0 ? QStringList() : text.split('\n');
    }
    // A last line that is empty is kept by a newline of its own: the one that ends the text is
    // no line.
    void set(const QStringList &l)
    {
        // The lines "a" and "" are joined to "a\n" and get one more newline, which lines() takes
        // off again on reading. The whole text is replaced for a single line's change, so filling
        // the memo line by line costs more as it grows.
        memo_->SetText(fromQString(l.join('\n') + (!l.isEmpty() && l.last().isEmpty() ? "\n" : "")));
    }

    TMemo *memo_;
    QPlainTextEdit *edit_;
};

}  // namespace

TMemo::TMemo(TComponent *AOwner) : TWinControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new QPlainTextEdit);
    // The lines object keeps a plain pointer to the editor, so the widget must be set first.
    lines_ = std::make_unique<TMemoLines>(this, textEditOf(this));
    TControlPrivate::get(this)->takesTab = [this] { return WantTabs; };
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
    QObject::connect(textEditOf(this), &QPlainTextEdit::textChanged, textEditOf(this), [this] {
        if (settingText_)
            return;
        // Qt counts the final paragraph separator as a character, hence the minus one: with a
        // MaxLength of 10, an eleventh character makes the count 12, and 11 is over the limit. A
        // line break counts as one character here, though Text has two.
        if (maxLength_ > 0 && textEditOf(this)->document()->characterCount() - 1 > maxLength_) {
            // Typing past MaxLength is undone.
            const QSignalBlocker block(textEditOf(this));
            // Undoing changes the text too; with the signals blocked it does not enter this
            // handler again.
            textEditOf(this)->undo();
            return;
        }
        guardedChange(this);
    });
}

void TMemo::KeyDown(WORD &key, TShiftState shift)
{
    TWinControl::KeyDown(key, shift);
    // With WantReturns off, Return is taken from the editor and handed to the form as a dialog
    // key; a memo without a form just drops it. Ctrl+Return is left to the editor.
    if (key == VK_RETURN && !WantReturns && !shift.Contains(ssCtrl)) {
        key = 0;
        if (TCustomForm *form = GetParentForm(this))
            TCustomFormPrivate::get(form)->dialogKey(VK_RETURN);
    }
}

TMemo::~TMemo() = default;

String TMemo::getText() const
{
    // Lines end with CR LF in the platform's text.
    return fromQString(textEditOf(this)->toPlainText().replace('\n', "\r\n"));
}

void TMemo::setText(const String &text)
{
    QString value = toQString(text);
    // The pairs must go before the single CRs, or one CR LF would become two line breaks.
    // "a\r\nb\rc" becomes "a\nb\nc", the form in which the editor returns its text for the
    // comparison.
    value.replace("\r\n", "\n").replace('\r', '\n');
    if (value == textEditOf(this)->toPlainText())
        return;
    // While this flag is set the textChanged handler returns at once, so MaxLength does not undo a
    // text set from code, and Change is called once, below.
    settingText_ = true;
    textEditOf(this)->setPlainText(value);
    settingText_ = false;
    Change();
}

bool TMemo::ReadOnly() const { return textEditOf(this)->isReadOnly(); }
void TMemo::SetReadOnly(bool value) { textEditOf(this)->setReadOnly(value); }

void TMemo::SetWordWrap(bool value)
{
    wordWrap_ = value;
    textEditOf(this)->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SelectAll() { textEditOf(this)->selectAll(); }

int TMemo::SelStart() const
{
    // For the text "ab\r\ncd" the "c" is at 3 in the document and in block 1, so the result is 4,
    // its offset in Text.
    const QTextCursor cursor = textEditOf(this)->textCursor();
    // Each line before the caret's ends with two characters in Text, one in the document.
    return cursor.selectionStart() + cursor.document()->findBlock(cursor.selectionStart()).blockNumber();
}

// The reverse of SelStart: walks the blocks, taking each line's length and its two end characters
// off the offset. In "ab\r\ncd" an offset of 4 leaves 0 in the second block, document position 3;
// an offset of 3 falls between CR and LF and gives 2. A negative offset counts as 0.
void TMemo::SetSelStart(int start)
{
    QTextDocument *document = textEditOf(this)->document();
    int rest = std::max(start, 0);
    int position = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A block's length includes its separator, which is left out here.
        const int length = block.length() - 1;
        // Past the last line, or between a line's CR and LF: the line's end.
        if (rest <= length || !block.next().isValid() || rest == length + 1) {
            position = block.position() + std::min(rest, length);
            break;
        }
        rest -= length + 2;
    }
    QTextCursor cursor(document);
    cursor.setPosition(position);
    textEditOf(this)->setTextCursor(cursor);
    textEditOf(this)->ensureCursorVisible();
}

// TCheckBox ---------------------------------------------------------------------------------------------------------

namespace {

// The check box's peer: the user's click asks the control for the next state.
class CheckPeer : public QCheckBox {
public:
    explicit CheckPeer(TCheckBox *owner) : owner_(owner) {}

protected:
    void nextCheckState() override
    {
        // Qt's own step to the next state is replaced, so a click follows the order in Toggle and
        // is reported by SetState.
        Application->SafeCall(owner_, [this] { owner_->Toggle(); });
    }

private:
    TCheckBox *owner_;
};

}  // namespace

TCheckBox::TCheckBox(TComponent *AOwner) : TWinControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new CheckPeer(this));
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::setText(const String &text)
{
    TWinControl::setText(text);
    checkBoxOf(this)->setText(toQString(text));
}

TCheckBoxState TCheckBox::State() const
{
    switch (checkBoxOf(this)->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState state)
{
    // Setting the state it already has raises no Click.
    if (state == State())
        return;
    {
        // Qt's signals are held back only while the state is written. Toggled runs after the
        // block, so a Click handler reads the new state.
        const QSignalBlocker block(checkBoxOf(this));
        checkBoxOf(this)->setCheckState(state == cbChecked  ? Qt::Checked
                                        : state == cbGrayed ? Qt::PartiallyChecked
                                                            : Qt::Unchecked);
    }
    Toggled();
}

void TCheckBox::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    // Qt puts the box on the right of its text in a right-to-left layout, which gives the caption
    // on the left.
    checkBoxOf(this)->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

bool TCheckBox::AllowGrayed() const { return checkBoxOf(this)->isTristate(); }
void TCheckBox::SetAllowGrayed(bool value) { checkBoxOf(this)->setTristate(value); }

void TCheckBox::Toggled() { Click(); }

void TCheckBox::Toggle()
{
    // With AllowGrayed the order is unchecked, grayed, checked and back to unchecked; without it
    // the grayed step is left out. A box that is already grayed goes to checked either way.
    switch (State()) {
    case cbUnchecked: SetState(AllowGrayed() ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

// TRadioButton ------------------------------------------------------------------------------------------------------

TRadioButton::TRadioButton(TComponent *AOwner) : TWinControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(newRadioButton());
    SetBounds(0, 0, 113, 17);
    QObject::connect(radioButtonOf(this), &QRadioButton::toggled, radioButtonOf(this), [this](bool on) {
        // The button that loses its check also emits toggled; only the one that gains it clicks.
        if (on)
            Application->SafeCall(this, [this] { Click(); });
    });
}

void TRadioButton::setText(const String &text)
{
    TWinControl::setText(text);
    radioButtonOf(this)->setText(toQString(text));
}

bool TRadioButton::Checked() const { return radioButtonOf(this)->isChecked(); }

void TRadioButton::SetChecked(bool value)
{
    if (value == Checked())
        return;
    setRadioChecked(radioButtonOf(this), value);
    // The tab stop follows the check, so Tab lands on the checked button and passes those cleared
    // here. Clearing a button raises no Click.
    SetTabStop(value);
    if (value)
        Click();
}

// Group boxes ----------------------------------------------------------------------------------------------------------

TGroupBox::TGroupBox(TComponent *AOwner) : TWinControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new QGroupBox);
    groupBoxOf(this)->setFocusPolicy(Qt::NoFocus);
    // it takes its parent's colour until it is given one of its own, and shows it
    groupBoxOf(this)->setAutoFillBackground(true);
    SetParentColor(true);
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::setText(const String &text)
{
    TWinControl::setText(text);
    groupBoxOf(this)->setTitle(toQString(text));
}

TRect TGroupBox::alignRect() const
{
    const QRect r = groupBoxOf(this)->contentsRect();
    // QRect's right and bottom are the last pixels inside, while this rectangle ends one past
    // them: a width of 100 from 0 has right() 99 and gives 100.
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

TRadioGroup::TRadioGroup(TComponent *AOwner)
    : TGroupBox(AOwner), items_(std::make_unique<TStringList>()), d_(std::make_unique<TRadioGroupPrivate>())
{
    // Any change to the items builds all the buttons anew.
    items_->OnChange = [this](TObject *) { rebuild(); };
    // In the tab order as its buttons are: Tab lands on the chosen one, or on the first.
    SetTabStop(true);
    TControlPrivate::get(this)->focusTarget = [this]() -> QWidget * {
        // itemIndex_ is either -1 or the index of an existing button: SetItemIndex turns other
        // values into -1, and rebuild drops an index past the end.
        if (itemIndex_ >= 0)
            return d_->buttons[size_t(itemIndex_)];
        return d_->buttons.empty() ? widgetOf(this) : d_->buttons.front();
    };
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetColumns(int columns)
{
    // At least one column is kept because arrange divides by the number.
    columns_ = std::clamp(columns, 1, 16);
    arrange();
}

void TRadioGroup::rebuild()
{
    for (QRadioButton *b : d_->buttons)
        delete b;
    d_->buttons.clear();
    for (int i = 0; i < items_->Count(); ++i) {
        QRadioButton *b = newRadioButton(toQString(items_->Get(i)), groupBoxOf(this));
        // The check is restored before the handler is connected, so rebuilding does not count as a
        // choice by the user.
        b->setChecked(i == itemIndex_);
        QObject::connect(b, &QRadioButton::toggled, b, [this, i](bool on) {
            // SetItemIndex stores the index before it checks the button, and a refused choice
            // checks the old button again. In both cases the index already equals i, so this test
            // ends the handler without a second Click.
            if (!on || itemIndex_ == i)
                return;
            // The choice counts as refused unless CanModify comes back with true.
            bool allowed = false;
            Application->SafeCall(this, [&] { allowed = CanModify(); });
            if (!allowed) {
                showIndex();  // the user's choice is refused: the old item stays checked
                return;
            }
            itemIndex_ = i;
            Application->SafeCall(this, [this] { Click(); });
        });
        b->show();
        d_->buttons.push_back(b);
    }
    // The choice is kept by position, not by text: deleting the first item leaves the same index
    // on the item that moved up. If the last of three was chosen and one is deleted, index 2 is
    // past the end and becomes -1 without a Click.
    if (itemIndex_ >= int(d_->buttons.size()))
        itemIndex_ = -1;
    arrange();
}

void TRadioGroup::arrange()
{
    if (d_->buttons.empty())
        return;
    // The platform's arrangement: columns of equal width, rows spread over the height inside
    // the frame.
    const int count = int(d_->buttons.size());
    // Rounded up, so that the items fit the columns: 5 items in 2 columns give (5 + 1) / 2 = 3
    // rows, with items 0 to 2 in the first column and 3 and 4 in the second. At a width of 185 a
    // button is 87 wide, and item 4 stands at left 1 * 87 + 8 = 95 in the second row.
    const int perColumn = (count + columns_ - 1) / columns_;
    const int buttonWidth = (Width() - 10) / columns_;
    const int frameTop = groupBoxOf(this)->contentsRect().top();
    const int space = Height() - frameTop - 4;
    const int buttonHeight = space / perColumn;
    // The pixels left over from the division are shared between top and bottom: a space of 86 for
    // 3 rows gives rows of 28 and moves the first one down by 1.
    const int topMargin = frameTop + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        d_->buttons[size_t(i)]->setGeometry((i / perColumn) * buttonWidth + 8,
                                            (i % perColumn) * buttonHeight + topMargin, buttonWidth, buttonHeight);
}

void TRadioGroup::SetItemIndex(int index)
{
    // The index is checked against the present buttons, so the items must be filled in first;
    // before that any index becomes -1.
    if (index < -1 || index >= int(d_->buttons.size()))
        index = -1;
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    showIndex();
    // Clearing the choice by setting -1 is a change too and raises Click.
    Click();
}

void TRadioGroup::showIndex()
{
    for (int i = 0; i < int(d_->buttons.size()); ++i)
        setRadioChecked(d_->buttons[size_t(i)], i == itemIndex_);
}

void TRadioGroup::boundsChanged(bool resized)
{
    TGroupBox::boundsChanged(resized);
    // The buttons are children of the box and move with it, so only a new size needs a new
    // arrangement.
    if (resized)
        arrange();
}
