/*
 * Describes and runs the search over all insured persons. OpisPretrage() holds the window, grid
 * columns and search boxes as data, each box with its SQL condition and bind name, and the base
 * form receives that description in its constructor. Tsviosig then adds the read-only query and
 * its data source, and PretraziTabelu passes both on with the column for sorting. The conditions
 * refer to columns through the alias O, so the statement they are added to must use that alias.
 */
#include "insured/sviosig.h"

#include "codelists/IzborSifre.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

// The payer and holder boxes take whole numbers: their names are looked up by the whole code,
// and their picks put one there.
const TOpisPretrage &Tsviosig::OpisPretrage()
{
    // Built once, on the first call, so the returned reference stays valid for later forms. In
    // each box Parametar must equal the bind name inside Uslov, and Uslov starts with "and", so it
    // needs a where clause before it. Personal number, names, payer, holder and unit match by
    // beginning: "hor" finds "Horvat", since both sides are put in capitals. Relationship, status
    // and basis must match exactly. A row without an end date fails the "do" condition, because a
    // comparison with null is not true. Button names such as spbtnDrzava mislead; Izaberi tells
    // what is picked.
    static const TOpisPretrage opis{
        .Prozor = {
            .Ime = "sviosig",
            .Naslov = "Pregled svih osiguranih lica",
            .Kolone = {{"OSIG_ID", "JMBG", 100},
                       {"OSIG_INOID", "ID INO", 100},
                       {"OSIG_PREZIME", "Prezime", 120},
                       {"OSIG_IME", "Ime", 100},
                       {"ORGJEDINICE_ORGJED_ID", "Org.jed.", 55},
                       {"OBVEZNICI_OBV_ID", "Obveznik", 100},
                       {"OSIG_POCOSIGDATUM", "Poč.osig.", 80},
                       {"OSIG_KRAJOSIGDATUM", "Kraj osig.", 80},
                       {"OSIG_NOSIOC", "Nosioc", 100},
                       {"SRODSTVA_SRO_ID", "Srod.", 40},
                       {"OSNOVEZDRO_OSN_ID", "Osnov", 45},
                       {"OSIG_STATUS", "Status", 45},
                       {"SYSDATUM", "Ažurirano", 120},
                       {"KORISNIK", "Ažurirao", 80}},
            .Sirina = 790,
            .Visina = 560,
            .MinSirina = 750,
            .MinVisina = 450,
            .Pozicija = poDefault,
            .TabIzTabele = true,
            .Isticanje = ipObicno,
            .JedinicaLoga = "Svi_Osig",
            .Izlaz = true,
            .OslobodiPriZatvaranju = true,
            .DvoklikPrihvata = false,
        },
        .Polja = {
            {.Ime = "editJMBG", .Naslov = "JMBG", .Duzina = 13, .Kolona = 0, .Red = 0,
             .Uslov = "  and (O.osig_id LIKE :osigid||'%')", .Parametar = "osigid", .SamoZaCitanjeSkriveno = true},
            {.Ime = "editPrezime", .Naslov = "Prezime", .Duzina = 18, .Kolona = 0, .Red = 1,
             .Uslov = "  and (UPPER(O.osig_prezime) LIKE UPPER(:osigprezime)||'%')", .Parametar = "osigprezime"},
            {.Ime = "editIme", .Naslov = "Ime", .Duzina = 18, .Kolona = 0, .Red = 2,
             .Uslov = "  and (UPPER(O.osig_ime) LIKE UPPER(:osigime)||'%')", .Parametar = "osigime"},
            {.Ime = "dtmOd", .Naslov = "Osiguran od", .Duzina = 0, .Kolona = 0, .Red = 3,
             .Uslov = "  and (O.osig_pocosigdatum >= :pocosigdatum)", .Parametar = "pocosigdatum",
             .Dugme = "spbtnDatumOd"},
            {.Ime = "dtmDo", .Naslov = "do", .Duzina = 0, .Kolona = 0, .Red = 4,
             .Uslov = "  and (O.osig_krajosigdatum <= :krajosigdatum)", .Parametar = "krajosigdatum",
             .Dugme = "spbtnDatumDo"},
            {.Ime = "editObveznik", .Naslov = "Obveznik", .Duzina = 13, .Kolona = 1, .Red = 0,
             .Uslov = "  and (O.obveznici_obv_id LIKE :obvid||'%')", .Parametar = "obvid", .Tag = 1,
             .Dugme = "spbtnZanimanja", .Izaberi = IzborObveznika,
             .Naziv = NAZIV_SIFRE(ImeObveznikaQuery, "parOBVID", "OBV_NAZIV")},
            {.Ime = "editNosioc", .Naslov = "Nosioc", .Duzina = 13, .Kolona = 1, .Red = 1,
             .Uslov = "  and (O.osig_nosioc LIKE :nosioc||'%')", .Parametar = "nosioc", .Tag = 2,
             .Dugme = "spbtnDrzava", .Izaberi = IzborOsiguranika,
             .Naziv = NAZIV_SIFRE(ImeiPrezimeQuery, "parOSIGID", "OSIG_PREZIMEIIME")},
            {.Ime = "editOrgjed", .Naslov = "Org.jedinica", .Duzina = 5, .Kolona = 1, .Red = 2,
             .Uslov = "  and (O.orgjedinice_orgjed_id LIKE :osigorgjed||'%')", .Parametar = "osigorgjed", .Tag = 3,
             .Dugme = "SpeedButton1", .Izaberi = IzborOrgJedinice,
             .Naziv = NAZIV_SIFRE(OrgjedNazivQuery, "parORGID", "ORGJED_NAZIV")},
            {.Ime = "editSrodstvo", .Naslov = "Srodstvo", .Duzina = 3, .Kolona = 1, .Red = 3,
             .Uslov = "  and (O.srodstva_sro_id = :srodstvoid)", .Parametar = "srodstvoid", .Tag = 4,
             .Dugme = "SpeedButton2", .Izaberi = IzborSrodstva,
             .Naziv = NAZIV_SIFRE(SrodstvaQuery, "parSROID", "SRO_NAZIV", 1)},
            {.Ime = "editStatus", .Naslov = "Status", .Duzina = 3, .Kolona = 1, .Red = 4,
             .Uslov = "  and (O.osig_status = :statusid)", .Parametar = "statusid", .Tag = 5,
             .Dugme = "SpeedButton3", .Izaberi = IzborStatusaOsiguranika,
             .Naziv = NAZIV_SIFRE(StatusOsigQuery, "parSTAID", "STA_NAZIV", 1)},
            {.Ime = "editOsnov", .Naslov = "Osnov", .Duzina = 5, .Kolona = 1, .Red = 5,
             .Uslov = "  and (O.osnovezdro_osn_id = :osnovid)", .Parametar = "osnovid", .VelikaSlova = true,
             .Tag = 6, .Dugme = "SpeedButton4", .Izaberi = IzborOsnovaOsiguranja,
             .Naziv = NAZIV_SIFRE(OsnovOsigQuery, "parOSNID", "NAZIV", 1)},
        },
        .VisinaPretrage = 218,
        .VisinaSkrivenePretrage = 30,
        .KljucReda = "OSIG_ID",
        .Ponisti = true,
    };
    return opis;
}

// OpisPretrage() is static, so it can be called for the base before any member of this class
// exists. The query and its source are created only in the body, so nothing the base does during
// its own construction may rely on them.
Tsviosig::Tsviosig(TComponent *AOwner) : TPretragaZaIzborForm(AOwner, OpisPretrage())
{
    SetFormStyle(fsMDIChild);
    // The form is passed as owner, and no SQL is given here; the text is put together at search
    // time from the filled description.
    SviOsigQuery = NoviUpit(this, "SviOsigQuery");
    // The grid only displays results, so the query is kept from accepting edits to the rows.
    SviOsigQuery->SetReadOnly(true);
    // The source needs the query created above, and PratiTekuciRed below needs the source; the
    // three steps cannot change places.
    DSSviOsig = NoviIzvor(this, "DSSviOsig", SviOsigQuery, false);
    PratiTekuciRed(DSSviOsig);
}

// Links the shared search to this form's data: sviosiguranici is what is searched, kolona the
// column to sort by. A column added to the grid or a condition added to the boxes must therefore
// exist in sviosiguranici.
void Tsviosig::PretraziTabelu(int kolona) { PretraziPogled(SviOsigQuery, "sviosiguranici", kolona, DSSviOsig); }
