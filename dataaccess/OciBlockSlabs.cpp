#include "dataaccess/OciBlockSlabs.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

constexpr size_t FirstSlabBytes = 64 * 1024;
constexpr size_t LargestSlabBytes = 4 * 1024 * 1024;
constexpr std::uintptr_t PageBytes = 4096, HugePageBytes = 2 * 1024 * 1024;

// The whole pages and the whole huge pages within [memory, memory + bytes).
std::uintptr_t roundUp(std::uintptr_t p, std::uintptr_t to) { return (p + to - 1) & ~(to - 1); }
std::uintptr_t roundDown(std::uintptr_t p, std::uintptr_t to) { return p & ~(to - 1); }

// Advice only: a kernel that does not know it leaves the pages to be faulted in as they are
// touched.
void makeResident(char *memory, size_t bytes)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(memory), end = begin + bytes;
    const std::uintptr_t hugeBegin = roundUp(begin, HugePageBytes), hugeEnd = roundDown(end, HugePageBytes);
    if (hugeEnd > hugeBegin)
        madvise(reinterpret_cast<void *>(hugeBegin), hugeEnd - hugeBegin, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    const std::uintptr_t pagesBegin = roundUp(begin, PageBytes), pagesEnd = roundDown(end, PageBytes);
    if (pagesEnd > pagesBegin)
        madvise(reinterpret_cast<void *>(pagesBegin), pagesEnd - pagesBegin, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

TOCIBlockSlabs::~TOCIBlockSlabs()
{
    for (Slab &slab : slabs_)
        std::free(slab.memory);
    std::free(spare_.memory);
}

void TOCIBlockSlabs::setBlockSize(size_t bytes)
{
    blockSize_ = std::max<size_t>(bytes, 1);
    nextBytes_ = std::max(FirstSlabBytes, blockSize_);
}

char *TOCIBlockSlabs::add()
{
    if (slabs_.empty() || slabs_.back().used == slabs_.back().blocks) {
        Slab slab;
        const bool first = slabs_.empty();
        if (first && spare_.memory && spare_.bytes >= nextBytes_) {
            slab = std::exchange(spare_, Slab{});
        } else {
            slab.bytes = nextBytes_;
            slab.memory = static_cast<char *>(std::malloc(slab.bytes));
            if (!slab.memory)
                throw std::bad_alloc();
            if (!first)
                makeResident(slab.memory, slab.bytes);
        }
        slab.blocks = slab.bytes / blockSize_;
        slab.used = 0;
        slabs_.push_back(slab);
        nextBytes_ = std::max(std::min(2 * slab.bytes, LargestSlabBytes), blockSize_);
    }
    Slab &slab = slabs_.back();
    char *block = slab.memory + slab.used++ * blockSize_;
    blocks_.push_back(block);
    return block;
}

void TOCIBlockSlabs::removeLast()
{
    blocks_.pop_back();
    Slab &slab = slabs_.back();
    if (--slab.used > 0)
        return;
    release(slab);
    slabs_.pop_back();
    if (slabs_.empty())
        nextBytes_ = std::max(FirstSlabBytes, blockSize_);
}

void TOCIBlockSlabs::release(Slab &slab)
{
    // the first slab stays, unless it is smaller than the one kept already
    if (slabs_.size() == 1 && slab.bytes >= spare_.bytes) {
        std::free(spare_.memory);
        spare_ = slab;
    } else {
        std::free(slab.memory);
    }
}

bool TOCIBlockSlabs::fit()
{
    if (slabs_.size() < 2 || slabs_.back().used == slabs_.back().blocks)
        return true;
    Slab &slab = slabs_.back();
    const size_t bytes = slab.used * blockSize_;
    // a slab made after this one starts small again
    nextBytes_ = std::max(FirstSlabBytes, blockSize_);
    char *memory = static_cast<char *>(std::realloc(slab.memory, bytes));
    if (!memory)
        return true;  // the room stays
    slab.bytes = bytes;
    slab.blocks = slab.used;
    if (memory == slab.memory)
        return true;
    slab.memory = memory;
    const size_t first = blocks_.size() - slab.used;
    for (size_t k = 0; k < slab.used; ++k)
        blocks_[first + k] = memory + k * blockSize_;
    return false;
}
