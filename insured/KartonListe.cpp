/*
 * Builds the card tabs that show a query's rows in a grid, and holds the row colouring that the
 * grids use. A factory function returns a closure; when the card calls it, a tab part is created
 * that makes its grid and data source over one of the card's queries. From then on Popuni reopens
 * that query for a personal number and enables the grid by whether rows came back. Painting runs
 * apart from this: the grid's draw handler reads the period fields of the row at hand and sets the
 * colours before the cell is drawn.
 */
#include "insured/KartonListe.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/containers.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

namespace {

// A read-only grid over the whole page and its query.
class TListaKartona : public TDioKartona {
public:
    // The form is passed as owner of the grid and the data source, and the query is one the card
    // already has, so this class keeps plain pointers and deletes none of them.
    TListaKartona(TKartonForm &karton, TTabSheet *stranica, const char *imeTabele, const char *imeIzvora,
                  TOCIQuery *upit, const std::vector<TKolonaKartona> &kolone,
                  const char *pocetak = "TRA_OSIG_POCOSIGDATUM", const char *kraj = "TRA_OSIG_KRAJOSIGDATUM")
        : TDioKartona(karton), upit_(upit)
    {
        tabela_ = ListaPoPeriodu(&karton, stranica, imeTabele, NoviIzvor(&karton, imeIzvora, upit, false), kolone,
                                 pocetak, kraj);
        tabela_->SetAlign(alClient);
    }
    std::vector<TDataSet *> Upiti() const override { return {upit_}; }

protected:
    // The query opened for `vrijednosti`; the grid takes the focus only when it shows rows.
    void otvori(std::initializer_list<Variant> vrijednosti) { tabela_->SetEnabled(OtvoriZa(upit_, vrijednosti)); }
    // Closing the query takes the former person's rows off the grid, so they cannot be mistaken
    // for those of the person now shown.
    void isprazni()
    {
        upit_->Close();
        tabela_->SetEnabled(false);
    }

    TDBGrid *tabela_;
    TOCIQuery *upit_;
};

class TSvePrijave : public TListaKartona {
public:
    TSvePrijave(TKartonForm &karton, TTabSheet *stranica, const std::vector<TKolonaKartona> &kolone,
                const char *pocetak, const char *kraj)
        : TListaKartona(karton, stranica, "dbgridSvePrijave", "DSSvePrijave", karton.Upiti().SvePrijaveOsigLicaQuery,
                        kolone, pocetak, kraj)
    {
    }
    void Popuni(const String &JMBG) override { otvori({JMBG}); }
};

// The query needs the whole key of a registration and not just the personal number, so Popuni
// first asks the card for the payer, holder and date that Registracija fills in.
class TClanoviPorodice : public TListaKartona {
public:
    TClanoviPorodice(TKartonForm &karton, TTabSheet *stranica, const std::vector<TKolonaKartona> &kolone)
        : TListaKartona(karton, stranica, "DBGrid1", "DSPrikazClanova", karton.Upiti().PrikazClanovaQuery, kolone)
    {
        // The handler captures this part, so the part must live as long as the grid can still be
        // clicked.
        tabela_->OnDblClick = [this](TObject *s) { DBGrid1DblClick(s); };
    }

    void Popuni(const String &JMBG) override
    {
        TDataSet *osoba = karton_.Osoba();
        // With no person loaded, or one still being inserted, the list stays as it was; only a
        // loaded person without a registration empties it.
        if (!osoba->Active() || osoba->State() == dsInsert)
            return;
        String obveznik, nosilac;
        TDateTime prijava;
        if (!karton_.Registracija(obveznik, nosilac, prijava)) {
            isprazni();
            return;
        }
        // bound by name: the cards' statements name them in different orders
        upit_->Close();
        upit_->ParamByName("parOSIGID")->SetAsString(JMBG);
        upit_->ParamByName("parNOSIOC")->SetAsString(nosilac);
        upit_->ParamByName("parOBVEZNIK")->SetAsString(obveznik);
        upit_->ParamByName("parPRIJAVA")->SetAsDateTime(prijava);
        upit_->Open();
        // Straight after Open the query stands on its first row, so Eof holds here only when there
        // are no rows.
        tabela_->SetEnabled(!upit_->Eof());
    }

