// The list controls: combo box, list box, check-list box.
#include "platform/ui/control_p.h"
#include "platform/gfx/canvas_p.h"
#include "platform/ui/std_controls.h"

#include "platform/core/qtstring_p.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/app.h"
#include "platform/ui/control_helpers_p.h"
#include "platform/ui/item_strings_p.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>

// TComboBox ---------------------------------------------------------------------------------------------------

namespace {

// The combo box's peer: a user's opening of the list fires OnDropDown first.
class ComboPeer : public QComboBox {
public:
    std::function<void()> beforePopup;
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

// Owner-drawn items: OnDrawItem paints each row on the combo box's canvas.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(TComboBox *combo) : combo_(combo) {}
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
        canvas->Brush()->SetColor(state.Contains(odSelected) ? clHighlight : clWindow);
        canvas->Font()->SetColor(state.Contains(odSelected) ? clHighlightText : clWindowText);
        Application->SafeCall(combo_, [&] {
            combo_->OnDrawItem(combo_, index.row(), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), state);
        });
        TCanvasPrivate::get(canvas)->painter = nullptr;
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), combo_->ItemHeight());
    }

private:
    TComboBox *combo_;
};

}  // namespace

TComboBox::TComboBox(TComponent *AOwner)
    : TWinControl(AOwner), combo_(new ComboPeer), items_(std::make_unique<TWidgetItems<QComboBox>>(combo_)),
      canvas_(std::make_unique<TCanvas>())
{
    static_cast<ComboPeer *>(combo_)->beforePopup = [this] {
        Application->SafeCall(this, [this] { fire(OnDropDown, this); });
    };
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(8);
    TControlPrivate::get(this)->setWidget(combo_);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
    // Only the user's choices and typing fire OnChange.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this] {
        Application->SafeCall(this, [this] {
            fire(OnSelect, this);
            Change();
        });
    });
    QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_, [this] {
        if (charCase_ != ecNormal) {
            const QString fixed = cased(combo_->lineEdit()->text(), charCase_);
            if (fixed != combo_->lineEdit()->text())
                combo_->lineEdit()->setText(fixed);
        }
        guardedChange(this);
    });
}

TComboBox::~TComboBox() = default;

int TComboBox::ItemIndex() const { return combo_->currentIndex(); }

void TComboBox::SetItemIndex(int index)
{
    const QSignalBlocker block(combo_);
    combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
    if (index < 0 && combo_->isEditable())
        combo_->setEditText(QString());
}

bool TComboBox::Sorted() const { return static_cast<TWidgetItems<QComboBox> *>(items_.get())->Sorted(); }

void TComboBox::SetSorted(bool value)
{
    static_cast<TWidgetItems<QComboBox> *>(items_.get())->SetSorted(value);
}

void TComboBox::SetItemHeight(int height)
{
    itemHeight_ = std::max(1, height);
    combo_->view()->doItemsLayout();
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    style_ = style;
    const bool ownerDraw = style == csOwnerDrawFixed || style == csOwnerDrawVariable;
    if (ownerDraw && !dynamic_cast<OwnerDrawDelegate *>(combo_->itemDelegate()))
        combo_->setItemDelegate(new OwnerDrawDelegate(this));
    const bool editable = style == csDropDown || style == csSimple;
    if (editable == combo_->isEditable())
        return;
    combo_->setEditable(editable);
    if (editable) {
        combo_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_,
                         [this] { guardedChange(this); });
    }
}

int TComboBox::DropDownCount() const { return combo_->maxVisibleItems(); }
void TComboBox::SetDropDownCount(int count) { combo_->setMaxVisibleItems(count); }

void TComboBox::SetMaxLength(int length)
{
    maxLength_ = length;
    if (combo_->lineEdit())
        combo_->lineEdit()->setMaxLength(length > 0 ? length : 32767);
}

bool TComboBox::DroppedDown() const { return combo_->view()->isVisible(); }

void TComboBox::SetDroppedDown(bool value)
{
    if (value) {
        combo_->showPopup();
    } else {
        combo_->hidePopup();
    }
}

void TComboBox::Clear()
{
    items_->Clear();
    SetItemIndex(-1);
}

String TComboBox::getText() const { return fromQString(combo_->currentText()); }

void TComboBox::setText(const String &text)
{
    const QSignalBlocker block(combo_);
    const QString value = toQString(text);
    const int index = combo_->findText(value, Qt::MatchFixedString);
    if (combo_->isEditable()) {
        combo_->setCurrentIndex(index);
        combo_->setEditText(value);
    } else if (index >= 0) {
        combo_->setCurrentIndex(index);
    }
}

// List boxes ------------------------------------------------------------------------------------------------------

TCustomListBox::TCustomListBox(TComponent *AOwner)
    : TWinControl(AOwner), list_(new QListWidget), items_(std::make_unique<TWidgetItems<QListWidget>>(list_))
{
    TControlPrivate::get(this)->setWidget(list_);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    // The selection is the chosen item: Qt moves its cursor to the first row when the list gets
    // the focus without selecting it, and that must neither choose an item nor click.
    QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] {
        if (!settingIndex_)
            Application->SafeCall(this, [this] { Click(); });
    });
}

TCustomListBox::~TCustomListBox() = default;

int TCustomListBox::ItemIndex() const
{
    const QListWidgetItem *current = list_->currentItem();
    return current && (multiSelect_ || current->isSelected()) ? list_->currentRow() : -1;
}

void TCustomListBox::SetItemIndex(int index)
{
    settingIndex_ = true;
    list_->setCurrentRow(index >= 0 && index < list_->count() ? index : -1);
    settingIndex_ = false;
}

void TCustomListBox::SetMultiSelect(bool value)
{
    multiSelect_ = value;
    list_->setSelectionMode(value ? QAbstractItemView::ExtendedSelection
                                  : QAbstractItemView::SingleSelection);
}

bool TCustomListBox::Selected(int index) const
{
    const QListWidgetItem *item = list_->item(index);
    return item && item->isSelected();
}

void TCustomListBox::SetSelected(int index, bool value)
{
    if (QListWidgetItem *item = list_->item(index))
        item->setSelected(value);
}

bool TCustomListBox::Sorted() const
{
    return static_cast<TWidgetItems<QListWidget> *>(items_.get())->Sorted();
}

void TCustomListBox::SetSorted(bool value)
{
    static_cast<TWidgetItems<QListWidget> *>(items_.get())->SetSorted(value);
}

int TCustomListBox::SelCount() const
{
    return multiSelect_ ? int(list_->selectedItems().size()) : -1;
}

TCheckListBox::TCheckListBox(TComponent *AOwner) : TCustomListBox(AOwner)
{
    auto *items = static_cast<TWidgetItems<QListWidget> *>(items_.get());
    items->changed = [this] {
        for (int i = 0; i < list_->count(); ++i) {
            QListWidgetItem *item = list_->item(i);
            if (!(item->flags() & Qt::ItemIsUserCheckable)) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
        }
    };
    QObject::connect(list_, &QListWidget::itemChanged, list_, [this](QListWidgetItem *) {
        if (!settingIndex_)
            Application->SafeCall(this, [this] { fire(OnClickCheck, this); });
    });
}

bool TCheckListBox::Checked(int index) const
{
    const QListWidgetItem *item = list_->item(index);
    return item && item->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool value)
{
    if (QListWidgetItem *item = list_->item(index)) {
        settingIndex_ = true;
        item->setCheckState(value ? Qt::Checked : Qt::Unchecked);
        settingIndex_ = false;
    }
}

