#pragma once
// The data sets of the finance data module differ only in data: their statement and parameters,
// the values their handlers write when a row is created, saved or edited, and how their fields
// show and what they accept once opened. A TOpisUpita holds that data and NapraviUpit builds the
// query with its handlers from it.

#include "platform/core/ansistring.h"
#include "shell/DBFje.h"
#include "shell/NoviUpit.h"

#include <vector>

class TComponent;
class TDataSet;
class TOCIQuery;

// Where a handler takes the value it writes into a field.
enum class TIzvor {
    Tekst,        // the given text
    Broj,         // the given whole number
    Sada,         // the workstation's date and time
    Danas,        // the workstation's date, no time of day
    OrgJedinica,  // the operator's organisational unit (SifraOrgJedinice)
    Korisnik,     // the operator's user name (KorisnickoIme)
    Kljuc,        // the next value of the named sequence component of the module
    PoljeUpita,   // "Upit.polje": a field of another data set of the module, as a whole number
    StranaUpisa,  // the pairing window's choice of side: 1, 0, or nothing (the module keeps it)
};

// One field a handler writes, and with what.
struct TUpis {
    TUpis(const char *polje, const char *tekst) : Polje(polje), Izvor(TIzvor::Tekst), Tekst(tekst) {}
    TUpis(const char *polje, int broj) : Polje(polje), Izvor(TIzvor::Broj), Broj(broj) {}
    TUpis(const char *polje, TIzvor izvor, const char *odakle = nullptr) : Polje(polje), Izvor(izvor), Tekst(odakle) {}

    const char *Polje;
    TIzvor Izvor;
    const char *Tekst = nullptr;
    int Broj = 0;
};

struct TOpisUpita {
    const char *Ime;
    std::vector<String> Sql;
    std::vector<TParametarUpita> Parametri;
    // Under DataModule1's shared transaction manager TMZozizoviv; false for the data sets that
    // work on the session's own.
    bool UTransakciji = true;
    bool SamoCitanje = false;
    std::vector<TUpis> NoviRed;              // OnNewRecord
    std::vector<TUpis> NakonUnosa;           // AfterInsert
    std::vector<TUpis> PrijeSnimanja;        // BeforePost
    std::vector<TUpis> NakonPocetkaIzmjene;  // AfterEdit
    bool PotvrdiNakonSnimanja = false;       // AfterPost commits TMZozizoviv
    // After opening: the currency symbol becomes "KM" and these fields show as amounts.
    std::vector<const char *> Iznosi;
    // After opening: these fields accept only the module's amount characters.
    std::vector<const char *> ZnakoviIznosa;
    // After opening: these fields accept only the digits.
    std::vector<const char *> SamoCifre;
};

// What the handlers need of the module that owns the data set.
class TIzvorVrijednosti {
public:
    virtual ~TIzvorVrijednosti() = default;
    virtual Variant Vrijednost(const TUpis &upis) = 0;
    virtual String ZnakoviIznosa() const = 0;
};

TOCIQuery *NapraviUpit(TComponent *owner, TIzvorVrijednosti &izvor, const TOpisUpita &opis);

// Writes the values into the data set's fields, in their order.
void Upisi(TDataSet *DataSet, TIzvorVrijednosti &izvor, const std::vector<TUpis> &upisi);
