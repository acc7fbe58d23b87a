/*
 * Lists contribution payments and narrows them by nine optional conditions, either in a modal
 * window or as a picker that hands back a statement's key. Two queries take turns behind one grid:
 * the shared QueryPregUplDopr of DMZrRacun holds the full list, and the window's own QuerySearchUD
 * holds the same SQL with the conditions of Polja appended. Polja describes the search boxes, the
 * SQL conditions and the parameter positions, so its order ties the three together. Both entry
 * points load the full list through PrikaziSveUplate; PretraziTabelu then switches the grid to the
 * search and BitBtnPonisti switches it back.
 */
#include "payers/PregledUplDopr.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFaktura.h"
#include "payers/DMZiroRacun.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

TPregledUplDoprForm *PregledUplDoprForm = nullptr;

namespace {

// The statement's dates are compared by their day: a statement entered with a time of day is of
// that day all the same.
const std::vector<TPoljePretrage> Polja = {
    {.Ime = "Edit1",
     .Naslov = "Broj izvoda",
     .Duzina = 20,
     .Kolona = 0,
     .Red = 0,
     .Uslov = "and ((:parBrojIzvoda is null) or (head.izv_broj like :parBrojIzvoda || '%'))",
     .Parametar = "parBrojIzvoda",
     .SamoZaCitanjeSkriveno = true},
    {.Ime = "Edit11",
     .Naslov = "Datum uplate",
     .Duzina = 0,
     .Kolona = 0,
     .Red = 2,
     .Uslov = "and ((:parDatum is null) or (trunc(head.izv_izvoddatum) = to_date(:parDatum)))",
     .Parametar = "parDatum",
     .Dugme = "SpeedButton6"},
    {.Ime = "Edit9",
     .Naslov = "Period od:",
     .Duzina = 0,
     .Kolona = 0,
     .Red = 2,
     .Uslov = "and ((:parDatumod is null) or (trunc(head.izv_izvoddatum) >= to_date(:parDatumod)))",
     .Parametar = "parDatumod",
     .Dugme = "SpeedButton4"},
    {.Ime = "Edit10",
     .Naslov = "Period do:",
     .Duzina = 0,
     .Kolona = 0,
     .Red = 3,
     .Uslov = "and ((:parDatumdo is null) or (trunc(head.izv_izvoddatum) <= to_date(:parDatumdo)))",
     .Parametar = "parDatumdo",
     .Dugme = "SpeedButton5"},
    {.Ime = "Edit2",
     .Naslov = "Račun zavoda",
     .Duzina = 16,
     .Kolona = 1,
     .Red = 1,
     .Uslov = "and ((:parTransRacun is null) or (head.izv_transracunzzo like :parTransRacun || '%'))",
     .Parametar = "parTransRacun"},
    {.Ime = "ESkomitenta",
     .Naslov = "Komitent",
     .Duzina = 13,
     .Kolona = 1,
     .Red = 2,
     .Uslov = "and ((:parKom is null) or (stavke.komitenti_kom_id like :parKom || '%'))",
     .Parametar = "parKom",
     .Naziv = {[] { return DMFakture->QueryObveznik; }, "obveznik", "obv_naziv"}},
    {.Ime = "Edit5",
     .Naslov = "Račun komitenta",
     .Duzina = 16,
     .Kolona = 1,
     .Red = 3,
     .Uslov = "and ((:parRacunKom is null) or (stavke.stav_transracunkom like :parRacunKom || '%'))",
     .Parametar = "parRacunKom",
     .VelikaSlova = true},
    {.Ime = "Edit7",
     .Naslov = "Vrsta prihoda",
     .Duzina = 6,
     .Kolona = 1,
     .Red = 4,
     .Uslov = "and ((:parVrstaPrihoda is null) or (stavke.vrsteprihoda_prv_id = :parVrstaPrihoda))",
     .Parametar = "parVrstaPrihoda"},
    {.Ime = "Edit8",
     .Naslov = "Općina",
     .Duzina = 3,
     .Kolona = 1,
     .Red = 5,
     .Uslov = "and ((:parOpcina is null) or (stavke.opcine_opc_id = :parOpcina))",
     .Parametar = "parOpcina",
     .Naziv = {[] { return DMFakture->QueryOpcina; }, "parOpc", "OPC_NAZIV"}},
};

}  // namespace

