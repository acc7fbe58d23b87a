/*
 * Generates, binds and runs the SQL that locks, changes and rereads one row of a data set. Execute
 * leads to Apply, which handles the transaction of a pessimistic lock and calls runKind; that
 * takes the text from GetSQL and the query from GetQuery, binds the row's values, runs the
 * statement and reads results back. Text, parameter definitions and query are held per kind;
 * ResetKind drops the query, and the text too unless it is hand-written. Parameter names lead to
 * the fields, OLD_ for the old value and NEW_ for the new.
 */
#include "dataaccess/OciUpdateSQL.h"

#include "dataaccess/OciErrors.h"
#include "dataaccess/OciMessages.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciUtils.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"

namespace {

// The constructor creates a list and a parameter set for each kind named here, and GetSQL uses
// them without a null test, so a kind added to the enum belongs here too.
constexpr TOCISQLKind AllKinds[] = {skLock, skUnlock, skUpdate, skInsert, skDelete, skRefresh};

bool isLobType(TOCIVarDataType type)
{
    return type == otCursor || type == otCLOB || type == otBLOB || type == otCFile || type == otBFile;
}

// Columns the server cannot compare: never a key, never a WHERE term.
bool isLongOrLobType(TOCIVarDataType type) { return isLobType(type) || type == otLong || type == otLongRaw; }

bool isDml(int statementType)
{
    return statementType == OCI_STMT_UPDATE || statementType == OCI_STMT_DELETE || statementType == OCI_STMT_INSERT;
}

bool isBlock(int statementType) { return statementType == OCI_STMT_BEGIN || statementType == OCI_STMT_DECLARE; }

String join(const std::vector<String> &items, const char *separator)
{
    String result;
    for (size_t i = 0; i < items.size(); ++i)
        result += (i ? String(separator) : String()) + items[i];
    return result;
}

// Oracle takes a quoted name letter by letter instead of folding it to upper case, so the name
// must have the case of the data dictionary.
String quoted(const String &name) { return "\"" + name + "\""; }

}  // namespace

String SQLKindName(TOCISQLKind kind)
{
    static const char *const names[] = {"Lock", "Unlock", "Update", "Insert", "Delete", "Refresh"};
    return names[kind];
}

TOCIUpdateSQL::TOCIUpdateSQL(TComponent *AOwner) : TOCIUpdateObject(AOwner)
{
    for (TOCISQLKind kind : AllKinds) {
        FSQL[kind] = std::make_unique<TStringList>();
        FSQL[kind]->OnChange = [this, kind](TObject *) { sqlChanged(kind); };
        FParams[kind] = std::make_unique<TOciParams>();
    }
}

TOCIUpdateSQL::~TOCIUpdateSQL() = default;

// ---- properties ------------------------------------------------------------------------------

void TOCIUpdateSQL::changeProperty() { CheckNoPendingUpdates(); }

void TOCIUpdateSQL::SetLockMode(TOCILockMode value)
{
    if (value == FLockMode)
        return;
    changeProperty();
    FLockMode = value;
    ResetKind(skLock);
    ResetKind(skUnlock);
}

void TOCIUpdateSQL::SetLockPoint(TOCILockPoint value)
{
    if (value == FLockPoint)
        return;
    changeProperty();
    FLockPoint = value;
    ResetKind(skLock);
    ResetKind(skUnlock);
}

void TOCIUpdateSQL::SetTableName(const String &value)
{
    if (value == FTableName)
        return;
    changeProperty();
    // Read before the assignment, so that the statements are dropped only if the text they would
    // contain really changes.
    const String before = GetUpdateTable();
    FTableName = value;
    if (GetUpdateTable() != before)
        ResetSQL();
}

void TOCIUpdateSQL::ChangeUpdateMode(TUpdateMode value)
{
    if (value == UpdateMode())
        return;
    TOCIUpdateObject::ChangeUpdateMode(value);
    ResetSQL();
}

void TOCIUpdateSQL::sqlChanged(TOCISQLKind kind)
{
    // GetSQL and ResetKind set FGenerating while they write to the lists; without this test their
    // own changes would be recorded as hand-written.
    if (FGenerating)
        return;
    FHandWritten += kind;
    ResetKind(kind);
}

