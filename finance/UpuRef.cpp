/*
 * Derives the item description of a refund from the other canton's and changes how a row reacts to
 * input. An entered medicine code fills the unit price and the participation, and a change of
 * quantity or participation then writes the fund's amount. Services and the remaining codes go on
 * to the base class.
 */
#include "finance/UpuRef.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/IznosiStavki.h"
#include "finance/PoljaStavki.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/ui/std_controls.h"

// The other canton's items without the department and the note, on the refund's header: the
// institution typed or picked and checked after the approval, which is of kind AB only and
// picked in any mode.
const TOpisStavki &RefundiraneUsluge()
{
    static const TOpisStavki opis = [] {
        TOpisStavki o = UputniceDrugogKantona();
        NaRefundaciju(o, "UpuRefForm", [] { return DMFinance->QueryRefUsluge; });
        o.MinVisina = 414;
        // Both fields were inserted by UputniceDrugogKantona. They are removed before the
        // references below are taken, because erasing from a vector moves the elements behind the
        // gap.
        Ukloni(o, "DBEOdjel");
        Ukloni(o, "DBENapomena");
        PoljeOpisa(o, "DBEdit15").Kolona = "orgjedinice_org_id";
        TPoljeStavke &ustanova = PoljeOpisa(o, "DBEZdrU");
        Upisivo(ustanova);
        ustanova.HintDugmeta = "Izbor iz šifarnika zdravstvenih ustanova";
        ustanova.NakonPotvrde = true;
        // F9 in the number picks the approval, whose button shares its Tag
        TPoljeStavke &broj = PoljeOpisa(o, "DBEBrojPotvrde");
        broj.Izbor = [](TStavkeFaktureForm &, String &sifra, String &) { return IzaberiPotvrdu("AB", sifra); };
        PoljeOpisa(o, "DBESifOsig").BezTabulatora = true;
        PoljeOpisa(o, "DBEdit9").BezTabulatora = true;
        PoljeOpisa(o, "DBELijAtc").BezTabulatora = false;
        o.BrojPotvrde = nullptr;
        // The statement it replaces also accepts kinds AJ and AA; this one matches just the kind
        // bound as vrstaPotvrde.
        o.Potvrda.Sql = {"select  pot_broj, pot_izdavdatum, lijtim_ltim_id, osiguranici_osig_id, bolesti_bol_id,",
                         "           zdrustanove_zdru_id, drzave_drz_id", "from potvrde p",
                         "          where vrstepot_potv_id = :vrstaPotvrde and ", "          pot_broj = :brojpotvrde"};
        o.FokusNakonUnosa = "DBEZdrU";
        o.ZavrsiUnos = false;
        return o;
    }();
    return opis;
}

TUpuRefForm::TUpuRefForm(TComponent *AOwner) : TUputniceForm(AOwner, RefundiraneUsluge()) {}

void TUpuRefForm::SifraUnesena(const TPoljeStavke &polje)
{
    if (!Je(polje, "lijekovi_atcid")) {
        TUputniceForm::SifraUnesena(polje);
        return;
    }
    const TLijek lijek = Lijek(polje.Ime, polje.DrugoIme);
    Kolona("upu_cijena")->SetAsCurrency(CijenaLijeka(lijek.Cijena, lijek.Marza, lijek.Porez));
    Kolona("upu_participacija")->SetAsCurrency(Currency(lijek.Participacija));
}

void TUpuRefForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    if (!uUnosu(Stavke()) || !(Je(polje, "upu_kol") || Je(polje, "upu_participacija")))
        return;
    // The typed text has to reach the row first, since the calculation reads the columns and not
    // the edits.
    UpisiPolja();
    Kolona("upu_placazavod")
        ->SetAsCurrency(PlacaZavod(Kolona("upu_kol")->AsInteger(), Kolona("upu_participacija")->AsFloat()));
}

void TUpuRefForm::Prenesi()
{
    // The institution is cleared because in this window the user enters it for the item.
    Kolona("zdrustanove_zdru_id")->Clear();
    Kolona("upu_vrsta")->SetAsInteger(1);
    PostaviVrstu(1);
}
