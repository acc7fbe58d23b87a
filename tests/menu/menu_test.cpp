// The main menu's tree, the menu rights, the hiding of the administration items and the
// opening rules of particular items.

#include "program.h"

#include "finance/DMFaktura.h"
#include "finance/Konto.h"
#include "finance/StandIns.h"
#include "finance/UlazneFakture.h"
#include "healthcare/Refundacija.h"
#include "insured/EntryPoints.h"
#include "insured/PrijavaDetasiranihLica.h"
#include "insured/PrijavaInoOsiguranika.h"
#include "insured/PrijavaOsigLica.h"
#include "insured/StandIns.h"
#include "insured/kartice.h"
#include "payers/AzurirOsnoviZadu.h"
#include "platform/core/files.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"
#include "reports/Indikatori.h"
#include "reports/izvjestaj.h"
#include "shell/EntryPoints.h"
#include "shell/GlavniMeni.h"
#include "shell/Localise.h"
#include "shell/LocaliseModel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/PromjeneID.h"
#include "shell/ZajednickeFje.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <set>
#include <string>
#include <vector>

using namespace menutest;

namespace {

// Opens the main window for a chosen user, rights mask and server, then inspects the menu tree or
// chooses items and checks the windows, messages and texts that result. The tree is walked depth
// first, a parent before its children, and forms are counted on the Screen to tell a reused window
// from a new one. The tests share the global main window, so one that opens it several times has
// to tear it down in between. Other global state, such as the launcher, the report folder or a
// replaced entry point, is put back at the end of the test that changed it.
void forEachItem(TMenuItem *parent, const std::function<void(TMenuItem *)> &visit)
{
    for (int i = 0; i < parent->Count(); ++i) {
        visit(parent->Items(i));
        forEachItem(parent->Items(i), visit);
    }
}

// Reads the live main window, so open must have run first. The root that holds the top menus is
// not in the list itself.
std::vector<TMenuItem *> allItems()
{
    std::vector<TMenuItem *> items;
    forEachItem(GlavnaApForm->MainMenu1->Items(), [&](TMenuItem *i) { items.push_back(i); });
    return items;
}

// The cast also accepts derived classes, so a window derived from FormClass counts for its base as
// well. Hidden forms count too, because visibility is not asked.
template <typename FormClass>
int openCount()
{
    int count = 0;
    for (int i = 0; i < Screen->FormCount(); ++i)
        count += dynamic_cast<FormClass *>(Screen->Forms(i)) != nullptr;
    return count;
}

}  // namespace

// The tags go into a multiset so that one used twice makes the comparison fail; a plain set would
// swallow the repeat. ADMIN with a full mask is used because the states are then those of the
// design, with nothing switched off for want of rights.
TEST_F(MainMenuTest, TreeHoldsEveryTagOnceWithTheDesignedState)
{
    open("ADMIN", fullMask());
    std::multiset<int> tags;
    std::set<std::string> hidden, disabled;
    for (TMenuItem *i : allItems()) {
        EXPECT_FALSE(i->Name().IsEmpty()) << i->Caption().toUtf8();
        // Tags 0 and -1 are left out of the comparison, since they are not unique positions in the
        // mask.
        if (i->Tag >= 1)
            tags.insert(int(i->Tag));
        EXPECT_GE(i->Tag, -1) << i->Name().toUtf8();
        if (!i->Visible())
            hidden.insert(i->Name().toUtf8());
        if (!i->Enabled())
            disabled.insert(i->Name().toUtf8());
    }
    // The numbers 1 to 151 without 5, 12 and 21, which makes 148 tags with one item each.
    std::multiset<int> expected;
    for (int tag = 1; tag <= 151; ++tag)
        if (tag != 5 && tag != 12 && tag != 21)
            expected.insert(tag);
    EXPECT_EQ(tags, expected);
    EXPECT_EQ(hidden, (std::set<std::string>{"PrijavaDetasiranih1", "FaktureDetasirani1", "PlacanjaDjeca1",
                                             "Knjigovodstvo1", "Potvrde1", "Virmani1", "ObrasciDetasman1",
                                             "FinansijskeSifre1", "IzvjestajiNomenklature1"}));
    // The window commands wait for a child window.
    EXPECT_EQ(disabled, (std::set<std::string>{"PoIndeksu1", "StaJeOvo1", "Kaskada1", "Uporedno1", "MinimizirajSve1",
                                               "ZatvoriSve1"}));

    // The captions are compared with their & signs, so moving an accelerator key fails here just
    // as a changed word or a changed order of the menus does.
    std::vector<String> bar;
    for (int i = 0; i < GlavnaApForm->MainMenu1->Items()->Count(); ++i)
        bar.push_back(GlavnaApForm->MainMenu1->Items()->Items(i)->Caption());
    EXPECT_EQ(bar,
              (std::vector<String>{"&Sistemski poslovi", "Matične evidencije", "Med. e&videncije", "Prihodi-rashodi",
                                   "&Knjigovodstvo", "&Izvještaji", "Šifarnici", "&Prozori", "&Help"}));
    EXPECT_EQ(GlavnaApForm->WindowMenu(), GlavnaApForm->ProzoriMenu);
}

