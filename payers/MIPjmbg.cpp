/*
 * Searches the contribution payments and shows the matches with their count and totals. One static
 * description gives the base form its window, grid columns and criteria, while two stored queries
 * hold the base statements, one for all payments and one for the unmatched. Each search copies one
 * of these into SearchQuery, appends the conditions of the filled fields, opens it and adds up the
 * rows. The button handlers choose the statement and the ordering through neuparene_ and poredaj_,
 * which must be set before PretraziTabelu is called.
 */
#include "payers/MIPjmbg.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "platform/dbui/db_grid.h"
#include "platform/gfx/color.h"
#include "platform/ui/app.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

#include <initializer_list>

namespace {

// Persons and payers joined where the registers have them. The import date is selected too, so
// that "Datum unosa" shows what the rows are ordered and searched by.
#define MIP_UPLATE                                                                                                     \
    "select U.OBVEZNICI_OBV_ID, U.OSIGURANICI_OSIG_ID, ",                                                              \
        "U.POREZNI_PERIOD, U.ISPLATA_ZA_MJESEC, U.ISPLATA_ZA_GODINU, U.DATUM_ISPLATE, ",                               \
        "NVL(U.iznos_doprinosa, 0)  AS IZNOS_DOPRINOSA , ",                                                            \
        "NVL(U.iznos_doprinosa_OBV, 0)  AS IZNOS_DOPRINOSA_OBV , ",                                                    \
        "O.osig_ime,O.osig_prezime, OB.obv_naziv, U.SYSDATUM ",                                                        \
        "from Uplate_po_osiguranicima U ,osiguranici O, obveznici OB", "where U.OSIGURANICI_OSIG_ID = O.osig_id(+)",   \
        "and U.OBVEZNICI_OBV_ID = OB.OBV_id (+)"

// The order matters: saberi takes position 0 as the amount for the insured and position 1 as the
// amount for the payer. The names are the column aliases of MIP_UPLATE.
const char *const Iznosi[] = {"IZNOS_DOPRINOSA", "IZNOS_DOPRINOSA_OBV"};

}  // namespace

