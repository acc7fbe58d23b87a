/*
 * Shows issued certificates in a grid that can hang on either of two data sources. Izvor carries
 * the list the field filter works on, at first the query of DMFinance and after PrikaziVrstu a
 * private copy limited to one kind. DataSource1 carries OCIQuery1, which BtnTraziClick fills for
 * one person. Using the filter or the search moves the grid to the matching source, so the last
 * one used is what the user sees. PotvrdaIzbor runs the window as a modal pick and copies the
 * accepted row into the caller's variables.
 */
#include "healthcare/PotvrdePregled.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

TPotvrdePregledForm *PotvrdePregledForm = nullptr;

namespace {

// Both windows take this same description and differ only in `ime`. The Upit lambda ignores the
// form it is given and hands out DMFinance's own query, not a copy, so closing or filtering it
// here touches whoever else uses that dataset.
TOpisPregledaSFilterom opisPregleda(const char *ime)
{
    return {
        .Prozor =
            {
                .Ime = ime,
                .Naslov = "Pregled Izdatih potvrda",
                .Kolone = {{"pot_broj", "Broj potvrde", 90},
                           {"pot_izdavdatum", "Datum izdavanja", 80},
                           {"lijtim_ltim_id", "Lijecnicki tim", 70},
                           {"vrstepot_potv_id", "Vrsta potvrde", 50},
                           {"osiguranik", "Osiguranik", 100},
                           {"osiguranik2", "Ime i prezime osiguranika", 170},
                           {"bolesti_bol_id", "Dijagnoza", 60},
                           {"zdrustanove_zdru_id", "Ustanova", 70},
                           {"drzave_drz_id", "Drzava", 50},
                           {"ATRIBUT1", "Ljekar", 80},
                           {"ATRIBUT2", "Broj odobrenja od ljekara", 120},
                           {"ATRIBUT3", "Odobren", 50},
                           {"ATRIBUT4", "Napomena", 200}},
                .Sirina = 760,
                .Visina = 440,
                .MinSirina = 582,
                .MinVisina = 320,
                .Izlaz = true,
                .OslobodiPriZatvaranju = true,
                .DvoklikPrihvata = false,
            },
        .Upit = [](TComponent *) { return DMFinance->QueryPregledPotvrde; },
        .ImeIzvora = "DSPregledPotvrde",
    };
}

// The module's list of active approvals with their persons, narrowed further by `uslov`; the
// parameters are texts.
TOCIQuery *suzeniPregled(TComponent *forma, const char *ime, const char *uslov,
                         std::initializer_list<TParametarUpita> parametri)
{
    // `uslov` continues the where clause of the copied statement, which is why each condition
    // passed in begins with "and". The copy belongs to the form, so its parameters can change
    // without disturbing the query in DMFinance.
    TOCIQuery *upit = KopijaUpita(forma, ime, DMFinance->QueryPregledPotvrde, {uslov}, parametri);
    upit->RecordCountMode = cmExactOnOpen;  // the counter counts the rows the filter lets through
    return upit;
}

}  // namespace

const TOpisPregledaSFilterom &TPotvrdePregledForm::OpisPregleda()
{
    // Built on the first call and kept for the life of the program, so the reference handed to the
    // base constructor stays valid.
    static const TOpisPregledaSFilterom opis = opisPregleda("PotvrdePregledForm");
    return opis;
}

const TOpisPregledaSFilterom &TPotvrdePregled1Form::OpisPregleda()
{
    // A static function is hidden, not overridden: this window gets its own name only because its
    // constructor passes this description on explicitly.
    static const TOpisPregledaSFilterom opis = opisPregleda("PotvrdePregled1Form");
    return opis;
}

TPotvrdePregledForm::TPotvrdePregledForm(TComponent *AOwner) : TPotvrdePregledForm(AOwner, OpisPregleda()) {}

// The base constructor must run first, since FilterPanel and the grid used below come from it.
TPotvrdePregledForm::TPotvrdePregledForm(TComponent *AOwner, const TOpisPregledaSFilterom &opis)
    : TPregledSFilteromForm(AOwner, opis)
{
    // Oracle treats an empty text as null, so with no person given the second half of the
    // condition holds for each row and only the kind narrows the list. The alias p has to exist in
    // the statement of DMFinance.
    QueryPregled = suzeniPregled(this, "QueryPregled",
                                 "and vrstepot_potv_id = :vrstaPotvrde and "
                                 "((p.osiguranici_osig_id = :parOsig) or (:parOsig is null))",
                                 {"VRSTAPOTVRDE", "PAROSIG"});
    // There is no null branch here: with an empty parameter the comparison would match no row, and
    // BtnTraziClick returns before binding an empty box.
    OCIQuery1 = suzeniPregled(this, "OCIQuery1", "and (p.osiguranici_osig_id = :parOsig ) ", {"PAROSIG"});
    // Needs OCIQuery1 to exist already. The source starts switched off and BtnTraziClick enables
    // it.
    DataSource1 = NoviIzvor(this, "DataSource1", OCIQuery1, false);

    PanelJMBG = NoviPanel(this, this, alTop, 34);
    PanelJMBG->SetName("PanelJMBG");
    FilterPanel->SetTop(PanelJMBG->Height());  // below the search by person
    NovaLabela(this, PanelJMBG, "JMBG osiguranika:", 8, 10, 100);
    EditJMBG = new TEdit(this);
    EditJMBG->SetName("EditJMBG");
    EditJMBG->SetParent(PanelJMBG);
    EditJMBG->SetBounds(110, 6, 120, 22);
    // A JMBG has 13 digits.
    EditJMBG->SetMaxLength(13);
    BtnTrazi = NovoTrazi(PanelJMBG, "BtnTrazi", 240, [this](TObject *s) { BtnTraziClick(s); });
    PanelJMBG->SetTabOrder(0);
    Prikazi(DataSource1);  // nothing shows before a field is chosen or a person searched
}

