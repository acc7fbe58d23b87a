/*
 * Implements a data set on top of a cursor object, FCursor, that holds the fetched rows. Opening
 * attaches the connection, opens the cursor and builds the fields; GetRecord then moves the cursor
 * and links a record buffer to the row it reached. A record buffer holds two row positions, the
 * calculated fields and a RecordInfo, so column values are read from the cursor. Edits go into the
 * record's own work row and reach the cursor at Post. Filters, finds and lookups let the cursor
 * call back into the data set, which switches its state for the time being.
 */
#include "dataaccess/OciDataSet.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciDataMessages.h"
#include "dataaccess/OciMessages.h"
#include "dataaccess/OciLobStream.h"
#include "dataaccess/OciLongStream.h"
#include "dataaccess/OciText.h"
#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/db/fieldtypes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Rows in any other state, such as unchanged ones, count as unmodified.
TUpdateStatus statusOf(TOCIRowState state)
{
    switch (state) {
    case rsNewInserted: return usInserted;
    case rsNewUpdated: return usModified;
    case rsNewDeleted: return usDeleted;
    default: return usUnmodified;
    }
}

// An fkInternalCalc field is not included: it is read by its field number like a column, and
// SetFieldData treats it separately.
bool isCalculated(const TField *field) { return field->FieldKind() == fkCalculated || field->FieldKind() == fkLookup; }

}  // namespace

TOCIDataSet::TOCIDataSet(TComponent *AOwner) : TOCICustomWrappedDataSet(AOwner)
{
    // Evaluated at each property read, so the connection's defaults apply from attach to detach
    // without being copied. While detached, the settings fall back to their own values.
    const auto connection = [this] { return FAttachCount > 0 ? FDatabase : nullptr; };
    FFetchParams.Inherited = [connection]() -> const TOCIFetchParams * {
        TOCIDatabase *db = connection();
        return db ? &db->DefaultFetchParams() : nullptr;
    };
    FDataFormat.Inherited = [connection]() -> const TOCIDataFormat * {
        TOCIDatabase *db = connection();
        return db ? &db->DefaultDataFormat() : nullptr;
    };
    FDataFormat.OnSwitchChanged = [this] { DataFormatChanged(); };
}

// A new type mapping needs a new describe.
void TOCIDataSet::DataFormatChanged()
{
    Disconnect();
    DataEvent(dePropertyChange, 0);
}

TOCIDataSet::~TOCIDataSet()
{
    Destroying();  // its members (the filters among them) go before the base data set does
    // Unhooks the free notification, so that the manager does not later notify a data set that is
    // gone.
    SetTransactionManager(nullptr);
}

// ---- properties -----------------------------------------------------------------------------

void TOCIDataSet::SetDatabaseName(const String &value)
{
    // While the component is being loaded the name is stored without checks or a change event.
    if (IsLoading()) {
        FDatabaseName = value;
        return;
    }
    if (value == FDatabaseName)
        return;
    CheckInactive();
    // An inactive data set can still be attached. FDatabase was found by the old name, so a change
    // now would leave the two pointing at different connections.
    if (FAttachCount > 0)
        RaiseDBError(SNOE101, this);
    FDatabaseName = value;
    DataEvent(dePropertyChange, 0);
}

void TOCIDataSet::SetTransactionManager(TOCITransactionManager *value)
{
    if (value == FTransactionManager)
        return;
    // An open cursor belongs to the old manager's transaction, so the data set is closed before
    // the switch. During destruction the link alone is undone.
    if (!IsDestroying())
        Disconnect();
    if (FTransactionManager)
        FTransactionManager->RemoveFreeNotification(this);
    FTransactionManager = value;
    if (value)
        value->FreeNotification(this);
}

void TOCIDataSet::Notification(TComponent *AComponent, TOperation Operation)
{
    TDataSet::Notification(AComponent, Operation);
    // The pointer is cleared directly: the setter would call RemoveFreeNotification on a component
    // that is being destroyed.
    if (Operation == opRemove && AComponent == FTransactionManager)
        FTransactionManager = nullptr;
    if (Operation == opRemove && AComponent == FUpdateObject)
        FUpdateObject = nullptr;
}

void TOCIDataSet::SetReadOnly(bool value)
{
    CheckInactive();
    FReadOnly = value;
}

void TOCIDataSet::SetCachedUpdates(bool value)
{
    if (value == FCachedUpdates)
        return;
    if (Active()) {
        // switching off drops every change not yet applied, the running edit first
        value ? CheckBrowseMode() : Cancel();
        FCursor->SetCachedUpdates(value);
    }
    // Kept for later openings as well, since InternalOpen passes it to the cursor.
    FCachedUpdates = value;
    if (Active() && !value)
        Resync({});
}

void TOCIDataSet::ApplyUpdates()
{
    // Settles a running edit first, so that its row takes part in the apply. InternalOpen routes
    // the cursor's OnApply to ApplyRow, and Resync afterwards shows the new row states.
    CheckBrowseMode();
    FCursor->ApplyUpdates(nullptr);
    Resync({});
}

void TOCIDataSet::CommitUpdates()
{
    CheckBrowseMode();
    FCursor->CommitUpdates(nullptr);
    Resync({});
}

void TOCIDataSet::CancelUpdates()
{
    // A running edit is cancelled rather than checked with CheckBrowseMode, which could post it
    // and add one more change to be dropped.
    if (State() == dsEdit || State() == dsInsert)
        Cancel();
    FCursor->CancelUpdates(nullptr);
    Resync({});
}

// ---- connection -----------------------------------------------------------------------------

void TOCIDataSet::AttachDatabase()
{
    // Attachments are counted, and the first one finds the connection. If the lookup or the attach
    // raises, the count is still 0 and FDatabase is unset, so a later call starts over.
    if (FAttachCount == 0) {
        TOCIDatabase *database = TOCIDatabase::FindDatabase(FDatabaseName);
        database->AttachDataSet(this);
        FDatabase = database;
    }
    ++FAttachCount;
}

