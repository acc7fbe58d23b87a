// The code-list window family on its reference member, the insured-person status list.

#include "platform/testkit/testdb.h"
#include "modal.h"
#include "okvir.h"
#include "prozor.h"
#include "sifdb.h"

#include "codelists/BudzOrg.h"
#include "codelists/Drzave.h"
#include "codelists/OblikLijeka.h"
#include "codelists/SrodOsig.h"
#include "codelists/StatOsig.h"
#include "codelists/Usluge.h"
#include "codelists/VrstePrihoda.h"
#include "codelists/opcine.h"
#include "shell/ModulSaQueryima.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "platform/core/text.h"
#include "shell/ZajednickeFje.h"
#include "dataaccess/OciShowException.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class SifarnikTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        glavniProzor();
        sifdb::spoji();
    }

    void SetUp() override
    {
        // The user name stamped on posted rows, which PostTest reads back from the table.
        KorisnickoIme = "OPERATER";
        JezikKorisnika = 0;
    }

    void TearDown() override
    {
        // Closes whatever MAINTAIN window a test left open, as most of them do. The form is freed
        // while messages are pumped, so the pointer is checked only after that; a window that
        // stayed would make the next test's MAINTAIN be refused.
        if (StatusosigForm) {
            StatusosigForm->Close();
            testkit::pump();
        }
        EXPECT_EQ(StatusosigForm, nullptr) << "MAINTAIN frees its window on closing";
    }
};

TEST_F(SifarnikTest, OneWindowPerListInEitherMode)
{
    // The script is in place before the first window opens, so a dialog shown by either MAINTAIN
    // call would be counted. The one answer is used by the warning that PICK gives.
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    ASSERT_TRUE(StatusOsiguranikaAzuriranje());
    ASSERT_NE(StatusosigForm, nullptr);
    EXPECT_EQ(StatusosigForm->FormStyle(), fsMDIChild);
    EXPECT_FALSE(StatusOsiguranikaAzuriranje()) << "a second MAINTAIN is refused";
    EXPECT_EQ(dialogs.requests().size(), 0u) << "silently";

    // Recognisable values that no successful PICK put there; finding them unchanged shows that a
    // refused PICK does not touch its parameters.
    int code = 77;
    String b = "b", h = "h";
    TDateTime when = 5;
    EXPECT_FALSE(StatusOsiguranikaIzbor(code, b, h, when));
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text,
              "Morate prethodno zatvoriti traženi šifarnik, koji je otvoren za ažuriranje !");
    EXPECT_EQ(dialogs.requests()[0].type, mtWarning);
    EXPECT_EQ(code, 77);
    EXPECT_EQ(b, "b");
}

TEST_F(SifarnikTest, MaintainRefusedWithoutASession)
{
    // The module pointer is set aside, not freed, and put back before the last check, since the
    // other tests share it. The call between is tested with EXPECT, which does not leave the test
    // early, so the pointer is restored even when it fails.
    TDataModule1 *modul = DataModule1;
    DataModule1 = nullptr;
    EXPECT_FALSE(StatusOsiguranikaAzuriranje());
    DataModule1 = modul;
    EXPECT_EQ(StatusosigForm, nullptr);
}

TEST_F(SifarnikTest, PickShowsTheNameOfTheOperatorsLanguage)
{
    struct Case {
        int jezik;
        bool bosanski;
        bool hrvatski;
    };
    // Language 1 shows the Bosnian name, 2 the Croatian one, and 3 and 0 show both.
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}, Case{0, true, true}}) {
        JezikKorisnika = c.jezik;
        // With -1 a step that did not run reads as two hidden columns, which none of the cases
        // expects, so the test fails.
        int sirinaB = -1, sirinaH = -1;
        WhenModal<TStatusosigForm> step([&](TStatusosigForm *f) {
            sirinaB = f->DBGrid1->Columns()->Items(1)->Width();
            sirinaH = f->DBGrid1->Columns()->Items(2)->Width();
            EXPECT_FALSE(f->UnosPanel->Visible());
            f->btnCancel->Click();
        });
        int code = 0;
        String b, h;
        TDateTime when;
        EXPECT_FALSE(StatusOsiguranikaIzbor(code, b, h, when));
        // A hidden name column stays in the grid with no width, so the column indexes 1 and 2 hold
        // in every language.
        EXPECT_EQ(sirinaB > 0, c.bosanski) << "language " << c.jezik;
        EXPECT_EQ(sirinaH > 0, c.hrvatski) << "language " << c.jezik;
        EXPECT_EQ(StatusosigForm, nullptr);
    }
}

