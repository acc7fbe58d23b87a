/*
 * Walks a range of records whose movement and data derived pipelines supply, and tells the
 * listening clients when a setting changes. The traversal calls move the data, keep count_ in
 * step, work out the state flags in UpdateState and then fire their event. ReadPageRecord and
 * WritePageRecord carry flags, count and a bookmark to and from the page cache, and CacheEvent
 * gives cached bookmarks back when pages are dropped. TRepCustomDataPipeline adds an owned,
 * ordered list of fields that are looked up by name. A field joins, leaves and moves in that list
 * through its pipeline, but while being read it only notes its position, which ArrangeFields
 * applies after loading.
 */
#include "reportengine/repDB.h"

#include "platform/core/errors.h"
#include "platform/core/lists.h"
#include "platform/core/rtti.h"
#include "platform/core/variant.h"

#include <algorithm>
#include <cstring>

namespace {

// Four flag bytes, then four bytes of bookmark at offset 4 and four of count at offset 8.
constexpr int PageRecordSize = 12;

// The step that walks a range from its beginning towards its end.
int rangeDirection(TRepRangeBeginType begin, TRepRangeEndType end)
{
    switch (begin) {
    case rbFirstRecord: return 1;
    // Last to last steps forward: the range holds one record, and stepping past it reaches the end
    // of the data, which IsRangeEOF waits for. To any other end the walk goes backwards.
    case rbLastRecord: return end == reLastRecord ? 1 : -1;
    case rbCurrentRecord: return end == reFirstRecord ? -1 : 1;
    }
    return 1;
}

// Runs once during static initialization, so that fields can be made and read by class name.
// Position is set through SetPosition, which treats reading differently from a change at run time.
const bool repDBRegistered = [] {
    PublishProperties<TRepField>()
        .integer(
            "Alignment", [](TRepField *f) { return int(f->Alignment); },
            [](TRepField *f, int v) { f->Alignment = TAlignment(v); })
        .string("FieldName", &TRepField::FieldName, &TRepField::SetFieldName)
        .integer("FieldLength", &TRepField::FieldLength, &TRepField::FieldLength)
        .integer(
            "DataType", [](TRepField *f) { return int(f->DataType()); },
            [](TRepField *f, int v) { f->SetDataType(TRepDataType(v)); })
        .integer("DisplayWidth", &TRepField::DisplayWidth, &TRepField::DisplayWidth)
        .integer("Position", &TRepField::Position, &TRepField::SetPosition);
    RegisterClass<TRepField>();
    return true;
}();

}  // namespace

// Moves a client from one pipeline to another and keeps its reference in step with the client
// lists. Either side may be null: a null Pipeline just leaves the old one.
void SetClientPipeline(TObject *Client, TRepDataPipeline *&Reference, TRepDataPipeline *Pipeline)
{
    if (Reference)
        Reference->RemoveClient(Client);
    Reference = Pipeline;
    if (Reference)
        Reference->AddClient(Client);
}

// --- TRepDataPipeline --------------------------------------------------------------------------

TRepDataPipeline::TRepDataPipeline(TComponent *AOwner) : TRepCacheable(AOwner) { SetRecordSize(PageRecordSize); }

TRepDataPipeline::~TRepDataPipeline()
{
    // Must come before the notice: from here on UpdateState returns 0 without asking IsBOF and
    // IsEOF, whose overrides are already gone when this destructor runs.
    Destroying();
    NotifyClients(pnDestroying);
    clients_.clear();
}

// Works the step out anew from both ends of the range, replacing one given through SetMoveBy.
// While reading it leaves the step alone, so the order in which the properties arrive does not
// matter.
void TRepDataPipeline::followRange()
{
    if (IsReading())
        return;
    moveBy_ = rangeDirection(rangeBegin_, rangeEnd_);
    Changed();
}

// The step holds until the beginning or end of the range is next set, as followRange then replaces
// it.
void TRepDataPipeline::SetMoveBy(int Value)
{
    moveBy_ = Value;
    Changed();
}

