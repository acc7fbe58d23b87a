// The doctor pick: the active doctors of every institution or of one, the inactive ones behind
// the check box, what OK gives back, and the department's name in the operator's language.
#include "izbor.h"

#include "codelists/PregledLijecnika.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <functional>

namespace {

using izbor::prikazano;
using Strings = std::vector<std::string>;

// What one pick left in the caller's variables. The texts and the -1 are markers that show whether
// the pick wrote to an argument; odjel cannot start at 0, because 0 is what a doctor without a
// department gives.
struct IzborLijecnika {
    bool ok;
    String sifra, jmbg = "jmbg", ime = "ime", opis = "opis", zanimanje = "zan";
    int odjel = -1;
};

// Runs korak on the pick's window and returns the outcome. The WhenModal must exist before
// LijecniciIzbor is called, since the window is open only during that call. sifra is both the code
// to open on and, after OK, the code chosen.
IzborLijecnika izaberi(const String &sifra, const String &ustanova,
                       const std::function<void(TPregLijecnikaForm *)> &korak)
{
    WhenModal<TPregLijecnikaForm> when(korak);
    IzborLijecnika r{false, sifra};
    r.ok = LijecniciIzbor(r.sifra, r.jmbg, r.ime, ustanova, r.opis, r.zanimanje, r.odjel);
    return r;
}

TEST_F(Izbor, ActiveDoctorsOfEveryInstitutionOrOfOne)
{
    // The two lists share no code, because clearing the box swaps the rows instead of adding to
    // them: for 0650101 the list goes from 065010101 to 065010102. The last institution has no
    // doctors in either state, so its counter must show 0 both times.
    const struct {
        const char *ustanova;
        Strings active, inactive;
    } cases[] = {
        {"", {"023010101", "065010101", "069120101"}, {"065010102"}},
        {"0650101", {"065010101"}, {"065010102"}},
        {"0690501", {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ustanova);
        izaberi("", c.ustanova, [&](TPregLijecnikaForm *dialog) {
            EXPECT_EQ(dialog->Caption(), String("Pregled lijecnika"));
            EXPECT_EQ(prikazano(dialog, "LIJEC_ID"), c.active);
            EXPECT_EQ(izbor::brojac(dialog), int(c.active.size()));
            // cleared: the inactive doctors, of the same institutions
            testkit::click(dialog->CheckBox1);
            EXPECT_EQ(prikazano(dialog, "LIJEC_ID"), c.inactive);
            EXPECT_EQ(izbor::brojac(dialog), int(c.inactive.size()));
            testkit::click(dialog->CheckBox1);
            EXPECT_EQ(prikazano(dialog, "LIJEC_ID"), c.active);
            dialog->btnCancel->Click();
        });
    }
}

TEST_F(Izbor, OkReturnsAnActiveDoctorOnly)
{
    // A partial code is enough to open on a row: "065010" leads to 065010101, although 023010101
    // comes first in the list. OK then replaces the partial code with the full one.
    IzborLijecnika r = izaberi("065010", "", [](TPregLijecnikaForm *dialog) { dialog->btnOK->Click(); });
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.sifra, String("065010101"));
    EXPECT_EQ(r.jmbg, String("1203975175001"));
    EXPECT_EQ(r.ime, String("Hadžić Amra"));
    EXPECT_EQ(r.opis, String("Porodični ljekar"));
    EXPECT_EQ(r.zanimanje, String("2221"));
    EXPECT_EQ(r.odjel, 2);

    // A doctor with no department and no description.
    r = izaberi("069", "", [](TPregLijecnikaForm *dialog) { dialog->btnOK->Click(); });
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.ime, String("O'Brien Ivan"));
    EXPECT_EQ(r.odjel, 0);
    EXPECT_EQ(r.opis, String(""));

    // An inactive doctor shown behind the check box is refused; the arguments stay.
    r = izaberi("065010102", "0650101", [](TPregLijecnikaForm *dialog) {
        testkit::click(dialog->CheckBox1);
        dialog->Lista()->Locate("LIJEC_ID", "065010102", {});
        dialog->btnOK->Click();
    });
    // The markers still standing prove that the refusal wrote nothing, not even the fields read
    // before the status.
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.jmbg, String("jmbg"));
    EXPECT_EQ(r.odjel, -1);
}

TEST_F(Izbor, DepartmentInTheOperatorsLanguageAndTheFilter)
{
    // The language is a global that later tests also see, so it is put back after the loop. A
    // failed EXPECT does not leave the test, so the restore is still reached.
    const int language = JezikKorisnika;
    for (const auto &[jezik, naziv] : {std::pair{1, "Hirurgija"}, std::pair{2, "Kirurgija"}}) {
        JezikKorisnika = jezik;
        izaberi("065010101", "", [naziv = naziv](TPregLijecnikaForm *dialog) {
            EXPECT_EQ(izbor::tekuci(dialog, "ODJ_NAZIV"), String(naziv));
            dialog->btnCancel->Click();
        });
    }
    JezikKorisnika = language;

    izaberi("", "", [](TPregLijecnikaForm *dialog) {
        EXPECT_EQ(izbor::naslovi(dialog),
                  (std::vector<String>{"Šifra", "Org.jedinica", "JMBG", "Ime i prezime", "Šifra zanimanja",
                                       "Šifra zdr.ust.", "Šifra odjela", "Status sloga"}));
        EXPECT_EQ(dialog->BrojSlogovaNaslov->Caption(), String("Broj slogova:"));
        izbor::izaberiPolje(dialog, "Ime i prezime");
        testkit::click(dialog->spbtnFilter);
        // Finds O'Brien, so case is ignored and the quote is matched as a character.
        dialog->editVrijednost->SetText("o'b");
        EXPECT_EQ(prikazano(dialog, "LIJEC_ID"), (Strings{"069120101"}));
        izbor::izaberiPolje(dialog, "Org.jedinica");
        // The new field's condition replaces the one on the name: 065010101 is Hadžić, whom "o'b"
        // had excluded, and she is back in the list.
        dialog->editVrijednost->SetText("109");
        EXPECT_EQ(prikazano(dialog, "LIJEC_ID"), (Strings{"065010101", "069120101"}));
        testkit::screenshot(dialog, "izbor_lijecnika");
        dialog->btnCancel->Click();
    });
}

}  // namespace
