#include "platform/ui/form_p.h"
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

#include <functional>

namespace {

// "&Ime" → "Ime" with "I" as the accelerator; "&&" is a literal "&".
QString withoutAccelerators(const QString &text)
{
    QString result;
    for (int i = 0; i < text.size(); ++i) {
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

TLabel::TLabel(TComponent *AOwner) : TGraphicControl(AOwner), label_(new QLabel)
{
    label_->setFocusPolicy(Qt::NoFocus);
    TControlPrivate::get(this)->setWidget(label_);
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
    label_->setBuddy(control ? focusWidgetOf(control) : nullptr);
    refresh();
}

void TLabel::SetShowAccelChar(bool value) { change(showAccelChar_, value); }

void TLabel::applyFont()
{
    TGraphicControl::applyFont();
    refresh();
}

void TLabel::applyColor()
{
    TGraphicControl::applyColor();
    label_->setAutoFillBackground(!transparent_ && !ParentColor());
}

void TLabel::refresh()
{
    const QString shown = showAccelChar_ ? withoutAccelerators(toQString(text_)) : toQString(text_);
    // With a focus control Qt shows the accelerator and moves the focus on Alt+letter.
    label_->setText(focusControl_ && showAccelChar_ ? toQString(text_) : shown);
    label_->setWordWrap(wordWrap_);
    Qt::Alignment a = alignment_ == taCenter ? Qt::AlignHCenter
                      : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    a |= layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    label_->setAlignment(a);
    if (!autoSize_)
        return;
    // Auto size: the text's extent; a word-wrapped label keeps its width.
    const QFontMetrics fm(label_->font());
    if (wordWrap_) {
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, Width()), 10000), Qt::TextWordWrap, shown);
        SetHeight(std::max(fm.height(), r.height()));
    } else {
        int w = 0;
        const QStringList lines = shown.split('\n');
        for (const QString &line : lines)
            w = std::max(w, fm.horizontalAdvance(line));
        SetBounds(Left(), Top(), w, fm.height() * int(lines.size()));
    }
}

// TCustomEdit -----------------------------------------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent *AOwner) : TWinControl(AOwner), edit_(new EditWidget(this))
{
    TControlPrivate::get(this)->setWidget(edit_);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { userEdited(); });
}

String TCustomEdit::getText() const { return fromQString(edit_->text()); }

void TCustomEdit::setText(const String &text)
{
    QString value = cased(toQString(text), charCase_);
    if (maxLength_ > 0)
        value.truncate(maxLength_);
    if (value == edit_->text())
        return;
    edit_->setText(value);
    Change();
}

void TCustomEdit::userEdited()
{
    const QString text = edit_->text();
    const QString fixed = cased(text, charCase_);
    if (fixed != text) {
        const int pos = edit_->cursorPosition();
        edit_->setText(fixed);
        edit_->setCursorPosition(pos);
    }
    edit_->setModified(true);
    guardedChange(this);
}

bool TCustomEdit::ReadOnly() const { return edit_->isReadOnly(); }
void TCustomEdit::SetReadOnly(bool value) { edit_->setReadOnly(value); }

