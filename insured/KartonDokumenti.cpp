/*
 * Builds the card's tabs that list a person's documents, payments, aids, certificates and sick
 * leaves, and issues new approvals and certificates from two of them. The functions at the end of
 * each section return a builder that creates the tab's part when it is run with the card and the
 * page. The part's constructor makes the grids over queries of the data module, and Popuni later
 * binds and opens those queries for the person. Lists that need only his number go through liste_
 * and the inherited Popuni; the payer's payments and the sick leaves open their own queries and so
 * override both Popuni and Upiti. Rights, the person and his registration in force are read
 * through karton_ when they are needed, not kept here.
 */
#include "insured/KartonDokumenti.h"

#include "dataaccess/OciQuery.h"
#include "insured/KartonListe.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/EntryPoints.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ZajednickeFje.h"

namespace {

// Binds :parJEZIK to the operator's language, :parObveznik to the payer prefix and every other
// parameter to the person's number, and opens the query.
void otvori(TOCIQuery *upit, const String &JMBG, const String &obveznik)
{
    upit->Close();
    // Parameters are matched by name, ignoring case, and whatever is not recognised gets the
    // person's number. A query with a parameter of another meaning, such as the refunds' prvidan,
    // must therefore not be opened through here.
    for (int i = 0; i < upit->Params().Count(); ++i) {
        TOciParam *p = upit->Params()[i];
        if (AnsiSameText(p->Name(), "parJEZIK"))
            p->SetAsInteger(JezikKorisnika);
        else if (AnsiSameText(p->Name(), "parObveznik"))
            p->SetAsString(obveznik);
        else
            p->SetAsString(JMBG);
    }
    upit->Open();
}

TSpeedButton *dugmeIzdavanja(TComponent *owner, TWinControl *parent, const char *ime)
{
    return NovoBrzoDugme(owner, parent, ime, "Izdaj novu potvrdu", "Izdaj novu potvrdu", 8, 3, 140, 23);
}

// Makes the builder of a part of class Dio, whose constructor must take the card, the page, the
// queries and then `opisi` in that order.
template <typename Dio, typename... Opisi>
TGradnjaDijela gradnja(TDohvatDokumenata upiti, Opisi... opisi)
{
    // Everything is captured by value because the builder outlives this call. A `const char *` is
    // copied as a pointer only, so its text must live as long as the builder. The data module's
    // queries are fetched when the tab is built, not when the card is described.
    return [=](TKartonForm &karton, TTabSheet *stranica) -> std::unique_ptr<TDioKartona> {
        return std::make_unique<Dio>(karton, stranica, upiti(), opisi...);
    };
}

}  // namespace

// No payer prefix is passed, so a query that selects by :parObveznik has to be opened with its
// own, as TUplateVazecihObveznika does.
void OtvoriZaOsobu(TOCIQuery *upit, const String &JMBG) { otvori(upit, JMBG, String()); }

void NovaPotvrdaZaOsobu(const char *klasa, const String &JMBG)
{
    TCustomForm *forma = EntryPoints::ShowForm(klasa, true);
    auto *navigator = Komponenta<TFSDBNavigator>(forma, "DBNavigator1");
    auto *potvrde = Komponenta<TDataSource>(forma, "DSPotvrde");
    auto *osiguranik = Komponenta<TDBEdit>(forma, "DBEOsigid");
    try {
        // Only EAbort is held back here; another exception leaves the function before the window
        // is shown by the last line.
        navigator->BtnClick(nbInsert);
    } catch (const EAbort &) {
        // the window keeps the record it is on; the clerk sees why it said no
    }
    // Without this test a refused insert would let the number be written into the record the
    // window already stands on.
    if (potvrde->DataSet() && potvrde->DataSet()->State() == dsInsert)
        osiguranik->Field()->SetAsString(JMBG);
    forma->Show();
}

// ---- lists ------------------------------------------------------------------------------------

void TListeDokumenata::Popuni(const String &JMBG)
{
    // A query that fails stops the loop with those before it open, which is what lets the card
    // find the failed one from the order of Upiti.
    for (TOCIQuery *upit : liste_)
        OtvoriZaOsobu(upit, JMBG);
}

std::vector<TDataSet *> TListeDokumenata::Upiti() const { return {liste_.begin(), liste_.end()}; }

TDBGrid *TListeDokumenata::lista(TWinControl *parent, const TListaDokumenata &opis, bool uzOsobu)
{
    TOCIQuery *q = upit(opis);
    TDataSource *izvor = NoviIzvor(&karton_, "", q, false);
    izvor->SetName("DS" + q->Name());
    TDBGrid *tabela = ListaKartona(&karton_, parent, opis.Tabela, izvor, opis.Kolone);
    tabela->SetAlign(alClient);
    if (const char *iznos = opis.Iznos) {
        tabela->DefaultDrawing = false;
        // The handler keeps the pointer to the column name, not `opis`, which may be gone by the
        // time the grid is drawn.
        tabela->OnDrawColumnCell = [tabela, iznos](TObject *, const TRect &Rect, int DataCol, TColumn *Column,
                                                   TGridDrawState State) {
            ObojiPoIznosu(tabela, Rect, DataCol, Column, State, iznos);
        };
    }
    // A list left out of liste_ is neither opened nor reported by the base class; the tab that
    // passes false must do both itself.
    if (uzOsobu)
        liste_.push_back(q);
    return tabela;
}

