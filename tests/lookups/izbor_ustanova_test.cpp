// The health-institution pick as an operator uses it: the list of the own unit and of one kind,
// the row it opens on, what OK and Cancel give back, the check box, the field filter narrowing
// at every keystroke, and the grid's keys.
#include "izbor.h"

#include "codelists/DMZdrUstanove.h"
#include "codelists/PregledZdrUstanova.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"

#include <functional>

namespace {

using izbor::prikazano;
using Strings = std::vector<std::string>;

// The result of one pick together with the four arguments as the call left them.
struct Rezultat {
    bool ok;
    String sifra, naziv, orgJedinica, vrsta;
};

// Runs korak on the institution pick while its window is open. sifra and vrsta go in as the code
// to open on and the kind to restrict to, and come back as results; naziv and orgJedinica start as
// markers that a refused or cancelled pick must leave alone.
Rezultat izaberi(const String &sifra, const String &vrsta, const std::function<void(TPregZdrUstForm *)> &korak)
{
    WhenModal<TPregZdrUstForm> when(korak);
    Rezultat r{false, sifra, "naziv", "org", vrsta};
    r.ok = ZdravstveneUstanoveIzbor(r.sifra, r.naziv, r.orgJedinica, r.vrsta);
    return r;
}

// What the pick shows at opening when no kind restricts it, in order of code. A closed
// institution, 0690201, is among them: it is listed but cannot be accepted.
const Strings mojaJedinica = {"0690201", "0690501", "0690502", "0691201"};

TEST_F(Izbor, InstitutionsOfTheOwnUnitAndOfOneKind)
{
    const struct {
        const char *vrsta;
        Strings codes;
    } cases[] = {
        {"", mojaJedinica},
        {"x", mojaJedinica},  // not a number: every kind
        {"12", {"0691201"}},  // the kind is restricted even when its code-list row is inactive
        {"5", {"0690501", "0690502"}},
        {"7", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vrsta);
        Strings shown;
        // Starts at -1 so that a step that never ran is noticed. For kind 7 the expected list is
        // empty, and an untouched shown would match it, but -1 differs from the expected count of
        // 0.
        int counted = -1;
        const Rezultat r = izaberi("", c.vrsta, [&](TPregZdrUstForm *dialog) {
            EXPECT_EQ(dialog->Caption(), String("Pregled zdravstvenih ustanova"));
            shown = prikazano(dialog, "ZDRU_ID");
            counted = izbor::brojac(dialog);
            dialog->btnCancel->Click();
        });
        EXPECT_EQ(shown, c.codes);
        EXPECT_EQ(counted, int(c.codes.size()));
        EXPECT_FALSE(r.ok);
        // Cancel gives the kind back as it was passed, even the "x" that is not a number.
        EXPECT_EQ(r.vrsta, String(c.vrsta));
        EXPECT_EQ(r.naziv, String("naziv"));
    }
}

TEST_F(Izbor, OkReturnsTheActiveInstitutionItOpenedOn)
{
    String opened;
    // "069050" begins both 0690501 and 0690502, and the pick opens on the first. Moving one row on
    // before OK shows that the current row is returned, not the one it opened on.
    Rezultat r = izaberi("069050", "", [&](TPregZdrUstForm *dialog) {
        opened = izbor::tekuci(dialog, "ZDRU_ID");
        dialog->Lista()->Next();
        dialog->btnOK->Click();
    });
    EXPECT_EQ(opened, String("0690501"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.sifra, String("0690502"));
    EXPECT_EQ(r.naziv, String("Apoteka D'Oro"));
    EXPECT_EQ(r.orgJedinica, String("10902"));
    EXPECT_EQ(r.vrsta, String("5"));

    // A double click accepts as well.
    r = izaberi("0691", "", [](TPregZdrUstForm *dialog) { dialog->DBGrid1->OnDblClick(dialog->DBGrid1); });
    // "0691" opens on 0691201, the last of the four rows, so the double click must have taken the
    // current row and not the first.
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.sifra, String("0691201"));

    // A closed institution is refused without a word, and the arguments stay.
    r = izaberi("0690201", "", [&](TPregZdrUstForm *dialog) {
        opened = izbor::tekuci(dialog, "ZDRU_ID");
        dialog->btnOK->Click();
    });
    // Shows that the pick did stand on the closed row, so the refusal comes from its status and
    // not from a code that was not found.
    EXPECT_EQ(opened, String("0690201"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.sifra, String("0690201"));
    EXPECT_EQ(r.naziv, String("naziv"));

    // Nothing to accept in an empty list.
    r = izaberi("", "7", [](TPregZdrUstForm *dialog) { dialog->btnOK->Click(); });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.sifra, String(""));
}

TEST_F(Izbor, CheckBoxShowsTheCantonOrEveryUnit)
{
    izaberi("", "", [](TPregZdrUstForm *dialog) {
        EXPECT_TRUE(dialog->CheckBox1->Checked());
        EXPECT_EQ(dialog->CheckBox1->Caption(), String("Samo za moj kanton/županiju"));
        testkit::click(dialog->CheckBox1);
        EXPECT_FALSE(dialog->CheckBox1->Checked());
        // Read from the table instead of written out, so the expectation follows the test data;
        // the ordering matches the order in which the list shows its codes.
        const Strings every = lookupdb::stupac("select zdru_id from developer.zdrustanove order by 1");
        EXPECT_EQ(prikazano(dialog, "ZDRU_ID"), every);
        EXPECT_EQ(izbor::brojac(dialog), int(every.size()));

        testkit::click(dialog->CheckBox1);
        // Wider than the opening list although the box is checked in both: 0650101 and 0670101
        // join the own unit's four. Two clicks therefore do not lead back to where the window
        // started.
        const Strings canton = {"0650101", "0670101", "0690201", "0690501", "0690502", "0691201"};
        EXPECT_EQ(prikazano(dialog, "ZDRU_ID"), canton);
        EXPECT_EQ(izbor::brojac(dialog), int(canton.size()));
        dialog->btnCancel->Click();
    });

    // The kind stays in force whatever the check box shows.
    izaberi("", "1", [](TPregZdrUstForm *dialog) {
        testkit::click(dialog->CheckBox1);
        // Checking the box again drops only 0230101, which lies outside the canton.
        EXPECT_EQ(prikazano(dialog, "ZDRU_ID"), (Strings{"0230101", "0650101", "0670101"}));
        testkit::click(dialog->CheckBox1);
        EXPECT_EQ(prikazano(dialog, "ZDRU_ID"), (Strings{"0650101", "0670101"}));
        EXPECT_EQ(izbor::brojac(dialog), 2);
        dialog->btnCancel->Click();
    });
}

TEST_F(Izbor, TypingNarrowsTheListAtEveryKeystroke)
{
    izaberi("", "", [](TPregZdrUstForm *dialog) {
        EXPECT_EQ(izbor::naslovi(dialog), (std::vector<String>{"Šifra ustanove", "Matični broj", "Org. jedinica",
                                                               "Naziv", "Vrsta ustanove", "Mjesto", "Status sloga"}));
        EXPECT_EQ(Screen->ActiveControl(), dialog->cmboPolje);
        TDataSet *list = dialog->Lista();
        izbor::izaberiPolje(dialog, "Naziv");
        // The box takes no more characters than the chosen field displays, so the limit depends on
        // the field selected just before.
        EXPECT_EQ(dialog->editVrijednost->MaxLength(), list->FieldByName("ZDRU_NAZIV")->DisplayWidth());
        EXPECT_FALSE(dialog->spbtnDatum->Visible());
        testkit::click(dialog->spbtnFilter);
        EXPECT_TRUE(dialog->spbtnFilter->Down());
        // Pressing the toggle does not move the focus, so the value box has to be focused
        // separately before keys are typed into it.
        EXPECT_EQ(Screen->ActiveControl(), dialog->cmboPolje);

        dialog->editVrijednost->SetFocus();
        // The keys add up, so each list belongs to the whole text typed so far: "ap" leaves two
        // rows, "apoteka d" only Apoteka D'Oro, and "apoteka d'x" none. The lower-case text
        // finding that name also shows that case is ignored.
        const struct {
            const char *key;
            Strings codes;
        } steps[] = {
            {"a", {"0690201", "0690501", "0690502", "0691201"}},
            {"p", {"0690501", "0690502"}},
            {"o", {"0690501", "0690502"}},
            {"t", {"0690501", "0690502"}},
            {"e", {"0690501", "0690502"}},
            {"k", {"0690501", "0690502"}},
            {"a", {"0690501", "0690502"}},
            {" ", {"0690501", "0690502"}},
            {"d", {"0690502"}},
            {"'", {"0690502"}},  // the quote is looked for, not a break in the condition
            {"x", {}},
        };
        std::string typed;
        for (const auto &s : steps) {
            testkit::typeText(s.key);
            typed += s.key;
            SCOPED_TRACE(typed);
            EXPECT_EQ(dialog->editVrijednost->Text(), String(typed.c_str()));
            EXPECT_EQ(prikazano(dialog, "ZDRU_ID"), s.codes);
        }

        // Another column: the text of a number begins with the value.
        izbor::izaberiPolje(dialog, "Vrsta ustanove");
        dialog->editVrijednost->SetText("1");
        // 0691201 is of kind 12, and "12" begins with "1". A comparison of numbers would find
        // nothing here, since the own unit has no institution of kind 1.
        EXPECT_EQ(prikazano(dialog, "ZDRU_ID"), (Strings{"0691201"}));
        dialog->editVrijednost->SetText("5'");
        EXPECT_TRUE(list->Filtered());
        // "5" alone would match 0690501 and 0690502, so the empty list shows that the quote counts
        // as part of the value. The filter stays on although it matches nothing.
        EXPECT_EQ(prikazano(dialog, "ZDRU_ID"), Strings{});

        // Releasing the toggle shows the whole list; the counter never followed the filter.
        testkit::click(dialog->spbtnFilter);
        EXPECT_FALSE(list->Filtered());
        EXPECT_EQ(prikazano(dialog, "ZDRU_ID"), mojaJedinica);
        EXPECT_EQ(izbor::brojac(dialog), 4);
        // The window is cancelled with the filter on, so the next opening has a filter to clear.
        testkit::click(dialog->spbtnFilter);
        EXPECT_TRUE(list->Filtered());
        dialog->btnCancel->Click();
    });
    // The next pick starts unfiltered.
    izaberi("", "", [](TPregZdrUstForm *dialog) {
        EXPECT_FALSE(dialog->Lista()->Filtered());
        EXPECT_EQ(prikazano(dialog, "ZDRU_ID"), mojaJedinica);
        dialog->btnCancel->Click();
    });
}

TEST_F(Izbor, InstitutionWindowLayoutAndKeys)
{
    // Opens on the second row of the list, so a grid that stepped or jumped back to the first
    // would be noticed below.
    izaberi("0690501", "", [](TPregZdrUstForm *dialog) {
        EXPECT_EQ(dialog->btnOK->Caption(), String("Prihvati"));
        EXPECT_EQ(dialog->btnCancel->Caption(), String("Poništi"));
        EXPECT_EQ(dialog->BrojSlogovaNaslov->Caption(), String("Broj slogova: "));
        EXPECT_EQ(dialog->spbtnFilter->Tag, 999);
        // The panel is centred; the whole-number division drops an odd pixel from the left margin.
        EXPECT_EQ(dialog->LeteciPanel->Left(), (dialog->OKCancelPanel->Width() - dialog->LeteciPanel->Width()) / 2);
        dialog->DBGrid1->SetFocus();
        testkit::pressKey(VK_TAB);
        // Tab leaves the grid for the check box instead of walking through its cells, and
        // Shift+Tab comes back the same way.
        EXPECT_EQ(Screen->ActiveControl(), dialog->CheckBox1);
        EXPECT_EQ(izbor::tekuci(dialog, "ZDRU_ID"), String("0690501"));  // the grid did not move
        testkit::pressKey(VK_TAB, {ssShift});
        EXPECT_EQ(Screen->ActiveControl(), dialog->DBGrid1);
        testkit::screenshot(dialog, "izbor_zdravstvene_ustanove");
        dialog->btnCancel->Click();
    });
}

}  // namespace
