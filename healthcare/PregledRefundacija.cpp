/*
 * Lists refunds of sick-leave pay together with the leave, note, person, payer and cause they
 * belong to. The form adds only the query and the column description; reading, filtering and
 * accepting a row are left to the common filter window. RefundacijeBolovanjaIzbor shows it modally
 * and returns the three values that lead back to the refund's note.
 */
#include "healthcare/PregledRefundacija.h"

#include "platform/db/fields.h"
#include "shell/NoviUpit.h"

TPregledRefForm *PregledRefForm = nullptr;

namespace {

TOCIQuery *upitRefundacija(TComponent *forma)
{
    // A refund is tied to its leave by the person and the leave's first day, and to its note by
    // those two plus bolst_prvidan. Dropping the last condition would repeat a refund once for
    // each note of the leave: three notes, three rows. All joins are inner, so a refund without a
    // matching payer or cause is left out. The leave's status is not tested, unlike in the list of
    // sick leaves. The column `jezik` holds the description of the cause, taken from uzr_opis_h
    // when :parJezik is 1 and from uzr_opis_b otherwise.
    return NoviUpit(forma, "QueryPregledBol",
                    {"select bol.obveznici_obv_id, obv.obv_naziv, bol.osiguranici_osig_id,",
                     "osig.osig_prezime || '  '||osig.osig_ime osiguranik, refbol.bolst_brojdoznake,",
                     "bolst.uzroknesposob_uzr_id, decode(:parJezik, 1, uzr.uzr_opis_h, uzr.uzr_opis_b) jezik,",
                     "refbol.ref_poboldatum, refbol.BOLOVANJA_BOLOV_PRVIDAN, refbol.BOLST_PRVIDAN,",
                     "refbol.ref_krajboldatum, refbol.ref_brojsati, refbol.ref_osnovica, refbol.ref_postotaknaknade,",
                     "refbol.ref_iznosnaknade, refbol.ATRIBUT1, refbol.ATRIBUT2",
                     "from bolovanja bol, bolovanja_stavke bolst, refundacijebol refbol, osiguranici osig,",
                     "obveznici obv, uzroknesposob uzr",
                     "where bol.osiguranici_osig_id = refbol.osiguranici_osig_id and",
                     "bol.bolov_prvidan = refbol.bolovanja_bolov_prvidan and",
                     "bolst.osiguranici_osig_id = refbol.osiguranici_osig_id and",
                     "bolst.bolovanja_bolov_prvidan = refbol.bolovanja_bolov_prvidan and",
                     "bolst.bolst_prvidan = refbol.bolst_prvidan and", "bol.osiguranici_osig_id = osig.osig_id and",
                     "bol.obveznici_obv_id = obv.obv_id and", "bolst.uzroknesposob_uzr_id = uzr.uzr_id"},
                    {{"PARJEZIK", ftInteger}});
}

}  // namespace

TPregledRefForm::TPregledRefForm(TComponent *AOwner) : TPregledSFilteromForm(AOwner, OpisPregleda()) {}

const TOpisPregledaSFilterom &TPregledRefForm::OpisPregleda()
{
    // The rows are read at creation and again on activation, so a refund saved in another window
    // appears on return to this one. The names in Kolone must match the query's columns, `jezik`
    // included, though letter case may differ.
    static const TOpisPregledaSFilterom opis{
        .Prozor =
            {
                .Ime = "PregledRefForm",
                .Naslov = "Pregled refundacija bolovanja",
                .Kolone = {{"bolst_brojdoznake", "Broj doznake", 110},
                           {"obveznici_obv_id", "Šifra obveznika", 100},
                           {"obv_naziv", "Naziv obveznika", 170},
                           {"Osiguranici_osig_id", "JMBG osiguranika", 100},
                           {"osiguranik", "Ime i prezime osiguranika", 170},
                           {"uzroknesposob_uzr_id", "Šifra uzroka nesposobnosti", 60},
                           {"jezik", "Naziv uzroka nesposobnosti", 200},
                           {"ref_poboldatum", "Poč.perioda", 80},
                           {"ref_krajboldatum", "Kraj perioda", 80},
                           {"ref_brojsati", "Broj sati koji se refundira", 70},
                           {"ref_osnovica", "Osnovica sata", 80},
                           {"ref_postotaknaknade", "Postotak naknade", 70},
                           {"ref_iznosnaknade", "Iznos naknade", 90},
                           {"ATRIBUT2", "Refundacija isplaćena", 60}},
                .Sirina = 780,
                .Visina = 460,
                .MinSirina = 586,
                .MinVisina = 440,
                .Izlaz = true,
                .DvoklikPrihvata = false,
            },
        .Upit = upitRefundacija,
        .ImeIzvora = "DSpregledRefBol",
        .Citanje = TCitanjeRedova::PriKreiranjuIAktiviranju,
        .TagFiltera = 3,
    };
    return opis;
}

bool RefundacijeBolovanjaIzbor(String &OSIGURANICI_OSIG_ID, TDateTime &BOLOVANJA_BOLOV_PRVIDAN,
                               TDateTime &BOLST_PRVIDAN)
{
    // The window reads its rows itself when it is activated.
    const auto pripremi = [](TPregledRefForm *) {};
    // The empty text and String() ask for no starting field or value, as in the other picks.
    return pregled::izaberi<TPregledRefForm>(PregledRefForm, pripremi, "", String(), [&](TDataSet *red) {
        OSIGURANICI_OSIG_ID = red->FieldByName("OSIGURANICI_OSIG_ID")->AsString();
        // This date and BOLST_PRVIDAN are selected by the query for this pick only and have no
        // grid column; removing them from the select as unused would break it.
        BOLOVANJA_BOLOV_PRVIDAN = red->FieldByName("BOLOVANJA_BOLOV_PRVIDAN")->AsDateTime();
        // Needed beside the leave's first day because one leave can have several notes, each with
        // its own first day.
        BOLST_PRVIDAN = red->FieldByName("BOLST_PRVIDAN")->AsDateTime();
        return true;
    });
}
