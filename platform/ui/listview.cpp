/*
 * Shows rows of text in a QTreeWidget used as a flat table. A TListItem holds no text, just its
 * row number, and reads and writes the matching top-level item through the view's peer, so items_
 * and the tree's rows must stay in step. Row changes made by code run inside Peer::quietly(),
 * which keeps the tree's itemChanged signal from being taken for the user's.
 */
#include "platform/ui/control_p.h"
#include "platform/ui/listview.h"

#include "platform/core/qtstring_p.h"
#include "platform/ui/app.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include <functional>

struct TListView::Peer {
    QTreeWidget *tree = new QTreeWidget;
    bool quiet = false;  // a change made by code clicks nothing

    QTreeWidgetItem *item(int index) const { return tree->topLevelItem(index); }
    // Calls must not nest: the inner one would clear quiet while the outer change is still
    // running.
    void quietly(const std::function<void()> &change)
    {
        quiet = true;
        change();
        quiet = false;
    }
};

String TListItem::Caption() const { return fromQString(view_->peer_->item(index_)->text(0)); }

void TListItem::SetCaption(const String &caption)
{
    view_->peer_->quietly([&] { view_->peer_->item(index_)->setText(0, toQString(caption)); });
}

void TListItem::AddSubItem(const String &text)
{
    // The count goes up first because column 0 holds the caption: the first sub-item lands in
    // column 1, and SubItem(0) reads it back from there.
    view_->peer_->quietly([&] { view_->peer_->item(index_)->setText(++subItems_, toQString(text)); });
}

String TListItem::SubItem(int index) const
{
    return index >= 0 && index < subItems_ ? fromQString(view_->peer_->item(index_)->text(index + 1)) : String();
}

bool TListItem::Checked() const
{
    return view_->Checkboxes() && view_->peer_->item(index_)->checkState(0) == Qt::Checked;
}

void TListItem::SetChecked(bool checked)
{
    view_->peer_->quietly([&] { view_->peer_->item(index_)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); });
}

TListView::TListView(TComponent *AOwner) : TWinControl(AOwner), peer_(std::make_unique<Peer>())
{
    QTreeWidget *tree = peer_->tree;
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    // Starts without columns so that the first AddColumn() gets column 0, the caption's.
    tree->setColumnCount(0);
    tree->header()->setSectionsMovable(false);
    TControlPrivate::get(this)->setWidget(tree);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 250, 150);
    QObject::connect(tree, &QTreeWidget::itemClicked, tree,
                     [this] { Application->SafeCall(this, [this] { Click(); }); });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                     [this] { Application->SafeCall(this, [this] { DblClick(); }); });
    // A click on a check box toggles it before the row's click; a toggle from the keyboard
    // clicks on its own.
    QObject::connect(tree, &QTreeWidget::itemChanged, tree, [this] {
        if (!peer_->quiet && !(QApplication::mouseButtons() & Qt::LeftButton))
            Application->SafeCall(this, [this] { Click(); });
    });
}

TListView::~TListView() = default;

void TListView::AddColumn(const String &caption, int width)
{
    QTreeWidget *tree = peer_->tree;
    const int column = tree->columnCount();
    tree->setColumnCount(column + 1);
    tree->headerItem()->setText(column, toQString(caption));
    tree->setColumnWidth(column, width);
}

TListItem *TListView::AddItem()
{
    peer_->quietly([this] {
        // The constructor appends the row to the tree, so its row number is the size of items_
        // before the push below.
        auto *item = new QTreeWidgetItem(peer_->tree);
        if (checkboxes_)
            item->setCheckState(0, Qt::Unchecked);
    });
    items_.push_back(std::unique_ptr<TListItem>(new TListItem(this, int(items_.size()))));
    return items_.back().get();
}

void TListView::ClearItems()
{
    // Pointers handed out by AddItem() and Item() die here; adding rows leaves them valid, since
    // items_ holds each row object on the heap.
    items_.clear();
    peer_->tree->clear();
}

TListItem *TListView::Selected() const
{
    // Without a current item the lookup gives -1 and the result is null.
    const int row = peer_->tree->indexOfTopLevelItem(peer_->tree->currentItem());
    return row >= 0 && row < ItemCount() ? Item(row) : nullptr;
}

// Affects the rows added from now on, as AddItem() gives a row its box. With the flag off,
// Checked() answers false whatever the row's state.
void TListView::SetCheckboxes(bool value) { checkboxes_ = value; }

void TListView::SetGridLines(bool value)
{
    peer_->tree->setStyleSheet(
        value ? "QTreeView::item { border-right: 1px solid #d4d0c8; border-bottom: 1px solid #d4d0c8; }" : "");
}

void TListView::SetRowSelect(bool value)
{
    peer_->tree->setSelectionBehavior(value ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    peer_->tree->setAllColumnsShowFocus(value);
}
