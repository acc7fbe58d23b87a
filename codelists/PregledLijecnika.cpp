/*
 * Lets the operator pick a doctor, with a list query and a counter query driven by the same
 * parameters so that the count matches the list. The pick sets the language, the institution and
 * the activity before opening; the check box later changes the activity alone. The parameter
 * values stay in the shared module's queries, so the choice of institution holds through every
 * click. Inactive doctors can be viewed but not chosen.
 */
#include "codelists/PregledLijecnika.h"

#include "codelists/DMLijecnici.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/ui/std_controls.h"

TPregLijecnikaForm *PregLijecnikaForm = nullptr;

namespace {

// Passes the step on with this window's description, whose Lista and Brojac name the two queries;
// a restriction set this way cannot reach one and miss the other.
void uObaUpita(const std::function<void(TOCIQuery *query)> &step)
{
    pregled::uListuIBrojac(TPregLijecnikaForm::OpisPregleda(), step);
}

void otvori(int aktivni)
{
    uObaUpita([aktivni](TOCIQuery *query) {
        // A new parameter value takes effect when the query is run again, hence the close before
        // and the open after it.
        query->Close();
        query->ParamByName("parAKTIVAN")->SetAsInteger(aktivni);
        query->Open();
    });
}

}  // namespace

TPregLijecnikaForm::TPregLijecnikaForm(TComponent *AOwner) : TPregledZaIzborForm(AOwner, OpisPregleda()) {}

const TOpisPregleda &TPregLijecnikaForm::OpisPregleda()
{
    static const TOpisPregleda opis{
        .Prozor =
            {
                .Ime = "PregLijecnikaForm",
                .Naslov = "Pregled lijecnika",
                .Kolone = {{"LIJEC_ID", "Šifra", 80},
                           {"ORGJEDINICE_ORGJED_ID", "Org.jedinica", 70},
                           {"LIJEC_JMBG", "JMBG", 100},
                           {"LIJEC_IMEPREZIME", "Ime i prezime", 200},
                           {"ZANIMANJA_ZAN_ID", "Šifra zanimanja", 90},
                           {"ZDRUSTANOVE_ZDRU_ID", "Šifra zdr.ust.", 80},
                           {"ODJELJENJA_ODJ_ID", "Šifra odjela", 70},
                           {"LIJEC_STATUS", "Status sloga", 70},
                           {"SYSDATUM", "Datum ažuriranja", 120},
                           {"KORISNIK", "Operater", 80}},
                .Sirina = 760,
                .Visina = 440,
                .MinSirina = 576,
                .MinVisina = 360,
                .Pozicija = poDesigned,
                .TabIzTabele = true,
                .Isticanje = ipObicno,
            },
        .Lista = [] { return DMLijecnici->ZaPregledLijecnikaQuery; },
        .Brojac = [] { return DMLijecnici->BrojSlogovaZaPregledLijecnika; },
        .NaslovBrojaca = "Broj slogova:",
        .NaslovKvacice = "Prikaži aktivne/neaktivne liječnike",
        .HintKvacice = "Uključi/isključi filter za prikaz aktivnih ili neaktivnih liječnika",
        .FokusNaPoljeIzvorDokJeAktivan = false,
    };
    return opis;
}

void TPregLijecnikaForm::CheckBox1Click(TObject *) { otvori(CheckBox1->Checked() ? 1 : 0); }

bool LijecniciIzbor(String &sifra, String &jmbg, String &imePrezime, const String &ustanova, String &opis,
                    String &zanimanje, int &odjel)
{
    const auto pripremi = [&ustanova](TPregLijecnikaForm *) {
        uObaUpita([](TOCIQuery *query) { query->Close(); });
        DMLijecnici->ZaPregledLijecnikaQuery->SetFiltered(false);
        // Only the list gets the language; the counter has no use for it.
        DMLijecnici->ZaPregledLijecnikaQuery->ParamByName("parJEZIK")->SetAsInteger(JezikKorisnika);
        uObaUpita([&ustanova](TOCIQuery *query) {
            query->ParamByName("parZDRUID")->SetAsString(ustanova);
            // An empty institution sets svezdru to 1, for all institutions; a code such as "12"
            // sets it to 0. Both values are written each time because the previous pick's value
            // would otherwise remain.
            query->ParamByName("svezdru")->SetAsInteger(ustanova.IsEmpty() ? 1 : 0);
        });
        // Comes last, since it opens both queries and the parameters above must be in place by
        // then.
        otvori(1);
    };
    return pregled::izaberi<TPregLijecnikaForm>(PregLijecnikaForm, pripremi, "LIJEC_ID", sifra, [&](TDataSet *red) {
        // The cleared check box lists inactive doctors, so the status is tested on the row itself.
        // A refusal returns before any of the caller's variables is touched.
        if (red->FieldByName("lijec_status")->AsString() != String("1"))
            return false;
        sifra = red->FieldByName("lijec_id")->AsString();
        jmbg = red->FieldByName("lijec_jmbg")->AsString();
        imePrezime = red->FieldByName("lijec_imeprezime")->AsString();
        // The grid has no column for lijec_opis or odj_id, yet the query must return both.
        opis = red->FieldByName("lijec_opis")->AsString();
        zanimanje = red->FieldByName("zanimanja_zan_id")->AsString();
        odjel = red->FieldByName("odj_id")->AsInteger();
        return true;
    });
}
