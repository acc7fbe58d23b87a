#include "finance/PoljaStavki.h"

#include "codelists/BrowseOsiguranici.h"
#include "codelists/Lijekovi.h"
#include "codelists/PregledLijecnika.h"
#include "codelists/PregledZdrUstanova.h"
#include "codelists/Usluge.h"
#include "codelists/dijagnoze.h"
#include "shell/EntryPoints.h"

#include <algorithm>

TPoljeStavke PoljeSifre(const char *labela, const char *ime, const char *kolona, int tag, int sirina,
                        const char *dugme, const char *hintDugmeta, const char *imeNaziva, const char *hintNaziva,
                        const char *rijec, TNazivPolja naziv, TIzborPolja izbor)
{
    return {.Vrsta = TVrstaPolja::Sifra, .Labela = labela, .Ime = ime, .Kolona = kolona, .Tag = tag,
            .Sirina = sirina, .ImeNaziva = imeNaziva, .HintNaziva = hintNaziva, .ImeDugmeta = dugme,
            .HintDugmeta = hintDugmeta, .Rijec = rijec, .Naziv = naziv, .Izbor = izbor};
}

TPoljeStavke PoljeDatuma(const char *labela, const char *ime, const char *kolona, int tag, const char *dugme)
{
    return {.Vrsta = TVrstaPolja::Datum, .Labela = labela, .Ime = ime, .Kolona = kolona, .Tag = tag,
            .ImeDugmeta = dugme, .HintDugmeta = "Kalendar"};
}

TPoljeStavke PoljeIznosa(const char *labela, const char *ime, const char *kolona, int duzina, const char *rijec)
{
    return {.Vrsta = TVrstaPolja::Iznos, .Labela = labela, .Ime = ime, .Kolona = kolona, .Sirina = 110,
            .Rijec = rijec, .MaxDuzina = duzina, .Tipke = TTipke::Iznos};
}

TPoljeStavke PoljeBezTabulatora(TPoljeStavke polje)
{
    polje.BezTabulatora = true;
    return polje;
}

bool Je(const TPoljeStavke &polje, const char *kolona) { return SameText(polje.Kolona, kolona); }

TPoljeStavke &PoljeOpisa(TOpisStavki &opis, const char *ime)
{
    return *std::find_if(opis.Polja.begin(), opis.Polja.end(),
                         [ime](const TPoljeStavke &p) { return String(p.Ime) == String(ime); });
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
