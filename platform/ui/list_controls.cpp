// The list controls: combo box, list box, check-list box.
#include "platform/ui/control_p.h"
#include "platform/ui/std_controls_p.h"
#include "platform/gfx/canvas_p.h"
#include "platform/ui/std_controls.h"

#include "platform/core/qtstring_p.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/app.h"
#include "platform/ui/control_helpers_p.h"
#include "platform/ui/item_strings_p.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <iterator>

// TComboBox ---------------------------------------------------------------------------------------------------

namespace {

// The combo box's peer: a user's opening of the list fires OnDropDown first.
class ComboPeer : public QComboBox {
public:
    // May be empty, so showPopup tests it first; the TComboBox constructor fills it with the code
    // that fires OnDropDown.
    std::function<void()> beforePopup;
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        // Runs after the hook, so items that an OnDropDown handler adds are already in the list
        // when it opens. Qt opens no popup for an empty combo box, so a handler that fills the
        // list on demand depends on this order.
        QComboBox::showPopup();
    }
};

// Owner-drawn items: OnDrawItem paints each row on the combo box's canvas.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(TComboBox *combo) : combo_(combo) {}
    // Without an OnDrawItem handler the row falls back to Qt's own painting. With one, the combo
    // box's canvas borrows Qt's painter for the length of one row.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!combo_->OnDrawItem) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        TOwnerDrawState state;
        if (option.state & QStyle::State_Selected)
            state.Include(odSelected);
        if (option.state & QStyle::State_HasFocus)
            state.Include(odFocused);
        if (!(option.state & QStyle::State_Enabled))
            state.Include(odDisabled);
        const QRect r = option.rect;
        TCanvas *canvas = combo_->Canvas();
        TCanvasPrivate::get(canvas)->painter = painter;
        // Both colours are set again for each row, so what a handler chose for one row does not
        // carry over to the next.
        canvas->Brush()->SetColor(state.Contains(odSelected) ? clHighlight : clWindow);
        canvas->Font()->SetColor(state.Contains(odSelected) ? clHighlightText : clWindowText);
        Application->SafeCall(combo_, [&] {
            // QRect's right() and bottom() name the last pixel inside, while the handler gets
            // edges one past it. A row at x 0, y 32, 145 wide and 16 high has right() 144 and
            // bottom() 47, and is passed as (0, 32, 145, 48).
            combo_->OnDrawItem(combo_, index.row(), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), state);
        });
        // The painter belongs to the paint call in progress, so the canvas must not hold on to it
        // once the row is done.
        TCanvasPrivate::get(canvas)->painter = nullptr;
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The height is the combo box's ItemHeight, whatever the font needs; only the width comes
        // from the item's content.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), combo_->ItemHeight());
    }

private:
    TComboBox *combo_;
};

}  // namespace

TComboBox::TComboBox(TComponent *AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>())
{
    // The peer has to be in place before anything below, since comboBoxOf(this) is used from here
    // on. It must be a ComboPeer, because the cast that sets beforePopup relies on it.
    TControlPrivate::get(this)->setWidget(new ComboPeer);
    // Sorted and SetSorted cast items_ back to this exact type, so the two must change together.
    items_ = std::make_unique<TWidgetItems<QComboBox>>(comboBoxOf(this));
    static_cast<ComboPeer *>(comboBoxOf(this))->beforePopup = [this] {
        Application->SafeCall(this, [this] { fire(OnDropDown, this); });
    };
    // Creates the line edit that the textEdited connection below needs; a box that is not editable
    // has none.
    comboBoxOf(this)->setEditable(true);
    // Otherwise Qt would add the typed text to the items when Enter is pressed.
    comboBoxOf(this)->setInsertPolicy(QComboBox::NoInsert);
    comboBoxOf(this)->setMaxVisibleItems(8);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
    // Only the user's choices and typing fire OnChange.
    QObject::connect(comboBoxOf(this), &QComboBox::activated, comboBoxOf(this), [this] {
        Application->SafeCall(this, [this] {
            // OnSelect comes before the change notification, and both run when the user picks the
            // item that was already current, since Qt emits activated then too.
            fire(OnSelect, this);
            Change();
        });
    });
    QObject::connect(comboBoxOf(this)->lineEdit(), &QLineEdit::textEdited, comboBoxOf(this), [this] {
        // setText does not emit textEdited, so the correction does not call this code again. It is
        // skipped when the case is already right, because setText moves the cursor to the end and
        // drops the undo history.
        if (charCase_ != ecNormal) {
            const QString fixed = cased(comboBoxOf(this)->lineEdit()->text(), charCase_);
            if (fixed != comboBoxOf(this)->lineEdit()->text())
                comboBoxOf(this)->lineEdit()->setText(fixed);
        }
        guardedChange(this);
    });
}

