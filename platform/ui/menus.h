#pragma once
// Menus: a tree of TMenuItem (Caption with "&" and "-" for a separator, Tag, Enabled,
// Visible, Checked, OnClick) shown as a form's menu bar (TMainMenu) or as a pop-up menu.

#include "platform/core/ansistring.h"
#include "platform/core/events.h"
#include "platform/core/object.h"

#include <functional>
#include <memory>
#include <vector>

class TMenuItemPrivate;
class TCustomForm;

using TShortCut = int;  // virtual key + scCtrl / scShift / scAlt
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent *AOwner);
    ~TMenuItem() override;

    const String &Caption() const { return caption_; }
    void SetCaption(const String &caption);
    bool IsLine() const { return caption_ == String("-"); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);

    int Count() const { return int(items_.size()); }
    TMenuItem *Items(int index) const { return items_.at(size_t(index)); }
    TMenuItem *Parent() const { return parent_; }
    int MenuIndex() const;
    void Add(TMenuItem *item);
    void Insert(int index, TMenuItem *item);
    void Remove(TMenuItem *item);
    void Delete(int index);
    void Clear();  // frees the sub-items
    TMenuItem *Find(const String &caption) const;

    // Fires OnClick.
    virtual void Click();
    TNotifyEvent OnClick;

private:
    friend class TMenuItemPrivate;
    void rebuildSubMenu();

    String caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    TShortCut shortCut_ = 0;
    TMenuItem *parent_ = nullptr;
    std::vector<TMenuItem *> items_;
    // The action that stands for the item and its sub-menu (platform/ui/menus_p.h).
    std::unique_ptr<TMenuItemPrivate> d_;
};

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent *AOwner);
    ~TMenu() override;
    // The root item; its sub-items are the menu's entries.
    TMenuItem *Items() const { return items_; }

private:
    TMenuItem *items_;
};

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent *AOwner);
};

class TPopupMenu : public TMenu {
public:
    using TMenu::TMenu;
    ~TPopupMenu() override;
    TNotifyEvent OnPopup;
    // Shows the menu at screen position (x, y) without waiting for a choice.
    void Popup(int x, int y);
    TComponent *PopupComponent = nullptr;
};

// A menu item with the given caption, tag and handler, added to `parent`.
TMenuItem *NewItem(TMenuItem *parent, const String &caption, intptr_t tag = 0, TNotifyEvent onClick = {});
