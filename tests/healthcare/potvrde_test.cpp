// "Izdata odobrenja" as a clerk works it: the fields each kind lets him fill, the change of kind,
// the checks in their order, the save with its key and stamps, a duplicate number, a move while
// editing, deletion that spares used approvals, the deleted list and restoring, and a new
// approval for a person from outside the window.
#include "potvrde.h"

#include "finance/DMFinansije.h"
#include "healthcare/Potvrde.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/EntryPoints.h"
#include "shell/FSDBNav.h"

#include <string>

namespace {

using namespace potvrde;
using prozor::klik;
using prozor::poruke;

class Potvrde : public PotvrdeTest {
protected:
    void TearDown() override
    {
        if (TIzdPotvrdeForm *f = NadjiFormu<TIzdPotvrdeForm>()) {
            if (potvrda()->Active() && potvrda()->State() != dsBrowse)
                potvrda()->Cancel();
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TIzdPotvrdeForm>(), nullptr) << "closing frees the window";
        PotvrdeTest::TearDown();
    }

    static TDataSet *potvrda() { return DMFinance->QueryPotvrde; }

    static TIzdPotvrdeForm *otvori()
    {
        auto *f = dynamic_cast<TIzdPotvrdeForm *>(EntryPoints::ShowForm("TIzdPotvrdeForm", true));
        testkit::pump();
        return f;
    }

    static void naPotvrdu(const char *broj) { ASSERT_TRUE(potvrda()->Locate("pot_broj", String(broj), {})); }

    // The kind as the drop-down gives it when the clerk chooses an entry.
    static void izaberiVrstu(TIzdPotvrdeForm *f, const char *vrsta)
    {
        f->DBLCBVrsta->OnSelect(f->DBLCBVrsta);
        potvrda()->FieldByName("vrstepot_potv_id")->SetAsString(vrsta);
    }

    // A new approval of the kind for Ana, numbered, which every check lets through.
    static void nova(TIzdPotvrdeForm *f, const char *broj, const char *vrsta)
    {
        klik(f->DBNavigator1, nbInsert);
        ASSERT_EQ(potvrda()->State(), dsInsert);
        f->DBEBrPotvrde->SetText(broj);
        potvrda()->FieldByName("vrstepot_potv_id")->SetAsString(vrsta);
        f->DBEOsigid->SetText(Ana);
    }
};

// While the row is edited each kind opens its fields, read-only ones leave the tab order and
// their picks rest; while browsing none of the three may be filled.
TEST_F(Potvrde, TheKindDecidesWhichFieldsMayBeFilled)
{
    TIzdPotvrdeForm *f = otvori();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->DBNavigator1->VisibleButtons().Contains(nbDelete));
    EXPECT_TRUE(f->DBNavigator1->VisibleButtons().Contains(nbInsert));
    EXPECT_FALSE(f->BtnVrati->Visible());
    klik(f->DBNavigator1, nbInsert);
    ASSERT_EQ(potvrda()->State(), dsInsert);
    EXPECT_EQ(f->DBEDrzava->Text(), String("070"));
    EXPECT_EQ(f->ENazivDrzave->Text(), String("Bosna i Hercegovina"));
    EXPECT_EQ(potvrda()->FieldByName("ATRIBUT3")->AsString(), String("NE"));
    EXPECT_EQ(potvrda()->FieldByName("pot_status")->AsInteger(), 1);

    const struct {
        const char *vrsta;
        bool ustanova, drzavaUpisom, drzavaIzborom, pomagalo;
    } slucajevi[] = {
        {"AA", true, true, true, false},   {"AB", true, false, true, false}, {"AC", false, false, false, true},
        {"AD", true, false, false, false}, {"AJ", true, true, true, false},  {"AK", true, false, false, true},
        {"", false, false, false, false},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.vrsta);
        potvrda()->FieldByName("vrstepot_potv_id")->SetAsString(s.vrsta);
        EXPECT_EQ(f->DBEUstanova->ReadOnly(), !s.ustanova);
        EXPECT_EQ(f->DBEUstanova->TabStop(), s.ustanova);
        EXPECT_EQ(f->SpdBtnUstanova->Enabled(), s.ustanova);
        EXPECT_EQ(f->DBEDrzava->ReadOnly(), !s.drzavaUpisom);
        EXPECT_EQ(f->SpdBtnDrzava->Enabled(), s.drzavaIzborom);
        EXPECT_EQ(f->DBEPomagalo->ReadOnly(), !s.pomagalo);
        EXPECT_EQ(f->SpdBtnPomagalo->Enabled(), s.pomagalo);
    }
    potvrda()->FieldByName("vrstepot_potv_id")->SetAsString("AB");
    testkit::screenshot(f, "izdata-odobrenja-unos");
    klik(f->DBNavigator1, nbCancel);
    naPotvrdu("T-AA-1");
    EXPECT_TRUE(f->DBEUstanova->ReadOnly());
    EXPECT_TRUE(f->DBEDrzava->ReadOnly());
    EXPECT_FALSE(f->SpdBtnDrzava->Enabled());
    EXPECT_TRUE(f->DBEPomagalo->ReadOnly());
}

