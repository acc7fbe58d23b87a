/*
 * Adapts a copy of the supplier's aid description to refunds and opens the window on it, leaving
 * the calculation to TIzdPomForm. That works although fields are renamed here, because the
 * calculation addresses columns and not control names.
 */
#include "finance/IzdataPomRef.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/PoljaStavki.h"
#include "finance/PregledKomitenata.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "shell/EntryPoints.h"

namespace {

// The supplier's items on the refund's header: a client typed or picked, the approval of the
// handed-over person, no limit on the participation, no total.
TOpisStavki napraviOpis()
{
    TOpisStavki o = IzdataPomagala();
    NaRefundaciju(o, "IzdataPomForm", [] { return DMFinance->QueryRefPom; });
    o.MinVisina = 392;
    TPoljeStavke &komitent = PoljeOpisa(o, "DBESifKomit");
    Upisivo(komitent);
    komitent.Izbor = [](TStavkeFaktureForm &, String &sifra, String &) {
        String naziv, adresa, grad, drzava;
        return KomitentIzbor(sifra, naziv, adresa, grad, drzava);
    };
    // Only approvals of kind AC are offered, for the person the header handed over in Komitent.
    PoljeOpisa(o, "DBEBrPotvrde").Tag = 4;
    PoljeOpisa(o, "DBEBrPotvrde").Izbor = [](TStavkeFaktureForm &f, String &broj, String &) {
        return IzaberiPotvrdu("AC", broj, f.Komitent);
    };
    TPoljeStavke &odobreno = PoljeOpisa(o, "DBEOdIznos");
    odobreno.Ime = "DBEUcesce";
    odobreno.MaxDuzina = 13;
    odobreno.Tipke = TTipke::IznosBezMinusa;
    PoljeOpisa(o, "DBEParticipacija").Rijec = nullptr;
    PoljeOpisa(o, "DBENapomena").BezTabulatora = false;
    TPoljeStavke &ukupno = PoljeOpisa(o, "DBEUkupnaCijena");
    // From here on the field is found only under the new name, which the fast entry below uses.
    ukupno.Ime = "DBEdit1";
    ukupno.Rijec = "CIJENA KOJU PLAĆA VOZ";
    // Narrows the lookup to the refund's own person, so another person's approval number is
    // reported as not found.
    UmetniUUpitIza(o.Potvrda, ":brojpotvrde", "and osiguranici_osig_id = :parKomitent");
    o.Potvrda.ImeUnosa = "SpeedButton1";
    o.FokusNakonUnosa = "DBESifKomit";
    o.BrzoSnimanje = "DBEdit1";
    return o;
}

}  // namespace

const TOpisStavki &RefundiranaPomagala()
{
    static const TOpisStavki opis = napraviOpis();
    return opis;
}

TIzdataPomForm::TIzdataPomForm(TComponent *AOwner) : TIzdPomForm(AOwner, RefundiranaPomagala())
{
    // SpeedButton10 is the inherited member for the new approval button, though the description
    // names the control SpeedButton1.
    SpeedButton10->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
}

void TIzdataPomForm::SpeedButton1Click(TObject *)
{
    try {
        EntryPoints::IzdajNovuPotvrdu(Komitent);
        TOCIQuery *potvrde = DMFinance->QueryPotvrde;
        // The kind is written only into an approval still being inserted, so an existing one keeps
        // its own.
        if (potvrde->State() == dsInsert)
            potvrde->FieldByName("vrstepot_potv_id")->SetAsString("AC");
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
}