bool TOCIUpdateSQL::byDefault(const TOCIUpdateSQLEvent &event, TOCISQLKind kind)
{
    // Without a handler the built-in step runs. A handler receives true and switches the step off
    // by setting it to false.
    bool result = true;
    if (event)
        event(this, kind, result);
    return result;
}

void TOCIUpdateSQL::fill(TOCISQLKind kind, std::initializer_list<String> lines)
{
    for (const String &line : lines)
        FSQL[kind]->Add(line);
}

// ---- what the data set offers ----------------------------------------------------------------

TOCIVarDataType TOCIUpdateSQL::columnType(TField *field)
{
    return field->FieldNo() > 0 ? DataSet()->GetFieldODataType(field->FieldNo()) : otUnknown;
}

bool TOCIUpdateSQL::isLobField(TField *field) { return isLobType(columnType(field)); }

bool TOCIUpdateSQL::hasLobs()
{
    for (int i = 0; i < DataSet()->FieldCount(); ++i)
        if (IsDataField(DataSet()->Fields(i)) && isLobField(DataSet()->Fields(i)))
            return true;
    return false;
}

bool TOCIUpdateSQL::usesReturning()
{
    return FRefreshMode == rmReturning && DataSet()->Database() &&
           DataSet()->Database()->ServerVersionNumber() >= 800000000;
}

bool TOCIUpdateSQL::selectsRows()
{
    auto *query = dynamic_cast<TOCICustomQuery *>(DataSet());
    if (!query)
        return false;
    query->Prepare();
    return query->StatementType() == OCI_STMT_SELECT;
}

String TOCIUpdateSQL::GetUpdateTable()
{
    // A given name goes into the SQL as written, without quotes, so SCOTT.EMP works. Otherwise the
    // data set's select serves as an inline view, as in "update (select * from emp)". If that
    // query is not prepared, the result is empty.
    if (!FTableName.IsEmpty())
        return FTableName;
    auto *query = dynamic_cast<TOCICustomQuery *>(DataSet());
    if (query && query->Prepared() && query->StatementType() == OCI_STMT_SELECT)
        return "(" + query->ExpandedSQL() + ")";
    return String();
}

// ---- field tests -----------------------------------------------------------------------------

bool TOCIUpdateSQL::IsDataField(TField *field) { return field->FieldKind() == fkData && !field->Origin().IsEmpty(); }

bool TOCIUpdateSQL::IsKeyField(TField *field)
{
    const TOCIVarDataType type = columnType(field);
    return IsDataField(field) && !isLongOrLobType(type) && type == otROWID;
}

bool TOCIUpdateSQL::IsFieldChanged(TField *field) { return !VariantsEqual(field->NewValue(), field->OldValue()); }

// ---- generation ------------------------------------------------------------------------------

void TOCIUpdateSQL::addDefinition(TOCISQLKind kind, TField *field, const String &name, TOCIVarType direction)
{
    TOciParams &params = *FParams[kind];
    // A name has one definition per kind. When GenerateUpdate sets SAL and buildReturning returns
    // it, NEW_SAL starts as odIn, is asked for again as odRet and ends as odInOut.
    if (TOciParam *existing = params.FindParam(name)) {
        if (existing->OParamType() != direction)
            existing->SetOParamType(odInOut);
        return;
    }
    const TOCIVarDataType type = field->FieldNo() > 0 ? columnType(field) : FieldTypeToOCIType(field->DataType());
    params.CreateParam(type, field->FieldNo() > 0 ? DataSet()->GetFieldODataSize(field->FieldNo()) : field->Size(),
                       direction, ":" + name);
}

String TOCIUpdateSQL::placeholder(TOCISQLKind kind, TField *field, const char *prefix, TOCIVarType direction,
                                  bool quotedName)
{
    // The definition is stored under the bare name while the text may quote it: field ENAME gives
    // the parameter NEW_ENAME and the text :"NEW_ENAME".
    const String name = String(prefix) + field->FieldName();
    addDefinition(kind, field, name, direction);
    return ":" + (quotedName ? quoted(name) : name);
}

