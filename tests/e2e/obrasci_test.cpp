// The agreement forms printed from the menu on the X server. The items of "OBRASCI-DETAŠMAN" are
// hidden, as the main menu is designed, so no clerk's keys reach them: each item's own action runs
// on the real main window and opens its country's window, which "Izlaz" closes. A clerk types a
// payer's ID, picks a date and a holder and prints the form from its maximised preview on the
// workstation's printer (the test scheduler's queue); "Ino-Obrasci(Kantoni)" prints the BH/HR 12
// list of a period likewise.
#include "ownwindows.h"
#include "printout.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/menus.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"
#include "reportengine/repLang.h"
#include "reportengine/repPDlg.h"
#include "reportengine/repPrvDlg.h"
#include "reports/EntryPoints.h"
#include "reports/Izbor_za_print.h"
#include "reports/Obrasci.h"
#include "reports/obrasci/Obrasci.h"
#include "shell/DBDateEdit.h"
#include "shell/Localise.h"
#include "shell/Main.h"
#include "shell/ZajednickeFje.h"
#include "tests/programdb/programdb.h"
#include "tests/reportengine/pdfwords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

using namespace e2e;

namespace {

constexpr auto ObrasciPatience = 90s;

// The clerk's steps while the program runs its modal windows: each step waits for what the
// screen must show before it acts, and acts once (keys and clicks go to the X server, so a step
// never waits inside the program's loop). Past the patience, the open dialogs are closed.
class ObrasciKoraci {
public:
    void dodaj(const char *opis, std::function<bool()> uslov, std::function<void()> akcija)
    {
        koraci_.push_back({opis, std::move(uslov), std::move(akcija)});
    }

