/*
 * Prepares, binds, opens and executes an SQL statement over OCI, and reruns it as a detail when
 * its master record changes. An edit of the SQL text passes through SQLChanged, which can rebuild
 * parameters and macros and leaves the expanded text that InternalPrepare hands to the statement.
 * Preparing a SELECT also builds a cursor with its column variables; whether a cursor exists then
 * decides between OpenServerCursor and Execute. Both call beginRun, which takes fresh master
 * values and binds again. Record counts come from a count run aside or from a second query.
 */
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciCountAside.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciDataMessages.h"
#include "platform/db/fields.h"

// ---- the master link ------------------------------------------------------------------------

TDataSet *TOCIQueryDataLink::GetDetailDataSet() const { return FQuery; }

// Reopening is what carries new master values into the parameters, since opening the cursor goes
// through bindMasterFields. Nothing happens while either data set is closed, or while the master
// is in dsSetKey, where its fields hold search keys and not a record.
void TOCIQueryDataLink::refreshDetail()
{
    TDataSet *master = DataSet();
    if (!FQuery->Active() || !master || !master->Active() || master->State() == dsSetKey)
        return;
    FQuery->DisableControls();
    try {
        FQuery->Close();
        FQuery->Open();
    } catch (...) {
        FQuery->EnableControls();
        throw;
    }
    FQuery->EnableControls();
}

void TOCIQueryDataLink::ActiveChanged()
{
    if (Active())
        refreshDetail();
}

void TOCIQueryDataLink::RecordChanged(TField *field)
{
    // A null field stands for the whole record; a change to a single field does not rerun the
    // detail.
    if (!field)
        refreshDetail();
}

void TOCIQueryDataLink::CheckBrowseMode()
{
    if (FQuery->Active())
        FQuery->CheckBrowseMode();
}

// ---- creation -------------------------------------------------------------------------------

TOCICustomQuery::TOCICustomQuery(TComponent *AOwner) : TOCIDataSet(AOwner), FParams(this)
{
    FSQL.OnChange = [this](TObject *) { SQLChanged(); };
    FParams.Owner.DataFormat = [this] { return formatForLiterals(); };
    FParams.Owner.DataSet = [this] { return this; };
    FMacros.DataFormat = [this] { return formatForLiterals(); };
    FMacros.OnExpand = [this] { ExpandMacros(); };
    // Fetching all rows and a forward-only cursor exclude each other; SetUnidirectional does the
    // reverse and turns fetch-all off.
    FetchParams().OnFetchAll = [this] { SetUnidirectional(false); };
}

TOCICustomQuery::~TOCICustomQuery()
{
    Destroying();
    Disconnect();
}

void TOCICustomQuery::Disconnect()
{
    Close();
    Unprepare();
}

void TOCICustomQuery::SetUnidirectional(bool value)
{
    if (value == FUnidirectional)
        return;
    CheckInactive();
    FUnidirectional = value;
    SetUniDirectional(value);
    if (value && FetchParams().FetchAll())
        FetchParams().SetFetchAll(false);
}

void TOCICustomQuery::SetDataSource(TDataSource *value)
{
    if (value && value->IsLinkedTo(this))
        DatabaseError(DbText::CircularDataLink, this);
    FLink.SetDataSource(value);
}

void TOCICustomQuery::ReplaceParams(TOciParams *value)
{
    if (value != &FParams)
        FParams.Assign(value);
}

void TOCICustomQuery::ReplaceMacros(TOCIMacros *value)
{
    if (value != &FMacros)
        FMacros.Assign(value);
}

// ---- the SQL text ---------------------------------------------------------------------------

