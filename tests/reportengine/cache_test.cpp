// The page cache: records by page and slot, restoring and truncating, and the move to
// temporary files when memory runs out.
#include "platform/core/files.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/testkit/temproots.h"
#include "reportengine/repCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// An object that keeps RecordSize bytes of state, all of them one value.
class Counter : public TRepCacheable {
public:
    Counter(TComponent *owner, int size) : TRepCacheable(owner), state(size_t(size), '\0') { SetRecordSize(size); }

    void Set(char value) { std::memset(state.data(), value, state.size()); }
    char Value() const { return state.front(); }

    void SaveToCache(int Page) override { WriteCacheRecord(Page, state.data()); }
    void RestoreFromCache(int Page) override
    {
        std::vector<char> record = state;
        ReadCacheRecord(Page, record.data());
        state = record;
    }

    std::vector<char> state;
};

// The report side: the objects to keep, its language and its cancel request.
class Report : public TComponent, public TRepCacheOwner {
public:
    Report() : TComponent(nullptr) {}

    Counter *Add(int size)
    {
        objects.push_back(new Counter(this, size));
        return static_cast<Counter *>(objects.back());
    }
    void GetCacheableObjects(std::vector<TRepCacheable *> &Objects) override { Objects = objects; }
    int GetLanguageIndex() override { return 43000; }
    void CancelGeneration() override { ++cancels; }

    std::vector<TRepCacheable *> objects;
    int cancels = 0;
};

class PageCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int size : {12, 24, 12, 12})
            counters.push_back(report.Add(size));
        cache = new TRepCacheManager(&report);
        cache->Reset();
    }

    // Each page's state: the page number plus the object's position.
    void savePages(int from, int to)
    {
        for (int page = from; page <= to; ++page) {
            for (size_t i = 0; i < counters.size(); ++i)
                counters[i]->Set(char(page * 10 + int(i)));
            cache->SavePage(page);
        }
    }
    std::vector<int> restored(int page)
    {
        cache->RestorePage(page);
        std::vector<int> values;
        for (Counter *counter : counters)
            values.push_back(counter->Value());
        return values;
    }

    testkit::TempRoots roots;
    Report report;
    std::vector<Counter *> counters;
    TRepCacheManager *cache = nullptr;  // owned by the report
};

TEST_F(PageCache, OneStreamPerRecordSizeWithAPlacePerMember)
{
    ASSERT_EQ(cache->StreamCount(), 2);
    EXPECT_EQ(cache->Members().size(), 4u);
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(counters[size_t(i)]->MemberCount(), 3);
        EXPECT_EQ(counters[size_t(i)]->CacheStream(), cache->Streams(0));
    }
    EXPECT_EQ(counters[0]->SlotIndex(), 0);
    EXPECT_EQ(counters[3]->SlotIndex(), 2);
    EXPECT_EQ(counters[1]->SlotIndex(), 0);
    EXPECT_EQ(counters[1]->MemberCount(), 1);

    savePages(0, 5);
    EXPECT_EQ(cache->HighestSavedPage(), 5);
    // The third object of size 12 on page 5: 12 × (5 × 3 + 2).
    TStream *stream = cache->Streams(0);
    char byte = 0;
    stream->Seek(204, soFromBeginning);
    stream->ReadBuffer(&byte, 1);
    EXPECT_EQ(byte, 53);
    EXPECT_EQ(stream->Size(), 12 * 3 * 6);
}

TEST_F(PageCache, RestoringTakesBackAPagesStateAndAnUnsavedPageChangesNothing)
{
    savePages(0, 5);
    EXPECT_EQ(restored(3), (std::vector<int>{30, 31, 32, 33}));
    EXPECT_EQ(restored(9), (std::vector<int>{30, 31, 32, 33}));
    EXPECT_EQ(restored(-1), (std::vector<int>{30, 31, 32, 33}));
}

TEST_F(PageCache, TruncatingDropsTheTailAndNeverInventsPages)
{
    savePages(0, 5);
    cache->TruncateFrom(3);
    EXPECT_EQ(cache->HighestSavedPage(), 2);
    EXPECT_EQ(cache->Streams(0)->Size(), 12 * 3 * 3);
    EXPECT_EQ(cache->Streams(1)->Size(), 24 * 3);
    EXPECT_EQ(restored(2), (std::vector<int>{20, 21, 22, 23}));
    EXPECT_EQ(restored(4), (std::vector<int>{20, 21, 22, 23}));

    // Truncating beyond what was saved keeps the highest saved page and grows nothing, so
    // the pages in between are saved when they are generated.
    cache->TruncateFrom(8);
    EXPECT_EQ(cache->HighestSavedPage(), 2);
    EXPECT_EQ(cache->Streams(0)->Size(), 12 * 3 * 3);

    savePages(3, 3);
    EXPECT_EQ(cache->Streams(0)->Size(), 12 * 3 * 4);
    EXPECT_EQ(restored(2), (std::vector<int>{20, 21, 22, 23}));
    EXPECT_EQ(restored(3), (std::vector<int>{30, 31, 32, 33}));
}