    // Runs `pokreni` (which opens the first modal window) with the steps; whether all were done.
    bool izvrsi(const std::function<void()> &pokreni)
    {
        const auto kraj = std::chrono::steady_clock::now() + ObrasciPatience;
        TTimer timer(nullptr);
        timer.SetInterval(150);
        timer.OnTimer = [&](TObject *) {
            if (sljedeci_ >= koraci_.size())
                return;
            if (std::chrono::steady_clock::now() > kraj) {
                ADD_FAILURE() << "step not reached: " << koraci_[sljedeci_].opis;
                if (TCustomForm *f = Screen->ActiveForm(); f && f->Modal())
                    f->Close();
                return;
            }
            Korak &k = koraci_[sljedeci_];
            if (!k.uslov())
                return;
            ++sljedeci_;
            k.akcija();
        };
        timer.SetEnabled(true);
        pokreni();
        // the steps left once the first window closed, to the same end
        pumpUntil([&] { return sljedeci_ >= koraci_.size() || std::chrono::steady_clock::now() > kraj; });
        return sljedeci_ >= koraci_.size();
    }

private:
    struct Korak {
        const char *opis;
        std::function<bool()> uslov;
        std::function<void()> akcija;
    };
    std::vector<Korak> koraci_;
    size_t sljedeci_ = 0;
};

// The title of an engine window, as the engine names it in this process's language: "^...$".
std::string naslovMotora(int offset) { return "^" + LanguageText(EnglishLanguageBase + offset).toUtf8() + "$"; }

Window obrasciProzor(const std::string &naslov)
{
    const std::vector<Window> all = windows(::getpid(), naslov);
    return all.empty() ? Window{} : all.back();
}

TMenuItem *obrasciStavka(const char *ime) { return dynamic_cast<TMenuItem *>(GlavnaApForm->FindComponent(ime)); }

// The preview maximised: its screenshot, then the print button, once the pages are made (while
// the preview makes them, the button prints nothing). The print dialog is given the keyboard and
// answered with Return (OK is its default button: every page on the default printer). Once the
// job arrived and the progress window went, the preview's screenshot again and its Close. A step
// waits for the program rather than inside it: the printing runs in this process, so a step that
// waited for the job would hold it up.
void obrasciStampa(ObrasciKoraci &k, const std::string &ime, const Printout &odstampano)
{
    k.dodaj(
        "preview",
        [] {
            // its pages made (the page box is closed meanwhile), the first shown
            auto *f = dynamic_cast<TRepPrintPreview *>(Screen->ActiveForm());
            const String prvaStrana = LanguageText(EnglishLanguageBase + 18) + " 1 ";
            return f && f->PageEdit->Enabled() && Pos(prvaStrana, f->StatusBar->SimpleText()) == 1 &&
                   bool(obrasciProzor(naslovMotora(23)));
        },
        [ime] {
            const Window pregled = obrasciProzor(naslovMotora(23));
            EXPECT_EQ(Screen->ActiveForm()->WindowState(), wsMaximized);
            testkit::pump(500);
            screenshot(ime + "-pregled", pregled);
            click(pregled, 15, 15);  // the print button, first on the toolbar
        });
    k.dodaj(
        "print dialog",
        [] { return dynamic_cast<TRepPrintDialog *>(Screen->ActiveForm()) && bool(obrasciProzor(naslovMotora(22))); },
        [ime] {
            const Window dijalog = obrasciProzor(naslovMotora(22));
            testkit::pump(300);
            screenshot(ime + "-print", dijalog);
            focus(dijalog);
            keys({"Return"});
        });
    k.dodaj(
        "job",
        [&odstampano] {
            // the preview makes its pages again as it comes back
            auto *f = dynamic_cast<TRepPrintPreview *>(Screen->ActiveForm());
            return odstampano.jobArrived() && !obrasciProzor(naslovMotora(24)) && f && f->PageEdit->Enabled();
        },
        [ime] {
            const Window pregled = obrasciProzor(naslovMotora(23));
            testkit::pump(300);
            screenshot(ime + "-odstampan", pregled);
            click(pregled, 380, 15);  // Close
        });
}

// The operator's main window on the program's database with the rows of `sql`.
Window obrasciGlavni(const std::string &sql)
{
    const std::string baza = programdb::spoji("e2e_obrasci");
    makeOnce(Localisation);
    makeOnce(DMZaPrijavuOsiguranja);
    makeOnce(DMNaziviSifri);
    RegisterReportEntryPoints();
    testkit::execSql(baza, sql);
    delete GlavnaApForm;  // a path that failed before left it
    // the forms' wording where the program finds it, beside this program
    const std::filesystem::path tekstovi = std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "tests/e2e/obrasci";
    if (!std::filesystem::exists(tekstovi))
        std::filesystem::create_directory_symlink(
            std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "app/obrasci", tekstovi);
    SifraKantonalneJedinice = "10101";
    return showOwnMainWindow();
}

// A click on the X server at a point of one of the form's controls.
void obrasciKlik(TCustomForm *forma, TControl *kontrola, TPoint tacka)
{
    const TPoint na = kontrola->ClientToScreen(tacka), vrh = forma->ClientToScreen(TPoint(0, 0));
    click(obrasciProzor(forma->Caption().toUtf8()), na.X - vrh.X, na.Y - vrh.Y);
}

void obrasciKlik(TCustomForm *forma, TControl *kontrola)
{
    obrasciKlik(forma, kontrola, TPoint(kontrola->Width() / 2, kontrola->Height() / 2));
}

// A click on a row of the grid's records on view.
void obrasciKlikNaRed(TCustomForm *forma, TDBGrid *tabela, int red)
{
    const TRect celija = tabela->CellRect(1, red);
    obrasciKlik(forma, tabela, TPoint((celija.Left + celija.Right) / 2, (celija.Top + celija.Bottom) / 2));
}

// Whether the text's first word starts within a millimetre of the place, in millimetres from
// the page's top left corner.
bool obrasciStoji(const std::vector<PdfWord> &strana, const std::string &tekst, double lijevo, double gore)
{
    const std::string rijec = tekst.substr(0, tekst.find(' '));
    for (const PdfWord &w : strana)
        if (w.text == rijec && std::abs(w.xMin - points(lijevo)) < points(1) &&
            std::abs(w.yMin - points(gore)) < points(1))
            return true;
    return false;
}

}  // namespace

