/*
 * Switches one cell editor between a plain line edit and an editable drop-down, with an optional
 * button beside them. Both inputs are given the same text and read-only state, and the visible one
 * supplies the text and takes the focus. User edits from either set the modified flag and then
 * call onEdited. Call configure before setText or startWith, because refilling the list changes
 * the drop-down's text.
 */
#include "platform/dbui/db_grid_editor_p.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

GridInplaceEditor::GridInplaceEditor(QWidget *parent)
    : QWidget(parent), edit_(new QLineEdit(this)), pick_(new QComboBox(this)), button_(new QToolButton(this))
{
    edit_->setFrame(false);
    pick_->setEditable(true);
    pick_->setInsertPolicy(QComboBox::NoInsert);
    pick_->setFrame(false);
    pick_->hide();
    button_->setText("...");
    button_->setFocusPolicy(Qt::NoFocus);
    button_->hide();
    // These signals fire for the user's actions only, so setText does not mark the cell as
    // modified.
    QObject::connect(edit_, &QLineEdit::textEdited, this, [this] { edited(); });
    QObject::connect(pick_->lineEdit(), &QLineEdit::textEdited, this, [this] { edited(); });
    QObject::connect(pick_, &QComboBox::activated, this, [this] { edited(); });
    QObject::connect(button_, &QToolButton::clicked, this, [this] {
        if (onButtonClick)
            onButtonClick();
    });
    setFocusProxy(edit_);
}

void GridInplaceEditor::configure(const QStringList &pickList, bool ellipsis)
{
    const bool picking = !pickList.isEmpty();
    pick_->clear();
    pick_->addItems(pickList);
    pick_->setVisible(picking);
    edit_->setVisible(!picking);
    setFocusProxy(picking ? static_cast<QWidget *>(pick_) : edit_);
    button_->setVisible(ellipsis);
    arrange();
}

// isVisibleTo ignores whether the editor itself is shown, so the right input is read even while
// the editor is hidden.
QString GridInplaceEditor::text() const { return pick_->isVisibleTo(this) ? pick_->currentText() : edit_->text(); }

void GridInplaceEditor::setText(const QString &text)
{
    edit_->setText(text);
    // A text missing from the list gives index -1, which clears the drop-down's text; setEditText
    // must therefore come afterwards.
    pick_->setCurrentIndex(pick_->findText(text));
    pick_->setEditText(text);
    modified_ = false;
}

void GridInplaceEditor::startWith(const QString &typed)
{
    setText(typed);
    modified_ = true;
}

void GridInplaceEditor::setReadOnly(bool value)
{
    edit_->setReadOnly(value);
    pick_->lineEdit()->setReadOnly(value);
}

void GridInplaceEditor::selectAll()
{
    edit_->selectAll();
    pick_->lineEdit()->selectAll();
}

QWidget *GridInplaceEditor::focusTarget() const { return focusProxy(); }

bool GridInplaceEditor::hasButton() const { return button_->isVisibleTo(this); }

void GridInplaceEditor::edited()
{
    modified_ = true;
    if (onEdited)
        onEdited();
}

void GridInplaceEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void GridInplaceEditor::arrange()
{
    // At width 100 the button takes 16 and the input 84; an editor narrower than 16 goes wholly to
    // the button.
    const int buttonWidth = button_->isVisibleTo(this) ? std::min(16, width()) : 0;
    const QRect field(0, 0, width() - buttonWidth, height());
    edit_->setGeometry(field);
    pick_->setGeometry(field);
    button_->setGeometry(width() - buttonWidth, 0, buttonWidth, height());
}