// Positions in the mask count from 1, and tag 0 is read as position 1. With "01", tag 2 finds a 1
// and is allowed, while tag 3 lies past the end and is refused. The X shows that a character which
// is neither 0 nor 1 refuses too.
TEST(MenuRights, MaskCharacterAtTheTag)
{
    struct Case {
        const char *mask;
        int tag;
        bool allowed;
    };
    for (const Case &c : {Case{"1", 1, true}, Case{"1", 0, true}, Case{"0", 0, false}, Case{"", 0, false},
                          Case{"01", 2, true}, Case{"01", 3, false}, Case{"0X", 2, false}}) {
        EXPECT_EQ(OpcijaDozvoljena(c.mask, c.tag), c.allowed) << c.mask << " @ " << c.tag;
    }
}

// Which items an operator can reach after the rights, mask by mask.
TEST_F(MainMenuTest, RightsFollowTheMaskFromTheTopDown)
{
    struct Case {
        const char *user;
        String mask;
        // Component names with the answer expected from usable, which takes the menus above the
        // item into account and not only its own state.
        std::vector<std::pair<const char *, bool>> items;
    };
    // As long as fullMask, 200 characters: position 1 allows and the other 199 refuse.
    const String onlySystem = "1" + StringOfChar(u'0', 199);
    // The reverse mask. Refusing position 1 alone also switches off the items with Tag 0, though
    // the menu above them is allowed.
    const String allButFirst = "0" + StringOfChar(u'1', 199);
    // The mask cut to 120 characters refuses tags from 121 up, as they lie past its end:
    // LijekoviMenu can be reached, Lijekovi1 and Banke1 cannot. The false entries of the two
    // administrators come from the design instead: PoIndeksu1 is disabled there and
    // PrijavaDetasiranih1 hidden, whatever the mask says.
    const Case cases[] = {
        // Only the system menu: its items with a Tag of their own are off, the Tag -1 ones on.
        {"OPERATER",
         onlySystem,
         {{"SistemMenu", true},
          {"PromjenaLozinke1", true},
          {"Promjenapozadine1", true},
          {"Izlaz1", true},
          {"PromjenaJezika1", false},
          {"Alati1", false},
          {"Kalkulator1", false},
          {"PrintSetup1", false},
          {"MaticneEvidencije1", false},
          {"Izvjestaji1", false},
          {"Sifarnici1", false},
          {"ProzoriMenu", true},
          {"HelpMenu", true},
          {"About1", true},
          {"PoIndeksu1", false}}},
        // No operator row: only the Tag -1 menus.
        {"OPERATER",
         "",
         {{"SistemMenu", false},
          {"PromjenaLozinke1", false},
          {"MaticneEvidencije1", false},
          {"Sifarnici1", false},
          {"ProzoriMenu", true},
          {"HelpMenu", true},
          {"SadrzajHelpa1", true}}},
        // Tag 0 reads position 1.
        {"OPERATER",
         allButFirst,
         {{"SistemMenu", false},
          {"MaticneEvidencije1", true},
          {"KartonDomacih1", true},
          {"KontrolaZaduzenja1", false},
          {"InoObrasci2", false},
          {"StrucneSpreme1", false},
          {"Banke1", true}}},
        {"OPERATER",
         Copy(fullMask(), 1, 120),
         {{"Sifarnici1", true},
          {"Usluge1", true},
          {"LijekoviMenu", true},
          {"Lijekovi1", false},
          {"Banke1", false},
          {"Indikatori2", true}}},
        // The administrators see the design, whatever their mask.
        {"ADMIN",
         "",
         {{"SistemMenu", true},
          {"Banke1", true},
          {"StrucneSpreme1", true},
          {"PoIndeksu1", false},
          {"PrijavaDetasiranih1", false},
          {"Potvrde1", false}}},
        {"DEVELOPER", onlySystem, {{"MaticneEvidencije1", true}, {"KontoAnaliticki1", false}, {"Banke1", true}}},
    };
    for (const Case &c : cases) {
        open(c.user, c.mask);
        for (const auto &[name, expected] : c.items)
            EXPECT_EQ(usable(item(name)), expected) << c.user << " / " << c.mask.toUtf8() << ": " << name;
        // Frees this case's window before the next one is created. After the last case the fixture
        // calls TearDown once more, which returns at once because the pointer is null by then.
        TearDown();
    }
}