TEST_F(SifarnikTest, PickReturnsAnActiveRowOnlyAndLeavesTheParametersOtherwise)
{
    WhenModal<TStatusosigForm> first([&](TStatusosigForm *f) {
        ASSERT_TRUE(f->Upit()->Locate("sta_id", 5, {}));
        f->DBGrid1DblClick(f->DBGrid1);  // a double click accepts in PICK
    });
    int code = 0;
    String b, h;
    TDateTime when;
    ASSERT_TRUE(StatusOsiguranikaIzbor(code, b, h, when));
    EXPECT_EQ(code, 5);
    EXPECT_EQ(b, "Korisnik penzije");
    EXPECT_EQ(h, "Umirovljenik");
    // A TDateTime counts days, with the time as a fraction, so date and time are simply added:
    // 8:00 adds 8/24, a third of a day.
    EXPECT_EQ(when, EncodeDate(2024, 1, 2) + EncodeTime(8, 0, 0, 0));

    // Row 8 is inactive. It cannot be found until the view is switched to all rows, and even then
    // OK on it must not hand it back.
    WhenModal<TStatusosigForm> second([&](TStatusosigForm *f) {
        EXPECT_FALSE(f->Upit()->Locate("sta_id", 8, {})) << "inactive rows show under \"Svi podaci\" only";
        f->RadioButton2->SetChecked(true);
        f->RadioButton2Click(f->RadioButton2);
        ASSERT_TRUE(f->Upit()->Locate("sta_id", 8, {}));
        f->btnOK->Click();
    });
    // The variables still hold the first PICK's row, so code 5 and its name show that the refused
    // row 8 was not copied out.
    EXPECT_FALSE(StatusOsiguranikaIzbor(code, b, h, when));
    EXPECT_EQ(code, 5);
    EXPECT_EQ(b, "Korisnik penzije");
}

TEST_F(SifarnikTest, ViewSwitchChangesTheFilterAndTheCounterOnly)
{
    ASSERT_TRUE(StatusOsiguranikaAzuriranje());
    TStatusosigForm *f = StatusosigForm;
    TDataSet *upit = f->Upit();
    EXPECT_TRUE(upit->Filtered());
    EXPECT_EQ(upit->Filter(), "sta_status = '1'");
    // The counter has a query of its own, whose text must carry the same condition as the filter;
    // otherwise the label would count rows that the grid does not show.
    EXPECT_EQ(sifdb::tekstUpita(DMNomenkl->QueryStatusOsigBrojac),
              "select count(1) as brojac from statusosig where sta_status = '1'");
    EXPECT_EQ(f->BrojSlogovaLbl->Caption(),
              String(sifdb::scalar("select count(*) from developer.statusosig where sta_status = '1'")));

    // The handler is called directly, without a mouse click. It turns the filter off and takes the
    // condition out of the counter's query, so the label must now equal the count of the whole
    // table.
    f->RadioButton2Click(f->RadioButton2);
    EXPECT_FALSE(upit->Filtered());
    EXPECT_EQ(upit->Filter(), "sta_status = '1'") << "the filter text stays";
    EXPECT_EQ(sifdb::tekstUpita(DMNomenkl->QueryStatusOsigBrojac), "select count(1) as brojac from statusosig");
    EXPECT_EQ(f->BrojSlogovaLbl->Caption(), String(sifdb::scalar("select count(*) from developer.statusosig")));
}

// A clerk who only browses holds no transaction open on the server: vacuum and a key change's
// schema changes need not wait for him.
TEST_F(SifarnikTest, BrowsingLeavesTheSessionIdle)
{
    ASSERT_TRUE(StatusOsiguranikaAzuriranje());
    TStatusosigForm *f = StatusosigForm;
    testkit::pump();
    // Moving to the last row, switching the view and moving back make the window read from the
    // server, which is where a transaction could be left open.
    klik(f, nbLast);
    f->RadioButton2Click(f->RadioButton2);
    klik(f, nbFirst);
    testkit::pump();
    // The states of all the operator's sessions are joined into one string. An open transaction
    // would read "idle in transaction" and a second session "idle, idle", so plain "idle" proves
    // one session with nothing pending.
    EXPECT_EQ(sifdb::scalar("select string_agg(state, ', ') from pg_stat_activity "
                            "where datname = current_database() and usename = 'OPERATER'"),
              "idle");
}

