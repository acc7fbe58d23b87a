#pragma once
// What the tests of the item windows share: the items of an invoice opened from its header as
// the clerk opens them, values typed into the item, the fast entry's exit, and every window
// closed after each test with nothing left open on the shared transaction manager.

#include "findb.h"
#include "prozor.h"

#include "dataaccess/OciDBTransaction.h"
#include "finance/StavkeFakture.h"
#include "finance/ZaglavljeDokumenta.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gfx/canvas.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <functional>
#include <string>
#include <vector>

// An invoice of the kind, not approved, dated 05.03.2024 in unit 10902, from the party.
inline void faktura(int id, const char *vrsta, const char *iznos, const char *stranka)
{
    findb::baza().rows("insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, "
                       "orgjedinice_org_id, komitenti_kom_id, dok_iznos, dok_likvidiran, dok_storno) values (" +
                       std::to_string(id) + ", 'U-" + std::to_string(id) + "', '" + vrsta +
                       "', '2024-03-05', '10902', '" + stranka + "', " + iznos + ", 0, 'N')");
}

// A trigger by which the database refuses, as a duplicate key, a new row of the table whose
// column holds "DUPLI".
inline std::string dupliKljuc(const std::string &tabela, const std::string &kolona)
{
    return "create function developer.odbij_" + tabela +
           "() returns trigger language plpgsql as $$ begin "
           "raise exception 'dupli' using errcode = 'unique_violation'; end $$;"
           "create trigger dupli_" +
           tabela + " before insert on developer." + tabela + " for each row when (new." + kolona +
           " = 'DUPLI') execute function developer.odbij_" + tabela + "();";
}

class StavkeTest : public ProzorTest {
protected:
    void SetUp() override { KorisnickoIme = "OPERATER"; }
    void TearDown() override
    {
        for (auto *f = NadjiFormu<TStavkeFaktureForm>(); f; f = NadjiFormu<TStavkeFaktureForm>()) {
            f->Stavke()->Cancel();
            f->Close();
            testkit::pump();
        }
        for (auto *f = NadjiFormu<TZaglavljeDokumentaForm>(); f; f = NadjiFormu<TZaglavljeDokumentaForm>()) {
            f->Close();
            testkit::pump();
        }
        if (DataModule1->TMZozizoviv->InTransaction())
            DataModule1->TMZozizoviv->RollbackAll();
        EXPECT_EQ(dialogs_.unexpected(), 0);
    }

    // The items of the invoice, opened from its header as the clerk does; the header with the
    // approval-pick switch its menu item gives.
    template <typename Zaglavlje, typename Stavke>
    static Stavke *stavke(int dokument, int mod = 0)
    {
        auto *z = PrikaziFormu<Zaglavlje>("", false);
        z->Mod = mod;
        testkit::pump();
        EXPECT_TRUE(z->Zaglavlje()->Locate("dok_id", dokument, {}));
        testkit::click(z->Button5);
        testkit::pump();
        return NadjiFormu<Stavke>();
    }

    static void upisi(TStavkeFaktureForm *f, const char *polje, const char *tekst)
    {
        f->Stavke()->FieldByName(polje)->SetAsString(tekst);
    }
    static std::string polje(TStavkeFaktureForm *f, const char *ime) { return f->Polje(ime)->Text().toUtf8(); }
    static std::string naziv(TStavkeFaktureForm *f, const char *ime) { return f->Naziv(ime)->Text().toUtf8(); }
    // Leaving the last amount, as Tab does.
    static void izadji(TStavkeFaktureForm *f, const char *ime) { f->Polje(ime)->OnExit(f->Polje(ime)); }
    // Tab from the box through every box of the entry page once, as the clerk passes them
    // without typing, back to where it began.
    static void prodjiTabom(TStavkeFaktureForm *f, const char *od)
    {
        TWinControl *pocetak = f->Polje(od);
        pocetak->SetFocus();
        testkit::pump(0);
        for (int i = 0; i < 40; ++i) {
            testkit::pressKey(VK_TAB);
            testkit::pump(0);
            if (f->ActiveControl() == pocetak)
                return;
        }
        ADD_FAILURE() << "Tab does not come back to " << od;
    }
    // The `koliko` messages the step brings, each answered with OK.
    std::vector<std::string> poruke(const std::function<void()> &korak, int koliko)
    {
        const size_t prije = dialogs_.requests().size();
        for (int i = 0; i < koliko; ++i)
            dialogs_.answer(mrOk);
        korak();
        EXPECT_EQ(dialogs_.pending(), 0);
        std::vector<std::string> tekstovi;
        for (size_t i = prije; i < dialogs_.requests().size(); ++i)
            tekstovi.push_back(dialogs_.requests()[i].text.toUtf8());
        return tekstovi;
    }
    static void vrsta(TStavkeFaktureForm *f, int izbor)
    {
        f->CBUslLij->SetItemIndex(izbor);
        f->CBUslLijChange(f->CBUslLij);
    }
    // The labels of the window whose caption does not fit left of their box.
    static std::vector<std::string> odsjeceniNatpisi(TStavkeFaktureForm *f)
    {
        std::vector<std::string> odsjeceni;
        TCanvas mjera;
        for (int i = 0; i < f->ComponentCount(); ++i) {
            auto *labela = dynamic_cast<TLabel *>(f->Components(i));
            if (!labela || !labela->FocusControl())
                continue;
            mjera.Font()->Assign(labela->Font());
            if (labela->Left() + mjera.TextWidth(labela->Caption()) > labela->FocusControl()->Left() - 4 ||
                mjera.TextWidth(labela->Caption()) > labela->Width())
                odsjeceni.push_back(labela->Caption().toUtf8());
        }
        return odsjeceni;
    }
};