// The mask is full in each case, so only the user and the server can make the difference. The two
// administrators see the items against db.example, but lose them when the server is this computer,
// given by its name or by its local IP address.
TEST_F(MainMenuTest, AdministrationItemsNeedEveryRightOnOperatorsAndAnotherHost)
{
    struct Case {
        const char *user;
        String server;
        bool shown;
    };
    // The computer's name is passed in lower case, so the match has to succeed for that spelling
    // as well.
    const Case cases[] = {
        {"ADMIN", "db.example", true},           {"DEVELOPER", "db.example", true},
        {"OPERATER", "db.example", false},       {"ADMIN", AnsiLowerCase(ImeRacunara()), false},
        {"DEVELOPER", LokalnaIPAdresa(), false},
    };
    for (const Case &c : cases) {
        open(c.user, fullMask(), c.server);
        EXPECT_EQ(GlavnaApForm->Operateri1->Visible(), c.shown) << c.user << " on " << c.server.toUtf8();
        EXPECT_EQ(GlavnaApForm->AdministracijaPrava1->Visible(), c.shown) << c.user;
        // A cross-check: the hiding must not spread to this item, not even for the ordinary
        // operator.
        EXPECT_TRUE(item("PromjenaJezika1")->Visible());
        TearDown();
    }
}

// Tries the refusal in both directions: while one registration window is open, the item of the
// other shows a single warning and opens nothing. PrijavaDetasiranih1 is hidden in the design, but
// choose clicks the item without asking whether it is visible.
TEST_F(MainMenuTest, RegistrationWindowsRefuseEachOther)
{
    open("DEVELOPER", fullMask());
    choose("PromjenaM3ZO1");
    ASSERT_EQ(openCount<TPrijavaOsigLicaForm>(), 1);
    {
        // The answer is queued before the click because the message appears during it. The block
        // ends the script's life, so the second half counts its requests from zero.
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk);
        choose("PrijavaDetasiranih1");
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(
            dialogs.requests()[0].text,
            "Za rad na prijavi za detaširana lica morate prethodno zatvoriti ekran prijave na obavezno osiguranje !");
        EXPECT_EQ(dialogs.requests()[0].type, mtWarning);
    }
    EXPECT_EQ(openCount<TPrijavaDetasiranihLicaForm>(), 0);

    // The first window has to be really gone, hence the pump after Close; if it were still found,
    // the next choice would be refused again.
    NadjiFormu<TPrijavaOsigLicaForm>()->Close();
    testkit::pump();
    choose("PrijavaDetasiranih1");
    ASSERT_EQ(openCount<TPrijavaDetasiranihLicaForm>(), 1);
    {
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk);
        choose("PromjenaM3ZO1");
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].text,
                  "Za rad na prijavi za obavezno osiguranje morate prethodno zatvoriti prijavu detaširanih lica !");
    }
    // One and not zero, because the detached window passes the cast to TPrijavaOsigLicaForm. A
    // count of two would mean that the refused window had opened after all.
    EXPECT_EQ(openCount<TPrijavaOsigLicaForm>(), 1) << "the detached window, of the family, alone";
}