const TOpisPretrage &TPregledUplDoprForm::OpisPretrage()
{
    // The description is built once and kept for later windows. OslobodiPriZatvaranju stays false
    // because PrikaziUplateDoprinosa still uses the form after ShowModal returns and deletes it
    // itself; a form that also freed itself on closing would be deleted twice.
    static const TOpisPretrage opis{
        .Prozor =
            {
                .Ime = "PregledUplDoprForm",
                .Naslov = "Pregled uplata doprinosa",
                .Kolone = {{"izv_broj", "Broj izvoda", 90},
                           {"Datum_uplate", "Datum uplate", 112},
                           {"Racun_Org_jed", "Račun organizacione jedinice", 120},
                           {"Komitent", "Šifra komitenta", 100},
                           {"Zdr_ustanova", "Naziv komitenta", 200},
                           {"OPCINE_OPC_ID", "Općina", 50},
                           {"VRSTEPRIHODA_PRV_ID", "Vrsta prihoda", 80},
                           {"Racun_komitenta", "Žiro račun komitenta", 120},
                           {"Dugovno", "Dugovno", 90},
                           {"Potrazno", "Potrazno", 90},
                           {"broj_dokumenta", "Broj dokumenta", 90},
                           {"Opis", "Opis dokumenta", 160}},
                .Sirina = 790,
                .Visina = 520,
                .MinSirina = 582,
                .MinVisina = 320,
                .TabIzTabele = true,
                .Izlaz = true,
                .OslobodiPriZatvaranju = false,
                .DvoklikPrihvata = false,
            },
        .Polja = Polja,
        .VisinaPretrage = 217,
        .VisinaSkrivenePretrage = 32,
        .KljucReda = "izv_broj",
        .ImeSakrij = "SpeedButton2",
        .ImePrikazi = "SpdBtnSve",
    };
    return opis;
}

// OpisPretrage is evaluated before the base class is constructed, so it has to be static and
// cannot read any member of the window.
TPregledUplDoprForm::TPregledUplDoprForm(TComponent *AOwner) : TPretragaZaIzborForm(AOwner, OpisPretrage())
{
    DSUplate = NoviIzvor(this, "DSUplate", DMZrRacun->QueryPregUplDopr, false);
    QuerySearchUD = NoviUpit(this, "QuerySearchUD");
    QuerySearchUD->SetReadOnly(true);
    TStrings &sql = QuerySearchUD->SQL();
    // The conditions begin with "and", so the shared query's text must end inside its WHERE
    // clause. PretraziTabelu fills parameters by position, which also requires that text to bring
    // no parameters of its own ahead of these nine.
    sql.BeginUpdate();
    sql.AddStrings(&DMZrRacun->QueryPregUplDopr->SQL());
    for (const TPoljePretrage &polje : Polja)
        sql.Add(polje.Uslov);
    sql.EndUpdate();
    DSSearch = NoviIzvor(this, "DSSearch", QuerySearchUD, false);
    Prikazi(DSUplate);
    // Both sources are followed because the grid changes between them; with only one, the current
    // row would go unnoticed while the other list is shown.
    PratiTekuciRed(DSUplate);
    PratiTekuciRed(DSSearch);
    DBGrid1->OnTitleClick = nullptr;  // the list is not sorted by a column here

    // Edit11 (a day) and Edit9 (start of a period) occupy the same cell, column 0 and row 2, so
    // these two buttons decide which of them is visible. The handlers are attached before the
    // first button is checked, so that a click raised by the check already finds its handler.
    RadioButton1 = NoviRadio(this, pnlSearch, "RadioButton1", "Za dan ", 154, 38);
    RadioButton2 = NoviRadio(this, pnlSearch, "RadioButton2", "Za period", 238, 38);
    RadioButton1->OnClick = [this](TObject *s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](TObject *s) { RadioButton2Click(s); };
    RadioButton1->SetChecked(true);

    BitBtnPonisti = NovoDugme(this, pnlSearch, "&Poništi", bitbtnObrisi->Left() + 100);
    BitBtnPonisti->SetName("BitBtnPonisti");
    BitBtnPonisti->SetTop(bitbtnTrazi->Top());
    BitBtnPonisti->SetHint("Prikaži sve uplate");
    BitBtnPonisti->SetShowHint(true);
    BitBtnPonisti->OnClick = [this](TObject *s) { BitBtnPonistiClick(s); };

    // The qualified call runs only the inherited collapse and bypasses this class's override,
    // which would also refresh the list.
    TPretragaZaIzborForm::spbtnSakrijSearchClick(this);  // the search starts collapsed
}

