// The key-change window as the schema owner uses it: choosing a table, the value boxes and when
// "Prihvati" may be pressed, the questions and reports of a change and a deletion, a failed
// change told and leaving nothing behind, and closing.
#include "kljucdb.h"

#include "../programdb/programdb.h"
#include "platform/core/text.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/PromjeneID.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

using dbtest::Rows;
using namespace kljucdb;

// Compared with the dialog's text character by character, so the double space and the line breaks
// belong to the expected value.
const char *const Upozorenje = "Ukoliko su podaci koje mijenjate ili brišete eksportovani\n"
                               "drugim  org.jedinicama ili importovani od njih tada će\n"
                               "ista promjena koju Vi radite morati biti izvršena i kod njih;\n\n"
                               "ukoliko to ne bude tako urađeno, pojaviće se dupli\n"
                               "podaci nakon sljedećeg prenosa podataka !";

// A test goes through otvori, izaberi and then promijeni or the deletion controls, queueing the
// dialog answers before the click that raises them. The list of dialogs grows over the whole test,
// so index 0 is the warning that izaberi accepts and later indexes count on from there.
class ProzorTest : public ::testing::Test {
protected:
    void SetUp() override { pocetak(); }
    void TearDown() override
    {
        // A test may end with the window open on any panel, so it is closed here through the table
        // panel's cancel button. The lookup comes first because forma still holds the old address
        // after a test has closed the window itself.
        if (NadjiFormu<TPromjIDForm>()) {
            forma->btnPonistiTabelu->Click();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TPromjIDForm>(), nullptr);
        EXPECT_EQ(dijalozi.unexpected(), 0);
    }

    // Opens the window as the main menu does, in mode "PROMJENA" or "BRISANJE".
    void otvori(const char *mod)
    {
        // Compared as String, since comparing the two char pointers would not compare their text.
        const bool promjena = String(mod) == String("PROMJENA");
        forma = Construct<TPromjIDForm>(Application);
        forma->Label1->SetCaption(promjena ? "Naziv kolone na osnovu koje se vrši promjena :"
                                           : "Naziv kolone na osnovu koje se vrši brisanje :");
        forma->ModPromjene = mod;
        // Choosing a table later adds its name to this caption, as in "Promjena vrijednosti ključa
        // u tabeli OBVEZNICI".
        forma->SetCaption(promjena ? "Promjena vrijednosti ključa u tabeli"
                                   : "Brisanje podataka vezanih na slog u tabeli");
        forma->Show();
        testkit::pump();
    }

    // Chooses the list's entry and accepts the warning about exported data.
    void izaberi(int stavka)
    {
        // Setting the index from code is not a click, so the list's handler is called by hand with
        // the list as its sender.
        forma->lboxNazivKolone->SetItemIndex(stavka);
        forma->lboxNazivKolone->OnClick(forma->lboxNazivKolone);
        // Queued before the click, because the warning is raised and answered while Click is still
        // running.
        dijalozi.answer(mrOk);
        forma->btnPrihvatiTabelu->Click();
        testkit::pump();
    }

    // The caller queues the answers first: mrYes and mrOk where a question and a report follow, a
    // single mrOk where the change is refused outright.
    void promijeni(const std::string &stara, const std::string &nova)
    {
        forma->editStaraVrijednost->SetText(String(stara));
        forma->editNovaVrijednost->SetText(String(nova));
        forma->btnPrihvatiPromjenu->Click();
    }

    // Needs at least one dialog to have been shown, as back() on an empty list is undefined.
    String zadnjaPoruka() const { return dijalozi.requests().back().text; }

    testkit::DialogScript dijalozi;
    // Null until otvori, and not owned by the fixture: the window is constructed with Application
    // as its owner.
    TPromjIDForm *forma = nullptr;
};

