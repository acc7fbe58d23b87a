#pragma once
// The main window's menu MainMenu1: the program's table of commands. Every item carries a Tag,
// its position in the operator's menu-rights mask (the masks stored in the database address
// the items by these numbers), and a component name, so that language files translate it.
// The windows of the subsystems above the shell are opened through their entry points.

#include "platform/core/ansistring.h"

class TGlavnaApForm;
class TMainMenu;

// Builds MainMenu1 of the main window, every item owned by the window, and sets the window's
// menu, its window menu and its item members.
TMainMenu *KreirajGlavniMeni(TGlavnaApForm *form);

// Whether the menu-rights mask allows the item with that Tag: character Tag (counting from 1;
// a Tag below 1 reads character 1) is "1". Tag -1 items are not asked.
bool OpcijaDozvoljena(const String &mask, int tag);

// The report category that a report-category item opens, chosen by its Tag; empty for a Tag
// that has none.
String KategorijaIzvjestaja(int tag);
