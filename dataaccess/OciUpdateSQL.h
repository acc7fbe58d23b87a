#pragma once
// TOCIUpdateSQL: the update object of a query. For the row being locked, written, deleted or
// refreshed it generates the statement of that kind from the data set's fields and TableName
// (or takes the hand-written one), binds the row's old and new values, runs it on the data
// set's connection, checks that exactly one row was touched and reads returned values back.

#include "dataaccess/OciParams.h"
#include "dataaccess/OciUpdateObject.h"
#include "platform/core/lists.h"

#include <array>
#include <functional>
#include <memory>

class TField;
class TOCIQuery;
class TOCIUpdateSQL;

enum TOCILockMode { lmPesimistic, lmOptimistic, lmNone };
enum TOCILockPoint { lpImmediate, lpDefered };
enum TOCIRefreshMode { rmNone, rmReturning, rmSelect };

using TOCIUpdateSQLEvent = std::function<void(TOCIUpdateSQL *ASender, TOCISQLKind AKind, bool &ADefault)>;

// "Lock" ... "Refresh".
String SQLKindName(TOCISQLKind kind);

class TOCIUpdateSQL : public TOCIUpdateObject {
public:
    explicit TOCIUpdateSQL(TComponent *AOwner = nullptr);
    ~TOCIUpdateSQL() override;

    // --- published ---
    bool UpdateChangedFields() const { return FUpdateChangedFields; }
    void SetUpdateChangedFields(bool value) { FUpdateChangedFields = value; }
    TOCISQLKinds AutoBuildKinds() const { return FAutoBuildKinds; }
    void SetAutoBuildKinds(TOCISQLKinds value) { FAutoBuildKinds = value; }
    TOCILockMode LockMode() const { return FLockMode; }
    void SetLockMode(TOCILockMode value);
    TOCILockPoint LockPoint() const { return FLockPoint; }
    void SetLockPoint(TOCILockPoint value);
    TOCIRefreshMode RefreshMode() const { return FRefreshMode; }
    void SetRefreshMode(TOCIRefreshMode value) { FRefreshMode = value; }
    const String &TableName() const { return FTableName; }
    void SetTableName(const String &value);
    TStrings &SQLLock() { return GetSQL(skLock); }
    TStrings &SQLUnLock() { return GetSQL(skUnlock); }
    TStrings &SQLUpdate() { return GetSQL(skUpdate); }
    TStrings &SQLInsert() { return GetSQL(skInsert); }
    TStrings &SQLDelete() { return GetSQL(skDelete); }
    TStrings &SQLRefresh() { return GetSQL(skRefresh); }
    // Writing a kind's text makes it hand-written: it is never regenerated nor reset.
    void SetSQL(TOCISQLKind kind, TStrings *value) { FSQL[kind]->Assign(value); }
    TOCIUpdateSQLEvent OnSQLGenerate, OnApply, OnDisconnect;

    // --- operations ---
    bool CanGenerate(TOCISQLKind kind) override;
    void ChangeUpdateMode(TUpdateMode value) override;
    void Apply(TOCISQLKind kind) override;
    void ResetSQL() override;
    void ResetKind(TOCISQLKind kind);
    TStrings &GetSQL(TOCISQLKind kind);
    TOCIQuery *GetQuery(TOCISQLKind kind);
    TOciParams &GetParams(TOCISQLKind kind) { return *FParams[kind]; }
    // TableName, else the data set's select as an inline view, else empty.
    String GetUpdateTable();
    bool IsHandWritten(TOCISQLKind kind) const { return FHandWritten.Contains(kind); }

protected:
    virtual bool GenerateLock();
    virtual bool GenerateUpdate();
    virtual bool GenerateInsert();
    virtual bool GenerateDelete();
    virtual bool GenerateRefresh();
    virtual bool IsDataField(TField *field);
    virtual bool IsUpdateField(TField *field) { return IsDataField(field); }
    virtual bool IsKeyField(TField *field);
    virtual bool IsReturnField(TField *) { return false; }
    virtual bool IsFieldChanged(TField *field);
    virtual bool IsRowIdField(TField *field) { return columnType(field) == otROWID; }

private:
    TOCIVarDataType columnType(TField *field);
    bool isLobField(TField *field);
    bool usesReturning();
    bool hasLobs();
    bool selectsRows();
    // The placeholder text of a field, its definition added to the kind's collection.
    String placeholder(TOCISQLKind kind, TField *field, const char *prefix, TOCIVarType direction, bool quoted);
    void addDefinition(TOCISQLKind kind, TField *field, const String &name, TOCIVarType direction);
    String buildWhere(TOCISQLKind kind, bool quoted);
    String buildReturning(TOCISQLKind kind);
    void changeProperty();
    void bindStatementParams(TOCISQLKind kind);
    void runStatement(TOCISQLKind kind);
    void readBack(TOCISQLKind kind);
    void storeLong(TField *target, const void *data, int length);
    // Steps of Apply that generate, bind, run and read back one kind.
    void runKind(TOCISQLKind kind);
    void sqlChanged(TOCISQLKind kind);
    // Fires the event with ADefault True on entry; returns what the handler left in it.
    bool byDefault(const TOCIUpdateSQLEvent &event, TOCISQLKind kind);
    void fill(TOCISQLKind kind, std::initializer_list<String> lines);

    std::array<std::unique_ptr<TOCIQuery>, 6> FQueries;
    std::array<std::unique_ptr<TStringList>, 6> FSQL;
    std::array<std::unique_ptr<TOciParams>, 6> FParams;
    TOCISQLKinds FHandWritten;
    bool FGenerating = false;
    String FTableName;
    bool FUpdateChangedFields = true;
    TOCISQLKinds FAutoBuildKinds{skLock, skUnlock, skUpdate, skInsert, skDelete, skRefresh};
    TOCILockMode FLockMode = lmOptimistic;
    TOCILockPoint FLockPoint = lpDefered;
    TOCIRefreshMode FRefreshMode = rmReturning;
};