// Choosing a kind, the same one again too, clears the aid and the institution and brings the
// country back home.
TEST_F(Potvrde, ChangingTheKindClearsAidAndInstitution)
{
    TIzdPotvrdeForm *f = otvori();
    naPotvrdu("T-AC-1");
    EXPECT_EQ(f->ENazivPomagala->Text(), String("Ortopedske cipele"));
    EXPECT_EQ(f->ENazivUstanove->Text(), String("Apoteka Novi Grad"));
    klik(f->DBNavigator1, nbEdit);
    potvrda()->FieldByName("drzave_drz_id")->SetAsString("023");
    izaberiVrstu(f, "AD");
    EXPECT_TRUE(potvrda()->FieldByName("ORTPOMAGALA_POM_ID")->IsNull());
    EXPECT_TRUE(potvrda()->FieldByName("ZDRUSTANOVE_ZDRU_ID")->IsNull());
    EXPECT_EQ(potvrda()->FieldByName("drzave_drz_id")->AsString(), String("070"));
    EXPECT_EQ(f->ENazivPomagala->Text(), String());
    EXPECT_FALSE(f->DBEUstanova->ReadOnly());
}

// The checks in their order, each naming its field; AK needs no aid. The save takes the key
// from the sequence and the stamps from the data set, and leaves the row saved and shown.
TEST_F(Potvrde, TheChecksRefuseInTheirOrderAndASavedApprovalIsStamped)
{
    TIzdPotvrdeForm *f = otvori();
    const String nedostaje = " Polje %s mora imati vrijednost!";
    const String pogresno = "Pogresno unesena vrijednost u polju %s!";
    const struct {
        const char *slucaj;
        std::function<void(TIzdPotvrdeForm *)> unos;
        String poruka;
    } slucajevi[] = {
        {"no number", [](TIzdPotvrdeForm *g) { g->DBEBrPotvrde->SetText(""); }, Format(nedostaje, {"BROJ POTVRDE"})},
        {"no kind", [](TIzdPotvrdeForm *) { potvrda()->FieldByName("vrstepot_potv_id")->Clear(); },
         Format(nedostaje, {"VRSTA POTVRDE"})},
        {"no JMBG", [](TIzdPotvrdeForm *g) { g->DBEOsigid->SetText(""); }, Format(nedostaje, {"JMBG"})},
        {"unknown commission", [](TIzdPotvrdeForm *g) { g->DBELijTim->SetText("9999999"); },
         Format(pogresno, {"ŠIFRA LJEKARSKE KOMISIJE"})},
        {"retired doctor", [](TIzdPotvrdeForm *g) { g->DBELjekar->SetText("069051002"); },
         Format(pogresno, {"ŠIFRA LJEKARA"})},
        {"unknown person", [](TIzdPotvrdeForm *g) { g->DBEOsigid->SetText("7100000000099"); },
         Format(pogresno, {"JMBG"})},
        {"AC without an aid", [](TIzdPotvrdeForm *) { potvrda()->FieldByName("vrstepot_potv_id")->SetAsString("AC"); },
         Format(pogresno, {"POMAGALO"})},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        nova(f, "T-NOVA", "AK");
        s.unos(f);
        EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbPost); }), std::vector<String>{s.poruka});
        EXPECT_EQ(potvrda()->State(), dsInsert);
        klik(f->DBNavigator1, nbCancel);
    }
    EXPECT_EQ(kolona("T-NOVA", "count(*)"), "0");

    nova(f, "T-NOVA", "AK");
    f->DBELijTim->SetText(Komisija);
    EXPECT_EQ(f->ENazivLijTim->Text(), String("Prvostepena ljekarska komisija"));
    f->DBELjekar->SetText("069051001");
    EXPECT_EQ(f->EImeLjekara->Text(), String("Hadžić Amra"));
    EXPECT_EQ(f->EUstLjekara->Text(), String("0690501"));
    EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbPost); }), std::vector<String>{});
    EXPECT_EQ(potvrda()->State(), dsBrowse);
    EXPECT_EQ(potvrda()->FieldByName("pot_broj")->AsString(), String("T-NOVA"));
    EXPECT_EQ(kolona("T-NOVA", "vrstepot_potv_id || korisnik || pot_status || drzave_drz_id || atribut3"),
              "AKOPERATER1070NE");
    EXPECT_EQ(kolona("T-NOVA", "pot_id"), zdrdb::vrijednost("select last_value from developer.s_potvrde"));
}

// A number another approval has is refused by the database and told; the row stays entered.
TEST_F(Potvrde, ADuplicateNumberIsToldAndTheRowStaysEntered)
{
    TIzdPotvrdeForm *f = otvori();
    nova(f, "T-AB-1", "AB");
    EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbPost); }),
              std::vector<String>{"Dupli ključ kod unosa odobrenja !! "});
    EXPECT_EQ(potvrda()->State(), dsInsert);
    EXPECT_EQ(kolona("T-AB-1", "count(*)"), "1");
}

