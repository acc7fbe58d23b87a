#pragma once
// The operators' own reports as the paths reach them: the category "Izvjestaji o obveznicima" of
// the demo server's reports folder, chosen from the "Izvještaji" menu by the operator OPERATER,
// and a new report of it in the designer.

#include "zepik.h"

#include <filesystem>

namespace e2e {

// The demo server's reports folder in the user's data folder, as the first run names it.
std::filesystem::path reportsFolder(const User &user);
// The category's folder in it, made if missing, and the only one: the designer, which starts on
// the first category, saves there. The demo's other categories go.
std::filesystem::path payersReports(const User &user);
// Lets the operator make reports: the insert right on their table.
void letTheOperatorMakeReports();

// A start as far as the main window with the category's reports chosen from the menu; an empty
// window when the main window does not come.
Window startAtPayersReports(const Zepik &program);
// The category's reports chosen again from the menu of the main window.
void openPayersReports(Window main);
// The reports of the category that the menu item (by its name) opens, from the main window.
void openReports(Window main, const std::string &item);
// The same start on to a new report of the category ("&Novi izvještaj"): the designer shows it,
// its title takes the keyboard.
Window startWithNewReport(const Zepik &program);

}  // namespace e2e