void TOCIDataSet::DetachDatabase()
{
    if (FAttachCount == 0)
        return;
    // The last detach releases the connection, and a surplus call has been ignored above. The
    // count drops after DetachDataSet returns, so the connection's defaults remain readable until
    // then.
    if (FAttachCount == 1) {
        FDatabase->DetachDataSet(this);
        FDatabase = nullptr;
    }
    --FAttachCount;
}

void TOCIDataSet::AttachTransactionManager()
{
    if (!FTransactionManager)
        return;
    // Needs FDatabase, so AttachDatabase must have run before. Without a manager of its own the
    // data set leaves the connection's current one in place.
    FTransactionManager->CheckDatabaseName(FDatabaseName);
    FDatabase->SetTransactionManager(FTransactionManager);
}

void TOCIDataSet::Disconnect() { Close(); }

// The value -1 means "not known": RecordCount in cmExactOnOpen mode counts again when it finds it.
void TOCIDataSet::CountRecords() { FRecordCount = -1; }

const TOCIFieldDef &TOCIDataSet::column(int fieldNo)
{
    TOCIFieldDef *def = FOFieldDefs.FindByPosition(fieldNo);
    if (!def)
        DatabaseErrorFmt(DbText::FieldNotFound, "#" + IntToStr(fieldNo), this);
    return *def;
}

String TOCIDataSet::GetFieldColumnName(int fieldNo)
{
    // Negative field numbers belong to fields without a column of the statement, which are asked
    // directly. Positive ones are column positions and go to the column's description.
    return fieldNo < 0 ? FieldByNumber(fieldNo)->FieldName() : column(fieldNo).Name;
}

TOCIVarDataType TOCIDataSet::GetFieldODataType(int fieldNo)
{
    return fieldNo < 0 ? FieldTypeToOCIType(FieldByNumber(fieldNo)->DataType()) : column(fieldNo).DataType;
}

int TOCIDataSet::GetFieldODataSize(int fieldNo)
{
    return fieldNo < 0 ? FieldByNumber(fieldNo)->Size() : column(fieldNo).DataSize;
}

// ---- opening and closing --------------------------------------------------------------------

void TOCIDataSet::OpenCursor(bool infoQuery)
{
    // The connection comes first because both ways of opening need it. The cursor must exist
    // before the base class is called, as that leads on to InternalOpen, which uses it. An info
    // query just describes the columns.
    AttachDatabase();
    if (!Active()) {
        if (infoQuery)
            DescribeCursor();
        else
            OpenServerCursor();
    }
    TDataSet::OpenCursor(infoQuery);
}

void TOCIDataSet::CloseCursor()
{
    // The base class goes first, because InternalClose still has to unbind the fields; then the
    // attachment taken in OpenCursor is given back.
    TDataSet::CloseCursor();
    DetachDatabase();
    CloseServerCursor();
}

void TOCIDataSet::InternalInitFieldDefs()
{
    FieldDefs().Clear();
    FRowIdColumn = -1;
    FHasLobs = false;
    for (int i = 0; i < FOFieldDefs.Count(); ++i) {
        const TOCIFieldDef *column = FOFieldDefs.Items(i);
        String name = column->Name;
        // Field names must be unique, but a select list may repeat one. Three columns called ID
        // become ID, ID_1 and ID_2; FieldNo still leads to the right column.
        for (int n = 1; FieldDefs().IndexOf(name) >= 0; ++n)
            name = column->Name + "_" + IntToStr(n);
        int size = 0;
        switch (column->DataType) {
        case otBCD:
        case otNumber:
        case otString:
        case otChar:
        case otRaw:
        case otLong:
        case otLongRaw: size = column->DataSize; break;
        case otCLOB:
        case otBLOB:
        case otCFile:
        case otBFile:
            size = column->DataSize;
            FHasLobs = true;
            break;
        case otROWID:
            // A ROWID is shown in its text form of 18 characters. When there are several such
            // columns, the first one is remembered as the row's identity.
            size = 18;
            if (FRowIdColumn < 0)
                FRowIdColumn = column->Position;
            break;
        default: break;
        }
        TFieldDef &def = FieldDefs().Add(name, OCITypeToFieldType(column->DataType), size, !column->Nullable);
        def.FieldNo = column->Position;
        if (column->DataType == otBCD || column->DataType == otNumber)
            def.Precision = column->Precision;
    }
    FieldDefs().SetUpdated(true);
}

