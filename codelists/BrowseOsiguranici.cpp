/*
 * Runs a pick dialog over the osiguranici table, where a mode string decides which persons can be
 * found. The constructor builds one query per group from a shared base select and leaves
 * SearchQuery without text. PostaviModIzbora stores the mode and copies that group's SQL into
 * SearchQuery; PretraziTabelu copies it afresh, adds the search conditions and sort order, and
 * opens it. The group queries thus serve as templates and are not opened here, while modIzbora_
 * keeps query and caption in step. OsiguraniciIzbor wraps this for callers and reads the chosen
 * row back into their arguments.
 */
#include "codelists/BrowseOsiguranici.h"

#include "codelists/IzborSifre.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "shell/NoviUpit.h"

#include <initializer_list>

TPregledosigForm *PregledosigForm = nullptr;

namespace {

// Every group query selects the person with the postal code and the country's code, one row per
// health insurance card.
#define OSNOVA_UPITA(...)                                                                                              \
    {                                                                                                                  \
        "select O.*, Z.zip_kod, D.drz_kod_a3" __VA_ARGS__, "from osiguranici O, zip Z, drzave D, legitimacije L",      \
            "where O.zip_zip_id = Z.zip_id (+)", "and O.drzave_drz_id = D.drz_id (+)",                                 \
            "and O.osig_id  = L.osiguranici_osig_id (+)"                                                               \
    }

// True while today lies within the period. A null end date is replaced by tomorrow, so an open
// period still counts as running; a null start date makes the comparison unknown and the row drops
// out. The text leaves the surrounding exists open, so the last condition line of a group has to
// bring the closing parenthesis.
#define TRAJE_DANAS(T, od, do) "  and sysdate between " T "." od " and nvl(" T "." do ", sysdate + 1)"

// One row of the mode table. The list in Uslov does not own its strings: the array behind it lives
// as long as the object it was brace-initialised into, which is why the entries are
// namespace-scope constants. Do not fill a longer-lived TGrupa from a temporary one.
struct TGrupa {
    // Compared as a whole string, so a mode must match exactly.
    const char *Mod;
    // Pointer to the form's member for this group: the constructor stores the query through it and
    // osnovniUpit reads it back through the same pointer.
    TOCIQuery *TPregledosigForm::*Upit;
    // The component name given to the query.
    const char *Ime;
    // The window caption while this group is selected.
    const char *Naslov;
    // SQL lines put after the base select. They begin with "and" because OSNOVA_UPITA already ends
    // inside a where clause, and they use its alias O for the person.
    std::initializer_list<const char *> Uslov;
};

// Modes 1, 2, 7 and 8 accept a matching record whatever its dates, while 3, 4, 6 and 9 want one
// that covers today. Mode 5 turns the test round: no insurance period may cover today, and the
// status may be neither 3 nor 6; a null status fails that "not in" as well. Modes 6 and 9 look in
// bolesnickilist, and mode 7 joins the persons of both tables. A new group needs a row here and a
// query member in the form.
const TGrupa grupe[] = {
    {"1",
     &TPregledosigForm::PregledOsigLica,
     "PregledOsigLica",
     "Izbor osiguranog lica",
     {"and exists (select 1 from trajanje_osiguranja T", "  where T.osiguranici_osig_lice = O.osig_id",
      "  and T.atribut1 = 'BH OSIGURANO LICE')"}},
    {"2",
     &TPregledosigForm::PregledInoOsigLica,
     "PregledInoOsigLica",
     "Izbor lica osiguranog u inostranstvu",
     {"and exists (select 1 from trajanje_osiguranja T", "  where T.osiguranici_osig_lice = O.osig_id",
      "  and T.atribut1 = 'INO OSIGURANO LICE')"}},
    {"3",
     &TPregledosigForm::PregledNosioca,
     "PregledNosioca",
     "Izbor nosioca osiguranja",
     {"and exists (select 1 from trajanje_osiguranja T", "  where T.osiguranici_nosiocosig = O.osig_id",
      "  and T.atribut1 = 'BH OSIGURANO LICE'", TRAJE_DANAS("T", "tra_osig_pocosigdatum", "tra_osig_krajosigdatum"),
      "  and T.osiguranici_nosiocosig = T.osiguranici_osig_lice)"}},
    {"4",
     &TPregledosigForm::PregledInoNosioca,
     "PregledInoNosioca",
     "Izbor nosioca inostranog osiguranja",
     {"and exists (select 1 from trajanje_osiguranja T", "  where T.osiguranici_nosiocosig = O.osig_id",
      "  and T.atribut1 = 'INO OSIGURANO LICE'",
      TRAJE_DANAS("T", "tra_osig_pocosigdatum", "tra_osig_krajosigdatum") ")"}},
    {"5",
     &TPregledosigForm::PregledNeosiguranihLica,
     "PregledNeosiguranihLica",
     "Izbor lica za osiguranje",
     {"and O.osig_status not in ('3', '6')", "and not exists (select 1 from trajanje_osiguranja T",
      "  where T.osiguranici_osig_lice = O.osig_id",
      TRAJE_DANAS("T", "tra_osig_pocosigdatum", "tra_osig_krajosigdatum") ")"}},
    {"6",
     &TPregledosigForm::PregledNosiocaBolListova,
     "PregledNosiocaBolListova",
     "Izbor lica - nosioca na bolesničkom listu",
     {"and exists (select 1 from bolesnickilist B", "  where B.osiguranici_osig_inoid = O.osig_id",
      TRAJE_DANAS("B", "lis_pocosigdatum", "lis_krajosigdatum"), "  and B.atribut1 = 'LICE S BOLESNICKIM LISTOM')"}},
    {"7",
     &TPregledosigForm::PregledLicaSaBolListom,
     "PregledLicaSaBolListom",
     "Izbor lica - članova na bolesničkom listu",
     {"and O.osig_id in (select T.osiguranici_osig_lice from trajanje_osiguranja T",
      "                  where T.atribut1 = 'LICE S BOLESNICKIM LISTOM'", "                  union",
      "                  select B.osiguranici_osig_inoid from bolesnickilist B",
      "                  where B.atribut1 = 'LICE S BOLESNICKIM LISTOM')"}},
    {"8",
     &TPregledosigForm::PregledClanovaOsigSaBolListom,
     "PregledClanovaOsigSaBolListom",
     "Izbor članova porodica lica na privremenom radu u inostranstvu",
     {"and exists (select 1 from trajanje_osiguranja T", "  where T.osiguranici_osig_lice = O.osig_id",
      "  and T.atribut1 = 'CLAN PORODICE ZAPOSLENOG U INO')"}},
    {"9",
     &TPregledosigForm::PregledLisaSaBoravkomUIno,
     "PregledLisaSaBoravkomUIno",
     "Izbor lica na privremenom radu u inostranstvu",
     {"and exists (select 1 from bolesnickilist B", "  where B.osiguranici_osig_inoid = O.osig_id",
      TRAJE_DANAS("B", "lis_pocosigdatum", "lis_krajosigdatum"),
      "  and B.atribut1 = 'CLAN PORODICE ZAPOSLENOG U INO')"}},
};

// Every person, for any other mode.
const TGrupa sviOsiguranici{"", &TPregledosigForm::ZaPregledQuery, "ZaPregledQuery", "Izbor osiguranih lica", {}};

// Finds the group by comparing modes in turn. "3" gives the PregledNosioca row; "10" or an empty
// string matches nothing and gives sviOsiguranici. The result refers to the table entry itself and
// not to a copy.
const TGrupa &grupa(const String &mod)
{
    for (const TGrupa &g : grupe)
        if (mod == String(g.Mod))
            return g;
    // Also the answer before PostaviModIzbora has run, while modIzbora_ is still empty.
    return sviOsiguranici;
}

// Builds the template query of one group: the base select first, then the group's conditions line
// by line. The form's SearchQuery later takes over this text.
TOCIQuery *noviUpitGrupe(TPregledosigForm *forma, const TGrupa &g)
{
    // The fallback is recognised by its address, so g must be the constant itself; a copy would
    // take the other branch. Its select also returns O.sysdatum and O.korisnik under the names
    // sysdat and kor. The macro argument starts with a comma inside the literal because it is
    // glued directly onto the select list.
    TOCIQuery *query = &g == &sviOsiguranici
                           ? NoviUpit(forma, g.Ime, OSNOVA_UPITA(", O.sysdatum as sysdat, O.korisnik as kor"))
                           : NoviUpit(forma, g.Ime, OSNOVA_UPITA());
    for (const char *line : g.Uslov)
        query->SQL().Add(line);
    return query;
}

}  // namespace