// Static because the constructor hands the description to the base class before this form's own
// members exist. bitbtnTraziClick walks the same list of fields to see whether anything was
// entered.
const TOpisPretrage &TfrmMIPjmbg::OpisPretrage()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Each Uslov begins with "and" because it is appended after the where clause of a
    // base statement. Text criteria match from the start: 0101 as JMBG finds the numbers beginning
    // with 0101. The import date is compared through trunc, so a row imported at 14:30 is found by
    // its day. A criterion on a name also drops the rows whose outer join found no person or
    // payer.
    static const TOpisPretrage opis{
        .Prozor =
            {
                .Ime = "frmMIPjmbg",
                .Naslov = "Uplate doprinosa po osiguranicima(MIP)",
                .Kolone = {{"OSIGURANICI_OSIG_ID", "JMBG", 100},
                           {"OSIG_PREZIME", "Prezime", 120},
                           {"OSIG_IME", "Ime", 90},
                           {"OBVEZNICI_OBV_ID", "JIB", 100},
                           {"OBV_NAZIV", "Obveznik", 200},
                           {"ISPLATA_ZA_MJESEC", "Za mjesec", 60},
                           {"ISPLATA_ZA_GODINU", "Za godinu", 60},
                           {"POREZNI_PERIOD", "Porezni period", 90},
                           {"IZNOS_DOPRINOSA", "Iznos na osiguranika", 115},
                           {"IZNOS_DOPRINOSA_OBV", "Iznos na obveznika", 115},
                           {"DATUM_ISPLATE", "Datum ispl.", 75},
                           {"SYSDATUM", "Datum unosa", 120}},
                .Sirina = 1140,
                .Visina = 620,
                .MinSirina = 1129,
                .MinVisina = 643,
                .Pozicija = poDefault,
                .TabIzTabele = true,
                .Isticanje = ipObicno,
                .JedinicaLoga = "MIPjmbg",
                .Zatvorena = "Forma TfrmMIPJMBG je zatvorena.",
                .Izlaz = true,
                .OslobodiPriZatvaranju = true,
                .DvoklikPrihvata = false,
            },
        // In the order the criteria join the statement.
        .Polja =
            {
                {.Ime = "editJMBG",
                 .Naslov = "JMBG",
                 .Duzina = 13,
                 .Kolona = 0,
                 .Red = 0,
                 .Uslov = "and (U.OSIGURANICI_OSIG_ID LIKE :osigid||'%')",
                 .Parametar = "osigid"},
                {.Ime = "editPrezime",
                 .Naslov = "Prezime",
                 .Duzina = 30,
                 .Kolona = 0,
                 .Red = 1,
                 .Uslov = "and (UPPER(O.osig_prezime) LIKE UPPER(:prezime)||'%')",
                 .Parametar = "prezime"},
                {.Ime = "editIme",
                 .Naslov = "Ime",
                 .Duzina = 18,
                 .Kolona = 0,
                 .Red = 2,
                 .Uslov = "and (UPPER(O.osig_ime) LIKE UPPER(:ime)||'%')",
                 .Parametar = "ime"},
                {.Ime = "editJIB",
                 .Naslov = "JIB obveznika",
                 .Duzina = 13,
                 .Kolona = 1,
                 .Red = 0,
                 .Uslov = "and (U.OBVEZNICI_OBV_ID LIKE :obvid||'%')",
                 .Parametar = "obvid"},
                {.Ime = "editNazivObveznika",
                 .Naslov = "Naziv obveznika",
                 .Duzina = 150,
                 .Kolona = 1,
                 .Red = 1,
                 .Uslov = "and (UPPER(OB.obv_naziv) LIKE UPPER(:obvnaziv)||'%')",
                 .Parametar = "obvnaziv"},
                {.Ime = "editPorezniPeriod",
                 .Naslov = "Porezni period",
                 .Duzina = 25,
                 .Kolona = 0,
                 .Red = 3,
                 .Uslov = "and (UPPER(U.POREZNI_PERIOD) LIKE UPPER(:period)||'%')",
                 .Parametar = "period"},
                {.Ime = "dtmDatumIsplate",
                 .Naslov = "Datum isplate",
                 .Duzina = 0,
                 .Kolona = 2,
                 .Red = 0,
                 .Uslov = "and (U.DATUM_ISPLATE = :datumisplate)",
                 .Parametar = "datumisplate",
                 .Dugme = "spbtnDatumuplate"},
                {.Ime = "dtmDatumImporta",
                 .Naslov = "Datum importa MIP-a",
                 .Duzina = 0,
                 .Kolona = 2,
                 .Red = 1,
                 .Uslov = "and (trunc(U.SYSDATUM) = :datumimporta)",
                 .Parametar = "datumimporta",
                 .Dugme = "spbtnDatumimporta"},
                {.Ime = "editMjesec",
                 .Naslov = "Isplata za mjesec",
                 .Duzina = 32,
                 .Kolona = 1,
                 .Red = 2,
                 .Uslov = "and (UPPER(U.ISPLATA_ZA_MJESEC) LIKE UPPER(:mjesec)||'%')",
                 .Parametar = "mjesec"},
                {.Ime = "editGodina",
                 .Naslov = "Isplata za godinu",
                 .Duzina = 32,
                 .Kolona = 1,
                 .Red = 3,
                 .Uslov = "and (UPPER(U.ISPLATA_ZA_GODINU) LIKE UPPER(:godina)||'%')",
                 .Parametar = "godina"},
                {.Ime = "editIznos",
                 .Naslov = "Iznos doprinosa",
                 .Duzina = 15,
                 .Kolona = 2,
                 .Red = 2,
                 .Uslov = "and (U.IZNOS_DOPRINOSA = :iznos)",
                 .Parametar = "iznos",
                 .Iznos = true},
                {.Ime = "editIznosObv",
                 .Naslov = "Iznos dopr.obveznika",
                 .Duzina = 15,
                 .Kolona = 2,
                 .Red = 3,
                 .Uslov = "and (U.IZNOS_DOPRINOSA_OBV = :iznosobv)",
                 .Parametar = "iznosobv",
                 .Iznos = true},
            },
        .VisinaPretrage = 160,
        .VisinaSkrivenePretrage = 160,
        .KljucReda = nullptr,
    };
    return opis;
}

