#pragma once
// The program as a clerk has it after the login, on a copy of the bootstrapped database (named
// after the test program) with the demo's business data: the shared data module connected as
// the demo operator OPERATER of unit 10101, the workstation's settings read as the login reads
// them, then the main window, the process-wide modules and every area's entry points as the
// program block makes them (CreateModules), the main window shown. Once per test program.

#include <functional>
#include <string>
#include <vector>

class TCustomForm;

namespace kontrole {

void PokreniProgram();
// The started program's database, to read back what a window saved.
const std::string &Baza();

// The window the keys act on: the frame's active child, else the active window.
TCustomForm *AktivniProzor();
// Clicks the main menu's item (captions from the top down, as they stand) and returns the window
// it showed (a new one, else the one it brought to the front); null without such an item.
TCustomForm *OtvoriIzMenija(const std::vector<const char *> &meni);
// Runs the routine and returns the window it showed, as OtvoriIzMenija.
TCustomForm *Prikazi(const std::function<void()> &otvori);

}  // namespace kontrole