// The description is built on the first call and stays in place until the program ends, so the
// reference handed to the base constructor remains valid.
const TOpisPretrage &TPregledosigForm::OpisPretrage()
{
    // Each Uslov names its bind variable exactly as Parametar does, and uses the aliases O, Z, D
    // and L of OSNOVA_UPITA; change them together. Conditions with LIKE match a beginning: "Ha" in
    // Edit2 finds "HADZIC" too, since both sides are put in upper case. Those with "=" need the
    // full value. Z, D and L are outer-joined, so a condition on them, such as the one on
    // L.leg_id, also drops persons who have no row there.
    static const TOpisPretrage opis{
        .Prozor =
            {
                .Ime = "PregledosigForm",
                .Naslov = "Izbor osiguranog lica",
                .Kolone = {{"OSIG_ID", "JMBG", 100},
                           {"OSIG_INOID", "ID ino osig.", 100},
                           {"ORGJEDINICE_ORGJED_ID", "Org.jed.", 55},
                           {"OSIG_PREZIME", "Prezime", 120},
                           {"OSIG_IME", "Ime", 100},
                           {"OSIG_SPOL", "Spol", 35},
                           {"OSIG_ULICAIBR", "Ulica i br.", 160},
                           {"ZIP_KOD", "Mjesto", 55},
                           {"DRZ_KOD_A3", "Drž.", 40},
                           {"ZANIMANJA_ZAN_ID", "Zanim.", 60},
                           {"OSIG_STATUS", "Status sloga", 70},
                           {"SYSDATUM", "Zadnja promjena", 120},
                           {"KORISNIK", "Ažurirao", 80}},
                .Sirina = 780,
                .Visina = 620,
                .MinSirina = 492,
                .MinVisina = 320,
                .TabIzTabele = true,
                .Isticanje = ipObicno,
                .JedinicaLoga = "BrowseOsiguranici",
            },
        .Polja =
            {
                {.Ime = "Edit1",
                 .Naslov = "JMBG",
                 .Duzina = 13,
                 .Kolona = 0,
                 .Red = 0,
                 .Uslov = "and (O.osig_id LIKE :osig_id||'%')",
                 .Parametar = "osig_id",
                 .SamoZaCitanjeSkriveno = true},
                {.Ime = "Edit13",
                 .Naslov = "ID Ino osig.",
                 .Duzina = 13,
                 .Kolona = 1,
                 .Red = 0,
                 .Uslov = "and (O.osig_inoid LIKE :osig_inoid||'%')",
                 .Parametar = "osig_inoid",
                 .SamoZaCitanjeSkriveno = true},
                {.Ime = "Edit2",
                 .Naslov = "Prezime",
                 .Duzina = 18,
                 .Kolona = 0,
                 .Red = 1,
                 .Uslov = "and (UPPER(O.osig_prezime) LIKE UPPER(:osig_prezime)||'%')",
                 .Parametar = "osig_prezime"},
                {.Ime = "Edit3",
                 .Naslov = "Ime",
                 .Duzina = 18,
                 .Kolona = 0,
                 .Red = 2,
                 .Uslov = "and (UPPER(O.osig_ime) LIKE UPPER(:osig_ime)||'%')",
                 .Parametar = "osig_ime"},
                {.Ime = "Edit4",
                 .Naslov = "Org.jedinica",
                 .Duzina = 5,
                 .Kolona = 1,
                 .Red = 1,
                 .Uslov = "and (O.orgjedinice_orgjed_id LIKE :orgjed_id||'%')",
                 .Parametar = "orgjed_id",
                 .Tag = 4,
                 .Dugme = "spbtnOrgJedinica",
                 .Izaberi = IzborOrgJedinice,
                 .Naziv = NAZIV_SIFRE(OrgjedNazivQuery, "parORGID", "ORGJED_NAZIV")},
                {.Ime = "Edit5",
                 .Naslov = "Datum rodjenja",
                 .Duzina = 0,
                 .Kolona = 0,
                 .Red = 4,
                 .Uslov = "and (O.osig_datrodjenja = :osig_datrodjenja)",
                 .Parametar = "osig_datrodjenja",
                 .Tag = 5,
                 .Dugme = "spbtnDatum"},
                {.Ime = "Edit6",
                 .Naslov = "Djev. prezime",
                 .Duzina = 32,
                 .Kolona = 0,
                 .Red = 3,
                 .Uslov = "and (UPPER(O.osig_djevprezime) LIKE UPPER(:osig_djevprezime)||'%')",
                 .Parametar = "osig_djevprezime"},
                {.Ime = "Edit7",
                 .Naslov = "Ulica i broj",
                 .Duzina = 48,
                 .Kolona = 0,
                 .Red = 5,
                 .Uslov = "and (UPPER(O.osig_ulicaibr) LIKE UPPER(:osig_ulicaibr)||'%')",
                 .Parametar = "osig_ulicaibr"},
                {.Ime = "Edit8",
                 .Naslov = "Mjesto",
                 .Duzina = 5,
                 .Kolona = 1,
                 .Red = 2,
                 .Uslov = "and (Z.zip_kod = :zip_kod)",
                 .Parametar = "zip_kod",
                 .Tag = 1,
                 .Dugme = "spbtnMjesto",
                 .Izaberi = IzborZipKoda,
                 .Naziv = NAZIV_SIFRE(ZIPbyKODQuery, "parZIPKOD", "ZIP_POSTA")},
                {.Ime = "Edit9",
                 .Naslov = "Drzavljanstvo",
                 .Duzina = 3,
                 .Kolona = 1,
                 .Red = 4,
                 .Uslov = "and (D.drz_id = :drz_id)",
                 .Parametar = "drz_id",
                 .Tag = 2,
                 .Dugme = "spbtnDrzava",
                 .Izaberi = IzborDrzave,
                 .Naziv = NAZIV_SIFRE(DrzavaQuery, "parDRZID", "DRZ_NAZIV")},
                {.Ime = "Edit10",
                 .Naslov = "Zanimanje",
                 .Duzina = 9,
                 .Kolona = 1,
                 .Red = 5,
                 .Uslov = "and (O.zanimanja_zan_id = :zan_id)",
                 .Parametar = "zan_id",
                 .Tag = 3,
                 .Dugme = "spbtnZanimanje",
                 .Izaberi = IzborZanimanja,
                 .Naziv = NAZIV_SIFRE(NazivZanimanjaQuery, "parZANID", "NAZIV", -1)},
                {.Ime = "Edit11",
                 .Naslov = "Općina",
                 .Duzina = 5,
                 .Kolona = 1,
                 .Red = 3,
                 .Uslov = "and (Z.opcine_opc_id = :opc_id)",
                 .Parametar = "opc_id",
                 .Tag = 7,
                 .Dugme = "spbtnOpcina",
                 .Izaberi = IzborOpcine,
                 .Naziv = NAZIV_SIFRE(OpcinaQuery, "parOPCID", "OPC_NAZIV")},
                {.Ime = "Edit12",
                 .Naslov = "Status osobe",
                 .Duzina = 7,
                 .Kolona = 1,
                 .Red = 6,
                 .Uslov = "and (O.osig_status = :osig_status)",
                 .Parametar = "osig_status",
                 .Tag = 6,
                 .Dugme = "spbtnStatus",
                 .Izaberi = IzborStatusaOsiguranika,
                 .Naziv = NAZIV_SIFRE(StatusOsigQuery, "parSTAID", "STA_NAZIV", 1)},
                {.Ime = "Edit14",
                 .Naslov = "Broj zdr.legitimacije",
                 .Duzina = 18,
                 .Kolona = 0,
                 .Red = 6,
                 .Uslov = "and (L.leg_id LIKE :leg_id||'%')",
                 .Parametar = "leg_id"},
            },
        .VisinaPretrage = 302,
        .VisinaSkrivenePretrage = 32,
        .KljucReda = "OSIG_ID",
    };
    return opis;
}