    void DBGrid1DblClick(TObject *)
    {
        // The query is closed after isprazni, and then there is no OSIG_ID to read.
        if (upit_->Active() && !upit_->IsEmpty())
            karton_.PrikaziOsobu(upit_->FieldByName("OSIG_ID")->AsString());
    }
};

}  // namespace

// Only whole days are compared: the fraction of a TDateTime is its time of day, and int cuts it
// off. If today is 45000, a start of 45000.75 becomes 45000 and has begun; uncut, it would count
// as still to come.
bool PeriodUToku(TField *pocetak, TField *kraj)
{
    const int danas = int(Date().Value);
    const bool poceo = pocetak->IsNull() || int(pocetak->AsDateTime().Value) <= danas;
    const bool traje = kraj->IsNull() || int(kraj->AsDateTime().Value) >= danas;
    return poceo && traje;
}

void ObojiPoPeriodu(TDBGrid *grid, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State,
                    const char *pocetak, const char *kraj)
{
    if (!State.Contains(gdFocused)) {
        // The fields are read from the data set's current record, so this must run from the grid's
        // draw event, while the data set stands on the row being painted.
        TDataSet *red = grid->DataSource()->DataSet();
        const bool uToku = PeriodUToku(red->FieldByName(pocetak), red->FieldByName(kraj));
        grid->Canvas()->Brush()->SetColor(uToku ? clWindow : clActiveBorder);
        grid->Canvas()->Font()->SetColor(clWindowText);
    }
    // The default drawing paints with the canvas's brush and font, so the colours have to be set
    // before it.
    grid->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void ObojiPoIznosu(TDBGrid *grid, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State,
                   const char *iznos)
{
    if (!State.Contains(gdFocused)) {
        const bool uplata = grid->DataSource()->DataSet()->FieldByName(iznos)->AsFloat() >= 0;
        grid->Canvas()->Brush()->SetColor(uplata ? RGB(223, 244, 215) : RGB(255, 225, 225));
        grid->Canvas()->Font()->SetColor(clWindowText);
    }
    grid->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

TDBGrid *ListaKartona(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor,
                      const std::vector<TKolonaKartona> &kolone)
{
    auto *lista = new TDBGrid(owner);
    lista->SetName(ime);
    lista->SetParent(parent);
    lista->SetReadOnly(true);
    // a list only shows: Tab moves on from it, to the fields of its tab or round to the header
    lista->SetOptions({dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgAlwaysShowSelection});
    lista->SetDataSource(izvor);
    for (const TKolonaKartona &k : kolone) {
        TColumn *kolona = lista->Columns()->Add();
        kolona->SetFieldName(k.Polje);
        kolona->Title()->SetCaption(k.Naslov);
    }
    return lista;
}

TDBGrid *ListaPoPeriodu(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor,
                        const std::vector<TKolonaKartona> &kolone, const char *pocetak, const char *kraj)
{
    TDBGrid *lista = ListaKartona(owner, parent, ime, izvor, kolone);
    // With default drawing on, the grid would paint the cell itself before the handler paints it
    // again.
    lista->DefaultDrawing = false;
    // The field names are captured as pointers, not as text, so the strings must outlive the grid;
    // string literals do.
    lista->OnDrawColumnCell = [lista, pocetak, kraj](TObject *, const TRect &Rect, int DataCol, TColumn *Column,
                                                     TGridDrawState State) {
        ObojiPoPeriodu(lista, Rect, DataCol, Column, State, pocetak, kraj);
    };
    return lista;
}

// The closure keeps its own copy of the columns, so the caller's vector may go and the closure can
// build a tab on more than one card.
TGradnjaDijela SvePrijave(std::vector<TKolonaKartona> kolone, const char *pocetak, const char *kraj)
{
    return [kolone, pocetak, kraj](TKartonForm &karton, TTabSheet *stranica) -> std::unique_ptr<TDioKartona> {
        return std::make_unique<TSvePrijave>(karton, stranica, kolone, pocetak, kraj);
    };
}

TGradnjaDijela ClanoviPorodice(std::vector<TKolonaKartona> kolone)
{
    return [kolone](TKartonForm &karton, TTabSheet *stranica) -> std::unique_ptr<TDioKartona> {
        return std::make_unique<TClanoviPorodice>(karton, stranica, kolone);
    };
}
