// Every command of the main menu, chosen by the schema owner, opens its window or dialog, and
// closing it leaves nothing behind; an ordinary operator keeps a code list from the menu.

#include "program.h"

#include "codelists/StatOsig.h"
#include "platform/db/dataset.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/misc.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "shell/FSDBNav.h"
#include "shell/PromjeneID.h"
#include "shell/StandInForm.h"
#include "shell/ZajednickeFje.h"

#include <map>
#include <memory>
#include <set>
#include <string>

using namespace menutest;

namespace {

const char *const Izvjestaji = "Izvještaji";
const char *const Stampa = "Izbor podataka za štampu";
// Not a caption but a marker: the walk adds it itself when the dialog script has received a
// printer set-up request.
const char *const PrinterSetup = "(printer set-up)";

// The window or dialog each command opens, by the caption its Part gives.
const std::map<std::string, const char *> opens = {
    {"Operateri1", "Administrator operatera"},
    {"AdministracijaPrava1", "Administrator privilegija nad tabelama"},
    {"PromjenaJezika1", "Localisation"},
    {"PromjenaLozinke1", "Promjena lozinke"},
    {"PromjenaKljuca1", "Promjena vrijednosti ključa u tabeli"},
    {"BrisanjePodataka1", "Brisanje podataka vezanih na slog u tabeli"},
    {"PrintSetup1", PrinterSetup},
    {"KartonDomacih1", "Lični karton za osigurano lice"},
    {"PromjenaM3ZO1", "Prijava osiguranih lica"},
    {"PrijavaDetasiranih1", "Prijava detaširanih osiguranih lica"},
    {"PrijavaInoOsiguranika1", "Prijava ino osiguranika i članova porodice"},
    {"KartonInoOsiguranika1", "Lični karton za ino osiguranike i članove njihovih porodica"},
    {"ClanoviPorodice1", "Članovi porodice lica zaposlenih u inostranstvu"},
    {"KartonClanovaPorodice1", "Karton za članove porodica lica zaposlenih u inostranstvu"},
    {"PrijavaBolList1", "Lica sa bolesničkim listom"},
    {"KartonBolList1", "Karton za lica sa bolesničkim listom"},
    {"UnosObveznika1", "Obveznici osiguranja"},
    {"KartonObveznika1", "Karton obveznika plaćanja doprinosa"},
    {"KrankKase1", "Osiguravajuće institucije iz inostranstva"},
    {"SviOsiguranici1", "Pregled svih osiguranih lica"},
    {"SviObveznici1", "Pregled svih obveznika"},
    {"ZdravstveneUstanove1", "Zdravstvene ustanove"},
    {"Ljekari1", "Ljekari"},
    {"LjekarskeKomisije1", "Ljekarske komisije"},
    {"OrgJedinice1", "Organizacione jedinice"},
    {"Komitenti1", "Komitenti"},
    {"Bolovanja1", "Evidencija bolovanja"},
    {"MedicinskaOdobrenja1", "Izdata odobrenja"},
    {"OpstePotvrde1", "Opšte potvrde"},
    {"PregledRecepata1", "Pregled realizovanih recepata"},
    {"PregledUputnica1", "Pregled realizovanih uputnica"},
    {"PregledPomagala1", "Pregled izdatih ortopedskih pomagala"},
    {"PregledBolovanja1", "Pregled bolovanja"},
    {"PregledPotvrda1", "Pregled Izdatih potvrda"},
    {"PregledRefundacija1", "Pregled refundacija bolovanja"},
    {"FaktureZdrUstanove1", "Faktura iz Zdravstvene ustanove"},
    {"FakturaDrugiKanton1", "Faktura iz Zdravstvene ustanove - Drugi kanton"},
    {"FaktureApoteke1", "Faktura iz apoteke"},
    {"FakturePomagala1", "Faktura za pomagala"},
    {"FaktureInoUstanove1", "Faktura iz ino zdravstvene ustanove"},
    {"FaktureDetasirani1", "Faktura za detaširane radnike"},
    {"PlacanjaDjeca1", "Troškovi liječenja djece u inozemstvu"},
    {"OstaleFakture1", "Ulazna faktura"},
    {"PregledFaktura1", "Pregled Faktura"},
    {"IzlaznaFaktura1", "Izlazna faktura"},
    {"Ugovori1", "Evidencija ugovora sa zdravstvenim ustanovama"},
    {"ImportRAS1", "Import RAS datoteka"},
    {"SporneUplate1", "Sporne uplate doprinosa"},
    {"UnosIzvoda1", "Promet Ziro Računa"},
    {"RasIzvod1", "Promet Ziro Računa"},
    {"PregledStanjaZR1", "Pregled stanja žiro računa"},
    {"PregledUplataDoprinosa1", "Pregled uplata doprinosa"},
    {"AzuriranjeOsnovica1", "Ažuriranje osnovica i obaveze uplate po min. osnovicama"},
    {"PregledZaduzenja1", "Pregled zaduženja i uplata doprinosa za obveznike obračuna i uplate doprinosa"},
    {"PregledMIP1", "Uplate doprinosa po osiguranicima(MIP)"},
    {"OstalePomoci1", "Ostali troškovi"},
    {"RefundacijeBolovanja1", "Evidencija refundacije bolovanja"},
    {"IsplateRefundacija1", "Refundacije troškova liječenja"},
    {"NovcanePomoci1", "Novčane pomoći"},
    {"IzvjestajiObveznici1", Izvjestaji},
    {"IzvjestajiOsigurana1", Izvjestaji},
    {"IzvjestajiInoOsigurana1", Izvjestaji},
    {"IzvjestajiKrankKase1", Izvjestaji},
    {"IzvjestajiZdrUstanove1", Izvjestaji},
    {"IzvjestajiLijecnici1", Izvjestaji},
    {"IzvjestajiKomisije1", Izvjestaji},
    {"IzdateLegitimacije1", Izvjestaji},
    {"BolesnickiListovi1", Izvjestaji},
    {"FinansijskaKontrola1", Izvjestaji},
    {"SumarniPregledi1", Izvjestaji},
    {"EvidentiranePotvrde1", Izvjestaji},
    {"DoznakeBolovanja1", Izvjestaji},
    {"RealizovaniRecepti1", Izvjestaji},
    {"RealizovaneUputnice1", Izvjestaji},
    {"IzdataPomagala1", Izvjestaji},
    {"RefundacijeIzvjestaji1", Izvjestaji},
    {"PomociNaknade1", Izvjestaji},
    {"OstaliDokumenti1", Izvjestaji},
    {"ZaduzeniRecepti1", Izvjestaji},
    {"KarticeOsiguranih1", Izvjestaji},
    {"IzvjestajiSifarnici1", Izvjestaji},
    {"Potvrde1", Izvjestaji},
    {"Virmani1", Izvjestaji},
    {"Obrasci1", Izvjestaji},
    {"BilansniGK1", Izvjestaji},
    {"KarticeGK1", Izvjestaji},
    {"Hronoloski1", Izvjestaji},
    {"PomKnjigEvidencije1", Izvjestaji},
    {"FinansijskiPregledi1", Izvjestaji},
    {"IzvjestajiIndikatori1", Izvjestaji},
    {"InoObrasci2", "Ino-Obrasci"},
    {"BHHRVATSKA1", Stampa},
    {"BHNjemaka1", Stampa},
    {"BHItalija1", Stampa},
    {"BHBelgija", Stampa},
    {"BHSlovenija1", Stampa},
    {"BHAustrija1", "Stampa_IzborAuForm"},
    {"BHCrnaGora1", "Stampa_izborCGFORM"},
    {"BHSrbija1", "Stampa_izborSrFORM"},
    {"BHHolandija1", "Stampa_izborHolaFORM"},
    {"BHTurska1", "Stampa_izborTURform"},
    {"Indikatori2", "Indikatori"},
    {"Drzave1", "Države"},
    {"Kantoni1", "Kantoni/županije Dolmark"},
    {"Opcine1", "Opcine"},
    {"ZipKodovi1", "Zip kodovi "},
    {"Djelatnosti1", "Djelatnosti"},
    {"StrucneSpreme1", "Šifarnik stručnih sprema"},
    {"Zanimanja1", "Zanimanja"},
    {"Bodovi1", "Bodovi"},
    {"Usluge1", "Nomenklatura usluga"},
    {"Lijekovi1", "Šifrarnik lijekova"},
    {"ProizvodjaciLijekova1", "Šifarnik Proizvođača Lijekova"},
    {"OblikLijeka1", "Oblik lijeka"},
    {"NaciniPrimjene1", "Načini primjene lijekova"},
    {"Esencijalnost1", "Esencijalnost davanja lijeka"},
    {"Dijagnoze1", "Dijagnoze (bolesti)"},
    {"GrupeBolesti1", "Grupe bolesti"},
    {"OrtopedskaPomagala1", "Pomagala"},
    {"UzrociNesposobnosti1", "Uzroci nesposobnosti za rad"},
    {"KomisijaZdravstva1", "Komisije"},
    {"Odjeljenja1", "Odjeljenja"},
    {"Banke1", "Šifarnik banaka"},
    {"Valute1", "Valute"},
    {"Srodstva1", "Srodstvo sa nosiocem osiguranja"},
    {"OsnoviOsiguranja1", "Osnov osiguranja"},
    {"StatusiOsiguranika1", "Status osiguranika"},
    {"VrsteObveznika1", "Vrsta obveznika"},
    {"VrsteUstanova1", "Vrsta zdravstvene ustanove"},
    {"VrsteDokumenata1", "Vrsta dokumenta"},
    {"VrstePotvrda1", "Vrste Potvrda i Odobrenja"},
    {"VrsteTroskova1", "Vrste Troskova"},
    {"BudzetskeOrganizacije1", "Budžetske organizacije"},
    {"VrstePrihoda1", "Vrste Prihoda"},
    {"KontoAnaliticki1", "Konto analiticki"},
    {"KontoSinteticki1", "Konto sinteticki"},
    {"UparivanjeKonta1", "Uparivanje kontnog plana za auto knjiženje"},
    {"SpajanjeKonta1", "Spajanje konta"},
    {"About1", "O programu"},
};

// Commands that open no window of the program: tested with their effect elsewhere, or empty.
const std::set<std::string> noWindow = {
    "Kalkulator1",     "Notepad1",           "Promjenapozadine1",       "Izlaz1",     "NalogRedovni1",
    "NalogImportni1",  "NalogZakljucni1",    "IzvjestajiNomenklature1", "Kaskada1",   "Uporedno1",
    "MinimizirajSve1", "ZatvoriSve1",        "SadrzajHelpa1",           "PoIndeksu1", "PoTekstu1",
    "StaJeOvo1",       "KakoKoristitiHelp1",
};

// The controls of the window that lie partly over one another, as "window: one ~ other": two
// shown controls of one parent whose rectangles meet while neither holds the other. One laid
// wholly over another (a panel over the buttons it stands for) is the window's design; pages
// of a page control take turns.
void coveringControls(TWinControl *parent, const std::string &window, std::vector<std::string> &found)
{
    // Labels and other controls without a window of their own fail the cast. The recursion below
    // follows this list, so the inside of a hidden control is not examined either.
    std::vector<TWinControl *> shown;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto *c = dynamic_cast<TWinControl *>(parent->Controls(i));
            c && c->Visible() && c->Width() > 0 && c->Height() > 0 && !dynamic_cast<TTabSheet *>(c))
            shown.push_back(c);
    // Controls created without a name are reported by their class, so the message still points
    // somewhere.
    const auto name = [](const TWinControl *c) { return (c->Name().IsEmpty() ? c->ClassName() : c->Name()).toUtf8(); };
    // Equal edges count as held. Two controls with the same rectangle therefore hold each other
    // and are not reported.
    const auto holds = [](const TWinControl *a, const TWinControl *b) {
        return a->Left() <= b->Left() && b->Left() + b->Width() <= a->Left() + a->Width() && a->Top() <= b->Top() &&
               b->Top() + b->Height() <= a->Top() + a->Height();
    };
    for (size_t i = 0; i < shown.size(); ++i) {
        const TWinControl *a = shown[i];
        // Starts after i, so each pair is compared once and no control with itself.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const TWinControl *b = shown[j];
            // The comparisons are strict, so controls that merely touch do not meet. In one row,
            // with a at left 0 and width 100, a neighbour at left 100 fails 100 < 100. At left 90
            // and width 50 it does meet a, and as it ends at 140 neither holds the other, so the
            // pair is reported.
            if (a->Left() < b->Left() + b->Width() && b->Left() < a->Left() + a->Width() &&
                a->Top() < b->Top() + b->Height() && b->Top() < a->Top() + a->Height() && !holds(a, b) && !holds(b, a))
                found.push_back(window + ": " + name(a) + " ~ " + name(b));
        }
        // Positions are relative to the parent, so only siblings can be compared and each level
        // needs its own pass.
        coveringControls(shown[i], window, found);
    }
}

