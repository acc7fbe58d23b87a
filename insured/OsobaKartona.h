#pragma once
// What every card's data module begins with: its transaction manager and the person the card
// shows, written back to his row through an update object on that manager.

#include <initializer_list>

class TComponent;
class TOCIQuery;
class TOCITransactionManager;
class TOCIUpdateSQL;

struct TOsobaKartona {
    TOCITransactionManager *TM;
    TOCIQuery *Osoba;
    TOCIUpdateSQL *Azuriranje;
};

// The manager `imeTM` (a transaction only where a change begins one; until then every write
// commits by itself), the person `imeUpita` read by `sql` for :osiguranik, and his update object
// `imeAzuriranja` on OSIGURANICI, all owned by `modul`.
TOsobaKartona NovaOsobaKartona(TComponent *modul, const char *imeTM, const char *imeUpita,
                               std::initializer_list<const char *> sql, const char *imeAzuriranja);
