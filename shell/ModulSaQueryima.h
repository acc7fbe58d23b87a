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

private:
    // One login try with the dialog's texts; false after the message was shown.
    bool connect();
    void storeOperator();
};

extern TDataModule1 *DataModule1;

// The log level the first command-line parameter selects: "1", "2", otherwise 3.
int NivoLogaIzParametra(const String &parameter);

void ProvjeriPrava(const String &user, const String &table, bool &insert, bool &update,
                   bool &del);
TDateTime DatumServera();
TDateTime DatumIVrijemeServera();

// Fills the settings from the registry and sets the number and date formats; true when every
// required value is present.
bool UcitajParametre();