void TRepDataPipeline::SetRangeEnd(TRepRangeEndType Value)
{
    rangeEnd_ = Value;
    followRange();
}

void TRepDataPipeline::SetRangeEndCount(int Value)
{
    rangeEndCount_ = Value;
    Changed();
}

void TRepDataPipeline::SetRangeBegin(TRepRangeBeginType Value)
{
    rangeBegin_ = Value;
    followRange();
}

void TRepDataPipeline::SetSkipWhenNoRecords(bool Value)
{
    skipWhenNoRecords_ = Value;
    Changed();
}

void TRepDataPipeline::Open()
{
    InternalOpen();
    UpdateState();
    FreeSavedPosition();
    count_ = 0;
    fire(OnOpen, this);
}

void TRepDataPipeline::Close()
{
    // The bookmark goes back while the data is still open, since it belongs to that opening.
    FreeSavedPosition();
    InternalClose();
    state_ = 0;
    Changed();
    fire(OnClose, this);
}

// Starts the count at 0 and goes to the record the range begins on. A range from the current
// record returns to the saved position, or stays where it is when none was saved.
void TRepDataPipeline::First()
{
    count_ = 0;
    switch (rangeBegin_) {
    case rbFirstRecord: InternalFirst(); break;
    case rbLastRecord: InternalLast(); break;
    case rbCurrentRecord:
        if (savedPosition_)
            GotoBookmark(savedPosition_);
        break;
    }
    UpdateState();
    // Added to what UpdateState found, not put in its place: an empty range carries tsNoRecords
    // and tsBeginOfRange together.
    state_ |= tsBeginOfRange;
    fire(OnFirst, this);
}

// Leaves count_ as it was unless the range ends by count. In that case First and Next do the
// walking, so OnFirst and OnNext fire before OnLast.
void TRepDataPipeline::Last()
{
    switch (rangeEnd_) {
    case reFirstRecord: InternalFirst(); break;
    case reLastRecord: InternalLast(); break;
    case reCurrentRecord:
        if (savedPosition_)
            GotoBookmark(savedPosition_);
        break;
    case reCount:
        // Ends on the first record after the range, where a forward traversal stops too; Next
        // counts even where the data cannot move, so this ends on short data as well.
        First();
        // With a count of 3, First sets 0 and three calls of Next reach 3, one step past the third
        // record. A count of 0 or less stays at the beginning.
        while (count_ < rangeEndCount_)
            Next();
        break;
    }
    UpdateState();
    state_ |= tsEndOfRange;
    fire(OnLast, this);
}

void TRepDataPipeline::Next()
{
    // The distance really moved is ignored. count_ counts steps, not records: with a step of 2,
    // one call still adds 1.
    InternalMoveBy(moveBy_);
    ++count_;
    UpdateState();
    fire(OnNext, this);
}

void TRepDataPipeline::Prior()
{
    InternalMoveBy(-moveBy_);
    --count_;
    UpdateState();
    fire(OnPrior, this);
}

// The state follows the count as it stands after the move: a skipped record does not bring the
// end of a counted range nearer.
void TRepDataPipeline::SkipNext()
{
    // OnNext fires inside Next, while the count is still one higher. From 4 it goes to 5 and back
    // to 4, and the state is then worked out again for 4.
    Next();
    --count_;
    UpdateState();
}

void TRepDataPipeline::SkipPrior()
{
    Prior();
    ++count_;
    UpdateState();
}

bool TRepDataPipeline::IsRangeBOF()
{
    switch (rangeBegin_) {
    case rbFirstRecord: return IsBOF();
    // A range that begins on the last record is walked from the end of the data, so the end is its
    // beginning.
    case rbLastRecord: return IsEOF();
    case rbCurrentRecord: return count_ == 0;
    }
    return false;
}