TEST_F(SifarnikTest, InsertStartsAnActiveRowAndPostChecksTheNamesFirst)
{
    ASSERT_TRUE(StatusOsiguranikaAzuriranje());
    TStatusosigForm *f = StatusosigForm;
    testkit::pump();
    klik(f, nbInsert);
    EXPECT_EQ(f->Upit()->State(), dsInsert);
    EXPECT_FALSE(f->TabelaPanel->Visible());
    // A new row starts active and the box is locked, so the operator cannot enter a row that is
    // inactive from the start. The code can be typed here, unlike that of an existing row.
    EXPECT_TRUE(f->DBCheckSlogAktivan->Checked());
    EXPECT_TRUE(f->DBCheckSlogAktivan->ReadOnly());
    EXPECT_FALSE(f->SifraEdBox->ReadOnly());

    // The code and the Bosnian name are given and the Croatian name is left out, so the check must
    // stop at that field and move the focus to it.
    f->SifraEdBox->SetText("42");
    f->NazivBosanskiEdBox->SetText("Probni status");
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    klik(f, nbPost);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, "Morate unijeti naziv statusa na hrvatskom jeziku !");
    EXPECT_EQ(dialogs.requests()[0].type, mtWarning);
    EXPECT_EQ(f->ActiveControl(), f->NAzivHrvatskiEdBox);
    EXPECT_EQ(f->Upit()->State(), dsInsert) << "the row stays in insert";
    klik(f, nbCancel);
    EXPECT_EQ(f->Upit()->State(), dsBrowse);
    EXPECT_TRUE(f->TabelaPanel->Visible());
}