// Two rounds over both items must leave one window for each. The foreign-insured window is opened
// first on purpose: it also counts as a TPrijavaOsigLicaForm, so if the domestic item settled for
// it, the count would stay at 1 instead of reaching 2.
TEST_F(MainMenuTest, EachRegistrationWindowIsFoundAgainByItsOwnItemOnly)
{
    open("DEVELOPER", fullMask());
    choose("PrijavaInoOsiguranika1");
    choose("PromjenaM3ZO1");
    choose("PrijavaInoOsiguranika1");
    choose("PromjenaM3ZO1");
    EXPECT_EQ(openCount<TPrijavaOsigLicaForm>(), 2) << "the domestic window beside the foreign-insured one";
    EXPECT_EQ(openCount<TPrijavaInoOsiguranikaForm>(), 1);
    // The lookup is repeated until it finds nothing, which closes both windows. The pump belongs
    // inside the loop, so that a form just closed is not found again on the next turn.
    while (auto *form = NadjiFormu<TPrijavaOsigLicaForm>()) {
        form->Close();
        testkit::pump();
    }
}

namespace {

// A registration window that records who called its FormShow.
class TSnimacPrijave : public TStandInForm {
public:
    explicit TSnimacPrijave(TComponent *owner) : TStandInForm(owner, "Prijava ino osiguranika i članova porodice")
    {
        // Makes FormShow findable by its name. The static runs this once for the class, however
        // many windows are built.
        static const bool published = (PublishMethod<TSnimacPrijave>("FormShow", &TSnimacPrijave::FormShow), true);
        (void)published;
        // When the window shows itself, the sender is the window; a call from the menu passes the
        // main window instead. The test tells the two apart by this.
        OnShow = [this](TObject *sender) { FormShow(sender); };
    }
    void FormShow(TObject *sender) { pozivi.push_back(sender); }
    // The senders in the order of the calls. The pointers are compared and not followed.
    std::vector<TObject *> pozivi;
};

}  // namespace

// The first choice gives two calls, one from the window's own OnShow and then one from the menu.
// The second choice finds the window already shown, so OnShow stays silent and only the menu's
// call is added, which makes three.
TEST_F(MainMenuTest, RegistrationWindowHearsFormShowAgainFromTheMenu)
{
    // Puts the recorder in place of the real window under the same entry-point name, so the menu
    // item itself needs no change. It has to happen before the item is chosen.
    EntryPoints::RegisterForm(
        "TPrijavaInoOsiguranikaForm",
        {[](bool restore) -> TCustomForm * { return PrikaziFormu<TSnimacPrijave>("", restore); }, {}});
    open("DEVELOPER", fullMask());
    choose("PrijavaInoOsiguranika1");
    auto *form = NadjiFormu<TSnimacPrijave>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->pozivi, (std::vector<TObject *>{form, GlavnaApForm}));
    choose("PrijavaInoOsiguranika1");
    EXPECT_EQ(openCount<TSnimacPrijave>(), 1);
    EXPECT_EQ(form->pozivi.size(), 3u);
    EXPECT_EQ(form->pozivi.back(), GlavnaApForm);
    form->Close();
    testkit::pump();
    // The registrations outlive this test's main window, so the real ones are restored for the
    // tests that choose the same item later.
    RegisterInsuredEntryPoints();
}

// Mod is changed by hand between two choices of the same item. Finding 0 again afterwards proves
// that the menu sets the mode on each choice, also when it reuses a window, and not only when it
// creates one.
TEST_F(MainMenuTest, InvoiceAndRefundWindowsGetTheirMode)
{
    open("DEVELOPER", fullMask());
    choose("FaktureZdrUstanove1");
    auto *institution = NadjiFormu<TFaktZdrUstaForm>();
    ASSERT_NE(institution, nullptr);
    institution->Mod = 5;
    choose("FaktureZdrUstanove1");
    // The same pointer shows that the window was reused; a new one would have Mod 0 anyway and
    // prove nothing about the reset.
    EXPECT_EQ(NadjiFormu<TFaktZdrUstaForm>(), institution);
    EXPECT_EQ(institution->Mod, 0);
    choose("FakturaDrugiKanton1");
    // The invoice from another canton must get mode 1, where the item above gives 0.
    EXPECT_EQ(NadjiFormu<TFaktDrKZDruForm>()->Mod, 1);
    choose("RefundacijeBolovanja1");
    auto *refund = NadjiFormu<TRefundacijaForm>();
    refund->Mod = 3;
    choose("RefundacijeBolovanja1");
    EXPECT_EQ(refund->Mod, 0);
}

