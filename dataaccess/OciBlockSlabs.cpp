/*
 * Hands out equal-sized blocks for a row buffer that grows and shrinks at its end. setBlockSize
 * comes first; add takes the next place in the last slab or makes a new slab, removeLast gives
 * places back in reverse order, and fit trims the tail. nextBytes_ carries the size of the coming
 * slab between these calls, and spare_ keeps an emptied first slab for reuse.
 */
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

// The mask works only when `to` is a power of two. Rounding 5000 up to 4096 gives 9095 with the
// low 12 bits cleared, which is 8192.
std::uintptr_t roundUp(std::uintptr_t p, std::uintptr_t to) { return (p + to - 1) & ~(to - 1); }

// Mapped on a huge page's boundary, so that every huge page of it can be one: the heap would give
// an address where only the middle of a slab could. The huge pages are advice; a kernel without
// them gives ordinary pages.
char *mapHuge(size_t bytes)
{
    // One huge page more than needed is mapped, so an aligned start lies inside wherever the
    // mapping falls. The surplus at both ends is then unmapped, leaving exactly `bytes`, which
    // must be whole pages for the tail's address to be valid.
    void *mapped = mmap(nullptr, bytes + HugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped), end = begin + bytes + HugePageBytes;
    const std::uintptr_t start = roundUp(begin, HugePageBytes);
    if (start > begin)
        munmap(mapped, start - begin);
    if (end > start + bytes)
        munmap(reinterpret_cast<void *>(start + bytes), end - start - bytes);
    madvise(reinterpret_cast<void *>(start), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<char *>(start);
}

}  // namespace

TOCIBlockSlabs::~TOCIBlockSlabs()
{
    for (Slab &slab : slabs_)
        unmake(slab);
    // spare_ may be empty; it is then unmapped with a null pointer, and free does nothing with
    // null.
    unmake(spare_);
}

TOCIBlockSlabs::Slab TOCIBlockSlabs::make(size_t bytes, bool first)
{
    Slab slab;
    slab.mapped = !first;
    if (slab.mapped) {
        slab.bytes = roundUp(bytes, PageBytes);
        slab.memory = mapHuge(slab.bytes);
    } else {
        slab.bytes = bytes;
        slab.memory = static_cast<char *>(std::malloc(bytes));
        if (!slab.memory)
            throw std::bad_alloc();
    }
    return slab;
}

void TOCIBlockSlabs::unmake(Slab &slab)
{
    if (slab.mapped)
        munmap(slab.memory, slab.bytes);
    else
        std::free(slab.memory);
    slab = Slab{};
}

void TOCIBlockSlabs::setBlockSize(size_t bytes)
{
    // At least 1, because add divides by it. The next slab is never smaller than a block, so each
    // new slab holds one or more.
    blockSize_ = std::max<size_t>(bytes, 1);
    nextBytes_ = std::max(FirstSlabBytes, blockSize_);
}

char *TOCIBlockSlabs::add()
{
    if (slabs_.empty() || slabs_.back().used == slabs_.back().blocks) {
        Slab slab;
        const bool first = slabs_.empty();
        if (first && spare_.memory && spare_.bytes >= nextBytes_)
            slab = std::exchange(spare_, Slab{});
        else
            slab = make(nextBytes_, first);
        // Counted afresh because a spare slab may come from an earlier block size. In 65536 bytes,
        // blocks of 1000 fit 65 times and the last 536 bytes stay unused.
        slab.blocks = slab.bytes / blockSize_;
        slab.used = 0;
        slabs_.push_back(slab);
        // Twice the last size, held between 2 MB and 4 MB: 64 KB is followed by 2 MB, then 4 MB,
        // and it stays there unless one block needs more.
        nextBytes_ = std::max(std::clamp(2 * slab.bytes, size_t(HugePageBytes), LargestSlabBytes), blockSize_);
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

// Called while the slab is still in slabs_, so a size of 1 means the first one. Its memory passes
// to spare_ or is freed; the caller then drops the entry.
void TOCIBlockSlabs::release(Slab &slab)
{
    // the first slab stays, unless it is smaller than the one kept already
    if (slabs_.size() == 1 && slab.bytes >= spare_.bytes) {
        unmake(spare_);
        spare_ = slab;
    } else {
        unmake(slab);
    }
}

void TOCIBlockSlabs::fit()
{
    // With two slabs or more the last is a mapping, which can be cut at a page; the first is from
    // the heap and cannot. A full slab has no free block to give back.
    if (slabs_.size() < 2 || slabs_.back().used == slabs_.back().blocks)
        return;
    Slab &slab = slabs_.back();
    // Three blocks of 1500 bytes take 4500, so 8192 are kept.
    const size_t kept = roundUp(slab.used * blockSize_, PageBytes);
    if (kept < slab.bytes)
        munmap(slab.memory + kept, slab.bytes - kept);
    slab.bytes = kept;
    // Marks the slab as full, so the next add makes a new slab and does not reach into the pages
    // given back.
    slab.blocks = slab.used;
    // a slab made after this one starts small again
    nextBytes_ = std::max(FirstSlabBytes, blockSize_);
}