// Notes and closes each modal dialog once its loop runs.
// The focus highlight of the window that was active before a menu command.
void menuWalkPriorHook(TObject *) {}

// Has to exist before the click that opens a dialog: the code after the click does not run until
// the dialog is closed, while the timer fires within the dialog's own message loop.
class ModalWatch {
public:
    ModalWatch() : timer_(std::make_unique<TTimer>(nullptr))
    {
        timer_->SetInterval(10);
        timer_->OnTimer = [this](TObject *) {
            TCustomForm *dialog = Screen->ActiveForm();
            // Ticks without an active modal dialog do nothing, so ordinary windows are left for
            // the walk to note and close.
            if (!dialog || !dialog->Modal())
                return;
            captions.push_back(dialog->Caption().toUtf8());
            coveringControls(dialog, captions.back(), covering);
            // A std::function cannot be compared with a function directly. target gives a pointer
            // to the stored one if the type fits and null otherwise, so the flag is true only
            // while the hook set before the command is still installed.
            const auto *hook = Screen->OnActiveControlChange.target<void (*)(TObject *)>();
            hookWhileOpen = hook && *hook == &menuWalkPriorHook;
            if (auto *keys = dynamic_cast<TPromjIDForm *>(dialog))
                keyTool = keys->ModPromjene.toUtf8() + " | " + keys->Label1->Caption().toUtf8();
            // Comes last, after the caption, the controls and the hook have been read from the
            // dialog while it is open.
            dialog->Close();
        };
    }
    // Grows over the whole life of the watch. A caller that wants the captions of one command has
    // to remember the size before it.
    std::vector<std::string> captions;
    std::vector<std::string> covering;
    // Overwritten by each dialog, so it speaks only for the latest one and must be read before the
    // next command.
    bool hookWhileOpen = false;
    std::string keyTool;

private:
    // Declared last and so destroyed first: the handler, which holds this, cannot run once the
    // lists above are gone.
    std::unique_ptr<TTimer> timer_;
};