TWinControl *TListeDokumenata::odjeljak(TWinControl *stranica, const char *naslov, int visina)
{
    TGroupBox *grupa = NovaGrupa(&karton_, stranica, naslov, 0, 0, 100, visina);
    // The width of 100, and the height when it is 0, are only starting values that the alignment
    // replaces.
    grupa->SetAlign(visina ? alTop : alClient);
    return grupa;
}

TWinControl *TListeDokumenata::traka(TWinControl *stranica) { return NoviPanel(&karton_, stranica, alTop, 30); }

namespace {

class TJednaLista : public TListeDokumenata {
public:
    TJednaLista(TKartonForm &karton, TTabSheet *stranica, const TUpitiDokumenata &upiti, const TListaDokumenata &opis)
        : TListeDokumenata(karton, upiti)
    {
        // Registered for the person by default, so the inherited Popuni and Upiti are enough for
        // this tab.
        lista(stranica, opis);
    }
};

}  // namespace

TGradnjaDijela Dokumenti(TDohvatDokumenata upiti, TListaDokumenata lista)
{
    return gradnja<TJednaLista>(upiti, std::move(lista));
}

// ---- payments of the payer in force -------------------------------------------------------------

TUplateVazecihObveznika::TUplateVazecihObveznika(TKartonForm &karton, TTabSheet *stranica,
                                                 const TUpitiDokumenata &upiti, const TListaDokumenata &opis,
                                                 const char *imeKvacice)
    : TListeDokumenata(karton, upiti), upit_(upit(opis))
{
    Kvacica = new TCheckBox(&karton);
    Kvacica->SetName(imeKvacice);
    Kvacica->SetParent(traka(stranica));
    Kvacica->SetBounds(8, 6, 520, 17);
    Kvacica->SetCaption("traži uplate važećih obveznika na osnovu prvih 9 cifara matičnog broja obveznika");
    // Kept out of liste_, because the base class would open it without the payer prefix.
    Tabela = lista(stranica, opis, false);
    Kvacica->OnClick = [this](TObject *s) { chboxPrvih9cifaraClick(s); };
}

String TUplateVazecihObveznika::Prefiks() const
{
    // For a payer numbered 4200000000001 the prefix is the whole number with the box clear and
    // 420000000 with it ticked. With no registration in force the payer field is not read at all.
    const int duzina = Kvacica->Checked() ? 9 : 13;
    if (!karton_.ImaVazecuPrijavu())
        return "a";
    return Copy(karton_.VazecePrijave()->FieldByName("OBVEZNICI_OBV_ID")->AsString(), 1, duzina);
}

// The prefix is worked out anew at each call, from the check box and the registration in force at
// that moment.
void TUplateVazecihObveznika::Popuni(const String &JMBG) { otvori(upit_, JMBG, Prefiks()); }

std::vector<TDataSet *> TUplateVazecihObveznika::Upiti() const { return {upit_}; }

void TUplateVazecihObveznika::chboxPrvih9cifaraClick(TObject *) { Popuni(karton_.JMBGOsobe()); }

TGradnjaDijela UplateVazecihObveznika(TDohvatDokumenata upiti, TListaDokumenata lista, const char *imeKvacice)
{
    return gradnja<TUplateVazecihObveznika>(upiti, std::move(lista), imeKvacice);
}

// ---- aids and general certificates ----------------------------------------------------------------

TPomagalaKartona::TPomagalaKartona(TKartonForm &karton, TTabSheet *stranica, const TUpitiDokumenata &upiti,
                                   const TListaDokumenata &potvrde, const TListaDokumenata &pomagala)
    : TListeDokumenata(karton, upiti)
{
    TWinControl *gore = odjeljak(stranica, "Izdate potvrde za pomagala", 230);
    spbtnUnosPotvrde = dugmeIzdavanja(&karton, traka(gore), "spbtnUnosPotvrde");
    TabelaPotvrda = lista(gore, potvrde);
    TabelaPomagala = lista(odjeljak(stranica, "Refundacije za pomagala", 0), pomagala);
    // Disabled until PrijavaPromijenjena first reports a registration that allows issuing.
    spbtnUnosPotvrde->SetEnabled(false);
    spbtnUnosPotvrde->OnClick = [this](TObject *s) { spbtnUnosPotvrdeClick(s); };
}

void TPomagalaKartona::PrijavaPromijenjena()
{
    // OsiguranPrijavom is virtual, so a card class can ask for more than just having a
    // registration in force.
    spbtnUnosPotvrde->SetEnabled(karton_.OsiguranPrijavom() && karton_.Prava().Potvrde);
}

void TPomagalaKartona::spbtnUnosPotvrdeClick(TObject *)
{
    // Asked again at the click, since the button shows only what held at the last move of the
    // registration.
    if (karton_.OsiguranPrijavom())
        NovaPotvrdaZaOsobu("TIzdPotvrdeForm", karton_.JMBGOsobe());
}

