// The client pick: the active clients, searched by one column (text anywhere in any letter case),
// the five values of the accepted client, and nothing returned on Cancel or from an empty list.
#include "findb.h"

#include "dataaccess/OciQuery.h"
#include "finance/PregledKomitenata.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "tests/codelists/modal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sifre = std::vector<std::string>;

struct Komitent {
    bool ok;
    String sifra = "s", naziv = "n", adresa = "a", grad = "g", drzava = "d";
};

class IzborKomitenta : public ::testing::Test {
protected:
    void SetUp() override { findb::spoji(); }
    void TearDown() override
    {
        EXPECT_EQ(PregKomForm, nullptr);
        EXPECT_FALSE(TPregKomForm::OpisPregleda().Lista()->Active());
        EXPECT_EQ(dialogs_.requests().size(), 0u);
    }

    static Komitent izaberi(const std::function<void(TPregKomForm *)> &korak)
    {
        WhenModal<TPregKomForm> kada(korak);
        Komitent k{};
        k.ok = KomitentIzbor(k.sifra, k.naziv, k.adresa, k.grad, k.drzava);
        return k;
    }

    static Sifre prikazano(TPregKomForm *dialog)
    {
        Sifre sifre;
        TDataSet *lista = dialog->Lista();
        for (lista->First(); !lista->Eof(); lista->Next())
            sifre.push_back(lista->FieldByName("KOM_ID")->AsString().toUtf8());
        return sifre;
    }

    static void trazi(TPregKomForm *dialog, const char *polje, const char *vrijednost)
    {
        dialog->cmboPolje->SetItemIndex(dialog->cmboPolje->Items()->IndexOf(polje));
        dialog->cmboPolje->OnChange(dialog->cmboPolje);
        if (!dialog->spbtnFilter->Down())
            testkit::click(dialog->spbtnFilter);
        dialog->editVrijednost->SetText(vrijednost);
    }

    testkit::DialogScript dialogs_;
};

TEST_F(IzborKomitenta, SearchFindsTheValueAnywhereInAnyLetterCaseAmongActiveClients)
{
    const Komitent k = izaberi([](TPregKomForm *dialog) {
        EXPECT_EQ(dialog->Caption(), String("Pregled komitenata"));
        std::vector<String> naslovi;
        for (int i = 0; i < dialog->cmboPolje->Items()->Count(); ++i)
            naslovi.push_back(dialog->cmboPolje->Items()->Strings(i));
        EXPECT_EQ(naslovi, (std::vector<String>{"Šifra komitenta", "Naziv komitenta", "Adresa", "Grad",
                                                "Šifra države"}));
        EXPECT_TRUE(dialog->cmboPolje->Focused());
        EXPECT_EQ(prikazano(dialog), (Sifre{"K0001", "K0002", "K0003", "K0004"}));  // not the closed K0009

        struct Slucaj {
            const char *polje, *vrijednost;
            Sifre nadjeno;
        } slucajevi[] = {
            {"Naziv komitenta", "PED", {"K0001", "K0002"}},
            {"Naziv komitenta", "iJa p", {"K0002"}},
            {"Naziv komitenta", "d'o", {"K0003"}},  // the quote is a letter of the value
            {"Naziv komitenta", "x') or ('1' = '1", {}},
            {"Grad", "ünch", {"K0004"}},
            {"Šifra države", "9", {"K0003"}},
            {"Naziv komitenta", "komitent", {}},  // the closed client is never offered
        };
        for (const Slucaj &s : slucajevi) {
            trazi(dialog, s.polje, s.vrijednost);
            EXPECT_EQ(prikazano(dialog), s.nadjeno) << s.polje << " " << s.vrijednost;
        }
        EXPECT_EQ(dialog->BrojSlogovaLbl->Caption(), String("4"));  // every active client

        trazi(dialog, "Naziv komitenta", "plus");
        dialog->DBGrid1->OnDblClick(dialog->DBGrid1);
    });
    EXPECT_TRUE(k.ok);
    EXPECT_EQ(k.sifra, String("K0002"));
    EXPECT_EQ(k.naziv, String("ORTOPEDIJA Plus"));
    EXPECT_EQ(k.adresa, String("Zmaja od Bosne 5"));
    EXPECT_EQ(k.grad, String("Tuzla"));
    EXPECT_EQ(k.drzava, String("070"));
}

TEST_F(IzborKomitenta, CancelOrAnEmptyListReturnsNothing)
{
    for (const bool prazno : {false, true}) {
        const Komitent k = izaberi([prazno](TPregKomForm *dialog) {
            if (!prazno) {
                dialog->btnCancel->Click();
                return;
            }
            trazi(dialog, "Naziv komitenta", "nema takvog");
            EXPECT_TRUE(dialog->Lista()->IsEmpty());
            dialog->btnOK->Click();
        });
        EXPECT_FALSE(k.ok) << prazno;
        EXPECT_EQ(k.sifra + k.naziv + k.adresa + k.grad + k.drzava, String("snagd")) << prazno;
    }
}

// The window below keeps its focus highlight: the pick clears it while it is up and puts it back.
TEST_F(IzborKomitenta, PutsBackTheFocusHookOfTheWindowBelow)
{
    int pozvano = 0;
    Screen->OnActiveControlChange = [&pozvano](TObject *) { ++pozvano; };
    izaberi([](TPregKomForm *dialog) {
        EXPECT_FALSE(static_cast<bool>(Screen->OnActiveControlChange));
        testkit::screenshot(dialog, "izbor_komitenta");
        dialog->btnCancel->Click();
    });
    ASSERT_TRUE(static_cast<bool>(Screen->OnActiveControlChange));
    Screen->OnActiveControlChange(nullptr);
    EXPECT_EQ(pozvano, 1);
    Screen->OnActiveControlChange = nullptr;
}

}  // namespace