// Hidden forms are left out, so a window that is kept for the next time counts as closed here. The
// walk checks separately, by the number of forms, whether it was freed.
std::set<TCustomForm *> visibleForms()
{
    std::set<TCustomForm *> forms;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Visible())
            forms.insert(Screen->Forms(i));
    return forms;
}

// A leaf is an item without children. Going down into a leaf adds nothing, since its loop has no
// turns, so the recursion needs no condition.
void collectLeaves(TMenuItem *parent, std::vector<TMenuItem *> &leaves)
{
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem *child = parent->Items(i);
        if (child->Count() == 0)
            leaves.push_back(child);
        collectLeaves(child, leaves);
    }
}

}  // namespace

// Each command named here may leave one more form on the Screen after closing; for the others the
// number must not grow.
const std::set<std::string> keptHidden = {"About1", "PregledBolovanja1", "PregledRefundacija1", "PregledRecepata1",
                                          "PregledUputnica1"};

// The items are clicked directly, so commands under hidden menus are walked as well, but each has
// to be enabled itself. DEVELOPER is needed because the key change and the deletion refuse other
// users.
TEST_F(MainMenuTest, EveryCommandOpensItsWindowAndClosingLeavesNone)
{
    open("DEVELOPER", fullMask());
    std::vector<TMenuItem *> leaves;
    collectLeaves(GlavnaApForm->MainMenu1->Items(), leaves);
    testkit::DialogScript dialogs;
    ModalWatch modal;
    int checked = 0;
    for (TMenuItem *leaf : leaves) {
        const std::string name = leaf->Name().toUtf8();
        if (noWindow.count(name))
            continue;
        const auto expected = opens.find(name);
        // A new menu item that stands in neither table stops the test here, so adding a command
        // means adding it to one of them.
        ASSERT_NE(expected, opens.end()) << name << " opens nothing known";
        ASSERT_TRUE(leaf->Enabled()) << name;
        ++checked;

        // The state before the click. The request and caption lists run on from command to
        // command, and only what lies beyond these marks belongs to this one.
        const int formsBefore = Screen->FormCount();
        const std::set<TCustomForm *> shownBefore = visibleForms();
        const size_t dialogsBefore = dialogs.requests().size();
        const size_t modalBefore = modal.captions.size();
        // The printer set-up is answered by the dialog script and not by the watch, so its answer
        // must be waiting before the click.
        if (name == "PrintSetup1")
            dialogs.cancel();
        // Set anew before each click, so that a command which replaced or removed the hook does
        // not influence the check of the next one.
        Screen->OnActiveControlChange = &menuWalkPriorHook;
        leaf->Click();
        testkit::pump();

        std::vector<std::string> opened(modal.captions.begin() + long(modalBefore), modal.captions.end());
        // visibleForms returns a set of its own, so closing windows inside the loop does not
        // disturb the iteration.
        for (TCustomForm *form : visibleForms())
            if (!shownBefore.count(form)) {
                opened.push_back(form->Caption().toUtf8());
                coveringControls(form, name, modal.covering);
                form->Close();
            }
        if (dialogs.requests().size() > dialogsBefore && dialogs.requests().back().kind == DialogRequest::PrinterSetup)
            opened.push_back(PrinterSetup);
        // The whole list is compared, so a command that opens nothing fails just like one that
        // opens a second window.
        EXPECT_EQ(opened, std::vector<std::string>{expected->second}) << name;
        testkit::pump();

        EXPECT_EQ(visibleForms(), shownBefore) << name << ": a window stayed open";
        // The About box, the sick-leave browses and the browses of realised prescriptions and
        // referrals are kept for the next time; everything else is freed.
        EXPECT_LE(Screen->FormCount(), formsBefore + int(keptHidden.count(name))) << name << ": a window was not freed";
        // A search from the end limited to position 0 can match only at the start, which makes
        // this a test for the prefix BH. Those print dialogs must not run with the earlier
        // window's hook still installed.
        if (name.rfind("BH", 0) == 0) {
            EXPECT_FALSE(modal.hookWhileOpen) << name << ": the focus highlight followed into the dialog";
        }
    }
    Screen->OnActiveControlChange = nullptr;
    // Catches the opposite of an unknown command: a row of the table that no menu item uses any
    // more would leave the count below the table's size.
    EXPECT_EQ(checked, int(opens.size()));
    EXPECT_EQ(modal.covering, std::vector<std::string>{}) << "controls that lie partly over one another";
    EXPECT_EQ(dialogs.unexpected(), 0);
    // PromjenaKljuca1 opens the same tool, and the later opening overwrites the text. What remains
    // at the end of the walk is the deletion mode.
    EXPECT_EQ(modal.keyTool, "BRISANJE | Naziv kolone na osnovu koje se vrši brisanje :");
}

