// The approval pick and "Pregled potvrda" as the item windows and a clerk use them: empty until
// a field is chosen or a person searched, the approvals of one kind (and person) narrowed by the
// field filter, every kind of the person searched, nothing picked without a row, and deleted
// approvals never shown.
#include "potvrde.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "healthcare/PotvrdePregled.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/EntryPoints.h"

#include <set>
#include <string>

namespace {

using namespace potvrde;
using Brojevi = std::set<std::string>;

Brojevi brojeviPotvrda(TDataSet *lista)
{
    Brojevi b;
    if (!lista || !lista->Active())
        return b;
    for (lista->First(); !lista->Eof(); lista->Next())
        b.insert(lista->FieldByName("pot_broj")->AsString().toUtf8());
    return b;
}

void poljePregleda(TPregledSFilteromForm *f, const char *naslov)
{
    f->Filter().cmboPolje->SetItemIndex(f->Filter().cmboPolje->Items()->IndexOf(naslov));
    f->Filter().cmboPolje->OnChange(f->Filter().cmboPolje);
}

void filtrirajPregled(TPregledSFilteromForm *f, const char *vrijednost)
{
    f->Filter().spbtnFilter->SetDown(true);
    f->Filter().spbtnFilter->OnClick(f->Filter().spbtnFilter);
    f->Filter().editVrijednost->SetText(vrijednost);
}

struct Izbor {
    double kljuc = -1;
    String broj = "staro", lijtim = "staro", ustanova = "staro", drzava = "staro", bolest = "staro";
    String osiguranik;
    TDateTime datum = EncodeDate(1999, 1, 1);

