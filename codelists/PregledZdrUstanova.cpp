/*
 * Lets the operator pick a health institution, restricting a list and its counter by
 * organisational unit and optionally by kind. Each restriction is a pair of parameters, a value
 * and a switch that turns the value off. The helpers write them to both queries, and nothing
 * changes on screen until ponovoOtvori runs the queries again. The pick sets every switch afresh,
 * because the shared module's queries keep the values of the previous pick.
 */
#include "codelists/PregledZdrUstanova.h"

#include "codelists/DMZdrUstanove.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/std_controls.h"
#include "shell/StringFje.h"

TPregZdrUstForm *PregZdrUstForm = nullptr;

namespace {

void uObaUpita(const std::function<void(TOCIQuery *query)> &step)
{
    pregled::uListuIBrojac(TPregZdrUstForm::OpisPregleda(), step);
}

// Changes the parameter without running the queries, so several can be set before one reopening.
void postavi(const char *param, int value)
{
    uObaUpita([&](TOCIQuery *query) { query->ParamByName(param)->SetAsInteger(value); });
}

void ponovoOtvori()
{
    uObaUpita([](TOCIQuery *query) {
        query->Close();
        query->Open();
    });
}

// The units whose code begins with the prefix.
void postaviOrgJedinicu(const String &prefix)
{
    uObaUpita([&](TOCIQuery *query) { query->ParamByName("parORGJEDID")->SetAsString(prefix); });
    // With svipodaci at 1 the prefix would have no effect, so setting a prefix also clears the
    // switch.
    postavi("svipodaci", 0);
}

}  // namespace

TPregZdrUstForm::TPregZdrUstForm(TComponent *AOwner) : TPregledZaIzborForm(AOwner, OpisPregleda()) {}

const TOpisPregleda &TPregZdrUstForm::OpisPregleda()
{
    static const TOpisPregleda opis{
        .Prozor =
            {
                .Ime = "PregZdrUstForm",
                .Naslov = "Pregled zdravstvenih ustanova",
                .Kolone = {{"ZDRU_ID", "Šifra ustanove", 96},
                           {"ZDRU_MATICNIBROJ", "Matični broj", 100},
                           {"ORGJED_ID", "Org. jedinica", 70},
                           {"ZDRU_NAZIV", "Naziv", 280},
                           {"VRSTAUST_VUST_ID", "Vrsta ustanove", 90},
                           {"ZIP_KOD", "Mjesto", 60},
                           {"ZDRU_STATUS", "Status sloga", 70},
                           {"SYSDATUM", "Datum ažuriranja", 120},
                           {"KORISNIK", "Operater", 80}},
                .Sirina = 760,
                .Visina = 440,
                .MinSirina = 586,
                .MinVisina = 340,
                .TabIzTabele = true,
                .Isticanje = ipObicno,
            },
        .Lista = [] { return DMZdrUstanove->ZaPregledQuery; },
        .Brojac = [] { return DMZdrUstanove->BrojSlogovaZaPregled; },
        .NaslovBrojaca = "Broj slogova: ",
        .NaslovKvacice = "Samo za moj kanton/županiju",
        .HintKvacice = "Uključi/isključi filter po org.jedinici",
        .FokusNaPoljeIzvorDokJeAktivan = true,
    };
    return opis;
}

void TPregZdrUstForm::CheckBox1Click(TObject *)
{
    if (CheckBox1->Checked())
        postaviOrgJedinicu(Copy(SifraOrgJedinice, 1, 3));
    else
        postavi("svipodaci", 1);
    ponovoOtvori();
}

bool ZdravstveneUstanoveIzbor(String &sifra, String &naziv, String &orgJedinica, String &vrsta)
{
    const auto pripremi = [&vrsta](TPregZdrUstForm *) {
        uObaUpita([](TOCIQuery *query) { query->Close(); });
        DMZdrUstanove->ZaPregledQuery->SetFiltered(false);
        int kind = 0;
        // "12" sets parVRSTA to 12 and svezdru to 0. An empty text or one like "abc" sets svezdru
        // to 1, and the old parVRSTA is left unused.
        if (!vrsta.IsEmpty() && TekstUCijeliBroj(vrsta, kind)) {
            postavi("parVRSTA", kind);
            postavi("svezdru", 0);
        } else {
            postavi("svezdru", 1);
        }
        // The own unit and the units below it, until the check box is clicked.
        postaviOrgJedinicu(SifraOrgJedinice);
        // Runs after all the parameters are set, so the first list shown already obeys them.
        ponovoOtvori();
    };
    return pregled::izaberi<TPregZdrUstForm>(PregZdrUstForm, pripremi, "ZDRU_ID", sifra, [&](TDataSet *red) {
        // The list is not limited to active institutions, so an inactive row is refused here, with
        // the caller's variables unchanged.
        if (red->FieldByName("zdru_status")->AsString() != String("1"))
            return false;
        sifra = red->FieldByName("zdru_id")->AsString();
        naziv = red->FieldByName("zdru_naziv")->AsString();
        orgJedinica = red->FieldByName("orgjed_id")->AsString();
        // The kind that limited the list is replaced by that of the chosen institution, which
        // matters when the caller gave none.
        vrsta = red->FieldByName("vrstaust_vust_id")->AsString();
        return true;
    });
}