String TOCIUpdateSQL::buildWhere(TOCISQLKind kind, bool quotedName)
{
    std::vector<String> terms;
    for (int i = 0; i < DataSet()->FieldCount(); ++i) {
        TField *field = DataSet()->Fields(i);
        bool take = false;
        switch (UpdateMode()) {
        // a LONG or LOB column the server cannot compare, and a field with no column, say nothing
        case upWhereAll: take = IsDataField(field) && !isLongOrLobType(columnType(field)); break;
        case upWhereChanged: take = IsKeyField(field) && (IsFieldChanged(field) || IsRowIdField(field)); break;
        case upWhereKeyOnly: take = IsKeyField(field) && IsRowIdField(field); break;
        }
        if (!take)
            continue;
        const String column = quoted(field->Origin());
        // In SQL "= null" matches no row, so a null or unassigned old value becomes "is null" and
        // needs no parameter. With upWhereAll, EMPNO 7839 and a null COMM give: where "EMPNO" =
        // :"OLD_EMPNO" and "COMM" is null.
        if (field->OldValue().IsNull() || field->OldValue().IsEmpty())
            terms.push_back(column + " is null");
        else
            terms.push_back(column + " = " + placeholder(kind, field, "OLD_", odIn, quotedName));
    }
    // Without a term an update or delete would reach every row of the table, so generation fails
    // here instead.
    if (terms.empty())
        RaiseDBError(SNOE129);
    return "where " + join(terms, " and ");
}

String TOCIUpdateSQL::buildReturning(TOCISQLKind kind)
{
    std::vector<String> columns, targets;
    for (int i = 0; i < DataSet()->FieldCount(); ++i) {
        TField *field = DataSet()->Fields(i);
        if (!IsDataField(field))
            continue;
        // An insert also asks for LOB and row id columns, because the new row's locators and
        // address come into being on the server.
        if (!IsReturnField(field) && !(kind == skInsert && (isLobField(field) || IsRowIdField(field))))
            continue;
        columns.push_back(quoted(field->Origin()));
        targets.push_back(placeholder(kind, field, "NEW_", odRet, true));
    }
    if (columns.empty())
        return String();
    return "returning " + join(columns, ", ") + " into " + join(targets, ", ");
}

bool TOCIUpdateSQL::GenerateLock()
{
    std::vector<String> columns;
    for (int i = 0; i < DataSet()->FieldCount(); ++i)
        if (IsKeyField(DataSet()->Fields(i)))
            columns.push_back(quoted(DataSet()->Fields(i)->Origin()));
    const String list = columns.empty() ? String("*") : join(columns, ", ");
    fill(skLock, {"select " + list + " from " + GetUpdateTable(), buildWhere(skLock, true)});
    // Without this line the select takes no lock and only rereads the row for the comparison in
    // runStatement. With it, a row held by another session fails at once instead of waiting.
    if (FLockMode == lmPesimistic)
        fill(skLock, {"for update nowait"});
    return true;
}

bool TOCIUpdateSQL::GenerateUpdate()
{
    std::vector<String> sets;
    for (int i = 0; i < DataSet()->FieldCount(); ++i) {
        TField *field = DataSet()->Fields(i);
        if (!IsUpdateField(field) || isLobField(field) || (FUpdateChangedFields && !IsFieldChanged(field)))
            continue;
        sets.push_back(quoted(field->Origin()) + " = " + placeholder(skUpdate, field, "NEW_", odIn, true));
    }
    // Happens, for instance, when FUpdateChangedFields is set and no field has changed. False
    // tells GetSQL that the empty list is no error, and runKind then runs nothing.
    if (sets.empty()) {
        FParams[skUpdate]->Clear();
        return false;
    }
    fill(skUpdate, {"update " + GetUpdateTable(), "set " + join(sets, ", "), buildWhere(skUpdate, true)});
    if (usesReturning()) {
        const String returning = buildReturning(skUpdate);
        if (!returning.IsEmpty())
            fill(skUpdate, {returning});
    }
    return true;
}