bool TRepDataPipeline::IsRangeEOF()
{
    // Data that is at both ends at once has nothing to walk, whatever the range and the count say.
    if (IsBOF() && IsEOF())
        return true;
    switch (rangeEnd_) {
    case reFirstRecord:
        // From the first record to the first record is that record alone: a forward walk
        // would never come back to the beginning of the data.
        return count_ > 0 && (rangeBegin_ == rbFirstRecord || IsBOF());
    // At least one step must have been made. Otherwise a range that also begins on the last record
    // would be over before that record was used.
    case reLastRecord: return count_ > 0 && IsEOF();
    // The current record is the whole range, so it ends after one step.
    case reCurrentRecord: return count_ == 1;
    case reCount:
        // Data that runs out in the direction of the step ends the range early: with a count of 10
        // and 4 records, the end of the data decides. A count of 0 is reached before the first
        // step.
        return count_ == rangeEndCount_ || (count_ > 0 && ((moveBy_ > 0 && IsEOF()) || (moveBy_ < 0 && IsBOF())));
    }
    return false;
}

// Being at the beginning and the end together means there are no records; being at neither leaves
// 0, the middle of the range. It moves nothing and notifies nobody, so it can be called after each
// change of position or count.
TRepTraversalState TRepDataPipeline::UpdateState()
{
    state_ = 0;
    if (IsDestroying())
        return state_;
    const bool begin = IsRangeBOF();
    const bool end = IsRangeEOF();
    if (begin && end)
        state_ = tsNoRecords;
    else if (begin)
        state_ = tsBeginOfRange;
    else if (end)
        state_ = tsEndOfRange;
    return state_;
}

void TRepDataPipeline::SavePosition()
{
    // Only one position is held, so the former bookmark is given back before it is overwritten.
    FreeSavedPosition();
    savedPosition_ = GetBookmark();
}

// The bookmark is kept and can be returned to again. The count is not restored, so the state
// returned combines the old position with the present count.
TRepTraversalState TRepDataPipeline::RestorePosition()
{
    if (savedPosition_)
        GotoBookmark(savedPosition_);
    return UpdateState();
}

void TRepDataPipeline::FreeSavedPosition()
{
    if (!savedPosition_)
        return;
    FreeBookmark(savedPosition_);
    // Zero stands for no saved position, which makes a second call harmless and stops First and
    // Last from going to a freed bookmark.
    savedPosition_ = 0;
}

// A null client or one already in the list is ignored, so a client hears each notice once and a
// single RemoveClient takes it out.
void TRepDataPipeline::AddClient(TObject *Client)
{
    if (Client && std::find(clients_.begin(), clients_.end(), Client) == clients_.end())
        clients_.push_back(Client);
}

void TRepDataPipeline::RemoveClient(TObject *Client)
{
    clients_.erase(std::remove(clients_.begin(), clients_.end(), Client), clients_.end());
}

// The state is brought up to date before the notice, so clients that look at it in their handler
// see the new one.
void TRepDataPipeline::Changed()
{
    if (IsReading())
        return;
    UpdateState();
    NotifyClients(pnChanged);
}

void TRepDataPipeline::NotifyClients(int Kind)
{
    // A client may leave, or free another, while it hears the notice: only those still
    // listening hear it.
    const std::vector<TObject *> clients = clients_;
    // The lookup compares pointers only and must stay ahead of the cast, which would read an
    // object that may have been freed. Clients that are no TRepPipelineClient are passed over.
    for (TObject *client : clients)
        if (std::find(clients_.begin(), clients_.end(), client) != clients_.end())
            if (auto *listener = dynamic_cast<TRepPipelineClient *>(client))
                listener->DataPipelineNotify(this, Kind);
}

void TRepDataPipeline::DoTraversal() { fire(OnTraversal, this); }

// Gives -1 for an unknown name and also when the pipeline has no field names at all.
int TRepDataPipeline::IndexOfField(const String &Name)
{
    TStringList names;
    if (!GetFieldNames(&names))
        return -1;
    return names.IndexOf(Name);
}

