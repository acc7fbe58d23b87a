/*
 * Carries out the pipeline's record and field operations on whatever data set the data link
 * currently reaches. The set is looked up afresh through dataSet() on each operation, and its
 * fields through field(), so a source that is exchanged or being destroyed simply makes the
 * operations answer neutral values. The link's events come back as Changed(), which recomputes the
 * state and tells the clients. Bookmarks are given out as integer handles kept in a map; the data
 * set noted by InternalOpen is the one that later releases them. The page cache combines both: it
 * stores state, count and a handle, and returns to that place on restore.
 */
#include "reportengine/repDBDS.h"

#include "platform/core/codepage.h"
#include "platform/core/lists.h"
#include "platform/core/rtti.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/core/variant.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"

namespace {

// Several field types share one report type: ftCurrency and ftBCD, for example, both become
// dtDouble. A type without a case of its own is dtNotKnown.
TRepDataType dataTypeOf(TFieldType type)
{
    switch (type) {
    case ftString: return dtString;
    case ftSmallint:
    case ftInteger: return dtInteger;
    case ftWord:
    case ftAutoInc: return dtLongint;
    case ftBoolean: return dtBoolean;
    case ftFloat:
    case ftCurrency:
    case ftBCD: return dtDouble;
    case ftDate: return dtDate;
    case ftTime: return dtTime;
    case ftDateTime: return dtDateTime;
    case ftBlob: return dtBLOB;
    case ftMemo: return dtMemo;
    case ftGraphic: return dtGraphic;
    default: return dtNotKnown;
    }
}

// The published properties in stream order.
const bool repDBDSRegistered = [] {
    using P = TRepDSPipeline;
    // Both range enums are stored as plain integers and cast back unchecked, so reordering their
    // enumerators would change the meaning of stored forms; reLastRecord, for instance, is stored
    // as 1.
    PublishProperties<P>()
        .boolean("CloseDataSource", &P::CloseDataSource, &P::CloseDataSource)
        .boolean("OpenDataSource", &P::OpenDataSource, &P::OpenDataSource)
        .integer("MoveBy", &P::MoveBy, &P::SetMoveBy)
        .integer(
            "RangeEnd", [](P *p) { return int(p->RangeEnd()); },
            [](P *p, int v) { p->SetRangeEnd(TRepRangeEndType(v)); })
        .integer("RangeEndCount", &P::RangeEndCount, &P::SetRangeEndCount)
        .integer(
            "RangeBegin", [](P *p) { return int(p->RangeBegin()); },
            [](P *p, int v) { p->SetRangeBegin(TRepRangeBeginType(v)); })
        .boolean("SkipWhenNoRecords", &P::SkipWhenNoRecords, &P::SetSkipWhenNoRecords);
    RegisterClass<TRepDSPipeline>();
    return true;
}();

}  // namespace

// Only the texts at two successive checks are compared, so a filter changed and set back in
// between goes unnoticed. No data set counts as an empty filter.
void TRepDSDataLink::CheckBrowseMode()
{
    const TDataSet *ds = DataSet();
    const String filter = ds ? ds->Filter() : String();
    if (filter == filter_)
        return;
    // Kept before the event fires, so that a check made again from within the handler finds no
    // difference and returns.
    filter_ = filter;
    fire(OnMasterChanged, this);
}

TRepDSPipeline::TRepDSPipeline(TComponent *AOwner) : TRepDataPipeline(AOwner)
{
    dataLink_.OnActiveChanged = [this](TRepDSDataLink *) { linkActiveChanged(); };
    dataLink_.OnMasterChanged = [this](TRepDSDataLink *) { linkDataChanged(); };
}

// Close is called here because virtual calls from the base destructor would no longer reach this
// class's overrides. The link is still connected at that point, so InternalClose can find the data
// set.
TRepDSPipeline::~TRepDSPipeline()
{
    Destroying();
    Close();
    // The handlers go before the source is detached; otherwise the detaching could call Changed()
    // on an object already being torn down.
    dataLink_.OnActiveChanged = nullptr;
    dataLink_.OnMasterChanged = nullptr;
    dataLink_.SetDataSource(nullptr);
    for (auto &[handle, bookmark] : bookmarks_)
        if (rememberedDataSet_)
            rememberedDataSet_->FreeBookmark(bookmark);
}

