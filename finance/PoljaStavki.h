#pragma once
// The lines of the item windows' entry pages that the kinds share, and the names and picks
// behind their codes.

#include "finance/StavkeFakture.h"

#include <initializer_list>

// The lines of each kind, given by name (PoljeSifre({.Labela = ..., .Ime = ..., ...})); each
// builder adds what its kind has.
// A code with its pick (ImeDugmeta), its name beside it (ImeNaziva) and, with Rijec, its check.
TPoljeStavke PoljeSifre(TPoljeStavke polje);
// A date with its calendar, hinted "Kalendar".
TPoljeStavke PoljeDatuma(TPoljeStavke polje);
// An amount, 110 wide, with the amount keys unless it names others; with Rijec, its limit is
// checked.
TPoljeStavke PoljeIznosa(TPoljeStavke polje);
// Whether the line is the one of that column, letter case aside.
bool Je(const TPoljeStavke &polje, const char *kolona);
// The grid of referral items, with the column of their kind first or without it.
std::vector<TKolonaPregleda> KoloneUputnica(bool sVrstom);
// Another kind's description changed by name; a name it lacks raises.
// The description's line of that edit.
TPoljeStavke &PoljeOpisa(TOpisStavki &opis, const char *ime);
// The lines put after the line of edit `ime`, in their order; the line of edit `ime` taken out.
void UmetniIza(TOpisStavki &opis, const char *ime, std::initializer_list<TPoljeStavke> polja);
void Ukloni(TOpisStavki &opis, const char *ime);
// The grid's column of that field, letter case aside.
TKolonaPregleda &KolonaOpisa(TOpisStavki &opis, const char *polje);
// The line put into the approval's statement after the one that holds `iza`.
void UmetniUUpitIza(TPotvrdaStavke &potvrda, const char *iza, const char *red);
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