TGradnjaDijela Pomagala(TDohvatDokumenata upiti, TListaDokumenata potvrde, TListaDokumenata pomagala)
{
    return gradnja<TPomagalaKartona>(upiti, std::move(potvrde), std::move(pomagala));
}

TOpstePotvrdeKartona::TOpstePotvrdeKartona(TKartonForm &karton, TTabSheet *stranica, const TUpitiDokumenata &upiti,
                                           const TListaDokumenata &potvrde)
    : TListeDokumenata(karton, upiti)
{
    SpeedButtMarkice = dugmeIzdavanja(&karton, traka(stranica), "SpeedButtMarkice");
    Tabela = lista(stranica, potvrde);
    SpeedButtMarkice->OnClick = [this](TObject *s) { SpeedButtMarkiceClick(s); };
}

void TOpstePotvrdeKartona::SpeedButtMarkiceClick(TObject *)
{
    // This tab does not follow moves of the registration, so the button's state tells nothing; the
    // condition is tested here and the click does nothing when no registration is in force.
    if (karton_.ImaVazecuPrijavu())
        NovaPotvrdaZaOsobu("TOpstPotForm", karton_.JMBGOsobe());
}

TGradnjaDijela OpstePotvrde(TDohvatDokumenata upiti, TListaDokumenata potvrde)
{
    return gradnja<TOpstePotvrdeKartona>(upiti, std::move(potvrde));
}

// ---- sick leaves ------------------------------------------------------------------------------------

TBolovanjaKartona::TBolovanjaKartona(TKartonForm &karton, TTabSheet *stranica, const TUpitiDokumenata &upiti,
                                     const TListaDokumenata &bolovanja, const TListaDokumenata &refundacije,
                                     bool saRefundacijama)
    : TListeDokumenata(karton, upiti), saRefundacijama_(saRefundacijama)
{
    // Neither list goes into liste_: the sick leaves are opened under disabled controls, and the
    // refunds also need the first day of a sick leave.
    TabelaBolovanja = lista(odjeljak(stranica, "Bolovanja", 230), bolovanja, false);
    TabelaRefundacija = lista(odjeljak(stranica, "Refundacije dohotka", 0), refundacije, false);
    DSBolovanja = TabelaBolovanja->DataSource();
    // Replaces the name that lista derived from the query.
    DSBolovanja->SetName("DSBolovanja");
    // Without this handler nothing opens the refunds' query, which is how the variant without
    // refunds keeps its grid empty.
    if (saRefundacijama_)
        DSBolovanja->OnDataChange = [this](TObject *s, TField *f) { DSBolovanjaDataChange(s, f); };
}

void TBolovanjaKartona::Popuni(const String &JMBG)
{
    TOCIQuery *bolovanja = upiti_.QueryBolovanja;
    bolovanja->DisableControls();
    try {
        OtvoriZaOsobu(bolovanja, JMBG);
    } catch (...) {
        // Disabling is counted, so a failed opening must undo it too, or the grid would stay
        // frozen at later entries. The error then goes on to the card.
        bolovanja->EnableControls();
        throw;
    }
    // Stands outside the try because the refunds are read during this call; an error from them
    // must not enable the controls a second time.
    bolovanja->EnableControls();
}

std::vector<TDataSet *> TBolovanjaKartona::Upiti() const
{
    // The refunds' query is never opened on such a card, and naming it would make it look like the
    // one that failed.
    if (!saRefundacijama_)
        return {upiti_.QueryBolovanja};
    return {upiti_.QueryBolovanja, upiti_.QueryRefBol};
}

void TBolovanjaKartona::DSBolovanjaDataChange(TObject *, TField *)
{
    TOCIQuery *bolovanja = upiti_.QueryBolovanja;
    TOCIQuery *refundacije = upiti_.QueryRefBol;
    // Closed before the test, so that the refunds of the previous sick leave do not remain when
    // the sick leaves are closed.
    refundacije->Close();
    if (!bolovanja->Active())
        return;
    // The refunds are found by the number and first day in the sick leave's own row, so they match
    // the row the clerk stands on.
    refundacije->ParamByName("parJMBG")->SetAsString(bolovanja->FieldByName("OSIGURANICI_OSIG_ID")->AsString());
    refundacije->ParamByName("prvidan")->SetAsDateTime(bolovanja->FieldByName("BOLOV_PRVIDAN")->AsDateTime());
    refundacije->Open();
}

TGradnjaDijela Bolovanja(TDohvatDokumenata upiti, TListaDokumenata bolovanja, TListaDokumenata refundacije)
{
    return gradnja<TBolovanjaKartona>(upiti, std::move(bolovanja), std::move(refundacije), true);
}

TGradnjaDijela BolovanjaBezRefundacija(TDohvatDokumenata upiti, TListaDokumenata bolovanja,
                                       TListaDokumenata refundacije)
{
    return gradnja<TBolovanjaKartona>(upiti, std::move(bolovanja), std::move(refundacije), false);
}