void TOCIDataSet::InternalOpen()
{
    // The order matters: field definitions are built from the column descriptions, default fields
    // are created from those definitions, and binding then connects the fields. The record layout
    // below needs the size of the calculated fields, so it comes after them.
    FCursor->SetCachedUpdates(FCachedUpdates);
    InternalInitFieldDefs();
    if (DefaultFields())
        CreateFields();
    BindFields(true);
    FRowIdField = String();
    for (int i = 0; i < FieldCount(); ++i) {
        TField *field = Fields(i);
        // Fills in the column name as origin for column fields that have none, so an origin set by
        // the program is kept.
        if ((field->FieldKind() == fkData || field->FieldKind() == fkInternalCalc) && field->Origin().IsEmpty() &&
            field->FieldNo() > 0)
            if (TOCIFieldDef *def = FOFieldDefs.FindByPosition(field->FieldNo()))
                field->SetOrigin(def->Name);
        // The ROWID field cannot be edited, and its name is kept so that InternalRefresh can find
        // the same row again.
        if (FRowIdColumn > 0 && field->FieldNo() == FRowIdColumn) {
            field->SetReadOnly(true);
            FRowIdField = field->FieldName();
        }
    }
    BookmarkSize = int(sizeof(TOCIRowPos));
    // after the calculated fields' bytes, whose size may be odd
    constexpr int infoAlign = int(alignof(RecordInfo));
    // Rounds the offset up to the next multiple of the alignment. With 21 bytes in front and an
    // alignment of 4 it is (21 + 3) / 4 * 4 = 24.
    FRecordInfoOffset = (int(2 * sizeof(TOCIRowPos)) + CalcFieldsSize() + infoAlign - 1) / infoAlign * infoAlign;
    updateFilterCallback();
    // Names the last row of the block before block 0, {-1, 9} with a rowset of 10, so that the
    // next move forward reaches the first row.
    const TOCIRowPos beforeFirst{-1, FCursor->RowsetSize() - 1};
    FCursor->SetPosition(&beforeFirst, false);
    FCursor->OnApply = [this](TOCICursor *sender, TOCIApplyAction &action) { ApplyRow(sender, action); };
    FCursor->OnApplyError = [this](TOCICursor *, std::exception &e, TOCIApplyAction &action) {
        DoUpdateError(e, action);
    };
    FCursor->NeedBidirectional();
    CompileExpressions();
    // With a filter the count scrolls, which waits until the data set is open: at the first read,
    // unless the server can count the rows the filter lets through.
    if (RecordCountMode == cmExactOnOpen && !filtering() && !(CountAside && StartCountAside({})))
        RecordCount();
    else if (RecordCountMode == cmExactOnOpen && CountAside && filtering())
        if (const TOCIServerCondition condition = FFilters.ServerCondition(); !condition.IsEmpty())
            StartCountAside(condition);
    ++FUsageCount;
}

void TOCIDataSet::InternalClose()
{
    // What follows held for this opening only; a new one counts, compiles and notes its fields
    // afresh.
    FRecordCount = -1;
    FNeedsCalcFields = false;
    FRefetchSequences.clear();
    freeExpressions();
    // Compiled filters point at this open's fields, which closing may free.
    for (int i = 0; i < FFilters.Count(); ++i)
        FFilters.Items(i)->Unprepare();
    BindFields(false);
    if (DefaultFields())
        DestroyFields();
}

// Rethrows the exception being handled, so it may be called only from within a catch block;
// elsewhere the program would terminate.
void TOCIDataSet::InternalHandleException() { throw; }

// ---- record buffers -------------------------------------------------------------------------

char *TOCIDataSet::calcArea(TRecordBuffer buffer) const { return buffer + 2 * sizeof(TOCIRowPos); }

TRecordBuffer TOCIDataSet::AllocRecordBuffer()
{
    // The block holds the own row's position, the shown row's position, the calculated fields and,
    // at FRecordInfoOffset, the RecordInfo. InternalOpen must have set that offset before.
    auto buffer = static_cast<TRecordBuffer>(std::calloc(1, size_t(FRecordInfoOffset) + sizeof(RecordInfo)));
    ownRow(buffer) = FCursor->AllocWorkRow();
    // Block -1 marks "no row": the read methods accept positions with a block of 0 or more.
    shownRow(buffer) = {-1, 0};
    return buffer;
}

void TOCIDataSet::FreeRecordBuffer(TRecordBuffer &buffer)
{
    // The work row belongs to the cursor and is handed back while that is active; the memory of
    // the buffer itself is freed in either case.
    if (FCursor && FCursor->GetActive())
        FCursor->FreeRow(ownRow(buffer));
    std::free(buffer);
    buffer = nullptr;
}

void TOCIDataSet::InternalInitRecord(TRecordBuffer buffer)
{
    FCursor->ClearRow(ownRow(buffer));
    // Clears everything behind the first position. That one must survive, since it leads to the
    // work row obtained in AllocRecordBuffer, whose content ClearRow has just emptied.
    std::memset(buffer + sizeof(TOCIRowPos), 0, size_t(FRecordInfoOffset) + sizeof(RecordInfo) - sizeof(TOCIRowPos));
    RecordInfo &i = info(buffer);
    i.RecNo = -1;
    i.UpdateStatus = usInserted;
    i.BookmarkFlag = bfInserted;
    i.HoldsOwnValues = 0;
}

void TOCIDataSet::ClearCalcFields(TRecordBuffer buffer) { std::memset(calcArea(buffer), 0, size_t(CalcFieldsSize())); }

TGetResult TOCIDataSet::GetRecord(TRecordBuffer buffer, TGetMode getMode, bool doCheck)
{
    const TOCIWaitCursor wait(FDatabase);
    try {
        if (getMode == gmNext) {
            FCursor->MoveBy(1);
            if (FCursor->Eof)
                return grEOF;
        } else if (getMode == gmPrior) {
            FCursor->MoveBy(-1);
            if (FCursor->Bof)
                return grBOF;
        } else if (FCursor->Eof || FCursor->Bof || FCursor->GetRowState() == rsEmpty) {
            return FCursor->Bof ? grBOF : FCursor->Eof ? grEOF : grError;
        }
        TOCIRowState state;
        int recNo = 0;
        FCursor->LinkWorkRow(ownRow(buffer), shownRow(buffer), state, recNo);
        // RecordInfo is filled before the calculated fields are computed, because RecNo reads it
        // from there while their event runs.
        RecordInfo &i = info(buffer);
        i.RecNo = recNo;
        i.UpdateStatus = std::uint8_t(statusOf(state));
        i.BookmarkFlag = bfCurrent;
        i.HoldsOwnValues = 0;
        GetCalcFields(buffer);
        return grOK;
    } catch (...) {
        // With doCheck off, a failing read becomes grError instead of an exception.
        if (doCheck)
            throw;
        return grError;
    }
}

void TOCIDataSet::GetBookmarkData(TRecordBuffer buffer, void *data) const
{
    // A bookmark is the plain bytes of the shown row's position, which is why BookmarkSize is the
    // size of TOCIRowPos. It has meaning only for the cursor that gave it.
    std::memcpy(data, &shownRow(buffer), sizeof(TOCIRowPos));
}

