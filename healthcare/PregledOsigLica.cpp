/*
 * Lists the persons insured through one payer and lets the caller pick one. The query is created
 * by the form and depends on PAROBV, which OsiguraniciObveznikaIzbor sets just before the rows are
 * read. Display and field filtering come from the common filter window.
 */
#include "healthcare/PregledOsigLica.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"

TPregledOsigLicaForm *PregledOsigLicaForm = nullptr;

namespace {

TOCIQuery *upitPregleda(TComponent *forma)
{
    // The inner select keeps persons who also appear as osiguranici_nosiocosig in some insurance
    // period. A person with two open periods at the payer appears twice. Sysdate carries the time
    // of day, so a period ending today at 00:00 is already out at 09:00. A null status fails "not
    // in" and drops the row, and without a payer bound the comparison with :parObv matches
    // nothing.
    return NoviUpit(forma, "QueryPregledOsigLica",
                    {"select osig.osig_id, osig.osig_prezime ||'  '||osig.osig_ime osiguranik,",
                     "osig.osig_imeroditelja, osig.orgjedinice_orgjed_id, osig.osig_spol, osig.zanimanja_zan_id,",
                     "osig.osig_ulicaibr, osig.zip_zip_id, osig_datrodjenja, osig_status, traosig.obveznici_obv_id",
                     "from osiguranici osig,trajanje_osiguranja traosig",
                     "where osig.osig_id = traosig.osiguranici_osig_lice and", "osig.osig_id in (",
                     "select distinct tra.osiguranici_osig_lice",
                     "from trajanje_osiguranja tra, trajanje_osiguranja tra1",
                     "where tra.osiguranici_osig_lice = tra1.osiguranici_nosiocosig", ") and",
                     "(traosig.tra_osig_krajosigdatum is null or", "traosig.tra_osig_krajosigdatum > sysdate) and",
                     "traosig.obveznici_obv_id = :parObv and ", "osig.osig_status not in ('3', '6')"},
                    {{"PAROBV"}});
}

}  // namespace

TPregledOsigLicaForm::TPregledOsigLicaForm(TComponent *AOwner) : TPregledSFilteromForm(AOwner, OpisPregleda()) {}

const TOpisPregledaSFilterom &TPregledOsigLicaForm::OpisPregleda()
{
    // DvoklikPrihvata is off, so a double click does not accept the row. Under SVelicinomSlova a
    // filter text "ana" does not match "Ana".
    static const TOpisPregledaSFilterom opis{
        .Prozor =
            {
                .Ime = "PregledOsigLicaForm",
                .Naslov = "Pregled osiguranih lica (po obvezniku)",
                .Kolone = {},
                .Sirina = 780,
                .Visina = 460,
                .MinSirina = 586,
                .MinVisina = 440,
                .DvoklikPrihvata = false,
            },
        .Upit = upitPregleda,
        .ImeIzvora = "DSpregledOsigLica",
        .Tekst = TPoredjenjeTeksta::SVelicinomSlova,
        .TagFiltera = 3,
    };
    return opis;
}

bool OsiguraniciObveznikaIzbor(const String &obveznik, String &osig_id, String &orgjedinice_orgjed_id,
                               String &osig_spol, String &osig_ulicaibr, String &zip_zip_id)
{
    // The payer is bound again for each pick; otherwise the list would keep to the payer of the
    // previous one. Both lambdas hold `obveznik` by reference and must finish before this function
    // returns.
    const auto pripremi = [&obveznik](TPregledOsigLicaForm *dialog) {
        dialog->ProcitajRedove([&obveznik](TOCIQuery *upit) { upit->ParamByName("PAROBV")->SetAsString(obveznik); });
    };
    return pregled::izaberi<TPregledOsigLicaForm>(PregledOsigLicaForm, pripremi, "", String(), [&](TDataSet *red) {
        osig_id = red->FieldByName("osig_id")->AsString();
        orgjedinice_orgjed_id = red->FieldByName("orgjedinice_orgjed_id")->AsString();
        osig_spol = red->FieldByName("osig_spol")->AsString();
        osig_ulicaibr = red->FieldByName("osig_ulicaibr")->AsString();
        zip_zip_id = red->FieldByName("zip_zip_id")->AsString();
        return true;
    });
}
