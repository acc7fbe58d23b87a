// The RAS windows as a clerk works them: the files of the import folder imported into the
// staging tables and moved to the archive folder, the review of a file's rows with its checks,
// a missing payer created from a payment, and the pick of an imported file.

#include "prozor.h"
#include "rasgen.h"

#include "../codelists/modal.h"

#include "codelists/DMObv.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/TransRacuni.h"
#include "payers/ImportRas.h"
#include "payers/PregledRas.h"
#include "platform/core/files.h"
#include "platform/core/registry.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/testdb.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

#include <filesystem>
#include <fstream>

using platioci::baza;
using platioci::jedno;

namespace {

namespace fs = std::filesystem;

// Gives each test a scratch data folder with the import share inside, while the database stays
// common to the suite. An imported file name is refused a second time, so each test uses a BAN
// name of its own; a new test needs an unused one.
class RasProzori : public ::testing::Test {
protected:
    // The registry names the share Importi, the same name SetUp uses in its paths. The two must
    // agree, or the window would look for files in another folder than the one the tests fill.
    static void SetUpTestSuite()
    {
        platioci::pripremi();
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        registry.OpenKey(RegistryPutanja + "\\Import", true);
        registry.WriteString("Home", "Importi");
    }

    void SetUp() override
    {
        KorisnickoIme = "OPERATER";
        ServerBaze = "localhost";
        // The data folder is switched before MapPath is called, because the mapped paths lie under
        // it. The previous folder is kept for TearDown to put back.
        prethodni_ = SetDataFolder(String(korijen_));
        uvozni_ = MapPath("\\\\localhost\\Importi\\ras").toUtf8();
        arhiva_ = MapPath("\\\\localhost\\Importi\\ras_importovano").toUtf8();
        fs::create_directories(uvozni_);
        // the program's log lives under the data folder too
        fs::create_directories(ExtractFileDir(MapPath(DatotekaLoga)).toUtf8());
        PostaviDatotekuLoga(DatotekaLoga);
    }

    // The windows go first, while the scratch folder is still the data folder, and only then is
    // the old folder restored.
    void TearDown() override
    {
        zatvori<TRASFileForm>();
        zatvori<TImportRASFileForm>();
        zatvori<TObvezniciForm>();
        SetDataFolder(prethodni_);
    }

    // Closes the window and waits until it is gone, so the next test makes its own.
    template <typename T>
    static void zatvori()
    {
        if (T *f = NadjiFormu<T>())
            f->Close();
        // Closing finishes while messages are handled, so the loop pumps until the window can no
        // longer be found. It stops after 50 rounds, so a window that refuses to close cannot hang
        // the run.
        for (int i = 0; i < 50 && NadjiFormu<T>(); ++i)
            testkit::pump();
    }

    static void zapisi(const std::string &putanja, const rasgen::Datoteka &d)
    {
        // Binary mode keeps the generated line ends as they are. The stream is a temporary, closed
        // at the end of the statement, so the file is complete when the window reads it.
        std::ofstream(putanja, std::ios::binary) << rasgen::Bajtovi(rasgen::Linije(d));
    }

    // Opens the import window under a dialog script of its own and reports any message box as a
    // failure. That script ends on return, so a test that expects dialogs makes another one
    // afterwards. Files must be written before this call to be in the list.
    TImportRASFileForm *otvori()
    {
        testkit::DialogScript poruke;
        auto *f = PrikaziFormu<TImportRASFileForm>("", false);
        testkit::pump();
        for (const auto &r : poruke.requests())
            ADD_FAILURE() << r.text.toUtf8();
        return f;
    }