void TOCIDataSet::SetBookmarkData(TRecordBuffer buffer, const void *data)
{
    std::memcpy(&shownRow(buffer), data, sizeof(TOCIRowPos));
}

TBookmarkFlag TOCIDataSet::GetBookmarkFlag(TRecordBuffer buffer) const
{
    return TBookmarkFlag(info(buffer).BookmarkFlag);
}

void TOCIDataSet::SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag value)
{
    info(buffer).BookmarkFlag = std::uint8_t(value);
}

void TOCIDataSet::InternalGotoBookmark(const void *bookmark)
{
    TOCIRowPos pos;
    std::memcpy(&pos, bookmark, sizeof pos);
    FCursor->GotoBookmark(pos);
}

void TOCIDataSet::InternalSetToRecord(TRecordBuffer buffer) { InternalGotoBookmark(&shownRow(buffer)); }

void TOCIDataSet::InternalFirst()
{
    const TOCIWaitCursor wait(FDatabase);
    // The base class expects the cursor in front of the first record, from where GetRecord with
    // gmNext steps onto it. The find methods pass true because they need the row itself.
    FCursor->First(false);
}

void TOCIDataSet::InternalLast()
{
    const TOCIWaitCursor wait(FDatabase);
    FCursor->Last(false);
}

// ---- field values ---------------------------------------------------------------------------

TOCIRowPos TOCIDataSet::lockRow() const { return IsApplyingUpdates() ? FCursor->Position() : shownRow(ActiveBuffer()); }

TRecordBuffer TOCIDataSet::stateBuffer() const
{
    // Selects the record buffer that matches the data set's state. Null means there is none to
    // read, as in an empty data set being browsed or while old and new values are asked for.
    switch (State()) {
    case dsBrowse: return IsEmpty() ? nullptr : ActiveBuffer();
    case dsEdit:
    case dsInsert: return ActiveBuffer();
    case dsCalcFields: return CalcBuffer();
    case dsFilter: return TempBuffer();
    default: return nullptr;
    }
}

bool TOCIDataSet::otherStateRow(TOCIRowPos &row)
{
    // A filter reads the row under test straight from the cursor, so testing a row needs no record
    // buffer. A false result means there is no row, and field reads then report null.
    switch (State()) {
    case dsFilter: row = FFilterRow; return true;
    case dsNewValue:
    case dsOldValue: return valuesRow(State() == dsNewValue, row);
    default: {
        TRecordBuffer buffer = stateBuffer();
        if (!buffer)
            return false;
        row = bufferRow(buffer);
        return row.Block >= 0;
    }
    }
}

bool TOCIDataSet::valuesRow(bool newValues, TOCIRowPos &row)
{
    TRecordBuffer buffer = IsEmpty() ? nullptr : ActiveBuffer();
    if (!buffer)
        return false;
    // While updates are being applied, the cursor walks through the changed rows, so its position
    // counts and not the record in view.
    const TOCIRowPos current = IsApplyingUpdates() ? FCursor->Position() : shownRow(buffer);
    row = newValues ? FCursor->NewValuesRow(&current) : FCursor->OldValuesRow(&current);
    return row.Block >= 0;
}

bool TOCIDataSet::GetFieldData(TField *field, void *buffer)
{
    // The result tells whether the field has a value. The buffer may be null for string, byte and
    // blob fields, in which case columnData only answers that question.
    if (isCalculated(field))
        return calcFieldData(field, buffer);
    TOCIRowPos row;
    if (field->FieldNo() < 1 || !FCursor || !stateRow(row))
        return false;
    // numbers and dates, most of what is read, straight from the row buffer
    const TFieldType type = field->DataType();
    if (type != ftString && type != ftVarBytes && !field->IsBlob())
        return FCursor->ReadValue(row, field->FieldNo(), buffer);
    return columnData(field, row, buffer);
}

bool TOCIDataSet::calcFieldData(TField *field, void *buffer)
{
    // In the remaining states, old and new values among them, a calculated field reads as null.
    const TDataSetState s = State();
    if (s != dsBrowse && s != dsEdit && s != dsInsert && s != dsCalcFields && s != dsFilter)
        return false;
    TRecordBuffer record = stateBuffer();
    return record && ReadCalcField(calcArea(record), field, buffer);
}

bool TOCIDataSet::columnData(TField *field, const TOCIRowPos &row, void *buffer)
{
    const int index = field->FieldNo();
    void *data = nullptr;
    int length = 0;
    switch (field->DataType()) {
    case ftString: {
        std::string_view utf8;
        if (!FCursor->ReadText(row, index, utf8))
            return false;
        if (buffer) {
            // the client library's UTF-8 in the field's code page
            char *out = static_cast<char *>(buffer);
            // Converted text is limited to the field's size, and the terminator follows it, so the
            // buffer needs room for Size() + 1 bytes.
            out[Utf8ToCp1250(utf8, out, size_t(field->Size()))] = '\0';
        }
        return true;
    }
    case ftVarBytes:
        if (!FCursor->GetFieldData(&row, index, length, data))
            return false;
        if (buffer) {
            // The layout is a two-byte length followed by the data, cut to the field's size: 12
            // bytes in a field of 10 are stored as the length 10 and the first 10 bytes.
            const std::uint16_t n = std::uint16_t(std::min(length, field->Size()));
            std::memcpy(buffer, &n, 2);
            std::memcpy(static_cast<char *>(buffer) + 2, data, n);
        }
        return true;
    default:  // a blob field: not null when it holds something
        if (!FCursor->GetFieldData(&row, index, length, data) || length <= 0)
            return false;
        // For a CLOB or BLOB the row holds a locator and not the content, so the LOB itself has to
        // be asked for its length.
        switch (GetFieldODataType(index)) {
        case otCLOB:
        case otBLOB: return lobLength(data) > 0;
        default: return true;
        }
    }
}

