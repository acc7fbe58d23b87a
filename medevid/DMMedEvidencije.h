#pragma once
// The data module of the medical-record lookups; created at start-up. The lookups turn a code
// typed on a form into its name (and, for medicines and services, prices); the other queries
// are opened by the forms themselves.

#include "platform/core/ansistring.h"
#include "platform/ui/datamodule.h"

class TOCIQuery;

class TDMMedEvid : public TDataModule {
public:
    explicit TDMMedEvid(TComponent *AOwner);

    // --- behind the lookups below ---
    TOCIQuery *QueryOsig, *QueryBolesti, *QueryLijekovi1, *QueryLijekovi, *QueryUsluge, *QueryLijecnik, *QueryUsluge1;
    // --- single names: aid, cost kind, commission kind, country ---
    TOCIQuery *QueryPomagala, *QueryVrstaNaknade, *QueryLijtim, *QueryDrzave;
    // --- kinds of approvals ("A..."), general certificates ("C...") and cash benefits ("N...") ---
    TOCIQuery *QueryVrstaPot, *QueryVrsteOpstPot, *QueryVrsteNovcanihPomoci;
    // Active general certificates with the other party's name.
    TOCIQuery *QueryPregled;
    // Not empty when an item of any state carries the approval number :parUpu.
    TOCIQuery *QueryUpotrijPot;
    // Empty: a form puts one statement into it and runs it.
    TOCIQuery *QueryUpdate;
};

extern TDMMedEvid *DMMedEvid;

// The lookups: the mode is the caller's ModRada, 1 while it browses (inactive rows are found
// too), any other value finds active rows only. A code that matches nothing gives the empty name
// and zeros; a database error is passed on. The bilingual ones read the Croatian name for the
// stored language 1 and the Bosnian one for any other.

// Surname, two blanks, first name; persons of every status, whatever the mode.
void VratiImeOsiguranika(const String &jmbg, int mod, String &ime);
void VratiNazivBolesti(const String &sifra, int mod, String &naziv);
void VratiNazivLijeka(const String &atc, const String &id, int mod, String &naziv);
void VratiPodatkeLijeka(const String &atc, const String &id, int mod, String &naziv, double &cijena,
                        double &participacija, double &marza, double &porez, double &placaZavod, int &maxKolicina);
// The Bosnian name in every language.
void VratiNazivUsluge(const String &sifra, int mod, String &naziv);
void VratiImeLijecnika(const String &sifra, int mod, String &ime);
// The name and the value (points times the value of a point); a service whose point kind has no
// value is not found.
void VratiUsluguIVrijednost(const String &sifra, int mod, String &naziv, double &vrijednost);
