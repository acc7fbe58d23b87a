// The desk around the windows as a clerk meets it: Escape on the dialogs, the About box's fonts,
// the languages the program ships.
#include "mainmenu.h"
#include "zepik.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <sstream>

using namespace e2e;

namespace {

class Desk : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        user = new User("desk");
        program = new Zepik(*user);
        mainWindow = startToMainWindow(*program, "OPERATER", "OPERATER");
        settle();
    }
    static void TearDownTestSuite()
    {
        if (mainWindow) {
            exitThroughTheMenu(mainWindow);
            EXPECT_TRUE(program->waitForExit());
        }
        delete program;
        delete user;
    }
    void SetUp() override { ASSERT_TRUE(mainWindow) << "OPERATER reaches the main window"; }

    static void choose(const std::string &item)
    {
        focus(mainWindow);
        keysOneByOne(menuKeys("OPERATER", item));
        settle();
    }
    static std::string registry()
    {
        std::ifstream in(user->home + "/.config/zepik/HKEY_CURRENT_USER.reg");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static inline User *user = nullptr;
    static inline Zepik *program = nullptr;
    static inline Window mainWindow;
};

TEST_F(Desk, EscapeClosesTheDialogs)
{
    const struct {
        const char *item, *title, *shot;
    } dialogs[] = {{"About1", "^O programu$", "desk-about"}, {"PromjenaLozinke1", "^Promjena lozinke$", ""}};
    for (const auto &d : dialogs) {
        choose(d.item);
        const Window w = waitForWindow(program->pid(), d.title, 10s);
        ASSERT_TRUE(w) << d.title;
        settle();
        if (*d.shot)
            screenshot(d.shot, w);
        focus(w);
        keys({"Escape"});
        EXPECT_TRUE(waitForNoWindow(program->pid(), d.title)) << d.title;
    }
}

TEST_F(Desk, TheShippedLanguagesSwitchTheMenu)
{
    const QImage bosnian = screen(mainWindow);
    choose("PromjenaJezika1");
    const Window languages = waitForWindow(program->pid(), "^Localisation$", 10s);
    ASSERT_TRUE(languages);
    focus(languages);
    keysOneByOne({"alt+Down"});  // the list of the languages shipped
    settle();
    screenshot("desk-languages");
    keysOneByOne({"Down", "Return"});  // "Hrvatski"
    settle();
    EXPECT_NE(registry().find("\"Jezik\"=dword:00000001"), std::string::npos) << registry();
    screenshot("desk-croatian-menu");
    EXPECT_TRUE(differs(screen(mainWindow), bosnian)) << "the menu's captions changed";
    focus(languages);
    keysOneByOne({"alt+Down", "Up", "Return"});  // back to "Bosanski"
    settle();
    EXPECT_NE(registry().find("\"Jezik\"=dword:00000000"), std::string::npos);
    focus(languages);
    keys({"Escape"});
    EXPECT_TRUE(waitForNoWindow(program->pid(), "^Localisation$"));
}

}  // namespace