void TCustomEdit::SetMaxLength(int length)
{
    maxLength_ = std::max(0, length);
    edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TCustomEdit::SetCharCase(TEditCharCase value)
{
    charCase_ = value;
    const QString fixed = cased(edit_->text(), value);
    if (fixed != edit_->text())
        setText(fromQString(fixed));
}

void TCustomEdit::SetPasswordChar(char16_t ch)
{
    passwordChar_ = ch;
    edit_->setEchoMode(ch ? QLineEdit::Password : QLineEdit::Normal);
    // the character itself, not the style's dot
    edit_->setStyleSheet(ch ? QString("QLineEdit { lineedit-password-character: %1; }").arg(int(ch)) : QString());
}

bool TCustomEdit::Modified() const { return edit_->isModified(); }
void TCustomEdit::SetModified(bool value) { edit_->setModified(value); }
int TCustomEdit::SelStart() const
{
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}
void TCustomEdit::SetSelStart(int start) { edit_->setCursorPosition(start); }
int TCustomEdit::SelLength() const { return int(edit_->selectedText().size()); }
void TCustomEdit::SetSelLength(int length) { edit_->setSelection(SelStart(), length); }
String TCustomEdit::SelText() const { return fromQString(edit_->selectedText()); }
void TCustomEdit::SetSelText(const String &text)
{
    edit_->insert(toQString(text));
    Change();
}
void TCustomEdit::SelectAll() { edit_->selectAll(); }

// Qt's own commands report a changed text as edited by the user (OnChange, Modified).
void TCustomEdit::CutToClipboard() { edit_->cut(); }
void TCustomEdit::CopyToClipboard() { edit_->copy(); }
void TCustomEdit::PasteFromClipboard() { edit_->paste(); }
void TCustomEdit::ClearSelection() { edit_->del(); }

void TCustomEdit::DoEnter()
{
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
        return int(text.count('\n')) + (text.endsWith('\n') ? 0 : 1);
    }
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
        return text.isEmpty() && Count() == 0 ? QStringList() : text.split('\n');
    }
    void set(const QStringList &l) { memo_->SetText(fromQString(l.join('\n'))); }

    TMemo *memo_;
    QPlainTextEdit *edit_;
};

}  // namespace

TMemo::TMemo(TComponent *AOwner)
    : TWinControl(AOwner), edit_(new QPlainTextEdit), lines_(std::make_unique<TMemoLines>(this, edit_))
{
    TControlPrivate::get(this)->setWidget(edit_);
    TControlPrivate::get(this)->takesTab = [this] { return WantTabs; };
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
        if (settingText_)
            return;
        if (maxLength_ > 0 && edit_->document()->characterCount() - 1 > maxLength_) {
            // Typing past MaxLength is undone.
            const QSignalBlocker block(edit_);
            edit_->undo();
            return;
        }
        guardedChange(this);
    });
}

void TMemo::KeyDown(WORD &key, TShiftState shift)
{
    TWinControl::KeyDown(key, shift);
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
    return fromQString(edit_->toPlainText().replace('\n', "\r\n"));
}

void TMemo::setText(const String &text)
{
    QString value = toQString(text);
    value.replace("\r\n", "\n").replace('\r', '\n');
    if (value == edit_->toPlainText())
        return;
    settingText_ = true;
    edit_->setPlainText(value);
    settingText_ = false;
    Change();
}

bool TMemo::ReadOnly() const { return edit_->isReadOnly(); }
void TMemo::SetReadOnly(bool value) { edit_->setReadOnly(value); }

void TMemo::SetWordWrap(bool value)
{
    wordWrap_ = value;
    edit_->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SelectAll() { edit_->selectAll(); }

// TCheckBox ---------------------------------------------------------------------------------------------------------

namespace {

// The check box's peer: the user's click asks the control for the next state.
class CheckPeer : public QCheckBox {
public:
    explicit CheckPeer(TCheckBox *owner) : owner_(owner) {}

protected:
    void nextCheckState() override
    {
        Application->SafeCall(owner_, [this] { owner_->Toggle(); });
    }

private:
    TCheckBox *owner_;
};

}  // namespace

TCheckBox::TCheckBox(TComponent *AOwner) : TWinControl(AOwner), check_(new CheckPeer(this))
{
    TControlPrivate::get(this)->setWidget(check_);
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);

}

void TCheckBox::setText(const String &text)
{
    TWinControl::setText(text);
    check_->setText(toQString(text));
}