void TRepDSPipeline::SetDataSource(TDataSource *Value)
{
    if (dataSource_)
        RemoveFreeNotification(dataSource_);
    dataSource_ = Value;
    if (dataSource_)
        FreeNotification(dataSource_);
    // Set last, so that an event raised by the link finds dataSource_ already pointing to the new
    // source.
    dataLink_.SetDataSource(Value);
}

// A data set or source on its way out counts as none: the pipeline is then without data.
TDataSet *TRepDSPipeline::dataSet() const
{
    TDataSource *source = dataLink_.DataSource();
    TDataSet *ds = dataLink_.DataSet();
    return source && !source->IsDestroying() && ds && !ds->IsDestroying() ? ds : nullptr;
}

// A report asks for the same few fields at every record: those found are kept while the data
// set stays open and still holds them in their place.
TField *TRepDSPipeline::field(const String &name)
{
    TDataSet *ds = dataSet();
    // The kept fields belong to one data set; another one, or none, empties the list.
    if (ds != fieldsOf_) {
        fields_.clear();
        fieldsOf_ = ds;
    }
    if (!ds)
        return nullptr;
    // The index is checked against FieldCount before it is used, and the kept pointer is only
    // compared, not followed, until the data set proves to hold that same field at that place.
    for (const FoundField &known : fields_)
        if (known.Name == name && known.Index < ds->FieldCount() && ds->Fields(known.Index) == known.Field)
            return known.Field;
    TField *found = ds->FindField(name);
    if (found) {
        // Drops an entry that failed the check above, so that a name is kept once.
        std::erase_if(fields_, [&](const FoundField &known) { return known.Name == name; });
        fields_.push_back({name, found->Index(), found});
    }
    return found;
}

// The kept fields are dropped first, since opening or closing may replace the field objects. When
// the source or the remembered set is being destroyed, the pipeline closes at once, while
// rememberedDataSet_ can still be used to release bookmarks.
void TRepDSPipeline::linkActiveChanged()
{
    fields_.clear();
    if ((dataSource_ && dataSource_->IsDestroying()) || (rememberedDataSet_ && rememberedDataSet_->IsDestroying()))
        Close();
    Changed();
}

void TRepDSPipeline::rememberDataSet(TDataSet *dataSet)
{
    if (dataSet == rememberedDataSet_)
        return;
    if (rememberedDataSet_)
        RemoveFreeNotification(rememberedDataSet_);
    rememberedDataSet_ = dataSet;
    if (rememberedDataSet_)
        FreeNotification(rememberedDataSet_);
}

void TRepDSPipeline::Notification(TComponent *AComponent, TOperation Operation)
{
    TRepDataPipeline::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == dataSource_)
        dataSource_ = nullptr;
    if (AComponent == rememberedDataSet_) {
        rememberedDataSet_ = nullptr;
        // The bookmarks can no longer be released through their data set, so they are just
        // forgotten. Handles still held elsewhere become unknown, and FreeBookmark and
        // GotoBookmark pass over them.
        bookmarks_.clear();
    }
}

bool TRepDSPipeline::IsBOF()
{
    TDataSet *ds = dataSet();
    // Without a data set both IsBOF and IsEOF are true, as in a set without records.
    return !ds || ds->Bof();
}

bool TRepDSPipeline::IsEOF()
{
    TDataSet *ds = dataSet();
    return !ds || ds->Eof();
}

void TRepDSPipeline::InternalClose()
{
    // Comes before the data set closes, while it can still take its bookmarks back, and happens
    // whether or not CloseDataSource is set.
    FreeCachedBookmarks(0);
    TDataSet *ds = dataSet();
    if (CloseDataSource && ds)
        ds->Close();
}

bool TRepDSPipeline::IsActive() { return dataLink_.Active(); }

void TRepDSPipeline::InternalFirst()
{
    if (TDataSet *ds = dataSet())
        ds->First();
}