// Covers three ways of opening: the chart of accounts makes a second window on the second choice,
// the insured person's card is reused and brought back from minimised, and the indicators are
// reused but left as they are.
TEST_F(MainMenuTest, ChartOfAccountsOpensANewWindowEveryTimeTheOthersAreReusedAndRestored)
{
    open("DEVELOPER", fullMask());
    choose("KontoAnaliticki1");
    choose("KontoAnaliticki1");
    EXPECT_EQ(openCount<TKontoAnalitik>(), 2);
    choose("KartonDomacih1");
    // Minimised by hand so that the second choice has something to undo.
    NadjiFormu<Tlickart>()->SetWindowState(wsMinimized);
    choose("KartonDomacih1");
    EXPECT_EQ(openCount<Tlickart>(), 1);
    EXPECT_EQ(NadjiFormu<Tlickart>()->WindowState(), wsNormal);
    // The indicators are reused but stay minimised.
    choose("Indikatori2");
    NadjiFormu<TIndikatoriForm>()->SetWindowState(wsMinimized);
    choose("Indikatori2");
    EXPECT_EQ(openCount<TIndikatoriForm>(), 1);
    EXPECT_EQ(NadjiFormu<TIndikatoriForm>()->WindowState(), wsMinimized);
}

// OPERATER has the full mask and can reach the deletion item, which the first ASSERT confirms. The
// refusal must therefore come from the command's own check of the user name and not from the menu
// rights.
TEST_F(MainMenuTest, KeyChangeAndDeletionAreForTheSchemaOwnerOnly)
{
    open("OPERATER", fullMask());
    ASSERT_TRUE(usable(item("BrisanjePodataka1")));
    for (const char *name : {"BrisanjePodataka1", "PromjenaKljuca1"}) {
        // A new script for each item, so that each count starts at zero and each message has its
        // own answer.
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk);
        choose(name);
        ASSERT_EQ(dialogs.requests().size(), 1u) << name;
        EXPECT_EQ(dialogs.requests()[0].text, "Morate biti prijavljeni kao DEVELOPER da biste pokrenuli ovu opciju!");
        EXPECT_EQ(openCount<TPromjIDForm>(), 0);
    }
}

// The item's tag, not its caption, decides the report category. An empty category means that no
// chooser opens: tag 85 is a submenu, and 151 belongs to IzvjestajiNomenklature1, which is chosen
// at the end to confirm it.
TEST_F(MainMenuTest, ReportItemsChooseTheCategoryByTag)
{
    EXPECT_EQ(KategorijaIzvjestaja(74), String("Izvjestaji o obveznicima"));
    EXPECT_EQ(KategorijaIzvjestaja(85), String());  // a submenu
    EXPECT_EQ(KategorijaIzvjestaja(151), String());

    open("DEVELOPER", fullMask());
    // The report folder is a global, so its value is kept here and put back in the last line for
    // the tests that follow.
    const String reportsBefore = DirektorijIzvjestaja;
    DirektorijIzvjestaja = DataFolder() + "/izvjestaji-meni";
    // The test makes its own category folders, so it does not depend on reports installed on the
    // machine.
    for (const char *category : {"Izvjestaji o nomenklaturama", "Refundacije bolovanja"})
        ASSERT_TRUE(ForceDirectories(DirektorijIzvjestaja + "/" + category));
    choose("IzvjestajiSifarnici1");  // its caption differs from the category
    auto *chooser = NadjiFormu<TGlavnaIzvjForm>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->cboxKategorije->Text(), String("Izvjestaji o nomenklaturama"));
    // Chosen while the chooser is still open: the window is reused and switched to the new
    // category, so the pointer taken above stays good.
    choose("RefundacijeIzvjestaji1");
    EXPECT_EQ(openCount<TGlavnaIzvjForm>(), 1);
    EXPECT_EQ(chooser->cboxKategorije->Text(), String("Refundacije bolovanja"));
    // Closed first, so that the count of zero further down speaks for the next item alone.
    chooser->Close();
    testkit::pump();
    choose("IzvjestajiNomenklature1");  // no category for Tag 151
    EXPECT_EQ(openCount<TGlavnaIzvjForm>(), 0);
    DirektorijIzvjestaja = reportsBefore;
}

