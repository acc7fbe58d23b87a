#pragma once
// The lines of the item windows' entry pages that the kinds share, and the names and picks
// behind their codes.

#include "finance/StavkeFakture.h"

// A code with its pick, its name beside it and, with `rijec`, its check.
TPoljeStavke PoljeSifre(const char *labela, const char *ime, const char *kolona, int tag, int sirina,
                        const char *dugme, const char *hintDugmeta, const char *imeNaziva, const char *hintNaziva,
                        const char *rijec, TNazivPolja naziv, TIzborPolja izbor);
// A date with its calendar.
TPoljeStavke PoljeDatuma(const char *labela, const char *ime, const char *kolona, int tag, const char *dugme);
// An amount with the amount keys; with `rijec`, its limit is checked.
TPoljeStavke PoljeIznosa(const char *labela, const char *ime, const char *kolona, int duzina, const char *rijec);
// The line whose edits Tab passes over.
TPoljeStavke PoljeBezTabulatora(TPoljeStavke polje);
// Whether the line is the one of that column, letter case aside.
bool Je(const TPoljeStavke &polje, const char *kolona);
// The grid of referral items, with the column of their kind first or without it.
std::vector<TKolonaPregleda> KoloneUputnica(bool sVrstom);
// The description's line of that edit.
TPoljeStavke &PoljeOpisa(TOpisStavki &opis, const char *ime);
// A kind's description moved onto the refund's header (DD): its own name and data set, no party
// from the header, no total or count of the items.
void NaRefundaciju(TOpisStavki &opis, const char *ime, TOCIQuery *(*stavke)());
// A code that came from the header made one the clerk types and picks.
void Upisivo(TPoljeStavke &polje);

// The name of a code by a lookup of the code and the mode.
template <void (*Lookup)(const String &, int, String &)>
String NazivIz(const String &sifra, const String &, int mod)
{
    String n;
    Lookup(sifra, mod, n);
    return n;
}

// The picks: a health institution, an insured person, a diagnosis, a medicine (its ATC code and
// supplementary code), a doctor of any institution, any active approval, and a service.
bool IzborUstanove(TStavkeFaktureForm &, String &sifra, String &);
bool IzborOsiguranika(TStavkeFaktureForm &, String &sifra, String &);
bool IzborDijagnoze(TStavkeFaktureForm &, String &sifra, String &);
bool IzborLijeka(TStavkeFaktureForm &, String &atc, String &id);
bool IzborLijecnika(TStavkeFaktureForm &, String &sifra, String &);
bool IzborPotvrde(TStavkeFaktureForm &, String &broj, String &);
bool IzborUsluge(TStavkeFaktureForm &, String &sifra, String &);
// The pick of the active approvals of the kind (and of the person, when one is given); true
// with the chosen one's number.
bool IzaberiPotvrdu(const String &vrsta, String &broj, const String &osoba = String());