TComboBox::~TComboBox() = default;

int TComboBox::ItemIndex() const { return comboBoxOf(this)->currentIndex(); }

void TComboBox::SetItemIndex(int index)
{
    const QSignalBlocker block(comboBoxOf(this));
    // An index outside the list means no choice: with 3 items, 2 chooses the last one and 3 gives
    // -1.
    comboBoxOf(this)->setCurrentIndex(index >= 0 && index < comboBoxOf(this)->count() ? index : -1);
    if (index < 0 && comboBoxOf(this)->isEditable())
        comboBoxOf(this)->setEditText(QString());
}

bool TComboBox::Sorted() const { return static_cast<TWidgetItems<QComboBox> *>(items_.get())->Sorted(); }

void TComboBox::SetSorted(bool value) { static_cast<TWidgetItems<QComboBox> *>(items_.get())->SetSorted(value); }

void TComboBox::SetItemHeight(int height)
{
    // A row is at least one pixel high. The new layout then asks the delegate's sizeHint again,
    // which is where the height takes effect.
    itemHeight_ = std::max(1, height);
    comboBoxOf(this)->view()->doItemsLayout();
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    style_ = style;
    const bool ownerDraw = style == csOwnerDrawFixed || style == csOwnerDrawVariable;
    // The delegate is made once; going from one owner-draw style to the other finds it and keeps
    // it.
    if (ownerDraw && !dynamic_cast<OwnerDrawDelegate *>(comboBoxOf(this)->itemDelegate()))
        comboBoxOf(this)->setItemDelegate(new OwnerDrawDelegate(this));
    // The owner-draw styles are among those without an edit box. When editability stays the same,
    // the existing line edit and its connection are left alone.
    const bool editable = style == csDropDown || style == csSimple;
    if (editable == comboBoxOf(this)->isEditable())
        return;
    // Qt frees the line edit of a box that stops being editable only later, and as it goes it
    // takes the keyboard from the box it handed its focus to, though the box may have been
    // focused meanwhile (a window opening puts the keyboard there): it hands over nothing now.
    if (!editable)
        comboBoxOf(this)->lineEdit()->setFocusProxy(nullptr);
    // The focus proxy has to be cleared before this call, because lineEdit() returns null once the
    // box is not editable.
    comboBoxOf(this)->setEditable(editable);
    if (editable) {
        comboBoxOf(this)->setInsertPolicy(QComboBox::NoInsert);
        // Turning editing on makes a new line edit. The connection the constructor made went with
        // the old one, so typing would go unnoticed without this.
        QObject::connect(comboBoxOf(this)->lineEdit(), &QLineEdit::textEdited, comboBoxOf(this),
                         [this] { guardedChange(this); });
    }
}

int TComboBox::DropDownCount() const { return comboBoxOf(this)->maxVisibleItems(); }
void TComboBox::SetDropDownCount(int count) { comboBoxOf(this)->setMaxVisibleItems(count); }

void TComboBox::SetMaxLength(int length)
{
    maxLength_ = length;
    // Zero or less means no limit, for which QLineEdit's own default of 32767 is used. Without a
    // line edit the length is only stored.
    if (comboBoxOf(this)->lineEdit())
        comboBoxOf(this)->lineEdit()->setMaxLength(length > 0 ? length : 32767);
}

bool TComboBox::DroppedDown() const { return comboBoxOf(this)->view()->isVisible(); }

void TComboBox::SetDroppedDown(bool value)
{
    if (value) {
        // showPopup is virtual, so opening the list from code fires OnDropDown as well.
        comboBoxOf(this)->showPopup();
    } else {
        comboBoxOf(this)->hidePopup();
    }
}

void TComboBox::Clear()
{
    items_->Clear();
    // Drops the choice and also empties the edit box, which may hold typed text that was no item.
    SetItemIndex(-1);
}

String TComboBox::getText() const { return fromQString(comboBoxOf(this)->currentText()); }

String TComboBox::TextHint() const { return fromQString(comboBoxOf(this)->placeholderText()); }

