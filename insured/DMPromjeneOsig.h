#pragma once
// The registration service: the one place that writes the shared records of compulsory
// insurance for every registration window: family members' persons and registration rows,
// person statuses, the person and payer change journals (field journals included), the payers'
// activity periods and the operator's pending family members; it also counts a person's
// registrations in force. Which rows commit when: TransakcijaPrijave.h.
//
// One class serves both instances: the shared service (global DMPromjeneOsigLica) and that of
// the detached workers (DMPromjeneOsig_Detas.h), which differ only in what they read as a
// registration in force and in the unit their log lines name.

#include "platform/core/datetime.h"
#include "platform/ui/datamodule.h"

#include <functional>
#include <vector>

class TDataSet;
class TOCIDataSet;
class TOCIQuery;
class TOCISequence;
class TOCITransactionManager;
class TOCIUpdateSQL;

// One instance: its name, the unit of its error log lines, and what it reads as a registration
// in force, as SQL conditions on trajanje_osiguranja.
struct TOpisServisaPrijava {
    const char *Ime;
    const char *Jedinica;
    // The counts; the table's alias is T.
    const char *AktivnaUBrojanju;
    // The member and status lists; no alias.
    const char *AktivnaUListi;
};

// The shared service: a row is in force once it has begun, by the server's clock.
extern const TOpisServisaPrijava OpisServisaPrijava;

// The persons a status routine sets, chosen when it is prepared: "7" goes only to those with no
// other registration or sick list in force then. A deregistration prepares the statuses while
// its rows are in force and sets them once the rows are ended, in the same transaction.
struct TPripremljeniStatusi {
    String Status;
    std::vector<String> Osobe;
    bool Procitano = false;  // false when the list could not be read
};

class TDMPromjeneOsigLica : public TDataModule {
public:
    explicit TDMPromjeneOsigLica(TComponent *AOwner, const TOpisServisaPrijava &Opis = OpisServisaPrijava);

    TOCITransactionManager *TMPromjeneOsigLica;
    TOCIQuery *SvePrijaveQuery;
    TOCIUpdateSQL *InsertSvePrijave;
    TOCIQuery *OsigLicaQuery;
    TOCIUpdateSQL *UpdateOsigLicaQuery;
    TOCIQuery *OsigLicaPromjene;
    TOCIUpdateSQL *InsertOsigLicaPromjene;
    TOCISequence *SOsigLicaPromjene;
    TOCIQuery *ObvezniciPromjene;
    TOCIUpdateSQL *InsertObvezniciPromjene;
    TOCIQuery *ImeiprezimeQuery;
    TOCIQuery *PromjenePodatakaQuery;
    TOCIQuery *StatusZaOsigLice;
    TOCIQuery *ClanoviPorodice;
    TOCIQuery *NosiociClanovi;
    TOCIQuery *OdjavljeniClanovi;
    TOCIQuery *OdjaviClanoveZaPromjenu;
    TOCIQuery *UpdateOsigLica;
    TOCIQuery *TrajanjeObveznika;
    TOCIUpdateSQL *UpdateTrajanjeObveznika;
    TOCIQuery *ObrisiClanoviPrivremeni;
    TOCIQuery *BrojPrijavaZaNosioca;
    TOCIQuery *BrojPrijavaZaClana;
    TOCIQuery *UkupanBrojPrijavaZaOsobu;
    TOCIQuery *ObrisiOvjereZaLegitimaciju;

    void SvePrijaveQueryAfterPost(TDataSet *DataSet);
    void OsigLicaQueryNewRecord(TDataSet *DataSet);

    // The service writes into the caller's transaction on `tm` from now on, and on its own
    // manager again when `tm` is null. TTransakcijaPrijave calls it.
    void PridruziTransakciji(TOCITransactionManager *tm);
    TOCITransactionManager *Transakcija() const { return FTransakcija; }

    // --- counts of rows in force; 0 when the query fails ---
    int BrojAktivnihPrijavaNosioca(const String &JMBG);
    int BrojAktivnihPrijavaClana(const String &JMBG);
    int UkupanBrojAktivnihPrijava(const String &JMBG);

    // --- persons and registration rows; a failure raises an EGreskaPrijave ---
    // ZIP 0 is no postal code.
    bool NovoOsiguranoLice(const String &JMBG, const String &Ime, const String &Prezime, const String &Spol,
                           TDateTime DatumRodjenja, const String &Drzava, int ZIP, const String &UlicaIBroj,
                           const String &Korisnik, const String &Status, TDateTime Sysdatum);
    // The zero date leaves the start or the end empty, hours of 0 leave the hours empty.
    bool DodajNovuPrijavu(const String &Obveznik, const String &OsigLice, TDateTime DatumPrijave,
                          TDateTime PocetakOsiguranja, TDateTime KrajOsiguranja, const String &OrgJedinica,
                          const String &BrojPrijave, const String &Nosioc, int Srodstvo, const String &StatusOsiguranja,
                          int BrojRadnihSati, const String &Osnov, TDateTime Sysdatum, const String &KorisnikPrijava,
                          const String &KorisnikPromjena, const String &Atribut1, const String &Atribut2);
    void AzurirajSlogZaOsobu(const String &JMBG, const String &Ime, const String &Prezime, const String &Drzava,
                             int ZIP, const String &UlicaIBroj, const String &Korisnik, TDateTime Datum);