// The base constructor runs first and creates the grid, the search panel and its buttons, which
// the lines below adjust and measure from.
TfrmMIPjmbg::TfrmMIPjmbg(TComponent *AOwner) : TPretragaZaIzborForm(AOwner, OpisPretrage())
{
    SetFormStyle(fsMDIChild);
    // Holds statement text to be copied; the rows shown come from SearchQuery.
    ZaPregledQuery = NoviUpit(this, "ZaPregledQuery", {MIP_UPLATE});
    // The outer parentheses around the two tests are needed: criteria appended later with "and"
    // must narrow the whole condition, not just its second half. A payment whose person exists
    // (count 1) but whose payer does not (count 0) is listed, and so is one with an empty number,
    // since nothing equals null.
    OCIQueryNeupareni = NoviUpit(this, "OCIQueryNeupareni",
                                 {MIP_UPLATE, "and ((select count(*) from osiguranici OS ",
                                  "where OS.osig_id = U.OSIGURANICI_OSIG_ID ) =0 or",
                                  " (select count(1) from obveznici OB where OB.obv_id =", " U.OBVEZNICI_OBV_ID)=0)"});
    // Created without a statement. PostaviUpit or PostaviUpit1 has to give it one before it is
    // opened.
    SearchQuery = NoviUpit(this, "SearchQuery");
    SearchQuery->SetReadOnly(true);
    DSSearch = NoviIzvor(this, "DSSearch", SearchQuery, false);
    Prikazi(DSSearch);
    DBGrid1->SetOptions(DBGrid1->Options() + TDBGridOptions{dgMultiSelect});
    DBGrid1->OnTitleClick = nullptr;       // the rows keep the order of their import
    spbtnSakrijSearch->SetVisible(false);  // every criterion stays in sight
    Button1->SetCaption("Zatvori");

    // Placed from the positions of the base form's own buttons, so it follows them if the search
    // panel is laid out differently.
    BitBtn1 = NovoDugme(this, pnlSearch, "&Pregled neuparenih uplata", bitbtnObrisi->Left() + 100);
    BitBtn1->SetName("BitBtn1");
    BitBtn1->SetTop(bitbtnTrazi->Top());
    BitBtn1->SetWidth(170);
    BitBtn1->OnClick = [this](TObject *s) { BitBtn1Click(s); };

    pnlUkupno = NoviPanel(this, this, alBottom, 34);
    pnlUkupno->SetName("pnlUkupno");
    // Makes one label with its read-only box. The box starts 112 to the right of the label and is
    // 110 wide, so a pair ends at left + 222. With the pairs 232 apart (8, 240, 472, 704), a gap
    // of 10 remains between them.
    const auto iznos = [this](const char *name, const String &caption, int left, bool crveno) {
        NovaLabela(this, pnlUkupno, caption, left, 9, 110);
        auto *edit = SamoPrikaz(new TEdit(this));
        edit->SetName(name);
        edit->SetParent(pnlUkupno);
        edit->SetBounds(left + 112, 6, 110, 22);
        if (crveno)
            edit->Font()->SetColor(clRed);
        return edit;
    };
    editBrojSlogova = iznos("editBrojSlogova", "Broj slogova", 8, false);
    editUkupnoOsig = iznos("editUkupnoOsig", "Iznos na osiguranika", 240, true);
    editUkupnoObv = iznos("editUkupnoObv", "Iznos na obveznika", 472, true);
    editUkupno = iznos("editUkupno", "Ukupno", 704, true);
}

// Assign replaces the whole text, so the conditions and ordering added by the previous search are
// gone, while the stored statement itself stays without criteria. The query is closed first
// because its statement is about to change.
void TfrmMIPjmbg::PostaviUpit()
{
    SearchQuery->Close();
    SearchQuery->SQL().Assign(&ZaPregledQuery->SQL());
    SetCaption("Izbor uplata");
}

// The counterpart for unmatched payments. PretraziTabelu2 also uses it just to leave the query
// closed.
void TfrmMIPjmbg::PostaviUpit1()
{
    SearchQuery->Close();
    SearchQuery->SQL().Assign(&OCIQueryNeupareni->SQL());
    SetCaption("Izbor uplata");
}