// The length of the LOB whose locator `data` holds. A row whose LOB is NULL has a locator too,
// which stands for the row so that a write can fill it, and which reads as empty: such a field,
// like one whose LOB is empty, holds nothing.
Int64 TOCIDataSet::lobLength(const void *data)
{
    void *locator = nullptr;
    std::memcpy(&locator, data, sizeof locator);
    return TOCIIntLocator(Database()->Service(), locator).LobLength();
}

bool TOCIDataSet::GetFieldText(TField *field, String &text)
{
    // Plain string columns take a shortcut without an intermediate buffer; other fields use the
    // base class. The text still passes through the code page with the field's size as limit, as
    // it does in GetFieldData.
    if (field->DataType() != ftString || isCalculated(field))
        return TDataSet::GetFieldText(field, text);
    TOCIRowPos row;
    std::string_view utf8;
    if (field->FieldNo() < 1 || !FCursor || !stateRow(row) || !FCursor->ReadText(row, field->FieldNo(), utf8))
        return false;
    text = Utf8ThroughCp1250(utf8, size_t(field->Size()));
    return true;
}

void TOCIDataSet::SetFieldData(TField *field, const void *buffer)
{
    const TDataSetState s = State();
    const bool calculated = isCalculated(field);
    // Calculated fields may be written in one more state, dsCalcFields, when their event fills
    // them.
    const bool writable = s == dsEdit || s == dsInsert || s == dsSetKey || s == dsFilter || s == dsNewValue ||
                          (calculated && s == dsCalcFields);
    if (!writable)
        DatabaseError(DbText::NotEditing, this);
    // The read-only mark binds edits by the user or program; setting keys, filter values or new
    // values is exempt.
    if (!calculated && field->ReadOnly() && s != dsSetKey && s != dsFilter && s != dsNewValue)
        DatabaseErrorFmt(DbText::FieldReadOnly, field->DisplayName(), this);
    if (s == dsEdit || s == dsInsert)
        validateField(field, buffer);
    if (calculated) {
        WriteCalcField(calcArea(stateBuffer()), field, buffer);
    } else if (field->FieldKind() != fkInternalCalc) {
        TOCIRowPos row;
        if (!stateRow(row))
            DatabaseError(DbText::NotEditing, this);
        // A null buffer stores null. An fkInternalCalc field reaches neither branch, so nothing is
        // stored for it.
        if (!buffer) {
            FCursor->SetFieldValue(&row, field->FieldNo(), nullptr, 0);
        } else if (field->DataType() == ftString) {
            // The reverse of columnData: the field's buffer holds code page text, which is
            // converted for the client library before it is stored with its length.
            const std::string text = ToOCIText(FromCp1250(static_cast<const char *>(buffer)));
            FCursor->SetFieldValue(&row, field->FieldNo(), text.c_str(), int(text.size()));
        } else if (field->DataType() == ftVarBytes) {
            std::uint16_t n = 0;
            std::memcpy(&n, buffer, 2);
            FCursor->SetFieldValue(&row, field->FieldNo(), static_cast<const char *>(buffer) + 2, n);
        } else {
            FCursor->SetFieldValue(&row, field->FieldNo(), buffer, -1);
        }
    }
    // The left-out states work on a row in passing, so no control has to be told of the change.
    if (s != dsCalcFields && s != dsFilter && s != dsNewValue)
        DataEvent(deFieldChange, reinterpret_cast<intptr_t>(field));
}

std::unique_ptr<TStream> TOCIDataSet::CreateBlobStream(TField *field, TBlobStreamMode mode)
{
    // The stream class follows from the column's type in the statement, not from the field's
    // class. A field without a column gets otUnknown and so raises the error.
    const TOCIVarDataType type = field->FieldNo() > 0 ? GetFieldODataType(field->FieldNo()) : otUnknown;
    switch (type) {
    case otString:
    case otChar:
    case otRaw:
    case otLong:
    case otLongRaw:
    case otROWID: return std::make_unique<TOCILongStream>(field, mode);
    case otCLOB:
    case otBLOB: return std::make_unique<TOCIILOBStream>(field, mode);
    case otCFile:
    case otBFile: return std::make_unique<TOCIFILEStream>(field, mode);
    default: RaiseDBErrorFmt(SNOE120, {field->DisplayName()});
    }
}

void TOCIDataSet::NoteFieldUse(TField *field)
{
    // Remembers that a calculated field is in use, so that filterNeedsCalcFields has them computed
    // for each row tested. InternalClose resets the mark.
    if (isCalculated(field))
        FNeedsCalcFields = true;
}

void TOCIDataSet::LOBFieldChanged(TField *field, bool isEmpty)
{
    TOCIRowPos row;
    if (stateRow(row))
        FCursor->SetFieldNull(&row, field->FieldNo(), isEmpty);
    // The null mark and the modified flag are set before the event goes out, so that whoever
    // reacts to it reads the new state.
    if (auto *blob = dynamic_cast<TBlobField *>(field))
        blob->SetModified(true);
    DataEvent(deFieldChange, reinterpret_cast<intptr_t>(field));
}

void TOCIDataSet::ResetLOBLocators()
{
    CheckActive();
    TOCIRowPos row;
    if (!valuesRow(false, row))
        return;
    FCursor->ResetLobs(&row, &TOCILOBStream::KeepLocator);  // a stream alive keeps the locator it reads
    // A record being edited holds its row's locators since Edit, and a refresh fills them there.
    TRecordBuffer buffer = State() == dsEdit ? ActiveBuffer() : nullptr;
    if (buffer && info(buffer).HoldsOwnValues)
        FCursor->ShareLobs(shownRow(buffer), ownRow(buffer));
}

// ---- writing --------------------------------------------------------------------------------

