/*
 * Shows and edits the payments of one decision in a modal window built entirely in code.
 * PrikaziIsplateNovcanePomoci puts the decision's number into a file-level variable, which
 * FormCreate uses to open the query and the insert handler copies into each row started from the
 * navigator. A save then passes through BeforePost, which stamps new rows, and AfterPost, which
 * commits. Since the variable is shared, it must be set before the form is created and serves one
 * window at a time.
 */
#include "healthcare/IsplateNovcanihPomoci.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

namespace {

// The decision whose payments the window shows, given before it is created.
String BrojRjesenja;

}  // namespace

TNovcane_pomoci_FRM::TNovcane_pomoci_FRM(TComponent *AOwner) : TForm(AOwner)
{
    SetName("Novcane_pomoci_FRM");
    SetCaption("Isplate novčanih pomoći");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(584);
    SetClientHeight(330);

    // With its row address, so that a changed payment is written back to its own row.
    QueryNovcanePomoci = NoviUpit(this, "QueryNovcanePomoci",
                                  {"select novcanepomoci.*, novcanepomoci.rowid from novcanepomoci", " where",
                                   "OPSTEPOTVRDE_OPP_POTBROJ = :broj_potvrde"},
                                  {{"broj_potvrde"}});
    DataSource1 = NoviIzvor(this, "DataSource1", QueryNovcanePomoci, true);

    const TKomandniPanel komande = NoviKomandniPanel(this, this, DataSource1, "DBNavigator1", "ImageStanje");
    DBNavigator1 = komande.Navigator;
    ImageStanje = komande.Stanje;
    TPanel *p = NoviPanel(this, this, alClient, 0);
    p->SetName("PodaciPanel");
    NovaLabela(this, p, "Broj rješenja", 8, 11, 100);
    // Display only, because the number ties the payment to its decision and is filled in by code.
    DBEBroj = SamoPrikaz(NovoPolje(this, p, "DBEBroj", DataSource1, "OPSTEPOTVRDE_OPP_POTBROJ", 112, 8, 120));
    NovaLabela(this, p, "Datum isplate", 8, 37, 100);
    DBEDatum = NoviDatum(this, p, "DBEDatum", DataSource1, "datum", 112, 34, 0);
    NovaLabela(this, p, "Iznos isplate", 8, 63, 100);
    DBEIznos = NovoPolje(this, p, "DBEIznos", DataSource1, "iznos", 112, 60, 120);
    NovaLabela(this, p, "Napomena", 8, 89, 100);
    DBENapomena = NovoPolje(this, p, "DBENapomena", DataSource1, "napomena", 112, 86, 464);
    DBENapomena->SetMaxLength(200);
    DBGrid1 = NovaTabela(this, p, DataSource1,
                         {{"OPSTEPOTVRDE_OPP_POTBROJ", "BR. RJEŠENJA", 90},
                          {"datum", "DATUM ISPLATE", 80},
                          {"iznos", "IZNOS ISPLATE", 90},
                          {"napomena", "NAPOMENA", 140},
                          {"korisnik", "Unio", 70},
                          {"atribut1", "Datum unosa", 80}});
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetBounds(8, 116, 568, 140);
    DBGrid1->SetColor(SivaPozadina);
    Button1 = NovoDugmeNa(this, p, "Button1", "IZLAZ", "Zatvori prozor", 484, 258, 92);
    // The modal result alone closes the window, so the button needs no click handler.
    Button1->SetModalResult(mrCancel);

    OnCreate = [this](TObject *s) { FormCreate(s); };
    DataSource1->OnStateChange = [this](TObject *s) { DataSource1StateChange(s); };
    DBNavigator1->OnClick = [this](TObject *s, TNavigateBtn b) { DBNavigator1Click(s, b); };
    QueryNovcanePomoci->BeforePost = [this](TDataSet *d) { QueryNovcanePomociBeforePost(d); };
    QueryNovcanePomoci->AfterPost = [this](TDataSet *d) { QueryNovcanePomociAfterPost(d); };
}

// Without a connection the query stays closed and no rights are looked up; the window still opens,
// with the basic buttons only.
void TNovcane_pomoci_FRM::FormCreate(TObject *)
{
    TButtonSet gumbi{nbFirst, nbPrior, nbNext, nbLast, nbRefresh, nbDelete};
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected()) {
        OtvoriZa(QueryNovcanePomoci, {BrojRjesenja});
        gumbi = gumbi + GumbiPoPravima("POTVRDE", false);
    }
    DBNavigator1->SetVisibleButtons(gumbi);
    // Called by hand so that the image is set even when the query stayed closed and no state
    // change was reported.
    DataSource1StateChange(DataSource1);
}

void TNovcane_pomoci_FRM::DataSource1StateChange(TObject *) { PokaziStanje(ImageStanje, QueryNovcanePomoci); }

void TNovcane_pomoci_FRM::DBNavigator1Click(TObject *, TNavigateBtn Button)
{
    // The navigator has already carried out the button by now, so the state check makes sure that
    // a new row was really started before its fields are filled.
    if (Button != nbInsert || QueryNovcanePomoci->State() != dsInsert)
        return;
    // The query selects by this column, so a row without the number would be missing the next time
    // the decision's payments are read.
    QueryNovcanePomoci->FieldByName("OPSTEPOTVRDE_OPP_POTBROJ")->SetAsString(BrojRjesenja);
    QueryNovcanePomoci->FieldByName("datum")->SetAsDateTime(Date());
    // Number and date are already filled, so typing starts at the amount. The check matters
    // because focusing a hidden or disabled control is an error.
    if (DBEIznos->CanFocus())
        DBEIznos->SetFocus();
}

// A new payment however it is saved (the navigator's Post or a move off the row): who entered
// it and on what day.
void TNovcane_pomoci_FRM::QueryNovcanePomociBeforePost(TDataSet *DataSet)
{
    // A later correction leaves the stamps alone, so they keep naming whoever entered the payment
    // first.
    if (DataSet->State() != dsInsert)
        return;
    DataSet->FieldByName("Korisnik")->SetAsString(KorisnickoIme);
    // Stored as text in the form DateToStr gives, so it cannot be sorted or compared as a date.
    DataSet->FieldByName("ATRIBUT1")->SetAsString(DateToStr(Date()));
}

// Each saved row is final at once: closing the window afterwards does not take it back.
void TNovcane_pomoci_FRM::QueryNovcanePomociAfterPost(TDataSet *) { QueryNovcanePomoci->Database()->Commit(); }

bool PrikaziIsplateNovcanePomoci(const String &brojRjesenja)
{
    // Must come before Construct, because FormCreate reads it while the form is being created.
    BrojRjesenja = brojRjesenja;
    auto *forma = Construct<TNovcane_pomoci_FRM>(Application);
    // Cleans up in its destructor, so the form is released both on a normal return and when
    // ShowModal throws.
    struct Oslobodi {
        TNovcane_pomoci_FRM *forma;
        ~Oslobodi()
        {
            // The datasets are closed while the form that owns them still exists.
            ZatvoriDataSetove(forma);
            // Application is the form's owner and would otherwise keep it until the program ends.
            delete forma;
        }
    } oslobodi{forma};
    forma->ShowModal();
    return true;
}