TEST(ObrasciDetasman, EachCountrysWindowOpensFromItsHiddenItem)
{
    display();
    testkit::DialogScript poruke;
    ASSERT_TRUE(obrasciGlavni("insert into developer.obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, obv_status)"
                              " values ('4209600000017', '4209600017', 'Elektromontaža d.o.o.', 'PRL', '1');"
                              "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja)"
                              " values ('9696100000001', 'Mirza', 'Halilović', '1975-05-05'),"
                              " ('9696100000002', 'Goran', 'Zubak', '1979-09-09');"
                              "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig,"
                              " osiguranici_osig_lice, tra_osig_prijavadatum, tra_osig_pocosigdatum,"
                              " tra_osig_krajosigdatum, osnovezdro_osn_id, sysdatum, atribut1, atribut4, atribut5)"
                              " select '4209600000017', j, j, date '2026-04-01', date '2026-04-01', date '2026-12-31',"
                              " 'ZH', timestamp '2026-04-01 08:00:00', 'BH OSIGURANO LICE', 'Brodosplit d.d.', 'Split'"
                              " from unnest(array['9696100000001', '9696100000002']) j"));
    EXPECT_FALSE(obrasciStavka("ObrasciDetasman1")->Visible()) << "the menu stays hidden";

    // Each country's window from its item, closed with "Izlaz".
    const struct {
        const char *stavka, *naslov, *obrazac;
    } zemlje[] = {{"BHHRVATSKA1", "OBRASCI - HRVATSKA", "BH/HR-1"},
                  {"BHNjemaka1", "NJEMAČKA - OBRASCI", "BH-1"},
                  {"BHItalija1", "OBRASCI - ITALIJA", "It 1 (Prijava)"},
                  {"BHBelgija", "OBRASCI - BELGIJA", "BIH/BE-101"},
                  {"BHSlovenija1", "OBRASCI SLOVENIJA", ""},
                  {"BHAustrija1", "AUSTRIJA- OBRASCI", "BH-A1"},
                  {"BHCrnaGora1", "OBRASCI - Crna Gora", "BIH/SCG-101"},
                  {"BHSrbija1", "OBRASCI - SRBIJA", "BIH/SRB-101"},
                  {"BHHolandija1", "HOLANDIJA - OBRASCI", ""},
                  {"BHTurska1", "OBRASCI - TURSKA", "BH/TR 1"}};
    for (const auto &z : zemlje) {
        ObrasciKoraci k;
        k.dodaj(
            z.stavka, [] { return dynamic_cast<TStampa_izbor *>(Screen->ActiveForm()) != nullptr; },
            [&z] {
                auto *p = static_cast<TStampa_izbor *>(Screen->ActiveForm());
                EXPECT_EQ(p->Button3->Caption(), String(z.naslov));
                EXPECT_EQ(p->EdIzabraniObrazac->Text(), String(z.obrazac));
                testkit::pump(300);
                screenshot(std::string("obrasci-") + z.stavka, obrasciProzor(p->Caption().toUtf8()));
                focus(obrasciProzor(p->Caption().toUtf8()));
                p->Button2->SetFocus();
                keys({"space"});
            });
        EXPECT_TRUE(k.izvrsi([&] { obrasciStavka(z.stavka)->Click(); })) << z.stavka;
    }

    delete GlavnaApForm;
    GlavnaApForm = nullptr;
    testkit::pump();
    EXPECT_EQ(poruke.unexpected(), 0);
}