// With a recording launcher nothing really starts. It answers true, as for a program that did
// start, and the two names must arrive in the order of the clicks.
TEST_F(MainMenuTest, ToolsStartTheDesktopsCalculatorAndEditor)
{
    open("DEVELOPER", fullMask());
    std::vector<String> started;
    Shell::SetLauncher([&started](const String &program, const std::vector<String> &) {
        started.push_back(program);
        return true;
    });
    // The last argument makes setenv replace a value that is already there, so a setting of the
    // machine cannot change the result.
    setenv("ZEPIK_CALCULATOR", "kalkulator", 1);
    setenv("ZEPIK_EDITOR", "uredjivac", 1);
    choose("Kalkulator1");
    choose("Notepad1");
    Shell::SetLauncher(nullptr);
    unsetenv("ZEPIK_CALCULATOR");
    unsetenv("ZEPIK_EDITOR");
    EXPECT_EQ(started, (std::vector<String>{"kalkulator", "uredjivac"}));

    // The window is only hidden by this command, so it can still be asked for its state; TearDown
    // frees it.
    choose("Izlaz1");
    EXPECT_FALSE(GlavnaApForm->Visible()) << "the main window closes";
}

// A calculator or editor that is not there: the operator learns which program did not start and
// how to choose another, and the log keeps it.
TEST_F(MainMenuTest, ToolsThatDoNotStartAreNamedAndLogged)
{
    open("DEVELOPER", fullMask());
    const std::string log = testkit::scratchFolder("menu-log") + "/zepik.log";
    PostaviDatotekuLoga(String(log));
    // Level 3 lets the error reach the file, while the level 4 used by the other menu tests writes
    // nothing. It goes back to 4 after the clicks.
    PostaviNivoLoga(3);
    // No launcher is set here: the paths do not exist, so the start fails for real and the
    // command's own error path runs.
    setenv("ZEPIK_CALCULATOR", "/nema/kalkulatora", 1);
    setenv("ZEPIK_EDITOR", "/nema/uredjivaca", 1);
    std::vector<DialogRequest> shown;
    {
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk).answer(mrOk);
        choose("Kalkulator1");
        choose("Notepad1");
        // Copied out because the script ends with the block, while the requests are examined only
        // after the log level and the environment have been put back.
        shown = dialogs.requests();
    }
    PostaviNivoLoga(4);
    unsetenv("ZEPIK_CALCULATOR");
    unsetenv("ZEPIK_EDITOR");

    // An ASSERT, since the lines below index both entries and would read past the end if a message
    // were missing.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].type, mtError);
    EXPECT_EQ(shown[0].text, String("Program \"/nema/kalkulatora\" nije moguće pokrenuti.\n"
                                    "Drugi program se bira varijablom okruženja ZEPIK_CALCULATOR."));
    EXPECT_EQ(shown[1].text, String("Program \"/nema/uredjivaca\" nije moguće pokrenuti.\n"
                                    "Drugi program se bira varijablom okruženja ZEPIK_EDITOR."));
    std::ifstream in(log);
    std::stringstream lines;
    lines << in.rdbuf();
    // The closing bracket comes right after the first sentence: the log keeps the failure and the
    // handler's name, but not the hint about the environment variable that the dialog adds.
    EXPECT_NE(lines.str().find("Procedura: Kalkulator1Click, (Greska: Program \"/nema/kalkulatora\" nije moguće "
                               "pokrenuti.)"),
              std::string::npos)
        << lines.str();
    EXPECT_NE(lines.str().find("Procedura: Notepad1Click, "), std::string::npos);
}