// The operations from here to GetFieldValue have no usable base behaviour. Traversal, state and
// bookmarks all rest on them, so a pipeline that is walked must override those it reaches.
bool TRepDataPipeline::IsBOF() { AbstractOperation(); }
bool TRepDataPipeline::IsEOF() { AbstractOperation(); }
void TRepDataPipeline::InternalClose() { AbstractOperation(); }
bool TRepDataPipeline::IsActive() { AbstractOperation(); }
void TRepDataPipeline::InternalFirst() { AbstractOperation(); }
void TRepDataPipeline::InternalLast() { AbstractOperation(); }
void TRepDataPipeline::InternalOpen() { AbstractOperation(); }
int TRepDataPipeline::InternalMoveBy(int) { AbstractOperation(); }
void TRepDataPipeline::FreeBookmark(TRepBookmark) { AbstractOperation(); }
TRepBookmark TRepDataPipeline::GetBookmark() { AbstractOperation(); }
String TRepDataPipeline::GetDataSetName() { AbstractOperation(); }
bool TRepDataPipeline::GetFieldNames(TStrings *) { AbstractOperation(); }
TAlignment TRepDataPipeline::GetFieldAlignment(const String &) { AbstractOperation(); }
double TRepDataPipeline::GetFieldAsDouble(const String &) { AbstractOperation(); }
TBlobField *TRepDataPipeline::GetBlobField(const String &) { AbstractOperation(); }
String TRepDataPipeline::GetFieldAsString(const String &) { AbstractOperation(); }
TRepDataType TRepDataPipeline::GetFieldDataType(const String &) { AbstractOperation(); }
int TRepDataPipeline::GetFieldDisplayWidth(const String &) { AbstractOperation(); }
bool TRepDataPipeline::GetFieldIsCalculated(const String &) { AbstractOperation(); }
int TRepDataPipeline::GetFieldSize(const String &) { AbstractOperation(); }
void TRepDataPipeline::GetFieldValue(const String &, Variant &) { AbstractOperation(); }

// Moves nothing itself, it only fires the event; an override has to do the positioning.
void TRepDataPipeline::GotoBookmark(TRepBookmark) { fire(OnGotoBookmark, this); }

// Fills in the flags and the count only; the bookmark members are not set here.
TRepDataPipeline::PageRecord TRepDataPipeline::StateRecord() const
{
    PageRecord record;
    record.NoRecords = state_ & tsNoRecords;
    record.EndOfRange = state_ & tsEndOfRange;
    record.BeginOfRange = state_ & tsBeginOfRange;
    record.Count = count_;
    return record;
}

// Takes over flags and count without moving the data or calling UpdateState. The bookmark is left
// to the caller.
void TRepDataPipeline::TakeStateRecord(const PageRecord &Record)
{
    state_ = TRepTraversalState((Record.NoRecords ? tsNoRecords : 0) | (Record.EndOfRange ? tsEndOfRange : 0) |
                                (Record.BeginOfRange ? tsBeginOfRange : 0));
    count_ = Record.Count;
}

// The buffer starts out with the caller's values, so bytes the cache does not fill come back
// unchanged. The offsets must match those in WritePageRecord.
void TRepDataPipeline::ReadPageRecord(int Page, PageRecord &Record)
{
    unsigned char bytes[PageRecordSize];
    bytes[0] = Record.NoRecords;
    bytes[1] = Record.EndOfRange;
    bytes[2] = Record.BeginOfRange;
    bytes[3] = Record.HasBookmark;
    std::memcpy(bytes + 4, &Record.Bookmark, 4);
    std::memcpy(bytes + 8, &Record.Count, 4);
    ReadCacheRecord(Page, bytes);
    Record.NoRecords = bytes[0];
    Record.EndOfRange = bytes[1];
    Record.BeginOfRange = bytes[2];
    Record.HasBookmark = bytes[3];
    std::memcpy(&Record.Bookmark, bytes + 4, 4);
    std::memcpy(&Record.Count, bytes + 8, 4);
}