// A clerk prints one holder's form of a chosen date: the payer's ID typed in part and completed,
// the older of the payer's two registration dates clicked, then the second holder of that date;
// "Štampa" shows the first form of the country, which prints on the queue with that holder's name
// where the form places it, and no other holder's.
TEST(ObrasciDetasman, OneHoldersFormOfAChosenDatePrintsOnTheWorkstationsPrinter)
{
    display();
    testkit::DialogScript poruke;
    const testkit::PrintQueue &red = testkit::printQueue();
    const testkit::PrintQueue::Hold drzi(red);
    const struct {
        const char *stavka, *obveznik, *ukucano, *osnova, *kk;
        TClanica clanica;
    } zemlje[] = {{"BHHRVATSKA1", "4209600000033", "420960000003", "ZH", "01", TClanica::Hrvatska},
                  {"BHSrbija1", "4209600000041", "420960000004", "ZJ", "08", TClanica::Srbija}};
    // Per country: A registered on 1 April, B and C on 1 February.
    const struct {
        const char *n, *ime, *prezime, *prijava;
    } osobe[] = {{"1", "Alen", "Avdagić", "2026-04-01"},
                 {"2", "Bojan", "Begović", "2026-02-01"},
                 {"3", "Ćamil", "Mujanović", "2026-02-01"}};
    const auto jmbg = [](const char *kk, const char *n) { return std::string("969630") + kk + "0000" + n; };
    std::string sql;
    for (const auto &z : zemlje) {
        sql += std::string("insert into developer.obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, obv_status)"
                           " values ('") +
               z.obveznik + "', '" + std::string(z.obveznik).substr(3) + "', 'Hidrogradnja d.o.o.', 'PRL', '1');";
        for (const auto &o : osobe)
            sql += "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja) values ('" +
                   jmbg(z.kk, o.n) + "', '" + o.ime + "', '" + o.prezime +
                   "', '1970-01-01');"
                   "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig,"
                   " osiguranici_osig_lice, tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum,"
                   " osnovezdro_osn_id, sysdatum, atribut1, atribut4, atribut5) values ('" +
                   z.obveznik + "', '" + jmbg(z.kk, o.n) + "', '" + jmbg(z.kk, o.n) + "', date '" + o.prijava +
                   "', date '" + o.prijava + "', date '2026-12-31', '" + z.osnova +
                   "', timestamp '2026-01-15 08:00:00', 'BH OSIGURANO LICE',"
                   " 'Hidroelektrane d.d.', 'Zagrebačka 5');";
    }
    ASSERT_TRUE(obrasciGlavni(sql));

    for (const auto &z : zemlje) {
        SCOPED_TRACE(z.stavka);
        const std::string ime = std::string("obrasci-stampa-") + z.stavka, izabrani = jmbg(z.kk, "3");
        const Printout odstampano(red);
        TStampa_izbor *p = nullptr;
        ObrasciKoraci k;
        k.dodaj(
            "window", [&] { return (p = dynamic_cast<TStampa_izbor *>(Screen->ActiveForm())) != nullptr; },
            [&] {
                testkit::pump(300);
                focus(obrasciProzor(p->Caption().toUtf8()));
                obrasciKlik(p, p->Edit1);
                type(z.ukucano);
            });
        k.dodaj(
            "payer completed",
            [&] { return p->Edit1->Text() == z.obveznik && p->DataSourceDatum->DataSet()->RecordCount() == 2; },
            [&] {
                EXPECT_EQ(p->Edit1->SelText(), String(z.obveznik + std::strlen(z.ukucano)));
                EXPECT_EQ(p->EDPrijava_datum->Text(), DateToStr(EncodeDate(2026, 4, 1)));
                obrasciKlikNaRed(p, p->DBGrid1, 1);
            });
        k.dodaj(
            "date chosen",
            [&] {
                return p->EDPrijava_datum->Text() == DateToStr(EncodeDate(2026, 2, 1)) &&
                       p->DataSourceOsoba->DataSet()->RecordCount() == 2;
            },
            [&] {
                TDataSet *lista = p->DataSourceOsoba->DataSet();
                const int red = lista->FieldByName("osiguranici_osig_lice")->AsString() == String(izabrani) ? 0 : 1;
                obrasciKlikNaRed(p, p->DBGrid2, red);
            });
        k.dodaj(
            "holder chosen", [&] { return p->EDNosioc->Text() == String(izabrani) && p->Button1->Enabled(); },
            [&] {
                EXPECT_EQ(p->RadioGroup1->ItemIndex(), 1);  // "Pojedinačna prijava-odjava"
                testkit::pump(300);
                screenshot(ime, obrasciProzor(p->Caption().toUtf8()));
                obrasciKlik(p, p->Button1);  // "Štampa"
            });
        obrasciStampa(k, ime, odstampano);
        k.dodaj(
            "back in the window", [&] { return Screen->ActiveForm() == p; }, [&] { obrasciKlik(p, p->Button2); });
        EXPECT_TRUE(k.izvrsi([&] { obrasciStavka(z.stavka)->Click(); }));

        const std::optional<std::string> pdf = odstampano.read("-bbox");
        ASSERT_TRUE(pdf);
        const auto strane = pagesOf(*pdf);
        ASSERT_EQ(strane.size(), 2u) << "the form whole";
        const TOpisObrasca *obrazac = nullptr;
        for (const TOpisObrasca &o : ObrasciClanice(z.clanica))
            if (std::string(o.Izvjestaj) == "repReport2")
                obrazac = &o;
        ASSERT_NE(obrazac, nullptr);
        const double vrh = 10 + std::max(obrazac->ZaglavljeStrane, 0);
        for (const TPolje &polje : obrazac->Glava.Polja) {
            const std::string kolona = polje.Kolona;
            if (kolona == "NOSIOC_PREZIME" || kolona == "NOSIOC_IME") {
                const char *tekst = kolona == "NOSIOC_IME" ? osobe[2].ime : osobe[2].prezime;
                EXPECT_TRUE(obrasciStoji(strane[0], tekst, 10 + polje.Lijevo, vrh + polje.Gore)) << tekst;
            }
        }
        for (const auto &strana : strane)
            for (const PdfWord &w : strana)
                EXPECT_TRUE(w.text != osobe[0].prezime && w.text != osobe[1].prezime) << "another holder's form";
    }

    delete GlavnaApForm;
    GlavnaApForm = nullptr;
    testkit::pump();
    EXPECT_EQ(poruke.unexpected(), 0);
}

