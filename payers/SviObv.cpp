/*
 * Describes a search window as data and leaves the building of it to the base form. One static
 * description holds the grid's columns, the search boxes with the SQL condition and parameter of
 * each, and the window's size and behaviour. The constructor hands it to the base, then creates
 * the query and the source over it. PretraziTabelu runs the search on that pair, so both have to
 * exist before the first search.
 */
#include "payers/SviObv.h"

#include "codelists/IzborSifre.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

// Static because the constructor calls it for the base's argument, before there is a form to call
// it on. The object is built at the first call and lives until the program ends, so the reference
// stays valid for every window opened.
const TOpisPretrage &TSviObvForm::OpisPretrage()
{
    // Each condition starts with "and" and names its column through the alias O, so it can only be
    // appended to a statement that already has a where clause and uses that alias. Parametar has
    // to match the bind name after the colon. The text boxes match beginnings: 12 typed as the
    // number becomes LIKE '12%', which finds 1234 but not 512. The UPPER pairs make abc find ABC
    // as well. Both date limits include the day given, and a row without a deregistration date
    // fails the krajdatum comparison, so that condition drops payers still registered.
    static const TOpisPretrage opis{
        .Prozor =
            {
                .Ime = "SviObvForm",
                .Naslov = "Pregled svih obveznika",
                .Kolone = {{"OBVU_ID", "Matični broj", 100},
                           {"OBVU_RB", "Reg.broj", 100},
                           {"OBVU_NAZIV", "Naziv obveznika", 220},
                           {"OBVU_SKRN", "Skr.naziv", 60},
                           {"VRSTEOBV_VOB_ID", "Vrsta obv.", 70},
                           {"ORGJEDINICE_ORGJED_ID", "Org.jed.", 60},
                           {"OBVU_POCDATUM", "Prijava", 80},
                           {"OBVU_KRAJDATUM", "Odjava", 80},
                           {"SYSDATUM", "Datum ažuriranja", 120},
                           {"KORISNIK", "Ažurirao", 80}},
                .Sirina = 790,
                .Visina = 520,
                .MinSirina = 750,
                .MinVisina = 450,
                .Pozicija = poDefault,
                .TabIzTabele = true,
                .Isticanje = ipObicno,
                .JedinicaLoga = "Svi_Obv",
                .Izlaz = true,
                .OslobodiPriZatvaranju = true,
                .DvoklikPrihvata = false,
            },
        .Polja =
            {
                {.Ime = "editObvID",
                 .Naslov = "Matični/poreski broj",
                 .Duzina = 13,
                 .Kolona = 0,
                 .Red = 0,
                 .Uslov = "  and (O.obvu_id LIKE :obvid||'%')",
                 .Parametar = "obvid",
                 .SamoZaCitanjeSkriveno = true},
                {.Ime = "editObvRB",
                 .Naslov = "Registarski broj",
                 .Duzina = 13,
                 .Kolona = 0,
                 .Red = 1,
                 .Uslov = "  and (O.obvu_rb LIKE :obvrb||'%')",
                 .Parametar = "obvrb",
                 .SamoZaCitanjeSkriveno = true},
                {.Ime = "editNaziv",
                 .Naslov = "Naziv obveznika",
                 .Duzina = 18,
                 .Kolona = 0,
                 .Red = 2,
                 .Uslov = "  and (UPPER(O.obvu_naziv) LIKE UPPER(:obvnaziv)||'%')",
                 .Parametar = "obvnaziv"},
                {.Ime = "editSkrNaziv",
                 .Naslov = "Skraćeni naziv",
                 .Duzina = 3,
                 .Kolona = 0,
                 .Red = 3,
                 .Uslov = "  and (UPPER(O.obvu_skrn) LIKE UPPER(:obvskrn)||'%')",
                 .Parametar = "obvskrn"},
                {.Ime = "editVrstaObv",
                 .Naslov = "Vrsta obveznika",
                 .Duzina = 7,
                 .Kolona = 1,
                 .Red = 0,
                 .Uslov = "  and (UPPER(O.vrsteobv_vob_id) LIKE UPPER(:vobid)||'%')",
                 .Parametar = "vobid",
                 .VelikaSlova = true,
                 .Tag = 1,
                 .Dugme = "spbtnDrzava",
                 .HintDugmeta = "Izbor iz šifarnika osiguranih lica",
                 .Izaberi = IzborVrsteObveznika,
                 .Naziv = NAZIV_SIFRE(VrstaObvQuery, "parVOBID", "VOB_NAZIV", -1)},
                {.Ime = "editOrgjed",
                 .Naslov = "Org. jedinica",
                 .Duzina = 5,
                 .Kolona = 1,
                 .Red = 1,
                 .Uslov = "  and (O.orgjedinice_orgjed_id LIKE :orgjedid||'%')",
                 .Parametar = "orgjedid",
                 .Tag = 2,
                 .Dugme = "SpeedButton1",
                 .Izaberi = IzborOrgJedinice,
                 .Naziv = NAZIV_SIFRE(OrgjedNazivQuery, "parORGID", "ORGJED_NAZIV")},
                {.Ime = "dtmPrijava",
                 .Naslov = "Prijava",
                 .Duzina = 0,
                 .Kolona = 1,
                 .Red = 2,
                 .Uslov = "  and (O.obvu_pocdatum >= :pocdatum)",
                 .Parametar = "pocdatum",
                 .Dugme = "spbtnDatumPrijave"},
                {.Ime = "dtmOdjava",
                 .Naslov = "Odjava",
                 .Duzina = 0,
                 .Kolona = 1,
                 .Red = 3,
                 .Uslov = "  and (O.obvu_krajdatum <= :krajdatum)",
                 .Parametar = "krajdatum",
                 .Dugme = "spbtnDatumOdjave"},
            },
        .VisinaPretrage = 157,
        .VisinaSkrivenePretrage = 30,
        .KljucReda = "OBVU_ID",
        .DaljiKljuceviReda = {"OBVU_RB"},
        .Ponisti = true,
    };
    return opis;
}

TSviObvForm::TSviObvForm(TComponent *AOwner) : TPretragaZaIzborForm(AOwner, OpisPretrage())
{
    SetFormStyle(fsMDIChild);
    // The base is fully constructed by now, so this form can be passed as the owner of the query
    // and the source.
    SviObvQuery = NoviUpit(this, "SviObvQuery");
    SviObvQuery->SetReadOnly(true);
    DSSviObv = NoviIzvor(this, "DSSviObv", SviObvQuery, false);
    // Has to follow the creation of the source, which it takes as its argument.
    PratiTekuciRed(DSSviObv);
}

// Supplies what is particular to this window: the query to fill, the view to read and the source
// over it. The conditions are not repeated here, they stand in OpisPretrage.
void TSviObvForm::PretraziTabelu(int kolona) { PretraziPogled(SviObvQuery, "sviobveznici", kolona, DSSviObv); }
