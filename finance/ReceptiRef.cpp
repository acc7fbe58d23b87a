/*
 * Turns the pharmacy's item window into the one for refunded prescriptions. A copy of the
 * pharmacy's description is adapted once and shared by the windows, and the base class builds and
 * wires the controls from it. The constructor then adds the warnings given on leaving a percent or
 * the quantity. While a row is edited, a changed amount other than the fund's own writes the boxes
 * into the row, and the fund's amount is computed anew from its columns.
 */
#include "finance/ReceptiRef.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/IznosiStavki.h"
#include "finance/PoljaStavki.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/StringFje.h"

#include <algorithm>
#include <utility>

namespace {

// The percent boxes and what leaving one over 100 tells.
const std::pair<const char *, const char *> Procenti[] = {
    {"DBEdit6", "Vrijednost procenta marže ne smije biti veća od 100!"},
    {"DBEdit9", "Vrijednost poreza ne smije biti veća od 100!"},
    {"DBEdit19", "Vrijednost učešće zavoda ne smije biti veća od 100!"},
};

// The pharmacy's items on the refund's header: any institution typed or picked, the checks
// telling the last failure, the amounts in their order on the refund, and neither the
// items' total nor their count.
TOpisStavki napraviOpis()
{
    // A copy, so that the changes below leave the pharmacy's own description as it is.
    TOpisStavki o = ReceptiApoteke();
    NaRefundaciju(o, "ReceptiRefForm", [] { return DMFinance->QueryRefRecepti; });
    PoljeOpisa(o, "DBESifOrgJed").Kolona = "orgjedinice_org_id";
    Upisivo(PoljeOpisa(o, "DBESifApot"));
    // Lines are found by name, so from here on this date is DBEdit3 and no longer DBDateEdit1.
    PoljeOpisa(o, "DBDateEdit1").Ime = "DBEdit3";
    PoljeOpisa(o, "DBDateEdit2").Ime = "DBEdit5";
    PoljeOpisa(o, "DBEdit4").Labela = "Broj recepta";
    PoljeOpisa(o, "DBEdit16").FokusGranice = nullptr;
    const char *const iznosi[] = {"DBEdit17", "DBEdit18", "DBEdit6", "DBEdit9", "DBEdit1", "DBEdit19", "DBEdit16"};
    // the amounts, last on the page, in their order here; the other lines stay as they are
    const auto mjesto = [&](const TPoljeStavke &p) {
        const auto i =
            std::find_if(std::begin(iznosi), std::end(iznosi), [&](const char *ime) { return SameText(ime, p.Ime); });
        // A line not listed gets -1 and sorts before DBEdit17 (0) up to DBEdit16 (6); the stable
        // sort keeps the unlisted ones in their old order.
        return i == std::end(iznosi) ? -1 : i - std::begin(iznosi);
    };
    std::stable_sort(o.Polja.begin(), o.Polja.end(),
                     [&](const TPoljeStavke &a, const TPoljeStavke &b) { return mjesto(a) < mjesto(b); });
    std::swap(KolonaOpisa(o, "rec_placazavod"), KolonaOpisa(o, "rec_participacija"));  // the participation first
    KolonaOpisa(o, "rec_cijena").Naslov = "Cijena koju plaća zavod";
    o.FokusNakonUnosa = "DBESifApot";
    o.ZadnjaGreska = true;
    return o;
}

}  // namespace

const TOpisStavki &RefundiraniRecepti()
{
    // The windows hold a reference to the description and to its lines, so it has to outlive them
    // all.
    static const TOpisStavki opis = napraviOpis();
    return opis;
}

TReceptiRefForm::TReceptiRefForm(TComponent *AOwner) : TReceptiForm(AOwner, RefundiraniRecepti())
{
    // The base constructor has already created these boxes from the description, so they can be
    // found by name here.
    for (const auto &[ime, poruka] : Procenti)
        Polje(ime)->OnExit = [this](TObject *s) { ProcentExit(s); };
    Polje("DBEdit17")->OnExit = [this](TObject *s) { DBEdit17Exit(s); };
}

void TReceptiRefForm::ProcentExit(TObject *Sender)
{
    auto *polje = static_cast<TCustomEdit *>(Sender);
    // Exactly 100 passes, 100,5 is warned of.
    for (const auto &[ime, poruka] : Procenti)
        if (polje->Name() == String(ime) && TekstUBroj(polje->Text()) > 100) {
            MessageDlg(poruka, mtWarning, {mbOK});
            if (polje->CanFocus())
                polje->SetFocus();
        }
}

void TReceptiRefForm::DBEdit17Exit(TObject *)
{
    if (!uUnosu(Stavke()))
        return;
    // The test reads the column and not the box, so the typed quantity must reach the row first.
    // With a largest quantity of 3, 3 passes and 4 is warned of; 0 sets no limit.
    UpisiPolja();
    if (maxKolicina_ > 0 && Kolona("rec_kol")->AsFloat() > maxKolicina_)
        MessageDlg("Izdata kolicina lijeka je veca od maksimalno dozvoljene koja je " + IntToStr(maxKolicina_),
                   mtWarning, {mbOK});
}

void TReceptiRefForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    // Amounts also change while browsing, when nothing may be written. REC_CIJENA is left out
    // because setting it below changes its own box and would start the computation again.
    if (!uUnosu(Stavke()) || SameText(polje.Kolona, "REC_CIJENA"))
        return;
    UpisiPolja();
    const auto broj = [this](const char *kolona) { return Kolona(kolona)->AsFloat(); };
    Kolona("REC_CIJENA")
        ->SetAsCurrency(CijenaReceptaRefundacije(broj("rec_cijenalij"), broj("REC_MARZA"), broj("REC_POREZ"),
                                                 broj("REC_PLACAZAVOD"), broj("rec_participacija")));
}
