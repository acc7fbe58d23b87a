#pragma once
// The items of a component's popup menu in a designer. A class lists its items once, in order,
// bound to one component: the menu is built from the names and messages, and each time it pops
// up for a component the same list binds the check marks, the enabled items and the handlers.

#include "platform/core/ansistring.h"

#include <functional>
#include <vector>

class TComponent;
class TPopupMenu;

struct TRepDesignMenuItem {
    // The menu item's name ("mniVisible").
    String Name;
    // The offset of its caption in the language block; 0 for a separator line.
    int Message;
    // The check mark; none when empty.
    std::function<bool()> Checked;
    std::function<void()> Click;
    // Always enabled when empty.
    std::function<bool()> Enabled;
    // Follows the caption: "..." where the message does not say that the item opens a dialog.
    String Suffix;
    // The caption of an item whose text is in no language block (Message 0).
    String Caption;
};
using TRepDesignMenuItems = std::vector<TRepDesignMenuItem>;

// An item that shows a property as its check mark and inverts it.
template <typename Component, typename Object>
TRepDesignMenuItem ToggleItem(const String &Name, int Message, Component *Target, bool (Object::*Get)() const,
                              void (Object::*Set)(bool))
{
    Object *target = Target;
    return {Name, Message, [=] { return (target->*Get)(); }, [=] { (target->*Set)(!(target->*Get)()); }, {}};
}

inline TRepDesignMenuItem SeparatorItem(const String &Name) { return {Name, 0, {}, {}, {}}; }

// The properties every printable object has, as menu items "mni" + a prefix + the property.
enum TRepDesignFlag {
    dfAutoSize,
    dfReprintOnOverFlow,
    dfShiftWithParent,
    dfStretchWithParent,
    dfTransparent,
    dfVisible,
    dfWordWrap
};

// Inserts Item at Index of the list.
inline void InsertItem(TRepDesignMenuItems &Items, int Index, TRepDesignMenuItem Item)
{
    Items.insert(Items.begin() + Index, std::move(Item));
}

// A popup menu of the items, named as they are, captioned with their messages of the language
// block (the tag keeps the message, so that the captions can follow another language).
TPopupMenu *BuildDesignMenuOf(TComponent *Owner, const TRepDesignMenuItems &Items, int LanguageIndex);
// Binds the menu to the items of one object: their check marks, enabled states and handlers.
void BindDesignMenu(TPopupMenu *Menu, const TRepDesignMenuItems &Items);
// The captions of the menu's items in another language, read from their tags.
void ReloadDesignMenuCaptions(TPopupMenu *Menu, int LanguageIndex);