// Creates the queries before anything can ask for a mode, since osnovniUpit dereferences whichever
// member the mode points to.
TPregledosigForm::TPregledosigForm(TComponent *AOwner) : TPretragaZaIzborForm(AOwner, OpisPretrage())
{
    for (const TGrupa *g = std::begin(grupe); g != std::end(grupe); ++g)
        this->*(g->Upit) = noviUpitGrupe(this, *g);
    // The fallback is not part of grupe, so the loop above does not reach it.
    ZaPregledQuery = noviUpitGrupe(this, sviOsiguranici);
    // Has no SQL yet; postaviOsnovniUpit supplies it.
    SearchQuery = NoviUpit(this, "SearchQuery");
    DSSearch = new TDataSource(this);
    DSSearch->SetName("DSSearch");
    // The grid's source stays tied to SearchQuery; a change of mode swaps the query's text and not
    // the data source.
    DSSearch->SetDataSet(SearchQuery);
    Prikazi(DSSearch);
    PratiTekuciRed(DSSearch);
    DBGrid1->SetHint("Podaci o osiguranim licima");
    DBGrid1->SetShowHint(true);
}

TOCIQuery *TPregledosigForm::osnovniUpit() const { return this->*(grupa(modIzbora_).Upit); }

// Resets SearchQuery to the plain text of the current group. Assign replaces the whole text, so
// conditions and sorting left by an earlier search disappear, while the group query itself stays
// unchanged for the next use.
void TPregledosigForm::postaviOsnovniUpit()
{
    SearchQuery->Close();
    SearchQuery->SQL().Assign(&osnovniUpit()->SQL());
    SetCaption(grupa(modIzbora_).Naslov);
}

