// The desk around the windows as a clerk meets it: a known holder's question asked once, above
// the window that asks, and the keyboard that starts the next registration; the RAS file dialog
// in the server's import folder; the wallpaper chooser that slides away; Escape on the dialogs
// (the printer set-up among them); the About box's fonts; the languages the program ships; a
// name typed fast while other work keeps the machine busy.
#include "mainmenu.h"
#include "rasgen.h"
#include "zepik.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <sched.h>

using namespace e2e;

namespace {

// A holder of a registration in force with 20 weekly hours, and his employer, whose payments
// the RAS file brings.
const std::string KnownHolder = "1503975170042";
const std::string KnownHolderSql =
    "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
    " orgjedinice_orgjed_id, obv_status) values ('4299000004801', '4299000048', 'Pilana Una d.o.o.', 'Pilana',"
    " 'PRL', '01110', '10101', '1');"
    "insert into developer.osiguranici (osig_id, osig_prezime, osig_ime, osig_spol, osig_datrodjenja, osig_status)"
    " values ('" +
    KnownHolder +
    "', 'Hodžić', 'Emir', 'M', date '1975-03-15', '1');"
    "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
    " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_brojradsati, statusosig_sta_id, osnovezdro_osn_id,"
    " orgjedinice_orgjed_id, korisnik_prijava, atribut1, atribut2, sysdatum) values ('4299000004801', '" +
    KnownHolder + "', '" + KnownHolder +
    "', date '2024-02-01', date '2024-02-01', 20, 1, 'A', '10101',"
    " 'OPERATER', 'BH OSIGURANO LICE', 'NE', date '2024-02-01')";

// Busy loops, two for each core the program may run on, for as long as this lives: the machine's
// other work that a clerk's typing waits behind.
class BusyCores {
public:
    explicit BusyCores(long pid)
    {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        EXPECT_EQ(::sched_getaffinity(pid_t(pid), sizeof cores, &cores), 0);
        for (int i = 0; i < 2 * CPU_COUNT(&cores); ++i) {
            auto &loop = loops_.emplace_back(std::make_unique<QProcess>());
            loop->setChildProcessModifier([cores] {
                endWithParent();
                ::sched_setaffinity(0, sizeof cores, &cores);
            });
            loop->start("sh", {"-c", "while :; do :; done"});
        }
    }
    ~BusyCores()
    {
        for (const auto &loop : loops_) {
            loop->kill();
            loop->waitForFinished();
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> loops_;
};

class Desk : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testkit::execSql(programDatabase(), KnownHolderSql);
        user = new User("desk");
        program = new Zepik(*user);
        mainWindow = startToMainWindow(*program, "OPERATER", "OPERATER");
        settle();
        emptyDesk = desk(mainWindow);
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
    static inline QImage emptyDesk;
};

TEST_F(Desk, AKnownHolderIsAskedOnceAboveTheWindowAndYesEndsTheEntry)
{
    choose("PromjenaM3ZO1");
    const QImage idle = screen();
    keysOneByOne({"alt+p"});  // the window's "&Prijava", not the menu's "&Prozori"
    EXPECT_TRUE(waitForChange(idle, WaitLimit)) << "a registration started";
    settle();
    keys({"alt+j"});
    type(KnownHolder);
    keys({"Tab"});
    const Window question = waitForWindow(program->pid(), WarningTitle);
    ASSERT_TRUE(question) << "Želite li prekinuti unos?";
    settle();
    screenshot("desk-known-holder-question");
    EXPECT_EQ(windows(program->pid(), WarningTitle).size(), 1u);
    EXPECT_EQ(stackingOrder().back().id, question.id) << "the question is the topmost window";

    focus(question);
    keys({"Return"});  // "&Da", the first button
    const std::string reviewTitle = "^Pregled prijava za osiguranika " + KnownHolder;
    const Window review = waitForWindow(program->pid(), reviewTitle);
    EXPECT_TRUE(review) << "his registrations are shown";
    settle();
    screenshot("desk-known-holder-review");
    EXPECT_TRUE(windows(program->pid(), WarningTitle).empty()) << "asked once";
    focus(review);
    keys({"Escape"});
    EXPECT_TRUE(waitForNoWindow(program->pid(), reviewTitle));
    settle();
    EXPECT_TRUE(windows(program->pid(), WarningTitle).empty()) << "the question does not come back";
    screenshot("desk-known-holder-ended");

    // the entry ended: the keyboard starts the next registration
    focus(mainWindow);
    const QImage ended = screen();
    keysOneByOne({"alt+p"});
    EXPECT_TRUE(waitForChange(ended, WaitLimit)) << "the next registration started";
    settle();
    screenshot("desk-next-registration");
    keys({"F7"});  // "Poništi"
    settle();
    choose("ZatvoriSve1");
}

// "Zatvori sve" closes every window, whatever its family does on its close, and the browses the
// menu opens as windows of their own.
TEST_F(Desk, ZatvoriSveClosesEveryWindow)
{
    for (const char *item : {"PromjenaM3ZO1", "PrijavaInoOsiguranika1", "ClanoviPorodice1", "PrijavaBolList1",
                             "SviOsiguranici1", "SviObveznici1", "PregledMIP1", "InoObrasci2", "KartonDomacih1",
                             "FaktureZdrUstanove1", "PregledFaktura1", "PregledBolovanja1", "Drzave1"})
        choose(item);
    screenshot("desk-all-open");
    choose("ZatvoriSve1");
    EXPECT_TRUE(deskLooksLike(mainWindow, emptyDesk, WaitLimit));
    screenshot("desk-all-closed");
}

// A window closes from the keyboard: Ctrl+F4 closes a child of the frame and a window of its own,
// Escape a browse's "Izlaz".
TEST_F(Desk, KeysCloseTheWindows)
{
    const struct {
        const char *item, *title, *key;
    } windows[] = {{"Drzave1", "", "ctrl+F4"},
                   {"PregledFaktura1", "^Pregled Faktura$", "ctrl+F4"},
                   {"PregledStanjaZR1", "^Pregled stanja žiro računa$", "Escape"}};
    for (const auto &w : windows) {
        choose(w.item);
        if (*w.title)
            focus(expectWindow(program->pid(), w.title));
        keys({w.key});
        EXPECT_TRUE(deskLooksLike(mainWindow, emptyDesk, WaitLimit))
            << w.item << " " << screenshot(std::string("desk-closed-") + w.item);
    }
}

// "Import iz datoteke" starts its file dialog in the workstation's import folder, which leads to
// the server's: a file waiting there is chosen by its name alone.
TEST_F(Desk, TheRasFileDialogOpensInTheServersImportFolder)
{
    rasgen::Datoteka d;
    rasgen::Uplata u;
    u.Obveznik = "4299000004801";
    u.Iznos = 4800;
    d.Grupe = {{"077", "712111", {u}}};
    std::ofstream(user->dataFolder() + "/net/localhost/Importi/ras/BAN04826.ras", std::ios::binary)
        << rasgen::Bajtovi(rasgen::Linije(d));
    choose("ImportRAS1");
    keysOneByOne({"Tab", "Tab", "Tab", "Tab", "Tab"});  // to "Import iz datoteke"
    keys({"space"});
    const Window files = waitForWindow(program->pid(), "^(Otvori|Open)$");
    ASSERT_TRUE(files) << "the file dialog";
    settle();
    screenshot("desk-ras-file-dialog");
    focus(files);
    type("BAN04826.ras");
    keys({"Return"});
    EXPECT_TRUE(waitForNoWindow(program->pid(), "^(Otvori|Open)$")) << "the file is found where the dialog starts";
    EXPECT_EQ(readWithin("select count(*) from developer.ras_file_p where ras_file_t_rast_datotekaime = 'BAN04826.ras'",
                         "1", WaitLimit),
              "1");
    settle();
    choose("ZatvoriSve1");
}

// Capitals and small letters with diacritics, many times over, typed fast into a code list's name
// box while the program's cores are busy: the stored name has every letter.
TEST_F(Desk, ANameTypedFastOnABusyMachineIsStoredWhole)
{
    std::string naziv = "ČĆŽŠĐ čćžšđ";
    for (int i = 1; i < 8; ++i)
        naziv += " ČĆŽŠĐ čćžšđ";
    choose("Opcine1");
    {
        const BusyCores busy(program->pid());
        keys({"F6"});  // a new row, the code's field takes the keyboard
        type("961");
        keys({"Return"});
        type(naziv);
        keys({"Return"});
        type("09");
        keys({"F8"});
        EXPECT_EQ(readWithin("select opc_naziv from developer.opcine where opc_id = '961'", naziv, WaitLimit), naziv);
    }
    settle();
    screenshot("desk-name-typed-while-busy");
    choose("ZatvoriSve1");
}

// A chosen wallpaper shows, and the chooser slides away three seconds later.
TEST_F(Desk, TheWallpaperChooserGoesAfterAChoice)
{
    choose("Promjenapozadine1");
    settle();
    screenshot("desk-wallpaper-chooser");
    const QImage before = screen(mainWindow);
    const QRect strip(before.width() - 90, before.height() / 4, 86, before.height() / 2);
    click(mainWindow, before.width() - 47, 60);  // an item of its list
    EXPECT_TRUE(pumpUntil([&] { return colourCount(screen(mainWindow).copy(strip)) > 20; })) << "the chooser slid away";
    settle();
    screenshot("desk-wallpaper-chosen");
    EXPECT_GT(colourCount(screen(mainWindow).copy(strip)), 20) << "the wallpaper, not the chooser, at the right";
}

// Without the mouse: the chooser's list has the keyboard, an arrow chooses, Escape sends the
// chooser away at once.
TEST_F(Desk, TheWallpaperChooserGoesFromTheKeyboard)
{
    choose("Promjenapozadine1");
    settle();
    const QImage before = screen(mainWindow);
    const QRect strip(before.width() - 90, before.height() / 4, 86, before.height() / 2);
    keysOneByOne({"Down"});
    keys({"Escape"});
    settle();
    screenshot("desk-wallpaper-keyboard");
    EXPECT_GT(colourCount(screen(mainWindow).copy(strip)), 20) << "the wallpaper, not the chooser, at the right";
}

TEST_F(Desk, EscapeClosesTheDialogs)
{
    const struct {
        const char *item, *title, *shot;
    } dialogs[] = {{"About1", "^O programu$", "desk-about"},
                   {"PromjenaLozinke1", "^Promjena lozinke$", ""},
                   // the printer set-up, which sets up and prints nothing
                   {"PrintSetup1", "^Podešavanje štampača$", "desk-print-setup"}};
    for (const auto &d : dialogs) {
        choose(d.item);
        const Window w = waitForWindow(program->pid(), d.title);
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
    const Window languages = waitForWindow(program->pid(), "^Localisation$");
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
