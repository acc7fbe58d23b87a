/*
 * Builds and shows two modal windows for a generated query: one with its text in a read-only memo,
 * one with its rows in a grid. Both forms take their frame and closing button from one helper
 * before adding their own controls. Each opener has its form created through Localisation, fills
 * it and only then shows it. The result form listens to its data source, so the row count in its
 * top panel follows the data.
 */
#include "reports/SQLUpit.h"

#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_navigator.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/Localise.h"

namespace {

// The window and its way out: "Izlaz" at the bottom, which Escape presses too.
TButton *postaviProzor(TForm *f, const char *ime, const char *naslov)
{
    f->SetName(ime);
    f->SetCaption(naslov);
    f->SetPosition(poScreenCenter);
    f->Font()->SetName("Arial");
    f->Font()->SetSize(8);
    f->SetClientWidth(600);
    f->SetClientHeight(400);
    f->SetMinTrackSize(484, 314);
    // The form goes away with its closing, so an opener must not touch its pointer after
    // ShowModal.
    f->OnClose = [](TObject *, TCloseAction &Action) { Action = caFree; };
    TPanel *dno = NoviPanel(f, f, alBottom, 37);
    TButton *izlaz = NovoDugme(f, dno, "Izlaz", 8);
    izlaz->SetName("btnIzlaz");
    izlaz->SetCancel(true);
    izlaz->SetModalResult(mrCancel);
    return izlaz;
}

}  // namespace

TSQLUpitForm::TSQLUpitForm(TComponent *AOwner) : TForm(AOwner)
{
    btnIzlaz = postaviProzor(this, "SQLUpitForm", "Generisani SQL upit");
    SQLMemo = new TMemo(this);
    SQLMemo->SetName("SQLMemo");
    SQLMemo->SetParent(this);
    SQLMemo->SetAlign(alClient);
    SQLMemo->SetReadOnly(true);
    SQLMemo->Font()->SetName("Courier New");
}

TSQLResultForm::TSQLResultForm(TComponent *AOwner) : TForm(AOwner)
{
    btnIzlaz = postaviProzor(this, "SQLResultForm", "Rezultati generisanog SQL upita");
    SetWindowState(wsMaximized);
    DataSource1 = NoviIzvor(this, "DataSource1", nullptr, false);
    TPanel *vrh = NoviPanel(this, this, alTop, 30);
    DBNavigator1 = new TDBNavigator(this);
    DBNavigator1->SetName("DBNavigator1");
    DBNavigator1->SetParent(vrh);
    DBNavigator1->SetBounds(4, 3, 150, 24);
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    DBNavigator1->SetDataSource(DataSource1);
    lblBrojSlogova = NovaLabela(this, vrh, "", 170, 8, 300);
    DBGrid1 = NovaTabela(this, this, DataSource1, {});
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetAlign(alClient);
    DataSource1->OnDataChange = [this](TObject *, TField *) { prikaziBroj(); };
    // Takes the place of the handler set by postaviProzor, so it has to ask for caFree itself. The
    // data set is closed here but not freed.
    OnClose = [this](TObject *, TCloseAction &Action) {
        if (TDataSet *d = DataSource1->DataSet())
            d->Close();
        Action = caFree;
    };
}

void TSQLResultForm::Postavi(TDataSet *rezultat)
{
    DataSource1->SetDataSet(rezultat);
    // Sets the count at once, without relying on the new data set to fire OnDataChange.
    prikaziBroj();
}

// A missing or closed data set counts as 0; RecordCount is asked only of an open one.
void TSQLResultForm::prikaziBroj()
{
    TDataSet *d = DataSource1->DataSet();
    lblBrojSlogova->SetCaption("Broj slogova u rezultatu upita: " + IntToStr(d && d->Active() ? d->RecordCount() : 0));
}

void PrikaziSQLUpit(const std::vector<String> &sql)
{
    TSQLUpitForm *f = nullptr;
    Localisation->CreateLocalisedForm(f);
    for (const String &linija : sql)
        f->SQLMemo->Lines()->Add(linija);
    f->ShowModal();
}

void PrikaziRezultatUpita(TDataSet *rezultat)
{
    TSQLResultForm *f = nullptr;
    Localisation->CreateLocalisedForm(f);
    f->Postavi(rezultat);
    f->ShowModal();
}
