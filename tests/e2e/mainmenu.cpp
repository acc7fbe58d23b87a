#include "mainmenu.h"

#include "zepik.h"

#include "platform/core/text.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/menus.h"
#include "shell/Main.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include <map>

namespace e2e {

namespace {

// The program's main window for the operator, never shown: only its menu is read.
TGlavnaApForm *menuOf(const std::string &operatorName)
{
    static std::map<std::string, TGlavnaApForm *> menus;
    TGlavnaApForm *&form = menus[operatorName];
    if (!form) {
        testkit::uiApplication();
        KorisnickoIme = String(operatorName);
        OpcijeMenija =
            String(scalar("select kor_opcije1 from developer.korisnici where kor_username = '" + operatorName + "'"));
        ServerBaze = "localhost";
        form = new TGlavnaApForm(nullptr);
        // Its connection watch belongs to the program: here, with no session of its own, it would
        // put its warning over whatever path runs a minute later in this process.
        form->Timer1->SetEnabled(false);
        // The program hides the administration items from an operator without every right on
        // KORISNICI (and on the database server's own host, which "localhost" here is not);
        // without a session the model asks the database for the rights.
        if (scalar("select count(*) from privilegije where grantee = '" + operatorName +
                   "' and table_name = 'KORISNICI' and privilege in ('INSERT', 'UPDATE', 'DELETE')") != "3")
            form->SakrijAdministracijuKorisnika();
        form->AzurirajOpcijeMenija();
        // the window items are enabled while windows are open, which is when a path chooses them
        for (TMenuItem *item : {form->Kaskada1, form->Uporedno1, form->MinimizirajSve1, form->ZatvoriSve1})
            item->SetEnabled(true);
    }
    return form;
}

bool stopsAt(TMenuItem *item)
{
    static const bool disabledToo = QApplication::style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled);
    return item->Visible() && item->Caption() != String("-") && (item->Enabled() || disabledToo);
}

// How many items a keyboard stops at before the item among its siblings, and among them all.
int stepsTo(TMenuItem *item)
{
    TMenuItem *parent = item->Parent();
    int steps = 0;
    for (int i = 0; i < parent->Count() && parent->Items(i) != item; ++i)
        steps += stopsAt(parent->Items(i));
    return steps;
}

int stops(TMenuItem *parent)
{
    int count = 0;
    for (int i = 0; i < parent->Count(); ++i)
        count += stopsAt(parent->Items(i));
    return count;
}

// Whether a menu's first item a keyboard stops at, where the menu opens, has a submenu.
bool opensOnASubmenu(TMenuItem *menu)
{
    for (int i = 0; i < menu->Count(); ++i)
        if (stopsAt(menu->Items(i)))
            return menu->Items(i)->Count() > 0;
    return false;
}

// The shorter way round from one stop to another: menus wrap at both ends.
void walk(std::vector<std::string> &keys, int from, int to, int count, const char *forward, const char *back)
{
    const int ahead = ((to - from) % count + count) % count;
    if (ahead <= count - ahead)
        keys.insert(keys.end(), size_t(ahead), forward);
    else
        keys.insert(keys.end(), size_t(count - ahead), back);
}

}  // namespace

std::vector<std::string> menuKeys(const std::string &operatorName, const std::string &itemName)
{
    TGlavnaApForm *form = menuOf(operatorName);
    auto *target = dynamic_cast<TMenuItem *>(form->FindComponent(String(itemName)));
    EXPECT_NE(target, nullptr) << itemName;
    if (!target)
        return {};
    std::vector<TMenuItem *> path;
    for (TMenuItem *i = target; i && i != form->MainMenu1->Items(); i = i->Parent())
        path.insert(path.begin(), i);
    EXPECT_TRUE(std::all_of(path.begin(), path.end(), stopsAt)) << itemName << " cannot be chosen";

    // "&Sistemski poslovi" opens on its first item; Left and Right walk the menu bar with the menus
    // open, so that each key shows (a closed menu bar marks no item in a window without the
    // focus, and a key that shows nothing can only be waited out). Right opens the submenu of a
    // first item instead: the walk goes left where it would pass such a menu going right.
    std::vector<std::string> keys{"alt+s"};
    TMenuItem *bar = form->MainMenu1->Items();
    const int from = stepsTo(form->SistemMenu), to = stepsTo(path.front()), count = stops(bar);
    bool rightPassesASubmenu = false;
    for (int i = 0, stop = 0; i < bar->Count(); ++i) {
        if (!stopsAt(bar->Items(i)))
            continue;
        if ((stop - from + count) % count < (to - from + count) % count)
            rightPassesASubmenu = rightPassesASubmenu || opensOnASubmenu(bar->Items(i));
        ++stop;
    }
    if (rightPassesASubmenu)
        keys.insert(keys.end(), size_t((from - to + count) % count), "Left");
    else
        walk(keys, from, to, count, "Right", "Left");
    for (size_t level = 1; level < path.size(); ++level) {
        // the window menu lists the open windows below its items: it is walked forward only
        const bool prozori = path[level]->Parent() == form->ProzoriMenu;
        walk(keys, 0, stepsTo(path[level]), prozori ? 1000 : stops(path[level]->Parent()), "Down", "Up");
        keys.push_back(level + 1 < path.size() ? "Right" : "Return");
    }
    return keys;
}

}  // namespace e2e