// The call answers true only when it opened the window. It answers false when the window is open
// already, and also when there is no session, that is, when DataModule1 is null.
TEST_F(MainMenuTest, ContributionBasesOpenOnceAndOnlyWithASession)
{
    open("DEVELOPER", fullMask());
    EXPECT_TRUE(PrikaziAzuriranjeOsnovica());
    EXPECT_FALSE(PrikaziAzuriranjeOsnovica()) << "open already";
    NadjiFormu<TAzurirOsnoviZaduForm>()->Close();
    testkit::pump();
    // Setting the pointer to null frees nothing. The module is kept here and put back straight
    // after the call, because the other tests share it.
    TDataModule1 *session = DataModule1;
    DataModule1 = nullptr;
    EXPECT_FALSE(PrikaziAzuriranjeOsnovica());
    DataModule1 = session;
    EXPECT_EQ(openCount<TAzurirOsnoviZaduForm>(), 0);
}

// Mode 0 finds only units with status 1, mode 1 also the closed ones: 99002 gives an empty name in
// mode 0 and its real name in mode 1. An unknown code and an empty one give an empty name even in
// mode 1.
TEST_F(MainMenuTest, UnitNameByCodeActiveOnlyUnlessBrowsing)
{
    // The conflict clause lets the test run again on a database that already holds the two units.
    exec("insert into developer.orgjedinice (orgjed_id, orgjed_naziv, orgjed_status) values "
         "('99001', 'Poslovnica Stari Grad', '1'), ('99002', 'Ugašena poslovnica', '0') on conflict do nothing");
    struct Case {
        const char *code;
        int mode;
        const char *name;
    };
    for (const Case &c :
         {Case{"99001", 0, "Poslovnica Stari Grad"}, Case{"99001", 1, "Poslovnica Stari Grad"}, Case{"99002", 0, ""},
          Case{"99002", 1, "Ugašena poslovnica"}, Case{"00000", 1, ""}, Case{"", 1, ""}}) {
        // Starts with a text of its own, so a call that left the name untouched for an unknown
        // code would be noticed.
        String name = "prije";
        VratiNazivOrgJedinice(c.code, c.mode, name);
        EXPECT_EQ(name, String(c.name)) << c.code << " mode " << c.mode;
    }
}

// A record of a menu item in a language file gives the item its text, like any other text.
TEST_F(MainMenuTest, LanguageFilesTranslateMenuItems)
{
    open("DEVELOPER", fullMask());
    // The language file is built in memory with a record for the main window and for Banke1 only.
    // Valute1 is left out on purpose, to show what happens to an item without a record.
    TFormList croatian;
    croatian.LanguageId = 0x0809;
    TFormInfo *frame = croatian.AddForm(nullptr);
    frame->Name = "GlavnaApForm";
    frame->ClassName = "TGlavnaApForm";
    frame->LoadText(slotCaption, "Zdravstveno osiguranje", false, false);
    TCompInfo *banks = frame->AddComponent(nullptr);
    banks->Name = "Banke1";
    banks->ClassName = "TMenuItem";
    banks->LoadText(slotCaption, "Ban&ke", true, false);
    // The service itself supplies the path, so the test writes the file under the name the program
    // uses for that language.
    const String file = Localisation->LanguageFile("hr");
    ASSERT_TRUE(croatian.SaveToFile(file));
    // The program creates the localisation service after the main window, which it collects.
    delete Localisation;
    CreateComponent(Localisation, Application);

    Localisation->SetLanguage(0x0809);
    EXPECT_EQ(item("Banke1")->Caption(), String("Ban&ke"));
    EXPECT_EQ(item("Valute1")->Caption(), String("Valute")) << "an item without a record keeps its text";
    // Looked up by class name, not by the name of the form. Valute1 is in no record of the file,
    // so finding it here shows that the model was collected from the main window itself.
    TFormInfo *collected = Localisation->MainModel().FindForm("TGlavnaApForm");
    ASSERT_NE(collected, nullptr);
    EXPECT_NE(collected->FindComponent("Valute1"), nullptr) << "the editor lists every item";

    // The file goes before the service is built anew, so later tests get one without this
    // translation.
    DeleteFile(file);
    delete Localisation;
    CreateComponent(Localisation, Application);
}