bool TOCIUpdateSQL::GenerateInsert()
{
    std::vector<String> columns, values;
    for (int i = 0; i < DataSet()->FieldCount(); ++i) {
        TField *field = DataSet()->Fields(i);
        if (!IsUpdateField(field))
            continue;
        const Variant value = field->NewValue();
        const bool lob = isLobField(field);
        // A column left out gets the table's default, which an explicit NULL would override.
        if (!lob && FUpdateChangedFields && (value.IsNull() || value.IsEmpty()))
            continue;
        columns.push_back(quoted(field->Origin()));
        const TOCIVarDataType type = columnType(field);
        // These functions create a LOB without content, so no value is bound for it; the returning
        // clause can then fetch its locator.
        if (type == otCLOB || type == otCFile)
            values.push_back("EMPTY_CLOB()");
        else if (type == otBLOB || type == otBFile)
            values.push_back("EMPTY_BLOB()");
        else
            values.push_back(placeholder(skInsert, field, "NEW_", odIn, true));
    }
    const bool taken = !columns.empty();
    if (!taken) {
        // A values clause needs at least one value, so the first update field that is not required
        // gets a NULL: insert into EMP ("COMM") values (NULL).
        for (int i = 0; i < DataSet()->FieldCount() && columns.empty(); ++i) {
            TField *field = DataSet()->Fields(i);
            if (IsUpdateField(field) && !field->Required())
                columns.push_back(quoted(field->Origin()));
        }
        values = {"NULL"};
    }
    fill(skInsert,
         {"insert into " + GetUpdateTable(), "(" + join(columns, ", ") + ")", "values (" + join(values, ", ") + ")"});
    if (usesReturning()) {
        const String returning = buildReturning(skInsert);
        if (!returning.IsEmpty())
            fill(skInsert, {returning});
    }
    // False does not stop the statement: the list has its lines by now, and GetSQL uses the result
    // only to decide whether an empty list is an error.
    return taken;
}

bool TOCIUpdateSQL::GenerateDelete()
{
    // With upWhereAll the where clause holds the old values, so a row that another session has
    // changed in those columns is not found, and runStatement raises SNOE171.
    fill(skDelete, {"delete from " + GetUpdateTable(), buildWhere(skDelete, true)});
    return true;
}

bool TOCIUpdateSQL::GenerateRefresh()
{
    std::vector<String> columns, targets;
    for (int i = 0; i < DataSet()->FieldCount(); ++i) {
        TField *field = DataSet()->Fields(i);
        // the row id comes along with the LOBs: a locator stands for its row only when the row's
        // address came with it, and could not be written through otherwise
        if (!IsDataField(field) || (Options().Contains(uoLobOnly) && !isLobField(field) && !IsRowIdField(field)))
            continue;
        columns.push_back(quoted(field->Origin()));
        targets.push_back(placeholder(skRefresh, field, "NEW_", odInOut, false));
    }
    if (columns.empty()) {
        fill(skRefresh, {"select * from " + GetUpdateTable(), buildWhere(skRefresh, false)});
        return true;
    }
    // For a single column ENAME this reads: begin select "ENAME" into :NEW_ENAME from EMP where
    // "ENAME" = :OLD_ENAME ; end; and Oracle itself raises an error if the select finds no row or
    // several.
    fill(skRefresh, {"begin", "select " + join(columns, ", ") + " into " + join(targets, ", "),
                     "from " + GetUpdateTable(), buildWhere(skRefresh, false), ";", "end;"});
    return true;
}

TStrings &TOCIUpdateSQL::GetSQL(TOCISQLKind kind)
{
    TStringList &list = *FSQL[kind];
    // an OnSQLGenerate handler that fills the list reaches it here without a new generation
    if (!FGenerating && !IsLoading() && !IsDesigning() && list.Count() == 0 && FAutoBuildKinds.Contains(kind) &&
        DataSet()) {
        FGenerating = true;
        try {
            list.Clear();
            FParams[kind]->Clear();
            bool wanted = true;
            // A handler that turns the default off has to fill the list itself: wanted stays true,
            // and an empty list raises SNOE170.
            if (byDefault(OnSQLGenerate, kind)) {
                wanted = false;
                if (selectsRows()) {
                    switch (kind) {
                    case skLock: wanted = GenerateLock(); break;
                    case skUpdate: wanted = GenerateUpdate(); break;
                    case skInsert: wanted = GenerateInsert(); break;
                    case skDelete: wanted = GenerateDelete(); break;
                    case skRefresh: wanted = GenerateRefresh(); break;
                    // No text is generated for an unlock; Apply ends the transaction instead.
                    case skUnlock: break;
                    }
                }
            }
            if (wanted && list.Count() == 0)
                RaiseDBErrorFmt(SNOE170, {SQLKindName(kind)});
        } catch (...) {
            // Left set, the flag would block later generation and hide the user's edits from
            // sqlChanged.
            FGenerating = false;
            throw;
        }
        FGenerating = false;
    }
    if (list.Count() > 0 && DataSet())
        for (int i = 0; i < DataSet()->FieldCount(); ++i)
            addDefinition(kind, DataSet()->Fields(i), "NEW_" + DataSet()->Fields(i)->FieldName(), odRet);
    return list;
}

