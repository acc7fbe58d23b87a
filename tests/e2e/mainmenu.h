#pragma once
// The keys that choose an item of the main menu, worked out from the program's own menu as an
// operator sees it, so that a window's path names its menu item and nothing more.

#include <string>
#include <vector>

namespace e2e {

// Alt+S opens the first menu, Left or Right walks the menu bar to the item's menu (each opens on
// its first item), Down or Up (the shorter way round) walks each menu over the items a keyboard
// stops at (shown, no separators, and enabled unless the style stops at disabled ones too), Right
// opens a submenu; Return, the last key, chooses the item. The
// operator's menu as the program builds it: the rights mask of the operator's row, and the
// administration items hidden from an operator without every right on KORISNICI (read from the
// database when the model is first built for the operator).
std::vector<std::string> menuKeys(const std::string &operatorName, const std::string &itemName);

}  // namespace e2e
