/*
 * Lets the user pick a payer from a list that can be narrowed by search fields, and hands the
 * picked row's values back to the caller. One static description supplies the window, the SQL
 * conditions and the parameter names, so the three stay in step. The search statement is put
 * together in stages: the constructor adds the conditions and a closing order line, PostaviVrstu
 * puts the chosen list's own SQL in front, and PretraziTabelu rewrites the last line, binds the
 * parameters and opens it. The lists are queries of the shared DMObv module, while the search
 * query belongs to the form.
 */
#include "codelists/BrowseObveznici.h"

#include "codelists/DMObv.h"
#include "codelists/IzborSifre.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/errors.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

TPregledobvForm *PregledobvForm = nullptr;

namespace {

constexpr const char *Jedinica = "BrowseObveznici";

// An empty kind gives the general list; any other value gives the krank kasa list, whose SQL takes
// the kind as parVOBID.
TOCIQuery *lista(const String &vrsta) { return vrsta.IsEmpty() ? DMObv->ZaPregledObvQuery : DMObv->ZaPregledKrankKasa; }

}  // namespace

// Each condition starts with "and" and uses the aliases O, Z or OPC, so the SQL of both lists must
// define these and end inside a where clause. A null parameter switches its condition off; "12" in
// Edit1 keeps the rows whose obv_id starts with 12. A new field needs a Parametar that matches the
// name in its Uslov, because the search binds by that name.
const TOpisPretrage &TPregledobvForm::OpisPretrage()
{
    // Built on the first call and kept until the program ends, so the reference given to the base
    // class stays valid.
    static const TOpisPretrage opis{
        .Prozor =
            {
                .Ime = "PregledobvForm",
                .Naslov = "Izbor obveznika",
                .Kolone = {{"OBV_ID", "Matični broj", 100},
                           {"OBV_RB", "Reg.broj obv.", 100},
                           {"OBV_NAZIV", "Naziv", 220},
                           {"ORGJEDINICE_ORGJED_ID", "Org.jedinica", 70},
                           {"VRSTEOBV_VOB_ID", "Vrsta obveznika", 80},
                           {"DRZ_KOD_A3", "Država", 50},
                           {"OPC_ID", "Općina", 50},
                           {"DJELATNOSTI_DJE_ID", "Djelatnost", 70},
                           {"SYSDATUM", "Zadnja promjena", 120},
                           {"KORISNIK", "Operater", 80}},
                .Sirina = 780,
                .Visina = 560,
                .MinSirina = 508,
                .MinVisina = 256,
                .TabIzTabele = true,
                .Isticanje = ipObicno,
                .JedinicaLoga = Jedinica,
            },
        .Polja =
            {
                {.Ime = "Edit1",
                 .Naslov = "Matični broj",
                 .Duzina = 13,
                 .Kolona = 0,
                 .Red = 0,
                 .Uslov = "    and ((:obvid IS NULL) or (O.obv_id LIKE :obvid||'%'))",
                 .Parametar = "obvid",
                 .SamoZaCitanjeSkriveno = true},
                {.Ime = "Edit2",
                 .Naslov = "Registarski broj",
                 .Duzina = 13,
                 .Kolona = 0,
                 .Red = 1,
                 .Uslov = "    and ((:obvrb IS NULL) or (O.obv_rb LIKE :obvrb||'%'))",
                 .Parametar = "obvrb"},
                {.Ime = "Edit3",
                 .Naslov = "Naziv",
                 .Duzina = 96,
                 .Kolona = 0,
                 .Red = 2,
                 .Uslov = "    and ((:obvnaziv IS NULL) or (UPPER(O.obv_naziv) LIKE UPPER(:obvnaziv)||'%'))",
                 .Parametar = "obvnaziv"},
                {.Ime = "Edit4",
                 .Naslov = "Org.jedinica",
                 .Duzina = 5,
                 .Kolona = 0,
                 .Red = 4,
                 .Uslov = "    and ((:obvorgjed IS NULL) or (O.orgjedinice_orgjed_id LIKE :obvorgjed||'%'))",
                 .Parametar = "obvorgjed",
                 .Tag = 1,
                 .Dugme = "SpeedButton1",
                 .Izaberi = IzborOrgJedinice,
                 .Naziv = NAZIV_SIFRE(OrgjedNazivQuery, "parORGID", "ORGJED_NAZIV")},
                {.Ime = "Edit5",
                 .Naslov = "Vrsta obveznika",
                 .Duzina = 5,
                 .Kolona = 1,
                 .Red = 1,
                 .Uslov = "    and ((:obvvobid IS NULL) or (O.vrsteobv_vob_id LIKE :obvvobid||'%'))",
                 .Parametar = "obvvobid",
                 .VelikaSlova = true,
                 .Tag = 2,
                 .Dugme = "SpeedButton3",
                 .Izaberi = IzborVrsteObveznika,
                 .Naziv = NAZIV_SIFRE(VrstaObvQuery, "parVOBID", "VOB_NAZIV", -1)},
                {.Ime = "Edit6",
                 .Naslov = "Ulica i broj",
                 .Duzina = 48,
                 .Kolona = 0,
                 .Red = 3,
                 .Uslov = "    and ((UPPER(O.obv_ulicaibr) LIKE UPPER(:obvulicaibr)||'%') or (:obvulicaibr IS NULL))",
                 .Parametar = "obvulicaibr"},
                {.Ime = "Edit7",
                 .Naslov = "Mjesto sjedišta",
                 .Duzina = 5,
                 .Kolona = 1,
                 .Red = 2,
                 .Uslov = "    and ((:obvzip IS NULL) or (Z.zip_kod = :obvzip))",
                 .Parametar = "obvzip",
                 .Tag = 3,
                 .Dugme = "spbtnMjesto",
                 .Izaberi = IzborZipKoda,
                 .Naziv = NAZIV_SIFRE(ZIPbyKODQuery, "parZIPKOD", "ZIP_POSTA")},
                {.Ime = "Edit8",
                 .Naslov = "Općina",
                 .Duzina = 5,
                 .Kolona = 1,
                 .Red = 3,
                 .Uslov = "    and ((:obvopcid IS NULL) or (OPC.opc_id = :obvopcid))",
                 .Parametar = "obvopcid",
                 .Tag = 4,
                 .Dugme = "spbtnOpcina",
                 .Izaberi = IzborOpcine,
                 .Naziv = NAZIV_SIFRE(OpcinaQuery, "parOPCID", "OPC_NAZIV")},
                {.Ime = "Edit9",
                 .Naslov = "Država",
                 .Duzina = 3,
                 .Kolona = 1,
                 .Red = 4,
                 .Uslov = "    and ((:obvdrzava IS NULL) or (O.drzave_drz_id = :obvdrzava))",
                 .Parametar = "obvdrzava",
                 .VelikaSlova = true,
                 .Tag = 5,
                 .Dugme = "spbtnZanimanja",
                 .Izaberi = IzborDrzave,
                 .Naziv = NAZIV_SIFRE(DrzavaQuery, "parDRZID", "DRZ_NAZIV")},
                {.Ime = "Edit10",
                 .Naslov = "Djelatnost",
                 .Duzina = 7,
                 .Kolona = 1,
                 .Red = 5,
                 .Uslov = "    and ((:obvdjelatnost IS NULL) or (O.djelatnosti_dje_id = :obvdjelatnost))",
                 .Parametar = "obvdjelatnost",
                 .Tag = 6,
                 .Dugme = "spbtnDrzava",
                 .Izaberi = IzborDjelatnosti,
                 .Naziv = NAZIV_SIFRE(DjelatnostQuery, "parDJEID", "DJE_NAZIV", -1)},
            },
        .VisinaPretrage = 257,
        .VisinaSkrivenePretrage = 37,
        .KljucReda = "OBV_ID",
    };
    return opis;
}

