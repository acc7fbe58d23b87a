#pragma once
// The data module of the key change and deletion tool; created at start-up. It reads the keys
// and foreign keys of a table from the dictionary and moves or deletes a key with everything
// that refers to it.
//
// A change or a deletion is one transaction on TMPromjID: the foreign keys are deferred to its
// end (no constraint is switched off), every step that fails rolls the whole of it back and
// raises, and the log line is written last before the commit, so a change is either done whole
// with its log line or not at all. The journals of payers and persons are the registration
// service's and commit on their own once the change is committed.

#include "platform/ui/datamodule.h"
#include "shell/PromjeneIDTabele.h"

#include <functional>
#include <initializer_list>
#include <vector>

class TOCIQuery;
class TOCITransactionManager;

// What a change finds in the table: the old key alone, both keys, or the new key alone.
enum TSlucajPromjene { spNovaSifra, spObjeSifre, spSamoNovaSifra };

class TDMPromjID : public TDataModule {
public:
    explicit TDMPromjID(TComponent *AOwner);

    TOCITransactionManager *TMPromjID;
    TOCIQuery *ReferenceQuery;
    TOCIQuery *PrimaryKeyQuery;
    TOCIQuery *OpisKoloneQuery;
    TOCIQuery *KolonaTabeleQuery;
    TOCIQuery *SlogPostojiQuery;
    TOCIQuery *EnableFKQuery;
    TOCIQuery *UpdateFKQuery;
    TOCIQuery *ObrisiPodatkeQuery;
    TOCIQuery *OdgodaProvjeraQuery;

    // The first key column of the table and its length; false when the table has none or the
    // dictionary cannot be read.
    bool KljucTabele(const String &Tabela, String &Kolona, int &Duzina);
    // True when a row has the value in the column; false for an empty value and on any error.
    bool SlogPostoji(const String &Tabela, const String &Kolona, const String &Vrijednost);

    // --- steps inside the transaction; each raises when its statement fails ---
    // Nothing is done when an argument is empty.
    void PromijeniVrijednost(const String &Tabela, const String &Kolona, const String &Stara, const String &Nova);
    // Every column of a foreign key referring to the table, enabled or not.
    void PromijeniReference(const String &Tabela, const String &Stara, const String &Nova);
    void ObrisiSlogove(const String &Tabela, const String &Kolona, const String &Vrijednost);
    // The rows of every table that refers to the table directly.
    void ObrisiReference(const String &Tabela, const String &Vrijednost);

    // --- after the transaction: switching back on foreign keys that are off; false on error ---
    // Every disabled foreign key referring to the table.
    bool UkljuciReference(const String &Tabela);
    bool UkljuciOgranicenje(const String &Tabela, const String &Ogranicenje);

    // --- the tool's operations, each one transaction; a failure is rolled back and raised ---
    // After a change to a new key the payer's or the person's journal row is written and the
    // foreign keys left off before are switched on; false when that last step failed.
    bool PromijeniKljuc(const TTabelaKljuca &Tabela, const String &Kolona, TSlucajPromjene Slucaj, const String &Stara,
                        const String &Nova);
    void ObrisiPodatke(const TTabelaKljuca &Tabela, const String &Kolona, const String &Vrijednost);

private:
    void uTransakciji(const std::function<void()> &koraci, const String &datotekaLoga, const String &redLoga);
    // The statement of a template query, rebuilt for the names.
    void izvrsi(TOCIQuery *query, std::initializer_list<String> sql, const String &stara, const String &nova);
    // The fixed columns that this database has as columns of tables.
    std::vector<TKolonaKljuca> koloneTabela(const std::vector<TKolonaKljuca> &kolone);
    void promijeniKolone(const std::vector<TKolonaKljuca> &kolone, const String &Stara, const String &Nova);
    void zapamtiUDnevnik(const TTabelaKljuca &Tabela, const String &Stara, const String &Nova);
};

extern TDMPromjID *DMPromjID;
