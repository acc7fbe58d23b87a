/*
 * Lists approved cash benefits but keeps the grid blank and disabled until the user runs a search.
 * The rows are read when the window is created, and Button2Click then checks the filter bar,
 * enables the source and grid, and has the base window apply the filter. NovcanePomociIzbor shows
 * the window modally and returns the accepted decision.
 */
#include "healthcare/PregledPomoci.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

TPregledPomociForm *PregledPomociForm = nullptr;

namespace {

TOCIQuery *upitPomoci(TComponent *forma)
{
    // The outer join keeps a decision whose OPP_KOMITENT has no match among the insured persons;
    // the two name columns are then empty. Only kinds whose code begins with N come through.
    return NoviUpit(forma, "OCIQuery1",
                    {"select p.OPP_POTBROJ, p.OPP_IZDAVDATUM, p.OPP_KOMITENT, o.osig_ime, o.osig_prezime,",
                     "p.OPP_POCDATUM, p.OPP_KRAJDATUM, p.atribut1, p.atribut2, p.atribut3, p.OPP_OPIS,",
                     "p.VRSTEPOT_POTV_ID, p.OPP_VRSTAKOM", "from opstepotvrde p, osiguranici o",
                     "where p.OPP_KOMITENT = o.osig_id (+) and", "p.OPP_STATUS = 1 and", "p.OPP_VRSTAKOM = 1 and",
                     "p.VRSTEPOT_POTV_ID like 'N%'"});
}

}  // namespace

// Only "Traži" narrows the rows: the filter bar's value and toggle do nothing by themselves.
TPregledPomociForm::TPregledPomociForm(TComponent *AOwner) : TPregledSFilteromForm(AOwner, OpisPregleda())
{
    // The data source is off as well; Button2Click has to enable both before a row can be seen and
    // chosen.
    DBGrid1->SetEnabled(false);
    Button2 = NovoTrazi(FilterPanel, "Button2", 620, [this](TObject *s) { Button2Click(s); });
}

const TOpisPregledaSFilterom &TPregledPomociForm::OpisPregleda()
{
    // FiltrirajOdmah is off so that typing a value does not filter on its own; the filter waits
    // for Button2Click.
    static const TOpisPregledaSFilterom opis{
        .Prozor =
            {
                .Ime = "PregledPomociForm",
                .Naslov = "Pregled odobrenja za novčane pomoći",
                .Kolone = {{"OPP_POTBROJ", "Broj potvrde", 90},
                           {"OPP_IZDAVDATUM", "Datum izdavanja", 80},
                           {"OPP_KOMITENT", "Id komitenta", 100},
                           {"osig_ime", "Ime", 100},
                           {"osig_prezime", "Prezime", 120},
                           {"OPP_POCDATUM", "Period od:", 80},
                           {"OPP_KRAJDATUM", "Period do:", 80},
                           {"atribut1", "Odobreno", 60},
                           {"atribut2", "Čl.pravilnika", 80},
                           {"atribut3", "Iznos", 80},
                           {"OPP_OPIS", "Opis", 160},
                           {"VRSTEPOT_POTV_ID", "Vrsta potvrde", 60}},
                .Sirina = 1100,
                .Visina = 420,
                .MinSirina = 1100,
                .MinVisina = 360,
                .Izlaz = true,
                .DvoklikPrihvata = false,
            },
        .Upit = upitPomoci,
        .ImeIzvora = "DSPregledPomoci",
        .IzvorUkljucen = false,
        .Citanje = TCitanjeRedova::PriKreiranju,
        .FiltrirajOdmah = false,
    };
    return opis;
}

void TPregledPomociForm::Button2Click(TObject *Sender)
{
    TFilterPoPolju &f = Filter();
    // A search needs the connection, the filter toggle pressed, a value and a chosen field. If one
    // is lacking, the click changes nothing and a result already on screen stays.
    if (!Spojeno() || !f.spbtnFilter->Down() || f.editVrijednost->Text().IsEmpty() || f.Polje().IsEmpty())
        return;
    Izvor->SetEnabled(true);
    DBGrid1->SetEnabled(true);
    // Calls the base window's handler for a changed value directly, which applies the filter on
    // the client to rows already read; nothing is bound to the query.
    editVrijednostChange(Sender);
}

bool NovcanePomociIzbor(String &opp_potbroj, String &OPP_KOMITENT)
{
    // The preparation step is empty because the rows were read at creation and the user has to
    // search before seeing them.
    return pregled::izaberi<TPregledPomociForm>(
        PregledPomociForm, [](TPregledPomociForm *) {}, "", String(),
        [&](TDataSet *red) {
            // Field names are matched without regard to case, so this finds the column selected as
            // OPP_POTBROJ.
            opp_potbroj = red->FieldByName("opp_potbroj")->AsString();
            OPP_KOMITENT = red->FieldByName("OPP_KOMITENT")->AsString();
            return true;
        });
}