TEST_F(SifarnikTest, NavigatorFollowsTheOperatorsRights)
{
    // Moving and refreshing are open to every user; the four editing buttons are added for a user
    // with the right to edit.
    const TButtonSet osnovni{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
    struct Case {
        const char *korisnik;
        TButtonSet gumbi;
    };
    for (const Case &c :
         {Case{"DEVELOPER", osnovni + TButtonSet{nbInsert, nbEdit, nbPost, nbCancel}}, Case{"BEZ_PRAVA", osnovni}}) {
        // The name is set before the window opens, and the window is closed at the end of the
        // case, because a second MAINTAIN would be refused while it is open.
        KorisnickoIme = c.korisnik;
        ASSERT_TRUE(StatusOsiguranikaAzuriranje());
        EXPECT_EQ(StatusosigForm->DBNavigator1->VisibleButtons(), c.gumbi) << c.korisnik;
        // MAINTAIN has no row to hand back, so OK is hidden and the exit panel takes its place.
        EXPECT_FALSE(StatusosigForm->btnOK->Visible());
        EXPECT_TRUE(StatusosigForm->PanelIzlaz->Visible());
        StatusosigForm->Close();
        testkit::pump();
    }
}

// A list whose window has room for every column shows them all, its date last, from the window's
// smallest size on: the names take the room the other columns leave.
TEST_F(SifarnikTest, TheLastColumnShowsWhereTheWindowHasRoom)
{
    const std::pair<const char *, bool (*)()> liste[] = {{"Države", DrzaveAzuriranje},
                                                         {"Srodstvo", SrodstvoAzuriranje},
                                                         {"Oblik lijeka", OblikLijekaAzuriranje},
                                                         {"Općine", OpcineAzuriranje},
                                                         {"Usluge", UslugeAzuriranje}};
    for (const auto &[lista, otvori] : liste) {
        ASSERT_TRUE(otvori()) << lista;
        testkit::pump();
        TSifarnikForm *f = nullptr;
        // The lists have different form classes, so the window is found through their common base.
        // The previous one was closed and pumped away at the end of its round, so a single match
        // is left.
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (auto *s = dynamic_cast<TSifarnikForm *>(Screen->Forms(i)))
                f = s;
        ASSERT_NE(f, nullptr) << lista;
        TDBGrid *grid = f->DBGrid1;
        // The smallest width the list allows, then 200 pixels more: the extra room must go to the
        // names, or the last column would end short of the edge.
        for (const int sirina : {f->Opis().MinSirina, f->Opis().MinSirina + 200}) {
            f->SetWidth(sirina);
            testkit::pump();
            const int desno = grid->CellRect(grid->Columns()->Count() - 1, 0).Right;
            // Together the two checks leave a band of four pixels. With a client width of 500 the
            // last column must end between 496 and 499: at 500 its closing line would be cut off,
            // at 495 there would be a gap.
            EXPECT_LT(desno, grid->ClientWidth()) << lista << " at " << sirina << ": its line too";
            EXPECT_GT(desno, grid->ClientWidth() - 5) << lista << " at " << sirina << ": the names fill the room";
        }
        // Taken after the width loop, so the picture shows the wider of the two sizes.
        if (f == drzavaform)
            testkit::screenshot(f, "drzave-kolone");
        f->Close();
        testkit::pump();
    }
}

// A budget organisation's code, seven digits, shows whole in its column.
TEST_F(SifarnikTest, ABudgetOrganisationsCodeShowsWhole)
{
    ASSERT_TRUE(BudzetskeOrganizacijeAzuriranje());
    testkit::pump();
    // The code is measured in the grid's own font, so the check follows a change of font. If the
    // digits take 49 pixels, the column must be wider than 53.
    const QFontMetrics metrics(toQFont(*BudzOrgForm->DBGrid1->Font()));
    EXPECT_GT(BudzOrgForm->DBGrid1->Columns()->Items(0)->Width(), metrics.horizontalAdvance("1101001") + 4);
    BudzOrgForm->Close();
    testkit::pump();
}

TEST_F(SifarnikTest, ScreenshotOfTheMaintainWindow)
{
    ASSERT_TRUE(StatusOsiguranikaAzuriranje());
    // Fixed bounds give the picture the same size on every run. The test checks that the file was
    // written and does not compare its content.
    StatusosigForm->SetBounds(0, 0, 551, 434);
    testkit::pump(50);
    const std::string file = testkit::screenshot(StatusosigForm, "status-osiguranika-azuriranje");
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace

namespace {

// Starts each test with the status window open and a new row in insert. It inherits the closing in
// TearDown, which also covers tests that end with the row still in insert.
class PostTest : public SifarnikTest {
protected:
    void SetUp() override
    {
        // The base sets the user and the language, which must be in place before the window opens.
        SifarnikTest::SetUp();
        // Codes 40 to 49 are kept for these tests. Rows left by an earlier test or run are removed
        // before the window loads the list, so that posting 41 again is not refused as a
        // duplicate.
        sifdb::exec("delete from developer.statusosig where sta_id between 40 and 49");
        ASSERT_TRUE(StatusOsiguranikaAzuriranje());
        f_ = StatusosigForm;
        testkit::pump();
        klik(f_, nbInsert);
    }

    void unesi(const char *sifra, const std::string &hrvatski)
    {
        f_->SifraEdBox->SetText(sifra);
        f_->NazivBosanskiEdBox->SetText("Probni status");
        f_->NAzivHrvatskiEdBox->SetText(String(hrvatski));
    }

    // Valid until the window closes; the form is freed then, so nothing may use it after TearDown.
    TStatusosigForm *f_ = nullptr;
};

TEST_F(PostTest, PostedRowCarriesTheOperatorAndReachesTheDatabase)
{
    unesi("41", "Probni status");
    // No answer is prepared, because a good row must be posted without any dialog.
    testkit::DialogScript dialogs;
    klik(f_, nbPost);
    EXPECT_EQ(dialogs.requests().size(), 0u);
    EXPECT_EQ(f_->Upit()->State(), dsBrowse);
    // Read from the table and not from the window's data set, so it proves that the row was
    // stored. The test typed neither value: the user and the active status were filled in by the
    // program.
    EXPECT_EQ(sifdb::scalar("select korisnik || '/' || sta_status from developer.statusosig where sta_id = 41"),
              "OPERATER/1");
    EXPECT_EQ(f_->BrojSlogovaLbl->Caption(),
              String(sifdb::scalar("select count(*) from developer.statusosig where sta_status = '1'")))
        << "the counter is refreshed after a post";
}

TEST_F(PostTest, DuplicateCodeIsRefusedAndTheRowStaysInInsert)
{
    // Taken before the post, to show that a refused row does not change the counter.
    const String brojac = f_->BrojSlogovaLbl->Caption();
    // Code 1 is already in the list. The names are complete, so the code is the only thing wrong
    // with the row.
    unesi("1", "Probni status");
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    klik(f_, nbPost);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, "Unešena šifra već postoji. Unesite drugu šifru !!");
    // A duplicate is reported as an error, while a missing field gives a warning.
    EXPECT_EQ(dialogs.requests()[0].type, mtError);
    EXPECT_EQ(f_->Upit()->State(), dsInsert);
    EXPECT_EQ(f_->BrojSlogovaLbl->Caption(), brojac);
    klik(f_, nbCancel);
}

TEST_F(PostTest, OtherServerErrorIsShownAndLoggedNotSwallowed)
{
    const std::string log = testkit::scratchFolder("codelists-log") + "/error.log";
    PostaviDatotekuLoga(String(log));
    PostaviNivoLoga(3);
    String shown;
    // Collects the message in place of the usual display. The handler refers to the local variable
    // shown, so the old one must be put back before this test ends.
    const TOCIExceptionHandler old = SetOCIExceptionHandler([&](const Exception &e) { shown = e.Message; });

    // The constraint makes the server refuse code 42 for a reason other than a duplicate, which
    // the window has no message of its own for.
    sifdb::exec("alter table developer.statusosig add constraint sta_probna check (sta_id <> 42)");
    unesi("42", "Probni status");
    klik(f_, nbPost);
    // The handler, the log level and the table are restored before the results are checked, so a
    // failed check does not leave the constraint behind for other tests.
    SetOCIExceptionHandler(old);
    PostaviNivoLoga(4);
    sifdb::exec("alter table developer.statusosig drop constraint sta_probna");

    // Pos counts from 1 and gives 0 when the text is not found, so any other value means that the
    // server's message reached the handler.
    EXPECT_NE(Pos("ORA-", shown), 0) << shown.toUtf8();
    EXPECT_EQ(f_->Upit()->State(), dsInsert) << "the row stays in insert";
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("******ERROR*******"), std::string::npos) << text.str();
    EXPECT_EQ(sifdb::scalar("select count(*) from developer.statusosig where sta_id = 42"), "0");
    klik(f_, nbCancel);
}

}  // namespace

