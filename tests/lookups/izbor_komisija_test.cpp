// The doctors' commission pick: the commissions of exactly the own unit at opening against a
// counter of every commission, the check box that makes list and counter agree, what OK gives
// back, the trace lines and the focus colours of its boxes.
#include "izbor.h"

#include "codelists/DMLijecnici.h"
#include "codelists/PregledLijecTimova.h"
#include "codelists/PregledZdrUstanova.h"
#include "dataaccess/OciQuery.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <functional>

namespace {

using izbor::prikazano;
using Strings = std::vector<std::string>;

struct IzborKomisije {
    bool ok;
    String sifra, orgJedinica = "org", opis = "opis";
    int vrsta = -1;
};

IzborKomisije izaberi(const String &sifra, const std::function<void(TLijeTimForm *)> &korak)
{
    WhenModal<TLijeTimForm> when(korak);
    IzborKomisije r{false, sifra};
    r.ok = LjekarskeKomisijeIzbor(r.sifra, r.orgJedinica, r.opis, r.vrsta);
    return r;
}

TEST_F(Izbor, CommissionsOfTheOwnUnitAndTheCheckBox)
{
    const Strings own = {"1090201", "1090202"};  // the closed one too
    const Strings canton = {"1090001", "1090201", "1090202"};
    const Strings every = {"1030001", "1090001", "1090201", "1090202"};
    izaberi("", [&](TLijeTimForm *dialog) {
        EXPECT_EQ(dialog->Caption(), String("Pregled ljekarskih komisija"));
        EXPECT_EQ(izbor::naslovi(dialog),
                  (std::vector<String>{"Šifra", "Org.jedinica", "Opis", "Vrsta komisije", "Status sloga"}));
        // At opening the counter counts every commission.
        EXPECT_EQ(prikazano(dialog, "LTIM_ID"), own);
        EXPECT_EQ(izbor::brojac(dialog), 4);

        testkit::click(dialog->CheckBox1);
        EXPECT_EQ(prikazano(dialog, "LTIM_ID"), every);
        EXPECT_EQ(izbor::brojac(dialog), 4);
        testkit::click(dialog->CheckBox1);
        EXPECT_EQ(prikazano(dialog, "LTIM_ID"), canton);
        EXPECT_EQ(izbor::brojac(dialog), 3);

        // The field filter narrows within the check box's choice.
        izbor::izaberiPolje(dialog, "Opis");
        testkit::click(dialog->spbtnFilter);
        dialog->editVrijednost->SetText("novi grad");
        EXPECT_EQ(prikazano(dialog, "LTIM_ID"), own);
        dialog->btnCancel->Click();
    });
    // The next opening counts every commission again and shows the own unit's.
    izaberi("", [&](TLijeTimForm *dialog) {
        EXPECT_EQ(prikazano(dialog, "LTIM_ID"), own);
        EXPECT_EQ(izbor::brojac(dialog), 4);
        dialog->btnCancel->Click();
    });
}

TEST_F(Izbor, OkReturnsTheCommissionWhateverItsStatus)
{
    IzborKomisije r = izaberi("1090202", [](TLijeTimForm *dialog) { dialog->btnOK->Click(); });
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.sifra, String("1090202"));
    EXPECT_EQ(r.orgJedinica, String("10902"));
    EXPECT_EQ(r.opis, String("Drugostepena komisija Novi Grad"));
    EXPECT_EQ(r.vrsta, 2);

    r = izaberi("109020", [](TLijeTimForm *dialog) { dialog->btnCancel->Click(); });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.opis, String("opis"));
    EXPECT_EQ(r.vrsta, -1);

    // A unit without commissions: OK has nothing to return.
    const String own = SifraOrgJedinice;
    SifraOrgJedinice = "10101";
    r = izaberi("", [](TLijeTimForm *dialog) {
        EXPECT_TRUE(dialog->Lista()->IsEmpty());
        dialog->btnOK->Click();
    });
    SifraOrgJedinice = own;
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.sifra, String(""));
    EXPECT_EQ(r.vrsta, -1);
}

TEST_F(Izbor, CommissionWindowLogsAndKeepsTabInItsGrid)
{
    izaberi("1090201", [](TLijeTimForm *dialog) {
        dialog->DBGrid1->SetFocus();
        testkit::pressKey(VK_TAB);
        EXPECT_EQ(Screen->ActiveControl(), dialog->DBGrid1);
        testkit::screenshot(dialog, "izbor_ljekarske_komisije");
        dialog->btnCancel->Click();
    });
    const std::string log = lookupdb::tekstLoga();
    EXPECT_NE(log.find("PregledLijecTimova, Procedura: FormCreate"), std::string::npos);
    EXPECT_NE(log.find("Forma TLijeTimForm je kreirana."), std::string::npos);
    EXPECT_NE(log.find("Forma TLijeTimForm je zatvorena."), std::string::npos);
}

// A focused box with a Tag below 90 is highlighted: read-only boxes in the read-only colours,
// except in the commission window, which gives every box the colours for typing.
TEST_F(Izbor, FocusColoursOfTheValueBox)
{
    const auto boje = [](TPregledZaIzborForm *dialog, bool readOnly) {
        dialog->editVrijednost->SetReadOnly(readOnly);
        dialog->cmboPolje->SetFocus();
        dialog->editVrijednost->SetFocus();
        return std::pair{dialog->editVrijednost->Color(), dialog->editVrijednost->Font()->Color()};
    };
    izaberi("", [&](TLijeTimForm *dialog) {
        EXPECT_EQ(boje(dialog, false), std::pair(BojaAktivnogPolja, BojaSlovaAktivnogPolja));
        EXPECT_EQ(boje(dialog, true), std::pair(BojaAktivnogPolja, BojaSlovaAktivnogPolja));
        dialog->btnCancel->Click();
    });
    WhenModal<TPregZdrUstForm> when([&](TPregZdrUstForm *dialog) {
        EXPECT_EQ(boje(dialog, false), std::pair(BojaAktivnogPolja, BojaSlovaAktivnogPolja));
        EXPECT_EQ(boje(dialog, true), std::pair(BojaPoljaSamoZaCitanje, BojaSlovaPoljaSamoZaCitanje));
        dialog->cmboPolje->SetFocus();
        EXPECT_NE(dialog->editVrijednost->Color(), BojaPoljaSamoZaCitanje);  // its own colour back
        dialog->btnCancel->Click();
    });
    String sifra, naziv, org, vrsta;
    EXPECT_FALSE(ZdravstveneUstanoveIzbor(sifra, naziv, org, vrsta));
    EXPECT_FALSE(static_cast<bool>(Screen->OnActiveControlChange));  // closing removed the hook
}

}  // namespace