void TPregledUplDoprForm::FormCreate(TObject *Sender)
{
    // The inherited FormCreate goes first, so a handler it may set on Screen is dropped by the
    // next line.
    TPretragaZaIzborForm::FormCreate(Sender);
    Screen->OnActiveControlChange = nullptr;  // no focused-field highlight here
}

void TPregledUplDoprForm::PrikaziSveUplate()
{
    TOCIQuery *uplate = DMZrRacun->QueryPregUplDopr;
    // Both queries are closed before the source is switched, so rows of an earlier search or an
    // earlier reading do not reappear. Without a connection the grid is left on the closed full
    // list.
    uplate->Close();
    QuerySearchUD->Close();
    Prikazi(DSUplate);
    if (spojeno())
        uplate->Open();
}

// The nine values by their place, each a text; the database reads the dates in its format.
void TPregledUplDoprForm::PretraziTabelu(int)
{
    TCursorGuard hourglass(crHourGlass);
    // The query is closed before its parameters change and reopened once they are set, so the rows
    // always belong to the values just entered.
    QuerySearchUD->Close();
    ZaPrvePrikazane(QuerySearchUD);
    // Position i serves both the box and the parameter: Polja[0] is Edit1 and fills parBrojIzvoda,
    // Polja[1] is Edit11 and fills parDatum. With "12" in Edit1 the condition becomes like '12%',
    // which finds statements 12, 120 and 1234. Reordering Polja is harmless as long as the SQL is
    // built from the same table.
    for (size_t i = 0; i < Polja.size(); ++i)
        QuerySearchUD->Params()[int(i)]->SetAsString(VrijednostPolja(Polja[i]));
    // The grid is switched only after a successful open; if the first search fails, the full list
    // stays on display.
    QuerySearchUD->Open();
    Prikazi(DSSearch);
}

void TPregledUplDoprForm::RadioButton1Click(TObject *)
{
    // Hiding a box is not enough, since PretraziTabelu sends the values of hidden boxes too.
    // Clearing the period here keeps an old range from narrowing a search for one day.
    for (const char *ime : {"Edit9", "Edit10"}) {
        PrikaziPolje(ime, false);
        Polje(ime)->SetText("");
    }
    PrikaziPolje("Edit11", true);
}

void TPregledUplDoprForm::RadioButton2Click(TObject *)
{
    // The day is cleared for the same reason as the period above. The two bounds are separate
    // conditions and both include their own day: a period from 1 to 31 March takes in a statement
    // entered on 31 March at 14:30, because the time is cut off before comparing.
    PrikaziPolje("Edit11", false);
    Polje("Edit11")->SetText("");
    for (const char *ime : {"Edit9", "Edit10"})
        PrikaziPolje(ime, true);
}

// PretraziTabelu closes only the search query, so going back to the full list needs no new
// reading, just the other source.
void TPregledUplDoprForm::BitBtnPonistiClick(TObject *) { Prikazi(DSUplate); }

// Collapsing reads the list shown again.
void TPregledUplDoprForm::spbtnSakrijSearchClick(TObject *Sender)
{
    TPretragaZaIzborForm::spbtnSakrijSearchClick(Sender);
    // The grid may have no data set or a closed one, for instance while there is no connection,
    // and a closed data set cannot be refreshed.
    if (TDataSet *lista = Prikazano(); lista && lista->Active())
        lista->Refresh();
}

void PrikaziUplateDoprinosa()
{
    TPregledUplDoprForm *forma = NadjiFormu<TPregledUplDoprForm>();
    if (!forma)
        forma = CreateComponent(PregledUplDoprForm, Application);
    // The guard does the cleanup in its destructor, so it also runs when loading or showing the
    // window throws. Data sets are closed while the form still exists, then the form is deleted,
    // and the global pointer is reset last so that it does not dangle.
    struct Oslobodi {
        TPregledUplDoprForm *forma;
        ~Oslobodi()
        {
            ZatvoriDataSetove(forma);
            delete forma;
            PregledUplDoprForm = nullptr;
        }
    } oslobodi{forma};
    forma->PrikaziSveUplate();
    forma->ShowModal();
}

bool UplateDoprinosaIzbor(double &izv_id)
{
    // The caller's izv_id is written only by the row callback; when no row is accepted it keeps
    // its old value, so the returned flag has to be tested first.
    return pregled::izaberi<TPregledUplDoprForm>(
        PregledUplDoprForm, [](TPregledUplDoprForm *forma) { forma->PrikaziSveUplate(); }, "izv_id", "",
        [&izv_id](TDataSet *red) {
            izv_id = red->FieldByName("izv_id")->AsFloat();
            return true;
        });
}