namespace {

TEST_F(SifarnikTest, FocusHighlightSparesTagNinetyAndMarksReadOnlyEdits)
{
    ASSERT_TRUE(StatusOsiguranikaAzuriranje());
    TStatusosigForm *f = StatusosigForm;
    // Focus colours follow the active control, so the frame and then the window are brought to the
    // front and the messages pumped before any focus is checked.
    Application->MainForm()->BringToFront();
    f->BringToFront();
    testkit::pump();
    klik(f, nbEdit);
    testkit::pump();
    EXPECT_TRUE(f->SifraEdBox->ReadOnly()) << "the code of an existing row never changes";
    EXPECT_TRUE(bool(Screen->OnActiveControlChange)) << "the window installs its focus hook";
    EXPECT_EQ(Screen->ActiveControl(), f->NazivBosanskiEdBox) << "edit focuses the Bosnian name";
    EXPECT_EQ(f->NazivBosanskiEdBox->Color(), BojaAktivnogPolja);

    // The edit's own colour is read before it gets the focus, to compare with afterwards.
    const TColor vlastita = f->NAzivHrvatskiEdBox->Color();
    // Tag 90 exempts an edit from the highlight. The edit that had the focus before must still get
    // its colour back, even though the new one is not coloured.
    f->NAzivHrvatskiEdBox->Tag = 90;
    f->NAzivHrvatskiEdBox->SetFocus();
    testkit::pump();
    EXPECT_EQ(f->NAzivHrvatskiEdBox->Color(), vlastita);
    EXPECT_NE(f->NazivBosanskiEdBox->Color(), BojaAktivnogPolja) << "the last highlighted edit got its colour back";

    // A read-only edit can take the focus too, but it gets a different background and text colour
    // from one that can be changed.
    f->SifraEdBox->SetFocus();
    testkit::pump();
    EXPECT_EQ(f->SifraEdBox->Color(), BojaPoljaSamoZaCitanje);
    EXPECT_EQ(f->SifraEdBox->Font()->Color(), BojaSlovaPoljaSamoZaCitanje);
}

TEST_F(SifarnikTest, RefreshAndClosingDiscardAPendingEdit)
{
    ASSERT_TRUE(StatusOsiguranikaAzuriranje());
    TStatusosigForm *f = StatusosigForm;
    testkit::pump();
    klik(f, nbEdit);
    // The change goes straight into the field of the data set, so a real pending edit exists when
    // refresh is pressed. Refresh must drop it: the state returns to browse and the table has no
    // such name.
    f->Upit()->FieldByName("sta_naziv_b")->SetAsString("Izmijenjeno");
    klik(f, nbRefresh);
    EXPECT_EQ(f->Upit()->State(), dsBrowse);
    EXPECT_EQ(sifdb::scalar("select count(*) from developer.statusosig where sta_naziv_b = 'Izmijenjeno'"), "0");

    // The second round closes the window in the middle of an edit, which must not keep it open.
    klik(f, nbEdit);
    f->Close();
    testkit::pump();
    EXPECT_EQ(StatusosigForm, nullptr);
    // The hook belongs to the global Screen and outlives the form, so one left set would later run
    // for a window that has been freed.
    EXPECT_FALSE(Screen->OnActiveControlChange) << "the focus hook goes with the window";
    // The query belongs to the shared data module and not to the window, so it must survive the
    // closing for the next opening to use.
    EXPECT_FALSE(DMNomenkl->QueryStatOsig == nullptr);
}

}  // namespace