TPregledobvForm::TPregledobvForm(TComponent *AOwner) : TPretragaZaIzborForm(AOwner, OpisPretrage())
{
    SearchQuery = NoviUpit(this, "SearchQuery");
    TStrings &sql = SearchQuery->SQL();
    sql.BeginUpdate();
    // Only the tail of the statement is written here; it cannot be opened until PostaviVrstu has
    // put a select in front.
    for (const TPoljePretrage &polje : OpisPretrage().Polja)
        sql.Add(polje.Uslov);
    // This must stay the last line: PretraziTabelu replaces whatever stands there with the current
    // sort order.
    sql.Add("order by O.obv_id asc");
    sql.EndUpdate();
    // Two sources keep the opening list and the search results apart: the grid starts on the list,
    // and PretraziTabelu passes DSSearch on once a search has opened.
    DSSearch = new TDataSource(this);
    DSSearch->SetName("DSSearch");
    DSSearch->SetDataSet(SearchQuery);
    DSPregledObveznika = new TDataSource(this);
    DSPregledObveznika->SetName("DSPregledObveznika");
    Prikazi(DSPregledObveznika);
    PratiTekuciRed(DSPregledObveznika);
    PratiTekuciRed(DSSearch);
    DBGrid1->SetHint("Rezultat upita nad tabelom sa podacima o obveznicima");
    DBGrid1->SetShowHint(true);
}

// Chooses the list for the given kind, opens it and completes the search statement with its SQL.
// Call it once per form, before any search: the list's lines are inserted without taking out
// earlier ones, so a second call would leave two selects in the statement.
void TPregledobvForm::PostaviVrstu(const String &vrsta)
{
    vrsta_ = vrsta;
    TOCIQuery *list = lista(vrsta);
    if (vrsta.IsEmpty()) {
        SetCaption("Izbor obveznika");
    } else {
        SetCaption("Izbor krank kase");
        // The query is shared and may still be open with an earlier kind, so it is closed before
        // its parameter changes.
        list->Close();
        list->ParamByName("parVOBID")->SetAsString(vrsta);
    }
    DSPregledObveznika->SetDataSet(list);
    // Without a connection the form keeps its caption and source, but the list is not opened here
    // and the search statement gets no select.
    if (!DataModule1->DBZozizoviv->GetConnected())
        return;
    try {
        list->Close();
        SearchQuery->Close();
        TStrings &sql = SearchQuery->SQL();
        sql.BeginUpdate();
        // Going backwards while inserting at 0 keeps the order: for lines A, B, C it inserts C,
        // then B, then A, which leaves A, B, C ahead of the conditions.
        for (int i = list->SQL().Count() - 1; i >= 0; --i)
            sql.Insert(0, list->SQL().Strings(i));
        sql.EndUpdate();
        list->Open();
    } catch (const Exception &e) {
        // Logged here with the query's name, then rethrown so that the caller still learns the
        // list did not open.
        ZapisiGreskuULog(Jedinica, "PregledObveznika", e.Message, list->Name());
        throw;
    }
}

