/*
 * Stores and fetches per-page state records for a set of member objects. Prepare registers the
 * members, then gives out slots and counts; only after that are record offsets valid. SavePage and
 * RestorePage go through event(), which calls each member's SaveToCache or RestoreFromCache, and
 * those come back to WriteCacheRecord or ReadCacheRecord. The manager owns the streams while
 * members hold plain pointers to them, so whatever replaces or destroys a stream must also run a
 * relocate or detach pass. A failed write triggers the move to files from inside the save that hit
 * it.
 */
#include "reportengine/repCache.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream.h"
#include "reportengine/repLang.h"
#include "reportengine/repUtils.h"

#include <algorithm>
#include <exception>

namespace {

constexpr int DiskFullMessage = 284;

// A memory stream that refuses to grow past a limit, so that a long report moves its cache
// to files while memory is still there.
class LimitedMemoryStream : public TMemoryStream {
public:
    explicit LimitedMemoryStream(Int64 limit) : limit_(limit) {}

    Int64 Write(const void *buffer, Int64 count) override
    {
        // Tests the end of this write, not the stream size, so rewriting records below the limit
        // stays possible. With a limit of 100, 20 bytes at position 80 pass and 21 throw. Nothing
        // has been written when it throws, so the stream can still be copied to a file.
        if (Position() + count > limit_)
            throw EWriteError(PlatformText::WriteError);
        return TMemoryStream::Write(buffer, count);
    }

private:
    Int64 limit_;
};

}  // namespace

// --- TRepCacheable -----------------------------------------------------------------------------

void TRepCacheable::SetCacheManager(TRepCacheManager *Manager)
{
    // The old manager lets go first, which also clears the stream pointer; the object has no
    // stream again until the new manager allocates a slot.
    if (cacheManager_)
        cacheManager_->RemoveCacheable(this);
    if (Manager)
        Manager->AddCacheable(this);
}

Int64 TRepCacheable::recordOffset(int page) const
{
    // For a record size of 24, 3 members and slot 1, page 2 lies at 24 × (2 × 3 + 1) = 168. The
    // casts make the arithmetic 64-bit before it can overflow an int. A change of memberCount_
    // after the first save would shift every later page.
    return Int64(recordSize_) * (Int64(page) * memberCount_ + slotIndex_);
}

void TRepCacheable::ReadCacheRecord(int Page, void *Buffer)
{
    if (!cacheStream_ || Page < 0)
        return;
    const Int64 offset = recordOffset(Page);
    // An offset beyond the end skips the read, and one exactly at the end reads no bytes; both
    // leave Buffer untouched.
    if (offset <= cacheStream_->Size() && cacheStream_->Seek(offset, soFromBeginning) == offset)
        cacheStream_->Read(Buffer, recordSize_);
}

void TRepCacheable::writeAt(Int64 offset, const void *buffer)
{
    if (cacheStream_->Seek(offset, soFromBeginning) != offset)
        throw EWriteError(PlatformText::WriteError);
    // WriteBuffer raises an exception when it cannot write the full record, so a short write
    // reaches the caller's catch.
    cacheStream_->WriteBuffer(buffer, recordSize_);
}

void TRepCacheable::WriteCacheRecord(int Page, const void *Buffer)
{
    if (!cacheStream_ || Page < 0)
        return;
    const Int64 offset = recordOffset(Page);
    try {
        writeAt(offset, Buffer);
        return;
    } catch (const std::exception &) {
        // Out of memory or a failing stream: go on in files.
    }
    // Replaces cacheStream_ through the relocate pass, so the same offset now addresses the copied
    // file. If the cache is in files already, this call raises EPrintError itself and there is no
    // second attempt.
    cacheManager_->SwitchToFiles();
    try {
        writeAt(offset, Buffer);
    } catch (const std::exception &) {
        cacheManager_->RaiseDiskFull();
    }
}

// --- TRepCacheManager --------------------------------------------------------------------------

TRepCacheManager::TRepCacheManager(TComponent *AOwner)
    : TRepCommunicator(AOwner), TempPath(TempFolder()), report_(dynamic_cast<TRepCacheOwner *>(AOwner))
{
}

TRepCacheManager::~TRepCacheManager() { Clear(); }

void TRepCacheManager::AddCacheable(TRepCacheable *Object)
{
    if (!Object)
        return;
    if (Object->cacheManager_ && Object->cacheManager_ != this)
        Object->cacheManager_->RemoveCacheable(Object);
    // Erasing before appending keeps each object in the list once; adding it again only moves it
    // to the end.
    members_.erase(std::remove(members_.begin(), members_.end(), Object), members_.end());
    members_.push_back(Object);
    AddLink(Object);
    Object->cacheManager_ = this;
}

void TRepCacheManager::RemoveCacheable(TRepCacheable *Object)
{
    if (!Object)
        return;
    members_.erase(std::remove(members_.begin(), members_.end(), Object), members_.end());
    RemoveLink(Object);
    // An object that belongs to another manager keeps that link and its stream. The slot given up
    // here is not reused, so the offsets of the remaining members stay valid.
    if (Object->cacheManager_ == this) {
        Object->cacheManager_ = nullptr;
        Object->cacheStream_ = nullptr;
    }
}

void TRepCacheManager::Prepare()
{
    RegisterReportObjects();
    event(ceAllocate, 0);
    // Needs a pass of its own, because the number of sharers is final only when all slots are
    // given. Of three objects with the same record size, the first gets its slot while the count
    // is still 1, yet all three must compute with 3.
    event(ceCount, 0);
}

void TRepCacheManager::RegisterReportObjects()
{
    if (!report_)
        return;
    std::vector<TRepCacheable *> objects;
    report_->GetCacheableObjects(objects);
    for (TRepCacheable *object : objects)
        if (object)
            object->SetCacheManager(this);
}