void TRepDataPipeline::WritePageRecord(int Page, const PageRecord &Record)
{
    unsigned char bytes[PageRecordSize] = {Record.NoRecords, Record.EndOfRange, Record.BeginOfRange,
                                           Record.HasBookmark};
    std::memcpy(bytes + 4, &Record.Bookmark, 4);
    std::memcpy(bytes + 8, &Record.Count, 4);
    WriteCacheRecord(Page, bytes);
}

// Page becomes the last page, inclusive, that FreeCachedBookmarks looks at.
void TRepDataPipeline::PageCached(int Page)
{
    pagesCached_ = true;
    highestCachedPage_ = Page;
}

// Reads back the records from Page up to the highest cached page and frees their bookmarks: with 5
// as the highest, Page 3 visits 3, 4 and 5.
void TRepDataPipeline::FreeCachedBookmarks(int Page)
{
    if (!pagesCached_)
        return;
    for (int page = Page; page <= highestCachedPage_; ++page) {
        PageRecord record;
        ReadPageRecord(page, record);
        if (record.HasBookmark && record.Bookmark)
            FreeBookmark(record.Bookmark);
    }
    // From page 0 nothing is left, so later calls return at once until PageCached is called again.
    if (Page == 0)
        pagesCached_ = false;
    highestCachedPage_ = Page;
}

// Detaching gives up the saved position and the bookmarks of all cached pages; truncating only
// those from Page on. Other events need nothing here.
void TRepDataPipeline::CacheEvent(TRepCacheEvent Kind, int Page)
{
    if (Kind == ceDetach) {
        FreeSavedPosition();
        FreeCachedBookmarks(0);
    } else if (Kind == ceTruncate) {
        FreeCachedBookmarks(Page);
    }
}

// --- TRepCustomDataPipeline --------------------------------------------------------------------

TRepCustomDataPipeline::~TRepCustomDataPipeline()
{
    // Deleting a field takes it out of fields_ through its destructor and RemoveField, which is
    // what ends this loop. It has to run here, while the list still exists.
    while (!fields_.empty())
        delete fields_.back();
}

bool TRepCustomDataPipeline::GetFieldNames(TStrings *List)
{
    List->Clear();
    for (TRepField *field : fields_)
        List->Add(field->FieldName());
    return List->Count() > 0;
}

// Names must match exactly. On failure currentField_ keeps the field selected before, so callers
// have to test the result before using it.
bool TRepCustomDataPipeline::SelectField(const String &FieldName)
{
    const auto found =
        std::find_if(fields_.begin(), fields_.end(), [&](TRepField *f) { return f->FieldName() == FieldName; });
    if (found == fields_.end())
        return false;
    currentField_ = *found;
    return true;
}

// Like the three getters below, this makes the found field the current one and falls back to a
// neutral value for an unknown name.
TAlignment TRepCustomDataPipeline::GetFieldAlignment(const String &FieldName)
{
    return SelectField(FieldName) ? currentField_->Alignment : taLeftJustify;
}

TRepDataType TRepCustomDataPipeline::GetFieldDataType(const String &FieldName)
{
    return SelectField(FieldName) ? currentField_->DataType() : dtNotKnown;
}

int TRepCustomDataPipeline::GetFieldDisplayWidth(const String &FieldName)
{
    return SelectField(FieldName) ? currentField_->DisplayWidth : 0;
}

int TRepCustomDataPipeline::GetFieldSize(const String &FieldName)
{
    return SelectField(FieldName) ? currentField_->FieldLength : 0;
}

// Hands the fields out last first; the order is restored from their stored positions in
// ArrangeFields.
void TRepCustomDataPipeline::GetChildren(const TGetChildProc &Proc, TComponent *)
{
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field)
        Proc(*field);
}

void TRepCustomDataPipeline::Loaded()
{
    TRepDataPipeline::Loaded();
    ArrangeFields();
}