TEST_F(PageCache, AFailedWriteMovesTheCacheToTemporaryFiles)
{
    cache->MemoryLimit = 12 * 3 * 4;  // room for pages 0 to 3
    cache->Reset();
    savePages(0, 5);
    ASSERT_TRUE(cache->UseFiles());
    ASSERT_EQ(cache->TempFiles().size(), 2u);
    for (const String &name : cache->TempFiles()) {
        EXPECT_TRUE(FileExists(name));
        EXPECT_EQ(ExtractFilePath(name), cache->TempPath);
        EXPECT_EQ(Copy(ExtractFileName(name), 1, 3), String("cch"));
    }
    for (Counter *counter : counters)
        EXPECT_NE(dynamic_cast<TFileStream *>(counter->CacheStream()), nullptr);
    // The records before the failure moved along; the failed one was written at its place.
    EXPECT_EQ(restored(0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(restored(4), (std::vector<int>{40, 41, 42, 43}));
    EXPECT_EQ(restored(5), (std::vector<int>{50, 51, 52, 53}));
    EXPECT_EQ(report.cancels, 0);

    const std::vector<String> files = cache->TempFiles();
    delete cache;
    for (const String &name : files)
        EXPECT_FALSE(FileExists(name));
    for (Counter *counter : counters) {
        EXPECT_EQ(counter->CacheManager(), nullptr);
        EXPECT_EQ(counter->CacheStream(), nullptr);
    }
}

TEST_F(PageCache, NoRoomForFilesEitherStopsTheRunWithDiskFull)
{
    cache->MemoryLimit = 12 * 3 * 2;
    cache->TempPath = "/proc/zepik-no-such-folder/";
    cache->Reset();
    try {
        savePages(0, 2);
        FAIL() << "no disk-full error";
    } catch (const EPrintError &e) {
        EXPECT_EQ(e.Message, String("Not enough disk space to print report."));
    }
    EXPECT_EQ(report.cancels, 1);
    // Nothing already kept is lost, and every member still has its stream.
    EXPECT_EQ(restored(1), (std::vector<int>{10, 11, 12, 13}));
    // The switch is made once: the next failure is the disk-full error straight away.
    EXPECT_THROW(savePages(2, 2), EPrintError);
    EXPECT_EQ(report.cancels, 2);
}

TEST_F(PageCache, ObjectsComeAndGoWithTheReport)
{
    savePages(0, 1);
    delete counters[2];
    report.objects.erase(report.objects.begin() + 2);
    counters.erase(counters.begin() + 2);
    EXPECT_EQ(cache->Members().size(), 3u);
    EXPECT_EQ(cache->HighestSavedPage(), 1);
    EXPECT_EQ(restored(0), (std::vector<int>{0, 1, 3}));

    Counter *late = report.Add(12);
    counters.push_back(late);
    cache->Reset();
    EXPECT_EQ(cache->HighestSavedPage(), -1);
    EXPECT_EQ(cache->Members().size(), 4u);
    EXPECT_EQ(late->SlotIndex(), 2);
    EXPECT_EQ(late->MemberCount(), 3);

    cache->Clear();
    EXPECT_TRUE(cache->Members().empty());
    EXPECT_EQ(cache->StreamCount(), 0);
    EXPECT_EQ(late->CacheManager(), nullptr);
}

TEST(CacheMembers, JoiningAgainMovesToTheEndAndAnotherManagerTakesOver)
{
    TRepCacheManager first(nullptr), second(nullptr);
    Counter a(nullptr, 4), b(nullptr, 4);
    a.SetCacheManager(&first);
    b.SetCacheManager(&first);
    a.SetCacheManager(&first);
    EXPECT_EQ(first.Members(), (std::vector<TRepCacheable *>{&b, &a}));
    first.Prepare();
    EXPECT_NE(a.CacheStream(), nullptr);

    a.SetCacheManager(&second);
    EXPECT_EQ(first.Members(), std::vector<TRepCacheable *>{&b});
    EXPECT_EQ(a.CacheManager(), &second);
    EXPECT_EQ(a.CacheStream(), nullptr);  // until the new manager gives it one
    a.Set(7);
    a.SaveToCache(0);  // nowhere to keep it yet: nothing happens
    EXPECT_EQ(first.Streams(0)->Size(), 0);
}

}  // namespace
