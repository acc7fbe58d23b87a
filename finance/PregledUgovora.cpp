/*
 * Offers the contracts as a pick: a description of the window, a query with one parameter for the
 * document kind, and a function that runs the pick. UgovorIzbor binds the kind and has the rows
 * read before the operator chooses, then takes the key from the accepted row. The select's aliases
 * tie the parts together, since both the grid and the pick find their fields by them.
 */
#include "finance/PregledUgovora.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"

TPregledUgovoraForm *PregledUgovoraForm = nullptr;

namespace {

// A contract whose unit or kind is unknown is not listed; an unknown institution has no name.
TOCIQuery *upitPregleda(TComponent *forma)
{
    // DOK_ID has no grid column but must stay in the select, because UgovorIzbor reads the key
    // from it. PARDOK is matched with LIKE, so "B%" lists each kind beginning with B, while "BA"
    // without a wildcard lists that kind alone.
    return NoviUpit(forma, "QueryPregled1",
                    {"SELECT DOK.DOK_ID,", "DOK.ORGJEDINICE_ORG_ID SIFRAORG,", "ORG.ORGJED_NAZIV NAZIVORG,",
                     "DOK.DOK_BROJ BROJ, ", "DOK.DOK_DOSPJECEDATUM DOSPJECE, ", "DOK.SYSDATUM PROMJENADAT,",
                     "DOK.DOK_DOKDATUM DOKDATUM,", "DOK.VRSTEDOK_DOKV_ID SIFRADOK,", "VRSTEDOK.DOKV_NAZIV_B NAZIVDOK,",
                     "DOK.KOMITENTI_KOM_ID SIFRAKOM,", "USTANOVA.ZDRU_NAZIV NAZIVKOM,", "DOK.DOK_OPIS OPIS, ",
                     "DOK.DOK_TRANSRACUN RACUN,", "DOK.DOK_IZNOS IZNOS",
                     "FROM DOKUMENTI DOK, ORGJEDINICE ORG, VRSTEDOK, ZDRUSTANOVE USTANOVA",
                     "WHERE (DOK.VRSTEDOK_DOKV_ID LIKE :PARDOK) AND", "DOK.ORGJEDINICE_ORG_ID = ORG.ORGJED_ID AND",
                     "DOK.VRSTEDOK_DOKV_ID = DOKV_ID AND", "DOK.KOMITENTI_KOM_ID = USTANOVA.ZDRU_ID (+)"},
                    {{"PARDOK"}});
}

}  // namespace

TPregledUgovoraForm::TPregledUgovoraForm(TComponent *AOwner) : TPregledSFilteromForm(AOwner, OpisPregleda()) {}

const TOpisPregledaSFilterom &TPregledUgovoraForm::OpisPregleda()
{
    // Kolone names the aliases of upitPregleda, not the table's own columns: SIFRAORG stands for
    // DOK.ORGJEDINICE_ORG_ID. An alias renamed there must be renamed here too.
    static const TOpisPregledaSFilterom opis{
        .Prozor =
            {
                .Ime = "PregledUgovoraForm",
                .Naslov = "Pregled Ugovora",
                .Kolone = {{"SIFRAORG", "Organizaciona jedinica", 80},
                           {"nazivorg", "Naziv org.jedinice", 150},
                           {"broj", "Broj dokumenta", 100},
                           {"DOSPJECE", "Datum dospijeća", 80},
                           {"PROMJENADAT", "Datum promjene", 80},
                           {"DOKDATUM", "Datum dokumenta", 80},
                           {"SIFRADOK", "Vrsta dokumenta", 60},
                           {"nazivdok", "Vrsta dokumenta", 150},
                           {"SIFRAKOM", "Komitent", 80},
                           {"NAZIVKOM", "Naziv komitenta", 180},
                           {"OPIS", "Opis", 150},
                           {"RACUN", "Transakcioni račun", 120},
                           {"IZNOS", "Iznos potražno", 100}},
                .Sirina = 780,
                .Visina = 460,
                .MinSirina = 586,
                .MinVisina = 440,
                .TabIzTabele = true,
                .Izlaz = true,
                .HintPrihvati = "Dugme za prihvatanje unesenih podataka.",
                .HintPonisti = "Poništi izmjene i napusti dijalog.",
            },
        .Upit = upitPregleda,
        .ImeIzvora = "DSpregledZdrUst",
    };
    return opis;
}

bool UgovorIzbor(const String &vrsta, double &kljuc)
{
    // Handed to izaberi along with the form, because the kind differs from call to call while the
    // description is shared by all of them.
    const auto pripremi = [&vrsta](TPregledUgovoraForm *dialog) {
        // The parameter is set inside the callback of ProcitajRedove, which is given the query, so
        // the kind is bound as part of reading the rows.
        dialog->ProcitajRedove([&vrsta](TOCIQuery *upit) { upit->ParamByName("PARDOK")->SetAsString(vrsta); });
    };
    return pregled::izaberi<TPregledUgovoraForm>(PregledUgovoraForm, pripremi, "", String(), [&](TDataSet *red) {
        // The key is assigned here alone, so without an accepted row the caller's value survives.
        kljuc = red->FieldByName("DOK_ID")->AsFloat();
        return true;
    });
}