// Sorts into separate slots first, because MoveTo changes fields_ itself. Fields read as C, B, A
// with positions 2, 1, 0 become A, C, B after the first move and A, B, C after the second.
// Positions outside the list are ignored, and of two equal ones the later field takes the slot.
void TRepCustomDataPipeline::ArrangeFields()
{
    const int count = FieldCount();
    std::vector<TRepField *> slots(size_t(count), nullptr);
    for (TRepField *field : fields_)
        if (field->StoredPosition() >= 0 && field->StoredPosition() < count)
            slots[size_t(field->StoredPosition())] = field;
    for (int index = 0; index < count; ++index)
        if (slots[size_t(index)])
            slots[size_t(index)]->MoveTo(index);
}

void TRepCustomDataPipeline::AddField(TRepField *Field) { fields_.push_back(Field); }

void TRepCustomDataPipeline::RemoveField(TRepField *Field)
{
    fields_.erase(std::remove(fields_.begin(), fields_.end(), Field), fields_.end());
    // Without this the selection would point to a field that has left and may be about to be
    // freed.
    if (currentField_ == Field)
        currentField_ = nullptr;
}

// Index counts in the list without the field. Of three fields, index 2 inserts at the end of the
// remaining two, so the index must not exceed FieldCount() - 1; MoveTo sees to that.
void TRepCustomDataPipeline::MoveField(TRepField *Field, int Index)
{
    fields_.erase(std::remove(fields_.begin(), fields_.end(), Field), fields_.end());
    fields_.insert(fields_.begin() + Index, Field);
}

void TRepCustomDataPipeline::FieldChanged(TRepField *Field) { SendDesignNotice(OwnerLink(), dnPropertyChanged, Field); }

// --- TRepField ---------------------------------------------------------------------------------

TRepField::TRepField(TComponent *AOwner) : TComponent(AOwner) {}

// Leaves the pipeline's list, so that no freed field stays in it.
TRepField::~TRepField() { SetDataPipeline(nullptr); }

void TRepField::SetFieldName(const String &Value)
{
    fieldName_ = Value;
    if (pipeline_)
        pipeline_->FieldChanged(this);
}

void TRepField::SetDataType(TRepDataType Value)
{
    // Checked before the assignment, so a refused type leaves the old one in place. A field
    // without a pipeline accepts any type.
    if (pipeline_ && !pipeline_->IsDataTypeSupported(Value))
        throw EInvalidPropertyError("DataType not supported by " + pipeline_->ClassName());
    dataType_ = Value;
}

int TRepField::Position() const
{
    if (!pipeline_)
        return -1;
    const auto &fields = pipeline_->fields_;
    return int(std::find(fields.begin(), fields.end(), this) - fields.begin());
}

void TRepField::SetPosition(int Value)
{
    // While reading, the other fields may not be there yet and a move would be clamped to a short
    // list. The value waits for ArrangeFields.
    if (ComponentState() & csReading) {
        storedPosition_ = Value;
        return;
    }
    MoveTo(Value);
    if (pipeline_)
        pipeline_->FieldChanged(this);
}

void TRepField::SetDataPipeline(TRepCustomDataPipeline *Pipeline)
{
    // Joining the same pipeline again would otherwise move the field to the end of the list.
    if (Pipeline == pipeline_)
        return;
    if (pipeline_)
        pipeline_->RemoveField(this);
    pipeline_ = Pipeline;
    if (pipeline_)
        pipeline_->AddField(this);
}

// Brings the index into the list: of three fields, 7 becomes 2 and -4 becomes 0. Sends no notice,
// unlike SetPosition.
void TRepField::MoveTo(int Index)
{
    if (!pipeline_)
        return;
    const int last = pipeline_->FieldCount() - 1;
    Index = std::max(Index, 0);
    if (last >= 0 && Index > last)
        Index = last;
    if (Position() != Index)
        pipeline_->MoveField(this, Index);
}

TComponent *TRepField::GetParentComponent() const { return pipeline_; }

void TRepField::SetParentComponent(TComponent *Value)
{
    // A parent of another kind, or null, leaves the field in its present pipeline.
    if (auto *pipeline = dynamic_cast<TRepCustomDataPipeline *>(Value))
        SetDataPipeline(pipeline);
}
