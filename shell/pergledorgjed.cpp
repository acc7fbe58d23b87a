/*
 * Describes a browse window for picking an organisational unit and leaves the window's general
 * work to TPregledZaIzborForm. OpisPregleda supplies the columns, sizes and data sets, FormCreate
 * reads the data afresh, and IzaberiOrgJedinicu runs the dialog and copies the chosen row into the
 * caller's strings.
 */
#include "shell/pergledorgjed.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "shell/DMOrgJedinice.h"

Tpregledorgjedform *pregledorgjedform = nullptr;

// DSPregledOrgJed takes the base's DSPregled, so the base must be constructed first, and the name
// set in the body lands on that same data source.
Tpregledorgjedform::Tpregledorgjedform(TComponent *AOwner)
    : TPregledZaIzborForm(AOwner, OpisPregleda()), DSPregledOrgJed(DSPregled)
{
    DSPregledOrgJed->SetName("DSPregledOrgJed");
}

const TOpisPregleda &Tpregledorgjedform::OpisPregleda()
{
    // Built once, on the first call, and kept for the whole run, so the returned reference stays
    // valid. It may use no member of the form, because the constructor calls it before the base
    // exists. The data sets are given as functions, so DMOrgJed is looked up when they are called
    // and not when the description is built.
    static const TOpisPregleda opis{
        .Prozor =
            {
                .Ime = "pregledorgjedform",
                .Naslov = "Pregled organizacionih jedinica",
                .Kolone = {{"ORGJED_ID", "Šifra", 50},
                           {"ORGJED_NAZIV", "Naziv org.jedinice", 300},
                           {"ORGJED_SKRN", "Skr.naziv", 100},
                           {"ORGJED_BRTELEFONA", "Tel.", 90},
                           {"ORGJED_MATICNIBROJ", "Matični broj", 100},
                           {"ORGJED_ULICAIBR", "Adresa", 160},
                           {"ZIP_KOD", "Mjesto", 50},
                           {"OPCINE_OPC_ID", "Općina", 50},
                           {"ORGJED_DOMAIN", "Domen", 80},
                           {"ORGJED_IP_ADRESA", "IP adresa", 90},
                           {"ORGJED_USER_NAME", "Username", 80},
                           {"SYSDATUM", "Datum ažuriranja", 120},
                           {"KORISNIK", "Operater", 80}},
                .Sirina = 760,
                .Visina = 420,
                .MinSirina = 582,
                .MinVisina = 400,
                .Okvir = bsDialog,
                .TabIzTabele = true,
            },
        .Lista = [] { return DMOrgJed->ZaPregledQuery; },
        .Brojac = [] { return DMOrgJed->BrojSlogovaZaPregled; },
        .NaslovBrojaca = "Broj slogova: ",
        .NaslovKvacice = "",
        .HintKvacice = "",
        .FokusNaPoljeIzvorDokJeAktivan = true,
    };
    return opis;
}

void Tpregledorgjedform::FormCreate(TObject *Sender)
{
    // The base goes first, since the loop below works on the data sets behind its two data
    // sources.
    TPregledZaIzborForm::FormCreate(Sender);
    for (TDataSet *data : {DSPregled->DataSet(), DSBrojSlogova->DataSet()}) {
        try {
            // Closing first forces a new read, and the filter is switched off before opening so
            // that one left from earlier use does not hide rows. The record counter gets the same
            // treatment as the list.
            data->Close();
            data->SetFiltered(false);
            data->Open();
        } catch (const Exception &e) {
            ZapisiGreskuULog("PergledOrgJed", "FormCreate", e.Message, data->Name());
            // Logged with the failing data set's name, then passed on, so the form is not used
            // with a set that did not open.
            throw;
        }
    }
    // This handler belongs to the whole screen, not to this form, so clearing it also stops it for
    // other windows until someone sets it again.
    Screen->OnActiveControlChange = nullptr;
}

void Tpregledorgjedform::FormClose(TObject *Sender, TCloseAction &Action)
{
    TPregledZaIzborForm::FormClose(Sender, Action);
    Screen->SetCursor(crDefault);
}

bool IzaberiOrgJedinicu(String &code, String &name, String &shortName)
{
    const auto pripremi = [](Tpregledorgjedform *dialog) { dialog->Lista()->SetFiltered(false); };
    // code goes in as the value paired with ORGJED_ID and is overwritten by the choice. All three
    // strings are assigned only inside the callback, from the row it is given, so they keep their
    // old values if it is not called.
    return pregled::izaberi<Tpregledorgjedform>(pregledorgjedform, pripremi, "ORGJED_ID", code, [&](TDataSet *red) {
        code = red->FieldByName("ORGJED_ID")->AsString();
        name = red->FieldByName("ORGJED_NAZIV")->AsString();
        shortName = red->FieldByName("ORGJED_SKRN")->AsString();
        return true;
    });
}
