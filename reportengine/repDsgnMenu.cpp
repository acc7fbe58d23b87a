/*
 * Turns a list of item descriptions into a popup menu and later ties that menu to one object.
 * BuildDesignMenuOf creates the entries, and BindDesignMenu finds them again by name, so both must
 * be given lists that use the same names. ReloadDesignMenuCaptions needs neither the list nor the
 * object, because it works from the tags.
 */
#include "reportengine/repDsgnMenu.h"

#include "platform/core/text.h"
#include "platform/ui/menus.h"
#include "reportengine/repLang.h"

namespace {

String captionOf(const TRepDesignMenuItem &Item, int LanguageIndex)
{
    // A message wins over Caption; without either, the "-" makes the entry a separator line.
    if (Item.Message)
        return LanguageText(LanguageIndex + Item.Message) + Item.Suffix;
    return Item.Caption.IsEmpty() ? String("-") : Item.Caption;
}

// Copy counts from 1: for a text of 5 characters it takes characters 3 to 5.
bool endsWithDots(const String &Text) { return Text.Length() >= 3 && Copy(Text, Text.Length() - 2, 3) == "..."; }

}  // namespace

TPopupMenu *BuildDesignMenuOf(TComponent *Owner, const TRepDesignMenuItems &Items, int LanguageIndex)
{
    auto *menu = new TPopupMenu(Owner);
    for (const TRepDesignMenuItem &item : Items)
        NewItem(menu->Items(), captionOf(item, LanguageIndex), item.Message)->SetName(item.Name);
    return menu;
}

void BindDesignMenu(TPopupMenu *Menu, const TRepDesignMenuItems &Items)
{
    if (!Menu)
        return;
    TMenuItem *root = Menu->Items();
    for (const TRepDesignMenuItem &item : Items)
        for (int i = 0; i < root->Count(); ++i) {
            TMenuItem *menuItem = root->Items(i);
            if (!SameText(menuItem->Name(), item.Name))
                continue;
            menuItem->SetChecked(item.Checked && item.Checked());
            menuItem->SetEnabled(!item.Enabled || item.Enabled());
            // Click is copied into the handler, which therefore outlives the list; the next
            // binding replaces it.
            menuItem->OnClick = [click = item.Click](TObject *) {
                if (click)
                    click();
            };
        }
}

void ReloadDesignMenuCaptions(TPopupMenu *Menu, int LanguageIndex)
{
    TMenuItem *root = Menu->Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem *item = root->Items(i);
        // A tag of 0 is a line or a caption of no language.
        if (!item->Tag)
            continue;
        // An item that opens a dialog keeps its "..." where the new text lacks it.
        const String text = LanguageText(LanguageIndex + int(item->Tag));
        item->SetCaption(endsWithDots(item->Caption()) && !endsWithDots(text) ? text + "..." : text);
    }
}