void TComboBox::SetTextHint(const String &value) { comboBoxOf(this)->setPlaceholderText(toQString(value)); }

void TComboBox::setText(const String &text)
{
    const QSignalBlocker block(comboBoxOf(this));
    const QString value = toQString(text);
    // The match covers the whole text but ignores case, and gives -1 when no item has it.
    const int index = comboBoxOf(this)->findText(value, Qt::MatchFixedString);
    if (comboBoxOf(this)->isEditable()) {
        // Choosing an item writes that item's text into the edit box, so the given text is set
        // afterwards. With an item "Paris", setting "PARIS" chooses it and still shows "PARIS".
        comboBoxOf(this)->setCurrentIndex(index);
        comboBoxOf(this)->setEditText(value);
    } else if (index >= 0) {
        // A box without an edit part can show only its items, so a text that matches none leaves
        // the choice as it was.
        comboBoxOf(this)->setCurrentIndex(index);
    }
}

// List boxes ------------------------------------------------------------------------------------------------------

namespace {

// The list box's peer. With `moved` set, a drag of an item with the left button ends in `moved`
// (from, to) where the button is released inside the list; the items stay where they are while
// the mouse moves, and a drag released outside the list moves nothing.
class ListPeer : public QListWidget {
public:
    // While this is empty the list handles the mouse as a plain QListWidget does.
    std::function<void(int from, int to)> moved;

protected:
    // A key that moves the cursor chooses the item it lands on, also where it cannot move (the
    // only item, or the first when nothing is chosen yet), as under Windows; Ctrl moves it alone.
    void keyPressEvent(QKeyEvent *e) override
    {
        // Qt moves the cursor first; the check below looks at the item it ended on.
        QListWidget::keyPressEvent(e);
        static const int moves[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                    Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        if (std::find(std::begin(moves), std::end(moves), e->key()) == std::end(moves) ||
            (e->modifiers() & Qt::ControlModifier))
            return;
        if (QListWidgetItem *current = currentItem(); current && !current->isSelected())
            setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        QListWidget::mousePressEvent(e);
        pressedAt_ = e->position().toPoint();
        // The row stays -1 with no handler, with another button, or on the blank area below the
        // items, and -1 means that no drag can start from this press.
        dragRow_ = moved && e->button() == Qt::LeftButton ? indexAt(pressedAt_).row() : -1;
        dragging_ = false;
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        // Small movements still count as a click. With Qt's default distance of 10, a move of 6
        // across and 4 down just starts the drag.
        if (dragRow_ >= 0 && !dragging_ && (e->buttons() & Qt::LeftButton) &&
            (e->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            viewport()->setCursor(Qt::DragMoveCursor);
        }
        // A press on an item begins a drag, not a selection of each row the mouse passes.
        if (dragRow_ < 0)
            QListWidget::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The press never became a drag, so Qt finishes it as an ordinary click.
        if (!dragging_) {
            dragRow_ = -1;
            QListWidget::mouseReleaseEvent(e);
            return;
        }
        // For the view the press ends where it began: a click on the dragged item.
        QMouseEvent atPress(e->type(), QPointF(pressedAt_), mapToGlobal(QPointF(pressedAt_)), e->button(), e->buttons(),
                            e->modifiers());
        QListWidget::mouseReleaseEvent(&atPress);
        viewport()->unsetCursor();
        const int from = dragRow_;
        const QPoint at = e->position().toPoint();
        const int row = indexAt(at).row();
        // The state is reset before `moved` runs, so a handler that opens a window or raises an
        // exception leaves no half-finished drag behind.
        dragRow_ = -1;
        dragging_ = false;
        // A release on the blank area below the items means the last place: in a list of 5 items,
        // `to` is 4.
        const int to = row >= 0 ? row : count() - 1;
        if (viewport()->rect().contains(at) && to != from)
            moved(from, to);
    }

private:
    QPoint pressedAt_;
    int dragRow_ = -1;
    bool dragging_ = false;
};

}  // namespace

TCustomListBox::TCustomListBox(TComponent *AOwner) : TWinControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new ListPeer);
    items_ = std::make_unique<TWidgetItems<QListWidget>>(listWidgetOf(this));
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    // The selection is the chosen item: Qt moves its cursor to the first row when the list gets
    // the focus without selecting it, and that must neither choose an item nor click.
    QObject::connect(listWidgetOf(this), &QListWidget::itemSelectionChanged, listWidgetOf(this), [this] {
        // settingIndex_ is raised while the program itself changes the list, so those selection
        // changes do not click.
        if (!settingIndex_)
            Application->SafeCall(this, [this] { Click(); });
    });
}