    // --- journals: a failure is logged and raised, so that the operation it journals fails with
    // it; the payer journal's key comes from its sequence (the schema draws it) ---
    void ZapamtiPromjenu(const String &JMBG, const String &Opis, int VrstaPromjene, TDateTime Datum);
    void ZapamtiPromjenuObveznika(const String &StariID, const String &NoviID, const String &Opis, int VrstaPromjene,
                                  const String &StariRB, TDateTime Datum);
    // Field journals in two steps, so that no row is written for a change that was not saved:
    // IzmjenePolja reads "FIELD: old -> new" for every changed field while the data set is
    // edited (nothing for an inserted row, nor for KORISNIK and SYSDATUM), and once the data set
    // has been posted the ZapamtiIzmjenePolja... routines write one row of change type 2 each.
    static std::vector<String> IzmjenePolja(TDataSet *DataSet);
    void ZapamtiIzmjenePoljaObveznika(const String &ObvID, const String &RB, const std::vector<String> &Izmjene,
                                      TDateTime Datum);
    void ZapamtiIzmjenePoljaOsobe(const String &JMBG, const std::vector<String> &Izmjene, TDateTime Datum);

    // --- statuses: true when written; the list routines true when their list was read ---
    bool PostaviStatusOsobe(const String &JMBG, const String &Status);
    bool PostaviStatusClanovima(const String &Nosioc, const String &Obveznik, const String &Status);
    bool PostaviStatusSvimOsobamaPrijave(const String &Nosioc, const String &Obveznik, const String &Status);
    bool PostaviStatusOdjavljenimClanovima(const String &Nosioc, const String &Obveznik, const String &Korisnik,
                                           const String &Status);
    TPripremljeniStatusi PripremiStatusClanovima(const String &Nosioc, const String &Obveznik, const String &Status);
    TPripremljeniStatusi PripremiStatusSvimOsobamaPrijave(const String &Nosioc, const String &Obveznik,
                                                          const String &Status);
    TPripremljeniStatusi PripremiStatusOdjavljenimClanovima(const String &Nosioc, const String &Obveznik,
                                                            const String &Korisnik, const String &Status);
    bool PostaviPripremljeneStatuse(const TPripremljeniStatusi &Statusi);

    // --- pending members and ended rows ---
    void ObrisiClanovePorodice();
    // Ends the rows of registration (Nosioc, Obveznik, DatumPrijave) of the members no longer in
    // Korisnik's pending list and sets their status "7"; the zero date Kraj leaves the end empty.
    void OdjaviOdjavljeneClanove(const String &Korisnik, const String &Nosioc, const String &Obveznik, TDateTime Kraj,
                                 TDateTime DatumPromjene, TDateTime DatumPrijave);

    // --- payer periods and cards ---
    void ProvjeriTrajanjeObveznika(const String &ObvID, const String &RB, const String &Korisnik,
                                   TDateTime PocetniDatum, TDateTime DatumPrijave, TDateTime Sysdatum);
    // A failure is logged and aborts the caller's action silently.
    void ObrisiOvjereLegitimacije(const String &LegID);

private:
    // One operation as one unit: a transaction of its own on the service's manager, or a
    // savepoint level inside the caller's transaction. Zavrsi ends it; leaving the scope
    // otherwise rolls it back.
    class TKorak {
    public:
        explicit TKorak(TOCITransactionManager *tm);
        ~TKorak();
        TKorak(const TKorak &) = delete;
        TKorak &operator=(const TKorak &) = delete;
        void Zavrsi();

    private:
        TOCITransactionManager *tm_;
        bool zavrsen_ = false;
    };

    // Inserts one row through the query: opens it, fills the row, posts it and closes it.
    static void dodajRed(TOCIQuery *query, const std::function<void()> &popuni);

    int broj(TOCIQuery *query, const String &JMBG);
    bool dozvoljenStatus(const String &JMBG, const String &Status);
    bool upisiStatus(const String &JMBG, const String &Status);
    TPripremljeniStatusi pripremi(TOCIQuery *lista, const String &Nosioc, const String &Obveznik,
                                  const String *Korisnik, const String &Status);
    void zapamtiImenaOsobe(const String &JMBG, String &Ime, String &Prezime);

    const TOpisServisaPrijava &FOpis;
    TOCITransactionManager *FTransakcija;
    // Every data set that writes, or reads what the service wrote, under FTransakcija.
    std::vector<TOCIDataSet *> FUTransakciji;
};

// The unit of the shared service's payer-period errors, spelled so in every instance.
inline constexpr const char *JedinicaTrajanjaObveznika = "DMPromjenaOsig";

extern TDMPromjeneOsigLica *DMPromjeneOsigLica;