    bool izaberi(const String &vrsta)
    {
        return EntryPoints::PotvrdaIzbor(vrsta, kljuc, broj, lijtim, ustanova, drzava, osiguranik, bolest, datum);
    }
};

class PregledPotvrda : public PotvrdeTest {};

// "Prihvati" on the empty list, also after "Traži" with nothing typed, picks nothing: the caller
// keeps its values rather than storing an approval never chosen.
TEST_F(PregledPotvrda, ThePickOpensEmptyAndPicksNothingWithoutARow)
{
    Izbor izbor;
    izbor.osiguranik = Ana;
    WhenModal<TPotvrdePregledForm> korak([](TPotvrdePregledForm *d) {
        EXPECT_EQ(d->Caption(), String("Pregled Izdatih potvrda"));
        EXPECT_EQ(d->ActiveControl(), d->EditJMBG);
        EXPECT_FALSE(d->Panel1->Visible()) << "the pick offers Prihvati and Poništi";
        EXPECT_EQ(d->Prikazano(), d->OCIQuery1);
        EXPECT_TRUE(brojeviPotvrda(d->Prikazano()).empty());
        d->BtnTrazi->Click();
        EXPECT_EQ(d->Prikazano(), d->OCIQuery1);
        EXPECT_TRUE(brojeviPotvrda(d->Prikazano()).empty());
        testkit::screenshot(d, "pregled-potvrda-izbor");
        d->btnOK->Click();
    });
    EXPECT_FALSE(izbor.izaberi(""));
    EXPECT_EQ(izbor.broj, String("staro"));
    EXPECT_EQ(izbor.kljuc, -1);
    EXPECT_EQ(izbor.osiguranik, String(Ana));
    EXPECT_EQ(NadjiFormu<TPotvrdePregledForm>(), nullptr) << "the pick frees its window";
}

// A pick for AB shows the active AB approvals once a field is chosen, and the filter narrows
// them; "Traži" then lists every active approval of the person, of any kind, and "Prihvati"
// returns the chosen one whole.
TEST_F(PregledPotvrda, AKindListsItsApprovalsAndTheSearchEveryKindOfThePerson)
{
    Izbor izbor;
    WhenModal<TPotvrdePregledForm> korak([](TPotvrdePregledForm *d) {
        poljePregleda(d, "Broj potvrde");
        EXPECT_EQ(d->Prikazano(), d->QueryPregled);
        EXPECT_EQ(brojeviPotvrda(d->Prikazano()), (Brojevi{"T-AB-1", "A-STORNO"}));
        filtrirajPregled(d, "t-");
        EXPECT_EQ(brojeviPotvrda(d->Prikazano()), (Brojevi{"T-AB-1"})) << "the filter narrows the kind's list";
        EXPECT_EQ(d->stBrojslogova->Caption(), String("1"));

        d->EditJMBG->SetText(Ana);
        d->BtnTrazi->Click();
        EXPECT_EQ(brojeviPotvrda(d->Prikazano()), (Brojevi{"T-AB-1", "T-AA-1", "T-AC-2"}));
        EXPECT_EQ(d->stBrojslogova->Caption(), String("3"));
        d->Prikazano()->Locate("pot_broj", String("T-AB-1"), {});
        d->btnOK->Click();
    });
    ASSERT_TRUE(izbor.izaberi("AB"));
    EXPECT_EQ(izbor.kljuc, 97001);
    EXPECT_EQ(izbor.broj, String("T-AB-1"));
    EXPECT_EQ(izbor.lijtim, String(Komisija));
    EXPECT_EQ(izbor.ustanova, String("0690501"));
    EXPECT_EQ(izbor.drzava, String("070"));
    EXPECT_EQ(izbor.osiguranik, String(Ana));
    EXPECT_EQ(izbor.bolest, String());
    EXPECT_EQ(izbor.datum, EncodeDate(2004, 3, 1));
}

// The person given with a kind narrows the kind's list; "Poništi" leaves every value.
TEST_F(PregledPotvrda, AKindAndAPersonNarrowTheListAndCancelLeavesTheValues)
{
    Izbor izbor;
    izbor.osiguranik = Edin;
    WhenModal<TPotvrdePregledForm> korak([](TPotvrdePregledForm *d) {
        poljePregleda(d, "Vrsta potvrde");
        EXPECT_EQ(brojeviPotvrda(d->Prikazano()), (Brojevi{"T-AC-1"}));
        d->btnCancel->Click();
    });
    EXPECT_FALSE(izbor.izaberi("AC"));
    EXPECT_EQ(izbor.broj, String("staro"));
    EXPECT_EQ(izbor.osiguranik, String(Edin));
    EXPECT_EQ(izbor.datum, EncodeDate(1999, 1, 1));
}

// From the menu: a child window with "Izlaz" over every active approval; closing frees it.
TEST_F(PregledPotvrda, TheMenuWindowListsEveryActiveApprovalAndClosingFreesIt)
{
    auto *f = dynamic_cast<TPotvrdePregled1Form *>(EntryPoints::ShowForm("TPotvrdePregled1Form", true));
    ASSERT_NE(f, nullptr);
    testkit::pump();
    EXPECT_EQ(f->FormStyle(), fsMDIChild);
    EXPECT_TRUE(f->Panel1->Visible()) << "Izlaz covers Prihvati";
    EXPECT_TRUE(brojeviPotvrda(f->Prikazano()).empty());
    poljePregleda(f, "Osiguranik");
    EXPECT_EQ(f->Prikazano(), DMFinance->QueryPregledPotvrde);
    EXPECT_EQ(brojeviPotvrda(f->Prikazano()), (Brojevi{"T-AB-1", "T-AC-1", "T-AA-1", "A-STORNO", "T-AC-2"}));
    filtrirajPregled(f, "71000000000");
    testkit::pumpUntil([f] { return !f->stBrojslogova->Caption().IsEmpty(); });  // counted aside
    EXPECT_EQ(f->stBrojslogova->Caption(), String("5"));
    filtrirajPregled(f, "7100000000022");
    EXPECT_EQ(brojeviPotvrda(f->Prikazano()), (Brojevi{"T-AC-1", "A-STORNO"}));
    EXPECT_EQ(f->Prikazano()->FieldByName("osiguranik2")->AsString(), String("Edin Pomagalić"));
    testkit::screenshot(f, "pregled-potvrda");
    f->Button1->Click();
    testkit::pump();
    EXPECT_EQ(NadjiFormu<TPotvrdePregled1Form>(), nullptr);
}

}  // namespace