void TRepDSPipeline::InternalLast()
{
    if (TDataSet *ds = dataSet())
        ds->Last();
}

void TRepDSPipeline::InternalOpen()
{
    TDataSet *ds = dataSet();
    if (OpenDataSource && ds && !ds->Active())
        ds->Open();
    // Bookmarks are released through this set even if the data source points elsewhere by then.
    // When Open raises, the set remembered before stays.
    rememberDataSet(ds);
}

int TRepDSPipeline::InternalMoveBy(int Count)
{
    TDataSet *ds = dataSet();
    return ds ? ds->MoveBy(Count) : 0;
}

void TRepDSPipeline::FreeBookmark(TRepBookmark Bookmark)
{
    // An unknown handle is ignored, which covers 0 and a handle already released.
    const auto found = bookmarks_.find(Bookmark);
    if (found == bookmarks_.end())
        return;
    if (rememberedDataSet_)
        rememberedDataSet_->FreeBookmark(found->second);
    bookmarks_.erase(found);
}

TRepBookmark TRepDSPipeline::GetBookmark()
{
    TDataSet *ds = dataSet();
    if (!ds)
        return 0;
    TBookmark bookmark = ds->GetBookmark();
    if (bookmark.empty())
        return 0;
    // The counter is raised first, so the first handle is 1 and 0 stays free to mean none.
    // Released handles are not given out again.
    bookmarks_[++lastBookmark_] = std::move(bookmark);
    return lastBookmark_;
}

String TRepDSPipeline::GetDataSetName()
{
    TDataSet *ds = dataSet();
    return ds ? ds->Name() : String();
}

bool TRepDSPipeline::GetFieldNames(TStrings *List)
{
    List->Clear();
    TDataSet *ds = dataSet();
    if (!ds)
        return false;
    try {
        for (const String &name : ds->GetFieldNames())
            List->Add(name);
    } catch (const EDatabaseError &) {
        // Names added before the error are removed, so that false comes with an empty list. Errors
        // of other kinds pass through.
        List->Clear();
        return false;
    }
    return true;
}

TAlignment TRepDSPipeline::GetFieldAlignment(const String &FieldName)
{
    TField *f = field(FieldName);
    return f ? f->Alignment() : taLeftJustify;
}

double TRepDSPipeline::GetFieldAsDouble(const String &FieldName)
{
    TField *f = field(FieldName);
    return f ? f->AsFloat() : 0;
}

TBlobField *TRepDSPipeline::GetBlobField(const String &FieldName)
{
    // The cast of a null pointer is null, so a missing field and a field that is no blob give the
    // same answer.
    return dynamic_cast<TBlobField *>(field(FieldName));
}

String TRepDSPipeline::GetFieldAsString(const String &FieldName)
{
    TField *f = field(FieldName);
    return f ? f->AsString() : String();
}

TRepDataType TRepDSPipeline::GetFieldDataType(const String &FieldName)
{
    TField *f = field(FieldName);
    return f ? dataTypeOf(f->DataType()) : dtNotKnown;
}

int TRepDSPipeline::GetFieldDisplayWidth(const String &FieldName)
{
    TField *f = field(FieldName);
    return f ? f->DisplayWidth() : 0;
}

bool TRepDSPipeline::GetFieldIsCalculated(const String &FieldName)
{
    TField *f = field(FieldName);
    return f && f->FieldKind() == fkCalculated;
}

int TRepDSPipeline::GetFieldSize(const String &FieldName)
{
    TField *f = field(FieldName);
    return f ? f->Size() : 0;
}

void TRepDSPipeline::GetFieldValue(const String &FieldName, Variant &Value)
{
    TField *f = field(FieldName);
    Value = f ? f->AsVariant() : Variant(String());
}

void TRepDSPipeline::GotoBookmark(TRepBookmark Bookmark)
{
    TDataSet *ds = dataSet();
    const auto found = bookmarks_.find(Bookmark);
    if (ds && Bookmark && found != bookmarks_.end())
        ds->GotoBookmark(found->second);
    // Called even when no move took place, so OnGotoBookmark fires for an unknown handle too.
    TRepDataPipeline::GotoBookmark(Bookmark);
}