void TOCICustomQuery::SQLChanged()
{
    // Scanned while loading too: a constructor describes the parameters right after the text,
    // where the platform's stream holds them, so they must be there by then.
    if (FSQL.UpdateNesting() > 0)
        return;
    const bool byName = ParamBindMode() == pbByName;
    // State 0 means the text itself was edited, so everything is rebuilt. Expanding or generating
    // only renews the expanded text. While smScanning is set neither branch runs, so a change
    // notice raised during the scan cannot start another.
    if (FScanState == 0) {
        Disconnect();
        if (ParamCheck || MacroCheck || IsDesigning()) {
            // Fresh collections take the scan, so names gone from the text disappear, and values
            // are then copied over from the old ones. With &T and &W known and a new text using
            // only &T, T keeps its value and W is dropped.
            TOciParams params(this);
            params.BindMode = ParamBindMode();
            params.Owner = FParams.Owner;
            TOCIMacros macros;
            macros.DataFormat = FMacros.DataFormat;
            FScanState |= smScanning;
            try {
                FExpandedSQL = OCIScanSQL(ParamCheck ? &params : nullptr, MacroCheck ? &macros : nullptr, byName,
                                          MacroCheck, ParamCheck, FSQL.Text(), &FMacros, IsDesigning());
                if (ParamCheck) {
                    params.AssignValues(&FParams);
                    FParams.TCollection::Assign(&params);
                }
                if (MacroCheck) {
                    for (int i = 0; i < FMacros.Count(); ++i)
                        if (TOCIMacro *mine = macros.FindMacro(FMacros.GetItem(i)->Name))
                            mine->Assign(FMacros.GetItem(i));
                    FMacros.TCollection::Assign(&macros);
                }
            } catch (...) {
                FScanState &= ~unsigned(smScanning);
                throw;
            }
            FScanState &= ~unsigned(smScanning);
        } else {
            FExpandedSQL = OCIScanSQL(nullptr, nullptr, byName, false, false, FSQL.Text(), nullptr);
        }
        DataEvent(dePropertyChange, 0);
    } else if ((FScanState & (smExpanding | smGenerating)) && !(FScanState & smScanning)) {
        // A statement prepared from the former expansion no longer matches the text; while
        // smGenerating is set it is left in place.
        if ((FScanState & smExpanding) && !(FScanState & smGenerating))
            Disconnect();
        FExpandedSQL = OCIScanSQL(&FParams, &FMacros, byName, false, false, FSQL.Text(), &FMacros);
    }
}

void TOCICustomQuery::ExpandMacros()
{
    // Steers SQLChanged into the branch that keeps the parameters and macros. The flag is cleared
    // on failure too, or the next edit of the text would be taken for a mere expansion.
    FScanState |= smExpanding;
    try {
        SQLChanged();
    } catch (...) {
        FScanState &= ~unsigned(smExpanding);
        throw;
    }
    FScanState &= ~unsigned(smExpanding);
}

void TOCICustomQuery::Loaded()
{
    try {
        if (FSQL.Count() > 0 && FExpandedSQL.IsEmpty())
            SQLChanged();
        if (FStreamedPrepared)
            SetPrepared(true);
    } catch (...) {
        if (!IsDesigning())
            throw;
    }
    TOCIDataSet::Loaded();
}

// ---- preparing ------------------------------------------------------------------------------

void TOCICustomQuery::SetPrepared(bool value)
{
    if (IsLoading()) {
        FStreamedPrepared = value;
        return;
    }
    if (value == FPrepared)
        return;
    CheckInactive();
    if (value) {
        fire(BeforePrepare, this);
        AttachDatabase();
        if (Database()->GetSQLMonitor())
            Database()->ConnectionTrace(tfPrepare, "On " + FSQL.Text());
        try {
            InternalPrepare();
        } catch (...) {
            // FPrepared is still false here, so the half-built statement must be released now: a
            // later SetPrepared(false) would return early.
            DetachDatabase();
            InternalUnprepare();
            throw;
        }
        FPrepared = true;
        fire(AfterPrepare, this);
    } else {
        fire(BeforeUnprepare, this);
        if (Database() && Database()->GetSQLMonitor())
            Database()->ConnectionTrace(tfPrepare, "Off " + FSQL.Text());
        DetachDatabase();
        FPrepared = false;
        InternalUnprepare();
        fire(AfterUnprepare, this);
    }
}

std::unique_ptr<TOCISelectItem> TOCICustomQuery::GetSelectItem(int position)
{
    // Positions count from 1; null past the last column is what ends the loop in InternalPrepare.
    if (position > int(FStatement->GetUB4Attr(OCI_ATTR_PARAM_COUNT)))
        return nullptr;
    auto item = std::make_unique<TOCISelectItem>(FStatement.get());
    item->Position = position;
    item->DescribeColumn();
    item->Switches = DataFormat().Switches();
    return item;
}