TCheckBoxState TCheckBox::State() const
{
    switch (check_->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState state)
{
    if (state == State())
        return;
    {
        const QSignalBlocker block(check_);
        check_->setCheckState(state == cbChecked ? Qt::Checked
                              : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    Toggled();
}

void TCheckBox::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    check_->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

bool TCheckBox::AllowGrayed() const { return check_->isTristate(); }
void TCheckBox::SetAllowGrayed(bool value) { check_->setTristate(value); }

void TCheckBox::Toggled() { Click(); }

void TCheckBox::Toggle()
{
    switch (State()) {
    case cbUnchecked: SetState(AllowGrayed() ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

// TRadioButton ------------------------------------------------------------------------------------------------------

TRadioButton::TRadioButton(TComponent *AOwner) : TWinControl(AOwner), radio_(new QRadioButton)
{
    TControlPrivate::get(this)->setWidget(radio_);
    SetBounds(0, 0, 113, 17);
    QObject::connect(radio_, &QRadioButton::toggled, radio_, [this](bool on) {
        if (on)
            Application->SafeCall(this, [this] { Click(); });
    });
}

void TRadioButton::setText(const String &text)
{
    TWinControl::setText(text);
    radio_->setText(toQString(text));
}

bool TRadioButton::Checked() const { return radio_->isChecked(); }

void TRadioButton::SetChecked(bool value)
{
    if (value == Checked())
        return;
    {
        const QSignalBlocker block(radio_);
        if (!value)
            radio_->setAutoExclusive(false);
        radio_->setChecked(value);
        radio_->setAutoExclusive(true);
    }
    SetTabStop(value);
    if (value)
        Click();
}

// Group boxes ----------------------------------------------------------------------------------------------------------

TGroupBox::TGroupBox(TComponent *AOwner) : TWinControl(AOwner), box_(new QGroupBox)
{
    box_->setFocusPolicy(Qt::NoFocus);
    TControlPrivate::get(this)->setWidget(box_);
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::setText(const String &text)
{
    TWinControl::setText(text);
    box_->setTitle(toQString(text));
}

TRect TGroupBox::alignRect() const
{
    const QRect r = box_->contentsRect();
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

TRadioGroup::TRadioGroup(TComponent *AOwner) : TGroupBox(AOwner), items_(std::make_unique<TStringList>())
{
    items_->OnChange = [this](TObject *) { rebuild(); };
    TControlPrivate::get(this)->focusTarget = [this] { return focusTarget(); };
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetColumns(int columns)
{
    columns_ = std::clamp(columns, 1, 16);
    arrange();
}

void TRadioGroup::rebuild()
{
    for (QRadioButton *b : buttons_)
        delete b;
    buttons_.clear();
    for (int i = 0; i < items_->Count(); ++i) {
        auto *b = new QRadioButton(toQString(items_->Get(i)), box_);
        b->setChecked(i == itemIndex_);
        QObject::connect(b, &QRadioButton::toggled, b, [this, i](bool on) {
            if (!on || itemIndex_ == i)
                return;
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
        buttons_.push_back(b);
    }
    if (itemIndex_ >= int(buttons_.size()))
        itemIndex_ = -1;
    arrange();
}

void TRadioGroup::arrange()
{
    if (buttons_.empty())
        return;
    // The platform's arrangement: columns of equal width, rows spread over the height inside
    // the frame.
    const int count = int(buttons_.size());
    const int perColumn = (count + columns_ - 1) / columns_;
    const int buttonWidth = (Width() - 10) / columns_;
    const int frameTop = box_->contentsRect().top();
    const int space = Height() - frameTop - 4;
    const int buttonHeight = space / perColumn;
    const int topMargin = frameTop + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[size_t(i)]->setGeometry((i / perColumn) * buttonWidth + 8,
                                         (i % perColumn) * buttonHeight + topMargin,
                                         buttonWidth, buttonHeight);
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1 || index >= int(buttons_.size()))
        index = -1;
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    showIndex();
    Click();
}

void TRadioGroup::showIndex()
{
    for (int i = 0; i < int(buttons_.size()); ++i) {
        const QSignalBlocker block(buttons_[size_t(i)]);
        buttons_[size_t(i)]->setAutoExclusive(false);
        buttons_[size_t(i)]->setChecked(i == itemIndex_);
        buttons_[size_t(i)]->setAutoExclusive(true);
    }
}

QWidget *TRadioGroup::focusTarget() const
{
    if (itemIndex_ >= 0)
        return buttons_[size_t(itemIndex_)];
    return buttons_.empty() ? widgetOf(this) : buttons_.front();
}

void TRadioGroup::boundsChanged(bool resized)
{
    TGroupBox::boundsChanged(resized);
    if (resized)
        arrange();
}