// ---- running ---------------------------------------------------------------------------------

bool TOCIUpdateSQL::CanGenerate(TOCISQLKind kind)
{
    const bool listed = FAutoBuildKinds.Contains(kind) || IsHandWritten(kind);
    if (!listed || !DataSet() || (!OnSQLGenerate && !selectsRows()))
        return false;
    if (!DataSet()->Database() && DataSet()->DatabaseName().IsEmpty())
        return false;
    switch (kind) {
    // With cached updates the unlock is left out, so finishing one row does not commit or roll
    // back a transaction that other rows share.
    case skUnlock: return FLockMode != lmNone && !DataSet()->CachedUpdates();
    // A lock is taken at one of two moments. With lmPesimistic and lpDefered, Edit gives false and
    // writing the row gives true; with another lock point it is the other way round.
    case skLock:
        if (Options().Contains(uoOnEdit))
            return FLockMode != lmNone && FLockPoint != lpDefered;
        return FLockMode == lmPesimistic && FLockPoint == lpDefered;
    default: return true;
    }
}

TOCIQuery *TOCIUpdateSQL::GetQuery(TOCISQLKind kind)
{
    std::unique_ptr<TOCIQuery> &query = FQueries[kind];
    if (!query && DataSet()) {
        query = std::make_unique<TOCIQuery>();
        query->SetDisconnectable(true);
        query->SetDatabaseName(DataSet()->DatabaseName());
        query->SetTransactionManager(DataSet()->TransactionManager());
        query->FetchParams().Assign(&DataSet()->FetchParams());
        query->DataFormat().Assign(&DataSet()->DataFormat());
        // These two settings must follow the Assign above, which would overwrite them. Fetching
        // all rows makes RecordCount in runStatement the full number of matches.
        query->FetchParams().SetRowsetSize(1);
        query->FetchParams().SetFetchAll(true);
        query->SQL().BeginUpdate();
        query->SQL().Assign(&GetSQL(kind));
        query->SQL().EndUpdate();
        if (auto *source = dynamic_cast<TOCICustomQuery *>(DataSet()))
            for (int i = 0; i < query->Macros().Count(); ++i) {
                auto *mine = static_cast<TOCIMacro *>(query->Macros().Items(i));
                if (TOCIMacro *macro = source->Macros().FindMacro(mine->Name))
                    mine->SetValue(macro->Value());
            }
        auto *source = dynamic_cast<TOCICustomQuery *>(DataSet());
        // The stored definition is applied first and that of the data set's own parameter last, so
        // the latter wins. Such parameters turn up here when the data set's select stands in for
        // the table.
        for (int i = 0; i < query->Params().Count(); ++i) {
            TOciParam *param = query->Params()[i];
            if (TOciParam *definition = FParams[kind]->FindParam(param->Name()))
                param->AssignDefinition(definition);
            if (source)
                if (TOciParam *own = source->Params().FindParam(param->Name()))
                    param->AssignDefinition(own);
        }
    }
    if (query && query->SQL().Count() > 0)
        query->Prepare();
    return query.get();
}

void TOCIUpdateSQL::bindStatementParams(TOCISQLKind kind)
{
    TOCIQuery *query = FQueries[kind].get();
    for (int i = 0; i < query->Params().Count(); ++i) {
        TOciParam *param = query->Params()[i];
        const TOCIVarType direction = param->OParamType();
        if (direction == odOut || direction == odDefine)
            continue;
        if (direction == odUnknown)
            param->SetOParamType(odIn);
        String name = param->Name();
        // Tells a hand-written unlock statement whether to commit or roll back.
        if (AnsiSameText(name, "OCISYS_SAVE")) {
            param->SetValue(Options().Contains(uoSave));
            continue;
        }
        // Copy counts from 1, so the name without its prefix starts at 5: OLD_SAL gives field SAL
        // with its old value, while NEW_SAL and plain SAL give its new one.
        const bool old = AnsiSameText(Copy(name, 1, 4), "OLD_");
        if (old || AnsiSameText(Copy(name, 1, 4), "NEW_"))
            name = Copy(name, 5, name.Length());
        TField *field = DataSet()->FindField(name);
        if (!field)
            continue;
        // A returned or in-out LOB goes straight into the row's own locator.
        if ((direction == odRet || direction == odInOut) && isLobType(param->ODataType())) {
            param->AssignByRef(field, 0);
            continue;
        }
        if (param->OParamType() == odRet)
            continue;
        if (old) {
            param->AssignFieldValue(field, field->OldValue(), 0);
        } else {
            const Variant value = field->NewValue();
            // An unassigned new value falls back to the old one. Null is not unassigned, so a
            // field set to null is sent as null.
            param->AssignFieldValue(field, value.IsEmpty() ? field->OldValue() : value, 0);
        }
    }
}