void TPotvrdePregledForm::FormCreate(TObject *Sender)
{
    TPregledSFilteromForm::FormCreate(Sender);
    if (!Spojeno())
        return;
    // The filter comes off while the query is closed, so the reopened list starts with fresh rows
    // and without a filter left over from earlier use.
    Upit->Close();
    Upit->SetFiltered(false);
    Upit->Open();
}

void TPotvrdePregledForm::FormShow(TObject *Sender)
{
    TPregledSFilteromForm::FormShow(Sender);
    if (EditJMBG->CanFocus())
        EditJMBG->SetFocus();
}

// The filter narrows the list of the approvals, whichever it is: the grid shows it again, and
// the navigator too unless only the value changed.
void TPotvrdePregledForm::PriPromjeniFiltera(TPromjenaFiltera sta)
{
    // After a search the grid hangs on DataSource1; without this step the filter would narrow rows
    // that are not on screen.
    DBGrid1->SetDataSource(Izvor);
    if (sta != TPromjenaFiltera::Vrijednost)
        DBNavigator1->SetDataSource(Izvor);
}

void TPotvrdePregledForm::PrikaziVrstu(const String &vrsta, const String &osiguranik)
{
    // Upit and Izvor are switched together and before the connection test, so the filter and the
    // shown list agree even when nothing can be read.
    Upit = QueryPregled;
    Izvor->SetDataSet(QueryPregled);
    if (!Spojeno())
        return;
    // Open does nothing on a dataset that is already open, so it has to be closed for the new kind
    // and person to take effect.
    QueryPregled->Close();
    QueryPregled->ParamByName("VRSTAPOTVRDE")->SetAsString(vrsta);
    QueryPregled->ParamByName("PAROSIG")->SetAsString(osiguranik);
    QueryPregled->Open();
}

void TPotvrdePregledForm::BtnTraziClick(TObject *)
{
    // The grid changes over even when the box is empty: it then returns to the rows of the
    // previous search, if there was one, without reading them again.
    Prikazi(DataSource1);
    DataSource1->SetEnabled(true);
    const String jmbg = EditJMBG->Text();
    if (jmbg.IsEmpty() || !Spojeno())
        return;
    OCIQuery1->Close();
    OCIQuery1->ParamByName("PAROSIG")->SetAsString(jmbg);
    OCIQuery1->Open();
    // The number is exact because suzeniPregled set cmExactOnOpen on this query.
    stBrojslogova->SetCaption(IntToStr(OCIQuery1->RecordCount()));
}

TPotvrdePregled1Form::TPotvrdePregled1Form(TComponent *AOwner) : TPotvrdePregledForm(AOwner, OpisPregleda())
{
    SetFormStyle(fsMDIChild);
}

bool PotvrdaIzbor(const String &vrsta, double &pot_id, String &pot_broj, String &lijtim, String &ustanova,
                  String &drzava, String &osiguranik, String &bolest, TDateTime &datum)
{
    // `osiguranik` works both ways: it limits the list going in, but only together with a kind,
    // and is overwritten with the chosen row's person on acceptance.
    const auto pripremi = [&](TPotvrdePregledForm *dialog) {
        if (!vrsta.IsEmpty())
            dialog->PrikaziVrstu(vrsta, osiguranik);
    };
    // A "Prihvati" with no approval shown picks nothing, so that no caller stores a number
    // that was never chosen.
    return pregled::izaberi<TPotvrdePregledForm>(PotvrdePregledForm, pripremi, "", String(), [&](TDataSet *red) {
        // pot_id is not a grid column, so the query has to keep selecting it for this pick.
        pot_id = red->FieldByName("pot_id")->AsFloat();
        pot_broj = red->FieldByName("pot_broj")->AsString();
        lijtim = red->FieldByName("lijtim_ltim_id")->AsString();
        ustanova = red->FieldByName("zdrustanove_zdru_id")->AsString();
        drzava = red->FieldByName("drzave_drz_id")->AsString();
        osiguranik = red->FieldByName("osiguranik")->AsString();
        bolest = red->FieldByName("bolesti_bol_id")->AsString();
        datum = red->FieldByName("pot_izdavdatum")->AsDateTime();
        return true;
    });
}
