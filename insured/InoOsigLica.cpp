/*
 * Describes one kind of insured person's card as a table and adds the little behaviour that the
 * table cannot hold. The form's constructor gives the table to its base class, whose code works
 * from it: captions, keys, the part that fills each tab and how its failures are logged. The one
 * thing done differently here is the holder's name, which is looked up from two sides: when the
 * holder's number changes and when the registrations tab is filled. Both go through the same
 * handler.
 */
#include "insured/InoOsigLica.h"

#include "insured/DMKartonInoOsigLica.h"
#include "insured/KartonDokumenti.h"
#include "insured/KartonLegitimacija.h"
#include "insured/KartonLijecnik.h"
#include "insured/KartonListe.h"
#include "insured/KartonPotvrde.h"
#include "insured/ListeDokumenata.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"

// Null while no card of this kind exists; the constructor sets it and the destructor clears it.
TInoOsigForm *InoOsigForm = nullptr;

namespace {

// Reads DMInoKarton when it is called. The table below is built at program start, so it is given
// this function and not its result; the lambdas in the table put off their reading in the same
// way.
TUpitiDokumenata dokumenti() { return DMInoKarton->Dokumenti; }

// Tab 2 names the holder when it is shown: his name is looked up only while the tab is.
class TNosilacNaStranici : public TDioKartona {
public:
    using TDioKartona::TDioKartona;
    // The person's number is not needed, since the handler works from the form's own fields. The
    // cast holds because only this card's table uses the part; on another card it would be
    // invalid.
    void Popuni(const String &) override { static_cast<TInoOsigForm &>(karton_).dbeNosiocOsiguranjaChange(nullptr); }
};

// Adds no control to the sheet: the part exists only so that entering the tab runs Popuni.
std::unique_ptr<TDioKartona> nosilacNaStranici(TKartonForm &karton, TTabSheet *)
{
    return std::make_unique<TNosilacNaStranici>(karton);
}

// The position of an entry under Stranice is the page index its key selects, so moving an entry
// moves its tab and its part together. A key of 0, as on the last tab, means no key opens it. The
// text "tab 14" goes to the log in place of the part's own PodaciGreske, which by default would
// give "tab 12" from the zero-based index. PrijaveSaStanjem makes the registrations reload when
// the person's state changes, not on each data change.
const TOpisKartona OpisKartona = {
    .Ime = "InoOsigForm",
    .Naslov = "Karton za članove porodica lica zaposlenih u inostranstvu",
    .Jedinica = "InoOsigLica",
    .ModIzbora = "8",
    .Upiti = [] { return DMInoKarton->Upiti(); },
    .NaslovBroja = "ID ino osig.",
    .KolonaBroja = "OSIG_INOID",
    .PorukaPotvrde = "OSOBA TREBA POTVRDU !",
    .Stranice =
        {
            {"&1 - Podaci", '1'},
            {"&2 - Važeće prijave", '2', nosilacNaStranici},
            {"&3 - Sve prijave", '3',
             SvePrijave({{"Bol.blagajna", "OBVEZNICI_OBV_ID"},
                         {"Nosioc", "OSIGURANICI_NOSIOCOSIG"},
                         {"Srod.", "SRODSTVA_SRO_ID"},
                         {"Osnov", "OSNOVEZDRO_OSN_ID"},
                         {"Datum prijave", "TRA_OSIG_PRIJAVADATUM"},
                         {"Poč.osiguranja", "TRA_OSIG_POCOSIGDATUM"},
                         {"Kraj osiguranja", "TRA_OSIG_KRAJOSIGDATUM"},
                         {"Datum odjave", "TRA_OSIG_ODJAVADATUM"},
                         {"Opis", "ATRIBUT1"},
                         {"Zadnja promjena", "SYSDATUM"},
                         {"Operater", "KORISNIK_PROMJENA"}}),
             TZapisGreske::ImeUpita},
            {"&4 - Legitimacija", '4',
             Legitimacije([] { return DMInoKarton->Zapisi.Legitimacije; },
                          {.StalniGumbi = true,
                           .NosilacNaUlazu = true,
                           .OvjeraPoslijeUnosa = false,
                           .IzdavanjeDoDanas = false,
                           .GreskaUpisaOvjere = "Greška u toku ovjere legitimacije.",
                           .GreskaOvjere = "Greška u proceduri TInoOsigForm.btnOvjeralegitimacijeClick."}),
             TZapisGreske::NivoJedan},
            {"&5 - Članovi porodice", '5',
             ClanoviPorodice({{"JMBG", "OSIG_ID"},
                              {"Prezime", "OSIG_PREZIME"},
                              {"Ime", "OSIG_IME"},
                              {"Osnov", "OSNOVEZDRO_OSN_ID"},
                              {"Nosioc", "OSIGURANICI_NOSIOCOSIG"},
                              {"Srodstvo", "SRODSTVA_SRO_ID"}})},
            {"&6 - Potvrde", '6',
             Potvrde([] { return DMInoKarton->Zapisi.Potvrde; },
                     {.PorukaPocetka = "Greška - vrijednost u polju POČETAK VAŽENJA POTVRDE nije validna!",
                      .KrajZaGodinu = true,
                      .Poslovnica = false,
                      .NosilacNeUnosi = true}),
             TZapisGreske::NivoJedan},
            // payments, sick leaves and referrals within the canton are shown, never entered here
            {.Naslov = "&7 - Uplate",
             .Tipka = '7',
             .Dio = Dokumenti(dokumenti, ListaUplataInoUstanova()),
             .Onemogucena = true},
            {.Naslov = "&8 - Bolovanja",
             .Tipka = '8',
             .Dio = BolovanjaBezRefundacija(dokumenti, ListaBolovanja(), ListaRefundacija()),
             .Greska = TZapisGreske::NivoJedan,
             .Onemogucena = true},
            {.Naslov = "&9 - Liječenje unutar kantona",
             .Tipka = '9',
             .Dio = Dokumenti(dokumenti, ListaUnutarKantona()),
             .Greska = TZapisGreske::NivoJedan,
             .Onemogucena = true},
            {"&A - Lijekovi", 'A', Dokumenti(dokumenti, ListaLijekova()), TZapisGreske::NivoJedan},
            {"&B - Ortopedska pomagala", 'B', Pomagala(dokumenti, ListaPomPotvrda(), ListaPomagala())},
            {"&C - Opšte potvrde", 'C', OpstePotvrde(dokumenti, ListaOpstihPotvrda()), TZapisGreske::NivoJedan},
            {"&D - Promjene podataka", 'D', Dokumenti(dokumenti, ListaPromjena()), TZapisGreske::Podaci, "tab 14"},
            {"E - Izabrani liječnik", 0, IzabraniLijecnik()},
        },
    .PrijaveSaStanjem = true,
    .Kreirana = "Forma TInoOsigForm je kreirana.",
    .Zatvorena = "Forma TInoOsigForm je zatvorena.",
};

}  // namespace

TInoOsigForm::TInoOsigForm(TComponent *AOwner) : TKartonSaInoPrijavom(AOwner, OpisKartona)
{
    InoOsigForm = this;
    // Routes the number's changes through this form's check of the tab shown, so that a change
    // behind another tab costs no lookup.
    dbeNosioc->OnChange = [this](TObject *s) { dbeNosiocOsiguranjaChange(s); };
}

void TInoOsigForm::dbeNosiocOsiguranjaChange(TObject *Sender)
{
    // A change skipped here is not lost: TNosilacNaStranici calls this again when the tab is
    // filled.
    if (PageControl1->ActivePage() == StranicaPrijava())
        dbeNosiocChange(Sender);
}

TInoOsigForm::~TInoOsigForm()
{
    // A card created later takes the pointer over, so an older one being destroyed must leave it
    // alone.
    if (InoOsigForm == this)
        InoOsigForm = nullptr;
}
