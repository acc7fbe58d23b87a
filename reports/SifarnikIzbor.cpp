/*
 * Lets a caller pick a value from a numbered code list and get the chosen row's key as text. A
 * table pairs each list with a function of one common signature, and templates make those
 * functions from picks whose arguments differ. The number selects the entry, its function opens
 * the pick, and the key is written out only when the pick reports a choice. The medicine list has
 * a function of its own, since its value joins two keys.
 */
#include "reports/SifarnikIzbor.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/BrowseOsiguranici.h"
#include "codelists/BudzOrg.h"
#include "codelists/Djelatnosti.h"
#include "codelists/Drzave.h"
#include "codelists/Esencijalnost.h"
#include "codelists/GrupeBol.h"
#include "codelists/Kantoni.h"
#include "codelists/Lijekovi.h"
#include "codelists/NacinPrimjene.h"
#include "codelists/OblikLijeka.h"
#include "codelists/Odjeljenja.h"
#include "codelists/Pomagala.h"
#include "codelists/PregledLijecTimova.h"
#include "codelists/PregledLijecnika.h"
#include "codelists/PregledZdrUstanova.h"
#include "codelists/Proizlijekova.h"
#include "codelists/Specijalnosti.h"
#include "codelists/SrodOsig.h"
#include "codelists/StatOsig.h"
#include "codelists/Usluge.h"
#include "codelists/UzrokNesposob.h"
#include "codelists/Valute.h"
#include "codelists/VrstDok.h"
#include "codelists/VrstUstanove.h"
#include "codelists/VrstaObv.h"
#include "codelists/VrstePot.h"
#include "codelists/VrstePrihoda.h"
#include "codelists/Zanimanja.h"
#include "codelists/banke.h"
#include "codelists/bodovi.h"
#include "codelists/dijagnoze.h"
#include "codelists/opcine.h"
#include "codelists/osnov_osig.h"
#include "codelists/vrSTETroSkOVa.h"
#include "codelists/zipkod.h"
#include "finance/PregledKomitenata.h"
#include "platform/core/text.h"
#include "shell/pergledorgjed.h"

#include <tuple>
#include <type_traits>

namespace {

// With the overload below, lets prviKljuc turn a key of either type into text by the same call: a
// String passes unchanged, an int 45 becomes "45".
String uTekst(const String &kljuc) { return kljuc; }
String uTekst(int kljuc) { return IntToStr(kljuc); }

// Calls a pick whose first argument is the key, every other argument empty; integer keys are
// written in decimal.
template <typename Kljuc, typename... Ostalo>
bool prviKljuc(bool (*izbor)(Kljuc &, Ostalo...), String &vrijednost)
{
    // The value-initialised key and tuple give the pick its empty inputs: numbers are 0 and
    // strings empty.
    Kljuc kljuc{};
    std::tuple<std::decay_t<Ostalo>...> ostalo;
    // The tuple's elements are passed as lvalues, so a pick may also write to its other arguments
    // by reference; what it leaves there is dropped. On a cancelled pick vrijednost has not been
    // touched yet.
    if (!std::apply([&](auto &...o) { return izbor(kljuc, o...); }, ostalo))
        return false;
    vrijednost = uTekst(kljuc);
    return true;
}

// Makes a plain function out of a pick known at compile time, one instance per pick. The table can
// then hold it as an ordinary pointer taking only the String, whatever arguments the pick itself
// has.
template <auto Izbor>
bool kljuc(String &vrijednost)
{
    return prviKljuc(Izbor, vrijednost);
}

// A medicine is its ATC code and its own key.
bool lijek(String &vrijednost)
{
    String atc, id, g, z, pro;
    Variant participacija, placaZavod, cijena, maxKol;
    TDateTime datum;
    if (!LijekoviIzbor(atc, id, g, z, pro, participacija, placaZavod, cijena, maxKol, datum))
        return false;
    // Both parts are needed, so prviKljuc, which keeps the first argument alone, does not serve
    // here. With atc "N02BE01" and id "417" the value is "N02BE01;417".
    vrijednost = atc + ";" + id;
    return true;
}

}  // namespace

