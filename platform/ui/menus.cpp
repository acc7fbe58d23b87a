/*
 * Mirrors a tree of menu items onto Qt: each item has a QAction, and a QMenu while it has
 * sub-items. Insert() and Remove() keep items_ and parent_ in agreement and have rebuildSubMenu()
 * refill the QMenu. A chosen action comes back through Click() to OnClick. A TMenu's root item is
 * not shown itself; its sub-items fill the menu bar or the pop-up.
 */
#include "platform/ui/menus_p.h"

#include "platform/core/qtstring_p.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/keyboard_p.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>

// TMenuItem -------------------------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent *AOwner) : TComponent(AOwner), d_(std::make_unique<TMenuItemPrivate>())
{
    QObject::connect(d_->action.get(), &QAction::triggered, d_->action.get(),
                     [this] { Application->SafeCall(this, [this] { Click(); }); });
}

TMenuItem::~TMenuItem()
{
    // Set first so that Remove(), called by each dying sub-item, does not rebuild a menu that is
    // going away. The item leaves its own parent last, and a parent that stays alive then rebuilds
    // its menu.
    Destroying();
    Clear();
    if (parent_)
        parent_->Remove(this);
}

void TMenuItem::SetCaption(const String &caption)
{
    caption_ = caption;
    d_->action->setText(toQString(caption));
    d_->action->setSeparator(IsLine());
    if (d_->menu)
        d_->menu->setTitle(toQString(caption));
}

void TMenuItem::SetEnabled(bool value)
{
    enabled_ = value;
    d_->action->setEnabled(value);
}

void TMenuItem::SetVisible(bool value)
{
    visible_ = value;
    d_->action->setVisible(value);
}

void TMenuItem::SetChecked(bool value)
{
    checked_ = value;
    // An item once checked stays checkable after the mark is taken off; one never checked stays a
    // plain entry.
    d_->action->setCheckable(value || d_->action->isCheckable());
    d_->action->setChecked(value);
}

void TMenuItem::SetShortCut(TShortCut shortCut)
{
    shortCut_ = shortCut;
    // The low byte is the virtual key and the bits above are modifiers: 0x4043 is key 0x43 with
    // scCtrl. A shortCut of 0 takes the shortcut away.
    int key = qtKeyFromVK(WORD(shortCut & 0xFF));
    if (shortCut & scShift)
        key |= Qt::SHIFT;
    if (shortCut & scCtrl)
        key |= Qt::CTRL;
    if (shortCut & scAlt)
        key |= Qt::ALT;
    d_->action->setShortcut(shortCut ? QKeySequence(key) : QKeySequence());
}

int TMenuItem::MenuIndex() const
{
    if (!parent_)
        return -1;
    const auto &list = parent_->items_;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TMenuItem::Add(TMenuItem *item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem *item)
{
    if (item->parent_)
        item->parent_->Remove(item);
    item->parent_ = this;
    // Clamped after the removal above: when Add() gets one of this item's own three sub-items it
    // passes 3, Count() is 2 by now, and the sub-item goes to the end.
    items_.insert(items_.begin() + std::clamp(index, 0, Count()), item);
    rebuildSubMenu();
}

void TMenuItem::Remove(TMenuItem *item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
        return;
    items_.erase(it);
    item->parent_ = nullptr;
    if (!IsDestroying())
        rebuildSubMenu();
}

void TMenuItem::Delete(int index) { delete Items(index); }

void TMenuItem::Clear()
{
    // Each deleted item takes itself out of items_ through Remove() in its destructor, which is
    // what ends the loop.
    while (!items_.empty())
        delete items_.back();
}

TMenuItem *TMenuItem::Find(const String &caption) const
{
    for (TMenuItem *item : items_)
        if (item->caption_ == caption)
            return item;
    return nullptr;
}

void TMenuItem::rebuildSubMenu()
{
    if (items_.empty()) {
        // The action lets go of the menu before it is freed.
        d_->action->setMenu(nullptr);
        d_->menu.reset();
        return;
    }
    if (!d_->menu) {
        d_->menu = std::make_unique<QMenu>(toQString(caption_));
        d_->action->setMenu(d_->menu.get());
        // The platform clicks an item when its sub-menu opens.
        QObject::connect(d_->menu.get(), &QMenu::aboutToShow, d_->menu.get(), [this] {
            Application->SafeCall(this, [this] {
                Click();
                if (d_->beforePopup)
                    d_->beforePopup(d_->menu.get());
            });
        });
    }
    // QMenu::clear() deletes only actions the menu owns; these belong to their items, so they
    // survive and can be added again.
    d_->menu->clear();
    for (TMenuItem *item : items_)
        d_->menu->addAction(actionOf(item));
    if (d_->itemsChanged)
        d_->itemsChanged();
}

// A disabled item does nothing, also when clicked from code.
void TMenuItem::Click()
{
    if (Enabled())
        fire(OnClick, this);
}

TMenuItem *NewItem(TMenuItem *parent, const String &caption, intptr_t tag, TNotifyEvent onClick)
{
    auto *item = new TMenuItem(parent->Owner());
    item->SetCaption(caption);
    item->Tag = tag;
    item->OnClick = std::move(onClick);
    // Added last, so that the parent's menu is rebuilt with the finished item.
    parent->Add(item);
    return item;
}

// Menus ---------------------------------------------------------------------------------------------------

TMenu::TMenu(TComponent *AOwner) : TComponent(AOwner), items_(new TMenuItem(nullptr)) {}

TMenu::~TMenu()
{
    Destroying();
    delete items_;
}

TMainMenu::TMainMenu(TComponent *AOwner) : TMenu(AOwner) {}

QMenuBar *createMenuBar(TMainMenu *menu)
{
    auto *bar = new QMenuBar;
    TMenuItem *items = menu->Items();
    // The hook belongs to the root item and can outlive the bar; the guard then makes it do
    // nothing. An item has a single hook, so a second bar for the same menu would take the updates
    // from the first.
    auto fill = [items, guard = QPointer<QMenuBar>(bar)] {
        if (!guard)
            return;
        guard->clear();
        for (int i = 0; i < items->Count(); ++i)
            guard->addAction(actionOf(items->Items(i)));
    };
    fill();
    TMenuItemPrivate::get(items)->itemsChanged = fill;
    return bar;
}

TPopupMenu::~TPopupMenu() = default;

// The pop-up is the root item's own sub-menu.
void TPopupMenu::Popup(int x, int y)
{
    // Fired first so that a handler can still change the entries gathered below.
    fire(OnPopup, this);
    TMenuItemPrivate *root = TMenuItemPrivate::get(Items());
    if (!root->menu)
        root->menu = std::make_unique<QMenu>();
    root->menu->clear();
    for (int i = 0; i < Items()->Count(); ++i)
        root->menu->addAction(actionOf(Items()->Items(i)));
    root->menu->popup(QPoint(x, y));
}
