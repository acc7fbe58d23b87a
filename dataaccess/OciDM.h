#pragma once
// The catalog module: queries that list the tables and views, packages, procedures and
// sequences a connection can see, the procedures of one package and the fields of one table. An object of the current
// user is listed by its name, another owner's as OWNER.NAME, a public synonym by its name.

#include "dataaccess/OciQuery.h"
#include "platform/ui/datamodule.h"

class TOCIDM : public TDataModule {
public:
    explicit TOCIDM(TComponent *AOwner);

    TOCIQuery *qrSelObjs;
    TOCIQuery *qrPacks;
    TOCIQuery *qrPackProcs;
    TOCIQuery *qrProcs;
    TOCIQuery *qrSeqs;
};

// The one module, created on first use.
TOCIDM *OCIDM();

void ListTablesAndViews(const String &databaseName, TStrings *strings, bool withSystem);
void ListPackages(const String &databaseName, TStrings *strings, bool withSystem);
void ListProcedures(const String &databaseName, TStrings *strings, bool withSystem);
void ListSequences(const String &databaseName, TStrings *strings, bool withSystem);
// PackageName may carry its owner: "OWNER.PACKAGE".
void ListPackageProcedures(const String &databaseName, const String &packageName, TStrings *strings);
// The field names of a table or view, with system objects followed by ROWID and ROWNUM.
void ListTableFields(const String &databaseName, const String &tableName, TStrings *strings, bool withSystem);
