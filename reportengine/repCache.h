#pragma once
// The page cache. The preview may ask for any page again, in any order; to generate page n
// without starting from page 1, every object whose state changes while pages are generated
// (engine, pipelines, groups, bands, the components that count or overflow) keeps a small
// fixed-size record of its state at the end of each page.
//
// The manager keeps one stream per record size. A stream of record size S shared by M
// objects holds the record of slot k for page p at byte S × (p × M + k): a page's records lie
// together, pages follow each other. The record of page p is the state at the end of page p,
// which is the state at the start of page p + 1 (page 0: the start of the run).
//
// Streams live in memory until a write fails (memory exhausted, or a stream reaching
// MemoryLimit); then the manager moves every stream to a temporary file "cch*" and goes on.
// When that fails too, generation stops with "Not enough disk space to print report.".

#include "platform/core/ansistring.h"
#include "platform/core/numeric.h"
#include "reportengine/repComm.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repTypes.h"

#include <memory>
#include <vector>

class TStream;
class TRepCacheManager;

// What the manager does for each member, after the member's own CacheEvent.
enum TRepCacheEvent : int {
    ceAllocate,  // gives the member its stream and slot
    ceSave,      // SaveToCache(Page)
    ceRestore,   // RestoreFromCache(Page)
    ceTruncate,  // nothing; the streams are cut afterwards
    ceDetach,    // the member lets go of its stream
    ceCount,     // the member learns how many share its stream
    ceRelocate,  // the member takes the stream now kept for its record size
};

class TRepCacheable : public TRepCommunicator {
public:
    explicit TRepCacheable(TComponent *AOwner) : TRepCommunicator(AOwner) {}
    // Leaves its manager while still whole, so that no member list keeps it.
    ~TRepCacheable() override { SetCacheManager(nullptr); }

    // How many objects share this object's stream.
    int MemberCount() const { return memberCount_; }
    TRepCacheManager *CacheManager() const { return cacheManager_; }
    // This object's place among the members of its stream, from 0.
    int SlotIndex() const { return slotIndex_; }
    // Bytes of state kept per page; 0 for objects that keep none.
    int RecordSize() const { return recordSize_; }
    // The stream that holds this object's records; null until the manager allocates one.
    TStream *CacheStream() const { return cacheStream_; }

    // Leaves the current manager and joins Manager (none for null). Joining the current
    // manager again moves the object to the end of its members.
    void SetCacheManager(TRepCacheManager *Manager);

    virtual void CacheReset() {}
    virtual void CacheEvent(TRepCacheEvent, int /*Page*/) {}
    // Subclasses fill a record from their fields and write it, or read it back into them.
    virtual void RestoreFromCache(int) {}
    virtual void SaveToCache(int) {}

protected:
    // Subclasses set their record size in their constructors.
    void SetRecordSize(int Size) { recordSize_ = Size; }
    // Reads the page's record into Buffer; where nothing was saved Buffer stays as it was, so
    // a subclass fills it with its current values first and restoring an unsaved page
    // changes nothing.
    void ReadCacheRecord(int Page, void *Buffer);
    // Writes the page's record. A failure moves the cache to files and writes again; a
    // second failure raises EPrintError.
    void WriteCacheRecord(int Page, const void *Buffer);

    // The page's record of the fields Walk(TRepRecordWalk &) visits, saved or restored through
    // that one list of fields. A restore starts from the current values, as ReadCacheRecord
    // asks.
    template <typename Walk>
    void SaveWalkedRecord(int Page, Walk walk)
    {
        unsigned char bytes[MaxWalkedRecordSize]{};
        TRepRecordWalk save(bytes, true);
        walk(save);
        WriteCacheRecord(Page, bytes);
    }
    template <typename Walk>
    void RestoreWalkedRecord(int Page, Walk walk)
    {
        unsigned char bytes[MaxWalkedRecordSize]{};
        TRepRecordWalk current(bytes, true);
        walk(current);
        ReadCacheRecord(Page, bytes);
        TRepRecordWalk restore(bytes, false);
        walk(restore);
    }
    // The largest record kept through a walk (a band's is 20 bytes).
    static constexpr int MaxWalkedRecordSize = 32;

private:
    friend class TRepCacheManager;
    Int64 recordOffset(int page) const;
    void writeAt(Int64 offset, const void *buffer);

    int memberCount_ = 0;
    TRepCacheManager *cacheManager_ = nullptr;
    int slotIndex_ = 0;
    int recordSize_ = 0;
    TStream *cacheStream_ = nullptr;
};

// What the manager needs of the report that owns it.
class TRepCacheOwner {
public:
    virtual ~TRepCacheOwner() = default;
    // The objects whose state is kept, in this order: the report's pipeline, the detail
    // band's own pipeline, the engine, the groups, then each band followed by its components
    // in z-order.
    virtual void GetCacheableObjects(std::vector<TRepCacheable *> &Objects) = 0;
    // The first message number of the report's language block.
    virtual int GetLanguageIndex() = 0;
    // Asks a running generation to stop; nothing when none runs.
    virtual void CancelGeneration() = 0;
};

class TRepCacheManager : public TRepCommunicator {
public:
    // The owner is the report (a TRepCacheOwner); a manager without one keeps the objects
    // given to it and reports in English.
    explicit TRepCacheManager(TComponent *AOwner);
    // Clears: members let go of it and its temporary files are deleted.
    ~TRepCacheManager() override;

    // The folder of the temporary files, the system's at creation.
    String TempPath;
    // The size a memory stream may reach before the cache moves to files.
    Int64 MemoryLimit = Int64(64) << 20;

    TRepCacheOwner *Report() const { return report_; }
    bool UseFiles() const { return useFiles_; }
    int HighestSavedPage() const { return highestSavedPage_; }
    const std::vector<TRepCacheable *> &Members() const { return members_; }
    const std::vector<String> &TempFiles() const { return tempFiles_; }
    int StreamCount() const { return int(streams_.size()); }
    TStream *Streams(int Index) const { return streams_.at(size_t(Index)).Stream.get(); }

    void AddCacheable(TRepCacheable *Object);
    void RemoveCacheable(TRepCacheable *Object);

    // Registers the report's objects, then gives each its stream and slot.
    void Prepare();
    void RegisterReportObjects();
    void AllocateSlot(TRepCacheable *Object);
    // How many members share the stream of a record size.
    int MemberCount(int Size) const;

    void SavePage(int Page);
    void RestorePage(int Page);
    // Drops the records of Page and later; the highest saved page is then below Page.
    void TruncateFrom(int Page);
    // Lets go of every member, stream and temporary file (the file mode stays).
    void Clear();
    void Reset();

    void SwitchToFiles();
    // Stops a running generation and raises EPrintError "Not enough disk space to print report."
    // in the report's language.
    [[noreturn]] void RaiseDiskFull();

private:
    struct CacheStream {
        int RecordSize;
        int HighestSlot;
        std::unique_ptr<TStream> Stream;
    };

    void event(TRepCacheEvent kind, int page);
    CacheStream *streamOf(int recordSize);
    const CacheStream *streamOf(int recordSize) const;
    std::unique_ptr<TStream> newStream();
    std::unique_ptr<TStream> newFileStream();

    TRepCacheOwner *report_;
    std::vector<TRepCacheable *> members_;
    std::vector<CacheStream> streams_;
    std::vector<String> tempFiles_;
    bool useFiles_ = false;
    int highestSavedPage_ = -1;
};
