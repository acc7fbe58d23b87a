#include "platform/ui/menus.h"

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

TMenuItem::TMenuItem(TComponent *AOwner) : TComponent(AOwner), action_(new QAction)
{
    QObject::connect(action_, &QAction::triggered, action_,
                     [this] { Application->SafeCall(this, [this] { Click(); }); });
}

TMenuItem::~TMenuItem()
{
    Destroying();
    Clear();
    if (parent_)
        parent_->Remove(this);
    delete menu_;
    delete action_;
}

void TMenuItem::SetCaption(const String &caption)
{
    caption_ = caption;
    action_->setText(toQString(caption));
    action_->setSeparator(IsLine());
    if (menu_)
        menu_->setTitle(toQString(caption));
}

void TMenuItem::SetEnabled(bool value)
{
    enabled_ = value;
    action_->setEnabled(value);
}

void TMenuItem::SetVisible(bool value)
{
    visible_ = value;
    action_->setVisible(value);
}

void TMenuItem::SetChecked(bool value)
{
    checked_ = value;
    action_->setCheckable(value || action_->isCheckable());
    action_->setChecked(value);
}

void TMenuItem::SetShortCut(TShortCut shortCut)
{
    shortCut_ = shortCut;
    int key = qtKeyFromVK(WORD(shortCut & 0xFF));
    if (shortCut & scShift)
        key |= Qt::SHIFT;
    if (shortCut & scCtrl)
        key |= Qt::CTRL;
    if (shortCut & scAlt)
        key |= Qt::ALT;
    action_->setShortcut(shortCut ? QKeySequence(key) : QKeySequence());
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
        action_->setMenu(nullptr);
        delete menu_;
        menu_ = nullptr;
        return;
    }
    if (!menu_) {
        menu_ = new QMenu(toQString(caption_));
        action_->setMenu(menu_);
        // The platform clicks an item when its sub-menu opens.
        QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
            Application->SafeCall(this, [this] {
                Click();
                if (beforePopup)
                    beforePopup(menu_);
            });
        });
    }
    menu_->clear();
    for (TMenuItem *item : items_)
        menu_->addAction(item->action_);
    if (itemsChanged)
        itemsChanged();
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

QMenuBar *TMainMenu::createMenuBar()
{
    auto *bar = new QMenuBar;
    auto fill = [this, guard = QPointer<QMenuBar>(bar)] {
        if (!guard)
            return;
        guard->clear();
        for (int i = 0; i < Items()->Count(); ++i)
            guard->addAction(Items()->Items(i)->action());
    };
    fill();
    Items()->itemsChanged = fill;
    return bar;
}

TPopupMenu::~TPopupMenu() { delete popup_; }

void TPopupMenu::Popup(int x, int y)
{
    fire(OnPopup, this);
    if (!popup_)
        popup_ = new QMenu;
    popup_->clear();
    for (int i = 0; i < Items()->Count(); ++i)
        popup_->addAction(Items()->Items(i)->action());
    popup_->popup(QPoint(x, y));
}