// The change mode gets a test of its own, because in the walk the deletion overwrites what was
// noted for it.
TEST_F(MainMenuTest, KeyChangeToolGetsItsModeLabelAndCaption)
{
    open("DEVELOPER", fullMask());
    ModalWatch modal;
    choose("PromjenaKljuca1");
    EXPECT_EQ(modal.captions, std::vector<std::string>{"Promjena vrijednosti ključa u tabeli"});
    EXPECT_EQ(modal.keyTool, "PROMJENA | Naziv kolone na osnovu koje se vrši promjena :");
}

// The road of an ordinary operator: the insured-person statuses from the menu, a new status
// typed in and posted, and the row in the database.
TEST_F(MainMenuTest, OperatorKeepsTheStatusListFromTheMenu)
{
    // Removes a status left by an earlier run. Otherwise the new row could clash with it, and the
    // query at the end could find the old one.
    exec("delete from developer.statusosig where sta_id = 47");
    // Uses the mask stored in the operator's own row instead of a full one, so the test also shows
    // that those rights lead to the list.
    open("OPERATER", String(scalar("select kor_opcije1 from developer.korisnici where kor_username = 'OPERATER'")));
    testkit::screenshotMenu(GlavnaApForm, {item("Sifarnici1"), item("EvidencijskeSifre1")}, "menu-sifarnici");
    testkit::screenshotMenu(GlavnaApForm, {item("MaticneEvidencije1"), item("PrijaveOsiguranih1")},
                            "menu-maticne-evidencije");
    // Checked separately, because choose would click the item even if the operator could not reach
    // it.
    ASSERT_TRUE(usable(item("StatusiOsiguranika1")));
    choose("StatusiOsiguranika1");
    TStatusosigForm *f = StatusosigForm;
    ASSERT_NE(f, nullptr);
    // Inserting comes first: it gives the boxes a new row to write to.
    Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(nbInsert); });
    f->SifraEdBox->SetText("47");
    f->NazivBosanskiEdBox->SetText("Sezonski radnik");
    f->NAzivHrvatskiEdBox->SetText("Sezonski radnik");
    // Created just before posting, so the count of zero afterwards says that posting brought up no
    // message.
    testkit::DialogScript dialogs;
    Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(nbPost); });
    EXPECT_EQ(dialogs.requests().size(), 0u);
    // Back in browse state, the row has been posted and is no longer being edited.
    EXPECT_EQ(f->Upit()->State(), dsBrowse);
    testkit::pump();
    testkit::screenshot(GlavnaApForm, "menu-status-osiguranika");
    // Read from the database and not from the form. The user name and the status 1 were never
    // typed in, so they must have been filled in on the way to the table.
    EXPECT_EQ(scalar("select sta_naziv_b || '/' || korisnik || '/' || sta_status from developer.statusosig "
                     "where sta_id = 47"),
              "Sezonski radnik/OPERATER/1");
}

// A window not built yet stands in with its class and caption, as a child of the main window.
STAND_IN_FORM(TMenuWalkProbniProzor, "Probni prozor");

TEST_F(MainMenuTest, StandInSaysItIsNotBuiltYet)
{
    open("DEVELOPER", fullMask());
    // Built directly, since no menu command leads to this class.
    auto *card = Construct<TMenuWalkProbniProzor>(Application);
    card->Show();
    testkit::pump();
    EXPECT_EQ(card->FormStyle(), fsMDIChild);
    EXPECT_EQ(card->ClassName(), String("TMenuWalkProbniProzor"));
    EXPECT_EQ(card->Poruka->Caption(), String("Ovaj prozor još nije izgrađen."));
    EXPECT_EQ(card->Klasa->Caption(), String("TMenuWalkProbniProzor"));
    testkit::screenshot(GlavnaApForm, "menu-stand-in");
    card->Close();
    testkit::pump();
}