// Stores the mode first, because postaviOsnovniUpit reads modIzbora_ to choose both query and
// caption. Rows found under the previous mode are closed.
void TPregledosigForm::PostaviModIzbora(const String &mod)
{
    modIzbora_ = mod;
    postaviOsnovniUpit();
}

// Runs a search with the present contents of the boxes; kolona is the grid column to sort by, and
// is used as an index only when sorting is wanted.
void TPregledosigForm::PretraziTabelu(int kolona)
{
    TCursorGuard hourglass(crHourGlass);
    // Starts again from the group's text. Without this a second search would add its conditions to
    // those of the first, and a search for "Ana" after "Ivo" would ask for both names.
    postaviOsnovniUpit();
    String poredak;
    if (TrebaSortirati()) {
        const String field = DBGrid1->Columns()->Items(kolona)->FieldName();
        // The sort column needs the alias of its table: DRZ_KOD_A3 comes from drzave, ZIP_KOD from
        // zip, and the other grid columns from osiguranici. Sorting by OSIG_PREZIME therefore uses
        // "O.". A grid column taken from another table needs its own case here.
        poredak = Poredak(kolona, field == String("DRZ_KOD_A3") ? "D." : field == String("ZIP_KOD") ? "Z." : "O.");
    }
    // Each box that holds a value narrows the group by its condition, the value bound.
    ZaPrvePrikazane(SearchQuery);
    // The order travels with the conditions because in SQL "order by" has to follow the last
    // "and"; poredak is empty when no sorting is wanted.
    DodajUslove(SearchQuery, poredak);
    // Opened once text and values are complete. If this throws, ZavrsiPretragu is not reached.
    SearchQuery->Open();
    ZavrsiPretragu(kolona, TrebaSortirati(), DSSearch);
}

// The argument mod works in both directions: it is read as the mode before the pick and
// overwritten with osig_inoid afterwards. A caller that passes "3" and reuses the same variable
// for another pick must set it again, or the foreign id is taken as the mode and will normally
// select every person.
bool OsiguraniciIzbor(String &osig_id, String &mod, String &osig_ime, String &osig_prezime)
{
    // Prepares the dialog for this pick. It captures mod by reference, so it has to run before the
    // row is read back into that variable.
    const auto pripremi = [&mod](TPregledosigForm *dialog) {
        dialog->PostaviModIzbora(mod);
        // The list starts out empty, so a hidden search panel is opened to give the user something
        // to search with.
        if (dialog->PretragaSkrivena())
            dialog->spbtnPrikaziSearchClick(dialog);
    };
    return pregled::izaberi<TPregledosigForm>(PregledosigForm, pripremi, "OSIG_ID", "", [&](TDataSet *red) {
        osig_id = red->FieldByName("osig_id")->AsString();
        mod = red->FieldByName("osig_inoid")->AsString();
        osig_ime = red->FieldByName("osig_ime")->AsString();
        osig_prezime = red->FieldByName("osig_prezime")->AsString();
        return true;
    });
}