void TRepDSPipeline::Edit()
{
    if (TDataSet *ds = dataSet())
        ds->Edit();
}

void TRepDSPipeline::Insert()
{
    if (TDataSet *ds = dataSet())
        ds->Insert();
}

void TRepDSPipeline::Post()
{
    if (TDataSet *ds = dataSet())
        ds->Post();
}

void TRepDSPipeline::SaveFieldToStream(const String &FieldName, TStream *Stream)
{
    TField *f = field(FieldName);
    if (!f)
        return;
    if (auto *blob = dynamic_cast<TBlobField *>(f)) {
        blob->SaveToStream(*Stream);
        return;
    }
    const std::string text = ToCp1250(f->AsString());
    // The added one takes in the closing zero: "abc" writes 4 bytes, an empty text 1.
    Stream->WriteBuffer(text.c_str(), Int64(text.size()) + 1);
}

void TRepDSPipeline::LoadBlobFromStream(const String &FieldName, TStream *Stream)
{
    auto *blob = GetBlobField(FieldName);
    if (!blob)
        return;
    // A database gives a new record's blob its place only once the record is stored: the record
    // is stored first and its blob filled in an edit, which Post then ends. A blob that cannot
    // be filled takes the record away again, so that no record is left without it.
    TDataSet *ds = blob->DataSet();
    // Must be read before Post, which ends the insert state. A record that was already being
    // edited is neither posted nor, on failure, deleted here.
    const bool inserting = ds->State() == dsInsert;
    if (inserting) {
        ds->Post();
        ds->Edit();
    }
    // The blob receives the stream from its start, wherever the caller left the position.
    Stream->Seek(0, soFromBeginning);
    try {
        blob->LoadFromStream(*Stream);
    } catch (...) {
        if (inserting) {
            ds->Cancel();
            ds->Delete();
        }
        throw;
    }
}

void TRepDSPipeline::SetFieldValue(const String &FieldName, const Variant &Value)
{
    if (TField *f = field(FieldName))
        f->SetAsVariant(Value);
}

bool TRepDSPipeline::Locate(const String &FieldName, const Variant &Value, TLocateOptions Options)
{
    TDataSet *ds = dataSet();
    if (!ds)
        return false;
    // Happens regardless of OpenDataSource, which governs only InternalOpen.
    if (!ds->Active())
        ds->Open();
    TField *f = field(FieldName);
    if (!f)
        return false;
    ds->First();
    Variant key = Value;
    // With a field of size 10, a text of 12 characters is searched by its first 10. Copy counts
    // from 1. Values that are not strings are passed on unchanged.
    if (VarType(Value) == varString && Value.AsString().Length() > f->Size())
        key = Variant(Copy(Value.AsString(), 1, f->Size()));
    return ds->Locate(f->FieldName(), key, Options);
}

void TRepDSPipeline::SaveToCache(int Page)
{
    PageRecord record = StateRecord();
    TDataSet *ds = dataSet();
    // A bookmark is taken only while standing on a record inside the data; at either end the state
    // flags have to be enough. A handle of 0 from GetBookmark leaves HasBookmark false.
    if (!record.NoRecords && ds && !ds->Bof() && !ds->Eof() && dataLink_.Active()) {
        record.Bookmark = GetBookmark();
        record.HasBookmark = record.Bookmark != 0;
    }
    WritePageRecord(Page, record);
    PageCached(Page);
}

void TRepDSPipeline::RestoreFromCache(int Page)
{
    // Starts from the current state because ReadPageRecord leaves the record untouched for a page
    // that was not saved; the present state and count then stay, and there is no bookmark to go
    // to.
    PageRecord record = StateRecord();
    ReadPageRecord(Page, record);
    TakeStateRecord(record);
    // The flags are tried before the bookmark, and the beginning before the end: a record carrying
    // both flags goes to First().
    if (record.BeginOfRange)
        First();
    else if (record.EndOfRange)
        Last();
    else if (record.HasBookmark && dataSet())
        GotoBookmark(record.Bookmark);
}