void TOCICustomQuery::InternalPrepare()
{
    OFieldDefs().Clear();
    FStatement = std::make_unique<TOCIStatement>(Database()->Environment());
    FStatement->SetPieceBuffSize(FetchParams().PieceBuffSize());
    FStatement->SetPieceBuffOwn(FetchParams().PieceBuffOwn());
    if (FSQL.Count() > 0 && FExpandedSQL.IsEmpty())
        SQLChanged();
    FStatement->Prepare(FExpandedSQL);
    bindMasterFields();
    FParams.Bind(FStatement.get(), true);
    // Other statements get no cursor, and the later checks of Cursor() rely on that.
    if (StatementType() != OCI_STMT_SELECT)
        return;
    auto cursor = std::make_unique<TOCIDeadCursor>();
    FStatement->Describe(Database()->Service());
    for (int position = 1;; ++position) {
        std::unique_ptr<TOCISelectItem> item = GetSelectItem(position);
        if (!item)
            break;
        TOCIFieldDef *def = OFieldDefs().Add();
        def->Position = position;
        def->Name = item->GetStrAttr(OCI_ATTR_NAME);
        def->DataType = item->ColumnDataType();
        def->DataSize = item->ColumnDataSize();
        def->Nullable = item->GetUB1Attr(OCI_ATTR_IS_NULL) != 0;
        if (item->GetUB4Attr(OCI_ATTR_DATA_TYPE) == SQLT_NUM) {
            def->Precision = int(item->GetUB4Attr(OCI_ATTR_PRECISION));
            // Scale is signed in Oracle, as in NUMBER(5,-2); the cast turns an unsigned 4294967294
            // back into -2.
            def->Scale = int(sb4(item->GetUB4Attr(OCI_ATTR_SCALE)));
        }
        auto define = std::make_unique<TOCIVariable>(FStatement.get());
        define->SetInrecDataSize(FetchParams().InrecDataSize());
        define->StrsTrim = DataFormat().StrsTrim();
        define->StrsEmpty2Null = DataFormat().StrsEmpty2Null();
        define->Position = position;
        define->Name = def->Name;
        define->SetDataType(def->DataType);
        if (def->DataSize > 0)
            define->SetDataSize(def->DataSize);
        define->SetVarType(odDefine);
        cursor->AddDefine(define.get());
        FDefines.push_back(std::move(define));
    }
    SetCursor(std::move(cursor));
}

void TOCICustomQuery::InternalUnprepare()
{
    // Order matters: the parameters let go of the statement, then the cursor goes before the
    // variables it points to, and the statement they were made on goes last.
    FParams.Bind(nullptr, false);
    SetCursor(nullptr);
    FDefines.clear();
    FStatement.reset();
}

int TOCICustomQuery::StatementType() { return FStatement ? FStatement->GetUB2Attr(OCI_ATTR_STMT_TYPE) : 0; }

void TOCICustomQuery::bindMasterFields()
{
    TDataSource *source = DataSource();
    TDataSet *master = source ? source->DataSet() : nullptr;
    if (!master || !master->Active())
        return;
    for (int i = 0; i < FParams.Count(); ++i) {
        TOciParam *param = FParams.GetItem(i);
        if (param->Assigned())
            continue;
        if (TField *field = master->FindField(param->Name())) {
            param->SetOParamType(odIn);
            param->AssignFieldValue(field, Variant(), -1);
            // Left unassigned, the parameter is filled again on the next run: when the master
            // moves from key 10 to 20, the 10 is replaced. A value the caller assigned is skipped
            // above and stays.
            param->SetAssigned(false);
        }
    }
}

// ---- opening and executing ------------------------------------------------------------------

void TOCICustomQuery::beginRun()
{
    // Repeated although InternalPrepare did the same, because a query may stay prepared over many
    // runs while the master and the parameter values change.
    bindMasterFields();
    FParams.Bind(FStatement.get(), true);
    FRowsProcessed = -1;
    AttachTransactionManager();
    if (Database()->GetSQLMonitor())
        Database()->ConnectionTrace(tfExecute, FExpandedSQL);
}

void TOCICustomQuery::DescribeCursor()
{
    SetPrepared(true);
    if (!Cursor())
        RaiseDBError(SNOE104, this);
}

void TOCICustomQuery::OpenServerCursor()
{
    SetPrepared(true);
    if (!Cursor())
        RaiseDBError(SNOE127, this);
    beginRun();
    try {
        Cursor()->Open(FStatement.get(), Database()->Service(), FUnidirectional, FetchParams().FetchExact(),
                       FetchParams().RowsetSize());
    } catch (...) {
        // Only a failed open detaches here; after success the transaction manager stays attached,
        // unlike in Execute.
        DetachTransactionManager();
        throw;
    }
}

void TOCICustomQuery::CloseServerCursor()
{
    DropCountAside();
    if (Cursor() && Cursor()->GetActive())
        Cursor()->Close();
}

