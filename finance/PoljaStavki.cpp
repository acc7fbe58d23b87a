#include "finance/PoljaStavki.h"

#include "codelists/BrowseOsiguranici.h"
#include "codelists/Lijekovi.h"
#include "codelists/PregledLijecnika.h"
#include "codelists/PregledZdrUstanova.h"
#include "codelists/Usluge.h"
#include "codelists/dijagnoze.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "shell/EntryPoints.h"

#include <algorithm>

TPoljeStavke PoljeSifre(TPoljeStavke polje)
{
    polje.Vrsta = TVrstaPolja::Sifra;
    return polje;
}

TPoljeStavke PoljeDatuma(TPoljeStavke polje)
{
    polje.Vrsta = TVrstaPolja::Datum;
    polje.HintDugmeta = "Kalendar";
    return polje;
}

TPoljeStavke PoljeIznosa(TPoljeStavke polje)
{
    polje.Vrsta = TVrstaPolja::Iznos;
    polje.Sirina = 110;
    if (polje.Tipke == TTipke::Sve)
        polje.Tipke = TTipke::Iznos;
    return polje;
}

bool Je(const TPoljeStavke &polje, const char *kolona) { return SameText(polje.Kolona, kolona); }

namespace {

std::vector<TPoljeStavke>::iterator linija(TOpisStavki &opis, const char *ime)
{
    const auto i = std::find_if(opis.Polja.begin(), opis.Polja.end(),
                                [ime](const TPoljeStavke &p) { return String(p.Ime) == String(ime); });
    if (i == opis.Polja.end())
        throw Exception(String(opis.Ime) + " nema polja " + ime);
    return i;
}

}  // namespace

TPoljeStavke &PoljeOpisa(TOpisStavki &opis, const char *ime) { return *linija(opis, ime); }

void UmetniIza(TOpisStavki &opis, const char *ime, std::initializer_list<TPoljeStavke> polja)
{
    opis.Polja.insert(linija(opis, ime) + 1, polja);
}

void Ukloni(TOpisStavki &opis, const char *ime) { opis.Polja.erase(linija(opis, ime)); }

TKolonaPregleda &KolonaOpisa(TOpisStavki &opis, const char *polje)
{
    const auto i = std::find_if(opis.Kolone.begin(), opis.Kolone.end(),
                                [polje](const TKolonaPregleda &k) { return SameText(k.Polje, polje); });
    if (i == opis.Kolone.end())
        throw Exception(String(opis.Ime) + " nema kolone " + polje);
    return *i;
}

void UmetniUUpitIza(TPotvrdaStavke &potvrda, const char *iza, const char *red)
{
    std::vector<String> &sql = potvrda.Sql;
    const auto i = std::find_if(sql.begin(), sql.end(), [iza](const String &s) { return Pos(iza, s) > 0; });
    if (i == sql.end())
        throw Exception(String("Upit potvrde nema ") + iza);
    sql.insert(i + 1, red);
}

std::vector<TKolonaPregleda> KoloneUputnica(bool sVrstom)
{
    std::vector<TKolonaPregleda> kolone = {
        {"upu_pocdatum", "Datum", 70},
        {"LIJTIM_LTIM_ID", "Liječnik", 70},
        {"upu_potbroj", "Broj uputnice", 90},
        {"osiguranici_osig_id", "JMBG", 100},
        {"bolesti_bol_id", "Dijagnoza", 60},
        {"zdrusluge_usl_id", "Usluga", 60},
        {"lijekovi_atcid", "ATC sifra lijeka", 70},
        {"lijekovi_lij_id", "Sifra lijeka dop.", 60},
        {"upu_kol", "Količina", 60},
        {"upu_cijena", "jedinična cijena", 90},
        {"upu_participacija", "Učešće", 90},
        {"upu_placazavod", "Cijena koju plaća Zavod", 120},
    };
    if (sVrstom)
        kolone.insert(kolone.begin(), {"upu_vrsta", "", 20});
    return kolone;
}

void NaRefundaciju(TOpisStavki &opis, const char *ime, TOCIQuery *(*stavke)())
{
    opis.Ime = ime;
    opis.Stavke = stavke;
    opis.VrstaZaglavlja = "DD";
    opis.PoljeStranke = nullptr;
    opis.NoviRed = {};
    opis.ImeUkupno = nullptr;
    opis.NaslovBroja = nullptr;
}

void Upisivo(TPoljeStavke &polje)
{
    polje.SamoCitanje = false;
    polje.DugmeOnemoguceno = false;
}

bool IzborUstanove(TStavkeFaktureForm &, String &sifra, String &)
{
    String naziv, jedinica, vrsta;
    return ZdravstveneUstanoveIzbor(sifra, naziv, jedinica, vrsta);
}

bool IzborOsiguranika(TStavkeFaktureForm &, String &sifra, String &)
{
    String mod, ime, prezime;
    return OsiguraniciIzbor(sifra, mod, ime, prezime);
}

bool IzborDijagnoze(TStavkeFaktureForm &, String &sifra, String &)
{
    String bosanski, hrvatski;
    TDateTime promjena;
    return DijagnozeIzbor(sifra, bosanski, hrvatski, promjena);
}

bool IzborLijeka(TStavkeFaktureForm &, String &atc, String &id)
{
    String generickiNaziv, naziv, proizvodjac;
    Variant participacija, placaZavod, cijena, maxKolicina;
    TDateTime promjena;
    return LijekoviIzbor(atc, id, generickiNaziv, naziv, proizvodjac, participacija, placaZavod, cijena, maxKolicina,
                         promjena);
}

bool IzborLijecnika(TStavkeFaktureForm &, String &sifra, String &)
{
    String jmbg, ime, opis, zanimanje;
    int odjel = 0;
    return LijecniciIzbor(sifra, jmbg, ime, "", opis, zanimanje, odjel);
}

bool IzborPotvrde(TStavkeFaktureForm &, String &broj, String &) { return IzaberiPotvrdu("", broj); }

bool IzaberiPotvrdu(const String &vrsta, String &broj, const String &osoba)
{
    double id = 0;
    String lijtim, ustanova, drzava, osiguranik = osoba, bolest;
    TDateTime datum;
    return EntryPoints::PotvrdaIzbor(vrsta, id, broj, lijtim, ustanova, drzava, osiguranik, bolest, datum);
}

bool IzborUsluge(TStavkeFaktureForm &, String &sifra, String &)
{
    String bosanski, hrvatski, bod;
    Variant bodova, vrijednost;
    TDateTime promjena;
    return UslugeIzbor(sifra, bosanski, hrvatski, bod, bodova, vrijednost, promjena);
}
