#pragma once
// The statements that bring an older database schema up to date; the main window's start-up
// checks run them when the operator is DEVELOPER.

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/ui/datamodule.h"

class TDMUpdateBaze : public TDataModule {
public:
    explicit TDMUpdateBaze(TComponent *AOwner);

    TOCITransactionManager *TMUpdate;
    TOCIQuery *QueryClanoviPriv;
    TDataSource *DSClanoviPriv;
    TOCIQuery *QueryUpdateClanoviPrivremeni;
    TOCIQuery *QueryObiteljska;
    TDataSource *DSObiteljska;
    // Create the family-medicine table and what belongs to it, in the order they run.
    TOCIQuery *OCIQuery2, *OCIQuery3, *OCIQuery4, *OCIQuery6, *OCIQuery8, *OCIQuery9, *OCIQuery10, *OCIQuery11,
        *OCIQuery12, *OCIQuery13;
    TOCIQuery *QueryPotvrde;
    TDataSource *DSPotvrde;
    TOCIQuery *QueryUpdateStudpotvrde;

    // The three checks, in the order the main window runs them.
    void ProvjeriClanovePrivremene();
    void ProvjeriObiteljsku();
    void ProvjeriStudPotvrde();
};

extern TDMUpdateBaze *DMUpdateBaze;

// The schema that gets the second synonym of and the grant on DEVELOPER.OBITELJSKA.
inline const char *DrugaShema = "BAZNIREG_OPSTI";