void TOCIUpdateSQL::runStatement(TOCISQLKind kind)
{
    TOCIQuery *query = FQueries[kind].get();
    try {
        const int type = query->StatementType();
        if (type == OCI_STMT_SELECT) {
            // The query is kept between rows and may still be open from the previous one.
            query->Close();
            query->Open();
            if (query->RecordCount() != 1)
                RaiseDBError(SNOE171);
        } else {
            query->ExecSQL();
            // Zero rows means that the where clause no longer finds the row, several that it does
            // not single it out.
            if (isDml(type) && query->RowsProcessed() != 1)
                RaiseDBError(SNOE171);
        }
        if (kind == skLock && type == OCI_STMT_SELECT && !DataSet()->RecordsEqual(query, dsOldValue, dsBrowse)) {
            // Gives the lock back before the error. Apply is called directly because Execute would
            // skip the unlock: the row is marked as locked only after the lock has succeeded. If
            // this ends the transaction, the InTransaction test in the outer Apply prevents a
            // second rollback.
            Apply(skUnlock);
            RaiseDBError(SNOE172);
        }
    } catch (const EOCINativeError &e) {
        // ORA-00054, resource busy, is the answer to "nowait" when another session holds the row.
        if (e.ErrorCount() > 0 && e.Errors(0).ErrorCode == 54)
            RaiseDBError(SNOE173);
        throw;
    }
}

void TOCIUpdateSQL::readBack(TOCISQLKind kind)
{
    TOCIQuery *query = FQueries[kind].get();
    const int type = query->StatementType();
    TOCIDataSet *dataSet = DataSet();
    // In this state assignments go to the row's new values without the data set being in edit
    // mode. The saved state has to be restored on the error path too, or the data set would stay
    // in the temporary one.
    const TDataSetState saved = dataSet->SetTempState(dsNewValue);
    try {
        if (type == OCI_STMT_SELECT) {
            for (int i = 0; i < query->FieldCount(); ++i) {
                TField *source = query->Fields(i);
                TField *target = dataSet->FindField(source->FieldName());
                if (!target || isLobType(columnType(target)))
                    continue;
                if (!IsOCILongType(columnType(target))) {
                    target->SetAsVariant(source->AsVariant());
                    continue;
                }
                TOCIRowPos row;
                void *data = nullptr;
                int length = 0;
                const bool has =
                    query->stateRow(row) && query->Cursor()->GetFieldData(&row, source->FieldNo(), length, data);
                storeLong(target, has ? data : nullptr, length);
            }
        } else if (isDml(type) || isBlock(type)) {
            for (int i = 0; i < query->Params().Count(); ++i) {
                TOciParam *param = query->Params()[i];
                const TOCIVarType direction = param->OParamType();
                if ((direction != odOut && direction != odInOut && direction != odRet) || isLobType(param->ODataType()))
                    continue;
                String name = param->Name();
                if (AnsiSameText(Copy(name, 1, 4), "NEW_"))
                    name = Copy(name, 5, name.Length());
                else if (AnsiSameText(Copy(name, 1, 4), "OLD_"))
                    continue;
                TField *target = dataSet->FindField(name);
                if (!target)
                    continue;
                if (!IsOCILongType(columnType(target))) {
                    target->SetAsVariant(param->Value());
                    continue;
                }
                void *data = nullptr;
                int length = 0;
                const bool has = param->Variable().GetData(0, data, length);
                storeLong(target, has ? data : nullptr, length);
            }
        } else {
            RaiseDBError(SNOE174);
        }
    } catch (...) {
        dataSet->RestoreState(saved);
        throw;
    }
    dataSet->RestoreState(saved);
}

