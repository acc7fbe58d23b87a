#pragma once
// The tables whose key the key change and deletion tool changes or deletes, in the order of its
// list. Besides the foreign keys it finds in the dictionary, each table names the columns that
// hold its key without a foreign key, for each kind of change, and the journal its changes go to.
//
// A column is named only for the table whose key it holds: a payer's number is never written
// into a doctor's or a person's column. Columns of tables this database does not have, and of
// views (which show their tables' columns), are passed over when the change runs.

#include <vector>

struct TKolonaKljuca {
    const char *Tabela;
    const char *Kolona;
};

struct TOgranicenje {
    const char *Tabela;
    const char *Ime;
};

enum class TDnevnikKljuca { Nijedan, Obveznika, Osobe };

struct TTabelaKljuca {
    const char *Stavka;  // the entry of the tool's list
    const char *Tabela;
    // The columns moved from the old key to the new one after the foreign keys:
    std::vector<TKolonaKljuca> UzNovuSifru;       // when the new key is not in the table yet
    std::vector<TKolonaKljuca> UzPostojecuSifru;  // when both keys are (the old row stays)
    std::vector<TKolonaKljuca> BezStareSifre;     // when only the new one is: empty, nothing is done
    // The rows deleted with a record, after those of the foreign keys.
    std::vector<TKolonaKljuca> UzBrisanje;
    // Foreign keys of other tables that a change to a new key leaves enabled, as it does those
    // referring to the table itself.
    std::vector<TOgranicenje> Ogranicenja;
    TDnevnikKljuca Dnevnik;
};

const std::vector<TTabelaKljuca> &TabeleKljuceva();
