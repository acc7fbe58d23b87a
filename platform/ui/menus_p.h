#pragma once
// The Qt side of menus: the action that stands for an item, its sub-menu, and the menu bar and
// pop-up a form shows.

#include "platform/ui/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <memory>

class TMenuItemPrivate {
public:
    static TMenuItemPrivate *get(const TMenuItem *item) { return item->d_.get(); }

    std::unique_ptr<QAction> action = std::make_unique<QAction>();
    // Made when the item has sub-items.
    std::unique_ptr<QMenu> menu;
    // Runs when the sub-menu is about to open (after OnClick).
    std::function<void(QMenu *)> beforePopup;
    // Runs after the sub-items changed.
    std::function<void()> itemsChanged;
};

inline QAction *actionOf(const TMenuItem *item) { return TMenuItemPrivate::get(item)->action.get(); }
// The item's sub-menu; null without sub-items.
inline QMenu *subMenuOf(const TMenuItem *item) { return TMenuItemPrivate::get(item)->menu.get(); }
// The menu bar a form shows for the menu; it follows later changes of the items.
QMenuBar *createMenuBar(TMainMenu *menu);