// Runs the search with the current field values, sorted by the given grid column when sorting is
// wanted. It relies on the order line being last and on the select added by PostaviVrstu.
void TPregledobvForm::PretraziTabelu(int kolona)
{
    TCursorGuard hourglass(crHourGlass);
    SearchQuery->Close();
    TStrings &sql = SearchQuery->SQL();
    // Stays empty when no sorting is wanted; the last line is then blanked rather than removed, so
    // the next search still finds its place and overwrites no condition.
    String poredak;
    if (TrebaSortirati()) {
        const String field = DBGrid1->Columns()->Items(kolona)->FieldName();
        // OPC_ID is also a column of the payer: the bare name would be ambiguous.
        const bool payerColumn =
            field == String("SYSDATUM") || field == String("KORISNIK") || field == String("OPC_ID");
        // OPC_ID gives the prefix "O.", while OBV_NAZIV gives none and is sorted by its bare name.
        poredak = Poredak(kolona, payerColumn ? "O." : "");
    }
    sql.SetStrings(sql.Count() - 1, poredak);
    ZaPrvePrikazane(SearchQuery);
    // Every field is bound, the empty ones too, because the conditions of all fields are always in
    // the statement.
    for (const TPoljePretrage &polje : OpisPretrage().Polja)
        SearchQuery->ParamByName(polje.Parametar)->SetAsString(VrijednostPolja(polje));
    // parVOBID occurs only in the SQL copied from the krank kasa list, so it is bound only when a
    // kind was set.
    if (!vrsta_.IsEmpty())
        SearchQuery->ParamByName("parVOBID")->SetAsString(vrsta_);
    try {
        SearchQuery->Open();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "bitbtnTraziClick", e.Message, SearchQuery->Name());
        throw;
    }
    ZavrsiPretragu(kolona, true, DSSearch);
}

// Wraps the inherited lookup of a code's name to log failures, for example as "Edit4Change". The
// handler asks polje.Naziv for its query, so the field must have a Naziv, as Edit4 has and Edit1
// has not.
void TPregledobvForm::PopuniNaziv(const TPoljePretrage &polje)
{
    try {
        TPretragaZaIzborForm::PopuniNaziv(polje);
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, String(polje.Ime) + "Change", e.Message, polje.Naziv.Upit()->Name());
        throw;
    }
}

void TPregledobvForm::FormShow(TObject *Sender)
{
    // Fields and column are reset before the inherited handler runs, so it starts from an empty
    // search on the first column.
    IsprazniPolja();
    PostaviKolonu(0);
    TPretragaZaIzborForm::FormShow(Sender);
}

// The list belongs to the shared module: it follows this window only while it is active.
void TPregledobvForm::FormActivate(TObject *Sender)
{
    DSPregledObveznika->SetEnabled(true);
    TPretragaZaIzborForm::FormActivate(Sender);
}

void TPregledobvForm::FormDeactivate(TObject *Sender)
{
    // The reverse of FormActivate: the source is enabled first there and disabled last here, so
    // both inherited handlers run while it is enabled.
    TPretragaZaIzborForm::FormDeactivate(Sender);
    DSPregledObveznika->SetEnabled(false);
}

// Opens the dialog and copies out the picked row. vrsta works both ways: going in it selects the
// list, coming out it holds the picked row's kind. A caller that reuses the variable must clear it
// to get the general list again.
bool ObvezniciIzbor(String &obv_id, String &obv_rb, String &obv_naziv, String &obv_skrn, String &vrsta)
{
    // Cleared up front, so these four are empty if no row is picked; vrsta then keeps the value it
    // came with.
    obv_id = obv_rb = obv_naziv = obv_skrn = String();
    // Reads vrsta by reference, so it has to run before the row callback below overwrites it.
    const auto pripremi = [&vrsta](TPregledobvForm *dialog) { dialog->PostaviVrstu(vrsta); };
    return pregled::izaberi<TPregledobvForm>(PregledobvForm, pripremi, "OBV_ID", "", [&](TDataSet *red) {
        obv_id = red->FieldByName("obv_id")->AsString();
        obv_rb = red->FieldByName("obv_rb")->AsString();
        obv_naziv = red->FieldByName("obv_naziv")->AsString();
        // Not a grid column, yet the SQL of both lists must select it, since the row is read by
        // field name.
        obv_skrn = red->FieldByName("obv_skrn")->AsString();
        vrsta = red->FieldByName("vrsteobv_vob_id")->AsString();
        return true;
    });
}
