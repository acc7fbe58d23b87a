/*
 * Offers the general certificates for picking, leaving the grid, filter and buttons to the common
 * filter window. The description supplies the columns and the query of DMFinance, and
 * OpstePotvrdeIzbor reads the rows, shows the window and returns the number and holder of the
 * accepted one.
 */
#include "healthcare/PregledOpstihPotvrda.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "platform/db/fields.h"

TPregledOpsteForm *PregledOpsteForm = nullptr;

TPregledOpsteForm::TPregledOpsteForm(TComponent *AOwner) : TPregledSFilteromForm(AOwner, OpisPregleda()) {}

const TOpisPregledaSFilterom &TPregledOpsteForm::OpisPregleda()
{
    // The lambda hands out DMFinance's query itself, so the form makes no query of its own. The
    // field names in Kolone must match what that query selects, including the computed `komitent`.
    static const TOpisPregledaSFilterom opis{
        .Prozor =
            {
                .Ime = "PregledOpsteForm",
                .Naslov = "Pregled izdatih potvrda",
                .Kolone = {{"OPP_POTBROJ", "Broj potvrde", 90},
                           {"OPP_IZDAVDATUM", "Datum izdavanja", 80},
                           {"OPP_KOMITENT", "Id komitenta", 100},
                           {"komitent", "Naziv komitenta", 200},
                           {"OPP_POCDATUM", "Period od:", 80},
                           {"OPP_KRAJDATUM", "Period do:", 80},
                           {"atribut1", "Odobreno", 60},
                           {"atribut2", "Čl.pravilnika", 80},
                           {"atribut3", "Iznos", 80},
                           {"OPP_OPIS", "Opis", 200},
                           {"VRSTEPOT_POTV_ID", "Vrsta potvrde", 60}},
                .Sirina = 1100,
                .Visina = 420,
                .MinSirina = 1100,
                .MinVisina = 360,
                .TabIzTabele = true,
                .Izlaz = true,
            },
        .Upit = [](TComponent *) { return DMFinance->QueryPregledOpsPot; },
        .ImeIzvora = "DSPregledPotvrde",
    };
    return opis;
}

bool OpstePotvrdeIzbor(String &OPP_POTBROJ, String &OPP_KOMITENT)
{
    // The query outlives the window's use, so its rows are read again here to keep the pick from
    // offering an old list.
    const auto pripremi = [](TPregledOpsteForm *forma) { forma->ProcitajRedove(); };
    return pregled::izaberi<TPregledOpsteForm>(PregledOpsteForm, pripremi, "", String(), [&](TDataSet *red) {
        // The number is returned together with the holder code, and both are written only from an
        // accepted row.
        OPP_POTBROJ = red->FieldByName("OPP_POTBROJ")->AsString();
        OPP_KOMITENT = red->FieldByName("OPP_KOMITENT")->AsString();
        return true;
    });
}