void TOCICustomQuery::Execute(int iterations)
{
    CheckInactive();
    AttachDatabase();
    // Two nested levels undo what was attached, in reverse: the inner one the transaction manager,
    // the outer one the database, which also covers a failed prepare and the refusal of a SELECT.
    try {
        SetPrepared(true);
        if (Cursor())
            RaiseDBError(SNOE128, this);
        beginRun();
        try {
            FStatement->Execute(Database()->Service(), iterations, false,
                                Database()->CurrentTransactionManager()->GetAutoCommit());
        } catch (...) {
            DetachTransactionManager();
            throw;
        }
        DetachTransactionManager();
        FRowsProcessed = FStatement->RowsProcessed;
        AddUsage();
    } catch (...) {
        DetachDatabase();
        throw;
    }
    DetachDatabase();
}

bool TOCICustomQuery::CountPending() const
{
    // a count under a filter that failed leaves the rows to be counted here
    return FCountAside && !FCountAside->Known() && !(FCountAside->Failed() && !FCountCondition.IsEmpty());
}

// Rows the condition is unsure of are counted too, and make the count -1: counted here instead.
String TOCICustomQuery::countText(const TOCIServerCondition &condition) const
{
    if (condition.IsEmpty())
        return countText();
    if (condition.Unsure.IsEmpty())
        return countText() + " where " + condition.Condition;
    // The -1 tells the caller that the server could not decide. If 7 rows meet the condition and
    // none is unsure, the result is 7; with 2 unsure rows it is -1. The line break before the
    // closing bracket keeps a trailing -- comment in the query from swallowing it.
    return "select case when count(case when " + condition.Unsure +
           " then 1 end) = 0 then count(*) else -1 end from (\n" + FExpandedSQL + "\n) where " + condition.Condition +
           " or " + condition.Unsure;
}

bool TOCICustomQuery::StartCountAside(const TOCIServerCondition &condition)
{
    FCountCondition = condition;
    try {
        FCountAside = std::make_unique<TOCICountAside>(Database(), countText(condition), FParams, [this](int count) {
            if (count >= 0)
                CachedRecordCount() = count;
            else if (FCountCondition.IsEmpty())
                return;  // nothing is told: asked for, the count is taken again
            // Under a condition this fires for a negative count too, with the cached count left as
            // it was.
            fire(OnRecordCountArrived, this);
        });
    } catch (const Exception &) {
        // Without a condition the error is passed on; with one, false tells the caller that no
        // server count is coming.
        if (condition.IsEmpty())
            throw;
        DropCountAside();
        return false;
    }
    if (FCountAside->Known())
        CachedRecordCount() = FCountAside->Wait();
    return true;
}

bool TOCICustomQuery::TakeCountAside(const TOCIServerCondition &condition)
{
    // Only a count started for the same condition will do; true means CachedRecordCount has been
    // set, after waiting if need be.
    if (!FCountAside || !(FCountCondition == condition))
        return false;
    if (!condition.IsEmpty() && FCountAside->Failed())
        return false;  // the rows are counted here
    try {
        CachedRecordCount() = FCountAside->Wait();
    } catch (const Exception &) {
        if (condition.IsEmpty())
            throw;
        DropCountAside();
        return false;
    }
    return true;
}

void TOCICustomQuery::DropCountAside()
{
    FCountAside.reset();
    FCountCondition = {};
}

void TOCICustomQuery::CountRecords()
{
    if (TakeCountAside({}))
        return;
    CachedRecordCount() = 0;
    TOCIQuery counter;
    counter.SetDatabaseName(DatabaseName());
    counter.SetUnidirectional(true);
    // Inside the update bracket SQLChanged returns at once, so the scan comes only at EndUpdate,
    // with both checks off, and leaves the copied parameters alone.
    counter.SQL().BeginUpdate();
    counter.ParamCheck = false;
    counter.MacroCheck = false;
    counter.SetParamBindMode(ParamBindMode());
    for (int i = 0; i < FParams.Count(); ++i)
        counter.Params().Add()->AssignParam(FParams.GetItem(i));
    counter.SQL().Add(countText());
    counter.SQL().EndUpdate();
    counter.FetchParams().SetFetchExact(1);
    counter.Open();
    CachedRecordCount() = counter.Fields(0)->AsInteger();
}

String TOCIQuery::GetSubQueryText()
{
    return StatementType() == OCI_STMT_SELECT ? "(" + ExpandedSQL() + ")" : String();
}

TOCIUpdateObject *TOCICustomQuery::UpdateObjectInForce()
{
    if (UpdateObject())
        return UpdateObject();
    // Made on first need and kept, so later calls return the same object; one set from outside
    // takes precedence.
    if (!FInternalUpdateObject) {
        FInternalUpdateObject = std::make_unique<TOCIUpdateSQL>();
        FInternalUpdateObject->SetDataSet(this);
    }
    return FInternalUpdateObject.get();
}