// Any other refusal of the server is shown and logged; the row stays entered as typed.
TEST_F(Potvrde, AnotherRefusalOfTheServerIsShownAndTheRowKeptAsTyped)
{
    TIzdPotvrdeForm *f = otvori();
    nova(f, "T-ODBIJENA", "AB");
    prozor::odbijeno("developer.potvrde", [f] { klik(f->DBNavigator1, nbPost); });
    EXPECT_EQ(potvrda()->State(), dsInsert);
    EXPECT_EQ(f->DBEBrPotvrde->Text(), "T-ODBIJENA");
    EXPECT_EQ(kolona("T-ODBIJENA", "count(*)"), "0");
}

// Next while editing saves the row and stays on it; the second press moves.
TEST_F(Potvrde, NextWhileEditingSavesAndStays)
{
    TIzdPotvrdeForm *f = otvori();
    naPotvrdu("T-AB-1");
    klik(f->DBNavigator1, nbEdit);
    f->DBENapomena->SetText("Kontrola za 6 mjeseci");
    klik(f->DBNavigator1, nbNext);
    EXPECT_EQ(potvrda()->State(), dsBrowse);
    EXPECT_EQ(potvrda()->FieldByName("pot_broj")->AsString(), String("T-AB-1"));
    EXPECT_EQ(kolona("T-AB-1", "atribut4"), "Kontrola za 6 mjeseci");
    klik(f->DBNavigator1, nbNext);
    EXPECT_NE(potvrda()->FieldByName("pot_broj")->AsString(), String("T-AB-1"));
}

// An approval whose number a cancelled referral carries stays; another one, once confirmed,
// leaves the active list. The deleted list refuses new, changed and deleted rows, and restoring
// brings the approval back.
TEST_F(Potvrde, DeletionSparesUsedApprovalsAndRestoringBringsThemBack)
{
    TIzdPotvrdeForm *f = otvori();
    naPotvrdu("A-STORNO");
    EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbDelete); }),
              std::vector<String>{"Ne možete obrisati izabrano odobrenje jer je \r\nisto već upotrijebljeno!"});
    EXPECT_EQ(kolona("A-STORNO", "pot_status"), "1");

    naPotvrdu("T-AA-1");
    for (const int odgovor : {mrNo, mrYes}) {
        testkit::DialogScript pitanje;
        pitanje.answer(odgovor);
        klik(f->DBNavigator1, nbDelete);
        ASSERT_EQ(pitanje.requests().size(), 1u);
        EXPECT_EQ(pitanje.requests()[0].text, String("Jeste li sigurni da želite obrisati slog?"));
        if (odgovor == mrNo) {
            EXPECT_EQ(kolona("T-AA-1", "pot_status"), "1");
        }
    }
    EXPECT_EQ(kolona("T-AA-1", "pot_status || korisnik"), "0OPERATER");
    EXPECT_FALSE(potvrda()->Locate("pot_broj", String("T-AA-1"), {}));

    f->RBObrisani->SetChecked(true);
    EXPECT_TRUE(f->BtnVrati->Visible());
    ASSERT_TRUE(potvrda()->Locate("pot_broj", String("T-AA-1"), {}));
    for (TNavigateBtn b : {nbInsert, nbEdit, nbDelete}) {
        klik(f->DBNavigator1, b);
        EXPECT_EQ(potvrda()->State(), dsBrowse);
    }
    EXPECT_EQ(kolona("T-AA-1", "pot_status"), "0");
    testkit::screenshot(f, "izdata-odobrenja-obrisana");
    f->BtnVrati->Click();
    EXPECT_EQ(kolona("T-AA-1", "pot_status"), "1");
    EXPECT_EQ(kolona("T-AB-OBR", "pot_status"), "0") << "only the approval chosen";
    EXPECT_FALSE(potvrda()->Locate("pot_broj", String("T-AA-1"), {}));
    f->RBAktivni->SetChecked(true);
    EXPECT_FALSE(f->BtnVrati->Visible());
    EXPECT_TRUE(potvrda()->Locate("pot_broj", String("T-AA-1"), {}));
}

// The insured person's card issues an approval through the shell: the window with a new row
// for the person, named.
TEST_F(Potvrde, ANewApprovalForAPersonFromOutside)
{
    EntryPoints::IzdajNovuPotvrdu(Edin);
    testkit::pump();
    TIzdPotvrdeForm *f = NadjiFormu<TIzdPotvrdeForm>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(potvrda()->State(), dsInsert);
    EXPECT_EQ(f->DBEOsigid->Text(), String(Edin));
    EXPECT_EQ(f->EImeOsig->Text(), String("Pomagalić  Edin"));
}

}  // namespace