    const std::string korijen_ = testkit::scratchFolder("ras-share");
    std::string uvozni_, arhiva_;
    String prethodni_;
};

// Builds one group of three payments: row 1 from a payer the fixture knows, rows 2 and 3 both from
// the payer given. Tests rely on that order when they look up RASP_REDBROJ 2 or 3, and on the two
// equal rows to see whether a correction reaches both.
rasgen::Datoteka datoteka(const char *obveznik)
{
    rasgen::Uplata nepoznat, poznat;
    nepoznat.Obveznik = obveznik;
    nepoznat.Iznos = 2500;
    nepoznat.Ime = "Pekara Klas";
    poznat.Obveznik = "4299000000003";
    poznat.Iznos = 1000;
    rasgen::Datoteka d;
    d.Grupe = {{"077", "712111", {poznat, nepoznat, nepoznat}}};
    return d;
}

// Follows one file from the list to the archive, then offers the same name again. The second
// attempt must be refused by the stored key, since the import folder no longer holds the file.
TEST_F(RasProzori, AFileOfTheImportFolderIsImportedReviewedAndArchived)
{
    zapisi(uvozni_ + "/BAN10026.ras", datoteka("4299000000003"));
    TImportRASFileForm *f = otvori();
    ASSERT_EQ(f->FileList->Items()->Count(), 1);
    f->FileList->SetItemIndex(0);
    f->FileListClick(f->FileList);
    // The date comes from the name: day 100 of 2026 is 10 April, after the 90 days of January to
    // March.
    EXPECT_EQ(f->lblDatotekaZaDan->Caption(), String("10.04.2026"));
    testkit::DialogScript poruke;
    f->Button3->Click();
    testkit::pump();
    EXPECT_TRUE(poruke.requests().empty());
    EXPECT_EQ(jedno("select count(*) from ras_file_p where ras_file_t_rast_datotekaime = 'BAN10026.ras'"), "3");
    EXPECT_FALSE(fs::exists(uvozni_ + "/BAN10026.ras")) << "gone from the import folder";
    EXPECT_TRUE(fs::exists(arhiva_ + "/BAN10026.ras")) << "in the archive folder";
    EXPECT_EQ(f->FileList->Items()->Count(), 0);
    TRASFileForm *pregled = NadjiFormu<TRASFileForm>();
    ASSERT_TRUE(pregled) << "the review shows the file";
    EXPECT_EQ(DMFinance->QueryTTip->FieldByName("RAST_DATOTEKAIME")->AsString(), String("BAN10026.ras"));
    EXPECT_EQ(DMFinance->QueryPTip->RecordCount(), 3);

    // the same file once more, from another folder: refused, and left where it is
    const std::string drugi = korijen_ + "/drugi";
    fs::create_directories(drugi);
    zapisi(drugi + "/BAN10026.ras", datoteka("4299000000003"));
    // The script is filled in the order the dialogs come: the open dialog gets the path, the
    // refusal that follows gets OK. The requests are numbered the same way, so the message is at
    // index 1.
    poruke.file(String(drugi + "/BAN10026.ras")).answer(mrOk);
    f->Button1Click(f->Button1);
    ASSERT_EQ(poruke.requests().size(), 2u);
    EXPECT_EQ(poruke.requests()[1].text, String("Ras datoteka koju ste izabrali je već unešena"));
    EXPECT_TRUE(fs::exists(drugi + "/BAN10026.ras"));
}

// Whether a file is deleted after import depends on where it was read from, not on its name. The
// two files share a name but have different payers; the one picked is copied to the archive and
// neither original is removed.
TEST_F(RasProzori, AFileFromElsewhereIsArchivedAndTheImportFolderKeepsItsOwnFile)
{
    const std::string drugi = korijen_ + "/drugi";
    fs::create_directories(drugi);
    zapisi(drugi + "/BAN10126.ras", datoteka("4299000000003"));
    zapisi(uvozni_ + "/BAN10126.ras", datoteka("4299000000004"));  // not imported: it stays
    TImportRASFileForm *f = otvori();
    testkit::DialogScript poruke;
    poruke.file(String(drugi + "/BAN10126.ras"));
    f->Button1Click(f->Button1);
    testkit::pump();
    EXPECT_EQ(jedno("select count(*) from ras_file_t where rast_datotekaime = 'BAN10126.ras'"), "1");
    EXPECT_TRUE(fs::exists(arhiva_ + "/BAN10126.ras"));
    EXPECT_TRUE(fs::exists(drugi + "/BAN10126.ras")) << "a file read from elsewhere is not deleted";
    EXPECT_TRUE(fs::exists(uvozni_ + "/BAN10126.ras")) << "nor is a same-named file of the import folder";
}

// The import is all or nothing. A trigger makes the database refuse one row late in the file, and
// neither rows nor an archived copy may remain; with the trigger gone the same file goes through.
TEST_F(RasProzori, AFailedImportLeavesTheFileWaitingAndAnArchivedFileCanBeImportedAgain)
{
    const std::string datoteka = uvozni_ + "/BAN10426.ras", arhivirana = arhiva_ + "/BAN10426.ras";
    // The 1200 payments are split into groups of 700 and 500. The trigger below waits for row 450
    // of group 2, the 1150th payment, so many rows have already been sent when the import fails.
    std::ofstream(datoteka, std::ios::binary)
        << rasgen::Bajtovi(rasgen::Linije(rasgen::Velika(1200, 700, {{"4299000000003", "1610000012345678"}}, 3)));
    // Gives the stored T, S and P rows of this file as one text, so 1/2/1200 means one file, two
    // groups and 1200 payments.
    const auto redovi = [] {
        return jedno("select (select count(*) from ras_file_t where rast_datotekaime = 'BAN10426.ras') || '/' ||"
                     " (select count(*) from ras_file_s where ras_file_t_rast_datotekaime = 'BAN10426.ras') || '/' ||"
                     " (select count(*) from ras_file_p where ras_file_t_rast_datotekaime = 'BAN10426.ras')");
    };
    baza().rows("create or replace function developer.test_odbij() returns trigger language plpgsql as $$ begin "
                "raise exception 'odbijeno'; end $$;"
                "create trigger odbij_prozor before insert on ras_file_p for each row"
                " when (new.ras_file_s_rassredbroj = 2 and new.rasp_redbroj = 450)"  // in the last batch
                " execute function developer.test_odbij()");
    TImportRASFileForm *f = otvori();
    f->FileList->SetItemIndex(0);
    {
        testkit::DialogScript poruke;
        poruke.answer(mrOk);
        f->Button3->Click();
        testkit::pump();
        // Dropped before the first ASSERT, because a failure there leaves the test and the trigger
        // would stay on the table for the imports of later tests.
        baza().rows("drop trigger odbij_prozor on ras_file_p");
        ASSERT_EQ(poruke.requests().size(), 1u);
        EXPECT_NE(poruke.requests()[0].text.toUtf8().find("odbijeno"), std::string::npos)
            << poruke.requests()[0].text.toUtf8();
    }
    EXPECT_EQ(redovi(), "0/0/0") << "nothing of the file is stored";
    EXPECT_TRUE(fs::exists(datoteka)) << "the file waits in the import folder";
    EXPECT_FALSE(fs::exists(arhivirana));

    testkit::DialogScript poruke;
    f->FileList->SetItemIndex(0);
    f->Button3->Click();
    testkit::pump();
    EXPECT_EQ(redovi(), "1/2/1200");
    EXPECT_FALSE(fs::exists(datoteka));
    ASSERT_TRUE(fs::exists(arhivirana));
    // Here source and archive are the same file. Its size is noted before the second import, so a
    // copy onto itself that emptied the file would be noticed.
    const auto velicina = fs::file_size(arhivirana);

    // the file's rows deleted in the review, the archived file is imported again from the archive
    baza().rows("delete from ras_file_t where rast_datotekaime = 'BAN10426.ras'");
    poruke.file(String(arhivirana));
    f->Button1Click(f->Button1);
    testkit::pump();
    EXPECT_EQ(poruke.requests().size(), 1u) << "the open dialog, and no warning";
    EXPECT_EQ(redovi(), "1/2/1200");
    ASSERT_TRUE(fs::exists(arhivirana)) << "the archived file stays";
    EXPECT_EQ(fs::file_size(arhivirana), velicina);
}

// RASP_GRESKA is 0 for a row that passed, 1 for a flagged one and 2 for one corrected later. The
// payer of rows 2 and 3 is unknown at first; creating it from row 2 has to correct row 3 as well.
TEST_F(RasProzori, TheReviewRechecksFlaggedRowsAndAPayerCreatedFromAPaymentClearsItsRows)
{
    zapisi(uvozni_ + "/BAN10226.ras", datoteka("4299000000077"));
    TImportRASFileForm *f = otvori();
    f->FileList->SetItemIndex(0);
    {
        testkit::DialogScript uvoz;
        f->Button3->Click();
        testkit::pump();
        for (const auto &r : uvoz.requests())
            ADD_FAILURE() << r.text.toUtf8();
    }
    baza().rows("update ras_file_p set rasp_greska = 0 where ras_file_t_rast_datotekaime = 'BAN10226.ras'"
                " and rasp_redbroj = 3");  // a row of that payer that passed at import
    TRASFileForm *r = NadjiFormu<TRASFileForm>();
    ASSERT_TRUE(r);
    TDataSet *p = DMFinance->QueryPTip;
    // The flag was changed over another session, so the review's query has to be read again to see
    // it.
    p->Refresh();
    // flagged rows first
    ASSERT_TRUE(p->Locate("RASP_REDBROJ", Variant(2), {}));
    // The buttons follow the current row, and the pump lets them catch up before they are checked.
    testkit::pump();
    EXPECT_EQ(p->FieldByName("RASP_GRESKA")->AsString(), String("1"));
    EXPECT_TRUE(r->SpdBtnProvjeriP->Visible());
    EXPECT_FALSE(r->SpeedButton17->Enabled()) << "no account for a payer the fund does not know";
    testkit::DialogScript poruke;
    poruke.answer(mrOk);
    r->SpdBtnProvjeriP->Click();
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(poruke.requests()[0].text, String("Greska - vrijednost u polju JMB OBVEZNIKA je neispravna!"));

    // the payer from the payment, completed and saved in the payer window
    r->SpeedButton6->Click();
    testkit::pump();
    TObvezniciForm *o = NadjiFormu<TObvezniciForm>();
    ASSERT_TRUE(o);
    ASSERT_EQ(DMObv->ObvezniciQuery->State(), dsInsert);
    EXPECT_EQ(DMObv->ObvezniciQuery->FieldByName("OBV_NAZIV")->AsString(), String("Pekara Klas"));
    EXPECT_EQ(o->DBCheckBox1->Checked(), true) << "a payer from a RAS file";
    Application->SafeCall(o->DBNavigator1, [&] { o->DBNavigator1->BtnClick(nbPost); });
    testkit::pump();
    // The name came from the payment and the test typed none of the other values, so this also
    // checks what the program fills in for a payer made this way.
    EXPECT_EQ(jedno("select obv_naziv || '/' || vrsteobv_vob_id || '/' || obv_skrn || '/' || djelatnosti_dje_id ||"
                    " '/' || obv_mzzo || '/' || obv_rb from obveznici where obv_id = '4299000000077'"),
              "Pekara Klas/NN/XXXXXX/00/1/0000000000");

    // back in the review: all rows of the file with that payer and account are corrected
    r->FormActivate(r);
    // Row 1 belongs to another payer and keeps 0. Row 3 goes from 0 to 2 although it was not
    // flagged, because the correction selects rows by payer and account and not by their flag.
    EXPECT_EQ(jedno("select string_agg(rasp_redbroj || ':' || rasp_greska, ' | ' order by rasp_redbroj) from ras_file_p"
                    " where ras_file_t_rast_datotekaime = 'BAN10226.ras'"),
              "1:0 | 2:2 | 3:2");
}

// The payer exists and only the account is new, so the account button is enabled at once. Both
// payments come from that account, and saving it must correct both.
TEST_F(RasProzori, AnAccountCreatedFromAPaymentClearsThePaymentsFromThatAccount)
{
    rasgen::Uplata u;
    u.Obveznik = "4299000000004";
    u.Racun = "1020500000022222";  // not yet an account of the payer's
    u.Iznos = 700;
    rasgen::Datoteka d;
    d.Grupe = {{"077", "712111", {u, u}}};
    zapisi(uvozni_ + "/BAN10526.ras", d);
    TImportRASFileForm *f = otvori();
    f->FileList->SetItemIndex(0);
    f->Button3->Click();
    testkit::pump();
    TRASFileForm *r = NadjiFormu<TRASFileForm>();
    ASSERT_TRUE(r);
    EXPECT_EQ(DMFinance->QueryPTip->FieldByName("RASP_GRESKA")->AsString(), String("1"));
    EXPECT_TRUE(r->SpeedButton17->Enabled()) << "the payer exists";

    // Set up before the click, because the click does not return while the account editor is open.
    // The handler checks what was carried over from the payment, saves, and closes the editor to
    // let the click finish.
    WhenModal<TTrRacObvForm> kad([](TTrRacObvForm *urednik) {
        TDataSet *red = urednik->Redovi();
        EXPECT_EQ(red->State(), dsInsert);
        EXPECT_EQ(red->FieldByName("OBVEZNICI_OBV_ID")->AsString(), String("4299000000004"));
        EXPECT_EQ(red->FieldByName("OBVTR_RACUN")->AsString(), String("1020500000022222"));
        red->FieldByName("OBVTR_OPIS")->SetAsString("Iz RAS datoteke");
        try {
            urednik->DBNavigator->BtnClick(nbPost);
        } catch (const EAbort &) {
            // the window has saved the row itself
        }
        urednik->Close();
    });
    r->SpeedButton17->Click();
    testkit::pump();
    EXPECT_EQ(jedno("select count(*) from obvtransracuni where obveznici_obv_id = '4299000000004'"
                    " and obvtr_racun = '1020500000022222'"),
              "1");
    EXPECT_EQ(jedno("select string_agg(rasp_greska::text, ' ') from ras_file_p"
                    " where ras_file_t_rast_datotekaime = 'BAN10526.ras'"),
              "2 2");
    // The test does not refresh the query itself, so the 2 can only be here if the window has read
    // its rows again.
    EXPECT_EQ(DMFinance->QueryPTip->FieldByName("RASP_GRESKA")->AsString(), String("2")) << "the review is refreshed";
}

// Both checks are run on one file: row 2 is flagged by hand although its data is right, and the
// file's total is set to 1 so it cannot match its groups. The row must move to 2, while the file
// must stay at 1.
TEST_F(RasProzori, TheCheckOfAFlaggedRowThatNowPassesSetsTwoAndATotalThatDiffersIsTold)
{
    zapisi(uvozni_ + "/BAN10326.ras", datoteka("4299000000004"));
    TImportRASFileForm *f = otvori();
    f->FileList->SetItemIndex(0);
    f->Button3->Click();
    testkit::pump();
    baza().rows("update ras_file_p set rasp_greska = 1 where ras_file_t_rast_datotekaime = 'BAN10326.ras'"
                " and rasp_redbroj = 2;"
                "update ras_file_t set rast_greska = 1, rast_iznosukupno = 1 where rast_datotekaime = 'BAN10326.ras'");
    TRASFileForm *r = NadjiFormu<TRASFileForm>();
    // The totals were changed over the other session. They are read again first, and then the
    // review is placed on this file, so that the checks act on the new values.
    DMFinance->QueryTTip->Refresh();
    r->Pozicioniraj("BAN10326.ras");
    testkit::pump();
    TDataSet *p = DMFinance->QueryPTip;
    ASSERT_TRUE(p->Locate("RASP_REDBROJ", Variant(2), {}));
    testkit::pump();
    testkit::DialogScript poruke;
    // One answer for each check, in the order of the clicks: the row's message first, the file's
    // second.
    poruke.answer(mrOk).answer(mrOk);
    r->SpdBtnProvjeriP->Click();
    EXPECT_EQ(poruke.requests()[0].text, String("Podaci u slogu su ispravni"));
    EXPECT_EQ(jedno("select rasp_greska from ras_file_p where ras_file_t_rast_datotekaime = 'BAN10326.ras'"
                    " and rasp_redbroj = 2"),
              "2");
    EXPECT_TRUE(r->SpdBtnProvjeri->Visible());
    r->SpdBtnProvjeri->Click();
    ASSERT_EQ(poruke.requests().size(), 2u);
    EXPECT_EQ(poruke.requests()[1].text, String("Iznos u sumarnom zapisu T nije jednak sumi iznosa stavki S"));
    EXPECT_EQ(jedno("select rast_greska from ras_file_t where rast_datotekaime = 'BAN10326.ras'"), "1");
    EXPECT_EQ(r->GroupBoxT->Color(), RGB(255, 225, 225)) << "the totals that differ stand out as a failed row";
    testkit::screenshot(r, "pregled_ras");
}

// What the clerk changes in the review is kept at once: another session sees it.
TEST_F(RasProzori, ACorrectedPayerAndADeletedFileAreKeptAtOnce)
{
    zapisi(uvozni_ + "/BAN10626.ras", datoteka("4299000000077"));
    TImportRASFileForm *f = otvori();
    f->FileList->SetItemIndex(0);
    f->Button3->Click();
    testkit::pump();
    ASSERT_TRUE(NadjiFormu<TRASFileForm>());
    TDataSet *p = DMFinance->QueryPTip;
    ASSERT_TRUE(p->Locate("RASP_REDBROJ", Variant(2), {}));
    p->Edit();
    p->FieldByName("RASP_OBVEZNICI_ID")->SetAsString("4299000000004");
    p->Post();
    // Read over the session of baza, which sees only committed data, so the new payer shows up
    // here only if the post was committed at once.
    EXPECT_EQ(jedno("select rasp_obveznici_id from ras_file_p where ras_file_t_rast_datotekaime = 'BAN10626.ras'"
                    " and rasp_redbroj = 2"),
              "4299000000004");

    TDataSet *t = DMFinance->QueryTTip;
    ASSERT_TRUE(t->Locate("RAST_DATOTEKAIME", Variant(String("BAN10626.ras")), {}));
    // Only the T row is deleted through the review; the count of P rows must still fall to 0, so
    // the payments go with their file.
    t->Delete();
    EXPECT_EQ(jedno("select count(*) from ras_file_p where ras_file_t_rast_datotekaime = 'BAN10626.ras'"), "0");
}

TEST_F(RasProzori, ThePickOfAnImportedFileReturnsItsKeyAndDate)
{
    // A stored row is enough for the pick; no file is written. The date expected below is worked
    // out from the name: day 35 of 2004 is 4 February.
    baza().rows("insert into ras_file_t (rast_datotekaime, rast_tipzapisa, rast_komentar, sysdatum)"
                " values ('BAN03504.ras', 'T', 'automatski unos', date '2099-01-01')");
    // Prepared before IzaberiRasDatoteku is called, as that call returns only once the pick is
    // closed. The panel with the exit is hidden, which leaves the pick to be ended by its own
    // buttons.
    WhenModal<TImportRASFileForm> kad([](TImportRASFileForm *d) {
        EXPECT_FALSE(d->PanelIzlaz->Visible());
        d->QueryPregRas->Locate("RAST_DATOTEKAIME", Variant(String("BAN03504.ras")), {});
        testkit::pump();
        EXPECT_EQ(d->lblDatumDatoteke->Caption(), String("04.02.2004"));
        testkit::screenshot(d, "izbor_ras_datoteke");
        d->btnOK->Click();
    });
    String kljuc;
    TDateTime datum;
    EXPECT_TRUE(IzaberiRasDatoteku(kljuc, datum));
    EXPECT_EQ(kljuc, String("BAN03504.ras"));
    EXPECT_EQ(datum, EncodeDate(2004, 2, 4));
}

// Makes a picture of the window with a file chosen. The test has no check of its own, but otvori
// still fails it if a message box appears on opening.
TEST_F(RasProzori, Screenshot)
{
    zapisi(uvozni_ + "/BAN20026.ras", datoteka("4299000000003"));
    TImportRASFileForm *f = otvori();
    f->FileList->SetItemIndex(0);
    f->FileListClick(f->FileList);
    testkit::screenshot(f, "import_ras");
}

}  // namespace