// The position is the list's number, so reordering or inserting entries would make stored numbers
// mean other lists; a new one belongs at the end, with BrojSifarnika raised to match. Were the
// constant larger than the number of entries, the last ones would hold null pointers.
const TSifarnikParametra ListaSifarnika[BrojSifarnika] = {
    {"OSIGURANICI", "OSIGURANA LICA", kljuc<&OsiguraniciIzbor>},
    {"OBVEZNICI", "OBVEZNICI", kljuc<&ObvezniciIzbor>},
    {"ZDRUSTANOVE", "ZDRAVSTVENE USTANOVE", kljuc<&ZdravstveneUstanoveIzbor>},
    {"LIJTIM", "LJEKARSKE KOMISIJE", kljuc<&LjekarskeKomisijeIzbor>},
    {"LIJECNICI", "LJEKARI", kljuc<&LijecniciIzbor>},
    {"ORGJEDINICE", "ORGANIZACIONE JEDINICE VOZ", kljuc<&IzaberiOrgJedinicu>},
    {"DRZAVE", "DRŽAVE", kljuc<&DrzaveIzbor>},
    {"KANTONI", "KANTONI", kljuc<&KantoniIzbor>},
    {"OPCINE", "OPĆINE", kljuc<&OpcineIzbor>},
    {"ZIP", "PTT BROJEVI", kljuc<&ZipKodoviIzbor>},
    {"DJELATNOSTI", "DJELATNOSTI", kljuc<&DjelatnostiIzbor>},
    {"ZANIMANJA", "ZANIMANJA", kljuc<&ZanimanjaIzbor>},
    {"ZDRUSLUGE", "USLUGE", kljuc<&UslugeIzbor>},
    {"LIJEKOVI", "LIJEKOVI", lijek},
    {"BOLESTI", "DIJAGNOZE", kljuc<&DijagnozeIzbor>},
    {"ORTPOMAGALA", "ORTOPEDSKA POMAGALA", kljuc<&PomagalaIzbor>},
    {"UZROKNESPOSOB", "NAKNADE ZA BOLOVANJA", kljuc<&UzrociNesposobnostiIzbor>},
    {"BANKE", "BANKE", kljuc<&Banke_Izbor>},
    {"BODOVI", "BODOVI", kljuc<&BodoviIzbor>},
    {"SRODSTVA", "SRODSTVA", kljuc<&SrodstvoIzbor>},
    {"OSNOVEZDRO", "OSNOVI OSIGURANJA", kljuc<&OsnovOsiguranjaIzbor>},
    {"STATUSOSIG", "STATUSI OSIGURANIKA", kljuc<&StatusOsiguranikaIzbor>},
    {"VRSTEOBV", "VRSTE OBVEZNIKA", kljuc<&VrstaObveznikaIzbor>},
    {"VRSTAUST", "VRSTE USTANOVA", kljuc<&VrstaUstanoveIzbor>},
    {"VRSTEDOK", "VRSTE DOKUMENATA", kljuc<&VrstaDokumentaIzbor>},
    {"PROIZLIJEKOVA", "PROIZVOĐAČI LIJEKOVA", kljuc<&ProizvodjaciLijekovaIzbor>},
    {"GRUPEBOL", "GRUPE BOLESTI", kljuc<&GrupeBolestiIzbor>},
    {"VRSTEPOT", "VRSTE POTVRDA", kljuc<&VrstePotvrdaIzbor>},
    {"ESENCIJALNOST", "ESENCIJALNOST LIJEKA", kljuc<&EsencijalnostIzbor>},
    {"NACINPRIMJENE", "NACIN PRIMJENE LIJEKA", kljuc<&NaciniPrimjeneIzbor>},
    {"OBLIKLIJEKA", "OBLIK LIJEKA", kljuc<&OblikLijekaIzbor>},
    {"SPECIJALNOSTI", "SPECIJALNOSTI", kljuc<&SpecijalnostiIzbor>},
    {"BUDZORG", "BUDZETSKE ORGANIZACIJE", kljuc<&BudzetskeOrganizacijeIzbor>},
    {"VALUTE", "VALUTE", kljuc<&ValuteIzbor>},
    {"VRSTETROSKOVA", "VRSTE TROSKOVA", kljuc<&VrsteTroskovaIzbor>},
    {"ODJELJENJA", "ODJELJENJA", kljuc<&OdjeljenjaIzbor>},
    {"VRSTEPRIHODA", "VRSTE PRIHODA", kljuc<&VrstePrihodaIzbor>},
    {"KOMITENTI", "KOMITENTI", kljuc<&KomitentIzbor>},
};

void SifarnikIzbor(int Indeks, String &Vrijednost)
{
    // Checked before the table is indexed; 0, which stands for no list, ends here too.
    if (Indeks < 1 || Indeks > BrojSifarnika) {
        Vrijednost = String();
        return;
    }
    // Number 7 takes entry 6, "DRZAVE". The pick's result is not passed on, so the caller sees a
    // cancelled pick only as an unchanged value.
    ListaSifarnika[Indeks - 1].Izbor(Vrijednost);
}