TEST(ObrasciDetasman, InoObrasciPrintsTheFlatRateMonthsOfAPeriod)
{
    display();
    testkit::DialogScript poruke;
    const testkit::PrintQueue &red = testkit::printQueue();
    const testkit::PrintQueue::Hold drzi(red);
    const Window glavni =
        obrasciGlavni("insert into developer.obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, obv_status)"
                      " values ('HR0000009696', 'HR0000009696', 'HZZO Područni ured Rijeka', 'IOS', '1');"
                      "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja,"
                      " osig_inoid) values ('9696200000001', 'Vesna', 'Mandić', '1950-02-02', 'HR-9696');"
                      "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig,"
                      " osiguranici_osig_lice, tra_osig_prijavadatum, tra_osig_pocosigdatum, osnovezdro_osn_id,"
                      " orgjedinice_orgjed_id, sysdatum, atribut1) values ('HR0000009696', '9696200000001',"
                      " '9696200000001', date '2026-03-15', date '2026-03-15', 'LH', '10101',"
                      " timestamp '2026-03-15 08:00:00', 'INO OSIGURANO LICE')");
    ASSERT_TRUE(glavni);

    obrasciStavka("InoObrasci2")->Click();
    TFRMObrasci *f = nullptr;
    ASSERT_TRUE(
        pumpUntil([&] { return (f = dynamic_cast<TFRMObrasci *>(GlavnaApForm->ActiveMDIChild())) != nullptr; }));
    const auto pisi = [](TWinControl *c, const std::string &tekst) {
        c->SetFocus();
        type(tekst);
    };
    f->RadioGroup1->SetItemIndex(0);  // "1 -  BH/HR12"
    pisi(f->DatumOd, "01012026");
    EXPECT_TRUE(pumpUntil([&] { return f->PocetakPerioda == EncodeDate(2026, 1, 1); }));
    pisi(f->DatumDo, "31122026");
    EXPECT_TRUE(pumpUntil([&] { return f->KrajPerioda == EncodeDate(2026, 12, 31); }));
    testkit::pump(300);
    screenshot("ino-obrasci", glavni);

    const Printout odstampano(red);
    ObrasciKoraci k;
    obrasciStampa(k, "ino-obrasci", odstampano);
    EXPECT_TRUE(k.izvrsi([&] {
        f->Button1->SetFocus();
        keys({"space"});  // "Štampa"
        pumpUntil([&] { return Screen->ActiveForm() == f; }, ObrasciPatience);
    }));
    const std::optional<std::string> tekst = odstampano.read("-layout");
    ASSERT_TRUE(tekst);
    for (const char *ocekivano :
         {"BH/HR 12", "HZZO Područni ured Rijeka", "Mandić", "Vesna", "HR-9696", "Ukupno mjeseci:"})
        EXPECT_NE(tekst->find(ocekivano), std::string::npos) << ocekivano << " in " << *tekst;
    f->Button2->Click();  // "Izlaz"
    testkit::pump();
    delete GlavnaApForm;
    GlavnaApForm = nullptr;
    testkit::pump();
    EXPECT_EQ(poruke.unexpected(), 0);
}
