/*
 * Builds one window for both kinds of account out of a TOpisKonta, which supplies the query, the
 * column names and the texts. Its code column is passed to TKontniPlanForm as the picked one, so
 * KontoSintIzbor and KontoAnalitikIzbor need nothing beyond the window class. Changes go from the
 * navigator straight to the table's query and are committed by PotvrdiNakon.
 */
#include "finance/Konto.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_navigator.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"

namespace {

TLabel *labela(TKontoForm *forma, const String &tekst, int top, TWinControl *polje)
{
    // The label sits 3 lower than its field to line up with the text, and ends at 8 + 138 = 146,
    // just before the fields at 150.
    TLabel *l = NovaLabela(forma, forma->UnosPanel, tekst, 8, top + 3, 138);
    l->SetFocusControl(polje);
    return l;
}

}  // namespace

TKontoForm::TKontoForm(TComponent *AOwner, const TOpisKonta &opis)
    : TKontniPlanForm(AOwner, opis.Ime, opis.Naslov, 470, 400, opis.Sifra)
{
    // Redovi in the description is a function, so the module's query is looked up when a window is
    // built, not when the description is.
    DSRedovi->SetDataSet(opis.Redovi());
    UnosPanel->SetHeight(90);
    DBESifra = NovoPolje(this, UnosPanel, "DBESifra", DSRedovi, opis.Sifra, 150, 8, 80);
    labela(this, opis.LabelaSifre, 8, DBESifra);
    DBEOpis = NovoPolje(this, UnosPanel, "DBEOpis", DSRedovi, opis.Opis, 150, 34, 300);
    labela(this, "Opis konta (bos)", 34, DBEOpis);
    EditOpisHrv = new TEdit(this);
    EditOpisHrv->SetName("EditOpisHrv");
    EditOpisHrv->SetParent(UnosPanel);
    EditOpisHrv->SetBounds(150, 60, 300, 21);
    labela(this, "Opis konta (hrv)", 60, EditOpisHrv);

    NovaKolona(opis.Sifra, "Šifra ", 70);
    NovaKolona(opis.Opis, "Opis (bos)", 170);
    NovaKolona(nullptr, "Opis (hrv)", 170);

    // Post is committed here as well as delete, because these windows have no BeforeAction step
    // that would do it.
    DBNavigator1->OnClick = [](TObject *, TNavigateBtn b) { PotvrdiNakon(b, {nbPost, nbDelete}); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
}

void TKontoForm::FormCreate(TObject *)
{
    DSRedovi->SetEnabled(true);
    // Without a connection the list stays closed, and a pick from it returns false in Izabrano.
    if (DataModule1->DBZozizoviv->GetConnected())
        Redovi()->Open();
}

void TKontoForm::FormActivate(TObject *) { DSRedovi->SetEnabled(true); }

const TOpisKonta &KontoSintetika()
{
    // Windows keep bare pointers to these texts, such as poljeIzbora_, so the description must
    // outlive them; a static one made of literals does. The lambda captures nothing, which lets it
    // convert to the plain function pointer Redovi.
    static const TOpisKonta opis{"KontoSint", "Konto sinteticki", [] { return DMFinance->QueryKontSint; },
                                 "KONT_ID",   "KONT_OPIS",        "Šifra konto sintetički"};
    return opis;
}

const TOpisKonta &KontoAnalitika()
{
    static const TOpisKonta opis{"KontoAnalitik", "Konto analiticki", [] { return DMFinance->QueryKontAnalitik; },
                                 "KONP_ID",       "KONP_OPIS",        "Šifra konto analitički"};
    return opis;
}

void KontoSintIzbor(String &sifra) { IzborKontnogPlana<TKontoSint>(sifra); }

void KontoAnalitikIzbor(String &sifra) { IzborKontnogPlana<TKontoAnalitik>(sifra); }