TEST_F(ProzorTest, ChangingAPayersNumberFromChoosingTheTableToTheReport)
{
    otvori("PROMJENA");
    EXPECT_TRUE(forma->pnlTabela->Visible());
    EXPECT_EQ(forma->lboxNazivKolone->Items()->Count(), 5);
    EXPECT_FALSE(forma->btnPrihvatiTabelu->Enabled());
    izaberi(0);
    ASSERT_EQ(dijalozi.requests().size(), 1u);
    EXPECT_EQ(zadnjaPoruka(), String(Upozorenje));
    EXPECT_EQ(dijalozi.requests()[0].type, mtWarning);
    EXPECT_TRUE(forma->pnlVrijednosti->Visible());
    EXPECT_FALSE(forma->pnlTabela->Visible());
    EXPECT_EQ(forma->Caption(), String("Promjena vrijednosti ključa u tabeli OBVEZNICI"));
    EXPECT_EQ(forma->lblTabelaPromjene->Caption(), String("OBVEZNICI PLAĆANJA DOPRINOSA-> MATIČNI BROJ"));
    EXPECT_EQ(forma->editStaraVrijednost->MaxLength(), 13);
    EXPECT_EQ(Screen->ActiveControl(), forma->editStaraVrijednost);

    // The button needs two filled boxes whose keys differ once trimmed: " 4200000000" and
    // "4200000000 " both become 4200000000 and leave it disabled.
    const struct {
        const char *stara, *nova;
        bool prihvati;
    } polja[] = {
        {"", "", false},
        {"4200000000001", "", false},
        {"4200000000001", "4200000000001", false},
        {" 4200000000", "4200000000 ", false},  // the same key once the blanks go
        {"4200000000001", "4200000000009", true},
    };
    for (const auto &p : polja) {
        forma->editStaraVrijednost->SetText(p.stara);
        forma->editNovaVrijednost->SetText(p.nova);
        EXPECT_EQ(forma->btnPrihvatiPromjenu->Enabled(), p.prihvati) << p.stara << " / " << p.nova;
    }

    dijalozi.answer(mrYes).answer(mrOk);
    promijeni(Obveznik, NoviObveznik);
    // The warning from izaberi, the question and the report.
    ASSERT_EQ(dijalozi.requests().size(), 3u);
    EXPECT_EQ(dijalozi.requests()[1].text, String("U bazi postoje podaci sa starom šifrom.\n"
                                                  "Nova šifra nije pronađena, prema tome promjena se može izvršiti.\n\n"
                                                  "  Jeste li sigurni da to želite ?"));
    EXPECT_EQ(zadnjaPoruka(), String("Promjena podataka je izvršena."));
    EXPECT_EQ(dijalozi.requests()[2].type, mtInformation);
    // Read on the superuser session, so the change was committed by the time the report was shown.
    EXPECT_EQ(vrijednost("select string_agg(obv_id, ' ' order by obv_id) from obveznici"),
              Obveznik2 + " " + NoviObveznik);
    // Success leads back to the choice of table with both boxes emptied, so the same window can
    // take the next change.
    EXPECT_TRUE(forma->pnlTabela->Visible());
    EXPECT_TRUE(forma->editStaraVrijednost->Text().IsEmpty());
    EXPECT_TRUE(forma->editNovaVrijednost->Text().IsEmpty());

    // the next table takes the place of the last one in the caption
    izaberi(1);
    EXPECT_EQ(forma->Caption(), String("Promjena vrijednosti ključa u tabeli OSIGURANICI"));

    // neither number in the table: nothing to change
    dijalozi.answer(mrOk);
    // Neither number has a row, so no question is asked and one mrOk is enough. The window stays
    // on the values panel, unlike after a completed change.
    promijeni("1111111111111", "2222222222222");
    EXPECT_EQ(zadnjaPoruka(),
              String("Promjena nije moguća, jer u bazi\nne postoje podaci niti za jednu od unesenih šifri."));
    EXPECT_TRUE(forma->pnlVrijednosti->Visible());
}

// A step that fails on the server (a trigger that refuses the sick leave's note here): the
// clerk is told, and nothing of the change is left: no row moved, no journal row, no log line.
TEST_F(ProzorTest, AFailedStepIsToldAndLeavesNothingChanged)
{
    // A row trigger fires only when a row is updated; the fixture's sick leave note for Osoba is
    // the row that sets it off.
    redovi(
        "create function kvar_u_testu() returns trigger language plpgsql as"
        " $$ begin raise exception 'kvar u testu'; end $$;"
        "create trigger kvar_u_testu before update on bolovanja_stavke for each row execute function kvar_u_testu()");
    otvori("PROMJENA");
    izaberi(1);
    dijalozi.answer(mrYes).answer(mrOk);
    promijeni(Osoba, NovaOsoba);
    // Dropped before the checks, because a failing ASSERT leaves the test at once and pocetak
    // clears rows, not triggers. The trigger goes first, since it depends on the function.
    redovi("drop trigger kvar_u_testu on bolovanja_stavke; drop function kvar_u_testu()");

    ASSERT_EQ(dijalozi.requests().size(), 3u);
    EXPECT_EQ(dijalozi.requests()[2].type, mtError);
    // Pos counts from 1 and gives 0 when nothing is found, so 1 here means the message begins with
    // this text, and the next check accepts the server's text anywhere in it.
    EXPECT_EQ(Pos("Promjena podataka nije izvršena.\n", zadnjaPoruka()), 1);
    EXPECT_NE(Pos("kvar u testu", zadnjaPoruka()), 0);
    // Osoba2 sorts before Osoba as text, 0203 before 1505; a moved key would have put NovaOsoba,
    // 0101, in front.
    EXPECT_EQ(redovi("select (select string_agg(osig_id, ' ' order by osig_id) from osiguranici),"
                     " (select osiguranici_osig_id from legitimacije), (select osiguranici_osig_id from bolovanja),"
                     " (select count(*) from osiguranici_promjene)"),
              (Rows{{Osoba2 + " " + Osoba, Osoba, Osoba, "0"}}));
    EXPECT_TRUE(log("PROMJENE_SIFRI.log").empty());
    EXPECT_TRUE(forma->pnlVrijednosti->Visible());
    EXPECT_TRUE(forma->editStaraVrijednost->Text().IsEmpty());
}