void TOCIDataSet::InternalEdit()
{
    const TOCIWaitCursor wait(FDatabase);
    TRecordBuffer buffer = ActiveBuffer();
    // Editing works on a copy in the record's own row. The row buffer keeps the old values until
    // InternalPost writes the copy back.
    FCursor->CopyRow(shownRow(buffer), ownRow(buffer), true);
    info(buffer).HoldsOwnValues = 1;
    ExecuteUpdate(skLock, {uoOnEdit});
}

// InternalInitRecord has already emptied the record's own row; from here on that row holds the
// values until InsertRow takes them.
void TOCIDataSet::InternalInsert() { info(ActiveBuffer()).HoldsOwnValues = 1; }

// An insert has taken no lock, so the unlock applies to dsEdit alone. It goes out without uoSave,
// which is what sets a cancel apart from a post.
void TOCIDataSet::InternalCancel()
{
    const TOCIWaitCursor wait(FDatabase);
    // The row buffer was never touched: dropping the record's own values restores the row.
    if (State() == dsEdit)
        ExecuteUpdate(skUnlock, {uoOnEdit});
    info(ActiveBuffer()).HoldsOwnValues = 0;
}

void TOCIDataSet::InternalPost()
{
    const TOCIWaitCursor wait(FDatabase);
    TDataSet::InternalPost();
    TRecordBuffer buffer = ActiveBuffer();
    if (State() == dsEdit) {
        // The changed values must be in the row buffer before the update is executed, so ModifyRow
        // comes first. The record stops holding its own values after both steps have succeeded.
        const TOCIRowPos shown = shownRow(buffer);
        FCursor->ModifyRow(&shown, ownRow(buffer));
        ExecuteUpdate(skUnlock, {uoOnEdit, uoSave});
    } else {
        FCursor->InsertRow(ownRow(buffer));
    }
    info(buffer).HoldsOwnValues = 0;
}

void TOCIDataSet::InternalAddRecord(const void *buffer, bool)
{
    const TOCIWaitCursor wait(FDatabase);
    // Whether to append or insert is not looked at; the cursor decides where the row goes.
    FCursor->InsertRow(ownRow(static_cast<TRecordBuffer>(const_cast<void *>(buffer))));
}

void TOCIDataSet::InternalDelete()
{
    const TOCIWaitCursor wait(FDatabase);
    try {
        ExecuteUpdate(skLock, {uoOnEdit});
        const TOCIRowPos shown = shownRow(ActiveBuffer());
        FCursor->DeleteRow(&shown);
        // The row is marked deleted before this step, which runs with uoNoRefresh because there is
        // no row left to read back.
        ExecuteUpdate(skUnlock, {uoOnEdit, uoSave, uoNoRefresh});
    } catch (const EOCINativeError &e) {
        // a row that is gone already is what a delete wants
        if (e.ErrorCount() == 0 || e.Errors(0).ErrorCode != 100)
            throw;
    }
}

// ---- navigation -----------------------------------------------------------------------------

int TOCIDataSet::RecNo()
{
    // In filter state the row under test is in no record buffer, so the cursor gives its number.
    // Calculated fields have a buffer of their own, which may differ from the active one.
    if (State() == dsFilter)
        return FCursor->GetRecNo();
    if (State() == dsCalcFields)
        return info(CalcBuffer()).RecNo;
    CheckActive();
    if (IsEmpty())
        return 0;
    return info(ActiveBuffer()).RecNo;
}

void TOCIDataSet::SetRecNo(int value)
{
    CheckBrowseMode();
    if (value == RecNo())
        return;
    DoBeforeScroll();
    try {
        FCursor->SetRecNo(value);
        // AfterScroll follows a successful move, while BeforeScroll has fired in any case.
        Resync({rmCenter});
        DoAfterScroll();
    } catch (...) {
        // a number that cannot exist leaves the data set where the row buffer stands
    }
}