// A LONG value goes into the row as the server sent it: through the field it would need a stream,
// which writes only in edit or insert.
void TOCIUpdateSQL::storeLong(TField *target, const void *data, int length)
{
    TOCIRowPos row;
    if (DataSet()->stateRow(row))
        DataSet()->Cursor()->SetFieldValue(&row, target->FieldNo(), data, length);
}

void TOCIUpdateSQL::runKind(TOCISQLKind kind)
{
    if (kind == skUnlock && !IsHandWritten(kind))
        return;
    // these statements depend on the row and are rebuilt for each one
    const bool rowBound = (FUpdateChangedFields && (kind == skUpdate || kind == skInsert)) ||
                          (UpdateMode() == upWhereChanged && kind == skUpdate) ||
                          (UpdateMode() != upWhereKeyOnly && kind != skInsert && kind != skUnlock);
    // With upWhereKeyOnly and FUpdateChangedFields off, the text does not vary with the row's
    // values and needs no rebuilding here. Otherwise it can, as when a null turns "= :OLD_COMM"
    // into "is null".
    if (rowBound)
        ResetKind(kind);
    // Must come before bindStatementParams, which binds the row's locators by reference.
    if (kind == skRefresh && hasLobs())
        DataSet()->ResetLOBLocators();
    GetSQL(kind);
    TOCIQuery *query = GetQuery(kind);
    if (query && query->SQL().Count() > 0) {
        bindStatementParams(kind);
        runStatement(kind);
        if (kind == skUpdate || kind == skInsert) {
            // Execute replaces the options with an empty set, so this refresh is not limited to
            // LOB columns. It also passes CanGenerate, so it runs only if skRefresh is in
            // FAutoBuildKinds or hand-written.
            if (FRefreshMode == rmSelect || (FRefreshMode == rmReturning && !usesReturning()))
                Execute(skRefresh, {});
            else
                readBack(kind);
        } else if (kind == skRefresh) {
            readBack(kind);
        }
    }
}

void TOCIUpdateSQL::Apply(TOCISQLKind kind)
{
    // A handler that turns the default off replaces the transaction handling as well; Execute
    // still moves the lock mark afterwards.
    if (!byDefault(OnApply, kind))
        return;
    TOCIDataSet *dataSet = DataSet();
    bool lockTransaction = false;
    // A "for update" lock lasts until the transaction ends, so one must be open before the select.
    // Cached updates join a transaction already running; lockTransaction then stays false, and a
    // failed lock does not roll back the work done in it.
    if (kind == skLock && FLockMode == lmPesimistic) {
        if (!dataSet->CachedUpdates() || !dataSet->Database()->InTransaction()) {
            dataSet->Database()->StartTransaction();
            lockTransaction = true;
        }
    }
    try {
        runKind(kind);
    } catch (...) {
        // a lock that was not taken must not leave its transaction open
        if (lockTransaction && dataSet->Database()->InTransaction())
            dataSet->Database()->Rollback();
        throw;
    }
    if (kind == skUnlock && FLockMode == lmPesimistic && !dataSet->CachedUpdates()) {
        if (Options().Contains(uoSave))
            dataSet->Database()->Commit();
        else
            dataSet->Database()->Rollback();
        if (hasLobs() && !Options().Contains(uoNoRefresh)) {
            // uoLobOnly narrows GenerateRefresh to the LOB columns and the row id, so the other
            // fields are not read again.
            TOCIApplyOptions options = Options();
            options += uoLobOnly;
            Execute(skRefresh, options);
        }
    }
    // With LOBs no statement is kept for the next row: its parameters can refer to this row's
    // locators, and the text of a refresh depends on uoLobOnly.
    if (hasLobs())
        ResetKind(kind);
}

void TOCIUpdateSQL::ResetKind(TOCISQLKind kind)
{
    if (!byDefault(OnDisconnect, kind))
        return;
    if (!IsHandWritten(kind)) {
        FGenerating = true;
        FSQL[kind]->Clear();
        FGenerating = false;
    }
    // Hand-written text stays but its query goes too, so GetQuery builds and prepares a new one.
    FQueries[kind].reset();
}

void TOCIUpdateSQL::ResetSQL()
{
    // ResetKind would call the OnDisconnect handler, which must not happen once destruction has
    // begun.
    if (IsDestroying())
        return;
    for (TOCISQLKind kind : AllKinds)
        ResetKind(kind);
}
