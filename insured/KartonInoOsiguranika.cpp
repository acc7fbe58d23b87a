#include "insured/KartonInoOsiguranika.h"

#include "insured/DMZaKartonInoOsiguranika.h"
#include "insured/KartonLegitimacija.h"
#include "insured/KartonLijecnik.h"
#include "insured/KartonListe.h"
#include "insured/KartonPotvrde.h"

TKartonInoOsiguranikaForm *KartonInoOsiguranikaForm = nullptr;

namespace {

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
    .PorukaPotvrde = "OSOBA TREBA DONODITI POTVRDE !",
    .Stranice =
        {
            {"&1 - Podaci", '1'},
            {"&2 - Važeće prijave", '2'},
            {"&3 - Sve prijave", '3',
             SvePrijave({{"Bol.blagajna", "OBVEZNICI_OBV_ID"},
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
                         {"Zadnja promjena", "SYSDATUM"}})},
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
            {"&7 - Uplate", '7'},
            {"&8 - Bolovanja", '8'},
            {"&9 - Liječenje unutar kantona", '9'},
            {"&A - Liječenje u drugim kantonima", 'A'},
            {"&B - Liječenje u inostranstvu", 'B'},
            {"&C - Lijekovi", 'C'},
            {"&D - Ortopedska pomagala", 'D'},
            {"&E - Opšte potvrde", 'E'},
            {"&F - Promjene podataka", 'F'},
            {"G - Obiteljski liječnik", 0, IzabraniLijecnik()},
        },
    .StranicaPotvrda = 5,
    .PocetnaStranica = 2,
    .PrijaveSaStanjem = true,
    .IspravkaIzJMBG = true,
};

}  // namespace

TKartonInoOsiguranikaForm::TKartonInoOsiguranikaForm(TComponent *AOwner) : TKartonSaInoPrijavom(AOwner, OpisKartona)
{
    KartonInoOsiguranikaForm = this;
}

TKartonInoOsiguranikaForm::~TKartonInoOsiguranikaForm()
{
    if (KartonInoOsiguranikaForm == this)
        KartonInoOsiguranikaForm = nullptr;
}