// The result points into streams_ and becomes invalid when an entry is added.
TRepCacheManager::CacheStream *TRepCacheManager::streamOf(int recordSize)
{
    const auto found = std::find_if(streams_.begin(), streams_.end(),
                                    [&](const CacheStream &s) { return s.RecordSize == recordSize; });
    return found != streams_.end() ? &*found : nullptr;
}

const TRepCacheManager::CacheStream *TRepCacheManager::streamOf(int recordSize) const
{
    return const_cast<TRepCacheManager *>(this)->streamOf(recordSize);
}

// The first object of a record size creates the stream and takes slot 0, the next takes slot 1,
// and so on. Each call hands out a new slot, even for an object that already has one. Members
// point to the stream object itself, which stays in place when the vector grows.
void TRepCacheManager::AllocateSlot(TRepCacheable *Object)
{
    CacheStream *stream = streamOf(Object->recordSize_);
    if (stream) {
        Object->slotIndex_ = ++stream->HighestSlot;
    } else {
        streams_.push_back({Object->recordSize_, 0, newStream()});
        stream = &streams_.back();
        Object->slotIndex_ = 0;
    }
    Object->cacheStream_ = stream->Stream.get();
}

int TRepCacheManager::MemberCount(int Size) const
{
    const CacheStream *stream = streamOf(Size);
    return stream ? stream->HighestSlot + 1 : 0;
}

void TRepCacheManager::SavePage(int Page)
{
    event(ceSave, Page);
    // Reached only when all members have saved; an exception during the pass leaves the mark where
    // it was.
    highestSavedPage_ = std::max(highestSavedPage_, Page);
}

void TRepCacheManager::RestorePage(int Page) { event(ceRestore, Page); }

void TRepCacheManager::TruncateFrom(int Page)
{
    Page = std::max(Page, 0);
    event(ceTruncate, Page);
    for (const CacheStream &s : streams_) {
        // Page is the number of pages kept. With records of 24 bytes, 3 slots and Page 2, 144
        // bytes remain, which are pages 0 and 1, and the highest saved page becomes at most 1.
        const Int64 kept = Int64(s.RecordSize) * (s.HighestSlot + 1) * Page;
        // Only ever cut: growing the stream would make pages never saved look saved.
        if (s.Stream->Size() > kept)
            s.Stream->SetSize(kept);
    }
    highestSavedPage_ = std::min(highestSavedPage_, Page - 1);
}

// Members drop their pointers before the streams are destroyed, and the streams close before their
// files are deleted, since an open file may refuse deletion.
void TRepCacheManager::Clear()
{
    highestSavedPage_ = -1;
    event(ceDetach, 0);
    while (!members_.empty())
        RemoveCacheable(members_.front());
    while (!streams_.empty())
        streams_.pop_back();
    for (const String &name : tempFiles_)
        if (FileExists(name))
            DeleteFile(name);
    tempFiles_.clear();
}

void TRepCacheManager::Reset()
{
    Clear();
    Prepare();
}

void TRepCacheManager::SwitchToFiles()
{
    // A failure while already in files has nowhere further to go.
    if (useFiles_)
        RaiseDiskFull();
    // Set before the copying, so streams created later are files too.
    useFiles_ = true;
    try {
        for (CacheStream &s : streams_) {
            std::unique_ptr<TStream> file = newFileStream();
            // A count of 0 makes CopyFrom rewind the source and copy all of it.
            file->CopyFrom(s.Stream.get(), 0);
            // Destroys the old stream, leaving the members that used it with stale pointers until
            // the relocate pass.
            s.Stream = std::move(file);
            s.Stream->Seek(0, soFromEnd);
        }
    } catch (const std::exception &) {
        // The streams not moved stay in memory; every member must still find its own.
        event(ceRelocate, 0);
        RaiseDiskFull();
    }
    event(ceRelocate, 0);
}

void TRepCacheManager::RaiseDiskFull()
{
    int language = EnglishLanguageBase;
    if (report_) {
        // The generation is told to stop before the exception leaves, so it does not go on to
        // further pages.
        report_->CancelGeneration();
        language = report_->GetLanguageIndex();
    }
    throw EPrintError(LanguageText(language + DiskFullMessage));
}

void TRepCacheManager::event(TRepCacheEvent kind, int page)
{
    // By index: a save may move the cache to files, which runs an event of its own.
    for (size_t i = 0; i < members_.size(); ++i) {
        TRepCacheable *member = members_[i];
        // The member's own hook runs before the manager's action, so on ceAllocate it does not yet
        // see its new stream or slot.
        member->CacheEvent(kind, page);
        switch (kind) {
        case ceAllocate: AllocateSlot(member); break;
        case ceSave: member->SaveToCache(page); break;
        case ceRestore: member->RestoreFromCache(page); break;
        case ceTruncate: break;
        case ceDetach: member->cacheStream_ = nullptr; break;
        case ceCount: member->memberCount_ = MemberCount(member->recordSize_); break;
        case ceRelocate: {
            const CacheStream *stream = streamOf(member->recordSize_);
            member->cacheStream_ = stream ? stream->Stream.get() : nullptr;
            break;
        }
        }
    }
}

std::unique_ptr<TStream> TRepCacheManager::newStream()
{
    if (useFiles_)
        return newFileStream();
    return std::make_unique<LimitedMemoryStream>(MemoryLimit);
}

std::unique_ptr<TStream> TRepCacheManager::newFileStream()
{
    const String name = TempFileName(TempPath, "cch");
    // Noted before the file is created, so Clear can delete it even if creation fails halfway;
    // Clear skips names that do not exist.
    tempFiles_.push_back(name);
    return std::make_unique<TFileStream>(name, fmCreate);
}
