/*
 * Lists sick-leave notes and lets the user search them by the beginning of a person's JMBG. The
 * window reuses the common filter window but hides its field chooser, and turns the value box into
 * the JMBG box. Rows are already read at creation, yet the data source stays off until
 * Button2Click enables it. A JMBG in the box goes into the query's parameter and the rows are
 * fetched again on the server, not filtered in the grid. BolovanjaIzbor offers the same window as
 * a modal pick.
 */
#include "healthcare/PregledBolovanja.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

TPregledBolForm *PregledBolForm = nullptr;

namespace {

// Without a JMBG bound, :PARJMBG || '%' is '%': the notes of every person.
TOCIQuery *upitPregleda(TComponent *forma)
{
    // A leave and its notes are joined on person and first day, so a leave without notes gives no
    // row. The (+) joins keep a note whose person, payer, doctor, diagnosis or cause has no match;
    // its name is then empty. With :PARJEZIK 1 the diagnosis and cause come from the _H columns,
    // with other values, null included, from the _B columns. A :PARJMBG of 1503 becomes '1503%'
    // and finds each JMBG that starts with those digits.
    return NoviUpit(
        forma, "QueryPregledBol",
        {"SELECT STAV.BOLST_BROJDOZNAKE, STAV.BOLST_DATUMDOZNAKE, BOL.BOLOV_PRVIDAN,",
         "BOL.OSIGURANICI_OSIG_ID, OSIG.OSIG_PREZIME ||'  '||OSIG.OSIG_IME OSIGURANIK,",
         "BOL.OBVEZNICI_OBV_ID, OBV.OBV_NAZIV, STAV.LIJECNICI_LIJEC_ID, LIJ.LIJEC_IMEPREZIME,",
         "STAV.BOLESTI_BOL_ID, DECODE(:PARJEZIK, 1, BOLESTI.BOL_NAZIV_H, BOLESTI.BOL_NAZIV_B) BOLEST,",
         "STAV.UZROKNESPOSOB_UZR_ID, DECODE(:PARJEZIK, 1, UZR.UZR_OPIS_H, UZR.UZR_OPIS_B) UZROK,",
         "STAV.BOLST_PRVIDAN, STAV.BOLST_ZADNJIDAN",
         "FROM BOLOVANJA BOL, BOLOVANJA_STAVKE STAV, OSIGURANICI OSIG, OBVEZNICI OBV, ",
         "LIJECNICI LIJ, BOLESTI, UZROKNESPOSOB UZR", "WHERE BOLOV_STATUS = 1 AND",
         "BOL.OSIGURANICI_OSIG_ID = STAV.OSIGURANICI_OSIG_ID AND", "BOL.OSIGURANICI_OSIG_ID  like  :PARJMBG || '%' and",
         "BOL.BOLOV_PRVIDAN = STAV.BOLOVANJA_BOLOV_PRVIDAN AND", "BOL.OSIGURANICI_OSIG_ID = OSIG.OSIG_ID(+) AND",
         "BOL.OBVEZNICI_OBV_ID = OBV.OBV_ID(+) AND", "STAV.LIJECNICI_LIJEC_ID = LIJ.LIJEC_ID(+) AND",
         "STAV.BOLESTI_BOL_ID = BOLESTI.BOL_ID(+) AND", "STAV.UZROKNESPOSOB_UZR_ID = UZR.UZR_ID(+)"},
        {{"PARJEZIK", ftInteger}, {"PARJMBG"}});
}

}  // namespace

TPregledBolForm::TPregledBolForm(TComponent *AOwner) : TPregledSFilteromForm(AOwner, OpisPregleda())
{
    // Only the JMBG box of the filter bar, with "Traži".
    TFilterPoPolju &f = Filter();
    // These controls are only hidden: they belong to the filter bar of the base window, which
    // still holds them.
    for (TControl *c :
         std::initializer_list<TControl *>{f.lblPolje, f.cmboPolje, f.spbtnFilter, f.spbtnDatum, BtnDatOdDo})
        c->SetVisible(false);
    f.lblVrijednost->SetCaption("JMBG osiguranika:");
    f.lblVrijednost->SetLeft(8);
    // The box ends at 8 + 160 = 168, which leaves 8 pixels before the button at 176; widening one
    // means moving the other.
    f.editVrijednost->SetBounds(8, 18, 160, 22);
    Button2 = NovoTrazi(FilterPanel, "Button2", 176, [this](TObject *s) { Button2Click(s); });
}

