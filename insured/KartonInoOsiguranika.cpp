/*
 * Describes one insured-person card as a table of settings and turns it into a form. The
 * constructor hands OpisKartona to its base class, which works through TKartonForm: that makes one
 * tab per entry of Stranice and calls the entry's Dio, if it has one, to fill the tab. Once the
 * base is complete, the constructor adjusts a few finished controls. Queries are reached through
 * DMKartonInoOsiguranika by functions, so the data module has to exist when a form is built. A
 * global pointer follows the form most recently built until that form is destroyed.
 */
#include "insured/KartonInoOsiguranika.h"

#include "insured/DMZaKartonInoOsiguranika.h"
#include "insured/KartonDokumenti.h"
#include "insured/KartonLegitimacija.h"
#include "insured/KartonLijecnik.h"
#include "insured/KartonListe.h"
#include "insured/KartonPotvrde.h"
#include "insured/ListeDokumenata.h"
#include "platform/dbui/db_grid.h"
#include "shell/ZajednickeFje.h"

TKartonInoOsiguranikaForm *KartonInoOsiguranikaForm = nullptr;

namespace {

// Passed to the page builders as a function and not called in the table, which is set up at
// program start, when the data module need not exist yet.
TUpitiDokumenata dokumenti() { return DMKartonInoOsiguranika->Dokumenti; }

// The order of Stranice matters: the base puts the person's fields on the first page and the
// registrations in force on the second, so those two entries must stay in front. The opening page
// goes by its Pocetna mark; here that is the third entry, so the card opens at page index 2.
const TOpisKartona OpisKartona = {
    .Ime = "KartonInoOsiguranikaForm",
    .Naslov = "Lični karton za ino osiguranike i članove njihovih porodica",
    .Jedinica = "KartonInoOsiguranika",
    .MinSirina = 750,
    .MinVisina = 560,
    .ModIzbora = "2",
    .Upiti = [] { return DMKartonInoOsiguranika->Upiti(); },
    .NaslovBroja = "ID ino osig.",
    .KolonaBroja = "OSIG_INOID",
    .PorukaPotvrde = "OSOBA TREBA DONOSITI POTVRDE !",
    .Stranice =
        {
            {"&1 - Podaci", '1'},
            {"&2 - Važeće prijave", '2'},
            {.Naslov = "&3 - Sve prijave",
             .Tipka = '3',
             .Dio = SvePrijave({{"Bol.blagajna", "OBVEZNICI_OBV_ID"},
                                {"Nosioc", "OSIGURANICI_NOSIOCOSIG"},
                                {"Srodstvo", "SRODSTVA_SRO_ID"},
                                {"Datum prijave", "TRA_OSIG_PRIJAVADATUM"},
                                {"Poč.osiguranja", "TRA_OSIG_POCOSIGDATUM"},
                                {"Kraj osiguranja", "TRA_OSIG_KRAJOSIGDATUM"},
                                {"Datum odjave", "TRA_OSIG_ODJAVADATUM"},
                                {"Status", "STATUSOSIG_STA_ID"},
                                {"Osnov osiguranja", "OSNOVEZDRO_OSN_ID"},
                                {"Broj prijave", "TRA_OSIG_BROJPRIJAVE"},
                                {"Broj odjave", "TRA_OSIG_BROJODJAVE"},
                                {"Zadnja promjena", "SYSDATUM"}}),
             .Pocetna = true},
            {"&4 - Legitimacija", '4',
             Legitimacije([] { return DMKartonInoOsiguranika->Zapisi.Legitimacije; },
                          {.StalniGumbi = true, .NosilacPoslijeUnosa = false})},
            {"&5 - Članovi porodice", '5',
             ClanoviPorodice({{"JMBG", "OSIG_ID"},
                              {"Prezime", "OSIG_PREZIME"},
                              {"Ime", "OSIG_IME"},
                              {"Osnov", "OSNOVEZDRO_OSN_ID"},
                              {"Nosioc", "OSIGURANICI_NOSIOCOSIG"},
                              {"Srodstvo", "SRODSTVA_SRO_ID"},
                              {"Operater", "KORISNIK_PRIJAVA"}})},
            {"&6 - Potvrde", '6',
             Potvrde([] { return DMKartonInoOsiguranika->Zapisi.Potvrde; },
                     {.KrajZaGodinu = true, .Poslovnica = false, .VrijemeRadneStanice = true})},
            {"&7 - Uplate", '7', Dokumenti(dokumenti, ListaUplataInoUstanova())},
            {"&8 - Bolovanja", '8', Bolovanja(dokumenti, ListaBolovanja(), ListaRefundacija())},
            {"&9 - Liječenje unutar kantona", '9', Dokumenti(dokumenti, ListaUnutarKantona())},
            {"&A - Liječenje u drugim kantonima", 'A', Dokumenti(dokumenti, ListaIzvanKantona())},
            {"&B - Liječenje u inostranstvu", 'B',
             Dokumenti(dokumenti, BezKolona(ListaInoUputnica(), {"SYSDATUM", "KORISNIK"}))},
            {"&C - Lijekovi", 'C', Dokumenti(dokumenti, ListaLijekova())},
            {"&D - Ortopedska pomagala", 'D',
             Pomagala(dokumenti, BezKolona(ListaPomPotvrda(), {"POM_TRAJANJE", "ATRIBUT1", "POM_PARTICIPACIJA"}),
                      KolonaIza(ListaPomagala(), "POM_TRAJANJE", "POM_NAZIV"))},
            {"&E - Opšte potvrde", 'E', OpstePotvrde(dokumenti, ListaOpstihPotvrda())},
            {"&F - Promjene podataka", 'F', Dokumenti(dokumenti, ListaPromjena())},
            {"G - Obiteljski liječnik", 0, IzabraniLijecnik()},
        },
    .PrijaveSaStanjem = true,
    .IspravkaIzJMBG = true,
    .OsnovIzPolja = true,
};

}  // namespace

// The base constructor has to finish first, because Komponenta looks the grids up by name and Dio
// asks for a part that a page has already built. A grid renamed where it is made must be renamed
// in this list too.
TKartonInoOsiguranikaForm::TKartonInoOsiguranikaForm(TComponent *AOwner) : TKartonSaInoPrijavom(AOwner, OpisKartona)
{
    KartonInoOsiguranikaForm = this;
    // referrals and the aids issued are only looked at here
    for (const char *lista : {"dbgridUnutarKantona", "dbgridIzvanKantona", "dbgridPomagala"})
        Komponenta<TDBGrid>(this, lista)->SetEnabled(false);
    // the doctor's tab shows the choice, not the person's choices before it
    Dio<TLijecnikKartona>().DBGridObitelj->SetVisible(false);
}

TKartonInoOsiguranikaForm::~TKartonInoOsiguranikaForm()
{
    // A second form of this class would have taken the pointer over; the test keeps the end of an
    // older form from clearing the newer one's pointer.
    if (KartonInoOsiguranikaForm == this)
        KartonInoOsiguranikaForm = nullptr;
}
