#pragma once
// The shared data module: the program's one main connection "Zozizoviv" and its transaction
// manager, the operator's row, the table-rights and server-time queries, and the state
// pictures. Its creation logs the operator in.

#include "dataaccess/OciDB.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/gfx/imagelist.h"
#include "platform/ui/datamodule.h"

class TDataModule1 : public TDataModule {
public:
    explicit TDataModule1(TComponent *AOwner);

    TOCIDatabase *DBZozizoviv;
    TOCITransactionManager *TMZozizoviv;
    TOCIQuery *KorisniciQuery;
    TOCIQuery *QueryPriv;
    TOCIQuery *DatumIVrijemeQuery;
    TImageList *SlikeZaStanjeDS;
    TImageList *SlikeZaIndikacijuPrijava;

    void DataModule1Create(TObject *Sender);
    void DataModule1Destroy(TObject *Sender);
    void DBZozizovivAfterDisConnect(TObject *Sender);

    // The connection watch's minute: whether the session still reaches the server. A session
    // the server has lost is ended (its end is logged) and false returned.
    bool KonekcijaZiva();
    // Opens the ended session again with the same login; false while the server is away.
    bool PonovoSePovezi();

private:
    // Ends the session, also one the server has lost: then quietly, as nothing is left to save.
    void endSession();
    void logConnected();
    // One login try with the dialog's texts; false after the message was shown.
    bool connect();
    void storeOperator();
};

extern TDataModule1 *DataModule1;

// Whether the shared module exists and its connection is open.
bool spojeno();

// True for a name that may stand in a connect descriptor as a host or a service: letters,
// digits, ".", "-" and "_" only.
bool IspravnoImeServera(const String &server);

// The log level the first command-line parameter selects: "1", "2", otherwise 3.
int NivoLogaIzParametra(const String &parameter);

void ProvjeriPrava(const String &user, const String &table, bool &insert, bool &update, bool &del);
TDateTime DatumServera();
TDateTime DatumIVrijemeServera();

// Fills the settings from the registry and sets the number and date formats; true when every
// required value is present.
bool UcitajParametre();