TEST_F(ProzorTest, DeletingAValueThatDoesNotExistIsRefusedAnExistingOneIsDeletedAfterTheQuestion)
{
    otvori("BRISANJE");
    izaberi(0);
    EXPECT_TRUE(forma->pnlBrisanje->Visible());
    EXPECT_EQ(forma->Caption(), String("Brisanje podataka vezanih na slog u tabeli OBVEZNICI"));
    EXPECT_EQ(forma->lblTabelaBrisanja->Caption(), String("OBVEZNICI PLAĆANJA DOPRINOSA-> MATIČNI BROJ"));
    EXPECT_EQ(Screen->ActiveControl(), forma->editPodatakZaBrisanje);
    EXPECT_FALSE(forma->btnPrihvatiBrisanje->Enabled());

    dijalozi.answer(mrOk);
    forma->editPodatakZaBrisanje->SetText("4200000000777");
    // Any text enables the button; whether the number exists is found out only after the press.
    EXPECT_TRUE(forma->btnPrihvatiBrisanje->Enabled());
    forma->btnPrihvatiBrisanje->Click();
    EXPECT_EQ(zadnjaPoruka(), String("Brisanje nije moguće, jer u bazi\nne postoje podaci sa unesenom šifrom."));
    EXPECT_EQ(vrijednost("select count(*) from obveznici"), "2");
    EXPECT_TRUE(forma->editPodatakZaBrisanje->Text().IsEmpty());
    EXPECT_TRUE(log("BRISANJE_SLOGOVA.log").empty());

    dijalozi.answer(mrYes).answer(mrOk);
    // The second payer has no referring rows. The first could not be deleted here, because the
    // note on its sick leave still refers to that sick leave.
    forma->editPodatakZaBrisanje->SetText(String(Obveznik2));
    forma->btnPrihvatiBrisanje->Click();
    // The warning, the refusal of the unknown number, the question and the report.
    ASSERT_EQ(dijalozi.requests().size(), 4u);
    EXPECT_EQ(dijalozi.requests()[2].text, String(" Brisanjem ovog podatke izgubićete i sve podatke u drugim tabelama\n"
                                                  "koji se referenciraju na slog sa unesenom šifrom.\n\n"
                                                  " Jeste li sigurni da to želite ?"));
    EXPECT_EQ(zadnjaPoruka(), String("Brisanje podataka je izvršeno."));
    EXPECT_EQ(vrijednost("select string_agg(obv_id, ' ') from obveznici"), Obveznik);
    EXPECT_TRUE(forma->pnlTabela->Visible());
}

TEST_F(ProzorTest, PonistiClosesAndFreesTheWindowWithItsTraceLines)
{
    otvori("PROMJENA");
    izaberi(2);
    EXPECT_EQ(forma->editStaraVrijednost->MaxLength(), 9);  // a doctor's code
    // Cancelling on the values panel closes the whole window instead of going back to the choice
    // of table, so TearDown finds nothing left to close.
    forma->btnPonistiPromjenu->Click();
    testkit::pump();
    EXPECT_EQ(NadjiFormu<TPromjIDForm>(), nullptr);
    // This local hides kljucdb::log: it holds the program's trace text, not the lines of a
    // key-change log.
    const std::string log = programdb::tekstLoga();
    EXPECT_NE(log.find("Unit: PromjeneID, Procedura: FormCreate, Podaci: Forma TPromjIDForm je kreirana."),
              std::string::npos);
    EXPECT_NE(log.find("Unit: PromjeneID, Procedura: FormClose, Podaci: Forma TPromjIDForm je zatvorena."),
              std::string::npos);
}

}  // namespace