const TOpisPregledaSFilterom &TPregledBolForm::OpisPregleda()
{
    // IzvorUkljucen and Citanje work as a pair: the rows are fetched when the window is created,
    // but the grid stays blank while the source is off. FiltrirajOdmah is off because the value
    // box holds a JMBG for the query here, not a value for the field filter.
    static const TOpisPregledaSFilterom opis{
        .Prozor =
            {
                .Ime = "PregledBolForm",
                .Naslov = "Pregled bolovanja",
                .Kolone = {{"OSIGURANICI_OSIG_ID", "JMBG", 100},
                           {"osiguranik", "Ime i prezime osiguranika", 170},
                           {"BOLOV_PRVIDAN", "Prvi dan bolovanja", 80},
                           {"BOLST_PRVIDAN", "Prvi dan nastavka bolovanja", 80},
                           {"BOLST_ZADNJIDAN", "Zadnji dan nastavka bolovanja", 80},
                           {"OBVEZNICI_OBV_ID", "JMB obveznika", 100},
                           {"obv_naziv", "Obveznik", 170},
                           {"BOLST_BROJDOZNAKE", "Broj doznake", 110},
                           {"BOLST_DATUMDOZNAKE", "datum doznake", 80},
                           {"LIJECNICI_LIJEC_ID", "Šifra liječnika", 80},
                           {"LIJEC_IMEPREZIME", "Ime i prezime lijecnika", 150},
                           {"BOLESTI_BOL_ID", "Šifra bolesti", 60},
                           {"BOLEST", "Bolest", 170},
                           {"UZROKNESPOSOB_UZR_ID", "Šifra uzroka nesposobnosti", 60},
                           {"UZROK", "Naziv uzroka nesposobnosti", 200}},
                .Sirina = 780,
                .Visina = 460,
                .MinSirina = 586,
                .MinVisina = 440,
                .Izlaz = true,
            },
        .Upit = upitPregleda,
        .ImeIzvora = "DSpregledBol",
        .IzvorUkljucen = false,
        .Citanje = TCitanjeRedova::PriKreiranju,
        .TagFiltera = 3,
        .FiltrirajOdmah = false,
    };
    return opis;
}

void TPregledBolForm::Button2Click(TObject *)
{
    const String jmbg = Filter().editVrijednost->Text();
    // Enabled before the empty-box test, so "Traži" with nothing typed reveals the rows already
    // read. After an earlier search, an emptied box leaves that search's rows in place.
    if (Spojeno())
        Izvor->SetEnabled(true);
    if (jmbg.IsEmpty())
        return;
    // The callback sets the parameter for the read that ProcitajRedove makes. It holds `jmbg` by
    // reference, so it may be used only during this call.
    ProcitajRedove([&jmbg](TOCIQuery *upit) { upit->ParamByName("PARJMBG")->SetAsString(jmbg); });
}

bool BolovanjaIzbor(String &UZROKNESPOSOB_UZR_ID, String &BOLST_BROJDOZNAKE, String &OSIGURANICI_OSIG_ID,
                    String &OBVEZNICI_OBV_ID, TDateTime &BOLOV_PRVIDAN, TDateTime &BOLST_DATUMDOZNAKE,
                    TDateTime &BOLST_PRVIDAN, TDateTime &BOLST_ZADNJIDAN)
{
    // Reads the rows again for the pick, so that notes entered since the window was created are
    // offered too.
    const auto pripremi = [](TPregledBolForm *dialog) { dialog->ProcitajRedove(); };
    return pregled::izaberi<TPregledBolForm>(PregledBolForm, pripremi, "", String(), [&](TDataSet *red) {
        // The person, BOLOV_PRVIDAN and BOLST_PRVIDAN together point at one note: the refund list
        // joins its rows to a note by the same three values. BOLOV_PRVIDAN is the first day of the
        // whole leave, BOLST_PRVIDAN that of the chosen continuation.
        UZROKNESPOSOB_UZR_ID = red->FieldByName("UZROKNESPOSOB_UZR_ID")->AsString();
        BOLST_BROJDOZNAKE = red->FieldByName("BOLST_BROJDOZNAKE")->AsString();
        OSIGURANICI_OSIG_ID = red->FieldByName("OSIGURANICI_OSIG_ID")->AsString();
        OBVEZNICI_OBV_ID = red->FieldByName("OBVEZNICI_OBV_ID")->AsString();
        BOLOV_PRVIDAN = red->FieldByName("BOLOV_PRVIDAN")->AsDateTime();
        BOLST_DATUMDOZNAKE = red->FieldByName("BOLST_DATUMDOZNAKE")->AsDateTime();
        BOLST_PRVIDAN = red->FieldByName("BOLST_PRVIDAN")->AsDateTime();
        BOLST_ZADNJIDAN = red->FieldByName("BOLST_ZADNJIDAN")->AsDateTime();
        return true;
    });
}