TCustomListBox::~TCustomListBox() = default;

int TCustomListBox::ItemIndex() const
{
    const QListWidgetItem *current = listWidgetOf(this)->currentItem();
    // With multiple selection the cursor's row counts even if it is not selected; with a single
    // choice it must be selected too, otherwise the result is -1.
    return current && (multiSelect_ || current->isSelected()) ? listWidgetOf(this)->currentRow() : -1;
}

void TCustomListBox::SetItemIndex(int index)
{
    settingIndex_ = true;
    listWidgetOf(this)->setCurrentRow(index >= 0 && index < listWidgetOf(this)->count() ? index : -1);
    // The flag is a plain bool, not a counter: after a call to SetItemIndex it is down, even if
    // the caller had raised it.
    settingIndex_ = false;
}

void TCustomListBox::SetMultiSelect(bool value)
{
    multiSelect_ = value;
    // The mode also matters to items::remove, which drops the choice along with a deleted item
    // only under SingleSelection.
    listWidgetOf(this)->setSelectionMode(value ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
}

bool TCustomListBox::Selected(int index) const
{
    // item() returns null for an index outside the list, which reads as not selected.
    const QListWidgetItem *item = listWidgetOf(this)->item(index);
    return item && item->isSelected();
}

void TCustomListBox::SetSelected(int index, bool value)
{
    if (QListWidgetItem *item = listWidgetOf(this)->item(index))
        item->setSelected(value);
}

bool TCustomListBox::Sorted() const { return static_cast<TWidgetItems<QListWidget> *>(items_.get())->Sorted(); }

void TCustomListBox::SetSorted(bool value) { static_cast<TWidgetItems<QListWidget> *>(items_.get())->SetSorted(value); }

void TCustomListBox::SetDragReorder(bool value)
{
    auto *peer = static_cast<ListPeer *>(listWidgetOf(this));
    // mousePressEvent looks at `moved` on each press, so setting or emptying it is all that
    // switches dragging on or off.
    if (!value) {
        peer->moved = nullptr;
        return;
    }
    peer->moved = [this](int from, int to) {
        settingIndex_ = true;
        // Moving the item disturbs the selection, so the flag keeps that from clicking.
        items_->Move(from, to);
        settingIndex_ = false;
        // Comes after the move, when `to` refers to the new order, and keeps the dragged item
        // chosen. OnItemMoved runs last and sees the list in its final state.
        SetItemIndex(to);
        if (OnItemMoved)
            Application->SafeCall(this, [&] { OnItemMoved(this, from, to); });
    };
}

// A single-choice list gives -1, which sets it apart from a multiple-selection list with nothing
// selected, which gives 0.
int TCustomListBox::SelCount() const { return multiSelect_ ? int(listWidgetOf(this)->selectedItems().size()) : -1; }

TCheckListBox::TCheckListBox(TComponent *AOwner) : TCustomListBox(AOwner)
{
    auto *items = static_cast<TWidgetItems<QListWidget> *>(items_.get());
    items->changed = [this] {
        for (int i = 0; i < listWidgetOf(this)->count(); ++i) {
            QListWidgetItem *item = listWidgetOf(this)->item(i);
            if (!(item->flags() & Qt::ItemIsUserCheckable)) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
        }
    };
    QObject::connect(listWidgetOf(this), &QListWidget::itemChanged, listWidgetOf(this), [this](QListWidgetItem *) {
        // SetChecked raises settingIndex_ around its change, so a check mark set by the program
        // does not fire OnClickCheck.
        if (!settingIndex_)
            Application->SafeCall(this, [this] { fire(OnClickCheck, this); });
    });
}

bool TCheckListBox::Checked(int index) const
{
    const QListWidgetItem *item = listWidgetOf(this)->item(index);
    // An index outside the list reads as unchecked, and so does any state other than Qt::Checked.
    return item && item->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool value)
{
    if (QListWidgetItem *item = listWidgetOf(this)->item(index)) {
        // setCheckState emits itemChanged before it returns, so the flag has to be up around the
        // call.
        settingIndex_ = true;
        item->setCheckState(value ? Qt::Checked : Qt::Unchecked);
        settingIndex_ = false;
    }
}