// Every criterion that holds a value narrows the base statement, its value bound.
void TfrmMIPjmbg::PretraziTabelu(int kolona)
{
    TCursorGuard hourglass(crHourGlass);
    if (neuparene_)
        PostaviUpit1();
    else
        PostaviUpit();
    // The request for ordering serves one search only. It is copied and cleared before the query
    // opens, so an Open that throws does not pass it on to a later call.
    const bool poredaj = poredaj_;
    poredaj_ = false;
    // The ordering is handed over together with the conditions because it has to stand after the
    // last of them in the statement.
    DodajUslove(SearchQuery, poredaj ? "order by U.sysdatum desc" : "");
    SearchQuery->Open();
    // Done after Open, when the fields of the new result can be looked up. Unmatched payments show
    // grouped amounts, 1234.5 as 1,234.50 with the separators of the locale; the ordinary list has
    // its format cleared. A field that is not numeric is passed over.
    for (const char *polje : Iznosi)
        if (auto *broj = dynamic_cast<TNumericField *>(SearchQuery->FieldByName(polje)))
            broj->SetDisplayFormat(neuparene_ ? "#,##0.00" : "");
    ZavrsiPretragu(kolona, poredaj, DSSearch);
    // Needs the query open, and counts what the criteria left, not the whole table.
    saberi();
}

// The count and both totals, in exact decimals from every row.
void TfrmMIPjmbg::saberi()
{
    // Currency is a fixed-point type, so summing many amounts gathers no binary rounding error as
    // a double would.
    Currency osig = 0, obv = 0;
    SearchQuery->DisableControls();
    // Going to the end makes the query fetch all its rows, so that RecordCount below gives the
    // full number and not just the rows fetched so far for the grid.
    SearchQuery->Last();
    // The fields are looked up once, outside the loop; each object then gives the value of
    // whatever row is current.
    TField *iznosOsig = SearchQuery->FieldByName(Iznosi[0]);
    TField *iznosObv = SearchQuery->FieldByName(Iznosi[1]);
    for (SearchQuery->First(); !SearchQuery->Eof(); SearchQuery->Next()) {
        // A missing contribution adds zero, as the statement already turns null into 0 with NVL.
        osig += iznosOsig->AsCurrency();
        obv += iznosObv->AsCurrency();
    }
    // Brings the grid back to the first row before it is allowed to redraw.
    SearchQuery->First();
    SearchQuery->EnableControls();
    // Sums of 120.50 and 80.25 are shown as 120.50, 80.25 and 200.75. A search without matches
    // shows 0 rows and 0.00 in each total.
    postaviUkupno(IntToStr(SearchQuery->RecordCount()), FormatCurr("0.00", osig), FormatCurr("0.00", obv),
                  FormatCurr("0.00", osig + obv));
}

// Takes finished texts instead of numbers, so that PretraziTabelu2 can blank the boxes where a
// number would show as zero.
void TfrmMIPjmbg::postaviUkupno(const String &broj, const String &osig, const String &obv, const String &ukupno)
{
    editBrojSlogova->SetText(broj);
    editUkupnoOsig->SetText(osig);
    editUkupnoObv->SetText(obv);
    editUkupno->SetText(ukupno);
}

// Empties the grid by closing the query through PostaviUpit1. The statement left in it does not
// matter, as the next search assigns its own before opening.
void TfrmMIPjmbg::PretraziTabelu2()
{
    PostaviUpit1();
    postaviUkupno("", "", "", "");
}

// The loop only asks whether some field is filled, and the first one found starts the search;
// PretraziTabelu then applies all the filled fields. With every field empty the list is cleared
// instead, which prevents a read of the whole table.
void TfrmMIPjmbg::bitbtnTraziClick(TObject *)
{
    neuparene_ = false;
    poredaj_ = true;
    for (const TPoljePretrage &polje : OpisPretrage().Polja)
        if (!VrijednostPolja(polje).IsEmpty()) {
            // Counting from zero, position 11 in Kolone is SYSDATUM, the column by which the rows
            // are ordered.
            PretraziTabelu(11);
            return;
        }
    PretraziTabelu2();
}

// Runs even with every field empty, unlike the ordinary search, because the base statement is
// already limited to unmatched payments. Fields that are filled narrow it further.
void TfrmMIPjmbg::BitBtn1Click(TObject *)
{
    neuparene_ = true;
    poredaj_ = true;
    PretraziTabelu(1);
}

// The criteria are emptied and the result closed without a new search. neuparene_ may keep its old
// value, since both search buttons set it before they use it.
void TfrmMIPjmbg::bitbtnObrisiClick(TObject *)
{
    IsprazniPolja();
    PretraziTabelu2();
}
