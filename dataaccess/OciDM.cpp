/*
 * Fills string lists with names from the Oracle catalog views, using queries kept in one shared
 * module. The constructor builds the SQL once; each List function then picks its query, points it
 * at the requested database and lets readNames run it. Four of the lists share one SQL pattern
 * that differs in the object types, and their system-owner condition goes in through the macro
 * "system". The procedures of a package use bound parameters, whose last values are remembered in
 * packageArgs. Field names come from a query local to the call.
 */
#include "dataaccess/OciDM.h"

#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/app.h"

namespace {

TOCIDM *catalog = nullptr;

// The owner and package qrPackProcs was last opened with.
struct {
    String Owner, Package;
    // Tells "never bound" from "bound with an empty owner", which the two strings alone could not.
    bool Bound = false;
} packageArgs;

// The object list for one type list, e.g. "('TABLE', 'VIEW')".
TOCIQuery *objectQuery(TOCIDM *owner, const char *types)
{
    // The type list goes in twice: once for the objects themselves and once for the synonyms that
    // point at such objects. Decode yields an empty prefix for the user's own objects, so SCOTT
    // sees EMP where another user sees SCOTT.EMP.
    auto *query = new TOCIQuery(owner);
    const String list(types);
    for (
        const String &line :
        {String("select /*+ALL_ROWS*/ Decode(owner, USER, '', OWNER || '.') || OBJECT_NAME as object_name"),
         String("from all_objects"), "where object_type in " + list + " &system", String("union all"),
         String(
             "select /*+ALL_ROWS*/ Decode(owner, 'PUBLIC', '', USER, '', OWNER || '.') || SYNONYM_NAME as object_name"),
         String("from all_synonyms"), String("where (table_owner, table_name) in ("),
         String("\tselect owner, object_name"), String("\tfrom all_objects"),
         "\twhere object_type in " + list + "  &system", String(")"), String("order by 1")})
        query->SQL().Add(line);
    return query;
}

// Reads the first column of every row into the list, cleared first, within one update.
void readNames(TOCIQuery *query, TStrings *strings)
{
    strings->BeginUpdate();
    try {
        // The list is emptied before the query runs, so a failing query leaves it empty or partly
        // filled.
        strings->Clear();
        query->Close();
        query->Open();
        for (; !query->Eof(); query->Next())
            strings->Add(query->Fields(0)->AsString());
    } catch (...) {
        // EndUpdate has to match BeginUpdate on the failing path too, or the list would stay in
        // its update state.
        strings->EndUpdate();
        throw;
    }
    strings->EndUpdate();
}

void listObjects(TOCIQuery *query, const String &databaseName, TStrings *strings, bool withSystem)
{
    // Closed first because the same query serves every database, and a data set refuses a new
    // database name while it is open.
    query->Close();
    query->SetDatabaseName(databaseName);
    // Without system objects the macro becomes an extra condition behind "object_type in (...)";
    // with them it is empty text, which leaves the statement valid.
    query->MacroByName("system")->SetValue(withSystem ? String() : String(" and owner not in ('SYS', 'SYSTEM')"));
    readNames(query, strings);
}

}  // namespace

TOCIDM::TOCIDM(TComponent *AOwner) : TDataModule(AOwner)
{
    qrSelObjs = objectQuery(this, "('TABLE', 'VIEW')");
    qrPacks = objectQuery(this, "('PACKAGE')");
    qrProcs = objectQuery(this, "('FUNCTION', 'PROCEDURE')");
    qrSeqs = objectQuery(this, "('SEQUENCE')");
    // Finds the procedures in two ways: by owner and package, where a null :O means the current
    // user, and by a synonym named :P, which is followed to the package it stands for. The outer
    // distinct folds overloads and the rows of several arguments into one name.
    qrPackProcs = new TOCIQuery(this);
    for (const char *line : {"select /*+ALL_ROWS*/ distinct object_name", "from (", "select /*+PUSH_SUBQ*/ object_name",
                             "from all_arguments", "where owner = nvl(:O, user) and package_name = :P", "union all",
                             "select /*+PUSH_SUBQ*/ object_name", "from all_arguments",
                             "where (owner, package_name) in (", "select table_owner, table_name", "from all_synonyms",
                             "where (owner in ('PUBLIC', user) or owner = :O) and", "synonym_name = :P", ")", ")"})
        qrPackProcs->SQL().Add(line);
    for (const char *name : {"O", "P"})
        qrPackProcs->ParamByName(name)->SetDataType(ftString);
}

TOCIDM *OCIDM()
{
    if (!catalog)
        catalog = Construct<TOCIDM>(Application);
    return catalog;
}

void ListTablesAndViews(const String &databaseName, TStrings *strings, bool withSystem)
{
    listObjects(OCIDM()->qrSelObjs, databaseName, strings, withSystem);
}

void ListPackages(const String &databaseName, TStrings *strings, bool withSystem)
{
    listObjects(OCIDM()->qrPacks, databaseName, strings, withSystem);
}

void ListProcedures(const String &databaseName, TStrings *strings, bool withSystem)
{
    listObjects(OCIDM()->qrProcs, databaseName, strings, withSystem);
}

void ListSequences(const String &databaseName, TStrings *strings, bool withSystem)
{
    listObjects(OCIDM()->qrSeqs, databaseName, strings, withSystem);
}

void ListPackageProcedures(const String &databaseName, const String &packageName, TStrings *strings)
{
    TOCIQuery *query = OCIDM()->qrPackProcs;
    // Pos counts from 1 and gives 0 when there is no dot. "SCOTT.API" has its dot at 6, so the
    // owner is characters 1 to 5 and the package starts at 7.
    const int dot = Pos(".", packageName);
    const String owner = dot ? Copy(packageName, 1, dot - 1) : String();
    const String package = dot ? Copy(packageName, dot + 1, packageName.Length()) : packageName;
    if (query->DatabaseName() != databaseName) {
        query->Close();
        query->SetDatabaseName(databaseName);
    }
    // The parameters are bound again only when owner or package differ from the last call. The
    // rows are still read afresh, since readNames closes and opens the query.
    if (!packageArgs.Bound || packageArgs.Owner != owner || packageArgs.Package != package) {
        query->Close();
        for (const auto &[name, value] : {std::pair<const char *, String>{"O", owner}, {"P", package}}) {
            TOciParam *param = query->ParamByName(name);
            // An empty owner is bound as null, which nvl in the query turns into the current user.
            if (value.IsEmpty())
                param->Clear();
            else
                param->SetAsString(value);
        }
        packageArgs = {owner, package, true};
    }
    readNames(query, strings);
}

void ListTableFields(const String &databaseName, const String &tableName, TStrings *strings, bool withSystem)
{
    TOCIQuery query(nullptr);
    query.SetDatabaseName(databaseName);
    query.FetchParams().SetRowsetSize(1);
    // The condition is false for every row, so the server returns the column descriptions and no
    // data. The name is placed in the text as given, so OWNER.NAME works as well.
    query.SQL().Add("select * from " + tableName + " where 1 = 0");
    query.Open();
    strings->BeginUpdate();
    // Reached after a successful Open, so a table that cannot be read leaves the list as it was.
    strings->Clear();
    for (int i = 0; i < query.FieldCount(); ++i)
        strings->Add(query.Fields(i)->FieldName());
    if (withSystem) {
        strings->Add("ROWID");
        strings->Add("ROWNUM");
    }
    strings->EndUpdate();
}