// Counts by walking through every row the filters let pass, which fetches the whole result.
// Controls are disabled meanwhile, and enabled again on failure too.
int TOCIDataSet::countByScrolling()
{
    const TBookmark bookmark = GetBookmark();
    // At either end the way back is the end itself: a bookmark's row would not be at its end
    // any more, and a navigator would offer to move past it.
    const bool atFirst = Bof(), atLast = Eof();
    DisableControls();
    int count = 0;
    try {
        First();
        while (!Eof()) {
            ++count;
            Next();
        }
        if (atFirst)
            First();
        else if (!atLast && !bookmark.empty())
            GotoBookmark(bookmark);
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
    return count;
}

int TOCIDataSet::RecordCount()
{
    fire(BeforeRecordCount, this);
    const bool filtering = this->filtering();
    // Without a filter the count is left to CountRecords. With one, an empty condition means the
    // server cannot judge the filter; then, or when no count made aside is available, the rows are
    // counted by scrolling.
    const auto count = [&] {
        if (!filtering)
            CountRecords();
        else if (const TOCIServerCondition condition = FFilters.ServerCondition();
                 condition.IsEmpty() || !TakeCountAside(condition))
            FRecordCount = countByScrolling();
    };
    int result = 0;
    // The modes trade cost for accuracy: cmFetched reports the rows fetched so far, cmExactOnOpen
    // counts once and keeps the result until it is reset to -1, and cmExactAllways counts at every
    // call.
    switch (RecordCountMode) {
    case cmFetched:
        CheckActive();
        result = FCursor->GetRecordCount();
        break;
    case cmExactOnOpen:
        if (FRecordCount < 0)
            count();
        result = FRecordCount;
        break;
    case cmExactAllways:
        count();
        result = FRecordCount;
        break;
    }
    fire(AfterRecordCount, this);
    return result;
}

// Record numbers are cheap only with the count known: a grid asks for it for its scroll bar.
bool TOCIDataSet::IsSequenced()
{
    return !filtering() && Active() && FCursor->VisibleStates == DefaultVisibleStates && !CountPending();
}

void TOCIDataSet::Resync(TResyncMode mode)
{
    // A move by zero lets the cursor settle on its present row before the base class refills the
    // record buffers from there.
    if (FCursor && FCursor->GetActive())
        FCursor->MoveBy(0);
    TDataSet::Resync(mode);
}

bool TOCIDataSet::BookmarkValid(const TBookmark &bookmark)
{
    // The size is checked before the bytes are copied, so a bookmark of another kind is rejected
    // and not misread.
    if (!Active() || bookmark.size() != sizeof(TOCIRowPos))
        return false;
    TOCIRowPos pos;
    std::memcpy(&pos, bookmark.data(), sizeof pos);
    return FCursor->BookmarkValid(pos);
}

int TOCIDataSet::CompareBookmarks(const TBookmark &a, const TBookmark &b)
{
    // An empty bookmark sorts before any other, and two empty ones are equal.
    if (a.empty() || b.empty())
        return a.empty() == b.empty() ? 0 : a.empty() ? -1 : 1;
    TOCIRowPos pa, pb;
    std::memcpy(&pa, a.data(), sizeof pa);
    std::memcpy(&pb, b.data(), sizeof pb);
    return FCursor->CompareBookmarks(pa, pb);
}

void TOCIDataSet::positionCursor(TRecordBuffer buffer)
{
    // Buffers with another flag, such as those of a new record, have no row of the cursor to go
    // to.
    if (buffer && GetBookmarkFlag(buffer) == bfCurrent)
        InternalSetToRecord(buffer);
}

bool TOCIDataSet::GetCurrentRecord(TRecordBuffer buffer)
{
    if (IsEmpty() || GetBookmarkFlag(ActiveBuffer()) != bfCurrent)
        return false;
    try {
        // The cursor may stand elsewhere after a lookup, so it is brought back to the active
        // record first. A failure here is reported as "no record".
        UpdateCursorPos();
        return GetRecord(buffer, gmCurrent, true) == grOK;
    } catch (...) {
        return false;
    }
}

// ---- filters, find, locate and lookup ---------------------------------------------------------

// Links the spare record buffer to the row buffer's current row and computes the calculated
// fields there: a filter or a lookup reads them from that buffer.
void TOCIDataSet::calcTempRecord()
{
    TOCIRowState state;
    int recNo = 0;
    FCursor->LinkWorkRow(ownRow(TempBuffer()), shownRow(TempBuffer()), state, recNo);
    info(TempBuffer()).HoldsOwnValues = 0;
    info(TempBuffer()).UpdateStatus = usUnmodified;
    GetCalcFields(TempBuffer());
}

bool TOCIDataSet::filterNeedsCalcFields() const
{
    // Computing calculated fields for every row tested is costly, so it is done only when a field
    // in use or an active filter event calls for it.
    if (!HasCalcFields())
        return false;
    if (FNeedsCalcFields)
        return true;
    // the program's own filter event may read any field; an expression only what it named
    for (int i = 0; i < FFilters.Count(); ++i)
        if (FFilters.Items(i)->Active() && FFilters.Items(i)->OnFilterRecord())
            return true;
    return false;
}

bool TOCIDataSet::filterAccepts()
{
    // The cursor calls this for a row it is about to show. The position is noted and the state
    // switched to dsFilter, so that field reads inside the filter go to this row; the previous
    // state returns on both ways out.
    FFilterRow = FCursor->Position();
    const TDataSetState saved = SetTempState(dsFilter);
    bool accept = true;
    try {
        if (filterNeedsCalcFields())
            calcTempRecord();
        accept = FFilters.AcceptRecord();
    } catch (...) {
        RestoreState(saved);
        throw;
    }
    RestoreState(saved);
    return accept;
}

void TOCIDataSet::updateFilterCallback()
{
    // A closed data set has no fields to compile against: opening it prepares its filters.
    if (!IsCursorOpen())
        return;
    // a locate's filter is passing; any other change makes a count under way count other rows
    if (!FInFind)
        DropCountAside();
    // An inactive filter keeps what it compiled (the lookup filter its key condition) until it
    // changes or the data set closes.
    for (int i = 0; i < FFilters.Count(); ++i)
        if (FFilters.Items(i)->Active())
            FFilters.Items(i)->Prepare();
    // Without an active filter the callback is removed, so the cursor passes over rows without
    // calling back.
    if (filtering())
        FCursor->OnFilter = [this](TOCICursor *, bool &accept) { accept = filterAccepts(); };
    else
        FCursor->OnFilter = nullptr;
}

void TOCIDataSet::SetFiltered(bool value)
{
    if (value == Filtered())
        return;
    if (Active())
        CheckBrowseMode();
    TDataSet::SetFiltered(value);
    // The base property and the default filter both hold the switch, and both must be set before
    // the callback is renewed.
    FFilters.DefaultFilter()->SetActive(value);
    updateFilterCallback();
    // A changed filter may hide the current row, so the data set starts at the top. During a find
    // this is skipped, as it would spoil the search position.
    if (Active() && !FInFind)
        First();
}

void TOCIDataSet::SetFilter(const String &value)
{
    TDataSet::SetFilter(value);
    // The text is held twice, in the base property and in the default filter that judges the rows,
    // so both are set together.
    FFilters.DefaultFilter()->SetText(value);
}

void TOCIDataSet::SetFilterOptions(TFilterOptions value)
{
    TDataSet::SetFilterOptions(value);
    FFilters.DefaultFilter()->SetOptions(value);
}

void TOCIDataSet::FiltersChanged()
{
    // A closed data set has nothing to update, because InternalOpen prepares the filters itself.
    if (!IsCursorOpen() || IsDestroying())
        return;
    CheckBrowseMode();
    updateFilterCallback();
    if (!FInFind)
        First();
}

void TOCIDataSet::SetOnFilterRecord(const TFilterRecordEvent &value)
{
    if (Active())
        CheckBrowseMode();
    TDataSet::SetOnFilterRecord(value);
    FFilters.DefaultFilter()->SetOnFilterRecord(value);
    updateFilterCallback();
    if (Active() && Filtered() && !FInFind)
        First();
}

template <typename Body>
void TOCIDataSet::insideFind(Body body)
{
    // While the mark is set, filter changes neither jump to the first record nor drop a count
    // under way. It ends at false rather than at its earlier value, so calls must not be nested.
    FInFind = true;
    try {
        body();
    } catch (...) {
        FInFind = false;
        throw;
    }
    FInFind = false;
}

bool TOCIDataSet::FindRecord(bool restart, bool goForward)
{
    CheckBrowseMode();
    const TOCIWaitCursor wait(FDatabase);
    DoBeforeScroll();
    SetFound(false);
    // The cursor may have drifted from the active record, and a search without restart begins at
    // that record.
    UpdateCursorPos();
    insideFind([&] {
        // the default filter, switched on for the moment, judges the rows with the active ones
        const bool wasFiltered = Filtered();
        SetFiltered(true);
        try {
            if (restart)
                goForward ? FCursor->First(true) : FCursor->Last(true);
            else
                FCursor->MoveBy(goForward ? 1 : -1);
        } catch (...) {
            // The default filter returns to its earlier setting on failure as well, or the data
            // set would stay filtered after a failed search.
            SetFiltered(wasFiltered);
            throw;
        }
        SetFiltered(wasFiltered);
    });
    if (FCursor->Eof || FCursor->Bof) {
        // Nothing was found, so the records in view stay. The base class is told that the cursor
        // has moved away from them and must be repositioned before its next use.
        CursorPosChanged();
        return false;
    }
    // Exact mode insists on the row just found, and the centre option places it in the middle of
    // the records in view.
    Resync({rmExact, rmCenter});
    SetFound(true);
    DoAfterScroll();
    return true;
}

bool TOCIDataSet::LocateRow(const String &keyFields, const Variant &keyValues, TLocateOptions options)
{
    CheckBrowseMode();
    const TOCIWaitCursor wait(FDatabase);
    // Searches from the first row by switching on a lookup filter beside the active ones, so a row
    // hidden by another filter is not found. Only the cursor moves; callers must follow with
    // CursorPosChanged or Resync, whether or not a row was found.
    UpdateCursorPos();
    bool found = false;
    insideFind([&] {
        TOCIFilter *lookup = FFilters.LookupFilter();
        // The key condition is set before the filter is switched on, so that activation prepares
        // it with the new values.
        lookup->SetLookup(keyFields, keyValues, options);
        lookup->SetActive(true);
        try {
            FCursor->First(true);
            found = !FCursor->Eof;
        } catch (...) {
            lookup->SetActive(false);
            throw;
        }
        lookup->SetActive(false);
    });
    return found;
}

bool TOCIDataSet::Locate(const String &keyFields, const Variant &keyValues, TLocateOptions options)
{
    // BeforeScroll fires even when the search then fails; AfterScroll follows only a successful
    // one.
    DoBeforeScroll();
    const bool found = LocateRow(keyFields, keyValues, options);
    SetFound(found);
    CursorPosChanged();
    if (found) {
        Resync({rmExact, rmCenter});
        DoAfterScroll();
    }
    return found;
}

Variant TOCIDataSet::Lookup(const String &keyFields, const Variant &keyValues, const String &resultFields)
{
    // A closed data set answers Null, as does a key that is not found. No scroll events are fired,
    // since the active record does not change.
    if (!Active())
        return Null;
    const bool found = LocateRow(keyFields, keyValues, {});
    // the records in view stay; the row buffer is brought back to them at the next move
    CursorPosChanged();
    if (!found)
        return Null;
    // The calculated fields must be ready in the spare buffer before the state changes, because
    // result fields may include them.
    calcTempRecord();
    // the filter state reads the found row and the calculated fields of the spare buffer
    FFilterRow = FCursor->Position();
    const TDataSetState saved = SetTempState(dsFilter);
    try {
        Variant result = FieldValues(resultFields);
        RestoreState(saved);
        return result;
    } catch (...) {
        RestoreState(saved);
        throw;
    }
}

// ---- refresh --------------------------------------------------------------------------------

void TOCIDataSet::InternalRefresh()
{
    const TOCIWaitCursor wait(FDatabase);
    Variant rowId;
    // The ROWID is read while the old rows are still there. Without such a column, or in an empty
    // data set, it stays unset and the refresh ends before the first record.
    if (!FRowIdField.IsEmpty() && !IsEmpty())
        rowId = FieldByName(FRowIdField)->AsVariant();
    DisableControls();
    try {
        // The inactive state keeps the base class from reading records while the buffers and the
        // cursor are exchanged.
        SetState(dsInactive);
        const int buffers = BufferCount();
        // Frees the record buffers while the old cursor is active, so that their work rows go back
        // to it. The same number is allocated again once the new cursor can supply rows.
        SetBufListSize(0);
        CloseServerCursor();
        OpenServerCursor();
        FCursor->NeedBidirectional();
        SetBufListSize(buffers);
        SetState(dsBrowse);
        // Returns to the row with the same ROWID. If it no longer exists or is filtered out, the
        // cursor is placed before the first row as after opening.
        if (rowId.IsEmpty() || rowId.IsNull() || !LocateRow(FRowIdField, rowId, {})) {
            const TOCIRowPos beforeFirst{-1, FCursor->RowsetSize() - 1};
            FCursor->SetPosition(&beforeFirst, false);
        }
        CursorPosChanged();
    } catch (...) {
        // If reopening fails, there is no cursor to go on with, so the data set is closed
        // completely before the error is passed on.
        SetState(dsInactive);
        CloseCursor();
        EnableControls();
        throw;
    }
    EnableControls();
}
